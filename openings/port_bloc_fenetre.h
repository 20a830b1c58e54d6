#pragma once
// Ce que la saisie des fenêtres et les bibliothèques des parties de fenêtre demandent à la
// feuille des coefficients U : lire et écrire les cellules d'un bloc de fenêtre, retirer
// des lignes et faire recalculer le bloc. La feuille appartient aux parois, qui donnent
// cette interface quand elles ouvrent ces fenêtres. Chaque accès relit la feuille.

#include <QString>

#include <memory>

// Colonnes de la feuille que ces fenêtres touchent.
namespace ColonneBloc {
enum : int {
    Cachée = 0,         // largeur et hauteur vitrées, surface d'ouvrant, `DimensionsBaie`
    Nom = 1,            // désignation du bloc
    Absorption = 2,     // facteur d'absorption du cadre
    FacteurSolaire = 5, // facteur solaire du vitrage, sur la première ligne
    Libellé = 6,
    Valeur = 9,
    Transmission = 13, // transmission lumineuse du vitrage, sur la ligne Ug
};
}

class PortBlocFenêtre {
public:
    virtual ~PortBlocFenêtre() = default;

    // Ligne en cours de la feuille (`LigneCourante`).
    virtual int ligneCourante() const = 0;
    virtual QString texte(int ligne, int colonne) const = 0;
    virtual void fixeTexte(int ligne, int colonne, const QString& texte) = 0;
    // Retire `nombre` lignes à partir de `ligne` : les lignes du dessous remontent avec
    // leurs textes et leurs formats.
    virtual void retireLignes(int ligne, int nombre) = 0;
    // Suspend (faux) ou reprend (vrai) le dessin de la feuille.
    virtual void fixeDessin(bool oui) = 0;
    // La ligne devient la ligne courante de la grille, puis le bloc qui la tient est
    // recalculé (`CalculCoefUParoi`).
    virtual void recalculeBloc(int ligne) = 0;

    // La feuille telle qu'elle est (ses lignes, leurs textes et leurs fonds, la ligne en
    // cours), gardée par une fenêtre qui l'écrit quand elle s'ouvre, et remise telle quelle
    // quand la personne abandonne ce qu'elle y a fait (Échap, la case de fermeture).
    class État {
    public:
        virtual ~État() = default;
    };
    virtual std::unique_ptr<État> garde() const = 0;
    virtual void remet(const État& état) = 0;
};
