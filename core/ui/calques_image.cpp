#include "core/ui/calques_image.h"

CalquesImage::CalquesImage(int largeurPixels, int hauteurPixels)
    : m_retenue(largeurPixels, hauteurPixels)
    , m_vue(largeurPixels, hauteurPixels)
{
    m_retenue.quandModifiée([this] {
        m_retenueChangée = true;
        signale(QRect());
    });
    m_vue.quandModifiée([this] { signale(m_vue.zoneModifiée()); });
}

void CalquesImage::signale(const QRect& zone)
{
    if (m_àRepeindre)
        m_àRepeindre(zone);
}

void CalquesImage::reprendRetenue()
{
    m_vue.remplaceImage(m_retenue.rendu());
    m_vue.oublieZoneModifiée();
    m_retenueChangée = false;
    signale(QRect());
}

SurfaceImage& CalquesImage::dessus()
{
    if (m_retenueChangée)
        reprendRetenue();
    return m_vue;
}

void CalquesImage::effaceDessus()
{
    if (m_retenueChangée) {
        reprendRetenue();
        return;
    }
    const QRect zone = m_vue.zoneModifiée();
    if (zone.isEmpty())
        return;
    m_vue.recopie(m_retenue.rendu(), zone);
    m_vue.oublieZoneModifiée();
    signale(zone);
}

const QImage& CalquesImage::image() const
{
    return m_retenueChangée ? m_retenue.rendu() : m_vue.rendu();
}

void CalquesImage::redimensionne(int largeurPixels, int hauteurPixels)
{
    m_retenue.redimensionne(largeurPixels, hauteurPixels);
    m_vue.redimensionne(largeurPixels, hauteurPixels);
    m_retenueChangée = true;
    signale(QRect());
}
