#include "launcher/ui/page_references.h"

#include "core/messages.h"
#include "core/nombres.h"
#include "core/ui/evenements_qt.h"
#include "core/ui/invite_lisible.h"
#include "core/ui/vue_grille.h"
#include "launcher/registre_etudes.h"
#include "launcher/tuiles.h"
#include "launcher/ui/images_lanceur.h"
#include "launcher/ui/twips.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QToolButton>

#include <algorithm>

namespace {

// La largeur de la grille des références quand la page la permet (twips).
constexpr int LargeurGrille = 9255;

} // namespace

PageReferences::PageReferences(RegistreÉtudes& registre, Messages& messages, QWidget* parent)
    : QWidget(parent), m_registre(registre), m_messages(messages)
{
    m_vue = new VueGrille(&m_registre.grille(), this);
    m_vue->setGeometry(PxRect(120, 480, LargeurGrille, 3000));
    m_vue->fixeDéfilementMolette(true);

    m_éditeur = new QLineEdit(m_vue);
    m_éditeur->setFrame(false);
    m_éditeur->hide();
    m_éditeur->installEventFilter(this);

    m_cadreRecherche = new QGroupBox(
        QStringLiteral("Recherche (flèches du clavier, vers le haut ou vers le bas pour rechercher dans la liste) :"),
        this);
    m_cadreRecherche->setGeometry(PxRect(120, 0, 7695, 615));
    // La zone de recherche, vide : « Texte à rechercher » n'y est qu'une invite, qui s'efface à
    // la frappe et n'est jamais cherchée.
    m_recherche = new QLineEdit(m_cadreRecherche);
    m_recherche->setPlaceholderText(QStringLiteral("Texte à rechercher"));
    RendInviteLisible(*m_recherche);
    m_recherche->setToolTip(QStringLiteral("Entrer le texte à rechercher."));
    m_recherche->setGeometry(PxRect(120, 240, 7455, 300));
    m_recherche->installEventFilter(this);

    m_insérer = new QToolButton(this);
    m_insérer->setIcon(IcôneInsérerLigne());
    m_insérer->setToolTip(QStringLiteral("Insérer une ligne"));
    m_insérer->setGeometry(PxRect(7935, 0, 495, 495));
    m_supprimer = new QToolButton(this);
    m_supprimer->setIcon(IcôneSupprimerLigne());
    m_supprimer->setToolTip(QStringLiteral("supprimer une ligne"));
    m_supprimer->setGeometry(PxRect(8550, 0, 495, 495));
    // Les boutons ne prennent pas le clavier : une espace tapée dans la recherche ou dans
    // une cellule n'insère ni ne supprime jamais une ligne.
    for (QToolButton* bouton : {m_insérer, m_supprimer})
        bouton->setFocusPolicy(Qt::NoFocus);

    // Ce qui ne va pas dans le fichier du registre, à la place de la grille ; le chemin du
    // fichier se sélectionne pour être copié.
    m_avisIllisible = new QLabel(this);
    m_avisIllisible->setWordWrap(true);
    m_avisIllisible->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_avisIllisible->setMargin(Px(120));
    m_avisIllisible->setFrameShape(QFrame::Box);
    m_avisIllisible->setTextFormat(Qt::PlainText);
    m_avisIllisible->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_avisIllisible->setAutoFillBackground(true);
    m_avisIllisible->setBackgroundRole(QPalette::Base);
    m_avisIllisible->setForegroundRole(QPalette::Text);
    m_avisIllisible->hide();

    connect(m_vue, &VueGrille::clic, this, [this](int, int) {
        if (m_registre.grille().ligneCourante() > 0) {
            placeÉditeur();
            m_éditeur->setFocus(Qt::MouseFocusReason);
        }
    });
    connect(m_vue, &VueGrille::defilement, this, [this] {
        if (!m_placementEnCours)
            m_éditeur->hide();
    });
    connect(m_éditeur, &QLineEdit::textChanged, this, &PageReferences::texteÉditeurChangé);
    connect(m_insérer, &QToolButton::clicked, this, [this] {
        m_registre.insèreLigne();
        m_éditeur->setText(QString());
        rafraîchit();
    });
    connect(m_supprimer, &QToolButton::clicked, this, [this] {
        m_registre.supprimeLigne();
        m_éditeur->setText(m_registre.grille().texteCourant());
        rafraîchit();
    });
}

void PageReferences::dispose(int hautRecherche, int hautBoutons, int hauteurGrille)
{
    m_cadreRecherche->move(Px(120), Px(hautRecherche));
    m_insérer->move(m_insérer->x(), Px(hautBoutons));
    m_supprimer->move(m_supprimer->x(), Px(hautBoutons));
    // La grille dans la page, sa barre de défilement entière : la même marge des deux côtés.
    m_vue->resize(std::min(Px(LargeurGrille), width() - 2 * m_vue->x()), Px(hauteurGrille));
    m_avisIllisible->setGeometry(m_vue->geometry());
    if (m_éditeur->isVisible())
        placeÉditeur();
}

void PageReferences::fixeCouleurGrille(qint32 couleur)
{
    Grille& g = m_registre.grille();
    g.couleurFond = couleur;
    for (int l = g.lignesFixes(); l < g.lignes(); ++l)
        for (int c = 0; c < g.colonnes(); ++c)
            g.format(l, c).couleurFond = couleur;
    m_vue->rafraîchit();
}

void PageReferences::registreRechargé()
{
    m_éditeur->hide();
    m_vue->rafraîchit();
}

void PageReferences::fixeRegistreIllisible(const QString& raison)
{
    const bool illisible = !raison.isEmpty();
    m_avisIllisible->setText(raison);
    m_avisIllisible->setVisible(illisible);
    m_vue->setVisible(!illisible);
    if (illisible)
        m_éditeur->hide();
    m_cadreRecherche->setEnabled(!illisible);
    m_insérer->setEnabled(!illisible);
    m_supprimer->setEnabled(!illisible);
}

bool PageReferences::registreIllisible() const
{
    return !m_avisIllisible->isHidden();
}

void PageReferences::texteÉditeurChangé(const QString& texte)
{
    if (m_placementEnCours)
        return;
    bool coupé = false;
    const QString gardé = RegistreÉtudes::TexteDeCase(texte, &coupé);
    if (gardé != texte) {
        const QSignalBlocker bloque(m_éditeur);
        const int curseur = m_éditeur->cursorPosition();
        m_éditeur->setText(gardé);
        m_éditeur->setCursorPosition(std::min(curseur, int(gardé.size())));
    }
    m_registre.grille().fixeTexteCourant(gardé);
    m_vue->rafraîchit();
    if (coupé)
        m_messages.information(
            QStringLiteral("Une case du registre des études admet au plus %1 caractères : le texte tapé ou collé "
                           "a été coupé après le %1e.")
                .arg(MilliersGroupés(QString::number(RegistreÉtudes::LongueurMaxTexte))),
            IcôneMessage::Exclamation, TitreLanceur);
}

void PageReferences::rafraîchit()
{
    m_vue->rafraîchit();
    if (m_éditeur->isVisible())
        placeÉditeur();
}

void PageReferences::entréeOnglet()
{
    m_recherche->setFocus(Qt::OtherFocusReason);
    m_recherche->selectAll();
}

void PageReferences::placeÉditeur()
{
    const QScopedValueRollback garde(m_placementEnCours, true);
    const Grille& g = m_registre.grille();
    m_vue->montreCellule(g.ligneCourante(), g.colonneCourante());
    m_vue->rafraîchit();
    m_éditeur->setText(g.texteCourant());
    if (m_vue->placeSurCellule(m_éditeur, g.ligneCourante(), g.colonneCourante()))
        m_éditeur->show();
    else
        m_éditeur->hide();
}

bool PageReferences::toucheÉditeur(CodeTouche touche)
{
    // Le texte de l'éditeur est déjà dans la cellule courante (à chaque changement).
    switch (touche) {
    case CodeTouche::Échap:
        m_éditeur->hide();
        return true;
    case CodeTouche::Entrée:
        m_registre.entrée();
        placeÉditeur();
        m_éditeur->selectAll();
        return true;
    case CodeTouche::Gauche:
    case CodeTouche::Haut:
    case CodeTouche::Droite:
    case CodeTouche::Bas:
        if (!m_registre.flèche(touche))
            return false; // au bord : la flèche reste au texte
        placeÉditeur();
        m_éditeur->selectAll();
        return true;
    default:
        return false;
    }
}

bool PageReferences::eventFilter(QObject* objet, QEvent* événement)
{
    if (objet == m_éditeur) {
        if (événement->type() == QEvent::KeyPress) {
            const auto* touche = static_cast<QKeyEvent*>(événement);
            // Tab passe à la cellule suivante, comme Entrée, et Majuscule + Tab à la
            // précédente : Tab ne quitte pas le registre.
            if ((touche->key() == Qt::Key_Tab || touche->key() == Qt::Key_Backtab)
                && !(touche->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                const bool arrière =
                    touche->key() == Qt::Key_Backtab || touche->modifiers().testFlag(Qt::ShiftModifier);
                if (m_registre.tabulation(arrière)) {
                    placeÉditeur();
                    m_éditeur->selectAll();
                }
                return true;
            }
            return toucheÉditeur(CodeToucheDeQt(*touche));
        }
        if (événement->type() == QEvent::FocusIn)
            m_éditeur->selectAll();
        return false;
    }
    if (objet == m_recherche && événement->type() == QEvent::KeyRelease && !registreIllisible()) {
        auto* touche = static_cast<QKeyEvent*>(événement);
        if (touche->isAutoRepeat())
            return false;
        const bool trouvé = m_registre.recherche(CodeToucheDeQt(*touche), m_recherche->text());
        m_vue->rafraîchit();
        if (trouvé)
            placeÉditeur(); // le focus reste dans la zone de recherche
    }
    return false;
}
