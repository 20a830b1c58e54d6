/*
 * Builds one constant table that describes the toolbar buttons (tooltip, place, container, flags,
 * help text) and answers lookups on it. The table is created on the first call to boutons(), and
 * the three public accessors all read that same array. Rows are found by position, so a row's rank
 * has to equal the enum value it carries. The longer help texts are assembled by small functions
 * through LignesAide, so that buttons with common instructions share one wording.
 */
#include "editor/barre_outils.h"

#include <array>

namespace {

// Colonnes et rangées de la barre dans le panneau latéral (twips).
constexpr int C1 = 120, C2 = 600, C3 = 1080, C4 = 1560, C5 = 2040;
// Rows and columns step by 480 twips: the 420 of CôtéBouton plus a gap of 60. R7 is 120 + 6 × 480
// = 3000 and R8 is 3480; the row at 2520 has no constant here. Changing the button side means
// recomputing these values by hand, since they are not derived from it.
constexpr int R1 = 120, R2 = 600, R3 = 1080, R4 = 1560, R5 = 2040, R7 = 3000, R8 = 3480;
// Places dans le cadre `Frame1`.
constexpr int K1 = 60, K2 = 530, K3 = 1000, KHaut = 2520, KBas = 3480;

// Textes d'aide des boutons.
namespace Aide {

// Les quatre dernières lignes des murs et des cloisons.
QString finMurs()
{
    // The result is a single string that already holds its own line breaks. A caller passes it to
    // LignesAide as one item, and the breaks inside it are kept as they are.
    return LignesAide({
        QStringLiteral("Les données, angle absolu et longueur peuvent être saisies au clavier dans la fenêtre "
                       "liée au pointeur de la souris. Sélection \"Angle\" ou \"Longueur\" par les flèches droite "
                       "et gauche du clavier."),
        QStringLiteral("Terminer la saisie par un clic droit ou en entrant \"c\" au clavier pour clore la figure "
                       "formée par un ensemble de segments saisi en continu."),
        QStringLiteral("Touche Tab pour changer le type de trait en cours de saisie continue, Mur extérieur - Mur "
                       "intérieur."),
        QStringLiteral("Le tracé correspond aux côtés intérieurs des locaux, côté chaud."),
    });
}

QString murExtérieur()
{
    // One line of its own plus the four of finMurs() gives a help text of five lines. An edit in
    // finMurs() changes the text of both wall buttons.
    return LignesAide({QStringLiteral("Trace un Mur extérieur. Clic gauche sur le point de départ pour commencer."),
                       finMurs()});
}

QString cloison()
{
    return LignesAide({QStringLiteral("Trace un Mur intérieur. Clic gauche sur le point de départ pour commencer."),
                       finMurs()});
}

QString tube()
{
    // Used by both the Tube and DeuxTubes rows, so the wording has to suit the two commands.
    return QStringLiteral("Trace un tube. Clique sur le point suivant du tracé ou touche \"u\" du clavier pour "
                          "annuler le dernier point saisi.");
}

QString surface()
{
    return LignesAide({
        QStringLiteral("Trace une surface, Cliquer successivement sur les points de coordonnées de la surface. "
                       "L'appui simultané sur la touche CTRL du clavier permet de tracer rapidement une surface "
                       "rectangulaire."),
        // Le clic droit ne pose pas de point : il ferme le contour du dernier coin cliqué au
        // premier (sauf le rectangle de la touche CTRL, dont il donne le coin opposé).
        QStringLiteral("Cliquer avec le bouton gauche sur chaque coin de la surface, le dernier compris, puis "
                       "cliquer avec le bouton droit pour clore la surface : le clic droit ne pose pas de point, "
                       "il relie le dernier coin cliqué au premier. Avec la touche CTRL, le clic droit se fait "
                       "sur le coin opposé du rectangle."),
        QStringLiteral("Pour faire le calcul des pertes de chaleur, la surface doit être saisie point par point, en "
                       "utilisant la commande de collage aux parois correspondantes."),
    });
}

QString pasZoom()
{
    // Common ending of the two zoom texts; it is a single line, so each zoom help comes to two
    // lines.
    return QStringLiteral("Cliquer avec appui sur la touche \"Majuscule\" pour augmenter le pas de zoom. Cliquer "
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
    return LignesAide({QStringLiteral("Tracer le contour enveloppe de la boucle par saisies successives, (clic du "
                                      "bouton gauche), des points d'ancrage de la boucle."),
                       QStringLiteral("Terminer la saisie par un clic à droite.")});
}

} // namespace Aide

// Returns the shared table by reference. New buttons go at the rank of their enum value: a row
// inserted elsewhere would shift the ones after it, and lookups by position would then return the
// description of another button.
const std::array<DescriptionBoutonBarre, BarreOutils::NombreBoutons>& boutons()
{
    using enum BoutonBarre;
    // A function-local static is initialised once, on the first call, and keeps its address until
    // the program ends, which lets the accessors hand out references and a span. The array size
    // catches a surplus row at compile time but not a missing one: the last entry would be
    // value-initialised and carry button 0. The three booleans are, in order, dansCadre,
    // plancherChauffant and inactifAuDépart. Rows that stop early get an empty help text and
    // montré = true; the last two write {} for the help in order to reach montré = false.
    static const std::array<DescriptionBoutonBarre, BarreOutils::NombreBoutons> b = {{
        {MurExtérieur, QStringLiteral("Tracer une paroi extérieure"), C1, R1, false, false, false,
         Aide::murExtérieur()},
        {Cloison, QStringLiteral("Tracer une paroi intérieure"), C2, R1, false, false, false,
         Aide::cloison()},
        {Tube, QStringLiteral("Tracer un tube"), C3, R5, false, true, false,
         Aide::tube()},
        {Surface, QStringLiteral("Tracer une surface"), C1, R5, false, false, false,
         Aide::surface()},
        {Gommer, QStringLiteral("Gommer"), C4, R2, false, false, false},
        {Déplacer, QStringLiteral("Déplacer"), C2, R2, false, false, false,
         QStringLiteral("1 - Choix de l'objet à déplacer.")},
        {VidéoAide, QStringLiteral("Vidéo d'aide à l'utilisation."), C5, R1, false, false, false},
        {Rotation, QStringLiteral("Rotation"), C5, R2, false, false, false,
         QStringLiteral("1 - Choix de l'objet à traiter.")},
        {CalculPlancher, QStringLiteral("Calcul du plancher chauffant."), C5, R5, false, true, false},
        {Couper, QStringLiteral("Couper un objet"), C1, R3, false, false, false,
         QStringLiteral("1 - Choix de l'objet référence. C'est le trait sur lequel, par coupure de la partie en "
                        "dépassement, le trait à ajusté sera coupé.")},
        {Étendre, QStringLiteral("Etendre un objet"), C2, R3, false, false, false,
         QStringLiteral("1 - Choix de l'objet référence. C'est le trait sur lequel, par extension, le trait à "
                        "ajusté sera étendu.")},
        {TexteMultiple, QStringLiteral("Texte multiple"), C3, R3, false, false, false,
         QStringLiteral("Pointer sur la position haut et gauche du texte")},
        {ZoomPlus, QStringLiteral("Zoom plus"), C4, R3, false, false, false,
         Aide::zoomPlus()},
        {ZoomMoins, QStringLiteral("Zoom moins"), C5, R3, false, false, false,
         Aide::zoomMoins()},
        {AimantExtrémité, QStringLiteral("Extrémité"), C1, R4, false, false, false},
        {AimantCentre, QStringLiteral("Lier au centre"), C2, R4, false, false, false},
        {AimantPerpendiculaire, QStringLiteral("Lier à angle droit"), C3, R4, false, false, false},
        {AimantQuelconque, QStringLiteral("Lier en un point quelconque"), C4, R4, false, false, false},
        {AimantIntersection, QStringLiteral("Lier à une intersection"), C5, R4, false, false, false},
        {Boussole, QStringLiteral("Boussole d'orientation du plan."), C4, R1, false, false, false},
        {TubeDansLocal, QStringLiteral("Trace le tube dans le local."), C4, R5, false, true, true,
         Aide::tubeDansLocal()},
        {DéplacementVue, QStringLiteral("Déplacement sur le dessin"), C1, R2, false, false, false,
         Aide::déplacementVue()},
        {Copier, QStringLiteral("Copier un objet"), C3, R2, false, false, false,
         QStringLiteral("1 - Choix de l'objet à copier.")},
        {ÉchelleFond, QStringLiteral("Mise aux dimensions du fond de plan."), K2, KBas, true, false, false},
        {Épure, QStringLiteral("Tracer une épure"), C3, R1, false, false, false},
        {Collecteur, QStringLiteral("Place un collecteur"), C2, R5, false, true, false,
         QStringLiteral("Cliquer à l'endroit d'insertion du collecteur, d'une extrémité, gauche ou droite.")},
        {ImporterImage, QStringLiteral("Importer une image en fond de plan."), C1, R8, false, false, false},
        {Imprimer, QStringLiteral("Imprimer"), C5, R7, false, true, false},
        {EffacerImage, QStringLiteral("Effacer l'image."), K3, KBas, true, false, true},
        {DeuxTubes, QStringLiteral("Tracer des tubes"), K1, KHaut, true, false, true,
         Aide::tube()},
        {DeuxTubes30, QStringLiteral("Tracer des tubes"), K2, KHaut, true, false, true, {}, false},
        {Bouton31, QString(), K3, KHaut, true, false, true, {}, false},
    }};
    return b;
}

} // namespace

QString LignesAide(std::initializer_list<QString> lignes)
{
    QString texte;
    for (const QString& l : lignes) {
        // The test looks at the text built so far, not at the rank of the line. Empty lines at the
        // head therefore leave no break ("" then "a" gives "a"), while an empty line in the middle
        // is kept: "a", "", "b" gives two consecutive CR LF. An empty list gives an empty string.
        if (!texte.isEmpty())
            texte += QStringLiteral("\r\n");
        texte += l;
    }
    return texte;
}

std::optional<BoutonBarre> BoutonDIndice(int indice)
{
    // The bounds are tested while the index is still signed; after the cast to std::size_t below,
    // -1 would become a huge position. 31 is accepted, 32 is not.
    if (indice < 0 || indice >= BarreOutils::NombreBoutons)
        return std::nullopt;
    // The value comes from the row rather than from a cast of the index; the two agree as long as
    // the table follows the enum order.
    return boutons()[std::size_t(indice)].bouton;
}

std::span<const DescriptionBoutonBarre> DescriptionsBoutonsBarre()
{
    // The span covers the whole table, including the rows whose montré is false, so code that
    // displays buttons has to test that flag. It points into the static array and copies nothing.
    return boutons();
}

const DescriptionBoutonBarre& DescriptionBouton(BoutonBarre bouton)
{
    // Unlike BoutonDIndice, which answers with an empty optional, at() throws std::out_of_range if
    // the enum holds a value beyond the table, for example one cast from an unchecked integer.
    return boutons().at(std::size_t(bouton));
}
