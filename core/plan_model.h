#pragma once
// Modèle du plan : les tableaux parallèles des objets dessinés (murs, cloisons, surfaces
// de pièces, tubes, collecteurs, épures, textes), les enregistrements texte qui y sont
// attachés, et les valeurs partagées qui les entourent (sélection, copie de travail de la
// pièce courante, vue, drapeaux de traitement, compteurs, zones de travail).
//
// Chaque tableau a les emplacements 0 à `IndiceObjetEnCours()` : l'emplacement 0 n'est
// jamais un objet, les objets terminés sont 1 à `IndiceObjetEnCours()` − 1, et
// l'emplacement `IndiceObjetEnCours()` est le patron de l'objet en construction. Les
// lecteurs et les écrivains accèdent directement aux tableaux ; seuls
// `RedimensionneVariables`, `supprime` et les remises à zéro changent leur taille.
//
// Les fenêtres tiennent le modèle par référence ; il n'y a pas de variable globale.

#include "core/drapeaux_traitement.h"
#include "core/genres_objets.h"
#include "core/resultat.h"
#include "core/valeur.h"
#include "core/vue_plan.h"
#include "core/zones_travail.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class Messages;

class ModèlePlan {
public:
    // L'indice est un entier 16 bits : 32766 objets terminés au plus, plus le patron.
    static constexpr int IndiceMaximal = 32767;
    static constexpr int NombreMaximalObjets = IndiceMaximal - 1;

    // Un plan vide : `IndiceObjetEnCours()` = 1, l'emplacement 1 étant le patron.
    ModèlePlan();

    // --- Tableaux par objet (emplacements 0 à IndiceObjetEnCours()) ---------------------
    // Coordonnées du plan ; pour une « PolyLine » le texte de sa liste de coordonnées ;
    // pour un « Texte » 0 et 0 puis son point de placement dans X2, Y2.
    QList<Valeur> ObjetX1, ObjetY1, ObjetX2, ObjetY2;
    QList<Valeur> ObjetPrimitive; // « Line », « PolyLine » ou « Texte »
    QList<Valeur> ObjetType;      // type d'objet ; pour un « Texte » le texte lui-même
    QStringList ObjetFamille;     // famille ; « 1 » pour un « Texte »
    QList<Valeur> ObjetCouleur;   // couleur du trait, &HBBGGRR
    QList<Valeur> ObjetEpaisseur; // épaisseur du trait en pixels
    QStringList ObjetPièce;        // enregistrement de pièce d'une « Surface »
    QStringList ObjetPièceDonnées; // données de pièce d'une « Surface »
    QStringList ObjetPlancher;     // composition du plancher d'une « Surface »
    QStringList ObjetPlafond;      // composition du plafond d'une « Surface »
    QStringList ObjetParoi;        // parties de paroi d'un mur ou d'une cloison
    QStringList ObjetBaies;        // liste des baies d'un mur ou d'une cloison
    QStringList ObjetBoucle;       // enregistrement de boucle d'un « Tube »
    // Angles de début et de fin d'un arc ou d'un secteur (pas dans le fichier de dessin).
    QList<Valeur> ObjetAngleDébut, ObjetAngleFin;

    // Borne de tous les tableaux et emplacement du patron.
    qint16 IndiceObjetEnCours() const { return m_indiceObjetEnCours; }
    // Nombre d'objets terminés.
    int nombreObjets() const { return m_indiceObjetEnCours > 0 ? m_indiceObjetEnCours - 1 : 0; }
    // L'indice désigne-t-il un objet terminé (1 à IndiceObjetEnCours() − 1) ?
    bool estObjet(int k) const { return k >= 1 && k < m_indiceObjetEnCours; }

    // --- Emplacements -------------------------------------------------------------------
    // Ouvre un emplacement de plus : `IndiceObjetEnCours()` + 1, chaque tableau garde son
    // contenu et le nouvel emplacement est vide. Refusé (rien ne change) quand le plan
    // compte déjà le nombre maximal d'objets.
    Résultat<> RedimensionneVariables();
    // Même chose ; un refus est montré à l'utilisateur.
    bool RedimensionneVariables(Messages& messages);

    // Supprime l'objet z : les objets suivants, le patron compris, descendent d'un
    // emplacement et `IndiceObjetEnCours()` diminue de 1. La tête de chaque partie de
    // paroi d'un mur déplacé prend le nouvel indice. `cellulesBaies` est le nombre de
    // cellules de la grille des baies que porte chaque partie de paroi. Refusé (rien ne
    // change) quand z n'est pas un objet terminé. La sélection n'est pas touchée :
    // la commande qui supprime la remet à 0 après avoir redessiné.
    Résultat<> supprime(int z, int cellulesBaies);
    Résultat<> supprime(int z);

    // Vide tous les tableaux (seul l'emplacement 0 reste) et met `IndiceObjetEnCours()`
    // à 0 ; l'appelant ouvre ensuite le patron avec `RedimensionneVariables`.
    void vide();
    // Nouveau dessin : tableaux vidés puis patron ouvert (`IndiceObjetEnCours()` = 1),
    // sélection, compteurs, image de fond et enveloppe en attente remis à zéro,
    // `EtatTraitement` à 0.
    void réinitialise();
    // Prépare le chargement de n objets : le plan est remis à zéro comme pour un nouveau
    // dessin, puis dimensionné pour n objets et le patron (`IndiceObjetEnCours()` = n + 1),
    // les emplacements 1 à n vides, prêts à être remplis. Refusé (plan vide) pour n hors
    // de 0 à `NombreMaximalObjets`.
    Résultat<> dimensionnePourChargement(int n);

    // Vide l'emplacement k (toutes les valeurs d'un emplacement neuf).
    void videEmplacement(int k);
    // Vide le patron comme le fait l'annulation d'une commande : coordonnées, couleur,
    // primitive et type en texte vide, épaisseur 1, enregistrements vides ; les angles
    // d'arc restent.
    void videPatron();
    // Écrit dans le patron le type, la famille, l'épaisseur et la couleur d'un genre
    // (un texte : famille « 1 », épaisseur 1, la couleur courante ; l'appelant y met le
    // texte comme type).
    void écritPatron(const GenreObjet& genre);

    // --- Sélection et copie de travail --------------------------------------------------
    // Objet sélectionné, ou pièce sur laquelle travaillent la fenêtre des pièces et le
    // calcul des déperditions ; 0 ou −1 : aucun.
    qint16 ObjetSélectionné = 0;
    // Surface qui doit contenir l'enveloppe de boucle tracée (0 : pas encore fixée) ;
    // aussi copie de `ObjetSélectionné` pendant le recalcul de toutes les pièces.
    qint16 IndiceMémorisé = 0;
    // Listes de coordonnées de la pièce courante : les routines des pièces ne lisent le
    // contour que là.
    Valeur CourantX1, CourantY1, CourantX2, CourantY2;
    // Copie les quatre coordonnées de l'objet k dans la copie de travail.
    void copieCourant(int k);

    // --- Données du dessin hors tableaux ------------------------------------------------
    qint16 CompteurPièces = 0; // pièces créées ; +1 à chaque fermeture de surface
    double NombreBoucles = 0;  // boucles de chauffage dessinées
    QString CheminImageFond;   // image de fond ("" : aucune)
    float ImageFondX = 0;      // place et taille de l'image de fond, unités du plan
    float ImageFondY = 0;
    qint16 ImageFondLargeur = 0;
    qint16 ImageFondHauteur = 0;

    // --- Vue, drapeaux, valeurs communes, zones de travail -------------------------------
    VuePlan vue;
    DrapeauxTraitement drapeaux;
    ValeursCommunes communs;
    ZonesTravail travail;

private:
    void redimensionneTableaux(int taille);

    qint16 m_indiceObjetEnCours = 0;
};
