#pragma once
// Air humide : pression de vapeur saturante, pression atmosphérique du site, teneur en
// eau, humidité relative, point de rosée, température humide et enthalpie, volume
// spécifique, température de saturation.
//
// Unités : températures en °C, pressions en Pa, humidité relative en % (100 = saturé),
// teneur en eau en grammes d'eau par kilogramme d'air sec (g/kg).
//
// Les opérations laissent leurs résultats dans l'état `AirHumide` où l'appelant les lit
// (comme la fenêtre de condensation les enchaîne : `TeneurEau` puis `TRosée` sur
// `TeneurCourante`…). Toutes lisent la pression du site : la fenêtre la pose
// (`fixeAltitude`) avant le premier appel. Aucune ne vérifie ses arguments : les
// formules valent au-dessus de −231,667 °C et sous le point d'ébullition au site.
//
// Les recherches (point de rosée, température humide, température de saturation)
// descendent par degrés, remontent par dixièmes puis redescendent par centièmes ; le
// résultat est le premier centième sous le point de saturation, à l'arrondi près des pas
// cumulés, et ne descend pas sous −16 °C environ (borne de −15 °C).

#include <QString>
#include <QtGlobal>

namespace AirHumideConstantes {
// Rapport des masses molaires de l'eau et de l'air sec, × 1000.
inline constexpr double K = 621.5469613259669;
// Borne basse des recherches, °C.
inline constexpr double BorneRecherche = -15;
} // namespace AirHumideConstantes

// Pression de vapeur saturante de l'eau à T °C, en Pa :
// 100000 × exp(ln 140974 − 3928,5 / (T + 231,667)).
double Psat(double T);

// Pression atmosphérique normale à l'altitude z (m), arrondie au pascal (la moitié au
// pair) : 101325 Pa à 0 m, 95461 Pa à 500 m, 89875 Pa à 1000 m.
qint32 PressionSelonAltitude(double z);

class AirHumide {
public:
    // --- État : les résultats de la dernière opération de chaque sorte ---
    qint16 AltitudeSite = 0;        // m
    qint32 PressionSite = 0;        // Pa
    double PressionSaturante = 0;   // Pa, celle de la dernière température évaluée
    double HumiditéCourante = 0;    // %
    double TeneurCourante = 0;      // g/kg
    double TempératureRosée = 0;    // °C
    double TempératureHumide = 0;   // °C
    double Enthalpie = 0;           // Wh par kg d'air sec
    double VolumeSpécifique = 0;    // m³ par kg d'air sec
    double MasseVolumique = 0;      // kg d'air sec par m³

    // Pose l'altitude du site et la pression qui s'en déduit.
    void fixeAltitude(qint16 altitude);

    // Teneur en eau de l'air à Ts d'humidité relative HR → `TeneurCourante` ;
    // `PressionSaturante` = Psat(Ts). La pression de vapeur est HR × Psat / 100.
    void TeneurEau(double Ts, double HR);
    // Humidité relative de l'air de teneur x à Ts → `HumiditéCourante` (le rapport de x
    // à la teneur saturante à Ts, non borné à 100) ; `PressionSaturante` = Psat(Ts).
    void HumiditéRelative(double Ts, double TeneurEnEau);
    // Point de rosée de l'air de teneur x, cherché depuis Ts → `TempératureRosée` ;
    // `PressionSaturante` est celle de la dernière température essayée.
    void TRosée(double Ts, double TeneurEnEau);
    // Température humide (rencontre de l'isenthalpe de l'air donné avec la saturation)
    // → `TempératureHumide`, et enthalpie de l'air → `Enthalpie`.
    void Thumide(double Ts, double TeneurEnEau);
    // Volume d'air humide par kg d'air sec → `VolumeSpécifique`, son inverse →
    // `MasseVolumique`.
    void VolumeAir(double Ts, double TeneurEnEau);
    // Température à laquelle l'air de teneur x sature, cherchée depuis `TempH` et écrite
    // dans `TempH`. Pose d'abord l'altitude du site donnée et sa pression.
    void TempHumideSelonTeneurEnEau(double& TempH, double TeneurEnEau, qint16 altitude);
    // Pression du site pour l'altitude lue dans `texteAltitude` → `PressionSite` ; rend
    // la pression écrite avec le masque « ############ ».
    QString PressionAtmosphérique(const QString& texteAltitude);

private:
    // Humidité relative de l'air de teneur x à T, `PressionSaturante` mise à jour.
    double humidité(double T, double x);
    double psat(double T);
};
