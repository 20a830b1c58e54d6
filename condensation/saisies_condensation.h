#pragma once
// Les saisies de la fenêtre de condensation et leurs fichiers.
//
// Grille des saisies : 2 lignes × 8 colonnes, la ligne 0 fixe (les titres), la ligne 1
// les valeurs (numéros plats 8 à 15). Les valeurs sont des textes.
//
// « \Condensation.txt » (dossier programme), écrit à chaque fermeture et lu à chaque
// ouverture : huit lignes finies par CR LF, en Windows-1252 :
//   1 à 6  les textes de Ta, Hri, Pvi, Te, Hre et Pve, entre guillemets ;
//   7 et 8 les bords gauche et haut de la fenêtre, en twips, nombres nus.
// Un fichier absent ou court prend, pour ce qui manque, les valeurs d'exemple "20",
// "50", "1171.7", "0", "80", "487.2", 4560 et 2910 ; une ambiance qui n'est pas un
// nombre prend sa valeur d'exemple.
//
// Le fichier est partagé par les programmes ouverts sur le même dossier programme
// (core/fichier_partage.h) : la fermeture n'y porte que ce que la fenêtre a changé depuis son
// ouverture. Ses enregistrements sont les quatre ambiances qu'on règle, repérées par leur
// titre (« Ta (°C) », « Hri (%) », « Te (°C) », « Hre (%) »), et la place de la fenêtre
// (« Place ») ; les pressions de vapeur se déduisent des ambiances et s'écrivent d'elles.
//
// « \Altitude.txt » (dossier programme) : l'altitude du site en m, un entier seul sur sa
// ligne ; c'est ce que lit le diagramme de l'air humide (« Pluvane »).

#include "core/fichier_partage_defauts.h"
#include "core/fusion_partagee.h"
#include "core/grille.h"
#include "core/saisie_nombre.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class Messages;

#include <array>
#include <optional>

// Colonnes de la grille des saisies.
enum class ColonneSaisie : int { Ta = 0, Hri = 1, Pvi = 2, Te = 3, Hre = 4, Pve = 5, TSi = 6, TSe = 7 };

inline constexpr int LigneValeursSaisies = 1;
inline constexpr int ColonnesSaisies = 8;

inline const QString FichierCondensation = QStringLiteral("Condensation.txt");
inline const QString FichierAltitude = QStringLiteral("Altitude.txt");
inline const QString ProgrammeAirHumide = QStringLiteral("Pluvane");

// Titres de la ligne 0.
QString TitreSaisie(ColonneSaisie colonne);
// Infobulle de la colonne sous la souris.
QString InfoBulleSaisie(ColonneSaisie colonne);

// Une barre de défilement par ambiance réglable.
struct BarreSaisie {
    ColonneSaisie colonne;
    int minimum;
    int maximum;
    int gaucheTwips; // bord gauche de la barre dans la fenêtre
};
inline constexpr std::array<BarreSaisie, 4> BarresSaisie{{
    {ColonneSaisie::Ta, -10, 30, 120},
    {ColonneSaisie::Hri, 0, 100, 1080},
    {ColonneSaisie::Te, -15, 40, 3010},
    {ColonneSaisie::Hre, 0, 100, 3970},
}};
// Barre d'une colonne (0 à 3), -1 pour une colonne sans barre.
int BarreDeColonne(int colonne);

// Ce qu'une ambiance tapée dans sa cellule accepte : un nombre entier de la plage de sa
// barre (« Ta (°C) » de −10 à 30 °C, « Hri (%) » de 0 à 100 %…), comme la barre le donne.
// Rien pour une colonne sans barre (les pressions et les températures de surface se
// calculent).
std::optional<ChampNombre> ChampSaisieCondensation(int colonne);

// Les dernières saisies et la place de la fenêtre.
struct DernièresSaisies {
    // Ta, Hri, Pvi, Te, Hre, Pve.
    std::array<QString, 6> textes{QStringLiteral("20"), QStringLiteral("50"), QStringLiteral("1171.7"),
                                  QStringLiteral("0"), QStringLiteral("80"), QStringLiteral("487.2")};
    double gaucheTwips = 4560;
    double hautTwips = 2910;
};

// Lecture du contenu de « Condensation.txt » (vide pour un fichier absent).
DernièresSaisies LitDernièresSaisies(const QString& contenu);
// Contenu de « Condensation.txt ».
QByteArray OctetsDernièresSaisies(const DernièresSaisies& saisies);
// Les enregistrements partagés des dernières saisies, et les saisies des enregistrements (un
// enregistrement qui manque prend sa valeur d'exemple ; Pvi et Pve se calculent).
EnregistrementsPartagés EnregistrementsDernièresSaisies(const DernièresSaisies& saisies);
DernièresSaisies DernièresSaisiesDes(const EnregistrementsPartagés& enregistrements);
// « Condensation.txt » au chemin donné, partagé ; absent, il se lit comme les valeurs
// d'exemple.
FichierPartagéDéfauts FichierDernièresSaisies(const QString& chemin);
// La réponse aux conflits : une ambiance changée ici et ailleurs fait poser la question qui
// nomme les deux valeurs ; la place de la fenêtre est celle de cette fenêtre, sans question.
RéponseConflit RéponseConflitDernièresSaisies(Messages& messages);

// La pression de vapeur de l'air (Pa) à la température et à l'humidité relative lues dans
// leurs textes, au masque « ###0.0 » avec le point.
QString TextePressionVapeur(const QString& température, const QString& humidité);

// Contenu de « Altitude.txt ».
QByteArray OctetsAltitude(qint16 altitude);

// Grille des saisies vide : titres, hauteurs de 300 twips, largeurs de 960 twips, textes
// centrés, cellules fixes et calculées (Pvi, Pve, TSi, TSe) du fond de l'interface.
Grille GrilleSaisiesVide(Couleur CouleurInterface);
