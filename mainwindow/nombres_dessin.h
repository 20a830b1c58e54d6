#pragma once
// Les nombres qu'un dessin rouvert tient de ce qu'une personne a tapé : la température, les
// Tau, le taux de ponts thermiques, le pas et les distances de chaque pièce, la surface et
// le Tau des parties de ses planchers et plafonds, son débit tapé, les hauteurs et le Tau
// de chaque partie de mur, l'altitude et la température extérieure corrigée du site, les
// hauteurs des masques lointains.
//
// Un dessin enregistré par une version qui gardait les nombres tels qu'ils étaient tapés
// peut en tenir un avec la virgule décimale (« 19,5 ») : il se relit comme le nombre qu'il
// montre, réécrit avec le point, si bien que le recalcul de l'ouverture donne le chiffre
// de ce nombre ; une perte tapée gardée sans ses milliers groupés (« 1250 ») est réécrite
// comme le programme écrit les pertes (« 1 250 »). Un champ qui n'est pas un nombre
// (« abc ») n'est pas changé : il est nommé, avec sa pièce (par son nom), son mur ou sa
// ligne, pour le message de l'ouverture ; le calcul des pertes ne le prend jamais pour 0
// (heatloss/nombres_illisibles.h), et le dessin enregistré le garde tel qu'il est.

#include <QString>
#include <QStringList>

class Etude;

struct NombresRelus {
    // Les champs réécrits avec le point.
    int réécrits = 0;
    // Les champs qui ne sont pas des nombres, chacun une fois, en une ligne (« Pièce
    // « Séjour » : Température (°C) « abc » »).
    QStringList illisibles;
};

// Relit les nombres tapés du dessin de l'étude, comme ci-dessus.
NombresRelus RelitNombresDuDessin(Etude& étude);

// Le message de l'ouverture qui nomme les champs illisibles, puis les valeurs du paramétrage
// du dessin remplacées (mainwindow/parametrage_dessin.h) ; vide quand il n'y a ni les uns ni
// les autres.
QString MessageNombresIllisibles(const QStringList& illisibles, const QStringList& paramétrageRemplacé = {});
