// La fenêtre de condensation, montrée dans la vraie fenêtre principale par l'épaisseur de
// laine tapée dans la feuille des coefficients U, garde pour elle ce qu'on y tape : un clic
// dans sa grille lui donne le clavier, une ambiance s'y tape dans sa cellule (un nombre
// entier de la plage de sa barre, ou un refus qui le dit) et rien n'arrive à la feuille, ni
// la valeur, ni Entrée, ni Échap. Un clic sur la feuille la ferme ensuite, comme avant.
//
// Les ambiances de départ sont celles d'une première ouverture (20 °C, 50 %, 0 °C, 80 %).
// Pression de vapeur à la main, Psat(T) = 100000 · exp(ln 140974 − 3928.5 / (T + 231.667)) :
// Psat(5) = 871.3 Pa, d'où Pvi = 435.6 Pa à 50 % et 566.3 Pa à 65 % ; Psat(−5) = 418.9 Pa,
// d'où Pve = 335.1 Pa à 80 %.

#include "feuille_u_essai.h"
#include "parois_livrees_essai.h"

#include "condensation/ui/frm_condensation.h"
#include "core/ui/vue_grille.h"

#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace essai_condensation_saisie {

namespace {

enum Colonne { Ta = 0, Hri = 1, Pvi = 2, Te = 3, Hre = 4, Pve = 5 };

// Comment la personne quitte la cellule qu'elle a tapée.
enum class Sortie { Entrée, Tab, Échap, ClicAilleurs };

} // namespace

TEST(CondensationSaisie, CeQuOnYTapeResteDansLaFenetreDeCondensation)
{
    struct Pas {
        const char* quoi;
        int colonne;
        QString tapé;
        Sortie sortie;
        // Les six cellules des ambiances et des pressions après le pas.
        QStringList valeurs;
        QString message; // le refus ; vide : aucun
    };
    const QString plageTe = QStringLiteral("« Te (°C) » : 45 °C n'est pas une valeur possible.\nLe champ accepte une "
                                           "température de -15 à 40 °C.");
    const QString entierTa = QStringLiteral("« Ta (°C) » : 12.5 n'est pas un nombre entier.\nLe champ accepte une "
                                            "température de -10 à 30 °C.");
    const Pas pas[] = {
        {"Ta tapée 5, Entrée", Ta, QStringLiteral("5"), Sortie::Entrée,
         {"5", "50", "435.6", "0", "80", "487.2"}, {}},
        {"Hri tapée 65, Tab", Hri, QStringLiteral("65"), Sortie::Tab, {"5", "65", "566.3", "0", "80", "487.2"}, {}},
        {"Te tapée 45 : hors de la plage de sa barre", Te, QStringLiteral("45"), Sortie::Entrée,
         {"5", "65", "566.3", "0", "80", "487.2"}, plageTe},
        {"Ta tapée 12,5 : la barre ne prend que des degrés entiers", Ta, QStringLiteral("12,5"), Sortie::Entrée,
         {"5", "65", "566.3", "0", "80", "487.2"}, entierTa},
        {"Hre tapée 90, puis Échap", Hre, QStringLiteral("90"), Sortie::Échap,
         {"5", "65", "566.3", "0", "80", "487.2"}, {}},
        {"Te tapée -5, quittée par un clic sur Hre", Te, QStringLiteral("-5"), Sortie::ClicAilleurs,
         {"5", "65", "566.3", "-5", "80", "335.1"}, {}},
    };

    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    dialogues.autre = [](QWidget& w) { return w.inherits("Frm_Condensation"); };
    DansLaFeuilleJusquÀOK(f, dialogues, [&](Frm_Coefficient_U_Calcul& u) {
        const Grille& g = *u.feuille()->grille();
        const int r = MontreMurBlocsPleins(u);
        ASSERT_GT(r, 0);
        const int laine = r + MurBlocs::Laine;
        // La laine tapée 0,12 m : R 3.429, U 0.26 ; la fenêtre de condensation se montre.
        ParoisLivrées::TapeDansLaFeuille(u, laine, ColonneU::Épaisseur, QStringLiteral("0,12"));
        ASSERT_EQ(g.texte(laine, ColonneU::Épaisseur), QStringLiteral("0.1200"));
        ASSERT_EQ(g.texte(r + MurBlocs::Résultat, ColonneU::UJour), QStringLiteral("0.26"));
        // Fermée, la fenêtre se détruit : l'essai la suit par un pointeur gardé.
        QPointer<Frm_Condensation> condensation = u.findChild<Frm_Condensation*>();
        ASSERT_TRUE(condensation);
        ASSERT_TRUE(condensation->isVisible());
        const Grille& saisies = *condensation->vueSaisies()->grille();
        const QStringList départ{"20", "50", "1171.7", "0", "80", "487.2"};
        for (int c = Ta; c <= Pve; ++c)
            ASSERT_EQ(saisies.texte(1, c), départ[c]) << c;

        for (const Pas& p : pas) {
            SCOPED_TRACE(p.quoi);
            ASSERT_TRUE(condensation);
            f.messages.vide();
            ClicGrille(condensation->vueSaisies(), 1, p.colonne);
            QApplication::processEvents();
            // Le clic a donné le clavier à la fenêtre de condensation.
            ASSERT_TRUE(condensation->isAncestorOf(QApplication::focusWidget())) << QApplication::focusWidget();
            TexteAuFocus(p.tapé);
            ASSERT_TRUE(condensation->éditeur()->isVisible());
            EXPECT_EQ(condensation->éditeur()->text(), p.tapé);
            switch (p.sortie) {
            case Sortie::Entrée: FrappeAuFocus(Qt::Key_Return); break;
            case Sortie::Tab: FrappeAuFocus(Qt::Key_Tab); break;
            case Sortie::Échap: FrappeAuFocus(Qt::Key_Escape); break;
            case Sortie::ClicAilleurs:
                ClicGrille(condensation->vueSaisies(), 1, Hre);
                QApplication::processEvents();
                break;
            }
            EXPECT_FALSE(condensation->éditeur()->isVisible());
            QStringList vues;
            for (int c = Ta; c <= Pve; ++c)
                vues << saisies.texte(1, c);
            EXPECT_EQ(vues, p.valeurs);
            // Les barres suivent les ambiances qu'elles montrent.
            EXPECT_EQ(condensation->barre(0)->value(), p.valeurs[Ta].toInt());
            EXPECT_EQ(condensation->barre(2)->value(), p.valeurs[Te].toInt());
            EXPECT_EQ(f.messages.textes().join(QStringLiteral(" | ")), p.message);
            // Rien n'est arrivé à la feuille : la fenêtre est toujours là, la laine garde son
            // épaisseur, la feuille n'a pas d'éditeur ouvert.
            EXPECT_TRUE(condensation->isVisible());
            EXPECT_EQ(g.texte(laine, ColonneU::Épaisseur), QStringLiteral("0.1200"));
            EXPECT_EQ(g.texte(laine, ColonneU::Résistance), QStringLiteral("3.429"));
            EXPECT_EQ(g.texte(r + MurBlocs::Résultat, ColonneU::UJour), QStringLiteral("0.26"));
            EXPECT_FALSE(u.éditeur()->isVisible());
        }
        // Échap sans éditeur ferme la fenêtre de condensation, et elle seule ; la feuille
        // reprend le clavier et la laine n'a pas changé.
        FrappeAuFocus(Qt::Key_Escape);
        EXPECT_TRUE(!condensation || !condensation->isVisible());
        EXPECT_TRUE(u.isVisible());
        EXPECT_EQ(g.texte(laine, ColonneU::Épaisseur), QStringLiteral("0.1200"));
    });
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
    // Les ambiances tapées sont gardées pour la prochaine ouverture.
    const QString gardées = QString::fromLatin1(f.dossier.lit(QStringLiteral("Condensation.txt")));
    EXPECT_TRUE(gardées.startsWith(QStringLiteral("\"5\"\r\n\"65\"\r\n\"566.3\"\r\n\"-5\"\r\n\"80\"\r\n\"335.1\"\r\n")))
        << gardées.toStdString();
}

} // namespace essai_condensation_saisie
