#include "heatloss/etude_deperditions.h"

#include <gtest/gtest.h>

namespace {

TEST(ÉtudeDéperditions, SiteLuParSesAccesseurs)
{
    ÉtudeDéperditions d;
    ConstruitFeuilleDéperditions(d);
    Grille& g = d.FeuilleDéperditions();
    // Les valeurs du site sont dans les colonnes 5 à 8 ; `DonnéesSite` dans la colonne 9.
    const QStringList valeurs = {"Bretagne", "Finistère", "Brest", "50", "-4"};
    for (int i = 0; i < valeurs.size(); ++i)
        for (int c = 5; c <= 8; ++c)
            g.fixeTexte(2 + i, c, valeurs[i]);
    g.fixeTexte(5, 9, QStringLiteral("Brest;29200;-4.49;48.39"));

    EXPECT_EQ(d.région(), QStringLiteral("Bretagne"));
    EXPECT_EQ(d.département(), QStringLiteral("Finistère"));
    EXPECT_EQ(d.commune(), QStringLiteral("Brest"));
    EXPECT_EQ(d.altitude(), QStringLiteral("50"));
    EXPECT_EQ(d.températureExtérieure(), QStringLiteral("-4"));
    EXPECT_EQ(d.DonnéesSite(), QStringLiteral("Brest;29200;-4.49;48.39"));

    // Les cinquante cellules du site, libellés compris, ligne par ligne.
    const QStringList cellules = d.cellulesSite();
    ASSERT_EQ(cellules.size(), 50);
    EXPECT_EQ(d.nombreCellulesSite(), 50);
    EXPECT_EQ(cellules[0], QStringLiteral("Région :"));
    EXPECT_EQ(cellules[5], QStringLiteral("Bretagne"));
    EXPECT_EQ(cellules[39], QStringLiteral("Brest;29200;-4.49;48.39"));

    ÉtudeDéperditions autre;
    ConstruitFeuilleDéperditions(autre);
    autre.fixeCellulesSite(cellules);
    EXPECT_EQ(autre.cellulesSite(), cellules);
    EXPECT_EQ(autre.commune(), QStringLiteral("Brest"));
    // Une liste plus courte ne remplace que ses premières cellules.
    autre.fixeCellulesSite({QStringLiteral("Lieu :")});
    EXPECT_EQ(autre.FeuilleDéperditions().texte(2, 0), QStringLiteral("Lieu :"));
    EXPECT_EQ(autre.région(), QStringLiteral("Bretagne"));

    d.fixeTitre(QStringLiteral("Titre"));
    for (int c = 0; c <= 4; ++c)
        EXPECT_EQ(g.texte(0, c), QStringLiteral("Titre"));
    EXPECT_NE(g.texte(0, 5), QStringLiteral("Titre"));
}

// Un site est choisi dès que la température extérieure corrigée n'est pas blanche ; 0 °C
// est un site.
TEST(ÉtudeDéperditions, SiteChoisiSelonLaTempératureExtérieure)
{
    const struct {
        const char* température;
        bool choisi;
    } cas[] = {{"", false}, {" ", false}, {"  ", false}, {"0", true}, {"-4", true}};
    for (const auto& c : cas) {
        ÉtudeDéperditions d;
        ConstruitFeuilleDéperditions(d);
        for (int col = 5; col <= 8; ++col)
            d.FeuilleDéperditions().fixeTexte(6, col, QString::fromUtf8(c.température));
        EXPECT_EQ(d.siteChoisi(), c.choisi) << c.température;
    }
}

// Un dessin neuf, au démarrage du programme comme après « Nouveau dessin » : la liste des
// types de parois tient l'invite à charger la bibliothèque, choisie ; le dialogue des
// parois qui la trouve ouvre la feuille des coefficients U.
TEST(ÉtudeDéperditions, LesTypesDeParoisDUnDessinNeufInvitentÀChargerLaBibliothèque)
{
    ÉtudeDéperditions d;
    const QStringList invite = {ParoisDuProjet::InviteTypesParoi()};
    EXPECT_EQ(d.parois.typesParoi.entrées, invite);
    EXPECT_EQ(d.parois.typesParoi.texte(), invite.front());
    d.parois.videListes();
    d.parois.range(QStringLiteral("Mur Ext."), QStringLiteral("Mur béton"), QStringLiteral("0.36"));
    EXPECT_EQ(d.parois.typesParoi.entrées, QStringList{QStringLiteral("Mur béton, (0.36 W/m².K)")});
    d.nouveauDessin();
    EXPECT_EQ(d.parois.typesParoi.entrées, invite);
    EXPECT_EQ(d.parois.typesParoi.texte(), invite.front());
}

} // namespace
