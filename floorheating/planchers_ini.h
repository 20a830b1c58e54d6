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

#include "core/fichier_partage.h"
#include "core/liste_choix.h"
#include "core/messages.h"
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
    bool réussi = false; // le fichier tient la sélection (écrit, ou qui la tenait déjà)
    bool écrit = false;  // le fichier a été écrit
    // Planchers cochés laissés hors du fichier (fichier absent, vide, incomplet ou nom
    // impossible à écrire), nommés « revêtement / plancher ».
    QStringList écartés;
    QString erreur; // échec de l'écriture
    // Message pour l'utilisateur (vide quand tout va bien).
    QString message() const;
};

// --- Le fichier partagé par les programmes ouverts sur le même dossier programme ---
//
// Un enregistrement par plancher choisi, de clé « position\revêtement\fichier », ses champs
// les 11 lignes de couches recopiées. Cocher un plancher ajoute son enregistrement, le
// décocher (ou le supprimer de la bibliothèque) le retire ; la copie de ses couches est celle
// de son fichier. Un fichier dont le dernier enregistrement est coupé ne se lit pas en
// entier : il est nommé et n'est pas remplacé.

QString CléPlanchersIni(const QString& position, const QString& revêtement, const QString& fichier);
EnregistrementsPartagés EnregistrementsPlanchersIni(const QList<EnregistrementPlanchersIni>& planchers);
QList<EnregistrementPlanchersIni> PlanchersIniDepuis(const EnregistrementsPartagés& enregistrements);
FichierPartagé FichierPlanchersIni(const QString& chemin);

// La clé du plancher `id` de l'arbre (vide pour un autre nœud).
QString CléPlancherArbre(const ArbrePlanchers& arbre, IdNoeud id);

// Ce qu'une fenêtre des types de plancher a changé de la sélection depuis son ouverture.
struct ChangementsSélection {
    QStringList cochésÀLOuverture; // clés des planchers cochés à l'ouverture
    QStringList écrits;            // clés des planchers dont la fenêtre a écrit le fichier
};

// La sélection que tient la fenêtre : `base` (le fichier tel qu'elle l'a lu), moins les
// planchers cochés à l'ouverture qui ne le sont plus, plus les planchers cochés depuis, chacun
// à sa place dans l'ordre de l'arbre ; la copie des couches d'un plancher ajouté, ou coché
// dont la fenêtre a écrit le fichier, est refaite d'après ce fichier tel qu'il est sur le
// disque. Un plancher coché depuis l'ouverture qui ne peut pas faire d'enregistrement
// (fichier absent, vide ou incomplet, nom impossible à écrire) est nommé dans `écartés`
// (« revêtement / plancher ») ; rien d'autre ne change.
EnregistrementsPartagés SélectionIci(const EnregistrementsPartagés& base, const ArbrePlanchers& arbre,
                                     const QString& dossierBibliothèque, const ChangementsSélection& changements,
                                     QStringList* écartés);

// La réponse aux conflits de la sélection : la copie des couches d'un plancher changée des
// deux côtés prend celle que cette fenêtre vient de refaire d'après le fichier du plancher
// (sans question : c'est une copie) ; un plancher décoché ici et recopié ailleurs, ou l'inverse,
// est demandé par `messages`.
RéponseConflit RéponseSélectionPlanchers(Messages& messages);

// `EcritPlanchersIni` : la sélection de la fenêtre (`SélectionIci`) portée sur ce que
// « Planchers.ini » tient maintenant, écrite quand elle y change quelque chose (un échec
// laisse l'ancien fichier). La liste des types de plancher chauffant est refaite d'après ce
// que le fichier tient ensuite, écrit ou non ; elle ne change pas quand il ne se lit pas.
RésultatPlanchersIni EcritPlanchersIni(FichierPartagé& fichier, const ArbrePlanchers& arbre,
                                       const QString& dossierBibliothèque, const ChangementsSélection& changements,
                                       ListeChoix& typesPlancher, const RéponseConflit& réponse);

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
// n'est réécrit que s'il s'ajoute un plancher, porté sur ce que le fichier tient au moment
// de l'écrire. La liste des types de plancher chauffant est refaite d'après le fichier tel
// qu'il est ensuite.
RésultatRechoixPlanchers RechoisitPlanchers(const QStringList& noms, const QString& dossierBibliothèque,
                                            const QString& cheminIni, ListeChoix& typesPlancher);
