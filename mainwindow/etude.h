#pragma once
// L'étude : tout ce qu'un dessin porte et que le programme garde pendant qu'il tourne,
// sans fenêtre, composée des parts des sous-systèmes. Chaque sous-système déclare sa part
// (ses grilles, listes et valeurs) avec l'écriture et la lecture de ses sections du
// fichier de dessin ; la coquille les compose ici, et le fichier de dessin
// (fichier_dessin.h) ne fait que mettre les sections dans leur ordre.
//
//   core/          le modèle du plan (`ModèlePlan`), le paramétrage, la grille des
//                  propriétés de la fenêtre principale
//   editor/        les matières de tube du dialogue des tubes
//   heatloss/      les quatorze grilles de la fenêtre des déperditions (feuille de calcul,
//                  recueil des parois, bibliothèque du projet…) et les parois du projet
//                  (listes par nature, grille des baies, compteurs)
//   identification/ les listes de perméabilité et de ventilation du dialogue des pièces
//   floorheating/  les types de plancher chauffant de l'étude
//   openings/      les ponts thermiques choisis et le repère courant
//   sunpath/       les masques lointains et l'orientation du plan
//   walls/         la feuille des coefficients U (bibliothèque générale des parois en
//                  cours d'édition)
//
// Un sous-système qui reçoit sa part de l'étude l'ajoute ici. Les fenêtres tiennent
// l'étude par référence et ne font que montrer ses grilles ; chaque sous-système ne
// reçoit que les parts qu'il peut inclure.

#include "core/grille.h"
#include "core/parametrage.h"
#include "core/plan_model.h"
#include "editor/etude_editeur.h"
#include "floorheating/etude_plancher_chauffant.h"
#include "heatloss/etude_deperditions.h"
#include "identification/etude_identification.h"
#include "openings/etude_ouvertures.h"
#include "sunpath/etude_solaire.h"
#include "walls/etude_parois.h"

class Etude {
public:
    Etude();

    // Ce qu'un dessin tient sans que son fichier le redonne (les choix courants du dialogue
    // des pièces, les ponts thermiques choisis) revient à ce qu'a un programme qui démarre :
    // un dessin qu'on ouvre ne garde rien de celui d'avant.
    void oublieLeDessin();
    // Nouveau dessin : de plus, ce que le fichier d'un dessin donne (les grilles des
    // déperditions, les parois du projet, les types de plancher chauffant de l'étude, les
    // distances d'installation et la matière des tubes) revient à ce qu'a un programme qui
    // démarre. Le plan est vidé par la commande ; les masques lointains et l'orientation du
    // plan, la bibliothèque générale des parois et les types de locaux restent.
    void nouveauDessin();

    ModèlePlan plan;
    Paramétrage paramétrage;
    // Grille des propriétés de la fenêtre principale (50 lignes, 2 colonnes).
    Grille FeuillePropriétés;

    ÉtudeÉditeur éditeur;
    ÉtudeDéperditions déperditions;
    ÉtudeIdentification identification;
    ÉtudePlancherChauffant plancherChauffant;
    ÉtudeOuvertures ouvertures;
    ÉtudeSolaire solaire;
    ÉtudeParois parois;
};
