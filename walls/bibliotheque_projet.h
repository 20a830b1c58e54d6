#pragma once
// La bibliothèque du projet (les blocs des parois, fenêtres, planchers et plafonds que le
// dessin tient de la bibliothèque générale) montrée dans la feuille des coefficients U, pour
// y être lue et changée : ses lignes sous les trois lignes de titre, textes et formats (la
// marque des parois choisies comprise), dans la mise en page de la bibliothèque. Les
// lignes vides qui la finissent ne sont pas montrées, deux exceptées, et la feuille a au
// moins les lignes de la feuille vide : un bloc peut s'y poser.

class FeuilleU;
class Grille;

void RemplitFeuilleDuProjet(FeuilleU& feuille, const Grille& projet);
