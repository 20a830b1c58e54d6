/*
 * Builds and runs the panel where a user enters an air-gap thickness, picks a ventilation class
 * and reads three thermal resistances. No result is computed here: typed text and radio clicks are
 * handed to the LameAirRésistance, and actualise then copies its thickness, resistances and
 * ventilation back into the widgets. That object is borrowed through m_lame; once détache has
 * cleared the pointer, the handlers that use it and actualise do nothing. Layout is worked out in
 * twips and turned into pixels when a widget is placed.
 */
#include "components/ui/frm_lame_air_resistance.h"

#include "components/champs_composants.h"
#include "components/lame_air.h"
#include "core/couleurs.h"
#include "core/surface_dessin.h"
#include "core/ui/boite_nombre.h"
#include "core/ui/couleur_qt.h"
#include "core/ui/touches_dialogue.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Rounds to the nearest pixel, so positions are summed in twips first and converted once, which
// keeps rounding errors from adding up across the row.
int px(double twips)
{
    return qRound(twips / TwipsParPixel);
}

// Inverse of px, needed because font metrics give pixels while the layout reasons in twips.
double twips(int pixels)
{
    return pixels * TwipsParPixel;
}

} // namespace

// Display text only: the thresholds quoted here feed no calculation in this class.
QString TexteAideLameAir()
{
    return QStringLiteral(
        "Lames d’air non ventilées\n"
        "Le calcul s'applique aux lames d'air dont l'épaisseur, dans le sens du flux de chaleur, ne dépasse "
        "pas 0.30 m ; au-delà, la déperdition se détermine par un bilan thermique avec un coefficient b.\n"
        "Une lame d'air est non ventilée quand ses ouvertures vers l'extérieur ne dépassent pas 500 mm² par "
        "mètre de longueur horizontale pour une lame verticale, et 500 mm² par m² de surface pour une lame "
        "horizontale.\n\n"
        "Lames d’air faiblement ventilées\n"
        "Ouvertures comprises entre 500 et 1500 mm² (par mètre de longueur horizontale pour une lame "
        "verticale, par m² de surface pour une lame horizontale). La résistance thermique vaut la moitié de "
        "celle d'une lame non ventilée ; la résistance des couches situées entre la lame et l'extérieur est "
        "limitée à 0.15 (m².K)/W.\n\n"
        "Lames d’air fortement ventilées\n"
        "Ouvertures supérieures à 1500 mm². La lame et toutes les couches situées entre elle et l'extérieur "
        "sont négligées ; la face intérieure de la lame prend la résistance superficielle intérieure Rsi.");
}

// Keeps the address of lame without owning it, so the owner must call détache before destroying it
// if the panel lives on.
Frm_LameAirResistance::Frm_LameAirResistance(LameAirRésistance& lame, int hauteurCatalogue, int largeurMax,
                                             QWidget* parent)
    : QFrame(parent)
    , m_lame(&lame)
{
    setObjectName(QStringLiteral("Frm_LameAirResistance"));
    setFrameShape(QFrame::NoFrame);
    // A child widget paints no background of its own by default, so whatever lies beneath the
    // panel would show through.
    setAutoFillBackground(true);

    m_label2 = new QLabel(QStringLiteral("Résistance thermique des lames d'air,  ((m2.K) /  W)"), this);
    m_label2->setObjectName(QStringLiteral("Label2"));
    QFont gras = m_label2->font();
    gras.setBold(true);
    m_label2->setFont(gras);

    // Indexes 0 to 2 follow SensFlux, as actualise casts them, and 3 is the thickness; reordering
    // this list would put captions over the wrong values.
    const QStringList légendes = {QStringLiteral("Flux ascendant"), QStringLiteral("Flux horizontal"),
                                  QStringLiteral("Flux descendant"), QStringLiteral("Epaisseur (m)")};
    int largeur = 0;
    for (int i = 0; i < 4; ++i) {
        m_label1[std::size_t(i)] = new QLabel(légendes[i], this);
        m_label1[std::size_t(i)]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        // The widest caption, plus 8 pixels of margin, sets the width shared by the four columns.
        largeur = std::max(largeur, m_label1[std::size_t(i)]->fontMetrics().horizontalAdvance(légendes[i]) + 8);
        auto* boîte = new QLineEdit(this);
        boîte->setObjectName(QStringLiteral("Text1_%1").arg(i));
        m_text1[std::size_t(i)] = boîte;
        if (i < 3) {
            // The results can't be edited; the palette for the disabled state keeps their text
            // black instead of greyed.
            boîte->setEnabled(false);
            QPalette p = boîte->palette();
            p.setColor(QPalette::Base, CouleurQt(Couleurs::SystèmeInfoBulle));
            p.setColor(QPalette::Disabled, QPalette::Base, CouleurQt(Couleurs::SystèmeInfoBulle));
            p.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
            boîte->setPalette(p);
        }
    }
    // Les quatre cases tiennent dans la largeur disponible.
    const double W = std::min(twips(largeur), (largeurMax - 480.0 - 3 * 50) / 4);
    for (QLabel* l : m_label1)
        l->resize(px(W), l->sizeHint().height());
    // Disposition : les quatre cases sur une ligne, l'épaisseur d'abord.
    const int ordre[] = {3, 0, 1, 2};
    // k is the column on screen and i the index in the arrays. With W = 1200, the columns start at
    // 240, 1490, 2740 and 3990 twips.
    for (int k = 0; k < 4; ++k) {
        const int i = ordre[k];
        const double gauche = 240 + k * (W + 50);
        m_text1[std::size_t(i)]->setGeometry(px(gauche), px(1680), px(W), px(315));
        m_label1[std::size_t(i)]->move(px(gauche), px(1380));
    }
    // Four columns and three gaps of 50. When largeurMax = 6000 limits W to 1342.5, the row is
    // 5520 wide, and the two 240 margins bring the panel back to exactly 6000.
    const double largeurLigne = W + 3 * (W + 50);
    m_label2->setGeometry(px(240), px(120), px(largeurLigne), px(315));
    m_label2->setWordWrap(true);

    const QStringList options = {QStringLiteral("lames d'air non ventilées"),
                                 QStringLiteral("lames d'air faiblement ventilées"),
                                 QStringLiteral("lames d'air fortement ventilées")};
    for (int i = 0; i < 3; ++i) {
        auto* o = new QRadioButton(options[i], this);
        o->setObjectName(QStringLiteral("Option1_%1").arg(i));
        o->setGeometry(px(240), px(480 + 280 * i), px(largeurLigne), px(280));
        m_option1[std::size_t(i)] = o;
        // Reacts to clicked, not toggled: setChecked in actualise doesn't emit clicked, so
        // refreshing can't re-enter this handler.
        connect(o, &QRadioButton::clicked, this, [this, i] {
            if (!m_lame)
                return;
            // The button index is cast directly, so the options must stay in the order of
            // VentilationLame.
            m_lame->fixeVentilation(VentilationLame(i));
            actualise();
        });
    }
    m_command1 = new QPushButton(QStringLiteral("Valider"), this);
    m_command1->setObjectName(QStringLiteral("Command1"));
    m_command1->setGeometry(px(240), px(2100), px(largeurLigne), px(375));
    m_command1->setAutoDefault(false);
    connect(m_command1, &QPushButton::clicked, this, [this] {
        // Une épaisseur tapée sans Entrée compte ; refusée, le panneau reste ouvert.
        if (BoîteNombre::TermineToutes(*this))
            emit valide();
    });
    // Entrée dans le panneau fait son « Valider » (dans l'épaisseur, une fois la saisie
    // terminée), et non celui du catalogue.
    EntréeFaitValider(*this, *m_command1);

    m_text2 = new QPlainTextEdit(TexteAideLameAir(), this);
    m_text2->setObjectName(QStringLiteral("Text2"));
    m_text2->setReadOnly(true);
    m_text2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // For a catalogue 8000 twips high the help text gets 4500; below 4100 the floor of 600
    // applies.
    const double hauteurAide = std::max(600.0, double(hauteurCatalogue) - 3500);
    m_text2->setGeometry(px(240), px(2550), px(largeurLigne), px(hauteurAide));
    resize(px(largeurLigne + 480), px(2550 + hauteurAide + 120));
    // Raised only once m_text2 exists and is placed, because resizeEvent dereferences it.
    m_texteAjusté = true;

    // L'épaisseur : chaque texte qui se lit comme une épaisseur possible est calculé et
    // écrit pendant la frappe (« 0 » ou « 0, » en début de frappe ne le sont pas) ; la fin de
    // la saisie fait recalculer le bloc, ou dit le refus, la case reprenant l'épaisseur
    // gardée.
    auto* nombre = new BoîteNombre(*m_text1[3], ChampÉpaisseurLameAir(), lame.messages(), QStringLiteral("Vestrane"));
    nombre->gardée = [this] { return m_lame ? m_lame->épaisseur() : QString(); };
    nombre->frappe = [this](const QString& t) {
        if (!m_lame)
            return;
        // Typing stores the text and refreshes the results, but leaves finÉpaisseur for the end of
        // the entry.
        m_lame->fixeÉpaisseur(t);
        actualise();
    };
    nombre->validée = [this](const QString& t) {
        if (!m_lame)
            return;
        // The final text is stored before finÉpaisseur runs, so that call works on the value just
        // accepted.
        m_lame->fixeÉpaisseur(t);
        m_lame->finÉpaisseur();
        actualise();
    };
    // The first fill comes last, since it needs the BoîteNombre attached to the thickness box and
    // the radio buttons created.
    actualise();
}

// Only the height follows the panel; on a very short one the 600-twip minimum wins and the text
// runs past the bottom edge.
void Frm_LameAirResistance::resizeEvent(QResizeEvent* e)
{
    QFrame::resizeEvent(e);
    // Le texte d'aide descend jusqu'à 120 twips du bas du panneau, que le catalogue arrête
    // au-dessus de ses boutons ; il défile quand il n'y tient pas.
    if (m_texteAjusté)
        m_text2->resize(m_text2->width(), std::max(px(600), height() - m_text2->y() - px(120)));
}

void Frm_LameAirResistance::actualise()
{
    if (!m_lame)
        return;
    // The thickness goes through montre rather than setText, because this also runs from frappe
    // while the user is typing in that box.
    if (BoîteNombre* n = BoîteNombre::De(m_text1[3]))
        n->montre(m_lame->épaisseur());
    for (int i = 0; i < 3; ++i)
        m_text1[std::size_t(i)]->setText(m_lame->résistance(SensFlux(i)));
    // The ventilation value serves as an array index, so it must stay between 0 and 2.
    m_option1[std::size_t(int(m_lame->ventilation()))]->setChecked(true);
}
