#pragma once
// Le port de l'éditeur du plan : ce que l'éditeur demande à la fenêtre qui le porte. Il
// appartient à l'éditeur, qui n'inclut rien de la fenêtre principale ; la fenêtre
// principale le réalise (`FenêtrePrincipale`). Les fenêtres des autres sous-systèmes que
// l'éditeur ouvre (vidéo d'aide, calcul des boucles, rose des vents, import de l'image de
// fond, et plus tard les dialogues des pièces et des parois) passent aussi par lui.
//
// Chaque méthode, sauf les messages, a un défaut sans effet, pour que les essais n'aient à
// écrire que ce qu'ils observent.

#include "core/defauts_parametrage.h"
#include "core/distances_pose.h"
#include "editor/barre_outils.h"

#include <QSizeF>
#include <QString>

#include <optional>

class Messages;

// Les choix courants des listes du dialogue des pièces que prend une surface fermée.
struct ChoixDialoguePièce {
    QString perméabilité; // `Combo4`
    QString ventilation;  // `Combo5`
    QString typePlancher; // `Combo1`
};

// Le type de chauffage de la fenêtre : les cases « Plancher chauffant » et « Radiateur ».
struct TypeChauffage {
    bool plancherChauffant = false;
    bool radiateur = true;
};

class PortÉditeur {
public:
    virtual ~PortÉditeur() = default;

    // Les messages montrés à l'utilisateur.
    virtual Messages& messages() = 0;

    // La boîte d'aide (`LabelMessage`) prend ce texte.
    virtual void écritAide(const QString& texte) { (void)texte; }
    // Activation de la barre pendant une commande, après une commande, et d'un bouton seul.
    virtual void GestionCommandesEteint(BoutonBarre bouton) { (void)bouton; }
    virtual void GestionCommandesAllume() {}
    virtual void activeBouton(BoutonBarre bouton, bool actif) { (void)bouton, (void)actif; }
    // Annulation de la commande en cours (`ArrêteCommande`) : la fenêtre remet sa part à
    // zéro et demande à la session d'annuler la sienne.
    virtual void ArrêteCommande() {}
    // Redessin complet du plan sur le canevas.
    virtual void Redessine() {}
    // Un geste de l'utilisateur sur l'éditeur (bouton de la barre, clic ou touche du
    // canevas, touche de la boîte flottante ou de la boîte d'aide, « Propriétés »,
    // suppression d'un objet) est fini, avec les fenêtres qu'il a ouvertes : ce qu'il
    // devait changer au plan l'est. La fenêtre met à jour ce qu'elle en tire (les pertes
    // que gardent les pièces). Un segment d'une chaîne de murs est un geste : il est fini
    // quand son clic l'est, même si la commande reste armée.
    virtual void gesteFini() {}
    // Le type de chauffage coché.
    virtual TypeChauffage typeChauffage() const { return {}; }
    // Le bouton « Propriétés » (`Command4`) et la barre des parties de paroi (`HScroll1`)
    // montrés ou cachés.
    virtual void montreBoutonPropriétés(bool visible) { (void)visible; }
    virtual void montreBarrePartiesParoi(bool visible) { (void)visible; }
    // Largeur en twips d'un texte dans la police de la boîte flottante (« MS Sans Serif »
    // 8,25) ; par défaut 90 twips par caractère.
    virtual double largeurTexteBoîte(const QString& texte) const { return 90.0 * double(texte.size()); }
    // Taille en twips d'un texte du plan tel que l'étiquette cachée de mesure du canevas
    // (`Label8`, « MS Sans Serif » 8,25) le montre ; par défaut la largeur de la boîte et
    // 195 twips de haut.
    virtual QSizeF tailleÉtiquette(const QString& texte) const { return {largeurTexteBoîte(texte), 195.0}; }
    // La barre des parties de paroi (`HScroll1`) réglée de 1 à `maximum`, sur 1.
    virtual void bornesBarrePartiesParoi(int maximum) { (void)maximum; }
    // La boîte d'aide ouverte à la saisie (l'angle d'une rotation y est tapé, le focus y va)
    // ou refermée.
    virtual void déverrouilleAide(bool ouverte) { (void)ouverte; }
    // Surface en m² d'une baie du type nommé (`ChercheSurfaceMenuiserie`) ; rien quand le
    // projet ne le tient pas.
    virtual std::optional<double> surfaceMenuiserie(const QString& désignation) const
    {
        (void)désignation;
        return std::nullopt;
    }
    // Nombre de types de fenêtres et de portes du projet (`NombreTypesBaies`).
    virtual int nombreTypesBaies() const { return 0; }
    // Le collecteur se pose : la boîte d'aide le dit (`DessinDeCollecteur`).
    virtual void DessinDeCollecteur() {}
    // La matière des tubes choisie dans le paramétrage (indice 0 à 3), que prend une
    // boucle nouvelle.
    virtual int matièreTubeParamétrage() const { return 0; }
    // Ce qui fera refuser la boucle du tube k par le calcul des boucles, dans les mots de son
    // message (« son tube repart en arrière au point n° 2 … ») ; rien quand le calcul la
    // prend. Le dialogue des tubes le dit.
    virtual std::optional<QString> refusCalculBoucle(int k) const
    {
        (void)k;
        return std::nullopt;
    }

    // --- Dialogues des pièces et des parois, modaux ---
    // Le dialogue des parois pour le mur ou la cloison k (`ObjetSélectionné`) : il peut
    // changer son type, sa couleur, son épaisseur et sa famille.
    virtual void montreDialogueParoi(int k) { (void)k; }
    // Les valeurs par défaut d'une pièce nouvelle (paramétrage).
    virtual DéfautsParamétrage défautsParamétrage() const { return {}; }
    // Les distances d'installation des tubes du paramétrage, telles que la fenêtre de
    // paramétrage les montre ; par défaut celles d'un paramétrage neuf.
    virtual DistancesPose distancesPose() const;
    // Les choix des listes du dialogue des pièces, lus pour les données d'une surface
    // qu'on vient de fermer.
    virtual ChoixDialoguePièce choixDialoguePièce() const { return {}; }
    // Le dialogue des pièces pour la surface k.
    virtual void montreDialoguePièce(int k) { (void)k; }
    // La feuille des propriétés de la pièce k dans la grille des propriétés
    // (`ProprietesSurface`) ; la copie de travail est celle de la pièce.
    virtual void ProprietesSurface(int k) { (void)k; }

    // --- Fenêtres des autres sous-systèmes ---
    // Vidéos d'aide, modale.
    virtual void montreVidéoAide() {}
    // Calcul de toutes les boucles du plan et fenêtre de ses résultats, modale.
    virtual void CalculPlancher() {}
    // Rose des vents et diagramme solaire, modale.
    virtual void montreRoseDesVents() {}
    // Import d'une image en fond de plan (dialogue de fichier, copie dans « DessinPlans »).
    virtual void ImportImage() {}
};
