// Ce qu'un utilisateur fait sur le canevas, geste par geste : tracer un rectangle de murs
// au clic ou au clavier, accrocher une cloison, fermer une pièce, tracer un tube et un
// tube double en revenant sur un point, zoomer et déplacer la vue, effacer un mur.

#include "editeur_essai.h"

#include "core/enregistrement_piece.h"
#include "core/genres_objets.h"

namespace {

using B = BoutonBarre;

// Les extrémités (unités du plan) de la ligne k.
QLineF Segment(const ModèlePlan& plan, int k)
{
    return QLineF(plan.ObjetX1.at(k).nombre(), plan.ObjetY1.at(k).nombre(), plan.ObjetX2.at(k).nombre(),
                  plan.ObjetY2.at(k).nombre());
}

void AttendsSegment(const ModèlePlan& plan, int k, QLineF attendu)
{
    SCOPED_TRACE(k);
    const QLineF s = Segment(plan, k);
    EXPECT_NEAR(s.x1(), attendu.x1(), 1e-3);
    EXPECT_NEAR(s.y1(), attendu.y1(), 1e-3);
    EXPECT_NEAR(s.x2(), attendu.x2(), 1e-3);
    EXPECT_NEAR(s.y2(), attendu.y2(), 1e-3);
}

// Le rectangle de 10 m × 8 m : (0, 0), (1000, 0), (1000, 800), (0, 800).
void AttendsRectangleDeMurs(const ÉditeurEssai& e)
{
    ASSERT_EQ(e.objets(), 4);
    AttendsSegment(e.plan, 1, QLineF(0, 0, 1000, 0));
    AttendsSegment(e.plan, 2, QLineF(1000, 0, 1000, 800));
    AttendsSegment(e.plan, 3, QLineF(1000, 800, 0, 800));
    AttendsSegment(e.plan, 4, QLineF(0, 800, 0, 0));
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(e.plan.ObjetPrimitive.at(k).texte(), Primitives::Ligne);
        EXPECT_EQ(e.plan.ObjetType.at(k).texte(), TypesObjets::MurExtérieur);
        EXPECT_EQ(e.plan.ObjetFamille.at(k), QStringLiteral("Mur"));
        EXPECT_EQ(e.plan.ObjetCouleur.at(k).nombre(), 9498256);
        EXPECT_EQ(e.plan.ObjetEpaisseur.at(k).nombre(), 4);
    }
    // Le dialogue des parois s'est ouvert pour chaque segment, la fermeture comprise.
    EXPECT_EQ(e.port.dialoguesParoi, (QList<int>{1, 2, 3, 4}));
}

} // namespace

TEST(HistoiresSaisie, RectangleDeMursEnQuatreClicsAvecLAngleDroit)
{
    ÉditeurEssai e;
    e.presse(B::MurExtérieur);
    // Les clics tombent à côté des coins ; l'angle droit les aligne par l'élastique et
    // la boîte flottante.
    e.clicPlan(0, 0);
    e.clicPlan(1000, 30);
    e.clicPlan(1020, 800);
    e.clicPlan(0, 790);
    // « C » ferme la figure sur son premier point.
    e.touche(CodeTouche::C);
    AttendsRectangleDeMurs(e);
    EXPECT_TRUE(e.com().PrimitiveCourante.isEmpty());
    EXPECT_EQ(e.com().EtapeSaisie, 0);
    EXPECT_FALSE(e.é().boîte.visible);
    // Le patron est vide, prêt pour la commande suivante.
    EXPECT_TRUE(e.plan.ObjetType.at(e.plan.IndiceObjetEnCours()).texte().isEmpty());
    EXPECT_EQ(e.plan.drapeaux.EtatTraitement, 0);
}

TEST(HistoiresSaisie, RectangleDeMursTapéDansLaBoîte)
{
    ÉditeurEssai e;
    e.presse(B::MurExtérieur);
    e.clicPlan(0, 0);
    // Chaque côté : l'angle et la longueur tapés dans la boîte, puis Entrée.
    const QList<std::pair<QString, QString>> côtés = {{"0", "10"}, {"270", "8"}, {"180", "10"}};
    double x = 300;
    for (const auto& [angle, longueur] : côtés) {
        SCOPED_TRACE(angle.toStdString());
        e.bouge(e.canevas(x += 50, 300)); // le pointeur n'importe où : la boîte se montre
        ASSERT_TRUE(e.é().boîte.visible);
        ASSERT_EQ(e.é().focus, FocusÉditeur::Boîte);
        e.touche(CodeTouche::Gauche); // le champ de l'angle
        e.tape(angle);
        e.touche(CodeTouche::Droite); // celui de la longueur
        e.tape(longueur);
        e.touche(CodeTouche::Entrée);
    }
    e.bouge(e.canevas(x += 50, 300));
    e.touche(CodeTouche::C);
    AttendsRectangleDeMurs(e);
}

TEST(HistoiresSaisie, LongueurÀLaVirguleDécimale)
{
    ÉditeurEssai e;
    e.presse(B::MurExtérieur);
    e.clicPlan(0, 0);
    e.bouge(e.canevas(100, -300));
    // Une boîte qui porte une virgule décimale se lit comme avec un point.
    e.é().boîte.texte = QStringLiteral("90,00° ; 2,50 m");
    e.é().AngleTapé = 1;
    e.é().LongueurTapée = 1;
    e.touche(CodeTouche::Entrée);
    ASSERT_EQ(e.objets(), 1);
    AttendsSegment(e.plan, 1, QLineF(0, 0, 0, -250));
}

TEST(HistoiresSaisie, CloisonAccrochéeParSonExtrémitéSurUnMur)
{
    ÉditeurEssai e;
    e.presse(B::MurExtérieur);
    e.clicPlan(0, 0);
    e.clicPlan(1000, 0);
    e.clicPlan(1000, 800);
    e.clic(e.canevas(1000, 800), BoutonSouris::Droit); // fin de la chaîne, sans fermer
    ASSERT_EQ(e.objets(), 2);

    e.presse(B::Cloison);
    e.presse(B::AimantExtrémité);
    EXPECT_TRUE(e.é().AimantEnGras);
    // À 30 unités du plan (150 twips) du bout du premier mur : le point s'y accroche.
    e.clicPlan(1030, -30);
    EXPECT_FALSE(e.é().AimantEnGras); // l'aimant ne sert qu'un point
    e.presse(B::AimantExtrémité);
    e.clicPlan(-20, 25); // l'autre bout du premier mur
    e.clic(e.canevas(0, 0), BoutonSouris::Droit);

    ASSERT_EQ(e.objets(), 3);
    AttendsSegment(e.plan, 3, QLineF(1000, 0, 0, 0));
    EXPECT_EQ(e.plan.ObjetType.at(3).texte(), TypesObjets::Cloison);
    EXPECT_EQ(e.plan.ObjetCouleur.at(3).nombre(), 14772545);
    EXPECT_EQ(e.plan.ObjetEpaisseur.at(3).nombre(), 2);
}

TEST(HistoiresSaisie, PièceFerméeAuBoutonDroitSurLesMurs)
{
    ÉditeurEssai e;
    e.presse(B::MurExtérieur);
    e.clicPlan(0, 0);
    e.clicPlan(1000, 0);
    e.clicPlan(1000, 800);
    e.clicPlan(0, 800);
    e.touche(CodeTouche::C);

    e.presse(B::Surface);
    e.presse(B::AimantExtrémité);
    // L'aimant reste armé d'un point à l'autre d'une surface.
    e.clicPlan(20, 20);
    e.clicPlan(980, -10);
    e.clicPlan(1010, 790);
    e.clicPlan(-15, 815);
    EXPECT_TRUE(e.é().AimantEnGras);
    e.clicPlan(500, 400, BoutonSouris::Droit);

    ASSERT_EQ(e.objets(), 5);
    const int pièce = 5;
    EXPECT_EQ(e.plan.ObjetPrimitive.at(pièce).texte(), Primitives::PolyLigne);
    EXPECT_EQ(e.plan.ObjetType.at(pièce).texte(), TypesObjets::Surface);
    EXPECT_EQ(e.liste(e.plan.ObjetX1, pièce), (QList<double>{0, 1000, 1000, 0}));
    EXPECT_EQ(e.liste(e.plan.ObjetY1, pièce), (QList<double>{0, 0, 800, 800}));
    EXPECT_EQ(e.liste(e.plan.ObjetX2, pièce), (QList<double>{1000, 1000, 0, 0}));
    EXPECT_EQ(e.liste(e.plan.ObjetY2, pièce), (QList<double>{0, 800, 800, 0}));
    const std::optional<EnregistrementPièce> r = LitEnregistrementPièce(e.plan.ObjetPièce.at(pièce));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->NombreCôtés, QStringLiteral("4"));
    EXPECT_EQ(r->nom, QStringLiteral("Pièce 1"));
    EXPECT_EQ(e.port.dialoguesPièce, QList<int>{pièce});
    // Le dialogue s'ouvre le drapeau d'occupation baissé ; il l'est encore après le clic.
    EXPECT_EQ(e.port.traitementPendantDialoguePièce, 0);
    EXPECT_EQ(e.plan.drapeaux.EtatTraitement, 0);
    EXPECT_EQ(e.plan.drapeaux.RemplissageEnCours, 0);
    // La pièce reste choisie ; la commande est finie.
    EXPECT_EQ(e.plan.ObjetSélectionné, pièce);
    EXPECT_TRUE(e.com().PrimitiveCourante.isEmpty());
}

TEST(HistoiresSaisie, PièceRectangulaireTracéeAvecCtrl)
{
    ÉditeurEssai e;
    e.presse(B::Surface);
    e.touche(Code(CodeTouche::Ctrl));
    e.clicPlan(100, 100);
    // Le rectangle suit le pointeur, rempli de bleu très clair.
    e.bouge(e.canevas(600, 400));
    const QList<OpérationDessin> boîtes = e.couches.suivi.opérations(OpérationDessin::Genre::Boîte);
    ASSERT_FALSE(boîtes.isEmpty());
    EXPECT_EQ(boîtes.last().couleur, Couleur(16777200));
    e.clicPlan(600, 400, BoutonSouris::Droit);

    ASSERT_EQ(e.objets(), 1);
    // Quatre côtés, le premier du premier coin vers la droite, le dernier revenant au premier coin.
    EXPECT_EQ(e.liste(e.plan.ObjetX1, 1), (QList<double>{100, 600, 600, 100}));
    EXPECT_EQ(e.liste(e.plan.ObjetY1, 1), (QList<double>{100, 100, 400, 400}));
    EXPECT_EQ(e.liste(e.plan.ObjetX2, 1), (QList<double>{600, 600, 100, 100}));
    EXPECT_EQ(e.liste(e.plan.ObjetY2, 1), (QList<double>{100, 400, 400, 100}));
    EXPECT_EQ(e.com().ToucheEnfoncée, 0);
    EXPECT_EQ(e.port.dialoguesPièce, QList<int>{1});
    EXPECT_EQ(e.plan.drapeaux.EtatTraitement, 0);
    // La feuille de la pièce est écrite avant le dialogue, pendant le remplissage (sans
    // recalcul).
    EXPECT_EQ(e.port.feuillesPièce.value(0), 1);
    EXPECT_EQ(e.port.feuillesAvantDialogue, 1);
    EXPECT_EQ(e.port.remplissageFeuillePièce, 1);
}

// « Supprimer la surface » dans le dialogue d'une surface qu'on vient de fermer : le patron
// est vidé, rien n'est ajouté au plan.
TEST(HistoiresSaisie, SurfaceSuppriméeDansSonDialogue)
{
    ÉditeurEssai e;
    e.port.pendantDialoguePièce = [&](int) { e.plan.videPatron(); };
    e.presse(B::Surface);
    e.touche(Code(CodeTouche::Ctrl));
    e.clicPlan(100, 100);
    e.clicPlan(600, 400, BoutonSouris::Droit);
    EXPECT_EQ(e.port.dialoguesPièce, QList<int>{1});
    EXPECT_EQ(e.objets(), 0);
    EXPECT_EQ(e.plan.IndiceObjetEnCours(), 1);
    EXPECT_EQ(e.plan.drapeaux.RemplissageEnCours, 0);
}

TEST(HistoiresSaisie, TubeEtTubeDoubleAvecUnPointRepris)
{
    ÉditeurEssai e;
    e.presse(B::Tube);
    e.clicPlan(0, 0);
    e.clicPlan(500, 0);
    e.clicPlan(500, 400);
    e.touche(Code(CodeTouche::U), 'u'); // le point (500, 400) est repris
    EXPECT_EQ(e.liste(e.plan.ObjetX1, 1), QList<double>{0});
    EXPECT_EQ(e.plan.travail.PointDépartX.nombre(), e.canevas(500, 0).x());
    e.clicPlan(500, 300);
    e.clicPlan(0, 300, BoutonSouris::Droit);
    // Une boucle revient à son premier point.
    EXPECT_EQ(e.liste(e.plan.ObjetX1, 1), (QList<double>{0, 500, 500}));
    EXPECT_EQ(e.liste(e.plan.ObjetY1, 1), (QList<double>{0, 0, 300}));
    EXPECT_EQ(e.liste(e.plan.ObjetX2, 1), (QList<double>{500, 500, 0}));
    EXPECT_EQ(e.liste(e.plan.ObjetY2, 1), (QList<double>{0, 300, 0}));
    EXPECT_EQ(e.plan.ObjetType.at(1).texte(), TypesObjets::Tube);
    EXPECT_EQ(e.plan.ObjetCouleur.at(1).nombre(), 255);
    EXPECT_EQ(e.plan.ObjetEpaisseur.at(1).nombre(), 3);
    EXPECT_EQ(e.fenêtres.dialoguesTube, QList<int>{1});

    e.presse(B::DeuxTubes);
    e.clicPlan(0, 600);
    e.clicPlan(400, 600);
    e.clicPlan(400, 900);
    e.touche(Code(CodeTouche::U), 'u');
    e.clicPlan(400, 800);
    e.clicPlan(400, 800, BoutonSouris::Droit);
    ASSERT_EQ(e.objets(), 2);
    // Un tube double reste ouvert : pas de côté de retour.
    EXPECT_EQ(e.liste(e.plan.ObjetX1, 2), (QList<double>{0, 400}));
    EXPECT_EQ(e.liste(e.plan.ObjetY2, 2), (QList<double>{600, 800}));
    EXPECT_EQ(e.plan.ObjetType.at(2).texte(), TypesObjets::DeuxTubes);
    EXPECT_EQ(e.fenêtres.dialoguesTube, QList<int>{1});
    EXPECT_EQ(e.plan.drapeaux.EtatTraitement, 0);
}

TEST(HistoiresSaisie, ZoomAuPointCliquéEtVueGlissée)
{
    ÉditeurEssai e;
    const QPointF centre(7500, 6000); // centre du canevas de 15000 × 12000 twips
    e.presse(B::ZoomPlus);
    e.clicPlan(1200, 900);
    EXPECT_EQ(e.plan.vue.Zoom(), 6);
    EXPECT_NEAR(e.canevas(1200, 900).x(), centre.x(), 6);
    EXPECT_NEAR(e.canevas(1200, 900).y(), centre.y(), 6);
    e.clicPlan(1200, 900, BoutonSouris::Droit); // le relâchement du bouton droit finit le zoom
    EXPECT_EQ(e.com().ModeCurseur, CurseurVue::Aucun);

    e.presse(B::ZoomMoins);
    e.clicPlan(1000, 1000);
    EXPECT_EQ(e.plan.vue.Zoom(), 5);
    EXPECT_NEAR(e.canevas(1000, 1000).x(), centre.x(), 5);

    // Glisser la vue : le plan suit le pointeur.
    e.clicPlan(1000, 1000, BoutonSouris::Droit);
    e.presse(B::DéplacementVue);
    const qint16 h = e.plan.vue.DéfilementH, v = e.plan.vue.DéfilementV;
    e.session.Picture2_MouseDown(BoutonSouris::Gauche, 0, 5000, 5000);
    e.session.Picture2_MouseMove(0, 5500, 4000);
    e.session.Picture2_MouseMove(0, 6000, 3000);
    e.session.Picture2_MouseUp(BoutonSouris::Gauche, 0, 6000, 3000);
    EXPECT_EQ(e.plan.vue.DéfilementH, h + 200);
    EXPECT_EQ(e.plan.vue.DéfilementV, v - 400);
    EXPECT_EQ(e.é().EtatDéplacementVue, 1); // prêt pour un autre glissé
    e.clic(QPointF(6000, 3000), BoutonSouris::Droit);
    EXPECT_EQ(e.é().EtatDéplacementVue, 0);
    EXPECT_EQ(e.com().ModeCurseur, CurseurVue::Aucun);
}

TEST(HistoiresSaisie, MurEffacéAprèsUneQuestion)
{
    ÉditeurEssai e;
    e.presse(B::MurExtérieur);
    e.clicPlan(0, 0);
    e.clicPlan(1000, 0);
    e.clicPlan(1000, 800);
    e.touche(CodeTouche::Échap);
    e.touche(CodeTouche::Échap);
    ASSERT_EQ(e.objets(), 2);

    // Le survol seul ne choisit rien : Suppr n'efface pas.
    e.bouge(e.canevas(1000, 400));
    e.plan.ObjetSélectionné = 2;
    e.touche(Code(CodeTouche::Suppr));
    EXPECT_EQ(e.objets(), 2);
    EXPECT_TRUE(e.port.messagesScriptés.montrés().isEmpty());

    // Un clic choisit le second mur ; Suppr demande, « Non » le garde.
    e.clicPlan(1000, 400);
    EXPECT_EQ(e.é().sélection.objet, 2);
    EXPECT_EQ(e.port.aide.left(22), QStringLiteral("Élément sélectionné : "));
    e.port.messagesScriptés.prévoit(RéponseMessage::Non);
    e.touche(Code(CodeTouche::Suppr));
    ASSERT_EQ(e.port.messagesScriptés.montrés().size(), 1);
    const MessageMontré question = e.port.messagesScriptés.montrés().front();
    EXPECT_EQ(question.boutons, BoutonsMessage::OuiNonDéfautNon);
    EXPECT_EQ(question.texte, MessagesTracé::QuestionSuppression(TypesObjets::MurExtérieur));
    EXPECT_EQ(e.objets(), 2);

    // « Oui » l'efface.
    e.port.messagesScriptés.prévoit(RéponseMessage::Oui);
    e.touche(Code(CodeTouche::Suppr));
    ASSERT_EQ(e.objets(), 1);
    AttendsSegment(e.plan, 1, QLineF(0, 0, 1000, 0));
    EXPECT_TRUE(e.é().sélection.estVide());
    EXPECT_EQ(e.plan.ObjetSélectionné, 0);
}
