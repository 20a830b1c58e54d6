/*
 * Forms the common layer between drawing calls and the virtual trace and measure methods that a
 * concrete surface supplies. Calls resolve the optional colour, pass coordinates on in the current
 * scale, then move the current point where the operation requires it. The user scale is an origin
 * plus a signed extent, and counts only while m_échelleUtilisateur is set; otherwise units are
 * twips.
 */
#include "core/surface_dessin.h"

#include "core/conversion_entier.h"
#include "core/nombres.h"

void SurfaceDessin::échelle(double x1, double y1, double x2, double y2)
{
    m_échelleUtilisateur = true;
    m_gauche = x1;
    m_haut = y1;
    m_largeur = x2 - x1;
    m_hauteur = y2 - y1;
    // A zero extent would make versTwips divide by zero. Negative extents are kept and flip the
    // axis: échelle(0, 100, 200, 0) puts y = 100 at the top.
    if (m_largeur == 0)
        m_largeur = 1;
    if (m_hauteur == 0)
        m_hauteur = 1;
}

void SurfaceDessin::échelleTwips()
{
    m_échelleUtilisateur = false;
    m_gauche = m_haut = 0;
}

double SurfaceDessin::échelleLargeur() const
{
    return m_échelleUtilisateur ? m_largeur : largeurTwips();
}

double SurfaceDessin::échelleHauteur() const
{
    return m_échelleUtilisateur ? m_hauteur : hauteurTwips();
}

// With x running from 0 to 200 over 3000 twips, x = 50 becomes 50 * 3000 / 200 = 750.
PointDessin SurfaceDessin::versTwips(PointDessin p) const
{
    if (!m_échelleUtilisateur)
        return p;
    return {(p.x - m_gauche) * largeurTwips() / m_largeur, (p.y - m_haut) * hauteurTwips() / m_hauteur};
}

// Under a user scale this divides by the physical size, which must not be zero.
PointDessin SurfaceDessin::depuisTwips(PointDessin t) const
{
    if (!m_échelleUtilisateur)
        return t;
    return {m_gauche + t.x * m_largeur / largeurTwips(), m_haut + t.y * m_hauteur / hauteurTwips()};
}

// A length ignores the origin, and changes sign on a flipped axis.
double SurfaceDessin::longueurXVersTwips(double l) const
{
    return m_échelleUtilisateur ? l * largeurTwips() / m_largeur : l;
}

double SurfaceDessin::longueurYVersTwips(double l) const
{
    return m_échelleUtilisateur ? l * hauteurTwips() / m_hauteur : l;
}

void SurfaceDessin::efface()
{
    traceEfface();
    xCourant = m_échelleUtilisateur ? m_gauche : 0;
    yCourant = m_échelleUtilisateur ? m_haut : 0;
}

void SurfaceDessin::ligne(double x1, double y1, double x2, double y2, std::optional<Couleur> couleur)
{
    traceLigne({x1, y1}, {x2, y2}, couleur.value_or(couleurAvant));
    xCourant = x2;
    yCourant = y2;
}

void SurfaceDessin::ligneVers(double x, double y, std::optional<Couleur> couleur)
{
    ligne(xCourant, yCourant, x, y, couleur);
}

void SurfaceDessin::boîte(double x1, double y1, double x2, double y2, std::optional<Couleur> couleur,
                          bool plein)
{
    traceBoîte({x1, y1}, {x2, y2}, couleur.value_or(couleurAvant), plein);
    xCourant = x2;
    yCourant = y2;
}

void SurfaceDessin::cercle(double x, double y, double rayon, std::optional<Couleur> couleur,
                           std::optional<double> début, std::optional<double> fin,
                           std::optional<double> aspect)
{
    traceCercle({x, y}, rayon, couleur.value_or(couleurAvant), début, fin, aspect.value_or(1.0));
    xCourant = x;
    yCourant = y;
}

void SurfaceDessin::point(double x, double y, std::optional<Couleur> couleur)
{
    tracePoint({x, y}, couleur.value_or(couleurAvant));
    xCourant = x;
    yCourant = y;
}

void SurfaceDessin::polygone(const QList<PointDessin>& sommets)
{
    // This exit and the normal path both leave the current point unchanged.
    if (sommets.size() < 2)
        return;
    tracePolygone(sommets);
}

PoliceLogique SurfaceDessin::policeSurface() const
{
    PoliceLogique p;
    // Points become twips (20 each), then pixels: 8.25 * 20 / 15 = 11, stored as -11 to mean
    // character height.
    p.hauteur = EnEntierBorné<int>(-(taillePolice * 20.0 / TwipsParPixel));
    p.poids = policeGrasse ? 700 : 400;
    p.italique = policeItalique;
    p.nom = nomPolice;
    return p;
}

void SurfaceDessin::aLaLigne(const QString& texte, const PoliceLogique& police)
{
    // Empty text is measured as "A" so that a blank line still advances.
    const double hauteur = mesureHauteurTwips(texte.isEmpty() ? QStringLiteral("A") : texte, police);
    const PointDessin t = versTwips({xCourant, yCourant});
    // The height is in twips, so the sum is made there: with y from 0 to 100 over 1500 twips, y =
    // 10 and height 195 give 150 + 195 = 345, hence 23.
    const PointDessin suivant = depuisTwips({0, t.y + hauteur});
    xCourant = m_échelleUtilisateur ? m_gauche : 0;
    yCourant = suivant.y;
}

void SurfaceDessin::imprime(const QString& texte)
{
    const PoliceLogique p = policeSurface();
    traceTexte({xCourant, yCourant}, texte, p);
    aLaLigne(texte, p);
}

void SurfaceDessin::imprimeAvecPolice(const QString& texte, const PoliceLogique& police)
{
    traceTexte({xCourant, yCourant}, texte, police);
    aLaLigne(texte, police);
}

double SurfaceDessin::largeurTexte(const QString& texte) const
{
    const double t = mesureLargeurTwips(texte, policeSurface());
    return m_échelleUtilisateur ? t * m_largeur / largeurTwips() : t;
}

double SurfaceDessin::hauteurTexte(const QString& texte) const
{
    const double t = mesureHauteurTwips(texte, policeSurface());
    return m_échelleUtilisateur ? t * m_hauteur / hauteurTwips() : t;
}

void SurfaceDessin::image(const QString& chemin, double x, double y, double largeur, double hauteur)
{
    traceImage(chemin, {x, y}, largeur, hauteur);
}
