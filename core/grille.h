#pragma once
// Grille : la grille de type tableur comme donnée, sans fenêtre. Les grilles qui
// servent de moteurs de calcul ou de magasins (feuille des déperditions, recueil des
// parois, bibliothèque du projet, feuille des parois…) sont des objets `Grille` de
// l'étude ; la vue (ui/) ne fait que les montrer.
//
// Lignes et colonnes comptées depuis 0, lignes et colonnes fixes comprises. Chaque
// cellule a un texte et un format (les dix propriétés que garde le fichier de grille).
// Largeurs et hauteurs en twips (hauteur 0 : ligne cachée, largeur 0 : colonne cachée).
// Numéro plat d'une cellule : ligne × Cols + colonne.

#include "core/couleurs.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Codes d'alignement des cellules.
namespace AlignementCellule {
inline constexpr int GaucheHaut = 0;
inline constexpr int GaucheCentre = 1;
inline constexpr int GaucheBas = 2;
inline constexpr int CentreHaut = 3;
inline constexpr int CentreCentre = 4;
inline constexpr int CentreBas = 5;
inline constexpr int DroiteHaut = 6;
inline constexpr int DroiteCentre = 7;
inline constexpr int DroiteBas = 8;
inline constexpr int Général = 9; // texte à gauche, nombres à droite
} // namespace AlignementCellule

// Modes de fusion des cellules.
namespace FusionCellules {
inline constexpr int Jamais = 0;
inline constexpr int Libre = 1;
inline constexpr int LignesSeules = 2;
inline constexpr int ColonnesSeules = 3;
inline constexpr int LignesEtColonnes = 4;
} // namespace FusionCellules

// Modes de tri.
namespace TriGrille {
inline constexpr int GénériqueCroissant = 1;
inline constexpr int GénériqueDécroissant = 2;
inline constexpr int NumériqueCroissant = 3;
inline constexpr int NumériqueDécroissant = 4;
inline constexpr int TexteSansCasseCroissant = 5;
inline constexpr int TexteSansCasseDécroissant = 6;
inline constexpr int TexteCroissant = 7;
inline constexpr int TexteDécroissant = 8;
} // namespace TriGrille

// Les dix propriétés d'une cellule, dans l'ordre du fichier de grille.
struct FormatCellule {
    bool gras = false;
    int alignement = AlignementCellule::Général;
    Couleur couleurFond = Couleurs::SystèmeFenêtre;
    bool italique = false;
    QString police = QStringLiteral("MS Sans Serif");
    double taille = 8.25;
    bool barré = false;
    bool souligné = false;
    Couleur couleurTexte = Couleurs::SystèmeTexteFenêtre;
    int styleTexte = 0;

    bool operator==(const FormatCellule&) const = default;
};

class Grille {
public:
    Grille(int lignes = 2, int colonnes = 2, int lignesFixes = 1, int colonnesFixes = 1);

    // --- Taille ---
    int lignes() const { return m_lignes; }
    int colonnes() const { return m_colonnes; }
    int lignesFixes() const { return m_lignesFixes; }
    int colonnesFixes() const { return m_colonnesFixes; }
    // Changer le nombre de lignes ou de colonnes garde le contenu commun ; les cellules
    // nouvelles sont vides avec le format par défaut. Le nombre de fixes est borné.
    void fixeLignes(int n);
    void fixeColonnes(int n);
    void fixeLignesFixes(int n);
    void fixeColonnesFixes(int n);
    int nombreCellules() const { return m_lignes * m_colonnes; }

    // --- Textes ---
    // Hors de la grille : texte vide en lecture, rien en écriture.
    QString texte(int ligne, int colonne) const;
    void fixeTexte(int ligne, int colonne, const QString& t);
    // Par numéro plat (ligne × Cols + colonne).
    QString texte(int numéro) const;
    void fixeTexte(int numéro, const QString& t);
    // Texte de toute une ligne ou colonne.
    QStringList ligneTextes(int ligne) const;
    bool contient(int ligne, int colonne) const;
    // Vide les textes (les formats restent).
    void videTextes();
    // Vide textes et formats, garde la taille.
    void vide();

    // --- Formats ---
    const FormatCellule& format(int ligne, int colonne) const;
    FormatCellule& format(int ligne, int colonne); // hors de la grille : un format jetable
    void fixeFormat(int ligne, int colonne, const FormatCellule& f);
    // Format par défaut d'une cellule fixe ou non fixe.
    FormatCellule formatParDéfaut(int ligne, int colonne) const;
    // Couleurs par défaut (appliquées aux cellules nouvelles).
    Couleur couleurFond = Couleurs::SystèmeFenêtre;
    Couleur couleurTexte = Couleurs::SystèmeTexteFenêtre;
    Couleur couleurFondFixe = Couleurs::SystèmeBouton;
    Couleur couleurTexteFixe = Couleurs::SystèmeTexteBouton;
    Couleur couleurSélection = Couleurs::SystèmeSélection;
    Couleur couleurTexteSélection = Couleurs::SystèmeTexteSélection;
    Couleur couleurFondGrille = Couleurs::SystèmeFondAppli; // zone sans cellule
    QString policeParDéfaut = QStringLiteral("MS Sans Serif");
    double tailleParDéfaut = 8.25;

    // --- Dimensions ---
    int largeurColonne(int colonne) const;
    void fixeLargeurColonne(int colonne, int twips);
    int hauteurLigne(int ligne) const;
    void fixeHauteurLigne(int ligne, int twips);
    int largeurParDéfaut = 960;
    int hauteurParDéfaut = 240;
    bool ligneCachée(int ligne) const { return hauteurLigne(ligne) <= 0; }

    // --- Fusion ---
    int modeFusion = FusionCellules::Jamais;
    bool fusionLigne(int ligne) const;
    void fixeFusionLigne(int ligne, bool oui);
    bool fusionColonne(int colonne) const;
    void fixeFusionColonne(int colonne, bool oui);
    // Étendue fusionnée de la cellule (textes égaux voisins où la fusion est permise) :
    // première et dernière ligne, première et dernière colonne.
    struct Étendue {
        int ligne1, colonne1, ligne2, colonne2;
        bool operator==(const Étendue&) const = default;
    };
    Étendue étendue(int ligne, int colonne) const;

    // --- Cellule courante, sélection, défilement ---
    int ligneCourante() const { return m_ligne; }
    int colonneCourante() const { return m_colonne; }
    void fixeLigneCourante(int ligne);   // la sélection se réduit à la cellule
    void fixeColonneCourante(int colonne);
    void fixeCellule(int ligne, int colonne);
    int ligneSélection() const { return m_ligneSél; }
    int colonneSélection() const { return m_colonneSél; }
    void fixeSélection(int ligneFin, int colonneFin);
    int ligneHaut() const { return m_ligneHaut; }
    void fixeLigneHaut(int ligne);
    int colonneGauche() const { return m_colonneGauche; }
    void fixeColonneGauche(int colonne);
    int barresDéfilement = 3; // 0 aucune, 1 horizontale, 2 verticale, 3 les deux
    // Texte et format de la cellule courante.
    QString texteCourant() const { return texte(m_ligne, m_colonne); }
    void fixeTexteCourant(const QString& t) { fixeTexte(m_ligne, m_colonne, t); }
    // Dessin suspendu pendant un travail de masse (la vue ne se redessine pas).
    bool redessin = true;

    // --- Lignes ---
    // Insère une ligne avant `position` (à la fin quand position vaut Rows) ; les
    // cellules de la ligne reçoivent les textes séparés par des tabulations.
    void ajouteLigne(const QString& textesTabulés, int position = -1);
    void retireLigne(int ligne);
    // Retire en une passe chaque ligne l dont `retirées[l]` est vrai (les lignes au-delà
    // de la liste restent) ; les autres gardent leur ordre.
    void retireLignes(const QList<bool>& retirées);
    // Déplace la ligne `de` à la position `vers` (textes, formats, hauteur).
    void déplaceLigne(int de, int vers);
    // Tri des lignes `ligneDébut`..`ligneFin` selon les colonnes `colonneDébut`..`colonneFin`.
    void trie(int mode, int ligneDébut, int ligneFin, int colonneDébut, int colonneFin);
    // Tri sur la sélection courante (lignes et colonnes entre la cellule courante et
    // la fin de sélection).
    void trieSélection(int mode);

    bool operator==(const Grille&) const = default;

private:
    struct Cellule {
        QString texte;
        FormatCellule format;
        bool operator==(const Cellule&) const = default;
    };
    int indice(int ligne, int colonne) const { return ligne * m_colonnes + colonne; }
    void redimensionne(int lignes, int colonnes);
    void borneCurseur();
    bool peutFusionnerHorizontal(int ligne) const;
    bool peutFusionnerVertical(int colonne) const;

    int m_lignes = 0;
    int m_colonnes = 0;
    int m_lignesFixes = 0;
    int m_colonnesFixes = 0;
    QList<Cellule> m_cellules;
    QList<int> m_largeurs;
    QList<int> m_hauteurs;
    QList<bool> m_fusionLignes;
    QList<bool> m_fusionColonnes;
    int m_ligne = 0, m_colonne = 0;
    int m_ligneSél = 0, m_colonneSél = 0;
    int m_ligneHaut = 0, m_colonneGauche = 0;
    FormatCellule m_formatJetable;
};

// Suspend le dessin d'une grille pendant un travail de masse (déplacement de lignes,
// recherche de cellule en cellule) et lui rend, à la sortie de la portée, l'état d'avant.
class [[nodiscard]] DessinSuspendu {
public:
    explicit DessinSuspendu(Grille& grille) : m_grille(grille), m_avant(grille.redessin) { grille.redessin = false; }
    ~DessinSuspendu() { m_grille.redessin = m_avant; }
    DessinSuspendu(const DessinSuspendu&) = delete;
    DessinSuspendu& operator=(const DessinSuspendu&) = delete;

private:
    Grille& m_grille;
    bool m_avant;
};
