#pragma once
// La saisie des dimensions d'une fenêtre ou d'une porte-fenêtre (`Frm_FenêtresSaisies`)
// sans fenêtre : ses cases, le calcul de la géométrie à chaque changement, et « Valider »,
// qui remplit le bloc de fenêtre de la feuille des coefficients U posé à `LigneCourante`
// (R), retire les lignes des parties absentes, fait recalculer le bloc, garde la saisie
// dans « FenêtreSaisieValeurs.txt » et nomme le bloc.
//
// Le bloc, lignes relatives à R (libellés en colonne 6, valeurs en colonne 9) :
//   R     colonne 1 la désignation, colonne 2 le facteur d'absorption de la couleur
//   R+1   libellé « Surface de menuiserie (m²), (hors tout : L <l> x H <h>) : », surface
//   R+2   colonne 0 la largeur vitrée        R+3   surface vitrée, colonne 0 hauteur vitrée
//   R+4   colonne 0 la surface d'ouvrant     R+5   joint vitrage, colonne 0 `DimensionsBaie`
//   R+7, R+9     imposte, son joint          R+11, R+13   allège, son joint
//   R+16  surface du coffre
// Les lignes de l'imposte (R+6 à R+9), de l'allège (R+10 à R+13) et du coffre (R+15, R+16)
// sont retirées quand leur surface est nulle, les plus basses d'abord.
//
// « FenêtreSaisieValeurs.txt » (valeurs_saisie_fenetre.h) est partagé par les programmes
// ouverts sur le même dossier programme : « Valider » n'y porte que les valeurs que cette
// saisie a changées depuis son ouverture, et demande pour une valeur qu'un autre programme a
// changée autrement entre-temps.

#include "core/fichier_partage_defauts.h"
#include "openings/couleurs_menuiserie.h"
#include "openings/geometrie_baie.h"

#include <QString>
#include <QStringList>

class Messages;
class PortBlocFenêtre;

// Ce qui survit à la fenêtre tant que le programme tourne.
struct MémoireSaisieFenêtre {
    double facteurCouleur = 0; // facteur d'absorption de la dernière couleur validée
    int indexTexteCliqué = 0;  // case dont le schéma montre la cote
};

// Facteur d'absorption solaire d'une couleur de la liste (0.40, 0.60, 0.80 ou 1.00).
double FacteurCouleurMenuiserie(int rang);

class SaisieFenêtre {
public:
    SaisieFenêtre(PortBlocFenêtre& bloc, Messages& messages, MémoireSaisieFenêtre& mémoire,
                  QString cheminValeurs, QString cheminTampon = QString());

    EntréesBaie entrées;
    RésultatsBaie résultats;
    QString ouvrant;          // `SOuvrant`
    int couleur = -1;         // rang dans `CouleursMenuiserie`, -1 : aucune
    bool caractéristiques = true; // `Check4` « Caractéristiques enregistrées »
    MémoireSaisieFenêtre& mémoire;

    // Ouverture : lit la saisie gardée (les cases d'allège et d'imposte pleines mettent
    // leurs libellés), vide l'ouvrant et calcule.
    void Form_Load();
    // Une saisie change (`Text1_Change`) : l'ouvrant est vidé, puis le calcul.
    void changeSaisie(int indice, const QString& texte);
    // Allège pleine (`Check1`) et imposte pleine (`Check2`) : libellés de la fenêtre et du
    // bloc, puis le calcul. Imposte ouvrante (`Check3`) et genre : le calcul seul.
    void Check1_Click(bool pleine);
    void Check2_Click(bool pleine);
    void Check3_Click(bool ouvrante);
    void choisitGenre(GenreBaie genre);
    // Clic dans une case : sa cote sur le schéma.
    void Text1_Click(int indice);
    // Ouvrant tapé puis Entrée : la valeur de l'expression (« ###0.00 »).
    void valideOuvrant(const QString& valeur);
    // Calcul : les cases calculées, l'ouvrant proposé quand il est vide.
    void Calcul();

    // Libellés qui suivent la saisie.
    QString libelléVantaux() const;     // `Label2(0)`
    QString libelléSurfaceVitrée() const; // `Label2(9)`
    QString libelléJointVitrage() const;  // `Label2(10)`
    static QString libelléAllège(bool pleine);  // `Label2(18)` et ligne R+11
    static QString libelléImposte(bool pleine); // `Label2(11)` et ligne R+7

    QString Désignation() const;
    QString DimensionsBaie() const;
    QString LibelléHorsTout() const;

    // « Valider » : vrai quand la fenêtre se ferme. Refuse (message, rien d'écrit) sans
    // genre de baie, ou tant qu'une case calculée porte « Faux ».
    bool Command1_Click();

private:
    void litValeurs();
    void écritValeurs();
    void appliqueTampon(int R);

    PortBlocFenêtre& m_bloc;
    Messages& m_messages;
    FichierPartagéDéfauts m_valeurs;
    QString m_cheminTampon;
};
