#pragma once
// Les douze tuiles de la page « Applications » : le programme que chacune démarre, sa
// place, sa légende et son texte d'aide, et le démarrage d'un programme par un clic.
//
// Chaque tuile démarre un programme de la suite pris dans le dossier programme par son
// nom de fichier (la tuile 3 dans son sous-dossier « Trevandel »). La tuile 4 est le
// programme principal de cette suite : elle démarre « ombrelis », pris à côté de
// l'exécutable du lanceur. La tuile 9 ne démarre rien.

#include <QList>
#include <QString>

#include <functional>

class LanceurProcessus;
class Messages;

// Numéros des tuiles.
enum class NuméroTuile {
    Kalvent = 0,
    Dravik = 1,
    Pluvane = 2,
    Zemorant = 3,
    Ombrane = 4, // le programme principal : « ombrelis »
    Brisolt = 5,
    Feldrun = 6,
    Gorvane = 7,
    Quellin = 8,
    Chaufferie = 9, // sans programme
    Tamsery = 10,
    Norvella = 11,
};
inline constexpr int NombreTuiles = 12;

enum class CadreTuiles { Liées, Indépendantes };

struct Tuile {
    NuméroTuile numéro;
    CadreTuiles cadre;
    int rang;        // 1 ou 2
    int colonne;     // 1 à 4
    QString programme;   // nom du fichier du programme, vide pour la tuile 9
    QString sousDossier; // sous-dossier du dossier programme, s'il y en a un
    QString légende;
    QString aide;        // lignes séparées par des fins de ligne
};

// Les tuiles, dans l'ordre de leurs numéros.
const QList<Tuile>& Tuiles();
const Tuile& TuileNuméro(NuméroTuile n);

// La phrase des applications liées.
extern const QString PhraseApplicationsLiées;

// Nom de l'exécutable du programme principal, à côté de celui du lanceur.
inline const QString ProgrammePrincipal = QStringLiteral("ombrelis");

// Place d'une tuile dans son cadre, en twips : rangs à 240 et 2640, colonnes à 150,
// 2400, 4650 et 6900 ; une tuile mesure 2040 × 1770.
inline constexpr int LargeurTuile = 2040;
inline constexpr int HauteurTuile = 1770;
int GaucheTuile(const Tuile& t);
int HautTuile(const Tuile& t);

// Ce qu'il faut au démarrage d'une tuile.
struct DémarrageTuile {
    QString dossierProgramme;
    QString dossierExécutables; // celui du lanceur, où se trouve « ombrelis »
    LanceurProcessus& lanceur;
    Messages& messages;
    std::function<void()> réduitFenêtre;
};

enum class IssueTuile { Rien, Démarrée, NonDisponible };

// Chemin du programme d'une tuile ; vide pour la tuile 9.
QString CheminProgrammeTuile(const Tuile& t, const QString& dossierProgramme, const QString& dossierExécutables);

// Le clic sur une tuile : les tuiles 1 à 8, 10 et 11 réduisent la fenêtre puis démarrent
// leur programme ; la tuile 0 démarre le sien puis réduit la fenêtre ; la tuile 9 ne
// fait rien. Un programme absent ou qui ne démarre pas donne le message « Application
// non disponible » (la fenêtre reste réduite, sauf pour la tuile 0).
IssueTuile LanceTuile(NuméroTuile n, const DémarrageTuile& démarrage);

// Le message d'un programme non disponible, son titre.
extern const QString MessageApplicationNonDisponible;
inline const QString TitreLanceur = QStringLiteral("Vestrane");
