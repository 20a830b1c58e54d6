#pragma once
// Le canevas tel que l'éditeur le dessine : deux couches.
//
// - La couche du plan, retenue : l'image de fond, chaque objet et les textes. Elle n'est
//   redessinée que quand le plan, la vue ou le fond ont changé (`CouchePlan`), jamais à
//   chaque mouvement de la souris.
// - La couche de suivi, par-dessus : ce qui suit le pointeur (élastique, cible de
//   l'aimant, élément déplacé), les poignées de la sélection, la mire du zoom,
//   l'enveloppe de boucle en attente, ce que les gestionnaires tracent « sur le canevas »
//   entre deux redessins, et ce qu'ajoutent les crochets de superposition. Elle est
//   effacée à chaque mouvement et à chaque redessin, comme le redessin complet effaçait
//   tout.
//
// Entre les deux, la couche des hachures d'une pièce : la grille de pose des tubes, les
// marges et le plan redessiné par-dessus, montrés seulement dans le contour de la pièce,
// jusqu'au prochain redessin du plan. Ce que la couche de suivi portait dans la pièce
// avant qu'elle se montre disparaît sous elle ; ce qui s'y trace ensuite reste dessus.
//
// La fenêtre réalise les couches sur des images (la vue montre la couche du plan, la
// couche des hachures dans la pièce, puis la couche de suivi) ; les essais donnent des
// enregistreurs.

#include <QList>
#include <QPoint>

class SurfaceDessin;

class CanevasÉditeur {
public:
    virtual ~CanevasÉditeur() = default;

    // La couche retenue du plan.
    virtual SurfaceDessin& couchePlan() = 0;
    // La couche de suivi, prête à recevoir des tracés par-dessus la couche du plan.
    virtual SurfaceDessin& coucheSuivi() = 0;
    // Tout ce qui a été tracé sur la couche de suivi disparaît : la vue montre de nouveau
    // la couche du plan seule.
    virtual void effaceSuivi() = 0;

    // La couche des hachures, de la taille du canevas ; son dessin reste jusqu'à ce qu'on
    // l'efface.
    virtual SurfaceDessin& coucheHachures() = 0;
    // La couche des hachures se montre dans le polygone `pièce` (sommets en pixels, règle
    // pair-impair) ; cachée, elle ne se voit plus nulle part. Son dessin ne change pas.
    virtual void montreHachures(const QList<QPoint>& pièce) = 0;
    virtual void cacheHachures() = 0;
};
