#pragma once
// La bibliothèque générale des parois en fichier partagé (core/fichier_partage.h) : deux
// programmes ouverts sur le même dossier programme la gardent chacun dans sa feuille, et
// l'« OK » de chacun n'y porte que ce que sa feuille a changé, sur ce que le fichier tient
// maintenant. Ce fichier ne dit que ce qui est propre à la feuille : comment elle se découpe en
// enregistrements, et comment des enregistrements elle se refait.
//
// Un enregistrement est une paroi (un bloc de la feuille, de sa ligne de type à sa dernière
// ligne non vide), repérée par sa nature (colonne 13 de sa ligne de type) et sa désignation ;
// deux parois de même nature et de même nom se distinguent par leur rang. Ses champs sont les
// cellules de ses lignes, ligne après ligne (ligne × 14 + colonne) : deux programmes qui
// changent deux cellules d'une même paroi (l'épaisseur d'une couche, la conductivité d'une
// autre, le Uf et le Ug d'une fenêtre) gardent chacun la sienne, et une couche ajoutée d'un
// côté ne décale pas les cellules changées de l'autre. Seule une cellule tapée changée des deux
// côtés, autrement, fait poser la question, qui nomme la paroi, la cellule et ses deux textes.
// Les cellules que le calcul écrit (R d'une couche qui a sa conductivité, ΣR, U, facteur
// solaire, déphasage, coefficients d'une fenêtre) ne sont jamais demandées : une paroi qui
// mêle les changements des deux côtés est recalculée, son U suivant les couches accordées. Ce
// que la saisie des dimensions d'une fenêtre écrit ensemble se prend ensemble. Une paroi créée
// des deux côtés sous le même nom se prend entière de l'un, après une question qui nomme
// chaque valeur qui diffère. Seuls les textes comptent : la marque des parois choisies, que
// chaque programme pose d'après son propre dessin, ne change pas une paroi. Les lignes de
// titre ne sont pas un enregistrement : la feuille garde les siennes.

#include "core/fusion_partagee.h"
#include "core/grille.h"

class Messages;

// Les parois de la feuille, dans son ordre.
EnregistrementsPartagés ParoisDeLaBibliothèque(const Grille& grille);

// La feuille des parois `parois` : la tête, la mise en page et les colonnes de `mienne`, puis
// chaque paroi, ses lignes prises (textes, formats, hauteurs) de la feuille qui la tient telle
// quelle, `mienne` d'abord, sinon `fichier`, et suivie de deux lignes vides ; la dernière,
// d'autant de lignes libres que `mienne` en a à son bas (deux au moins).
Grille BibliothèqueDesParois(const EnregistrementsPartagés& parois, const Grille& mienne, const Grille& fichier);

// La question d'un conflit sur une paroi (titre « Vestrane. »), posée par `messages` : la
// question commune (core/question_fusion.h), qui nomme la paroi et, pour une paroi changée
// des deux côtés, la cellule tapée qui diffère, avec ses deux textes. Oui garde le texte de
// cette feuille.
QString TexteConflitParoi(const ConflitPartagé& conflit);
RéponseConflit QuestionConflitParois(Messages& messages);

// Les règles de l'accord des parois : lignes de 14 cellules, cellules calculées, groupe des
// dimensions d'une fenêtre, recalcul d'une paroi accordée.
RèglesFusion RèglesParois();
