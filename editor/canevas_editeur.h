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
// La fenêtre réalise les deux couches sur des images (la vue montre la couche du plan,
// puis la couche de suivi) ; les essais donnent deux enregistreurs.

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
};
