#include "walls/ui/frm_coefficient_u_calcul.h"

#include "components/catalogue_composants.h"
#include "components/ui/frm_composants.h"
#include "components/ui/frm_resistance_superficielle.h"
#include "components/ui/frm_uvitrages.h"
#include "core/dossier_programme.h"
#include "core/surface_dessin.h"
#include "core/ui/couleur_qt.h"
#include "core/ui/editeur_en_place.h"
#include "core/ui/evenements_qt.h"
#include "core/ui/genre_fenetre.h"
#include "core/ui/liste_au_clavier.h"
#include "core/ui/saisie_fichier.h"
#include "core/ui/touches_dialogue.h"
#include "core/ui/vue_grille.h"
#include "core/ui/zone_lignes_entieres.h"
#include "condensation/ui/frm_condensation.h"
#include "core/processus.h"
#include "openings/ui/frm_fenetres_saisies.h"
#include "openings/saisie_fenetre.h"
#include "openings/ui/frm_uvitrages_1.h"
#include "walls/aide_feuille_u.h"
#include "walls/calcul_fenetre.h"
#include "walls/commandes_feuille_u.h"
#include "walls/condensation_feuille_u.h"
#include "walls/fenetre_feuille_u.h"
#include "walls/feuille_u.h"
#include "walls/port_bloc_fenetre_parois.h"
#include "walls/port_feuille_u_parois.h"
#include "walls/selecteurs_feuille_u.h"
#include "walls/services_feuille_u.h"
#include "walls/ui/frm_recherche.h"

#include <QStyle>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {

int px(double twips)
{
    return qRound(twips / TwipsParPixel);
}

} // namespace

QIcon IcôneBoutonFeuilleU(int indice)
{
    QPixmap image(20, 20);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (indice <= 1) {
        // Trois lignes d'une feuille, la ligne du milieu ajoutée ou retirée.
        p.setPen(QPen(QColor(90, 90, 90), 1));
        for (int y : {3, 15})
            p.drawRect(2, y, 12, 3);
        const QColor couleur = indice == 0 ? QColor(0, 140, 0) : QColor(200, 0, 0);
        p.fillRect(2, 9, 12, 3, couleur.lighter(160));
        p.setPen(QPen(couleur, 2));
        p.drawLine(13, 10, 19, 10);
        if (indice == 0)
            p.drawLine(16, 7, 16, 13);
    } else if (indice == 2) {
        p.setPen(QPen(QColor(40, 40, 110), 2));
        p.drawEllipse(QPointF(8, 8), 5, 5);
        p.drawLine(QPointF(12, 12), QPointF(18, 18));
    } else {
        QPainterPath triangle;
        triangle.moveTo(6, 4);
        triangle.lineTo(16, 10);
        triangle.lineTo(6, 16);
        triangle.closeSubpath();
        p.fillPath(triangle, QColor(30, 90, 170));
    }
    return QIcon(image);
}

QIcon IcôneFeuilleU()
{
    QPixmap image(32, 32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    // Coupe d'une paroi : trois couches.
    p.fillRect(4, 4, 7, 24, QColor(170, 170, 170));
    p.fillRect(11, 4, 12, 24, QColor(250, 220, 90));
    p.fillRect(23, 4, 4, 24, QColor(235, 235, 235));
    p.setPen(QColor(60, 60, 60));
    p.drawRect(4, 4, 23, 24);
    return QIcon(image);
}

// Les passages de la feuille : le focus et la vérification de condensation sont l'affaire
// de la fenêtre, le reste va aux sous-systèmes qui l'offrent (rien quand ils ne sont pas là).
class Frm_Coefficient_U_Calcul::Passages : public PassagesFeuilleU {
public:
    Passages(Frm_Coefficient_U_Calcul& fenêtre, PassagesFeuilleU* autres) : m_fenêtre(fenêtre), m_autres(autres) {}
    void montreCondensation(FeuilleU& f) override { m_fenêtre.montreCondensation(f); }
    void montreSaisieFenêtre(FeuilleU&) override { m_fenêtre.montreSaisieFenêtre(); }
    void donneFocusFeuille() override { m_fenêtre.m_grille->setFocus(); }
    void montreSélecteur(SélecteurFeuilleU sélecteur, FeuilleU&) override
    {
        m_fenêtre.ouvreSélecteur(int(sélecteur));
    }
    void fermeCatalogueComposants() override { m_fenêtre.déchargeCatalogue(); }
    void rechargeListesProjet(const QString& chemin) override
    {
        if (m_autres)
            m_autres->rechargeListesProjet(chemin);
    }
    void transfèreVersProjet(FeuilleU& f) override
    {
        if (m_autres)
            m_autres->transfèreVersProjet(f);
    }
    bool litBibliothèqueProjet(FeuilleU& f) override { return m_autres && m_autres->litBibliothèqueProjet(f); }
    qint16 altitudeSite() const override { return m_autres ? m_autres->altitudeSite() : 0; }

private:
    Frm_Coefficient_U_Calcul& m_fenêtre;
    PassagesFeuilleU* m_autres;
};

Frm_Coefficient_U_Calcul::Frm_Coefficient_U_Calcul(FeuilleU& feuille, Messages& messages,
                                                   DrapeauxTraitement& drapeaux,
                                                   const QString& cheminBibliothèque, PassagesFeuilleU* autres,
                                                   QWidget* parent)
    : QDialog(parent)
    , m_feuille(feuille)
    , m_messages(messages)
    , m_passages(std::make_unique<Passages>(*this, autres))
    , m_services(std::make_unique<ServicesFeuilleU>(ServicesFeuilleU{messages, *m_passages, drapeaux}))
    , m_logique(std::make_unique<FenêtreFeuilleU>(feuille, *m_services, cheminBibliothèque))
    , m_commandes(std::make_unique<CommandesFeuilleU>(feuille, *m_services))
    // Ce qu'un sélecteur écrit se voit aussitôt dans la feuille, derrière lui.
    , m_port(std::make_unique<PortFeuilleUParois>(feuille, *m_services, [this] { actualise(); }))
    , m_portBloc(std::make_unique<PortBlocFenêtreParois>(feuille, *m_services))
    , m_mémoireSaisie(std::make_unique<MémoireSaisieFenêtre>())
{
    construit();
}

Frm_Coefficient_U_Calcul::~Frm_Coefficient_U_Calcul()
{
    // La fenêtre de condensation de la feuille se ferme avant elle (une vérification donnée
    // de dehors n'est plus appelée).
    m_condensation = nullptr;
    m_condensationQt.reset();
    m_catalogue.reset();
    m_options.reset();
}

void Frm_Coefficient_U_Calcul::montreCondensation(FeuilleU& f)
{
    // La feuille montre le bloc recalculé (R et U) à côté de la fenêtre de condensation.
    actualise();
    if (!m_condensation) {
        m_lanceur = std::make_unique<LanceurDétaché>();
        m_condensationQt = std::make_unique<VérificationCondensationQt>(m_messages, *m_lanceur, this);
        m_condensation = m_condensationQt.get();
    }
    m_condensation->montre(FeuillePourCondensation(f, m_passages->altitudeSite()));
    // La fenêtre de condensation se montre sans prendre le clavier : la feuille le garde, et
    // ce que la personne tape ensuite lui arrive. Les couches colorées se voient ; fermée par
    // sa case, la fenêtre leur rend leur fond, que la feuille montre.
    if (Frm_Condensation* condensation = m_condensationQt ? m_condensationQt->fenêtre() : nullptr)
        connect(condensation, &QDialog::finished, this, [this] { actualise(); });
    actualise();
}

void Frm_Coefficient_U_Calcul::fermeCondensation(bool feuilleQuiSeCache)
{
    // Quand la feuille se cache, la fenêtre de condensation ne lui rend pas l'activation.
    if (feuilleQuiSeCache && m_condensationQt && m_condensationQt->fenêtre())
        m_condensationQt->fenêtre()->oublieLeClavier();
    if (m_condensation)
        m_condensation->ferme();
}

void Frm_Coefficient_U_Calcul::construit()
{
    setObjectName(QStringLiteral("Frm_Coefficient_U_Calcul"));
    setWindowTitle(TitreFenêtreFeuilleU(false));
    setWindowIcon(IcôneFeuilleU());
    setModal(true);
    // Sa taille suit l'écran ; réduite, elle se dispose à sa taille.
    DonneGenre(*this, {.cadre = CadreFenêtre::DialogueFixe, .disposéeÀSaTaille = true});
    resize(px(16815), px(11655));

    m_grille = new VueGrille(&m_feuille.grille, this);
    m_grille->setObjectName(QStringLiteral("MSHFlexGrid"));
    // Les noms des parois et des composants se lisent entiers.
    m_grille->fixeColonneAjustéeAuTexte(1);
    m_grille->fixeColonneAjustéeAuTexte(6);
    m_grille->couleurLignes = Couleurs::SystèmeBouton;
    m_grille->couleurLignesFixes = Couleurs::SystèmeBouton;
    m_grille->installEventFilter(this);
    // La molette fait défiler la feuille, trois lignes par cran.
    m_grille->fixeDéfilementMolette(true);
    // Chaque geste de la personne sur la feuille ferme d'abord la fenêtre de condensation
    // montrée après le dernier calcul : la feuille reprend la main, ses couches leur fond de
    // saisie, avant que le geste ne la change.
    connect(m_grille, &VueGrille::clic, this, [this](int, int) {
        fermeCondensation();
        m_commandes->MshFlexGrid_Click();
        suitCommandes();
    });
    // Le bouton droit agit sur la cellule pointée, que la vue a rendue courante.
    connect(m_grille, &VueGrille::appuiSouris, this,
            [this](int, int, Qt::MouseButton bouton, Qt::KeyboardModifiers modificateurs) {
                fermeCondensation();
                if (bouton != Qt::RightButton)
                    appui(bouton, modificateurs);
            });
    connect(m_grille, &VueGrille::appuiDroit, this,
            [this](int, int, Qt::KeyboardModifiers modificateurs) { appui(Qt::RightButton, modificateurs); });
    // La liste que l'appui a montrée s'ouvre au relâchement du bouton : le relâchement ne
    // tombe pas sur l'un de ses éléments, qu'il choisirait.
    connect(m_grille, &VueGrille::relacheSouris, this, [this](int, int, Qt::MouseButton bouton, Qt::KeyboardModifiers) {
        if (bouton != Qt::RightButton || !m_listeÀOuvrir)
            return;
        m_listeÀOuvrir = false;
        if (m_combo3->isVisible())
            m_combo3->showPopup();
    });
    // La cellule que la vue rend courante sous un clic est déjà montrée comme la vue le veut :
    // la feuille ne défile pas pour elle.
    connect(m_grille, &VueGrille::celluleChangee, this,
            [this](int ligne, int colonne) { m_celluleSuivie = QPoint(colonne, ligne); });
    connect(m_grille, &VueGrille::doubleClic, this, [this](int, int) {
        fermeCondensation();
        m_commandes->MSHFlexGrid_DblClick();
        suitCommandes();
    });
    connect(m_grille, &VueGrille::toucheAppuyee, this, &Frm_Coefficient_U_Calcul::touche);
    connect(m_grille, &VueGrille::caractereTape, this, [this](const QString& texte) {
        if (texte.isEmpty())
            return;
        m_commandes->MSHFlexGrid_KeyPress(texte.at(0).unicode(), texte);
        suitCommandes();
    });
    connect(m_grille, &VueGrille::defilement, this, [this] {
        cacheListesEtÉditeur();
        suitCommandes(false);
    });

    m_frame1 = new QFrame(this);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    m_frame1->setFrameShape(QFrame::StyledPanel);
    m_frame1->setToolTip(QStringLiteral("Insérer une ligne"));
    m_frame1->setGeometry(0, px(7950), px(870), px(1260));
    const QStringList bulles = {QStringLiteral("Insérer une ligne (Ctrl + i ou F2)"),
                                QStringLiteral("Supprimer une ligne (Ctrl + s ou F3)"),
                                QStringLiteral("Rechercher des parois dans la bibliothèque"),
                                QStringLiteral("Vidéo d'aide")};
    const QPoint places[] = {{50, 120}, {450, 120}, {50, 500}, {450, 500}};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QToolButton(m_frame1);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        b->setIcon(IcôneBoutonFeuilleU(i));
        b->setToolTip(bulles[i]);
        b->setGeometry(px(places[i].x()), px(places[i].y()), px(375), px(375));
        b->installEventFilter(this);
        connect(b, &QToolButton::clicked, this, [this, i] {
            cacheListesEtÉditeur();
            if (i == 2) {
                montreArbreParois();
                return;
            }
            const ToucheDifférée suite = m_logique->Command1_Click(i);
            m_grille->setFocus();
            suitCommandes();
            planifie(int(suite));
        });
        m_boutons[std::size_t(i)] = b;
    }
    m_ok = new QPushButton(QStringLiteral("OK"), m_frame1);
    m_ok->setObjectName(QStringLiteral("Command2"));
    m_ok->setToolTip(QStringLiteral("Valider les sélections"));
    m_ok->setGeometry(px(50), px(900), px(780), px(315));
    m_ok->setAutoDefault(false);
    m_ok->installEventFilter(this);
    connect(m_ok, &QPushButton::clicked, this, &Frm_Coefficient_U_Calcul::valide);

    m_text2 = new QPlainTextEdit(this);
    m_text2->setObjectName(QStringLiteral("Text2"));
    m_text2->setReadOnly(true);
    m_text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text2->viewport()->setMouseTracking(true);
    m_text2->viewport()->installEventFilter(this);

    m_text1 = new QLineEdit(this);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setFrame(false);
    m_text1->setFont(QFont(QStringLiteral("MS Sans Serif"), 10));
    m_text1->hide();
    m_text1->installEventFilter(this);
    // La bibliothèque des parois, fichier de grille, écrit le guillemet « $$$ » : les suites
    // « $$$ » et « $" », qu'elle ne relirait pas telles quelles, sont refusées comme les
    // caractères qu'elle ne tient pas.
    RefuseCaractèresHorsFichier(*m_text1, m_messages,
                                {QStringLiteral("une cellule de la feuille des parois"),
                                 QStringLiteral("la bibliothèque des parois (et le fichier du dessin)"),
                                 QStringLiteral("Vestrane"), true});
    connect(m_text1, &QLineEdit::textEdited, this, [this](const QString& t) { m_commandes->Text1_Change(t); });

    m_combo1 = new QComboBox(this);
    m_combo1->setObjectName(QStringLiteral("Combo1"));
    m_combo1->setToolTip(QStringLiteral("Clique pour sélectionner"));
    m_combo1->resize(px(2295), px(315));
    m_combo1->hide();
    m_combo2 = new QListWidget(this);
    m_combo2->setObjectName(QStringLiteral("Combo2"));
    m_combo2->setSortingEnabled(true);
    m_combo2->setToolTip(QStringLiteral("Clique pour sélectionner."));
    m_combo2->hide();
    m_combo3 = new QComboBox(this);
    m_combo3->setObjectName(QStringLiteral("Combo3"));
    m_combo3->setToolTip(QStringLiteral("Clique pour sélectionner."));
    m_combo3->hide();
    connect(m_combo3, &QComboBox::activated, this, &Frm_Coefficient_U_Calcul::choixListe);
    // Menée au clavier comme à la souris ; Échap sur la liste fermée, ou Tab sans choix, la
    // cache et rend la main à la feuille.
    ListeAuClavier* clavier = ListeAuClavier::Pose(*m_combo3, ListeAuClavier::Genre::Flottante);
    connect(clavier, &ListeAuClavier::abandonnee, this, &Frm_Coefficient_U_Calcul::quitteListe);
    connect(clavier, &ListeAuClavier::quittee, this, &Frm_Coefficient_U_Calcul::quitteListe);
    m_labelTestLongueur = new QLabel(QStringLiteral("TestLongueur"), this);
    m_labelTestLongueur->setObjectName(QStringLiteral("LabelTestLongueur"));
    m_labelTestLongueur->hide();
}

void Frm_Coefficient_U_Calcul::charge()
{
    if (m_logique->chargée())
        return;
    m_logique->Form_Load();
    // Le titre dit quelle bibliothèque la feuille montre.
    setWindowTitle(TitreFenêtreFeuilleU(m_logique->bibliothèqueProjet()));
    cacheListesEtÉditeur();
    montreAide(m_logique->TexteAide);
    m_grille->fixeGrille(&m_feuille.grille);
    m_celluleSuivie = QPoint(m_feuille.grille.colonneCourante(), m_feuille.grille.ligneCourante());
    dispose();
    actualise();
}

int Frm_Coefficient_U_Calcul::ouvre()
{
    charge();
    // Les marques du dessin en cours, et la feuille notée telle qu'elle s'ouvre.
    m_logique->ouverture();
    m_logique->Form_Activate();
    actualise();
    return exec();
}

void Frm_Coefficient_U_Calcul::notePlace()
{
    const QRect g = geometry();
    m_logique->place = {double(g.y()) * TwipsParPixel, double(g.x()) * TwipsParPixel,
                        double(g.height()) * TwipsParPixel, double(g.width()) * TwipsParPixel};
}

void Frm_Coefficient_U_Calcul::valide()
{
    fermeCondensation(true);
    déchargeCatalogue();
    notePlace();
    cacheListesEtÉditeur();
    if (m_logique->Command2_Click())
        accept();
    suitCommandes();
}

void Frm_Coefficient_U_Calcul::montreArbreParois()
{
    Frm_Recherche arbre(
        m_feuille,
        [this] {
            // « Valider » : l'OK de la feuille, puis la feuille cachée, même si l'OK a refusé.
            valide();
            hide();
        },
        // « Vidéo d'aide » : le bouton 3 de la feuille, de même nom.
        [this] { m_logique->Command1_Click(3); }, &m_messages, this);
    connect(&arbre, &Frm_Recherche::feuilleChangee, this, [this] {
        m_grille->rafraîchit();
    });
    m_recherche = &arbre;
    arbre.exec();
    m_recherche = nullptr;
    if (isVisible()) {
        m_grille->setFocus();
        suitCommandes();
        // L'arbre fermé (« Créer une nouvelle paroi », Échap), la feuille reprend la main : ce
        // qui est tapé ensuite lui va.
        RendLaMain(*this);
    }
}

void Frm_Coefficient_U_Calcul::dispose()
{
    // Hauteur de l'écran moins 500 twips, cadre compris, largeur de la grille de
    // bibliothèque plus 250 : la fenêtre n'a qu'une taille, que l'utilisateur peut déplacer
    // mais pas changer ; avec son haut à 100 twips, elle tient dans la zone utile de l'écran.
    // La grille s'élargit, autant que l'écran le permet, aux colonnes montrées entières (les
    // longs noms des parois) : les coefficients U restent à l'écran sans défilement. Sur un
    // écran plus étroit que la grille de bibliothèque, la fenêtre prend la largeur de
    // l'écran et la grille défile. Le cadre compté est le sien dès qu'elle a été montrée.
    const QRect zone = ZoneUtile(*this);
    const QMargins cadre = MargesCadre(*this);
    const int hauteurÉcran = zone.height() - cadre.top() - cadre.bottom();
    const int hauteur = std::min(std::max(hauteurÉcran - px(500), px(6000)), hauteurÉcran);
    const int barre = m_grille->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_grille);
    const int largeurÉcran = zone.width() - cadre.left() - cadre.right() - px(250);
    const int largeurGrille = std::min(std::max(px(LargeurGrilleBibliothèque),
                                                std::min(m_grille->largeurColonnesVoulue() + barre, largeurÉcran)),
                                       largeurÉcran);
    const int largeur = largeurGrille + px(250);
    setFixedSize(largeur, hauteur);
    m_grille->setGeometry(0, 0, largeurGrille, hauteur - px(2000));
    m_frame1->move(0, hauteur - px(1900));
    const int gaucheAide = m_frame1->x() + m_frame1->width() + px(100);
    m_text2->setGeometry(gaucheAide, m_frame1->y() + px(80), largeur - px(1200), m_frame1->height() - px(90));
    // La boîte d'aide montre des lignes entières ; les suivantes se font défiler.
    HauteurÀLignesEntières(m_text2, m_text2->height());
    QPalette palette = m_text2->palette();
    palette.setColor(QPalette::Base, CouleurQt(m_feuille.CouleurInterface));
    m_text2->setPalette(palette);
}

void Frm_Coefficient_U_Calcul::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    m_logique->Form_Activate();
    // Centrée en largeur, le haut du cadre à 100 twips du haut de l'écran.
    PlaceEnHautAuCentre(*this, px(100));
    // Rouverte, la feuille reprend la cellule courante qu'elle avait, sauf dans une colonne
    // cachée (la teinte d'une menuiserie, qu'un choix dans la liste des natures y a laissée) :
    // la cellule montrée la plus proche sur sa ligne.
    m_grille->ramèneSurCelluleMontrée();
    m_grille->setFocus();
}

void Frm_Coefficient_U_Calcul::hideEvent(QHideEvent* e)
{
    // Cachée, la feuille ne laisse pas de fenêtre de condensation sur ses couches.
    fermeCondensation(true);
    QDialog::hideEvent(e);
}

void Frm_Coefficient_U_Calcul::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    if (m_logique->chargée())
        dispose();
}

void Frm_Coefficient_U_Calcul::reject()
{
    // La case de fermeture (par `QDialog::closeEvent`) et Échap : une seule et même chose.
    fermeCondensation(true);
    déchargeCatalogue();
    notePlace();
    if (m_logique->chargée() && !m_logique->Form_QueryUnload()) {
        // Annuler, ou le refus d'une menuiserie : la fenêtre reste, l'éditeur ouvert sur ce
        // qui y est tapé.
        suitCommandes();
        return;
    }
    // Ce qui est tapé dans l'éditeur et pas encore validé n'est jamais pris.
    m_commandes->abandonneListeEtÉditeur();
    m_combo2->hide();
    cacheListe();
    m_text1->hide();
    QDialog::reject();
    m_grille->rafraîchit();
}

bool Frm_Coefficient_U_Calcul::eventFilter(QObject* objet, QEvent* e)
{
    const bool survol = e->type() == QEvent::MouseMove || e->type() == QEvent::Enter;
    if (objet == m_grille && e->type() == QEvent::MouseMove) {
        const auto* souris = static_cast<QMouseEvent*>(e);
        if (souris->modifiers() != Qt::ShiftModifier) {
            const QPointF p = souris->position();
            // La cellule montrée sous le pointeur, telle que la vue la dessine : elle élargit
            // les colonnes dont un nombre ou un nom dépasse et donne à chaque ligne un
            // nombre entier de pixels, les largeurs et les hauteurs en twips de la feuille
            // ne la donnent plus (après quelques dizaines de lignes, la ligne d'à côté).
            // Sur les lignes fixes, la ligne 0.
            int ligneVue = -1, colonneVue = -1;
            m_grille->celluleEn(p.toPoint(), &ligneVue, &colonneVue);
            const int colonne = colonneVue >= 1 && colonneVue <= 11 ? colonneVue : -1;
            if (colonne >= 0) {
                const int ligne = ligneVue >= m_feuille.grille.lignesFixes() ? ligneVue : 0;
                montreAide(TexteAideColonne(m_feuille.grille, colonne, ligne));
            }
        }
    } else if (survol && objet == m_ok) {
        montreAide(TexteAideOK(m_logique->bibliothèqueProjet()));
    } else if (survol && objet == m_text2->viewport()) {
        montreAide(TexteAideBoîte(m_logique->bibliothèqueProjet()));
    } else if (survol) {
        for (int i = 0; i < 4; ++i)
            if (objet == m_boutons[std::size_t(i)])
                montreAide(TexteAideBouton(i));
    }
    if (objet == m_text1 && e->type() == QEvent::KeyPress) {
        const auto* clavier = static_cast<QKeyEvent*>(e);
        m_commandes->Text1_Change(m_text1->text());
        const ToucheÉditeur r =
            m_commandes->Text1_KeyDown(CodeToucheDeQt(*clavier), ModificateursDeQt(clavier->modifiers()));
        suitCommandes();
        planifie(int(r.suite));
        if (r.traitée)
            return true;
    } else if (objet == m_text1 && ÉditeurEnPlace::FocusPourUnAutreContrôle(*e)) {
        // Le focus quitte l'éditeur pour un autre contrôle de la feuille (un clic ailleurs,
        // une commande) : la saisie est gardée. Une autre fenêtre activée (la fenêtre de
        // condensation qu'un calcul vient de montrer, qui rend aussitôt l'activation) ne
        // termine pas la saisie : l'éditeur reste ouvert, et le focus lui revient avec
        // l'activation.
        m_commandes->Text1_Change(m_text1->text());
        m_commandes->Text1_LostFocus();
        QTimer::singleShot(0, this, [this] { suitCommandes(); });
    }
    return QDialog::eventFilter(objet, e);
}

void Frm_Coefficient_U_Calcul::actualise()
{
    if (m_grille)
        m_grille->rafraîchit();
}

void Frm_Coefficient_U_Calcul::montreAide(const QString& texte)
{
    m_logique->TexteAide = texte;
    QString affiché = texte;
    affiché.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (m_text2->toPlainText() != affiché)
        m_text2->setPlainText(affiché);
}

void Frm_Coefficient_U_Calcul::cacheListesEtÉditeur()
{
    // Ce qui est tapé dans l'éditeur est gardé d'abord, son bloc calculé ; la fenêtre de
    // condensation de ce calcul ne reste pas sur la feuille que la commande qui suit change.
    m_commandes->Text1_Change(m_text1->text());
    m_commandes->cacheListeEtÉditeur();
    fermeCondensation();
    m_combo2->hide();
    cacheListe();
    m_text1->hide();
}

void Frm_Coefficient_U_Calcul::cacheListe()
{
    m_listeÀOuvrir = false;
    if (!m_combo3->isVisible())
        return;
    // La liste cachée rend le clavier à la feuille, non au contrôle suivant.
    const bool clavier = m_combo3->hasFocus() || m_combo3->view()->hasFocus();
    m_combo3->hidePopup();
    m_combo3->hide();
    if (clavier && isVisible())
        m_grille->setFocus();
}

void Frm_Coefficient_U_Calcul::suitCommandes(bool suivreCellule)
{
    const Grille& g = m_feuille.grille;
    if (!m_commandes->listeMontrée())
        cacheListe();
    const ÉditeurCelluleU& éditeur = m_commandes->éditeur();
    if (éditeur.montré) {
        const bool ouverture = !m_text1->isVisible() || m_text1->text() != éditeur.texte;
        ÉditeurEnPlace::Suit(*m_text1, éditeur.texte, éditeur.ouverture);
        if (ouverture) {
            m_grille->montreCellule(g.ligneCourante(), g.colonneCourante());
            const QRect cellule = m_grille->rectangleCellule(g.ligneCourante(), g.colonneCourante());
            const QPoint coin = m_grille->mapTo(this, cellule.topLeft());
            m_text1->setGeometry(coin.x(), coin.y(), qRound(cellule.width() * 3.5),
                                 std::max(cellule.height() - 1, 12));
            QPalette palette = m_text1->palette();
            palette.setColor(QPalette::Base,
                             CouleurQt(éditeur.fondSaisie ? m_feuille.CouleurSaisie : Couleurs::SystèmeFenêtre));
            m_text1->setPalette(palette);
            m_text1->show();
            m_text1->raise();
        }
        if (éditeur.aLeFocus && !m_text1->hasFocus())
            m_text1->setFocus();
    } else if (m_text1->isVisible()) {
        m_text1->hide();
    }
    // La vue suit la cellule courante quand les commandes l'ont déplacée.
    const QPoint courante(g.colonneCourante(), g.ligneCourante());
    if (suivreCellule && courante != m_celluleSuivie && g.contient(g.ligneCourante(), g.colonneCourante()))
        m_grille->montreCellule(g.ligneCourante(), g.colonneCourante());
    m_celluleSuivie = courante;
    actualise();
}

void Frm_Coefficient_U_Calcul::planifie(int suite)
{
    const auto touche = ToucheDifférée(suite);
    if (touche == ToucheDifférée::Aucune)
        return;
    // La touche arrive à la grille une fois le gestionnaire en cours revenu, comme une frappe.
    QTimer::singleShot(0, this, [this, touche] {
        if (!isVisible())
            return;
        m_commandes->traiteToucheDifférée(touche);
        suitCommandes();
    });
}

void Frm_Coefficient_U_Calcul::touche(int touche, Qt::KeyboardModifiers modificateurs)
{
    const CodeTouche code = CodeToucheDeQt(touche);
    // Échap sur la feuille n'est pas à elle : la touche va à la fenêtre, qu'elle ferme comme
    // sa case (`reject`).
    if (code == CodeTouche::Échap)
        return;
    // Une touche de modification seule ne change rien à la feuille : la fenêtre de
    // condensation reste montrée (Alt tenu pour Alt+Tab, qui va justement à elle).
    if (!ToucheDeModification(touche))
        fermeCondensation();
    const ToucheDifférée suite = m_commandes->MSHFlexGrid_KeyDown(code, ModificateursDeQt(modificateurs));
    // Entrée et le retour arrière arrivent aussi comme caractères, sans texte.
    if (code == CodeTouche::Entrée || code == CodeTouche::RetourArrière)
        m_commandes->MSHFlexGrid_KeyPress(Code(code));
    suitCommandes();
    planifie(int(suite));
}

void Frm_Coefficient_U_Calcul::appui(Qt::MouseButton bouton, Qt::KeyboardModifiers modificateurs)
{
    fermeCondensation();
    const AppuiFeuilleU r = m_commandes->MSHFlexGrid_MouseDown(BoutonDeQt(bouton), ModificateursDeQt(modificateurs));
    m_listeÀOuvrir = false;
    if (r.liste) {
        const ListeFeuilleU& liste = *r.liste;
        const Grille& g = m_feuille.grille;
        {
            const QSignalBlocker bloque(m_combo3);
            m_combo3->clear();
            m_combo3->addItems(liste.éléments);
            // Ouverte, la liste montre tous ses éléments ; elle s'ouvre sur celui de la cellule.
            m_combo3->setMaxVisibleItems(std::max(1, int(liste.éléments.size())));
            m_combo3->setCurrentIndex(liste.choix);
        }
        const QRect cellule = m_grille->rectangleCellule(g.ligneCourante(), g.colonneCourante());
        const QPoint coin = m_grille->mapTo(this, cellule.topLeft());
        m_combo3->setGeometry(coin.x(), coin.y(), cellule.width() + px(liste.largeurEnPlus),
                              m_combo3->sizeHint().height());
        m_combo3->show();
        m_combo3->raise();
        // La liste prend le clavier : rien de tapé ne va à la feuille dessous.
        m_combo3->setFocus(Qt::PopupFocusReason);
        m_listeÀOuvrir = true;
    } else if (r.focusFeuille) {
        m_grille->setFocus();
    }
    // La vue ne défile pas sous le pointeur.
    suitCommandes(false);
}

void Frm_Coefficient_U_Calcul::montreSaisieFenêtre()
{
    Frm_FenetresSaisies fenêtre(*m_portBloc, m_messages, *m_mémoireSaisie,
                                DossierProgramme::chemin(QStringLiteral("\\FenêtreSaisieValeurs.txt")),
                                CheminTamponMenuiserie(), this);
    fenêtre.exec();
    actualise();
}

void Frm_Coefficient_U_Calcul::choixListe(int élément)
{
    if (élément < 0 || élément >= m_combo3->count())
        return;
    fermeCondensation();
    const QString choisi = m_combo3->itemText(élément);
    cacheListe();
    m_grille->setFocus();
    m_commandes->Combo3_Click(choisi);
    suitCommandes();
}

void Frm_Coefficient_U_Calcul::quitteListe()
{
    m_commandes->quitteListe();
    cacheListe();
    m_grille->setFocus();
    suitCommandes(false);
}

void Frm_Coefficient_U_Calcul::ouvreSélecteur(int numéro)
{
    const auto sélecteur = SélecteurFeuilleU(numéro);
    switch (sélecteur) {
    case SélecteurFeuilleU::RésistanceSortie:
    case SélecteurFeuilleU::RésistanceEntrée: {
        Frm_ResistanceSuperficielle fenêtre(*m_port, m_messages, this);
        fenêtre.exec();
        break;
    }
    case SélecteurFeuilleU::MessageAire:
    case SélecteurFeuilleU::MessagePérimètre:
    case SélecteurFeuilleU::MessageÉpaisseurMur:
    case SélecteurFeuilleU::MessageComposition:
        // Les messages d'aide sont montrés par les commandes de la feuille elles-mêmes.
        break;
    case SélecteurFeuilleU::ConductivitéSol:
    case SélecteurFeuilleU::AideSurfaceMenuiserie:
    case SélecteurFeuilleU::AideSurfaceVitrage:
        ouvreOptions(numéro);
        break;
    case SélecteurFeuilleU::Catalogue:
        ouvreCatalogue();
        break;
    case SélecteurFeuilleU::ProfilsMenuiserie:
    case SélecteurFeuilleU::VitrageUg:
    case SélecteurFeuilleU::VitragePsi:
    case SélecteurFeuilleU::VoletsR:
    case SélecteurFeuilleU::CoffreUc: {
        Frm_UVitrages_1 fenêtre(*m_portBloc, m_messages, DossierProgramme::racine(), this);
        fenêtre.exec();
        actualise();
        break;
    }
    case SélecteurFeuilleU::Aucun:
        break;
    }
    // Le sélecteur fermé, la feuille reprend le clavier : ouvert par la touche Menu, il ne
    // laisse pas les touches suivantes sans fenêtre.
    RendLaMain(*this);
}

void Frm_Coefficient_U_Calcul::ouvreCatalogue()
{
    if (!m_catalogue)
        m_catalogue = std::make_unique<Frm_Composants>(*m_port, m_messages,
                                                       DossierProgramme::chemin(QStringLiteral("\\Composants")), this);
    m_catalogue->exec();
    if (m_catalogue && m_catalogue->àDécharger())
        déchargeCatalogue();
}

void Frm_Coefficient_U_Calcul::déchargeCatalogue()
{
    if (!m_catalogue)
        return;
    // Le panneau des lames d'air se ferme avec le catalogue ; ce qu'il a écrit est recalculé.
    auto catalogue = std::move(m_catalogue);
    catalogue->logique().fermeLameAir();
    catalogue.reset();
    actualise();
}

void Frm_Coefficient_U_Calcul::ouvreOptions(int numéro)
{
    if (!m_options)
        m_options = std::make_unique<Frm_UVitrages>(*m_port, m_messages, this);
    switch (SélecteurFeuilleU(numéro)) {
    case SélecteurFeuilleU::ConductivitéSol:
        m_options->prépareConductivitéSol();
        break;
    case SélecteurFeuilleU::AideSurfaceMenuiserie:
        m_options->prépareAideSurfaceMenuiserie();
        break;
    default:
        m_options->prépareAideSurfaceVitrage();
        break;
    }
    m_options->exec();
    if (m_options && m_options->àDécharger())
        m_options.reset();
}
