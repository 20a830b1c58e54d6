#pragma once
// Le site de l'étude dans les lignes 2 à 6 de la feuille des déperditions : ce que fait
// un choix fait dans la liste d'une ligne du site (région, département, commune), les
// saisies validées de l'altitude et de la température extérieure, et `DonnéesSite`.
//
// `DonnéesSite` (ligne 5, colonne cachée 9) : nom du site, code postal, longitude et
// latitude de la commune choisie, joints par « ; » sans blanc. Le choix d'une commune
// l'écrit, celui d'une région ou d'un département l'efface (la commune d'avant n'est plus
// celle du site) ; un site relu d'un dessin ou de « Dideveraviva.ini » le reprend de la
// fiche météo de sa commune quand il n'y est pas (`AccordeDonnéesSite`). La fenêtre du
// site le montre, le diagramme solaire le lit, et la validation de l'altitude y prend le
// code postal.

#include <QString>

class ÉtudeDéperditions;
struct DrapeauxTraitement;
struct ServicesSite;

// Les quatre parties de `DonnéesSite`.
struct DonnéesSiteLues {
    QString nom;
    QString codePostal;
    QString longitude;
    QString latitude;
};

// Une longitude (degrés, est positif) telle que les fenêtres la montrent : sa valeur sans
// signe, au plus court, « . » décimal, suivie de « ° E » à l'est, « ° O » à l'ouest, « ° »
// sur le méridien (Brest, −4.48628 : « 4.48628° O »).
QString TexteLongitude(double degrés);

// Les parties de `DonnéesSite` (`ÉtudeDéperditions::DonnéesSite()`), vides quand il en
// manque. Les valeurs des lignes 2 à 6 se lisent par `ÉtudeDéperditions::région()`…
DonnéesSiteLues LitDonnéesSite(const ÉtudeDéperditions& déperditions);
// Les mêmes parties d'un texte de `DonnéesSite`.
DonnéesSiteLues CoupeDonnéesSite(const QString& donnéesSite);

// La position de la commune est-elle donnée ? Longitude et latitude sont chacune un
// nombre (les dessins anciens laissent ces parties vides) : jamais 0° pris pour une
// position absente.
bool PositionDonnée(const DonnéesSiteLues& données);

enum class AccordDonnéesSite {
    Juste,       // `DonnéesSite` est celui de la commune montrée, ou vide sans commune
    Repris,      // la position de la commune montrée, reprise de sa fiche météo
    Effacé,      // aucune commune montrée : `DonnéesSite` d'une commune d'avant effacé
    Introuvable, // la fiche de la commune montrée ne se lit pas : `DonnéesSite` gardé
};

// Un site relu (dessin ouvert, « Dideveraviva.ini ») accordé à la commune qu'il montre,
// sans message : sans commune (ligne 4 blanche), `DonnéesSite` est effacé ; avec une
// commune dont `DonnéesSite` ne donne pas la position (dessins anciens), il est réécrit de
// la fiche météo de la commune, comme le fait son choix, sans rien changer d'autre (ni
// altitude, ni température). Une fiche illisible laisse tout tel quel ; `erreur` dit
// pourquoi.
AccordDonnéesSite AccordeDonnéesSite(ÉtudeDéperditions& déperditions, QString* erreur = nullptr);

enum class IssueChoixSite {
    Fait,     // le choix est écrit dans la feuille
    Refusé,   // nom refusé ou données météo en défaut : message montré, feuille inchangée
    Ignoré,   // la ligne courante n'est pas une ligne du site à liste (2, 3 ou 4)
};

// Choix `choix` fait dans la liste de la ligne courante de la feuille (2 région,
// 3 département, 4 commune) :
// - le choix dans les colonnes 5 à 8 de la ligne ; deux blancs dans les colonnes de
//   valeur des lignes du site au-dessous ; trois blancs dans les colonnes 7 et 8 de
//   chaque ligne de perte (et du total) dont la perte est positive ;
// - département dont le texte commence par « ( » : la colonne 5 garde le texte sans
//   ses cinq premiers caractères ;
// - commune : son fichier météo est lu d'abord (un défaut ne change rien) ; l'altitude
//   dans la ligne 5, `DonnéesSite`, la température corrigée (ligne 6), puis le recalcul
//   du local quand `RemplissageEnCours` vaut 0.
// Chaque fois que la température extérieure corrigée en sort changée (la région et le
// département la blanchissent), toutes les pièces sont recalculées avant le local, quand
// `RemplissageEnCours` vaut 0 : le résumé des pièces ne mêle jamais deux sites.
// `IgnoreEvénement` est remis à 0.
IssueChoixSite ChoixSite(ÉtudeDéperditions& déperditions, DrapeauxTraitement& drapeaux, const QString& choix,
                         ServicesSite& services);

// Saisie validée de l'altitude (ligne 5) : le nombre tapé (écrit avec le point) dans les
// colonnes 5 à 8, `DonnéesSite` gardé ; température corrigée recalculée avec le code
// postal de `DonnéesSite` ; recalcul du local (et de toutes les pièces quand la
// température a changé) quand `RemplissageEnCours` vaut 0 ; la ligne 6 devient la ligne
// courante. Un texte qui n'est pas une altitude (heatloss/champs_site.h) est refusé par un
// message, rien ne changeant : faux.
bool ValideAltitude(ÉtudeDéperditions& déperditions, DrapeauxTraitement& drapeaux, const QString& texte,
                    ServicesSite& services);

// Saisie validée de la température extérieure corrigée (ligne 6) : le nombre tapé (écrit
// avec le point) dans les colonnes 5 à 8 ; recalcul du local (et de toutes les pièces
// quand la température a changé) quand `RemplissageEnCours` vaut 0. Un texte refusé par le
// champ est dit par un message, rien ne changeant : faux.
bool ValideTempératureExtérieure(ÉtudeDéperditions& déperditions, DrapeauxTraitement& drapeaux,
                                 const QString& texte, ServicesSite& services);
