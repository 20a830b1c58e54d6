#pragma once
// Saisie en place des hauteurs de masque dans la feuille des masques lointains : un
// éditeur d'une ligne, posé sur la cellule courante, toujours dans la colonne des hauteurs.
//
// - Un caractère tapé sur la grille ouvre l'éditeur (core/ouverture_editeur.h) : avec le
//   texte de la cellule choisi, qu'une touche remplace, pour un code de 0 à 32 (Entrée,
//   espace, codes de contrôle) ; avec ce texte et le curseur à sa fin pour le retour
//   arrière ; avec ce seul caractère et le curseur après lui pour tout autre code. Un double
//   clic l'ouvre comme l'espace ; un clic ne l'ouvre pas. Sur la colonne des
//   libellés, la cellule courante passe d'abord dans la colonne des hauteurs.
// - Dans l'éditeur : Entrée valide et descend d'une ligne (sauf sur la dernière), Échap
//   ferme sans rien garder, les flèches valident puis déplacent la cellule courante
//   (haut et bas dans la grille, gauche et droite restent dans la colonne des hauteurs) ;
//   une hauteur refusée laisse la cellule courante où elle est.
// - Valider (la grille reprend la main, ou sa cellule courante va changer), seulement
//   pendant que l'éditeur est ouvert, par la règle commune des saisies
//   (core/saisie_nombre.h) : un texte qui n'est pas un nombre, une hauteur hors de 0 à 90°
//   ou rien sont refusés par le message qui nomme le champ et sa plage, et la cellule garde
//   ce qu'elle tenait ; une hauteur acceptée est gardée écrite avec le point (« 45,5 »
//   devient « 45.5 »). L'éditeur se vide et se ferme. Valider ne redessine pas le diagramme.

#include "core/codes_evenements.h"
#include "core/ouverture_editeur.h"
#include "core/saisie_nombre.h"

#include <QString>

class Grille;
class Messages;

namespace SaisieMasquesTextes {
QString TitreMessage();
// La question de la fenêtre fermée pendant qu'une hauteur changée attend d'être validée.
QString QuestionChangements();
} // namespace SaisieMasquesTextes

// « Hauteur du masque (en °) » : 0 à 90°.
ChampNombre ChampHauteurMasque();

class SaisieMasques {
public:
    SaisieMasques(Grille& feuille, Messages& messages);

    // L'éditeur, tel que la fenêtre le montre.
    bool visible() const { return m_visible; }
    const QString& texte() const { return m_texte; }
    int curseur() const { return m_curseur; }
    const OuvertureÉditeur& ouverture() const { return m_ouverture; }
    // Ce que l'utilisateur a tapé dans l'éditeur ouvert.
    void fixeTexte(const QString& texte) { m_texte = texte; }
    // L'éditeur ouvert montre-t-il autre chose que la cellule qu'il édite ?
    bool changée() const;

    // Un caractère tapé sur la grille (son code).
    void caractèreSurGrille(int code);
    void doubleClic();
    void clic();
    // Une touche de l'éditeur ; faux pour toute autre touche (saisie ordinaire).
    bool toucheÉditeur(CodeTouche touche);
    // La grille reprend la main, ou sa cellule courante va changer : valide l'édition
    // ouverte (rien quand l'éditeur est fermé). Faux quand la hauteur tapée est refusée
    // par la règle commune (la cellule n'a pas changé).
    bool valide();
    // Ferme l'éditeur sans rien garder (Échap dans l'éditeur).
    void abandonne();

private:
    void ouvre(int code);
    void colonneDesHauteurs();

    Grille& m_feuille;
    Messages& m_messages;
    bool m_visible = false;
    QString m_texte;
    int m_curseur = 0;
    OuvertureÉditeur m_ouverture;
};
