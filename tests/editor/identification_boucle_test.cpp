// Le dialogue des tubes sans fenêtre : le nom proposé, le nombre de boucles, les matériaux
// et leurs diamètres, la longueur mesurée, la validation et la suppression.

#include "editeur_essai.h"
#include "plan_essai.h"

#include "core/genres_objets.h"
#include "core/plan_model.h"
#include "core/nombres.h"
#include "core/parametrage.h"
#include "editor/identification_boucle.h"
#include "editor/mesure_boucles.h"

#include <cmath>

using B = BoutonBarre;

namespace {

// Une boucle tracée à la souris : (0, 0), (600, 0), (600, 800), puis le bouton droit, qui
// la ramène à son premier point ; 24 m sans rayon de courbure.
void TraceBoucle(ÉditeurEssai& e)
{
    e.presse(B::Tube);
    e.clicPlan(0, 0);
    e.clicPlan(600, 0);
    e.clicPlan(600, 800);
    e.clicPlan(600, 800, BoutonSouris::Droit);
}

// Un tube déjà tracé, avec l'enregistrement donné.
int AjouteTube(ÉditeurEssai& e, const QString& boucle)
{
    const int k = Ajoute(e.plan, Polyligne(TypesObjets::Tube, {{0, 0}, {600, 0}, {600, 800}, {0, 0}}, 255, 3));
    e.plan.ObjetBoucle[k] = boucle;
    return k;
}

} // namespace

TEST(IdentificationBoucle, TubeNeufNomméEtCompté)
{
    ÉditeurEssai e;
    e.plan.NombreBoucles = 2;
    e.port.matièreTube = 2;
    e.port.boutonPropriétés = true;
    QString nom, diamètre, longueur;
    int matériau = -9;
    bool validée = false;
    e.fenêtres.pendantDialogueTube = [&](IdentificationBoucle& b) {
        nom = b.nom;
        diamètre = b.diamètre;
        matériau = b.matériau;
        longueur = b.longueur;
        // Le nombre de boucles ne compte que les tubes identifiés.
        EXPECT_EQ(e.plan.NombreBoucles, 2);
        validée = b.valide();
    };
    TraceBoucle(e);

    EXPECT_EQ(e.fenêtres.dialoguesTube, QList<int>{1});
    EXPECT_EQ(nom, QStringLiteral("Boucle 3"));
    EXPECT_EQ(matériau, 2);
    EXPECT_EQ(diamètre, QStringLiteral("Automatique"));
    EXPECT_EQ(longueur, QStringLiteral("24.000 m."));
    EXPECT_FALSE(e.port.boutonPropriétés);
    EXPECT_TRUE(validée);
    ASSERT_EQ(e.objets(), 1);
    EXPECT_EQ(e.plan.ObjetBoucle.at(1), QStringLiteral("Boucle 3-Automatique-2-"));
    EXPECT_EQ(e.plan.NombreBoucles, 3);
    EXPECT_TRUE(e.port.actifs[B::CalculPlancher]);
    EXPECT_TRUE(e.port.messagesScriptés.montrés().isEmpty());
}

TEST(IdentificationBoucle, BouclesIdentifiéesRelues)
{
    struct Cas {
        const char* nom;
        QString enregistrement;
        QString nomMontré, diamètre;
        int matériau;
    };
    const Cas cas[] = {
        {"complète", QStringLiteral("Salle de bain-13/16-0-"), QStringLiteral("Salle de bain"), QStringLiteral("13/16"), 0},
        {"sans matériau", QStringLiteral("Boucle 1-16/20-"), QStringLiteral("Boucle 1"), QStringLiteral("16/20"), 0},
        {"matériau et diamètre dépareillés", QStringLiteral("Boucle 2-16/20-1-"), QStringLiteral("Boucle 2"),
         QStringLiteral("16/20"), 1},
        {"matériau inconnu", QStringLiteral("Boucle 4-Automatique-7-"), QStringLiteral("Boucle 4"),
         QStringLiteral("Automatique"), -1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ÉditeurEssai e;
        e.plan.NombreBoucles = 5;
        const int k = AjouteTube(e, c.enregistrement);
        e.fenêtres.pendantDialogueTube = [&](IdentificationBoucle& b) {
            EXPECT_EQ(b.IndiceBoucle(), k);
            EXPECT_EQ(b.nom, c.nomMontré);
            EXPECT_EQ(b.diamètre, c.diamètre);
            EXPECT_EQ(b.matériau, c.matériau);
        };
        EXPECT_TRUE(e.session.IdentifieBoucle(k));
        // Ni l'ouverture ni la fermeture sans validation ne changent quoi que ce soit.
        EXPECT_EQ(e.plan.NombreBoucles, 5);
        EXPECT_EQ(e.plan.ObjetBoucle.at(k), c.enregistrement);
    }
}

TEST(IdentificationBoucle, CycleDesDiamètresParMatériau)
{
    struct Cas {
        int matériau;
        QStringList cycle;
    };
    const Cas cas[] = {
        {0, {"Automatique", "16/20", "13/16", "Automatique"}},
        {1, {"Automatique", "14/16", "12/14", "Automatique"}},
        {2, {"Automatique", "14/16", "12/14", "Automatique"}}, // « Cuivre gainé. »
        {3, {"Automatique", "15/21", "12/17", "Automatique"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.matériau);
        for (qsizetype i = 0; i + 1 < c.cycle.size(); ++i)
            EXPECT_EQ(DiamètreSuivant(c.matériau, c.cycle[i]), c.cycle[i + 1]);
    }
    // Hors du cycle, ou sans matériau : rien ne bouge.
    EXPECT_EQ(DiamètreSuivant(1, QStringLiteral("16/20")), QStringLiteral("16/20"));
    EXPECT_EQ(DiamètreSuivant(-1, QStringLiteral("Automatique")), QStringLiteral("Automatique"));
    EXPECT_EQ(DiamètreSuivant(4, QStringLiteral("Automatique")), QStringLiteral("Automatique"));

    // Dans le dialogue : le diamètre dépareillé reste jusqu'à ce qu'on rechoisisse le
    // matériau, qui le remet à « Automatique ».
    ÉditeurEssai e;
    const int k = AjouteTube(e, QStringLiteral("Boucle 2-16/20-1-"));
    e.fenêtres.pendantDialogueTube = [&](IdentificationBoucle& b) {
        b.cliqueDiamètre();
        EXPECT_EQ(b.diamètre, QStringLiteral("16/20"));
        b.changeMatériau(2);
        EXPECT_EQ(b.diamètre, QStringLiteral("Automatique"));
        b.cliqueDiamètre();
        b.cliqueDiamètre();
        EXPECT_TRUE(b.valide());
    };
    e.session.IdentifieBoucle(k);
    EXPECT_EQ(e.plan.ObjetBoucle.at(k), QStringLiteral("Boucle 2-12/14-2-"));
    EXPECT_EQ(Paramétrage::MatièresTube().at(2), QStringLiteral("Cuivre gainé."));
}

TEST(IdentificationBoucle, SaisiesRefuséesEtTubeDisparu)
{
    struct Cas {
        const char* nom;
        std::function<void(ÉditeurEssai&, IdentificationBoucle&, int)> geste;
        bool ferme;
        QString message;
    };
    const Cas cas[] = {
        {"nom avec un tiret",
         [](ÉditeurEssai&, IdentificationBoucle& b, int) { b.nom = QStringLiteral("RdC-Séjour"); }, false,
         IdentificationBoucle::MessageTiret()},
        {"sans matériau", [](ÉditeurEssai&, IdentificationBoucle& b, int) { b.changeMatériau(-1); }, false,
         IdentificationBoucle::MessageSansMatériau()},
        {"tube changé pendant le dialogue",
         [](ÉditeurEssai& e, IdentificationBoucle&, int k) { e.plan.ObjetX1[k] = Valeur(QStringLiteral("1$")); },
         true, IdentificationBoucle::MessageTubeDisparu()},
        {"tube supprimé pendant le dialogue",
         [](ÉditeurEssai& e, IdentificationBoucle&, int k) { e.session.SupprimeObjet(k); }, true,
         IdentificationBoucle::MessageTubeDisparu()},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ÉditeurEssai e;
        e.plan.NombreBoucles = 1;
        const int autre = AjouteTube(e, QStringLiteral("Boucle 1-Automatique-0-"));
        const int k = AjouteTube(e, QString());
        bool ferme = !c.ferme;
        e.fenêtres.pendantDialogueTube = [&](IdentificationBoucle& b) {
            c.geste(e, b, k);
            ferme = b.valide();
        };
        e.session.IdentifieBoucle(k);
        EXPECT_EQ(ferme, c.ferme);
        ASSERT_EQ(e.port.messagesScriptés.montrés().size(), 1);
        EXPECT_EQ(e.port.messagesScriptés.montrés().front().texte, c.message);
        EXPECT_EQ(e.port.messagesScriptés.montrés().front().titre, QStringLiteral("Vestrane."));
        // Rien n'est écrit, ni dans ce tube, ni dans un autre.
        EXPECT_EQ(e.plan.NombreBoucles, 1);
        EXPECT_EQ(e.plan.ObjetBoucle.at(autre), QStringLiteral("Boucle 1-Automatique-0-"));
        if (e.plan.estObjet(k)) {
            EXPECT_TRUE(e.plan.ObjetBoucle.at(k).isEmpty());
        }
    }
    EXPECT_TRUE(IdentificationBoucle::MessageTiret().contains(QStringLiteral("« - »")));
}

TEST(IdentificationBoucle, SuppressionAprèsConfirmation)
{
    ÉditeurEssai e;
    e.plan.NombreBoucles = 1;
    const int k = AjouteTube(e, QStringLiteral("Boucle 1-Automatique-0-"));
    e.port.actifs[B::CalculPlancher] = true;
    bool supprimée = true;
    e.fenêtres.pendantDialogueTube = [&](IdentificationBoucle& b) { supprimée = b.supprime(); };

    e.port.messagesScriptés.prévoit(RéponseMessage::Non);
    EXPECT_TRUE(e.session.IdentifieBoucle(k));
    EXPECT_FALSE(supprimée);
    EXPECT_EQ(e.objets(), 1);
    ASSERT_EQ(e.port.messagesScriptés.montrés().size(), 1);
    const MessageMontré& q = e.port.messagesScriptés.montrés().front();
    EXPECT_EQ(q.boutons, BoutonsMessage::OuiNonDéfautNon);
    EXPECT_EQ(q.texte, IdentificationBoucle::QuestionSuppression(QStringLiteral("Boucle 1")));

    e.port.messagesScriptés.prévoit(RéponseMessage::Oui);
    EXPECT_FALSE(e.session.IdentifieBoucle(k));
    EXPECT_TRUE(supprimée);
    EXPECT_EQ(e.objets(), 0);
    EXPECT_EQ(e.plan.NombreBoucles, 0);
    EXPECT_FALSE(e.port.actifs[B::CalculPlancher]);
}

TEST(IdentificationBoucle, TubeNeufSuppriméOuLaisséSansEnregistrement)
{
    // Supprimé dans le dialogue : le tracé ne laisse aucun objet et le nombre de boucles
    // ne bouge pas.
    ÉditeurEssai e;
    e.fenêtres.pendantDialogueTube = [](IdentificationBoucle& b) { EXPECT_TRUE(b.supprime()); };
    e.port.messagesScriptés.prévoit(RéponseMessage::Oui); // la question a Non par défaut
    TraceBoucle(e);
    EXPECT_EQ(e.objets(), 0);
    EXPECT_EQ(e.plan.NombreBoucles, 0);
    EXPECT_TRUE(e.plan.ObjetX1.at(e.plan.IndiceObjetEnCours()).texte().isEmpty());
    EXPECT_EQ(e.plan.drapeaux.EtatTraitement, 0);

    // Fermé sans validation : le tube reste, sans enregistrement, et n'est pas compté ;
    // rouvert, il propose de nouveau « Boucle 1 ».
    e.fenêtres.pendantDialogueTube = nullptr;
    TraceBoucle(e);
    ASSERT_EQ(e.objets(), 1);
    EXPECT_TRUE(e.plan.ObjetBoucle.at(1).isEmpty());
    EXPECT_EQ(e.plan.NombreBoucles, 0);
    e.fenêtres.pendantDialogueTube = [](IdentificationBoucle& b) {
        EXPECT_EQ(b.nom, QStringLiteral("Boucle 1"));
        EXPECT_TRUE(b.valide());
    };
    e.session.IdentifieBoucle(1);
    EXPECT_EQ(e.plan.ObjetBoucle.at(1), QStringLiteral("Boucle 1-Automatique-0-"));
    EXPECT_EQ(e.plan.NombreBoucles, 1);
}

TEST(IdentificationBoucle, LongueurMesuréeAvecLesCoudes)
{
    ÉditeurEssai e;
    e.plan.communs.RayonCourbure = 10; // 0,10 m
    const int k = AjouteTube(e, QString());
    QString longueur;
    e.fenêtres.pendantDialogueTube = [&](IdentificationBoucle& b) { longueur = b.longueur; };
    e.session.IdentifieBoucle(k);
    // La longueur est celle de la mesure des boucles, au millième de mètre.
    QString attendue = FormatMasque(double(MesureBoucles(e.plan, k).longueur), QStringLiteral("#,##0.000"));
    EXPECT_EQ(longueur, attendue + QStringLiteral(" m."));
    EXPECT_NE(longueur, QStringLiteral("24.000 m."));
}

// « 0° ; 2 m » puis « 178° ; 2 m » tapés dans la boîte flottante, le clic droit (qui
// ramène le tube à son premier point) : le dialogue ne montre aucune longueur négative
// (-7.123 m par la formule), et dit ce que le calcul des boucles dira de ce tube ; un tube
// que le calcul prend ne dit rien de plus que sa longueur. La grille des propriétés du tube
// choisi dit la même longueur.
TEST(IdentificationBoucle, TubeQueLeCalculRefuse)
{
    const QString raison = QStringLiteral("son tube repart en arrière au point n° 2 (à 2.00 m du départ de la boucle, "
                                          "en suivant son tracé)");
    const struct {
        const char* quoi;
        const char* secondCôté;
        bool refusé;
        const char* longueur;
    } cas[] = {
        {"178° après 2 m", "178", true, "non calculable"},
        // 2 + 2 + 2.83 m ; un coude de 90° (0.10 m coupé de chaque côté, 0.157 m d'arc) et un
        // de 135° (0.241 m coupé, 0.236 m d'arc).
        {"angle droit", "90", false, "6.538 m."},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        ÉditeurEssai e;
        e.plan.communs.RayonCourbure = 10;
        if (c.refusé)
            e.port.refusBoucles[1] = raison;
        e.presse(B::Tube);
        e.clicPlan(0, 0);
        double x = 300;
        for (const char* angle : {"0", c.secondCôté}) {
            e.bouge(e.canevas(x += 50, 300));
            ASSERT_TRUE(e.é().boîte.visible);
            e.touche(CodeTouche::Gauche);
            e.tape(QString::fromUtf8(angle));
            e.touche(CodeTouche::Droite);
            e.tape(QStringLiteral("2"));
            e.touche(CodeTouche::Entrée);
        }
        QString longueur, refus;
        e.fenêtres.pendantDialogueTube = [&](IdentificationBoucle& b) {
            longueur = b.longueur;
            refus = b.refus;
            EXPECT_TRUE(b.valide());
        };
        const QList<double> x2 = e.liste(e.plan.ObjetX2, 1), y2 = e.liste(e.plan.ObjetY2, 1);
        ASSERT_EQ(x2.size(), 2);
        e.clicPlan(x2.last(), y2.last(), BoutonSouris::Droit);
        ASSERT_EQ(e.fenêtres.dialoguesTube, QList<int>{1});
        EXPECT_EQ(e.port.refusDemandés, QList<int>{1});
        EXPECT_EQ(longueur, QString::fromUtf8(c.longueur));
        EXPECT_FALSE(longueur.contains(u'-'));
        EXPECT_EQ(refus, c.refusé ? QStringLiteral("Cette boucle ne sera pas calculée : %1.").arg(raison) : QString());
        // Validée quand même : le calcul la refusera et le dira.
        EXPECT_FALSE(e.plan.ObjetBoucle.at(1).isEmpty());

        // Choisi d'un clic sur son premier côté, le tube montre la même longueur dans la
        // grille des propriétés.
        e.clicPlan(100, 0);
        EXPECT_EQ(e.propriétés.texte(2, 0), QStringLiteral("Longueur (m)"));
        EXPECT_EQ(e.propriétés.texte(2, 1), QString::fromUtf8(c.longueur).remove(QStringLiteral(" m.")));
    }
}
