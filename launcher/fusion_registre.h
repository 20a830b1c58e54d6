#pragma once
// Ce que le registre des études a de propre quand deux lanceurs l'écrivent : l'accord lui-même,
// champ par champ, est celui de tous les fichiers partagés (core/fusion_partagee.h). Restent
// au registre :
//
// - Comment une ligne retrouve son étude. Le fichier ne donne aucun numéro aux études, et
//   chacun de leurs cinq textes, la référence comprise, se modifie. Chaque étude de la base
//   (le fichier tel que ce lanceur l'a lu ou écrit la dernière fois) a donc une clé à elle,
//   que ce lanceur lui donne (« #12 ») ; chaque ligne de la grille garde la clé de l'étude de
//   la base qu'elle montre : sa « souche ». Une ligne tapée ici, sans souche, et une étude
//   qu'un autre lanceur a ajoutée au fichier ont pour clé leurs textes
//   (`CléÉtudeNouvelle`) : tapée des deux côtés à l'identique, une étude nouvelle reste une
//   seule ; deux études nouvelles qui diffèrent restent deux.
// - Comment une étude du fichier retrouve son étude de la base (`ÉtudesAppariées`) : la même
//   à l'identique ; sinon, parmi celles qui restent, celle qui lui ressemble le plus par ce
//   que l'autre lanceur n'a pas changé : un seul texte changé ne la sépare jamais de la
//   sienne, même quand elle n'a que sa référence, son client et sa date de remplis ; plus
//   changée, elle la retrouve par sa référence, par trois textes, ou par autant de textes
//   gardés que changés. De deux études de la base de même référence, c'est celle qui a gardé
//   le plus de textes ; à ressemblance égale, celle qui est à la même place, entre les mêmes
//   études inchangées. Une étude que l'autre lanceur a modifiée est ainsi la même étude, et
//   non une étude supprimée et une autre ajoutée.
// - Les lignes de la grille après l'accord (`PlaceÉtudes`) : chaque ligne reste à sa place avec
//   les textes accordés de son étude ; une étude que l'accord ne garde pas (supprimée) part ;
//   les lignes blanches restent où elles sont ; une étude venue du fichier (ajoutée par
//   l'autre lanceur) vient juste avant l'étude qui la suit dans l'accord et qui a sa ligne
//   ici, sinon sous la dernière étude.

#include "core/fusion_partagee.h"

#include <QList>
#include <QString>
#include <QStringList>

// La clé d'une étude qui n'est pas dans la base : ses textes.
QString CléÉtudeNouvelle(const QStringList& textes);
bool EstCléÉtudeNouvelle(const QString& clé);

// Les études des lignes d'ici (blanches écartées), chacune sous la clé de sa souche, ou sous
// sa clé d'étude nouvelle ; `clés` reçoit la clé de chaque ligne (vide pour une blanche).
EnregistrementsPartagés ÉtudesDesLignes(const QList<QStringList>& lignes, const QList<QString>& souches,
                                        QList<QString>* clés);

// Les études du fichier, chacune sous la clé de l'étude de la base dont elle est la version,
// ou sous sa clé d'étude nouvelle.
EnregistrementsPartagés ÉtudesAppariées(const EnregistrementsPartagés& base, const QList<QStringList>& fichier);

struct LignesAccordées {
    QList<QStringList> lignes; // blanches comprises
    QList<int> origine;        // l'indice de la ligne d'ici d'où vient chacune, −1 : venue du fichier
    QList<QString> clés;       // la clé de l'étude de chacune, vide pour une blanche
};

// Les lignes d'ici (et leurs clés, `ÉtudesDesLignes`) après l'accord `accord`.
LignesAccordées PlaceÉtudes(const QList<QStringList>& lignes, const QList<QString>& clés,
                            const EnregistrementsPartagés& accord);

// Les études en double d'une liste : les références (non vides) que plusieurs études portent.
QStringList RéférencesEnDouble(const QList<QStringList>& études);
