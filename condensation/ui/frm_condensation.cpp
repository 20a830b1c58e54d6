#include "condensation/ui/frm_condensation.h"

#include "condensation/ui/frm_references_humidite.h"
#include "core/contraste.h"
#include "core/messages.h"
#include "core/nombres.h"
#include "core/ui/couleur_qt.h"
#include "core/ui/editeur_en_place.h"
#include "core/ui/fermeture_fenetre.h"
#include "core/ui/genre_fenetre.h"
#include "core/ui/vue_grille.h"
#include "core/ui/zone_dessin.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

int px(double twips)
{
    return int(std::lround(twips / TwipsParPixel));
}

QRect enPixels(double x, double y, double l, double h)
{
    return QRect(px(x), px(y), px(l), px(h));
}

void Colore(QWidget* w, QPalette::ColorRole rôle, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(rôle, c);
    w->setPalette(p);
}

QLabel* Libellé(QWidget* parent, const QString& nom, const QString& texte, const QColor& fond)
{
    auto* l = new QLabel(texte, parent);
    l->setObjectName(nom);
    l->setAutoFillBackground(true);
    Colore(l, QPalette::Window, fond);
    return l;
}

// Le temps qu'a l'appui d'un clic pour suivre l'activation qu'il a causée (ms). Sous un
// gestionnaire de fenêtres, le clic qui rend une fenêtre active lui arrive juste après
// l'activation, dans le même lot d'événements du serveur.
constexpr int AttenteAppui = 150;

// Le temps, depuis que la fenêtre est à l'écran, où une activation est encore celle que le
// système de fenêtres lui donne en la montrant (ms). Un gestionnaire qui active toute
// fenêtre montrée le fait en même temps qu'il la montre ; une personne la voit d'abord, puis
// va à sa barre de titre, fait Alt+Tab ou clique son bouton dans la barre des tâches.
constexpr int DuréeMontrage = 200;

// Largeur et hauteur du dessin : celles de « Picture3 ».
constexpr double GaucheDessin = 120;
constexpr double HautDessin = 1800;
constexpr double LargeurGrille = 7700;
constexpr double HauteurDessin = 5000;

} // namespace

Frm_Condensation::Frm_Condensation(CondensationParoi& condensation, FeuilleCondensation feuille,
                                   Messages& messages, LanceurProcessus& lanceur, QWidget* parent)
    : QDialog(parent),
      m_condensation(condensation), m_messages(messages), m_lanceur(lanceur)
{
    setObjectName(QStringLiteral("Frm_Condensation"));
    setWindowTitle(TitreFenêtreCondensation);
    setModal(false);
    setFixedSize(px(8040), px(6915));
    DonneGenre(*this, {CadreFenêtre::DialogueFixe});
    const Couleur CouleurInterface = feuille.CouleurInterface;
    const QColor fond = CouleurQt(CouleurInterface);
    setAutoFillBackground(true);
    Colore(this, QPalette::Window, fond);

    QFont policeTitre(QStringLiteral("MS Sans Serif"));
    policeTitre.setPointSize(12);
    policeTitre.setBold(true);
    m_altitude = Libellé(this, QStringLiteral("Label1"), QString(), fond);
    m_pression = Libellé(this, QStringLiteral("Label6"), QString(), fond);
    for (QLabel* l : {m_altitude, m_pression}) {
        l->setFont(policeTitre);
        Colore(l, QPalette::WindowText, QColor(0, 0, 255));
    }
    m_altitude->move(px(120), px(100));
    m_pression->move(px(120), px(400));

    m_diagramme = new QPushButton(QStringLiteral("Diagramme de l'air humide"), this);
    m_diagramme->setObjectName(QStringLiteral("Command1"));
    m_diagramme->setGeometry(enPixels(4560, 120, 2175, 375));
    m_diagramme->setAutoDefault(false);
    m_références = new QPushButton(QStringLiteral("Références"), this);
    m_références->setObjectName(QStringLiteral("Command2"));
    m_références->setGeometry(enPixels(6840, 120, 1095, 375));
    m_références->setAutoDefault(false);
    // Les boutons gardent leur bord droit et s'élargissent vers la gauche si leur texte
    // le demande.
    for (QPushButton* b : {m_diagramme, m_références}) {
        const int largeur = std::max(b->width(), b->sizeHint().width());
        b->setGeometry(b->geometry().right() + 1 - largeur, b->y(), largeur, b->height());
    }
    connect(m_diagramme, &QPushButton::clicked, this, &Frm_Condensation::diagramme);
    connect(m_références, &QPushButton::clicked, this, &Frm_Condensation::references);

    m_vue = new VueGrille(&m_condensation.saisies, this);
    m_vue->setObjectName(QStringLiteral("FlexGrid1"));
    m_vue->setGeometry(enPixels(120, 840, LargeurGrille, 620));
    m_vue->fixeNavigationClavier(false);
    connect(m_vue, &VueGrille::clic, this, &Frm_Condensation::clicSaisie);
    connect(m_vue, &VueGrille::survol, this, &Frm_Condensation::survolSaisie);
    // Une ambiance tapée dans sa cellule : un caractère ouvre l'éditeur avec lui ; Entrée,
    // F2, le retour arrière et le double clic, sur la valeur de la cellule.
    m_éditeur = new QLineEdit(m_vue);
    m_éditeur->setObjectName(QStringLiteral("Text1"));
    m_éditeur->setFrame(false);
    m_éditeur->setAlignment(Qt::AlignCenter);
    m_éditeur->hide();
    m_éditeur->installEventFilter(this);
    ÉditeurEnPlace::QuandQuitté(*m_éditeur, [this](ÉditeurEnPlace::Sortie) { valideÉditeur(); });
    connect(m_vue, &VueGrille::caractereTape, this, [this](const QString& t) {
        if (m_colonneÉditée < 0 && !t.isEmpty())
            ouvreÉditeur(t.left(1));
    });
    connect(m_vue, &VueGrille::toucheAppuyee, this, [this](int touche, Qt::KeyboardModifiers) {
        if (m_colonneÉditée < 0
            && (touche == Qt::Key_Return || touche == Qt::Key_Enter || touche == Qt::Key_F2
                || touche == Qt::Key_Backspace))
            ouvreÉditeur({});
    });
    connect(m_vue, &VueGrille::doubleClic, this, [this](int, int) { ouvreÉditeur({}); });
    // Rendue active par la personne, la fenêtre donne le clavier à ses ambiances : ce
    // qu'elle tape va à la cellule courante.
    m_vue->setFocus();

    for (int i = 0; i < 4; ++i) {
        const BarreSaisie& b = BarresSaisie[size_t(i)];
        auto* barre = new QScrollBar(Qt::Horizontal, this);
        barre->setObjectName(QStringLiteral("ScrollBar1_%1").arg(i));
        barre->setRange(b.minimum, b.maximum);
        barre->setSingleStep(1);
        barre->setPageStep(1);
        barre->setGeometry(enPixels(b.gaucheTwips, 840 + 650, 960, 255));
        barre->hide();
        m_barres[size_t(i)] = barre;
    }

    m_zone = new ZoneDessin(this);
    m_zone->setObjectName(QStringLiteral("Picture3"));
    m_zone->setGeometry(enPixels(GaucheDessin, HautDessin, LargeurGrille, HauteurDessin));
    m_zone->surface().redimensionne(m_zone->width(), m_zone->height());
    m_zone->surface().couleurFond = CouleurInterface;
    m_zone->surface().efface();
    m_zone->setFocusPolicy(Qt::NoFocus);
    connect(m_zone, &ZoneDessin::sourisDeplacee, this,
            [this](Qt::MouseButtons, Qt::KeyboardModifiers, double x, double y) { survolDessin(x, y); });

    QFont policeLégende = font();
    struct Légende {
        const char* nom;
        const char* texte;
        QColor couleur;
        int haut;
        bool gras;
    };
    for (const Légende& l : {Légende{"Label2", "Températures :", QColor(0, 0, 192), 120, true},
                             Légende{"Label3", "Sèche  ", QColor(255, 0, 0), 360, false},
                             Légende{"Label4", "Rosée ", QColor(0, 0, 192), 600, false}}) {
        QLabel* label = Libellé(m_zone, QString::fromLatin1(l.nom), QString::fromUtf8(l.texte), fond);
        QFont f = policeLégende;
        f.setBold(l.gras);
        label->setFont(f);
        // Le libellé dans la teinte de sa courbe, assombrie juste assez pour se lire sur le
        // fond (le rouge de « Sèche ») ; le trait de la légende garde la couleur de la courbe.
        Colore(label, QPalette::WindowText,
               CouleurQt(CouleurLisible(RVB(l.couleur.red(), l.couleur.green(), l.couleur.blue()),
                                        CouleurRVB(CouleurInterface))));
        label->adjustSize();
        label->move(px(120), px(l.haut));
        label->hide();
        m_légende.append(label);
    }
    m_lecture = Libellé(m_zone, QStringLiteral("Label5"), QStringLiteral("Valeur Y"), fond);
    m_lecture->move(px(480), px(1680));
    m_lecture->hide();
    m_avis = Libellé(m_zone, QStringLiteral("AvisVapeur"), QString(), fond);
    m_avis->setWordWrap(true);
    Colore(m_avis, QPalette::WindowText, QColor(192, 0, 0));
    m_avis->hide();

    // Ouverture : le calcul pose les saisies, les barres et le premier dessin.
    m_condensation.ouvre(feuille, m_zone->surface(), légendeEnTwips());
    for (int i = 0; i < 4; ++i) {
        QScrollBar* barre = m_barres[size_t(i)];
        barre->setValue(m_condensation.barres[size_t(i)]);
        connect(barre, &QScrollBar::valueChanged, this, [this, i] { barreChangee(i); });
    }
    m_altitude->setText(QStringLiteral("Altitude : %1 m ;").arg(m_condensation.air.AltitudeSite));
    m_pression->setText(QStringLiteral("Pression atmosphérique : %1 Pa")
                            .arg(FormatMasque(double(m_condensation.air.PressionSite), QStringLiteral("############"))));
    m_altitude->adjustSize();
    m_pression->adjustSize();

    // Place gardée de la dernière fermeture, ramenée dans l'écran à l'affichage.
    move(px(m_condensation.gaucheTwips), px(m_condensation.hautTwips));
    m_activationSansClic = new QTimer(this);
    m_activationSansClic->setSingleShot(true);
    m_activationSansClic->setInterval(AttenteAppui);
    connect(m_activationSansClic, &QTimer::timeout, this, [this] {
        if (!m_clavierPris && isActiveWindow())
            rendsLeClavier();
    });
    // Un clic n'importe où dans la fenêtre lui donne le clavier.
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    actualise();
}

void Frm_Condensation::ouvreÉditeur(const QString& caractère)
{
    const Grille& g = m_condensation.saisies;
    const int colonne = g.colonneCourante();
    if (g.ligneCourante() != LigneValeursSaisies || !ChampSaisieCondensation(colonne))
        return;
    if (!m_vue->placeSurCellule(m_éditeur, LigneValeursSaisies, colonne))
        return;
    m_colonneÉditée = colonne;
    if (caractère.isEmpty())
        ÉditeurEnPlace::MontreValeur(*m_éditeur, m_condensation.valeur(ColonneSaisie(colonne)));
    else
        ÉditeurEnPlace::MontreCurseurÀLaFin(*m_éditeur, caractère);
    m_éditeur->show();
    m_éditeur->raise();
    m_éditeur->setFocus();
}

void Frm_Condensation::valideÉditeur()
{
    if (m_colonneÉditée < 0)
        return;
    const int colonne = std::exchange(m_colonneÉditée, -1);
    const QString texte = m_éditeur->text();
    m_éditeur->hide();
    m_vue->setFocus();
    const std::optional<QString> refus = m_condensation.tapeValeur(colonne, texte, m_zone->surface());
    if (refus) {
        m_messages.information(*refus, IcôneMessage::Exclamation, QStringLiteral("Vestrane."));
    } else {
        // La barre de l'ambiance suit la valeur tapée, sans refaire le calcul qu'elle vient
        // de mener.
        const int barre = BarreDeColonne(colonne);
        const QSignalBlocker bloque(m_barres[size_t(barre)]);
        m_barres[size_t(barre)]->setValue(m_condensation.barres[size_t(barre)]);
    }
    actualise();
}

void Frm_Condensation::abandonneÉditeur()
{
    m_colonneÉditée = -1;
    m_éditeur->hide();
    m_vue->setFocus();
}

bool Frm_Condensation::eventFilter(QObject* objet, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress)
        prendsLeClavier();
    if (objet == m_éditeur && e->type() == QEvent::KeyPress && m_colonneÉditée >= 0) {
        const int touche = static_cast<QKeyEvent*>(e)->key();
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
            valideÉditeur();
            return true;
        }
        if (touche == Qt::Key_Escape) {
            // Échap abandonne la saisie ; la fenêtre reste ouverte.
            abandonneÉditeur();
            return true;
        }
    }
    return QDialog::eventFilter(objet, e);
}

void Frm_Condensation::prendsLeClavier()
{
    if (m_fermée)
        return;
    m_clavierPris = true;
    m_activationSansClic->stop();
    if (!isActiveWindow())
        activateWindow();
}

LégendeCondensation Frm_Condensation::légendeEnTwips() const
{
    LégendeCondensation l;
    const QLabel* titre = m_légende.value(0);
    l.droiteTitre = (titre->x() + titre->width()) * TwipsParPixel;
    const QLabel* sèche = m_légende.value(1);
    const QLabel* rosée = m_légende.value(2);
    l.hautSèche = sèche->y() * TwipsParPixel;
    l.hauteurSèche = sèche->height() * TwipsParPixel;
    l.hautRosée = rosée->y() * TwipsParPixel;
    l.hauteurRosée = rosée->height() * TwipsParPixel;
    l.droiteRosée = (rosée->x() + rosée->width()) * TwipsParPixel;
    return l;
}

void Frm_Condensation::actualise()
{
    m_vue->rafraîchit();
    for (QLabel* l : m_légende)
        l->setVisible(m_condensation.dessin.dessiné || !l->isHidden());
    const QString avis = m_condensation.avisVapeur();
    m_avis->setText(avis);
    if (!avis.isEmpty()) {
        m_avis->setFixedWidth(m_zone->width() - 2 * px(120));
        m_avis->adjustSize();
        m_avis->move(px(120), m_zone->height() - m_avis->height() - px(60));
    }
    m_avis->setVisible(!avis.isEmpty());
}

void Frm_Condensation::barreChangee(int indice)
{
    m_condensation.changeBarre(indice, m_barres[size_t(indice)]->value(), m_zone->surface());
    actualise();
}

void Frm_Condensation::clicSaisie(int ligne, int colonne)
{
    Q_UNUSED(ligne);
    valideÉditeur();
    const int barre = BarreDeColonne(colonne);
    if (barre < 0)
        return;
    for (int i = 0; i < 4; ++i)
        m_barres[size_t(i)]->setVisible(i == barre);
}

void Frm_Condensation::survolSaisie(int ligne, int colonne)
{
    Q_UNUSED(ligne);
    if (colonne >= 0 && colonne < ColonnesSaisies)
        m_vue->setToolTip(InfoBulleSaisie(ColonneSaisie(colonne)));
}

void Frm_Condensation::survolDessin(double xTwips, double yTwips)
{
    for (QScrollBar* b : m_barres)
        b->hide();
    const PointDessin p = m_zone->surface().depuisTwips({xTwips, yTwips});
    const std::optional<QString> lecture = m_condensation.lectureTempérature(p.x, p.y);
    if (!lecture) {
        m_lecture->hide();
        return;
    }
    m_lecture->setText(*lecture);
    m_lecture->adjustSize();
    const PointDessin coin = m_zone->surface().versTwips({p.x + 5, p.y});
    m_lecture->move(px(coin.x), px(coin.y) - m_lecture->height());
    m_lecture->show();
}

void Frm_Condensation::diagramme()
{
    m_condensation.lanceDiagramme(m_lanceur, m_messages);
}

void Frm_Condensation::references()
{
    Frm_ReferencesHumidite références(this);
    références.exec();
    // Les références fermées, la fenêtre reste celle où la personne travaille, comme après
    // ses messages.
    if (isVisible() && !isActiveWindow())
        activateWindow();
}

void Frm_Condensation::laisseLeClavierÀ(QWidget* fenêtre)
{
    m_rendClavier = true;
    m_clavier = fenêtre && fenêtre != this ? fenêtre->window() : nullptr;
}

void Frm_Condensation::rendsLeClavier()
{
    if (!m_rendClavier)
        return;
    QWidget* clavier = m_clavier ? m_clavier.data() : parentWidget() ? parentWidget()->window() : nullptr;
    if (clavier && clavier != this && clavier->isVisible())
        clavier->activateWindow();
}

bool Frm_Condensation::montréeÀLInstant() const
{
    return !m_àLÉcranDepuis.isValid() || m_àLÉcranDepuis.elapsed() < DuréeMontrage;
}

bool Frm_Condensation::event(QEvent* e)
{
    // Sa première peinture : elle est à l'écran (une fenêtre n'est peinte qu'exposée). Le
    // temps part une fois traités les événements déjà reçus avec elle : l'activation qu'un
    // gestionnaire donne en la montrant en est, même quand la peinture a été longue.
    if (e->type() == QEvent::Paint && !m_peinte) {
        m_peinte = true;
        QTimer::singleShot(0, this, [this] { m_àLÉcranDepuis.start(); });
    }
    // Activée avant d'être à l'écran, elle l'a été par la plate-forme qui la montre : elle
    // rend aussitôt l'activation, de même après sa fermeture (une activation demandée à
    // l'affichage arrive après). Activée à l'instant où elle vient à l'écran, avant que la
    // personne y ait cliqué, elle l'a été par un gestionnaire de fenêtres qui active toute
    // fenêtre montrée, ou par le clic d'une personne : sous un gestionnaire de fenêtres,
    // l'activation d'un clic arrive avant le clic lui-même. Elle attend donc l'appui : le
    // clic venu, elle garde l'activation et les touches la suivent ; sans lui, elle la rend.
    // La rendre aussitôt renverrait le clavier à la feuille sous les yeux de la personne qui
    // vient de cliquer. Activée plus tard, elle l'a été par la personne, quel que soit son
    // geste (un clic ou un glissement de sa barre de titre, Alt+Tab, son bouton dans la
    // barre des tâches) : elle garde l'activation, et ce qui est tapé ensuite lui va, jamais
    // à la feuille derrière elle.
    if (e->type() == QEvent::WindowActivate) {
        if (m_fermée || !windowHandle() || !windowHandle()->isExposed())
            rendsLeClavier();
        else if (!m_clavierPris && montréeÀLInstant())
            m_activationSansClic->start();
        else
            m_clavierPris = true;
    }
    return QDialog::event(e);
}

void Frm_Condensation::done(int r)
{
    // Fermée, elle rend l'activation, qu'elle l'ait prise d'un clic ou que la plate-forme
    // la lui ait donnée à l'affichage (elle arriverait après sa fermeture : la demande suit
    // la sienne). Une ambiance encore dans l'éditeur est validée d'abord.
    valideÉditeur();
    rendsLeClavier();
    if (!m_fermée) {
        m_fermée = true;
        m_condensation.ferme(x() * TwipsParPixel, y() * TwipsParPixel, m_messages);
    }
    QDialog::done(r);
}

void Frm_Condensation::reject()
{
    if (!m_fermée && !m_parLaFeuille) {
        // Échap et la case de fermeture : l'ambiance encore dans l'éditeur n'est pas prise.
        abandonneÉditeur();
        if (m_condensation.ambiancesChangées()) {
            switch (DemandeSiGarder(m_messages, QStringLiteral("Vestrane."))) {
            case ChoixFermeture::Garder:
                break;
            case ChoixFermeture::Rester:
                return;
            case ChoixFermeture::Abandonner:
                m_condensation.remetAmbiancesDeLOuverture();
                break;
            }
        }
    }
    QDialog::reject();
}

void Frm_Condensation::fermeParLaFeuille()
{
    m_parLaFeuille = true;
    close();
}

QImage Frm_Condensation::capture()
{
    ensurePolished();
    return grab().toImage();
}

VérificationCondensationQt::VérificationCondensationQt(Messages& messages, LanceurProcessus& lanceur,
                                                       QWidget* parent)
    : m_messages(messages), m_lanceur(lanceur), m_parent(parent)
{
}

VérificationCondensationQt::~VérificationCondensationQt()
{
    if (Frm_Condensation* f = m_fenêtre.data()) {
        m_fenêtre = nullptr;
        f->fermeParLaFeuille();
        delete f;
    }
}

void VérificationCondensationQt::montre(FeuilleCondensation feuille)
{
    // La fenêtre d'avant se ferme d'abord : elle rend leur fond aux couches qu'elle avait
    // colorées et garde ses ambiances, que la nouvelle relit.
    ferme();
    auto* fenêtre = new Frm_Condensation(m_condensation, feuille, m_messages, m_lanceur, m_parent);
    fenêtre->setAttribute(Qt::WA_DeleteOnClose);
    fenêtre->setAttribute(Qt::WA_ShowWithoutActivating);
    fenêtre->laisseLeClavierÀ(QApplication::activeWindow());
    m_fenêtre = fenêtre;
    fenêtre->show();
}

void VérificationCondensationQt::ferme()
{
    if (Frm_Condensation* f = m_fenêtre.data()) {
        m_fenêtre = nullptr;
        f->fermeParLaFeuille();
    }
}
