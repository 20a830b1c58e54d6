#pragma once
// Les couches d'image d'un canevas : une couche retenue (ce qui ne bouge pas, redessiné
// rarement), une couche montrée seulement dans un polygone (les hachures d'une pièce), et
// une vue qui montre la couche retenue, la couche du polygone dans son polygone et, par-
// dessus, ce qui suit le pointeur. Effacer ce qui suit le pointeur ne recopie que la zone
// qu'il avait touchée : le coût suit la taille de l'élastique, pas celle du canevas.
//
// Après un changement de la couche retenue, la vue la reprend entière au prochain tracé
// par-dessus ou au prochain effacement ; jusque-là, c'est la couche retenue qui se montre.
// Montrer ou cacher la couche du polygone, ou la redessiner pendant qu'elle se montre, ne
// reprend que l'intérieur du polygone : ce qui avait été tracé par-dessus à l'intérieur
// disparaît, le reste demeure.

#include "core/ui/surface_image.h"

#include <QImage>
#include <QPolygon>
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

    // La couche montrée dans un polygone.
    SurfaceImage& polygone() { return m_polygone; }
    // Elle se montre dans `pièce` (pixels, règle pair-impair), ou plus du tout.
    void montrePolygone(const QPolygon& pièce);
    void cachePolygone();
    bool polygoneMontré() const { return m_polygoneMontré; }

    // L'image à montrer.
    const QImage& image();

    // Nouvelle taille des couches (pixels) ; la couche du polygone est cachée.
    void redimensionne(int largeurPixels, int hauteurPixels);

    // Appelé avec la zone de l'image (pixels) qui a changé ; une zone vide : toute
    // l'image.
    void quandÀRepeindre(std::function<void(const QRect&)> rappel) { m_àRepeindre = std::move(rappel); }

private:
    void reprendRetenue(bool signaler = true);
    // La vue rattrape la couche du polygone redessinée pendant qu'elle se montrait.
    void rattrapePolygone();
    void signale(const QRect& zone);
    QRect zoneDuPolygone() const;

    SurfaceImage m_retenue;
    SurfaceImage m_polygone;
    SurfaceImage m_vue;
    bool m_retenueChangée = true;
    bool m_polygoneMontré = false;
    bool m_polygoneChangé = false;
    QPolygon m_pièce;
    std::function<void(const QRect&)> m_àRepeindre;
};
