/*
 * Builds the page of application tiles and turns mouse and keyboard actions on them into signals;
 * it starts no program itself. The constructor walks Tuiles() and gives each tile a focusable
 * image, a name laid over it and a caption below. Each image carries its tile number as a
 * property, and the page, installed as event filter, reads that number back to emit tuileSurvolee
 * or tuileCliquee. Images are stored in Tuiles() order but looked up by number, so a tile's number
 * must be its position in that list, from 0.
 */
#include "launcher/ui/page_applications.h"

#include "core/contraste.h"
#include "core/ui/couleur_qt.h"
#include "launcher/tuiles.h"
#include "launcher/ui/images_lanceur.h"
#include "launcher/ui/twips.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// Le rang d'une tuile dans la page, de haut en bas : les liées (0), puis les deux rangs des
// indépendantes (1 et 2).
int RangPage(const Tuile& t)
{
    // The row of a linked tile is ignored: they all share row 0, above rows 1 and 2.
    return t.cadre == CadreTuiles::Liées ? 0 : t.rang;
}

// L'image d'une tuile, qui prend le clavier par Tab et l'encadre quand elle l'a.
class ImageCliquable : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        // The picture goes first, or it would cover the focus frame.
        QLabel::paintEvent(e);
        if (!hasFocus())
            return;
        // Un cadre clair dans un cadre sombre : il se voit sur toutes les images.
        QPainter p(this);
        p.setPen(QPen(QColor(0, 0, 128), 3));
        // On a 100-pixel width the 3-pixel pen covers pixels 0 to 2 and 97 to 99; the white line
        // below falls on 3 and 96, just inside it.
        p.drawRect(rect().adjusted(1, 1, -2, -2));
        p.setPen(QPen(Qt::white, 1));
        p.drawRect(rect().adjusted(3, 3, -4, -4));
    }
};

const QColor OrangeClair(0xFF, 0xE0, 0xC0); // &H00C0E0FF&

QGroupBox* Cadre(const QString& titre, const QRect& place, QWidget* parent)
{
    auto* cadre = new QGroupBox(titre, parent);
    cadre->setGeometry(PxRect(place));
    QPalette palette = cadre->palette();
    palette.setColor(QPalette::Window, OrangeClair);
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255)); // &H00FF0000&
    cadre->setPalette(palette);
    // Without this, the child widget would not paint the Window colour set in its palette.
    cadre->setAutoFillBackground(true);
    QFont police(QStringLiteral("MS Sans Serif"));
    police.setPointSizeF(9.75);
    police.setBold(true);
    // Child widgets inherit this font and the blue text colour unless they set their own, which is
    // why the name and the caption below each do.
    cadre->setFont(police);
    return cadre;
}

} // namespace

PageApplications::PageApplications(QWidget* parent)
    : QWidget(parent)
{
    m_cadreLiées = Cadre(QStringLiteral("Applications liées :"), QRect(120, 480, 9100, 2930), this);
    m_cadreIndépendantes = Cadre(QStringLiteral("Applications indépendantes :"), QRect(120, 3480, 9100, 4755), this);
    // Tracking makes moves arrive with no button pressed. Only this frame reports being hovered;
    // the other one has neither tracking nor filter.
    m_cadreLiées->setMouseTracking(true);
    m_cadreLiées->installEventFilter(this);

    QFont policeLégende(QStringLiteral("Calibri"));
    policeLégende.setPointSizeF(9.75);
    // Not redundant: an attribute left unset would be taken from the frame, whose font is bold.
    policeLégende.setBold(false);
    for (const Tuile& t : Tuiles()) {
        QGroupBox* cadre = t.cadre == CadreTuiles::Liées ? m_cadreLiées : m_cadreIndépendantes;
        auto* image = new ImageCliquable(cadre);
        image->setFocusPolicy(Qt::TabFocus);
        image->setAccessibleName(NomTuile(t));
        const QRect place = PxRect(GaucheTuile(t), HautTuile(t), LargeurTuile, HauteurTuile);
        image->setGeometry(place);
        // Drawn at the exact pixel size of the widget, so that nothing is rescaled and the place
        // of the name, computed from the same size, matches the band in the picture.
        image->setPixmap(ImageTuile(t, place.size()));
        image->setToolTip(QStringLiteral("Clic gauche pour lancer l'application."));
        image->setCursor(Qt::PointingHandCursor);
        image->setMouseTracking(true);
        image->installEventFilter(this);
        image->setProperty("numeroTuile", int(t.numéro));
        m_tuiles << image;
        // Le nom du programme, en blanc sur le bas de la tuile ; la souris passe à la tuile.
        auto* nom = new QLabel(NomTuile(t), image);
        nom->setObjectName(QStringLiteral("NomTuile%1").arg(int(t.numéro)));
        nom->setGeometry(PlaceNomTuile(place.size()));
        nom->setAlignment(Qt::AlignCenter);
        nom->setFont(PoliceNomTuile(image->font(), place.size()));
        QPalette blanc = nom->palette();
        blanc.setColor(QPalette::WindowText, Qt::white);
        nom->setPalette(blanc);
        nom->setAttribute(Qt::WA_TransparentForMouseEvents);

        auto* légende = new QLabel(t.légende, cadre);
        // Its middle lies 1020 twips from the left edge of the tile (2250 / 2 - 105), so the
        // caption is centred only while LargeurTuile is 2040.
        légende->setGeometry(PxRect(GaucheTuile(t) - 105, HautTuile(t) + HauteurTuile + 15, 2250, 300));
        légende->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        légende->setFont(policeLégende);
        // Le rouge des légendes, assombri juste assez pour se lire sur l'orangé du cadre.
        QPalette palette = légende->palette();
        // rgb() sets the top byte to FF for opacity; the mask removes it to leave the three colour
        // bytes.
        palette.setColor(QPalette::WindowText, CouleurQt(CouleurLisible(Couleurs::Rouge, OrangeClair.rgb() & 0xFFFFFFu)));
        légende->setPalette(palette);
    }
    // Chained in pairs, each from the one before, once all the images exist.
    const QList<QWidget*> ordre = ordreClavier();
    for (qsizetype i = 1; i < ordre.size(); ++i)
        QWidget::setTabOrder(ordre[i - 1], ordre[i]);
}

// Sorts the tiles by page row, then column: a linked tile in column 4, (0, 4), comes before an
// independent one at (1, 1). The pointers aim into Tuiles(), which must therefore return a lasting
// list and not a temporary copy.
QList<QWidget*> PageApplications::ordreClavier() const
{
    QList<const Tuile*> tuiles;
    for (const Tuile& t : Tuiles())
        tuiles << &t;
    std::stable_sort(tuiles.begin(), tuiles.end(), [](const Tuile* a, const Tuile* b) {
        return std::pair(RangPage(*a), a->colonne) < std::pair(RangPage(*b), b->colonne);
    });
    QList<QWidget*> ordre;
    for (const Tuile* t : tuiles)
        ordre << m_tuiles.at(int(t->numéro));
    return ordre;
}

// Moves one step from the tile, then looks for a tile at exactly that position. There is no
// wrapping and no skipping over gaps: Left from column 1 looks for column 0, finds none and gives
// -1, as does a key other than an arrow.
int PageApplications::voisine(int numéro, int touche) const
{
    const Tuile& t = Tuiles().at(numéro);
    int rang = RangPage(t), colonne = t.colonne;
    switch (touche) {
    case Qt::Key_Left: --colonne; break;
    case Qt::Key_Right: ++colonne; break;
    case Qt::Key_Up: --rang; break;
    case Qt::Key_Down: ++rang; break;
    default: return -1;
    }
    for (const Tuile& v : Tuiles())
        if (RangPage(v) == rang && v.colonne == colonne)
            return int(v.numéro);
    return -1;
}

// Returning true stops the event here; returning false lets the widget handle it as usual.
bool PageApplications::eventFilter(QObject* objet, QEvent* événement)
{
    if (objet == m_cadreLiées) {
        if (événement->type() == QEvent::MouseMove) {
            emit cadreLieesSurvole();
            return true;
        }
        return false;
    }
    const QVariant numéro = objet->property("numeroTuile");
    if (!numéro.isValid())
        return false;
    // Au clavier : la tuile qui l'a est expliquée comme au survol ; Entrée ou l'espace la
    // démarre, les flèches mènent à la voisine.
    if (événement->type() == QEvent::FocusIn) {
        emit tuileSurvolee(numéro.toInt());
        // Passed on so that the label still does its own focus handling, which repaints it with
        // the frame.
        return false;
    }
    if (événement->type() == QEvent::KeyPress) {
        const auto* touche = static_cast<QKeyEvent*>(événement);
        // Combinations with Ctrl or Alt are left to the rest of the window; Shift does not prevent
        // a tile from reacting.
        if (touche->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        switch (touche->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // A key held down starts the program once; its repeats are swallowed without effect.
            if (!touche->isAutoRepeat())
                emit tuileCliquee(numéro.toInt());
            return true;
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            // Moving the focus sends FocusIn to the neighbour, which explains it through the
            // branch above. At an edge the key is still consumed and the focus stays.
            if (const int v = voisine(numéro.toInt(), touche->key()); v >= 0)
                m_tuiles.at(v)->setFocus(Qt::TabFocusReason);
            return true;
        default:
            return false;
        }
    }
    if (événement->type() == QEvent::MouseMove) {
        emit tuileSurvolee(numéro.toInt());
        // If the move went on, the label would ignore it and it would reach the linked frame,
        // whose branch would emit cadreLieesSurvole right after tuileSurvolee.
        return true;
    }
    if (événement->type() == QEvent::MouseButtonRelease) {
        auto* souris = static_cast<QMouseEvent*>(événement);
        // The widget pressed also receives the release, even when the pointer has left it. Testing
        // the position lets a person cancel by sliding off the tile before letting go.
        if (souris->button() == Qt::LeftButton && static_cast<QWidget*>(objet)->rect().contains(souris->position().toPoint()))
            emit tuileCliquee(numéro.toInt());
        return true;
    }
    return false;
}
