#pragma once
// La feuille des coefficients U (`FeuilleU`) : la bibliothèque générale des parois en
// blocs de lignes (un `BlocParoi` par paroi, fenêtre, porte, plancher ou plafond), et
// l'état de la feuille qui survit à sa fenêtre : la ligne en cours et le bloc en cours
// (que les sélecteurs de composants, la saisie des fenêtres et la condensation lisent),
// le mode d'ouverture et les drapeaux partagés de la feuille.
//
// La grille est une `Grille` sans fenêtre ; la fenêtre de la feuille ne fait que la
// montrer. Tout accès hors de la grille est sans effet (lecture : texte vide), de sorte
// qu'aucun calcul ne s'arrête sur une feuille courte ou étrange.
//
// Colonnes d'un bloc :
//   0  cachée : valeurs auxiliaires d'une fenêtre (surface des ouvrants en ligne 4)
//   1  nom de la paroi (ligne de type)            8  conductivité λ, W/(m.K)
//   2  teinte, ou absorption du cadre (fenêtre)   9  résistance superficielle, ou valeur
//   3  code de la paroi `CodeParoi`                  d'une ligne de fenêtre
//   4  perméabilité à l'air d'une fenêtre       10  résistance R de la ligne ; somme sur la
//   5  facteur solaire S                            ligne de résultat
//   6  libellé de la ligne ou composant         11  U jour (ligne de résultat)
//   7  épaisseur d, m, ou valeur d'un paramètre 12  U nuit (ligne de résultat)
//                                               13  cachée : `CléTypeParoi` sur la ligne
//                                                   de type, `DonnéesMatériau` sur une couche

#include "core/couleurs.h"
#include "core/grille.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Colonnes de la feuille.
namespace ColonneU {
enum : int {
    Cachée = 0,
    Paroi = 1,
    Teinte = 2,
    Code = 3,
    Perméabilité = 4,
    FacteurSolaire = 5,
    Composant = 6,
    Épaisseur = 7,
    Conductivité = 8,
    RésistanceSuperficielle = 9,
    Résistance = 10,
    UJour = 11,
    UNuit = 12,
    Données = 13,
};
} // namespace ColonneU

// La bibliothèque que la fenêtre de la feuille montre, et ce que sa fermeture en fait.
enum class ModeBibliothèque : qint16 {
    Générale = 0, // la bibliothèque générale, enregistrée à la fermeture
    Projet = 1,   // la bibliothèque du projet, qui lui revient quand elle a changé
};

class FeuilleU {
public:
    static constexpr int Colonnes = 14;
    static constexpr int LignesFixes = 3;
    static constexpr int LignesVide = 40; // feuille vide : lignes 0 à 39
    static constexpr int HauteurLigne = 280;
    static constexpr int HauteurLigne0 = 10;

    FeuilleU();

    // La grille `MSHFlexGrid(0)`.
    Grille grille;

    // Ligne en cours de la feuille (tenue par les gestionnaires de la grille) et colonne
    // en cours propre à la fenêtre de la feuille (`ColonneFeuilleU` du calcul).
    int LigneCourante = 0;
    int ColonneCouranteU = 0;
    // Première et dernière lignes du bloc en cours.
    int LigneDébutBloc = 0;
    int LigneFinBloc = 0;

    ModeBibliothèque ModeBibliothèqueParois = ModeBibliothèque::Générale;
    // Feuille active de la suite : 1 quand la fenêtre de la feuille se charge.
    qint16 IndexFeuilleActive = 0;
    // Une liste de la feuille est-elle ouverte (« Oui ») ?
    bool ListeTypeOuverte = false;

    // Fond des cellules qui attendent une saisie, et des cellules verrouillées.
    Couleur CouleurSaisie = Couleurs::Blanc;
    Couleur CouleurInterface = RVB(0xDD, 0xEB, 0xF7);

    // --- Cellules (hors de la grille : texte vide, écriture sans effet) ---
    int lignes() const { return grille.lignes(); }
    QString texte(int ligne, int colonne) const { return grille.texte(ligne, colonne); }
    void fixeTexte(int ligne, int colonne, const QString& t) { grille.fixeTexte(ligne, colonne, t); }
    // Valeur d'une cellule : son nombre de tête, la virgule lue comme un point et
    // l'espace insécable d'un groupement retirée (« 1 234,5 » vaut 1234.5) ; 0 sans nombre.
    double valeur(int ligne, int colonne) const;
    // La cellule est-elle vide une fois ses espaces retirées ?
    bool estBlanche(int ligne, int colonne) const;
    Couleur fond(int ligne, int colonne) const;
    void fixeFond(int ligne, int colonne, Couleur c);
    void fixeCouleurTexte(int ligne, int colonne, Couleur c);
    void fixeGras(int ligne, int colonne, bool gras);
    // La cellule attend-elle une saisie (fond `CouleurSaisie`) ?
    bool estSaisie(int ligne, int colonne) const;

    // Numéro plat d'une cellule : ligne × Cols + colonne, Cols lu dans la grille à
    // l'appel ; une colonne ≥ Cols désigne une cellule d'une ligne suivante.
    qint32 CelluleIndex(int ligne, int colonne) const;
    QString texteIndex(qint32 numéro) const { return grille.texte(int(numéro)); }
    void fixeTexteIndex(qint32 numéro, const QString& t) { grille.fixeTexte(int(numéro), t); }

    // La feuille avec son contenu jeté : la mise en page vide, les lignes en cours à 0.
    void vide();
};

// Met en page la feuille vide (40 lignes, 14 colonnes, 3 lignes fixes, titres, largeurs,
// hauteurs, fusion des colonnes 1 à 6). N'écrit que les titres : les textes des lignes 3
// à 39 restent, les lignes 40 et suivantes disparaissent. Laisse la cellule courante en
// ligne 2, colonne 12.
void FeuilleUConstruction(FeuilleU& feuille);

// Remet la mise en page de la vue de bibliothèque, après la lecture du fichier : titres
// des lignes 1 et 2 (« Paroi » sans espaces en tête), colonnes 2 à 5 cachées, ligne 0 de
// 10 twips, les autres de 280.
void MiseEnPageBibliothèque(FeuilleU& feuille);

// Largeur de la grille dans la vue de bibliothèque, en twips.
inline constexpr int LargeurGrilleBibliothèque = 16935;

// Titres des colonnes 0 à 13 sur les lignes 1 et 2 de la feuille vide.
QStringList TitresLigne1FeuilleU();
QStringList TitresLigne2FeuilleU();
