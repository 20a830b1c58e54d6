#pragma once
// Ce que le calcul du site demande aux fenêtres : les messages, la distance à la mer
// (le dialogue de la distance, modal) et le recalcul du local sélectionné après un
// changement du site. Les fenêtres donnent leurs réalisations ; les tests les leurs.

#include "core/demande.h"

#include <QString>

#include <functional>

class Messages;

struct ServicesSite {
    Messages& messages;
    // Le texte tapé dans le dialogue de la distance à la mer ; rien quand l'utilisateur
    // ferme le dialogue sans valider.
    Demande<QString>& distanceMer;
    // Recalcul du local sélectionné contre la nouvelle température extérieure ; vide :
    // rien à recalculer.
    std::function<void()> recalculeLocal;
    // Recalcul de toutes les pièces du plan quand la température extérieure corrigée a
    // changé (une pièce laissée à l'ancienne mêlerait deux sites) ; vide : aucune autre
    // pièce à recalculer.
    std::function<void()> recalculeToutesPièces = {};
};

// Titre des messages du site.
inline const QString TitreMessagesSite = QStringLiteral("Vestrane");
