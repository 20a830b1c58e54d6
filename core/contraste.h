#pragma once
// Contraste d'un texte sur son fond, et la couleur dans laquelle écrire un petit texte pour
// qu'il se lise : la couleur voulue quand elle se lit sur le fond, sinon la même teinte
// assombrie (ou éclaircie sur un fond sombre) juste assez pour s'y lire.
//
// Le contraste est celui des luminances relatives de l'écran sRVB : (L1 + 0,05) / (L2 + 0,05),
// de 1 (deux couleurs égales) à 21 (noir sur blanc).

#include "core/couleurs.h"

// Contraste voulu d'un petit texte sur son fond : il se lit, même lissé à l'écran.
inline constexpr double ContrasteTexteLisible = 6;
// Contraste sous lequel un petit texte ne se lit plus.
inline constexpr double ContrasteTexteMinimal = 4.5;

// Luminance relative d'une couleur 0xRRGGBB, de 0 (noir) à 1 (blanc).
double LuminanceRelative(quint32 rvb);
// Contraste de deux couleurs 0xRRGGBB.
double Contraste(quint32 rvb1, quint32 rvb2);

// La couleur (&HBBGGRR) dans laquelle écrire sur `fondRVB` (0xRRGGBB) un texte de la teinte
// `couleur`.
Couleur CouleurLisible(Couleur couleur, quint32 fondRVB, double voulu = ContrasteTexteLisible);

// Un texte et son fond tels qu'une vue les montre.
struct CouleursTexte {
    Couleur texte;
    Couleur fond;
};
// Les couleurs (&HBBGGRR ou système) dans lesquelles montrer un texte de la couleur `texte`
// sur le fond `fond` : elles-mêmes quand il s'y lit (au moins ContrasteTexteMinimal) ; sinon,
// jusqu'à ContrasteTexteLisible, un texte plus clair que son fond garde sa couleur et le fond
// s'assombrit dans sa teinte (le blanc sur le rouge pur devient du blanc sur un rouge
// sombre), un autre texte s'assombrit sur son fond (s'éclaircit sur un fond sombre). Ce que
// les fichiers gardent ne change pas : seule la vue montre ces couleurs.
CouleursTexte CouleursTexteLisibles(Couleur texte, Couleur fond);
