#pragma once
// Émission d'une boucle, tronçon par tronçon (`PlancherCalculEmissions`) : pour chaque
// tronçon de la feuille, la résistance entre l'eau et la pièce (tube et plancher),
// l'émission vers le haut et vers le bas, la chute de température de l'eau et sa
// température de sortie ; dans la pièce principale, le bilan de la boucle (son émission
// vers le haut dans la pièce, ce qui manque encore à la pièce, surface chauffée,
// température de surface). Une fois toutes les boucles résolues, la feuille montre le bilan de la pièce
// qui compte toutes ses boucles (bilan_boucles.h).
//
// Modèle, par mètre de tube (m.K/W), H = Ru + Rd, s la part vers le haut, Tp le pas :
//   Ra = ln(2H / (de / 2000)) / (2π) − 0.5 ;  Rb = ln(sin(π s) / π) / (2π) ;
//   q = exp(−π Tp / (2H)) ;  S = Σ(j = 1..10) sin²(j π s) q^(2j) / (1 − q^(2j)) / j ;
//   Rc = (2/π)(2S/π) + Rb + 0.5 ;  R = Ra + Rw + Rc (Rw : paroi du tube) ;
//   le modèle se calcule pour tout pas de 0.10 à 0.40 m, pas seulement de 5 en 5 cm : le
//   pas que la boîte de la pièce accepte est celui du calcul ;
//   émission = 1.163 Débit (ΔT − ΔT / 10^x), x = 0.434 L / (1.163 R Débit),
//   ΔT = température d'entrée de l'eau dans le tronçon − Teq ; la résistance de chaque
//   tronçon se calcule une fois par appel.
// L'eau donne à chaque tronçon depuis la température où elle y entre : le départ pour le
// premier, la sortie du tronçon d'avant pour les autres (un morceau du tube hors de toute
// pièce n'en prend rien), et en sort à entrée − émission / (1.163 Débit). Un tronçon ne
// donne donc jamais plus que 1.163 Débit (entrée − Teq), ce que l'eau porte au-dessus de
// sa température équivalente, et une boucle jamais plus que 1.163 Débit (départ − la plus
// basse des Teq de ses tronçons) : au débit le plus bas, l'eau refroidie dans une pièce
// n'a plus à donner à la suivante ce qu'elle a déjà donné. L'eau qui arrive plus froide
// que la température équivalente d'un tronçon en reprend de la chaleur (émission
// négative), et sa sortie se rapproche de cette température sans la dépasser.
//
// Chaque tronçon est calculé dans les conditions de sa propre pièce : le plancher de la
// pièce (Ru, Rd, part vers le haut s, coefficient d'échange du dessus h) et sa
// température équivalente Teq. Une boucle qui passe par une autre pièce (l'aller et le
// retour d'une salle de bains par le séjour) émet ainsi dans le séjour avec le plancher
// et la température du séjour, et dans la salle de bains avec les siens.
//
// Deux recherches : sans température de départ (0), une température d'essai part de 50 °C
// et baisse d'un degré tant que la pièce principale reçoit trop ; avec une température de
// départ, le débit baisse d'un kg/h à la fois, jusqu'à 10 kg/h au plus bas. La pièce
// principale est jugée sur tout ce que la boucle lui donne : la somme des émissions vers le
// haut de tous ses tronçons dans la pièce (une boucle qui en sort et y revient y a deux
// tronçons, ou plus), comparée à ce qui manque encore à la pièce (déperditions moins les
// apports des autres boucles et du plafond), tant que l'eau d'un de ces tronçons en sort
// plus chaude que la pièce. Un morceau du tube hors de toute pièce n'a pas de tronçon : il
// ne compte pour aucune pièce. La température de départ, le débit et les bilans des pièces
// se jugent sur ces émissions, chaque tronçon depuis son entrée. Elles croissent avec la
// température de départ et avec le débit (l'eau arrive plus chaude à chaque tronçon, tant
// qu'elle l'est plus que leurs températures équivalentes) :
// chaque recherche se fait par dichotomie et trouve la valeur de la descente pas à pas
// (au plus une dizaine de parcours au lieu de 290).
//
// La surface chauffante et la température de surface de la pièce principale comptent tous
// les tronçons de la boucle dans la pièce (une boucle qui y passe deux fois y chauffe deux
// surfaces) : surface = Σ L / (995.92566 × (1000 Tp)^−0.99934451), température = Ta de la
// pièce + Σ émissions vers le haut / (h × surface). Elles s'écrivent au parcours final,
// aussi quand le débit est resté au plus bas.
//
// Les pas de pose et les planchers de tous les tronçons se vérifient avant tout calcul : une
// boucle qu'on ne peut pas calculer n'écrit rien dans sa feuille.

#include "core/grille.h"
#include "floorheating/catalogue_tubes.h"
#include "floorheating/couches_boucle.h"

#include <QList>
#include <QString>

#include <optional>

// La capacité thermique de l'eau, 1.163 Wh/(kg.K) : un débit en kg/h fois un écart de
// température en K fois elle donne des watts. Un kg/h de plus porte 1.163 W par kelvin de la
// chute de température de l'eau dans sa boucle : c'est le pas du débit, qui se cherche au
// kg/h près.
inline constexpr float CapacitéEau = 1.163f;
// Le débit (kg/h) d'où part la recherche du débit d'une pièce, le plus haut qu'elle prenne :
// elle le baisse d'un kg/h à la fois tant que la pièce reçoit trop.
inline constexpr float DébitLePlusHaut = 300;

enum class IssueÉmission {
    Calculée,
    RésistancesAbsentes, // Ru ou Rd nul : rien n'est calculé
    PasDeSolution,       // la température d'essai est descendue à 0 °C
    PasInconnu,          // un pas de pose qui n'est pas un nombre de 0.10 à 0.40 m
    PartIncalculable,    // la part vers le haut n'est pas entre 0 et 1
};

// Le pas de pose Tp (m) que le modèle prend pour le texte d'un tronçon : tout pas de la
// plage de la boîte « Pas de la grille (m) » (core/pas_pose.h), tel qu'il est écrit ; rien
// pour un texte qui n'en est pas un.
std::optional<float> PasDuModèle(const QString& pas);

// Résistance entre l'eau et la pièce par mètre de tube (m.K/W).
float RésistanceTronçon(const CôtésCouches& côtés, const DonnéesTube& tube, float pas);

// Émission d'un tronçon (W).
float ÉmissionTronçon(float débit, float écart, float longueur, float résistance);

struct RésultatÉmissionBoucle {
    IssueÉmission issue = IssueÉmission::Calculée;
    int ligne = -1; // tronçon en cause
    int boucle = -1; // la boucle en cause, parmi celles résolues ensemble
    // Au débit le plus bas (10 kg/h), la pièce principale reçoit encore de la boucle plus que
    // ce qui lui manque : son bilan n'est pas écrit par le parcours.
    bool débitAuPlusBas = false;
};

// Les conditions d'un tronçon, prises de sa pièce : les côtés de son plancher et sa
// température équivalente Teq = Ta × s + (1 − s) × Ta/s (°C).
struct ConditionsTronçon {
    CôtésCouches côtés;
    float Teq = 0;
};

// `conditions[i]` sont celles du tronçon de la ligne 15 + i ; un tronçon sans conditions
// (liste trop courte) donne `RésistancesAbsentes` avant tout calcul. La pièce principale est
// l'objet `PièceLocal` du plan : les tronçons dont la colonne cachée porte cet objet, et non
// ceux d'une autre pièce du même nom.
RésultatÉmissionBoucle PlancherCalculEmissions(Grille& feuille, float& Débit,
                                               const QList<ConditionsTronçon>& conditions, int PièceLocal,
                                               float& TDépart0, const DonnéesTube& tube);

// Les boucles d'une même pièce principale, résolues ensemble : la pièce est jugée sur tout
// ce que ses boucles lui donnent, et elles partent toutes à la même température et au même
// débit (le besoin de la pièce, qu'elles se partagent, ne se répartit pas selon l'ordre où
// elles ont été tracées). Les déperditions et les apports (des autres boucles, du plafond)
// se lisent sur la feuille de la première ; chaque feuille montre sa part, et le déficit de
// la pièce une fois toutes les parts reçues.
struct BoucleÀRésoudre {
    Grille* feuille = nullptr;
    const QList<ConditionsTronçon>* conditions = nullptr;
    const DonnéesTube* tube = nullptr;
};
RésultatÉmissionBoucle PlancherCalculEmissions(const QList<BoucleÀRésoudre>& boucles, float& Débit, int PièceLocal,
                                               float& TDépart0);

// Tous les tronçons de la feuille dans les mêmes conditions (un seul plancher, une seule
// température équivalente).
RésultatÉmissionBoucle PlancherCalculEmissions(Grille& feuille, float& Débit, float Teq, int PièceLocal,
                                               float& TDépart0, const DonnéesTube& tube, const CôtésCouches& côtés);
