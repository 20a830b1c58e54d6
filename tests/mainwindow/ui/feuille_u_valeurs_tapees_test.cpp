// Une valeur de la feuille des coefficients U (« Bibliothèque générale des parois », ouverte
// par son bouton dans la vraie fenêtre principale) est prise telle que tapée, ou refusée
// avec sa raison, et le U montré est toujours celui des valeurs que la feuille montre :
// - une épaisseur effacée (clic, Suppr, Entrée, Entrée) et une épaisseur tapée 0 suivent la
//   même règle, et la résistance, ΣR et U sont ceux de la couche sans épaisseur ;
// - l'aire et le périmètre d'un dallage sur terre-plein sont gardés et comptés au centimètre ;
// - le ψg d'un simple vitrage tapé 0 est une valeur : seul un coefficient vide manque ;
// - la fenêtre de condensation qui suit une valeur acceptée laisse le clavier à la feuille ;
// - la bande d'aide parle de la cellule sous le pointeur, même loin du haut de la feuille.
// Chaque table se mène dans une seule ouverture de la feuille, touche après touche, chaque
// touche allant au contrôle qui a le focus.

#include "feuille_u_essai.h"

#include "core/nombres.h"
#include "walls/fenetre_feuille_u.h"
#include "walls/libelles_feuille_u.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace essai_feuille_u_valeurs_tapees {

namespace {

const QString FenêtreBois =
    QStringLiteral("Fenêtre 2 vantaux L 1.00 x H 1.20 m, bois résineux 70 mm, double vitrage 4/16/4 argon faible "
                   "émissivité, intercalaire métallique");

// Les gestes d'une personne sur une cellule.
enum class Geste {
    Tapé,               // clic, Entrée (l'éditeur sur la valeur choisie), la frappe, Entrée
    SupprEntréeEntrée, // clic, Suppr, Entrée, Entrée
    Suppr,              // clic, Suppr
};

void Mène(Frm_Coefficient_U_Calcul& u, int ligne, int colonne, Geste geste, const QString& texte = {})
{
    ClicGrille(u.feuille(), ligne, colonne);
    QApplication::processEvents();
    switch (geste) {
    case Geste::Tapé:
        FrappeAuFocus(Qt::Key_Return);
        ASSERT_TRUE(u.éditeur()->isVisible()) << ligne << ", " << colonne;
        if (texte.isEmpty())
            FrappeAuFocus(Qt::Key_Delete);
        TexteAuFocus(texte);
        FrappeAuFocus(Qt::Key_Return);
        break;
    case Geste::SupprEntréeEntrée:
        FrappeAuFocus(Qt::Key_Delete);
        FrappeAuFocus(Qt::Key_Return);
        FrappeAuFocus(Qt::Key_Return);
        break;
    case Geste::Suppr:
        FrappeAuFocus(Qt::Key_Delete);
        break;
    }
}

} // namespace

// La laine minérale du mur livré en blocs pleins (0.1000 m à 0.035, R 2.857 ; ΣR 3.242,
// U 0.31). Sans épaisseur, ΣR = 3.242 − 2.857 = 0.385 et U = 2.60 ; à 0.12 m, R = 3.429,
// ΣR = 3.814 et U = 0.26. Effacée ou tapée 0, l'épaisseur dit la même chose : aucun
// message, et la résistance de la couche n'est plus celle d'avant.
TEST(FeuilleUValeursTapees, EpaisseurEffaceeOuTapeeZeroUneSeuleRegle)
{
    struct Pas {
        const char* quoi;
        int couche;
        int colonne;
        Geste geste;
        QString tapé;
        QString montré, r, sommeR, u;
        QString message;
    };
    const QString décimales = QStringLiteral(" ; la virgule ou le point marque les décimales.");
    const Pas pas[] = {
        {"épaisseur effacée : clic, Suppr, Entrée, Entrée", MurBlocs::Laine, ColonneU::Épaisseur,
         Geste::SupprEntréeEntrée, {}, "0.0000", "0.000", "0.385", "2.60", {}},
        {"épaisseur tapée 0,12", MurBlocs::Laine, ColonneU::Épaisseur, Geste::Tapé, "0,12", "0.1200", "3.429",
         "3.814", "0.26", {}},
        {"épaisseur tapée 0", MurBlocs::Laine, ColonneU::Épaisseur, Geste::Tapé, "0", "0.0000", "0.000", "0.385",
         "2.60", {}},
        {"épaisseur tapée 0.1", MurBlocs::Laine, ColonneU::Épaisseur, Geste::Tapé, "0.1", "0.1000", "2.857",
         "3.242", "0.31", {}},
        {"épaisseur effacée par Suppr seul", MurBlocs::Laine, ColonneU::Épaisseur, Geste::Suppr, {}, "0.0000",
         "0.000", "0.385", "2.60", {}},
        {"épaisseur effacée dans l'éditeur", MurBlocs::Laine, ColonneU::Épaisseur, Geste::Tapé, {}, "0.0000",
         "0.000", "0.385", "2.60", {}},
        {"épaisseur négative refusée", MurBlocs::Laine, ColonneU::Épaisseur, Geste::Tapé, "-0,05", "0.0000", "0.000",
         "0.385", "2.60",
         "« Épaisseur d (m) » : -0.05 m n'est pas une valeur possible.\nLe champ accepte une épaisseur de 0 à 10 m, "
         "ou rien (la couche n'a pas d'épaisseur)"
             + décimales},
        {"épaisseur tapée 0,1", MurBlocs::Laine, ColonneU::Épaisseur, Geste::Tapé, "0,1", "0.1000", "2.857",
         "3.242", "0.31", {}},
        // La conductivité effacée emporte la résistance qui se calculait d'elle.
        {"conductivité effacée", MurBlocs::Laine, ColonneU::Conductivité, Geste::SupprEntréeEntrée, {}, "0.000", "",
         "0.385", "2.60", {}},
        {"conductivité tapée 0,035", MurBlocs::Laine, ColonneU::Conductivité, Geste::Tapé, "0,035", "0.035", "2.857",
         "3.242", "0.31", {}},
        // La résistance d'entrée ne peut pas rester vide : Suppr est refusé comme un vide tapé.
        {"résistance d'entrée effacée", MurBlocs::Entrée, ColonneU::RésistanceSuperficielle, Geste::Suppr, {},
         "0.130", "0.130", "3.242", "0.31",
         "« Rsi » : une valeur doit être tapée.\nLe champ accepte une résistance superficielle de 0 à 1 (m².K)/W, à "
         "3 décimales au plus"
             + décimales},
    };
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    dialogues.autre = [](QWidget& w) { return w.inherits("Frm_Condensation"); };
    DansLaFeuilleJusquÀOK(f, dialogues, [&](Frm_Coefficient_U_Calcul& u) {
        const Grille& g = *u.feuille()->grille();
        const int r = MontreMurBlocsPleins(u);
        ASSERT_GT(r, 0);
        ASSERT_EQ(g.texte(r + MurBlocs::Résultat, ColonneU::UJour), QStringLiteral("0.31"));
        for (const Pas& p : pas) {
            SCOPED_TRACE(p.quoi);
            f.messages.vide();
            Mène(u, r + p.couche, p.colonne, p.geste, p.tapé);
            const int couche = r + p.couche;
            EXPECT_EQ(g.texte(couche, p.colonne), p.montré);
            EXPECT_EQ(g.texte(couche, ColonneU::Résistance), p.r);
            EXPECT_EQ(g.texte(r + MurBlocs::Résultat, ColonneU::Résistance), p.sommeR);
            EXPECT_EQ(g.texte(r + MurBlocs::Résultat, ColonneU::UJour), p.u);
            EXPECT_EQ(g.texte(r + MurBlocs::Résultat, ColonneU::UNuit), p.u);
            EXPECT_EQ(f.messages.textes().join(QStringLiteral(" | ")), p.message);
            // La vue montre ce que la feuille tient.
            EXPECT_EQ(u.feuille()->texteÉcrit(r + MurBlocs::Résultat, ColonneU::UJour), p.u);
        }
        // Pour finir, la laine sans épaisseur : ce que la feuille montre est ce qu'elle garde.
        Mène(u, r + MurBlocs::Laine, ColonneU::Épaisseur, Geste::SupprEntréeEntrée);
    });
    const FeuilleU gardée = BibliothèqueEnregistrée(f);
    const int r = LigneDuBloc(gardée.grille, MurBlocsPleins);
    ASSERT_GT(r, 0);
    EXPECT_EQ(gardée.texte(r + MurBlocs::Laine, ColonneU::Épaisseur), QStringLiteral("0.0000"));
    EXPECT_EQ(gardée.texte(r + MurBlocs::Laine, ColonneU::Résistance), QStringLiteral("0.000"));
    EXPECT_EQ(UDuBloc(gardée.grille, r), QStringLiteral("2.60"));
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

// Un dallage sur terre-plein posé par son modèle (« Plan. TP, isol. continue. »), couche vide :
// R = 0.17, dt = 0.30 + 2 × 0.17 = 0.64. L'aire et le périmètre sont gardés au centimètre
// tels que tapés, et le U en est calculé après chaque valeur, de celles que la feuille
// montre : 31.5 m² et 16.4 m donnent B' = 3.8415 et U = 4 / (π·B' + dt) · ln(π·B'/dt + 1)
// = 0.94 (arrondis au mètre, 32 et 16, ils donnaient 0.92) ; 1 234.56 m² et 150.5 m,
// B' = 16.4061 et U = 0.34 ; 31,456 m² se garde 31.46 m².
// L'épaisseur du mur est gardée et comptée au dixième de millimètre, comme les couches. Le
// dallage fait entrée de 2.50 m × 4 m (10 m², 13 m, B' = 1.5385) : 0,375 m donne
// dt = 0.375 + 0.34 = 0.715 et U = 4 / 5.5482 × ln(7.7598) = 1.48 ; 0,38 m (ce que 0,375
// devenait, arrondi au centimètre), dt 0.720 et U 1.47. « OK » enregistre l'épaisseur et le U.
TEST(FeuilleUValeursTapees, DallageSurTerrePleinAuCentimetre)
{
    struct Pas {
        int ligne; // écart à la ligne de type
        QString tapé, montré, u;
    };
    const QString insécable(QChar(0x00A0));
    const Pas pas[] = {
        {1, "31,5", "31.50", ""},
        {2, "16.4", "16.40", ""},
        {3, "0,30", "0.3000", ""},
        {4, "2", "2", "0.94"},
        {1, "32", "32.00", "0.93"},
        {2, "16", "16.00", "0.92"},
        {1, "1234,56", "1" + insécable + "234.56", "0.05"},
        {2, "150,5", "150.50", "0.34"},
        {1, "31,456", "31.46", "2.41"},
        {2, "16,4", "16.40", "0.94"},
        {1, "10", "10.00", "1.74"},
        {2, "13", "13.00", "1.57"},
        {3, "0,375", "0.3750", "1.48"},
        {3, "0,38", "0.3800", "1.47"},
        {3, "0.375", "0.3750", "1.48"},
        {3, "0,3754", "0.3754", "1.48"},
    };
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    DansLaFeuilleJusquÀOK(f, dialogues, [&](Frm_Coefficient_U_Calcul& u) {
        const Grille& g = *u.feuille()->grille();
        // Une ligne libre sous la dernière paroi de la bibliothèque.
        const int l = LigneLibreSousLesParois(g);
        ASSERT_LT(l + 11, g.lignes());
        PoseLeModèle(u, l, QStringLiteral("Plan. TP, isol. continue."));
        ASSERT_EQ(g.texte(l + 1, ColonneU::Composant), QStringLiteral("Aire du plancher en contact avec le sol"));
        for (const Pas& p : pas) {
            SCOPED_TRACE(QStringLiteral("ligne %1, « %2 »").arg(p.ligne).arg(p.tapé).toStdString());
            Mène(u, l + p.ligne, ColonneU::Épaisseur, Geste::Tapé, p.tapé);
            EXPECT_EQ(g.texte(l + p.ligne, ColonneU::Épaisseur), p.montré);
            EXPECT_EQ(u.feuille()->texteÉcrit(l + p.ligne, ColonneU::Épaisseur), p.montré);
            EXPECT_EQ(g.texte(l + 8, ColonneU::UJour), p.u);
            EXPECT_EQ(g.texte(l + 8, ColonneU::UNuit), p.u);
            EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
        }
        // Le dallage nommé, comme on le nomme, puis « OK ».
        ClicGrille(u.feuille(), l, ColonneU::Paroi);
        TexteAuFocus(QStringLiteral("Entrée sur terre-plein, dallage béton"));
        FrappeAuFocus(Qt::Key_Return);
    });
    const FeuilleU gardée = BibliothèqueEnregistrée(f);
    const int r = LigneDuBloc(gardée.grille, QStringLiteral("Entrée sur terre-plein, dallage béton"));
    ASSERT_GT(r, 0);
    EXPECT_EQ(gardée.texte(r + 3, ColonneU::Épaisseur), QStringLiteral("0.3754"));
    EXPECT_EQ(UDuBloc(gardée.grille, r), QStringLiteral("1.48"));
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

// Les résistances superficielles du mur en blocs pleins (Rse 0.040, Rsi 0.130 ; ΣR 3.242,
// U 0.31) tapées se montrent au millième, comme toutes les résistances de la feuille : Rsi
// 0,17 se lit « 0.170 » à côté de Rse « 0.040 », ΣR 3.282 et U 0.30. Plus fin que le millième,
// une résistance est refusée par un message qui nomme le champ simplement.
TEST(FeuilleUValeursTapees, ResistancesTapeesAuMillieme)
{
    struct Pas {
        int couche;
        QString tapé, montré, sommeR, u, message;
    };
    const QString accepte = QStringLiteral("\nLe champ accepte une résistance superficielle de 0 à 1 (m².K)/W, à 3 "
                                           "décimales au plus ; la virgule ou le point marque les décimales.");
    const Pas pas[] = {
        {0, "0,04", "0.040", "3.242", "0.31", {}},
        {MurBlocs::Entrée, "0,17", "0.170", "3.282", "0.30", {}},
        {MurBlocs::Entrée, "0,1234", "0.170", "3.282", "0.30", "« Rsi » : 0.1234 a plus de 3 décimales." + accepte},
        {0, "", "0.040", "3.282", "0.30", "« Rse » : une valeur doit être tapée." + accepte},
        {0, ".1", "0.100", "3.342", "0.30", {}},
        {MurBlocs::Entrée, "0.13", "0.130", "3.302", "0.30", {}},
        {0, "0,040", "0.040", "3.242", "0.31", {}},
    };
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    dialogues.autre = [](QWidget& w) { return w.inherits("Frm_Condensation"); };
    DansLaFeuilleJusquÀOK(f, dialogues, [&](Frm_Coefficient_U_Calcul& u) {
        const Grille& g = *u.feuille()->grille();
        const int r = MontreMurBlocsPleins(u);
        ASSERT_GT(r, 0);
        for (const Pas& p : pas) {
            SCOPED_TRACE(QStringLiteral("ligne %1, « %2 »").arg(p.couche).arg(p.tapé).toStdString());
            f.messages.vide();
            Mène(u, r + p.couche, ColonneU::RésistanceSuperficielle, Geste::Tapé, p.tapé);
            EXPECT_EQ(g.texte(r + p.couche, ColonneU::RésistanceSuperficielle), p.montré);
            EXPECT_EQ(g.texte(r + p.couche, ColonneU::Résistance), p.montré);
            EXPECT_EQ(u.feuille()->texteÉcrit(r + p.couche, ColonneU::RésistanceSuperficielle), p.montré);
            EXPECT_EQ(g.texte(r + MurBlocs::Résultat, ColonneU::Résistance), p.sommeR);
            EXPECT_EQ(g.texte(r + MurBlocs::Résultat, ColonneU::UJour), p.u);
            EXPECT_EQ(f.messages.textes().join(QStringLiteral(" | ")), p.message);
        }
    });
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

// La fenêtre livrée en bois faite simple vitrage, comme une personne la retape : Uf 2.36
// (menuiserie bois feuillus), cadre 0.301 m², Ug 5.8 (simple vitrage 4 mm), vitre
// 0.899 m², joint 5.600 m. Sans intercalaire, ψg tapé 0 est une valeur :
// Uw = (0.301 × 2.36 + 0.899 × 5.8 + 5.6 × 0) / 1.2 = 4.94 ; 0,06 donne
// (5.925 + 0.336) / 1.2 = 5.22. Effacé, le ψg est refusé avec sa raison : la valeur se tape.
TEST(FeuilleUValeursTapees, SimpleVitrageAvecPsiGZero)
{
    struct Pas {
        int ligne; // écart à la première ligne du bloc
        QString tapé, montré, uw, libellé, message;
    };
    const Pas pas[] = {
        {0, "2,36", "2.36", "1.95", {}, {}},
        {1, "0,301", "0.301", "1.89", {}, {}},
        {2, "5,8", "5.8", "5.24", {}, {}},
        {3, "0.899", "0.899", "5.31", {}, {}},
        {4, "0", "0", "4.94", "Coefficients de la fenêtre, (Uw = 4.94), (Uwf =  4.94), (Ujn = 4.94)", {}},
        {4, "", "0", "4.94", {},
         "« Coefficient linéique du vitrage (psi-g) » : une valeur doit être tapée.\nLe champ accepte un coefficient "
         "linéique de 0 à 1 W/(m.K) ; la virgule ou le point marque les décimales."},
        {4, "0,06", "0.06", "5.22", "Coefficients de la fenêtre, (Uw = 5.22), (Uwf =  5.22), (Ujn = 5.22)", {}},
        {4, "0", "0", "4.94", "Coefficients de la fenêtre, (Uw = 4.94), (Uwf =  4.94), (Ujn = 4.94)", {}},
    };
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    DansLaFeuilleJusquÀOK(f, dialogues, [&](Frm_Coefficient_U_Calcul& u) {
        const Grille& g = *u.feuille()->grille();
        const int r = LigneDuBloc(g, FenêtreBois);
        ASSERT_GT(r, 0);
        const int résultat = r + 7;
        ASSERT_TRUE(g.texte(résultat, ColonneU::Composant).startsWith(QStringLiteral("Coefficients de la fenêtre")));
        for (const Pas& p : pas) {
            SCOPED_TRACE(QStringLiteral("ligne %1, « %2 »").arg(p.ligne).arg(p.tapé).toStdString());
            f.messages.vide();
            Mène(u, r + p.ligne, ColonneU::RésistanceSuperficielle, Geste::Tapé, p.tapé);
            EXPECT_EQ(g.texte(r + p.ligne, ColonneU::RésistanceSuperficielle), p.montré);
            EXPECT_EQ(g.texte(résultat, ColonneU::UJour), p.uw);
            EXPECT_EQ(g.texte(résultat, ColonneU::UNuit).trimmed(), p.uw);
            if (!p.libellé.isEmpty()) {
                EXPECT_TRUE(g.texte(résultat, ColonneU::Composant).startsWith(p.libellé))
                    << g.texte(résultat, ColonneU::Composant).toStdString();
            }
            EXPECT_EQ(f.messages.textes().join(QStringLiteral(" | ")), p.message);
        }
    });
    const FeuilleU gardée = BibliothèqueEnregistrée(f);
    EXPECT_EQ(UDuBloc(gardée.grille, LigneDuBloc(gardée.grille, FenêtreBois)), QStringLiteral("4.94"));
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

// La fenêtre de condensation qui suit chaque valeur de couche acceptée se montre au-dessus de
// la feuille sans lui prendre le clavier : la valeur tapée ensuite arrive à la feuille.
// Laine à 0.12 m, puis λ 0.032 : R = 3.750, ΣR = 0.385 + 3.750 = 4.135, U = 0.24.
TEST(FeuilleUValeursTapees, LaCondensationLaisseLeClavierALaFeuille)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    QStringList montrées;
    dialogues.autre = [&](QWidget& w) {
        if (!w.inherits("Frm_Condensation"))
            return false;
        montrées << w.windowTitle();
        return true;
    };
    DansLaFeuilleJusquÀOK(f, dialogues, [&](Frm_Coefficient_U_Calcul& u) {
        const Grille& g = *u.feuille()->grille();
        const int r = MontreMurBlocsPleins(u);
        ASSERT_GT(r, 0);
        const int laine = r + MurBlocs::Laine;
        Mène(u, laine, ColonneU::Épaisseur, Geste::Tapé, QStringLiteral("0,12"));
        EXPECT_EQ(g.texte(laine, ColonneU::Épaisseur), QStringLiteral("0.1200"));
        ASSERT_EQ(montrées, QStringList{QStringLiteral("Evolutions dans la paroi.")});
        auto* condensation = u.findChild<Frm_Condensation*>();
        ASSERT_NE(condensation, nullptr);
        EXPECT_TRUE(condensation->isVisible());
        // La feuille reste la fenêtre modale et garde le clavier, sur la cellule tapée.
        EXPECT_EQ(QApplication::activeModalWidget(), &u);
        EXPECT_TRUE(u.isAncestorOf(QApplication::focusWidget())) << QApplication::focusWidget();
        EXPECT_EQ(g.ligneCourante(), laine);
        EXPECT_EQ(g.colonneCourante(), ColonneU::Épaisseur);

        // La flèche droite, puis la conductivité tapée : tout arrive à la feuille.
        FrappeAuFocus(Qt::Key_Right);
        EXPECT_EQ(g.colonneCourante(), ColonneU::Conductivité);
        TexteAuFocus(QStringLiteral("0,032"));
        ASSERT_TRUE(u.éditeur()->isVisible());
        EXPECT_EQ(u.éditeur()->text(), QStringLiteral("0,032"));
        FrappeAuFocus(Qt::Key_Return);
        EXPECT_EQ(g.texte(laine, ColonneU::Conductivité), QStringLiteral("0.032"));
        EXPECT_EQ(g.texte(laine, ColonneU::Résistance), QStringLiteral("3.750"));
        EXPECT_EQ(g.texte(r + MurBlocs::Résultat, ColonneU::Résistance), QStringLiteral("4.135"));
        EXPECT_EQ(g.texte(r + MurBlocs::Résultat, ColonneU::UJour), QStringLiteral("0.24"));
        EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
        // Une seule fenêtre de condensation montrée à la fois : celle du dernier calcul.
        EXPECT_EQ(montrées.size(), 2);
        int visibles = 0;
        for (auto* c : u.findChildren<Frm_Condensation*>())
            visibles += c->isVisible() ? 1 : 0;
        EXPECT_EQ(visibles, 1);
        // La couche de laine porte la couleur de sa bande tant qu'elle est montrée ; un clic
        // sur la feuille la ferme, et la couche reprend son fond de saisie.
        EXPECT_NE(g.format(laine, ColonneU::Composant).couleurFond, u.logique().feuille().CouleurSaisie);
        ClicGrille(u.feuille(), laine, ColonneU::Composant);
        QApplication::processEvents();
        EXPECT_EQ(g.format(laine, ColonneU::Composant).couleurFond, u.logique().feuille().CouleurSaisie);
        for (auto* c : u.findChildren<Frm_Condensation*>())
            EXPECT_FALSE(c->isVisible());
    });
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

// La bande d'aide parle de la cellule sous le pointeur : la colonne 5 de chaque ligne de la
// fenêtre livrée en bois, montrée en bas de la feuille (où les hauteurs des lignes, en
// pixels entiers dans la vue, s'écartent le plus de celles que la feuille garde en twips),
// puis en haut.
TEST(FeuilleUValeursTapees, LaBandeDAideParleDeLaCelluleSousLePointeur)
{
    struct Cas {
        int ligne; // écart à la première ligne du bloc
        int colonne;
        QString début;
    };
    const Cas cas[] = {
        {0, ColonneU::RésistanceSuperficielle,
         "Colonne 5 : Saisie du coefficient transmission thermique moyen de la menuiserie. Clic droit pour aide."},
        {1, ColonneU::RésistanceSuperficielle,
         "Colonne 5 : Saisie de la surface de la menuiserie. Clic droit pour aide."},
        {2, ColonneU::RésistanceSuperficielle,
         "Colonne 5 : Saisie du coefficient de transmission thermique du vitrage. Clic droit pour aide."},
        {3, ColonneU::RésistanceSuperficielle, "Colonne 5 : Saisie de la surface du vitrage. Clic droit pour aide."},
        {4, ColonneU::RésistanceSuperficielle,
         "Colonne 5 : Saisie du coefficient de pont thermique à la jonction entre la menuiserie et le vitrage. Clic "
         "droit pour aide."},
        {5, ColonneU::RésistanceSuperficielle,
         "Colonne 5 : Saisie de la longueur du joint entre la menuiserie et le vitrage."},
        {6, ColonneU::RésistanceSuperficielle,
         "Colonne 5 : Saisie de la résitance thermique supplémentaire due à la fermeture des volets. Clic droit pour "
         "aide"},
    };
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    DansLaFeuilleJusquÀOK(f, dialogues, [&](Frm_Coefficient_U_Calcul& u) {
        VueGrille* vue = u.feuille();
        Grille& g = *vue->grille();
        const int r = LigneDuBloc(g, FenêtreBois);
        ASSERT_GT(r, 0);
        for (const bool enBas : {true, false}) {
            for (const Cas& c : cas) {
                SCOPED_TRACE(
                    QStringLiteral("ligne %1 %2").arg(c.ligne).arg(enBas ? "en bas" : "en haut").toStdString());
                const int ligne = r + c.ligne;
                // En bas : la feuille défile depuis son début jusqu'à montrer la ligne, qui
                // est alors sa dernière ligne montrée ; en haut : la ligne en tête.
                g.fixeLigneHaut(enBas ? FeuilleU::LignesFixes : ligne);
                vue->rafraîchit();
                vue->montreCellule(ligne, c.colonne);
                QApplication::processEvents();
                const QRect cellule = vue->rectangleCellule(ligne, c.colonne);
                ASSERT_FALSE(cellule.isEmpty());
                if (enBas) {
                    ASSERT_GT(cellule.top(), vue->zoneCellules().height() / 2);
                }
                // Le pointeur au tiers bas de la cellule, là où l'écart se voit le plus tôt.
                const QString aide =
                    AideAuPoint(u, QPoint(cellule.center().x(), cellule.top() + cellule.height() * 2 / 3));
                EXPECT_TRUE(aide.startsWith(c.début)) << aide.toStdString();
            }
        }
    });
}

} // namespace essai_feuille_u_valeurs_tapees
