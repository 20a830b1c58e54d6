#include "core/ui/surface_image.h"

#include "core/ui/couleur_qt.h"
#include "core/ui/police_qt.h"

#include <QBrush>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QStringList>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <numbers>

namespace {

constexpr double DeuxPi = 2 * std::numbers::pi;

// Au-delà de cette distance en pixels (27 bits), une coordonnée ne se dessine pas : la
// figure est laissée de côté plutôt que tracée faux.
constexpr double LimitePixels = 134217727.0;

// Nombre d'images gardées en mémoire ; au-delà, la réserve repart de zéro.
constexpr int ImagesGardées = 8;

bool Dessinables(std::initializer_list<double> valeurs)
{
    return std::all_of(valeurs.begin(), valeurs.end(),
                       [](double v) { return std::isfinite(v) && std::abs(v) <= LimitePixels; });
}

double PixelProche(double twips)
{
    return std::floor(twips / TwipsParPixel + 0.5);
}

// Lignes d'un texte (retours chariot et sauts de ligne) ; un texte vide fait une ligne.
QStringList Lignes(const QString& texte)
{
    if (!texte.contains(u'\r') && !texte.contains(u'\n'))
        return {texte};
    QString t = texte;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    return t.split(u'\n');
}

// Nombre de lignes d'un texte, comme `Lignes` les découpe.
qsizetype NombreLignes(const QString& texte)
{
    qsizetype n = 1;
    const qsizetype taille = texte.size();
    for (qsizetype i = 0; i < taille; ++i) {
        const QChar c = texte.at(i);
        if (c == u'\n' || (c == u'\r' && (i + 1 >= taille || texte.at(i + 1) != u'\n')))
            ++n;
    }
    return n;
}

// Le chemin d'un cercle, d'un arc ou d'un secteur de centre `centre` et de rayons rx, ry
// (pixels) ; rien quand un angle dépasse un tour. `fermé` dit si la figure se remplit.
std::optional<QPainterPath> CheminCercle(QPointF centre, double rx, double ry, std::optional<double> début,
                                         std::optional<double> fin, bool* fermé)
{
    const QRectF cadre(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
    QPainterPath chemin;
    *fermé = false;
    if (!début && !fin) {
        chemin.addEllipse(cadre);
        *fermé = true;
        return chemin;
    }
    double a = début.value_or(0.0);
    double b = fin.value_or(DeuxPi);
    constexpr double tolérance = 1e-9;
    if (!std::isfinite(a) || !std::isfinite(b) || std::abs(a) > DeuxPi + tolérance
        || std::abs(b) > DeuxPi + tolérance)
        return std::nullopt; // un arc de plus d'un tour ne se trace pas
    const bool rayonDébut = a < 0, rayonFin = b < 0;
    a = std::abs(a);
    b = std::abs(b);
    double balayage = b - a;
    if (balayage <= 0)
        balayage += DeuxPi; // début et fin confondus : l'ellipse entière
    const QPointF départ(centre.x() + rx * std::cos(a), centre.y() - ry * std::sin(a));
    if (rayonDébut) {
        chemin.moveTo(centre);
        chemin.lineTo(départ);
    } else {
        chemin.moveTo(départ);
    }
    chemin.arcTo(cadre, a * 180 / std::numbers::pi, balayage * 180 / std::numbers::pi);
    if (rayonFin)
        chemin.lineTo(centre);
    if (rayonDébut && rayonFin) {
        chemin.closeSubpath();
        *fermé = true;
    }
    return chemin;
}

// Rayon au-delà duquel un cercle se trace directement plutôt que par un tampon (pixels).
constexpr double RayonMaximalTampon = 48;
// Nombre de tampons gardés ; au-delà, la réserve repart de zéro.
constexpr int TamponsGardés = 2048;
// Polices gardées avec leurs mesures.
constexpr int PolicesGardées = 4;
constexpr int LargeursGardées = 8192;

void Ajoute(QByteArray& clé, const void* valeur, std::size_t taille)
{
    clé.append(static_cast<const char*>(valeur), qsizetype(taille));
}

Qt::BrushStyle MotifQt(StyleRemplissage s)
{
    switch (s) {
    case StyleRemplissage::Plein: return Qt::SolidPattern;
    case StyleRemplissage::Transparent: return Qt::NoBrush;
    case StyleRemplissage::Horizontal: return Qt::HorPattern;
    case StyleRemplissage::Vertical: return Qt::VerPattern;
    case StyleRemplissage::DiagonaleMontante: return Qt::BDiagPattern;     // « / »
    case StyleRemplissage::DiagonaleDescendante: return Qt::FDiagPattern;  // « \ »
    case StyleRemplissage::Croix: return Qt::CrossPattern;
    case StyleRemplissage::CroixDiagonale: return Qt::DiagCrossPattern;
    }
    return Qt::NoBrush;
}

} // namespace

// Le peintre d'un tracé : celui du lot en cours, sinon un peintre ouvert le temps du
// tracé. La surface est signalée modifiée à la fin du tracé, ou à la fin du lot.
class SurfaceImage::Peintre {
public:
    explicit Peintre(SurfaceImage& s) : m_surface(s)
    {
        if (s.m_lot > 0) {
            if (!s.m_peintre) {
                s.m_peintre = std::make_unique<QPainter>(&s.m_image);
                prépare(*s.m_peintre);
            }
            m_peintre = s.m_peintre.get();
        } else {
            m_propre.emplace(&s.m_image);
            prépare(*m_propre);
            m_peintre = &*m_propre;
        }
    }
    ~Peintre()
    {
        if (m_propre) {
            m_propre->end();
            m_surface.oublieOutils();
        }
        if (m_surface.m_lot > 0)
            m_surface.m_modifiéeDansLot = true;
        else
            m_surface.modifiée();
    }
    QPainter& operator*() { return *m_peintre; }
    QPainter* operator->() { return m_peintre; }

private:
    void prépare(QPainter& p)
    {
        p.setRenderHint(QPainter::Antialiasing, false);
        if (m_surface.m_bande)
            p.setClipRect(*m_surface.m_bande);
        m_surface.oublieOutils();
    }

    SurfaceImage& m_surface;
    std::optional<QPainter> m_propre;
    QPainter* m_peintre = nullptr;
};

SurfaceImage::SurfaceImage(int largeurPixels, int hauteurPixels)
    : m_image(std::max(1, largeurPixels), std::max(1, hauteurPixels), QImage::Format_RGB32)
{
    m_image.fill(CouleurQt(couleurFond));
}

SurfaceImage::SurfaceImage(uchar* pixels, const QImage& format, const QRect& bande)
    : m_image(pixels, format.width(), format.height(), format.bytesPerLine(), format.format())
    , m_lot(1)
    , m_bande(bande)
{
}

SurfaceImage::~SurfaceImage()
{
    m_bandes.clear();
    m_bandesGardées.clear();
    m_peintre.reset();
}

int SurfaceImage::bandesConseillées() const
{
    if (m_bandesFixées > 0)
        return m_bandesFixées;
    // Des bandes d'au moins 64 lignes, une par cœur, huit au plus.
    return std::clamp(std::min(QThread::idealThreadCount(), m_image.height() / 64), 1, 8);
}

QList<SurfaceDessin*> SurfaceImage::partageEnBandes(int nombre)
{
    m_bandes.clear();
    m_peintre.reset();
    oublieOutils();
    const int hauteur = m_image.height();
    nombre = std::clamp(nombre, 1, hauteur);
    // Les bandes peignent les pixels de cette image, qui ne doit donc pas être partagée.
    uchar* pixels = m_image.bits();
    // Les bandes du partage précédent resservent, avec leurs polices et leurs tampons,
    // quand elles peignaient déjà ces pixels-là.
    const bool mêmesBandes = m_bandesGardées.size() == std::size_t(nombre)
                             && m_bandesGardées.front()->m_image.constBits() == pixels
                             && m_bandesGardées.front()->m_image.size() == m_image.size()
                             && m_bandesGardées.front()->m_image.bytesPerLine() == m_image.bytesPerLine();
    if (!mêmesBandes)
        m_bandesGardées.clear();
    QList<SurfaceDessin*> bandes;
    for (int i = 0; i < nombre; ++i) {
        std::unique_ptr<SurfaceImage> bande;
        if (mêmesBandes) {
            bande = std::move(m_bandesGardées[std::size_t(i)]);
            bande->m_zone = QRect();
        } else {
            const int haut = hauteur * i / nombre, bas = hauteur * (i + 1) / nombre;
            bande.reset(new SurfaceImage(pixels, m_image, QRect(0, haut, m_image.width(), bas - haut)));
        }
        bande->reprendÉtat(*this);
        bandes.append(bande.get());
        m_bandes.push_back(std::move(bande));
    }
    m_bandesGardées.clear();
    return bandes;
}

void SurfaceImage::rassembleBandes()
{
    if (m_bandes.empty())
        return;
    reprendÉtat(*m_bandes.front());
    for (const auto& bande : m_bandes) {
        m_zone |= bande->m_zone;
        bande->m_peintre.reset();
        bande->oublieOutils();
    }
    m_bandesGardées = std::move(m_bandes);
    m_bandes.clear();
    if (m_lot > 0)
        m_modifiéeDansLot = true;
    else
        modifiée();
}

void SurfaceImage::redimensionne(int largeurPixels, int hauteurPixels)
{
    const int l = std::max(1, largeurPixels);
    const int h = std::max(1, hauteurPixels);
    if (l == m_image.width() && h == m_image.height())
        return;
    m_bandes.clear();
    m_bandesGardées.clear();
    m_peintre.reset();
    QImage nouvelle(l, h, QImage::Format_RGB32);
    nouvelle.fill(CouleurQt(couleurFond));
    {
        QPainter peintre(&nouvelle);
        peintre.setCompositionMode(QPainter::CompositionMode_Source);
        peintre.drawImage(0, 0, m_image);
    }
    m_image = std::move(nouvelle);
    modifiée();
}

QPointF SurfaceImage::versPixels(PointDessin p) const
{
    const PointDessin t = versTwips(p);
    return {PixelProche(t.x), PixelProche(t.y)};
}

void SurfaceImage::commenceLot()
{
    ++m_lot;
}

void SurfaceImage::termineLot()
{
    if (m_lot <= 0 || --m_lot > 0)
        return;
    m_peintre.reset();
    oublieOutils();
    if (m_modifiéeDansLot) {
        m_modifiéeDansLot = false;
        modifiée();
    }
}

std::optional<SurfaceDessin::ZoneTwips> SurfaceImage::zoneVisible() const
{
    if (échelleUtilisateur())
        return std::nullopt;
    const QRect zone = zonePeinte();
    return ZoneTwips{zone.left() * TwipsParPixel, zone.top() * TwipsParPixel, (zone.right() + 1) * TwipsParPixel,
                     (zone.bottom() + 1) * TwipsParPixel};
}

void SurfaceImage::touche(const QRectF& pixels, double marge)
{
    const double m = marge + 2;
    const QRect zone = pixels.normalized().adjusted(-m, -m, m + 1, m + 1).toAlignedRect() & m_image.rect();
    m_zone |= zone;
}

void SurfaceImage::recopie(const QImage& source, const QRect& zone)
{
    const QRect z = zone & m_image.rect() & source.rect();
    if (z.isEmpty())
        return;
    m_bandes.clear();
    m_peintre.reset();
    oublieOutils();
    QPainter peintre(&m_image);
    peintre.setCompositionMode(QPainter::CompositionMode_Source);
    peintre.drawImage(z.topLeft(), source, z);
}

void SurfaceImage::recopieDans(const QImage& source, const QPolygon& pièce, const QRect& zone)
{
    QRect z = pièce.boundingRect().adjusted(-1, -1, 1, 1) & m_image.rect() & source.rect();
    if (!zone.isNull())
        z &= zone;
    if (z.isEmpty() || pièce.size() < 3)
        return;
    QPainterPath découpe;
    découpe.setFillRule(Qt::OddEvenFill);
    découpe.addPolygon(QPolygonF(pièce));
    QPainter peintre(&m_image);
    peintre.setRenderHint(QPainter::Antialiasing, false);
    peintre.setCompositionMode(QPainter::CompositionMode_Source);
    peintre.setClipRect(z);
    peintre.setClipPath(découpe, Qt::IntersectClip);
    peintre.drawImage(z.topLeft(), source, z);
}

void SurfaceImage::remplaceImage(const QImage& image)
{
    m_bandes.clear();
    m_bandesGardées.clear();
    m_peintre.reset();
    oublieOutils();
    m_image = image;
}

void SurfaceImage::modifiée()
{
    if (m_modifiée)
        m_modifiée();
}

void SurfaceImage::oublieOutils()
{
    m_modePosé.reset();
    m_plumePosée.reset();
    m_brossePosée.reset();
}

void SurfaceImage::préparePeintre(QPainter& peintre)
{
    // Tracés nets, pixel par pixel, comme la zone d'image d'origine.
    if (m_modePosé == modeTracé)
        return;
    m_modePosé = modeTracé;
    switch (modeTracé) {
    case ModeTracé::Copie: peintre.setCompositionMode(QPainter::CompositionMode_SourceOver); break;
    case ModeTracé::OuExclusif: peintre.setCompositionMode(QPainter::RasterOp_SourceXorDestination); break;
    case ModeTracé::Inversion: peintre.setCompositionMode(QPainter::RasterOp_NotDestination); break;
    }
}

void SurfaceImage::posePlume(QPainter& peintre, Couleur c)
{
    const CléPlume clé{c, épaisseur, styleTrait};
    if (m_plumePosée == clé)
        return;
    m_plumePosée = clé;
    peintre.setPen(stylo(c));
}

void SurfaceImage::poseBrosse(QPainter& peintre, bool fermé)
{
    std::optional<CléBrosse> clé;
    if (fermé && styleRemplissage != StyleRemplissage::Transparent)
        clé = CléBrosse{couleurRemplissage, styleRemplissage};
    if (m_brossePosée == clé)
        return;
    m_brossePosée = clé;
    peintre.setBrush(clé ? brosseRemplissage() : QBrush(Qt::NoBrush));
}

QPen SurfaceImage::stylo(Couleur c) const
{
    if (styleTrait == StyleTrait::Invisible)
        return QPen(Qt::NoPen);
    QPen p(CouleurQt(c));
    if (épaisseur > 1) {
        // Un trait large est toujours plein, à bouts et jointures ronds.
        p.setWidth(épaisseur);
        p.setCapStyle(Qt::RoundCap);
        p.setJoinStyle(Qt::RoundJoin);
        return p;
    }
    p.setWidth(1);
    p.setCosmetic(true);
    p.setJoinStyle(Qt::MiterJoin);
    switch (styleTrait) {
    case StyleTrait::Tirets: p.setDashPattern({18, 6}); break;
    case StyleTrait::Points: p.setDashPattern({3, 3}); break;
    case StyleTrait::TiretPoint: p.setDashPattern({9, 6, 3, 6}); break;
    case StyleTrait::TiretPointPoint: p.setDashPattern({9, 3, 3, 3, 3, 3}); break;
    default: break;
    }
    // Trait plein : les deux bouts sont tracés ; en pointillés, chaque motif a sa longueur exacte.
    p.setCapStyle(p.style() == Qt::SolidLine ? Qt::SquareCap : Qt::FlatCap);
    return p;
}

QBrush SurfaceImage::brosseRemplissage() const
{
    const Qt::BrushStyle motif = MotifQt(styleRemplissage);
    if (motif == Qt::NoBrush)
        return QBrush(Qt::NoBrush);
    return QBrush(CouleurQt(couleurRemplissage), motif);
}

bool SurfaceImage::horsImage(double gauche, double haut, double droite, double bas, double marge) const
{
    const QRect zone = zonePeinte();
    return droite + marge < zone.left() || bas + marge < zone.top() || gauche - marge > zone.right() + 1
        || haut - marge > zone.bottom() + 1;
}

void SurfaceImage::traceEfface()
{
    // L'image est remplie hors de tout peintre ; celui du lot se rouvrira au tracé suivant.
    m_bandes.clear();
    m_peintre.reset();
    m_image.fill(CouleurQt(couleurFond));
    m_zone = m_image.rect();
    if (m_lot > 0)
        m_modifiéeDansLot = true;
    else
        modifiée();
}

void SurfaceImage::traceLigne(PointDessin a, PointDessin b, Couleur c)
{
    const QPointF pa = versPixels(a), pb = versPixels(b);
    if (!Dessinables({pa.x(), pa.y(), pb.x(), pb.y()}))
        return;
    if (horsImage(std::min(pa.x(), pb.x()), std::min(pa.y(), pb.y()), std::max(pa.x(), pb.x()),
                  std::max(pa.y(), pb.y()), épaisseur + 2))
        return;
    Peintre peintre(*this);
    préparePeintre(*peintre);
    posePlume(*peintre, c);
    peintre->drawLine(pa, pb);
    touche(QRectF(pa, pb), épaisseur);
}

void SurfaceImage::traceBoîte(PointDessin a, PointDessin b, Couleur c, bool plein)
{
    const QPointF pa = versPixels(a), pb = versPixels(b);
    if (!Dessinables({pa.x(), pa.y(), pb.x(), pb.y()}))
        return;
    if (horsImage(std::min(pa.x(), pb.x()), std::min(pa.y(), pb.y()), std::max(pa.x(), pb.x()),
                  std::max(pa.y(), pb.y()), épaisseur + 2))
        return;
    Peintre peintre(*this);
    préparePeintre(*peintre);
    if (plein) {
        // Boîte pleine : remplie de sa couleur, coins compris.
        peintre->fillRect(QRectF(pa, pb).normalized().adjusted(0, 0, 1, 1), CouleurQt(c));
        touche(QRectF(pa, pb), 1);
        return;
    }
    QRectF cadre = QRectF(pa, pb).normalized();
    if (styleTrait == StyleTrait::PleinIntérieur && épaisseur > 1) {
        const double retrait = std::min({épaisseur / 2.0, cadre.width() / 2, cadre.height() / 2});
        cadre.adjust(retrait, retrait, -retrait, -retrait);
    }
    posePlume(*peintre, c);
    poseBrosse(*peintre, true);
    peintre->drawRect(cadre);
    touche(QRectF(pa, pb), épaisseur);
}

void SurfaceImage::traceCercle(PointDessin centre, double rayon, Couleur c, std::optional<double> début,
                               std::optional<double> fin, double aspect)
{
    const QPointF pc = versPixels(centre);
    const double r = std::abs(longueurXVersTwips(rayon)) / TwipsParPixel;
    const double proportion = std::abs(aspect);
    // Proportion < 1 : le rayon est horizontal ; > 1 : il est vertical.
    double rx = r, ry = r * proportion;
    if (proportion > 1) {
        ry = r;
        rx = r / proportion;
    }
    rx = std::floor(rx + 0.5);
    ry = std::floor(ry + 0.5);
    if (!Dessinables({pc.x(), pc.y(), pc.x() + rx, pc.y() + ry, pc.x() - rx, pc.y() - ry}))
        return;
    if (styleTrait == StyleTrait::PleinIntérieur && épaisseur > 1) {
        rx = std::max(0.0, rx - épaisseur / 2.0);
        ry = std::max(0.0, ry - épaisseur / 2.0);
    }
    if (horsImage(pc.x() - rx, pc.y() - ry, pc.x() + rx, pc.y() + ry, épaisseur + 2))
        return;
    const QRectF cadre(pc.x() - rx, pc.y() - ry, 2 * rx, 2 * ry);
    if (cercleParTampon(pc, rx, ry, c, début, fin)) {
        touche(cadre, épaisseur);
        return;
    }
    bool fermé = false;
    const std::optional<QPainterPath> chemin = CheminCercle(pc, rx, ry, début, fin, &fermé);
    if (!chemin)
        return;
    Peintre peintre(*this);
    préparePeintre(*peintre);
    posePlume(*peintre, c);
    poseBrosse(*peintre, fermé);
    peintre->drawPath(*chemin);
    touche(cadre, épaisseur);
}

bool SurfaceImage::cercleParTampon(QPointF centre, double rx, double ry, Couleur c, std::optional<double> début,
                                   std::optional<double> fin)
{
    // Seuls les traits larges (pleins, sans motif de tirets) en mode copie, remplis d'une
    // couleur unie ou pas du tout, se recopient à l'identique d'un centre à l'autre.
    if (!m_tamponsPermis || épaisseur <= 1 || styleTrait == StyleTrait::Invisible || modeTracé != ModeTracé::Copie
        || rx > RayonMaximalTampon || ry > RayonMaximalTampon)
        return false;
    if (styleRemplissage != StyleRemplissage::Transparent && styleRemplissage != StyleRemplissage::Plein)
        return false;
    // Le tracé d'un centre entier à l'autre ne garde ses arrondis que si ses coordonnées
    // restent entre les deux mêmes puissances de 2 : les sommes d'un entier et d'une même
    // fraction s'arrondissent alors de même. Ailleurs (près de 0, à cheval sur une
    // puissance de 2), le tracé se fait directement. Les coordonnées en jeu (contour du
    // trait, points de contrôle des courbes, au plus 1,15 fois le rayon plus l'épaisseur)
    // restent à `portée` du centre.
    const int marge = épaisseur + 2;
    const int demi = int(std::max(rx, ry)) + marge;
    const double portée = std::ceil(1.25 * (std::max(rx, ry) + épaisseur)) + 2;
    auto puissance = [&](double milieu) -> std::optional<int> {
        const double bas = milieu - portée, haut = milieu + portée;
        if (bas < 1)
            return std::nullopt;
        const int p = std::ilogb(bas);
        return p == std::ilogb(haut) ? std::optional<int>(p) : std::nullopt;
    };
    const std::optional<int> px = puissance(centre.x()), py = puissance(centre.y());
    if (!px || !py)
        return false;
    const bool plein = styleRemplissage == StyleRemplissage::Plein;
    QByteArray clé;
    clé.reserve(64);
    const bool aDébut = début.has_value(), aFin = fin.has_value();
    const double vDébut = début.value_or(0), vFin = fin.value_or(0);
    Ajoute(clé, &rx, sizeof rx);
    Ajoute(clé, &ry, sizeof ry);
    Ajoute(clé, &aDébut, sizeof aDébut);
    Ajoute(clé, &aFin, sizeof aFin);
    Ajoute(clé, &vDébut, sizeof vDébut);
    Ajoute(clé, &vFin, sizeof vFin);
    Ajoute(clé, &c, sizeof c);
    Ajoute(clé, &épaisseur, sizeof épaisseur);
    Ajoute(clé, &plein, sizeof plein);
    if (plein)
        Ajoute(clé, &couleurRemplissage, sizeof couleurRemplissage);
    Ajoute(clé, &*px, sizeof *px);
    Ajoute(clé, &*py, sizeof *py);
    auto trouvé = m_tampons.constFind(clé);
    if (trouvé == m_tampons.constEnd()) {
        // Le tampon est le tracé même de ce centre, déplacé d'un nombre entier de pixels.
        bool fermé = false;
        const std::optional<QPainterPath> chemin = CheminCercle(centre, rx, ry, début, fin, &fermé);
        if (!chemin)
            return true; // rien ne se trace
        QImage tampon(2 * demi + 1, 2 * demi + 1, QImage::Format_ARGB32_Premultiplied);
        tampon.fill(Qt::transparent);
        {
            QPainter p(&tampon);
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
            p.translate(demi - centre.x(), demi - centre.y());
            p.setPen(stylo(c));
            p.setBrush(fermé && plein ? brosseRemplissage() : QBrush(Qt::NoBrush));
            p.drawPath(*chemin);
        }
        if (m_tampons.size() >= TamponsGardés)
            m_tampons.clear();
        trouvé = m_tampons.insert(clé, tampon);
    }
    Peintre peintre(*this);
    préparePeintre(*peintre);
    peintre->drawImage(QPointF(centre.x() - demi, centre.y() - demi), *trouvé);
    return true;
}

void SurfaceImage::tracePoint(PointDessin p, Couleur c)
{
    const QPointF pp = versPixels(p);
    if (!Dessinables({pp.x(), pp.y()}))
        return;
    if (horsImage(pp.x(), pp.y(), pp.x(), pp.y(), épaisseur + 2))
        return;
    Peintre peintre(*this);
    préparePeintre(*peintre);
    if (épaisseur <= 1) {
        peintre->fillRect(QRectF(pp, QSizeF(1, 1)), CouleurQt(c));
    } else {
        // Un point large est un disque du diamètre du trait, centré sur son pixel : ses
        // pixels, rangée par rangée, sont peints chacun une seule fois.
        const double r = épaisseur / 2.0;
        const int demi = int(std::floor(r));
        QPainterPath disque;
        for (int dy = -demi; dy <= demi; ++dy) {
            const int dx = int(std::floor(std::sqrt(r * r - double(dy) * dy)));
            disque.addRect(QRectF(pp.x() - dx, pp.y() + dy, 2 * dx + 1, 1));
        }
        peintre->fillPath(disque, CouleurQt(c));
    }
    touche(QRectF(pp, pp), épaisseur);
}

void SurfaceImage::tracePolygone(const QList<PointDessin>& sommets)
{
    QPolygonF polygone;
    for (const PointDessin& s : sommets) {
        const QPointF p = versPixels(s);
        if (!Dessinables({p.x(), p.y()}))
            return;
        polygone << p;
    }
    const QRectF boîte = polygone.boundingRect();
    if (horsImage(boîte.left(), boîte.top(), boîte.right(), boîte.bottom(), épaisseur + 2))
        return;
    Peintre peintre(*this);
    préparePeintre(*peintre);
    posePlume(*peintre, couleurAvant);
    poseBrosse(*peintre, true);
    peintre->drawPolygon(polygone, Qt::OddEvenFill);
    touche(polygone.boundingRect(), épaisseur);
}

const SurfaceImage::PoliceGardée& SurfaceImage::police(const PoliceLogique& logique) const
{
    for (const auto& gardée : m_polices)
        if (gardée->logique == logique)
            return *gardée;
    auto nouvelle = std::make_unique<PoliceGardée>();
    nouvelle->logique = logique;
    nouvelle->police = PoliceQt(logique);
    const QFontMetricsF mesures(nouvelle->police);
    nouvelle->hauteurLigne = mesures.height();
    nouvelle->montant = mesures.ascent();
    if (m_polices.size() >= std::size_t(PolicesGardées))
        m_polices.erase(m_polices.begin());
    m_polices.push_back(std::move(nouvelle));
    return *m_polices.back();
}

double SurfaceImage::largeurPixels(const PoliceGardée& p, const QString& texte) const
{
    const auto trouvée = p.largeurs.constFind(texte);
    if (trouvée != p.largeurs.constEnd())
        return *trouvée;
    const QFontMetricsF mesures(p.police);
    double largeur = 0;
    for (const QString& ligne : Lignes(texte))
        largeur = std::max(largeur, mesures.horizontalAdvance(ligne));
    if (p.largeurs.size() >= LargeursGardées)
        p.largeurs.clear();
    p.largeurs.insert(texte, largeur);
    return largeur;
}

void SurfaceImage::traceTexte(PointDessin p, const QString& texte, const PoliceLogique& police)
{
    const QPointF coin = versPixels(p);
    if (!Dessinables({coin.x(), coin.y()}) || texte.isEmpty())
        return;
    const PoliceGardée& gardée = this->police(police);
    // Le texte part de son coin ; tourné, il peut aller de tous côtés autour de lui.
    const double largeur = largeurPixels(gardée, texte);
    const double hauteur = double(NombreLignes(texte)) * gardée.hauteurLigne;
    const double marge = 4 + gardée.hauteurLigne;
    if (police.échappement == 0) {
        if (horsImage(coin.x(), coin.y(), coin.x() + largeur, coin.y() + hauteur, marge))
            return;
    } else {
        const double portée = largeur + hauteur;
        if (horsImage(coin.x() - portée, coin.y() - portée, coin.x() + portée, coin.y() + portée, marge))
            return;
    }
    Peintre peintre(*this);
    préparePeintre(*peintre);
    if (modeTracé != ModeTracé::Copie) {
        QFont f = gardée.police;
        f.setStyleStrategy(QFont::NoAntialias); // les opérations sur les bits veulent des pixels entiers
        peintre->setFont(f);
    } else {
        peintre->setFont(gardée.police);
    }
    peintre->setPen(CouleurQt(couleurAvant));
    m_plumePosée.reset();
    // Le coin haut gauche reste en place ; la ligne de base tourne autour de lui.
    peintre->translate(coin);
    peintre->rotate(-police.échappement / 10.0);
    double y = gardée.montant;
    for (const QString& ligne : Lignes(texte)) {
        peintre->drawText(QPointF(0, y), ligne);
        y += gardée.hauteurLigne;
    }
    peintre->resetTransform();
    // Le texte tourne autour de son coin : la zone couvre toutes ses orientations.
    const double portée = largeur + y;
    touche(QRectF(coin.x() - portée, coin.y() - portée, 2 * portée, 2 * portée), 1);
}

double SurfaceImage::mesureLargeurTwips(const QString& texte, const PoliceLogique& police) const
{
    return largeurPixels(this->police(police), texte) * TwipsParPixel;
}

double SurfaceImage::mesureHauteurTwips(const QString& texte, const PoliceLogique& police) const
{
    return double(NombreLignes(texte)) * this->police(police).hauteurLigne * TwipsParPixel;
}

const QImage* SurfaceImage::imageDuFichier(const QString& chemin)
{
    const QFileInfo info(chemin);
    if (chemin.isEmpty() || !info.isFile()) {
        m_imagesLues.remove(chemin);
        return nullptr;
    }
    const auto trouvée = m_imagesLues.constFind(chemin);
    if (trouvée != m_imagesLues.constEnd() && trouvée->modifiée == info.lastModified()
        && trouvée->taille == info.size())
        return &trouvée->image;
    QImageReader lecteur(chemin);
    lecteur.setAutoTransform(true);
    QImage lue = lecteur.read();
    if (lue.isNull()) {
        m_imagesLues.remove(chemin);
        return nullptr;
    }
    if (m_imagesLues.size() >= ImagesGardées)
        m_imagesLues.clear();
    ImageLue& gardée = m_imagesLues[chemin];
    gardée.modifiée = info.lastModified();
    gardée.taille = info.size();
    gardée.image = lue.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return &gardée.image;
}

void SurfaceImage::traceImage(const QString& chemin, PointDessin coin, double largeur, double hauteur)
{
    const QPointF a = versPixels(coin);
    const QPointF b = versPixels({coin.x + largeur, coin.y + hauteur});
    if (!Dessinables({a.x(), a.y(), b.x(), b.y()}) || a.x() == b.x() || a.y() == b.y())
        return;
    const QImage* image = imageDuFichier(chemin);
    if (!image)
        return; // fichier absent ou illisible : rien n'est peint
    Peintre peintre(*this);
    // L'image copie ses pixels quel que soit le mode de tracé ; une taille négative la retourne.
    peintre->setCompositionMode(QPainter::CompositionMode_SourceOver);
    m_modePosé = ModeTracé::Copie;
    peintre->translate(a);
    peintre->scale(b.x() > a.x() ? 1 : -1, b.y() > a.y() ? 1 : -1);
    peintre->drawImage(QRectF(0, 0, std::abs(b.x() - a.x()), std::abs(b.y() - a.y())), *image);
    peintre->resetTransform();
    touche(QRectF(a, b), 1);
}
