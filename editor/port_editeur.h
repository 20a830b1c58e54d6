#pragma once
// Le port de l'éditeur du plan : ce que l'éditeur demande à la fenêtre qui le porte. Il
// appartient à l'éditeur, qui n'inclut rien de la fenêtre principale ; la fenêtre
// principale le réalise (`FenêtrePrincipale`). Les fenêtres des autres sous-systèmes que
// l'éditeur ouvre (vidéo d'aide, calcul des boucles, rose des vents, import de l'image de
// fond, et plus tard les dialogues des pièces et des parois) passent aussi par lui.
//
// Chaque méthode, sauf les messages, a un défaut sans effet, pour que les essais n'aient à
// écrire que ce qu'ils observent.

#include "editor/barre_outils.h"

#include <QString>

class Messages;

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
    // L'étiquette de l'aimant passe en gras : un aimant est armé.
    virtual void montreAimantArmé() {}
    // Annulation de la commande en cours (`ArrêteCommande`) : la fenêtre remet sa part à
    // zéro et demande à la session d'annuler la sienne.
    virtual void ArrêteCommande() {}
    // Redessin complet du plan sur le canevas.
    virtual void Redessine() {}
    // Le type de chauffage coché.
    virtual TypeChauffage typeChauffage() const { return {}; }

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
