#pragma once
// Récapitulation du calcul des boucles (`FeuilleRécapitulation`) et fichier de remise
// « BoîteAuxLettresPlanchers.txt ».
//
// La feuille tient deux tableaux :
//   « Détail des locaux : » (ligne 1), titres en ligne 2, puis une ligne par pièce : d'abord
//     la pièce principale de chaque boucle dans l'ordre des boucles (une seule ligne pour
//     une pièce principale de plusieurs boucles), puis chaque autre pièce traversée, dans
//     l'ordre où les boucles la rencontrent ; colonnes 0 N° (celui de la première boucle
//     d'une pièce principale ; pour toute autre pièce, à la suite du numéro de la dernière
//     boucle : N + 1, N + 2… ; aucune ligne n'a le numéro d'une autre), 1 Local, 2 Surf. (m²), 3 Ta,
//     4 Déper. (W), 5 Qh, 6 Qb, 7 Qt (sommes sur tous les tronçons de toutes les boucles
//     dans la pièce), puis chaque pièce au plancher chauffant choisi qu'aucune boucle ne
//     chauffe, dans l'ordre des objets du plan, avec ses déperditions (ses émissions disent
//     « aucune boucle », ou « aucune boucle calculée » quand une boucle qui ne se calcule
//     pas y passe) ; puis la ligne « Total : », qui additionne ce que montrent toutes les
//     lignes au-dessus ; sous elle, une ligne qui nomme les pièces chauffées sans boucle et
//     ce qui leur manque, chaque pièce à qui les boucles donnent moins que ses déperditions
//     avec ce qu'elle reçoit et ce qui lui manque, et, en une phrase, celles à qui il manque
//     moins que le pas de leur débit (remarques_recapitulation.h) ;
//   « Détail des boucles : » deux lignes plus bas, titres, une ligne par boucle (0 N°,
//     1 Local, 2 Diam., 3 Long., 4 Qh, 5 Qb, 6 Qt, 7 Débit, 8 AP, 9 Equi.), puis « Total : » ;
//     la perte de charge n'est pas calculée : les colonnes AP et Equi. (daPa) le disent,
//     « non calculée » ; sous le total, la température de départ de toutes les boucles, la
//     pièce qui la fixe et celles que ce choix n'a pas comptées (leurs boucles ne se
//     calculent pas), avec pourquoi, puis une ligne par boucle dont le tube passe hors de toute pièce,
//     qui dit combien.
// Une pièce se reconnaît à son objet du plan, jamais à son nom : deux pièces du même nom ont
// chacune leur ligne, sous les noms qui les distinguent (locaux_boucles.h).
//
// Le fichier de remise : pour chaque ligne du tableau des pièces, dans son ordre, de la
// première pièce à la ligne des totaux comprise, six lignes entre guillemets (CR LF,
// Windows-1252) ; il porte toutes les lignes que la récapitulation montre, et ses totaux
// sont les siens :
//   1 « <Local> <Surf.> <Ta> » ; 2 Déper. ; 3 Qh ; 4 Qb ; 5 N° ; 6 Qt.
// Les textes sont ceux des cases : « . » décimal, milliers groupés par l'espace insécable
// (l'octet 0xA0), une émission nulle d'une pièce principale vide ; une pièce au plancher
// chauffant choisi qu'aucune boucle ne chauffe y est, ses émissions « 0 » et son N° celui
// de sa ligne : celui qui reçoit le fichier voit ce qui lui manque ; une pièce dont les
// boucles ne se calculent pas y est aussi, ses émissions « aucune boucle calculée » comme
// sa ligne (elles ne sont pas connues : aucun chiffre n'en tient lieu, et le total ne les
// compte pas). Chaque fiche a le N° de sa ligne, qu'aucune autre fiche n'a. Chaque ligne s'écrit comme
// un texte tapé (core/fichier_texte.h, `ÉcritureSéquentielle::texteTapé`) : le guillemet
// d'un nom de pièce s'écrit « $$$ », et le lecteur d'éléments de la suite rend le nom tapé.

#include "core/couleurs.h"
#include "core/grille.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

class ModèlePlan;

namespace Récapitulation {
inline constexpr int Lignes = 200;
inline constexpr int PremièrePièce = 3;
// À la place des émissions d'une pièce principale qu'aucune boucle calculée ne chauffe
// (colonnes Qh, Qb et Qt) : « aucune boucle calculée ».
extern const QString PièceNonCalculée;
// À la place des longueur, émissions et débit d'une boucle non calculée (colonnes 3 à 9) :
// son nom suivi de « boucle non calculée », « « Boucle 8 » : boucle non calculée ».
extern const QString BoucleNonCalculée;
QString TexteBoucleNonCalculée(const QString& nom);
// À la place des émissions d'une pièce au plancher chauffant choisi qu'aucune boucle ne
// chauffe ni ne traverse : « aucune boucle ».
extern const QString PièceSansBoucle;
} // namespace Récapitulation

// La température de départ de toutes les boucles et la pièce qui la fixe : celle dont les
// boucles l'ont cherchée, la plus haute, de degré en degré depuis 50 °C, à laquelle elles ne
// lui donnent pas plus que ce qui lui manque. `pièce` vide : aucune boucle n'est calculée à
// cette température, rien n'est dit.
struct DépartInstallation {
    float température = 0;
    QString pièce; // son nom tel que les feuilles le montrent
    // Même à 50 °C, la plus haute que le calcul prend, ses boucles lui donnent moins que ce
    // qui lui manque.
    bool auPlusHaut = false;
    // Son objet du plan (0 : aucune) : ses boucles restent au débit d'où part la recherche du
    // débit, et ce qui lui manque vient du degré près de la température de départ.
    int objet = 0;
    // Les boucles (leur indice) restées au débit le plus bas (10 kg/h), qui donnent encore à
    // leur pièce principale plus que ce qui lui manque.
    QList<int> auDébitLePlusBas;
};

// Ce que la récapitulation dit de la température de départ, avec les pièces que son choix
// n'a pas comptées (`horsDuChoix`, remarques_recapitulation.h) ; vide quand rien n'est à dire.
QString TexteDépartInstallation(const DépartInstallation& départ, const QStringList& horsDuChoix = {});

// La récapitulation des feuilles de boucles données (celles dont `parcourues` est faux :
// tube refusé ou hors de toute pièce, ne donnent pas de ligne de pièce). La colonne
// « Diam. (mm) » d'une boucle dit son tube : celui que son diamètre « Automatique » a pris
// quand `tubesPris` le donne, celui de sa feuille sinon.
//
// Seules les boucles que `calculées` dit calculées comptent : les émissions des pièces sont
// les leurs, les autres pièces traversées sont celles où elles passent ; une boucle non
// calculée garde sa ligne du tableau des boucles, avec sa pièce (la désignation de sa
// feuille) et son nom (`nomsBoucles`) suivi de « boucle non calculée », et la pièce principale
// qu'aucune boucle calculée ne chauffe garde la sienne, marquée « aucune boucle calculée ».
// Ni l'une ni l'autre n'entre dans un total d'émissions : les totaux des émissions
// additionnent les mêmes boucles ; le total de la surface et des déperditions des pièces
// compte toutes les lignes qu'il a au-dessus de lui.
// Une pièce au plancher chauffant choisi qu'aucune boucle ne chauffe a sa ligne, avec sa
// surface et ses déperditions, que le total compte.
// `horsDesPièces` : pour chaque boucle, la longueur (m) de son tube hors de toute pièce.
// `départ` : la température de départ et la pièce qui la fixe.
Grille FeuilleRécapitulation(const QList<Grille>& feuilles, const QList<bool>& parcourues,
                             const QList<bool>& calculées, const ModèlePlan& plan, Couleur couleurInterface,
                             const QStringList& tubesPris = {}, const QStringList& nomsBoucles = {},
                             const QList<double>& horsDesPièces = {}, const DépartInstallation& départ = {});

// Ligne des totaux du tableau des pièces.
int LigneTotalPièces(const Grille& récapitulation);

// La ligne `ligne` du tableau des pièces est-elle celle d'une pièce qu'aucune boucle
// calculée ne chauffe alors qu'une boucle y passe ?
bool PièceSansBoucleCalculée(const Grille& récapitulation, int ligne);

// La ligne `ligne` du tableau des pièces est-elle celle d'une pièce au plancher chauffant
// choisi qu'aucune boucle ne chauffe ?
bool PièceSansBoucleLigne(const Grille& récapitulation, int ligne);

// Les lignes de remarques de la récapitulation (sous le total des pièces, sous le tableau
// des boucles), qu'une fenêtre met à la ligne dans sa largeur.
QList<int> LignesRemarquesRécapitulation(const Grille& récapitulation);

// La ligne `ligne` du tableau des boucles est-elle celle d'une boucle non calculée ?
bool BoucleSansCalcul(const Grille& récapitulation, int ligne);

// Le contenu du fichier de remise.
QByteArray BoîteAuxLettresPlanchers(const Grille& récapitulation);
