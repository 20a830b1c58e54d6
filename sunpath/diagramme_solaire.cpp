#include "sunpath/diagramme_solaire.h"

#include "core/conversion_entier.h"
#include "core/nombres.h"
#include "heatloss/site.h"
#include "sunpath/course_soleil.h"
#include "sunpath/dessin_masques.h"
#include "sunpath/mesure_textes.h"
#include "sunpath/place_heures.h"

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

// Une heure à écrire : son texte, le bout de juin de sa ligne du côté où elle s'écrit et
// le point de mai qui le précède sur cette ligne.
struct HeureÀÉcrire {
    QString texte;
    PointDessin juin;
    PointDessin mai;
};

void TraceLignesHeures(const EntréesDiagramme& entrées, double φ, double pi, const MesureTextes& mesure,
                       DiagrammeSolaire& d)
{
    const double θ = d.géométrie.Orientation * pi / 180;
    const int début = EnEntierBorné<int>(d.AngleDébutMin, Arrondi::VersZéro);
    QList<HeureÀÉcrire> heures;
    for (int H = début + 15; H <= -début - 15; H += 15) {
        PointDessin W0, W0s, mai, mais;
        for (int m = 1; m <= 6; ++m) {
            const double δ = CourseSoleil::Déclinaison(m) * pi / 180;
            const CourseSoleil::Position p = CourseSoleil::PositionSoleil(H, δ, φ, d.géométrie.Rayon);
            const PointDessin W = PointCourse(d.géométrie, θ, p.A, p.r, -1);
            const PointDessin Ws = Symétrique(d.axe, W);
            if (m > 1) {
                d.affichage.append(Trait(W0, W, CouleurDessin));
                d.affichage.append(Trait(W0s, Ws, CouleurDessin));
            }
            mai = W0;
            mais = W0s;
            W0 = W;
            W0s = Ws;
        }
        const int heure = 12 + H / 15;
        heures.append(heure > 12 ? HeureÀÉcrire{Heure(heure), W0, mai} : HeureÀÉcrire{Heure(heure), W0s, mais});
    }
    // Chaque heure s'écrit, après toutes les lignes, au bout de juin de sa ligne, son coin
    // haut gauche à une demi-largeur mesurée à gauche et au-dessus de lui ; quand une ligne
    // du diagramme (masque, cercle de hauteur, rose, course, ligne des heures) ou un texte y
    // passerait, elle va à la place libre la plus proche de ce bout, ou sur une plaque de la
    // couleur du fond qui cache les lignes sous elle (place_heures.h).
    PlaceHeures places(entrées.largeurImage, entrées.hauteurImage, entrées.hauteurCachéeBas, d.affichage, mesure);
    for (const ÉtiquetteSite& é : d.étiquettes)
        places.ajouteBoîte(QRectF(é.gauche, é.haut, mesure.largeurÉtiquette(é.texte), mesure.hauteurÉtiquette(é.texte)));
    PoliceTexte police;
    police.Taille = 10;
    police.Gras = false;
    police.Angle = 0;
    police.Nom = QStringLiteral("Arial");
    QList<PointDessin> bouts;
    for (const HeureÀÉcrire& h : heures)
        bouts.append(h.juin);
    places.fixeBouts(bouts);
    for (const HeureÀÉcrire& h : heures) {
        const double w = mesure.largeurMesurée(h.texte);
        const PointDessin origine{h.juin.x - w / 2, h.juin.y - w / 2};
        const PlaceHeures::Place p = places.place(mesure.encreTexte(h.texte, police), h.juin, h.mai, origine);
        if (p.plaque) {
            const QRectF& r = *p.plaque;
            d.affichage.append(PolygoneAffiché{{{r.left(), r.top()}, {r.right(), r.top()}, {r.right(), r.bottom()},
                                                {r.left(), r.bottom()}},
                                               CouleurFond});
        }
        d.affichage.append(TexteAffiché{h.texte, p.coin, police, CouleurDessin});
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
    if (!TraceCourses(entrées, φ, pi, d))
        return d;
    // Les étiquettes du site d'abord : les heures ne les couvrent pas.
    PlaceÉtiquettes(mesure, d);
    TraceLignesHeures(entrées, φ, pi, mesure, d);
    d.titre = d.site ? Titre() : TitreSansSite();
    d.complet = true;
    return d;
}
