/*
 * Writes and reads back two sections of the drawing file: the installation choices and the texts
 * of the default-value grid. Each reader takes elements in exactly the order its writer emits
 * them, so the two must change together. Before every read it sets the place being read, and it
 * stops at the first failure, leaving in the Paramétrage whatever was already stored.
 */
#include "core/sections_parametrage.h"

#include "core/parametrage.h"
#include "core/sections_dessin.h"

namespace {

// Les distances du fichier (les trois premières) et les matières de tube.
constexpr int DistancesFichier = 3;
constexpr int MatièresFichier = 4;
// Colonne 1 des lignes 1 à 15 des valeurs par défaut.
constexpr int LignesDéfauts = 15;

QString LieuInstallation(int i, int, int)
{
    switch (i) {
    case 0:
        return QStringLiteral("la distance des tubes à une paroi extérieure");
    case 1:
        return QStringLiteral("la distance des tubes à une paroi intérieure");
    case 2:
        return QStringLiteral("le rayon de courbure des tubes");
    // Places 3 to 6 are the materials, numbered from 1: i = 5 gives 5 - 3 + 1 = 3.
    default:
        return QStringLiteral("la matière de tube %1").arg(i - DistancesFichier + 1);
    }
}

QString LieuDéfaut(int ligne, int, int)
{
    return QStringLiteral("la valeur par défaut de la ligne %1").arg(ligne);
}

} // namespace

void ÉcritInstallation(ÉcrivainDessin& e, const Paramétrage& p)
{
    for (int i = 0; i < DistancesFichier; ++i)
        e.texte(p.distances[std::size_t(i)]);
    // A matièreTube outside 0 to 3 writes four false values.
    for (int i = 0; i < MatièresFichier; ++i)
        e.booléen(p.matièreTube == i);
}

bool LitInstallation(LecteurDessin& l, Paramétrage& p)
{
    for (int i = 0; i < DistancesFichier; ++i) {
        l.lieu(LieuInstallation, i);
        if (!l.texteDessin(&p.distances[std::size_t(i)]))
            return false;
    }
    // Boutons d'option : chaque bouton mis à vrai devient le choix.
    int matière = -1;
    // No early exit on a true value: all four elements must be consumed.
    for (int i = 0; i < MatièresFichier; ++i) {
        l.lieu(LieuInstallation, DistancesFichier + i);
        bool b = false;
        if (!l.booléen(&b))
            return false;
        if (b)
            matière = i;
    }
    if (matière >= 0)
        p.matièreTube = matière;
    return true;
}

void ÉcritDéfauts(ÉcrivainDessin& e, const Paramétrage& p)
{
    for (int l = 1; l <= LignesDéfauts; ++l)
        e.texte(p.FeuilleValeursParDéfaut.texte(l, 1));
}

bool LitDéfauts(LecteurDessin& l, Paramétrage& p)
{
    Grille& g = p.FeuilleValeursParDéfaut;
    // Row 15 and column 1 count from 0, hence 16 rows and 2 columns.
    AgranditGrille(g, LignesDéfauts + 1, 2);
    for (int r = 1; r <= LignesDéfauts; ++r) {
        l.lieu(LieuDéfaut, r);
        QString t;
        if (!l.texteDessin(&t))
            return false;
        g.fixeTexte(r, 1, t);
    }
    return true;
}
