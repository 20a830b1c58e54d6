/*
 * Keeps a composed view up to date from a retained layer and a polygon layer. Changes to either
 * only raise a flag and signal a repaint; the pixels are copied later, when dessus(),
 * effaceDessus() or image() is called. A pending retained change wins over a polygon one, since
 * rebuilding the whole view covers both. An empty rectangle passed to signale() means the whole
 * image.
 */
#include "core/ui/calques_image.h"

CalquesImage::CalquesImage(int largeurPixels, int hauteurPixels)
    : m_retenue(largeurPixels, hauteurPixels)
    , m_polygone(largeurPixels, hauteurPixels)
    , m_vue(largeurPixels, hauteurPixels)
{
    m_retenue.quandModifiée([this] {
        m_retenueChangée = true;
        signale(QRect());
    });
    m_polygone.quandModifiée([this] {
        // A redraw while hidden can be ignored: montrePolygone() copies the current render when
        // the polygon is shown.
        if (!m_polygoneMontré)
            return;
        m_polygoneChangé = true;
        signale(zoneDuPolygone());
    });
    m_vue.quandModifiée([this] { signale(m_vue.zoneModifiée()); });
}

void CalquesImage::signale(const QRect& zone)
{
    if (m_àRepeindre)
        m_àRepeindre(zone);
}

QRect CalquesImage::zoneDuPolygone() const
{
    // One pixel of margin on each side: corners at 10 and 20 give a zone from 9 to 21.
    return m_pièce.boundingRect().adjusted(-1, -1, 1, 1);
}

void CalquesImage::reprendRetenue(bool signaler)
{
    m_vue.remplaceImage(m_retenue.rendu());
    if (m_polygoneMontré)
        m_vue.recopieDans(m_polygone.rendu(), m_pièce);
    // The fresh copy becomes the baseline, so effaceDessus() starts from what is touched
    // afterwards.
    m_vue.oublieZoneModifiée();
    m_retenueChangée = false;
    m_polygoneChangé = false;
    if (signaler)
        signale(QRect());
}

void CalquesImage::rattrapePolygone()
{
    if (m_retenueChangée) {
        reprendRetenue();
        return;
    }
    if (m_polygoneChangé && m_polygoneMontré)
        m_vue.recopieDans(m_polygone.rendu(), m_pièce);
    m_polygoneChangé = false;
}

SurfaceImage& CalquesImage::dessus()
{
    rattrapePolygone();
    return m_vue;
}

void CalquesImage::effaceDessus()
{
    if (m_retenueChangée) {
        reprendRetenue();
        return;
    }
    rattrapePolygone();
    const QRect zone = m_vue.zoneModifiée();
    if (zone.isEmpty())
        return;
    // Retained pixels go first, then the polygon clipped to the same zone; the reverse order would
    // cover the polygon.
    m_vue.recopie(m_retenue.rendu(), zone);
    if (m_polygoneMontré)
        m_vue.recopieDans(m_polygone.rendu(), m_pièce, zone);
    m_vue.oublieZoneModifiée();
    signale(zone);
}

void CalquesImage::montrePolygone(const QPolygon& pièce)
{
    if (m_polygoneMontré && pièce == m_pièce && !m_polygoneChangé)
        return;
    // Must run before m_pièce is replaced, because cachePolygone() restores the retained pixels
    // inside the old outline.
    if (m_polygoneMontré && pièce != m_pièce)
        cachePolygone();
    m_polygoneMontré = true;
    m_pièce = pièce;
    m_polygoneChangé = false;
    // With a retained change pending, the copy is left to reprendRetenue(), which rebuilds the
    // view and adds the polygon.
    if (!m_retenueChangée)
        m_vue.recopieDans(m_polygone.rendu(), m_pièce);
    signale(zoneDuPolygone());
}

void CalquesImage::cachePolygone()
{
    if (!m_polygoneMontré)
        return;
    m_polygoneMontré = false;
    m_polygoneChangé = false;
    if (!m_retenueChangée)
        m_vue.recopieDans(m_retenue.rendu(), m_pièce);
    signale(zoneDuPolygone());
}

const QImage& CalquesImage::image()
{
    // L'image se lit pendant qu'elle se peint : la rattraper ne demande pas d'autre
    // peinture (le changement l'a déjà demandée).
    if (m_retenueChangée)
        reprendRetenue(false);
    else
        rattrapePolygone();
    return m_vue.rendu();
}

void CalquesImage::redimensionne(int largeurPixels, int hauteurPixels)
{
    m_polygoneMontré = false;
    m_polygoneChangé = false;
    m_retenue.redimensionne(largeurPixels, hauteurPixels);
    m_polygone.redimensionne(largeurPixels, hauteurPixels);
    m_vue.redimensionne(largeurPixels, hauteurPixels);
    // Forces a full rebuild of the resized view at its next use.
    m_retenueChangée = true;
    signale(QRect());
}
