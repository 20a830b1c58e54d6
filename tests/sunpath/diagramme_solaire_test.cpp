#include "mesure_fixe.h"

#include "core/grille.h"
#include "sunpath/course_soleil.h"
#include "sunpath/diagramme_solaire.h"
#include "sunpath/masques_lointains.h"

#include <gtest/gtest.h>

#include <cmath>

namespace essai_diagramme_solaire {

using namespace CourseSoleil;

namespace {

double Rad(double deg)
{
    return deg * Pi() / 180;
}
double Deg(double rad)
{
    return rad * 180 / Pi();
}

EntréesDiagramme Entrées(const QString& donnéesSite, bool tousLesMois = true)
{
    EntréesDiagramme e;
    e.largeurImage = 525;
    e.hauteurImage = 525;
    e.moisCochés.fill(tousLesMois);
    e.altitudeSite = QStringLiteral("152");
    e.donnéesSite = donnéesSite;
    for (int j = 0; j < 72; ++j)
        e.masquesOrientés << QStringLiteral("0");
    return e;
}

template <typename T> QList<T> DeGenre(const ListeAffichage& liste)
{
    QList<T> r;
    for (const ÉlémentAffiché& e : liste)
        if (const auto* x = std::get_if<T>(&e))
            r.append(*x);
    return r;
}

QList<TraitAffiché> TraitsDeCouleur(const ListeAffichage& liste, Couleur c, double épaisseur = 2)
{
    QList<TraitAffiché> r;
    for (const TraitAffiché& t : DeGenre<TraitAffiché>(liste))
        if (t.couleur == c && t.épaisseur == épaisseur && t.bout == BoutTrait::Rond)
            r.append(t);
    return r;
}

const QString Site45 = QStringLiteral("Essai;x;2;45");
// Lille et Nice, d'après le tableau des communes livré.
constexpr double LatitudeLille = 50.63297;
constexpr double LatitudeNice = 43.70313;
const QString SiteLille = QStringLiteral("Lille;59000;3.05858;50.63297");
const QString SiteNice = QStringLiteral("Nice;06000;7.26608;43.70313");

// La position du soleil par les formules classiques, écrites autrement que le code : la
// direction du soleil dans le repère équatorial (déclinaison δ, angle horaire H, en degrés)
// tournée de la colatitude autour de l'axe Est-Ouest. Hauteur et azimut en degrés, l'azimut
// compté depuis le Sud, positif vers l'Ouest (l'après-midi), négatif vers l'Est.
struct Soleil {
    double hauteur;
    double azimut;
};
Soleil SoleilClassique(double latitude, double δ, double H)
{
    const double x = std::cos(Rad(δ)) * std::cos(Rad(H)); // vers le méridien, dans l'équateur
    const double y = std::cos(Rad(δ)) * std::sin(Rad(H)); // vers l'Ouest
    const double z = std::sin(Rad(δ));                    // vers le pôle Nord céleste
    const double zénith = x * std::cos(Rad(latitude)) + z * std::sin(Rad(latitude));
    const double sud = x * std::sin(Rad(latitude)) - z * std::cos(Rad(latitude));
    return {Deg(std::asin(zénith)), Deg(std::atan2(y, sud))};
}

// Déclinaison du soleil au jour n de l'année (formule de Spencer, en degrés).
double DéclinaisonSpencer(int n)
{
    const double B = 2 * Pi() * (n - 1) / 365;
    return Deg(0.006918 - 0.399912 * std::cos(B) + 0.070257 * std::sin(B) - 0.006758 * std::cos(2 * B)
               + 0.000907 * std::sin(2 * B) - 0.002697 * std::cos(3 * B) + 0.00148 * std::sin(3 * B));
}

// Le point de l'écran d'une direction du ciel (hauteur ≥ 0, azimut depuis le Sud, Ouest
// positif), plan droit : le Sud en bas, l'Ouest à gauche, à Rayon × cos h du centre.
PointDessin PointDuCiel(const GéométrieDiagramme& g, double hauteur, double azimut)
{
    const double r = g.Rayon * std::cos(Rad(hauteur));
    return {g.CentreX - r * std::sin(Rad(azimut)), g.CentreY + r * std::cos(Rad(azimut))};
}

double Distance(PointDessin a, PointDessin b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

TEST(CourseSoleil, DéclinaisonsDesMois)
{
    const double attendues[12] = {-20.8, -12.7, -1.9, 9.9, 18.9, 23.1, 21.3, 13.7, 3.0, -8.8, -18.4, -23.0};
    // Le jour moyen de chaque mois (celui dont la déclinaison est la moyenne du mois) : la
    // table suit la formule de Spencer à 0,6° près.
    const int joursMoyens[12] = {17, 47, 75, 105, 135, 162, 198, 228, 258, 288, 318, 344};
    for (int m = 1; m <= 12; ++m) {
        EXPECT_DOUBLE_EQ(Déclinaison(m), attendues[m - 1]) << m;
        EXPECT_NEAR(Déclinaison(m), DéclinaisonSpencer(joursMoyens[m - 1]), 0.6) << m;
    }
    EXPECT_EQ(TableMois()[7].libellé, QStringLiteral("Août"));
    EXPECT_EQ(TableMois()[5].couleur, Couleur(0xFFFF80));
}

// La première heure tracée d'un mois est la première heure entière après le lever, en heure
// solaire vraie : le soleil y est au-dessus de l'horizon, et il était dessous l'heure
// d'avant. Chiffres faits à la main : à Lille en janvier, lever à 7 h 50, 8 h à +1,26° ; à
// Nice en décembre, lever à 7 h 36, 8 h à +3,60° ; à Lille en juin, lever à 3 h 55, 4 h à
// +0,66° ; à 45° en décembre, lever à 7 h 40, 8 h à +2,82°.
TEST(CourseSoleil, PremièresHeuresAprèsLeLever)
{
    const struct {
        const char* site;
        double latitude;
        std::array<int, 12> heures;
    } cas[] = {
        {"latitude 45", 45, {8, 7, 7, 6, 5, 5, 5, 6, 6, 7, 8, 8}},
        {"Lille", LatitudeLille, {8, 8, 7, 6, 5, 4, 5, 5, 6, 7, 8, 9}},
        {"Nice", LatitudeNice, {8, 7, 7, 6, 5, 5, 5, 6, 6, 7, 8, 8}},
    };
    for (const auto& c : cas)
        for (int m = 1; m <= 12; ++m) {
            SCOPED_TRACE(std::string(c.site) + ", mois " + std::to_string(m));
            const std::optional<int> Hs = AngleDébut(Rad(Déclinaison(m)), Rad(c.latitude));
            ASSERT_TRUE(Hs);
            EXPECT_EQ((*Hs + 180) / 15, c.heures[std::size_t(m - 1)]);
            EXPECT_GT(SoleilClassique(c.latitude, Déclinaison(m), *Hs).hauteur, 0);
            EXPECT_LT(SoleilClassique(c.latitude, Déclinaison(m), *Hs - 15).hauteur, 0);
            // Le lever (−H0) et son angle horaire avec la formule classique cos H0 = −tan φ tan δ.
            const std::optional<double> H0 = AngleHoraireCoucher(Rad(Déclinaison(m)), Rad(c.latitude));
            ASSERT_TRUE(H0);
            EXPECT_NEAR(SoleilClassique(c.latitude, Déclinaison(m), -*H0).hauteur, 0, 1e-9);
        }
    EXPECT_NEAR(12 - *AngleHoraireCoucher(Rad(-20.8), Rad(LatitudeLille)) / 15, 7.839, 0.0005);
    EXPECT_NEAR(12 - *AngleHoraireCoucher(Rad(-23.0), Rad(LatitudeNice)) / 15, 7.596, 0.0005);
    // Au-delà du cercle polaire, décembre n'a pas de lever ; au pôle, aucun mois.
    EXPECT_FALSE(AngleDébut(Rad(-23), Rad(80)));
    EXPECT_FALSE(AngleDébut(Rad(10), Rad(90)));
    EXPECT_FALSE(AngleHoraireCoucher(Rad(-23), Rad(80)));
}

TEST(CourseSoleil, PositionsDuSoleil)
{
    const double R = 200;
    // Juin à 4 h : 2,74° sous l'horizon, juste dans le cercle, à 127,1° du Sud.
    const Position juin4h = PositionSoleil(-120, Rad(23.1), Rad(45), R);
    EXPECT_NEAR(Deg(juin4h.h), -2.74, 0.005);
    EXPECT_NEAR(juin4h.r / R, 0.99886, 0.000005);
    EXPECT_NEAR(Deg(juin4h.A), 127.1, 0.05);
    // L'après-midi a le même azimut.
    EXPECT_DOUBLE_EQ(PositionSoleil(120, Rad(23.1), Rad(45), R).A, juin4h.A);
    // À midi : azimut nul sans calcul, distance Rayon × cos(90 − latitude + déclinaison).
    for (int m = 1; m <= 12; ++m) {
        const double δ = Déclinaison(m);
        const Position midi = PositionSoleil(0, Rad(δ), Rad(45), R);
        EXPECT_EQ(midi.A, 0) << m;
        EXPECT_NEAR(midi.r, R * std::cos(Rad(90 - 45 + δ)), 1e-9) << m;
    }
}

// Hauteur et azimut du soleil à Lille et à Nice, en heure solaire vraie, contre des chiffres
// faits à la main et contre les formules classiques pour chaque mois et chaque heure.
TEST(CourseSoleil, PositionsÀLilleEtÀNiceContreLesFormulesClassiques)
{
    const struct {
        const char* quoi;
        double latitude;
        int mois;
        double heure;
        double hauteur;  // degrés
        double azimut;   // degrés depuis le Sud, sans signe
    } chiffres[] = {
        {"Lille, janvier, 5 h", LatitudeLille, 1, 5, -25.34, 87.58},
        {"Lille, janvier, 8 h", LatitudeLille, 1, 8, 1.26, 54.07},
        {"Lille, janvier, 17 h", LatitudeLille, 1, 17, -6.95, 65.46},
        {"Lille, janvier, midi", LatitudeLille, 1, 12, 90 - LatitudeLille - 20.8, 0},
        {"Lille, juin, 4 h", LatitudeLille, 6, 4, 0.665, 127.19},
        {"Nice, décembre, 8 h", LatitudeNice, 12, 8, 3.60, 53.01},
        {"Nice, décembre, midi", LatitudeNice, 12, 12, 90 - LatitudeNice - 23, 0},
    };
    for (const auto& c : chiffres) {
        SCOPED_TRACE(c.quoi);
        const Position p = PositionSoleil(15 * (c.heure - 12), Rad(Déclinaison(c.mois)), Rad(c.latitude), 100);
        EXPECT_NEAR(Deg(p.h), c.hauteur, 0.005);
        EXPECT_NEAR(Deg(p.A), c.azimut, 0.005);
    }
    for (const double latitude : {LatitudeLille, LatitudeNice})
        for (int m = 1; m <= 12; ++m)
            for (int heure = 3; heure <= 21; ++heure) {
                SCOPED_TRACE(std::to_string(latitude) + ", mois " + std::to_string(m) + ", " + std::to_string(heure) + " h");
                const double H = 15.0 * (heure - 12);
                const Soleil s = SoleilClassique(latitude, Déclinaison(m), H);
                const Position p = PositionSoleil(H, Rad(Déclinaison(m)), Rad(latitude), 100);
                EXPECT_NEAR(Deg(p.h), s.hauteur, 1e-9);
                EXPECT_NEAR(Deg(p.A), std::abs(s.azimut), 1e-7);
            }
}

TEST(DiagrammeSolaire, Latitude45TousLesMois)
{
    MesureFixe mesure;
    const DiagrammeSolaire d = Dessine(Entrées(Site45), mesure);
    ASSERT_TRUE(d.complet);
    EXPECT_EQ(d.AngleDébutMin, -105);
    EXPECT_EQ(d.titre, QStringLiteral("Diagramme solaire, projection orthographique"));
    EXPECT_EQ(d.mentions[0].texte, QStringLiteral("Projection orthographique"));
    EXPECT_EQ(d.mentions[1].texte, QStringLiteral("Heures en heure solaire vraie"));

    // Les heures écrites : de 5 h à 19 h, chacune une fois, en Arial 10 non gras.
    QStringList heures;
    for (const TexteAffiché& t : DeGenre<TexteAffiché>(d.affichage))
        if (t.police.Taille == 10) {
            heures << t.texte;
            EXPECT_FALSE(t.police.Gras);
            EXPECT_EQ(t.police.Angle, 0);
            EXPECT_EQ(t.couleur, Couleurs::Bleu);
        }
    QStringList attendues;
    for (int h = 5; h <= 19; ++h)
        attendues << QStringLiteral(" %1h").arg(h);
    EXPECT_EQ(heures, attendues);

    // Juin : du lever (4 h 19) à midi par 5 h, 6 h… : 8 segments de chaque côté.
    const QList<TraitAffiché> juin = TraitsDeCouleur(d.affichage, Couleur(0xFFFF80));
    ASSERT_EQ(juin.size(), 16);
    const GéométrieDiagramme& g = d.géométrie;
    const double R = g.Rayon;
    // Premier point côté Est : le lever, sur l'horizon, à 123,7° du Sud (à droite).
    const PointDessin lever = juin[0].début;
    const double dx = lever.x - g.CentreX, dy = lever.y - g.CentreY;
    EXPECT_NEAR(std::hypot(dx, dy), R, 1e-9);
    EXPECT_GT(dx, 0) << "le matin à droite de l'axe Nord-Sud";
    EXPECT_NEAR(Deg(std::atan2(dx, dy)), 123.70, 0.005);
    // Puis 5 h, à +6,26°.
    const Soleil juin5h = SoleilClassique(45, 23.1, -105);
    EXPECT_NEAR(juin5h.hauteur, 6.26, 0.005);
    EXPECT_LT(Distance(juin[0].fin, PointDuCiel(g, juin5h.hauteur, juin5h.azimut)), 1e-6);
    // Son image côté Ouest.
    EXPECT_NEAR(juin[1].début.x, 2 * g.CentreX - lever.x, 1e-3);
    EXPECT_NEAR(juin[1].début.y, lever.y, 1e-3);
    // Midi sur l'axe, côté Sud, à Rayon × cos(90 − 45 + 23,1).
    const PointDessin midi = juin[14].fin;
    EXPECT_NEAR(midi.x, g.CentreX, 1e-9);
    EXPECT_NEAR(midi.y - g.CentreY, R * std::cos(Rad(90 - 45 + 23.1)), 1e-9);
    EXPECT_NEAR(juin[15].fin.x, juin[14].fin.x, 1e-3) << "les deux moitiés se joignent à midi";
    EXPECT_NEAR(juin[15].fin.y, juin[14].fin.y, 1e-3);

    // Décembre : du lever (7 h 40) à midi par 8 h, où le soleil est à +2,82° : 5 segments
    // de chaque côté.
    const QList<TraitAffiché> décembre = TraitsDeCouleur(d.affichage, Couleur(0x008080));
    ASSERT_EQ(décembre.size(), 10);
    const Soleil décembre8h = SoleilClassique(45, -23, -60);
    EXPECT_NEAR(décembre8h.hauteur, 2.82, 0.005);
    EXPECT_LT(Distance(décembre[0].fin, PointDuCiel(g, décembre8h.hauteur, décembre8h.azimut)), 1e-6);

    // Lignes des heures (bleues, 2 pixels) : pour chaque heure de 5 h à 19 h, un segment de
    // chaque côté entre deux mois voisins de janvier à juin dont l'un au moins a le soleil
    // au-dessus de l'horizon ; mai, bleu lui aussi, du lever à midi, 8 segments de chaque côté.
    int segments = 0;
    for (int H = -105; H <= 105; H += 15)
        for (int m = 2; m <= 6; ++m)
            segments += SoleilClassique(45, Déclinaison(m - 1), H).hauteur >= 0
                        || SoleilClassique(45, Déclinaison(m), H).hauteur >= 0;
    EXPECT_EQ(TraitsDeCouleur(d.affichage, Couleurs::Bleu).size(), 2 * segments + 16);

    // Cercles de hauteur 80° à 0°, pointillés, le dernier est l'horizon.
    const QList<CercleAffiché> cercles = DeGenre<CercleAffiché>(d.affichage);
    ASSERT_EQ(cercles.size(), 9);
    EXPECT_NEAR(cercles[0].rayon, R * std::cos(Rad(80)), 1e-9);
    EXPECT_DOUBLE_EQ(cercles[8].rayon, R);
    for (const CercleAffiché& c : cercles) {
        EXPECT_EQ(c.allure, AllureTrait::Pointillé);
        EXPECT_EQ(c.épaisseur, 1);
        EXPECT_EQ(c.couleur, Couleurs::Bleu);
    }
}

// À Lille et à Nice, tous les mois cochés : rien ne se dessine sous l'horizon, aucune course
// ni ligne des heures ne sort du cercle ; chaque course part du lever, sur l'horizon, et
// passe par chaque heure entière où le soleil est au-dessus de l'horizon (Lille en janvier
// par 8 h, à +1,26° ; Nice en décembre par 8 h, à +3,60°), là où les formules classiques la
// mettent ; chaque heure où un mois a le soleil au-dessus de l'horizon a sa ligne et son
// heure écrite, et une ligne des heures qui passe sous l'horizon s'arrête sur lui.
TEST(DiagrammeSolaire, RienSousLHorizonÀLilleEtÀNice)
{
    const struct {
        const char* site;
        QString données;
        double latitude;
        int premièreHeure, dernièreHeure;
    } cas[] = {
        {"Lille", SiteLille, LatitudeLille, 4, 20},
        {"Nice", SiteNice, LatitudeNice, 5, 19},
    };
    MesureFixe mesure;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.site);
        const DiagrammeSolaire d = Dessine(Entrées(c.données), mesure);
        ASSERT_TRUE(d.complet);
        const GéométrieDiagramme& g = d.géométrie;
        // Les images côté Ouest sont calculées en simple précision : 0,001 pixel près.
        constexpr double Près = 1e-3;
        const auto dansLeCiel = [&](PointDessin p) {
            return std::hypot(p.x - g.CentreX, p.y - g.CentreY) <= g.Rayon + Près;
        };
        // Les sommets de chaque course : le lever, puis chaque heure entière au soleil.
        QList<PointDessin> sommetsAuSoleil;
        for (int m = 1; m <= 12; ++m) {
            SCOPED_TRACE(m);
            const double δ = Déclinaison(m);
            const double H0 = Deg(std::acos(-std::tan(Rad(c.latitude)) * std::tan(Rad(δ))));
            QList<PointDessin> attendus{PointDuCiel(g, 0, SoleilClassique(c.latitude, δ, -H0).azimut)};
            for (int H = -165; H <= 0; H += 15) {
                const Soleil s = SoleilClassique(c.latitude, δ, H);
                if (s.hauteur > 0) {
                    attendus << PointDuCiel(g, s.hauteur, s.azimut);
                    sommetsAuSoleil << attendus.last() << PointDuCiel(g, s.hauteur, -s.azimut);
                }
            }
            const QList<TraitAffiché> course = TraitsDeCouleur(d.affichage, TableMois()[std::size_t(m - 1)].couleur);
            QList<PointDessin> tracés;
            for (qsizetype i = 0; i < course.size(); i += 2) {
                // Mai a la couleur des lignes des heures : ses traits viennent les premiers.
                if (i == 0)
                    tracés << course[i].début;
                tracés << course[i].fin;
                if (tracés.size() == attendus.size())
                    break;
            }
            ASSERT_EQ(tracés.size(), attendus.size());
            for (qsizetype i = 0; i < attendus.size(); ++i)
                EXPECT_LT(Distance(tracés[i], attendus[i]), Près) << "sommet " << i;
            for (const TraitAffiché& t : course) {
                EXPECT_TRUE(dansLeCiel(t.début));
                EXPECT_TRUE(dansLeCiel(t.fin));
            }
        }
        // Lignes des heures : dans le ciel ; un bout est une position de janvier à juin au
        // soleil, ou le point de l'horizon où la ligne est coupée.
        for (const TraitAffiché& t : TraitsDeCouleur(d.affichage, Couleurs::Bleu))
            for (const PointDessin p : {t.début, t.fin}) {
                ASSERT_TRUE(dansLeCiel(p)) << p.x << ", " << p.y;
                const bool surLHorizon = std::abs(std::hypot(p.x - g.CentreX, p.y - g.CentreY) - g.Rayon) < Près;
                const bool sommet = std::any_of(sommetsAuSoleil.begin(), sommetsAuSoleil.end(),
                                                [&](PointDessin s) { return Distance(s, p) < Près; });
                EXPECT_TRUE(surLHorizon || sommet) << p.x << ", " << p.y;
            }
        QStringList heures, attendues;
        for (const TexteAffiché& t : DeGenre<TexteAffiché>(d.affichage))
            if (t.police.Taille == 10)
                heures << t.texte;
        for (int h = c.premièreHeure; h <= c.dernièreHeure; ++h)
            attendues << QStringLiteral(" %1h").arg(h);
        EXPECT_EQ(heures, attendues);
    }
}

TEST(DiagrammeSolaire, PlaceDesHeures)
{
    MesureFixe mesure;
    const DiagrammeSolaire d = Dessine(Entrées(Site45), mesure);
    const double cx = d.géométrie.CentreX;
    int heures = 0;
    for (qsizetype i = 0; i < d.affichage.size(); ++i) {
        const auto* texte = std::get_if<TexteAffiché>(&d.affichage[i]);
        if (!texte || texte->police.Taille != 10)
            continue;
        ++heures;
        const TexteAffiché& t = *texte;
        const int heure = t.texte.trimmed().chopped(1).toInt();
        const double w = 10.0 * t.texte.size();
        const double centre = t.coin.x + w / 2;
        if (heure < 12)
            EXPECT_GT(centre, cx + 1) << "le matin à l'Est : " << heure;
        else if (heure > 12)
            EXPECT_LT(centre, cx - 1) << "l'après-midi à l'Ouest : " << heure;
        else {
            // Le diamètre Nord-Sud passerait sur midi à sa place d'origine, centrée sur lui :
            // midi s'écrit juste à côté, ou, faute de place libre près de son bout, sur une
            // plaque de la couleur du fond qui cache l'axe sous lui.
            const QRectF boîte(QPointF(t.coin.x, t.coin.y), mesure.boîteTexte(t.texte, t.police));
            const auto* plaque = i > 0 ? std::get_if<PolygoneAffiché>(&d.affichage[i - 1]) : nullptr;
            if (plaque && plaque->remplissage == CouleurFond) {
                ASSERT_EQ(plaque->sommets.size(), 4);
                const QRectF dessous(QPointF(plaque->sommets[0].x, plaque->sommets[0].y),
                                     QPointF(plaque->sommets[2].x, plaque->sommets[2].y));
                EXPECT_TRUE(dessous.contains(boîte)) << "la plaque couvre midi";
            } else {
                EXPECT_TRUE(boîte.left() > cx + 1 || boîte.right() < cx - 1) << "l'axe Nord-Sud ne passe pas sur midi";
            }
            EXPECT_LT(std::abs(boîte.center().x() - cx), 2 * boîte.width()) << "midi près de l'axe";
        }
    }
    EXPECT_EQ(heures, 15);
}

TEST(DiagrammeSolaire, ÉtiquettesDuSite)
{
    struct Cas {
        QString altitude, données;
        QStringList textes;
    };
    const QList<Cas> cas = {
        {"152", "Lyon;x;4.85;45.76",
         {"Lyon", "Altitude : 152 m", "Latitude : 45.76° N", "Longitude : 4.85° E"}},
        {"12.5", "Nantes;;-1.55;47.22",
         {"Nantes", "Altitude : 12.5 m", "Latitude : 47.22° N", "Longitude : 1.55° O"}},
        {"", "Greenwich;a;0;51.48", {"Greenwich", "Altitude : 0 m", "Latitude : 51.48° N", "Longitude : 0°"}},
    };
    MesureFixe mesure;
    for (const Cas& c : cas) {
        EntréesDiagramme e = Entrées(c.données);
        e.altitudeSite = c.altitude;
        const DiagrammeSolaire d = Dessine(e, mesure);
        ASSERT_TRUE(d.complet) << c.données.toStdString();
        ASSERT_TRUE(d.site);
        const double haut0 = d.géométrie.CentreY - 1.25 * d.géométrie.Rayon;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(d.étiquettes[i].texte, c.textes[i]);
            EXPECT_EQ(d.étiquettes[i].gauche, 10);
            EXPECT_DOUBLE_EQ(d.étiquettes[i].haut, haut0 + i * (13 + 5));
        }
    }
}

// Sans position, le diagramme de la latitude 45° : sans commune, « aucun site choisi » ;
// avec la commune que montre la feuille mais sans ses coordonnées (un dessin ancien laisse
// la longitude et la latitude vides : jamais lues 0°, l'équateur), les étiquettes disent
// que ses coordonnées manquent et que la latitude est supposée. Le titre reste le titre
// court du diagramme, qui se lit entier dans sa barre.
TEST(DiagrammeSolaire, SansSiteLaLatitude45)
{
    const QString titre = QStringLiteral("Diagramme solaire, projection orthographique");
    const struct {
        QString données, commune, commune0, altitude1;
    } cas[] = {
        {QString(), QString(), QStringLiteral("Aucun site choisi"), QStringLiteral("Altitude : inconnue")},
        {QStringLiteral("Lyon;x;4.85"), QString(), QStringLiteral("Aucun site choisi"),
         QStringLiteral("Altitude : inconnue")},
        {QString(), QStringLiteral("Brest"), QStringLiteral("Brest : coordonnées manquantes"),
         QStringLiteral("Altitude : 152 m")},
        {QStringLiteral("Brest;29200;;"), QStringLiteral("Brest"), QStringLiteral("Brest : coordonnées manquantes"),
         QStringLiteral("Altitude : 152 m")},
        {QStringLiteral("Brest;29200;-4.48628; "), QStringLiteral("Brest "),
         QStringLiteral("Brest : coordonnées manquantes"), QStringLiteral("Altitude : 152 m")},
    };
    MesureFixe mesure;
    const DiagrammeSolaire à45 = Dessine(Entrées(Site45), mesure);
    for (const auto& c : cas) {
        SCOPED_TRACE(c.données.toStdString() + " | " + c.commune.toStdString());
        EntréesDiagramme e = Entrées(c.données);
        e.communeSite = c.commune;
        const DiagrammeSolaire sans = Dessine(e, mesure);
        EXPECT_FALSE(sans.site);
        ASSERT_TRUE(sans.complet);
        EXPECT_EQ(sans.titre, titre);
        EXPECT_EQ(sans.étiquettes[0].texte, c.commune0);
        EXPECT_EQ(sans.étiquettes[1].texte, c.altitude1);
        EXPECT_EQ(sans.étiquettes[2].texte, QStringLiteral("Latitude supposée : 45° N"));
        EXPECT_EQ(sans.étiquettes[3].texte, QStringLiteral("Longitude : inconnue"));
        // Le même tracé qu'un site à 45°.
        EXPECT_EQ(TraitsDeCouleur(sans.affichage, Couleur(0xFFFF80)), TraitsDeCouleur(à45.affichage, Couleur(0xFFFF80)));
    }
}

TEST(DiagrammeSolaire, AucunMoisCoché)
{
    MesureFixe mesure;
    EntréesDiagramme e = Entrées(Site45, false);
    e.masquesOrientés[0] = "20";
    e.masquesOrientés[1] = "20";
    const DiagrammeSolaire d = Dessine(e, mesure);
    ASSERT_TRUE(d.complet);
    EXPECT_EQ(d.AngleDébutMin, 0);
    EXPECT_EQ(DeGenre<CercleAffiché>(d.affichage).size(), 9);
    EXPECT_EQ(DeGenre<PolygoneAffiché>(d.affichage).size(), 2) << "le masque et la pointe du Nord";
    EXPECT_EQ(DeGenre<TexteAffiché>(d.affichage).size(), 16) << "seulement la rose";
    for (const TraitAffiché& t : DeGenre<TraitAffiché>(d.affichage))
        EXPECT_EQ(t.bout, BoutTrait::Plat) << "aucune course ni ligne des heures";
    EXPECT_EQ(d.étiquettes[0].texte, QStringLiteral("Essai"));
}

TEST(DiagrammeSolaire, OrdreDuTracé)
{
    MesureFixe mesure;
    EntréesDiagramme e = Entrées(Site45);
    e.masquesOrientés[10] = "30";
    e.masquesOrientés[11] = "30";
    const DiagrammeSolaire d = Dessine(e, mesure);
    // Masques, cercles, rose (trait du Nord en premier), courses, lignes des heures.
    ASSERT_TRUE(std::holds_alternative<PolygoneAffiché>(d.affichage[0]));
    EXPECT_EQ(std::get<PolygoneAffiché>(d.affichage[0]).remplissage, RVB(211, 211, 211));
    for (int i = 1; i <= 9; ++i)
        EXPECT_TRUE(std::holds_alternative<CercleAffiché>(d.affichage[i])) << i;
    EXPECT_EQ(std::get<TraitAffiché>(d.affichage[10]).épaisseur, 2);
    int premierJanvier = -1;
    for (int i = 0; i < d.affichage.size() && premierJanvier < 0; ++i)
        if (const auto* t = std::get_if<TraitAffiché>(&d.affichage[i]); t && t->couleur == Couleur(0x000040))
            premierJanvier = i;
    const int dernierTexteRose = 10 + 8 + 1 + 16; // 8 diamètres, la pointe, 16 libellés
    EXPECT_EQ(premierJanvier, dernierTexteRose);
    EXPECT_TRUE(std::holds_alternative<TexteAffiché>(d.affichage.last()));
}

TEST(DiagrammeSolaire, OrientationTourneToutEnsemble)
{
    MesureFixe mesure;
    Grille feuille(73, 2, 1, 1);
    MasquesLointains::RemplitParDéfaut(feuille, "20\r\n20\r\n");
    EntréesDiagramme e = Entrées(Site45);
    e.orientation = 50;
    e.masquesOrientés = MasquesLointains::Tourne(feuille, e.orientation);
    const DiagrammeSolaire d = Dessine(e, mesure);
    const QList<PolygoneAffiché> masques = DeGenre<PolygoneAffiché>(d.affichage);
    ASSERT_GE(masques.size(), 1);
    // Le secteur du Nord (directions 1 et 2 de la feuille) passe de 90°–85° à 95°–90° à
    // l'écran : 5° plus loin dans le sens inverse des aiguilles d'une montre.
    const PointDessin o = masques[0].sommets[0];
    const double angle = Deg(std::atan2(-(o.y - d.géométrie.CentreY), o.x - d.géométrie.CentreX));
    EXPECT_NEAR(angle, 95, 1e-6);
    // Le Sud des courses est tourné de même : midi de juin à 5° à droite du bas.
    const PointDessin midi = TraitsDeCouleur(d.affichage, Couleur(0xFFFF80))[14].fin;
    EXPECT_NEAR(Deg(std::atan2(midi.x - d.géométrie.CentreX, midi.y - d.géométrie.CentreY)), 5, 1e-6);
}

TEST(DiagrammeSolaire, AuDelàDuCerclePolaire)
{
    MesureFixe mesure;
    const DiagrammeSolaire d = Dessine(Entrées(QStringLiteral("Nord;x;20;80")), mesure);
    // Janvier n'a pas de lever à 80° : le tracé s'arrête avant lui.
    EXPECT_FALSE(d.complet);
    EXPECT_TRUE(d.titre.isEmpty());
    EXPECT_EQ(DeGenre<CercleAffiché>(d.affichage).size(), 9);
    EXPECT_TRUE(TraitsDeCouleur(d.affichage, Couleur(0x000040)).isEmpty());

    // Avril se lève à 80° ; novembre non : avril reste tracé, le tracé s'arrête à novembre.
    EntréesDiagramme e = Entrées(QStringLiteral("Nord;x;20;80"), false);
    e.moisCochés[3] = true;
    e.moisCochés[10] = true;
    const DiagrammeSolaire partiel = Dessine(e, mesure);
    EXPECT_FALSE(partiel.complet);
    EXPECT_FALSE(TraitsDeCouleur(partiel.affichage, Couleur(0x008000)).isEmpty());
    EXPECT_TRUE(TraitsDeCouleur(partiel.affichage, Couleurs::Bleu).isEmpty()) << "pas de ligne des heures";
}

TEST(DiagrammeSolaire, ImageTropPetite)
{
    MesureFixe mesure;
    EntréesDiagramme e = Entrées(Site45);
    e.largeurImage = 160;
    const DiagrammeSolaire d = Dessine(e, mesure);
    EXPECT_TRUE(d.affichage.isEmpty());
    EXPECT_FALSE(d.complet);
}

} // namespace essai_diagramme_solaire
