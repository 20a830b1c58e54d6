#pragma once
// Table des coefficients de réduction b « Coefficients-b.txt » du dossier programme, que
// le sélecteur `Frm_Calculb` montre, et le choix d'une de ses lignes.
//
// Le fichier est une suite d'éléments lus avec le lecteur séquentiel (un par ligne ; un
// élément entre guillemets peut contenir des virgules). Un élément dont le deuxième
// caractère est « . » est une ligne de valeur : ses quatre premiers caractères sont le
// coefficient (« 0.80 »), la suite décrit le cas. Tout autre élément est un titre qui
// regroupe les lignes de valeur qui le suivent.

#include "core/couleurs.h"

#include <QString>
#include <QStringList>

#include <functional>

class Grille;
struct DrapeauxTraitement;

namespace CoefficientsB {
inline const QString NomFichier = QStringLiteral("Coefficients-b.txt");
} // namespace CoefficientsB

// Éléments du fichier dans l'ordre ; faux, avec un message qui nomme le fichier, quand il
// manque ou ne se lit pas.
bool LitCoefficientsB(QStringList* éléments, QString* erreur);

// L'élément est-il une ligne de valeur (deuxième caractère « . ») ?
bool EstLigneValeurB(const QString& élément);

// Grille du sélecteur : deux colonnes (0 les éléments, largeur 7100 twips ; 1 cachée),
// au moins 20 lignes et une ligne vide après le dernier élément quand ils la remplissent ;
// chaque élément aligné à gauche et en bas, les titres en gras ; fond et fond de
// sélection dans la couleur de l'interface.
Grille GrilleCoefficientsB(const QStringList& éléments, Couleur couleurInterface);

// Quelle case reçoit le coefficient choisi (`OrigineCoefficientB`) : la fenêtre qui ouvre
// le sélecteur le dit.
enum class OrigineCoefficientB {
    Aucune,        // aucune case : un choix ferme le sélecteur sans rien écrire
    Paroi,         // le coefficient de réduction de la fenêtre des parois
    PiècePlancher, // le coefficient du plancher de la fenêtre des pièces
    PiècePlafond,  // le coefficient du plafond de la fenêtre des pièces
};

// Les cases des fenêtres qui ouvrent le sélecteur.
struct CiblesCoefficientB {
    std::function<void(const QString&)> paroi;
    std::function<void(const QString&)> plancher;
    std::function<void(const QString&)> plafond;
};

// Choix de la ligne de texte `élément` : une ligne vide ou un titre ne fait rien (faux,
// le sélecteur reste ouvert) ; une ligne de valeur écrit ses quatre premiers caractères
// dans la case que désigne `origine` (aucune pour `Aucune`) et rend vrai : le sélecteur
// se ferme. Pour la fenêtre des parois, `EtatTraitement` passe à 2 avant l'écriture.
bool ChoisitCoefficientB(const QString& élément, OrigineCoefficientB origine, const CiblesCoefficientB& cibles,
                         DrapeauxTraitement& drapeaux);
