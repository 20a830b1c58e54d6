#pragma once
// L'étude : tout ce qu'un dessin porte et que le programme garde pendant qu'il tourne,
// sans fenêtre. Le modèle du plan, le paramétrage, et les grilles et listes des
// fenêtres qui servent de moteurs ou de magasins (feuille des déperditions, recueil des
// parois, bibliothèque de parois du projet, grille des baies du dialogue des parois,
// masques lointains, ponts thermiques choisis…). Les fenêtres tiennent l'étude par
// référence et ne font que montrer ces grilles.

#include "core/grille.h"
#include "core/liste_choix.h"
#include "core/parametrage.h"
#include "core/plan_model.h"

#include <QList>
#include <QString>
#include <QtGlobal>

class Etude {
public:
    Etude();

    ModèlePlan plan;
    Paramétrage paramétrage;

    // --- Grilles de la fenêtre des déperditions (14 grilles, indices 0 à 13) ----------
    // 0 `FeuilleDéperditions`, 1 `RecueilParois`, 2 à 6 listes par nature, 7 bibliothèque
    // chargée, 8 à 12 blocs par nature, 13 `FeuilleParoisProjet`.
    static constexpr int NombreGrillesDéperditions = 14;
    QList<Grille> grillesDéperditions;
    Grille& FeuilleDéperditions() { return grillesDéperditions[0]; }
    const Grille& FeuilleDéperditions() const { return grillesDéperditions[0]; }
    Grille& RecueilParois() { return grillesDéperditions[1]; }
    const Grille& RecueilParois() const { return grillesDéperditions[1]; }
    Grille& FeuilleParoisProjet() { return grillesDéperditions[13]; }
    const Grille& FeuilleParoisProjet() const { return grillesDéperditions[13]; }

    // --- Dialogue des parois ------------------------------------------------------------
    // Grille des baies : 50 lignes (la ligne 0 fixe, les titres) et 10 colonnes, taille
    // donnée une fois pour toutes.
    static constexpr int LignesBaies = 50;
    static constexpr int ColonnesBaies = 10;
    Grille FeuilleBaiesParoi;
    ListeChoix typesParoi; // liste des types de parois du projet (« Combo1 »)

    // --- Dialogue des pièces ------------------------------------------------------------
    ListeChoix catégoriesPlancher; // « Combo3(0) »
    ListeChoix catégoriesPlafond;  // « Combo3(1) »
    ListeChoix perméabilités;      // « Combo4 »
    ListeChoix ventilations;       // « Combo5 »
    ListeChoix typesPlancherChauffant; // « Combo1 »

    // --- Dialogue des tubes -------------------------------------------------------------
    ListeChoix matièresTube; // « Combo1 » du dialogue des tubes

    // --- Compteurs des baies et des ponts thermiques -------------------------------------
    qint16 CompteurTypesBaies = 0;
    QString NombreTypesBaies;
    qint16 NuméroRepère = 0; // repère courant du programme, jamais remis à zéro
    Grille FeuillePontsChoisis;

    // --- Fenêtre du diagramme solaire ---------------------------------------------------
    // Hauteurs des masques lointains : colonne 1 des lignes 1 à 72.
    Grille FeuilleMasquesLointains;
    // Orientation du plan, en dixièmes de degré.
    qint16 orientation = 0;

    // --- Fenêtre principale -------------------------------------------------------------
    // Grille des propriétés (50 lignes, 2 colonnes).
    Grille FeuillePropriétés;
};
