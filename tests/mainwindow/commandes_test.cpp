/*
 * These tests drive the main window's command handling without showing anything on screen, by
 * calling its methods and reading back its state, the study's plan and the help text. One group
 * checks which toolbar and file buttons stay lit while a command runs and after it ends, and what
 * cancelling puts back. The others check the scroll offsets when the view is dragged, the
 * re-reading of the installation distances, and the window layout, which is computed in twips.
 * Each table row builds its own window, so no state passes from one case to the next.
 */
#include "doublures.h"
#include "dossier_essai.h"

#include "mainwindow/etude.h"
#include "core/messages.h"
#include "editor/barre_outils.h"
#include "mainwindow/disposition.h"
#include "mainwindow/fenetre_principale.h"

#include <gtest/gtest.h>

namespace {

// The study and the messages are declared before the window because it is built from them: members
// are initialised in declaration order and destroyed in reverse. The tests change the study
// afterwards and the window sees it.
struct Fenêtre {
    Etude étude;
    MessagesScriptés messages;
    FenêtrePrincipale f{étude, messages};
};

TEST(Commandes, PendantUneCommande)
{
    using enum BoutonBarre;
    struct Cas {
        BoutonBarre bouton;
        QList<int> actifs;
    };
    // What five of the tools leave lit. Tube leaves 20 as well, TubeDansLocal keeps only 6, 12 and
    // 13, and the last three rows turn the whole bar off.
    const QList<int> vue = {6, 12, 13, 14, 15, 16, 17, 18, 21};
    const QList<Cas> cas = {
        {MurExtérieur, vue}, {Cloison, vue}, {Surface, vue}, {Épure, vue}, {DeuxTubes, vue},
        {Tube, {6, 12, 13, 14, 15, 16, 17, 18, 20, 21}},
        {TubeDansLocal, {6, 12, 13}},
        {Déplacer, {}}, {CalculPlancher, {}}, {Bouton31, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.bouton));
        Fenêtre w;
        // Everything permitted is lit first, so a button found off was turned off by the call that
        // follows.
        w.f.GestionCommandesAllume();
        w.f.GestionCommandesEteint(c.bouton);
        EXPECT_EQ(BoutonsActifs(w.f.état.boutonsBarreActifs), c.actifs);
        EXPECT_EQ(w.f.état.boutonsFichierActifs, (std::array<bool, 4>{}));
    }
}

TEST(Commandes, ApresUneCommande)
{
    struct Cas {
        const char* quoi;
        bool plancherChauffant;
        bool radiateur;
        double boucles;
        QString image;
        QList<int> inactifs;
    };
    // The rows separate the causes. 2, 20, 25 and 27 are off when floor heating is unticked; 8,
    // 29, 30 and 31 also need at least one loop; 23 and 28 are off in the rows without a
    // background image; 4 is off throughout. In the third row both boxes are ticked and floor
    // heating prevails.
    const QList<Cas> cas = {
        {"type figé, sans boucle ni image", false, true, 0, "", {2, 4, 8, 20, 23, 25, 27, 28, 29, 30, 31}},
        {"type figé, boucles et image", false, true, 3, "fond.bmp", {2, 4, 8, 20, 25, 27, 29, 30, 31}},
        {"plancher chauffant sans boucle", true, true, 0, "", {4, 8, 23, 28, 29, 30, 31}},
        {"plancher chauffant avec boucles", true, false, 2, "", {4, 23, 28}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Fenêtre w;
        w.f.état.PlancherChauffantCoché = c.plancherChauffant;
        w.f.état.RadiateurCoché = c.radiateur;
        w.étude.plan.NombreBoucles = c.boucles;
        w.étude.plan.CheminImageFond = c.image;
        // Le même résultat quel que soit l'index.
        for (int index : {0, 2, 7}) {
            // Déplacer turns off the whole bar, as the previous test shows, so each index has to
            // relight everything by itself.
            w.f.GestionCommandesEteint(BoutonBarre::Déplacer);
            w.f.GestionCommandesAllume(index);
            QList<int> inactifs;
            for (int i = 0; i < 32; ++i)
                if (!w.f.état.boutonsBarreActifs.parIndice()[std::size_t(i)])
                    inactifs << i;
            EXPECT_EQ(inactifs, c.inactifs);
            EXPECT_EQ(w.f.état.boutonsFichierActifs, (std::array<bool, 4>{true, true, true, true}));
        }
    }
    // Les boutons que la table de la barre donne au plancher chauffant sont ceux que le
    // type « Radiateur » éteint (hors la gomme, les tubes jumeaux et le fond de plan).
    QList<int> plancher;
    for (const DescriptionBoutonBarre& b : DescriptionsBoutonsBarre())
        if (b.plancherChauffant)
            plancher << int(b.bouton);
    EXPECT_EQ(plancher, QList<int>({2, 8, 20, 25, 27}));
}

TEST(Commandes, AnnulationDeLaCommande)
{
    Fenêtre w;
    ModèlePlan& plan = w.étude.plan;
    const int k = plan.IndiceObjetEnCours();
    // Gives the state values that differ from those expected after cancelling, so that a field
    // left untouched shows up. The buttons are dimmed last, to prove that cancelling lights them
    // again.
    auto arme = [&] {
        w.f.éditeur.état().boîte.visible = true;
        w.f.éditeur.commande().PrimitiveCourante = QStringLiteral("Line");
        w.f.éditeur.état().sélection = SélectionSegment(3, 0, QPointF(0, 0), QPointF(10, 10));
        w.f.éditeur.commande().EtapeSaisie = 2;
        w.f.éditeur.commande().ModeCurseur = CurseurVue::ZoomAvant;
        w.f.éditeur.état().ModeOrtho = 0;
        w.f.éditeur.état().EtatDéplacementVue = 1;
        w.f.éditeur.état().SurfaceSélectionnée = 2;
        plan.ObjetType[k] = QStringLiteral("Mur Extérieur");
        plan.ObjetEpaisseur[k] = 4;
        plan.ObjetSélectionné = 3;
        plan.drapeaux.IgnoreEvénement = 1;
        plan.communs.ModeTexteMultiple = 1;
        w.étude.FeuillePropriétés.fixeTexte(1, 1, QStringLiteral("x"));
        w.f.GestionCommandesEteint(BoutonBarre::MurExtérieur);
    };

    // Pendant une mise à jour du programme, l'annulation ne fait rien.
    arme();
    // A non-zero EtatTraitement makes ArrêteCommande return with the command and the dimmed
    // buttons as they were.
    plan.drapeaux.EtatTraitement = 1;
    w.f.ArrêteCommande();
    EXPECT_EQ(w.f.éditeur.commande().PrimitiveCourante, QStringLiteral("Line"));
    EXPECT_FALSE(w.f.état.boutonsBarreActifs[BoutonBarre::MurExtérieur]);

    // No second arme() is needed: the refused call left the state armed.
    plan.drapeaux.EtatTraitement = 0;
    w.f.ArrêteCommande();
    const ÉtatÉditeur& é = w.f.éditeur.état();
    EXPECT_FALSE(é.boîte.visible);
    EXPECT_EQ(é.commande.PrimitiveCourante, QString());
    EXPECT_EQ(w.f.éditeur.SélectionCourante(), QString());
    EXPECT_EQ(é.commande.EtapeSaisie, 0);
    EXPECT_EQ(é.commande.ModeCurseur, CurseurVue(0));
    EXPECT_EQ(é.IndiceObjetPointé, -1);
    EXPECT_EQ(é.SurfaceSélectionnée, -1);
    EXPECT_EQ(plan.ObjetType[k], Valeur(QString()));
    // The thickness of the current object goes back to 1, not to empty like its type.
    EXPECT_EQ(plan.ObjetEpaisseur[k], Valeur(1));
    EXPECT_EQ(w.étude.FeuillePropriétés.texte(1, 1), QString());
    EXPECT_EQ(plan.drapeaux.IgnoreEvénement, 0);
    EXPECT_EQ(plan.communs.ModeTexteMultiple, 0);
    EXPECT_TRUE(w.f.état.texteAide.startsWith(QStringLiteral("Cliquer sur un objet ou, cliquer dans une surface")));
    EXPECT_TRUE(w.f.état.boutonsBarreActifs[BoutonBarre::MurExtérieur]);
    // Ni la sélection, ni l'aide orthogonale, ni le déplacement armé ne changent.
    EXPECT_EQ(plan.ObjetSélectionné, 3);
    EXPECT_EQ(é.ModeOrtho, 0);
    EXPECT_EQ(é.EtatDéplacementVue, 1);
}

TEST(Commandes, DeplacementDeLaVue)
{
    struct Cas {
        int hs1, vs1;
        double xm, ym, x, y;
        bool déplacé;
        int hs1Après, vs1Après;
    };
    // The offset moves by a fifth of the mouse travel: (1500 − 1000) / 5 = 100, so 15780 becomes
    // 15880. Halves round to the even integer. A move that would pass a limit is refused whole:
    // 5990 + 100 / 5 = 6010 leaves both offsets alone.
    const QList<Cas> cas = {
        {15780, -3000, 1000, 0, 1500, 0, true, 15880, -3000},
        {31500, -3000, 1000, 0, 1500, 0, false, 31500, -3000},   // 31600 au-delà du minimum
        {15780, 5990, 0, 0, 0, 100, false, 15780, 5990},          // la barre verticale sortirait
        {100, 0, 500, 0, 0, 0, true, 0, 0},                       // borne atteinte, permise
        {0, 0, 0, 0, 7.5, -12.5, true, 2, -2},                    // 1.5 → 2 et −2.5 → −2
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.hs1);
        Fenêtre w;
        w.étude.plan.vue.DéfilementH = qint16(c.hs1);
        w.étude.plan.vue.DéfilementV = qint16(c.vs1);
        EXPECT_EQ(w.f.DéplacementDessin(c.xm, c.ym, c.x, c.y), c.déplacé);
        EXPECT_EQ(w.étude.plan.vue.DéfilementH, c.hs1Après);
        EXPECT_EQ(w.étude.plan.vue.DéfilementV, c.vs1Après);
        // The flag must be back to 0 on the refused moves too, since a non-zero value blocks
        // ArrêteCommande.
        EXPECT_EQ(w.étude.plan.drapeaux.EtatTraitement, 0);
    }
}

TEST(Commandes, DistancesRelues)
{
    DossierEssai dossier;
    struct Cas {
        QString texte;
        double rayon;
    };
    // The number is read up to the first character that does not fit, leading blanks skipped, then
    // multiplied by 100. "0,30" therefore stops at the comma and gives 0, while " 0.2m" gives 20.
    for (const Cas& c : {Cas{"0.10", 10}, Cas{"0,30", 0}, Cas{"abc", 0}, Cas{" 0.2m", 20}}) {
        Fenêtre w;
        AnnexesEssai annexes;
        // Stands in for the user typing in the settings window: the text changes while it is open,
        // so Command3_Click has to read the distances after it closes.
        annexes.pendantParamétrage = [&] { w.étude.paramétrage.distances[2] = c.texte; };
        w.f.brancheAnnexes(&annexes);
        w.f.Command3_Click();
        EXPECT_EQ(annexes.paramétrages, 1);
        EXPECT_DOUBLE_EQ(w.étude.plan.communs.RayonCourbure, c.rayon) << c.texte.toStdString();
        EXPECT_TRUE(w.f.état.texteAide.startsWith(QStringLiteral("Cliquer sur un trait ou dans une surface")));
    }
}

TEST(Commandes, DispositionDeLaFenetre)
{
    // Une grande fenêtre : tout suit la taille.
    DispositionFenêtre d;
    DisposeFenêtre(d, 20000, 15000, 1400, 315);
    EXPECT_EQ(d.Picture1.left(), 20000 - 2600 - 200);
    EXPECT_EQ(d.Picture2.width(), 20000 - 2600 - 350);
    EXPECT_EQ(d.Picture3.top(), 15000 - 800 - 580);
    EXPECT_EQ(d.Hs1.top(), d.Picture3.top() - 300);
    EXPECT_EQ(d.Picture2.height(), d.Hs1.top() - 80 + 300);
    EXPECT_EQ(d.FlexGrid1.height(), 15000 - 7080 - 480);
    // The buttons hang from the grid's bottom: 4690 + 7920 + 470 = 13080 here, then Command3 at
    // 12650 and Command6 at 12180, each placed from the one before.
    EXPECT_EQ(d.Command5.top(), 4690 + 15000 - 7080 + 470);
    EXPECT_EQ(d.Command3.top(), d.Command5.top() - 430);
    EXPECT_EQ(d.Command6.top(), d.Command3.top() - 470);
    EXPECT_EQ(d.Command4, QRect(60, 4690, 1400, 315));

    // Une fenêtre de 1024 twips de haut : la hauteur négative de la grille est refusée
    // seule, la grille garde la sienne et les boutons se placent d'après elle.
    DispositionFenêtre petite;
    DisposeFenêtre(petite, 15000, 1024, 1400, 315);
    EXPECT_EQ(petite.Command5.top(), 4690 + 2755 + 470);
    EXPECT_EQ(petite.FlexGrid1.height(), 2755 - 480);
    // This comes to −356: only the grid's height is protected, a negative position is accepted.
    EXPECT_EQ(petite.Picture3.top(), 1024 - 800 - 580);

    qint16 x = 8400, y = 7;
    // Both arguments are converted in place at 15 twips per pixel, rounded to the nearest: 8400
    // gives 560, 7 gives 0 and 8 gives 1.
    TwipsToPixel(x, y);
    EXPECT_EQ(x, 560);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(TwipsEnPixels(8), 1);
}

} // namespace
