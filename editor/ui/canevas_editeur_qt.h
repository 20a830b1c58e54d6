#pragma once
// Le canevas de l'éditeur sur les couches d'image d'une zone de dessin : la couche
// retenue du plan, la couche des hachures montrée dans une pièce, et la vue où se trace,
// par-dessus, ce qui suit le pointeur.

#include "core/ui/calques_image.h"
#include "editor/canevas_editeur.h"

#include <QPolygon>

class CanevasÉditeurQt : public CanevasÉditeur {
public:
    explicit CanevasÉditeurQt(CalquesImage& calques) : m_calques(calques) {}

    SurfaceDessin& couchePlan() override { return m_calques.retenue(); }
    SurfaceDessin& coucheSuivi() override { return m_calques.dessus(); }
    void effaceSuivi() override { m_calques.effaceDessus(); }

    SurfaceDessin& coucheHachures() override { return m_calques.polygone(); }
    void montreHachures(const QList<QPoint>& pièce) override { m_calques.montrePolygone(QPolygon(pièce)); }
    void cacheHachures() override { m_calques.cachePolygone(); }

private:
    CalquesImage& m_calques;
};
