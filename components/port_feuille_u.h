#pragma once
// Ce que le catalogue des composants et les sélecteurs de résistances demandent à la
// feuille des coefficients U : lire et écrire des cellules d'une ligne par leur nom, en
// marquer le fond (saisie attendue ou valeur calculée), déplacer la cellule courante et
// faire recalculer le bloc qui tient la ligne courante de la grille.
//
// La feuille appartient aux parois ; elle donne cette interface aux fenêtres du catalogue
// quand elle les ouvre. Chaque accès relit la feuille : rien n'est gardé d'un appel à
// l'autre, de sorte qu'une écriture va toujours à la ligne courante du moment.

#include <QString>

#include <memory>

// Cellules d'une ligne de la feuille ; les valeurs sont les numéros de colonne de la
// feuille.
enum class ChampFeuilleU : int {
    Code = 3,                    // code de la paroi, sur la ligne de type du bloc
    Composant = 6,               // libellé de la ligne ou nom de la couche
    Épaisseur = 7,               // d, m (sur la ligne du sol : sa conductivité)
    Conductivité = 8,            // λ, W/(m.K)
    RésistanceSuperficielle = 9, // « Rsi et Rse »
    Résistance = 10,             // R de la ligne
    Données = 13,                // cachée : données du matériau d'une couche
};

class PortFeuilleU {
public:
    virtual ~PortFeuilleU() = default;

    // Ligne en cours de la feuille (`LigneCourante`), que les gestionnaires de la grille
    // tiennent et où le catalogue écrit.
    virtual int ligneCourante() const = 0;
    // Ligne de la cellule courante de la grille.
    virtual int ligneGrille() const = 0;
    // La ligne est-elle une ligne de données de la feuille (ni un titre, ni hors de la
    // grille) ?
    virtual bool ligneÉditable(int ligne) const = 0;

    // Texte d'une cellule ; vide hors de la feuille.
    virtual QString texte(int ligne, ChampFeuilleU champ) const = 0;
    virtual void fixeTexte(int ligne, ChampFeuilleU champ, const QString& texte) = 0;
    // Fond de la cellule : saisie attendue (`CouleurSaisie`) ou valeur calculée
    // (`CouleurInterface`).
    virtual void marqueSaisie(int ligne, ChampFeuilleU champ) = 0;
    virtual void marqueCalculée(int ligne, ChampFeuilleU champ) = 0;
    // La cellule devient la cellule courante de la grille.
    virtual void fixeCelluleCourante(int ligne, ChampFeuilleU champ) = 0;

    // Recalcule le bloc qui tient la ligne courante de la grille (`CalculCoefUParoi`).
    virtual void recalculeBloc() = 0;

    // La feuille telle qu'elle est (ses cellules, leurs fonds, la ligne en cours et la
    // cellule courante), gardée par une fenêtre qui l'écrit quand elle se montre, et remise
    // telle quelle quand la personne abandonne ce qu'elle y a fait (Échap, la case de
    // fermeture).
    class État {
    public:
        virtual ~État() = default;
    };
    virtual std::unique_ptr<État> garde() const = 0;
    virtual void remet(const État& état) = 0;
};
