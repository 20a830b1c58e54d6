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
// `RedimensionneVariables`, `supprime` et les remises à zéro changent leur taille. Les
// tableaux sont ceux de la table des champs (`OMBRELIS_CHAMPS_OBJET`) ; chacun note ses
// changements dans un journal (core/tableau_objet.h), d'où le modèle tient à jour les
// formes lues de ses objets (`formes`). On lit un tableau par `at` ou par une référence
// constante : `[]` sur un tableau modifiable compte comme une écriture.
//
// Le modèle écrit et relit ses sections du fichier de dessin par sections_plan.h.
//
// Les fenêtres tiennent le modèle par référence ; il n'y a pas de variable globale.

#include "core/drapeaux_traitement.h"
#include "core/formes_objets.h"
#include "core/genres_objets.h"
#include "core/resultat.h"
#include "core/tableau_objet.h"
#include "core/valeur.h"
#include "core/vue_plan.h"
#include "core/zones_travail.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class Messages;

// La table des champs d'un objet du plan : un champ par ligne, avec son genre (`Valeur`,
// qui tient un nombre, un texte ou rien, ou `QString`), son nom, son libellé dans les
// messages et s'il est porté par le fichier de dessin. Les champs du fichier sont dans
// l'ordre de ses seize lignes par objet. Tout ce qui traite un objet entier (tableaux,
// `ObjetPlan`, agrandissement, suppression, écriture et lecture du fichier, messages)
// parcourt cette table : ajouter un champ, c'est ajouter une ligne ici.
#define OMBRELIS_CHAMPS_OBJET(CHAMP)                                                            \
    /* Coordonnées du plan ; pour une « PolyLine » le texte de sa liste de coordonnées ;    */ \
    /* pour un « Texte » 0 et 0 puis son point de placement dans X2, Y2.                    */ \
    CHAMP(Valeur, X1, "X1", true)                                                               \
    CHAMP(Valeur, Y1, "Y1", true)                                                               \
    CHAMP(Valeur, X2, "X2", true)                                                               \
    CHAMP(Valeur, Y2, "Y2", true)                                                               \
    CHAMP(Valeur, Couleur, "couleur", true)      /* couleur du trait, &HBBGGRR            */   \
    CHAMP(Valeur, Epaisseur, "épaisseur", true)  /* épaisseur du trait en pixels          */   \
    CHAMP(Valeur, Primitive, "primitive", true)  /* « Line », « PolyLine » ou « Texte »   */   \
    CHAMP(QString, Famille, "famille", true)     /* famille ; « 1 » pour un « Texte »     */   \
    CHAMP(Valeur, Type, "type", true)            /* type ; pour un « Texte » le texte     */   \
    CHAMP(QString, Paroi, "paroi", true)         /* parties de paroi d'un mur, cloison    */   \
    CHAMP(QString, Plancher, "plancher", true)   /* composition du plancher d'une surface */   \
    CHAMP(QString, Plafond, "plafond", true)     /* composition du plafond d'une surface  */   \
    CHAMP(QString, Baies, "baies", true)         /* liste des baies d'un mur, cloison     */   \
    CHAMP(QString, Pièce, "pièce", true)         /* enregistrement de pièce d'une surface */   \
    CHAMP(QString, PièceDonnées, "données de pièce", true) /* données de pièce            */   \
    CHAMP(QString, Boucle, "boucle", true)       /* enregistrement de boucle d'un tube    */   \
    /* Angles de début et de fin d'un arc ou d'un secteur.                                  */ \
    CHAMP(Valeur, AngleDébut, "angle de début", false)                                          \
    CHAMP(Valeur, AngleFin, "angle de fin", false)                                              \
    /* La perte tapée d'une pièce qu'un mur tracé le long fait calculer : gardée pendant    */ \
    /* l'étude, elle revient quand la pièce n'est de nouveau sur aucun mur.                 */ \
    CHAMP(QString, PerteTapée, "perte tapée", false)

// Un objet du plan entier (`ObjetPlan`) : un membre par champ de la table, dans son ordre.
struct ObjetPlan {
#define OMBRELIS_MEMBRE_OBJET(genre, nom, libellé, dansFichier) genre nom{};
    OMBRELIS_CHAMPS_OBJET(OMBRELIS_MEMBRE_OBJET)
#undef OMBRELIS_MEMBRE_OBJET
    bool operator==(const ObjetPlan&) const = default;
};

class ModèlePlan;

// Un champ de la table : son tableau dans le modèle, son membre dans `ObjetPlan`, son
// libellé (UTF-8) et sa présence dans le fichier de dessin.
template <class Genre>
struct ChampObjet {
    TableauObjet<Genre> ModèlePlan::*tableau;
    Genre ObjetPlan::*membre;
    const char* libellé;
    bool dansFichier;
};

class ModèlePlan {
public:
    // L'indice est un entier 16 bits : 32766 objets terminés au plus, plus le patron.
    static constexpr int IndiceMaximal = 32767;
    static constexpr int NombreMaximalObjets = IndiceMaximal - 1;

    // Un plan vide : `IndiceObjetEnCours()` = 1, l'emplacement 1 étant le patron.
    ModèlePlan();

    // --- Tableaux par objet (emplacements 0 à IndiceObjetEnCours()) ---------------------
    // Un tableau par champ de la table des champs : `ObjetX1`, `ObjetY1` … `ObjetAngleFin`.
#define OMBRELIS_TABLEAU_OBJET(genre, nom, libellé, dansFichier) TableauObjet<genre> Objet##nom;
    OMBRELIS_CHAMPS_OBJET(OMBRELIS_TABLEAU_OBJET)
#undef OMBRELIS_TABLEAU_OBJET

    // L'objet k entier ; un objet vide hors des emplacements.
    ObjetPlan objet(int k) const;
    // Pose l'objet entier dans l'emplacement k (sans effet hors des emplacements).
    void pose(int k, const ObjetPlan& o);
    // Nombre d'emplacements que tous les tableaux ont (IndiceObjetEnCours() + 1 d'ordinaire).
    int nombreEmplacements() const;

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
    // Vide le patron comme le fait l'annulation d'une commande : chaque champ que porte le
    // fichier de dessin vide (les valeurs en texte vide), puis l'épaisseur à 1 ; les
    // angles d'arc restent.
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
    // La taille tient sur 32 bits : une image de quelques milliers de pixels mise à
    // l'échelle dépasse vite 32767 unités.
    qint32 ImageFondLargeur = 0;
    qint32 ImageFondHauteur = 0;

    // --- Formes lues des objets ---------------------------------------------------------
    // Les formes de tous les emplacements, à jour des derniers changements des tableaux
    // (seuls les emplacements changés depuis la demande précédente sont relus). Se demande
    // sur le fil de l'interface ; la référence rendue reste valable jusqu'au prochain
    // changement du plan.
    const FormesPlan& formes() const
    {
        m_formes.metÀJour(*this);
        return m_formes;
    }

    // --- Vue, drapeaux, valeurs communes, zones de travail -------------------------------
    VuePlan vue;
    DrapeauxTraitement drapeaux;
    ValeursCommunes communs;
    ZonesTravail travail;

private:
    void redimensionneTableaux(int taille);

    qint16 m_indiceObjetEnCours = 0;
    mutable FormesPlan m_formes;
};

// Appelle f(ChampObjet<Genre>{…}) pour chaque champ de la table, dans son ordre.
template <class F>
void PourChaqueChampObjet(F&& f)
{
#define OMBRELIS_APPEL_CHAMP(genre, nom, libellé, dansFichier) \
    f(ChampObjet<genre>{&ModèlePlan::Objet##nom, &ObjetPlan::nom, libellé, dansFichier});
    OMBRELIS_CHAMPS_OBJET(OMBRELIS_APPEL_CHAMP)
#undef OMBRELIS_APPEL_CHAMP
}

// Nombre de champs que porte le fichier de dessin (lignes d'un objet).
int NombreChampsFichier();
