/*
 * Exercises the plan model by drawing objects into it, deleting them, copying them whole and
 * growing it to its limit, then tests the plan-to-canvas view and the scoped flags apart. An
 * object is drawn by filling the slot at IndiceObjetEnCours() and then calling
 * RedimensionneVariables(), which turns that slot into a finished object and opens an empty one
 * after it. The last slot is therefore a pattern and not yet an object. The arrays for the fields
 * run in parallel, so the tests recheck their sizes after an operation that grows, shifts or
 * resets them.
 */
#include "core/enregistrement_paroi.h"
#include "core/messages.h"
#include "core/plan_model.h"

#include <type_traits>

#include <gtest/gtest.h>

namespace {

// Une partie de paroi de la grille des baies habituelle, avec une baie sur la ligne 1.
QString partieParoi(int numéro, const QString& type)
{
    // Builds the encoded text of one wall part. The number is the index of the object that will
    // carry it, since deletion rewrites it when the object moves. The result is dereferenced
    // without a test, so the part must be one that ÉcritPartieParoi accepts.
    PartieParoi p;
    p.numéro = numéro;
    p.typeParoi = type;
    p.hauteurDébut = p.hauteurMilieu = p.hauteurFin = QStringLiteral("2.50");
    p.tau = QStringLiteral("1");
    p.cellules = QStringList(CellulesGrilleBaies, QString());
    p.cellules[0] = QStringLiteral("Fenêtre 1");
    p.cellules[1] = QStringLiteral("2");
    return *ÉcritPartieParoi(p);
}

// Dessine un objet dans le patron puis ouvre l'emplacement suivant.
void dessine(ModèlePlan& m, BoutonDessin bouton, double x1, const QString& paroi = {})
{
    // The index is read before the growth: afterwards IndiceObjetEnCours() is k + 1 and slot k is
    // a finished object.
    const int k = m.IndiceObjetEnCours();
    m.écritPatron(GenreDuBouton(bouton));
    m.ObjetPrimitive[k] = Valeur(GenreDuBouton(bouton).primitive);
    m.ObjetX1[k] = Valeur(x1);
    m.ObjetParoi[k] = paroi;
    // A failed ASSERT in a helper leaves only the helper, not the test that called it; the test
    // goes on with the slot not advanced.
    ASSERT_TRUE(m.RedimensionneVariables().réussi());
}

// Tous les tableaux ont la taille IndiceObjetEnCours() + 1.
void vérifieBornes(const ModèlePlan& m)
{
    // Slot 0 exists but holds no object, hence one slot more than the index: three objects and the
    // pattern give index 4 and arrays of 5.
    const qsizetype n = m.IndiceObjetEnCours() + 1;
    int champs = 0;
    PourChaqueChampObjet([&](const auto& champ) {
        EXPECT_EQ((m.*champ.tableau).size(), n) << champ.libellé;
        ++champs;
    });
    // Counts the fields visited, so that a field added to or dropped from the visit shows up here;
    // the size checks alone would pass over a missing one.
    EXPECT_EQ(champs, 19);
    EXPECT_EQ(m.nombreEmplacements(), n);
}

// Un objet dont chaque champ porte un texte qui le nomme, suivi du numéro donné.
ObjetPlan objetMarqué(int numéro)
{
    ObjetPlan o;
    // The lambda is generic because the members differ in type: some are Valeur and need an
    // explicit construction, the others take the text directly. As the text starts with the
    // field's own label, a value that lands in the wrong field is noticed.
    PourChaqueChampObjet([&](const auto& champ) {
        const QString t = QString::fromUtf8(champ.libellé) + QString::number(numéro);
        if constexpr (std::is_same_v<std::decay_t<decltype(o.*champ.membre)>, Valeur>)
            o.*champ.membre = Valeur(t);
        else
            o.*champ.membre = t;
    });
    return o;
}

// Three drawings take the index from 1 to 4 with 3 finished objects. Earlier objects must survive
// each growth, and the pattern in slot 4 must count as a slot but not as an object.
TEST(ModèlePlan, CroissanceGardeLesObjetsEtLePatron)
{
    ModèlePlan m;
    EXPECT_EQ(m.IndiceObjetEnCours(), 1);
    vérifieBornes(m);

    dessine(m, BoutonDessin::MurExtérieur, 10);
    dessine(m, BoutonDessin::Cloison, 20);
    dessine(m, BoutonDessin::Surface, 30);
    // La commande suivante pose son patron dans l'emplacement 4.
    m.écritPatron(GenreDuBouton(BoutonDessin::Tube));

    EXPECT_EQ(m.IndiceObjetEnCours(), 4);
    EXPECT_EQ(m.nombreObjets(), 3);
    vérifieBornes(m);
    EXPECT_EQ(m.ObjetType[1], Valeur(u"Mur Extérieur"));
    EXPECT_EQ(m.ObjetFamille[1], QStringLiteral("Mur"));
    EXPECT_EQ(m.ObjetEpaisseur[1], Valeur(4));
    EXPECT_EQ(m.ObjetCouleur[1], Valeur(9498256));
    EXPECT_EQ(m.ObjetX1[3], Valeur(30));
    EXPECT_EQ(m.ObjetType[4], Valeur(u"Tube"));
    EXPECT_EQ(m.ObjetCouleur[4], Valeur(255));
    EXPECT_TRUE(m.ObjetX1[4].estVide());

    // Un texte prend la couleur courante et la famille « 1 ».
    m.communs.CouleurCourante = 4210752;
    // Emptied first, so that nothing of the Tube pattern remains for the checks on the text
    // pattern.
    m.videEmplacement(4);
    m.écritPatron(GenreDuBouton(BoutonDessin::Texte));
    EXPECT_EQ(m.ObjetFamille[4], QStringLiteral("1"));
    EXPECT_EQ(m.ObjetCouleur[4], Valeur(4210752));
    EXPECT_TRUE(m.ObjetType[4].estVide());

    // Le nouvel emplacement est vide.
    ASSERT_TRUE(m.RedimensionneVariables().réussi());
    EXPECT_TRUE(m.ObjetType[5].estVide());
    EXPECT_EQ(m.ObjetParoi[5], QString());
    EXPECT_EQ(m.ObjetFamille[4], QStringLiteral("1"));
}

// Deleting object 1 moves the wall from slot 3 to slot 2, and both of its joined parts must change
// number though their cell count is not the usual one. supprime is given only the index, never the
// grid size.
TEST(ModèlePlan, SuppressionRenumeroteUnMurEcritAvecUneAutreGrille)
{
    // Deux parties écrites quand la grille des baies avait 30 lignes.
    QString mur;
    for (const QString& type : {QStringLiteral("Mur A"), QStringLiteral("Mur B")}) {
        PartieParoi p;
        p.numéro = 3;
        p.typeParoi = type;
        p.cellules = QStringList(29 * ColonnesGrilleBaies);
        mur += *ÉcritPartieParoi(p);
    }
    ModèlePlan m;
    dessine(m, BoutonDessin::Surface, 1);
    dessine(m, BoutonDessin::Surface, 2);
    dessine(m, BoutonDessin::MurExtérieur, 3, mur);
    ASSERT_TRUE(m.supprime(1).réussi());
    // The cell count is passed explicitly because these parts were not written with the usual
    // grid.
    const auto parties = LitParoi(m.ObjetParoi[2], 290);
    ASSERT_TRUE(parties.has_value());
    ASSERT_EQ(parties->size(), 2);
    EXPECT_EQ((*parties)[0].numéro, 2);
    EXPECT_EQ((*parties)[1].numéro, 2);
    EXPECT_EQ((*parties)[1].typeParoi, QStringLiteral("Mur B"));
}

// Object 2 of 4 is removed: 1 stays, 3 and 4 move down to 2 and 3, and the pattern goes from 5 to
// 4. Each wall text must follow its object and take its new number.
TEST(ModèlePlan, SuppressionDescendLesObjetsEtRenuméroteLesParois)
{
    const QString mur3 = partieParoi(3, QStringLiteral("Mur béton U=0.35"));
    const QString mur4 = partieParoi(4, QStringLiteral("Mur A")) + partieParoi(4, QStringLiteral("Mur B"));

    ModèlePlan m;
    dessine(m, BoutonDessin::MurExtérieur, 1, partieParoi(1, QStringLiteral("Mur")));
    dessine(m, BoutonDessin::Surface, 2);
    dessine(m, BoutonDessin::MurExtérieur, 3, mur3);
    dessine(m, BoutonDessin::Cloison, 4, mur4);
    m.écritPatron(GenreDuBouton(BoutonDessin::Épure));
    ASSERT_EQ(m.IndiceObjetEnCours(), 5);

    ASSERT_TRUE(m.supprime(2).réussi());

    EXPECT_EQ(m.IndiceObjetEnCours(), 4);
    vérifieBornes(m);
    EXPECT_EQ(m.ObjetX1[1], Valeur(1));
    EXPECT_EQ(m.ObjetX1[2], Valeur(3));
    EXPECT_EQ(m.ObjetX1[3], Valeur(4));
    EXPECT_EQ(m.ObjetType[4], Valeur(u"Epure")); // le patron est descendu
    // L'objet 1 n'a pas bougé ; le mur passé de 3 à 2 porte 2 en tête.
    EXPECT_TRUE(m.ObjetParoi[1].startsWith(QStringLiteral("1£Mur£")));
    // Everything from the first separator on must be unchanged; only the number in front of it may
    // differ.
    EXPECT_EQ(m.ObjetParoi[2], QStringLiteral("2") + mur3.mid(mur3.indexOf(u'£')));
    // Les deux parties du mur passé de 4 à 3 portent 3 en tête.
    const auto parties = LitParoi(m.ObjetParoi[3]);
    ASSERT_TRUE(parties.has_value());
    ASSERT_EQ(parties->size(), 2);
    EXPECT_EQ((*parties)[0].numéro, 3);
    EXPECT_EQ((*parties)[1].numéro, 3);
    EXPECT_EQ((*parties)[1].typeParoi, QStringLiteral("Mur B"));
    EXPECT_EQ((*parties)[1].cellules[0], QStringLiteral("Fenêtre 1"));
    // 4 and 3 both take one digit, so renumbering must leave the length as it was.
    EXPECT_EQ(m.ObjetParoi[3].size(), mur4.size());
    // Un objet sans paroi reste sans paroi.
    EXPECT_EQ(m.ObjetParoi[4], QString());

    // Supprimer le dernier objet terminé : le patron descend à sa place.
    ASSERT_TRUE(m.supprime(3).réussi());
    EXPECT_EQ(m.IndiceObjetEnCours(), 3);
    EXPECT_EQ(m.ObjetType[3], Valeur(u"Epure"));
    EXPECT_EQ(m.ObjetX1[2], Valeur(3));
    vérifieBornes(m);
}

// Checks that the whole-object calls and the parallel arrays agree field by field, including at
// indices outside the slots, where writing is ignored and reading gives an empty object.
TEST(ModèlePlan, ObjetEntierPoséRelu)
{
    ModèlePlan m;
    for (int i = 1; i <= 3; ++i) {
        // Filling the current slot and then growing is the same order as in dessine; the loop ends
        // with objects 1 to 3 and an empty pattern in slot 4.
        m.pose(m.IndiceObjetEnCours(), objetMarqué(i));
        ASSERT_TRUE(m.RedimensionneVariables().réussi());
    }
    // Chaque champ va dans son tableau, et revient entier.
    EXPECT_EQ(m.ObjetX1[2], Valeur(QStringLiteral("X12")));
    EXPECT_EQ(m.ObjetPièceDonnées[2], QStringLiteral("données de pièce2"));
    EXPECT_EQ(m.ObjetAngleFin[3], Valeur(QStringLiteral("angle de fin3")));
    EXPECT_EQ(m.objet(2), objetMarqué(2));
    // Le patron neuf est vide ; hors des emplacements, rien n'est posé ni lu.
    EXPECT_EQ(m.objet(m.IndiceObjetEnCours()), ObjetPlan{});
    EXPECT_EQ(m.objet(-1), ObjetPlan{});
    EXPECT_EQ(m.objet(m.IndiceObjetEnCours() + 1), ObjetPlan{});
    m.pose(m.IndiceObjetEnCours() + 1, objetMarqué(9));
    vérifieBornes(m);

    // La suppression fait descendre chaque champ de l'objet suivant.
    ASSERT_TRUE(m.supprime(1).réussi());
    EXPECT_EQ(m.objet(1), objetMarqué(2));
    EXPECT_EQ(m.objet(2), objetMarqué(3));
    vérifieBornes(m);

    // L'annulation d'une commande vide ce que le fichier porte et garde les angles.
    m.pose(m.IndiceObjetEnCours(), objetMarqué(4));
    m.videPatron();
    const ObjetPlan patron = m.objet(m.IndiceObjetEnCours());
    EXPECT_EQ(patron.X1, Valeur(QString()));
    EXPECT_EQ(patron.Epaisseur, Valeur(1));
    EXPECT_TRUE(patron.Boucle.isEmpty());
    // The 4 is the mark given to objetMarqué, not the slot: after the deletion the pattern sits in
    // slot 3.
    EXPECT_EQ(patron.AngleDébut, Valeur(QStringLiteral("angle de début4")));
    EXPECT_EQ(NombreChampsFichier(), 16);
}

TEST(ModèlePlan, SuppressionHorsDesObjetsRefusée)
{
    ModèlePlan m;
    dessine(m, BoutonDessin::MurExtérieur, 1);
    dessine(m, BoutonDessin::Cloison, 2);
    m.écritPatron(GenreDuBouton(BoutonDessin::Tube));
    // With two finished objects the valid indices are 1 and 2. Slot 0 holds no object, 3 is the
    // pattern, which cannot be deleted, and 4 and 40000 lie beyond the arrays.
    for (int z : {-1, 0, 3, 4, 40000}) {
        SCOPED_TRACE(z);
        const Résultat<> r = m.supprime(z);
        ASSERT_FALSE(r.réussi());
        EXPECT_EQ(r.refus().motif, MotifRefus::IndiceHorsPlan);
        // A refusal must leave the model untouched: same index, same objects, same pattern.
        EXPECT_EQ(m.IndiceObjetEnCours(), 3);
        EXPECT_EQ(m.ObjetX1[1], Valeur(1));
        EXPECT_EQ(m.ObjetX1[2], Valeur(2));
        EXPECT_EQ(m.ObjetType[3], Valeur(u"Tube"));
        vérifieBornes(m);
    }
}

// Loading n objects sets the index to n + 1, so 32765 gives 32766. One growth reaches 32767, the
// last slot, and the next one is refused.
TEST(ModèlePlan, CroissanceRefuséeAuDelàDe32766Objets)
{
    ModèlePlan m;
    ASSERT_TRUE(m.dimensionnePourChargement(ModèlePlan::NombreMaximalObjets - 1).réussi());
    EXPECT_EQ(m.IndiceObjetEnCours(), 32766);
    ASSERT_TRUE(m.RedimensionneVariables().réussi()); // 32766 objets terminés
    EXPECT_EQ(m.IndiceObjetEnCours(), 32767);

    // Marks the last slot, to show further down that the refused growths did not clear it.
    m.ObjetType[32767] = Valeur(u"Cloison");
    const Résultat<> r = m.RedimensionneVariables();
    ASSERT_FALSE(r.réussi());
    EXPECT_EQ(r.refus().motif, MotifRefus::PlanComplet);
    EXPECT_EQ(m.IndiceObjetEnCours(), 32767);
    vérifieBornes(m);

    // The overload that takes messages returns a plain bool and reports the refusal itself, in a
    // single critical message that states the limit.
    MessagesScriptés messages;
    EXPECT_FALSE(m.RedimensionneVariables(messages));
    ASSERT_EQ(messages.montrés().size(), 1);
    EXPECT_EQ(messages.montrés()[0].icône, IcôneMessage::Critique);
    EXPECT_TRUE(messages.montrés()[0].texte.contains(QStringLiteral("32766")));
    EXPECT_EQ(m.ObjetType[32767], Valeur(u"Cloison"));

    // Un chargement de trop d'objets est refusé et laisse un plan vide.
    EXPECT_FALSE(m.dimensionnePourChargement(32767).réussi());
    EXPECT_EQ(m.IndiceObjetEnCours(), 1);
    vérifieBornes(m);
}

// Three ways to start over, which leave different indices: réinitialise gives 1 with an empty
// pattern, vide gives 0 with no pattern until the next growth, and dimensionnePourChargement(3)
// gives 4, the pattern following the three objects.
TEST(ModèlePlan, NouveauDessinEtChargement)
{
    ModèlePlan m;
    dessine(m, BoutonDessin::Surface, 5);
    m.ObjetSélectionné = 1;
    m.CompteurPièces = 3;
    m.NombreBoucles = 2;
    m.CheminImageFond = QStringLiteral("plan.bmp");
    m.travail.EnveloppeX1 = QStringLiteral("1$");
    m.drapeaux.EtatTraitement = 1;
    m.copieCourant(1);
    EXPECT_EQ(m.CourantX1, Valeur(5));

    m.réinitialise();
    EXPECT_EQ(m.IndiceObjetEnCours(), 1);
    vérifieBornes(m);
    EXPECT_TRUE(m.ObjetX1[1].estVide());
    EXPECT_EQ(m.ObjetSélectionné, 0);
    EXPECT_EQ(m.CompteurPièces, 0);
    EXPECT_EQ(m.NombreBoucles, 0);
    EXPECT_EQ(m.CheminImageFond, QString());
    EXPECT_EQ(m.travail.EnveloppeX1, QString());
    EXPECT_EQ(m.drapeaux.EtatTraitement, 0);
    EXPECT_TRUE(m.CourantX1.estVide());

    // Vider puis ouvrir le patron, comme la remise à zéro de la fenêtre principale.
    m.vide();
    EXPECT_EQ(m.IndiceObjetEnCours(), 0);
    vérifieBornes(m);
    ASSERT_TRUE(m.RedimensionneVariables().réussi());
    EXPECT_EQ(m.IndiceObjetEnCours(), 1);

    ASSERT_TRUE(m.dimensionnePourChargement(3).réussi());
    EXPECT_EQ(m.IndiceObjetEnCours(), 4);
    EXPECT_EQ(m.nombreObjets(), 3);
    vérifieBornes(m);
}

TEST(VuePlan, PassagePlanCanevasDansLesDeuxSens)
{
    VuePlan v;
    EXPECT_EQ(v.Zoom(), 5);
    EXPECT_EQ(v.DéfilementH, 15780);
    EXPECT_EQ(v.DéfilementV, -3000);

    v.DéfilementH = 100;
    v.DéfilementV = -50;
    // The scroll is added before the zoom is applied: (10 + 100) × 5 = 550 and (20 − 50) × 5 =
    // −150. The way back divides by the zoom, then subtracts the scroll.
    EXPECT_EQ(v.versCanevas({10, 20}), QPointF(550, -150));
    EXPECT_EQ(v.versPlan({550, -150}), QPointF(10, 20));

    v.fixeZoom(2.5);
    // The scroll is in plan units, so changing the zoom leaves it alone: 110 × 2.5 = 275 and −30 ×
    // 2.5 = −75.
    EXPECT_EQ(v.versCanevas({10, 20}), QPointF(275, -75));
    EXPECT_EQ(v.versPlan({275, -75}), QPointF(10, 20));

    // Zooms below 1 are raised to 1, which also keeps zero and negative factors out of the
    // conversion back to the plan.
    for (double z : {0.5, 0.0, -3.0}) {
        v.fixeZoom(z);
        EXPECT_EQ(v.Zoom(), 1);
    }
    v.réinitialise();
    EXPECT_EQ(v.Zoom(), 5);
    EXPECT_EQ(v.DéfilementH, 15780);
}

TEST(DrapeauxTraitement, LesGardesRendentLeDrapeauÀLaSortie)
{
    DrapeauxTraitement d;
    auto traitement = [&](bool sortieAnticipée) {
        // The flag is given back by the guard's destructor, so the early return needs no reset of
        // its own.
        GardeDrapeau garde(d.RemplissageEnCours, 1);
        EXPECT_EQ(d.RemplissageEnCours, 1);
        if (sortieAnticipée)
            return;
        // Guards are destroyed in reverse order, this one first, so the value left at the end is
        // the one the outer guard puts back.
        GardeDrapeau imbriqué(d.RemplissageEnCours, 1);
    };
    traitement(true);
    EXPECT_EQ(d.RemplissageEnCours, 0);
    traitement(false);
    EXPECT_EQ(d.RemplissageEnCours, 0);

    // Une garde qui remet l'état à 0 en partant, même trouvé à 1.
    d.EtatTraitement = 1;
    {
        // The third argument is the value written on leaving, whatever the flag held on entry.
        GardeDrapeau garde(d.EtatTraitement, 1, 0);
    }
    EXPECT_EQ(d.EtatTraitement, 0);

    // Le coup unique d'IgnoreEvénement.
    d.IgnoreEvénement = 1;
    // The first call uses the flag up, so the second finds nothing left to absorb.
    EXPECT_TRUE(d.absorbeÉvénement());
    EXPECT_FALSE(d.absorbeÉvénement());
}

} // namespace
