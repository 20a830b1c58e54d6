#pragma once
// Deux programmes ouverts sur le même dossier programme : chacun garde la bibliothèque
// générale des parois dans sa feuille, et son OK l'enregistre. Pour que l'un ne défasse
// jamais ce que l'autre y a enregistré, ce qu'une fenêtre a changé est porté sur ce que le
// fichier tient maintenant, paroi par paroi :
//
//   `base`      la bibliothèque telle que ce programme l'a lue ou écrite la dernière fois
//   `mienne`    la feuille de ce programme (ses changements depuis la base)
//   `fichier`   la bibliothèque que le fichier tient maintenant (les changements de l'autre)
//
// Une paroi (un bloc de la feuille, de sa ligne de type aux lignes vides qui le suivent)
// est repérée par sa nature (colonne 13 de sa ligne de type) et sa désignation ; deux blocs
// de même nature et de même nom se distinguent par leur rang. Seuls les textes comptent :
// la marque des parois choisies, que chaque programme pose d'après son propre dessin, ne
// change pas une paroi.
//
//   changée ici seulement            la version de cette feuille
//   changée dans le fichier seulement  celle du fichier
//   changée des deux côtés, pareil   une seule fois
//   changée des deux côtés, autrement  en conflit : la personne choisit
//   ajoutée d'un côté                gardée, à sa place
//   supprimée d'un côté, gardée telle quelle de l'autre   supprimée
//   supprimée d'un côté, changée de l'autre               en conflit
//
// L'ordre est celui du fichier ; une paroi que seule cette feuille tient vient après celle
// qui la précède dans la feuille.

#include "core/grille.h"

#include <QStringList>

// Les parois en conflit : changées des deux côtés et autrement, ou supprimées d'un côté et
// changées de l'autre ; leurs désignations, dans l'ordre de la feuille puis du fichier.
QStringList ParoisEnConflit(const Grille& base, const Grille& mienne, const Grille& fichier);

// La bibliothèque accordée : les lignes de titre et la mise en page de `mienne`, puis les
// parois. `gardeLesMiennes` tranche chaque conflit : la version de cette feuille (une paroi
// qu'elle a supprimée reste supprimée), sinon celle du fichier.
Grille FusionneBibliothèque(const Grille& base, const Grille& mienne, const Grille& fichier, bool gardeLesMiennes);
