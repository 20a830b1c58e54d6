#include "floorheating/ui/frm_calculs_plancher.h"

#include "core/ui/couleur_qt.h"
#include "core/ui/editeur_en_place.h"
#include "core/ui/evenements_qt.h"
#include "core/ui/genre_fenetre.h"
#include "core/ui/saisie_fichier.h"
#include "core/ui/touches_dialogue.h"
#include "core/ui/infobulle_element_coupe.h"
#include "core/ui/liste_au_clavier.h"
#include "core/ui/vue_grille.h"
#include "core/ui/zone_dessin.h"
#include "floorheating/feuille_couches_plancher.h"
#include "floorheating/schema_plancher.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// Twips en pixels (15 twips par pixel).
int px(double twips)
{
    return int(std::lround(twips / TwipsParPixel));
}

void FondInfo(QWidget* w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, CouleurQt(CouleurInfo));
    p.setColor(QPalette::Base, CouleurQt(CouleurInfo));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

Frm_CalculsPlancher::Frm_CalculsPlancher(ListeChoix& typesPlancher, QWidget* parent, Messages* messages,
                                         std::optional<TubeÉtude> tube)
    : QDialog(parent)
    , m_messagesQt(this)
    , m_messages(messages ? *messages : static_cast<Messages&>(m_messagesQt))
    , m_calculs(m_messages, typesPlancher)
{
    m_calculs.tubeÉtude = std::move(tube);
    setWindowTitle(TextesPlancher::Titre);
    disposeContrôles();
    resize(px(18735), px(9100));
    DonneGenre(*this, {CadreFenêtre::OutilRedimensionnable, OuvertureFenêtre::CentréePremièreFois});
    m_calculs.ouvre();
    rafraîchit();
}

VueGrille* Frm_CalculsPlancher::vue(GrillePlancher g) const
{
    return m_vues[int(g)];
}

void Frm_CalculsPlancher::disposeContrôles()
{
    m_arbre = new QTreeWidget(this);
    m_arbre->setHeaderHidden(true);
    // Étroit sur un petit écran : les noms coupés au milieu, entiers en infobulle.
    MontreTextesCoupésEnInfobulle(*m_arbre);
    m_arbre->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    // Le nom d'un revêtement ou d'un plancher tapé en place va dans la sélection des
    // planchers de l'étude, écrite en Windows-1252 : un caractère qu'elle ne tient pas est
    // refusé dès la frappe.
    RefuseCaractèresHorsFichier(*m_arbre, m_messages,
                                {QStringLiteral("le nom d'un revêtement ou d'un plancher"),
                                 QStringLiteral("la bibliothèque des planchers"), QStringLiteral("Vestrane"),
                                 true});
    connect(m_arbre, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { noeudClique(item); });
    connect(m_arbre, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) { noeudChange(item); });
    // Le nœud mis en évidence par les flèches est celui que les boutons visent.
    connect(m_arbre, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (m_remplissage || !item)
            return;
        m_calculs.désigneNoeud(item->data(0, Qt::UserRole).toUInt());
        rafraîchit();
    });

    m_ajouter = new QPushButton(this);
    m_supprimer = new QPushButton(this);
    m_valider = new QPushButton(TextesPlancher::Valider, this);
    connect(m_ajouter, &QPushButton::clicked, this, [this] {
        m_calculs.ajoute();
        rafraîchit();
    });
    connect(m_supprimer, &QPushButton::clicked, this, [this] {
        m_calculs.supprime();
        rafraîchit();
    });
    connect(m_valider, &QPushButton::clicked, this, [this] {
        // Ce qui est tapé dans l'éditeur encore ouvert est validé avec le reste (ou refusé par
        // son message).
        if (m_éditeur->isVisible())
            m_calculs.quitteÉditeur(m_éditeur->text());
        m_calculs.valide();
        accept();
    });

    m_onglets = new QTabWidget(this);
    m_page0 = new QWidget;
    m_page1 = new QWidget;
    m_onglets->addTab(m_page0, QStringLiteral("Détail plancher chauffant"));
    m_onglets->addTab(m_page1, QStringLiteral("Composants"));
    connect(m_onglets, &QTabWidget::currentChanged, this, [this](int i) {
        m_calculs.changeOnglet(i);
        rafraîchit();
    });

    const GrillePlancher grilles[] = {GrillePlancher::Couches, GrillePlancher::Recueil, GrillePlancher::Émission};
    for (GrillePlancher g : grilles) {
        VueGrille* v = new VueGrille(&m_calculs.grille(g), g == GrillePlancher::Recueil ? m_page1 : m_page0);
        m_vues[int(g)] = v;
        connect(v, &VueGrille::clic, this, [this, g](int l, int c) {
            m_calculs.cliqueCellule(g, l, c);
            rafraîchit();
            // La liste des matériaux que le clic ouvre prend le clavier, même déjà montrée.
            if (m_calculs.liste.visible && m_calculs.liste.prendFocus && m_liste->isVisible())
                m_liste->setFocus();
        });
        connect(v, &VueGrille::defilement, this, [this] {
            if (!m_défilementMolette)
                m_calculs.défilement();
            placeÉditeurs();
            placeCoupe();
        });
    }
    vue(GrillePlancher::Recueil)->fixeDéfilementMolette(true);
    vue(GrillePlancher::Couches)->installEventFilter(this);
    m_page0->installEventFilter(this);

    m_coupe = new ZoneDessin(m_page0);
    // Une image : elle ne prend ni le focus ni la tabulation.
    m_coupe->setFocusPolicy(Qt::NoFocus);
    FondInfo(m_coupe);
    m_coupe->surface().couleurFond = CouleurInfo;
    // L'image de départ effacée dans sa couleur : elle ne laisse pas un coin blanc dans la
    // coupe agrandie.
    m_coupe->surface().efface();
    connect(m_coupe, &ZoneDessin::sourisRelachee, this, [this] {
        DessineSchémaPlancher(m_calculs.feuille, m_coupe->surface());
    });

    // Les options « Calculs » et « Schéma » au coin de la barre des onglets : posées sur la
    // page, elles couvraient les titres et les cases des colonnes de calcul qu'elles
    // montrent.
    m_cadreOptions = new QFrame(m_onglets);
    FondInfo(m_cadreOptions);
    m_calculsOption = new QRadioButton(QStringLiteral("Calculs"), m_cadreOptions);
    m_schémaOption = new QRadioButton(QStringLiteral("Schéma"), m_cadreOptions);
    QFont gras = m_calculsOption->font();
    gras.setBold(true);
    auto* rangée = new QHBoxLayout(m_cadreOptions);
    rangée->setContentsMargins(px(180), 0, px(180), 0);
    rangée->setSpacing(px(225));
    for (QRadioButton* b : {m_calculsOption, m_schémaOption}) {
        b->setFont(gras);
        FondInfo(b);
        rangée->addWidget(b);
    }
    m_onglets->setCornerWidget(m_cadreOptions, Qt::TopRightCorner);
    connect(m_schémaOption, &QRadioButton::toggled, this, [this](bool oui) {
        m_calculs.schéma = oui;
        rafraîchit();
    });

    m_éditeur = new QLineEdit(this);
    m_éditeur->setFrame(false);
    {
        QPalette p = m_éditeur->palette();
        p.setColor(QPalette::Base, CouleurQt(Couleur(0x80000016u)));
        p.setColor(QPalette::Text, QColor(0, 0, 255));
        m_éditeur->setPalette(p);
        QFont f(QStringLiteral("MS Sans Serif"));
        f.setPointSizeF(9.75);
        m_éditeur->setFont(f);
    }
    m_éditeur->hide();
    m_éditeur->installEventFilter(this);
    RefuseCaractèresHorsFichier(*m_éditeur, m_messages,
                                {QStringLiteral("une cellule des couches du plancher"),
                                 QStringLiteral("la bibliothèque des planchers"), QStringLiteral("Vestrane"),
                                 true});
    // Tab, Majuscule + Tab ou un clic ailleurs : ce qui est tapé est gardé, ou refusé par
    // son message ; la grille reprend la main et Tab (Majuscule + Tab) la mène d'une cellule
    // en avant (en arrière), comme sur la grille ; le contrôle cliqué garde le focus.
    ÉditeurEnPlace::QuandQuitté(*m_éditeur, [this](ÉditeurEnPlace::Sortie sortie) {
        VueGrille* grille = vue(m_calculs.grilleOnglet());
        Grille& g = *grille->grille();
        const int ligne = g.ligneCourante(), colonne = g.colonneCourante();
        m_calculs.quitteÉditeur(m_éditeur->text());
        rafraîchit();
        if (sortie == ÉditeurEnPlace::Sortie::AutreContrôle)
            return;
        grille->setFocus();
        // La case d'à côté de celle qui était éditée.
        if (isVisible() && g.contient(ligne, colonne)) {
            g.fixeCellule(ligne, colonne);
            grille->tabulation(sortie == ÉditeurEnPlace::Sortie::MajTab);
        }
    });

    m_liste = new QComboBox(this);
    m_liste->setEditable(false);
    m_liste->hide();
    connect(m_liste, &QComboBox::activated, this, [this](int i) {
        m_calculs.choisit(i);
        rafraîchit();
    });
    // Les lettres tapées cherchent un matériau ou un tube ; seuls Entrée, Tab ou un clic
    // choisissent. Échap, ou Tab sans choix, cache la liste : la case garde ce qu'elle tenait.
    ListeAuClavier* clavier = ListeAuClavier::Pose(*m_liste, ListeAuClavier::Genre::Flottante);
    const auto quitteListe = [this] {
        m_calculs.échappeListe();
        rafraîchit();
        vue(m_calculs.grilleOnglet())->setFocus();
    };
    connect(clavier, &ListeAuClavier::abandonnee, this, quitteListe);
    connect(clavier, &ListeAuClavier::quittee, this, quitteListe);

    m_aide = new QPlainTextEdit(this);
    m_aide->setReadOnly(true);
    // Entrée fait « Valider les planchers sélectionnés » (l'éditeur d'une cellule, la liste
    // posée sur une cellule et le nom d'un plancher en train d'être renommé la gardent pour
    // eux) ; sur un bouton, elle l'appuie.
    EntréeFaitValider(*this, *m_valider);
}

void Frm_CalculsPlancher::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    dispose();
}

int Frm_CalculsPlancher::largeurNomsArbre() const
{
    // Chaque élément tel que l'arbre le dessine entier (case, marges et texte, selon son
    // délégué), décalé de son retrait.
    QStyleOptionViewItem option;
    option.initFrom(m_arbre);
    option.widget = m_arbre;
    option.font = m_arbre->font();
    option.fontMetrics = m_arbre->fontMetrics();
    const int côté = m_arbre->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, m_arbre);
    option.decorationSize = m_arbre->iconSize().isValid() ? m_arbre->iconSize() : QSize(côté, côté);
    int largeur = 0;
    for (QTreeWidgetItem* item : m_éléments) {
        int profondeur = m_arbre->rootIsDecorated() ? 1 : 0;
        for (QTreeWidgetItem* p = item->parent(); p; p = p->parent())
            ++profondeur;
        const QModelIndex index = m_arbre->indexFromItem(item);
        const int texte = m_arbre->itemDelegateForIndex(index)->sizeHint(option, index).width();
        largeur = std::max(largeur, profondeur * m_arbre->indentation() + texte);
    }
    return largeur;
}

double Frm_CalculsPlancher::largeurArbre() const
{
    // La page des onglets montre, quand la fenêtre en a la place, toute la feuille des
    // couches (ses colonnes telles que la vue les montre et sa barre verticale, avec les
    // marges de la page et le bord des onglets). Sinon l'arbre prend au moins la place de
    // ses noms entiers, pour que deux planchers d'un même revêtement ne s'y lisent jamais
    // de la même façon, tant que la page garde celle du tableau des émissions (la feuille
    // défile alors). Entre 2000 et 5000.
    constexpr double Marges = 230 + 70;
    constexpr double PageMinimale = 120 + 8780 + 110 + 70;
    const double W = width() * TwipsParPixel;
    const VueGrille* feuille = vue(GrillePlancher::Couches);
    const int barreFeuille = feuille->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, feuille);
    const double pageEntière = (feuille->largeurColonnesVoulue() + barreFeuille) * TwipsParPixel + Marges;
    const int barreArbre = m_arbre->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_arbre);
    const double noms = (largeurNomsArbre() + 2 * m_arbre->frameWidth() + barreArbre) * TwipsParPixel;
    const double largeur = std::max(W - 155 - pageEntière, std::min(noms, W - 155 - PageMinimale));
    return std::clamp(largeur, 2000.0, 5000.0);
}

void Frm_CalculsPlancher::dispose()
{
    // Règles de disposition, en twips ; une règle impossible (taille négative) est sautée.
    const double H = height() * TwipsParPixel;
    const double W = width() * TwipsParPixel;
    // La place des boutons sous l'arbre, dès que l'un d'eux est montré : « Valider » ne
    // couvre jamais « Supprimer » (montré, caché sous lui, il prenait le focus).
    const bool boutons = m_calculs.ajouter.visible || m_calculs.supprimer.visible;
    const double hauteurArbre = H - (boutons ? 2100 : 1700);
    const double largeurArbre = this->largeurArbre();
    if (hauteurArbre > 0)
        m_arbre->setGeometry(0, 0, px(largeurArbre), px(hauteurArbre));
    // Les onglets s'arrêtent au-dessus de la boîte d'aide : le bas de leurs grilles et de
    // leurs barres de défilement n'est pas caché sous elle.
    const double largeurOnglets = W - largeurArbre - 155;
    const double hauteurOnglets = std::min(hauteurArbre + 800, H - 1275 - 60);
    if (largeurOnglets > 0 && hauteurOnglets > 0)
        m_onglets->setGeometry(px(largeurArbre + 50), 0, px(largeurOnglets), px(hauteurOnglets));
    const double largeurPage = m_page0->width() * TwipsParPixel;
    if (largeurPage - 230 > 0) {
        vue(GrillePlancher::Couches)->setGeometry(px(120), px(120), px(largeurPage - 230), px(5030));
        vue(GrillePlancher::Recueil)->setGeometry(px(120), px(120), px(largeurPage - 230),
                                                  std::max(1, m_page1->height() - px(240)));
    }
    vue(GrillePlancher::Émission)->setGeometry(px(120), px(120 + 5030 + 50), px(8780), px(2160));
    placeCoupe();
    if (W - 130 > 0)
        m_aide->setGeometry(0, px(H - 1275), px(W - 130), px(780));
    // Boutons sous l'arbre, à sa largeur : côte à côte quand les deux sont montrés.
    if (m_calculs.ajouter.visible && m_calculs.supprimer.visible) {
        const int demi = (px(largeurArbre) - px(30)) / 2;
        m_ajouter->setGeometry(px(10), px(hauteurArbre + 10), demi, px(375));
        m_supprimer->setGeometry(px(10) + demi + px(20), px(hauteurArbre + 10), demi, px(375));
    } else {
        for (QPushButton* b : {m_ajouter, m_supprimer})
            b->setGeometry(px(10), px(hauteurArbre + 10), px(largeurArbre) - px(20), px(375));
    }
    m_valider->setGeometry(0, px(hauteurArbre + (boutons ? 400 : 0)), px(largeurArbre), px(375));
    placeÉditeurs();
}

void Frm_CalculsPlancher::rafraîchit()
{
    for (VueGrille* v : m_vues)
        v->rafraîchit();
    refaitArbre();

    // Boutons sous l'arbre : légendes selon le nœud désigné (places : `dispose`).
    const CalculsPlancher::Bouton& a = m_calculs.ajouter;
    const CalculsPlancher::Bouton& s = m_calculs.supprimer;
    m_ajouter->setText(a.légende);
    m_supprimer->setText(s.légende);
    m_ajouter->setVisible(a.visible);
    m_supprimer->setVisible(s.visible);

    // Onglets, coupe, options.
    const int onglet = m_calculs.onglet;
    if (m_onglets->currentIndex() != onglet) {
        QSignalBlocker b(m_onglets);
        m_onglets->setCurrentIndex(onglet);
    }
    m_arbre->setEnabled(onglet == 0);
    m_cadreOptions->setVisible(onglet == 0);
    {
        QSignalBlocker b1(m_schémaOption), b2(m_calculsOption);
        m_schémaOption->setChecked(m_calculs.schéma);
        m_calculsOption->setChecked(!m_calculs.schéma);
    }

    // Aide.
    const QString aide = m_calculs.texteAide();
    if (m_aide->toPlainText() != QString(aide).replace(QStringLiteral("\r\n"), QStringLiteral("\n")))
        m_aide->setPlainText(QString(aide).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    // Éditeurs.
    const CalculsPlancher::ListeDéroulante& l = m_calculs.liste;
    {
        QSignalBlocker b(m_liste);
        QStringList actuelles;
        for (int i = 0; i < m_liste->count(); ++i)
            actuelles << m_liste->itemText(i);
        if (actuelles != l.entrées) {
            m_liste->clear();
            m_liste->addItems(l.entrées);
        }
        m_liste->setCurrentIndex(l.sélection);
    }
    if (m_calculs.éditeur.visible)
        ÉditeurEnPlace::Suit(*m_éditeur, m_calculs.éditeur.texte, m_calculs.éditeur.ouverture);
    dispose();
}

void Frm_CalculsPlancher::placeCoupe()
{
    // La coupe couvre les colonnes de calcul (5 à 10), titres compris, là où la feuille les
    // montre : jamais ses barres de défilement, qui restent à la main, ni les lignes du
    // plancher au-dessus des titres.
    VueGrille* feuille = vue(GrillePlancher::Couches);
    const QRect zone = feuille->zoneCellules();
    QRect place;
    for (int l = FeuilleCouches::LigneTitres; l <= FeuilleCouches::DernièreCouche; ++l)
        for (int c = 5; c < FeuilleCouches::Colonnes; ++c)
            place |= feuille->rectangleCellule(l, c).intersected(zone);
    const bool montrée = m_calculs.schéma && !place.isEmpty();
    if (montrée)
        m_coupe->setGeometry(QRect(feuille->mapTo(m_page0, place.topLeft()), place.size()));
    m_coupe->setVisible(montrée);
    if (montrée)
        m_coupe->raise();
}

void Frm_CalculsPlancher::placeÉditeurs()
{
    const CalculsPlancher::ÉditeurTexte& e = m_calculs.éditeur;
    VueGrille* vueTexte = vue(m_calculs.grilleOnglet());
    const Grille& gTexte = m_calculs.grille(m_calculs.grilleOnglet());
    const bool texteMontré = e.visible && vueTexte->placeSurCellule(m_éditeur, gTexte.ligneCourante(), gTexte.colonneCourante());
    if (texteMontré && !m_éditeur->isVisible()) {
        m_éditeur->show();
        m_éditeur->setFocus();
    } else if (!texteMontré) {
        m_éditeur->hide();
    }

    const CalculsPlancher::ListeDéroulante& l = m_calculs.liste;
    VueGrille* vueListe = vue(m_calculs.IndexFeuilleActive);
    const Grille& gListe = m_calculs.grille(m_calculs.IndexFeuilleActive);
    const int largeur = vueListe->rectangleCellule(gListe.ligneCourante(), gListe.colonneCourante()).width();
    bool listeMontrée = false;
    if (l.visible && vueListe->placeSurCellule(m_liste, gListe.ligneCourante(), gListe.colonneCourante())) {
        m_liste->resize(std::max(largeur, px(2355)), m_liste->sizeHint().height());
        listeMontrée = true;
    }
    if (listeMontrée && !m_liste->isVisible()) {
        m_liste->show();
        if (l.prendFocus)
            m_liste->setFocus();
    } else if (!listeMontrée) {
        m_liste->hide();
    }
}

void Frm_CalculsPlancher::refaitArbre()
{
    const ArbrePlanchers& a = m_calculs.arbre;
    QList<IdNoeud> ids;
    for (const NoeudPlancher& n : a.noeuds())
        ids << n.id;
    m_remplissage = true;
    if (ids != m_idsMontrés) {
        m_arbre->clear();
        m_éléments.clear();
        for (const NoeudPlancher& n : a.noeuds()) {
            QTreeWidgetItem* parent = m_éléments.value(n.parent);
            QTreeWidgetItem* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_arbre);
            item->setData(0, Qt::UserRole, n.id);
            Qt::ItemFlags drapeaux = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
            const GenreNoeud g = a.genre(n.id);
            if (g == GenreNoeud::Revêtement || g == GenreNoeud::Plancher)
                drapeaux |= Qt::ItemIsEditable;
            item->setFlags(drapeaux);
            item->setCheckState(0, n.coché ? Qt::Checked : Qt::Unchecked); // la case se montre
            m_éléments.insert(n.id, item);
        }
        m_arbre->expandAll();
        m_idsMontrés = ids;
    }
    for (const NoeudPlancher& n : a.noeuds()) {
        QTreeWidgetItem* item = m_éléments.value(n.id);
        if (item->text(0) != n.texte)
            item->setText(0, n.texte);
        const Qt::CheckState coche = n.coché ? Qt::Checked : Qt::Unchecked;
        if (item->checkState(0) != coche)
            item->setCheckState(0, coche);
        if (n.couleur == Couleurs::SystèmeTexteFenêtre)
            item->setData(0, Qt::ForegroundRole, QVariant());
        else
            item->setForeground(0, CouleurQt(n.couleur));
    }
    if (QTreeWidgetItem* choisi = m_éléments.value(m_calculs.noeudSélectionné); choisi && m_arbre->currentItem() != choisi)
        m_arbre->setCurrentItem(choisi);
    m_remplissage = false;
}

void Frm_CalculsPlancher::noeudClique(QTreeWidgetItem* item)
{
    if (!item)
        return;
    const IdNoeud id = item->data(0, Qt::UserRole).toUInt();
    // Un clic sur la case à cocher a déjà été traité par le changement de coche.
    if (id == m_cocheTraitée)
        return;
    m_calculs.cliqueNoeud(id);
    rafraîchit();
}

void Frm_CalculsPlancher::noeudChange(QTreeWidgetItem* item)
{
    if (m_remplissage || !item)
        return;
    const IdNoeud id = item->data(0, Qt::UserRole).toUInt();
    const NoeudPlancher* n = m_calculs.arbre.noeud(id);
    if (!n)
        return;
    const bool coché = item->checkState(0) == Qt::Checked;
    if (coché != n->coché) {
        m_calculs.cocheNoeud(id, coché);
        m_cocheTraitée = id;
        QTimer::singleShot(0, this, [this] { m_cocheTraitée = 0; });
    } else if (item->text(0) != n->texte) {
        const QString texte = item->text(0);
        // Le nom refusé est remis.
        m_calculs.renomme(id, texte);
    }
    rafraîchit();
}

void Frm_CalculsPlancher::molette(int rotation)
{
    const int crans = m_crans.ajoute(rotation);
    if (crans == 0)
        return;
    Grille& g = m_calculs.grille(m_calculs.grilleOnglet());
    const int sens = crans > 0 ? 1 : -1;
    for (int i = 0; i < std::abs(crans); ++i) {
        const int haut = LigneHautMolette(g.ligneHaut(), sens, g.lignes());
        g.fixeLigneHaut(std::max(haut, g.lignesFixes()));
    }
    // Le défilement par la molette ne cache pas les éditeurs : ils suivent leur case.
    m_défilementMolette = true;
    vue(m_calculs.grilleOnglet())->rafraîchit();
    m_défilementMolette = false;
    placeÉditeurs();
}

bool Frm_CalculsPlancher::eventFilter(QObject* objet, QEvent* événement)
{
    if (objet == vue(GrillePlancher::Couches) && événement->type() == QEvent::Wheel) {
        molette(static_cast<QWheelEvent*>(événement)->angleDelta().y());
        return true;
    }
    // La page des onglets à sa taille (à la première montre de la fenêtre aussi) : ses
    // contrôles s'y disposent.
    if (objet == m_page0 && événement->type() == QEvent::Resize)
        dispose();
    // La feuille disposée à sa taille, ses barres placées : la coupe la suit.
    if (objet == vue(GrillePlancher::Couches) && événement->type() == QEvent::Resize) {
        const bool traité = QDialog::eventFilter(objet, événement);
        QTimer::singleShot(0, this, [this] { placeCoupe(); });
        return traité;
    }
    if (événement->type() != QEvent::KeyPress)
        return QDialog::eventFilter(objet, événement);
    const CodeTouche touche = CodeToucheDeQt(*static_cast<QKeyEvent*>(événement));
    if (objet == m_éditeur) {
        // Les autres touches, Gauche et Droite comprises, restent à l'éditeur.
        if (touche == CodeTouche::Entrée || touche == CodeTouche::Échap || touche == CodeTouche::Haut
            || touche == CodeTouche::Bas) {
            m_calculs.toucheEditeur(touche, m_éditeur->text());
            rafraîchit();
            // Bas sur une épaisseur ouvre la liste des matériaux de la couche suivante : elle
            // garde le focus, pour qu'Échap la ferme sans fermer la fenêtre.
            if (m_calculs.liste.visible && m_calculs.liste.prendFocus && m_liste->isVisible())
                m_liste->setFocus();
            else if (!m_calculs.éditeur.visible)
                vue(m_calculs.grilleOnglet())->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(objet, événement);
}

bool Frm_CalculsPlancher::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate && !m_calculs.fermée) {
        m_calculs.active();
        rafraîchit();
    }
    return QDialog::event(e);
}

void Frm_CalculsPlancher::reject()
{
    if (!m_calculs.fermée) {
        const std::optional<QString> tapé =
            m_éditeur->isVisible() ? std::optional<QString>(m_éditeur->text()) : std::nullopt;
        if (!m_calculs.aDesChangements(tapé)) {
            m_calculs.ferme();
        } else {
            switch (m_messages.affiche(TextesPlancher::GarderLesChangements, BoutonsMessage::OuiNonAnnuler,
                                       IcôneMessage::Question, TextesPlancher::TitreMessages)) {
            case RéponseMessage::Oui:
                if (tapé)
                    m_calculs.quitteÉditeur(*tapé);
                m_calculs.valide();
                break;
            case RéponseMessage::Non:
                m_calculs.abandonne();
                break;
            default:
                // La fenêtre reste, l'éditeur avec ce qui y est tapé.
                if (tapé)
                    m_éditeur->setFocus();
                return;
            }
        }
    }
    QDialog::reject();
}

void Frm_CalculsPlancher::done(int r)
{
    // Une fermeture que ni « Valider », ni Échap, ni la case n'a faite écrit comme elles.
    m_calculs.ferme();
    QDialog::done(r);
}

void OuvreFenêtrePlanchers(ListeChoix& typesPlancher, QWidget* parent, Messages* messages,
                           std::optional<TubeÉtude> tube)
{
    Frm_CalculsPlancher fenêtre(typesPlancher, parent, messages, std::move(tube));
    fenêtre.exec();
}
