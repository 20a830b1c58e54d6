#include "sunpath/place_heures.h"

#include "sunpath/dessin_masques.h"
#include "sunpath/mesure_textes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <variant>

namespace {

// Pixels de dégagement entre une ligne (ou un texte) et une heure.
constexpr double Dégagement = 1;
// Pas du parcours d'une ligne ou d'un cercle pendant qu'on le reporte sur la carte ; la
// marge l'élargit de sa moitié, pour qu'aucun point entre deux pas n'échappe.
constexpr double PasReport = 0.5;
// Écart, en pixels, entre deux places essayées sur un même tour autour du bout d'une ligne.
constexpr double PasTour = 1.5;
// Une heure sans plaque reste à moins de trois hauteurs de son encre du bout de sa ligne.
constexpr double ProcheFacteur = 6;
// Marge de la plaque autour de l'encre d'une heure, en pixels.
constexpr double MargePlaque = 2;

// Épaisseur peinte d'un trait : les pointillés et les tirets le sont sur un pixel.
double ÉpaisseurPeinte(AllureTrait allure, double épaisseur)
{
    return allure == AllureTrait::Plein ? épaisseur : 1.0;
}

// Boîte englobante d'un texte écrit depuis son coin et tourné autour de lui de l'angle de sa
// police (sens inverse des aiguilles d'une montre à l'écran, y vers le bas).
QRectF BoîteTournée(PointDessin coin, QSizeF taille, double angleDegrés)
{
    const double a = angleDegrés * std::numbers::pi / 180;
    const double c = std::cos(a), s = std::sin(a);
    double xMin = coin.x, xMax = coin.x, yMin = coin.y, yMax = coin.y;
    for (const auto& [u, v] : {std::pair{taille.width(), 0.0}, std::pair{0.0, taille.height()},
                               std::pair{taille.width(), taille.height()}}) {
        const double x = coin.x + u * c + v * s;
        const double y = coin.y - u * s + v * c;
        xMin = std::min(xMin, x);
        xMax = std::max(xMax, x);
        yMin = std::min(yMin, y);
        yMax = std::max(yMax, y);
    }
    return QRectF(QPointF(xMin, yMin), QPointF(xMax, yMax));
}

bool MêmeCôté(PointDessin a, PointDessin b, PointDessin c, PointDessin d)
{
    return (a == c && b == d) || (a == d && b == c);
}

} // namespace

PlaceHeures::PlaceHeures(double largeur, double hauteur, double hauteurCachée, const ListeAffichage& tracé,
                         const MesureTextes& mesure)
    : m_largeur(std::max(0, int(std::ceil(largeur))))
    , m_hauteur(std::max(0, int(std::ceil(hauteur))))
    , m_basVisible(hauteur - std::max(0.0, hauteurCachée))
    , m_occupé(std::size_t(m_largeur) * std::size_t(m_hauteur), 0)
{
    // Les côtés des masques que deux secteurs voisins partagent ne se voient pas : seul le
    // contour d'une suite de secteurs est une ligne.
    QList<std::pair<PointDessin, PointDessin>> côtésMasques;
    for (const ÉlémentAffiché& e : tracé)
        if (const auto* p = std::get_if<PolygoneAffiché>(&e); p && p->remplissage == CouleurMasques)
            for (qsizetype i = 0; i < p->sommets.size(); ++i)
                côtésMasques.append({p->sommets[i], p->sommets[(i + 1) % p->sommets.size()]});

    for (const ÉlémentAffiché& e : tracé) {
        if (const auto* t = std::get_if<TraitAffiché>(&e)) {
            marqueSegment(t->début, t->fin, ÉpaisseurPeinte(t->allure, t->épaisseur) / 2 + Dégagement);
        } else if (const auto* c = std::get_if<CercleAffiché>(&e)) {
            marqueCercle(c->centre, c->rayon, ÉpaisseurPeinte(c->allure, c->épaisseur) / 2 + Dégagement);
        } else if (const auto* p = std::get_if<PolygoneAffiché>(&e)) {
            if (p->remplissage != CouleurMasques) {
                // Une pointe de flèche : pleine, rien ne s'écrit dessus.
                QRectF boîte;
                for (const PointDessin& s : p->sommets)
                    boîte |= QRectF(s.x, s.y, 0, 0).adjusted(-0.5, -0.5, 0.5, 0.5);
                ajouteBoîte(boîte);
            }
        } else if (const auto* x = std::get_if<TexteAffiché>(&e)) {
            ajouteBoîte(BoîteTournée(x->coin, mesure.boîteTexte(x->texte, x->police), x->police.Angle));
        }
    }
    for (qsizetype i = 0; i < côtésMasques.size(); ++i) {
        const auto& [a, b] = côtésMasques[i];
        bool partagé = false;
        for (qsizetype j = 0; j < côtésMasques.size() && !partagé; ++j)
            partagé = j != i && MêmeCôté(a, b, côtésMasques[j].first, côtésMasques[j].second);
        if (!partagé)
            marqueSegment(a, b, 0.5 + Dégagement);
    }
    cumule();
}

void PlaceHeures::ajouteBoîte(const QRectF& boîte)
{
    m_boîtes.append(boîte.adjusted(-Dégagement, -Dégagement, Dégagement, Dégagement));
}

void PlaceHeures::marquePoint(double x, double y, double marge)
{
    const int x0 = std::max(0, int(std::floor(x - marge)));
    const int x1 = std::min(m_largeur - 1, int(std::floor(x + marge)));
    const int y0 = std::max(0, int(std::floor(y - marge)));
    const int y1 = std::min(m_hauteur - 1, int(std::floor(y + marge)));
    for (int j = y0; j <= y1; ++j)
        for (int i = x0; i <= x1; ++i)
            m_occupé[std::size_t(j) * std::size_t(m_largeur) + std::size_t(i)] = 1;
}

void PlaceHeures::marqueSegment(PointDessin a, PointDessin b, double marge)
{
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y))
        return;
    const double longueur = std::hypot(b.x - a.x, b.y - a.y);
    const int pas = std::max(1, int(std::ceil(longueur / PasReport)));
    for (int k = 0; k <= pas; ++k) {
        const double t = double(k) / pas;
        marquePoint(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), marge + PasReport / 2);
    }
}

void PlaceHeures::marqueCercle(PointDessin centre, double rayon, double marge)
{
    if (!(rayon > 0) || !std::isfinite(rayon))
        return;
    const int pas = std::max(8, int(std::ceil(2 * std::numbers::pi * rayon / PasReport)));
    for (int k = 0; k < pas; ++k) {
        const double a = 2 * std::numbers::pi * k / pas;
        marquePoint(centre.x + rayon * std::cos(a), centre.y + rayon * std::sin(a), marge + PasReport / 2);
    }
}

void PlaceHeures::cumule()
{
    const std::size_t l = std::size_t(m_largeur) + 1;
    m_cumul.assign(l * (std::size_t(m_hauteur) + 1), 0);
    for (int j = 0; j < m_hauteur; ++j) {
        long long ligne = 0;
        for (int i = 0; i < m_largeur; ++i) {
            ligne += m_occupé[std::size_t(j) * std::size_t(m_largeur) + std::size_t(i)];
            m_cumul[(std::size_t(j) + 1) * l + std::size_t(i) + 1] = m_cumul[std::size_t(j) * l + std::size_t(i) + 1] + ligne;
        }
    }
}

long long PlaceHeures::occupés(int x0, int y0, int x1, int y1) const
{
    const std::size_t l = std::size_t(m_largeur) + 1;
    const auto c = [&](int x, int y) { return m_cumul[std::size_t(y) * l + std::size_t(x)]; };
    return c(x1 + 1, y1 + 1) - c(x0, y1 + 1) - c(x1 + 1, y0) + c(x0, y0);
}

bool PlaceHeures::visible(const QRectF& boîte) const
{
    return boîte.left() >= Dégagement && boîte.top() >= Dégagement && boîte.right() <= m_largeur - Dégagement
           && boîte.bottom() <= m_basVisible - Dégagement;
}

bool PlaceHeures::surUnTexte(const QRectF& boîte) const
{
    return std::any_of(m_boîtes.begin(), m_boîtes.end(), [&](const QRectF& b) { return b.intersects(boîte); });
}

bool PlaceHeures::libre(const QRectF& boîte) const
{
    if (m_largeur == 0 || m_hauteur == 0 || !visible(boîte))
        return false;
    const int x0 = std::clamp(int(std::floor(boîte.left())), 0, m_largeur - 1);
    const int x1 = std::clamp(int(std::floor(boîte.right())), 0, m_largeur - 1);
    const int y0 = std::clamp(int(std::floor(boîte.top())), 0, m_hauteur - 1);
    const int y1 = std::clamp(int(std::floor(boîte.bottom())), 0, m_hauteur - 1);
    return occupés(x0, y0, x1, y1) == 0 && !surUnTexte(boîte);
}

bool PlaceHeures::plusPrèsDAutreBout(QPointF point, PointDessin bout) const
{
    const double àSonBout = std::hypot(point.x() - bout.x, point.y() - bout.y);
    return std::any_of(m_bouts.begin(), m_bouts.end(), [&](PointDessin b) {
        return !(b == bout) && std::hypot(point.x() - b.x, point.y() - b.y) < àSonBout;
    });
}

template <typename Accepte>
std::optional<PointDessin> PlaceHeures::cherche(const QRectF& encre, QPointF centre, double a0, double rayon,
                                                Accepte accepte) const
{
    const QPointF milieu = encre.center();
    for (double d = 1; d <= rayon; d += 1) {
        const int n = std::max(8, int(std::ceil(2 * std::numbers::pi * d / PasTour)));
        const double pas = 2 * std::numbers::pi / n;
        for (int k = 0; k <= n / 2; ++k) {
            for (const int signe : {1, -1}) {
                if (signe < 0 && (k == 0 || 2 * k == n))
                    continue;
                const double a = a0 + signe * k * pas;
                const PointDessin coin{centre.x() + d * std::cos(a) - milieu.x(), centre.y() + d * std::sin(a) - milieu.y()};
                if (accepte(coin))
                    return coin;
            }
        }
    }
    return std::nullopt;
}

PlaceHeures::Place PlaceHeures::place(const QRectF& encre, PointDessin bout, PointDessin avant,
                                      PointDessin coinOrigine)
{
    const auto encreEn = [&](PointDessin coin) { return encre.translated(coin.x, coin.y); };
    const auto plaqueEn = [&](PointDessin coin) {
        return encreEn(coin).adjusted(-MargePlaque, -MargePlaque, MargePlaque, MargePlaque);
    };
    Place p{coinOrigine, std::nullopt};
    if (libre(encreEn(coinOrigine))) {
        ajouteBoîte(encreEn(p.coin));
        return p;
    }
    // Une place libre près du bout de la ligne, et plus près de lui que de tout autre.
    const double dx = bout.x - avant.x, dy = bout.y - avant.y;
    const double a0 = (dx == 0 && dy == 0) ? 0 : std::atan2(dy, dx);
    const std::optional<PointDessin> proche =
        cherche(encre, QPointF(bout.x, bout.y), a0, ProcheFacteur * encre.height(), [&](PointDessin coin) {
            const QRectF b = encreEn(coin);
            return libre(b) && !plusPrèsDAutreBout(b.center(), bout);
        });
    if (proche) {
        p.coin = *proche;
        ajouteBoîte(encreEn(p.coin));
        return p;
    }
    // Sur une plaque, au plus près de la place d'origine, sans couvrir de texte.
    const QPointF origine = encreEn(coinOrigine).center();
    const auto sansTexte = [&](PointDessin coin) {
        const QRectF b = plaqueEn(coin);
        return visible(b) && !surUnTexte(b);
    };
    if (sansTexte(coinOrigine))
        p.coin = coinOrigine;
    else if (const std::optional<PointDessin> c =
                 cherche(encre, origine, a0, std::max(m_largeur, m_hauteur), sansTexte))
        p.coin = *c;
    p.plaque = plaqueEn(p.coin);
    ajouteBoîte(*p.plaque);
    return p;
}
