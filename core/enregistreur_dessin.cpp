/*
 * Records drawing calls instead of rendering them, so that a test can examine what was drawn. Each
 * trace method starts from nouvelle, which copies the surface state, adds its own arguments and
 * appends the result to m_ops; the list therefore follows call order until oublie empties it.
 * Later changes to the surface leave recorded operations as they were. The two measures are plain
 * arithmetic on the font height and need no real font.
 */
#include "core/enregistreur_dessin.h"

#include <cmath>

OpérationDessin EnregistreurDessin::nouvelle(OpérationDessin::Genre g) const
{
    OpérationDessin o;
    o.genre = g;
    o.épaisseur = épaisseur;
    o.styleTrait = styleTrait;
    o.styleRemplissage = styleRemplissage;
    o.couleurRemplissage = couleurRemplissage;
    o.couleurAvant = couleurAvant;
    o.modeTracé = modeTracé;
    return o;
}

QList<OpérationDessin> EnregistreurDessin::opérations(OpérationDessin::Genre g) const
{
    QList<OpérationDessin> r;
    for (const OpérationDessin& o : m_ops)
        if (o.genre == g)
            r.append(o);
    return r;
}

void EnregistreurDessin::traceEfface()
{
    OpérationDessin o = nouvelle(OpérationDessin::Genre::Efface);
    // Clearing receives no colour argument, so the background colour of that moment becomes the
    // operation's colour.
    o.couleur = couleurFond;
    m_ops.append(o);
}

void EnregistreurDessin::traceLigne(PointDessin a, PointDessin b, Couleur c)
{
    OpérationDessin o = nouvelle(OpérationDessin::Genre::Ligne);
    o.points = {a, b};
    o.couleur = c;
    m_ops.append(o);
}

void EnregistreurDessin::traceBoîte(PointDessin a, PointDessin b, Couleur c, bool plein)
{
    OpérationDessin o = nouvelle(OpérationDessin::Genre::Boîte);
    o.points = {a, b};
    o.couleur = c;
    o.plein = plein;
    m_ops.append(o);
}

void EnregistreurDessin::traceCercle(PointDessin centre, double rayon, Couleur c,
                                     std::optional<double> début, std::optional<double> fin,
                                     double aspect)
{
    OpérationDessin o = nouvelle(OpérationDessin::Genre::Cercle);
    o.points = {centre};
    o.rayon = rayon;
    o.couleur = c;
    // An absent bound stays absent, which keeps a call without début distinct from one that passes
    // 0.
    o.début = début;
    o.fin = fin;
    o.aspect = aspect;
    m_ops.append(o);
}

void EnregistreurDessin::tracePoint(PointDessin p, Couleur c)
{
    OpérationDessin o = nouvelle(OpérationDessin::Genre::Point);
    o.points = {p};
    o.couleur = c;
    m_ops.append(o);
}

void EnregistreurDessin::tracePolygone(const QList<PointDessin>& sommets)
{
    OpérationDessin o = nouvelle(OpérationDessin::Genre::Polygone);
    o.points = sommets;
    // No colour is passed for a polygon, so the current couleurAvant is used, as for text.
    o.couleur = couleurAvant;
    m_ops.append(o);
}

void EnregistreurDessin::traceTexte(PointDessin p, const QString& texte, const PoliceLogique& police)
{
    OpérationDessin o = nouvelle(OpérationDessin::Genre::Texte);
    o.points = {p};
    o.texte = texte;
    o.police = police;
    o.couleur = couleurAvant;
    m_ops.append(o);
}

void EnregistreurDessin::traceImage(const QString& chemin, PointDessin coin, double largeur,
                                    double hauteur)
{
    OpérationDessin o = nouvelle(OpérationDessin::Genre::Image);
    o.points = {coin};
    o.texte = chemin;
    o.largeur = largeur;
    o.hauteur = hauteur;
    m_ops.append(o);
}

double EnregistreurDessin::mesureLargeurTwips(const QString& texte, const PoliceLogique& police) const
{
    // The sign of hauteur is ignored: 5 characters at -12 or 12 give 5 × 12 / 2 = 30, times
    // TwipsParPixel. Dividing by 2.0 keeps the half for odd products.
    return texte.size() * std::abs(police.hauteur) * TwipsParPixel / 2.0;
}

double EnregistreurDessin::mesureHauteurTwips(const QString&, const PoliceLogique& police) const
{
    return std::abs(police.hauteur) * TwipsParPixel;
}
