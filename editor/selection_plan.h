#pragma once
// La sélection de l'éditeur, structurée : l'objet, le segment pris (pour une polyligne)
// et les extrémités de ce segment en unités du plan, avec leur signe. La clé texte
// (`SélectionCourante`) que lisent le redessin et les poignées en est tirée, dans la vue
// du moment : les poignées suivent le zoom et le défilement, et une coordonnée négative
// garde son signe (« 3--120-… »).

#include "core/vue_plan.h"

#include <QPointF>
#include <QString>

struct SélectionPlan {
    enum class Genre {
        Aucune,
        Segment,   // une ligne, le segment d'une polyligne ou un texte (son point de placement, deux fois)
        Polyligne, // une polyligne entière (« <k>-PolyLine »)
        Pièce,     // une pièce prise par un clic dedans (« ␣␣PolyLine »)
    };

    Genre genre = Genre::Aucune;
    int objet = 0;   // indice de l'objet
    int segment = 0; // numéro du segment dans la polyligne, à partir de 1 ; 0 : une ligne ou un texte
    QPointF début;   // extrémités du segment pris, unités du plan
    QPointF fin;

    bool estVide() const { return genre == Genre::Aucune; }
    void vide() { *this = SélectionPlan{}; }

    // La clé texte : « <k>-<x1>-<y1>-<x2>-<y2> » (extrémités sur le canevas de la vue
    // donnée, chaque nombre en texte décimal avec « . » et son signe), « <k>-PolyLine »,
    // « ␣␣PolyLine » (deux blancs) ou vide.
    QString clé(const VuePlan& vue) const;

    bool operator==(const SélectionPlan&) const = default;
};

// Un segment (d'une ligne quand `segment` vaut 0) de l'objet k.
SélectionPlan SélectionSegment(int objet, int segment, QPointF début, QPointF fin);
