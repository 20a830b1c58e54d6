#pragma once
// Le canevas de l'éditeur sur les deux couches d'image d'une zone de dessin : la couche
// retenue du plan et la vue où se trace, par-dessus, ce qui suit le pointeur.

#include "core/ui/calques_image.h"
#include "editor/canevas_editeur.h"

class CanevasÉditeurQt : public CanevasÉditeur {
public:
    explicit CanevasÉditeurQt(CalquesImage& calques) : m_calques(calques) {}

    SurfaceDessin& couchePlan() override { return m_calques.retenue(); }
    SurfaceDessin& coucheSuivi() override { return m_calques.dessus(); }
    void effaceSuivi() override { m_calques.effaceDessus(); }

private:
    CalquesImage& m_calques;
};
