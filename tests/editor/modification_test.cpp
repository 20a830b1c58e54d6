// Les commandes de modification menées au clic : déplacer, copier, tourner d'un angle tapé,
// couper et prolonger à une référence ; et la touche Tab qui passe le choix à l'objet
// suivant sous le point.

#include "editeur_essai.h"
#include "plan_essai.h"

#include "core/enregistrement_boucle.h"
#include "core/enregistrement_paroi.h"
#include "core/genres_objets.h"

#include <algorithm>
#include <cmath>

namespace essai_modification {

namespace {

using B = BoutonBarre;

// The rotation tests append the typed angle to this prompt, because the key handler receives the
// whole text of the help box and not the angle alone.
const QString Invite = QStringLiteral("Entrer la valeur de l'angle de rotation (°) : ");

// Both parts carry the number k, which must equal the index of the object that holds the wall
// record. The copy and deletion tests check that this number follows the object.
QString ParoiDeuxParties(int k)
{
    QList<PartieParoi> parties;
    for (const char* tau : {"0.80", "1.00"}) {
        PartieParoi p{k, QStringLiteral("Béton, (0.45 W/m².K)"), QStringLiteral("2.50"), QStringLiteral("2.50"),
                      QStringLiteral("2.50"), QString::fromLatin1(tau), {}};
        // Each part gets its full grid of opening cells, all empty, so that the record has as many
        // cells as CellulesGrilleBaies asks for.
        for (int i = 0; i < CellulesGrilleBaies; ++i)
            p.cellules.append(QString());
        parties.append(p);
    }
    return *ÉcritParoi(parties);
}

// A record that LitParoi refuses gives an empty list, so a comparison with {k, k} then fails
// instead of passing unnoticed.
QList<int> Têtes(const QString& paroi)
{
    QList<int> têtes;
    if (const auto parties = LitParoi(paroi))
        for (const PartieParoi& p : *parties)
            têtes.append(p.numéro);
    return têtes;
}

// The ends keep their stored order, so a comparison also shows a line whose direction was
// reversed. It suits single lines only: polylines hold lists of coordinates, which the tests read
// through e.liste.
QLineF LigneDe(const ModèlePlan& plan, int k)
{
    return {plan.ObjetX1.at(k).nombre(), plan.ObjetY1.at(k).nombre(), plan.ObjetX2.at(k).nombre(),
            plan.ObjetY2.at(k).nombre()};
}

// Vue unitaire : un point du plan tombe sur le même point du canevas.
void VueUnitaire(ÉditeurEssai& e)
{
    // Tests that give canvas points straight to e.clic need this view. In the starting view the
    // scale differs: DéplacerUnMur sees 300 canvas units become 60 plan units.
    e.plan.vue.fixeZoom(1);
    e.plan.vue.DéfilementH = 0;
    e.plan.vue.DéfilementV = 0;
}

// The first corner is repeated at the end because Polyligne makes one segment per pair of
// neighbouring points. Five points give the four sides; without the repeat the left side would be
// absent.
QList<QPointF> Carré(double x0, double y0, double x1, double y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
}

} // namespace

// Follows the command through its three clicks: object, base point, destination. Only the
// difference between the last two moves the wall, so the base point need not lie on it.
TEST(DeplacerCopier, DéplacerUnMur)
{
    ÉditeurEssai e;
    const int mur = Ajoute(e.plan, Ligne(TypesObjets::MurExtérieur, QStringLiteral("Mur"), 0, 0, 400, 0, 9498256, 4));
    e.presse(B::Déplacer);
    e.clicPlan(200, 0);
    EXPECT_EQ(e.com().EtapeDéplacement, 2);
    EXPECT_EQ(e.port.aide, QStringLiteral("2 - Choix du point de base du déplacement."));
    // While the command waits for a point, the perpendicular snap is disabled but zooming stays
    // available.
    EXPECT_FALSE(e.port.actifs[B::AimantPerpendiculaire]);
    EXPECT_TRUE(e.port.actifs[B::ZoomPlus]);
    e.clic({100, 100});
    EXPECT_EQ(e.com().EtapeDéplacement, 3);
    EXPECT_EQ(e.port.aide, QStringLiteral("3 - Déplacement de l'objet."));
    e.clic({400, 300});
    // The clicks are canvas points here. From (100, 100) to (400, 300) is 300 by 200 on the
    // canvas, and at 5 canvas units per plan unit the wall moves by 60 and 40.
    EXPECT_EQ(LigneDe(e.plan, mur), QLineF(60, 40, 460, 40));
    EXPECT_EQ(e.com().EtapeDéplacement, 0);
    EXPECT_EQ(e.plan.ObjetSélectionné, 0);
    EXPECT_TRUE(e.session.état().sélection.estVide());
    EXPECT_EQ(e.port.aide, AideRepos());
    // A move rewrites the object in place, so the count must stay at one.
    EXPECT_EQ(e.objets(), 1);
    // The processing flag must be back to zero when a command ends; the hatch layer, for one,
    // refuses to redraw while it is set.
    EXPECT_EQ(e.plan.drapeaux.EtatTraitement, 0);
}

// Copying differs from moving in two ways checked here: the command stays open after each
// destination, and each copy needs wall parts numbered with its own index.
TEST(DeplacerCopier, TroisCopiesIndépendantesEtTêtesDesParties)
{
    ÉditeurEssai e;
    // This line takes index 1 and the wall index 2. Erasing it later makes the wall and its copies
    // all shift down by one.
    Ajoute(e.plan, Ligne(TypesObjets::Épure, TypesObjets::Épure, 0, -300, 400, -300));
    const int mur = Ajoute(e.plan, Ligne(TypesObjets::MurExtérieur, QStringLiteral("Mur"), 0, 0, 400, 0, 9498256, 4));
    e.plan.ObjetParoi[mur] = ParoiDeuxParties(mur);
    e.plan.ObjetBaies[mur] = QStringLiteral("Fenêtre, (1.40 W/m².K)£2£");
    e.presse(B::Copier);
    e.clicPlan(200, 0);
    EXPECT_EQ(e.port.aide, QStringLiteral("2 - Choix du point de base de la copie."));
    e.clicPlan(200, 0);
    EXPECT_EQ(e.port.aide, QStringLiteral("3 - Copie de l'objet."));
    // Each destination is measured from the base point (200, 0) and not from the previous copy, so
    // the offsets are 100, 200 and 300. Offsets that added up would give 100, 300 and 600.
    for (int i = 1; i <= 3; ++i)
        e.clicPlan(200, 100.0 * i);
    EXPECT_EQ(e.com().EtapeDéplacement, 3);
    EXPECT_EQ(e.port.aide, QStringLiteral("3 - Copie de l'objet. Esc ou clic droit pour annuler"));
    // One construction line, the wall and three copies.
    ASSERT_EQ(e.objets(), 5);
    EXPECT_EQ(LigneDe(e.plan, mur), QLineF(0, 0, 400, 0));
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const int k = mur + i;
        EXPECT_EQ(LigneDe(e.plan, k), QLineF(0, 100.0 * i, 400, 100.0 * i));
        EXPECT_EQ(e.plan.ObjetType.at(k).texte(), TypesObjets::MurExtérieur);
        EXPECT_EQ(e.plan.ObjetBaies.at(k), e.plan.ObjetBaies.at(mur));
        // The openings are copied as they are, but the part numbers are not: a copy that kept the
        // wall's number would have parts pointing at another object.
        EXPECT_EQ(Têtes(e.plan.ObjetParoi.at(k)), (QList<int>{k, k}));
    }
    // Copy has no last step of its own, so the test has to leave it before it can select and erase
    // something else.
    e.touche(CodeTouche::Échap);
    EXPECT_EQ(e.com().EtapeDéplacement, 0);

    // Deux lignes de plus, puis l'épure effacée : les copies descendent d'un cran, les têtes
    // de leurs parties avec elles, et l'aide donne le nouvel indice en cours.
    Ajoute(e.plan, Ligne(TypesObjets::Épure, TypesObjets::Épure, 0, -500, 400, -500));
    Ajoute(e.plan, Ligne(TypesObjets::Épure, TypesObjets::Épure, 0, -600, 400, -600));
    // The answer has to be queued before the Delete key is sent, since the deletion asks for
    // confirmation while the key is being handled.
    e.port.messagesScriptés.prévoit(RéponseMessage::Oui);
    e.clicPlan(200, -300);
    e.touche(Code(CodeTouche::Suppr));
    EXPECT_EQ(e.objets(), 6);
    // The copies were at 3, 4 and 5 and are now at 2, 3 and 4. Their part numbers must have been
    // rewritten in the same pass.
    EXPECT_EQ(Têtes(e.plan.ObjetParoi.at(2)), (QList<int>{2, 2}));
    EXPECT_EQ(Têtes(e.plan.ObjetParoi.at(3)), (QList<int>{3, 3}));
    EXPECT_EQ(Têtes(e.plan.ObjetParoi.at(4)), (QList<int>{4, 4}));
    // Six objects remain, so the slot under construction is number 7. The whole history of help
    // messages is searched because a later message may have replaced this one.
    EXPECT_TRUE(std::any_of(e.port.aides.cbegin(), e.port.aides.cend(),
                            [](const QString& a) { return a.startsWith(QStringLiteral("7 : Cliquer sur un objet")); }));
}

// Covers what a tube adds to the two commands: a copy opens a new loop, whereas a move keeps the
// loop record untouched. In between, the selection changes to a room while a destination is
// awaited.
TEST(DeplacerCopier, TubesEtPièceChoisieÀLaDestination)
{
    ÉditeurEssai e;
    const int pièce = Ajoute(e.plan, Polyligne(TypesObjets::Surface, Carré(-1000, -1000, -500, -500)));
    const int tube = Ajoute(e.plan, Polyligne(TypesObjets::Tube, {{0, 0}, {200, 0}, {200, 200}}));
    e.plan.ObjetBoucle[tube] = QStringLiteral("Boucle 2-16x2-1-");
    // The counter agrees with the tube's name, Boucle 2. The copy takes the next number and must
    // be called Boucle 3.
    e.plan.NombreBoucles = 2;

    // Une copie : une boucle de plus, sous son propre nom.
    e.presse(B::Copier);
    e.clicPlan(100, 0);
    EXPECT_EQ(e.com().EtapeDéplacement, 2);
    EXPECT_EQ(e.session.SélectionCourante(), QStringLiteral("2-PolyLine"));
    e.clicPlan(0, 0);
    e.clicPlan(0, 300);
    ASSERT_EQ(e.objets(), 3);
    const int copie = tube + 1;
    // Clicking (0, 0) then (0, 300) adds 300 to every ordinate of both segments: starts {0, 0}
    // become {300, 300} and ends {0, 200} become {300, 500}.
    EXPECT_EQ(e.liste(e.plan.ObjetY1, copie), (QList<double>{300, 300}));
    EXPECT_EQ(e.liste(e.plan.ObjetY2, copie), (QList<double>{300, 500}));
    EXPECT_EQ(e.plan.NombreBoucles, 3);
    // Only the name changes in the copied record; the two other fields, 16x2 and 1, come from the
    // source tube.
    EXPECT_EQ(LitEnregistrementBoucle(e.plan.ObjetBoucle.at(copie)),
              (EnregistrementBoucle{QStringLiteral("Boucle 3"), QStringLiteral("16x2"), 1}));
    EXPECT_EQ(e.plan.ObjetBoucle.at(tube), QStringLiteral("Boucle 2-16x2-1-"));

    // La destination attendue, Tab passe le choix à une pièce : le clic suivant est ignoré.
    e.plan.travail.PointCliquéX = float(e.canevas(-700, -700).x());
    e.plan.travail.PointCliquéY = float(e.canevas(-700, -700).y());
    // The search is called directly with the room's index and a point inside its square, which
    // puts a room in the selection without leaving step 3.
    e.session.ChercheObjetSuivant(pièce, e.canevas(-700, -700).x(), e.canevas(-700, -700).y());
    ASSERT_EQ(e.session.état().sélection.genre, SélectionPlan::Genre::Pièce);
    e.session.Picture2Clique(e.canevas(0, 600).x(), e.canevas(0, 600).y());
    EXPECT_EQ(e.objets(), 3);
    // The ignored click does not cancel the command either; it still waits at step 3, which is why
    // Escape follows.
    EXPECT_EQ(e.com().EtapeDéplacement, 3);
    e.touche(CodeTouche::Échap);

    // Un déplacement : seules les listes changent.
    e.presse(B::Déplacer);
    // This click falls on the second segment, yet the whole polyline must move.
    e.clicPlan(200, 100);
    e.clicPlan(0, 0);
    e.clicPlan(100, -100);
    // The shift is (100, -100): the starting abscissas {0, 200} become {100, 300} and the final
    // ordinates {0, 200} become {-100, 100}.
    EXPECT_EQ(e.liste(e.plan.ObjetX1, tube), (QList<double>{100, 300}));
    EXPECT_EQ(e.liste(e.plan.ObjetY2, tube), (QList<double>{-100, 100}));
    EXPECT_EQ(e.plan.ObjetBoucle.at(tube), QStringLiteral("Boucle 2-16x2-1-"));
    EXPECT_EQ(e.com().EtapeDéplacement, 0);
}

// Checks how the angle is read from the text of the help box. The angle follows the colon, a comma
// counts as a decimal point, blanks are dropped, and a text without a colon turns the line by 0.
TEST(Rotation, AngleTapéDansLaBoîteDAide)
{
    struct Cas {
        const char* quoi;
        QString texte;
        QLineF attendu;
    };
    // The expected end is computed with the sine and cosine of 45.5 degrees. Ordinates grow
    // downwards, so a negative angle gives a positive y, about (70.09, 71.33).
    const double a = 45.5 * 3.141592653589793 / 180;
    const QList<Cas> cas = {
        {"90 : un quart de tour dans le sens inverse des aiguilles", Invite + QStringLiteral("90"), {0, 0, 0, -100}},
        {"-45,5 : la virgule est un point", Invite + QStringLiteral("-45,5"),
         {0, 0, 100 * std::cos(a), 100 * std::sin(a)}},
        {"1 80 : les blancs sont retirés", Invite + QStringLiteral("1 80"), {0, 0, -100, 0}},
        {"sans deux-points : angle 0", QStringLiteral("Entrer la valeur 90"), {0, 0, 100, 0}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        // A new editor for each case, so that no selection or pending angle passes from one to the
        // next.
        ÉditeurEssai e;
        const int k = Ajoute(e.plan, Ligne(TypesObjets::Épure, TypesObjets::Épure, 0, 0, 100, 0));
        e.presse(B::Rotation);
        e.clicPlan(50, 0);
        EXPECT_EQ(e.com().EtapeRotation, 2);
        EXPECT_EQ(e.port.aide, QStringLiteral("2 - Choix du point de rotation."));
        // Un zoom entre les deux étapes ne change rien : les points sont dans le plan.
        e.plan.vue.fixeZoom(8);
        e.clicPlan(0, 0);
        EXPECT_TRUE(e.com().AttenteAngleRotation);
        EXPECT_TRUE(e.port.aideOuverte);
        EXPECT_EQ(e.port.aide, Invite);
        // Les clics pendant l'attente sont ignorés.
        e.clicPlan(500, 500);
        // Had the click at (500, 500) been taken as a new centre, the line would turn about the
        // wrong point when the angle arrives.
        EXPECT_EQ(e.com().CentreRotation, QPointF(0, 0));
        e.session.LabelMessage_KeyDown(Code(CodeTouche::Entrée), c.texte);
        const QLineF l = LigneDe(e.plan, k);
        // The comparison allows a small gap because the rotation goes through floating-point sines
        // and cosines, which need not give an exact 0 for a quarter turn.
        EXPECT_NEAR(l.x1(), c.attendu.x1(), 1e-9);
        EXPECT_NEAR(l.y1(), c.attendu.y1(), 1e-9);
        EXPECT_NEAR(l.x2(), c.attendu.x2(), 1e-9);
        EXPECT_NEAR(l.y2(), c.attendu.y2(), 1e-9);
        EXPECT_FALSE(e.port.aideOuverte);
        EXPECT_EQ(e.com().EtapeRotation, 0);
        EXPECT_FALSE(e.com().AttenteAngleRotation);
        EXPECT_EQ(e.port.aide, QStringLiteral("En attente d'une commande."));
        EXPECT_EQ(e.plan.ObjetSélectionné, 0);
        EXPECT_TRUE(e.session.état().sélection.estVide());
        EXPECT_EQ(e.com().IndicePremierClic, 0);
    }
}

// Escape can arrive by two routes, the help box or the drawing, and both must close the box and
// drop the pending rotation. The box already holds a complete angle, which must not be applied.
TEST(Rotation, ÉchapPendantLAttente)
{
    for (const bool dansLaBoîte : {false, true}) {
        SCOPED_TRACE(dansLaBoîte);
        ÉditeurEssai e;
        const int k = Ajoute(e.plan, Ligne(TypesObjets::Épure, TypesObjets::Épure, 0, 0, 100, 0));
        e.presse(B::Rotation);
        e.clicPlan(50, 0);
        e.clicPlan(0, 0);
        ASSERT_TRUE(e.port.aideOuverte);
        if (dansLaBoîte)
            e.session.LabelMessage_KeyDown(Code(CodeTouche::Échap), Invite + QStringLiteral("90"));
        else
            e.touche(CodeTouche::Échap);
        EXPECT_FALSE(e.port.aideOuverte);
        EXPECT_EQ(e.com().EtapeRotation, 0);
        EXPECT_FALSE(e.com().AttenteAngleRotation);
        EXPECT_EQ(LigneDe(e.plan, k), QLineF(0, 0, 100, 0));
        // L'Entrée qui suit ne tourne plus rien.
        e.session.LabelMessage_KeyDown(Code(CodeTouche::Entrée), Invite + QStringLiteral("90"));
        // Enter with a valid angle is harmless once the wait has been cancelled: the handler must
        // depend on the waiting state, not on the text alone.
        EXPECT_EQ(LigneDe(e.plan, k), QLineF(0, 0, 100, 0));
    }
}

// The reference is clicked first, then the line to extend, near the end that should move. The end
// nearest the click is the one considered, and it must face the reference for anything to be
// written.
TEST(CouperProlonger, ProlongerÀUneRéférence)
{
    struct Cas {
        const char* quoi;
        QLineF ligne;
        QPointF clic;
        QLineF attendu;
        QString aide;
    };
    const QString fin = QStringLiteral("Cliquer sur un trait ou dans une surface pour afficher ses caractéristiques.");
    // The reference stands at x = 300. A click at 95 chooses the end at 100, which is carried to
    // 300; a click at 5 chooses the end at 0, which faces away, and the command is cancelled.
    const QList<Cas> cas = {
        {"le bout qui fait face à la référence", {0, 0, 100, 0}, {95, 10}, {0, 0, 300, 0}, fin},
        {"clic près de l'autre bout : annulée", {0, 0, 100, 0}, {5, 10}, {0, 0, 100, 0},
         QStringLiteral("Commande annulée.")},
        {"ligne qui traverse déjà : rien n'est écrit", {0, 0, 400, 0}, {350, 10}, {0, 0, 400, 0}, fin},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        ÉditeurEssai e;
        VueUnitaire(e);
        const int k = Ajoute(e.plan, Ligne(TypesObjets::Épure, TypesObjets::Épure, c.ligne.x1(), c.ligne.y1(),
                                           c.ligne.x2(), c.ligne.y2()));
        Ajoute(e.plan, Ligne(TypesObjets::Épure, TypesObjets::Épure, 300, -200, 300, 200));
        e.presse(B::Étendre);
        // The click is 150 away from the horizontal line, so that only the vertical one can be
        // taken as the reference.
        e.clic({300, 150});
        // The same field serves both commands: the second click is awaited at step 2 when
        // extending and at step 4 when cutting.
        EXPECT_EQ(e.com().EtapeCoupeEtend, 2);
        EXPECT_EQ(e.port.aide, QStringLiteral("2 - Choix de l'objet à ajuster, (étendre)."));
        EXPECT_FALSE(e.port.boutonPropriétés);
        e.clic(c.clic);
        EXPECT_EQ(LigneDe(e.plan, k), c.attendu);
        EXPECT_TRUE(e.port.aide.startsWith(c.aide));
        EXPECT_EQ(e.com().EtapeCoupeEtend, 0);
        EXPECT_EQ(e.plan.drapeaux.EtatTraitement, 0);
        EXPECT_TRUE(e.port.actifs[B::Couper]);
    }
}

// The side of the crossing on which the click falls is the part removed. Distance to the line's
// ends plays no role, as the clicks at 50 and 150 on either side of the crossing at 100 show.
TEST(CouperProlonger, CouperDuCôtéDuClic)
{
    struct Cas {
        const char* quoi;
        QPointF clic;
        QLineF attendu;
        int étape;
    };
    // When the first part goes, the line is stored from its kept end to the crossing, as 400 to
    // 100, so its direction is reversed. When the second part goes, it stays 0 to 100.
    const QList<Cas> cas = {
        {"clic en 30 : la partie du premier bout part", {30, 10}, {400, 0, 100, 0}, 0},
        {"clic en 300 : la partie du second bout part", {300, 10}, {0, 0, 100, 0}, 0},
        // À 50 du croisement, du côté du premier bout : c'est bien cette partie qui part.
        {"clic en 50", {50, 10}, {400, 0, 100, 0}, 0},
        {"clic en 150", {150, 10}, {0, 0, 100, 0}, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        ÉditeurEssai e;
        VueUnitaire(e);
        const int k = Ajoute(e.plan, Ligne(TypesObjets::Épure, TypesObjets::Épure, 0, 0, 400, 0));
        Ajoute(e.plan, Ligne(TypesObjets::Épure, TypesObjets::Épure, 100, -200, 100, 200));
        e.presse(B::Couper);
        e.clic({100, 150});
        EXPECT_EQ(e.com().EtapeCoupeEtend, 4);
        EXPECT_EQ(e.port.aide, QStringLiteral("2 - Choix de l'objet à ajuster, (couper)."));
        e.clic(c.clic);
        EXPECT_EQ(LigneDe(e.plan, k), c.attendu);
        EXPECT_EQ(e.com().EtapeCoupeEtend, c.étape);
    }

    // Une ligne que la référence ne coupe pas entre ses bouts : rien ne change, on attend.
    ÉditeurEssai e;
    VueUnitaire(e);
    const int k = Ajoute(e.plan, Ligne(TypesObjets::Épure, TypesObjets::Épure, 200, 0, 400, 0));
    Ajoute(e.plan, Ligne(TypesObjets::Épure, TypesObjets::Épure, 100, -200, 100, 200));
    e.presse(B::Couper);
    e.clic({100, 150});
    e.clic({300, 10});
    EXPECT_EQ(LigneDe(e.plan, k), QLineF(200, 0, 400, 0));
    // Unlike a successful cut, which returns to step 0, a refused one keeps the reference, so
    // another line can be clicked at once.
    EXPECT_EQ(e.com().EtapeCoupeEtend, 4);
    EXPECT_EQ(e.plan.drapeaux.EtatTraitement, 0);
}

// A reference may be one segment of a polyline. The click at (300, -100) falls on the vertical
// segment, and the line must stop at x = 300.
TEST(CouperProlonger, UnSegmentDeTubeCommeRéférence)
{
    ÉditeurEssai e;
    VueUnitaire(e);
    const int k = Ajoute(e.plan, Ligne(TypesObjets::Épure, TypesObjets::Épure, 0, 0, 100, 0));
    const int tube = Ajoute(e.plan, Polyligne(TypesObjets::Tube, {{300, -200}, {300, 200}, {500, 200}}));
    e.plan.ObjetBoucle[tube] = QStringLiteral("Boucle 1-16x2-0-");
    e.presse(B::Étendre);
    e.clic({300, -100});
    EXPECT_EQ(e.com().EtapeCoupeEtend, 2);
    e.clic({95, 10});
    EXPECT_EQ(LigneDe(e.plan, k), QLineF(0, 0, 300, 0));
}

// Tab goes through the objects under the clicked point in index order and wraps after the last
// one. The order in which the objects are added below is therefore the expected order of the
// visit.
TEST(ObjetSuivant, TabÀTraversPiècesTubesEtTexte)
{
    ÉditeurEssai e;
    VueUnitaire(e);
    const QPointF p(2000, 2000);
    const int grande = Ajoute(e.plan, Polyligne(TypesObjets::Surface, Carré(1000, 1000, 3000, 3000)));
    // The direction is (800, 600), of length 1000. From the start to the point is (459.4, 220.8),
    // so the distance is |800 × 220.8 - 600 × 459.4| / 1000 = 99.
    const int tube = Ajoute(e.plan, Polyligne(TypesObjets::Tube, {{1540.6, 1779.2}, {2340.6, 2379.2}}));
    e.plan.ObjetBoucle[tube] = QStringLiteral("Boucle 1-Automatique-0-");
    const int autreTube = Ajoute(e.plan, Polyligne(TypesObjets::Tube, {{2000, 1500}, {2000, 2500}}));
    e.plan.ObjetBoucle[autreTube] = QStringLiteral("Boucle 2-16x2-0-");
    const int petite = Ajoute(e.plan, Polyligne(TypesObjets::Surface, Carré(1500, 1500, 2500, 2500)));
    const int texte = Ajoute(e.plan, Texte(QStringLiteral("Salon"), 1990, 1990));
    // Loin du point : ni la pièce, ni le tube, ni le texte ne sont atteints.
    Ajoute(e.plan, Polyligne(TypesObjets::Surface, Carré(4000, 1000, 5000, 2000)));
    Ajoute(e.plan, Polyligne(TypesObjets::Tube, {{4200, 1200}, {4800, 1200}}));
    Ajoute(e.plan, Texte(QStringLiteral("Loin"), 4500, 1500));

    // Le clic sur le tube le choisit, bien que la grande pièce, tracée avant, contienne le
    // point ; la grande pièce se reprend par le menu de la grille, au même point.
    e.clic(p);
    // The other tube passes exactly through the point, yet this one is chosen at a distance of 99:
    // the first tube reached in index order wins, not the nearest.
    ASSERT_EQ(e.plan.ObjetSélectionné, tube);
    EXPECT_EQ(e.propriétés.texte(1, 0), QStringLiteral("Nom"));
    e.session.choisitPièce(grande);
    ASSERT_EQ(e.plan.ObjetSélectionné, grande);
    ASSERT_EQ(e.session.état().sélection.genre, SélectionPlan::Genre::Pièce);
    // La grande pièce → le tube (à 99 du point).
    e.session.Picture2_Validate(CodeTouche::Tabulation);
    EXPECT_EQ(e.plan.ObjetSélectionné, tube);
    EXPECT_EQ(e.session.état().sélection.objet, tube);
    // The label differs from the one a click gives, "Nom" above: the click and Tab fill the grid
    // differently, and both forms are checked.
    EXPECT_EQ(e.propriétés.texte(1, 0), QStringLiteral("Nom : "));
    EXPECT_EQ(e.propriétés.texte(3, 1), QStringLiteral("Automatique"));
    EXPECT_TRUE(e.port.aide.startsWith(QStringLiteral("Élément sélectionné : Tube ; Tronçon : 1. Touche \"u\"")));
    // Le tube → l'autre tube, sous le point lui aussi : chaque objet sous le point est
    // atteint, de même type ou non.
    e.session.Picture2_Validate(CodeTouche::Tabulation);
    EXPECT_EQ(e.plan.ObjetSélectionné, autreTube);
    EXPECT_EQ(e.propriétés.texte(1, 1), QStringLiteral("Boucle 2"));
    // L'autre tube → la petite pièce, celle que le passage a trouvée, pas la première qui
    // contient le point ; la bande d'aide la nomme.
    e.session.Picture2_Validate(CodeTouche::Tabulation);
    EXPECT_EQ(e.plan.ObjetSélectionné, petite);
    EXPECT_EQ(e.session.état().sélection.genre, SélectionPlan::Genre::Pièce);
    EXPECT_EQ(e.session.état().sélection.objet, petite);
    // The working coordinates must belong to the room just reached; those of the large room would
    // mean that the point had been searched again from the first object.
    EXPECT_EQ(e.plan.CourantX1, e.plan.ObjetX1.at(petite));
    EXPECT_TRUE(e.port.feuillesPièce.contains(petite));
    EXPECT_TRUE(e.port.aide.startsWith(QStringLiteral("Élément sélectionné : Surface."))) << e.port.aide.toStdString();
    // La petite pièce → le texte.
    e.session.Picture2_Validate(CodeTouche::Tabulation);
    EXPECT_EQ(e.plan.ObjetSélectionné, texte);
    // A text object keeps its wording in its type field, and that is what the grid shows here.
    EXPECT_EQ(e.propriétés.texte(4, 1), QStringLiteral("Salon"));
    EXPECT_TRUE(e.port.aide.startsWith(QStringLiteral("Élément sélectionné : Etiquette.")));
    // Depuis le texte, le dernier objet sous le point, Tab revient au premier : la grande
    // pièce, puis de nouveau le tube.
    e.session.Picture2_Validate(CodeTouche::Tabulation);
    EXPECT_EQ(e.plan.ObjetSélectionné, grande);
    EXPECT_EQ(e.session.état().sélection.genre, SélectionPlan::Genre::Pièce);
    e.session.Picture2_Validate(CodeTouche::Tabulation);
    EXPECT_EQ(e.plan.ObjetSélectionné, tube);
    EXPECT_EQ(e.plan.drapeaux.EtatTraitement, 0);

    // Échap : plus de clic dont Tab partirait ; Tab ne choisit rien.
    e.touche(CodeTouche::Échap);
    e.session.Picture2_Validate(CodeTouche::Tabulation);
    EXPECT_TRUE(e.session.état().sélection.estVide());
}

// Two conditions must hold for a tube to be hit: the point lies in the segment's widened box, and
// its distance to the line is below 100. Each case isolates one limit, and both the click and Tab
// are tried.
TEST(ObjetSuivant, DistanceDuSegmentEtTubeSansBoucle)
{
    struct Cas {
        const char* quoi;
        QList<QPointF> tube;
        QString boucle;
        bool touché;
    };
    // The limit of 100 is exclusive. The two cases at 60 would pass on distance alone, so it is
    // the box that rejects them, with a margin smaller than 60. A segment of zero length has no
    // direction to measure from and counts as not hit.
    const QList<Cas> cas = {
        // Deux segments obliques dans la boîte élargie, à 99 et à 100 du point.
        {"à 99 : touché", {{1540.6, 1779.2}, {2340.6, 2379.2}}, QStringLiteral("Boucle 1-16x2-0-"), true},
        {"à 100 : manqué", {{1540, 1780}, {2340, 2380}}, QStringLiteral("Boucle 1-16x2-0-"), false},
        {"horizontal à 60 : hors de la boîte élargie", {{1500, 2060}, {2500, 2060}}, QStringLiteral("Boucle 1-16x2-0-"),
         false},
        {"sur la droite, 60 au-delà de la boîte", {{1000, 2000}, {1940, 2000}}, QStringLiteral("Boucle 1-16x2-0-"),
         false},
        {"segment de longueur nulle sous le point", {{2000, 2000}, {2000, 2000}}, QStringLiteral("Boucle 1-16x2-0-"),
         false},
        {"sans enregistrement de boucle : pris, la ligne 0 seule", {{1500, 2000}, {2500, 2000}}, QString(), true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        ÉditeurEssai e;
        VueUnitaire(e);
        const int pièce = Ajoute(e.plan, Polyligne(TypesObjets::Surface, Carré(1000, 1000, 3000, 3000)));
        const int tube = Ajoute(e.plan, Polyligne(TypesObjets::Tube, c.tube));
        e.plan.ObjetBoucle[tube] = c.boucle;
        // Le clic mesure la même distance : un tube touché est choisi, qu'il ait ou non son
        // enregistrement de boucle ; la pièce ne l'est que sans tube touché.
        e.clic({2000, 2000});
        EXPECT_EQ(e.session.état().sélection.genre,
                  c.touché ? SélectionPlan::Genre::Segment : SélectionPlan::Genre::Pièce);
        EXPECT_EQ(e.plan.ObjetSélectionné, c.touché ? tube : pièce);
        // La pièce reprise par le menu de la grille, au point du clic ; Tab de là.
        e.session.choisitPièce(pièce);
        ASSERT_EQ(e.plan.ObjetSélectionné, pièce);
        // A marker is planted in a cell so that the check further down can tell whether the grid
        // was really cleared.
        e.propriétés.fixeTexte(2, 0, QStringLiteral("avant"));
        e.session.Picture2_Validate(CodeTouche::Tabulation);
        // When the tube is not hit, the room is the only object under the point, and Tab comes
        // back to it.
        EXPECT_EQ(e.plan.ObjetSélectionné, c.touché ? tube : pièce);
        if (c.touché && c.boucle.isEmpty()) {
            // La grille ne montre que « Propriétés » : rien de la pièce choisie avant.
            EXPECT_EQ(e.propriétés.texte(0, 0), QStringLiteral("Propriétés"));
            EXPECT_EQ(e.propriétés.texte(2, 0), QString());
            EXPECT_TRUE(e.session.propriétésOntUnObjet());
        }
    }
}

// Reaching an object through the search must count as the first click of a pending move: the text
// is selected and the command goes on to the base point.
TEST(ObjetSuivant, TexteAtteintPendantQueDéplacerAttendSonObjet)
{
    ÉditeurEssai e;
    VueUnitaire(e);
    Ajoute(e.plan, Polyligne(TypesObjets::Surface, Carré(1000, 1000, 3000, 3000)));
    const int texte = Ajoute(e.plan, Texte(QStringLiteral("Salon"), 1990, 1990));
    e.presse(B::Déplacer);
    // The search starts at index 2, the text itself; the room at index 1 also contains the point
    // but is not the one taken.
    e.session.ChercheObjetSuivant(2, 2000, 2000);
    EXPECT_EQ(e.plan.ObjetSélectionné, texte);
    EXPECT_EQ(e.com().EtapeDéplacement, 2);
    EXPECT_EQ(e.port.aide, QStringLiteral("2 - Choix du point de base du déplacement."));
    // Le texte se déplace avec la commande.
    e.clic({0, 0});
    e.clic({100, 50});
    // A text is placed by its second pair of coordinates, so the shift of (100, 50) shows there:
    // 1990 becomes 2090 and 2040.
    EXPECT_DOUBLE_EQ(e.plan.ObjetX2.at(texte).nombre(), 2090);
    EXPECT_DOUBLE_EQ(e.plan.ObjetY2.at(texte).nombre(), 2040);
}

} // namespace essai_modification
