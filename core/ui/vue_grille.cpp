#include "core/ui/vue_grille.h"

#include "core/contraste.h"
#include "core/nombres.h"
#include "core/surface_dessin.h"
#include "core/ui/texte_coupe.h"

#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace {

// Largeur (pixels) jusqu'à laquelle une colonne ne montre rien : elle est plus étroite que
// les deux marges du texte d'une cellule.
constexpr int ColonneDeDonnées = 2 * MargeTexteCellule;

// Twips en pixels ; une taille non nulle garde au moins un pixel.
int px(int twips)
{
    if (twips <= 0)
        return 0;
    return std::max(1, qRound(twips / TwipsParPixel));
}

QColor couleurQt(Couleur c)
{
    return QColor::fromRgb(CouleurRVB(c));
}

// L'étendue ne montre que sa colonne `c` : ses autres colonnes sont cachées (une valeur
// écrite dans une colonne montrée et dans la colonne cachée qui la suit).
bool SeuleColonneMontrée(const Grille& g, const Grille::Étendue& e, int c)
{
    for (int k = e.colonne1; k <= e.colonne2; ++k)
        if (k != c && g.largeurColonne(k) > 0)
            return false;
    return true;
}

// Deux formats écrivent-ils leurs textes dans la même police, aux mêmes largeurs ?
bool MêmePolice(const FormatCellule& a, const FormatCellule& b)
{
    return a.police == b.police && a.taille == b.taille && a.gras == b.gras && a.italique == b.italique;
}

} // namespace

Qt::Alignment AlignementTexteCellule(int code, const QString& texte)
{
    switch (code) {
    case AlignementCellule::GaucheHaut: return Qt::AlignLeft | Qt::AlignTop;
    case AlignementCellule::GaucheCentre: return Qt::AlignLeft | Qt::AlignVCenter;
    case AlignementCellule::GaucheBas: return Qt::AlignLeft | Qt::AlignBottom;
    case AlignementCellule::CentreHaut: return Qt::AlignHCenter | Qt::AlignTop;
    case AlignementCellule::CentreCentre: return Qt::AlignCenter;
    case AlignementCellule::CentreBas: return Qt::AlignHCenter | Qt::AlignBottom;
    case AlignementCellule::DroiteHaut: return Qt::AlignRight | Qt::AlignTop;
    case AlignementCellule::DroiteCentre: return Qt::AlignRight | Qt::AlignVCenter;
    case AlignementCellule::DroiteBas: return Qt::AlignRight | Qt::AlignBottom;
    default: // général : texte à gauche, nombres à droite, milliers séparés ou non
        return (TexteNumérique(texte) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }
}

QRect RectangleTexteCellule(const QRect& cellule)
{
    return cellule.adjusted(2, 1, -(MargeTexteCellule - 2), -2);
}

VueGrille::VueGrille(Grille* grille, QWidget* parent)
    : QWidget(parent), m_grille(grille)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_barreV = new QScrollBar(Qt::Vertical, this);
    m_barreH = new QScrollBar(Qt::Horizontal, this);
    for (QScrollBar* b : {m_barreV, m_barreH}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setSingleStep(1);
        b->hide();
    }
    connect(m_barreV, &QScrollBar::valueChanged, this, [this](int v) {
        if (m_majBarres || !m_grille || v == m_grille->ligneHaut())
            return;
        m_grille->fixeLigneHaut(v);
        update();
        emit defilement();
    });
    connect(m_barreH, &QScrollBar::valueChanged, this, [this](int v) {
        if (m_majBarres || !m_grille || v == m_grille->colonneGauche())
            return;
        m_grille->fixeColonneGauche(v);
        update();
        emit defilement();
    });
}

void VueGrille::fixeGrille(Grille* grille)
{
    m_grille = grille;
    m_largeursÀJour = false;
    placeBarres();
    update();
}

void VueGrille::rafraîchit()
{
    m_largeursÀJour = false;
    if (m_grille && !m_grille->redessin)
        return;
    placeBarres();
    update();
}

QSize VueGrille::sizeHint() const
{
    return {400, 250};
}

// --- Géométrie ---

void VueGrille::fixeColonneAjustéeAuTexte(int colonne, bool oui)
{
    if (oui)
        m_colonnesAuTexte.insert(colonne);
    else
        m_colonnesAuTexte.remove(colonne);
    m_largeursÀJour = false;
    placeBarres();
    update();
}

void VueGrille::fixeFinGardée(int colonne, std::function<qsizetype(const QString&)> fin)
{
    if (fin)
        m_finsGardées.insert(colonne, std::move(fin));
    else
        m_finsGardées.remove(colonne);
    m_coupures.remove(colonne);
    update();
}

QString VueGrille::cléPolice(const FormatCellule& f)
{
    return f.police + QChar(1) + QString::number(f.taille) + QChar(1) + QChar(f.gras ? 'g' : '-')
        + QChar(f.italique ? 'i' : '-');
}

VueGrille::MesuresPolice& VueGrille::mesuresPolice(const FormatCellule& f) const
{
    // Les cellules d'une colonne ont le plus souvent une même police : celle de la dernière
    // demande se reconnaît sans bâtir sa clé.
    if (m_mesuresDernières && MêmePolice(f, m_formatMesuré))
        return *m_mesuresDernières;
    const QString clé = cléPolice(f);
    auto m = m_mesures.find(clé);
    if (m == m_mesures.end())
        m = m_mesures.emplace(clé, MesuresPolice{QFontMetricsF(PoliceCellule(f)), {}}).first;
    m_mesuresDernières = &m->second;
    m_formatMesuré = f;
    return m->second;
}

int VueGrille::largeurTexte(const QString& texte, const FormatCellule& f) const
{
    // Au-delà de ce nombre de textes gardés pour une police, la vue les oublie et recommence,
    // et un long texte n'est pas gardé : la mémoire reste bornée quand les textes changent
    // sans cesse.
    constexpr qsizetype LargeursGardées = 50000;
    constexpr qsizetype LongueurGardée = 512;
    MesuresPolice& m = mesuresPolice(f);
    if (const auto gardée = m.largeurs.constFind(texte); gardée != m.largeurs.cend())
        return *gardée;
    const int largeur = int(std::ceil(m.mesure.horizontalAdvance(texte))) + MargeTexteCellule;
    if (texte.size() <= LongueurGardée) {
        if (m.largeurs.size() >= LargeursGardées)
            m.largeurs.clear();
        m.largeurs.insert(texte, largeur);
    }
    return largeur;
}

void VueGrille::mesureColonnes() const
{
    m_largeursÀJour = true;
    m_coupures.clear();
    m_largeurs.clear();
    m_largeurVoulue = 0;
    if (!m_grille)
        return;
    const Grille& g = *m_grille;
    m_largeurs.resize(g.colonnes());
    m_cédables.fill(0, g.colonnes());
    m_largeursGrille.resize(g.colonnes());
    for (int c = 0; c < g.colonnes(); ++c)
        m_largeursGrille[c] = g.largeurColonne(c);
    int élargissement = 0;
    for (int c = 0; c < g.colonnes(); ++c) {
        const int twips = g.largeurColonne(c);
        int largeur = px(twips);
        // La place que la colonne prend pour les seuls textes des cellules fusionnées qui
        // finissent sur elle : elle la cède quand la grille ne tient pas dans la vue, ces
        // textes se coupant alors.
        int pourFusions = 0;
        // Une colonne cachée le reste, de même qu'une colonne de quelques pixels, plus
        // étroite que les marges d'un texte : elle garde des données qu'elle ne montre pas.
        if (largeur > ColonneDeDonnées) {
            const bool auTexte = m_colonnesAuTexte.contains(c);
            for (int l = 0; l < g.lignes(); ++l) {
                if (g.hauteurLigne(l) <= 0)
                    continue;
                const QString& texte = g.texte(l, c);
                if (texte.isEmpty() || (!auTexte && !TexteNumérique(texte)))
                    continue;
                const int voulue = largeurTexte(texte, g.format(l, c));
                if (voulue <= largeur)
                    continue;
                // Une cellule fusionnée sur plusieurs colonnes montrées a la place de toutes ;
                // celle qui finit sur une colonne ajustée au texte l'élargit de ce qui lui
                // manque.
                const Grille::Étendue e = g.étendue(l, c);
                if (e.colonne1 != e.colonne2 && !SeuleColonneMontrée(g, e, c)) {
                    if (auTexte && e.colonne2 == c && e.colonne1 < c) {
                        int autres = 0;
                        for (int k = e.colonne1; k < c; ++k)
                            autres += m_largeurs[k];
                        pourFusions = std::max(pourFusions, voulue - autres);
                    }
                    continue;
                }
                largeur = voulue;
            }
        }
        if (pourFusions > largeur) {
            m_cédables[c] = pourFusions - largeur;
            largeur = pourFusions;
        }
        élargissement += largeur - px(twips);
        m_largeurs[c] = largeur;
        m_largeurVoulue += largeur;
    }
    resserreColonnes(élargissement);
}

void VueGrille::resserreColonnes(int élargissement) const
{
    // Les colonnes tiennent dans la zone des cellules quand elles le peuvent : ce qui
    // dépasse est pris aux colonnes qui ont le plus de place en trop, chacune gardant la
    // place du plus long de ses textes ; une colonne vide d'une grille qui défile garde
    // toute sa largeur. Sans défilement horizontal, tout ce qui dépasse
    // (la place de la barre verticale, par exemple) ; avec lui, seulement ce que les
    // colonnes élargies ont ajouté.
    const Grille& g = *m_grille;
    int excès = -zoneCellules().width();
    for (int c = 0; c < g.colonnes(); ++c)
        excès += m_largeurs[c];
    if (g.barresDéfilement & 1)
        excès = std::min(excès, élargissement);
    if (excès <= 0)
        return;
    QList<std::pair<int, int>> enTrop; // (place en trop, colonne)
    for (int c = 0; c < g.colonnes(); ++c) {
        if (m_largeurs[c] <= 0)
            continue;
        // Une colonne vide (une colonne de saisie, par exemple) garde sa largeur quand la
        // grille défile.
        int besoin = (g.barresDéfilement & 1) ? 0 : 1;
        for (int l = 0; l < g.lignes(); ++l) {
            const QString& texte = g.texte(l, c);
            if (!texte.isEmpty() && g.hauteurLigne(l) > 0) {
                const Grille::Étendue e = g.étendue(l, c);
                if (e.colonne1 == c && (e.colonne2 == c || SeuleColonneMontrée(g, e, c)))
                    besoin = std::max(besoin, largeurTexte(texte, g.format(l, c)));
            }
        }
        int place = besoin > 0 && m_largeurs[c] > besoin ? m_largeurs[c] - besoin : 0;
        // Ce qu'elle a pris pour les textes de cellules fusionnées, elle le cède aussi.
        place = std::max(place, std::min(m_cédables.value(c), m_largeurs[c]));
        if (place > 0)
            enTrop.append({place, c});
    }
    std::sort(enTrop.begin(), enTrop.end(), std::greater<>());
    for (const auto& [place, c] : enTrop) {
        const int cédé = std::min(place, excès);
        m_largeurs[c] -= cédé;
        excès -= cédé;
        if (excès <= 0)
            break;
    }
}

int VueGrille::largeurColonnePixels(int colonne) const
{
    if (!m_grille || colonne < 0 || colonne >= m_grille->colonnes())
        return 0;
    // Une largeur changée dans la grille sans `rafraîchit` se voit tout de suite.
    if (!m_largeursÀJour || m_largeurs.size() != m_grille->colonnes()
        || m_largeursGrille.value(colonne) != m_grille->largeurColonne(colonne))
        mesureColonnes();
    return m_largeurs[colonne];
}

int VueGrille::largeurColonnesVoulue() const
{
    if (!m_grille)
        return 0;
    largeurColonnePixels(0); // mesure les colonnes au besoin
    return m_largeurVoulue;
}

bool VueGrille::colonneMontrée(int colonne) const
{
    return largeurColonnePixels(colonne) > ColonneDeDonnées;
}

namespace {

// L'indice montré le plus proche de `départ` entre `premier` et `nombre` − 1, le plus petit
// d'abord à égale distance ; `départ` quand aucun ne se montre.
int PlusProcheMontré(int départ, int premier, int nombre, const std::function<bool(int)>& montré)
{
    for (int d = 0; d < nombre; ++d)
        for (int i : {départ - d, départ + d})
            if (i >= premier && i < nombre && montré(i))
                return i;
    return départ;
}

} // namespace

int VueGrille::colonneMontréeProche(int colonne) const
{
    const Grille& g = *m_grille;
    if (colonne < g.colonnesFixes())
        return colonne;
    return PlusProcheMontré(colonne, g.colonnesFixes(), g.colonnes(), [this](int c) { return colonneMontrée(c); });
}

bool VueGrille::ramèneSurCelluleMontrée()
{
    if (!m_grille)
        return false;
    const Grille& g = *m_grille;
    const int l0 = g.ligneCourante(), c0 = g.colonneCourante();
    if (!g.contient(l0, c0))
        return false;
    const int l = l0 < g.lignesFixes()
                      ? l0
                      : PlusProcheMontré(l0, g.lignesFixes(), g.lignes(), [&g](int i) { return !g.ligneCachée(i); });
    const int c = colonneMontréeProche(c0);
    if (l == l0 && c == c0)
        return false;
    changeCellule(l, c, false, true);
    return true;
}

QRect VueGrille::zoneCellules() const
{
    const int ext = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int l = width() - (m_barreV->isVisibleTo(this) ? ext : 0);
    const int h = height() - (m_barreH->isVisibleTo(this) ? ext : 0);
    return QRect(0, 0, std::max(l, 0), std::max(h, 0));
}

template <typename Taille>
QList<VueGrille::Bande> VueGrille::bandes(int fixes, int premier, int nombre, int fin, Taille taille)
{
    QList<Bande> bandes;
    int début = 0;
    const auto ajoute = [&](int i) {
        const int t = taille(i);
        if (t > 0) {
            bandes.append({i, début, t});
            début += t;
        }
    };
    for (int i = 0; i < fixes; ++i)
        ajoute(i);
    for (int i = std::max(premier, fixes); i < nombre && début < fin; ++i)
        ajoute(i);
    return bandes;
}

QList<VueGrille::Bande> VueGrille::bandesLignes() const
{
    if (!m_grille)
        return {};
    const Grille& g = *m_grille;
    return bandes(g.lignesFixes(), g.ligneHaut(), g.lignes(), zoneCellules().height(),
                  [&](int l) { return px(g.hauteurLigne(l)); });
}

QList<VueGrille::Bande> VueGrille::bandesColonnes() const
{
    if (!m_grille)
        return {};
    const Grille& g = *m_grille;
    return bandes(g.colonnesFixes(), g.colonneGauche(), g.colonnes(), zoneCellules().width(),
                  [&](int c) { return largeurColonnePixels(c); });
}

template <typename Taille>
int VueGrille::position(int indice, int fixes, int premier, Taille taille)
{
    int p = 0;
    if (indice < fixes) {
        for (int i = 0; i < indice; ++i)
            p += taille(i);
        return p;
    }
    for (int i = 0; i < fixes; ++i)
        p += taille(i);
    premier = std::max(premier, fixes);
    if (indice >= premier) {
        for (int i = premier; i < indice; ++i)
            p += taille(i);
    } else {
        for (int i = indice; i < premier; ++i)
            p -= taille(i);
    }
    return p;
}

int VueGrille::positionLigne(int ligne) const
{
    const Grille& g = *m_grille;
    return position(ligne, g.lignesFixes(), g.ligneHaut(), [&](int l) { return px(g.hauteurLigne(l)); });
}

int VueGrille::positionColonne(int colonne) const
{
    const Grille& g = *m_grille;
    return position(colonne, g.colonnesFixes(), g.colonneGauche(), [&](int c) { return largeurColonnePixels(c); });
}

QRect VueGrille::rectangleCellule(int ligne, int colonne) const
{
    if (!m_grille || !m_grille->contient(ligne, colonne))
        return {};
    const Grille& g = *m_grille;
    const int h = px(g.hauteurLigne(ligne));
    const int l = largeurColonnePixels(colonne);
    if (h == 0 || l == 0)
        return {};
    if ((ligne >= g.lignesFixes() && ligne < std::max(g.ligneHaut(), g.lignesFixes()))
        || (colonne >= g.colonnesFixes() && colonne < std::max(g.colonneGauche(), g.colonnesFixes())))
        return {};
    const QRect zone = zoneCellules();
    const QRect r(positionColonne(colonne), positionLigne(ligne), l, h);
    if (r.top() >= zone.bottom() + 1 || r.left() >= zone.right() + 1)
        return {};
    return r;
}

QRect VueGrille::rectangleÉtendue(int ligne, int colonne) const
{
    if (!m_grille || !m_grille->contient(ligne, colonne))
        return {};
    const Grille& g = *m_grille;
    const Grille::Étendue e = g.étendue(ligne, colonne);
    const int x1 = positionColonne(e.colonne1);
    const int x2 = positionColonne(e.colonne2) + largeurColonnePixels(e.colonne2);
    const int y1 = positionLigne(e.ligne1);
    const int y2 = positionLigne(e.ligne2) + px(g.hauteurLigne(e.ligne2));
    return QRect(x1, y1, x2 - x1, y2 - y1);
}

bool VueGrille::celluleEn(const QPoint& point, int* ligne, int* colonne) const
{
    *ligne = *colonne = -1;
    if (!m_grille || !zoneCellules().contains(point))
        return false;
    for (const Bande& b : bandesLignes())
        if (point.y() >= b.début && point.y() < b.début + b.taille)
            *ligne = b.indice;
    for (const Bande& b : bandesColonnes())
        if (point.x() >= b.début && point.x() < b.début + b.taille)
            *colonne = b.indice;
    if (*ligne < 0 || *colonne < 0) {
        *ligne = *colonne = -1;
        return false;
    }
    return true;
}

bool VueGrille::placeSurCellule(QWidget* widget, int ligne, int colonne) const
{
    const QRect r = rectangleCellule(ligne, colonne);
    if (!widget || r.isEmpty())
        return false;
    pose(widget, r);
    return true;
}

bool VueGrille::placeSurÉtendue(QWidget* widget, int ligne, int colonne) const
{
    if (!widget || rectangleCellule(ligne, colonne).isEmpty())
        return false;
    pose(widget, rectangleÉtendue(ligne, colonne));
    return true;
}

void VueGrille::pose(QWidget* widget, const QRect& r) const
{
    QWidget* parent = widget->parentWidget();
    QPoint place = parent == this ? r.topLeft() : mapToGlobal(r.topLeft());
    if (parent && parent != this)
        place = parent->mapFromGlobal(place);
    widget->setGeometry(QRect(place, r.size()));
    widget->raise();
}

template <typename Taille>
int VueGrille::premierMax(int fixes, int nombre, int zone, Taille taille)
{
    int disponible = zone;
    for (int i = 0; i < fixes; ++i)
        disponible -= taille(i);
    int cumul = 0;
    for (int i = nombre - 1; i >= fixes; --i) {
        cumul += taille(i);
        if (cumul > disponible)
            return std::min(i + 1, nombre - 1);
    }
    return fixes;
}

int VueGrille::ligneHautMax(int hauteurZone) const
{
    const Grille& g = *m_grille;
    return premierMax(g.lignesFixes(), g.lignes(), hauteurZone, [&](int l) { return px(g.hauteurLigne(l)); });
}

int VueGrille::colonneGaucheMax(int largeurZone) const
{
    const Grille& g = *m_grille;
    return premierMax(g.colonnesFixes(), g.colonnes(), largeurZone, [&](int c) { return largeurColonnePixels(c); });
}

void VueGrille::placeBarres()
{
    m_majBarres = true;
    const int ext = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    bool v = false, h = false;
    if (m_grille) {
        const Grille& g = *m_grille;
        const bool verticalePermise = g.barresDéfilement & 2;
        const bool horizontalePermise = g.barresDéfilement & 1;
        // Chaque barre prend de la place à l'autre : deux passes suffisent.
        for (int passe = 0; passe < 2; ++passe) {
            const int hauteur = height() - (h ? ext : 0);
            const int largeur = width() - (v ? ext : 0);
            v = verticalePermise
                && (ligneHautMax(hauteur) > g.lignesFixes() || g.ligneHaut() > g.lignesFixes());
            h = horizontalePermise
                && (colonneGaucheMax(largeur) > g.colonnesFixes() || g.colonneGauche() > g.colonnesFixes());
        }
    }
    // La zone des cellules change avec les barres, et la dernière colonne avec elle.
    if (m_barreV->isVisibleTo(this) != v) {
        m_barreV->setVisible(v);
        m_largeursÀJour = false;
    }
    if (m_barreH->isVisibleTo(this) != h) {
        m_barreH->setVisible(h);
        m_largeursÀJour = false;
    }
    const QRect zone = zoneCellules();
    m_barreV->setGeometry(width() - ext, 0, ext, zone.height());
    m_barreH->setGeometry(0, height() - ext, zone.width(), ext);
    if (m_grille) {
        Grille& g = *m_grille;
        const int hautMax = ligneHautMax(zone.height());
        if (g.ligneHaut() > hautMax)
            g.fixeLigneHaut(hautMax);
        const int gaucheMax = colonneGaucheMax(zone.width());
        if (g.colonneGauche() > gaucheMax)
            g.fixeColonneGauche(gaucheMax);
        const int lignesVues = std::max(1, int(bandesLignes().size()) - g.lignesFixes());
        const int colonnesVues = std::max(1, int(bandesColonnes().size()) - g.colonnesFixes());
        m_barreV->setRange(g.lignesFixes(), std::max(hautMax, g.lignesFixes()));
        m_barreV->setPageStep(lignesVues);
        m_barreV->setValue(g.ligneHaut());
        m_barreH->setRange(g.colonnesFixes(), std::max(gaucheMax, g.colonnesFixes()));
        m_barreH->setPageStep(colonnesVues);
        m_barreH->setValue(g.colonneGauche());
    }
    m_majBarres = false;
}

template <typename Taille>
int VueGrille::premierPourMontrer(int indice, int fixes, int premier, int zone, Taille taille)
{
    if (indice < fixes)
        return premier;
    if (indice < premier)
        return indice;
    // Le premier le plus loin qui montre encore la bande entière.
    int disponible = zone;
    for (int i = 0; i < fixes; ++i)
        disponible -= taille(i);
    int début = indice;
    int cumul = taille(indice);
    while (début - 1 >= fixes && cumul + taille(début - 1) <= disponible) {
        --début;
        cumul += taille(début);
    }
    return std::max(début, premier);
}

void VueGrille::montreCellule(int ligne, int colonne)
{
    if (!m_grille || !m_grille->contient(ligne, colonne))
        return;
    Grille& g = *m_grille;
    const int hautAvant = g.ligneHaut();
    const int gaucheAvant = g.colonneGauche();
    const QRect zone = zoneCellules();
    // Une ligne ou une colonne cachée ne se montre pas : la grille ne défile pas vers elle
    // (elle y resterait défilée sur des colonnes qu'on ne voit pas).
    if (!g.ligneCachée(ligne)) {
        const int haut = premierPourMontrer(ligne, g.lignesFixes(), hautAvant, zone.height(),
                                            [&](int l) { return px(g.hauteurLigne(l)); });
        if (haut != hautAvant)
            g.fixeLigneHaut(haut);
    }
    if (colonneMontrée(colonne)) {
        const int gauche = premierPourMontrer(colonne, g.colonnesFixes(), gaucheAvant, zone.width(),
                                              [&](int c) { return largeurColonnePixels(c); });
        if (gauche != gaucheAvant)
            g.fixeColonneGauche(gauche);
    }
    if (g.ligneHaut() != hautAvant || g.colonneGauche() != gaucheAvant) {
        rafraîchit();
        emit defilement();
    }
}

// --- Dessin ---

QFont PoliceCellule(const FormatCellule& f)
{
    QFont police(f.police);
    // Points en pixels au même compte que les twips : 20 twips le point.
    police.setPixelSize(std::max(1, qRound(f.taille * 20.0 / TwipsParPixel)));
    police.setBold(f.gras);
    police.setItalic(f.italique);
    police.setUnderline(f.souligné);
    police.setStrikeOut(f.barré);
    return police;
}

QString TexteÉcritCellule(const QString& texte, const QFontMetrics& mesure, int largeur)
{
    QStringList lignes = texte.split(u'\n');
    bool coupé = false;
    for (QString& ligne : lignes) {
        // Les blancs de fin ne s'écrivent pas : ils ne coupent rien.
        qsizetype fin = ligne.size();
        while (fin > 0 && ligne.at(fin - 1).isSpace())
            --fin;
        if (TexteTient(ligne.left(fin), mesure, largeur))
            continue;
        ligne = mesure.elidedText(ligne.left(fin), Qt::ElideRight, largeur);
        coupé = true;
    }
    return coupé ? lignes.join(u'\n') : texte;
}

bool TexteNumérique(const QString& texte)
{
    // Un premier caractère qui ne peut commencer un nombre écarte vite les textes.
    const QString t = texte.trimmed();
    if (t.isEmpty())
        return false;
    const QChar premier = t.front();
    if (!premier.isDigit() && premier != '-' && premier != '+' && premier != '.' && premier != ',')
        return false;
    // Les milliers sont séparés par une espace insécable (masques « ###,##0 »).
    QString sansMilliers = t;
    sansMilliers.remove(QChar(0x00A0)).remove(QChar(0x202F)).remove(' ');
    return EstNombre(sansMilliers);
}

const QFont& VueGrille::police(const FormatCellule& f)
{
    const bool même = m_policePrête && f.police == m_formatPolice.police && f.taille == m_formatPolice.taille
        && f.gras == m_formatPolice.gras && f.italique == m_formatPolice.italique
        && f.souligné == m_formatPolice.souligné && f.barré == m_formatPolice.barré;
    if (!même) {
        m_police = PoliceCellule(f);
        m_formatPolice = f;
        m_policePrête = true;
    }
    return m_police;
}

void VueGrille::dessineCellule(QPainter& p, const QRect& r, int ligne, int colonne, const Grille::Étendue& e)
{
    const Grille& g = *m_grille;
    const bool fixe = ligne < g.lignesFixes() || colonne < g.colonnesFixes();
    const bool courante = g.ligneCourante() >= e.ligne1 && g.ligneCourante() <= e.ligne2
        && g.colonneCourante() >= e.colonne1 && g.colonneCourante() <= e.colonne2;
    const int l1 = std::min(g.ligneCourante(), g.ligneSélection());
    const int l2 = std::max(g.ligneCourante(), g.ligneSélection());
    const int c1 = std::min(g.colonneCourante(), g.colonneSélection());
    const int c2 = std::max(g.colonneCourante(), g.colonneSélection());
    const bool sélectionnée = !fixe && !courante && ligne >= l1 && ligne <= l2 && colonne >= c1 && colonne <= c2;
    const FormatCellule& f = g.format(e.ligne1, e.colonne1);

    const QString texte = g.texte(ligne, colonne);
    // Un texte se lit sur son fond : sous 4,5:1 (le blanc sur le rouge pur d'une paroi
    // choisie), la vue assombrit le fond d'un texte clair, ou le texte, dans leur teinte ;
    // les couleurs que la grille garde ne changent pas.
    const Couleur texteGardé = sélectionnée ? g.couleurTexteSélection : f.couleurTexte;
    const Couleur fondGardé = sélectionnée ? g.couleurSélection : f.couleurFond;
    const CouleursTexte montrées =
        texte.isEmpty() ? CouleursTexte{texteGardé, fondGardé} : CouleursTexteLisibles(texteGardé, fondGardé);
    p.fillRect(r, couleurQt(montrées.fond));
    if (!texte.isEmpty()) {
        p.setFont(police(f));
        p.setPen(couleurQt(montrées.texte));
        const QRect boîte = RectangleTexteCellule(r);
        // Une colonne de quelques pixels garde des données qu'elle ne montre pas : son
        // texte n'y est pas coupé.
        const QString écrit =
            r.width() > ColonneDeDonnées ? texteCoupé(e.colonne1, texte, f, p.fontMetrics(), boîte.width()) : texte;
        p.drawText(boîte, int(AlignementTexteCellule(f.alignement, texte)), écrit);
    }
    p.setPen(couleurQt(fixe ? couleurLignesFixes : couleurLignes));
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    if (courante && !fixe) {
        QPen pointillé(couleurQt(montrées.texte));
        pointillé.setStyle(Qt::DotLine);
        p.setPen(pointillé);
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0, 0, -2, -2));
    }
}

void VueGrille::dessine(QPainter& p)
{
    const QRect zone = zoneCellules();
    p.fillRect(rect(), palette().color(QPalette::Window));
    p.fillRect(zone, couleurQt(m_grille ? m_grille->couleurFondGrille : Couleurs::SystèmeFondAppli));
    if (!m_grille)
        return;
    const Grille& g = *m_grille;
    const QList<Bande> lignes = bandesLignes();
    const QList<Bande> colonnes = bandesColonnes();
    if (lignes.isEmpty() || colonnes.isEmpty())
        return;
    const qsizetype lignesFixes = std::count_if(lignes.cbegin(), lignes.cend(),
                                                [&](const Bande& b) { return b.indice < g.lignesFixes(); });
    const qsizetype colonnesFixes = std::count_if(colonnes.cbegin(), colonnes.cend(),
                                                  [&](const Bande& b) { return b.indice < g.colonnesFixes(); });
    const int hauteurFixe = lignesFixes ? lignes[lignesFixes - 1].début + lignes[lignesFixes - 1].taille : 0;
    const int largeurFixe = colonnesFixes ? colonnes[colonnesFixes - 1].début + colonnes[colonnesFixes - 1].taille : 0;

    // Cellules déjà couvertes par une étendue fusionnée dessinée.
    QList<char> couverte(lignes.size() * colonnes.size(), 0);
    auto indice = [&](qsizetype i, qsizetype j) { return i * colonnes.size() + j; };

    // Quatre zones : fixes × fixes, fixes × défilantes, défilantes × fixes, défilantes ×
    // défilantes ; une étendue ne sort pas de sa zone.
    for (int zl = 0; zl < 2; ++zl) {
        const qsizetype i1 = zl == 0 ? 0 : lignesFixes;
        const qsizetype i2 = zl == 0 ? lignesFixes : lignes.size();
        for (int zc = 0; zc < 2; ++zc) {
            const qsizetype j1 = zc == 0 ? 0 : colonnesFixes;
            const qsizetype j2 = zc == 0 ? colonnesFixes : colonnes.size();
            if (i1 >= i2 || j1 >= j2)
                continue;
            const QRect clip = QRect(QPoint(zc == 0 ? 0 : largeurFixe, zl == 0 ? 0 : hauteurFixe),
                                     QPoint(zc == 0 ? largeurFixe - 1 : zone.right(),
                                            zl == 0 ? hauteurFixe - 1 : zone.bottom()))
                                   .intersected(zone);
            p.setClipRect(clip);
            for (qsizetype i = i1; i < i2; ++i) {
                for (qsizetype j = j1; j < j2; ++j) {
                    if (couverte[indice(i, j)])
                        continue;
                    const int l = lignes[i].indice;
                    const int c = colonnes[j].indice;
                    const Grille::Étendue e = g.étendue(l, c);
                    QRect r(colonnes[j].début, lignes[i].début, colonnes[j].taille, lignes[i].taille);
                    if (e.ligne1 != e.ligne2 || e.colonne1 != e.colonne2) {
                        r = rectangleÉtendue(l, c);
                        for (qsizetype a = i; a < i2 && lignes[a].indice <= e.ligne2; ++a)
                            for (qsizetype b = j1; b < j2 && colonnes[b].indice <= e.colonne2; ++b)
                                if (colonnes[b].indice >= e.colonne1)
                                    couverte[indice(a, b)] = 1;
                    }
                    dessineCellule(p, r, l, c, e);
                }
            }
        }
    }
    p.setClipping(false);
}

QString VueGrille::texteÉcrit(int ligne, int colonne) const
{
    if (!m_grille || !m_grille->contient(ligne, colonne))
        return {};
    const Grille& g = *m_grille;
    const QString texte = g.texte(ligne, colonne);
    const QRect r = rectangleÉtendue(ligne, colonne);
    if (texte.isEmpty() || r.width() <= ColonneDeDonnées)
        return texte;
    const Grille::Étendue e = g.étendue(ligne, colonne);
    const FormatCellule& f = g.format(e.ligne1, e.colonne1);
    return texteCoupé(e.colonne1, texte, f, QFontMetrics(PoliceCellule(f)), RectangleTexteCellule(r).width());
}

namespace {

// Sans ses blancs de fin, qui ne s'écrivent pas.
QString sansBlancsDeFin(const QString& texte)
{
    qsizetype fin = texte.size();
    while (fin > 0 && texte.at(fin - 1).isSpace())
        --fin;
    return fin == texte.size() ? texte : texte.left(fin);
}

} // namespace

VueGrille::CoupuresColonne& VueGrille::coupuresColonne(int colonne) const
{
    largeurColonnePixels(colonne); // mesure les colonnes au besoin, ce qui oublie les coupures
    auto coupures = m_coupures.find(colonne);
    if (coupures != m_coupures.end())
        return *coupures;
    return *m_coupures.insert(colonne, {});
}

const QStringList& VueGrille::textesColonne(int colonne, CoupuresColonne& coupures) const
{
    if (coupures.textesRelevés)
        return coupures.textes;
    coupures.textesRelevés = true;
    // Les textes d'une ligne de la colonne, chacun une fois.
    const Grille& g = *m_grille;
    QSet<QString> vus;
    vus.reserve(g.lignes());
    for (int l = 0; l < g.lignes(); ++l) {
        const QString texte = sansBlancsDeFin(g.texte(l, colonne));
        if (!texte.isEmpty() && g.hauteurLigne(l) > 0 && !texte.contains(u'\n')) {
            const qsizetype avant = vus.size();
            vus.insert(texte);
            if (vus.size() > avant)
                coupures.textes << texte;
        }
    }
    return coupures.textes;
}

bool VueGrille::autreCelluleÉcritePareil(int colonne, const QString& écrit, const QString& àLaFin,
                                         const FormatCellule& f, int largeur) const
{
    const qsizetype k = àLaFin.endsWith(QChar(0x2026)) ? àLaFin.size() - 1 : -1;
    if (k < 0)
        return false;
    const Grille& g = *m_grille;
    const QString début = àLaFin.left(k);
    const QFontMetrics mesure(PoliceCellule(f));
    // Coupés à leur fin dans la même place et la même police, deux textes qui partagent ce
    // début et les deux caractères qui le suivent (le second règle l'approche du premier)
    // s'écrivent pareil : chaque suite n'est coupée qu'une fois.
    QHash<QString, bool> parSuite;
    for (int l = 0; l < g.lignes(); ++l) {
        const QString& brut = g.texte(l, colonne);
        if (brut.size() <= k || !brut.startsWith(début) || g.hauteurLigne(l) <= 0 || brut.contains(u'\n'))
            continue;
        const QString texte = sansBlancsDeFin(brut);
        if (texte == écrit || texte.size() <= k)
            continue;
        const Grille::Étendue e = g.étendue(l, colonne);
        if (e.ligne1 != l || e.colonne1 != colonne)
            continue;
        int place = 0;
        for (int c = e.colonne1; c <= e.colonne2; ++c)
            place += largeurColonnePixels(c);
        place = RectangleTexteCellule(QRect(0, 0, place, 1)).width();
        const FormatCellule& ft = g.format(l, colonne);
        bool pareil = false;
        if (place == largeur && MêmePolice(ft, f)) {
            const QString suite = texte.mid(k, 2);
            auto trouvée = parSuite.find(suite);
            if (trouvée == parSuite.end())
                trouvée = parSuite.insert(suite, mesure.elidedText(texte, Qt::ElideRight, largeur) == àLaFin);
            // Un texte qui tient s'écrit entier.
            pareil = *trouvée && !TexteTient(texte, mesure, largeur);
        } else {
            pareil = TexteÉcritCellule(texte, QFontMetrics(PoliceCellule(ft)), place) == àLaFin;
        }
        if (pareil)
            return true;
    }
    return false;
}

QString VueGrille::texteCoupé(int colonne, const QString& texte, const FormatCellule& f, const QFontMetrics& mesure,
                              int largeur) const
{
    if (texte.contains(u'\n'))
        return TexteÉcritCellule(texte, mesure, largeur);
    const QString écrit = sansBlancsDeFin(texte);
    if (TexteTient(écrit, mesure, largeur))
        return texte;
    CoupuresColonne& coupures = coupuresColonne(colonne);
    const QString place = cléPolice(f) + QChar(1) + QString::number(largeur);
    if (const auto gardé = coupures.écrits.constFind({écrit, place}); gardé != coupures.écrits.cend())
        return *gardé;
    // La fin qui dit ce qu'est le texte reste écrite : il se coupe avant elle, autrement que
    // toutes les autres cellules de la colonne.
    if (const auto fin = m_finsGardées.constFind(colonne); fin != m_finsGardées.cend()) {
        if (const qsizetype gardée = (*fin)(écrit); gardée > 0 && gardée < écrit.size()) {
            QStringList frères;
            for (const QString& t : textesColonne(colonne, coupures))
                if (t != écrit)
                    frères << t;
            const QString coupé = TexteCoupéDistinct(écrit, frères, mesure, largeur, gardée);
            coupures.écrits.insert({écrit, place}, coupé);
            return coupé;
        }
    }
    // Coupé à sa fin, sauf quand une autre cellule de la colonne s'écrirait alors de la
    // même façon : coupé entre son début et sa fin, autrement que toutes les autres.
    const QString àLaFin = TexteÉcritCellule(écrit, mesure, largeur);
    auto pareil = coupures.pareils.find({àLaFin, place});
    if (pareil == coupures.pareils.end())
        pareil = coupures.pareils.insert({àLaFin, place}, autreCelluleÉcritePareil(colonne, écrit, àLaFin, f, largeur));
    QString coupé = àLaFin;
    if (*pareil) {
        QStringList frères;
        for (const QString& t : textesColonne(colonne, coupures))
            if (t.front() == écrit.front() && t != écrit)
                frères << t;
        coupé = TexteCoupéDistinct(écrit, frères, mesure, largeur);
    }
    coupures.écrits.insert({écrit, place}, coupé);
    return coupé;
}

bool VueGrille::event(QEvent* e)
{
    // Tab passe d'une cellule à l'autre, avant que le focus ne parte au contrôle suivant ;
    // de la dernière cellule (Majuscule + Tab : de la première), il quitte la grille.
    // Ctrl + Tab (Ctrl + Majuscule + Tab) la quitte aussitôt, comme dans les vues de Qt :
    // les boutons de la fenêtre s'atteignent sans parcourir toutes les cellules.
    if (e->type() == QEvent::KeyPress) {
        const auto* touche = static_cast<QKeyEvent*>(e);
        const bool tab = touche->key() == Qt::Key_Tab || touche->key() == Qt::Key_Backtab;
        const bool arrière = touche->key() == Qt::Key_Backtab || touche->modifiers().testFlag(Qt::ShiftModifier);
        if (tab && !touche->modifiers().testFlag(Qt::AltModifier)) {
            const bool ctrl = touche->modifiers().testFlag(Qt::ControlModifier);
            const bool cellules = m_navigationClavier && m_grille && m_grille->lignes() > 0 && m_grille->colonnes() > 0;
            if (ctrl || !cellules || !tabulation(arrière))
                focusNextPrevChild(!arrière);
            return true;
        }
    }
    // La touche Menu a déjà fait, à son appui, ce que fait le bouton droit : le menu
    // contextuel que le système de fenêtres y ajoute n'est pas un second clic droit.
    if (e->type() == QEvent::ContextMenu
        && static_cast<QContextMenuEvent*>(e)->reason() == QContextMenuEvent::Keyboard) {
        e->accept();
        return true;
    }
    // Au survol d'une cellule dont le texte est coupé, l'infobulle le montre entier ;
    // ailleurs, l'infobulle de la vue.
    if (e->type() == QEvent::ToolTip && m_grille) {
        const auto* aide = static_cast<QHelpEvent*>(e);
        int ligne = -1, colonne = -1;
        if (celluleEn(aide->pos(), &ligne, &colonne)) {
            const QString texte = m_grille->texte(ligne, colonne);
            if (texteÉcrit(ligne, colonne) != texte) {
                QToolTip::showText(aide->globalPos(), texte, this,
                                   rectangleÉtendue(ligne, colonne).intersected(zoneCellules()));
                return true;
            }
        }
    }
    return QWidget::event(e);
}

void VueGrille::paintEvent(QPaintEvent*)
{
    const qreal dpr = devicePixelRatioF();
    const QSize taille = size() * dpr;
    const bool suspendu = m_grille && !m_grille->redessin;
    if (!suspendu || m_image.size() != taille) {
        m_image = QImage(taille, QImage::Format_ARGB32_Premultiplied);
        m_image.setDevicePixelRatio(dpr);
        QPainter ip(&m_image);
        dessine(ip);
    }
    QPainter p(this);
    p.drawImage(0, 0, m_image);
}

void VueGrille::resizeEvent(QResizeEvent*)
{
    m_largeursÀJour = false;
    placeBarres();
}

// --- Souris et clavier ---

void VueGrille::noteSouris(const QPoint& point)
{
    celluleEn(point, &m_ligneSouris, &m_colonneSouris);
}

void VueGrille::changeCellule(int ligne, int colonne, bool étend, bool montrer)
{
    Grille& g = *m_grille;
    if (étend)
        g.fixeSélection(ligne, colonne);
    else
        g.fixeCellule(ligne, colonne);
    if (montrer)
        montreCellule(ligne, colonne);
    update();
    emit celluleChangee(g.ligneCourante(), g.colonneCourante());
}

bool VueGrille::tabulation(bool arrière)
{
    const Grille& g = *m_grille;
    const int lignes = g.lignes(), colonnes = g.colonnes();
    int l = g.ligneCourante();
    const Grille::Étendue départ = g.étendue(l, g.colonneCourante());
    int c = arrière ? départ.colonne1 - 1 : départ.colonne2 + 1;
    // La première cellule montrée de chaque étendue, dans l'ordre de lecture de la feuille.
    for (;;) {
        if (c < g.colonnesFixes() || c >= colonnes) {
            do
                l += arrière ? -1 : 1;
            while (l >= g.lignesFixes() && l < lignes && g.ligneCachée(l));
            if (l < g.lignesFixes() || l >= lignes)
                return false; // au bout de la feuille, la cellule reste
            c = arrière ? colonnes - 1 : g.colonnesFixes();
        }
        if (!colonneMontrée(c)) {
            c += arrière ? -1 : 1;
            continue;
        }
        const Grille::Étendue e = g.étendue(l, c);
        if (e.ligne1 != l) {
            c = arrière ? e.colonne1 - 1 : e.colonne2 + 1;
            continue;
        }
        c = e.colonne1;
        if (c < g.colonnesFixes() || !colonneMontrée(c)) {
            c = arrière ? c - 1 : e.colonne2 + 1;
            continue;
        }
        break;
    }
    changeCellule(l, c, false, true);
    return true;
}

void VueGrille::mousePressEvent(QMouseEvent* e)
{
    noteSouris(e->position().toPoint());
    const int l = m_ligneSouris, c = m_colonneSouris;
    m_doubleClic = false;
    emit appuiSouris(l, c, e->button(), e->modifiers());
    if (!m_grille)
        return;
    const bool surCellule = m_grille->contient(l, c) && l >= m_grille->lignesFixes() && c >= m_grille->colonnesFixes();
    // La cellule pointée devient courante sans que la grille ne défile : le second clic
    // d'un double clic tombe sur la même cellule que le premier.
    if (e->button() == Qt::LeftButton) {
        setFocus(Qt::MouseFocusReason);
        if (surCellule) {
            changeCellule(l, c, e->modifiers() & Qt::ShiftModifier, false);
            m_glissé = true;
        }
        return;
    }
    // Le bouton droit agit sur la cellule pointée, qui devient d'abord la cellule courante.
    if (e->button() == Qt::RightButton && surCellule) {
        changeCellule(l, c, false, false);
        emit appuiDroit(l, c, e->modifiers());
    }
}

void VueGrille::mouseMoveEvent(QMouseEvent* e)
{
    const int avantL = m_ligneSouris, avantC = m_colonneSouris;
    noteSouris(e->position().toPoint());
    const int l = m_ligneSouris, c = m_colonneSouris;
    emit survol(l, c);
    if (m_glissé && m_grille && (e->buttons() & Qt::LeftButton) && (l != avantL || c != avantC)
        && l >= m_grille->lignesFixes() && c >= m_grille->colonnesFixes())
        changeCellule(l, c, true, true);
}

void VueGrille::mouseReleaseEvent(QMouseEvent* e)
{
    noteSouris(e->position().toPoint());
    const int l = m_ligneSouris, c = m_colonneSouris;
    emit relacheSouris(l, c, e->button(), e->modifiers());
    if (e->button() == Qt::LeftButton) {
        m_glissé = false;
        // Le relâchement qui finit un double clic n'est pas un clic de plus : il fermerait
        // ce que le double clic vient d'ouvrir.
        const bool finDoubleClic = std::exchange(m_doubleClic, false);
        if (l >= 0 && c >= 0 && !finDoubleClic)
            emit clic(l, c);
    }
}

void VueGrille::mouseDoubleClickEvent(QMouseEvent* e)
{
    noteSouris(e->position().toPoint());
    if (e->button() != Qt::LeftButton)
        return;
    m_doubleClic = true;
    if (m_ligneSouris >= 0 && m_colonneSouris >= 0)
        emit doubleClic(m_ligneSouris, m_colonneSouris);
}

void VueGrille::cliqueDroitAuClavier()
{
    if (!m_grille)
        return;
    // La cellule courante que la personne voit : ramenée d'une colonne cachée, montrée.
    if (!ramèneSurCelluleMontrée())
        montreCellule(m_grille->ligneCourante(), m_grille->colonneCourante());
    const int l = m_grille->ligneCourante(), c = m_grille->colonneCourante();
    if (!m_grille->contient(l, c) || l < m_grille->lignesFixes() || c < m_grille->colonnesFixes())
        return;
    // Le bouton droit appuyé puis relâché sur elle, sans touche de modification (Majuscule,
    // tenue pour Majuscule + F10, n'est pas celle d'un clic droit avec Majuscule).
    emit appuiSouris(l, c, Qt::RightButton, Qt::NoModifier);
    emit appuiDroit(l, c, Qt::NoModifier);
    emit relacheSouris(l, c, Qt::RightButton, Qt::NoModifier);
}

bool VueGrille::estToucheClicDroit(const QKeyEvent& e)
{
    const Qt::KeyboardModifiers modificateurs = e.modifiers() & ~Qt::KeypadModifier;
    return (e.key() == Qt::Key_Menu && modificateurs == Qt::NoModifier)
           || (e.key() == Qt::Key_F10 && modificateurs == Qt::ShiftModifier);
}

void VueGrille::keyPressEvent(QKeyEvent* e)
{
    emit toucheAppuyee(e->key(), e->modifiers());
    if (estToucheClicDroit(*e)) {
        e->accept();
        cliqueDroitAuClavier();
        return;
    }
    const QString t = e->text();
    if (!t.isEmpty() && t.at(0).isPrint())
        emit caractereTape(t);
    if (!m_navigationClavier || !m_grille || m_grille->lignes() == 0 || m_grille->colonnes() == 0) {
        QWidget::keyPressEvent(e);
        return;
    }
    const Grille& g = *m_grille;
    const bool étend = e->modifiers() & Qt::ShiftModifier;
    int l = étend ? g.ligneSélection() : g.ligneCourante();
    int c = étend ? g.colonneSélection() : g.colonneCourante();
    // Ligne ou colonne montrée suivante dans un sens, en sautant les cachées ; reste
    // sur place quand il n'y en a plus.
    auto ligneVers = [&](int départ, int pas, int nombre) {
        int r = départ;
        for (int i = départ + pas; i >= g.lignesFixes() && i < g.lignes() && nombre > 0; i += pas) {
            if (!g.ligneCachée(i)) {
                r = i;
                --nombre;
            }
        }
        return r;
    };
    auto colonneVers = [&](int départ, int pas, int nombre) {
        int r = départ;
        for (int i = départ + pas; i >= g.colonnesFixes() && i < g.colonnes() && nombre > 0; i += pas) {
            if (colonneMontrée(i)) {
                r = i;
                --nombre;
            }
        }
        return r;
    };
    const int page = std::max(1, int(bandesLignes().size()) - g.lignesFixes() - 1);
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    switch (e->key()) {
    case Qt::Key_Up: l = ligneVers(l, -1, 1); break;
    case Qt::Key_Down: l = ligneVers(l, 1, 1); break;
    case Qt::Key_Left: c = colonneVers(c, -1, 1); break;
    case Qt::Key_Right: c = colonneVers(c, 1, 1); break;
    case Qt::Key_PageUp: l = ligneVers(l, -1, page); break;
    case Qt::Key_PageDown: l = ligneVers(l, 1, page); break;
    case Qt::Key_Home:
        c = colonneVers(g.colonnesFixes() - 1, 1, 1);
        if (ctrl)
            l = ligneVers(g.lignesFixes() - 1, 1, 1);
        break;
    case Qt::Key_End:
        c = colonneVers(g.colonnes(), -1, 1);
        if (ctrl)
            l = ligneVers(g.lignes(), -1, 1);
        break;
    default:
        QWidget::keyPressEvent(e);
        return;
    }
    // Une ligne ou une page plus haut ou plus bas, depuis une colonne cachée (où une
    // recherche de la fenêtre a laissé la cellule) : la colonne montrée la plus proche.
    c = colonneMontréeProche(c);
    if (l < g.lignesFixes() || c < g.colonnesFixes() || !g.contient(l, c))
        return;
    changeCellule(l, c, étend, true);
}

void VueGrille::wheelEvent(QWheelEvent* e)
{
    if (!m_molette || !m_grille || !m_barreV->isVisibleTo(this)) {
        e->ignore();
        return;
    }
    const int crans = e->angleDelta().y() / 120;
    m_barreV->setValue(m_barreV->value() - 3 * crans);
}
