#pragma once
// Valeurs par défaut du paramétrage : les textes (« . » décimal) que prennent une pièce
// ou une paroi nouvelles. Ils viennent de « ParamétrageDépers.txt » au démarrage et de
// la fenêtre de paramétrage ; l'objet des réglages les tient et les remplit. Un texte
// vide laisse la place à la valeur de repli de celui qui le lit.

#include <QString>

struct DéfautsParamétrage {
    QString DéfautTempérature;      // ligne 1 : température des locaux, °C
    QString DéfautPasPose;          // ligne 2 : pas de pose des tubes, m
    QString DéfautTauMurExt;        // ligne 3 : Tau d'un mur extérieur nouveau
    QString DéfautTauMurInt;        // ligne 4 : Tau d'un mur intérieur nouveau
    QString DéfautTauPlancher;      // ligne 5 : Tau du plancher
    QString DéfautTauPlafond;       // ligne 6 : Tau du plafond
    QString DéfautEtanchéité;       // ligne 8 : code d'étanchéité à l'air « 0 » à « 3 »
    QString DéfautHauteurPlafond;   // ligne 9 : hauteur sous plafond, m
    QString DéfautPourcentagePonts; // ligne 10 : ponts thermiques, %
    QString DéfautTempératureSol;   // ligne 11 : température de surface du sol chauffant, °C

    bool operator==(const DéfautsParamétrage&) const = default;
};
