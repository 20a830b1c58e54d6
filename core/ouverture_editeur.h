#pragma once
// L'ouverture d'un éditeur posé sur une cellule d'une feuille, telle que la logique de la
// feuille la décide et que sa fenêtre la montre (core/ui/editeur_en_place.h). Comme dans un
// tableur :
//
// - l'éditeur ouvert sur la valeur de la cellule (un clic, un double clic, Entrée ou l'espace
//   sur la cellule, la cellule voisine atteinte depuis l'éditeur, la valeur gardée reprise
//   après un refus) la montre choisie entière : une touche tapée la remplace (« 25 » tapé
//   sur 20 se lit 25, non 2025) ;
// - ouvert par un caractère tapé sur la cellule, il le montre seul, le curseur après lui ;
//   ouvert par le retour arrière, il montre la valeur, le curseur à sa fin, pour la modifier.
//
// Chaque ouverture a son numéro : la fenêtre la montre une fois, même quand le texte de
// l'éditeur ne change pas (la valeur reprise après le refus de ce qui avait été tapé).
struct OuvertureÉditeur {
    int numéro = 0;
    // La valeur est choisie entière ; sinon le curseur est à la fin du texte.
    bool valeurChoisie = true;

    // L'éditeur s'ouvre (ou se rouvre) sur la valeur de la cellule, à remplacer.
    void surValeur()
    {
        ++numéro;
        valeurChoisie = true;
    }
    // L'éditeur s'ouvre sur ce qu'une frappe a commencé, ou sur la valeur à modifier depuis
    // sa fin.
    void curseurÀLaFin()
    {
        ++numéro;
        valeurChoisie = false;
    }
};
