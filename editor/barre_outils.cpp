#include "editor/barre_outils.h"

#include <array>

namespace {

// Colonnes et rangées de la barre dans le panneau latéral (twips).
constexpr int C1 = 120, C2 = 600, C3 = 1080, C4 = 1560, C5 = 2040;
constexpr int R1 = 120, R2 = 600, R3 = 1080, R4 = 1560, R5 = 2040, R7 = 3000, R8 = 3480;
// Places dans le cadre `Frame1`.
constexpr int K1 = 60, K2 = 530, K3 = 1000, KHaut = 2520, KBas = 3480;

const std::array<BoutonBarreOutils, BarreOutils::NombreBoutons>& boutons()
{
    static const std::array<BoutonBarreOutils, BarreOutils::NombreBoutons> b = {{
        {0, QStringLiteral("Tracer une paroi extérieure"), C1, R1, false, false, false},
        {1, QStringLiteral("Tracer une paroi intérieure"), C2, R1, false, false, false},
        {2, QStringLiteral("Tracer un tube"), C3, R5, false, true, false},
        {3, QStringLiteral("Tracer une surface"), C1, R5, false, false, false},
        {4, QStringLiteral("Gommer"), C4, R2, false, false, false},
        {5, QStringLiteral("Déplacer"), C2, R2, false, false, false},
        {6, QStringLiteral("Vidéo d'aide à l'utilisation."), C5, R1, false, false, false},
        {7, QStringLiteral("Rotation"), C5, R2, false, false, false},
        {8, QStringLiteral("Calcul du plancher chauffant."), C5, R5, false, true, false},
        {9, QStringLiteral("Couper un objet"), C1, R3, false, false, false},
        {10, QStringLiteral("Etendre un objet"), C2, R3, false, false, false},
        {11, QStringLiteral("Texte multiple"), C3, R3, false, false, false},
        {12, QStringLiteral("Zoom plus"), C4, R3, false, false, false},
        {13, QStringLiteral("Zoom moins"), C5, R3, false, false, false},
        {14, QStringLiteral("Extrémité"), C1, R4, false, false, false},
        {15, QStringLiteral("Lier au centre"), C2, R4, false, false, false},
        {16, QStringLiteral("Lier à angle droit"), C3, R4, false, false, false},
        {17, QStringLiteral("Lier en un point quelconque"), C4, R4, false, false, false},
        {18, QStringLiteral("Lier à une intersection"), C5, R4, false, false, false},
        {19, QStringLiteral("Boussole d'orientation du plan."), C4, R1, false, false, false},
        {20, QStringLiteral("Trace le tube dans le local."), C4, R5, false, true, true},
        {21, QStringLiteral("Déplacement sur le dessin"), C1, R2, false, false, false},
        {22, QStringLiteral("Copier un objet"), C3, R2, false, false, false},
        {23, QStringLiteral("Mise aux dimensions du fond de plan."), K2, KBas, true, false, false},
        {24, QStringLiteral("Tracer une épure"), C3, R1, false, false, false},
        {25, QStringLiteral("Place un collecteur"), C2, R5, false, true, false},
        {26, QStringLiteral("Importer une image en fond de plan."), C1, R8, false, false, false},
        {27, QStringLiteral("Imprimer"), C5, R7, false, true, false},
        {28, QStringLiteral("Effacer l'image."), K3, KBas, true, false, false},
        {29, QStringLiteral("Tracer des tubes"), K1, KHaut, true, false, true},
        {30, QStringLiteral("Tracer des tubes"), K2, KHaut, true, false, true},
        {31, QString(), K3, KHaut, true, false, true},
    }};
    return b;
}

} // namespace

std::span<const BoutonBarreOutils> BoutonsBarreOutils()
{
    return boutons();
}

const BoutonBarreOutils& BoutonBarre(int indice)
{
    return boutons().at(std::size_t(indice));
}
