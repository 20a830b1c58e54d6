// Deux programmes sur le même dossier programme, chacun avec son catalogue des composants
// ouvert comme on l'ouvre (le bouton droit sur le composant de la laine du mur livré, dans la
// feuille des coefficients U) : deux vrais processus (deux_programmes_essai.h). Celui de
// l'essai (A) est la vraie fenêtre principale ; l'autre (B), ce même exécutable relancé sur le
// même dossier, fait dans son catalogue ce que A lui ordonne, pas à pas (ordres_essai.h).
// Chaque fenêtre a lu le composant avant que l'autre ne l'enregistre.
//
// - B change le facteur de vapeur sec de « Laine minérale 0.035 » (1 → 2), « Enregistrer » ;
//   A change sa capacité (1030 → 1040), « Enregistrer » : le fichier tient 1040 et 2, sans
//   question, et « Modifier » dans A montre les deux (A écrivait tout, et le 2 de B partait) ;
// - la même capacité changée des deux côtés : la question nomme le composant, la case et les
//   deux textes ; Non garde celui de B, Oui (par défaut) celui de A ;
// - B supprime « Laine minérale 0.040 » (confirmé) ; « Modifier » puis « Enregistrer » dans A
//   sans rien changer : il reste supprimé, et l'arbre de A ne le montre plus (A le remettait) ;
//   B supprime « Laine minérale 0.032 » que A a changé : la question, Oui le remet avec λ de A ;
// - A cache son catalogue (« Valider ») ; B change le commentaire de 0.035 ; rouvert, le
//   catalogue de A montre le commentaire de B.
// Puis, dans A seul, le disque plein : « Enregistrer » nomme le fichier et la cause, l'ancien
// fichier reste octet pour octet.

#include "commun/disque_plein.h"
#include "commun/ordres_essai.h"
#include "fermeture_essai.h"
#include "feuille_u_essai.h"

#include "components/catalogue_composants.h"
#include "components/fichier_composant.h"
#include "components/ui/frm_composants.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace essai_catalogue_deux_programmes {

using namespace DeuxProgrammes;

namespace {

const QString Dossier = QStringLiteral("Isolants/Laines minérales/");
const QString Laine35 = Dossier + QStringLiteral("Laine minérale 0.035");
const QString Laine40 = Dossier + QStringLiteral("Laine minérale 0.040");
const QString Laine32 = Dossier + QStringLiteral("Laine minérale 0.032");

QString Fichier(const QString& composant)
{
    return QStringLiteral("Composants/") + composant + QStringLiteral(".txt");
}

// Le catalogue ouvert comme on l'ouvre, mené par `examine` à chaque fois qu'il se montre ;
// `rouvre` dit, le catalogue caché, s'il faut le rouvrir. La feuille se ferme ensuite sans
// rien garder : seuls les composants comptent ici.
void DansLeCatalogue(FenêtreCanevasEssai& f, MèneDialogues& dialogues,
                     const std::function<void(Frm_Composants&)>& examine, const std::function<bool()>& rouvre = {})
{
    int montré = 0;
    dialogues.autre = [&](QWidget& w) {
        if (auto* catalogue = qobject_cast<Frm_Composants*>(&w)) {
            ++montré;
            QApplication::setActiveWindow(catalogue);
            examine(*catalogue);
            if (catalogue->isVisible())
                QTest::mouseClick(catalogue->bouton(4), Qt::LeftButton);
            return true;
        }
        return MèneLesFenêtresDuCalcul(w);
    };
    dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
        const int r = MontreMurBlocsPleins(u);
        ASSERT_GT(r, 0);
        do {
            ClicGrille(u.feuille(), r + MurBlocs::Laine, ColonneU::Composant);
            ClicGrille(u.feuille(), r + MurBlocs::Laine, ColonneU::Composant, Qt::RightButton);
        } while (rouvre && rouvre());
        // La feuille quittée sans garder ce que le catalogue y a écrit.
        f.messages.prévoit(RéponseMessage::Non);
        u.close();
        QApplication::processEvents();
        f.messages.vide();
    };
    OuvreLaBibliothèque(f, dialogues);
    EXPECT_GE(montré, 1);
    dialogues.bibliothèque = {};
    dialogues.autre = {};
}

QLineEdit* Case(Frm_Composants& catalogue, int c)
{
    return qobject_cast<QLineEdit*>(catalogue.caseValeur(c));
}

void Modifier(Frm_Composants& catalogue)
{
    QTest::mouseClick(catalogue.bouton(1), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(catalogue.bouton(1)->text(), u"Enregistrer");
}

void Enregistrer(Frm_Composants& catalogue)
{
    QTest::mouseClick(catalogue.bouton(1), Qt::LeftButton);
    QApplication::processEvents();
}

// La valeur d'une case tapée (le commentaire, une case d'une ligne).
void TapeDansLaCase(Frm_Composants& catalogue, int c, const QString& texte)
{
    if (c == CaseComposant::Commentaire) {
        auto* zone = qobject_cast<QPlainTextEdit*>(catalogue.caseValeur(c));
        ASSERT_NE(zone, nullptr);
        zone->setFocus();
        zone->selectAll();
        QTest::keyClick(zone, Qt::Key_Delete);
        for (const QChar ch : texte) {
            QTest::sendKeyEvent(QTest::Press, zone, Qt::Key_unknown, QString(ch), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, zone, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
        return;
    }
    Tape(Case(catalogue, c), texte);
}

ValeursComposant Valeurs(FenêtreCanevasEssai& f, const QString& composant)
{
    return LitComposant(f.dossier.lit(Fichier(composant))).valeurs;
}

} // namespace

// Le second programme : son catalogue ouvert comme A ouvre le sien ; chaque ordre (« montre »
// un composant, « change » une case d'un composant et enregistre, « supprime » un composant)
// fait par ses boutons, jusqu'à « fin ».
TEST(DeuxProgrammesEnfant, DISABLED_CatalogueMenéParOrdres)
{
    FenêtreCanevasEssai f(DossierEssai::Partagé{}, Variable("DOSSIER"));
    MèneDialogues dialogues;
    DansLeCatalogue(f, dialogues, [&](Frm_Composants& catalogue) {
        for (int k = 1;; ++k) {
            const std::optional<QJsonObject> ordre = OrdreÀFaire(k);
            ASSERT_TRUE(ordre);
            const QString geste = (*ordre)[QStringLiteral("geste")].toString();
            const QString composant = (*ordre)[QStringLiteral("composant")].toString();
            f.messages.vide();
            QApplication::setActiveWindow(&catalogue);
            if (geste == u"montre") {
                CliqueNœudCatalogue(catalogue, composant);
            } else if (geste == u"change") {
                // Le composant, montré s'il ne l'est pas (un autre a pu l'être depuis).
                if (catalogue.logique().CheminNoeudArbre() != catalogue.logique().dossier() + u'/' + composant)
                    CliqueNœudCatalogue(catalogue, composant);
                Modifier(catalogue);
                TapeDansLaCase(catalogue, (*ordre)[QStringLiteral("case")].toInt(),
                               (*ordre)[QStringLiteral("valeur")].toString());
                Enregistrer(catalogue);
            } else if (geste == u"supprime") {
                CliqueNœudCatalogue(catalogue, composant);
                f.messages.prévoit(RéponseMessage::Oui);
                QTest::mouseClick(catalogue.bouton(2), Qt::LeftButton);
                QApplication::processEvents();
            }
            OrdreFait(k, {{QStringLiteral("messages"), f.messages.textes().join(u'\n')}});
            if (geste == u"fin")
                break;
        }
    });
}

TEST(CatalogueDeuxProgrammes, ChaqueProgrammeGardeCeQueLAutreAChange)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    QTemporaryDir échange;
    Enfant b(QStringLiteral("CatalogueMenéParOrdres"), échange.path(), {{QStringLiteral("DOSSIER"), f.dossier.racine()}});
    Meneur meneur(b, échange.path());
    const auto ordonne = [&](const QString& geste, const QString& composant, int c = -1, const QString& valeur = {}) {
        const QJsonObject vu = meneur.ordonne({{QStringLiteral("geste"), geste},
                                               {QStringLiteral("composant"), composant},
                                               {QStringLiteral("case"), c},
                                               {QStringLiteral("valeur"), valeur}});
        // B ne voit que la confirmation de ce qu'il supprime.
        const QString attendus = geste == u"supprime" ? QStringLiteral("Supprimer le composant « %1 » du catalogue ?")
                                                            .arg(composant.section(u'/', -1))
                                                      : QString();
        EXPECT_EQ(vu[QStringLiteral("messages")].toString(), attendus) << geste.toStdString();
    };
    ASSERT_EQ(Valeurs(f, Laine35)[ÉlémentComposant::CapacitéThermique], u"1030");
    ASSERT_EQ(Valeurs(f, Laine35)[ÉlémentComposant::FacteurVapeurSec], u"1");
    const QString commentaireB = QStringLiteral("Rouleau revêtu kraft, posé en deux couches croisées (B)");

    int ouvertures = 0;
    DansLeCatalogue(
        f, dialogues,
        [&](Frm_Composants& a) {
            if (++ouvertures == 2) {
                // Rouvert : le composant montré relu, avec le commentaire de B.
                EXPECT_EQ(a.texteCase(CaseComposant::Commentaire), commentaireB);
                EXPECT_EQ(a.texteCase(CaseComposant::CapacitéThermique), u"1080");
                return;
            }
            // 1. Deux cases différentes : les deux restent.
            CliqueNœudCatalogue(a, Laine35);
            ordonne(QStringLiteral("montre"), Laine35);
            Modifier(a);
            ordonne(QStringLiteral("change"), Laine35, CaseComposant::FacteurVapeurSec, QStringLiteral("2"));
            TapeDansLaCase(a, CaseComposant::CapacitéThermique, QStringLiteral("1040"));
            Enregistrer(a);
            EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
            EXPECT_EQ(a.bouton(1)->text(), u"Modifier");
            EXPECT_EQ(Valeurs(f, Laine35)[ÉlémentComposant::CapacitéThermique], u"1040");
            EXPECT_EQ(Valeurs(f, Laine35)[ÉlémentComposant::FacteurVapeurSec], u"2");
            // La fenêtre tient ce que le fichier tient : « Modifier » montre les deux.
            Modifier(a);
            EXPECT_EQ(a.texteCase(CaseComposant::CapacitéThermique), u"1040");
            EXPECT_EQ(a.texteCase(CaseComposant::FacteurVapeurSec), u"2");

            // 2. La même case des deux côtés : la question, puis chaque réponse.
            struct Cas {
                const char* quoi;
                RéponseMessage réponse;
                QString deB, deA, gardée;
            };
            const Cas cas[] = {
                {"Non : celle de B", RéponseMessage::Non, "1050", "1060", "1050"},
                {"Oui : celle de A", RéponseMessage::Oui, "1070", "1080", "1080"},
            };
            for (const Cas& c : cas) {
                SCOPED_TRACE(c.quoi);
                CliqueNœudCatalogue(a, Laine35);
                ordonne(QStringLiteral("montre"), Laine35);
                Modifier(a);
                ordonne(QStringLiteral("change"), Laine35, CaseComposant::CapacitéThermique, c.deB);
                TapeDansLaCase(a, CaseComposant::CapacitéThermique, c.deA);
                PrévoitLesRéponses(f.messages, {c.réponse});
                Enregistrer(a);
                ASSERT_EQ(f.messages.montrés().size(), 1);
                const MessageMontré& q = f.messages.montrés()[0];
                EXPECT_EQ(q.texte, QStringLiteral("Le composant « Laine minérale 0.035 » a été modifié aussi par un "
                                                  "autre programme pendant qu'il était modifié ici : la case "
                                                  "« Capacité thermique (J/(kg.K) » vaut « %1 » pour l'autre programme "
                                                  "et « %2 » ici.\n\nGarder « %2 », ce qui a été tapé ici ? (Non garde "
                                                  "« %1 ».)")
                                       .arg(c.deB, c.deA));
                EXPECT_EQ(q.boutons, BoutonsMessage::OuiNon);
                EXPECT_EQ(Valeurs(f, Laine35)[ÉlémentComposant::CapacitéThermique], c.gardée);
                EXPECT_EQ(Valeurs(f, Laine35)[ÉlémentComposant::FacteurVapeurSec], u"2");
                f.messages.vide();
            }

            // 3. B supprime 0.040 ; A l'enregistre sans rien y changer : il reste supprimé.
            CliqueNœudCatalogue(a, Laine40);
            ordonne(QStringLiteral("supprime"), Laine40);
            ASSERT_FALSE(QFileInfo::exists(f.dossier.chemin(Fichier(Laine40))));
            Modifier(a);
            Enregistrer(a);
            EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
            EXPECT_EQ(a.bouton(1)->text(), u"Modifier");
            EXPECT_FALSE(QFileInfo::exists(f.dossier.chemin(Fichier(Laine40))));
            for (int i = 0; i < a.logique().arbre().taille(); ++i)
                EXPECT_FALSE(a.logique().arbre().chemin(i).endsWith(u"Laine minérale 0.040"));

            // 4. B supprime 0.032 que A a changé : la question ; Oui le remet, avec λ de A.
            CliqueNœudCatalogue(a, Laine32);
            const ValeursComposant avant = Valeurs(f, Laine32);
            Modifier(a);
            ordonne(QStringLiteral("supprime"), Laine32);
            TapeDansLaCase(a, CaseComposant::Conductivité, QStringLiteral("0.033"));
            PrévoitLesRéponses(f.messages, {RéponseMessage::Oui});
            Enregistrer(a);
            EXPECT_EQ(f.messages.textes(),
                      QStringList{QStringLiteral("Le composant « Laine minérale 0.032 » a été supprimé par un autre "
                                                 "programme pendant qu'il était modifié ici.\n\nLe garder, avec ce qui "
                                                 "a été changé ici ? (Non le laisse supprimé.)")});
            ValeursComposant remis = avant;
            remis[ÉlémentComposant::Conductivité] = QStringLiteral("0.033");
            EXPECT_EQ(Valeurs(f, Laine32), remis);
            f.messages.vide();

            // 5. Le composant montré, le catalogue caché ; B change son commentaire.
            CliqueNœudCatalogue(a, Laine35);
        },
        [&] {
            if (ouvertures != 1)
                return false;
            ordonne(QStringLiteral("change"), Laine35, CaseComposant::Commentaire, commentaireB);
            return true;
        });
    EXPECT_EQ(ouvertures, 2);
    EXPECT_EQ(Valeurs(f, Laine35)[ÉlémentComposant::Commentaire], commentaireB);
    meneur.ordonne({{QStringLiteral("geste"), QStringLiteral("fin")}});
    b.attendsLaFin();
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

// Sur un disque plein, « Enregistrer » du catalogue dit le fichier et la cause, comme tout
// enregistrement, et non un nom erroné ; l'ancien fichier reste octet pour octet, et la
// fenêtre reste en modification avec ce qui a été tapé.
TEST(CatalogueDeuxProgrammes, DisquePleinNommeLeFichierEtSaCause)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    const QByteArray avant = f.dossier.lit(Fichier(Laine35));
    const QString commentaire =
        QStringLiteral("Laine de verre en rouleau « 0.035 », posée entre montants en deux couches croisées – revêtue "
                       "kraft côté chaud, jointoyée au ruban adhésif sur toute la hauteur du doublage");
    DansLeCatalogue(f, dialogues, [&](Frm_Composants& a) {
        CliqueNœudCatalogue(a, Laine35);
        Modifier(a);
        TapeDansLaCase(a, CaseComposant::Commentaire, commentaire);
        {
            DisquePlein plein(rlim_t(avant.size()));
            Enregistrer(a);
        }
        const QString chemin = f.dossier.chemin(Fichier(Laine35));
        ASSERT_EQ(f.messages.montrés().size(), 1) << f.messages.textes().join(u'\n').toStdString();
        const MessageMontré& m = f.messages.montrés()[0];
        EXPECT_EQ(m.texte, QStringLiteral("L'enregistrement du fichier « %1 » a échoué (le fichier dépasse la taille "
                                          "qu'un fichier peut avoir ici (disque plein ou limite de taille)) ; le "
                                          "fichier précédent est conservé.")
                               .arg(chemin));
        EXPECT_EQ(m.icône, IcôneMessage::Critique);
        EXPECT_EQ(f.dossier.lit(Fichier(Laine35)), avant);
        EXPECT_EQ(a.bouton(1)->text(), u"Enregistrer");
        EXPECT_EQ(a.texteCase(CaseComposant::Commentaire), commentaire);
        // La place revenue, le même « Enregistrer » écrit.
        f.messages.vide();
        Enregistrer(a);
        EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
        EXPECT_EQ(Valeurs(f, Laine35)[ÉlémentComposant::Commentaire], commentaire);
    });
}

} // namespace essai_catalogue_deux_programmes
