#pragma once
// Vue du plan : le facteur de zoom et les décalages de défilement, et le passage entre
// coordonnées du plan (centimètres) et coordonnées du canevas (twips).
//
// Les barres de défilement appartiennent à la fenêtre principale ; leurs valeurs sont
// tenues ici pour que tout calcul de position se fasse sans fenêtre. La barre
// horizontale `Hs1` va de 31560 (minimum) à 0 (maximum), la verticale `Vs1` de 6000 à
// −6000.

#include <QPointF>
#include <QtGlobal>

class VuePlan {
public:
    static constexpr double ZoomInitial = 5.0;
    static constexpr double ZoomMinimal = 1.0;
    static constexpr int Hs1Min = 31560;
    static constexpr int Hs1Max = 0;
    static constexpr int Vs1Min = 6000;
    static constexpr int Vs1Max = -6000;
    // Valeurs d'un nouveau dessin : la moitié du minimum horizontal et du maximum vertical.
    static constexpr int Hs1Initial = Hs1Min / 2; // 15780
    static constexpr int Vs1Initial = Vs1Max / 2; // −3000

    // Unités du canevas par unité du plan ; jamais moins de 1.
    double Zoom() const { return m_zoom; }
    void fixeZoom(double zoom) { m_zoom = zoom < ZoomMinimal ? ZoomMinimal : zoom; }

    // Valeurs des barres de défilement, en unités du plan.
    qint16 Hs1 = Hs1Initial;
    qint16 Vs1 = Vs1Initial;

    // Zoom et défilement d'un nouveau dessin.
    void réinitialise()
    {
        m_zoom = ZoomInitial;
        Hs1 = Hs1Initial;
        Vs1 = Vs1Initial;
    }

    // Point du plan (x, y) → point du canevas (Zoom × (x + Hs1), Zoom × (y + Vs1)).
    double canevasX(double x) const { return m_zoom * (x + Hs1); }
    double canevasY(double y) const { return m_zoom * (y + Vs1); }
    QPointF versCanevas(QPointF plan) const { return {canevasX(plan.x()), canevasY(plan.y())}; }

    // Point du canevas (cx, cy) → point du plan (cx / Zoom − Hs1, cy / Zoom − Vs1).
    double planX(double cx) const { return cx / m_zoom - Hs1; }
    double planY(double cy) const { return cy / m_zoom - Vs1; }
    QPointF versPlan(QPointF canevas) const { return {planX(canevas.x()), planY(canevas.y())}; }

private:
    double m_zoom = ZoomInitial;
};
