#pragma once
// Le plan redessiné sur la couche des hachures (`RedessineSurHachures`), par-dessus la
// grille déjà tracée, pour que la pièce montrée laisse voir ses tubes, ses murs et ses
// textes au-dessus de la grille, exactement où le canevas les montre. La couche n'est pas
// effacée.
//
// Par rapport au canevas, la couche ne montre ni image de fond, ni baies, ni pièces
// terminées, ni bitubes de radiateur, ni styles de trait par famille : les traits,
// rayons, rectangles, arcs, secteurs et cercles dans la couleur et la largeur de leur
// objet, les tubes avec leurs coudes (`TubeSurHachures`), la surface en construction en
// rouge, puis les textes du dernier redessin du canevas et, pendant le zoom avant ou
// arrière, la mire. Une ligne que le déplacement emporte reste dessinée.
//
// Les poignées de la sélection et l'enveloppe de boucle en attente sont sur la couche de
// suivi du canevas : la couche des hachures ne les reprend pas.

#include "core/surface_dessin.h"
#include "editor/etat_editeur.h"
#include "editor/redessin.h"

#include <QList>
#include <QRectF>

#include <optional>

class ModèlePlan;

// Couleurs de la couche des hachures (&HBBGGRR).
// Le fond est bleu pâle ; la couleur de tracé reste le noir, celle des textes du canevas,
// pour que les textes redessinés sur les hachures s'y lisent comme sur le plan.
inline constexpr Couleur CouleurFondHachures = 0xFFF8F0; // bleu pâle
inline constexpr Couleur CouleurAvantHachures = Couleurs::Noir;

struct RésultatSurHachures {
    // Faux quand `EtatTraitement` vaut 1 : rien n'est dessiné.
    bool dessiné = false;
    // Le premier côté d'un tube a été tracé : le sommet précédent de la chaîne en cours
    // (`PointPrécédentX`) revient à 0, comme au redessin du canevas.
    bool sommetPrécédentRemisÀZéro = false;
};

// Dessine le plan sur `calque`. `zone` (unités du canevas), quand elle est donnée, est la
// seule partie de la couche qui se verra : un objet qui ne la touche pas n'est pas tracé.
RésultatSurHachures RedessineSurHachures(const ModèlePlan& plan, SurfaceDessin& calque,
                                         const QList<TexteDessin>& textes, CurseurVue curseur,
                                         std::optional<QRectF> zone = {});
