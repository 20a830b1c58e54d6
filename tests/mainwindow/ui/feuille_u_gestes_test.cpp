// Les gestes d'une personne dans la feuille des coefficients U (« Bibliothèque générale des
// parois », ouverte par son bouton dans la vraie fenêtre principale), sur les parois livrées :
// - une couche supprimée par F3, de n'importe laquelle de ses cellules, fait recalculer son
//   bloc : ΣR et U sont ceux des couches qui restent, et « OK » enregistre ceux-là ;
// - une saisie quittée par Tab, Majuscule + Tab, une flèche, un clic sur une autre cellule ou
//   sur « OK » est gardée comme par Entrée, ou refusée avec son message ; seul Échap
//   l'abandonne ;
// - la ligne de résultat d'une fenêtre reste une seule cellule, son texte entier, quand des
//   lignes sont insérées ou supprimées au-dessus d'elle, la feuille cachée par « OK » puis
//   rouverte, ou relue de la bibliothèque ;
// - la bande d'aide parle de la cellule sous le pointeur : la profondeur d'assise d'un
//   sous-sol chauffé, les colonnes du résultat d'une fenêtre et d'une paroi, la profondeur
//   d'un mur enterré.
// Chaque table se mène dans une seule ouverture de la feuille, touche après touche, chaque
// touche allant au contrôle qui a le focus.

#include "feuille_u_essai.h"

#include "walls/fenetre_feuille_u.h"
#include "walls/libelles_feuille_u.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace essai_feuille_u_gestes {

namespace {

const QString MurOssatureBois =
    QStringLiteral("Mur à ossature bois, laine minérale 145 mm (montants non comptés), OSB et plaque de plâtre");
const QString MurEnterré =
    QStringLiteral("Mur enterré en béton 20 cm, PSE 60 mm et plaque de plâtre, profondeur moyenne 1.50 m");
const QString FenêtreBois =
    QStringLiteral("Fenêtre 2 vantaux L 1.00 x H 1.20 m, bois résineux 70 mm, double vitrage 4/16/4 argon faible "
                   "émissivité, intercalaire métallique");

// La fenêtre de condensation qui suit le calcul d'une paroi opaque est laissée montrée : la
// feuille la ferme au geste suivant.
void LaisseLaCondensation(MèneDialogues& dialogues)
{
    dialogues.autre = [](QWidget& w) { return w.inherits("Frm_Condensation"); };
}

} // namespace

// Le mur à ossature bois livré : Rse 0.040, OSB 0.0120 m à 0.130 (R 0.092), laine 0.1450 m à
// 0.035 (R 4.143), plâtre 0.0130 m à 0.250 (R 0.052), Rsi 0.130 : ΣR 4.457, U 0.22. Chaque
// couche part par F3 depuis une autre de ses cellules, et le bloc se recalcule sans elle :
// sans l'OSB, ΣR 4.365 et U 0.23 ; sans le plâtre, 4.313 et 0.23 ; sans la laine, ΣR =
// 0.040 + 0.130 = 0.170 et U 5.88, que « OK » enregistre.
TEST(FeuilleUGestes, UneCoucheSupprimeeParF3RecalculeSonBloc)
{
    struct Pas {
        const char* quoi;
        int couche; // écart à la ligne de type, avant la suppression
        int colonne;
        QString partie, suivante; // la couche supprimée, celle qui prend sa place
        int résultat;             // écart de la ligne de résultat, après la suppression
        QString sommeR, u;
    };
    const Pas pas[] = {
        {"l'OSB depuis son épaisseur", 1, ColonneU::Épaisseur, "Panneau OSB 650", "Laine minérale 0.035", 4, "4.365",
         "0.23"},
        {"le plâtre depuis sa conductivité", 2, ColonneU::Conductivité, "Plaque de plâtre 900",
         "Résistance d'entrée mur extérieur", 3, "4.313", "0.23"},
        {"la laine depuis sa résistance", 1, ColonneU::Résistance, "Laine minérale 0.035",
         "Résistance d'entrée mur extérieur", 2, "0.170", "5.88"},
    };
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    LaisseLaCondensation(dialogues);
    DansLaFeuilleJusquÀOK(f, dialogues, [&](Frm_Coefficient_U_Calcul& u) {
        const Grille& g = *u.feuille()->grille();
        const int r = LigneDuBloc(g, MurOssatureBois);
        ASSERT_GT(r, 0);
        ASSERT_EQ(g.texte(r + 5, ColonneU::Résistance), QStringLiteral("4.457"));
        ASSERT_EQ(g.texte(r + 5, ColonneU::UJour), QStringLiteral("0.22"));
        for (const Pas& p : pas) {
            SCOPED_TRACE(p.quoi);
            ASSERT_EQ(g.texte(r + p.couche, ColonneU::Composant), p.partie);
            ClicGrille(u.feuille(), r + p.couche, p.colonne);
            FrappeAuFocus(Qt::Key_F3);
            EXPECT_EQ(g.texte(r + p.couche, ColonneU::Composant), p.suivante);
            EXPECT_EQ(g.texte(r + p.résultat, ColonneU::Résistance), p.sommeR);
            EXPECT_EQ(g.texte(r + p.résultat, ColonneU::UJour), p.u);
            EXPECT_EQ(g.texte(r + p.résultat, ColonneU::UNuit), p.u);
            EXPECT_EQ(u.feuille()->texteÉcrit(r + p.résultat, ColonneU::UJour), p.u);
            EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
            // Le focus reste à la feuille, sur la ligne qui a pris la place de la couche.
            EXPECT_EQ(QApplication::focusWidget(), u.feuille());
            EXPECT_EQ(g.ligneCourante(), r + p.couche);
        }
    });
    const FeuilleU gardée = BibliothèqueEnregistrée(f);
    const int r = LigneDuBloc(gardée.grille, MurOssatureBois);
    ASSERT_GT(r, 0);
    EXPECT_EQ(gardée.texte(r + 2, ColonneU::Résistance), QStringLiteral("0.170"));
    EXPECT_EQ(UDuBloc(gardée.grille, r), QStringLiteral("5.88"));
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

// La conductivité de la laine du mur en blocs pleins (0.1000 m à 0.035, R 2.857 ; les autres
// lignes font 0.385 : ΣR 3.242, U 0.31), tapée puis quittée de chaque façon. 0.032 donne
// R 3.125, ΣR 3.510 et U 0.28 ; 0.040, R 2.500, ΣR 2.885 et U 0.35 ; 0.038, R 2.632,
// ΣR 3.017 et U 0.33. Haut et bas rouvrent l'éditeur sur la cellule voisine, qu'Échap
// referme sans la changer ; Échap abandonne la saisie ; « OK » garde la dernière.
TEST(FeuilleUGestes, UneSaisieQuitteeEstGardeeSeulEchapLAbandonne)
{
    enum class Sortie { Tab, MajTab, Droite, Gauche, Haut, Bas, Clic, Échap };
    struct Pas {
        const char* quoi;
        QString tapé;
        Sortie sortie;
        QString montré, sommeR, u;
        int ligneAprès, colonneAprès; // la cellule courante ensuite (écart à la ligne de type)
        QString rouvert;              // le texte de l'éditeur rouvert sur la cellule voisine
        QString message;
    };
    const QString refus =
        QStringLiteral("« Conductivité λ » : « abc » n'est pas un nombre.\nLe champ accepte une conductivité thermique "
                       "de 0 à 500 W/(m.K), ou rien (sans conductivité, la couche ne compte pas) ; la virgule ou le "
                       "point marque les décimales.");
    const int laine = MurBlocs::Laine;
    const Pas pas[] = {
        {"Tab", "0,032", Sortie::Tab, "0.032", "3.510", "0.28", laine, ColonneU::RésistanceSuperficielle, {}, {}},
        {"flèche droite", "0,04", Sortie::Droite, "0.040", "2.885", "0.35", laine, ColonneU::RésistanceSuperficielle,
         {}, {}},
        {"flèche gauche", "0,038", Sortie::Gauche, "0.038", "3.017", "0.33", laine, ColonneU::Épaisseur, {}, {}},
        {"flèche haute", "0,035", Sortie::Haut, "0.035", "3.242", "0.31", MurBlocs::Bloc, ColonneU::Conductivité,
         "1.350", {}},
        {"flèche basse", "0,032", Sortie::Bas, "0.032", "3.510", "0.28", MurBlocs::Plâtre, ColonneU::Conductivité,
         "0.250", {}},
        {"clic sur l'enduit", "0,04", Sortie::Clic, "0.040", "2.885", "0.35", MurBlocs::Enduit, ColonneU::Composant,
         {}, {}},
        {"un texte, Tab : refusé", "abc", Sortie::Tab, "0.040", "2.885", "0.35", laine,
         ColonneU::RésistanceSuperficielle, {}, refus},
        {"Échap : abandonnée", "0,035", Sortie::Échap, "0.040", "2.885", "0.35", laine, ColonneU::Conductivité, {},
         {}},
        {"Majuscule + Tab", "0,035", Sortie::MajTab, "0.035", "3.242", "0.31", laine, ColonneU::Épaisseur, {}, {}},
    };
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    LaisseLaCondensation(dialogues);
    DansLaFeuilleJusquÀOK(f, dialogues, [&](Frm_Coefficient_U_Calcul& u) {
        const Grille& g = *u.feuille()->grille();
        const int r = MontreMurBlocsPleins(u);
        ASSERT_GT(r, 0);
        const int résultat = r + MurBlocs::Résultat;
        for (const Pas& p : pas) {
            SCOPED_TRACE(p.quoi);
            f.messages.vide();
            const QString voisinAvant =
                p.rouvert.isEmpty() ? QString() : g.texte(r + p.ligneAprès, p.colonneAprès);
            // Un clic sur la cellule, la saisie tapée : le premier caractère ouvre l'éditeur.
            ClicGrille(u.feuille(), r + laine, ColonneU::Conductivité);
            TexteAuFocus(p.tapé);
            ASSERT_TRUE(u.éditeur()->isVisible());
            ASSERT_EQ(u.éditeur()->text(), p.tapé);
            switch (p.sortie) {
            case Sortie::Tab: FrappeAuFocus(Qt::Key_Tab); break;
            case Sortie::MajTab: FrappeAuFocus(Qt::Key_Backtab, {}, Qt::ShiftModifier); break;
            case Sortie::Droite: FrappeAuFocus(Qt::Key_Right); break;
            case Sortie::Gauche: FrappeAuFocus(Qt::Key_Left); break;
            case Sortie::Haut: FrappeAuFocus(Qt::Key_Up); break;
            case Sortie::Bas: FrappeAuFocus(Qt::Key_Down); break;
            case Sortie::Clic: ClicGrille(u.feuille(), r + MurBlocs::Enduit, ColonneU::Composant); break;
            case Sortie::Échap: FrappeAuFocus(Qt::Key_Escape); break;
            }
            QApplication::processEvents();
            EXPECT_EQ(g.texte(r + laine, ColonneU::Conductivité), p.montré);
            EXPECT_EQ(g.texte(résultat, ColonneU::Résistance), p.sommeR);
            EXPECT_EQ(g.texte(résultat, ColonneU::UJour), p.u);
            EXPECT_EQ(g.texte(résultat, ColonneU::UNuit), p.u);
            EXPECT_EQ(u.feuille()->texteÉcrit(résultat, ColonneU::UJour), p.u);
            EXPECT_EQ(f.messages.textes().join(QStringLiteral(" | ")), p.message);
            EXPECT_EQ(g.ligneCourante(), r + p.ligneAprès);
            EXPECT_EQ(g.colonneCourante(), p.colonneAprès);
            if (p.rouvert.isEmpty()) {
                EXPECT_FALSE(u.éditeur()->isVisible());
                EXPECT_EQ(QApplication::focusWidget(), u.feuille());
            } else {
                // L'éditeur rouvert sur la cellule voisine ; Échap l'abandonne, la cellule
                // garde sa valeur.
                ASSERT_TRUE(u.éditeur()->isVisible());
                EXPECT_EQ(u.éditeur()->text(), p.rouvert);
                FrappeAuFocus(Qt::Key_Escape);
                EXPECT_FALSE(u.éditeur()->isVisible());
                EXPECT_EQ(g.texte(r + p.ligneAprès, p.colonneAprès), voisinAvant);
            }
        }
        // Pour finir, 0,032 tapé puis « OK », qui la garde et l'enregistre.
        ClicGrille(u.feuille(), r + laine, ColonneU::Conductivité);
        TexteAuFocus(QStringLiteral("0,032"));
        ASSERT_TRUE(u.éditeur()->isVisible());
    });
    const FeuilleU gardée = BibliothèqueEnregistrée(f);
    const int r = LigneDuBloc(gardée.grille, MurBlocsPleins);
    ASSERT_GT(r, 0);
    EXPECT_EQ(gardée.texte(r + MurBlocs::Laine, ColonneU::Conductivité), QStringLiteral("0.032"));
    EXPECT_EQ(gardée.texte(r + MurBlocs::Laine, ColonneU::Résistance), QStringLiteral("3.125"));
    EXPECT_EQ(UDuBloc(gardée.grille, r), QStringLiteral("0.28"));
    EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

// La fenêtre livrée en bois : sa ligne de résultat tient le même texte dans ses colonnes 6 à
// 10, montré en une seule cellule. Des lignes insérées (F2) ou supprimées (F3) au-dessus du
// bloc la déplacent ; elle reste une seule cellule, son texte entier, dans la feuille cachée
// par « OK » et rouverte, puis fermée par sa case (« Oui » à la question qui demande s'il faut
// garder la suppression) et rouverte.
TEST(FeuilleUGestes, LaLigneDeResultatDUneFenetreResteUneSeuleCellule)
{
    enum class Geste { Aucun, Insère, Supprime };
    enum class Fermeture { OK, Case };
    struct Ouverture {
        const char* quoi;
        QList<Geste> gestes;
        Fermeture fermeture;
    };
    const Ouverture ouvertures[] = {
        {"deux lignes insérées au-dessus", {Geste::Aucun, Geste::Insère, Geste::Insère}, Fermeture::OK},
        {"rouverte après « OK », une ligne supprimée", {Geste::Aucun, Geste::Supprime}, Fermeture::Case},
        {"rouverte après la case", {Geste::Aucun}, Fermeture::OK},
    };
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    QString libellé;
    for (const Ouverture& o : ouvertures) {
        SCOPED_TRACE(o.quoi);
        dialogues.bibliothèquesMenées = 0;
        dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
            VueGrille* vue = u.feuille();
            const Grille& g = *vue->grille();
            for (const Geste geste : o.gestes) {
                const int r = LigneDuBloc(g, FenêtreBois);
                ASSERT_GT(r, 0);
                if (geste != Geste::Aucun) {
                    // Sur la ligne vide au-dessus du bloc.
                    ASSERT_TRUE(g.texte(r - 1, ColonneU::Composant).isEmpty());
                    ClicGrille(vue, r - 1, ColonneU::Composant);
                    FrappeAuFocus(geste == Geste::Insère ? Qt::Key_F2 : Qt::Key_F3);
                }
                const int bloc = LigneDuBloc(g, FenêtreBois);
                const int résultat = bloc + 7;
                if (libellé.isEmpty())
                    libellé = g.texte(résultat, ColonneU::Composant);
                ASSERT_TRUE(libellé.startsWith(QStringLiteral("Coefficients de la fenêtre, (Uw = ")))
                    << libellé.toStdString();
                vue->montreCellule(résultat, ColonneU::UNuit);
                vue->montreCellule(résultat, ColonneU::Composant);
                QApplication::processEvents();
                const Grille::Étendue e = g.étendue(résultat, ColonneU::Composant);
                EXPECT_EQ(e.colonne1, ColonneU::Composant);
                EXPECT_EQ(e.colonne2, ColonneU::Résistance);
                for (int c = ColonneU::Composant; c <= ColonneU::Résistance; ++c) {
                    EXPECT_EQ(g.texte(résultat, c), libellé) << c;
                    EXPECT_EQ(vue->texteÉcrit(résultat, c), libellé) << c;
                }
                EXPECT_EQ(vue->rectangleÉtendue(résultat, ColonneU::Composant),
                          vue->rectangleÉtendue(résultat, ColonneU::Résistance));
                // Les lignes voisines ne fusionnent pas leurs cellules égales.
                EXPECT_EQ(g.étendue(résultat - 1, ColonneU::Épaisseur).colonne2, ColonneU::Épaisseur);
                EXPECT_EQ(g.étendue(résultat + 1, ColonneU::Épaisseur).colonne2, ColonneU::Épaisseur);
            }
            if (o.fermeture == Fermeture::OK) {
                QTest::mouseClick(u.boutonOK(), Qt::LeftButton);
            } else {
                u.close();
            }
            QApplication::processEvents();
            EXPECT_FALSE(u.isVisible());
        };
        f.fenêtre.boutonBibliothèqueParois()->click();
        QApplication::processEvents();
        EXPECT_EQ(dialogues.bibliothèquesMenées, 1);
    }
    EXPECT_EQ(f.messages.textes(), QStringList{QuestionChangementsGardés()});
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

// La bande d'aide parle de la cellule sous le pointeur : la profondeur d'assise d'un sous-sol
// chauffé posé par son modèle, chaque colonne de la ligne de résultat de la fenêtre livrée en
// bois, la profondeur moyenne du mur enterré livré et les autres cellules de sa ligne de
// résultat, la somme des résistances du mur en blocs pleins.
TEST(FeuilleUGestes, LaBandeDAideParleDeLaCelluleSousLePointeur)
{
    struct Cas {
        const char* quoi;
        QString bloc; // vide : le sous-sol posé
        int ligne;    // écart à la ligne de type
        int colonne;
        QString début;
    };
    const QString fenêtre = QStringLiteral(
        "Colonnes 2 à 6 : Coefficients de la fenêtre ou de la porte, calculés automatiquement à partir des valeurs "
        "saisies dans la colonne 5 :\n");
    const QString résultat = QStringLiteral(
        " : Ligne des résultats de la paroi, complétée automatiquement lors de la saisie des différents éléments :\n");
    const Cas cas[] = {
        {"profondeur d'assise du sous-sol", {}, 4, ColonneU::Épaisseur,
         "Colonne 3 : Profondeur d'assise du plancher du sous-sol chauffé par rapport au sol environnant, en m.\n"},
        {"épaisseur du mur du sous-sol", {}, 3, ColonneU::Épaisseur,
         "Colonne 3 : Epaisseur totale du mur extérieur périphérique du plancher, en m.\n"},
        {"résultat de la fenêtre, libellé", FenêtreBois, 7, ColonneU::Composant, fenêtre},
        {"résultat de la fenêtre, colonne d", FenêtreBois, 7, ColonneU::Épaisseur, fenêtre},
        {"résultat de la fenêtre, colonne λ", FenêtreBois, 7, ColonneU::Conductivité, fenêtre},
        {"résultat de la fenêtre, colonne Rsi et Rse", FenêtreBois, 7, ColonneU::RésistanceSuperficielle, fenêtre},
        {"résultat de la fenêtre, colonne R", FenêtreBois, 7, ColonneU::Résistance, fenêtre},
        {"résultat de la fenêtre, U", FenêtreBois, 7, ColonneU::UJour, "Colonne 7 : Coefficient U de la paroi."},
        {"profondeur du mur enterré", MurEnterré, 5, ColonneU::Épaisseur,
         "Colonne 3 : Profondeur moyenne du mur enterré au-dessous du sol, en m."},
        {"somme des résistances du mur enterré", MurEnterré, 5, ColonneU::Résistance, "Colonne 6" + résultat},
        {"somme des résistances du mur en blocs", MurBlocsPleins, MurBlocs::Résultat, ColonneU::Résistance,
         "Colonne 6" + résultat},
        {"déphasage du mur en blocs", MurBlocsPleins, MurBlocs::Résultat, ColonneU::Composant, "Colonne 2" + résultat},
        {"couche du mur en blocs", MurBlocsPleins, MurBlocs::Laine, ColonneU::Résistance,
         "Colonne 6 : Résistance thermique du composant"},
    };
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    DansLaFeuilleJusquÀOK(f, dialogues, [&](Frm_Coefficient_U_Calcul& u) {
        VueGrille* vue = u.feuille();
        Grille& g = *vue->grille();
        const int sousSol = LigneLibreSousLesParois(g);
        PoseLeModèle(u, sousSol, QStringLiteral("Plan. de Sous-Sol CH."));
        ASSERT_EQ(g.texte(sousSol + 4, ColonneU::Composant), Libellé::Profondeur);
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.quoi);
            const int ligne = (c.bloc.isEmpty() ? sousSol : LigneDuBloc(g, c.bloc)) + c.ligne;
            ASSERT_GT(ligne, FeuilleU::LignesFixes);
            vue->montreCellule(ligne, c.colonne);
            QApplication::processEvents();
            const QRect cellule = vue->rectangleCellule(ligne, c.colonne);
            ASSERT_FALSE(cellule.isEmpty());
            const QString aide = AideAuPoint(u, cellule.center());
            EXPECT_TRUE(aide.startsWith(c.début)) << aide.toStdString();
        }
    });
    // Le sous-sol, posé sans ses valeurs, n'a pas de U : « OK » le dit, et ne dit que cela.
    ASSERT_EQ(f.messages.textes().size(), 1);
    EXPECT_TRUE(f.messages.textes().first().startsWith(
        QStringLiteral("La paroi « Plan. de Sous-Sol CH. » n'a pas son coefficient U calculé")));
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_feuille_u_gestes
