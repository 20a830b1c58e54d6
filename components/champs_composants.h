#pragma once
// Les nombres que l'on tape dans le catalogue des composants et dans les calculs de
// résistances qui servent la feuille des coefficients U : ce que chaque boîte accepte
// (core/saisie_nombre.h). Les mêmes règles relisent un composant avant son enregistrement.

#include "core/saisie_nombre.h"

// Les cases de valeurs d'un composant (`Text1(4)` à `Text1(8)`), nommées par leurs
// légendes ; vide, une valeur n'est pas connue (le déphasage, la condensation s'en passent).
namespace ChampsComposant {
ChampNombre MasseVolumique();      // kg/m³, au-dessus de 0, ou une fourchette « a à b »
ChampNombre Conductivité();        // λ, W/(m.K), au-dessus de 0
ChampNombre CapacitéThermique();   // J/(kg.K), au-dessus de 0
ChampNombre FacteurVapeurSec();    // μ, de 1 à 10 000 000
ChampNombre FacteurVapeurHumide(); // μ, de 1 à 10 000 000
// La case de valeur `c` (`CaseComposant`) ; rien pour une case de texte.
const ChampNombre* DeLaCase(int c);
} // namespace ChampsComposant

// Le calcul d'une résistance superficielle : les trois cases que l'on tape.
namespace ChampsRésistance {
ChampNombre TempératureMoyenne(); // Tm, °C, de -50 à 60
ChampNombre Émissivité();         // ε, de 0 à 1
ChampNombre VitesseVent();        // v, m/s, de 0 à 50
} // namespace ChampsRésistance

// L'épaisseur d'une lame d'air : au-dessus de 0 et jusqu'à 0.30 m, là où ses formules valent.
ChampNombre ChampÉpaisseurLameAir();
