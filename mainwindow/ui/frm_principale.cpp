#include "mainwindow/ui/frm_principale.h"

#include "core/contraste.h"
#include "mainwindow/etude.h"
#include "mainwindow/passages_parois.h"
#include "walls/bibliotheque_parois.h"
#include "walls/ui/frm_coefficient_u_calcul.h"
#include "core/ui/couleur_qt.h"
#include "core/ui/vue_grille.h"
#include "core/ui/zone_dessin.h"
#include "core/surface_dessin.h"
#include "editor/barre_outils.h"
#include "editor/ui/canevas_editeur_qt.h"
#include "editor/ui/curseurs_qt.h"
#include "core/ui/evenements_qt.h"
#include "core/ui/genre_fenetre.h"
#include "core/ui/touches_dialogue.h"
#include "editor/ui/fenetres_editeur_qt.h"
#include "editor/ui/saisie_flottante_qt.h"
#include "heatloss/ui/frm_calculb.h"
#include "heatloss/ui/frm_site_etude.h"
#include "mainwindow/dernier_site.h"
#include "mainwindow/disposition.h"
#include "mainwindow/ouverture_ligne_commande.h"
#include "mainwindow/ui/annexes_qt.h"
#include "mainwindow/ui/icones.h"

#include <QApplication>
#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOption>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>

#include <cmath>

namespace {

using namespace DispositionPrincipale;

// Twips en pixels (15 twips par pixel), arrondi au plus proche.
int px(int twips)
{
    return TwipsEnPixels(twips);
}

QRect enPixels(const QRect& r)
{
    return QRect(px(r.x()), px(r.y()), px(r.width()), px(r.height()));
}

// Bordures de la fenêtre que la disposition compte dans sa largeur et sa hauteur
// extérieures (twips) : bords et barre de titre.
constexpr int BordsLargeur = 120;
constexpr int BordsHauteur = 510;

QFont policeSansSerif(double taille, bool gras = false)
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(taille);
    f.setBold(gras);
    return f;
}

// Une zone d'image : un widget de fond uni.
QWidget* zone(QWidget* parent, const QString& nom, const QColor& fond)
{
    auto* w = new QWidget(parent);
    w->setObjectName(nom);
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, fond);
    w->setPalette(p);
    return w;
}

// Les étiquettes cliquables (« Ortho (F8) ») passent leur clic par ce filtre.
class FiltreClic : public QObject {
public:
    FiltreClic(QObject* parent, std::function<void()> action) : QObject(parent), m_action(std::move(action)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            m_action();
            return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_action;
};

// Les événements d'un contrôle donnés à une fonction, qui dit s'ils sont pris.
class FiltreÉvénements : public QObject {
public:
    FiltreÉvénements(QObject* parent, std::function<bool(QEvent*)> action)
        : QObject(parent), m_action(std::move(action))
    {
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override { return m_action(e) || QObject::eventFilter(o, e); }

private:
    std::function<bool(QEvent*)> m_action;
};

// Les boutons de la barre d'outils lancent leur commande au relâchement de n'importe quel
// bouton de la souris au-dessus d'eux : le bouton gauche par leur clic, les autres par ce
// filtre (une exécution par relâchement, comme le gauche). Le bouton droit pressé sur un
// bouton n'atteint pas ce qui est dessous.
class FiltreAutresBoutons : public QObject {
public:
    FiltreAutresBoutons(QObject* parent, std::function<void()> action)
        : QObject(parent), m_action(std::move(action))
    {
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        const bool pression = e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick;
        if (!pression && e->type() != QEvent::MouseButtonRelease)
            return QObject::eventFilter(o, e);
        auto* souris = static_cast<QMouseEvent*>(e);
        if (souris->button() == Qt::LeftButton)
            return QObject::eventFilter(o, e);
        auto* bouton = qobject_cast<QWidget*>(o);
        if (!pression && bouton && bouton->isEnabled() && bouton->rect().contains(souris->position().toPoint()))
            m_action();
        return true;
    }

private:
    std::function<void()> m_action;
};

} // namespace

Frm_Principale::Frm_Principale(Etude& étude, Messages& messages, QWidget* parent)
    : QMainWindow(parent)
    , m_logique(étude, messages)
{
    m_annexes = std::make_unique<FenêtresAnnexesQt>(m_logique, this);
    m_annexes->brancheBibliothèqueParois([this](ModeBibliothèque mode) { montreBibliothèqueParois(mode); });
    m_logique.brancheAnnexes(m_annexes.get());
    construit();
    brancheCanevas();
    connect(m_canevas, &ZoneDessin::redimensionnee, this, [this] { redessine(); });

    m_fenêtresÉditeur = std::make_unique<FenêtresÉditeurQt>(messages, this, [this] { return m_canevas->size(); });
    m_logique.éditeur.brancheFenêtres(m_fenêtresÉditeur.get());
    m_fenêtresÉditeur->brancheSession(&m_logique.éditeur);
    auto versÉcran = [this](double x, double y) {
        return m_canevas->mapToGlobal(QPoint(int(x / TwipsParPixel), int(y / TwipsParPixel)));
    };
    m_fenêtresÉditeur->brancheVersÉcran(versÉcran);
    m_annexes->brancheVersÉcran(versÉcran);
    m_fenêtresÉditeur->brancheCouleurInterface(
        [this] { return CouleurQt(m_logique.étude.plan.communs.couleurInterface()); });
    m_fenêtresÉditeur->brancheÉtudeImprimée([this] { return m_logique.étudeImprimée(); });
    connect(this, &Frm_Principale::proprietesDemandees, this, [this] {
        m_logique.Command4_Click();
        actualise();
    });
    connect(this, &Frm_Principale::boutonBarreClique, this, [this](int indice) {
        if (const std::optional<BoutonBarre> bouton = BoutonDIndice(indice))
            m_logique.éditeur.Command1_Click(*bouton);
    });
    qApp->installEventFilter(this);
}

bool Frm_Principale::eventFilter(QObject* objet, QEvent* e)
{
    if (e->type() == QEvent::Hide && objet != this) {
        if (const auto* w = qobject_cast<const QWidget*>(objet); w && w->isWindow() && w->isModal())
            m_modaleRefermée = true;
    }
    return QMainWindow::eventFilter(objet, e);
}

void Frm_Principale::redessineAprèsModale()
{
    // Le gestionnaire qui a ouvert la fenêtre modale n'a fini qu'à l'actualisation qui le
    // termine : une fenêtre modale encore ouverte, ou la minuterie qui passe entre la
    // fermeture et la fin du gestionnaire, laissent le redessin à cette actualisation.
    if (!m_modaleRefermée || m_minuterieEnCours || QApplication::activeModalWidget())
        return;
    if (m_logique.éditeur.couchePérimée())
        m_logique.Redessine();
    // Un redessin refusé pendant un traitement du programme est repris à l'actualisation
    // suivante.
    m_modaleRefermée = m_logique.éditeur.couchePérimée();
}

Frm_ParoiExtSelection& Frm_Principale::dialogueParoi()
{
    return m_annexes->dialogueParoi();
}

void Frm_Principale::montreBibliothèqueParois(ModeBibliothèque mode)
{
    Etude& étude = m_logique.étude;
    if (!m_passagesParois) {
        m_passagesParois = std::make_unique<PassagesParoisÉtude>(étude, m_logique.messages());
        m_passagesParois->brancheTypesRemplacés([this] { m_logique.typesDuProjetRemplacés(); });
    }
    const auto prépare = [&étude, mode](FeuilleU& feuille) {
        feuille.CouleurInterface = étude.plan.communs.couleurInterface();
        feuille.CouleurSaisie = étude.plan.communs.couleurSaisie();
        feuille.ModeBibliothèqueParois = mode;
    };
    if (mode == ModeBibliothèque::Projet) {
        // La bibliothèque du projet : sa propre feuille, relue du projet à chaque ouverture ;
        // celle de la bibliothèque générale, gardée cachée entre deux ouvertures, n'y est
        // pour rien.
        FeuilleU feuille;
        prépare(feuille);
        Frm_Coefficient_U_Calcul fenêtre(feuille, m_logique.messages(), étude.plan.drapeaux,
                                         CheminBibliothèqueParois(), m_passagesParois.get(), this);
        fenêtre.ouvre();
    } else {
        FeuilleU& feuille = étude.parois.feuilleU;
        if (!m_fenêtreFeuilleU)
            m_fenêtreFeuilleU = new Frm_Coefficient_U_Calcul(feuille, m_logique.messages(), étude.plan.drapeaux,
                                                            CheminBibliothèqueParois(), m_passagesParois.get(), this);
        prépare(feuille);
        m_fenêtreFeuilleU->ouvre();
    }
    if (!QApplication::activeModalWidget())
        m_canevas->setFocus();
    actualise();
}

void Frm_Principale::redessine()
{
    m_logique.Redessine();
}

// Le canevas de l'éditeur : ses deux couches, ses événements, la boîte flottante.
void Frm_Principale::brancheCanevas()
{
    SessionÉditeur& éditeur = m_logique.éditeur;
    m_logique.brancheCanevas(&m_canevas->surface());
    m_canevasÉditeur = std::make_unique<CanevasÉditeurQt>(m_canevas->calques(), m_canevas);
    éditeur.brancheCanevas(m_canevasÉditeur.get());
    m_canevas->avantPeinture([this, &éditeur] {
        éditeur.peintCoucheEnAttente();
        // La fenêtre se peint à l'écran pour la première fois : le dessin de la ligne de
        // commande s'ouvre maintenant, ses messages par-dessus elle, puis les sauvegardes des
        // programmes arrêtés sans finir sont dites.
        if ((m_dessinÀOuvrir || m_annonceSauvegardes) && !m_ouverturePrévue) {
            m_ouverturePrévue = true;
            QTimer::singleShot(0, this, [this] { ouvreDessinEnAttente(); });
        }
    });
    // La largeur de la boîte flottante pour un texte : le texte, plus le cadre et les marges
    // que la boîte garde autour de lui.
    m_logique.brancheMesureBoîte([this](const QString& texte) {
        QStyleOptionFrame opt;
        opt.initFrom(m_text2);
        const int cadre =
            m_text2->hasFrame() ? m_text2->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, m_text2) : 0;
        const QMargins marges = m_text2->textMargins();
        const double bords = 2 * cadre + 4 + marges.left() + marges.right();
        return (std::ceil(QFontMetricsF(m_text2->font()).horizontalAdvance(texte)) + bords) * TwipsParPixel;
    });
    // L'étiquette de mesure des textes du plan (`Label8`) : sa police, sa taille ajustée.
    m_logique.brancheMesureÉtiquette([](const QString& texte) {
        const QFontMetricsF m(policeSansSerif(8.25));
        return QSizeF(m.horizontalAdvance(texte) * TwipsParPixel, m.height() * TwipsParPixel);
    });
    m_saisieFlottante = new SaisieFlottanteQt(m_text2, éditeur, [this] { actualiseÉditeur(); });

    connect(m_canevas, &ZoneDessin::sourisEnfoncee, this,
            [this](Qt::MouseButton b, Qt::KeyboardModifiers m, double x, double y) {
                m_logique.éditeur.focusChangé(FocusÉditeur::Canevas);
                m_logique.éditeur.Picture2_MouseDown(BoutonDeQt(b), ModificateursDeQt(m), x, y);
                actualiseÉditeur();
            });
    connect(m_canevas, &ZoneDessin::sourisDeplacee, this,
            [this](Qt::MouseButtons, Qt::KeyboardModifiers m, double x, double y) {
                m_logique.éditeur.Picture2_MouseMove(ModificateursDeQt(m), x, y);
                actualiseÉditeur();
            });
    connect(m_canevas, &ZoneDessin::sourisRelachee, this,
            [this](Qt::MouseButton b, Qt::KeyboardModifiers m, double x, double y) {
                m_logique.éditeur.Picture2_MouseUp(BoutonDeQt(b), ModificateursDeQt(m), x, y);
                if (b == Qt::LeftButton)
                    m_logique.éditeur.Picture2_Click();
                actualiseÉditeur();
            });
    connect(m_canevas, &ZoneDessin::toucheEnfoncee, this,
            [this](int touche, Qt::KeyboardModifiers m, const QString& texte) {
                SessionÉditeur& é = m_logique.éditeur;
                const CodeTouche code = CodeToucheDeQt(touche);
                if (code == CodeTouche::Tabulation) {
                    é.Picture2_Validate(CodeTouche::Tabulation);
                } else {
                    é.Picture2_KeyDown(Code(code), ModificateursDeQt(m));
                    const int caractère = CaractèreDeQt(texte);
                    if (caractère > 0)
                        é.Picture2_KeyPress(caractère);
                }
                actualiseÉditeur();
            });
    m_suiviFocus = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* maintenant) {
        const FocusÉditeur focus = maintenant == m_canevas ? FocusÉditeur::Canevas
                                   : maintenant == m_text2 ? FocusÉditeur::Boîte
                                                           : FocusÉditeur::Ailleurs;
        m_logique.éditeur.focusChangé(focus);
        m_focusMontré = focus;
    });
}

Frm_Principale::~Frm_Principale()
{
    qApp->removeEventFilter(this);
    // La fenêtre qui se ferme pendant sa destruction change encore le focus : le changement
    // n'atteint plus une fenêtre dont l'éditeur et le canevas sont déjà détruits.
    disconnect(m_suiviFocus);
    m_logique.brancheAnnexes(nullptr);
    m_logique.éditeur.brancheFenêtres(nullptr);
    m_logique.éditeur.brancheCanevas(nullptr);
}

void Frm_Principale::construit()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(TitreProgramme());
    setWindowIcon(IcôneProgramme());
    resize(px(LargeurFenêtre - BordsLargeur), px(HauteurFenêtre - BordsHauteur));
    // Rendue à sa taille ordinaire sur un petit écran, elle y tient, cadre compris.
    TiensDansLÉcran(*this);

    m_centre = zone(this, QStringLiteral("Form1_fond"), Qt::white);
    m_centre->setFont(policeSansSerif(9.75));
    setCentralWidget(m_centre);

    // Canevas, avec son bord, et barres de défilement.
    auto* bord = new QFrame(m_centre);
    bord->setFrameShape(QFrame::Box);
    bord->setFrameShadow(QFrame::Plain);
    bord->setForegroundRole(QPalette::Mid);
    m_bordCanevas = bord;
    m_canevas = new ZoneDessin(m_centre);
    m_canevas->setObjectName(QStringLiteral("Picture2"));
    m_canevas->setCursor(Qt::CrossCursor);
    m_canevas->setFont(policeSansSerif(8.25));
    m_hs1 = new QScrollBar(Qt::Horizontal, m_centre);
    m_hs1->setObjectName(QStringLiteral("Hs1"));
    m_hs1->setRange(0, VuePlan::DéfilementHMin - VuePlan::DéfilementHMax);
    m_vs1 = new QScrollBar(Qt::Vertical, m_centre);
    m_vs1->setObjectName(QStringLiteral("Vs1"));
    m_vs1->setRange(0, VuePlan::DéfilementVMin - VuePlan::DéfilementVMax);
    for (QScrollBar* b : {m_hs1, m_vs1}) {
        b->setSingleStep(10);
        b->setPageStep(100);
    }
    connect(m_hs1, &QScrollBar::valueChanged, this, [this](int v) { barreChangée(true, v); });
    connect(m_vs1, &QScrollBar::valueChanged, this, [this](int v) { barreChangée(false, v); });

    // Boîte de saisie flottante de l'angle et de la longueur : sans menu contextuel.
    m_text2 = new QLineEdit(m_canevas);
    m_text2->setObjectName(QStringLiteral("Text2"));
    m_text2->setGeometry(enPixels(DispositionPrincipale::Text2));
    m_text2->setContextMenuPolicy(Qt::NoContextMenu);
    m_text2->setFont(policeSansSerif(8.25));
    m_text2->hide();

    // Bande d'aide.
    m_bandeAide = zone(m_centre, QStringLiteral("Picture3"), palette().color(QPalette::Window));
    m_bandeAide->setFont(policeSansSerif(8.25));
    m_aide = new QPlainTextEdit(m_bandeAide);
    m_aide->setObjectName(QStringLiteral("LabelMessage"));
    m_aide->setReadOnly(true);
    m_aide->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_aide->viewport()->setCursor(Qt::ArrowCursor);
    m_aide->setToolTip(QStringLiteral("Aide à l'utilisation."));
    m_aide->installEventFilter(new FiltreÉvénements(m_aide, [this](QEvent* e) {
        if (e->type() != QEvent::KeyPress || !m_logique.état.aideModifiable)
            return false;
        const CodeTouche touche = CodeToucheDeQt(*static_cast<QKeyEvent*>(e));
        if (touche != CodeTouche::Entrée && touche != CodeTouche::Échap)
            return false;
        // L'état de la fenêtre prend d'abord ce qui a été tapé.
        m_logique.état.texteAide = m_aide->toPlainText();
        m_logique.éditeur.LabelMessage_KeyDown(Code(touche), m_aide->toPlainText());
        actualise();
        return true;
    }));
    m_aimant = new QLabel(QStringLiteral("Aimant (F3)"), m_bandeAide);
    m_aimant->setObjectName(QStringLiteral("Label_Aimant"));
    m_aimant->move(px(Label_Aimant.x()), px(Label_Aimant.y()));
    m_aimant->setToolTip(QStringLiteral("Aimant en service : le point se pose accroché à l'objet le plus proche du "
                                        "pointeur. Touche F3 pour l'arrêter."));
    // Montrée, en gras, seulement tant que l'aimant est armé.
    m_aimant->hide();
    m_ortho = new QLabel(QStringLiteral("Ortho (F8) "), m_bandeAide);
    m_ortho->setObjectName(QStringLiteral("LabelOrtho"));
    m_ortho->move(px(LabelOrtho.x()), px(LabelOrtho.y()));
    m_ortho->setToolTip(QStringLiteral("Aide aux tracés des segments (90°, 180°, 270°, 360°)"));
    m_ortho->installEventFilter(new FiltreClic(m_ortho, [this] {
        m_logique.LabelOrtho_Click();
        actualise();
    }));

    // Panneau latéral.
    m_panneau = zone(m_centre, QStringLiteral("Picture1"), palette().color(QPalette::Window));
    m_panneau->setFont(policeSansSerif(8.25));
    m_frame1 = new QGroupBox(m_panneau);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    m_frame1->setGeometry(enPixels(Frame1));
    m_frame1->setToolTip(QStringLiteral("Pavé des boutons de commandes."));
    m_frame2 = new QGroupBox(m_panneau);
    m_frame2->setObjectName(QStringLiteral("Frame2"));
    m_frame2->setGeometry(enPixels(Frame2));

    const int côté = px(BarreOutils::CôtéBouton);
    for (const DescriptionBoutonBarre& b : DescriptionsBoutonsBarre()) {
        QWidget* conteneur = b.dansCadre ? static_cast<QWidget*>(m_frame1) : m_panneau;
        auto* bouton = new QToolButton(conteneur);
        const int i = int(b.bouton);
        bouton->setObjectName(QStringLiteral("Command1_%1").arg(i));
        bouton->setGeometry(px(b.gauche), px(b.haut), côté, côté);
        bouton->setIcon(IcôneBarre(b.bouton));
        bouton->setIconSize(QSize(côté - 6, côté - 6));
        bouton->setToolTip(b.infoBulle);
        bouton->setCursor(Qt::PointingHandCursor);
        bouton->setEnabled(!b.inactifAuDépart);
        if (!b.montré)
            bouton->hide();
        connect(bouton, &QToolButton::clicked, this, [this, i] { clicBarre(i); });
        bouton->installEventFilter(new FiltreAutresBoutons(bouton, [this, i] { clicBarre(i); }));
        m_barre[std::size_t(i)] = bouton;
    }
    // La bibliothèque générale des parois (feuille des coefficients U), que le dialogue des
    // parois ouvrira : en attendant, un bouton à la suite de la barre d'outils.
    {
        const DescriptionBoutonBarre* dernier = nullptr;
        const DescriptionBoutonBarre* avantDernier = nullptr;
        for (const DescriptionBoutonBarre& b : DescriptionsBoutonsBarre()) {
            if (!dernier || b.haut > dernier->haut || (b.haut == dernier->haut && b.gauche > dernier->gauche)) {
                avantDernier = dernier && dernier->haut == b.haut ? dernier : nullptr;
                dernier = &b;
            } else if (b.haut == dernier->haut && (!avantDernier || b.gauche > avantDernier->gauche)) {
                avantDernier = &b;
            }
        }
        QWidget* conteneur = dernier && dernier->dansCadre ? static_cast<QWidget*>(m_frame1) : m_panneau;
        m_bibliothèqueParois = new QToolButton(conteneur);
        m_bibliothèqueParois->setObjectName(QStringLiteral("BibliothequeParois"));
        const int pas = dernier && avantDernier ? dernier->gauche - avantDernier->gauche : BarreOutils::CôtéBouton;
        if (dernier)
            m_bibliothèqueParois->setGeometry(px(dernier->gauche + pas), px(dernier->haut), côté, côté);
        m_bibliothèqueParois->setIcon(IcôneFeuilleU());
        m_bibliothèqueParois->setIconSize(QSize(côté - 6, côté - 6));
        m_bibliothèqueParois->setToolTip(QStringLiteral("Bibliothèque générale des parois"));
        m_bibliothèqueParois->setCursor(Qt::PointingHandCursor);
        connect(m_bibliothèqueParois, &QToolButton::clicked, this, [this] { montreBibliothèqueParois(); });
    }
    for (const DescriptionBoutonFichier& b : BoutonsFichier()) {
        auto* bouton = new QToolButton(m_panneau);
        const int i = int(b.bouton);
        bouton->setObjectName(QStringLiteral("Command2_%1").arg(i));
        bouton->setGeometry(px(b.gauche), px(b.haut), côté, côté);
        bouton->setIcon(IcôneFichier(b.bouton));
        bouton->setIconSize(QSize(côté - 6, côté - 6));
        bouton->setToolTip(b.infoBulle);
        bouton->setCursor(Qt::PointingHandCursor);
        const BoutonFichier choisi = b.bouton;
        connect(bouton, &QToolButton::clicked, this, [this, choisi] { clicFichier(choisi); });
        m_fichiers[std::size_t(i)] = bouton;
    }

    m_check1 = new QCheckBox(QStringLiteral("Plancher chauffant"), m_panneau);
    m_check1->setObjectName(QStringLiteral("Check1"));
    m_check1->setGeometry(enPixels(Check1).adjusted(0, -2, 0, 4));
    m_check1->setToolTip(QStringLiteral("Pour l'étude de chauffage par plancher chauffant à eau chaude."));
    m_check2 = new QCheckBox(QStringLiteral("Radiateur"), m_panneau);
    m_check2->setObjectName(QStringLiteral("Check2"));
    m_check2->setGeometry(enPixels(Check2).adjusted(0, -2, 0, 4));
    m_check2->setToolTip(QStringLiteral("Pour l'étude de chauffage par radiateurs à eau chaude."));
    m_check2->setChecked(true);
    // Les deux cases s'excluent ; l'état de la logique dit laquelle est cochée.
    connect(m_check1, &QCheckBox::clicked, this, [this](bool coché) {
        m_logique.Check1_Click(coché);
        actualise();
    });
    connect(m_check2, &QCheckBox::clicked, this, [this](bool coché) {
        m_logique.Check2_Click(coché);
        actualise();
    });

    m_propriétés = new VueGrille(&m_logique.étude.FeuillePropriétés, m_panneau);
    m_propriétés->setObjectName(QStringLiteral("FlexGrid1"));
    m_propriétés->setToolTip(QStringLiteral("Affichage des caractéristiques de l'élément sélectionné dans le dessin."));
    m_command4 = new QPushButton(QStringLiteral("Propriétés"), m_panneau);
    m_command4->setObjectName(QStringLiteral("Command4"));
    m_command4->hide();
    connect(m_command4, &QPushButton::clicked, this, &Frm_Principale::proprietesDemandees);
    // La grille des propriétés : le clic droit annule comme Échap (la pièce montrée reste
    // celle du menu qui s'ouvre ensuite), le clic gauche remet la cellule courante en haut,
    // le survol donne l'infobulle de la ligne. La touche Menu et Majuscule + F10 font le clic
    // droit sur la cellule courante, et le menu s'y ouvre.
    m_propriétés->setMouseTracking(true);
    // Le menu des actions de la grille, ouvert ici pour savoir quand il se referme.
    const auto ouvreMenuGrille = [this](QPoint global) {
        QMenu::exec(m_propriétés->actions(), global, nullptr, m_propriétés);
        m_logique.MenuGrilleFermé();
        actualise();
    };
    m_propriétés->installEventFilter(new FiltreÉvénements(m_propriétés, [this, ouvreMenuGrille](QEvent* e) {
        if (e->type() == QEvent::KeyPress && VueGrille::estToucheClicDroit(*static_cast<QKeyEvent*>(e))) {
            const Grille& g = m_logique.étude.FeuillePropriétés;
            QRect cellule = m_propriétés->rectangleCellule(g.ligneCourante(), g.colonneCourante())
                                .intersected(m_propriétés->rect());
            if (cellule.isEmpty())
                cellule = m_propriétés->rect();
            m_logique.FlexGrid1_ClicDroit();
            actualise();
            ouvreMenuGrille(m_propriétés->mapToGlobal(cellule.center()));
            return true;
        }
        if (e->type() == QEvent::ContextMenu) {
            // Celui que le système de fenêtres ajoute à la touche Menu : la touche l'ouvre.
            if (static_cast<QContextMenuEvent*>(e)->reason() == QContextMenuEvent::Keyboard)
                return false;
            ouvreMenuGrille(static_cast<QContextMenuEvent*>(e)->globalPos());
            return true;
        }
        // Un événement n'est lu comme un événement de la souris qu'une fois son genre connu.
        const QEvent::Type genre = e->type();
        if (genre != QEvent::MouseButtonPress && genre != QEvent::MouseButtonRelease && genre != QEvent::MouseMove)
            return false;
        const auto* souris = static_cast<const QMouseEvent*>(e);
        if (genre == QEvent::MouseButtonPress && souris->button() == Qt::RightButton) {
            m_logique.FlexGrid1_ClicDroit();
            actualise();
        } else if (genre == QEvent::MouseButtonRelease && souris->button() == Qt::LeftButton) {
            m_logique.éditeur.FlexGrid1_Click();
            actualiseÉditeur();
        } else if (genre == QEvent::MouseMove) {
            const int hauteur = std::max(1, m_logique.étude.FeuillePropriétés.hauteurLigne(0) / int(TwipsParPixel));
            const int ligne = int(souris->position().y()) / hauteur;
            if (const std::optional<QString> bulle = m_logique.éditeur.infoBulleGrille(ligne))
                m_propriétés->setToolTip(*bulle);
        }
        return false;
    }));
    // La fenêtre des déperditions s'ouvre aussi par le menu du clic droit de la grille des
    // propriétés (le dialogue des pièces l'ouvre par son bouton). Chaque action agit sur la
    // pièce que la grille montrait, et la grille la montre encore après.
    m_propriétés->setContextMenuPolicy(Qt::ActionsContextMenu);
    const auto action = [this](const QString& texte, const QString& nom, std::function<void()> geste) {
        auto* a = new QAction(texte, m_propriétés);
        a->setObjectName(nom);
        connect(a, &QAction::triggered, this, [this, geste = std::move(geste)] {
            m_logique.SurLaPièceDuMenu(geste);
            actualise();
            // La fenêtre de l'action fermée, le clavier revient à la grille d'où le menu
            // s'est ouvert, quel que soit le gestionnaire de fenêtres.
            RendLaMain(*this);
        });
        m_propriétés->addAction(a);
    };
    action(QStringLiteral("Estimation des pertes de chaleur…"), QStringLiteral("ActionPertesChaleur"),
           [this] { m_logique.EstimationPertes(); });
    action(QStringLiteral("Site de l'étude…"), QStringLiteral("ActionSiteEtude"), [this] { montreSiteEtude(); });
    action(QStringLiteral("Coefficients de réduction b…"), QStringLiteral("ActionCoefficientsB"),
           [this] { montreCoefficientsB(); });
    m_hscroll1 = new QScrollBar(Qt::Horizontal, m_panneau);
    m_hscroll1->setObjectName(QStringLiteral("HScroll1"));
    m_hscroll1->setGeometry(enPixels(HScroll1));
    m_hscroll1->setRange(1, 1);
    m_hscroll1->hide();
    connect(m_hscroll1, &QScrollBar::valueChanged, this, [this](int n) {
        m_logique.HScroll1_Change(n);
        actualiseÉditeur();
    });
    m_combo1 = new QComboBox(m_panneau);
    m_combo1->setObjectName(QStringLiteral("Combo1"));
    m_combo1->setGeometry(enPixels(Combo1));
    m_combo1->hide();

    m_command6 = new QPushButton(QStringLiteral("Exportation Dideveraviva"), m_panneau);
    m_command6->setObjectName(QStringLiteral("Command6"));
    m_command6->setToolTip(
        QStringLiteral("Exportation des données pour leur utilisation dans les feuilles de calculs complémentaires."));
    connect(m_command6, &QPushButton::clicked, this, [this] {
        // Les fichiers exportés portent les pertes du plan tel qu'il est.
        m_logique.pertesÀJour();
        m_logique.fichier().ExportationDideveraviva();
        actualise();
    });
    m_command5 = new QPushButton(QStringLiteral("Quitter"), m_panneau);
    m_command5->setObjectName(QStringLiteral("Command5"));
    m_command5->setToolTip(QStringLiteral("Fin d'utilisation, fermeture de l'application."));
    connect(m_command5, &QPushButton::clicked, this, [this] {
        if (m_logique.Command5_Click()) {
            m_fin = true;
            close();
        }
        actualise();
    });
    m_command3 = new QPushButton(QStringLiteral("Paramétrage"), m_panneau);
    m_command3->setObjectName(QStringLiteral("Command3"));
    m_command3->setToolTip(QStringLiteral("Paramétrage général, valeurs par défaut, etc..."));
    connect(m_command3, &QPushButton::clicked, this, [this] {
        m_logique.Command3_Click();
        m_canevas->setFocus();
        actualise();
    });
    m_textOffset = new QLineEdit(m_panneau);
    m_textOffset->setObjectName(QStringLiteral("Text_offset"));
    m_textOffset->setGeometry(enPixels(Text_offset));
    m_textOffset->hide();
    m_text1 = new QLineEdit(m_panneau);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setGeometry(enPixels(DispositionPrincipale::Text1));
    m_text1->hide();

    // Les boutons restent au-dessus du cadre qui les entoure.
    m_frame1->lower();
    m_frame2->lower();

    m_minuterie = new QTimer(this);
    m_minuterie->setObjectName(QStringLiteral("Timer1"));
    // La minuterie ne change d'ordinaire rien de ce que la fenêtre montre ; seul l'échec
    // d'une sauvegarde automatique, dit dans la boîte d'aide, demande une actualisation.
    connect(m_minuterie, &QTimer::timeout, this, [this] {
        const QScopedValueRollback<bool> minuterie(m_minuterieEnCours, true);
        const QString aide = m_logique.aideMontrée();
        m_logique.Timer1_Timer();
        if (m_logique.aideMontrée() != aide)
            actualise();
        else
            actualiseÉditeur();
    });
    dispose();
}

void Frm_Principale::montreSiteEtude()
{
    Etude& étude = m_logique.étude;
    Frm_SiteEtude site(étude.déperditions, étude.plan.drapeaux, m_logique.messages(), {}, this);
    // Un changement de la température extérieure recalcule toutes les pièces ; la boîte
    // d'aide suit aussitôt, la fenêtre du site encore ouverte.
    site.brancheRecalculToutesPièces([this] {
        m_logique.RecalculeToutesPièces();
        m_logique.suitLeSiteDansLAide();
        montreAide();
    });
    site.exec();
    m_logique.écritDernierSite();
    actualise();
}

void Frm_Principale::montreCoefficientsB()
{
    Etude& étude = m_logique.étude;
    Frm_Calculb::ouvre(OrigineCoefficientB::Aucune, {}, étude.plan.drapeaux,
                       étude.plan.communs.couleurInterface(), m_logique.messages(), this);
}

void Frm_Principale::démarre(const QString& ligneCommande)
{
    m_logique.démarre(ligneCommande);
    redessine();
    actualise();
}

void Frm_Principale::lance(const QString& ligneCommande)
{
    démarre(QString());
    if (!CheminDessinLigneCommande(ligneCommande).isEmpty())
        m_dessinÀOuvrir = ligneCommande;
    m_annonceSauvegardes = true;
    // Agrandie ; sans gestionnaire de fenêtres, elle prend déjà toute la place de l'écran.
    if (const QScreen* écran = QGuiApplication::primaryScreen())
        setGeometry(écran->availableGeometry());
    showMaximized();
}

void Frm_Principale::ouvreDessinEnAttente()
{
    if (m_dessinÀOuvrir) {
        const QString ligneCommande = *m_dessinÀOuvrir;
        m_dessinÀOuvrir.reset();
        m_logique.ouvreDessinLigneCommande(ligneCommande);
        redessine();
        actualise();
    }
    if (m_annonceSauvegardes) {
        m_logique.fichier().AnnonceSauvegardesInterrompues();
        m_annonceSauvegardes = false;
        actualise();
    }
}

int Frm_Principale::valeurBarre(bool horizontale, int position)
{
    return horizontale ? VuePlan::DéfilementHMin - position : VuePlan::DéfilementVMin - position;
}

int Frm_Principale::positionBarre(bool horizontale, int valeur)
{
    return horizontale ? VuePlan::DéfilementHMin - valeur : VuePlan::DéfilementVMin - valeur;
}

void Frm_Principale::actualise()
{
    m_actualisation = true;
    const ÉtatFenêtrePrincipale& s = m_logique.état;
    const Etude& étude = m_logique.étude;

    if (windowTitle() != s.titre && !s.titre.isEmpty())
        setWindowTitle(s.titre);
    for (const DescriptionBoutonBarre& b : DescriptionsBoutonsBarre())
        m_barre[std::size_t(b.bouton)]->setEnabled(s.boutonsBarreActifs[b.bouton]);
    for (int i = 0; i < 4; ++i)
        m_fichiers[std::size_t(i)]->setEnabled(s.boutonsFichierActifs[std::size_t(i)]);
    m_check1->setChecked(s.PlancherChauffantCoché);
    m_check1->setEnabled(s.PlancherChauffantActif);
    m_check2->setChecked(s.RadiateurCoché);
    m_check2->setEnabled(s.RadiateurActif);

    montreAide();
    const QColor interface = CouleurQt(étude.plan.communs.couleurInterface());
    QPalette pa = m_aide->palette();
    pa.setColor(QPalette::Base, interface);
    m_aide->setPalette(pa);

    m_hs1->setVisible(s.barresDéfilementVisibles);
    m_vs1->setVisible(s.barresDéfilementVisibles);
    {
        const QSignalBlocker bh(m_hs1), bv(m_vs1);
        m_hs1->setValue(positionBarre(true, étude.plan.vue.DéfilementH));
        m_vs1->setValue(positionBarre(false, étude.plan.vue.DéfilementV));
    }

    // La boîte flottante écrit en rouge sur beige : son rouge assombri juste assez pour se
    // lire (le rouge pur n'a que 3,6:1 sur le beige) ; les couleurs gardées ne changent pas.
    const CouleursTexte boîte = CouleursTexteLisibles(s.encreSaisieFlottante, s.fondSaisieFlottante);
    QPalette pt = m_text2->palette();
    pt.setColor(QPalette::Base, CouleurQt(boîte.fond));
    pt.setColor(QPalette::Text, CouleurQt(boîte.texte));
    m_text2->setPalette(pt);

    m_command4->setVisible(m_logique.boutonPropriétésMontré());
    m_hscroll1->setVisible(m_logique.barrePartiesParoiMontrée());
    m_textOffset->setText(s.diviseurPoliceMesure);
    m_textOffset->setVisible(s.diviseurPoliceMesureVisible);
    m_text1->setText(s.texteMesure);
    m_text1->setVisible(s.texteMesureVisible);

    if (s.intervalleMinuterie > 0) {
        if (m_minuterie->interval() != s.intervalleMinuterie || !m_minuterie->isActive())
            m_minuterie->start(s.intervalleMinuterie);
    } else {
        m_minuterie->stop();
    }
    m_propriétés->rafraîchit();
    m_grilleMontrée = étude.FeuillePropriétés;
    m_canevas->update();
    m_actualisation = false;
    actualiseÉditeur();
}

void Frm_Principale::actualiseÉditeur()
{
    redessineAprèsModale();
    const ÉtatFenêtrePrincipale& s = m_logique.état;
    const ÉtatÉditeur& é = m_logique.éditeur.état();
    const Etude& étude = m_logique.étude;
    const bool actualisation = m_actualisation;
    m_actualisation = true;

    // Barre d'outils et boutons de fichier, seulement quand ils changent.
    QList<bool> barre;
    for (const bool actif : s.boutonsBarreActifs.parIndice())
        barre << actif;
    for (const bool actif : s.boutonsFichierActifs)
        barre << actif;
    if (barre != m_barreMontrée) {
        for (const DescriptionBoutonBarre& b : DescriptionsBoutonsBarre())
            m_barre[std::size_t(b.bouton)]->setEnabled(s.boutonsBarreActifs[b.bouton]);
        for (int i = 0; i < 4; ++i)
            m_fichiers[std::size_t(i)]->setEnabled(s.boutonsFichierActifs[std::size_t(i)]);
        m_barreMontrée = barre;
    }

    montreAide();
    if (m_ortho->font().bold() != (é.ModeOrtho == 1)) {
        QFont fo = m_ortho->font();
        fo.setBold(é.ModeOrtho == 1);
        m_ortho->setFont(fo);
        m_ortho->adjustSize();
    }
    if (m_aimant->font().bold() != é.AimantEnGras) {
        QFont fa = m_aimant->font();
        fa.setBold(é.AimantEnGras);
        m_aimant->setFont(fa);
        m_aimant->adjustSize();
    }
    if (m_aimant->isVisibleTo(m_bandeAide) != é.AimantEnGras)
        m_aimant->setVisible(é.AimantEnGras);
    if (const bool montré = m_logique.boutonPropriétésMontré(); m_command4->isVisible() != montré)
        m_command4->setVisible(montré);
    if (const bool montrée = m_logique.barrePartiesParoiMontrée(); m_hscroll1->isVisible() != montrée)
        m_hscroll1->setVisible(montrée);
    if (m_hscroll1->maximum() != s.barrePartiesParoiMaximum || m_hscroll1->value() != s.barrePartiesParoiValeur) {
        const QSignalBlocker b(m_hscroll1);
        m_hscroll1->setRange(1, std::max(1, s.barrePartiesParoiMaximum));
        m_hscroll1->setValue(s.barrePartiesParoiValeur);
    }
    if (m_aide->isReadOnly() == s.aideModifiable) {
        m_aide->setReadOnly(!s.aideModifiable);
        if (s.aideModifiable) {
            m_aide->moveCursor(QTextCursor::End);
            m_aide->setFocus();
        }
    }
    {
        const QSignalBlocker bh(m_hs1), bv(m_vs1);
        if (m_hs1->value() != positionBarre(true, étude.plan.vue.DéfilementH))
            m_hs1->setValue(positionBarre(true, étude.plan.vue.DéfilementH));
        if (m_vs1->value() != positionBarre(false, étude.plan.vue.DéfilementV))
            m_vs1->setValue(positionBarre(false, étude.plan.vue.DéfilementV));
    }
    if (!(étude.FeuillePropriétés == m_grilleMontrée)) {
        m_propriétés->rafraîchit();
        m_grilleMontrée = étude.FeuillePropriétés;
    }

    // Curseur du canevas, boîte flottante et focus.
    if (m_curseurMontré != é.CurseurCanevas) {
        m_canevas->setCursor(CurseurDuCanevas(é.CurseurCanevas));
        m_curseurMontré = é.CurseurCanevas;
    }
    // Le focus va où l'éditeur l'a envoyé, une fois par changement : le canevas avant que
    // la boîte se cache (elle ne l'emporte pas ailleurs), la boîte une fois montrée. La boîte
    // cachée ne garde jamais le focus de la fenêtre, même quand un dialogue modal l'a pris
    // entre-temps (la fermeture d'une pièce ouvre le sien) : la fenêtre réactivée le
    // donnerait à la bande d'aide, qui la suit, et Échap, F3 ou F8 frappés après le dialogue
    // n'atteindraient plus le canevas.
    const bool versLeCanevas = é.focus == FocusÉditeur::Canevas || (!é.boîte.visible && focusWidget() == m_text2);
    if (isVisible() && versLeCanevas && !m_canevas->hasFocus()) {
        m_canevas->setFocus();
        m_logique.éditeur.focusChangé(FocusÉditeur::Canevas);
    }
    if (m_saisieFlottante)
        m_saisieFlottante->montre(é.boîte);
    if (isVisible() && é.focus == FocusÉditeur::Boîte && é.boîte.visible && m_focusMontré != FocusÉditeur::Boîte) {
        m_text2->setFocus();
        m_focusMontré = FocusÉditeur::Boîte;
    }
    m_actualisation = actualisation;
}

void Frm_Principale::montreAide()
{
    const ÉtatFenêtrePrincipale& s = m_logique.état;
    // Une fois ouverte à la saisie (l'angle d'une rotation), la boîte garde ce que
    // l'utilisateur y tape : ni l'actualisation qui suit chaque événement ni celle de la
    // minuterie n'y remettent le texte de l'aide.
    if (s.aideModifiable && !m_aide->isReadOnly())
        return;
    QString aide = m_logique.aideMontrée();
    aide.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (m_aide->toPlainText() != aide)
        m_aide->setPlainText(aide);
}

void Frm_Principale::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    dispose();
}

void Frm_Principale::dispose()
{
    if (!m_centre)
        return;
    const Grille& g = m_logique.étude.FeuillePropriétés;
    DispositionFenêtre d;
    const int w = m_centre->width() * int(TwipsParPixel) + BordsLargeur;
    const int h = m_centre->height() * int(TwipsParPixel) + BordsHauteur;
    DisposeFenêtre(d, w, h, g.largeurColonne(0), g.hauteurLigne(0));

    m_canevas->setGeometry(enPixels(d.Picture2));
    m_bordCanevas->setGeometry(m_canevas->geometry().adjusted(-1, -1, 1, 1));
    m_vs1->setGeometry(enPixels(d.Vs1));
    m_hs1->setGeometry(enPixels(d.Hs1));
    m_bandeAide->setGeometry(enPixels(d.Picture3));
    m_aide->setGeometry(enPixels(d.LabelMessage));
    m_panneau->setGeometry(enPixels(d.Picture1));
    m_propriétés->setGeometry(enPixels(d.FlexGrid1));
    m_command4->setGeometry(enPixels(d.Command4));
    // La barre des parties à droite du bouton, sur la colonne des valeurs.
    m_hscroll1->setGeometry(enPixels(QRect(d.Command4.left() + d.Command4.width() + 10, d.Command4.top(),
                                           std::max(150, g.largeurColonne(1) - 10), d.Command4.height())));
    m_command5->setGeometry(enPixels(d.Command5));
    m_command3->setGeometry(enPixels(d.Command3));
    m_command6->setGeometry(enPixels(d.Command6));
    m_command4->raise();
    m_hscroll1->raise();
}

void Frm_Principale::clicBarre(int indice)
{
    // Départ commun : le canevas prend le focus ; les commandes vident la grille des
    // propriétés.
    m_canevas->setFocus();
    emit boutonBarreClique(indice);
    actualise();
}

void Frm_Principale::clicFichier(BoutonFichier bouton)
{
    m_logique.Command2_Click(bouton);
    actualise();
}

void Frm_Principale::barreChangée(bool horizontale, int position)
{
    if (m_actualisation)
        return;
    m_logique.BarreDéfilementChangée(horizontale, valeurBarre(horizontale, position));
    actualise();
}

void Frm_Principale::closeEvent(QCloseEvent* e)
{
    if (m_fin || m_logique.Form_QueryUnload()) {
        m_fin = true;
        e->accept();
        return;
    }
    e->ignore();
    actualise();
}
