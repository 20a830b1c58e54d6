/*
 * Lets code written against PortBlocFenêtre run in a test without a window. A test sets ligne and
 * cellules, runs the code, then compares appels with the expected texts, in call order. A row
 * removal or a recalculation is only noted: the cells stay as they were.
 */
#pragma once
// Un bloc de fenêtre pour les essais : des cellules en mémoire, et ce qui est demandé au
// bloc (retraits de lignes, recalculs) noté.

#include "openings/port_bloc_fenetre.h"

#include <QMap>
#include <QStringList>

class PortBlocNoté : public PortBlocFenêtre {
public:
    int ligne = 10;
    QMap<std::pair<int, int>, QString> cellules;
    QStringList appels;

    int ligneCourante() const override { return ligne; }
    QString texte(int l, int c) const override { return cellules.value({l, c}); }
    void fixeTexte(int l, int c, const QString& t) override { cellules[{l, c}] = t; }
    void retireLignes(int l, int n) override { appels << QStringLiteral("retire %1 %2").arg(l).arg(n); }
    void fixeDessin(bool) override {}
    void recalculeBloc(int l) override { appels << QStringLiteral("recalcule %1").arg(l); }
    struct Gardé : État {
        int ligne = 0;
        QMap<std::pair<int, int>, QString> cellules;
    };
    std::unique_ptr<État> garde() const override
    {
        auto g = std::make_unique<Gardé>();
        g->ligne = ligne;
        g->cellules = cellules;
        return g;
    }
    void remet(const État& état) override
    {
        // The cast is unchecked, so état must come from garde of this same class. appels is not
        // restored: it keeps its earlier entries and gains « remet ».
        const auto& g = static_cast<const Gardé&>(état);
        ligne = g.ligne;
        cellules = g.cellules;
        appels << QStringLiteral("remet");
    }
};
