#pragma once
// L'état de la fenêtre principale sans ses contrôles : ce que la fenêtre montre (titre,
// boîte d'aide, boutons actifs, cases du type de chauffage, barres de défilement,
// contrôles cachés ou montrés). L'état de l'éditeur est dans sa session
// (`SessionÉditeur`). La fenêtre Qt se règle sur cet état après chaque action (`Frm_Principale::
// actualise`) ; le code sans fenêtre et les tests le lisent et l'écrivent directement.
//
// Les valeurs des barres de défilement et le zoom sont dans la vue du plan
// (`ModèlePlan::vue`).

#include "core/couleurs.h"
#include "editor/barre_outils.h"

#include <QString>
#include <QtGlobal>

#include <array>

struct ÉtatFenêtrePrincipale {
    static constexpr int NombreBoutonsFichier = 4;

    // --- Fenêtre ---
    QString titre;

    // --- Boutons de commande : `Command1(0..31)` et les boutons de fichier `Command2(0..3)` ---
    DrapeauxBarre boutonsBarreActifs;
    std::array<bool, NombreBoutonsFichier> boutonsFichierActifs{};

    // --- Type de chauffage ---
    // Deux cases exclusives : une seule est cochée à la fois (`FenêtrePrincipale::
    // Check1_Click`, `Check2_Click`).
    bool PlancherChauffantCoché = false; // `Check1`
    bool PlancherChauffantActif = true;
    bool RadiateurCoché = true;          // `Check2`
    bool RadiateurActif = true;

    // --- Bande d'aide ---
    QString texteAide = QStringLiteral("Sélectionnez une commande\n"); // `LabelMessage`
    // L'échec de la sauvegarde automatique, montré en tête de la boîte d'aide jusqu'à ce
    // qu'une sauvegarde réussisse (vide : aucun).
    QString échecSauvegardeAutomatique;
    // `LabelOrtho` et `Label_Aimant` montrent en gras le mode orthogonal et l'aimant de
    // l'éditeur (`ÉtatÉditeur::ModeOrtho`, `ÉtatÉditeur::AimantEnGras`).

    // --- Canevas ---
    bool barresDéfilementVisibles = true;         // `Hs1` et `Vs1`
    // Couleurs de la boîte de saisie flottante de l'angle et de la longueur (`Text2`) ;
    // son texte, sa place et sa sélection sont dans l'éditeur (`ÉtatÉditeur::boîte`).
    Couleur fondSaisieFlottante = Couleurs::Blanc;
    Couleur encreSaisieFlottante = Couleurs::Noir;
    int intervalleMinuterie = 0;                  // ms ; 0 : minuterie arrêtée

    // --- Panneau latéral ---
    bool boutonPropriétésVisible = false;         // « Propriétés » (`Command4`)
    bool barrePartiesParoiVisible = false;        // parties de paroi (`HScroll1`)
    int barrePartiesParoiMaximum = 1;             // la barre va de 1 à ce maximum
    int barrePartiesParoiValeur = 1;              // la partie montrée
    // La boîte d'aide (`LabelMessage`) ouverte à la saisie : l'angle d'une rotation s'y tape.
    bool aideModifiable = false;
    // Diviseur de la taille de police de la mesure affichée près du pointeur (`Text_offset`).
    QString diviseurPoliceMesure;
    bool diviseurPoliceMesureVisible = false;
    // Texte affiché près du pointeur par la mesure du canevas (`Text1`).
    QString texteMesure;
    bool texteMesureVisible = false;

    // --- Fichier de dessin ---
    // Chemin du dessin courant ; « Dessin.vec » tant que l'étude n'a pas de nom.
    QString NomFichierCourant;
    // Instant de la dernière sauvegarde automatique, en ms de l'horloge de la fenêtre.
    qint64 HeureDernièreSauvegarde = 0;
};

// Nom du dessin qui n'a pas encore de fichier.
inline QString NomDessinSansFichier()
{
    return QStringLiteral("Dessin.vec");
}
