/*
 * Builds a dialog holding nine option buttons, a title, a painted window and a read-only help
 * text, then shapes it for one of two uses. A preparing method should run before the dialog is
 * shown, since the constructor leaves placeholder texts: one keeps four options, the others
 * replace the options with the drawing and a text. Clicking an option hands its text to
 * ChoisitOption and accepts; rejecting raises the flag read through àDécharger. The sheet is held
 * by reference and must outlive the dialog.
 */
#include "components/ui/frm_uvitrages.h"

#include "components/choix_options.h"
#include "core/calcul_expression.h"
#include "core/surface_dessin.h"
#include "core/ui/genre_fenetre.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <algorithm>

namespace {

int px(double twips)
{
    return qRound(twips / TwipsParPixel);
}

// Le dessin d'une fenêtre : le cadre (jaune clair) et deux vantaux vitrés (cyan clair).
class DessinFenêtre : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QColor jaune(255, 255, 128);
        const QColor cyan(192, 255, 255);
        p.fillRect(rect(), jaune);
        p.setPen(QColor(90, 90, 90));
        // The extra pixel taken off the right and bottom leaves room for the outline: drawRect
        // with a one-pixel pen paints one pixel beyond the rectangle's width and height.
        const QRect cadre = rect().adjusted(px(150), px(150), -px(150) - 1, -px(150) - 1);
        p.fillRect(cadre, jaune);
        p.drawRect(cadre);
        const int marge = px(180);
        const int milieu = cadre.center().x();
        // Each pane keeps a full margin from the frame and half a margin from the middle. With the
        // frame starting at 0, the middle at 100 and a margin of 12, the left pane starts at 12
        // and is 100 - 18 = 82 wide, so it ends at 94; the right one starts at 106.
        const QRect gauche(cadre.left() + marge, cadre.top() + marge, milieu - cadre.left() - 3 * marge / 2,
                           cadre.height() - 2 * marge);
        const QRect droite(milieu + marge / 2, cadre.top() + marge, cadre.right() - milieu - 3 * marge / 2,
                           cadre.height() - 2 * marge);
        for (const QRect& v : {gauche, droite}) {
            p.fillRect(v, cyan);
            p.drawRect(v);
        }
    }
};

} // namespace

Frm_UVitrages::Frm_UVitrages(PortFeuilleU& feuille, Messages& messages, QWidget* parent)
    : QDialog(parent)
    , m_feuille(feuille)
    , m_calculatrice(std::make_unique<CalculatriceExpression>(messages))
{
    setObjectName(QStringLiteral("Frm_UVitrages"));
    setWindowTitle(QStringLiteral(" Vestrane"));
    setModal(true);

    m_label1 = new QLabel(QStringLiteral("Label1"), this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setGeometry(px(240), px(120), px(10000), px(500));
    for (int i = 0; i < 9; ++i) {
        auto* o = new QRadioButton(QStringLiteral("Option1"), this);
        o->setObjectName(QStringLiteral("Option1_%1").arg(i));
        o->setLayoutDirection(Qt::RightToLeft);
        o->setGeometry(px(840), px(720 + 360 * i), px(10575), px(360));
        // The signal is clicked, not toggled, so the unchecking done in showEvent writes nothing
        // to the sheet.
        connect(o, &QRadioButton::clicked, this, [this, i] { choix(i); });
        o->installEventFilter(this);
        m_option1[std::size_t(i)] = o;
    }
    m_picture1 = new DessinFenêtre(this);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    m_picture1->setGeometry(px(2520), px(720), px(2655), px(2895));
    m_text1 = new QPlainTextEdit(QStringLiteral("Text1"), this);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setReadOnly(true);
    m_text1->setFrameShape(QFrame::NoFrame);
    QPalette p = m_text1->palette();
    p.setColor(QPalette::Base, p.color(QPalette::Button));
    m_text1->setPalette(p);
    // La boîte des notes attend sous les options : la fenêtre du sol, moins haute, la
    // laisse hors de vue ; les aides la remontent sous le dessin.
    m_text1->setGeometry(0, px(720 + 360 * 9), px(10000 - 150), px(2295));
    resize(px(11800), px(5000));
    DonneGenre(*this, {CadreFenêtre::DialogueFixe, OuvertureFenêtre::CentréeChaqueFois});
}

Frm_UVitrages::~Frm_UVitrages() = default;

void Frm_UVitrages::prépareConductivitéSol()
{
    // Ni image ni texte d'aide : les options seules, la fenêtre à leur hauteur.
    m_picture1->hide();
    m_text1->hide();
    const QStringList options = OptionsConductivitéSol();
    for (int i = 0; i < 9; ++i) {
        QRadioButton* o = m_option1[std::size_t(i)];
        if (i < options.size())
            o->setText(options[i]);
        o->move(px(100), o->y());
        // Options 4 to 8 are hidden, which also takes them out of the arrow-key path in
        // eventFilter.
        o->setVisible(i <= 3);
    }
    const double largeur = 6200;
    setFixedSize(px(largeur), m_option1[3]->y() + px(1000));
    for (QRadioButton* o : m_option1)
        o->resize(px(largeur - 250), o->height());
    m_label1->setAlignment(Qt::AlignCenter);
    m_label1->setGeometry(0, m_label1->y(), px(largeur - 150), m_label1->height());
    QFont f = m_label1->font();
    f.setPointSizeF(15);
    m_label1->setFont(f);
    m_label1->setText(TitreConductivitéSol());
}

void Frm_UVitrages::prépareAide(const QString& texte)
{
    const double largeur = 10000;
    m_picture1->show();
    m_text1->show();
    for (QRadioButton* o : m_option1)
        o->hide();
    setFixedSize(px(largeur), m_option1[8]->y() + px(2000));
    m_picture1->move((px(largeur) - m_picture1->width()) / 2, m_picture1->y());
    m_label1->setAlignment(Qt::AlignCenter);
    m_label1->setGeometry(0, m_label1->y(), px(largeur - 150), m_label1->height());
    QFont f = m_label1->font();
    f.setPointSizeF(15);
    m_label1->setFont(f);
    m_label1->setText(TitreAideSurface());
    QString t = texte;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_text1->setPlainText(t);
    QFont italique = m_text1->font();
    italique.setPointSizeF(10);
    italique.setItalic(true);
    m_text1->setFont(italique);
    m_text1->setGeometry(0, m_picture1->y() + m_picture1->height() + px(100), px(largeur - 150), px(2295));
    // The drawing ends at 720 + 2895 = 3615 twips; the text starts 100 lower and is 2295 high, so
    // it ends at 6010. With 100 more, 6110 exceeds the 5600 set above from option 8 (3600 + 2000),
    // and the text decides the height.
    setFixedSize(px(largeur), std::max(height(), m_text1->y() + m_text1->height() + px(100)));
}

void Frm_UVitrages::prépareAideSurfaceMenuiserie()
{
    prépareAide(TexteAideSurfaceMenuiserie());
}

void Frm_UVitrages::prépareAideSurfaceVitrage()
{
    prépareAide(TexteAideSurfaceVitrage());
}

void Frm_UVitrages::showEvent(QShowEvent* e)
{
    // À chaque activation, aucune option n'est choisie.
    for (QRadioButton* o : m_option1) {
        // A checked button in an auto-exclusive group refuses setChecked(false), so exclusivity is
        // lifted for the unchecking and then put back.
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
    QDialog::showEvent(e);
}

void Frm_UVitrages::choix(int indice)
{
    // The value travels as the option's text, so changing a label set by prépareConductivitéSol
    // changes what is passed on. The accept that follows leaves m_àDécharger as it is.
    ChoisitOption(m_feuille, *m_calculatrice, m_option1[std::size_t(indice)]->text());
    accept();
}

void Frm_UVitrages::reject()
{
    // Set before the base call, so code reacting to the dialog's end signals already sees it.
    // Nothing in this class puts it back to false: a rejected instance stays marked.
    m_àDécharger = true;
    QDialog::reject();
}

bool Frm_UVitrages::eventFilter(QObject* objet, QEvent* e)
{
    // Une flèche sur une option : le focus passe à l'option voisine montrée, qui n'est pas
    // choisie (une option choisie écrit sa valeur et ferme la fenêtre) ; Entrée choisit
    // l'option qui a le focus.
    auto* option = qobject_cast<QRadioButton*>(objet);
    if (!option || e->type() != QEvent::KeyPress)
        return QDialog::eventFilter(objet, e);
    const int touche = static_cast<QKeyEvent*>(e)->key();
    if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
        option->click();
        return true;
    }
    int pas = 0;
    if (touche == Qt::Key_Down || touche == Qt::Key_Right)
        pas = 1;
    else if (touche == Qt::Key_Up || touche == Qt::Key_Left)
        pas = -1;
    if (pas == 0)
        return QDialog::eventFilter(objet, e);
    const auto ici = std::find(m_option1.begin(), m_option1.end(), option);
    // With Down on option 3 while options 4 to 8 are hidden, the loop runs out and the focus stays
    // where it is: there is no wrap-around.
    for (auto i = ici - m_option1.begin() + pas; i >= 0 && i < qsizetype(m_option1.size()); i += pas)
        if (!m_option1[std::size_t(i)]->isHidden()) {
            m_option1[std::size_t(i)]->setFocus(pas > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            break;
        }
    // Arrows are consumed even at the ends; otherwise QRadioButton's own handling would move
    // through the group and check the button it reaches.
    return true;
}
