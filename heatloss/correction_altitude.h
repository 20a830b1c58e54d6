#pragma once
// Température extérieure de base d'hiver corrigée selon l'altitude du site : la table
// des altitudes (30 tranches de 100 m, 12 colonnes de température de base, de −4 à
// −15 °C) et l'échelle propre à la température de base −2 °C. Fonction pure, sans
// fichier ni fenêtre.
//
// Au-dessus de 1500 m la table n'a pas de valeur pour les températures de base de −11 à
// −15 °C (elle y porte 0 °C) : la valeur retenue est alors celle de la dernière tranche
// définie de la même colonne (1401 à 1500 m), et le résultat le dit, pour que
// l'appelant prévienne l'utilisateur au lieu d'accepter 0 °C.

struct TempératureCorrigée {
    double valeur = 0;
    // Vrai quand la table n'a pas de valeur à cette altitude : `valeur` est celle de la
    // dernière tranche définie, qui finit à `altitudeDéfinie` m.
    bool horsTable = false;
    int altitudeDéfinie = 0;

    bool operator==(const TempératureCorrigée&) const = default;
};

// Température corrigée (°C) pour une altitude en m et une température de base en °C.
// - Tranche r = le plus petit entier au moins égal à Altitude / 100, borné de 2 à 31
//   (jusqu'à 200 m la première tranche, au-delà de 3000 m la dernière).
// - Base −2 : échelle propre (jusqu'à 200 m −2, 201 à 400 m −3, 401 à 600 m −4, 601 à
//   700 m −5, 701 à 900 m −6, au-delà −8).
// - Base −3 : la colonne de −4 ; base 0 : 0 ; base au-dessous de −3 : sa colonne.
// - Toute autre base (au-dessus de −3, ni −2 ni 0) reste telle quelle.
// - Une base au-dessous de −3 qui n'est pas un nombre entier prend la colonne du degré
//   entier plus froid ; une base au-dessous de −15 prend la colonne de −15.
TempératureCorrigée TempératureExtérieureCorrigéeHiver(double Altitude, double TempératureExtérieureBase);
