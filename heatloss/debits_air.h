#pragma once
// Débits d'air d'une pièce (`CalculDébitsAir`), étape du recalcul d'une pièce entre
// l'en-tête de la ventilation et la ligne de ventilation :
//
// - l'air parasite `DébitParasite`, tiré des surfaces des lignes déjà écrites, rangées par
//   nature de paroi (murs extérieurs, murs intérieurs, planchers, plafonds, fenêtres et
//   portes), et de la perméabilité à l'air choisie ;
// - le débit du mode de ventilation choisi `DébitVentilation` et le facteur
//   `FacteurVentilation` qu'y applique la récupération de chaleur d'un double flux ;
// - le débit d'air que montre le dialogue des pièces, tenu à jour.
//
// Les entrées de la liste de ventilation se reconnaissent par leur genre : un double flux
// est reconnu quel que soit le pourcentage écrit dans son texte, et son facteur prend le
// pourcentage de récupération R du paramétrage au moment du calcul.

#include <QList>
#include <QString>
#include <QStringList>

class Grille;
class RecueilIndexé;
struct DrapeauxTraitement;
struct ValeursPièce;

// Le pourcentage de récupération `r` du paramétrage tel que les listes de ventilation
// l'écrivent : le texte même, « 0 » quand il est vide (le paramétrage écrit ainsi une
// récupération nulle, et le calcul la prend pour 0).
QString PourcentageÉcrit(const QString& r);

// Les dix-sept entrées de la liste de ventilation du dialogue des pièces, avec le
// pourcentage de récupération `r` écrit par `PourcentageÉcrit` (« Ventilation double flux
// (0%) : 30 m3/h » pour une récupération vide, jamais « (%) »).
QStringList EntréesVentilation(const QString& r);

// Mode de ventilation d'une entrée de la liste.
struct ModeVentilation {
    bool reconnu = false;
    bool manuel = false;     // « Saisie manuelle » : le débit tapé est tout l'air
    bool doubleFlux = false; // facteur (100 − R) / 100
    double débit = 0;        // m³/h
    double volumes = 0;      // ventilation naturelle : volumes de la pièce par heure
};
ModeVentilation ModeDeVentilation(const QString& entrée);

// Libellé de la ligne de ventilation de la feuille d'une pièce, à côté du débit montré
// (le débit du mode de ventilation et l'air parasite) : il dit de quoi ce débit est fait.
// - un mode à débit (simple ou double flux, ventilation naturelle) : l'entrée choisie,
//   « , plus entrée d'air parasite » ;
// - « Sans entrée d'air neuf » : le débit montré n'est que l'air parasite (« Sans entrée
//   d'air neuf : entrée d'air parasite seule ») ;
// - une saisie manuelle : le débit tapé est tout l'air, l'air parasite n'y est pas ajouté
//   (l'entrée, « , entrée d'air parasite comprise ») ;
// - aucune entrée, ou une entrée inconnue : l'air parasite seul.
QString LibelléLigneVentilation(const QString& entrée);

// Débits en m³/h que le recalcul tire de la perméabilité et de la ventilation.
struct DébitsAir {
    double DébitParasite = 0;
    double DébitVentilation = 0;
    double FacteurVentilation = 1;
    QString NiveauPerméabilité; // « Médiocre », « Moyenne », « Bonne », « Très bonne » ou vide
};

// Une surface qui laisse passer de l'air parasite : la désignation de son type (celle du
// recueil des parois) et son aire en m².
struct SurfaceAir {
    QString désignation;
    double aire = 0;
};

// `CalculDébitsAir` sur les lignes de perte `première` à `dernière` de la feuille et sur les
// surfaces `parois` : chaque surface (colonne 5 d'une ligne) comptée une fois, à la nature
// de la première ligne du recueil qui porte sa désignation. `r` est le texte du pourcentage
// de récupération du paramétrage ; `donnéesPièce` les données de la pièce (débit tapé d'un
// mode manuel). Le débit d'air des valeurs est réécrit (« ###,##0 » à partir de 500,
// « ###,##0.00 » au-dessous), sauf en saisie manuelle où il garde son texte.
//
// Les murs d'une pièce et leurs baies y viennent par `parois`, et non par leurs lignes : une
// paroi entre deux pièces laisse passer l'air de chaque côté, quelle que soit celle des deux
// qui compte sa perte (la plus chaude seule a sa ligne) ; l'air d'une pièce ne suit pas le
// thermostat de sa voisine.
DébitsAir CalculDébitsAir(const Grille& feuille, int première, int dernière, const RecueilIndexé& recueil,
                          ValeursPièce& valeurs, const QString& r, const QString& donnéesPièce,
                          DrapeauxTraitement& drapeaux, const QList<SurfaceAir>& parois = {});

// `LecturePièceChamp` : le débit tapé gardé dans les données de la pièce (champ 5) revient
// dans les valeurs, qu'une perte y soit déjà ou pas (sans site, ou une valeur illisible) ;
// un champ blanc (surface qu'on vient de fermer) laisse le débit des valeurs.
void LecturePièceChamp(const QString& donnéesPièce, ValeursPièce& valeurs);
