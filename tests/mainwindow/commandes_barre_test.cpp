#include "editor/plan_essai.h"

#include "core/enregistreur_dessin.h"
#include "mainwindow/etude.h"
#include "core/messages.h"
#include "editor/barre_outils.h"
#include "editor/fenetres_editeur.h"
#include "editor/impression.h"
#include "editor/session_editeur.h"
#include "mainwindow/fenetre_principale.h"

#include <QList>

#include <functional>

#include <gtest/gtest.h>

namespace essai_commandes_barre {

namespace {

// Fenêtres de l'éditeur qui notent chaque ouverture.
struct FenêtresEssai : FenêtresÉditeur {
    int échelles = 0, impressions = 0;
    // The drawing function received by imprimePlan is kept, not run. The printing test calls it
    // later on its own recorders, as often as it needs, after checking that it is not empty.
    DessinPage page;
    void montreÉchelleFond() override { ++échelles; }
    void imprimePlan(const DessinPage& dessin) override
    {
        ++impressions;
        page = dessin;
    }
};

// Fenêtres des autres sous-systèmes, ouvertes par la fenêtre principale pour l'éditeur.
struct AnnexesEssai : FenêtresAnnexes {
    int vidéos = 0, calculs = 0, roses = 0, imports = 0;
    void montreVidéoAide() override { ++vidéos; }
    void CalculPlancher() override { ++calculs; }
    void montreRoseDesVents() override { ++roses; }
    void ImportImage() override { ++imports; }
};

// The text of the help band when no command is armed. Several tests compare with it exactly,
// including the single \n in the middle, where the command texts use \r\n.
const QString Repos = QStringLiteral(
    "Cliquer sur un objet ou, cliquer dans une surface, pour afficher ses caractéristiques via la commande "
    "\"Propriétés\".\nOu lancer une commande en cliquant sur celle souhaitée dans la zone de commandes.");

// Une sélection de la forme de sa clé texte : « <k>-<x1>-<y1>-<x2>-<y2> » (le plan vu au
// zoom 1 sans défilement), « ␣␣PolyLine » pour la pièce k donnée, ou vide.
SélectionPlan SélectionDeClé(const QString& clé, int pièce = 0)
{
    // An empty key must leave here: splitting it gives a list of one item, and reading n[1] below
    // would go out of range.
    if (clé.isEmpty())
        return {};
    // The key starts with two spaces and carries no number, which is why the object index comes
    // through the pièce parameter. That parameter is ignored for the other forms of key.
    if (clé == QStringLiteral("  PolyLine")) {
        SélectionPlan s;
        s.genre = SélectionPlan::Genre::Pièce;
        s.objet = pièce;
        return s;
    }
    // "2-1000-0-1000-800" gives object 2 and the segment from (1000, 0) to (1000, 800), which is
    // the second wall of the plan built by Éditeur. The dash is the separator, so a negative
    // coordinate cannot be written in a key: its sign would add an empty field and shift the ones
    // after it.
    const QStringList n = clé.split(u'-');
    return SélectionSegment(n[0].toInt(), 0, QPointF(n[1].toDouble(), n[2].toDouble()),
                            QPointF(n[3].toDouble(), n[4].toDouble()));
}

// Le type de chauffage de la fenêtre : figé (« Radiateur » coché) ou plancher chauffant.
enum class Chauffage { Figé, Plancher };

// L'éditeur sans fenêtre : la logique de la fenêtre principale, les commandes de la barre,
// des fenêtres qui notent ce qu'on leur demande, un plan de trois murs et une surface.
struct Éditeur {
    // The order of these members matters. étude and messages come before f, which is built from
    // them and is destroyed before them. fenêtres and annexes come after f, so they are destroyed
    // while f still exists; the destructor has to unplug them first.
    Etude étude;
    MessagesScriptés messages;
    FenêtrePrincipale f{étude, messages};
    FenêtresEssai fenêtres;
    AnnexesEssai annexes;
    int redessins = 0;

    // The three objects take indices 1 to 3 in the order they are added: a wall along the top from
    // (0, 0) to (1000, 0), a wall down the right side to (1000, 800), and a partition at x = 500.
    // The tests rely on these indices in their selection keys and when they check what the eraser
    // removed.
    explicit Éditeur(Chauffage chauffage = Chauffage::Figé)
    {
        f.éditeur.brancheFenêtres(&fenêtres);
        f.brancheAnnexes(&annexes);
        f.brancheRedessin([this] { ++redessins; });
        // The two flags are always set as opposites, so exactly one heating type is checked.
        f.état.PlancherChauffantCoché = chauffage == Chauffage::Plancher;
        f.état.RadiateurCoché = chauffage == Chauffage::Figé;
        ModèlePlan& plan = étude.plan;
        VueUnitaire(plan);
        Ajoute(plan, Ligne(TypesObjets::MurExtérieur, QStringLiteral("Mur"), 0, 0, 1000, 0, 9498256, 4));
        Ajoute(plan, Ligne(TypesObjets::MurExtérieur, QStringLiteral("Mur"), 1000, 0, 1000, 800, 9498256, 4));
        Ajoute(plan, Ligne(TypesObjets::Cloison, QStringLiteral("Cloison"), 500, 0, 500, 800, 14772545, 2));
        // Called last, once the heating type and the walls are in place, so that the bar starts in
        // the state that BarreComplète describes. The activation test asserts that state before
        // each click.
        f.GestionCommandesAllume();
    }
    ~Éditeur()
    {
        // Both sets of windows are unplugged here because they are destroyed before f, which would
        // otherwise hold pointers to dead objects during its own destruction.
        f.brancheAnnexes(nullptr);
        f.éditeur.brancheFenêtres(nullptr);
    }

    // La grille des propriétés se vide, sauf quand un objet est choisi et que le bouton le
    // laisse choisi (rose des vents, impression, image de fond, aimants, boutons sans
    // commande) : elle le montre encore.
    void presse(BoutonBarre bouton)
    {
        using enum BoutonBarre;
        // Worked out before the click, since many commands clear the selection and the answer
        // would then be lost. Both conditions are needed: with no selection, even a button of this
        // list is expected to empty the grid.
        const bool gardée = !éd().sélection.estVide()
                            && QList<BoutonBarre>{Boussole, Imprimer, ImporterImage, EffacerImage, AimantExtrémité,
                                                  AimantCentre, AimantPerpendiculaire, AimantQuelconque,
                                                  AimantIntersection, DeuxTubes30, Bouton31}
                                   .contains(bouton);
        // A witness text is put in the cell first. Without it, a grid that was already empty would
        // pass the check below whether or not the click had cleared it.
        étude.FeuillePropriétés.fixeTexte(1, 1, QStringLiteral("ancien"));
        f.éditeur.Command1_Click(bouton);
        EXPECT_EQ(étude.FeuillePropriétés.texte(1, 1), gardée ? QStringLiteral("ancien") : QString())
            << "grille des propriétés";
    }
    ÉtatÉditeur& éd() { return f.éditeur.état(); }
    CommandeEnCours& com() { return f.éditeur.commande(); }
    // Index of the object being prepared, called the pattern in these tests. A drawing command
    // fills it before any object exists; with the three starting objects it is 4, one past the
    // last wall.
    int patron() const { return étude.plan.IndiceObjetEnCours(); }
    // Indices come out in increasing order, as in BarreComplète, so the lists can be compared
    // directly with ==.
    QList<int> actifs() const
    {
        QList<int> r;
        for (int i = 0; i < BarreOutils::NombreBoutons; ++i)
            if (f.état.boutonsBarreActifs.parIndice()[std::size_t(i)])
                r << i;
        return r;
    }
    // True only if all the file buttons are active. A false result therefore says that at least
    // one is off, not that they all are.
    bool fichiersActifs() const
    {
        for (bool a : f.état.boutonsFichierActifs)
            if (!a)
                return false;
        return true;
    }
};

// Les boutons actifs quand toute la barre est rendue, sans boucle, avec ou sans image de
// fond : sans image, ni sa mise aux dimensions (23) ni son effacement (28).
QList<int> BarreComplète(Chauffage chauffage, bool image = false)
{
    // With fixed heating, eleven buttons are off; with floor heating only 4, 8, 23 and 28 are.
    // Passing image = true gives back 23 and 28 whatever the heating, so floor heating with an
    // image leaves just 4 and 8 inactive.
    const QList<int> inactifs = chauffage == Chauffage::Figé ? QList<int>{2, 4, 8, 20, 23, 25, 27, 28, 29, 30, 31}
                                                             : QList<int>{4, 8, 23, 28};
    QList<int> r;
    for (int i = 0; i < BarreOutils::NombreBoutons; ++i)
        if (!inactifs.contains(i) || (image && (i == 23 || i == 28)))
            r << i;
    return r;
}

// The buttons left active while a wall, a partition, a surface or a double tube is being drawn. A
// single tube keeps these and adds 20, so its list is written out in full where it is expected.
const QList<int> VueEtAimants = {6, 12, 13, 14, 15, 16, 17, 18, 21};

TEST(CommandesBarre, ActivationDeLaBarrePendantEtAprèsLaCommande)
{
    struct Cas {
        BoutonBarre bouton;
        Chauffage chauffage;
        // An absent list and an empty one mean opposite things: std::nullopt expects the bar to
        // stay as it was, while QList<int>{} expects every button to go off, as for Déplacer or
        // Couper.
        std::optional<QList<int>> pendant; // rien : la barre ne change pas
    };
    const QList<Cas> cas = {
        {BoutonBarre::MurExtérieur, Chauffage::Figé, VueEtAimants},
        {BoutonBarre::Cloison, Chauffage::Figé, VueEtAimants},
        {BoutonBarre::Surface, Chauffage::Figé, VueEtAimants},
        {BoutonBarre::Tube, Chauffage::Plancher, QList<int>{6, 12, 13, 14, 15, 16, 17, 18, 20, 21}},
        {BoutonBarre::DeuxTubes, Chauffage::Plancher, VueEtAimants},
        {BoutonBarre::Épure, Chauffage::Figé, std::nullopt},
        {BoutonBarre::Collecteur, Chauffage::Plancher, std::nullopt},
        {BoutonBarre::Déplacer, Chauffage::Figé, QList<int>{}},
        {BoutonBarre::Copier, Chauffage::Figé, QList<int>{}},
        {BoutonBarre::Rotation, Chauffage::Figé, QList<int>{}},
        {BoutonBarre::Couper, Chauffage::Figé, QList<int>{}},
        {BoutonBarre::Étendre, Chauffage::Figé, QList<int>{}},
        {BoutonBarre::DéplacementVue, Chauffage::Figé, QList<int>{}},
        // Le calcul des boucles est fini quand sa fenêtre rend la main : la barre revient.
        {BoutonBarre::CalculPlancher, Chauffage::Plancher, std::nullopt},
        {BoutonBarre::TexteMultiple, Chauffage::Figé, std::nullopt},
        {BoutonBarre::ZoomPlus, Chauffage::Figé, std::nullopt},
        {BoutonBarre::ZoomMoins, Chauffage::Figé, std::nullopt},
        {BoutonBarre::AimantPerpendiculaire, Chauffage::Figé, std::nullopt},
        {BoutonBarre::Boussole, Chauffage::Figé, std::nullopt},
        {BoutonBarre::DeuxTubes30, Chauffage::Figé, std::nullopt},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.bouton));
        Éditeur e(c.chauffage);
        const QList<int> avant = e.actifs();
        // Checks the starting point before the click. If it were wrong, the comparisons with avant
        // below would prove nothing, so the test stops here.
        ASSERT_EQ(avant, BarreComplète(c.chauffage));
        e.presse(c.bouton);
        EXPECT_EQ(e.actifs(), c.pendant.value_or(avant));
        // The file buttons follow the bar: they go off as soon as a command restricts it, even to
        // an empty list, and stay on when the bar does not change.
        EXPECT_EQ(e.fichiersActifs(), !c.pendant.has_value());
        // Échap ou fin de commande : toute la barre revient, comme le type de chauffage le permet.
        e.f.ArrêteCommande();
        EXPECT_EQ(e.actifs(), BarreComplète(c.chauffage));
        EXPECT_TRUE(e.fichiersActifs());
    }
}

TEST(CommandesBarre, AimantsEtZoomsGardentLaCommandeDeDessinArmée)
{
    struct Cas {
        BoutonBarre bouton;
        CurseurVue curseur;
        GenreAimant aimant;
    };
    // Both zooms have their own cursor and leave the magnet mode at 0. The five magnets share
    // cursor 105 and differ only by their mode, 1 to 5 in the order of the rows; AimantEnGras must
    // be true for these alone.
    const QList<Cas> cas = {
        {BoutonBarre::ZoomPlus, CurseurVue(102), GenreAimant(0)},
        {BoutonBarre::ZoomMoins, CurseurVue(103), GenreAimant(0)},
        {BoutonBarre::AimantExtrémité, CurseurVue(105), GenreAimant(1)},
        {BoutonBarre::AimantCentre, CurseurVue(105), GenreAimant(2)},
        {BoutonBarre::AimantPerpendiculaire, CurseurVue(105), GenreAimant(3)},
        {BoutonBarre::AimantQuelconque, CurseurVue(105), GenreAimant(4)},
        {BoutonBarre::AimantIntersection, CurseurVue(105), GenreAimant(5)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.bouton));
        Éditeur e;
        // The wall is armed first, then the zoom or magnet is clicked on top of it. The primitive,
        // the pattern's type and family and the restricted bar must all still be those of the
        // wall: a user can zoom or snap in the middle of a line.
        e.presse(BoutonBarre::MurExtérieur);
        e.presse(c.bouton);
        EXPECT_EQ(e.com().PrimitiveCourante, QStringLiteral("Line"));
        EXPECT_EQ(e.étude.plan.ObjetType[e.patron()].texte(), TypesObjets::MurExtérieur);
        EXPECT_EQ(e.étude.plan.ObjetFamille[e.patron()], QStringLiteral("Mur"));
        EXPECT_EQ(e.actifs(), VueEtAimants);
        EXPECT_EQ(e.com().ModeCurseur, c.curseur);
        EXPECT_EQ(e.éd().ModeAimant, c.aimant);
        EXPECT_EQ(e.éd().AimantEnGras, c.aimant != GenreAimant(0));
    }
}

TEST(CommandesBarre, PatronsDesCommandesDeDessin)
{
    struct Cas {
        BoutonBarre bouton;
        QString primitive, type, famille;
        double épaisseur;
        // The drawing colour expected in the plan's shared CouleurCourante for every row. Only
        // walls and partitions also copy it into the pattern; for the others the pattern's colour
        // must end up empty.
        double couleur;
        bool couleurDansLePatron;
        bool repèresRemisÀZéro; // objet pointé, premier clic et point de départ
        QString aide;
    };
    // The end shared by the help texts of walls and partitions. Each of its four lines starts with
    // \r\n, so it can be appended directly to the opening sentence.
    const QString murs = QStringLiteral(
        "\r\nLes données, angle absolu et longueur peuvent être saisies au clavier dans la fenêtre liée au "
        "pointeur de la souris. Sélection \"Angle\" ou \"Longueur\" par les flèches droite et gauche du clavier."
        "\r\nTerminer la saisie par un clic droit ou en entrant \"c\" au clavier pour clore la figure formée "
        "par un ensemble de segments saisi en continu.\r\nTouche Tab pour changer le type de trait en cours de "
        "saisie continue, Mur extérieur - Mur intérieur.\r\nLe tracé correspond aux côtés intérieurs des "
        "locaux, côté chaud.");
    const QString tube = QStringLiteral("Trace un tube. Clique sur le point suivant du tracé ou touche \"u\" du "
                                        "clavier pour annuler le dernier point saisi.");
    const QList<Cas> cas = {
        {BoutonBarre::MurExtérieur, "Line", "Mur Extérieur", "Mur", 4, 9498256, true, true,
         "Trace un Mur extérieur. Clic gauche sur le point de départ pour commencer." + murs},
        {BoutonBarre::Cloison, "Line", "Cloison", "Cloison", 2, 14772545, true, true,
         "Trace un Mur intérieur. Clic gauche sur le point de départ pour commencer." + murs},
        {BoutonBarre::Tube, "PolyLine", "Tube", "Tube", 3, 255, false, false, tube},
        {BoutonBarre::Surface, "PolyLine", "Surface", "Surface", 1, 2330219, false, false,
         QStringLiteral("Trace une surface, Cliquer successivement sur les points de coordonnées de la surface. "
                        "L'appui simultané sur la touche CTRL du clavier permet de tracer rapidement une surface "
                        "rectangulaire.\r\nCliquer avec le bouton gauche sur chaque coin de la surface, le dernier "
                        "compris, puis cliquer avec le bouton droit pour clore la surface : le clic droit ne pose pas "
                        "de point, il relie le dernier coin cliqué au premier. Avec la touche CTRL, le clic droit se "
                        "fait sur le coin opposé du rectangle.\r\nPour faire le calcul des pertes de chaleur, la surface doit être "
                        "saisie point par point, en utilisant la commande de collage aux parois correspondantes.")},
        {BoutonBarre::Épure, "Line", "Epure", "Epure", 1, 8421504, false, true, Repos},
        {BoutonBarre::Collecteur, "Line", "Collecteur", "Collecteur", 6, 255, false, true,
         QStringLiteral("Cliquer à l'endroit d'insertion du collecteur, d'une extrémité, gauche ou droite.")},
        {BoutonBarre::DeuxTubes, "PolyLine", "2Tubes", "2Tubes", 2, 255, false, false, tube},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.bouton));
        // Floor heating for all rows, the same type that the activation table uses for Tube,
        // DeuxTubes and Collecteur.
        Éditeur e(Chauffage::Plancher);
        ModèlePlan& plan = e.étude.plan;
        // Read before the click and used after it. This holds because arming a command creates no
        // object: the count is still 3 at the end of the case and the pattern has not moved.
        const int k = e.patron();
        // Une commande précédente à moitié faite : elle est annulée, le patron vidé.
        e.com().PrimitiveCourante = QStringLiteral("PolyLine");
        e.com().EtapeSaisie = 2;
        e.éd().sélection = SélectionDeClé(QStringLiteral("2-5-5-50-50"));
        e.éd().IndiceObjetPointé = 3;
        e.com().IndicePremierClic = 2;
        e.éd().SurfaceSélectionnée = 2;
        e.com().EtapeRotation = 2;
        // These values differ from every result expected below. The clicked point must go from 77
        // to 0 in all rows, while the starting point tells the commands apart: "Line" commands
        // bring it to 0, "PolyLine" commands leave it at (120, 130).
        plan.travail.PointCliquéX = 77;
        plan.travail.PointDépartX = Valeur(120);
        plan.travail.PointDépartY = Valeur(130);
        // A coordinate list and a colour such as an unfinished polyline could leave in the
        // pattern. 42 is none of the colours of the table, so neither value can survive unnoticed.
        const Valeur liste(QStringLiteral("10$20$")), couleur(42);
        plan.ObjetX1[k] = liste;
        plan.ObjetCouleur[k] = couleur;
        plan.ObjetPièce[k] = QStringLiteral("reste");

        e.presse(c.bouton);

        EXPECT_EQ(e.com().PrimitiveCourante, c.primitive);
        EXPECT_EQ(plan.ObjetType[k].texte(), c.type);
        EXPECT_EQ(plan.ObjetFamille[k], c.famille);
        EXPECT_EQ(plan.ObjetEpaisseur[k].nombre(), c.épaisseur);
        EXPECT_EQ(plan.communs.CouleurCourante, c.couleur);
        if (c.couleurDansLePatron) {
            EXPECT_EQ(plan.ObjetCouleur[k], Valeur(c.couleur));
        } else {
            EXPECT_TRUE(plan.ObjetCouleur[k].texte().isEmpty());
        }
        EXPECT_TRUE(plan.ObjetX1[k].texte().isEmpty());
        EXPECT_TRUE(plan.ObjetPièce[k].isEmpty());
        EXPECT_EQ(plan.ObjetPrimitive[k].texte(), QString()); // la primitive vient à la création

        EXPECT_EQ(e.com().EtapeSaisie, 0);
        EXPECT_EQ(e.com().EtapeRotation, 0);
        EXPECT_TRUE(e.éd().sélection.estVide());
        EXPECT_EQ(e.éd().SurfaceSélectionnée, -1);
        EXPECT_EQ(plan.travail.PointCliquéX, 0);
        // Two steps can be seen here: the cancellation puts the pointed object at −1, then the
        // "Line" commands set it to 0 for their own start. The "PolyLine" commands stop at −1.
        EXPECT_EQ(e.éd().IndiceObjetPointé, c.repèresRemisÀZéro ? 0 : -1); // −1 : annulation
        EXPECT_EQ(e.com().IndicePremierClic, 0);
        EXPECT_EQ(plan.travail.PointDépartX.nombre(), c.repèresRemisÀZéro ? 0 : 120);
        EXPECT_EQ(plan.travail.PointDépartY.nombre(), c.repèresRemisÀZéro ? 0 : 130);
        EXPECT_EQ(e.com().PoseCollecteur, c.bouton == BoutonBarre::Collecteur ? 1 : 0);
        EXPECT_EQ(e.f.état.texteAide, c.aide);
        // Compares the band with the button's own description, in addition to the literal text
        // above. Épure is the exception: it shows the text at rest.
        EXPECT_EQ(e.f.état.texteAide, c.bouton == BoutonBarre::Épure ? Repos : DescriptionBouton(c.bouton).aide);
        EXPECT_EQ(plan.nombreObjets(), 3);
        EXPECT_TRUE(e.messages.montrés().isEmpty());
    }
}

TEST(CommandesBarre, ÉtatArméParLesAutresBoutons)
{
    using Vérifie = std::function<void(Éditeur&)>;
    struct Cas {
        BoutonBarre bouton;
        Vérifie vérifie;
        // Judged on PrimitiveCourante alone, which must still be "Line". TexteMultiple is
        // therefore false, although the wall's pattern stays in place, because the primitive
        // becomes "Texte".
        bool commandeDeDessinGardée; // le mur armé avant reste armé
        // Number of redraws since Éditeur was built, including the arming of the wall. A row with
        // 0 thus also shows that building the editor and arming a wall ask for none.
        int redessins;
    };
    const QString texteDéplacer = QStringLiteral("1 - Choix de l'objet à déplacer.");
    const QList<Cas> cas = {
        {BoutonBarre::Déplacer,
         [&](Éditeur& e) {
             EXPECT_EQ(e.com().EtapeDéplacement, 1);
             EXPECT_EQ(e.com().ModeCopie, 0);
             // The 4 written before the click must be gone, whereas Copier and Rotation leave it.
             // Although Déplacer and Copier share step 1 of the move, they do not clean up the
             // same things.
             EXPECT_EQ(e.com().EtapeCoupeEtend, 0);
             EXPECT_EQ(e.étude.plan.ObjetSélectionné, -1);
             EXPECT_EQ(e.f.état.texteAide, texteDéplacer);
         },
         true, 0},
        {BoutonBarre::Copier,
         [](Éditeur& e) {
             EXPECT_EQ(e.com().EtapeDéplacement, 1);
             EXPECT_EQ(e.com().ModeCopie, 1);
             EXPECT_EQ(e.com().EtapeCoupeEtend, 4); // la copie ne touche pas au découpage
             EXPECT_EQ(e.étude.plan.ObjetSélectionné, -1);
             EXPECT_EQ(e.f.état.texteAide, QStringLiteral("1 - Choix de l'objet à copier."));
         },
         true, 0},
        {BoutonBarre::Rotation,
         [](Éditeur& e) {
             EXPECT_EQ(e.com().EtapeRotation, 1);
             EXPECT_EQ(e.com().EtapeCoupeEtend, 4);
             EXPECT_EQ(e.étude.plan.ObjetSélectionné, -1);
             EXPECT_EQ(e.f.état.texteAide, QStringLiteral("1 - Choix de l'objet à traiter."));
         },
         false, 1},
        {BoutonBarre::Couper,
         [](Éditeur& e) {
             EXPECT_EQ(e.com().EtapeCoupeEtend, 3);
             EXPECT_EQ(e.com().EtapeRotation, 0);
             EXPECT_TRUE(e.f.état.texteAide.startsWith(QStringLiteral("1 - Choix de l'objet référence. C'est le "
                                                                         "trait sur lequel, par coupure")));
         },
         false, 1},
        {BoutonBarre::Étendre,
         [](Éditeur& e) {
             EXPECT_EQ(e.com().EtapeCoupeEtend, 1);
             EXPECT_TRUE(e.f.état.texteAide.endsWith(QStringLiteral("par extension, le trait à ajusté sera étendu.")));
         },
         false, 1},
        // La commande armée et la sélection oubliées : rien n'est plus dit choisi, la bande
        // d'aide revient au repos et le plan se redessine sans la sélection.
        {BoutonBarre::VidéoAide,
         [](Éditeur& e) {
             EXPECT_EQ(e.annexes.vidéos, 1);
             // 0 here, where Déplacer, Copier and Rotation give −1. The two values are not
             // interchangeable in these checks.
             EXPECT_EQ(e.étude.plan.ObjetSélectionné, 0);
             EXPECT_EQ(e.éd().IndiceObjetPointé, 0);
             EXPECT_EQ(e.com().IndicePremierClic, 0);
             EXPECT_EQ(e.étude.plan.drapeaux.IgnoreEvénement, 0);
             EXPECT_TRUE(e.éd().sélection.estVide());
             EXPECT_FALSE(e.f.état.boutonPropriétésVisible);
             EXPECT_EQ(e.f.état.texteAide, Repos);
         },
         false, 1},
        {BoutonBarre::CalculPlancher,
         [](Éditeur& e) {
             EXPECT_EQ(e.annexes.calculs, 1);
             EXPECT_EQ(e.étude.plan.drapeaux.IgnoreEvénement, 0);
         },
         true, 0},
        {BoutonBarre::TexteMultiple,
         [](Éditeur& e) {
             EXPECT_EQ(e.com().PrimitiveCourante, QStringLiteral("Texte"));
             EXPECT_EQ(e.étude.plan.communs.ModeTexteMultiple, 1);
             EXPECT_EQ(e.étude.plan.ObjetSélectionné, 0);
             EXPECT_EQ(e.éd().IndiceObjetPointé, 0);
             // La commande en cours n'est pas annulée : le patron du mur reste.
             EXPECT_EQ(e.étude.plan.ObjetType[e.patron()].texte(), TypesObjets::MurExtérieur);
             EXPECT_EQ(e.f.état.texteAide, QStringLiteral("Pointer sur la position haut et gauche du texte"));
         },
         false, 0},
        {BoutonBarre::ZoomPlus,
         [](Éditeur& e) {
             EXPECT_EQ(e.com().ModeCurseur, CurseurVue(102));
             EXPECT_EQ(e.com().EtapeCoupeEtend, 0);
             EXPECT_TRUE(e.f.état.texteAide.startsWith(QStringLiteral("Cliquer sur le point à agrandir.")));
         },
         true, 1},
        {BoutonBarre::ZoomMoins,
         [](Éditeur& e) {
             EXPECT_EQ(e.com().ModeCurseur, CurseurVue(103));
             EXPECT_EQ(e.f.état.texteAide,
                       QStringLiteral("Cliquer sur le point à rétrécir. Il se trouve ensuite au centre du viseur qui "
                                      "s'affiche à l'écran.\r\nCliquer avec appui sur la touche \"Majuscule\" pour "
                                      "augmenter le pas de zoom. Cliquer sur le bouton droit de la souris pour "
                                      "stopper la commande."));
         },
         true, 1},
        {BoutonBarre::AimantIntersection,
         [](Éditeur& e) {
             EXPECT_EQ(e.éd().ModeAimant, GenreAimant(5));
             EXPECT_EQ(e.com().ModeCurseur, CurseurVue(105));
             EXPECT_TRUE(e.éd().AimantEnGras);
         },
         true, 0},
        {BoutonBarre::Boussole, [](Éditeur& e) { EXPECT_EQ(e.annexes.roses, 1); }, true, 0},
        {BoutonBarre::DéplacementVue,
         [](Éditeur& e) {
             EXPECT_EQ(e.com().ModeCurseur, CurseurVue(106));
             EXPECT_EQ(e.éd().EtatDéplacementVue, 1);
             EXPECT_EQ(e.com().EtapeCoupeEtend, 0);
             EXPECT_EQ(e.f.état.texteAide,
                       QStringLiteral("Maintenir le bouton gauche de la souris appuyé et déplacement sur le dessin "
                                      "pour en modifier la position à l'écran.\r\nClique à droite pour terminer la "
                                      "commande."));
         },
         true, 0},
        {BoutonBarre::ÉchelleFond,
         [](Éditeur& e) {
             EXPECT_EQ(e.étude.plan.communs.ModeEchelle, -1);
             EXPECT_EQ(e.fenêtres.échelles, 1);
             EXPECT_EQ(e.f.état.texteAide, Repos);
             // The bar includes 23 and 28 because an image path was set before the click.
             // EffacerImage, further down, empties that path and must then see ÉchelleFond go
             // inactive.
             EXPECT_EQ(e.actifs(), BarreComplète(Chauffage::Figé, true));
         },
         false, 0},
        {BoutonBarre::ImporterImage,
         [](Éditeur& e) {
             EXPECT_EQ(e.annexes.imports, 1);
             EXPECT_EQ(e.actifs(), BarreComplète(Chauffage::Figé, true));
         },
         true, 0},
        {BoutonBarre::EffacerImage,
         [](Éditeur& e) {
             EXPECT_TRUE(e.étude.plan.CheminImageFond.isEmpty());
             EXPECT_FALSE(e.f.état.boutonsBarreActifs[BoutonBarre::ÉchelleFond]);
         },
         true, 1},
        {BoutonBarre::Bouton31, [](Éditeur&) {}, true, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.bouton));
        Éditeur e;
        // Every row starts from the same busy state: a wall armed, an input step at 1, a trimming
        // step at 4, the first wall selected and a background image path. The key "1-0-0-1000-0"
        // and ObjetSélectionné = 1 name the same wall.
        e.presse(BoutonBarre::MurExtérieur);
        e.com().EtapeCoupeEtend = 4;
        e.com().EtapeSaisie = 1;
        e.éd().SurfaceSélectionnée = 2;
        e.éd().sélection = SélectionDeClé(QStringLiteral("1-0-0-1000-0"));
        e.étude.plan.ObjetSélectionné = 1;
        e.étude.plan.CheminImageFond = QStringLiteral("fond.bmp");
        const QString aideAvant = e.f.état.texteAide;
        const qint16 étapeSaisieAvant = e.com().EtapeSaisie;

        e.presse(c.bouton);
        c.vérifie(e);

        EXPECT_EQ(e.redessins, c.redessins);
        EXPECT_EQ(e.étude.plan.nombreObjets(), 3);
        EXPECT_TRUE(e.messages.montrés().isEmpty());
        EXPECT_EQ(e.com().PrimitiveCourante == QStringLiteral("Line"), c.commandeDeDessinGardée);
        // Les boutons sans texte d'aide laissent celui de la commande armée (la vidéo d'aide
        // annule la commande).
        if (DescriptionBouton(c.bouton).aide.isEmpty() && c.bouton != BoutonBarre::ÉchelleFond
            && c.bouton != BoutonBarre::VidéoAide) {
            // ÉchelleFond and VidéoAide also have no help text of their own, but their rows expect
            // the text at rest, so they are left out of this check.
            EXPECT_EQ(e.f.état.texteAide, aideAvant);
        }
        // Les modes de vue, d'aimant et les boutons sans commande laissent la saisie en cours.
        const bool saisieGardée = QList<int>{12, 13, 18, 19, 21, 26, 28, 31}.contains(int(c.bouton));
        // The step was set to 1 before the click, so a step that is kept (1) can be told from one
        // that is cleared (0).
        EXPECT_EQ(e.com().EtapeSaisie, saisieGardée ? étapeSaisieAvant : 0);
    }
}

TEST(CommandesBarre, GommeSeulementUneSélection)
{
    struct Cas {
        const char* quoi;
        QString sélection;
        // Used twice: as the plan's ObjetSélectionné, and as the object index when the key is the
        // polyline one.
        qint16 objet;
        qint16 traitement;
        bool supprimé;
    };
    // The selection decides, not the index alone: the first row has ObjetSélectionné = 2 but an
    // empty selection, and nothing is removed. The index must also name a real object, which rules
    // out 0 and the pattern at 4. The last row shows that a treatment in progress does not prevent
    // the deletion.
    const QList<Cas> cas = {
        {"rien de sélectionné", "", 2, 0, false},
        {"le mur 2 sélectionné", "2-1000-0-1000-800", 2, 0, true},
        {"polyligne sélectionnée en entier", "  PolyLine", 3, 0, true},
        {"sélection sans objet", "0-0-0-0-0", 0, 0, false},
        {"le patron n'est pas un objet", "4-0-0-0-0", 4, 0, false},
        {"pendant un traitement", "2-1000-0-1000-800", 2, 1, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Éditeur e;
        ModèlePlan& plan = e.étude.plan;
        e.f.état.boutonsBarreActifs[BoutonBarre::Gommer] = true; // une sélection l'a rendu actif
        e.éd().sélection = SélectionDeClé(c.sélection, c.objet);
        e.com().PrimitiveCourante = QStringLiteral("Line");
        plan.ObjetSélectionné = c.objet;
        plan.drapeaux.EtatTraitement = c.traitement;
        const QString aideAvant = e.f.état.texteAide;

        e.presse(BoutonBarre::Gommer);

        EXPECT_EQ(plan.nombreObjets(), c.supprimé ? 2 : 3);
        // Holds for all rows, as does the button going off below: the eraser drops the chosen
        // object even when it had nothing to remove.
        EXPECT_EQ(plan.ObjetSélectionné, -1);
        EXPECT_FALSE(e.f.état.boutonsBarreActifs[BoutonBarre::Gommer]);
        EXPECT_EQ(e.redessins, c.supprimé ? 1 : 0);
        if (!c.supprimé) {
            // Wall 2 still starts at x = 1000, so it was neither removed nor replaced by its
            // neighbour.
            EXPECT_EQ(plan.ObjetX1[2].nombre(), 1000);
            EXPECT_EQ(e.f.état.texteAide, aideAvant);
            EXPECT_EQ(e.com().PrimitiveCourante, QStringLiteral("Line"));
        } else if (c.traitement == 1) {
            // L'annulation ne se fait pas pendant un traitement : le compte reste affiché.
            EXPECT_EQ(e.f.état.texteAide, QStringLiteral("3 : ") + Repos);
            EXPECT_EQ(e.com().PrimitiveCourante, QStringLiteral("Line"));
        } else {
            EXPECT_EQ(e.f.état.texteAide, Repos);
            EXPECT_TRUE(e.com().PrimitiveCourante.isEmpty());
            EXPECT_TRUE(e.éd().sélection.estVide());
        }
        // Removing an object shifts the following ones down by one: the partition goes from 3 to
        // 2. The row that removes object 3 is not concerned, as nothing comes after it.
        if (c.supprimé && c.objet == 2) { // le mur suivant a pris la place du mur 2
            EXPECT_EQ(plan.ObjetType[2].texte(), TypesObjets::Cloison);
        }
    }
}

TEST(CommandesBarre, TubeDansLeLocal)
{
    // Deux pièces côte à côte ; le tube en cours de tracé finit au point donné.
    struct Cas {
        const char* quoi;
        QList<QPointF> tube;
        double zoom;
        qint16 hs1, vs1;
        bool trouvé;
        std::optional<QString> message;
    };
    const QString horsSurface =
        QStringLiteral("L'enveloppe d'une boucle ne peut pas être située en dehors d'une surface.");
    // The last point of the tube decides. (750, 300) falls in the second room, x from 500 to 1000;
    // (250, 450) falls in the first, and zoom and scrolling must not change that. (250, 800) lies
    // exactly on the bottom edge, which does not count as inside.
    const QList<Cas> cas = {
        {"dans la seconde pièce", {{50, 50}, {150, 50}, {750, 300}}, 1, 0, 0, true, std::nullopt},
        {"dans la première pièce, vue zoomée et défilée", {{50, 50}, {250, 450}}, 5, 15780, -3000, true,
         std::nullopt},
        {"hors de toute pièce", {{50, 50}, {1500, 300}}, 1, 0, 0, false, horsSurface},
        {"sur le bord bas de la première pièce (hors de la région)", {{50, 50}, {250, 800}}, 1, 0, 0, false,
         horsSurface},
        {"tube sans segment", {}, 1, 0, 0, false, MessagesTubeDansLocal::SansSegment()},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Éditeur e(Chauffage::Plancher);
        ModèlePlan& plan = e.étude.plan;
        plan.vue.fixeZoom(c.zoom);
        plan.vue.DéfilementH = c.hs1;
        plan.vue.DéfilementV = c.vs1;
        // Un texte dont le texte est « Surface » n'est pas une pièce, même avec des
        // coordonnées en liste qui couvriraient le point hors des pièces.
        ObjetEssai étiquette = Polyligne(QStringLiteral("1"), {{1200, 0}, {1600, 0}, {1600, 800}, {1200, 800}, {1200, 0}});
        étiquette.primitive = Primitives::Texte;
        étiquette.type = TypesObjets::Surface;
        Ajoute(plan, étiquette);
        // Each outline repeats its first point at the end to close the ring. The two rooms share
        // the edge x = 500.
        Ajoute(plan, Polyligne(QStringLiteral("Surface"), {{0, 0}, {500, 0}, {500, 800}, {0, 800}, {0, 0}}));
        Ajoute(plan, Polyligne(QStringLiteral("Surface"), {{500, 0}, {1000, 0}, {1000, 800}, {500, 800}, {500, 0}}));
        // The tube must be armed before its points are written: arming a drawing command empties
        // the pattern's coordinates, and points set earlier would be lost.
        e.presse(BoutonBarre::Tube);
        const int k = e.patron();
        if (!c.tube.isEmpty()) {
            const ObjetEssai tube = Polyligne(QStringLiteral("Tube"), c.tube);
            plan.ObjetX1[k] = tube.x1, plan.ObjetY1[k] = tube.y1;
            plan.ObjetX2[k] = tube.x2, plan.ObjetY2[k] = tube.y2;
        }
        // 7 and 5 are witnesses. They show below which values the command changed before it gave
        // up.
        plan.IndiceMémorisé = 7;
        plan.travail.TraceEnveloppe = 5; // valeur témoin

        e.presse(BoutonBarre::TubeDansLocal);

        // −1 stands for found and 0 for not found, as in the other −1/0 flags of the plan, so this
        // is not compared with true.
        EXPECT_EQ(e.éd().PointDansSurface, c.trouvé ? -1 : 0);
        if (c.trouvé) {
            EXPECT_EQ(plan.travail.TraceEnveloppe, -1);
            EXPECT_EQ(plan.IndiceMémorisé, 0);
            // Once the outline of the loop can be drawn, the magnets go off too and only three
            // buttons remain. On failure the bar stays as the Tube command had left it.
            EXPECT_EQ(e.actifs(), (QList<int>{6, 12, 13}));
            EXPECT_EQ(e.f.état.texteAide,
                      QStringLiteral("Tracer le contour enveloppe de la boucle par saisies successives, (clic du "
                                     "bouton gauche), des points d'ancrage de la boucle.\r\nTerminer la saisie par "
                                     "un clic à droite."));
            EXPECT_TRUE(e.messages.montrés().isEmpty());
        } else {
            // Stops the test if no message was shown, since front() on an empty list is not
            // allowed.
            ASSERT_EQ(e.messages.montrés().size(), 1);
            EXPECT_EQ(e.messages.montrés().front().texte, *c.message);
            EXPECT_EQ(e.messages.montrés().front().titre, QStringLiteral("Vestrane."));
            // The two failures do not stop at the same place. Outside any surface, the flag has
            // already been brought to 0; with no segment, the command leaves before touching it
            // and the 5 is still there.
            EXPECT_EQ(plan.travail.TraceEnveloppe, c.message == horsSurface ? 0 : 5);
            EXPECT_EQ(plan.IndiceMémorisé, 7);
            EXPECT_EQ(e.actifs(), (QList<int>{6, 12, 13, 14, 15, 16, 17, 18, 20, 21}));
        }
        // Le tube reste armé.
        EXPECT_EQ(e.com().PrimitiveCourante, QStringLiteral("PolyLine"));
    }
}

TEST(CommandesBarre, ImpressionUneFoisLePlanDuCanevas)
{
    Éditeur e(Chauffage::Plancher);
    e.éd().sélection = SélectionDeClé(QStringLiteral("2-1000-0-1000-800"));
    e.presse(BoutonBarre::Imprimer);
    ASSERT_EQ(e.fenêtres.impressions, 1);
    ASSERT_TRUE(e.fenêtres.page);

    // La page est le redessin du canevas, poignées de la sélection comprises.
    EnregistreurDessin page(9000, 6000), canevas(9000, 6000);
    ASSERT_TRUE(e.fenêtres.page(page));
    TravailRedessin travail;
    ASSERT_TRUE(Redessine(e.étude.plan, canevas, e.f.éditeur.contexteRedessin(), travail));
    EXPECT_EQ(page.opérations().size(), canevas.opérations().size());
    // With wall 2 selected, at least one box must be recorded: these are the selection handles,
    // and without them the equal counts would not show that the selection was printed.
    EXPECT_FALSE(page.opérations(OpérationDessin::Genre::Boîte).isEmpty());
    EXPECT_EQ(page.opérations(OpérationDessin::Genre::Ligne).size(),
              canevas.opérations(OpérationDessin::Genre::Ligne).size());

    // Une fin de commande qui a laissé le drapeau d'occupation levé n'empêche pas la page,
    // et le drapeau reste levé.
    e.étude.plan.drapeaux.EtatTraitement = 1;
    EnregistreurDessin occupé(9000, 6000);
    EXPECT_TRUE(e.fenêtres.page(occupé));
    EXPECT_EQ(occupé.opérations().size(), canevas.opérations().size());
    EXPECT_EQ(e.étude.plan.drapeaux.EtatTraitement, 1);
    // Neither printing nor drawing the page asks the canvas to redraw. The call to Redessine above
    // is made directly by the test and does not go through the counter.
    EXPECT_EQ(e.redessins, 0);
}

TEST(CommandesBarre, PlaceDuPlanSurLaPage)
{
    struct Cas {
        QSizeF page, image;
        QRectF place;
    };
    // The image is scaled by the smaller of the two ratios. For 500 × 500 on 1000 × 800 that is
    // min(2, 1.6) = 1.6, hence 800 × 800, centred across the page at x = (1000 − 800) / 2 = 100.
    // For 2000 × 500 it is 0.5, hence 1000 × 250, kept at the top rather than centred down the
    // page. Small images are enlarged: 100 × 80 fills the page. A zero width or an empty page
    // gives an empty rectangle.
    const QList<Cas> cas = {
        {{1000, 800}, {500, 500}, {100, 0, 800, 800}},
        {{1000, 800}, {2000, 500}, {0, 0, 1000, 250}},
        {{1000, 800}, {100, 80}, {0, 0, 1000, 800}},
        {{1000, 800}, {0, 500}, {}},
        {{0, 0}, {500, 500}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.image.width());
        EXPECT_EQ(PlaceImageSurPage(c.page, c.image), c.place);
    }
    EXPECT_TRUE(PageAlItalienne({1200, 700}));
    EXPECT_FALSE(PageAlItalienne({700, 1200}));
}

TEST(CommandesBarre, TextesDAideDesBoutons)
{
    // Les boutons qui écrivent un texte d'aide, et eux seuls.
    QList<int> avecAide;
    for (const DescriptionBoutonBarre& b : DescriptionsBoutonsBarre())
        if (!b.aide.isEmpty())
            avecAide << int(b.bouton);
    // The comparison depends on order as well as content: the descriptions must be listed by
    // increasing button index.
    EXPECT_EQ(avecAide, (QList<int>{0, 1, 2, 3, 5, 7, 9, 10, 11, 12, 13, 20, 21, 22, 25, 29}));
    EXPECT_EQ(DescriptionBouton(BoutonBarre::DeuxTubes).aide, DescriptionBouton(BoutonBarre::Tube).aide);
    // Murs et cloisons finissent par les mêmes quatre lignes.
    EXPECT_EQ(DescriptionBouton(BoutonBarre::MurExtérieur).aide.count(QStringLiteral("\r\n")), 4);
    // section(…, 1) drops what comes before the first \r\n, that is the opening sentence, the only
    // part that differs between wall and partition.
    EXPECT_EQ(DescriptionBouton(BoutonBarre::MurExtérieur).aide.section(QStringLiteral("\r\n"), 1), DescriptionBouton(BoutonBarre::Cloison).aide.section(QStringLiteral("\r\n"), 1));
}

} // namespace

} // namespace essai_commandes_barre
