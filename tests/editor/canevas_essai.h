#pragma once
// Le canevas de l'éditeur pour les essais : trois enregistreurs, la couche du plan, la
// couche de suivi et la couche des hachures, de 15000 × 12000 twips, et le polygone où
// la couche des hachures se montre.

#include "core/enregistreur_dessin.h"
#include "editor/canevas_editeur.h"

#include <optional>

struct CanevasEssai : CanevasÉditeur {
    EnregistreurDessin plan{15000, 12000};
    EnregistreurDessin suivi{15000, 12000};
    EnregistreurDessin hachures{15000, 12000};
    // Le polygone (pixels) où se montre la couche des hachures ; rien : cachée.
    std::optional<QList<QPoint>> hachuresMontrées;
    SurfaceDessin& couchePlan() override { return plan; }
    SurfaceDessin& coucheSuivi() override { return suivi; }
    void effaceSuivi() override { suivi.oublie(); }
    SurfaceDessin& coucheHachures() override { return hachures; }
    void montreHachures(const QList<QPoint>& pièce) override { hachuresMontrées = pièce; }
    void cacheHachures() override { hachuresMontrées.reset(); }
    // Nombre de fois que la couche du plan a été redessinée.
    qsizetype redessinsDuPlan() const { return plan.opérations(OpérationDessin::Genre::Efface).size(); }
};
