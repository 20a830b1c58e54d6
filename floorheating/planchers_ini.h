#pragma once
// « \Planchers.ini » : les planchers chauffants choisis pour l'étude, chacun avec une copie
// de ses lignes de couches, pour que le dialogue des pièces, la feuille des propriétés et
// le calcul des boucles les trouvent sans ouvrir la bibliothèque.
//
// Une suite d'enregistrements sans rien entre eux, un par plancher coché, dans l'ordre
// de l'arbre de la bibliothèque ; un fichier vide ne choisit rien. Un enregistrement est
// 14 lignes, chacune un texte entre guillemets :
//   1 la position (dossier de position de la bibliothèque),
//   2 le revêtement (dossier de revêtement),
//   3 le nom du fichier du plancher (le nom du plancher suivi de « .txt »),
//   4 à 14 les 11 lignes du fichier de revêtement, recopiées telles quelles (chaque
//     texte de case suivi d'une tabulation, le guillemet écrit « $$$ »).
// Un enregistrement coupé à la fin du fichier est ignoré à la lecture.

#include "core/liste_choix.h"
#include "floorheating/arbre_planchers.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct EnregistrementPlanchersIni {
    QString position;
    QString revêtement;
    QString fichier;     // « <plancher>.txt »
    QStringList lignes;  // les 11 lignes de couches, brutes

    // Nom du plancher : le nom du fichier sans ses quatre derniers caractères.
    QString nom() const;
    // Textes des cases des lignes de couches 4 à 14 (11 lignes de 11 textes).
    QList<QStringList> couches() const;
    bool operator==(const EnregistrementPlanchersIni&) const = default;
};

inline constexpr int LignesEnregistrementPlanchersIni = 14;

// Les enregistrements entiers d'un contenu de « Planchers.ini ».
QList<EnregistrementPlanchersIni> LitPlanchersIni(const QByteArray& octets);
// Ceux du dossier programme (aucun quand le fichier manque).
QList<EnregistrementPlanchersIni> LitPlanchersIniDossierProgramme();
// Le fichier pour ces enregistrements (les noms ne doivent pas contenir de guillemet :
// `EcritPlanchersIni` écarte ces planchers).
QByteArray OctetsPlanchersIni(const QList<EnregistrementPlanchersIni>& enregistrements);

// Refait la liste des types de plancher chauffant d'après ces enregistrements (le nom de
// chaque plancher) ; la première entrée choisie quand la liste n'est pas vide.
void RemplitTypesPlancherChauffant(const QList<EnregistrementPlanchersIni>& enregistrements, ListeChoix& liste);

struct RésultatPlanchersIni {
    bool écrit = false;
    // Planchers cochés laissés hors du fichier (fichier absent, vide, incomplet ou nom
    // impossible à écrire), nommés « revêtement / plancher ».
    QStringList écartés;
    QString erreur; // échec de l'écriture
    // Message pour l'utilisateur (vide quand tout va bien).
    QString message() const;
};

// `EcritPlanchersIni` : les enregistrements des planchers cochés de l'arbre, faits en
// mémoire d'après leurs fichiers de revêtement tels qu'ils sont sur le disque, puis
// « Planchers.ini » écrit d'un coup (un échec laisse l'ancien fichier). La liste des
// types de plancher chauffant est refaite d'après le fichier écrit.
RésultatPlanchersIni EcritPlanchersIni(const ArbrePlanchers& arbre, const QString& dossierBibliothèque,
                                       const QString& cheminIni, ListeChoix& typesPlancher);

// Ce que `EcritPlanchersIni` écrirait, sans rien écrire : le fichier des planchers cochés de
// l'arbre, d'après leurs fichiers de revêtement tels qu'ils sont sur le disque.
QByteArray OctetsPlanchersCochés(const ArbrePlanchers& arbre, const QString& dossierBibliothèque);

// Ce que donne le choix des planchers d'une étude qu'on ouvre.
struct RésultatRechoixPlanchers {
    // Noms cherchés en vain dans la bibliothèque, dans l'ordre où ils sont donnés.
    QStringList absents;
    // Planchers trouvés mais laissés hors du fichier, échec de l'écriture.
    RésultatPlanchersIni écriture;
};

// Les planchers d'une étude choisis de nouveau, pour qu'elle se calcule comme elle a été
// enregistrée (le fichier de dessin ne garde que le nom du plancher de chaque pièce, et
// une autre étude a pu réécrire « Planchers.ini » depuis) : chaque nom qui n'est pas déjà
// celui d'un plancher choisi est cherché parmi les planchers de la bibliothèque, le premier
// de ce nom dans l'ordre de l'arbre, et les enregistrements des planchers trouvés
// s'ajoutent, dans l'ordre de l'arbre, à la suite de ceux du fichier, qui restent tels
// quels (rien de ce qu'on a coché ne se perd). « Planchers.ini »
// n'est réécrit que s'il s'ajoute un plancher. La liste des types de plancher chauffant
// est refaite d'après le fichier tel qu'il est ensuite.
RésultatRechoixPlanchers RechoisitPlanchers(const QStringList& noms, const QString& dossierBibliothèque,
                                            const QString& cheminIni, ListeChoix& typesPlancher);
