#pragma once
// Ce que le redessin du plan lit de l'éditeur : le même contexte pour le canevas et pour
// l'impression, qui montre le plan tel que le canevas le montre.

#include "editor/redessin.h"

struct ÉtatFenêtrePrincipale;
class ModèlePlan;
class SurfaceDessin;

// Le contexte du redessin tiré de l'état de la fenêtre (sélection, déplacement en cours,
// curseur du mode de vue, type de chauffage).
ContexteRedessin ContexteRedessinÉditeur(const ÉtatFenêtrePrincipale& état);

// Le plan tel que le canevas le montre, dessiné sur une autre surface (la page imprimée) :
// le même redessin, avec sa propre zone de travail, sans rien changer à l'éditeur ; le
// drapeau `EtatTraitement` n'y fait pas obstacle et garde sa valeur. Vrai quand la page
// est dessinée.
bool DessinePlanCommeLeCanevas(ModèlePlan& plan, const ÉtatFenêtrePrincipale& état, SurfaceDessin& surface);
