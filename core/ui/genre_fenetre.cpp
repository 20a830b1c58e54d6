#include "core/ui/genre_fenetre.h"

#include "core/place_fenetre.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <optional>
#include <utility>

namespace {

const char* const NomGardien = "genre_fenetre";

// Le suivi d'une place demandée au gestionnaire de fenêtres, en millisecondes : sa durée au
// plus, et l'attente de sa réponse avant de redemander la place d'une fenêtre qui se
// montre hors de la zone utile ailleurs que là où elle a été demandée.
constexpr qint64 DuréePose = 3000;
constexpr int AttenteRéponse = 400;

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

// Le cadre de la fenêtre sur l'écran : son contenu et les marges que le gestionnaire de
// fenêtres a fait connaître, même quand la fenêtre ne les a pas encore prises en compte.
QRect CadreÀLÉcran(const QWidget& w)
{
    const QMargins m = MargesPropres(&w);
    return m.isNull() ? w.frameGeometry() : w.geometry().marginsAdded(m);
}

bool AgrandieOuPleinÉcran(const QWidget& w)
{
    return w.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

const char* const NomDéfilement = "DefilementFenetre";

// Tient le genre d'une fenêtre, la place à chaque affichage et la tient dans la zone utile
// de l'écran.
class GardienGenre : public QObject {
public:
    GardienGenre(QWidget& fenêtre, const GenreFenêtre& genre) : QObject(&fenêtre), m_fenêtre(fenêtre), m_genre(genre)
    {
        setObjectName(QString::fromLatin1(NomGardien));
    }

    void laisseVoir(QRect zone) { m_àLaisserVoir = zone; }

    // Les marges du cadre que la fenêtre a eues la dernière fois qu'elles étaient connues :
    // une fenêtre cachée puis remontrée perd son cadre (le gestionnaire de fenêtres le lui
    // rend après l'affichage), mais il sera le même.
    QMargins margesRetenues() const { return m_margesConnues; }
    void retientMarges()
    {
        const QMargins m = MargesPropres(&m_fenêtre);
        if (!m.isNull())
            m_margesConnues = m;
    }

    // Le coin du cadre à demander au gestionnaire de fenêtres pour l'y voir posé. Certains
    // gestionnaires lisent la place demandée comme celle du cadre quand le programme la donne
    // pour le contenu (le cadre posé là, le contenu plus bas de la barre de titre) : l'écart
    // qu'ils ont montré est retranché des demandes suivantes.
    QPoint coinÀDemander(QPoint coin) const { return coin - m_décalageGestionnaire; }

    // Une place vient d'être demandée pour poser le cadre en `coinVoulu` : jusqu'à ce que le
    // gestionnaire de fenêtres y ait répondu, la fenêtre est suivie et ramenée à cette place
    // quand elle se retrouve hors de la zone utile.
    void retientDemande(QPoint coinVoulu)
    {
        m_pose = Pose{m_fenêtre.geometry().topLeft(), coinVoulu, {}, false, std::exchange(m_apprendSuivante, true)};
        m_pose->depuis.start();
        // La réponse attendue : sans elle, la place est revue au bout de l'attente.
        QTimer::singleShot(AttenteRéponse, this, [this, demande = ++m_demandes] {
            if (m_pose && m_demandes == demande && m_fenêtre.isVisible())
                planifie(false);
        });
    }

    // Le coin du cadre demandé, et la place que la fenêtre lit d'elle-même une fois posée :
    // tant qu'elle n'a pas bougé, son cadre est là. Sa position ne le dit pas toujours : le
    // cadre n'est pas encore connu, ou le gestionnaire de fenêtres lui a dit une place qui
    // n'est pas celle où il l'a mise (IceWM, pour un dialogue remontré, la dit plus bas de
    // la hauteur de sa barre de titre), et une fenêtre remontrée là où elle se lit glisserait
    // d'un affichage à l'autre.
    void retientCoin(QPoint coin, QPoint lue)
    {
        m_coinPosé = coin;
        m_placeLue = lue;
    }
    QPoint coinCadre() const
    {
        if (m_coinPosé && m_fenêtre.geometry().topLeft() == m_placeLue)
            return *m_coinPosé;
        return m_fenêtre.pos();
    }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (objet != &m_fenêtre || m_enCours)
            return QObject::eventFilter(objet, e);
        switch (e->type()) {
        case QEvent::Hide:
            m_pose.reset();
            break;
        case QEvent::Show:
            if (e->spontaneous())
                break;
            m_reprises = 0;
            m_apprendSuivante = true;
            // La fenêtre traite d'abord son affichage (elle y prend souvent sa taille),
            // puis elle est tenue dans l'écran et placée avec sa taille finale.
            m_enCours = true;
            static_cast<QObject&>(m_fenêtre).event(e);
            m_enCours = false;
            place();
            return true;
        case QEvent::Resize:
            // Sa taille a changé pendant qu'elle est montrée : elle s'est donné une autre
            // taille (agrandie à un texte), ou le gestionnaire de fenêtres la lui a donnée
            // (elle n'est plus agrandie). Tenue de nouveau dans la zone.
            if (m_fenêtre.isVisible())
                planifie(!e->spontaneous());
            break;
        case QEvent::Move:
        case QEvent::WindowActivate:
            // Le gestionnaire de fenêtres a posé son cadre (il peut être plus grand que celui
            // qu'on supposait), ou il a répondu à la place demandée.
            if (m_fenêtre.isVisible() && (e->spontaneous() || e->type() == QEvent::WindowActivate)) {
                if (m_pose && e->type() == QEvent::Move)
                    m_pose->réponseVue = true;
                planifie(false);
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(objet, e);
    }

private:
    bool tailleFixe() const { return TailleFixe(m_genre.cadre); }

    void place()
    {
        QWidget& w = m_fenêtre;
        if (AgrandieOuPleinÉcran(w))
            return;
        const QScopedValueRollback<bool> enCours(m_enCours, true);
        if (tailleFixe() && w.minimumSize() != w.maximumSize())
            w.setFixedSize(w.size());
        tiensDansZone();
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
        retientMarges();
        m_cadreSupposé = MargesPropres(&w).isNull() && !(w.windowFlags() & Qt::FramelessWindowHint);
    }

    void planifie(bool redimensionnée)
    {
        m_redimensionnée = m_redimensionnée || redimensionnée;
        if (m_planifié)
            return;
        m_planifié = true;
        QTimer::singleShot(0, this, [this] { reprend(); });
    }

    // Après l'affichage : la taille tenue dans la zone ; la fenêtre ramenée dans la zone
    // quand elle a changé sa taille ou que son cadre vient d'être connu (une fenêtre que
    // l'utilisateur a mise en partie hors de l'écran y reste).
    void reprend()
    {
        m_planifié = false;
        QWidget& w = m_fenêtre;
        const bool redimensionnée = std::exchange(m_redimensionnée, false);
        if (!w.isVisible() || AgrandieOuPleinÉcran(w) || w.isMinimized())
            return;
        const QScopedValueRollback<bool> enCours(m_enCours, true);
        const QSize avant = w.size();
        if (redimensionnée && m_contenu && tailleFixe())
            // Une fenêtre fixe qui a changé sa taille : celle de son contenu.
            m_contenu->setMinimumSize(m_contenu->layout() ? m_contenu->layout()->totalMinimumSize() : avant);
        tiensDansZone();
        const bool cadreConnu = !MargesPropres(&w).isNull();
        retientMarges();
        const QRect cadre = CadreÀLÉcran(w);
        const bool dansZone = ZoneUtile(w).contains(cadre);
        if (cadreConnu && m_pose) {
            // Une place demandée, suivie jusqu'à la réponse du gestionnaire de fenêtres : la
            // place qu'a la fenêtre en attendant ne dit rien.
            const std::optional<QPoint> coin = suitLaPose(dansZone);
            if (coin || m_pose) {
                m_cadreSupposé = false;
                if (coin)
                    PlaceCadre(w, *coin);
                return;
            }
        }
        if ((redimensionnée || w.size() != avant || (m_cadreSupposé && cadreConnu)) && !dansZone)
            PlaceCadre(w, cadre.topLeft());
        if (cadreConnu)
            m_cadreSupposé = false;
    }

    // La place demandée vue une fois le cadre connu : le coin où replacer le cadre quand la
    // fenêtre n'est pas tout entière dans la zone utile, rien sinon.
    //
    // Ce que la fenêtre lit de sa place n'est pas toujours la réponse du gestionnaire de
    // fenêtres à la dernière demande : juste après l'affichage, un gestionnaire lent la
    // montre un instant ailleurs (au coin de l'écran, sa place lue (0, 0)) avant de la
    // placer, et il sert les demandes longtemps après qu'elles ont été faites, l'une après
    // l'autre. Sa réponse est un déplacement de la fenêtre à un écart de la taille de son
    // cadre au plus de la place demandée (jamais en (0, 0)) : le cadre est posé là où il a
    // été demandé, même quand la place qu'il dit à la fenêtre s'en écarte (tous ne disent
    // pas cette place au programme telle qu'elle est : IceWM la dit parfois plus bas). Un
    // écart des marges du cadre mêmes (le cadre posé à la place demandée pour le contenu)
    // dit comment il lit les demandes, et il est appris (les demandes suivantes se posent là
    // où elles le veulent, sans glisser d'un affichage à l'autre), pourvu qu'aucune demande
    // plus ancienne n'attende encore sa réponse ; un autre écart n'apprend rien. Toute autre place (passagère, ou la réponse à une demande plus
    // ancienne), hors de la zone, n'est replacée qu'au bout de l'attente de la réponse. Une
    // fenêtre qui répond hors de la zone, ou qui y est là où elle a été demandée (son cadre,
    // enfin connu, plus grand que celui qu'on supposait), est redemandée à sa place voulue
    // aussitôt. Le suivi dure jusqu'à la réponse du gestionnaire dans la zone, quelques
    // secondes au plus après la demande (ensuite, une fenêtre que l'utilisateur met en partie
    // hors de l'écran y reste), et replace la fenêtre quatre fois au plus par affichage.
    std::optional<QPoint> suitLaPose(bool dansZone)
    {
        Pose& p = *m_pose;
        if (p.depuis.elapsed() > DuréePose) {
            m_pose.reset();
            return std::nullopt;
        }
        const QPoint place = m_fenêtre.geometry().topLeft();
        const QPoint écart = place - p.contenuDemandé;
        const QMargins marges = MargesPropres(&m_fenêtre);
        const bool réponse = p.réponseVue && !place.isNull() && ÉcartDeCadre(écart, marges);
        if (réponse && p.apprend && écart == QPoint(marges.left(), marges.top()))
            m_décalageGestionnaire = écart;
        if (réponse)
            retientCoin(p.coinVoulu, place);
        if (dansZone) {
            if (réponse)
                m_pose.reset();
            return std::nullopt;
        }
        if (!réponse && !écart.isNull() && p.depuis.elapsed() < AttenteRéponse)
            return std::nullopt;
        if (m_reprises >= 4) {
            m_pose.reset();
            return std::nullopt;
        }
        ++m_reprises;
        // Redemandée sans réponse à la demande précédente : la réponse qui suivra peut être
        // celle de l'autre demande.
        m_apprendSuivante = réponse;
        return p.coinVoulu;
    }

    // Un écart de la taille du cadre au plus.
    static bool ÉcartDeCadre(QPoint écart, QMargins m)
    {
        return std::abs(écart.x()) <= m.left() + m.right() && std::abs(écart.y()) <= m.top() + m.bottom();
    }

    // La plus petite taille à laquelle la fenêtre montre encore tous ses contrôles : celle
    // de sa disposition de Qt, ou celle qu'elle se permet quand on peut la redimensionner ;
    // sa taille même quand elle est fixe et que ses contrôles ont des places fixes.
    QSize tailleMinimale() const
    {
        const QWidget& w = m_fenêtre;
        if (m_contenu)
            return m_contenu->minimumSize();
        QSize minimum(0, 0);
        if (const QLayout* disposition = w.layout())
            minimum = disposition->totalMinimumSize();
        else if (tailleFixe() && !m_genre.disposéeÀSaTaille)
            return w.size();
        if (!tailleFixe())
            minimum = minimum.expandedTo(w.minimumSize());
        return minimum;
    }

    // La taille réduite à la zone utile, cadre compris ; le contenu mis dans une zone qui
    // défile quand il ne se resserre pas assez.
    void tiensDansZone()
    {
        QWidget& w = m_fenêtre;
        const QSize voulue = PlacementFenêtre::TailleDansZone(w.size(), MargesCadre(w), ZoneUtile(w));
        if (voulue == w.size())
            return;
        const QSize minimum = tailleMinimale();
        if ((minimum.width() > voulue.width() || minimum.height() > voulue.height()) && !qobject_cast<QMainWindow*>(&w)) {
            // Le contenu : la taille minimale de sa disposition de Qt, sinon toute la taille
            // où ses contrôles ont leurs places.
            metEnDéfilement(w.layout() || m_contenu ? minimum : w.size().expandedTo(minimum));
        }
        if (tailleFixe()) {
            w.setFixedSize(voulue);
        } else {
            w.setMinimumSize(w.minimumSize().boundedTo(voulue));
            w.resize(voulue);
        }
    }

    // Les contrôles de la fenêtre, à leurs places, dans un contenu de la taille minimale
    // que montre une zone qui défile et qui occupe la fenêtre. La disposition de Qt de la
    // fenêtre, s'il y en a une, passe au contenu.
    void metEnDéfilement(QSize minimum)
    {
        QWidget& w = m_fenêtre;
        if (m_contenu) {
            m_contenu->setMinimumSize(minimum);
            return;
        }
        const QObjectList enfants = w.children();
        auto* défilement = new QScrollArea(&w);
        défilement->setObjectName(QString::fromLatin1(NomDéfilement));
        défilement->setFrameShape(QFrame::NoFrame);
        défilement->setWidgetResizable(true);
        auto* contenu = new QWidget;
        contenu->setObjectName(QStringLiteral("ContenuFenetre"));
        if (QLayout* disposition = w.layout())
            contenu->setLayout(disposition);
        for (QObject* o : enfants) {
            auto* c = qobject_cast<QWidget*>(o);
            if (!c || c->isWindow() || c->parentWidget() != &w)
                continue;
            // Un contrôle caché à dessein le reste ; les autres se montrent avec le contenu.
            const QRect place = c->geometry();
            c->setParent(contenu);
            c->setGeometry(place);
        }
        contenu->setMinimumSize(minimum);
        contenu->resize(w.size().expandedTo(minimum));
        défilement->setWidget(contenu);
        auto* disposition = new QVBoxLayout(&w);
        disposition->setContentsMargins(0, 0, 0, 0);
        disposition->addWidget(défilement);
        défilement->show();
        m_contenu = contenu;
    }

    QWidget& m_fenêtre;
    GenreFenêtre m_genre;
    bool m_montrée = false;
    bool m_enCours = false;
    bool m_planifié = false;
    bool m_redimensionnée = false;
    bool m_cadreSupposé = false; // placée sous des marges supposées, son cadre pas encore connu
    QPointer<QWidget> m_contenu; // le contenu qui défile, une fois mis en défilement
    std::optional<QRect> m_àLaisserVoir;
    std::optional<QPoint> m_coinPosé;
    QPoint m_placeLue;
    QMargins m_margesConnues;
    // Une place demandée au gestionnaire de fenêtres, suivie jusqu'à sa réponse.
    struct Pose {
        QPoint contenuDemandé; // la place du contenu demandée
        QPoint coinVoulu;      // le coin du cadre voulu, dans la zone
        QElapsedTimer depuis;  // depuis la demande
        bool réponseVue;       // le gestionnaire a déplacé la fenêtre depuis la demande
        bool apprend;          // aucune demande plus ancienne n'attend sa réponse
    };
    std::optional<Pose> m_pose;
    bool m_apprendSuivante = true; // la prochaine demande pourra apprendre l'écart
    int m_demandes = 0;            // demandes faites, pour l'attente de leur réponse
    QPoint m_décalageGestionnaire; // l'écart que le gestionnaire met à une demande
    int m_reprises = 0;            // replacements de cet affichage
};

GardienGenre* Gardien(QWidget& fenêtre)
{
    for (QObject* enfant : fenêtre.children())
        if (enfant->objectName() == QLatin1String(NomGardien))
            return dynamic_cast<GardienGenre*>(enfant);
    return nullptr;
}

void InstalleGardien(QWidget& fenêtre, const GenreFenêtre& genre)
{
    GardienGenre* gardien = Gardien(fenêtre);
    if (gardien)
        delete gardien;
    gardien = new GardienGenre(fenêtre, genre);
    fenêtre.installEventFilter(gardien);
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
    InstalleGardien(fenêtre, genre);
}

void TiensDansLÉcran(QWidget& fenêtre)
{
    // Ni centrée ni déplacée : seulement ramenée dans la zone, à sa taille réduite au besoin.
    InstalleGardien(fenêtre, {.cadre = qobject_cast<QDialog*>(&fenêtre) ? CadreFenêtre::DialogueRedimensionnable
                                                                         : CadreFenêtre::Principale,
                              .ouverture = OuvertureFenêtre::Système});
}

QScrollArea* DéfilementFenêtre(const QWidget& fenêtre)
{
    return fenêtre.findChild<QScrollArea*>(QString::fromLatin1(NomDéfilement), Qt::FindDirectChildrenOnly);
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
    // La place est toujours demandée pour le cadre (`move`) : le gestionnaire de fenêtres
    // pose le cadre là, qu'il soit connu ou non. Demandée pour le contenu sous des marges
    // estimées, elle mettait la barre de titre au-dessus de l'écran quand l'estimation était
    // trop petite (une fenêtre principale agrandie n'a pas de bords), et un écart appris de
    // la place que le gestionnaire disait ensuite (IceWM la dit parfois plus bas que là où
    // il a mis la fenêtre) la mettait au-dessus de l'écran à l'affichage suivant.
    GardienGenre* gardien = Gardien(fenêtre);
    fenêtre.move(gardien ? gardien->coinÀDemander(dans) : dans);
    if (gardien) {
        gardien->retientCoin(dans, fenêtre.geometry().topLeft());
        gardien->retientDemande(dans);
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
    // Son cadre d'un affichage précédent.
    if (const GardienGenre* gardien = Gardien(const_cast<QWidget&>(fenêtre)); gardien && !gardien->margesRetenues().isNull())
        return gardien->margesRetenues();
    // Le cadre d'une autre fenêtre, pourvu qu'il soit ordinaire.
    const auto cadreOrdinaire = [](const QWidget* w) {
        return AgrandieOuPleinÉcran(*w) || (w->windowFlags() & Qt::FramelessWindowHint) ? QMargins() : MargesPropres(w);
    };
    if (const QWidget* parent = fenêtre.parentWidget()) {
        m = cadreOrdinaire(parent->window());
        if (!m.isNull())
            return m;
    }
    for (const QWidget* autre : QApplication::topLevelWidgets()) {
        if (autre == &fenêtre || !autre->isVisible())
            continue;
        m = cadreOrdinaire(autre);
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
