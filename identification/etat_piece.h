#pragma once
// L'état du dialogue des pièces, sans fenêtre : ce que montrent ses boîtes et ses listes
// pour la pièce en cours d'identification. La fenêtre s'y lie ; le calcul des pertes lit
// la part `ValeursPièce` (tenue par `ÉtudeIdentification::pièce`), le reste vit ici.
//
// Les choix des listes de perméabilité et de ventilation sont ceux des listes de
// `ÉtudeIdentification`, le type de plancher chauffant celui de la liste de l'étude du
// plancher chauffant : ce sont ces listes que le dialogue montre.
//
// Les textes sont ceux que les boîtes tiennent (« , » décimale possible).

#include "core/enregistrement_piece.h"

#include <QString>
#include <QStringList>

struct ÉtatPièce {
    int pièce = 0;           // l'objet identifié (`ObjetSélectionné` à l'ouverture)
    int nombreCôtés = 0;     // champ 1 de l'enregistrement
    int côtéAlignement = 1;  // barre du côté d'alignement (« HScroll1 »)
    QString nom;             // nom de la pièce (« Combo6 », « Text1(0) »), tel que montré
    QString distanceCôté;    // distance tube-paroi du côté d'alignement (« Text1(2) »)
    QString surfaceChauffante; // « Text1(3) », m²
    // Distance tube-paroi de chaque côté (`DistancesTubeParoi`), le côté 1 à l'indice 0.
    QStringList distances;
    // Choix des listes des planchers et des plafonds (« Combo3(0) », « Combo3(1) »), dans
    // les listes montrées (`EntréesPlancher`, `EntréesPlafond`) ; -1 : aucun.
    int plancher = -1;
    int plafond = -1;
    // Le plancher ou le plafond que la composition de la pièce nomme quand les listes du
    // projet ne l'ont pas (ôté du projet depuis) : la liste n'a pas de choix (-1), le calcul
    // le nomme sans le compter, jusqu'à ce qu'un type de la liste soit choisi ; vide sinon.
    QString plancherHorsListe;
    QString plafondHorsListe;
    // « Text7 », « Text8 » : la surface de la pièce, que les pertes du plancher et du plafond
    // prennent ; elle ne se tape pas.
    QString surfacePlancher;
    QString surfacePlafond;
    // Les neuf parties du plancher et du plafond ; la partie 1 est celle que montrent les
    // boîtes, les autres passent sans changer.
    CompositionPièce partiesPlancher;
    CompositionPièce partiesPlafond;
    // Les Tau que la nature du plancher ou du plafond fixe (« 1.00 » sur terre-plein,
    // « 0.00 » sur ou sous un local chauffé) : boîte verrouillée, bouton « Choix » éteint.
    bool tauPlancherVerrouillé = false;
    bool tauPlafondVerrouillé = false;
    // Le débit d'air se tape (ventilation « Saisie manuelle »).
    bool débitSaisi = false;
    // Un côté au moins est sur un mur : la perte est calculée. Sans mur, la ventilation,
    // le plancher, le plafond et les ponts thermiques sont cachés et la perte se tape.
    bool avecMurs = true;
    // Le cadre « Plancher chauffant : » est actif (case « Plancher chauffant » cochée).
    bool plancherChauffant = false;
    // Bulle de la liste des types de plancher chauffant (« Combo1 »).
    QString bulleTypePlancher;
    // Le type de plancher chauffant que les données de la pièce nomment quand il n'est plus
    // dans la liste de l'étude (décoché depuis dans la bibliothèque des planchers) : la
    // liste le montre en plus, à sa fin, choisi, tant qu'un autre type n'est pas choisi ;
    // vide sinon. La pièce garde ainsi son plancher.
    QString typePlancherGardé;
    // Libellé de la barre du côté d'alignement (« Label1(2) »).
    QString libelléCôté = QStringLiteral("Côté d'alignement : ");
};
