#pragma once
// Les fenêtres propres à l'éditeur que la barre d'outils ouvre : la mise à l'échelle de
// l'image de fond et l'impression du plan. La réalisation Qt les montre ; la réalisation
// par défaut ne montre rien (code sans écran, essais, fenêtres encore à venir).
//
// Chaque pression d'un bouton appelle sa fenêtre une seule fois : aucune de ces fenêtres
// n'a à absorber une seconde exécution de la commande.

#include <QString>

#include <functional>

class SurfaceDessin;

// Dessine la page à imprimer sur la surface donnée ; faux quand rien n'a pu être dessiné.
using DessinPage = std::function<bool(SurfaceDessin&)>;

class FenêtresÉditeur {
public:
    virtual ~FenêtresÉditeur() = default;

    // Dialogue de mise aux dimensions de l'image de fond, non modal, qui reste devant ;
    // les deux clics de mesure arrivent au canevas tant que `ModeEchelle` vaut −1.
    virtual void montreÉchelleFond() {}
    // Impression : le dialogue d'impression, puis une page dessinée par `dessin`.
    virtual void imprimePlan(const DessinPage& dessin) { (void)dessin; }
    // La longueur mesurée par les deux clics d'étalonnage, écrite dans le dialogue de
    // mise aux dimensions (« Dimension mesurée : »).
    virtual void écritDimensionMesurée(const QString& texte) { (void)texte; }
    // Dialogue des tubes, modal, pour le tube k qu'on vient de terminer.
    virtual void montreDialogueTube(int k) { (void)k; }
    // Fenêtre de saisie d'un texte, modale, placée en (x, y) (twips du canevas).
    virtual void montreSaisieTexte(double x, double y) { (void)x, (void)y; }
};
