#pragma once
// Vue du plan : le facteur de zoom et les décalages de défilement, et le passage entre
// coordonnées du plan (centimètres) et coordonnées du canevas (twips).
//
// Les barres de défilement appartiennent à la fenêtre principale ; leurs valeurs sont
// tenues ici pour que tout calcul de position se fasse sans fenêtre. Le défilement
// horizontal (la barre `Hs1`) va de 31560 (minimum) à 0 (maximum), le vertical (`Vs1`)
// de 6000 à −6000.

#include <QPointF>
#include <QtGlobal>

class VuePlan {
public:
    static constexpr double ZoomInitial = 5.0;
    static constexpr double ZoomMinimal = 1.0;
    // Le plus grand zoom qu'un dessin rouvert garde : un centimètre du plan y fait 1000
    // twips, et une fenêtre montre encore une vingtaine de centimètres du plan. (Le zoom
    // avant n'a pas de limite ; un dessin enregistré au-delà se rouvre au zoom initial.)
    static constexpr double ZoomMaximalDessin = 1000.0;
    static constexpr int DéfilementHMin = 31560;
    static constexpr int DéfilementHMax = 0;
    static constexpr int DéfilementVMin = 6000;
    static constexpr int DéfilementVMax = -6000;
    // Valeurs d'un nouveau dessin : la moitié du minimum horizontal et du maximum vertical.
    static constexpr int DéfilementHInitial = DéfilementHMin / 2; // 15780
    static constexpr int DéfilementVInitial = DéfilementVMax / 2; // −3000

    // Unités du canevas par unité du plan ; jamais moins de 1.
    double Zoom() const { return m_zoom; }
    void fixeZoom(double zoom) { m_zoom = zoom < ZoomMinimal ? ZoomMinimal : zoom; }

    // Valeurs des barres de défilement (`Hs1.Value`, `Vs1.Value`), en unités du plan.
    qint16 DéfilementH = DéfilementHInitial;
    qint16 DéfilementV = DéfilementVInitial;

    // Zoom et défilement d'un nouveau dessin.
    void réinitialise()
    {
        m_zoom = ZoomInitial;
        DéfilementH = DéfilementHInitial;
        DéfilementV = DéfilementVInitial;
    }

    // Point du plan (x, y) → point du canevas (Zoom × (x + DéfilementH), Zoom × (y + DéfilementV)).
    double canevasX(double x) const { return m_zoom * (x + DéfilementH); }
    double canevasY(double y) const { return m_zoom * (y + DéfilementV); }
    QPointF versCanevas(QPointF plan) const { return {canevasX(plan.x()), canevasY(plan.y())}; }

    // Point du canevas (cx, cy) → point du plan (cx / Zoom − DéfilementH, cy / Zoom − DéfilementV).
    double planX(double cx) const { return cx / m_zoom - DéfilementH; }
    double planY(double cy) const { return cy / m_zoom - DéfilementV; }
    QPointF versPlan(QPointF canevas) const { return {planX(canevas.x()), planY(canevas.y())}; }

private:
    double m_zoom = ZoomInitial;
};
