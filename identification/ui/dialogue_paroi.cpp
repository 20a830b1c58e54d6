#include "identification/ui/dialogue_paroi.h"

#include "core/dossier_programme.h"
#include "core/grille.h"
#include "core/messages.h"
#include "core/nombres.h"
#include "core/plan_model.h"
#include "core/ui/boite_nombre.h"
#include "core/ui/boite_verrouillee.h"
#include "core/ui/couleur_qt.h"
#include "core/ui/genre_fenetre.h"
#include "core/ui/liste_au_clavier.h"
#include "core/ui/touches_dialogue.h"
#include "core/ui/surface_image.h"
#include "core/ui/vue_grille.h"
#include "core/ui/zone_dessin.h"
#include "core/ui/zone_lignes_entieres.h"
#include "heatloss/coefficients_b.h"
#include "heatloss/etude_deperditions.h"
#include "heatloss/ui/frm_calculb.h"
#include "heatloss/champs_paroi.h"
#include "identification/elevation_paroi.h"
#include "identification/ponts_paroi.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Largeur du cadre des ponts thermiques, à droite du dialogue (twips).
constexpr int LargeurCadrePonts = 7800;

int px(int twips)
{
    return qRound(twips / TwipsParPixel);
}

QRect enPixels(int gauche, int haut, int largeur, int hauteur)
{
    return QRect(px(gauche), px(haut), px(largeur), px(hauteur));
}

QFont policeCadre(double taille)
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(taille);
    f.setBold(true);
    return f;
}

QGroupBox* cadre(QWidget* parent, const QString& titre, const QString& bulle, QRect place, double taille = 8.25)
{
    auto* g = new QGroupBox(titre, parent);
    g->setFont(policeCadre(taille));
    g->setToolTip(bulle);
    g->setGeometry(place);
    g->setMouseTracking(true);
    return g;
}

QPushButton* bouton(QWidget* parent, const QString& nom, const QString& texte, const QString& bulle, QRect place)
{
    auto* b = new QPushButton(texte, parent);
    b->setObjectName(nom);
    b->setToolTip(bulle);
    b->setGeometry(place);
    b->setAutoDefault(false);
    b->setDefault(false);
    QFont f = b->font();
    f.setBold(false);
    b->setFont(f);
    return b;
}

} // namespace

Frm_ParoiExtSelection::Frm_ParoiExtSelection(ModèlePlan& plan, ÉtudeDéperditions& déperditions,
                                             ServicesParoi& services, QWidget* parent)
    : QDialog(parent)
    , m_plan(plan)
    , m_services(services)
    , m_état(std::make_unique<ÉtatParoi>(plan, déperditions, services))
    , m_ponts(std::make_unique<Grille>())
{
    PontsParoi::MiseEnPage(*m_ponts, plan.communs.couleurInterface());
    construit();
    // Le chargement du dialogue : la grille mise en page, les valeurs par défaut.
    m_état->Initialisation(plan.communs.couleurInterface(), plan.communs.couleurSaisie());
    actualise();
}

Frm_ParoiExtSelection::~Frm_ParoiExtSelection() = default;

void Frm_ParoiExtSelection::construit()
{
    setObjectName(QStringLiteral("Frm_ParoiExtSelection"));
    setWindowTitle(QStringLiteral(" Identification de la paroi."));
    setModal(true);
    setFixedSize(px(8310 + LargeurCadrePonts), px(9930));
    // Dialogue fixe ; la fenêtre principale le place à côté du mur qu'il identifie.
    DonneGenre(*this, {CadreFenêtre::DialogueFixe});
    const QColor interface = CouleurQt(m_plan.communs.couleurInterface());

    m_frame1 = cadre(this, QStringLiteral("Bibliothèque du projet :"), QStringLiteral("Bibliothèque du projet."),
                     enPixels(0, 0, 8300, 8430), 9.75);
    m_ssTab1 = new QTabBar(m_frame1);
    m_ssTab1->setObjectName(QStringLiteral("SSTab1"));
    m_ssTab1->setToolTip(QStringLiteral("Onglet de partie(s) différente(s) à la verticale de la longueur au sol."));
    m_ssTab1->setGeometry(enPixels(60 + 560, 240, 8175 - 560, 450));
    m_ssTab1->setExpanding(false);
    m_ssTab1->addTab(QStringLiteral("Partie 1"));
    m_ssTab1->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    m_hScroll1 = new QScrollBar(Qt::Horizontal, this);
    m_hScroll1->setObjectName(QStringLiteral("HScroll1"));
    m_hScroll1->setRange(1, 5);
    m_hScroll1->setValue(1);
    m_hScroll1->setEnabled(false);
    m_hScroll1->setGeometry(enPixels(130, 280, 495, 250));

    m_frame2 = cadre(m_frame1, TextesParoi::LégendeInitiale(), QStringLiteral("Identification de la partie de paroi."),
                     enPixels(120, 720, 8055, 7545));
    m_frame2->setObjectName(QStringLiteral("Frame2"));
    m_combo1 = new QComboBox(m_frame2);
    m_combo1->setObjectName(QStringLiteral("Combo1"));
    m_combo1->setToolTip(QStringLiteral("Sélection du type de paroi"));
    m_combo1->setGeometry(enPixels(120, 300, 7800, 315));
    m_combo1->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    // Les lettres tapées cherchent un type ; seuls Entrée, Tab ou un clic le choisissent.
    ListeAuClavier::Pose(*m_combo1);
    {
        // Ce que la liste dit quand aucun type n'y est choisi se lit comme son texte, non
        // comme une invite pâle.
        QPalette palette = m_combo1->palette();
        palette.setColor(QPalette::PlaceholderText, palette.color(QPalette::ButtonText));
        m_combo1->setPalette(palette);
    }

    m_frame4 = cadre(m_frame2, QStringLiteral("Hauteur sous plafond (m) :"),
                     QStringLiteral("Hauteur de la partie de paroi."), enPixels(120, 660, 2700, 915));
    m_label1 = new QLabel(QStringLiteral("  En  XY1     Moyenne     En  XY2"), m_frame4);
    m_label1->setGeometry(enPixels(120, 240, 2540, 195));
    m_label1->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    const QString bulles[] = {QStringLiteral("Hauteur de la paroi au point de départ du trait"),
                              QStringLiteral("Hauteur de la paroi au point moyen du trait"),
                              QStringLiteral("Hauteur de la paroi au point d'arrivée du trait")};
    for (int i = 0; i < 3; ++i) {
        auto* t = new QLineEdit(m_frame4);
        t->setObjectName(QStringLiteral("Text1_%1").arg(i));
        t->setToolTip(bulles[i]);
        t->setGeometry(enPixels(120 + 840 * i, 480, 780, 285));
        t->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
        t->installEventFilter(this);
        m_text1[std::size_t(i)] = t;
    }

    m_frame6 = cadre(m_frame2, QStringLiteral("Coefficient Tau :"),
                     QStringLiteral("Coefficient d'affaiblissement entre locaux à températures différentes."),
                     enPixels(2880, 660, 1980, 915));
    m_command2 = bouton(m_frame6, QStringLiteral("Command2"), QStringLiteral("Choix"),
                        QStringLiteral("Pour accéder à une liste de choix."), enPixels(120, 360, 855, 285));
    m_text2 = new QLineEdit(QStringLiteral("1.00"), m_frame6);
    m_text2->setObjectName(QStringLiteral("Text2"));
    m_text2->setToolTip(QStringLiteral("Enter la valeur Tau : 1.00 maximum"));
    m_text2->setGeometry(enPixels(1100, 360, 780, 285));
    m_text2->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    m_text2->installEventFilter(this);
    relieNombres();

    m_frame3 = cadre(m_frame2, QStringLiteral("Parois : Sélection / Création"),
                     QStringLiteral("Accès à la bibliothèque générale de l'application."), enPixels(4920, 660, 3015, 915));
    m_command1 = bouton(m_frame3, QStringLiteral("Command1"), QStringLiteral("Bibliothèque générale"),
                        QStringLiteral("Pour créer ou sélectionner des parois"), enPixels(80, 240, 2865, 300));
    m_command5 = bouton(m_frame3, QStringLiteral("Command5"), QStringLiteral("Bibliothèque projet"), QString(),
                        enPixels(80, 540, 2865, 315));

    m_frame5 = cadre(m_frame2, QStringLiteral("Baie(s) incluse(s) :"),
                     QStringLiteral("Identification des baies intégrées dans la partie de paroi."),
                     enPixels(120, 1620, 7815, 2685));
    m_flexGrid1 = new VueGrille(&m_état->baies(), m_frame5);
    m_flexGrid1->setObjectName(QStringLiteral("FlexGrid1"));
    m_flexGrid1->setToolTip(QStringLiteral("Nombre de menuiseries du type incluses dans la paroi ou la partie de paroi "
                                           "en cours de saisie : clic gauche (ou Espace, ou +) pour en ajouter une, "
                                           "clic droit (ou -) pour en retirer une."));
    m_flexGrid1->setGeometry(enPixels(120, 225, 7635, 2340));

    m_picture1 = new ZoneDessin(m_frame2);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    // L'élévation ne fait que se montrer : elle ne prend ni le focus ni la tabulation, qui
    // y restait prise.
    m_picture1->setFocusPolicy(Qt::NoFocus);
    m_picture1->setGeometry(enPixels(120, 4440, 7815, 2895).adjusted(2, 2, -2, -2));
    connect(m_picture1, &ZoneDessin::redimensionnee, this, [this] { DessineParoi(); });

    m_command3 = bouton(this, QStringLiteral("Command3"), QStringLiteral("Valider"),
                        QStringLiteral("Validation de la saisie."), enPixels(120, 8400, 7635, 415));
    m_command4 = new QToolButton(this);
    m_command4->setObjectName(QStringLiteral("Command4"));
    m_command4->setToolTip(QStringLiteral("Vidéo d'aide d'utilisation de la feuille."));
    m_command4->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    m_command4->setGeometry(enPixels(7800, 8400, 415, 415));
    // Aucune vidéo d'aide n'existe pour cette feuille : le bouton, sans action, n'est pas
    // montré.
    m_command4->hide();
    m_text3 = new QPlainTextEdit(QStringLiteral("Aide en bas de page\n"), this);
    m_text3->setObjectName(QStringLiteral("Text3"));
    m_text3->setToolTip(QStringLiteral("Aide à l'utilisation."));
    m_text3->setReadOnly(true);
    m_text3->setGeometry(enPixels(0, 8880, 8280, 975));
    m_text3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    HauteurÀLignesEntières(m_text3, m_text3->height());
    QPalette palette = m_text3->palette();
    palette.setColor(QPalette::Base, interface);
    m_text3->setPalette(palette);

    m_frame7 = cadre(this, QStringLiteral("Ponts thermiques :"), QStringLiteral("Ponts thermiques de la paroi."),
                     enPixels(8300, 0, LargeurCadrePonts, 8430), 9.75);
    m_frame7->setObjectName(QStringLiteral("Frame7"));
    m_flexGrid2 = new VueGrille(m_ponts.get(), m_frame7);
    m_flexGrid2->setObjectName(QStringLiteral("MSHFlexGrid2"));
    m_flexGrid2->setToolTip(QStringLiteral("Clic droit : bibliothèque des ponts thermiques."));
    m_flexGrid2->setGeometry(enPixels(120, 300, LargeurCadrePonts - 240, 4200));
    m_imagePont = new QLabel(m_frame7);
    m_imagePont->setObjectName(QStringLiteral("ImagePont"));
    m_imagePont->setAlignment(Qt::AlignCenter);
    m_imagePont->setGeometry(enPixels(120, 4620, LargeurCadrePonts - 240, 3660));
    connect(m_flexGrid2, &VueGrille::relacheSouris, this,
            [this](int, int, Qt::MouseButton b, Qt::KeyboardModifiers) { MSHFlexGrid2_MouseUp(b); });
    connect(m_flexGrid2, &VueGrille::survol, this, [this](int l, int) { survolPonts(l); });
    // Les nombres de baies ne se changent qu'au clic : un nombre tapé dans leur grille est
    // refusé par un message qui dit quels clics le changent.
    new BoîteVerrouillée(*m_flexGrid1, m_services.messages(), QStringLiteral("Vestrane."),
                         [] { return TextesParoi::RefusNombreBaiesTapé(); });
    // Au clavier, Espace et « + » font ce que fait le clic gauche, « - » ce que fait le clic
    // droit (la touche Menu aussi, comme dans toute grille) : vus avant le refus ci-dessus.
    m_flexGrid1->installEventFilter(this);
    // Ses cellules ne se tapent pas : un clic ou une touche sur la grille dit pourquoi dans
    // l'aide en bas du dialogue, au lieu de laisser croire qu'un nombre tapé est gardé.
    const auto aidePonts = [this] {
        m_état->aide = PontsParoi::AideGrille();
        actualise();
    };
    connect(m_flexGrid2, &VueGrille::clic, this, aidePonts);
    connect(m_flexGrid2, &VueGrille::caractereTape, this, aidePonts);

    for (QGroupBox* g : {m_frame1, m_frame2, m_frame3, m_frame4, m_frame5, m_frame6})
        g->installEventFilter(this);
    m_combo1->installEventFilter(this);

    connect(m_ssTab1, &QTabBar::currentChanged, this, [this](int t) {
        if (m_actualisation)
            return;
        // L'onglet se clique sans prendre le focus : la saisie de la partie qu'on quitte se
        // termine d'abord ; refusée, la partie reste montrée.
        if (!BoîteNombre::TermineToutes(*this)) {
            actualise();
            return;
        }
        m_état->montreOnglet(t);
        actualise();
    });
    connect(m_combo1, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        m_état->choisitType(i);
        actualise();
    });
    // Une bibliothèque fermée, le dialogue reprend la main.
    connect(m_command1, &QPushButton::clicked, this, [this] {
        m_état->bibliothèque(ModeBibliothèque::Générale);
        actualise();
        RendLaMain(*this);
    });
    connect(m_command5, &QPushButton::clicked, this, [this] {
        m_état->bibliothèque(ModeBibliothèque::Projet);
        actualise();
        RendLaMain(*this);
    });
    connect(m_command2, &QPushButton::clicked, this, &Frm_ParoiExtSelection::Command2_Click);
    connect(m_command3, &QPushButton::clicked, this, &Frm_ParoiExtSelection::Command3_Click);
    connect(m_flexGrid1, &VueGrille::appuiSouris, this,
            [this](int l, int c, Qt::MouseButton b, Qt::KeyboardModifiers) { appuiGrille(l, c, b); });
    connect(m_flexGrid1, &VueGrille::clic, this, [this](int, int) {
        m_état->clicBaies();
        actualise();
    });
    // Entrée sur un bouton l'appuie ; « Valider » est le bouton d'Entrée partout ailleurs
    // (dans une boîte de nombre, une fois la saisie terminée).
    EntréeFaitValider(*this, *m_command3);
}

void Frm_ParoiExtSelection::relieNombres()
{
    // Chaque nombre tapé qui se lit (« 2,75 », « 0,5 ») est gardé avec le point et
    // redessiné pendant la frappe ; à la fin de la saisie (Entrée, Tab, un clic ailleurs,
    // « Valider »), il est mis au masque de sa boîte et la partie est enregistrée. Un texte
    // refusé est dit par un message qui nomme la boîte, qui reprend la valeur d'avant. Ces
    // liaisons sont créées après le filtre du dialogue : elles voient les touches d'abord.
    for (int i = 0; i < 3; ++i) {
        auto* b = new BoîteNombre(*m_text1[std::size_t(i)], ChampsParoi::Hauteur(i), m_services.messages(),
                                  QStringLiteral("Vestrane."));
        b->gardée = [this, i] { return m_état->hauteurs[std::size_t(i)]; };
        b->frappe = [this, i](const QString& t) {
            m_état->changeHauteur(i, t);
            DessineParoi();
        };
        b->validée = [this, i](const QString& t) {
            m_état->changeHauteur(i, t);
            m_état->valideHauteur(i);
            actualise();
        };
    }
    auto* tau = new BoîteNombre(*m_text2, ChampsParoi::Tau(), m_services.messages(), QStringLiteral("Vestrane."));
    tau->gardée = [this] { return m_état->tau; };
    tau->frappe = [this](const QString& t) { m_état->changeTau(t); };
    tau->validée = [this](const QString& t) {
        m_état->changeTau(t);
        m_état->valideTau();
        actualise();
    };
}

void Frm_ParoiExtSelection::actualise()
{
    m_actualisation = true;
    const ÉtatParoi& é = *m_état;
    {
        const QSignalBlocker bloque(m_ssTab1);
        while (m_ssTab1->count() > é.nombreOnglets)
            m_ssTab1->removeTab(m_ssTab1->count() - 1);
        while (m_ssTab1->count() < é.nombreOnglets)
            m_ssTab1->addTab(QString());
        for (int i = 0; i < é.nombreOnglets; ++i)
            m_ssTab1->setTabText(i, TextesParoi::LégendeOnglet(i, é.nombreOnglets));
        m_ssTab1->setCurrentIndex(é.onglet);
    }
    {
        const QSignalBlocker bloque(m_combo1);
        const ListeChoix& liste = m_état->typesParoi();
        QStringList montrées;
        for (int i = 0; i < m_combo1->count(); ++i)
            montrées << m_combo1->itemText(i);
        if (montrées != liste.entrées) {
            m_combo1->clear();
            m_combo1->addItems(liste.entrées);
        }
        // Sans type choisi (le projet n'en a aucun du genre du mur), la liste le dit.
        m_combo1->setPlaceholderText(é.avisListe());
        m_combo1->setCurrentIndex(liste.sélection);
    }
    // Une boîte où l'on tape garde ce qu'on y tape.
    for (int i = 0; i < 3; ++i)
        BoîteNombre::De(m_text1[std::size_t(i)])->montre(é.hauteurs[std::size_t(i)]);
    BoîteNombre::De(m_text2)->montre(é.tau);
    m_frame2->setTitle(é.légende);
    // Ce que le dialogue a à dire du type du mur passe avant l'aide du contrôle.
    const QString avis = é.avis();
    const QString aide = QString(avis.isEmpty() ? é.aide : avis + QStringLiteral("\r\n") + é.aide)
                             .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (m_text3->toPlainText() != aide)
        m_text3->setPlainText(aide);
    m_flexGrid1->rafraîchit();
    m_actualisation = false;
    DessineParoi();
}

void Frm_ParoiExtSelection::DessineParoi()
{
    SurfaceImage& surface = m_picture1->surface();
    ÉchelleMillimètres(surface);
    const ÉlévationParoi é = CalculeÉlévation(m_état->longueurMur(), ValeurSaisie(m_état->hauteurs[0]),
                                              ValeurSaisie(m_état->hauteurs[2]), BaiesDeLaGrille(m_état->baies()),
                                              surface.échelleLargeur(), surface.échelleHauteur());
    surface.couleurFond = Couleurs::Blanc;
    ::DessineParoi(surface, é);
    m_picture1->update();
}

void Frm_ParoiExtSelection::montre()
{
    if (!m_état->ouvre())
        return;
    // Chaque mur montre les ponts thermiques qu'on lui choisit, pas ceux du mur d'avant.
    PontsParoi::VidePourUnMur(*m_ponts, m_plan.communs.couleurInterface());
    m_flexGrid2->rafraîchit();
    survolPonts(-1);
    actualise();
    // Le clavier commence au type de la paroi, le focus montré, et non sur le contrôle
    // laissé par le mur d'avant.
    FocusDOuverture(m_combo1->isEnabled() ? static_cast<QWidget&>(*m_combo1) : *m_command3);
    exec();
}

void Frm_ParoiExtSelection::fermeSiOuvert()
{
    m_état->fermeSiOuvert();
    if (isVisible())
        hide();
}

void Frm_ParoiExtSelection::Command3_Click()
{
    // Un nombre tapé sans Entrée compte ; un nombre refusé garde le dialogue ouvert, comme
    // une valeur gardée que sa boîte refuserait.
    if (!BoîteNombre::TermineToutes(*this) || refuseValeurGardée())
        return;
    if (m_état->Form_QueryUnload())
        accept();
    actualise();
}

bool Frm_ParoiExtSelection::refuseValeurGardée()
{
    const std::optional<ÉtatParoi::ValeurRefusée> r = m_état->valeurRefusée();
    if (!r)
        return false;
    // La partie qui tient la valeur est montrée, le refus dit comme à la saisie, puis le
    // curseur mis dans la boîte, où la valeur se corrige.
    m_état->montreOnglet(r->onglet);
    actualise();
    m_services.messages().information(r->refus, IcôneMessage::Exclamation, QStringLiteral("Vestrane."));
    QLineEdit* boîte = r->boîte < 3 ? m_text1.at(std::size_t(r->boîte)) : m_text2;
    boîte->setFocus(Qt::OtherFocusReason);
    boîte->selectAll();
    return true;
}

void Frm_ParoiExtSelection::annule()
{
    // Ce qui est en train d'être tapé est abandonné, puis ce qui a changé depuis l'ouverture
    // est défait.
    for (QLineEdit* b : findChildren<QLineEdit*>())
        if (BoîteNombre* n = BoîteNombre::De(b); n && n->enSaisie())
            n->abandonne();
    m_état->annule();
    actualise();
    m_fermeture = true;
    QDialog::reject();
    m_fermeture = false;
}

void Frm_ParoiExtSelection::closeEvent(QCloseEvent* e)
{
    // La case de fermeture annule, comme Échap.
    if (!m_fermeture)
        annule();
    e->accept();
}

void Frm_ParoiExtSelection::reject()
{
    if (m_fermeture) {
        QDialog::reject();
        return;
    }
    annule();
}

void Frm_ParoiExtSelection::Command2_Click()
{
    m_état->avantSélecteurTau();
    CiblesCoefficientB cibles;
    cibles.paroi = [this](const QString& valeur) { m_état->changeTau(valeur); };
    Frm_Calculb::ouvre(OrigineCoefficientB::Paroi, cibles, m_plan.drapeaux, m_plan.communs.couleurInterface(),
                       m_services.messages(), this);
    m_état->retourSélecteurTau();
    actualise();
    RendLaMain(*this);
}

void Frm_ParoiExtSelection::appuiGrille(int ligne, int colonne, Qt::MouseButton bouton)
{
    // Chaque bouton agit sur la ligne sous le pointeur, qui devient la ligne courante : un
    // clic droit sur la fenêtre après un clic gauche sur la porte-fenêtre ôte une fenêtre,
    // et non une porte-fenêtre. Un appui hors des lignes des baies (titres, bas vide de la
    // grille) ne change aucun nombre.
    Grille& g = m_état->baies();
    if (ligne < g.lignesFixes() || ligne >= g.lignes() || colonne < 0 || colonne >= g.colonnes())
        return;
    g.fixeCellule(ligne, colonne);
    if (m_état->appuiBaie(bouton == Qt::LeftButton))
        actualise();
    else
        m_flexGrid1->rafraîchit();
}

bool Frm_ParoiExtSelection::toucheBaies(const QKeyEvent& touche)
{
    const Qt::KeyboardModifiers autres = touche.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const QString t = touche.text();
    const bool ajoute = t == u" " || t == u"+";
    if (autres != Qt::NoModifier || (!ajoute && t != u"-"))
        return false;
    // Sur la ligne courante, comme le clic sur elle : une baie de plus (et l'aide du clic
    // gauche), ou une de moins.
    m_flexGrid1->ramèneSurCelluleMontrée();
    const bool changé = m_état->appuiBaie(ajoute);
    if (ajoute)
        m_état->clicBaies();
    if (changé || ajoute)
        actualise();
    else
        m_flexGrid1->rafraîchit();
    return true;
}

void Frm_ParoiExtSelection::MSHFlexGrid2_MouseUp(Qt::MouseButton bouton)
{
    if (bouton != Qt::RightButton)
        return;
    const QString référence = m_services.choisitPontThermique();
    // La bibliothèque fermée, le dialogue reprend la main.
    RendLaMain(*this);
    if (référence.isEmpty())
        return;
    if (!PontsParoi::AjoutePont(*m_ponts, référence))
        m_services.messages().information(PontsParoi::MessageGrillePleine(référence), IcôneMessage::Exclamation,
                                          QStringLiteral("Vestrane."));
    m_flexGrid2->rafraîchit();
}

void Frm_ParoiExtSelection::survolPonts(int ligne)
{
    const QString désignation = ligne >= m_ponts->lignesFixes() ? m_ponts->texte(ligne, 0) : QString();
    const auto chemin =
        PontsParoi::CheminImage(DossierProgramme::chemin(QStringLiteral("\\Dessins Ponts Thermiques")), désignation);
    const QString montrée = chemin && QFileInfo(*chemin).isFile() ? *chemin : QString();
    if (montrée == m_cheminImagePont)
        return;
    m_cheminImagePont = montrée;
    QPixmap image(montrée);
    if (image.isNull()) {
        m_imagePont->clear();
        return;
    }
    if (image.width() > m_imagePont->width() || image.height() > m_imagePont->height())
        image = image.scaled(m_imagePont->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_imagePont->setPixmap(image);
}

bool Frm_ParoiExtSelection::eventFilter(QObject* objet, QEvent* e)
{
    const auto boîte = std::find(m_text1.begin(), m_text1.end(), objet);
    if (boîte != m_text1.end()) {
        const int i = int(boîte - m_text1.begin());
        if (e->type() == QEvent::FocusIn) {
            m_état->focusHauteur(i);
            actualise();
        }
        return false;
    }
    if (objet == m_text2) {
        if (e->type() == QEvent::FocusIn) {
            m_état->focusTau();
            actualise();
        }
        return false;
    }
    if (objet == m_flexGrid1) {
        if (e->type() == QEvent::KeyPress)
            return toucheBaies(*static_cast<QKeyEvent*>(e));
        // Le clavier arrivé dans la grille : l'aide dit comment changer un nombre.
        if (e->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(e)->reason() != Qt::MouseFocusReason) {
            m_état->aide = TextesParoi::AideBaies();
            actualise();
        }
        return false;
    }
    if (objet == m_combo1) {
        if (e->type() == QEvent::FocusIn) {
            m_état->aide = TextesParoi::AideEnBasPage();
            actualise();
        }
        return false;
    }
    if (e->type() == QEvent::MouseMove && qobject_cast<QGroupBox*>(objet))
        DessineParoi();
    return QDialog::eventFilter(objet, e);
}
