// La mise aux dimensions de l'image de fond : la validation de la nouvelle dimension, le
// rapport appliqué à la taille de l'image, les tailles qui dépassent 16 bits et la fin du
// mode d'étalonnage.

#include "editeur_essai.h"

using B = BoutonBarre;

namespace {

void PoseFond(ModèlePlan& plan, qint32 largeur, qint32 hauteur)
{
    plan.CheminImageFond = QStringLiteral("rdc.bmp");
    plan.ImageFondX = -1000;
    plan.ImageFondY = 200;
    plan.ImageFondLargeur = largeur;
    plan.ImageFondHauteur = hauteur;
}

} // namespace

TEST(ÉchelleFond, ValidationDeLaNouvelleDimension)
{
    const QString accepte = QStringLiteral("Le champ accepte une longueur au-dessus de 0 m et jusqu'à 100000 m ; la "
                                           "virgule ou le point marque les décimales.");
    struct Cas {
        const char* nom;
        QString mesurée, adaptée;
        QString mesuréeMontrée, adaptéeMontrée;
        qint32 largeur, hauteur;
        QString message; // vide : aucun message
    };
    const Cas cas[] = {
        {"double", "4.00", "8.00", "4.00", "8.00", 3000, 1800, {}},
        {"4 devient 5", "4.00", "5", "4.00", "5", 1875, 1125, {}},
        {"virgule tapée", "2.00", "2,5", "2.00", "2.5", 1875, 1125, {}},
        {"mesure de plus de 1000 m", QStringLiteral("1\u00A0000.00"), "500", QStringLiteral("1\u00A0000.00"), "500",
         750, 450, {}},
        {"même valeur", "4.00", "4", "4.00", "4", 1500, 900, {}},
        // Ce qui n'est pas une longueur au-dessus de 0 est refusé par un message qui nomme
        // le champ ; l'image garde sa taille.
        {"zéro", "4.00", "0", "4.00", "0", 1500, 900,
         QStringLiteral("« Dimension adaptée » : 0 m n'est pas une valeur possible.\n") + accepte},
        {"négative", "4.00", "-8", "4.00", "-8", 1500, 900,
         QStringLiteral("« Dimension adaptée » : -8 m n'est pas une valeur possible.\n") + accepte},
        {"pas un nombre", "4.00", "huit", "4.00", "huit", 1500, 900,
         QStringLiteral("« Dimension adaptée » : « huit » n'est pas un nombre.\n") + accepte},
        {"rien de tapé", "4.00", "", "4.00", "", 1500, 900,
         QStringLiteral("« Dimension adaptée » : une valeur doit être tapée.\n") + accepte},
        {"rien de mesuré", "", "8", "", "8", 1500, 900, MessageAucuneMesure()},
        {"deux clics au même point", "0.00", "8", "0.00", "8", 1500, 900,
         QStringLiteral("« Dimension mesurée » : 0 m n'est pas une valeur possible.\n") + accepte},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ÉditeurEssai e;
        PoseFond(e.plan, 1500, 900);
        QString mesurée = c.mesurée, adaptée = c.adaptée;
        const int redessins = e.port.redessins;
        const bool changée = e.session.ValideNouvelleDimension(mesurée, adaptée);
        EXPECT_EQ(mesurée, c.mesuréeMontrée);
        EXPECT_EQ(adaptée, c.adaptéeMontrée);
        EXPECT_EQ(e.plan.ImageFondLargeur, c.largeur);
        EXPECT_EQ(e.plan.ImageFondHauteur, c.hauteur);
        EXPECT_EQ(changée, c.largeur != 1500);
        EXPECT_EQ(e.port.redessins, redessins + (changée ? 1 : 0));
        // Le coin haut et gauche reste.
        EXPECT_EQ(e.plan.ImageFondX, -1000);
        EXPECT_EQ(e.plan.ImageFondY, 200);
        EXPECT_EQ(e.port.messagesScriptés.textes(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }
}

TEST(ÉchelleFond, GrandesImagesSansDébordement)
{
    // Une image de 3000 × 2000 pixels importée au zoom 5 : 45 000 × 30 000 twips, soit
    // 9000 × 6000 unités ; le rapport 12 la porte au-delà de 16 bits, exactement.
    ÉditeurEssai e;
    PoseFond(e.plan, 9000, 6000);
    EXPECT_TRUE(e.session.ImageMiseAEchelle(1, 12));
    EXPECT_EQ(e.plan.ImageFondLargeur, 108000);
    EXPECT_EQ(e.plan.ImageFondHauteur, 72000);
    // Et retour.
    EXPECT_TRUE(e.session.ImageMiseAEchelle(12, 1));
    EXPECT_EQ(e.plan.ImageFondLargeur, 9000);
    EXPECT_EQ(e.plan.ImageFondHauteur, 6000);
    // La moitié va au voisin pair.
    PoseFond(e.plan, 5, 7);
    EXPECT_TRUE(e.session.ImageMiseAEchelle(2, 1));
    EXPECT_EQ(e.plan.ImageFondLargeur, 2);
    EXPECT_EQ(e.plan.ImageFondHauteur, 4);

    // Au-delà des entiers 32 bits, ou réduite à rien : refusé, dit, rien ne change.
    for (const auto& [avant, après] : {std::pair{1.0, 1e6}, std::pair{1e6, 1.0}}) {
        e.port.messagesScriptés.vide();
        PoseFond(e.plan, 9000, 6000);
        EXPECT_FALSE(e.session.ImageMiseAEchelle(avant, après));
        EXPECT_EQ(e.plan.ImageFondLargeur, 9000);
        EXPECT_EQ(e.plan.ImageFondHauteur, 6000);
        ASSERT_EQ(e.port.messagesScriptés.montrés().size(), 1);
        EXPECT_EQ(e.port.messagesScriptés.montrés().front().texte, MessageÉchelleHorsPortée());
    }
}

TEST(ÉchelleFond, MesureDeDeuxClicsPuisTerminer)
{
    ÉditeurEssai e;
    PoseFond(e.plan, 1500, 900);
    const int fermetures = e.fenêtres.fermeturesÉchelle;
    e.presse(B::ÉchelleFond);
    ASSERT_EQ(e.plan.communs.ModeEchelle, -1);
    // 2000 twips au zoom 5 : 4.00 m.
    e.session.Picture2_MouseDown(BoutonSouris::Gauche, 0, 1000, 1000);
    e.session.Picture2_MouseDown(BoutonSouris::Gauche, 0, 1000, 3000);
    ASSERT_EQ(e.fenêtres.dimensions, QStringList{QStringLiteral("4.00")});
    QString mesurée = e.fenêtres.dimensions.last(), adaptée = QStringLiteral("8");
    EXPECT_TRUE(e.session.ValideNouvelleDimension(mesurée, adaptée));
    // La mesure n'est pas refaite : une seconde validation double encore.
    EXPECT_TRUE(e.session.ValideNouvelleDimension(mesurée, adaptée));
    EXPECT_EQ(e.plan.ImageFondLargeur, 6000);
    EXPECT_EQ(e.objets(), 0);

    // Un seul clic, puis « Terminer » : les clics suivants sont des clics ordinaires.
    e.session.Picture2_MouseDown(BoutonSouris::Gauche, 0, 1000, 1000);
    e.session.TermineÉchelle();
    EXPECT_EQ(e.plan.communs.ModeEchelle, 0);
    EXPECT_EQ(e.plan.travail.NbPoints, 0);
    EXPECT_EQ(e.fenêtres.fermeturesÉchelle, fermetures + 1);
    e.presse(B::Cloison);
    e.clicPlan(0, 0);
    e.clicPlan(300, 0);
    EXPECT_EQ(e.objets(), 1);
    EXPECT_EQ(e.fenêtres.dimensions.size(), 1);

    // Un nouveau dessin ferme le dialogue.
    e.plan.communs.ModeEchelle = -1;
    e.session.nouveauDessin(Couleurs::Blanc);
    EXPECT_EQ(e.plan.communs.ModeEchelle, 0);
    EXPECT_EQ(e.fenêtres.fermeturesÉchelle, fermetures + 2);
}
