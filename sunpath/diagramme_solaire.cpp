#include "sunpath/diagramme_solaire.h"

#include "core/nombres.h"
#include "heatloss/site.h"
#include "sunpath/course_soleil.h"
#include "sunpath/dessin_masques.h"
#include "sunpath/mesure_textes.h"
#include "sunpath/place_heures.h"

#include <QPointF>
#include <QRectF>

#include <algorithm>
#include <array>
#include <cmath>

namespace DiagrammeTextes {

QString Titre()
{
    return QStringLiteral("Diagramme solaire, projection orthographique");
}

QString NombreÉtiquette(double valeur)
{
    const QString t = NombreEnTexte(valeur);
    return valeur < 0 ? t : QStringLiteral(" ") + t;
}

QString Projection()
{
    return QStringLiteral("Projection orthographique");
}

QString TempsDesHeures()
{
    return QStringLiteral("Heures en heure solaire vraie");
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
// Chaque course part du lever, sur l'horizon, et passe par chaque heure entière où le
// soleil est au-dessus de l'horizon jusqu'à midi ; `premièreHeure` devient l'angle horaire
// de la plus matinale de ces heures (rien quand aucun mois coché n'en a).
bool TraceCourses(const EntréesDiagramme& entrées, double φ, double pi, DiagrammeSolaire& d,
                  std::optional<int>& premièreHeure)
{
    const double θ = d.géométrie.Orientation * pi / 180;
    for (int m = 1; m <= CourseSoleil::NombreMois; ++m) {
        if (!entrées.moisCochés[m - 1])
            continue;
        const double δ = CourseSoleil::Déclinaison(m) * pi / 180;
        const std::optional<double> H0 = CourseSoleil::AngleHoraireCoucher(δ, φ);
        const std::optional<int> Hs = CourseSoleil::AngleDébut(δ, φ);
        if (!H0 || !Hs)
            return false;
        if (*Hs > 0)
            continue; // le soleil ne fait que toucher l'horizon à midi
        d.AngleDébutMin = std::min(d.AngleDébutMin, double(*Hs));
        premièreHeure = std::min(premièreHeure.value_or(0), *Hs);
        const Couleur couleur = CourseSoleil::TableMois()[m - 1].couleur;
        const CourseSoleil::Position lever = CourseSoleil::PositionÀLHorizon(-*H0, δ, φ, d.géométrie.Rayon);
        PointDessin E0 = PointCourse(d.géométrie, θ, lever.A, lever.r, 1);
        PointDessin E0s = Symétrique(d.axe, E0);
        for (int H = *Hs; H <= 0; H += 15) {
            const CourseSoleil::Position p = CourseSoleil::PositionSoleil(H, δ, φ, d.géométrie.Rayon);
            const PointDessin E = PointCourse(d.géométrie, θ, p.A, p.r, 1);
            const PointDessin Es = Symétrique(d.axe, E);
            d.affichage.append(Trait(E0, E, couleur));
            d.affichage.append(Trait(E0s, Es, couleur));
            E0 = E;
            E0s = Es;
        }
    }
    return true;
}

// Une heure à écrire : son texte, le bout de sa ligne du côté où elle s'écrit (celui de
// juin, ou le point de l'horizon où elle est coupée) et le point qui le précède sur elle.
struct HeureÀÉcrire {
    QString texte;
    PointDessin bout;
    PointDessin avant;
};

void TraceLignesHeures(const EntréesDiagramme& entrées, double φ, double pi, std::optional<int> premièreHeure,
                       const MesureTextes& mesure, DiagrammeSolaire& d)
{
    const double θ = d.géométrie.Orientation * pi / 180;
    const double R = d.géométrie.Rayon;
    // Un point côté Ouest, et son image côté Est.
    struct Point {
        PointDessin W, Ws;
    };
    const auto point = [&](const CourseSoleil::Position& p) {
        const PointDessin W = PointCourse(d.géométrie, θ, p.A, p.r, -1);
        return Point{W, Symétrique(d.axe, W)};
    };
    QList<HeureÀÉcrire> heures;
    // Chaque heure entière où un mois coché a le soleil au-dessus de l'horizon.
    const int début = premièreHeure.value_or(15);
    for (int H = début; H <= -début; H += 15) {
        // Les positions de janvier à juin à cette heure, au-dessus de l'horizon : un trait
        // qui passe sous l'horizon y est coupé, au point de l'horizon de cette heure.
        const Point horizon =
            point(CourseSoleil::PositionÀLHorizon(H, CourseSoleil::DéclinaisonÀLHorizon(H, φ), φ, R));
        Point avant{}, bout{}, avantBout{};
        double hAvant = 0;
        bool tracée = false;
        for (int m = 1; m <= 6; ++m) {
            const double δ = CourseSoleil::Déclinaison(m) * pi / 180;
            const CourseSoleil::Position p = CourseSoleil::PositionSoleil(H, δ, φ, R);
            const Point ici = point(p);
            if (m > 1 && (hAvant >= 0 || p.h >= 0)) {
                const Point a = hAvant >= 0 ? avant : horizon;
                const Point b = p.h >= 0 ? ici : horizon;
                d.affichage.append(Trait(a.W, b.W, CouleurDessin));
                d.affichage.append(Trait(a.Ws, b.Ws, CouleurDessin));
                avantBout = a;
                bout = b;
                tracée = true;
            }
            avant = ici;
            hAvant = p.h;
        }
        if (!tracée)
            continue;
        const int heure = 12 + H / 15;
        heures.append(heure > 12 ? HeureÀÉcrire{Heure(heure), bout.W, avantBout.W}
                                 : HeureÀÉcrire{Heure(heure), bout.Ws, avantBout.Ws});
    }
    // Chaque heure s'écrit, après toutes les lignes, au bout de juin de sa ligne, son coin
    // haut gauche à une demi-largeur mesurée à gauche et au-dessus de lui ; quand une ligne
    // du diagramme (masque, cercle de hauteur, rose, course, ligne des heures) ou un texte y
    // passerait, elle va à la place libre la plus proche de ce bout, ou sur une plaque de la
    // couleur du fond qui cache les lignes sous elle (place_heures.h).
    PlaceHeures places(entrées.largeurImage, entrées.hauteurImage, entrées.hauteurCachéeBas, d.affichage, mesure);
    for (const ÉtiquetteSite& é : d.étiquettes)
        places.ajouteBoîte(QRectF(é.gauche, é.haut, mesure.largeurÉtiquette(é.texte), mesure.hauteurÉtiquette(é.texte)));
    for (const ÉtiquetteSite& é : d.mentions)
        places.ajouteBoîte(QRectF(é.gauche, é.haut, mesure.largeurÉtiquette(é.texte), mesure.hauteurÉtiquette(é.texte)));
    PoliceTexte police;
    police.Taille = 10;
    police.Gras = false;
    police.Angle = 0;
    police.Nom = QStringLiteral("Arial");
    QList<PointDessin> bouts;
    for (const HeureÀÉcrire& h : heures)
        bouts.append(h.bout);
    places.fixeBouts(bouts);
    for (const HeureÀÉcrire& h : heures) {
        const double w = mesure.largeurMesurée(h.texte);
        const PointDessin origine{h.bout.x - w / 2, h.bout.y - w / 2};
        const PlaceHeures::Place p = places.place(mesure.encreTexte(h.texte, police), h.bout, h.avant, origine);
        if (p.plaque) {
            const QRectF& r = *p.plaque;
            d.affichage.append(PolygoneAffiché{{{r.left(), r.top()}, {r.right(), r.top()}, {r.right(), r.bottom()},
                                                {r.left(), r.bottom()}},
                                               CouleurFond});
        }
        d.affichage.append(TexteAffiché{h.texte, p.coin, police, CouleurDessin});
    }
}

// Les quatre coins de l'encre d'un texte de la rose, tournée autour de son coin de l'angle de
// sa police (sens inverse des aiguilles d'une montre à l'écran, y vers le bas).
std::array<QPointF, 4> EncreTournée(const TexteAffiché& t, const MesureTextes& mesure)
{
    const QRectF encre = mesure.encreTexte(t.texte, t.police);
    const double a = t.police.Angle * CourseSoleil::Pi() / 180;
    const double c = std::cos(a), s = std::sin(a);
    const auto tourne = [&](QPointF p) {
        return QPointF(t.coin.x + p.x() * c + p.y() * s, t.coin.y - p.x() * s + p.y() * c);
    };
    return {tourne(encre.topLeft()), tourne(encre.topRight()), tourne(encre.bottomRight()),
            tourne(encre.bottomLeft())};
}

// Le rectangle et le quadrilatère convexe se coupent-ils ? (Axes séparateurs : ceux du
// rectangle, puis les normales des côtés du quadrilatère.)
bool Chevauche(const QRectF& r, const std::array<QPointF, 4>& q)
{
    const auto sépare = [&](QPointF axe) {
        const QPointF coins[] = {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
        double rMin = 1e300, rMax = -1e300, qMin = 1e300, qMax = -1e300;
        for (const QPointF& p : coins) {
            const double v = p.x() * axe.x() + p.y() * axe.y();
            rMin = std::min(rMin, v);
            rMax = std::max(rMax, v);
        }
        for (const QPointF& p : q) {
            const double v = p.x() * axe.x() + p.y() * axe.y();
            qMin = std::min(qMin, v);
            qMax = std::max(qMax, v);
        }
        return rMax < qMin || qMax < rMin;
    };
    if (sépare({1, 0}) || sépare({0, 1}))
        return false;
    for (int i = 0; i < 4; ++i) {
        const QPointF côté = q[std::size_t((i + 1) % 4)] - q[std::size_t(i)];
        if (sépare({-côté.y(), côté.x()}))
            return false;
    }
    return true;
}

// Part de la boîte qui tombe dans le cercle de l'horizon, où elle cacherait le diagramme
// (pixels, comptés de deux en deux).
double PartDansLeCercle(const QRectF& boîte, const GéométrieDiagramme& g)
{
    // Une boîte dont le point le plus proche du centre est hors du cercle n'y a rien.
    const double dx = std::max({boîte.left() - g.CentreX, 0.0, g.CentreX - boîte.right()});
    const double dy = std::max({boîte.top() - g.CentreY, 0.0, g.CentreY - boîte.bottom()});
    if (std::hypot(dx, dy) >= g.Rayon)
        return 0;
    double n = 0;
    for (double y = boîte.top(); y < boîte.bottom(); y += 2)
        for (double x = boîte.left(); x < boîte.right(); x += 2)
            n += std::hypot(x - g.CentreX, y - g.CentreY) < g.Rayon;
    return n;
}

// Les libellés de la rose, tels qu'ils sont écrits.
QList<std::array<QPointF, 4>> LibellésDeLaRose(const DiagrammeSolaire& d, const MesureTextes& mesure)
{
    QList<std::array<QPointF, 4>> libellés;
    for (const ÉlémentAffiché& e : d.affichage)
        if (const auto* t = std::get_if<TexteAffiché>(&e))
            libellés << EncreTournée(*t, mesure);
    return libellés;
}

std::array<QPointF, 4> Coins(const QRectF& r)
{
    return {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
}

// Un bloc d'étiquettes, l'une sous l'autre, à la marge gauche de l'image : en haut (`enBas`
// faux) ou en bas, au-dessus de la barre de l'orientation. Quand un texte déjà posé
// (`occupés` : les libellés de la rose tournée, « Nord (géographique) » à 45°…, un autre
// bloc) passerait sous lui, il va à la place la plus proche le long des bords de l'image où
// aucun ne passe, en cachant le moins possible du cercle de l'horizon. Rend la boîte du bloc.
template <std::size_t N>
QRectF PlaceBloc(const std::array<QString, N>& textes, bool enBas, const QList<std::array<QPointF, 4>>& occupés,
                 const EntréesDiagramme& entrées, const MesureTextes& mesure, const GéométrieDiagramme& g,
                 std::array<ÉtiquetteSite, N>& étiquettes)
{
    // Le bloc des étiquettes, depuis son coin haut gauche.
    constexpr double Marge = 10;
    constexpr double Écart = 5;
    double largeur = 0, hauteur = 0;
    for (size_t i = 0; i < textes.size(); ++i) {
        largeur = std::max(largeur, mesure.largeurÉtiquette(textes[i]));
        hauteur += mesure.hauteurÉtiquette(textes[i]) + (i > 0 ? Écart : 0);
    }
    const double bas = entrées.hauteurImage - entrées.hauteurCachéeBas;
    const QPointF origine(Marge, enBas ? bas - Marge - hauteur : g.CentreY - 1.25 * g.Rayon);
    // Libre : sur aucun texte posé et, ailleurs qu'à leur place habituelle, dans la partie
    // visible de l'image et à trois pixels au moins de tout texte posé.
    const auto libre = [&](QPointF coin, double marge) {
        const QRectF boîte = QRectF(coin, QSizeF(largeur, hauteur)).adjusted(-marge, -marge, marge, marge);
        return std::none_of(occupés.begin(), occupés.end(),
                            [&](const std::array<QPointF, 4>& q) { return Chevauche(boîte, q); });
    };
    const auto visible = [&](QPointF coin) {
        return coin.x() >= 0 && coin.y() >= 0 && coin.x() + largeur <= entrées.largeurImage && coin.y() + hauteur <= bas;
    };
    QPointF coin = origine;
    if (!libre(origine, 0)) {
        // Le long des quatre bords, à leur marge (celle du haut gardée en bas), pixel après pixel.
        const double haut0 = std::max(origine.y(), 0.0);
        const double gauches[] = {Marge, entrées.largeurImage - Marge - largeur};
        const double hauts[] = {haut0, bas - haut0 - hauteur};
        QList<QPointF> essais;
        for (double y : hauts)
            for (double x = 0; x + largeur <= entrées.largeurImage; x += 1)
                essais << QPointF(x, y);
        for (double x : gauches)
            for (double y = 0; y + hauteur <= bas; y += 1)
                essais << QPointF(x, y);
        // Du plus proche au plus lointain : la première place libre qui ne cache rien du
        // cercle est la bonne, sans mesurer les autres.
        const auto distance = [&](QPointF essai) {
            return std::hypot(essai.x() - origine.x(), essai.y() - origine.y());
        };
        std::stable_sort(essais.begin(), essais.end(),
                         [&](QPointF a, QPointF b) { return distance(a) < distance(b); });
        double meilleurePart = 0;
        bool trouvé = false;
        for (const QPointF& essai : essais) {
            if (!visible(essai) || !libre(essai, 3))
                continue;
            const double part = PartDansLeCercle(QRectF(essai, QSizeF(largeur, hauteur)), g);
            if (!trouvé || part < meilleurePart) {
                trouvé = true;
                coin = essai;
                meilleurePart = part;
            }
            if (part == 0)
                break;
        }
    }
    double haut = coin.y();
    for (size_t i = 0; i < textes.size(); ++i) {
        if (i > 0)
            haut += mesure.hauteurÉtiquette(textes[i - 1]) + Écart;
        étiquettes[i] = {textes[i], coin.x(), haut};
    }
    return QRectF(coin, QSizeF(largeur, hauteur));
}

// Les étiquettes du site, en haut à gauche de l'image, puis ce que le diagramme montre (sa
// projection, le temps de ses heures), en bas à gauche ; ni l'un ni l'autre bloc sur un
// libellé de la rose ou sur l'autre bloc.
void PlaceÉtiquettes(const EntréesDiagramme& entrées, const MesureTextes& mesure, DiagrammeSolaire& d)
{
    std::array<QString, 4> textes;
    if (d.site) {
        const SiteDiagramme& s = *d.site;
        textes = {s.commune, QStringLiteral("Altitude :") + NombreÉtiquette(s.altitude) + QStringLiteral(" m"),
                  QStringLiteral("Latitude :") + NombreÉtiquette(s.latitude) + QStringLiteral("° N"),
                  QStringLiteral("Longitude : ") + TexteLongitude(s.longitude)};
    } else {
        // Sans position : la commune montrée par la feuille et son altitude, quand elles y
        // sont, et la latitude du diagramme tracé, dite supposée (le titre, qui doit tenir
        // dans sa barre, ne le dit pas).
        const QString commune = entrées.communeSite.trimmed();
        double altitude = 0;
        textes = {commune.isEmpty() ? QStringLiteral("Aucun site choisi")
                                    : commune + QStringLiteral(" : coordonnées manquantes"),
                  !commune.isEmpty() && EstNombre(entrées.altitudeSite, &altitude)
                      ? QStringLiteral("Altitude :") + NombreÉtiquette(altitude) + QStringLiteral(" m")
                      : QStringLiteral("Altitude : inconnue"),
                  QStringLiteral("Latitude supposée :") + NombreÉtiquette(LatitudeSansSite) + QStringLiteral("° N"),
                  QStringLiteral("Longitude : inconnue")};
    }
    QList<std::array<QPointF, 4>> occupés = LibellésDeLaRose(d, mesure);
    occupés << Coins(PlaceBloc(textes, false, occupés, entrées, mesure, d.géométrie, d.étiquettes));
    PlaceBloc(std::array<QString, 2>{Projection(), TempsDesHeures()}, true, occupés, entrées, mesure, d.géométrie,
              d.mentions);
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
    std::optional<int> premièreHeure;
    if (!TraceCourses(entrées, φ, pi, d, premièreHeure))
        return d;
    // Les étiquettes du site d'abord : les heures ne les couvrent pas.
    PlaceÉtiquettes(entrées, mesure, d);
    TraceLignesHeures(entrées, φ, pi, premièreHeure, mesure, d);
    d.titre = Titre();
    d.complet = true;
    return d;
}
