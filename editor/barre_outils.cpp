#include "editor/barre_outils.h"

#include <array>

namespace {

// Colonnes et rangées de la barre dans le panneau latéral (twips).
constexpr int C1 = 120, C2 = 600, C3 = 1080, C4 = 1560, C5 = 2040;
constexpr int R1 = 120, R2 = 600, R3 = 1080, R4 = 1560, R5 = 2040, R7 = 3000, R8 = 3480;
// Places dans le cadre `Frame1`.
constexpr int K1 = 60, K2 = 530, K3 = 1000, KHaut = 2520, KBas = 3480;

// Textes d'aide des boutons.
namespace Aide {

// Les quatre dernières lignes des murs et des cloisons.
QString finMurs()
{
    return LignesAide({
        QStringLiteral("Les données, angle absolu et longueur peuvent être saisies au clavier dans la fenêtre "
                       "liée au pointeur de la souris. Sélection \"Angle\" ou \"Longueur\" par les flèches droite "
                       "et gauche du clavier."),
        QStringLiteral("Terminer la saisie par un clique droit ou en entrant \"c\" au clavier pour clore la figure "
                       "formée par un ensemble de segments saisi en continu."),
        QStringLiteral("Touche Tab pour changer le type de trait en cours de saisie continue, Mur extérieur - Mur "
                       "intérieur."),
        QStringLiteral("Le tracé correspond aux côtés intérieurs des locaux, côté chaud."),
    });
}

QString murExtérieur()
{
    return LignesAide({QStringLiteral("Trace un Mur extérieur. Clique gauche sur le point de départ pour commencer."),
                       finMurs()});
}

QString cloison()
{
    return LignesAide({QStringLiteral("Trace un Mur intérieur. Clique gauche sur le point de départ pour commencer."),
                       finMurs()});
}

QString tube()
{
    return QStringLiteral("Trace un tube. Clique sur le point suivant du tracé ou touche \"u\" du clavier pour "
                          "annuler le dernier point saisi.");
}

QString surface()
{
    return LignesAide({
        QStringLiteral("Trace une surface, Cliquer successivement sur les points de coordonnées de la surface. "
                       "L'appui simultané sur la touche CTRL du clavier permet de tracer rapidement une surface "
                       "rectangulaire."),
        QStringLiteral("Cliquer avec le bouton droit sur le dernier point de coordonnées pour clore la surface."),
        QStringLiteral("Pour faire le calcul des pertes de chaleur, la surface doit être saisie point par point, en "
                       "utilisant la commande de collage aux parois correspondantes."),
    });
}

QString pasZoom()
{
    return QStringLiteral("Cliquer avec appui sut la touche \"Majuscule\" pour augmenter le pas de zoom. Cliquer "
                          "sur le bouton droit de la souris pour stopper la commande.");
}

QString zoomPlus()
{
    return LignesAide({QStringLiteral("Cliquer sur le point à agrandir. Il se trouve ensuite au centre du viseur qui "
                                      "s'affiche à l'écran."),
                       pasZoom()});
}

QString zoomMoins()
{
    return LignesAide({QStringLiteral("Cliquer sur le point à rétrécir. Il se trouve ensuite au centre du viseur qui "
                                      "s'affiche à l'écran."),
                       pasZoom()});
}

QString déplacementVue()
{
    return LignesAide({QStringLiteral("Maintenir le bouton gauche de la souris appuyé et déplacement sur le dessin pour "
                                      "en modifier la position à l'écran."),
                       QStringLiteral("Clique à droite pour terminer la commande.")});
}

QString tubeDansLocal()
{
    return LignesAide({QStringLiteral("Tracer le contour enveloppe de la boucle par saisies successives, (clique du "
                                      "bouton gauche), des points d'ancrage de la boucle."),
                       QStringLiteral("Terminer la saisie par un clique à droite.")});
}

} // namespace Aide

const std::array<BoutonBarreOutils, BarreOutils::NombreBoutons>& boutons()
{
    static const std::array<BoutonBarreOutils, BarreOutils::NombreBoutons> b = {{
        {0, QStringLiteral("Tracer une paroi extérieure"), C1, R1, false, false, false,
         Aide::murExtérieur()},
        {1, QStringLiteral("Tracer une paroi intérieure"), C2, R1, false, false, false,
         Aide::cloison()},
        {2, QStringLiteral("Tracer un tube"), C3, R5, false, true, false,
         Aide::tube()},
        {3, QStringLiteral("Tracer une surface"), C1, R5, false, false, false,
         Aide::surface()},
        {4, QStringLiteral("Gommer"), C4, R2, false, false, false},
        {5, QStringLiteral("Déplacer"), C2, R2, false, false, false,
         QStringLiteral("1 - Choix de l'objet à déplacer.")},
        {6, QStringLiteral("Vidéo d'aide à l'utilisation."), C5, R1, false, false, false},
        {7, QStringLiteral("Rotation"), C5, R2, false, false, false,
         QStringLiteral("1 - Choix de l'objet à traiter.")},
        {8, QStringLiteral("Calcul du plancher chauffant."), C5, R5, false, true, false},
        {9, QStringLiteral("Couper un objet"), C1, R3, false, false, false,
         QStringLiteral("1 - Choix de l'objet référence. C'est le trait sur lequel, par coupure de la partie en "
                        "dépassement, le trait à ajusté sera coupé.")},
        {10, QStringLiteral("Etendre un objet"), C2, R3, false, false, false,
         QStringLiteral("1 - Choix de l'objet référence. C'est le trait sur lequel, par extension, le trait à "
                        "ajusté sera étendu.")},
        {11, QStringLiteral("Texte multiple"), C3, R3, false, false, false,
         QStringLiteral("Pointer sur la position haut et gauche du texte")},
        {12, QStringLiteral("Zoom plus"), C4, R3, false, false, false,
         Aide::zoomPlus()},
        {13, QStringLiteral("Zoom moins"), C5, R3, false, false, false,
         Aide::zoomMoins()},
        {14, QStringLiteral("Extrémité"), C1, R4, false, false, false},
        {15, QStringLiteral("Lier au centre"), C2, R4, false, false, false},
        {16, QStringLiteral("Lier à angle droit"), C3, R4, false, false, false},
        {17, QStringLiteral("Lier en un point quelconque"), C4, R4, false, false, false},
        {18, QStringLiteral("Lier à une intersection"), C5, R4, false, false, false},
        {19, QStringLiteral("Boussole d'orientation du plan."), C4, R1, false, false, false},
        {20, QStringLiteral("Trace le tube dans le local."), C4, R5, false, true, true,
         Aide::tubeDansLocal()},
        {21, QStringLiteral("Déplacement sur le dessin"), C1, R2, false, false, false,
         Aide::déplacementVue()},
        {22, QStringLiteral("Copier un objet"), C3, R2, false, false, false,
         QStringLiteral("1 - Choix de l'objet à copier.")},
        {23, QStringLiteral("Mise aux dimensions du fond de plan."), K2, KBas, true, false, false},
        {24, QStringLiteral("Tracer une épure"), C3, R1, false, false, false},
        {25, QStringLiteral("Place un collecteur"), C2, R5, false, true, false,
         QStringLiteral("Cliquer à l'endroit d'insertion du collecteur, d'une extrémité, gauche ou droite.")},
        {26, QStringLiteral("Importer une image en fond de plan."), C1, R8, false, false, false},
        {27, QStringLiteral("Imprimer"), C5, R7, false, true, false},
        {28, QStringLiteral("Effacer l'image."), K3, KBas, true, false, false},
        {29, QStringLiteral("Tracer des tubes"), K1, KHaut, true, false, true,
         Aide::tube()},
        {30, QStringLiteral("Tracer des tubes"), K2, KHaut, true, false, true},
        {31, QString(), K3, KHaut, true, false, true},
    }};
    return b;
}

} // namespace

QString LignesAide(std::initializer_list<QString> lignes)
{
    QString texte;
    for (const QString& l : lignes) {
        if (!texte.isEmpty())
            texte += QStringLiteral("\r\n");
        texte += l;
    }
    return texte;
}

std::span<const BoutonBarreOutils> BoutonsBarreOutils()
{
    return boutons();
}

const BoutonBarreOutils& BoutonBarre(int indice)
{
    return boutons().at(std::size_t(indice));
}
