// Le clavier du canevas et de la boîte flottante, la minuterie qui remplit et place la
// boîte, l'annulation du dernier point et la reprise d'un tube.

#include "editeur_essai.h"
#include "plan_essai.h"

#include "core/enregistrement_piece.h"
#include "core/enregistrements.h"
#include "core/genres_objets.h"

namespace essai_clavier {

namespace {

using B = BoutonBarre;

ObjetEssai Mur(double x1, double y1, double x2, double y2)
{
    return Ligne(TypesObjets::MurExtérieur, QStringLiteral("Mur"), x1, y1, x2, y2, 9498256, 4);
}

} // namespace

TEST(ClavierCanevas, SupprSansChoixNEffaceRien)
{
    for (const qint16 choisi : {qint16(0), qint16(-1), qint16(1)}) {
        SCOPED_TRACE(choisi);
        ÉditeurEssai e;
        Ajoute(e.plan, Mur(0, 0, 1000, 0));
        e.plan.ObjetSélectionné = choisi; // laissé par le survol ou la gomme, sans clic
        e.touche(Code(CodeTouche::Suppr));
        EXPECT_EQ(e.objets(), 1);
        EXPECT_TRUE(e.port.messagesScriptés.montrés().isEmpty());
    }
}

TEST(ClavierCanevas, SupprDUnTube)
{
    struct Cas {
        double boucles;
        bool calculActif;
    };
    for (const Cas& c : {Cas{1, false}, Cas{3, true}, Cas{0, false}}) {
        SCOPED_TRACE(c.boucles);
        ÉditeurEssai e;
        Ajoute(e.plan, Polyligne(TypesObjets::Tube, {{0, 0}, {500, 0}, {500, 300}}));
        e.plan.ObjetBoucle[1] = QStringLiteral("Boucle 1-16/20-0-");
        e.plan.NombreBoucles = c.boucles;
        e.clicPlan(250, 0);
        ASSERT_EQ(e.é().sélection.objet, 1);
        // La question de l'effacement a Non par défaut : Oui.
        e.port.messagesScriptés.prévoit(RéponseMessage::Oui);
        e.touche(Code(CodeTouche::Suppr));
        EXPECT_EQ(e.objets(), 0);
        EXPECT_EQ(e.plan.NombreBoucles, std::max(0.0, c.boucles - 1)); // jamais sous 0
    }
}

TEST(ClavierCanevas, ÉchapLaisseLeCanevasAuRepos)
{
    // Une seule touche Échap, quel que soit l'état : plus de commande, de sélection, de
    // mode de vue, d'enveloppe en attente ; le patron vide.
    ÉditeurEssai e;
    Ajoute(e.plan, Polyligne(TypesObjets::Surface, {{0, 0}, {1000, 0}, {1000, 800}, {0, 800}, {0, 0}}, 2330219));
    e.presse(B::Tube);
    e.clicPlan(100, 100);
    e.clicPlan(300, 100);
    e.presse(B::TubeDansLocal);
    e.clicPlan(300, 500);
    e.presse(B::ZoomPlus);
    e.touche(CodeTouche::Échap);
    const ÉtatÉditeur& é = e.é();
    EXPECT_TRUE(é.commande.PrimitiveCourante.isEmpty());
    EXPECT_EQ(é.commande.EtapeSaisie, 0);
    EXPECT_EQ(é.commande.ModeCurseur, CurseurVue::Aucun);
    EXPECT_TRUE(é.sélection.estVide());
    EXPECT_EQ(e.plan.travail.TraceEnveloppe, 0);
    EXPECT_TRUE(e.plan.travail.EnveloppeX1.isEmpty());
    EXPECT_TRUE(e.plan.ObjetX1.at(e.plan.IndiceObjetEnCours()).texte().isEmpty());
    EXPECT_EQ(e.plan.ObjetSélectionné, 0);
    EXPECT_EQ(e.plan.drapeaux.EtatTraitement, 0);
    EXPECT_EQ(e.port.aide, AideRepos());
    EXPECT_FALSE(é.boîte.visible);
    EXPECT_EQ(e.objets(), 1);
}

TEST(ClavierCanevas, CôtéSurlignéDUnePièceDeCouleurHorsDes32Bits)
{
    // Une couleur d'objet lue d'un dessin hors des 32 bits (« 1e300 ») : le côté se
    // surligne en noir, sans conversion indéfinie.
    ÉditeurEssai e;
    Ajoute(e.plan, Polyligne(TypesObjets::Surface, {{0, 0}, {1000, 0}, {1000, 800}, {0, 800}, {0, 0}}, 2330219));
    e.plan.ObjetCouleur[1] = Valeur(1e300);
    SegmentCanevas ligne;
    int début = 0;
    const QPointF p = e.canevas(1000, 400);
    EXPECT_FALSE(e.session.Picture2ObjetAimant(p.x(), p.y(), ligne, début));
    ASSERT_EQ(e.é().SurfaceSélectionnée, 1);
    const QList<OpérationDessin> traits = e.couches.suivi.opérations(OpérationDessin::Genre::Ligne);
    ASSERT_FALSE(traits.isEmpty());
    for (const OpérationDessin& t : traits)
        EXPECT_EQ(t.couleur, Couleurs::Noir);
}

TEST(ClavierCanevas, FlèchesSurLesCôtésDUnePièce)
{
    ÉditeurEssai e;
    Ajoute(e.plan, Polyligne(TypesObjets::Surface, {{0, 0}, {1000, 0}, {1000, 800}, {0, 800}, {0, 0}}, 2330219));
    e.plan.ObjetPièce[1] = QStringLiteral("4-1-Pièce 1-0.20-20- - - - -0-0-0.50-0.90-5.00-2-0-0.30-0.30-0.30-0.30-");
    const QString suffixe = QStringLiteral(". C'est le côté d'alignement de la grille de sol.");
    // Le côté 2 touché par la recherche de l'aimant.
    SegmentCanevas ligne;
    int début = 0;
    const QPointF p = e.canevas(1000, 400);
    EXPECT_FALSE(e.session.Picture2ObjetAimant(p.x(), p.y(), ligne, début));
    ASSERT_EQ(e.é().SurfaceSélectionnée, 1);
    ASSERT_EQ(e.é().sélection.segment, 2);
    EXPECT_EQ(Champ(e.plan.ObjetPièce.at(1), 2), QStringLiteral("2"));

    e.touche(Code(CodeTouche::Droite));
    EXPECT_EQ(e.port.aide, QStringLiteral("Élément sélectionné : Surface ; Tronçon : 3") + suffixe);
    EXPECT_EQ(e.é().sélection.segment, 3);
    EXPECT_EQ(Champ(e.plan.ObjetPièce.at(1), 1), QStringLiteral("4"));
    EXPECT_EQ(Champ(e.plan.ObjetPièce.at(1), 2), QStringLiteral("3"));
    EXPECT_TRUE(e.plan.ObjetPièce.at(1).endsWith(QStringLiteral("0.30-0.30-0.30-0.30-")));
    EXPECT_EQ(e.propriétés.texte(6, 0), QStringLiteral("Sélection (m) : "));
    EXPECT_EQ(e.propriétés.texte(6, 1), QStringLiteral("10.000"));
    EXPECT_EQ(e.propriétés.texte(7, 1), QStringLiteral("180.000"));
    e.touche(Code(CodeTouche::Droite));
    e.touche(Code(CodeTouche::Droite)); // sur le dernier : il reste
    EXPECT_EQ(e.port.aide, QStringLiteral("Élément sélectionné : Surface ; Tronçon : 4") + suffixe);
    EXPECT_EQ(Champ(e.plan.ObjetPièce.at(1), 2), QStringLiteral("4"));
    for (int i = 0; i < 4; ++i)
        e.touche(Code(CodeTouche::Gauche));
    EXPECT_EQ(e.port.aide, QStringLiteral("Élément sélectionné : Surface ; Tronçon : 1") + suffixe);
    EXPECT_EQ(e.é().sélection.segment, 1);

    // Le segment surligné n'est plus à sa place : la flèche vide seulement la sélection.
    e.plan.ObjetX1[1] = Valeur(QStringLiteral("5$1000$1000$0$"));
    e.touche(Code(CodeTouche::Droite));
    EXPECT_TRUE(e.é().sélection.estVide());
    EXPECT_EQ(Champ(e.plan.ObjetPièce.at(1), 2), QStringLiteral("1"));
}

TEST(ClavierCanevas, CF3F8EtTab)
{
    ÉditeurEssai e;
    // « C » sans commande : le texte de la boîte seul change.
    e.touche(Code(CodeTouche::C), 'c');
    EXPECT_EQ(e.é().boîte.texte, QStringLiteral("c"));
    EXPECT_EQ(e.objets(), 0);
    // F3 sur le canevas, comme dans la boîte : l'aimant armé aux extrémités, l'étiquette en
    // gras ; F3 encore les désarme ensemble. F8 : l'angle droit.
    e.touche(Code(CodeTouche::F3));
    EXPECT_TRUE(e.é().AimantEnGras);
    EXPECT_EQ(e.é().ModeAimant, GenreAimant::Extrémité);
    e.touche(Code(CodeTouche::F3));
    EXPECT_FALSE(e.é().AimantEnGras);
    EXPECT_EQ(e.é().ModeAimant, GenreAimant::Aucun);
    e.touche(Code(CodeTouche::F3));
    e.touche(Code(CodeTouche::F8));
    EXPECT_EQ(e.é().ModeOrtho, 0);
    e.touche(Code(CodeTouche::F8));
    EXPECT_EQ(e.é().ModeOrtho, 1);

    // Tab sur un mur choisi : il devient cloison, et le dialogue des parois s'ouvre ; Tab
    // encore : mur extérieur.
    Ajoute(e.plan, Mur(0, 0, 1000, 0));
    e.touche(Code(CodeTouche::F3)); // l'aimant désarmé pour le clic de sélection
    e.clicPlan(500, 0);
    e.session.Picture2_Validate(CodeTouche::Tabulation);
    EXPECT_EQ(e.plan.ObjetType.at(1).texte(), TypesObjets::Cloison);
    EXPECT_EQ(e.plan.ObjetFamille.at(1), QStringLiteral("Cloison"));
    EXPECT_EQ(e.plan.ObjetCouleur.at(1).nombre(), 14772545);
    EXPECT_EQ(e.plan.ObjetEpaisseur.at(1).nombre(), 2);
    EXPECT_EQ(e.port.dialoguesParoi, QList<int>{1});
    EXPECT_EQ(e.é().focus, FocusÉditeur::Canevas);
    e.session.Picture2_Validate(CodeTouche::Tabulation);
    EXPECT_EQ(e.plan.ObjetType.at(1).texte(), TypesObjets::MurExtérieur);
    EXPECT_EQ(e.plan.ObjetFamille.at(1), QStringLiteral("Mur"));
    EXPECT_EQ(e.plan.ObjetCouleur.at(1).nombre(), 9498256);
    EXPECT_EQ(e.plan.ObjetEpaisseur.at(1).nombre(), 4);
}

TEST(BoîteFlottanteSaisie, TouchesDeLaBoîte)
{
    ÉditeurEssai e;
    e.presse(B::MurExtérieur);
    e.clicPlan(0, 0);
    e.bouge(e.canevas(0, -240));
    ASSERT_EQ(e.é().focus, FocusÉditeur::Boîte);
    ASSERT_EQ(e.é().boîte.texte, QStringLiteral("90.00° ; 2.40 m"));
    // Le champ de la longueur est choisi ; les flèches passent d'un champ à l'autre.
    EXPECT_EQ(e.é().boîte.débutSélection, 9);
    EXPECT_EQ(e.é().boîte.longueurSélection, 4);
    e.touche(Code(CodeTouche::Droite));
    EXPECT_EQ(e.é().boîte.débutSélection, 0);
    EXPECT_EQ(e.é().boîte.longueurSélection, 5);
    e.touche(Code(CodeTouche::Droite));
    EXPECT_EQ(e.é().boîte.débutSélection, 9);
    // « - » : la première touche remplace la valeur du champ choisi, qui est tapé.
    e.touche(189, '-');
    EXPECT_EQ(e.é().boîte.texte, QStringLiteral("90.00° ; - m"));
    EXPECT_EQ(e.é().LongueurTapée, 1);
    EXPECT_EQ(e.é().AngleTapé, 0);
    // Une lettre n'est pas écartée : elle commence la lecture entière, que la boîte montre
    // telle qu'elle est tapée (ce qui a été tapé dans le champ en tête) et que Entrée lira
    // ou refusera. Le retour arrière efface le caractère qui précède.
    e.touche('K', 'k');
    EXPECT_EQ(e.é().boîte.texte, QStringLiteral("-k"));
    EXPECT_TRUE(e.é().lectureTapée());
    e.touche(Code(CodeTouche::RetourArrière), 8);
    EXPECT_EQ(e.é().boîte.texte, QStringLiteral("-"));
    // Échap : les deux champs suivent de nouveau le pointeur ; la commande continue.
    e.touche(CodeTouche::Échap);
    EXPECT_EQ(e.é().LongueurTapée, 0);
    EXPECT_EQ(e.com().EtapeSaisie, 1);
    // Ctrl pendant un mur : rien n'est gardé pour un rectangle, et une touche qui n'écrit
    // rien ne fige pas la lecture (ce qui est tapé l'emporterait sur l'aimant).
    e.touche(Code(CodeTouche::Ctrl));
    EXPECT_EQ(e.com().ToucheEnfoncée, 0);
    EXPECT_EQ(e.é().LongueurTapée, 0);
    // F3 dans la boîte arme l'aimant d'extrémité avec l'étiquette, ou le désarme.
    e.touche(Code(CodeTouche::F3));
    EXPECT_TRUE(e.é().AimantEnGras);
    EXPECT_EQ(e.é().ModeAimant, GenreAimant::Extrémité);
    e.touche(Code(CodeTouche::F3));
    EXPECT_FALSE(e.é().AimantEnGras);
    EXPECT_EQ(e.é().ModeAimant, GenreAimant::Aucun);
    // Le bouton droit sur la boîte la cache et rend le focus au canevas.
    e.session.Text2_MouseDown(BoutonSouris::Droit);
    EXPECT_FALSE(e.é().boîte.visible);
    EXPECT_EQ(e.é().focus, FocusÉditeur::Canevas);
}

TEST(BoîteFlottanteSaisie, ÉchapSansRienDeTapéLaisseLeCanevasAuRepos)
{
    ÉditeurEssai e;
    e.presse(B::MurExtérieur);
    e.clicPlan(0, 0);
    e.bouge(e.canevas(0, -240));
    ASSERT_EQ(e.é().focus, FocusÉditeur::Boîte);
    e.touche(CodeTouche::Échap);
    EXPECT_TRUE(e.com().PrimitiveCourante.isEmpty());
    EXPECT_EQ(e.com().EtapeSaisie, 0);
    EXPECT_FALSE(e.é().boîte.visible);
    EXPECT_EQ(e.é().focus, FocusÉditeur::Canevas);
    EXPECT_EQ(e.port.aide, AideRepos());
    EXPECT_EQ(e.objets(), 0);
}

TEST(BoîteFlottanteSaisie, CtrlPendantUneSurfaceEtTabPendantUneChaîne)
{
    ÉditeurEssai e;
    e.presse(B::Surface);
    e.clicPlan(0, 0);
    e.bouge(e.canevas(300, 300));
    ASSERT_EQ(e.é().focus, FocusÉditeur::Boîte);
    e.touche(Code(CodeTouche::Ctrl));
    EXPECT_EQ(e.com().ToucheEnfoncée, 17);
    EXPECT_EQ(e.é().LongueurTapée, 0);

    // Tab dans la boîte pendant une chaîne de murs : les segments suivants sont des cloisons.
    ÉditeurEssai f;
    f.presse(B::MurExtérieur);
    f.clicPlan(0, 0);
    f.clicPlan(500, 0);
    f.session.Text2_Validate(CodeTouche::Tabulation);
    const int patron = f.plan.IndiceObjetEnCours();
    EXPECT_EQ(f.plan.ObjetType.at(patron).texte(), TypesObjets::Cloison);
    EXPECT_EQ(f.plan.communs.CouleurCourante, 14772545);
    f.clicPlan(500, 400);
    EXPECT_EQ(f.plan.ObjetType.at(2).texte(), TypesObjets::Cloison);
    EXPECT_EQ(f.plan.ObjetCouleur.at(2).nombre(), 14772545);
    EXPECT_EQ(f.plan.ObjetEpaisseur.at(2).nombre(), 2);
    // Tab encore : des murs extérieurs.
    f.session.Text2_Validate(CodeTouche::Tabulation);
    f.clicPlan(0, 400);
    EXPECT_EQ(f.plan.ObjetType.at(3).texte(), TypesObjets::MurExtérieur);
    EXPECT_EQ(f.plan.ObjetCouleur.at(3).nombre(), 9498256);
}

// Un angle ou une longueur tapés qui ne se lisent pas, puis Entrée : un message qui nomme
// le champ le refuse (ou, pour un champ vidé, dit la partie qui manque et la forme de la
// boîte), aucun mur n'est posé (ni sous le pointeur, ni au nombre de tête du
// texte), la boîte suit de nouveau l'élastique ; une longueur qui se lit pose le mur.
TEST(BoîteFlottanteSaisie, EntréeRefuseCeQuiNeSeLitPas)
{
    const struct {
        const char* texte;
        const char* refus;
    } cas[] = {
        {"33.69° ; 0.00 m", "« Longueur (m) » : 0 m n'est pas une valeur possible."},
        {"0.00° ; 2..5 m", "« Longueur (m) » : « 2..5 » n'est pas un nombre."},
        {"0.00° ; 1/2 m", "« Longueur (m) » : « 1/2 » n'est pas un nombre."},
        // Un champ vidé : la partie qui manque, dite avec la forme de la boîte.
        {"0.00° ;  m", "« 0.00° ;  m » : la longueur manque après le « ; ».\nLa boîte se lit « angle° ; longueur m »"},
        {"° ; 2.50 m", "« ° ; 2.50 m » : l'angle manque avant le « ; ».\nLa boîte se lit « angle° ; longueur m »"},
        {"9,0,5° ; 2.50 m", "« Angle (°) » : « 9,0,5 » n'est pas un nombre."},
        {"400° ; 2.50 m", "« Angle (°) » : 400 ° n'est pas une valeur possible."},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        ÉditeurEssai e;
        e.presse(B::MurExtérieur);
        e.clicPlan(0, 0);
        e.bouge(e.canevas(300, 200));
        e.é().boîte.texte = QString::fromUtf8(c.texte);
        e.é().AngleTapé = e.é().LongueurTapée = 1;
        e.touche(CodeTouche::Entrée);
        EXPECT_EQ(e.objets(), 0);
        ASSERT_EQ(e.port.messagesScriptés.montrés().size(), 1);
        EXPECT_TRUE(e.port.messagesScriptés.montrés().front().texte.startsWith(QString::fromUtf8(c.refus)))
            << e.port.messagesScriptés.montrés().front().texte.toStdString();
        EXPECT_EQ(e.é().AngleTapé, 0);
        EXPECT_EQ(e.é().LongueurTapée, 0);
        EXPECT_EQ(e.é().commande.EtapeSaisie, 1);
    }
    ÉditeurEssai e;
    e.presse(B::MurExtérieur);
    e.clicPlan(0, 0);
    e.bouge(e.canevas(300, 200));
    e.é().boîte.texte = QStringLiteral("0.00° ; 2,5 m");
    e.é().LongueurTapée = 1;
    e.touche(CodeTouche::Entrée);
    // Le mur de 2.50 m suit l'angle de l'élastique, vers le pointeur.
    ASSERT_EQ(e.objets(), 1);
    EXPECT_NEAR(std::hypot(e.plan.ObjetX2.at(1).nombre(), e.plan.ObjetY2.at(1).nombre()), 250, 1e-3);
    EXPECT_TRUE(e.port.messagesScriptés.montrés().isEmpty());
}

TEST(Minuterie, TexteEtPlaceDeLaBoîte)
{
    ÉditeurEssai e;
    e.presse(B::MurExtérieur);
    // Sans point de départ : le texte se refait, la boîte ne se montre pas.
    e.bouge(e.canevas(300, 300));
    EXPECT_FALSE(e.é().boîte.visible);
    EXPECT_EQ(e.é().boîte.texte, TexteLectureVide());
    e.clicPlan(0, 0);
    // 45° et 3,50 m.
    const double d = 350 / std::sqrt(2.0);
    e.bouge(e.canevas(d, -d));
    EXPECT_EQ(e.é().boîte.texte, QStringLiteral("45.00° ; 3.50 m"));
    EXPECT_TRUE(e.é().boîte.visible);
    const QPointF p = e.canevas(d, -d);
    EXPECT_DOUBLE_EQ(e.é().boîte.gauche, float(p.x()) + 180.0);
    EXPECT_DOUBLE_EQ(e.é().boîte.haut, float(p.y()) + 180.0);
    // La largeur est celle du texte montré et d'une lettre « m » de plus.
    EXPECT_EQ(e.é().boîte.largeur, e.port.largeurTexteBoîte(QStringLiteral("45.00° ; 3.50 mm")));
    // Près du bord droit et du bas du canevas : à gauche et au-dessus.
    e.bouge({14900, 11900});
    EXPECT_DOUBLE_EQ(e.é().boîte.gauche, 14900 - 180 - e.é().boîte.largeur);
    EXPECT_DOUBLE_EQ(e.é().boîte.haut, 11900 - 180 - e.é().boîte.hauteur - 50);

    // La souris au repos : la boîte garde texte et place et reprend le focus.
    e.é().focus = FocusÉditeur::Canevas;
    const BoîteFlottante avant = e.é().boîte;
    e.session.Timer1_Timer();
    EXPECT_EQ(e.é().boîte.texte, avant.texte);
    EXPECT_EQ(e.é().boîte.gauche, avant.gauche);
    EXPECT_EQ(e.é().focus, FocusÉditeur::Boîte);
}

TEST(Minuterie, ChampsTapésEtBoîteFigée)
{
    ÉditeurEssai e;
    e.presse(B::MurExtérieur);
    e.clicPlan(0, 0);
    e.bouge(e.canevas(200, 0));
    // L'angle tapé : il reste, la longueur suit, le point d'insertion avant « ° ».
    e.touche(Code(CodeTouche::Gauche));
    e.tape(QStringLiteral("30"));
    e.bouge(e.canevas(300, 0));
    EXPECT_EQ(e.é().boîte.texte, QStringLiteral("30° ; 3.00 m"));
    EXPECT_EQ(e.é().boîte.curseur(), 2);
    EXPECT_EQ(e.é().boîte.longueurSélection, 0);
    // Les deux tapés : le texte ne change plus, seule la place suit.
    e.touche(Code(CodeTouche::Droite));
    e.tape(QStringLiteral("4"));
    e.bouge(e.canevas(500, 100));
    EXPECT_EQ(e.é().boîte.texte, QStringLiteral("30° ; 4 m"));
    EXPECT_EQ(e.é().boîte.curseur(), int(e.é().boîte.texte.size()) - 2);
    // Figée (`SuiviSouris`) : ni texte ni place ne changent.
    e.com().SuiviSouris = 1;
    const BoîteFlottante avant = e.é().boîte;
    e.bouge(e.canevas(900, 900));
    EXPECT_EQ(e.é().boîte.gauche, avant.gauche);
    EXPECT_EQ(e.é().boîte.texte, avant.texte);
}

TEST(AnnulationPoint, TroisCôtésRepris)
{
    ÉditeurEssai e;
    e.presse(B::Surface);
    e.presse(B::AimantExtrémité);
    e.é().ModeAimant = GenreAimant::Aucun;
    for (const QPointF& p : {QPointF(0, 0), QPointF(400, 0), QPointF(400, 300), QPointF(0, 300)})
        e.clicPlan(p.x(), p.y());
    const int k = e.plan.IndiceObjetEnCours();
    const qsizetype redessins = e.couches.redessinsDuPlan();
    e.touche(Code(CodeTouche::U), 'u');
    EXPECT_EQ(e.liste(e.plan.ObjetX1, k), (QList<double>{0, 400}));
    EXPECT_EQ(e.plan.travail.PointDépartX.nombre(), e.canevas(400, 300).x());
    EXPECT_EQ(e.é().PointPrécédentX, e.canevas(400, 0).x()); // le début du côté qui est le dernier
    EXPECT_EQ(e.couches.redessinsDuPlan(), redessins + 1);
    e.touche(Code(CodeTouche::U), 'u');
    EXPECT_EQ(e.liste(e.plan.ObjetX1, k), QList<double>{0});
    e.touche(Code(CodeTouche::U), 'u');
    // Le dernier côté parti : la commande finit, sans redessin.
    EXPECT_TRUE(e.plan.ObjetX1.at(k).texte().isEmpty());
    EXPECT_TRUE(e.plan.ObjetY2.at(k).texte().isEmpty());
    EXPECT_TRUE(e.com().PrimitiveCourante.isEmpty());
    EXPECT_EQ(e.com().EtapeSaisie, 0);
    EXPECT_EQ(e.couches.redessinsDuPlan(), redessins + 2);

    // « U » juste après le premier clic : la commande finit, rien ne change.
    ÉditeurEssai f;
    f.presse(B::Tube);
    f.clicPlan(0, 0);
    f.touche(Code(CodeTouche::U), 'u');
    EXPECT_TRUE(f.com().PrimitiveCourante.isEmpty());
    EXPECT_TRUE(f.plan.ObjetX1.at(f.plan.IndiceObjetEnCours()).texte().isEmpty());
    // « U » sans polyligne en cours ni tube pointé : rien.
    f.touche(Code(CodeTouche::U), 'u');
    EXPECT_EQ(f.objets(), 0);
}

TEST(AnnulationPoint, CôtésDeLEnveloppe)
{
    ÉditeurEssai e;
    Ajoute(e.plan, Polyligne(TypesObjets::Surface, {{0, 0}, {1000, 0}, {1000, 800}, {0, 800}, {0, 0}}, 2330219));
    e.presse(B::Tube);
    e.clicPlan(-300, 100);
    e.clicPlan(100, 100);
    e.presse(B::TubeDansLocal);
    e.clicPlan(800, 100);
    e.clicPlan(800, 600);
    const QString tube = e.plan.ObjetX1.at(e.plan.IndiceObjetEnCours()).texte();
    e.touche(Code(CodeTouche::U), 'u');
    EXPECT_EQ(NombreEntrées(e.plan.travail.EnveloppeX1), 1);
    EXPECT_EQ(e.plan.travail.PointDépartY.nombre(), e.canevas(800, 100).y());
    e.touche(Code(CodeTouche::U), 'u');
    EXPECT_TRUE(e.plan.travail.EnveloppeX1.isEmpty());
    EXPECT_EQ(e.plan.travail.TraceEnveloppe, 0);
    EXPECT_EQ(e.port.extinctions.last(), B::Tube);
    // Le tube n'a pas bougé ; le « U » suivant reprend son propre dernier point.
    EXPECT_EQ(e.plan.ObjetX1.at(e.plan.IndiceObjetEnCours()).texte(), tube);
    EXPECT_EQ(e.com().PrimitiveCourante, Primitives::PolyLigne);
    e.touche(Code(CodeTouche::U), 'u');
    EXPECT_TRUE(e.com().PrimitiveCourante.isEmpty());
}

TEST(AnnulationPoint, TubeRepris)
{
    ÉditeurEssai e;
    Ajoute(e.plan, Mur(0, 1000, 1000, 1000));
    Ajoute(e.plan, Polyligne(TypesObjets::Tube, {{0, 0}, {500, 0}, {500, 300}, {0, 0}}));
    e.plan.ObjetBoucle[2] = QStringLiteral("Boucle 1-16/20-0-");
    Ajoute(e.plan, Mur(0, 2000, 1000, 2000));
    e.clicPlan(250, 0); // le tube choisi
    ASSERT_EQ(e.é().IndiceObjetPointé, 2);
    e.touche(Code(CodeTouche::U), 'u');
    // Le tube reprend, moins son dernier côté ; il se prolonge dans son propre emplacement.
    EXPECT_EQ(e.com().PrimitiveCourante, Primitives::PolyLigne);
    EXPECT_EQ(e.com().EtapeSaisie, 1);
    EXPECT_EQ(NombreEntrées(e.plan.ObjetX1.at(2).texte()), 2);
    EXPECT_EQ(e.é().PremierPointX, e.canevas(0, 0).x());
    EXPECT_EQ(e.objets(), 3);
    e.clicPlan(500, 500);
    e.clicPlan(0, 500, BoutonSouris::Droit);
    // Fini : pas d'objet fantôme, le patron à sa place, rien de choisi.
    EXPECT_EQ(e.objets(), 3);
    EXPECT_EQ(e.liste(e.plan.ObjetX1, 2), (QList<double>{0, 500, 500, 500}));
    EXPECT_EQ(e.liste(e.plan.ObjetY2, 2), (QList<double>{0, 300, 500, 0}));
    EXPECT_EQ(e.plan.ObjetType.at(3).texte(), TypesObjets::MurExtérieur);
    EXPECT_EQ(e.é().TubeRepris, 0);
    EXPECT_EQ(e.plan.ObjetSélectionné, 0);

    // Une reprise annulée par Échap rend au tube ses côtés.
    const QString avant = e.plan.ObjetX1.at(2).texte();
    e.clicPlan(250, 0);
    e.touche(Code(CodeTouche::U), 'u');
    e.touche(CodeTouche::Échap);
    EXPECT_EQ(e.plan.ObjetX1.at(2).texte(), avant);
    EXPECT_EQ(e.é().TubeRepris, 0);

    // Reprendre un tube d'un seul côté, puis U : il garde ce côté, le mur suivant reste.
    ÉditeurEssai f;
    Ajoute(f.plan, Polyligne(TypesObjets::Tube, {{0, 0}, {500, 0}, {500, 300}}));
    f.plan.ObjetBoucle[1] = QStringLiteral("Boucle 1-16/20-0-");
    Ajoute(f.plan, Mur(0, 2000, 1000, 2000));
    f.clicPlan(250, 0);
    f.touche(Code(CodeTouche::U), 'u'); // reprise : le côté (500, 0)–(500, 300) part
    ASSERT_EQ(NombreEntrées(f.plan.ObjetX1.at(1).texte()), 1);
    f.touche(Code(CodeTouche::U), 'u'); // plus qu'un côté : la reprise s'arrête là
    EXPECT_EQ(NombreEntrées(f.plan.ObjetX1.at(1).texte()), 1);
    EXPECT_TRUE(f.com().PrimitiveCourante.isEmpty());
    EXPECT_EQ(f.é().TubeRepris, 0);
    // La commande suivante ne touche ni au tube ni au mur.
    f.presse(B::MurExtérieur);
    f.clicPlan(0, 3000);
    f.clicPlan(500, 3000);
    EXPECT_EQ(f.objets(), 3);
    EXPECT_EQ(NombreEntrées(f.plan.ObjetX1.at(1).texte()), 1);
    EXPECT_EQ(f.plan.ObjetY1.at(2).nombre(), 2000);
}

} // namespace essai_clavier
