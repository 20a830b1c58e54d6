#pragma once
// Ce que le calcul et la mise en page de la feuille des coefficients U demandent hors
// d'eux : les messages, les drapeaux de traitement partagés et les passages vers d'autres
// fenêtres ou sous-systèmes. La fenêtre de la feuille donne les passages ; sans elle (tests,
// outils), `PassagesFeuilleU` ne fait rien.

#include "core/drapeaux_traitement.h"
#include "core/messages.h"
#include "walls/selecteurs_feuille_u.h"

#include <QString>
#include <QtGlobal>

class FeuilleU;

class PassagesFeuilleU {
public:
    virtual ~PassagesFeuilleU() = default;

    // Fenêtre de condensation sur le bloc qui tient la ligne courante, montrée sans prendre
    // le clavier à la feuille ni changer sa cellule courante.
    virtual void montreCondensation(FeuilleU&) {}
    // Saisie des dimensions d'une fenêtre ou d'une porte, modale, sur le bloc posé à
    // `LigneCourante`.
    virtual void montreSaisieFenêtre(FeuilleU&) {}
    // La grille de la feuille prend le focus.
    virtual void donneFocusFeuille() {}
    // Fenêtre de choix ouverte, modale, par un clic droit sur la feuille (selecteurs_feuille_u.h ;
    // les messages d'aide, non : les commandes de la feuille les montrent). Chacune trouve
    // elle-même sa ligne, y écrit sa valeur et fait recalculer le bloc.
    virtual void montreSélecteur(SélecteurFeuilleU, FeuilleU&) {}
    // Le catalogue des composants (et le choix des lames d'air qui l'accompagne) se ferme
    // s'il est ouvert.
    virtual void fermeCatalogueComposants() {}
    // Après l'enregistrement de la bibliothèque générale : les listes de parois du projet
    // sont reconstruites des types choisis du fichier de grille `chemin` (les types du
    // projet que la personne a gardés, ajoutés ou changés : marques_du_projet.h).
    virtual void rechargeListesProjet(const QString& /*chemin*/) {}
    // Fermeture en mode « projet », la feuille changée : toute la feuille devient la
    // bibliothèque du projet.
    virtual void transfèreVersProjet(FeuilleU&) {}
    // La feuille (vide, mise en page) reçoit la bibliothèque du projet, que le dessin tient
    // (`RemplitFeuilleDuProjet`) : à l'ouverture en mode « projet », et pour les marques de
    // la bibliothèque générale. Faux sans projet (hors de la fenêtre principale) : elle
    // reste vide.
    virtual bool litBibliothèqueProjet(FeuilleU&) { return false; }
    // Altitude du site de l'étude (m), que la fenêtre de condensation montre avec sa
    // pression ; 0 sans site choisi. L'étude la tient hors de la feuille.
    virtual qint16 altitudeSite() const { return 0; }
};

struct ServicesFeuilleU {
    Messages& messages;
    PassagesFeuilleU& passages;
    DrapeauxTraitement& drapeaux;
};
