/*
 * Draws a caption turned by an angle into an off-screen image, which paintEvent then merely copies
 * to the screen. A setter checks its value, stores it, signals it and redraws; PréparePolice
 * measures the caption again when the font changes, and DessineEtiquette places the text, resizes
 * the widget if AutoRedraw is on, paints and builds the mask. A flag marks the resizes made here,
 * so that resizeEvent redraws only for those coming from outside. Mouse and key events go out
 * again as signals with converted codes, and a property bag can load or save the whole state.
 */
#include "rotlabel/ui/obliquo.h"

#include "rotlabel/codes_evenements.h"
#include "rotlabel/placement_etiquette.h"
#include "rotlabel/sac_proprietes.h"

#include <QApplication>
#include <QBitmap>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>

#include <array>
#include <cmath>
#include <limits>

namespace {

// Couleurs du système sans équivalent dans la palette : les valeurs classiques.
constexpr std::array<QRgb, 25> CouleursSystèmeClassiques{
    0xD4D0C8, 0x3A6EA5, 0x0A246A, 0x808080, 0xD4D0C8, 0xFFFFFF, 0x000000, 0x000000, 0x000000,
    0xFFFFFF, 0xD4D0C8, 0xD4D0C8, 0x808080, 0x0A246A, 0xFFFFFF, 0xD4D0C8, 0x808080, 0x808080,
    0x000000, 0xD4D0C8, 0xFFFFFF, 0x404040, 0xD4D0C8, 0x000000, 0xFFFFE1,
};

// Rôle de la palette qui tient lieu d'une couleur du système, s'il y en a un.
bool RôlePalette(int index, QPalette::ColorRole* rôle)
{
    // The output is written only when the answer is true; an index without a role, such as 0x11,
    // goes on to the classic colours.
    switch (index) {
    case 0x05: *rôle = QPalette::Base; return true;
    case 0x08: *rôle = QPalette::Text; return true;
    case 0x0D: *rôle = QPalette::Highlight; return true;
    case 0x0E: *rôle = QPalette::HighlightedText; return true;
    case 0x0F: *rôle = QPalette::Button; return true;
    case 0x10: *rôle = QPalette::Dark; return true;
    case 0x12: *rôle = QPalette::ButtonText; return true;
    case 0x14: *rôle = QPalette::Light; return true;
    case 0x17: *rôle = QPalette::ToolTipText; return true;
    case 0x18: *rôle = QPalette::ToolTipBase; return true;
    default: return false;
    }
}

QString Domaine(qint64 min, qint64 max)
{
    return QStringLiteral("un entier de %1 à %2").arg(min).arg(max);
}

} // namespace

Obliquo::Obliquo(QWidget* parent)
    : QWidget(parent), m_caption(CaptionParDéfaut)
{
    // Without tracking, MouseMove would be emitted only while a button is held.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    {
        // A resize event sent during this call must not draw: the logical font is still empty.
        const QScopedValueRollback garde(m_redimensionnementInterne, true);
        resize(LargeurDépart, HauteurDépart);
    }
    // Étiquette nouvelle : la police est celle du parent (héritée), l'angle 0, le texte
    // « LabelAngle » ; le dessin ajuste la taille au texte.
    PréparePolice();
}

qulonglong Obliquo::hWnd() const
{
    // Asking for the identifier makes Qt create the native window if there is none yet.
    return qulonglong(winId());
}

QSize Obliquo::sizeHint() const
{
    // The drawing decides the size, so a layout is offered the current one.
    return size();
}

void Obliquo::signale(void (Obliquo::*signal)(), const char* nom)
{
    // The signal of the property goes first, then the general one carrying its name.
    emit(this->*signal)();
    emit ProprieteModifiee(QString::fromLatin1(nom));
}

// The value is not compared with the old one: setting the same value signals and redraws again.
// Slots run before Refresh, so they read the new value while the image is still the old one.
template <typename T>
bool Obliquo::affecte(T& propriété, T valeur, void (Obliquo::*signal)(), const char* nom)
{
    propriété = valeur;
    signale(signal, nom);
    Refresh();
    return true;
}

bool Obliquo::fixeAutoRedraw(bool oui)
{
    return affecte(m_autoRedraw, oui, &Obliquo::AutoRedrawModifie, "AutoRedraw");
}

bool Obliquo::fixeBackColor(int couleur)
{
    return affecte(m_backColor, couleur, &Obliquo::BackColorModifie, "BackColor");
}

bool Obliquo::fixeBackStyle(int style)
{
    // A refused value changes nothing, emits nothing and returns false.
    if (style != Transparent && style != Opaque)
        return false;
    return affecte(m_backStyle, BackStyleConstantes(style), &Obliquo::BackStyleModifie, "BackStyle");
}

bool Obliquo::fixeBorderStyle(int style)
{
    if (style != None && style != FixedSingle)
        return false;
    m_borderStyle = BorderStyleConstantes(style);
    signale(&Obliquo::BorderStyleModifie, "BorderStyle");
    update(); // la bordure seule : le texte n'est pas redessiné
    return true;
}

bool Obliquo::fixeFont(const QFont& police)
{
    // During the signal the widget already has the new font, but the logical font still describes
    // the old one. PréparePolice then updates it and redraws.
    setFont(police);
    signale(&Obliquo::FontModifie, "Font");
    PréparePolice();
    return true;
}

bool Obliquo::fixeAngleRotate(int degrés)
{
    if (degrés < -AngleMax || degrés > AngleMax)
        return false;
    m_angleRotate = degrés;
    signale(&Obliquo::AngleRotateModifie, "AngleRotate");
    // The drawing reads this field, not m_angleRotate, so it must be set before Refresh; affecte
    // would redraw with the old angle. An angle of 45 gives 450.
    m_police.échappement = degrés * 10;
    Refresh();
    return true;
}

bool Obliquo::fixeCaption(const QString& texte)
{
    // Change follows the redraw, so its slots find the label already showing the new text.
    affecte(m_caption, texte, &Obliquo::CaptionModifie, "Caption");
    emit Change();
    return true;
}

bool Obliquo::fixeContourText(bool oui)
{
    return affecte(m_contourText, oui, &Obliquo::ContourTextModifie, "ContourText");
}

bool Obliquo::fixeEpaisseurEdge(int pixels)
{
    // Negative thicknesses are allowed: without the contour, −3 puts the copies at offsets −3 to
    // 0.
    if (pixels < -ÉpaisseurMax || pixels > ÉpaisseurMax)
        return false;
    return affecte(m_epaisseurEdge, pixels, &Obliquo::EpaisseurEdgeModifie, "EpaisseurEdge");
}

bool Obliquo::fixeForeColor(int couleur)
{
    return affecte(m_foreColor, couleur, &Obliquo::ForeColorModifie, "ForeColor");
}

bool Obliquo::fixeForeColorBis(int couleur)
{
    return affecte(m_foreColorBis, couleur, &Obliquo::ForeColorBisModifie, "ForeColorBis");
}

QColor Obliquo::couleurAffichée(qint32 couleur) const
{
    const quint32 c = quint32(couleur);
    // A high byte of 0x80 marks a system colour whose index is the low byte: 0x80000005 gives
    // index 5, the palette's Base. The palette is tried first, then the classic table, and an
    // index of 25 or more gives black.
    if ((c & 0xFF000000u) == 0x80000000u) {
        const int index = int(c & 0xFFu);
        QPalette::ColorRole rôle;
        if (RôlePalette(index, &rôle))
            return palette().color(rôle);
        if (index < int(CouleursSystèmeClassiques.size()))
            return QColor(CouleursSystèmeClassiques[size_t(index)]);
        return QColor(Qt::black);
    }
    // Red sits in the low byte, the reverse of QRgb: 0x00FF8040 gives red 0x40, green 0x80 and
    // blue 0xFF.
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

QFont Obliquo::policeAmbiante() const
{
    // Serves as the default of the Font property both when reading and when writing.
    return parentWidget() ? parentWidget()->font() : QApplication::font();
}

// Copies the traits of the widget's font and measures the unrotated caption, then redraws. The
// font, the caption and the angle must already be in place.
void Obliquo::PréparePolice()
{
    const QFont police = font();
    m_police.nom = NomPoliceGardé(police.family());
    m_police.italique = police.italic();
    m_police.graisse = int(police.weight());
    m_police.barré = police.strikeOut();
    m_police.souligné = police.underline();
    m_police.jeuCaractères = 0;
    const QFontMetrics mesures(police);
    // A caption of 10 characters, 57 pixels wide, gives an average width of 6. The length counts
    // UTF-16 units, so a character outside the basic plane counts for two.
    PoseMesuresPolice(m_police, mesures.horizontalAdvance(m_caption), mesures.height(),
                      int(m_caption.size()), m_angleRotate);
    Refresh();
}

QFont Obliquo::policeTournée() const
{
    QFont police = font();
    // With no stored name the font goes back as it is, without any of the adjustments below.
    if (m_police.nom.isEmpty())
        return police;
    // Le nom gardé est coupé à 31 caractères : la famille entière reste celle de la police.
    if (!police.family().startsWith(m_police.nom))
        police.setFamily(m_police.nom);
    police.setItalic(m_police.italique);
    police.setUnderline(m_police.souligné);
    police.setStrikeOut(m_police.barré);
    // QFont accepts weights from 1 to 1000.
    police.setWeight(QFont::Weight(std::clamp(m_police.graisse, 1, 1000)));
    if (m_backStyle == Transparent) // le fond sert de couleur de masque : pas de pixels mêlés
        police.setStyleStrategy(QFont::NoAntialias);
    // La hauteur de la cellule de texte est celle de la police logique.
    const int hauteur = QFontMetrics(police).height();
    if (m_police.hauteur > 0 && hauteur > 0 && hauteur != m_police.hauteur) {
        // The size is read through QFontInfo because a font set in points has no pixel size of its
        // own. With 12 pixels for a height of 15 and a wanted height of 30, the new size is 12 ×
        // 30 ÷ 15 = 24.
        const int pixels = QFontInfo(police).pixelSize();
        police.setPixelSize(std::max(1, int(std::lround(double(pixels) * m_police.hauteur / hauteur))));
    }
    return police;
}

void Obliquo::Refresh()
{
    DessineEtiquette();
}

// Rebuilds everything shown from the current fields: placement, then size, then image, then mask.
// The order matters, since the image takes the widget's final size and the mask is made from the
// image.
void Obliquo::DessineEtiquette()
{
    const QFont police = policeTournée();
    const QFontMetrics mesures(police);
    const int échappement = m_police.échappement; // avant sa réduction
    const PlacementÉtiquette placement =
        PlaceÉtiquette(échappement, mesures.horizontalAdvance(m_caption), mesures.height(), m_police.hauteur);
    // The reduced value is stored while this drawing uses the original, which is the same
    // direction: for −45 degrees, −450 becomes 3150. m_angleRotate keeps −45.
    m_police.échappement = placement.échappement;

    // La taille d'abord : le dessin se fait à la taille finale, sans redessin imbriqué.
    if (m_autoRedraw) {
        // With AutoRedraw off the label keeps its size, whatever room the text needs.
        const QSize voulue = TailleAjustée(placement);
        if (size() != voulue) {
            const QScopedValueRollback garde(m_redimensionnementInterne, true);
            resize(voulue);
        }
    }

    const QColor fond = couleurAffichée(m_backColor);
    // No painter can work on an empty image, so both images are cleared and the drawing stops.
    if (size().isEmpty()) {
        m_image = QImage();
        m_imageAffichée = QImage();
        update();
        return;
    }
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(fond);
    {
        QPainter peintre(&image);
        peintre.setFont(police);
        // The stored angle runs counter-clockwise and QPainter turns clockwise, hence the sign:
        // 450 gives −45 degrees.
        const double degrés = -échappement / 10.0;
        const auto écrit = [&](int x, int y) {
            peintre.save();
            // Moving before turning makes the cell's top-left corner the pivot; the other way
            // round, the starting point would be turned as well.
            peintre.translate(x, y);
            peintre.rotate(degrés);
            // drawText expects the baseline, so the ascent brings the top of the cell onto the
            // pivot.
            peintre.drawText(0, mesures.ascent(), m_caption);
            peintre.restore();
        };
        // The copies run along a diagonal and are painted before the main text, which covers them.
        // With the contour and a thickness of 2, i goes from −2 to 2: five copies, the middle one
        // exactly under the text.
        const DécalagesCopies décalages = Décalages(m_contourText, m_epaisseurEdge);
        peintre.setPen(couleurAffichée(m_foreColorBis));
        for (int i = décalages.premier; i <= décalages.dernier; ++i)
            écrit(placement.départ.x() + i, placement.départ.y() + i);
        peintre.setPen(couleurAffichée(m_foreColor));
        écrit(placement.départ.x(), placement.départ.y());
    }
    // The block above has ended the painter, so the image is shared only once painting is over.
    m_image = image;

    if (m_backStyle == Transparent) {
        // Les pixels de la couleur du fond laissent voir ce qui est derrière et laissent
        // passer la souris.
        const QRgb clé = fond.rgb();
        m_imageAffichée = image;
        for (int y = 0; y < m_imageAffichée.height(); ++y) {
            // scanLine detaches the displayed image from its shared data, so m_image and the
            // source of the mask keep the background colour.
            auto* ligne = reinterpret_cast<QRgb*>(m_imageAffichée.scanLine(y));
            for (int x = 0; x < m_imageAffichée.width(); ++x)
                if (ligne[x] == clé)
                    ligne[x] = 0;
        }
        // Le masque d'image met la couleur du fond à 1, ce que la conversion en bitmap rend transparent.
        setMask(QBitmap::fromImage(image.createMaskFromColor(clé, Qt::MaskInColor)));
    } else {
        m_imageAffichée = image;
        // A mask left from a transparent drawing would go on clipping the opaque label.
        clearMask();
    }
    update();
}

void Obliquo::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    peintre.drawImage(0, 0, m_imageAffichée);
    if (m_borderStyle == FixedSingle) {
        peintre.setPen(QColor(Qt::black));
        // A one-pixel outline reaches one pixel beyond the rectangle's size: for a width of 50, a
        // rectangle of 49 puts the right edge in the last column, 49.
        peintre.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void Obliquo::resizeEvent(QResizeEvent*)
{
    // With AutoRedraw on, an outside resize does not last: Refresh brings back the size fitted to
    // the text.
    if (!m_redimensionnementInterne)
        Refresh();
}

void Obliquo::mousePressEvent(QMouseEvent* événement)
{
    m_boutonAppuyé = true;
    const QPointF p = événement->position() * TwipsParPixel;
    emit MouseDown(CodeBoutonsSouris(événement->button()), ÉtatTouchesContrôle(événement->modifiers()),
                   float(p.x()), float(p.y()));
}

void Obliquo::mouseReleaseEvent(QMouseEvent* événement)
{
    const QPointF p = événement->position() * TwipsParPixel;
    emit MouseUp(CodeBoutonsSouris(événement->button()), ÉtatTouchesContrôle(événement->modifiers()),
                 float(p.x()), float(p.y()));
    // Click follows MouseUp, and needs both a press received here and a release inside the label.
    if (m_boutonAppuyé && rect().contains(événement->position().toPoint()))
        emit Click();
    m_boutonAppuyé = false;
}

void Obliquo::mouseDoubleClickEvent(QMouseEvent*)
{
    // Qt sends this event in place of the second press. Lowering the flag makes the release that
    // follows give MouseUp without another Click.
    m_boutonAppuyé = false;
    emit DblClick();
}

void Obliquo::mouseMoveEvent(QMouseEvent* événement)
{
    const QPointF p = événement->position() * TwipsParPixel;
    // A move has no button of its own, so the set of buttons held down is sent instead.
    emit MouseMove(CodeBoutonsSouris(événement->buttons()), ÉtatTouchesContrôle(événement->modifiers()),
                   float(p.x()), float(p.y()));
}

void Obliquo::keyPressEvent(QKeyEvent* événement)
{
    emit KeyDown(CodeToucheVirtuelle(événement->key()), ÉtatTouchesContrôle(événement->modifiers()));
    const QString texte = événement->text();
    // Arrows and modifier keys have no text and give KeyDown alone, as does Delete when its text
    // is 0x7F. Otherwise only the first UTF-16 unit is sent.
    if (!texte.isEmpty() && texte.at(0).unicode() != 0x7F)
        emit KeyPress(texte.at(0).unicode());
}

void Obliquo::keyReleaseEvent(QKeyEvent* événement)
{
    // While a key is held, the repeated releases are dropped: KeyDown may repeat, but KeyUp waits
    // for the real release.
    if (événement->isAutoRepeat())
        return;
    emit KeyUp(CodeToucheVirtuelle(événement->key()), ÉtatTouchesContrôle(événement->modifiers()));
}

bool Obliquo::litPropriétés(const SacPropriétés& sac, QString* erreur)
{
    // Toutes les valeurs sont lues et vérifiées avant qu'une seule ne soit gardée.
    QString clé;
    // The key and the value last read stay here for the refusal message, so each check must come
    // right after its own reading.
    QVariant lu;
    const auto refuse = [&](const QString& attendu) {
        if (erreur)
            *erreur = QStringLiteral("La propriété « %1 » de l'étiquette ne peut pas valoir « %2 » : il faut %3.")
                          .arg(clé, lu.toString(), attendu);
        return false;
    };
    const auto litClé = [&](const char* nom, const QVariant& défaut) {
        clé = QString::fromLatin1(nom);
        lu = sac.lit(clé, défaut);
        return lu;
    };
    const auto couleur = [&](const char* nom, qint32 défaut) -> std::optional<qint32> {
        // The range takes in both the signed and the unsigned writing of 32 bits: −1 and
        // 4294967295 give the same colour, and 2147483653 becomes −2147483643.
        const auto n = ValeursSac::EntierBorné(litClé(nom, défaut), std::numeric_limits<qint32>::min(),
                                               std::numeric_limits<quint32>::max());
        if (!n)
            return std::nullopt;
        return qint32(quint32(qint64(*n) & 0xFFFFFFFF));
    };
    const QString couleurAttendue = QStringLiteral("une couleur sur 32 bits");
    const QString booléenAttendu = QStringLiteral("un booléen (vrai ou faux, 1 ou 0)");

    const auto autoRedraw = ValeursSac::Booléen(litClé("AutoRedraw", true));
    if (!autoRedraw)
        return refuse(booléenAttendu);
    const auto backColor = couleur("BackColor", BackColorParDéfaut);
    if (!backColor)
        return refuse(couleurAttendue);
    const auto backStyle = ValeursSac::EntierBorné(litClé("BackStyle", int(Transparent)), Transparent, Opaque);
    if (!backStyle)
        return refuse(QStringLiteral("0 (transparent) ou 1 (opaque)"));
    const auto borderStyle = ValeursSac::EntierBorné(litClé("BorderStyle", int(None)), None, FixedSingle);
    if (!borderStyle)
        return refuse(QStringLiteral("0 (sans bordure) ou 1 (bordure simple)"));
    QFont police;
    // The result is used through lu, which may hold a QFont or its text description.
    litClé("Font", policeAmbiante().toString());
    if (lu.typeId() == QMetaType::QFont) {
        police = lu.value<QFont>();
    } else {
        const auto texte = ValeursSac::Texte(lu);
        if (!texte || !police.fromString(*texte))
            return refuse(QStringLiteral("une police décrite par son nom et ses attributs"));
    }
    const auto angle = ValeursSac::EntierBorné(litClé("AngleRotate", 0), -AngleMax, AngleMax);
    if (!angle)
        return refuse(Domaine(-AngleMax, AngleMax));
    const auto caption = ValeursSac::Texte(litClé("Caption", CaptionParDéfaut));
    if (!caption)
        return refuse(QStringLiteral("un texte"));
    const auto foreColor = couleur("ForeColor", ForeColorParDéfaut);
    if (!foreColor)
        return refuse(couleurAttendue);
    const auto foreColorBis = couleur("ForeColorBis", 0);
    if (!foreColorBis)
        return refuse(couleurAttendue);
    const auto épaisseur = ValeursSac::EntierBorné(litClé("EpaisseurEdge", 0), -ÉpaisseurMax, ÉpaisseurMax);
    if (!épaisseur)
        return refuse(Domaine(-ÉpaisseurMax, ÉpaisseurMax));
    const auto contour = ValeursSac::Booléen(litClé("ContourText", false));
    if (!contour)
        return refuse(booléenAttendu);

    // Les valeurs sont gardées sans être signalées ; un seul dessin les montre toutes.
    m_autoRedraw = *autoRedraw;
    m_backColor = *backColor;
    m_backStyle = BackStyleConstantes(*backStyle);
    m_borderStyle = BorderStyleConstantes(*borderStyle);
    setFont(police);
    m_angleRotate = int(*angle);
    m_caption = *caption;
    m_foreColor = *foreColor;
    m_foreColorBis = *foreColorBis;
    m_epaisseurEdge = int(*épaisseur);
    m_contourText = *contour;
    // Comes last because it measures the new caption with the new font and takes the new angle;
    // its redraw is the only one requested here.
    PréparePolice();
    return true;
}

// These defaults must stay equal to those of litPropriétés: a value equal to its default is not
// stored, and reading would replace it with another.
void Obliquo::écritPropriétés(SacPropriétés& sac) const
{
    sac.écrit(QStringLiteral("AutoRedraw"), m_autoRedraw, true);
    sac.écrit(QStringLiteral("BackColor"), m_backColor, BackColorParDéfaut);
    // The styles are stored as plain integers, which EntierBorné accepts when they are read back.
    sac.écrit(QStringLiteral("BackStyle"), int(m_backStyle), int(Transparent));
    sac.écrit(QStringLiteral("BorderStyle"), int(m_borderStyle), int(None));
    // A label whose font matches its parent's stores none, and takes the parent's font of the
    // moment when it is read back.
    sac.écrit(QStringLiteral("Font"), font().toString(), policeAmbiante().toString());
    sac.écrit(QStringLiteral("AngleRotate"), m_angleRotate, 0);
    sac.écrit(QStringLiteral("Caption"), m_caption, CaptionParDéfaut);
    sac.écrit(QStringLiteral("ForeColor"), m_foreColor, ForeColorParDéfaut);
    sac.écrit(QStringLiteral("ForeColorBis"), m_foreColorBis, 0);
    sac.écrit(QStringLiteral("EpaisseurEdge"), m_epaisseurEdge, 0);
    sac.écrit(QStringLiteral("ContourText"), m_contourText, false);
}
