#pragma once
// Le canevas de l'éditeur pour les essais : deux enregistreurs, la couche du plan et la
// couche de suivi, de 15000 × 12000 twips.

#include "core/enregistreur_dessin.h"
#include "editor/canevas_editeur.h"

struct CanevasEssai : CanevasÉditeur {
    EnregistreurDessin plan{15000, 12000};
    EnregistreurDessin suivi{15000, 12000};
    SurfaceDessin& couchePlan() override { return plan; }
    SurfaceDessin& coucheSuivi() override { return suivi; }
    void effaceSuivi() override { suivi.oublie(); }
    // Nombre de fois que la couche du plan a été redessinée.
    qsizetype redessinsDuPlan() const { return plan.opérations(OpérationDessin::Genre::Efface).size(); }
};
