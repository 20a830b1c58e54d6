// Deux programmes sur le même dossier programme, chacun sur la maison de Grenoble, avec la
// bibliothèque des ponts thermiques ouverte comme on l'ouvre (le bouton droit sur la grille des
// ponts du dialogue de la cloison) : deux vrais processus (deux_programmes_essai.h). Celui de
// l'essai (A) est la vraie fenêtre principale ; l'autre (G), ce même exécutable relancé sur le
// même dossier et le même dessin, fait dans sa bibliothèque ce que A lui ordonne, pas à pas
// (ordres_essai.h). Chacun a lu la table « PI mur ITI » avant que l'autre ne l'enregistre.
//
// - G ajoute une note à la description, « Enregistrer » ; A change son ψ (0.92 → 0.93),
//   « Enregistrer » : la table tient 0.93 et la note, sans question (A écrivait toute la
//   table, et la note partait) ;
// - le même ψ changé des deux côtés : la question nomme la table et les deux ψ ; Non garde
//   celui de G, et la note reste.

#include "commun/ordres_essai.h"
#include "fenetre_canevas_essai.h"
#include "fermeture_essai.h"
#include "maison_grenoble_essai.h"
#include "mene_dialogues.h"
#include "ponts_essai.h"

#include "openings/table_pont.h"
#include "openings/ui/frm_ponts_thermiques.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace essai_ponts_deux_programmes {

using namespace DeuxProgrammes;

namespace {

const QString Note = QStringLiteral(" Valeur à reprendre pour un plancher intermédiaire léger (bois).");

void Modifier(Frm_PontsThermiques& p)
{
    QTest::mouseClick(p.bouton(1), Qt::LeftButton);
    EXPECT_EQ(p.bouton(1)->text(), u"Enregistrer");
}

void Enregistrer(Frm_PontsThermiques& p)
{
    QTest::mouseClick(p.bouton(1), Qt::LeftButton);
    QApplication::processEvents();
}

void AjouteLaNote(Frm_PontsThermiques& p)
{
    auto* zone = p.findChild<QPlainTextEdit*>();
    ASSERT_NE(zone, nullptr);
    zone->setFocus();
    zone->moveCursor(QTextCursor::End);
    TapeÀLaSuite(zone, Note);
}

// Le ψ de la table d'une seule valeur tapé dans sa cellule : F2, le texte, Entrée.
void TapeLePsi(Frm_PontsThermiques& p, const QString& psi)
{
    QTableWidget* valeurs = p.valeurs();
    valeurs->setFocus();
    valeurs->setCurrentCell(0, 0);
    QTest::keyClick(valeurs, Qt::Key_F2);
    auto* éditeur = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(éditeur, nullptr);
    éditeur->selectAll();
    QTest::keyClicks(éditeur, psi);
    QTest::keyClick(éditeur, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(p.résultat()->text(), psi);
}

TablePont TableDuFichier(FenêtreCanevasEssai& f)
{
    TablePont t;
    EXPECT_TRUE(LitTablePont(f.dossier.chemin(FichierPIMurITI), t));
    return t;
}

} // namespace

// Le second programme : la maison de Grenoble du dossier de A, sa bibliothèque des ponts
// ouverte comme A ouvre la sienne ; chaque ordre (« montre » la table, « note » ajoutée à sa
// description, « psi » tapé, chacun enregistré) fait par ses boutons, jusqu'à « fin ».
TEST(DeuxProgrammesEnfant, DISABLED_PontsMenésParOrdres)
{
    FenêtreCanevasEssai f(DossierEssai::Partagé{}, Variable("DOSSIER"), Variable("DESSIN"));
    MèneDialogues dialogues;
    const bool vue = MèneLesPontsDeLaCloison(f, dialogues, [&](Frm_PontsThermiques& p) {
        for (int k = 1;; ++k) {
            const std::optional<QJsonObject> ordre = OrdreÀFaire(k);
            ASSERT_TRUE(ordre);
            const QString geste = (*ordre)[QStringLiteral("geste")].toString();
            f.messages.vide();
            QApplication::setActiveWindow(&p);
            if (geste == u"montre") {
                MontreLaTablePIMurITI(p);
            } else if (geste == u"note") {
                Modifier(p);
                AjouteLaNote(p);
                Enregistrer(p);
            } else if (geste == u"psi") {
                Modifier(p);
                TapeLePsi(p, (*ordre)[QStringLiteral("valeur")].toString());
                Enregistrer(p);
            }
            OrdreFait(k, {{QStringLiteral("messages"), f.messages.textes().join(u'\n')}});
            if (geste == u"fin")
                break;
        }
        QTest::keyClick(&p, Qt::Key_Escape);
    });
    EXPECT_TRUE(vue);
}

TEST(PontsDeuxProgrammes, ChaqueProgrammeGardeCeQueLAutreAChange)
{
    using namespace MaisonDeGrenoble;
    FenêtreCanevasEssai f([](DossierEssai& d) { ÉcritLaFiche(d); }, Maison().dessin);
    MèneDialogues dialogues;
    ASSERT_EQ(TableDuFichier(f).valeurs.value(0).value(0), u"0.92");
    QTemporaryDir échange;
    DeuxProgrammes::Enfant g(QStringLiteral("PontsMenésParOrdres"), échange.path(),
             {{QStringLiteral("DOSSIER"), f.dossier.racine()},
              {QStringLiteral("DESSIN"), f.dossier.chemin(QStringLiteral("dessin.vec"))}});
    Meneur meneur(g, échange.path());
    const auto ordonne = [&](const QString& geste, const QString& valeur = {}) {
        const QJsonObject vu =
            meneur.ordonne({{QStringLiteral("geste"), geste}, {QStringLiteral("valeur"), valeur}});
        EXPECT_EQ(vu[QStringLiteral("messages")].toString(), QString()) << geste.toStdString();
    };

    const bool vue = MèneLesPontsDeLaCloison(f, dialogues, [&](Frm_PontsThermiques& a) {
        QApplication::setActiveWindow(&a);
        // 1. G une note, A le ψ : les deux restent.
        MontreLaTablePIMurITI(a);
        ordonne(QStringLiteral("montre"));
        QApplication::setActiveWindow(&a);
        Modifier(a);
        ordonne(QStringLiteral("note"));
        ASSERT_TRUE(TableDuFichier(f).description.endsWith(Note));
        QApplication::setActiveWindow(&a);
        TapeLePsi(a, QStringLiteral("0.93"));
        f.messages.vide();
        Enregistrer(a);
        EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
        EXPECT_FALSE(a.enÉdition());
        TablePont t = TableDuFichier(f);
        EXPECT_EQ(t.valeurs.value(0).value(0), u"0.93");
        EXPECT_EQ(t.données[3], u"0.93");
        EXPECT_TRUE(t.description.endsWith(Note)) << t.description.toStdString();

        // 2. Le même ψ des deux côtés : la question ; Non garde celui de G.
        MontreLaTablePIMurITI(a);
        EXPECT_TRUE(a.findChild<QPlainTextEdit*>()->toPlainText().endsWith(Note));
        ordonne(QStringLiteral("montre"));
        QApplication::setActiveWindow(&a);
        Modifier(a);
        ordonne(QStringLiteral("psi"), QStringLiteral("0.95"));
        QApplication::setActiveWindow(&a);
        TapeLePsi(a, QStringLiteral("0.94"));
        PrévoitLesRéponses(f.messages, {RéponseMessage::Non});
        Enregistrer(a);
        EXPECT_EQ(f.messages.textes(),
                  QStringList{QStringLiteral(
                      "La table du pont thermique « PI mur ITI » a été modifiée aussi par un autre programme pendant "
                      "qu'elle était modifiée ici : le ψ vaut « 0.95 » pour l'autre programme et « 0.94 » ici.\n\n"
                      "Garder « 0.94 », ce qui a été tapé ici ? (Non garde « 0.95 ».)")});
        ASSERT_FALSE(f.messages.montrés().isEmpty());
        EXPECT_EQ(f.messages.montrés()[0].boutons, BoutonsMessage::OuiNon);
        t = TableDuFichier(f);
        EXPECT_EQ(t.valeurs.value(0).value(0), u"0.95");
        EXPECT_EQ(t.données[3], u"0.95");
        EXPECT_TRUE(t.description.endsWith(Note));
        f.messages.vide();
        ordonne(QStringLiteral("fin"));
        QApplication::setActiveWindow(&a);
        QTest::keyClick(&a, Qt::Key_Escape);
    });
    EXPECT_TRUE(vue) << "la bibliothèque des ponts thermiques ne s'est pas ouverte";
    g.attendsLaFin();
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'|').toStdString();
}

} // namespace essai_ponts_deux_programmes
