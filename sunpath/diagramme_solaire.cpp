#include "sunpath/diagramme_solaire.h"

#include "core/conversion_entier.h"
#include "core/nombres.h"
#include "heatloss/site.h"
#include "sunpath/course_soleil.h"
#include "sunpath/dessin_masques.h"
#include "sunpath/mesure_textes.h"

#include <algorithm>
#include <cmath>

namespace DiagrammeTextes {

QString Titre()
{
    return QStringLiteral("Diagramme solaire, projection stéréographique");
}

QString TitreSansSite()
{
    return Titre() + QStringLiteral(" — aucun site choisi : diagramme de la latitude 45° N");
}

QString NombreÉtiquette(double valeur)
{
    const QString t = NombreEnTexte(valeur);
    return valeur < 0 ? t : QStringLiteral(" ") + t;
}

QString Heure(int heure)
{
    return QStringLiteral(" ") + QString::number(heure) + QStringLiteral("h");
}

} // namespace DiagrammeTextes

PointDessin PointCourse(const GéométrieDiagramme& g, double θ, double A, double r, int signe)
{
    const double angle = θ + signe * A;
    return {g.CentreX + r * std::sin(angle), g.CentreY + r * std::cos(angle)};
}

PointDessin Symétrique(const AxeNordSud& axe, PointDessin p)
{
    const PointPlan sud = axe.PointSud;
    const PointPlan v{float(sud.X - p.x), float(sud.Y - p.y), false};
    const PointPlan direction{sud.X - axe.PointNord.X, sud.Y - axe.PointNord.Y, false};
    const PointPlan image = ReflexionVecteur(v, direction);
    return {double(float(sud.X - image.X)), double(float(sud.Y - image.Y))};
}

namespace {

using namespace DiagrammeTextes;

constexpr double ÉpaisseurCourse = 2;

TraitAffiché Trait(PointDessin a, PointDessin b, Couleur c)
{
    return {a, b, c, ÉpaisseurCourse, AllureTrait::Plein, BoutTrait::Rond};
}

void TraceCerclesHauteur(const GéométrieDiagramme& g, double pi, ListeAffichage& liste)
{
    for (int e = 80; e >= 0; e -= 10)
        liste.append(CercleAffiché{{g.CentreX, g.CentreY}, g.Rayon * std::cos(e * pi / 180), CouleurDessin, 1,
                                   AllureTrait::Pointillé});
}

// Courses des mois cochés ; faux quand un mois n'a pas de lever (le tracé s'arrête là).
bool TraceCourses(const EntréesDiagramme& entrées, double φ, double pi, DiagrammeSolaire& d)
{
    const double θ = d.géométrie.Orientation * pi / 180;
    for (int m = 1; m <= CourseSoleil::NombreMois; ++m) {
        if (!entrées.moisCochés[m - 1])
            continue;
        const double δ = CourseSoleil::Déclinaison(m) * pi / 180;
        const std::optional<int> Hs = CourseSoleil::AngleDébut(δ, φ);
        if (!Hs)
            return false;
        d.AngleDébutMin = std::min(d.AngleDébutMin, double(*Hs));
        const Couleur couleur = CourseSoleil::TableMois()[m - 1].couleur;
        PointDessin E0, E0s;
        for (int H = *Hs; H <= 0; H += 15) {
            const CourseSoleil::Position p = CourseSoleil::PositionSoleil(H, δ, φ, d.géométrie.Rayon);
            const PointDessin E = PointCourse(d.géométrie, θ, p.A, p.r, 1);
            const PointDessin Es = Symétrique(d.axe, E);
            if (H > *Hs) {
                d.affichage.append(Trait(E0, E, couleur));
                d.affichage.append(Trait(E0s, Es, couleur));
            }
            E0 = E;
            E0s = Es;
        }
    }
    return true;
}

// Le segment [a, b] passe-t-il dans le rectangle (coin haut gauche, taille) ? Découpe de
// Liang-Barsky.
bool SegmentDansBoîte(PointDessin a, PointDessin b, PointDessin coin, QSizeF taille)
{
    double t0 = 0, t1 = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x - coin.x, coin.x + taille.width() - a.x, a.y - coin.y, coin.y + taille.height() - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

// Une heure à écrire : son texte, le bout de juin de sa ligne du côté où elle s'écrit et
// le point de mai qui le précède sur cette ligne.
struct HeureÀÉcrire {
    QString texte;
    PointDessin juin;
    PointDessin mai;
};

// Écart (pixels) entre le bout de juin d'une ligne des heures et l'heure qu'on en écarte.
constexpr double ÉcartHeure = 3;

void TraceLignesHeures(double φ, double pi, const MesureTextes& mesure, qsizetype débutCourses, DiagrammeSolaire& d)
{
    const double θ = d.géométrie.Orientation * pi / 180;
    const int début = EnEntierBorné<int>(d.AngleDébutMin, Arrondi::VersZéro);
    QList<TraitAffiché> lignes;
    QList<HeureÀÉcrire> heures;
    for (int H = début + 15; H <= -début - 15; H += 15) {
        PointDessin W0, W0s, mai, mais;
        for (int m = 1; m <= 6; ++m) {
            const double δ = CourseSoleil::Déclinaison(m) * pi / 180;
            const CourseSoleil::Position p = CourseSoleil::PositionSoleil(H, δ, φ, d.géométrie.Rayon);
            const PointDessin W = PointCourse(d.géométrie, θ, p.A, p.r, -1);
            const PointDessin Ws = Symétrique(d.axe, W);
            if (m > 1) {
                lignes.append(Trait(W0, W, CouleurDessin));
                lignes.append(Trait(W0s, Ws, CouleurDessin));
            }
            mai = W0;
            mais = W0s;
            W0 = W;
            W0s = Ws;
        }
        const int heure = 12 + H / 15;
        heures.append(heure > 12 ? HeureÀÉcrire{Heure(heure), W0, mai} : HeureÀÉcrire{Heure(heure), W0s, mais});
    }
    // Ce qu'une heure ne doit pas toucher : les courses des mois et les lignes des heures.
    QList<TraitAffiché> traits;
    for (qsizetype i = débutCourses; i < d.affichage.size(); ++i)
        if (const auto* t = std::get_if<TraitAffiché>(&d.affichage[i]))
            traits.append(*t);
    for (const TraitAffiché& t : lignes) {
        d.affichage.append(t);
        traits.append(t);
    }
    // Chaque heure s'écrit au bout de juin de sa ligne, son coin haut gauche à une
    // demi-largeur mesurée à gauche et au-dessus de lui. Près de l'horizon, une ligne des
    // heures ou une course y passerait sur elle : l'heure est alors écartée du bout de sa
    // ligne, dans le prolongement de son dernier segment, assez pour qu'aucune ne la touche
    // (un peu plus loin, ou un peu de biais, quand une ligne voisine passe là).
    PoliceTexte police;
    police.Taille = 10;
    police.Gras = false;
    police.Angle = 0;
    police.Nom = QStringLiteral("Arial");
    // Une ligne touche l'heure quand elle passe dans sa boîte ou à moins d'un pixel (les
    // lignes ont deux pixels d'épaisseur).
    const auto touchée = [&](PointDessin coin, QSizeF taille) {
        const PointDessin large{coin.x - 1, coin.y - 1};
        const QSizeF marge = taille + QSizeF(2, 2);
        return std::any_of(traits.begin(), traits.end(),
                           [&](const TraitAffiché& t) { return SegmentDansBoîte(t.début, t.fin, large, marge); });
    };
    for (const HeureÀÉcrire& h : heures) {
        const double w = mesure.largeurMesurée(h.texte);
        const QSizeF taille = mesure.boîteTexte(h.texte, police);
        PointDessin coin{h.juin.x - w / 2, h.juin.y - w / 2};
        const double dx = h.juin.x - h.mai.x, dy = h.juin.y - h.mai.y;
        const double n = std::hypot(dx, dy);
        if (touchée(coin, taille) && n > 0) {
            const double biais[] = {0, 0.35, -0.35, 0.7, -0.7};
            bool placée = false;
            for (int pas = 0; pas <= 6 && !placée; ++pas) {
                for (double b : biais) {
                    const double ux = (dx * std::cos(b) - dy * std::sin(b)) / n;
                    const double uy = (dx * std::sin(b) + dy * std::cos(b)) / n;
                    const double demi =
                        (std::abs(ux) * taille.width() + std::abs(uy) * taille.height()) / 2 + ÉcartHeure * (1 + pas);
                    const PointDessin essai{h.juin.x + ux * demi - taille.width() / 2,
                                            h.juin.y + uy * demi - taille.height() / 2};
                    if (!touchée(essai, taille)) {
                        coin = essai;
                        placée = true;
                        break;
                    }
                }
            }
        }
        d.affichage.append(TexteAffiché{h.texte, coin, police, CouleurDessin});
    }
}

void PlaceÉtiquettes(const MesureTextes& mesure, DiagrammeSolaire& d)
{
    std::array<QString, 4> textes;
    if (d.site) {
        const SiteDiagramme& s = *d.site;
        textes = {s.commune, QStringLiteral("Altitude :") + NombreÉtiquette(s.altitude) + QStringLiteral(" m"),
                  QStringLiteral("Latitude :") + NombreÉtiquette(s.latitude) + QStringLiteral("° N"),
                  QStringLiteral("Longitude : ") + TexteLongitude(s.longitude)};
    } else {
        textes = {QStringLiteral("Aucun site choisi"), QStringLiteral("Altitude : inconnue"),
                  QStringLiteral("Latitude :") + NombreÉtiquette(LatitudeSansSite) + QStringLiteral("° N"),
                  QStringLiteral("Longitude : inconnue")};
    }
    double haut = d.géométrie.CentreY - 1.25 * d.géométrie.Rayon;
    for (size_t i = 0; i < textes.size(); ++i) {
        if (i > 0)
            haut += mesure.hauteurÉtiquette(textes[i - 1]) + 5;
        d.étiquettes[i] = {textes[i], 10, haut};
    }
}

} // namespace

DiagrammeSolaire Dessine(const EntréesDiagramme& entrées, const MesureTextes& mesure)
{
    DiagrammeSolaire d;
    const double pi = CourseSoleil::Pi();
    d.site = CoupeSite(entrées.altitudeSite, entrées.donnéesSite);
    const double latitude = d.site ? d.site->latitude : LatitudeSansSite;
    const double φ = latitude * pi / 180;
    d.géométrie = CalculeGéométrie(entrées.largeurImage, entrées.hauteurImage, entrées.orientation);
    const GéométrieDiagramme& g = d.géométrie;
    // Une image trop petite pour le cercle de l'horizon reste vide.
    if (!(g.Rayon > 0))
        return d;

    for (const PolygoneAffiché& secteur : TracéDesMasques(g.CentreX, g.CentreY, g.Rayon, pi, entrées.masquesOrientés))
        d.affichage.append(secteur);
    TraceCerclesHauteur(g, pi, d.affichage);
    d.axe = TraceRose(g, mesure, d.affichage);
    const qsizetype débutCourses = d.affichage.size();
    if (!TraceCourses(entrées, φ, pi, d))
        return d;
    TraceLignesHeures(φ, pi, mesure, débutCourses, d);
    d.titre = d.site ? Titre() : TitreSansSite();
    PlaceÉtiquettes(mesure, d);
    d.complet = true;
    return d;
}
