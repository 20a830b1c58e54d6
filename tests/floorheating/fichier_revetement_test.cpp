// Fichier de revêtement : écriture, lecture, aller-retour.

#include "core/cp1252.h"
#include "floorheating/feuille_couches_plancher.h"
#include "floorheating/fichier_revetement.h"

#include <gtest/gtest.h>

namespace essai_fichier_revetement {

using namespace FeuilleCouches;

TEST(FichierRevetement, LigneDeLaCoucheRemiseAZero)
{
    Grille f;
    DisposeFeuilleCouchesPlancher(f);
    RemetCouchesAZéro(f);
    const QByteArray octets = ÉcritFichierRevêtement(LignesCouches(f));
    const QList<QByteArray> lignes = octets.split('\n');
    ASSERT_EQ(lignes.size(), 12); // 11 lignes finies par CR LF
    // Ligne 7 du fichier : la ligne 10 de la feuille.
    QByteArray attendue = "\"1\t\t\t\t\t\t";
    for (int n = 16; n <= 20; ++n)
        attendue += QByteArray(n, ' ') + '\t';
    attendue += "\"\r";
    EXPECT_EQ(lignes.at(6), attendue);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(lignes.at(i).count('\t'), 11) << i;
}

TEST(FichierRevetement, AllerRetourALOctetPres)
{
    Grille f;
    DisposeFeuilleCouchesPlancher(f);
    f.fixeTexte(8, 1, QStringLiteral("Carrelage « 30×30 » \"grès\""));
    f.fixeTexte(8, 2, QStringLiteral("0.010"));
    f.fixeTexte(8, 3, QStringLiteral("1.3"));
    f.fixeTexte(10, 1, QStringLiteral("tapé $$$ ici"));
    const QByteArray octets = ÉcritFichierRevêtement(LignesCouches(f));
    // Le guillemet est écrit « $$$ » : aucun guillemet entre les deux guillemets d'une ligne.
    EXPECT_TRUE(octets.contains(EnWindows1252(u"$$$grès$$$")));
    const QList<QStringList> relues = LitFichierRevêtement(octets);
    ASSERT_EQ(relues.size(), 11);
    EXPECT_EQ(relues.at(4).at(1), u"Carrelage « 30×30 » \"grès\"");
    // « $$$ » tapé dans une case revient en guillemet, puis ne bouge plus.
    EXPECT_EQ(relues.at(6).at(1), u"tapé \" ici");
    Grille g;
    DisposeFeuilleCouchesPlancher(g);
    PoseLignesCouches(g, relues);
    EXPECT_EQ(ÉcritFichierRevêtement(LignesCouches(g)), octets);
}

TEST(FichierRevetement, FichiersCourtsLongsEtTabulations)
{
    // Un fichier de 0 octet est un plancher vide.
    EXPECT_TRUE(LitFichierRevêtement(QByteArray()).isEmpty());
    // Plus de 11 lignes : seules les 11 premières comptent.
    QByteArray long_;
    for (int i = 0; i < 13; ++i)
        long_ += "\"" + QByteArray::number(i) + "\t\"\r\n";
    const QList<QStringList> lu = LitFichierRevêtement(long_);
    ASSERT_EQ(lu.size(), 11);
    EXPECT_EQ(lu.last().first(), u"10");
    EXPECT_EQ(lu.first().size(), 11);
    // Une tabulation dans une case est écrite comme une espace : les cases suivantes restent en place.
    QList<QStringList> lignes(11, QStringList(11, QString()));
    lignes[0][1] = QStringLiteral("a\tb");
    lignes[0][2] = QStringLiteral("0.050");
    const QList<QStringList> relues = LitFichierRevêtement(ÉcritFichierRevêtement(lignes));
    EXPECT_EQ(relues.at(0).at(1), u"a b");
    EXPECT_EQ(relues.at(0).at(2), u"0.050");
}

} // namespace essai_fichier_revetement
