#pragma once
// La part de l'étude qui revient aux déperditions : les quatorze grilles de la fenêtre
// des déperditions (`MSHFlexGrid1(0)` à `MSHFlexGrid1(13)`) et les parois du projet qui en
// sont tirées pour les dialogues des parois et des pièces. Ce sont des données, pas des
// contrôles : la fenêtre des déperditions, le dialogue des parois et celui des pièces ne
// font que les montrer.
//
//   0  `FeuilleDéperditions`   la feuille de calcul d'un local, moteur des pertes de chaleur
//   1  `RecueilParois`         le recueil des parois du projet (onglet « Recueil de parois »)
//   2 à 6                      les listes de parois par nature (murs extérieurs, murs
//                              intérieurs, fenêtres et portes, planchers, plafonds)
//   7  `FeuilleBibliothèque`   la bibliothèque générale de parois telle que lue
//   8 à 12                     les blocs des parois choisies, par nature
//   13 `FeuilleParoisProjet`   la bibliothèque de parois du projet, avec ses formats
//
// Les autres sous-systèmes lisent la feuille par les accesseurs nommés ci-dessous, jamais
// par numéros de ligne et de colonne. Les sections du fichier de dessin qui portent cette
// part (site, recueil, grille des baies, nombre de types de baies, bibliothèque du projet)
// s'écrivent et se relisent par sections_deperditions.h ; la mise en page de la feuille et
// du recueil est dans feuille_deperditions.h.

#include "core/enregistrement_paroi.h"
#include "core/grille.h"
#include "core/liste_choix.h"
#include "heatloss/baies_comptees.h"
#include "heatloss/cotes_pres_des_murs.h"
#include "heatloss/feuille_deperditions.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Colonnes du recueil des parois `RecueilParois` et des cinq listes par nature : une ligne
// par type de paroi, de fenêtre, de porte, de plancher ou de plafond du projet, à partir de
// la ligne 0.
namespace ColonneRecueil {
inline constexpr int Nature = 0;      // « Mur Ext. », « Mur Int. », « Mur Ent. »,
                                      // « Fen. Porte et Porte-fen. », « Plan.… », « Plaf.… »
inline constexpr int Désignation = 1;
inline constexpr int U = 2;           // le U tel que la bibliothèque l'écrit (texte)
inline constexpr int Surface = 3;     // surface d'une fenêtre ou d'une porte, m² (« 1.62 »)
inline constexpr int Nombre = 4;
} // namespace ColonneRecueil

// Les cinq natures des listes de parois du projet (grilles 2 à 6) et des blocs des
// parois choisies (grilles 8 à 12), dans l'ordre des grilles.
enum class NatureListe {
    MursExt = 0,   // « Mur Ext. »
    MursInt = 1,   // « Mur Int. » et « Mur Ent. »
    Fenêtres = 2,  // « Fen. Porte et Porte-fen. »
    Planchers = 3, // natures qui commencent par « Plan. »
    Plafonds = 4,  // natures qui commencent par « Plaf. »
};

// Une ligne du recueil.
struct EntréeRecueil {
    QString nature;
    QString désignation;
    QString u;
    QString surface;
    bool operator==(const EntréeRecueil&) const = default;
};

// Un type du projet que la bibliothèque vient de remplacer par le type de même nom de la
// même liste (un autre U, une autre nature de la liste, une autre surface de baie) : les
// textes « <désignation>, (<U> W/m².K) » par lesquels les murs, les baies et les pièces
// nomment l'ancien et le nouveau (les mêmes quand seule la surface ou la nature a changé).
struct TypeRemplacé {
    QString ancien;
    QString nouveau;
    bool operator==(const TypeRemplacé&) const = default;
};

// Les parois du projet tirées du recueil et de la bibliothèque du projet, que les dialogues
// des parois et des pièces montrent : listes par nature, grille des baies et compteurs.
struct ParoisDuProjet {
    // La liste des types de parois tient l'invite à charger la bibliothèque, choisie, comme
    // après un nouveau dessin.
    ParoisDuProjet();

    ListeChoix typesParoi;          // types de parois du dialogue des parois (« Combo1 »)
    ListeChoix catégoriesPlancher;  // planchers du dialogue des pièces (« Combo3(0) »)
    ListeChoix catégoriesPlafond;   // plafonds du dialogue des pièces (« Combo3(1) »)
    // Grille des baies du dialogue des parois : 50 lignes (la ligne 0 fixe, les titres) et
    // 10 colonnes, taille donnée une fois pour toutes ; la ligne n est le n-ième type de
    // fenêtre ou de porte du projet.
    Grille FeuilleBaiesParoi;
    qint16 CompteurTypesBaies = 0;  // types de fenêtres et de portes du projet
    QString NombreTypesBaies;       // le même compte en chiffres
    // Les types que le dernier passage de la bibliothèque au projet a remplacés (un par
    // nom et par liste) : le plan et le dialogue des parois ouvert les renomment.
    QList<TypeRemplacé> typesRemplacés;

    // Place une ligne du recueil (nature, désignation, U) dans la liste de sa nature :
    // « Mur Ext. », « Mur Int. » et « Mur Ent. » dans les types de parois, « Fen. Porte et Porte-fen. »
    // dans la grille des baies (ligne suivante), « Plan.… » et « Plaf.… » dans les
    // planchers et les plafonds ; l'entrée est « <désignation>, (<U> W/m².K) ».
    void range(const QString& nature, const QString& désignation, const QString& u);
    // Les listes du recueil vidées, le compteur des baies remis à 0 et les types remplacés
    // oubliés (la grille des baies garde ses cellules, `NombreTypesBaies` son texte).
    void videListes();
    // Nouveau dessin : tout revient à ce qu'a un programme qui démarre (listes des planchers
    // et des plafonds vides, aucun type de baie, la liste des types de parois réduite à
    // l'invite de charger la bibliothèque, choisie) ; la grille des baies n'a plus de types
    // et garde sa mise en page (titres « Désignation » et « Nb »).
    void nouveauDessin();
    // Mise en page de la grille des baies à l'ouverture d'un dessin : fond de l'interface,
    // colonne 1 en couleur de saisie, ligne 0 centrée, grasse, titres « Désignation » et
    // « Nb » ; les colonnes suivantes (les données des types) cachées.
    void prépareGrilleBaies(Couleur couleurInterface, Couleur couleurSaisie);
    // Les titres de la grille des baies (« Désignation », « Nb »), textes fixes de sa mise
    // en page : posés par elle, de nouveau sur ceux qu'un dessin relu y a mis (un dessin
    // enregistré les a parfois laissés vides), et écrits tels dans le dessin.
    void poseTitresGrilleBaies();
    static const QString TitreDésignationBaies, TitreNombreBaies;

    // Entrée unique de la liste des types de parois d'un nouveau dessin.
    static QString InviteTypesParoi();
};

class ÉtudeDéperditions {
public:
    static constexpr int NombreGrilles = 14;

    ÉtudeDéperditions();

    // La grille `MSHFlexGrid1(i)`, i de 0 à 13.
    Grille& grille(int i) { return m_grilles[i]; }
    const Grille& grille(int i) const { return m_grilles[i]; }
    // Nouveau dessin : les quatorze grilles vidées (la feuille et le recueil gardent leur
    // taille, à remettre en page ; les autres reviennent à celle du démarrage), les parois du
    // projet remises à leur invite, les avertissements et les baies comptées oubliés.
    void nouveauDessin();

    Grille& FeuilleDéperditions() { return m_grilles[0]; }
    const Grille& FeuilleDéperditions() const { return m_grilles[0]; }
    Grille& RecueilParois() { return m_grilles[1]; }
    const Grille& RecueilParois() const { return m_grilles[1]; }
    Grille& FeuilleBibliothèque() { return m_grilles[7]; }
    const Grille& FeuilleBibliothèque() const { return m_grilles[7]; }
    Grille& FeuilleParoisProjet() { return m_grilles[13]; }
    const Grille& FeuilleParoisProjet() const { return m_grilles[13]; }
    // Les listes de parois par nature (`ListeMursExt`, `ListeMursInt`, `ListeFenêtres`,
    // `ListePlanchers`, `ListePlafonds`, colonnes de `ColonneRecueil`) et les blocs des
    // parois choisies de chaque nature (`BlocsMursExt`… , 14 colonnes de la feuille des
    // coefficients U), grilles de travail des listes du projet.
    Grille& liste(NatureListe n) { return m_grilles[2 + int(n)]; }
    const Grille& liste(NatureListe n) const { return m_grilles[2 + int(n)]; }
    Grille& blocs(NatureListe n) { return m_grilles[8 + int(n)]; }
    const Grille& blocs(NatureListe n) const { return m_grilles[8 + int(n)]; }

    // --- Le recueil des parois, par ses colonnes nommées ---
    // Nombre de lignes du recueil (toutes, vides comprises).
    int lignesRecueil() const { return RecueilParois().lignes(); }
    EntréeRecueil entréeRecueil(int ligne) const;
    // Les entrées du recueil, dans son ordre, jusqu'à sa première ligne sans désignation.
    QList<EntréeRecueil> entréesRecueil() const;

    // --- Le site, valeurs des lignes 2 à 6 de la feuille ---
    QString région() const;
    QString département() const;
    QString commune() const;
    QString altitude() const;
    QString températureExtérieure() const; // corrigée
    // Un site est-il choisi ? Une température extérieure corrigée blanche (celle d'un
    // dessin neuf, ou d'un site dont on vient de changer la région) veut dire « pas de
    // site », jamais 0 °C : aucune perte ne se calcule alors.
    bool siteChoisi() const;
    // `DonnéesSite`, la colonne cachée (9) de la ligne de l'altitude : la commune, son code
    // postal, la longitude et la latitude du site, séparés par « ; » (site.h).
    QString DonnéesSite() const;
    // Toutes les cellules des lignes du site, libellés compris, ligne par ligne de la
    // colonne 0 à la dernière, et leur nombre.
    QStringList cellulesSite() const;
    int nombreCellulesSite() const;
    // Reprend les cellules des lignes du site dans le même ordre (les premières de la liste).
    void fixeCellulesSite(const QStringList& cellules);
    // Le titre de la feuille (ligne 0, colonnes du libellé).
    void fixeTitre(const QString& titre);

    // --- La bibliothèque de parois du projet ---
    // Ramène la bibliothèque à sa dernière ligne utilisée (une cellule dont le texte,
    // espaces retirées, n'est pas vide) plus quatre lignes, et renumérote en colonne 0, sur
    // quatre chiffres, chaque ligne dont la colonne 2 n'est pas vide, en continuant le
    // repère courant `repère` (après 32767, il repart à 1).
    void ramèneEtRenuméroteBibliothèque(qint16& repère);

    ParoisDuProjet parois;

    // Avertissements du dernier recalcul de chaque pièce (par contour, `ClefDeContour`),
    // pour ne pas les redire à chaque recalcul de la même pièce. Vidés par le nouveau dessin.
    QHash<QString, QStringList> avertissementsMontrés;
    // Les avertissements du dernier recalcul de chaque pièce (par indice), tels qu'ils se
    // disent : le dialogue de la pièce les rappelle dans une ligne, sans les redire dans un
    // message. Vidés par le nouveau dessin.
    QHash<int, QStringList> avertissementsDeLaPièce;
    // Les nombres illisibles d'un dessin qu'on ouvre sont déjà nommés par le message de
    // l'ouverture : le recalcul de l'ouverture ne les redit pas (un recalcul suivant le
    // fait, quand on touche la pièce ou le mur).
    bool nombresIllisiblesDits = false;
    // Les baies que chaque pièce comptait au dernier recalcul de toutes les pièces : un
    // geste qui en fait passer d'une pièce à une autre le dit (baies_comptees.h). Vidé par
    // le nouveau dessin et l'ouverture d'un dessin.
    RelevéBaies relevéBaies;

private:
    QList<Grille> m_grilles;
};
