#include "heatloss/ui/frm_deperditions.h"

#include "core/surface_dessin.h"
#include "core/ui/couleur_qt.h"
#include "core/ui/editeur_en_place.h"
#include "core/ui/evenements_qt.h"
#include "core/ui/genre_fenetre.h"
#include "core/ui/liste_au_clavier.h"
#include "core/ui/vue_grille.h"
#include "heatloss/etude_deperditions.h"
#include "heatloss/feuille_deperditions.h"
#include "heatloss/lignes_perte.h"
#include "heatloss/ui/frm_distance_mer.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

namespace {

int px(int twips)
{
    return int(std::lround(twips / TwipsParPixel));
}

// Les touches que la boîte flottante traite ; les autres lui restent.
bool toucheDeLaBoîte(CodeTouche touche)
{
    return touche == CodeTouche::Entrée || touche == CodeTouche::Échap || touche == CodeTouche::Gauche
        || touche == CodeTouche::Haut || touche == CodeTouche::Bas;
}

} // namespace

Frm_Deperditions::Frm_Deperditions(ModèlePlan& plan, ÉtudeDéperditions& déperditions, const Paramétrage& paramétrage,
                                   ValeursPièce& valeurs, Messages& messages, ServicesDéperditions services,
                                   QWidget* parent)
    : QDialog(parent)
    , m_logique(plan, déperditions, paramétrage, valeurs, messages, avecDistanceMer(std::move(services), messages))
    , m_déperditions(déperditions)
{
    setObjectName(QStringLiteral("Frm_Deperditions"));
    setWindowTitle(QStringLiteral(" Estimation des pertes de chaleur."));
    setModal(true);
    construit();
    m_logique.chargement();
    // Les messages de la feuille passent par la molette avant la grille.
    Subclass(m_molette, *this, m_feuille, {QEvent::Wheel});
    resize(px(12435), px(9270));
    // Fenêtre outil redimensionnable, centrée sur l'écran à sa première ouverture.
    DonneGenre(*this, {CadreFenêtre::OutilRedimensionnable, OuvertureFenêtre::CentréePremièreFois});
    synchronise();
}

ServicesDéperditions Frm_Deperditions::avecDistanceMer(ServicesDéperditions services, Messages& messages)
{
    if (!services.distanceMer) {
        m_distanceMer = std::make_unique<DemandeDistanceMerQt>(messages, this);
        services.distanceMer = m_distanceMer.get();
    }
    return services;
}

Frm_Deperditions::~Frm_Deperditions()
{
    UnSubclass(m_molette);
}

void Frm_Deperditions::construit()
{
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    m_onglets = new QTabWidget(this);
    m_onglets->setObjectName(QStringLiteral("SSTab1"));
    m_feuille = new VueGrille(&m_déperditions.FeuilleDéperditions());
    m_feuille->setObjectName(QStringLiteral("MSHFlexGrid1_0"));
    m_feuille->fixeNavigationClavier(true);
    // Les désignations des lignes de perte se lisent entières autant que l'écran le permet :
    // leur groupe de colonnes (0 à 4) s'élargit par sa dernière colonne. Plus longues que la
    // place, elles se coupent avant ce qui dit ce qu'est la ligne (le U, le Tau, la pièce
    // vers laquelle elle perd), qui reste écrit ; l'infobulle les montre entières.
    m_feuille->fixeColonneAjustéeAuTexte(DispositionPertes::DernièreColonneLibellé);
    m_feuille->fixeFinGardée(0, TextesPertes::FinQuiDitLaLigne);
    m_recueil = new VueGrille(&m_déperditions.RecueilParois());
    m_recueil->setObjectName(QStringLiteral("MSHFlexGrid1_1"));
    // Les désignations du recueil se lisent entières autant que l'écran le permet.
    m_recueil->fixeColonneAjustéeAuTexte(1);
    const QStringList titres = TitresOngletsDéperditions();
    m_onglets->addTab(m_feuille, titres.value(0));
    m_onglets->addTab(m_recueil, titres.value(1));
    disposition->addWidget(m_onglets, 1);
    // La bande d'aide : deux lignes, pour que la feuille ne bouge pas quand l'aide change.
    m_aide = new QLabel(this);
    m_aide->setObjectName(QStringLiteral("Aide"));
    m_aide->setWordWrap(true);
    m_aide->setContentsMargins(px(90), 0, px(90), 0);
    m_aide->setFixedHeight(2 * m_aide->fontMetrics().lineSpacing() + px(60));
    // Sa hauteur est fixe : sa largeur ne décide pas de la hauteur de la fenêtre, dont la
    // largeur suit les colonnes.
    QSizePolicy règle(QSizePolicy::Ignored, QSizePolicy::Fixed);
    règle.setHeightForWidth(false);
    m_aide->setSizePolicy(règle);
    disposition->addWidget(m_aide);
    m_barreÉtat = new QStatusBar(this);
    m_barreÉtat->setFixedHeight(px(270));
    m_barreÉtat->setSizeGripEnabled(true);
    disposition->addWidget(m_barreÉtat);

    // `Text1` : la boîte flottante, sans bord, texte bleu.
    m_text1 = new QLineEdit(m_feuille);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setFrame(false);
    QFont police(QStringLiteral("MS Sans Serif"));
    police.setPointSizeF(9.75);
    m_text1->setFont(police);
    QPalette palette = m_text1->palette();
    palette.setColor(QPalette::Base, CouleurQt(Couleur(0x80000016u)));
    palette.setColor(QPalette::Text, CouleurQt(Couleurs::Bleu));
    m_text1->setPalette(palette);
    m_text1->setContextMenuPolicy(Qt::NoContextMenu);
    m_text1->hide();
    m_text1->installEventFilter(this);
    connect(m_text1, &QLineEdit::textEdited, this, [this](const QString& t) { m_logique.fixeTexteBoîte(t); });
    // Tab, Majuscule + Tab ou un clic ailleurs : ce qui est tapé est gardé, ou refusé par
    // son message ; la feuille reprend la main et Tab (Majuscule + Tab) la mène d'une
    // cellule en avant (en arrière), comme sur la feuille (le contrôle cliqué garde le
    // focus).
    ÉditeurEnPlace::QuandQuitté(*m_text1, [this](ÉditeurEnPlace::Sortie sortie) {
        Grille& feuille = m_déperditions.FeuilleDéperditions();
        const int ligne = feuille.ligneCourante(), colonne = feuille.colonneCourante();
        m_logique.fixeTexteBoîte(m_text1->text());
        m_logique.quitteBoîte();
        if (sortie != ÉditeurEnPlace::Sortie::AutreContrôle) {
            synchronise();
            // La cellule d'à côté de celle qui était éditée, là où la valeur gardée a pu mener
            // la feuille (à la température extérieure après l'altitude, par exemple).
            if (m_logique.onglet() == 0 && isVisible() && feuille.contient(ligne, colonne)) {
                feuille.fixeCellule(ligne, colonne);
                m_feuille->tabulation(sortie == ÉditeurEnPlace::Sortie::MajTab);
            }
            return;
        }
        // Le contrôle cliqué garde le focus que la feuille lui laisse.
        m_text1->hide();
        m_feuille->rafraîchit();
        if (const QString aide = m_logique.aide(); m_aide->text() != aide)
            m_aide->setText(aide);
    });

    // `Combo1` : la liste flottante.
    m_combo1 = new QComboBox(m_feuille);
    m_combo1->setObjectName(QStringLiteral("Combo1"));
    m_combo1->hide();
    connect(m_combo1, &QComboBox::activated, this, [this](int i) {
        m_logique.choixListe(i);
        synchronise();
    });
    // Menée au clavier comme à la souris ; Échap, ou Tab sans choix, la cache et rend la
    // main à la feuille.
    ListeAuClavier* clavier = ListeAuClavier::Pose(*m_combo1, ListeAuClavier::Genre::Flottante);
    const auto quitteListe = [this] {
        m_logique.échappeListe();
        synchronise();
    };
    connect(clavier, &ListeAuClavier::abandonnee, this, quitteListe);
    connect(clavier, &ListeAuClavier::quittee, this, quitteListe);

    connect(m_feuille, &VueGrille::celluleChangee, this, [this] { celluleChangée(0); });
    connect(m_recueil, &VueGrille::celluleChangee, this, [this] { celluleChangée(1); });
    connect(m_feuille, &VueGrille::clic, this, [this] {
        m_logique.clicCellule(0);
        synchronise();
    });
    connect(m_recueil, &VueGrille::clic, this, [this] { m_logique.clicCellule(1); });
    // Au survol d'une ligne, son aide.
    connect(m_feuille, &VueGrille::survol, this,
            [this](int ligne, int) { m_feuille->setToolTip(m_logique.aideLigne(ligne)); });
    // Taper sur la cellule courante ouvre la boîte, comme un clic, avec ce qui est tapé.
    connect(m_feuille, &VueGrille::caractereTape, this, [this](const QString& texte) {
        m_logique.frappeFeuille(texte);
        synchronise();
    });
    connect(m_feuille, &VueGrille::defilement, this, [this] {
        if (m_synchronisation)
            return;
        m_logique.défilement(0);
        synchronise();
    });
    connect(m_onglets, &QTabWidget::currentChanged, this, [this](int i) {
        if (m_synchronisation)
            return;
        m_logique.changeOnglet(i);
        dispose();
        synchronise();
    });
}

void Frm_Deperditions::celluleChangée(int grille)
{
    if (m_synchronisation)
        return;
    if (grille == 0) {
        m_logique.quitteCellule(0, m_lignePrécédente);
        m_lignePrécédente = m_déperditions.FeuilleDéperditions().ligneCourante();
    }
    m_logique.changementCellule(grille);
    synchronise();
}

void Frm_Deperditions::montre()
{
    // Un dessin ouvert depuis la dernière fois a remplacé les grilles de l'étude : les vues
    // montrent celles d'aujourd'hui, jamais celles qui ne sont plus.
    m_feuille->fixeGrille(&m_déperditions.FeuilleDéperditions());
    m_recueil->fixeGrille(&m_déperditions.RecueilParois());
    exec();
}

void Frm_Deperditions::synchronise()
{
    m_synchronisation = true;
    if (m_onglets->currentIndex() != m_logique.onglet())
        m_onglets->setCurrentIndex(m_logique.onglet());
    m_feuille->rafraîchit();
    m_recueil->rafraîchit();
    // Des désignations recalculées peuvent demander une autre largeur.
    if (isVisible())
        dispose();
    m_lignePrécédente = m_déperditions.FeuilleDéperditions().ligneCourante();
    if (const QString aide = m_logique.aide(); m_aide->text() != aide)
        m_aide->setText(aide);

    const FenêtreDéperditions::Boîte& b = m_logique.boîte();
    ÉditeurEnPlace::Suit(*m_text1, b.texte, b.ouverture);
    // La boîte couvre toute la cellule fusionnée qu'elle édite.
    m_feuille->placeSurÉtendue(m_text1, b.ligne, b.colonne);
    m_text1->setVisible(b.visible && m_logique.onglet() == 0);

    const FenêtreDéperditions::Liste& l = m_logique.liste();
    {
        const QSignalBlocker bloque(m_combo1);
        QStringList actuelles;
        for (int i = 0; i < m_combo1->count(); ++i)
            actuelles << m_combo1->itemText(i);
        if (actuelles != l.entrées) {
            m_combo1->clear();
            m_combo1->addItems(l.entrées);
        }
        m_combo1->setCurrentIndex(l.choix);
    }
    if (!m_feuille->rectangleCellule(l.ligne, l.colonne).isEmpty()) {
        const QRect cellule = m_feuille->rectangleÉtendue(l.ligne, l.colonne);
        m_combo1->setGeometry(cellule.left(), cellule.top(), cellule.width(), m_combo1->sizeHint().height());
    }
    m_combo1->setVisible(l.visible && m_logique.onglet() == 0);
    if (m_combo1->isVisible())
        m_combo1->raise();
    // La liste qui s'ouvre prend le clavier : ses touches restent à elle, rien ne va à la
    // feuille dessous.
    if (m_combo1->isVisible()) {
        if (l.ouverture != m_ouvertureListe) {
            m_ouvertureListe = l.ouverture;
            m_combo1->setFocus();
        }
    } else if (b.visible && b.focus && m_text1->isVisible()) {
        m_text1->setFocus();
    } else if (!b.visible && m_logique.onglet() == 0) {
        m_feuille->setFocus();
    }
    m_synchronisation = false;
}

void Frm_Deperditions::dispose()
{
    const TailleFenêtreDéperditions t = m_logique.taille(int(std::lround(height() * TwipsParPixel)));
    // Seule la hauteur est libre : la largeur suit les colonnes de la grille montrée. La
    // feuille s'élargit, autant que l'écran le permet, aux désignations entières de ses
    // lignes de perte, le recueil à ses désignations entières.
    int largeur = px(t.largeurFenêtre);
    const VueGrille* vue = m_logique.onglet() == 1 ? m_recueil : m_feuille;
    if (const Grille* g = vue->grille()) {
        int colonnes = 0;
        for (int c = 0; c < g->colonnes(); ++c)
            colonnes += px(g->largeurColonne(c));
        const QMargins cadre = MargesCadre(*this);
        const int écran = ZoneUtile(*this).width() - cadre.left() - cadre.right();
        largeur = std::max(largeur, std::min(largeur - colonnes + vue->largeurColonnesVoulue(), écran));
    }
    if (minimumWidth() != largeur || maximumWidth() != largeur)
        setFixedWidth(largeur);
    setMinimumHeight(px(2500));
    setMaximumHeight(QWIDGETSIZE_MAX);
}

void Frm_Deperditions::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    dispose();
    m_logique.activation();
    synchronise();
}

void Frm_Deperditions::reject()
{
    // Case de fermeture comme Échap : « Dideveraviva.ini » écrit, la fenêtre cachée. Ce qui
    // est tapé dans la boîte encore ouverte sans être validé est abandonné, jamais pris ; la
    // liste ouverte se referme sans choix. La boîte est cachée avant la fenêtre : un éditeur
    // qu'on cache ne se quitte pas, rien n'en est gardé.
    m_logique.abandonneÉdition();
    synchronise();
    m_logique.fermeture();
    synchronise();
    QDialog::reject();
}

void Frm_Deperditions::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    if (isVisible())
        synchronise();
}

bool Frm_Deperditions::WindowProc(QObject*, QEvent* événement)
{
    if (événement->type() != QEvent::Wheel)
        return false;
    const auto* molette = static_cast<QWheelEvent*>(événement);
    const int delta = molette->angleDelta().y();
    if (delta != 0) {
        m_logique.molette(delta > 0 ? 1 : -1);
        synchronise();
    }
    return true;
}

bool Frm_Deperditions::eventFilter(QObject* objet, QEvent* événement)
{
    if (objet != m_text1)
        return QDialog::eventFilter(objet, événement);
    switch (événement->type()) {
    case QEvent::KeyPress: {
        // Entrée et Échap ne vont pas à la boîte (ni à la fenêtre, qui se fermerait).
        const CodeTouche code = CodeToucheDeQt(*static_cast<QKeyEvent*>(événement));
        if (code == CodeTouche::Entrée || code == CodeTouche::Échap)
            return true;
        if (code == CodeTouche::Haut || code == CodeTouche::Bas)
            return true;
        return false;
    }
    case QEvent::KeyRelease: {
        const auto* touche = static_cast<QKeyEvent*>(événement);
        if (touche->isAutoRepeat())
            return false;
        if (const CodeTouche code = CodeToucheDeQt(*touche); toucheDeLaBoîte(code)) {
            m_logique.fixeTexteBoîte(m_text1->text());
            m_logique.toucheBoîte(code);
            synchronise();
            return true;
        }
        return false;
    }
    case QEvent::MouseButtonPress:
        m_logique.clicBoîte();
        QMetaObject::invokeMethod(this, [this] { synchronise(); }, Qt::QueuedConnection);
        return false;
    default:
        return false;
    }
}
