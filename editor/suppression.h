#pragma once
// Suppression d'un objet du plan par l'éditeur : la touche Suppr, le bouton « Gommer » et
// les boutons de suppression des dialogues des tubes et des pièces y passent.

class FenêtrePrincipale;

// Supprime l'objet z (`ObjetSélectionné` d'ordinaire) : les emplacements suivants
// descendent d'un cran (`ModèlePlan::supprime`), la boîte d'aide donne le nouveau
// `IndiceObjetEnCours` devant le texte de repos, le plan est redessiné, la commande en
// cours annulée (`ArrêteCommande`) et `ObjetSélectionné` remis à 0. Un indice qui n'est
// pas celui d'un objet terminé (négatif, 0, le patron ou au-delà) ne change rien.
// Vrai quand l'objet a été supprimé.
bool SupprimeObjet(FenêtrePrincipale& fenêtre, int z);
