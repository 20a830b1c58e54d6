#include "core/ui/genre_fenetre.h"

#include "core/place_fenetre.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <optional>

namespace {

const char* const NomGardien = "genre_fenetre";

bool TailleFixe(CadreFenêtre c)
{
    return c == CadreFenêtre::DialogueFixe || c == CadreFenêtre::OutilFixe || c == CadreFenêtre::SansCadre;
}

// Les drapeaux Qt d'un genre. `CustomizeWindowHint` : Qt n'ajoute aucun bouton de
// lui-même ; le gestionnaire de fenêtres ne montre que ceux qui sont demandés.
Qt::WindowFlags Drapeaux(const GenreFenêtre& g)
{
    Qt::WindowFlags f;
    switch (g.cadre) {
    case CadreFenêtre::DialogueFixe:
    case CadreFenêtre::DialogueRedimensionnable:
        f = Qt::Dialog;
        break;
    case CadreFenêtre::OutilFixe:
    case CadreFenêtre::OutilRedimensionnable:
        f = Qt::Tool;
        break;
    case CadreFenêtre::SansCadre:
        f = Qt::Dialog | Qt::FramelessWindowHint;
        break;
    case CadreFenêtre::Principale:
        f = Qt::Window | Qt::WindowMinMaxButtonsHint;
        break;
    }
    if (g.cadre != CadreFenêtre::SansCadre) {
        f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (g.caseFermeture)
            f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    if (g.auDessus)
        f |= Qt::WindowStaysOnTopHint;
    return f;
}

QMargins MargesPropres(const QWidget* w)
{
    if (!w || !w->windowHandle())
        return {};
    return w->windowHandle()->frameMargins();
}

// Tient le genre d'une fenêtre et la place à chaque affichage.
class GardienGenre : public QObject {
public:
    GardienGenre(QWidget& fenêtre, const GenreFenêtre& genre) : QObject(&fenêtre), m_fenêtre(fenêtre), m_genre(genre)
    {
        setObjectName(QString::fromLatin1(NomGardien));
    }

    void laisseVoir(QRect zone) { m_àLaisserVoir = zone; }

    // Le coin du cadre posé sous des marges estimées, et la place du contenu qui en est
    // résultée : tant que la fenêtre n'a pas bougé, son cadre est là (sa position ne le dit
    // pas, le cadre n'étant pas encore connu).
    void retientCoin(QPoint coin, QPoint contenu)
    {
        m_coinEstimé = coin;
        m_contenuEstimé = contenu;
    }
    QPoint coinCadre() const
    {
        if (m_coinEstimé && m_fenêtre.geometry().topLeft() == m_contenuEstimé)
            return *m_coinEstimé;
        return m_fenêtre.pos();
    }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (objet == &m_fenêtre && e->type() == QEvent::Show && !e->spontaneous() && !m_enCours) {
            // La fenêtre traite d'abord son affichage (elle y prend souvent sa taille),
            // puis elle est placée avec sa taille finale.
            m_enCours = true;
            static_cast<QObject&>(m_fenêtre).event(e);
            m_enCours = false;
            place();
            return true;
        }
        return QObject::eventFilter(objet, e);
    }

private:
    void place()
    {
        QWidget& w = m_fenêtre;
        if (TailleFixe(m_genre.cadre) && w.minimumSize() != w.maximumSize())
            w.setFixedSize(w.size());
        const QSize cadre = w.size().grownBy(MargesCadre(w));
        const QRect zone = ZoneUtile(w);
        QPoint coin = coinCadre();
        if (m_àLaisserVoir) {
            const std::optional<QPoint> précédente = m_montrée ? std::optional<QPoint>(coin) : std::nullopt;
            coin = PlacementFenêtre::ÀCôté(cadre, *m_àLaisserVoir, zone, précédente);
            m_àLaisserVoir.reset();
        } else if (m_genre.ouverture == OuvertureFenêtre::CentréeChaqueFois
                   || (m_genre.ouverture == OuvertureFenêtre::CentréePremièreFois && !m_montrée)) {
            coin = PlacementFenêtre::AuCentre(cadre, zone);
        }
        PlaceCadre(w, coin);
        m_montrée = true;
    }

    QWidget& m_fenêtre;
    GenreFenêtre m_genre;
    bool m_montrée = false;
    bool m_enCours = false;
    std::optional<QRect> m_àLaisserVoir;
    std::optional<QPoint> m_coinEstimé;
    QPoint m_contenuEstimé;
};

GardienGenre* Gardien(QWidget& fenêtre)
{
    for (QObject* enfant : fenêtre.children())
        if (enfant->objectName() == QLatin1String(NomGardien))
            return dynamic_cast<GardienGenre*>(enfant);
    return nullptr;
}

} // namespace

void DonneGenre(QWidget& fenêtre, const GenreFenêtre& genre)
{
    fenêtre.setWindowFlags(Drapeaux(genre));
    if (genre.titreVide) {
        // Un titre vide, Qt le remplace par le nom du programme : un blanc reste un titre
        // vide à l'œil.
        fenêtre.setWindowTitle(QStringLiteral(" "));
    }
    GardienGenre* gardien = Gardien(fenêtre);
    if (gardien)
        delete gardien;
    gardien = new GardienGenre(fenêtre, genre);
    fenêtre.installEventFilter(gardien);
}

void OuvreÀCôtéDe(QWidget& fenêtre, QRect àLaisserVoir)
{
    if (GardienGenre* gardien = Gardien(fenêtre))
        gardien->laisseVoir(àLaisserVoir);
}

void PlaceCadre(QWidget& fenêtre, QPoint coin)
{
    const QMargins m = MargesCadre(fenêtre);
    const QPoint dans = PlacementFenêtre::DansZone(QRect(coin, fenêtre.size().grownBy(m)), ZoneUtile(fenêtre));
    if (!MargesPropres(&fenêtre).isNull()) {
        // Le cadre est connu : `move` place le cadre.
        fenêtre.move(dans);
    } else {
        // Le cadre n'est pas encore connu : le contenu sous les marges estimées.
        const QPoint contenu = dans + QPoint(m.left(), m.top());
        fenêtre.setGeometry(QRect(contenu, fenêtre.size()));
        if (GardienGenre* gardien = Gardien(fenêtre))
            gardien->retientCoin(dans, contenu);
    }
}

void PlaceEnHautAuCentre(QWidget& fenêtre, int écartHaut)
{
    const QRect zone = ZoneUtile(fenêtre);
    const QMargins m = MargesCadre(fenêtre);
    const int largeurCadre = fenêtre.width() + m.left() + m.right();
    PlaceCadre(fenêtre, QPoint(zone.x() + (zone.width() - largeurCadre) / 2, zone.y() + écartHaut));
}

QMargins MargesCadre(const QWidget& fenêtre)
{
    if (fenêtre.windowFlags() & Qt::FramelessWindowHint)
        return {};
    QMargins m = MargesPropres(&fenêtre);
    if (!m.isNull())
        return m;
    if (const QWidget* parent = fenêtre.parentWidget()) {
        m = MargesPropres(parent->window());
        if (!m.isNull())
            return m;
    }
    for (const QWidget* autre : QApplication::topLevelWidgets()) {
        if (autre == &fenêtre || !autre->isVisible())
            continue;
        m = MargesPropres(autre);
        if (!m.isNull())
            return m;
    }
    return {};
}

QRect ZoneUtile(const QWidget& fenêtre)
{
    const QWidget* référence = fenêtre.parentWidget() ? fenêtre.parentWidget()->window() : &fenêtre;
    const QScreen* écran = référence->screen();
    if (!écran)
        écran = QGuiApplication::primaryScreen();
    return écran ? écran->availableGeometry() : QRect(0, 0, 1024, 768);
}
