#pragma once
// Deux couches d'image pour un canevas : une couche retenue (ce qui ne bouge pas, redessiné
// rarement) et une vue qui montre la couche retenue avec, par-dessus, ce qui suit le
// pointeur. Effacer ce qui suit le pointeur ne recopie que la zone qu'il avait touchée :
// le coût suit la taille de l'élastique, pas celle du canevas.
//
// Après un changement de la couche retenue, la vue la reprend entière au prochain tracé
// par-dessus ou au prochain effacement ; jusque-là, c'est la couche retenue qui se montre.

#include "core/ui/surface_image.h"

#include <QImage>
#include <QRect>

#include <functional>

class CalquesImage {
public:
    CalquesImage(int largeurPixels, int hauteurPixels);

    // La couche retenue.
    SurfaceImage& retenue() { return m_retenue; }
    const SurfaceImage& retenue() const { return m_retenue; }
    // La vue, prête pour un tracé par-dessus la couche retenue.
    SurfaceImage& dessus();
    // Ce qui a été tracé par-dessus disparaît.
    void effaceDessus();

    // L'image à montrer.
    const QImage& image() const;

    // Nouvelle taille des deux couches (pixels).
    void redimensionne(int largeurPixels, int hauteurPixels);

    // Appelé avec la zone de l'image (pixels) qui a changé ; une zone vide : toute
    // l'image.
    void quandÀRepeindre(std::function<void(const QRect&)> rappel) { m_àRepeindre = std::move(rappel); }

private:
    void reprendRetenue();
    void signale(const QRect& zone);

    SurfaceImage m_retenue;
    SurfaceImage m_vue;
    bool m_retenueChangée = true;
    std::function<void(const QRect&)> m_àRepeindre;
};
