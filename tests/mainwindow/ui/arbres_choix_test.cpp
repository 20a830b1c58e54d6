// Chercher ou se déplacer dans un arbre ne prend rien ; ce qui est en surbrillance est ce
// qui est pris. Dans la vraie fenêtre principale :
// - le catalogue des composants, ouvert sur la plaque de plâtre du mur livré en blocs
//   pleins de béton : chaque lettre tapée dans sa recherche, « + » et « - » ne font que
//   choisir un nœud, la feuille du mur ne change pas et la fenêtre de condensation ne
//   s'ouvre pas ; Entrée, un clic sur le composant trouvé ou « Valider » le mettent dans la
//   ligne du mur ;
// - la bibliothèque des ponts thermiques livrée, ouverte depuis le dialogue d'un mur de la
//   maison tracée en une chaîne : après un clic, les flèches du clavier, la barre de
//   défilement et un clic sur un dossier, la partie droite montre le pont en surbrillance,
//   et « Valider » le retient.

#include "feuille_u_essai.h"
#include "murs_exterieurs_essai.h"
#include "ponts_essai.h"

#include "components/fichier_composant.h"
#include "condensation/ui/frm_condensation.h"
#include "core/dossier_programme.h"
#include "core/nombres.h"
#include "openings/arbre_ponts.h"
#include "openings/ui/frm_ponts_thermiques.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace essai_arbres_choix {

// Les textes de toutes les cellules de la feuille, ligne par ligne.
QStringList TextesFeuille(const Grille& g)
{
    QStringList textes;
    for (int l = 0; l < g.lignes(); ++l) {
        QStringList ligne;
        for (int c = 0; c < g.colonnes(); ++c)
            ligne << g.texte(l, c);
        textes << ligne.join(u'|');
    }
    return textes;
}

// La conductivité d'un composant livré, telle que son fichier l'écrit.
QString ConductivitéLivrée(const QString& relatif)
{
    QFile f(DossierProgramme::racine() + QStringLiteral("/Composants/") + relatif + QStringLiteral(".txt"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << relatif.toStdString();
    return LitComposant(f.readAll()).valeurs[ÉlémentComposant::Conductivité];
}

// Tape une lettre dans la boîte, comme au clavier.
void TapeLettre(QLineEdit* boîte, QChar lettre)
{
    QTest::sendKeyEvent(QTest::Press, boîte, Qt::Key_unknown, QString(lettre), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, boîte, Qt::Key_unknown, QString(lettre), Qt::NoModifier);
    QApplication::processEvents();
}

} // namespace essai_arbres_choix

TEST(ArbresChoixPrincipale, LaRechercheDuCatalogueNeChangePasLeMur)
{
    using namespace essai_arbres_choix;
    enum class Prise { Entrée, Clic, Valider };
    struct Cas {
        const char* quoi;
        Prise prise;
    };
    const Cas cas[] = {
        {"Entrée dans la recherche", Prise::Entrée},
        {"clic sur le composant trouvé", Prise::Clic},
        {"« Valider »", Prise::Valider},
    };
    const QString plaque700 = QStringLiteral("Plaque de plâtre 700");
    const QString plaque900 = QStringLiteral("Plaque de plâtre 900");
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        FenêtreCanevasEssai f;
        MèneDialogues dialogues;
        Frm_Coefficient_U_Calcul* feuille = nullptr;
        int r = -1;
        int condensations = 0;
        bool catalogueVu = false;
        QStringList avant;
        QString plâtreAvant, blocAvant;
        dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
            feuille = &u;
            r = MontreMurBlocsPleins(u);
            if (r > 0) {
                const Grille& g = *u.feuille()->grille();
                const int ligne = r + MurBlocs::Plâtre;
                plâtreAvant = g.texte(ligne, ColonneU::Composant);
                blocAvant = g.texte(r + MurBlocs::Bloc, ColonneU::Composant);
                ClicGrille(u.feuille(), ligne, ColonneU::Composant);
                avant = TextesFeuille(g);
                ClicGrille(u.feuille(), ligne, ColonneU::Composant, Qt::RightButton);
                EXPECT_TRUE(catalogueVu);
                // Le composant pris est dans la ligne de la plaque de plâtre, et seulement lui.
                EXPECT_EQ(g.texte(ligne, ColonneU::Composant), plaque900);
                EXPECT_DOUBLE_EQ(ValeurNumérique(g.texte(ligne, ColonneU::Conductivité)),
                                 ValeurNumérique(ConductivitéLivrée(QStringLiteral("Plâtres et enduits/Plaques de plâtre/") + plaque900)));
                EXPECT_EQ(g.texte(r + MurBlocs::Bloc, ColonneU::Composant), blocAvant);
                EXPECT_EQ(condensations, 1);
            }
            ValideLaFeuille(u);
        };
        dialogues.autre = [&](QWidget& w) {
            if (auto* catalogue = qobject_cast<Frm_Composants*>(&w)) {
                catalogueVu = true;
                const Grille& g = *feuille->feuille()->grille();
                QTreeWidget* arbre = catalogue->arbre();
                // Rien n'a changé dans la feuille, aucune fenêtre ne s'est ouverte.
                const auto inchangée = [&](const QString& après) {
                    SCOPED_TRACE(après.toStdString());
                    const QStringList maintenant = TextesFeuille(g);
                    for (qsizetype l = 0; l < avant.size(); ++l)
                        EXPECT_EQ(maintenant.value(l), avant.at(l)) << "ligne " << l;
                    EXPECT_EQ(condensations, 0);
                    EXPECT_TRUE(catalogue->isVisible());
                };
                const auto choisi = [&] {
                    return arbre->currentItem() ? arbre->currentItem()->text(0) : QString();
                };
                QLineEdit* recherche = catalogue->recherche();
                recherche->setFocus();
                recherche->selectAll();
                QTest::keyClick(recherche, Qt::Key_Delete);
                QString tapé;
                for (const QChar lettre : QStringLiteral("Plaque de")) {
                    tapé += lettre;
                    TapeLettre(recherche, lettre);
                    inchangée(QStringLiteral("« %1 » tapé").arg(tapé));
                    EXPECT_TRUE(choisi().contains(tapé, Qt::CaseInsensitive)) << choisi().toStdString();
                }
                EXPECT_EQ(choisi(), plaque700);
                QTest::mouseClick(catalogue->bouton(6), Qt::LeftButton);
                inchangée(QStringLiteral("« + »"));
                EXPECT_EQ(choisi(), plaque900);
                QTest::mouseClick(catalogue->bouton(5), Qt::LeftButton);
                inchangée(QStringLiteral("« - »"));
                EXPECT_EQ(choisi(), plaque700);
                QTest::mouseClick(catalogue->bouton(6), Qt::LeftButton);
                inchangée(QStringLiteral("« + » encore"));
                EXPECT_EQ(choisi(), plaque900);
                EXPECT_EQ(g.texte(r + MurBlocs::Plâtre, ColonneU::Composant), plâtreAvant);

                switch (c.prise) {
                case Prise::Entrée:
                    QTest::keyClick(recherche, Qt::Key_Return);
                    break;
                case Prise::Clic:
                    arbre->scrollToItem(arbre->currentItem());
                    QTest::mouseClick(arbre->viewport(), Qt::LeftButton, {},
                                      arbre->visualItemRect(arbre->currentItem()).center());
                    break;
                case Prise::Valider:
                    QTest::mouseClick(catalogue->bouton(4), Qt::LeftButton);
                    EXPECT_FALSE(catalogue->isVisible());
                    return true;
                }
                QApplication::processEvents();
                // Pris : la ligne du mur le reçoit, la fenêtre de condensation s'est ouverte
                // une fois ; le catalogue reste ouvert, et « Valider » ne le reprend pas.
                EXPECT_EQ(condensations, 1);
                EXPECT_EQ(g.texte(r + MurBlocs::Plâtre, ColonneU::Composant), plaque900);
                EXPECT_TRUE(catalogue->isVisible());
                QTest::mouseClick(catalogue->bouton(4), Qt::LeftButton);
                return true;
            }
            if (auto* condensation = qobject_cast<Frm_Condensation*>(&w)) {
                ++condensations;
                condensation->close();
                return true;
            }
            return false;
        };
        OuvreLaBibliothèque(f, dialogues);
    }
}

namespace essai_arbres_choix {

// L'élément d'un chemin de l'arbre des ponts (noms sous la racine), ses dossiers dépliés.
QTreeWidgetItem* ÉlémentPont(Frm_PontsThermiques& b, const QStringList& chemin)
{
    QTreeWidget* arbre = b.arbreVue();
    QTreeWidgetItem* e = arbre->topLevelItem(0);
    for (const QString& nom : chemin) {
        if (!e->isExpanded())
            Déplie(arbre, e);
        e = Enfant(e, nom);
        if (!e) {
            ADD_FAILURE() << nom.toStdString();
            return nullptr;
        }
    }
    return e;
}

// La partie droite montre le pont en surbrillance, ou rien quand c'est un dossier.
void MontreLePontEnSurbrillance(Frm_PontsThermiques& b, const QString& quand)
{
    SCOPED_TRACE(quand.toStdString());
    QTreeWidgetItem* e = b.arbreVue()->currentItem();
    ASSERT_TRUE(e);
    const bool table = b.arbre().estTable(e->data(0, Qt::UserRole).toInt());
    EXPECT_EQ(b.panneau()->isVisible(), table) << e->text(0).toStdString();
    if (table) {
        EXPECT_EQ(b.nom(4)->text(), e->text(0));
        // Le classement montré est celui du pont : son dossier de jonction.
        const QTreeWidgetItem* jonction = e->parent() && e->parent()->parent() ? e->parent()->parent()->parent() : nullptr;
        ASSERT_TRUE(jonction);
        EXPECT_EQ(b.nom(1)->text(), jonction->text(0));
    }
}

const QStringList PlancherHaut = {QStringLiteral("Isolation par l'intérieur"), QStringLiteral("Plancher haut"),
                                  QStringLiteral("Mur"), QStringLiteral("3CL-DPE 2021")};
const QStringList PlancherIntermédiaire = {QStringLiteral("Isolation par l'intérieur"),
                                           QStringLiteral("Plancher intermédiaire"), QStringLiteral("Mur"),
                                           QStringLiteral("3CL-DPE 2021")};

} // namespace essai_arbres_choix

TEST(ArbresChoixPrincipale, LaBibliothequeDesPontsRetientLePontEnSurbrillance)
{
    using namespace essai_arbres_choix;
    struct Cas {
        const char* quoi;
        // Les gestes après l'ouverture ; rendent le pont en surbrillance attendu.
        std::function<QString(Frm_PontsThermiques&)> gestes;
        const char* code; // code du pont retenu dans la liste des ponts choisis, s'il est dit
    };
    const Cas cas[] = {
        {"un clic puis les flèches du clavier",
         [](Frm_PontsThermiques& b) {
             QTreeWidgetItem* pi = ÉlémentPont(b, PlancherIntermédiaire + QStringList{QStringLiteral("PI mur ITI")});
             Clique(b.arbreVue(), ÉlémentPont(b, PlancherHaut + QStringList{QStringLiteral("PH mur ITI, plancher non isolé")}));
             MontreLePontEnSurbrillance(b, QStringLiteral("le clic"));
             EXPECT_EQ(b.nom(4)->text(), u"PH mur ITI, plancher non isolé");
             // Flèche vers le bas jusqu'au « PI mur ITI », au travers des dossiers.
             QTreeWidget* arbre = b.arbreVue();
             arbre->setFocus();
             for (int i = 0; i < 40 && arbre->currentItem() != pi; ++i) {
                 QTest::keyClick(arbre, Qt::Key_Down);
                 QApplication::processEvents();
                 MontreLePontEnSurbrillance(b, QStringLiteral("flèche %1 : %2").arg(i).arg(arbre->currentItem()->text(0)));
             }
             EXPECT_EQ(arbre->currentItem(), pi);
             // Une flèche vers le haut revient sur le dossier du pont, puis de nouveau vers le
             // bas.
             QTest::keyClick(arbre, Qt::Key_Up);
             QApplication::processEvents();
             MontreLePontEnSurbrillance(b, QStringLiteral("flèche vers le haut"));
             QTest::keyClick(arbre, Qt::Key_Down);
             QApplication::processEvents();
             MontreLePontEnSurbrillance(b, QStringLiteral("flèche vers le bas"));
             return QStringLiteral("PI mur ITI");
         },
         "L9"},
        {"un clic puis la barre de défilement",
         [](Frm_PontsThermiques& b) {
             Clique(b.arbreVue(), ÉlémentPont(b, PlancherHaut + QStringList{QStringLiteral("PH mur ITI, plancher ITE")}));
             MontreLePontEnSurbrillance(b, QStringLiteral("le clic"));
             QString dernier;
             for (int i = 0; i < 3; ++i) {
                 dernier = b.nom(4)->text();
                 b.défilement()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
                 QApplication::processEvents();
                 MontreLePontEnSurbrillance(b, QStringLiteral("défilement %1").arg(i));
                 EXPECT_NE(b.nom(4)->text(), dernier);
             }
             b.défilement()->triggerAction(QAbstractSlider::SliderSingleStepSub);
             QApplication::processEvents();
             MontreLePontEnSurbrillance(b, QStringLiteral("défilement en arrière"));
             return b.arbreVue()->currentItem()->text(0);
         },
         nullptr},
        {"un clic sur un dossier",
         [](Frm_PontsThermiques& b) {
             Clique(b.arbreVue(), ÉlémentPont(b, PlancherHaut + QStringList{QStringLiteral("PH mur ITI, plancher ITE")}));
             Clique(b.arbreVue(), ÉlémentPont(b, PlancherIntermédiaire));
             MontreLePontEnSurbrillance(b, QStringLiteral("le clic sur le dossier"));
             EXPECT_TRUE(b.panneau()->isVisible());
             return b.arbreVue()->currentItem()->text(0);
         },
         nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        FenêtreCanevasEssai f;
        MèneDialogues dialogues;
        TraceLesMursExtérieurs(f, dialogues);
        QString attendu;
        bool pontsVus = false;
        dialogues.autre = [&](QWidget& w) {
            auto* b = qobject_cast<Frm_PontsThermiques*>(&w);
            if (!b)
                return false;
            pontsVus = true;
            attendu = c.gestes(*b);
            EXPECT_FALSE(attendu.isEmpty());
            if (b->panneau()->isVisible())
                QTest::mouseClick(b->bouton(0), Qt::LeftButton);
            else
                b->close();
            return true;
        };
        dialogues.murs << [&](Frm_ParoiExtSelection& d) {
            ClicDroit(d.grillePonts(), 1);
            EXPECT_TRUE(pontsVus);
            EXPECT_EQ(d.pontsParoi().texte(1, 0), attendu);
            QTest::mouseClick(d.valider(), Qt::LeftButton);
        };
        f.propriétésDe(500, 0);
        EXPECT_EQ(dialogues.mursMenés, 5);
        const Grille& choisis = f.étude.ouvertures.FeuillePontsChoisis;
        if (c.code) {
            EXPECT_EQ(choisis.texte(3, 3), QString::fromLatin1(c.code));
        }
        EXPECT_TRUE(choisis.texte(3, 1).startsWith(attendu)) << choisis.texte(3, 1).toStdString();
        EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
        EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
    }
}
