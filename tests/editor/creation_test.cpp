// La création des lignes et des polylignes : l'angle et la longueur de la boîte, l'aimant
// qui l'emporte sur la boîte, la fermeture d'une chaîne, les refus d'un segment nul et
// d'une pièce de moins de trois côtés, la fermeture d'une surface avec son premier
// enregistrement de pièce, les tubes et l'enveloppe d'une boucle.

#include "editeur_essai.h"
#include "plan_essai.h"

#include "core/enregistrement_piece.h"
#include "core/genres_objets.h"

#include <cmath>

namespace {

using B = BoutonBarre;

// Un mur commencé en (0, 0) ; le pointeur est ensuite amené en `pointeur` (plan) et la
// minuterie passe, comme avant un clic.
void MurCommencé(ÉditeurEssai& e, QPointF pointeur)
{
    e.presse(B::MurExtérieur);
    e.clicPlan(0, 0);
    e.bouge(e.canevas(pointeur.x(), pointeur.y()));
}

// Le point où le pointeur est en ce moment, sur le canevas.
void ClicSurPlace(ÉditeurEssai& e, BoutonSouris b = BoutonSouris::Gauche)
{
    e.session.Picture2_MouseDown(b, 0, e.é().SourisX, e.é().SourisY);
    e.session.Picture2_MouseUp(b, 0, e.é().SourisX, e.é().SourisY);
}

QList<double> Liste(const ÉditeurEssai& e, const QList<Valeur>& tableau, int k)
{
    return e.liste(tableau, k);
}

} // namespace

TEST(CréationLigne, AngleEtLongueurDeLaBoîte)
{
    struct Cas {
        const char* quoi;
        QPointF pointeur;             // plan
        std::optional<QString> tapé;  // le texte de la boîte, tapé en entier
        QPointF fin;                  // plan
    };
    const QList<Cas> cas = {
        {"90.00° et 3.00 m : 300 unités vers le haut", {0, -300}, std::nullopt, {0, -300}},
        {"la lecture arrondie l'emporte sur le pointeur", {251.3, -55.6}, std::nullopt,
         {257 * std::cos(12.48 * M_PI / 180), -257 * std::sin(12.48 * M_PI / 180)}},
        {"12.34° et 2.57 m tapés", {100, 100}, QStringLiteral("12.34° ; 2.57 m"),
         {257 * std::cos(12.34 * M_PI / 180), -257 * std::sin(12.34 * M_PI / 180)}},
        {"virgule décimale", {100, 100}, QStringLiteral("12,34° ; 2,57 m"),
         {257 * std::cos(12.34 * M_PI / 180), -257 * std::sin(12.34 * M_PI / 180)}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        ÉditeurEssai e;
        MurCommencé(e, c.pointeur);
        if (c.tapé) {
            e.é().boîte.texte = *c.tapé;
            e.é().AngleTapé = 1;
            e.é().LongueurTapée = 1;
        }
        ClicSurPlace(e);
        ASSERT_EQ(e.objets(), 1);
        EXPECT_NEAR(e.plan.ObjetX2.at(1).nombre(), c.fin.x(), 0.01);
        EXPECT_NEAR(e.plan.ObjetY2.at(1).nombre(), c.fin.y(), 0.01);
        // Ni l'angle ni la longueur ne restent tapés ; la boîte se cache.
        EXPECT_EQ(e.é().AngleTapé, 0);
        EXPECT_EQ(e.é().LongueurTapée, 0);
        EXPECT_FALSE(e.é().boîte.visible);
    }
    // 90.00° et 3.00 m : la longueur courante finit à 3 × Zoom.
    ÉditeurEssai e;
    MurCommencé(e, {0, -300});
    ClicSurPlace(e);
    EXPECT_DOUBLE_EQ(e.é().LongueurCourante, 15);
}

TEST(CréationLigne, LaLongueurTapéeGardeLAngleQuiSuitLePointeur)
{
    ÉditeurEssai e;
    MurCommencé(e, {0, -240});
    // La boîte montre 90.00° et 2.40 m, la longueur choisie : « 5 » puis Entrée.
    ASSERT_EQ(e.é().boîte.texte, QStringLiteral("90.00° ; 2.40 m"));
    ASSERT_EQ(e.é().focus, FocusÉditeur::Boîte);
    e.tape(QStringLiteral("5"));
    EXPECT_EQ(e.é().boîte.texte, QStringLiteral("90.00° ; 5 m"));
    EXPECT_EQ(e.é().LongueurTapée, 1);
    // Le pointeur tourne : l'angle suit, la longueur tapée reste.
    e.bouge(e.canevas(-100, 0));
    EXPECT_EQ(e.é().boîte.texte, QStringLiteral("180.00° ; 5 m"));
    e.touche(CodeTouche::Entrée);
    ASSERT_EQ(e.objets(), 1);
    EXPECT_NEAR(e.plan.ObjetX2.at(1).nombre(), -500, 0.01);
    EXPECT_NEAR(e.plan.ObjetY2.at(1).nombre(), 0, 0.01);
}

// L'aimant armé (ici aux extrémités, près du bout (700, 300) d'une cloison), pour chaque
// commande de dessin : le clic, ou Entrée sans rien de tapé, pose le point accroché ; un
// angle et une longueur tapés dans la boîte l'emportent, au clic comme à Entrée ; Échap
// les efface et l'accroche revient ; une longueur qui ne se lit pas est refusée par son
// message, sans point posé, et l'aimant reste armé pour le point à venir.
TEST(CréationLigne, CeQuiEstTapéLEmporteSurLAimant)
{
    struct Commande {
        const char* nom;
        B bouton;
        QPointF accroché; // le point accroché (plan) ; un tube double le met d'équerre sur la cloison
    };
    const QList<Commande> commandes = {
        {"mur extérieur", B::MurExtérieur, {700, 300}}, {"cloison", B::Cloison, {700, 300}},
        {"épure", B::Épure, {700, 300}},               {"surface", B::Surface, {700, 300}},
        {"tube", B::Tube, {700, 300}},                 {"tube double", B::DeuxTubes, {700, 0}},
    };
    enum class Geste { Clic, Entrée };
    struct Cas {
        const char* quoi;
        QString tapé;       // tapé dans la boîte : l'angle, puis la longueur ; rien : ""
        bool échap;         // Échap après la frappe
        Geste geste;
        std::optional<QPointF> posé; // rien : le point accroché
        QString refus;      // le début du message, quand la saisie est refusée
        bool modificateurs = false; // Maj, Ctrl et Alt pressées avant le geste
    };
    const QList<Cas> cas = {
        {"rien de tapé, clic", {}, false, Geste::Clic, std::nullopt, {}},
        {"rien de tapé, Entrée", {}, false, Geste::Entrée, std::nullopt, {}},
        {"0° et 3 m tapés, Entrée", QStringLiteral("0|3"), false, Geste::Entrée, QPointF(300, 0), {}},
        {"0° et 3 m tapés, clic", QStringLiteral("0|3"), false, Geste::Clic, QPointF(300, 0), {}},
        {"180° et 4.2 m tapés, Entrée", QStringLiteral("180|4.2"), false, Geste::Entrée, QPointF(-420, 0), {}},
        {"tapé puis Échap, clic", QStringLiteral("0|3"), true, Geste::Clic, std::nullopt, {}},
        {"0 m tapé, Entrée : refusé", QStringLiteral("0|0"), false, Geste::Entrée, std::nullopt,
         QStringLiteral("« Longueur (m) » : 0 m n'est pas une valeur possible.")},
        // Une touche qui n'écrit rien ne fige pas la lecture : le point reste accroché.
        {"Maj, Ctrl et Alt pressées, clic", {}, false, Geste::Clic, std::nullopt, {}, true},
    };
    for (const Commande& commande : commandes)
        for (const Cas& c : cas) {
            SCOPED_TRACE(std::string(commande.nom) + " : " + c.quoi);
            ÉditeurEssai e;
            Ajoute(e.plan, Ligne(TypesObjets::Cloison, QStringLiteral("Cloison"), 700, 300, 700, 900, 14772545, 2));
            e.presse(commande.bouton);
            e.clicPlan(0, 0);
            e.presse(B::AimantExtrémité);
            const QPointF pointeur = e.canevas(720, 320);
            e.bouge(pointeur);
            ASSERT_EQ(e.é().focus, FocusÉditeur::Boîte);
            if (!c.tapé.isEmpty()) {
                const QStringList champs = c.tapé.split(u'|');
                e.touche(Code(CodeTouche::Droite)); // le champ de l'angle
                e.tape(champs[0]);
                e.touche(Code(CodeTouche::Droite)); // celui de la longueur
                e.tape(champs[1]);
                EXPECT_EQ(e.é().boîte.texte, QStringLiteral("%1° ; %2 m").arg(champs[0], champs[1]));
            }
            if (c.échap)
                e.touche(CodeTouche::Échap);
            if (c.modificateurs)
                for (CodeTouche t : {CodeTouche::Majuscule, CodeTouche::Ctrl, CodeTouche::Alt})
                    e.touche(t);
            e.bouge(pointeur + QPointF(1, 0));
            if (c.geste == Geste::Entrée)
                e.touche(CodeTouche::Entrée);
            else
                e.clic(pointeur + QPointF(1, 0));

            const bool ligne = commande.bouton == B::MurExtérieur || commande.bouton == B::Cloison
                               || commande.bouton == B::Épure;
            const int k = ligne ? 2 : e.plan.IndiceObjetEnCours();
            const QList<double> x2 = ligne ? QList<double>{} : e.liste(e.plan.ObjetX2, k);
            if (!c.refus.isEmpty()) {
                ASSERT_EQ(e.port.messagesScriptés.montrés().size(), 1);
                EXPECT_TRUE(e.port.messagesScriptés.montrés().front().texte.startsWith(c.refus))
                    << e.port.messagesScriptés.montrés().front().texte.toStdString();
                EXPECT_EQ(e.objets(), 1);
                EXPECT_TRUE(x2.isEmpty());
                EXPECT_TRUE(e.é().AimantEnGras) << "l'aimant attend le point à venir";
                continue;
            }
            EXPECT_TRUE(e.port.messagesScriptés.montrés().isEmpty())
                << e.port.messagesScriptés.textes().join(u'\n').toStdString();
            const QPointF attendu = c.posé.value_or(commande.accroché);
            if (ligne) {
                ASSERT_EQ(e.objets(), 2);
                EXPECT_NEAR(e.plan.ObjetX2.at(k).nombre(), attendu.x(), 0.01);
                EXPECT_NEAR(e.plan.ObjetY2.at(k).nombre(), attendu.y(), 0.01);
            } else {
                ASSERT_EQ(x2.size(), 1);
                EXPECT_NEAR(x2.front(), attendu.x(), 0.01);
                EXPECT_NEAR(e.liste(e.plan.ObjetY2, k).front(), attendu.y(), 0.01);
            }
            // L'aimant ne sert qu'un point, sauf d'un coin à l'autre d'une surface.
            EXPECT_EQ(e.é().AimantEnGras, commande.bouton == B::Surface);
            EXPECT_EQ(e.é().AngleTapé, 0);
            EXPECT_EQ(e.é().LongueurTapée, 0);
        }
}

TEST(CréationLigne, ChaîneFerméeEtSegmentNulRefusé)
{
    // La chaîne continue avec le type que le dialogue des parois a donné au segment.
    ÉditeurEssai e;
    e.port.pendantDialogueParoi = [&e](int k) {
        if (k == 1) {
            e.plan.ObjetType[k] = Valeur(TypesObjets::Cloison);
            e.plan.ObjetFamille[k] = QStringLiteral("Cloison");
        }
    };
    e.presse(B::MurExtérieur);
    e.clicPlan(0, 0);
    e.clicPlan(400, 0);
    e.clicPlan(400, 300);
    EXPECT_EQ(e.plan.ObjetType.at(2).texte(), TypesObjets::Cloison);
    // Un clic sur le point de départ : rien n'est ajouté, la chaîne continue.
    e.é().AngleTapé = e.é().LongueurTapée = 0;
    e.session.Picture2_MouseMove(0, e.canevas(400, 300).x(), e.canevas(400, 300).y());
    e.session.Picture2_MouseDown(BoutonSouris::Gauche, 0, e.canevas(400, 300).x(), e.canevas(400, 300).y());
    EXPECT_EQ(e.objets(), 2);
    ASSERT_EQ(e.port.messagesScriptés.montrés().size(), 1);
    EXPECT_EQ(e.port.messagesScriptés.montrés().front().texte, MessagesTracé::SegmentNul());
    EXPECT_EQ(e.com().EtapeSaisie, 1);
    // « C » ferme sur le premier point et ouvre le dialogue pour ce dernier segment.
    e.touche(CodeTouche::C);
    ASSERT_EQ(e.objets(), 3);
    EXPECT_EQ(e.plan.ObjetX2.at(3).nombre(), 0);
    EXPECT_EQ(e.plan.ObjetY2.at(3).nombre(), 0);
    EXPECT_EQ(e.port.dialoguesParoi, (QList<int>{1, 2, 3}));

    // Fermer juste après le premier clic : un mur de longueur nulle, refusé.
    ÉditeurEssai f;
    f.presse(B::MurExtérieur);
    f.clicPlan(0, 0);
    f.touche(CodeTouche::C);
    EXPECT_EQ(f.objets(), 0);
    ASSERT_EQ(f.port.messagesScriptés.montrés().size(), 1);
    EXPECT_EQ(f.port.messagesScriptés.montrés().front().texte, MessagesTracé::SegmentNul());
    EXPECT_TRUE(f.com().PrimitiveCourante.isEmpty());
    EXPECT_TRUE(f.port.dialoguesParoi.isEmpty());

    // Un bouton droit sans « c » finit la chaîne sans rien ajouter.
    ÉditeurEssai g;
    g.presse(B::MurExtérieur);
    g.clicPlan(0, 0);
    g.clicPlan(400, 0, BoutonSouris::Droit);
    EXPECT_EQ(g.objets(), 0);
    EXPECT_TRUE(g.com().PrimitiveCourante.isEmpty());
}

TEST(CréationLigne, BoutonDroitPendantLeDéplacementDeLaVue)
{
    ÉditeurEssai e;
    e.presse(B::MurExtérieur);
    e.clicPlan(0, 0);
    e.clicPlan(400, 0);
    e.presse(B::DéplacementVue);
    e.é().boîte.texte = QStringLiteral("c");
    double x = 0, y = 0;
    e.session.prog_line(BoutonSouris::Droit, x, y);
    // Rien n'est stocké, la commande n'est pas finie.
    EXPECT_EQ(e.objets(), 1);
    EXPECT_EQ(e.com().PrimitiveCourante, Primitives::Ligne);
    EXPECT_EQ(e.com().EtapeSaisie, 1);
}

TEST(CréationSurface, FermetureEtCôtésNuls)
{
    struct Cas {
        const char* quoi;
        QList<QPointF> clics;
        QList<double> x1, y1;
    };
    const QPointF A(0, 0), Bp(600, 0), C(600, 400);
    const QList<Cas> cas = {
        {"triangle fermé au bouton droit", {A, Bp, C}, {0, 600, 600}, {0, 0, 400}},
        {"le dernier clic sur le premier point", {A, Bp, C, A}, {0, 600, 600}, {0, 0, 400}},
        {"un double clic sur B", {A, Bp, Bp, C}, {0, 600, 600}, {0, 0, 400}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        ÉditeurEssai e;
        e.presse(B::Surface);
        e.presse(B::AimantExtrémité); // l'aimant : chaque clic tombe juste, la boîte n'est pas lue
        e.é().ModeAimant = GenreAimant::Aucun;
        for (const QPointF& p : c.clics)
            e.clicPlan(p.x(), p.y());
        e.clicPlan(900, 900, BoutonSouris::Droit);
        ASSERT_EQ(e.objets(), 1);
        EXPECT_EQ(Liste(e, e.plan.ObjetX1, 1), c.x1);
        EXPECT_EQ(Liste(e, e.plan.ObjetY1, 1), c.y1);
        const std::optional<EnregistrementPièce> r = LitEnregistrementPièce(e.plan.ObjetPièce.at(1));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->NombreCôtés, QStringLiteral("3"));
    }
}

TEST(CréationSurface, MoinsDeTroisCôtésRefusée)
{
    struct Cas {
        const char* quoi;
        QList<QPointF> clics;
        bool message;
    };
    const QList<Cas> cas = {
        {"un côté et le bouton droit : aller et retour", {{0, 0}, {600, 0}}, true},
        {"trois clics sur deux points", {{0, 0}, {600, 0}, {0, 0}}, true},
        {"aucun côté", {{0, 0}}, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        ÉditeurEssai e;
        e.presse(B::Surface);
        e.presse(B::AimantExtrémité);
        e.é().ModeAimant = GenreAimant::Aucun;
        for (const QPointF& p : c.clics)
            e.clicPlan(p.x(), p.y());
        e.clicPlan(900, 900, BoutonSouris::Droit);
        EXPECT_EQ(e.objets(), 0);
        EXPECT_EQ(e.plan.CompteurPièces, 0);
        EXPECT_TRUE(e.port.dialoguesPièce.isEmpty());
        EXPECT_EQ(e.port.messagesScriptés.montrés().size(), c.message ? 1 : 0);
        if (c.message) {
            EXPECT_EQ(e.port.messagesScriptés.montrés().front().texte, MessagesTracé::SurfaceTropPetite());
        }
        // Aucun drapeau ne reste levé ; l'emplacement du patron est vide ; la commande est finie.
        EXPECT_EQ(e.plan.drapeaux.EtatTraitement, 0);
        EXPECT_EQ(e.plan.drapeaux.RemplissageEnCours, 0);
        EXPECT_TRUE(e.plan.ObjetX1.at(e.plan.IndiceObjetEnCours()).texte().isEmpty());
        EXPECT_TRUE(e.com().PrimitiveCourante.isEmpty());
    }
}

TEST(CréationSurface, EnregistrementDePièceParDéfaut)
{
    struct Cas {
        const char* quoi;
        DéfautsParamétrage défauts;
        QString attendu;
    };
    DéfautsParamétrage réglés;
    réglés.DéfautPasPose = QStringLiteral("0.15");
    réglés.DéfautTempérature = QStringLiteral("19");
    réglés.DéfautTauPlancher = QStringLiteral("0.40");
    réglés.DéfautTauPlafond = QStringLiteral("0.80");
    réglés.DéfautPourcentagePonts = QStringLiteral("10.00");
    réglés.DéfautEtanchéité = QStringLiteral("3");
    const QList<Cas> cas = {
        {"paramétrage vide", {}, QStringLiteral("3-1-Pièce 1-0.20-20- - - - -0-0-0.50-0.90-5.00-2-0-    -")},
        {"paramétrage réglé", réglés, QStringLiteral("3-1-Pièce 1-0.15-19- - - - -0-0-0.40-0.80-10.00-3-0-    -")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        ÉditeurEssai e;
        e.port.défauts = c.défauts;
        e.presse(B::Surface);
        e.presse(B::AimantExtrémité);
        e.é().ModeAimant = GenreAimant::Aucun;
        e.clicPlan(0, 0);
        e.clicPlan(600, 0);
        e.clicPlan(600, 400);
        e.clicPlan(0, 0, BoutonSouris::Droit);
        ASSERT_EQ(e.objets(), 1);
        EXPECT_EQ(e.plan.ObjetPièce.at(1), c.attendu);
        EXPECT_EQ(e.plan.ObjetPièceDonnées.at(1),
                  QStringLiteral("   £Ventilée£Ventilation simple flux : 15 m3/h£Carrelage£   £   £     "));
        EXPECT_EQ(e.plan.ObjetCouleur.at(1).nombre(), 2330219);
        EXPECT_EQ(e.plan.ObjetEpaisseur.at(1).nombre(), 1);
        // La copie de travail est celle de la pièce.
        EXPECT_EQ(e.plan.CourantX1, e.plan.ObjetX1.at(1));
        EXPECT_EQ(e.plan.ObjetSélectionné, 1);
    }
}

TEST(CréationSurface, LeNomDesPiècesNeRevientPasAprèsUneSuppression)
{
    ÉditeurEssai e;
    const auto pièce = [&e](double x) {
        e.presse(B::Surface);
        e.presse(B::AimantExtrémité);
        e.é().ModeAimant = GenreAimant::Aucun;
        e.clicPlan(x, 0);
        e.clicPlan(x + 300, 0);
        e.clicPlan(x + 300, 300);
        e.clicPlan(x, 0, BoutonSouris::Droit);
    };
    pièce(0);
    pièce(1000);
    ASSERT_TRUE(e.session.SupprimeObjet(1));
    ASSERT_TRUE(e.session.SupprimeObjet(1));
    pièce(2000);
    ASSERT_EQ(e.objets(), 1);
    EXPECT_EQ(LitEnregistrementPièce(e.plan.ObjetPièce.at(1))->nom, QStringLiteral("Pièce 3"));
}

TEST(CréationPolyligne, AimantDUneSurfaceEtDUnTube)
{
    for (const B bouton : {B::Surface, B::Tube}) {
        SCOPED_TRACE(int(bouton));
        ÉditeurEssai e;
        e.presse(bouton);
        e.presse(B::AimantExtrémité);
        e.clicPlan(0, 0);
        // L'aimant reste armé d'un point à l'autre d'une surface, pas d'un tube.
        EXPECT_EQ(e.é().AimantEnGras, bouton == B::Surface);
        EXPECT_EQ(e.é().ModeAimant == GenreAimant::Extrémité, bouton == B::Surface);
        // Après un côté, chaque liste tient une valeur suivie d'un « $ ».
        e.clicPlan(300, 0);
        EXPECT_EQ(e.plan.ObjetX1.at(e.plan.IndiceObjetEnCours()).texte(), QStringLiteral("0$"));
        EXPECT_EQ(e.plan.ObjetX2.at(e.plan.IndiceObjetEnCours()).texte(), QStringLiteral("300$"));
    }
}

TEST(CréationPolyligne, TubeDeTroisClicsEtTubeDouble)
{
    ÉditeurEssai e;
    e.presse(B::Tube);
    for (const QPointF& p : {QPointF(0, 0), QPointF(500, 0), QPointF(500, 300)})
        e.clicPlan(p.x(), p.y());
    EXPECT_TRUE(e.port.actifs[B::TubeDansLocal]); // après le premier côté
    e.bouge(e.canevas(500, 300));
    e.session.Picture2_MouseDown(BoutonSouris::Droit, 0, e.canevas(500, 300).x(), e.canevas(500, 300).y());
    ASSERT_EQ(e.objets(), 1);
    EXPECT_EQ(NombreEntrées(e.plan.ObjetX1.at(1).texte()), 3); // deux tracés et le retour
    EXPECT_FALSE(e.port.actifs[B::TubeDansLocal]);
    EXPECT_EQ(e.port.aide, QStringLiteral("Cliquer sur un objet ou, cliquer dans une surface, pour afficher ses "
                                          "caractéristiques via la commande \"Propriétés\"."));
    EXPECT_EQ(e.plan.ObjetSélectionné, 0);

    e.presse(B::DeuxTubes);
    for (const QPointF& p : {QPointF(0, 600), QPointF(500, 600), QPointF(500, 900)})
        e.clicPlan(p.x(), p.y());
    e.clicPlan(500, 900, BoutonSouris::Droit);
    ASSERT_EQ(e.objets(), 2);
    EXPECT_EQ(NombreEntrées(e.plan.ObjetX1.at(2).texte()), 2);

    // Un bouton droit sans côté ne laisse pas d'objet vide.
    e.presse(B::Tube);
    e.clicPlan(0, 1200);
    e.clicPlan(0, 1200, BoutonSouris::Droit);
    EXPECT_EQ(e.objets(), 2);
    EXPECT_EQ(e.fenêtres.dialoguesTube, QList<int>{1});
    EXPECT_TRUE(e.com().PrimitiveCourante.isEmpty());
}

TEST(CréationPolyligne, TubesDoublesDEquerreSurUnMur)
{
    // Un mur vertical : le point cliqué près de lui vient au pied de la perpendiculaire
    // menée du point de départ, exact sur un mur parallèle à un axe.
    ÉditeurEssai e;
    Ajoute(e.plan, Ligne(TypesObjets::MurExtérieur, QStringLiteral("Mur"), 800, -500, 800, 1000, 9498256, 4));
    e.presse(B::DeuxTubes);
    e.clicPlan(0, 300);
    e.presse(B::AimantCentre);
    e.clicPlan(820, 330);
    const int k = e.plan.IndiceObjetEnCours();
    EXPECT_EQ(Liste(e, e.plan.ObjetX2, k), QList<double>{800});
    EXPECT_EQ(Liste(e, e.plan.ObjetY2, k), QList<double>{300});
    EXPECT_EQ(e.com().PrimitiveCourante, Primitives::PolyLigne);
}

TEST(CréationPolyligne, EnveloppeDUneBoucle)
{
    ÉditeurEssai e;
    Ajoute(e.plan, Polyligne(TypesObjets::Surface, {{0, 0}, {1000, 0}, {1000, 800}, {0, 800}, {0, 0}}, 2330219));
    Ajoute(e.plan, Polyligne(TypesObjets::Surface, {{2000, 0}, {3000, 0}, {3000, 800}, {2000, 800}, {2000, 0}},
                             2330219));
    e.presse(B::Tube);
    e.clicPlan(-300, 400);
    e.clicPlan(100, 400);
    e.clicPlan(100, 100);
    e.presse(B::TubeDansLocal);
    ASSERT_EQ(e.plan.travail.TraceEnveloppe, -1);
    // Le premier point fixe la pièce ; un point dans une autre pièce est refusé, l'enveloppe
    // continue.
    e.clicPlan(900, 100);
    e.clicPlan(2500, 100);
    ASSERT_EQ(e.port.messagesScriptés.montrés().size(), 1);
    EXPECT_EQ(e.port.messagesScriptés.montrés().front().texte, MessagesTracé::EnveloppeDansPlusieurs());
    e.clicPlan(900, 700);
    EXPECT_EQ(e.port.messagesScriptés.montrés().size(), 1);
    e.clicPlan(200, 700);
    EXPECT_EQ(NombreEntrées(e.plan.travail.EnveloppeX1), 3);
    // La boîte ne se montre pas pendant l'enveloppe.
    EXPECT_FALSE(e.é().boîte.visible);
    // Le bouton droit fait entrer l'enveloppe dans le tube, qui continue.
    e.clicPlan(200, 700, BoutonSouris::Droit);
    const int k = e.plan.IndiceObjetEnCours();
    EXPECT_EQ(Liste(e, e.plan.ObjetX1, k), (QList<double>{-300, 100, 100, 900, 900}));
    EXPECT_EQ(Liste(e, e.plan.ObjetY2, k), (QList<double>{400, 100, 100, 700, 700}));
    EXPECT_TRUE(e.plan.travail.EnveloppeX1.isEmpty());
    EXPECT_EQ(e.plan.travail.TraceEnveloppe, 0);
    EXPECT_EQ(e.com().PrimitiveCourante, Primitives::PolyLigne);
    EXPECT_TRUE(e.fenêtres.dialoguesTube.isEmpty());
    EXPECT_EQ(e.plan.drapeaux.EtatTraitement, 0);

    // Un point hors de toute pièce abandonne l'enveloppe.
    e.presse(B::TubeDansLocal);
    e.clicPlan(500, 500);
    e.clicPlan(1500, 500);
    EXPECT_EQ(e.port.messagesScriptés.montrés().back().texte, MessagesTracé::EnveloppeHorsSurface());
    EXPECT_TRUE(e.plan.travail.EnveloppeX1.isEmpty());
    EXPECT_EQ(e.plan.travail.TraceEnveloppe, 0);
}
