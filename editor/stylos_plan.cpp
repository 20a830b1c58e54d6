#include "editor/stylos_plan.h"

#include "core/nombres.h"

#include <QRegularExpression>

std::optional<PlumeFamille> PlumeDeFamille(const QString& famille)
{
    if (famille == u"Mur")
        return PlumeFamille{4, StyleTrait::Tirets};
    if (famille == u"Cloison")
        return PlumeFamille{2, StyleTrait::Tirets};
    if (famille == u"Tube")
        return PlumeFamille{3, StyleTrait::Tirets};
    if (famille == u"Surface")
        return PlumeFamille{1, StyleTrait::TiretPoint};
    if (famille == u"Epure")
        return PlumeFamille{1, StyleTrait::Points};
    if (famille == u"Collecteur")
        return PlumeFamille{6, StyleTrait::Tirets};
    return std::nullopt;
}

void SélectionTrait(SurfaceDessin& canevas, const QString& famille)
{
    if (const auto plume = PlumeDeFamille(famille)) {
        canevas.épaisseur = plume->épaisseur;
        canevas.styleTrait = plume->style;
    }
}

std::optional<ExtrémitésSélection> LitClefSélection(const QString& sélection)
{
    // Les nombres sont écrits en décimal simple ; un négatif garde son signe après le
    // tiret qui sépare, et une forme exponentielle est acceptée.
    static const QRegularExpression forme(QStringLiteral(
        "^(\\d+)-(-?[0-9.]+(?:[eE][-+]?\\d+)?)-(-?[0-9.]+(?:[eE][-+]?\\d+)?)"
        "-(-?[0-9.]+(?:[eE][-+]?\\d+)?)-(-?[0-9.]+(?:[eE][-+]?\\d+)?)$"));
    const QRegularExpressionMatch m = forme.match(sélection);
    if (!m.hasMatch())
        return std::nullopt;
    double v[4];
    for (int i = 0; i < 4; ++i)
        if (!EstNombre(m.captured(i + 2), &v[i]))
            return std::nullopt;
    ExtrémitésSélection e;
    e.indice = m.captured(1).toInt();
    e.début = {v[0], v[1]};
    e.fin = {v[2], v[3]};
    return e;
}

void DessinePoignees(SurfaceDessin& canevas, const QString& sélection, int étapeDéplacement)
{
    if (sélection.isEmpty() || sélection.mid(2) == u"PolyLine" || étapeDéplacement > 0)
        return;
    const auto extrémités = LitClefSélection(sélection);
    if (!extrémités)
        return;
    canevas.styleRemplissage = StyleRemplissage::Plein;
    canevas.styleTrait = StyleTrait::Plein;
    canevas.épaisseur = 1;
    for (const PointDessin p : {extrémités->début, extrémités->fin})
        canevas.boîte(p.x - DemiCôtéPoignée, p.y - DemiCôtéPoignée, p.x + DemiCôtéPoignée,
                      p.y + DemiCôtéPoignée, CouleurPoignée, true);
}
