#include "mainwindow/ui/frm_splash.h"

#include "core/ui/genre_fenetre.h"
#include "mainwindow/disposition.h"
#include "mainwindow/ui/icones.h"

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

namespace {

int px(int twips)
{
    return TwipsEnPixels(twips);
}

QRect enPixels(int x, int y, int l, int h)
{
    return QRect(px(x), px(y), px(l), px(h));
}

const QColor Bleu(0, 0, 255);

QLabel* texte(QWidget* parent, const QString& nom, const QString& t, const QRect& place)
{
    auto* l = new QLabel(t, parent);
    l->setObjectName(nom);
    l->setGeometry(place);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setCursor(Qt::ArrowCursor);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Bleu);
    l->setPalette(p);
    return l;
}

} // namespace

Frm_Splash::Frm_Splash(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frm_Splash"));
    setWindowTitle(QStringLiteral("Ombrelis"));
    setModal(true);
    setFixedSize(px(7245), px(4560));
    DonneGenre(*this, {CadreFenêtre::SansCadre, OuvertureFenêtre::CentréeChaqueFois});
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto* cadre = new QFrame(this);
    cadre->setObjectName(QStringLiteral("Frame1"));
    cadre->setGeometry(enPixels(90, 0, 7080, 4515));
    cadre->setFrameShape(QFrame::Box);
    cadre->setAutoFillBackground(true);
    cadre->setPalette(pal);
    cadre->installEventFilter(this);

    auto* titre = texte(cadre, QStringLiteral("lblCompanyProduct"), QStringLiteral("Ombrelis — étude de chauffage"),
                        enPixels(150, 240, 6555, 435));
    QFont ft(QStringLiteral("Arial"));
    ft.setPointSize(18);
    ft.setBold(true);
    titre->setFont(ft);
    titre->setWordWrap(false);
    titre->adjustSize();

    auto* logo = new QLabel(cadre);
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setGeometry(enPixels(150, 960, 1815, 1425));
    logo->setPixmap(LogoOmbrelis(logo->size()));
    logo->setScaledContents(true);

    texte(cadre, QStringLiteral("Text1"),
          QStringLiteral("Suite Ombrelis\n"
                         "Étude thermique des bâtiments :\n"
                         "plan des locaux, pertes de chaleur,\n"
                         "parois, plancher chauffant, course du soleil."),
          enPixels(2430, 1080, 4455, 1335));
    texte(cadre, QStringLiteral("Text2"),
          QStringLiteral("Ombrelis estime les pertes de chaleur de chaque local à chauffer, à partir du plan, des "
                         "parois et du site. Cette estimation sert au dimensionnement des corps de chauffe ; elle ne "
                         "remplace pas une étude thermique réglementaire du bâtiment."),
          enPixels(90, 2520, 6855, 1215));
    auto* pied = texte(cadre, QStringLiteral("Text3"), QStringLiteral("Une touche ou un clic pour commencer."),
                       enPixels(150, 3720, 6615, 375));
    QFont fp = pied->font();
    fp.setPointSize(12);
    fp.setBold(true);
    pied->setFont(fp);
    pied->setAlignment(Qt::AlignCenter);

    for (QLabel* l : cadre->findChildren<QLabel*>())
        l->installEventFilter(this);

    m_case = new QCheckBox(QStringLiteral("Ne plus afficher"), cadre);
    m_case->setObjectName(QStringLiteral("Check1"));
    m_case->setGeometry(enPixels(30, 4140, 1900, 300));
    m_case->setChecked(false);
    // Toute touche va à la fenêtre, qui se ferme ; la case ne se coche qu'au clic.
    m_case->setFocusPolicy(Qt::NoFocus);
    setFocusPolicy(Qt::StrongFocus);
}

bool Frm_Splash::nePlusAfficher() const
{
    return m_case->isChecked();
}

void Frm_Splash::keyPressEvent(QKeyEvent* e)
{
    // Toute touche de caractère ferme l'accueil, comme un clic : Entrée, Échap et Espace
    // aussi, quel que soit le texte que le système leur donne (Échap n'annule rien : la case
    // « Ne plus afficher » compte).
    const int k = e->key();
    if (!e->text().isEmpty() || k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape
        || k == Qt::Key_Space) {
        accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void Frm_Splash::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Montré au démarrage, avant toute autre fenêtre du programme, l'accueil demande le
    // clavier : un gestionnaire de fenêtres ne le donne pas de lui-même à une fenêtre qu'on
    // n'a pas encore touchée, et les touches qui la ferment iraient ailleurs. La demande
    // attend que la fenêtre soit à l'écran ; elle est redite un peu plus tard, un
    // gestionnaire la refusant à un programme lancé à l'instant depuis une autre fenêtre.
    raise();
    activateWindow();
    for (const int délai : {0, 600})
        QTimer::singleShot(délai, this, [this] {
            if (isVisible() && !isActiveWindow()) {
                raise();
                activateWindow();
            }
        });
}

void Frm_Splash::reject()
{
    // Échap et la fermeture par le système : comme un clic, l'accueil se ferme et la case
    // compte.
    accept();
}

void Frm_Splash::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        accept();
}

bool Frm_Splash::eventFilter(QObject* objet, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        accept();
        return true;
    }
    return QDialog::eventFilter(objet, e);
}
