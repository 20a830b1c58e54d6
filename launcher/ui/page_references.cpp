#include "launcher/ui/page_references.h"

#include "core/messages.h"
#include "core/nombres.h"
#include "core/ui/editeur_en_place.h"
#include "core/ui/evenements_qt.h"
#include "core/ui/invite_lisible.h"
#include "core/ui/vue_grille.h"
#include "launcher/tuiles.h"
#include "launcher/ui/images_lanceur.h"
#include "launcher/ui/twips.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QToolButton>

#include <algorithm>

namespace {

// La largeur de la grille des références quand la page la permet (twips).
constexpr int LargeurGrille = 9255;

// Ce que la zone de recherche dit quand elle ne trouve rien.
QString AvisRecherche(IssueRecherche issue, CodeTouche touche)
{
    switch (issue) {
    case IssueRecherche::Introuvable:
        return QStringLiteral("Aucune étude ne contient ce texte.");
    case IssueRecherche::AucuneAutre:
        return touche == CodeTouche::Haut ? QStringLiteral("Pas d'autre étude plus haut.")
                                          : QStringLiteral("Pas d'autre étude plus bas.");
    default:
        return {};
    }
}

} // namespace

PageReferences::PageReferences(RegistreÉtudes& registre, Messages& messages, QWidget* parent)
    : QWidget(parent), m_registre(registre), m_messages(messages)
{
    m_vue = new VueGrille(&m_registre.grille(), this);
    m_vue->setGeometry(PxRect(120, 480, LargeurGrille, 3000));
    m_vue->fixeDéfilementMolette(true);

    // L'éditeur ne prend le clavier que par un clic ou quand la page l'ouvre : Tab depuis
    // la zone de recherche mène à la grille.
    m_éditeur = new QLineEdit(m_vue);
    m_éditeur->setFrame(false);
    m_éditeur->setFocusPolicy(Qt::ClickFocus);
    m_éditeur->hide();
    // Tab, Majuscule + Tab ou un clic ailleurs : le texte tapé est validé ; Tab passe à la
    // case suivante, Majuscule + Tab à la précédente.
    ÉditeurEnPlace::QuandQuitté(*m_éditeur, [this](ÉditeurEnPlace::Sortie sortie) {
        valideÉdition();
        if (sortie == ÉditeurEnPlace::Sortie::AutreContrôle || !m_registre.ligneChoisie())
            return;
        if (m_registre.tabulation(sortie == ÉditeurEnPlace::Sortie::MajTab))
            ouvreÉditeur(Ouverture::ValeurChoisie);
    });
    // Le filtre de la page après ceux de l'éditeur en place (le dernier posé passe le
    // premier) : un clic sur la part de l'éditeur qui déborde sur les cases de droite va à
    // ces cases avant que l'éditeur ne le prenne pour lui.
    ÉditeurEnPlace::MontreValeur(*m_éditeur, QString());
    m_éditeur->installEventFilter(this);
    // Le filtre de la grille après la création de son éditeur : l'arrivée de cet enfant passe
    // déjà par lui.
    m_vue->installEventFilter(this);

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
    m_recherche->setGeometry(PxRect(120, 240, 4335, 300));
    m_recherche->installEventFilter(this);
    // À côté de la zone, ce que la recherche n'a pas trouvé.
    m_avisRecherche = new QLabel(m_cadreRecherche);
    m_avisRecherche->setGeometry(PxRect(4575, 240, 3000, 300));
    m_avisRecherche->setTextFormat(Qt::PlainText);

    m_insérer = new QToolButton(this);
    m_insérer->setIcon(IcôneInsérerLigne());
    m_insérer->setToolTip(QStringLiteral("Insérer une ligne"));
    m_insérer->setGeometry(PxRect(7935, 0, 495, 495));
    m_supprimer = new QToolButton(this);
    m_supprimer->setIcon(IcôneSupprimerLigne());
    m_supprimer->setToolTip(QStringLiteral("supprimer une ligne"));
    m_supprimer->setGeometry(PxRect(8550, 0, 495, 495));
    // Les boutons prennent le clavier par Tab seulement, pas par un clic : une espace tapée
    // dans la recherche ou dans une cellule après un clic sur eux n'insère ni ne supprime
    // rien. Entrée les presse, comme l'espace.
    for (QToolButton* bouton : {m_insérer, m_supprimer}) {
        bouton->setFocusPolicy(Qt::TabFocus);
        bouton->setAccessibleName(bouton->toolTip());
        bouton->installEventFilter(this);
    }
    const QList<QWidget*> ordre = ordreClavier();
    for (qsizetype i = 1; i < ordre.size(); ++i)
        QWidget::setTabOrder(ordre[i - 1], ordre[i]);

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
        if (m_registre.ligneChoisie())
            ouvreÉditeur(Ouverture::ValeurChoisie);
    });
    connect(m_vue, &VueGrille::celluleChangee, this, [this](int, int) { rafraîchit(); });
    // La grille défile : le texte tapé est validé, l'éditeur se cache et rend le clavier à
    // la grille.
    connect(m_vue, &VueGrille::defilement, this, [this] {
        if (m_placementEnCours)
            return;
        const bool avaitLeClavier = m_éditeur->hasFocus();
        valideÉdition();
        masqueÉditeur();
        if (avaitLeClavier)
            m_vue->setFocus(Qt::OtherFocusReason);
    });
    // Sur la grille, une lettre ouvre l'éditeur sur elle, l'espace sur la valeur de la case.
    connect(m_vue, &VueGrille::caractereTape, this, [this](const QString& texte) {
        if (registreIllisible() || m_éditeur->hasFocus())
            return;
        choisitLigneMontrée();
        if (texte == QStringLiteral(" "))
            ouvreÉditeur(Ouverture::ValeurChoisie);
        else
            ouvreÉditeur(Ouverture::Frappe, texte);
    });
    connect(m_éditeur, &QLineEdit::textChanged, this, &PageReferences::texteÉditeurChangé);
    connect(m_insérer, &QToolButton::clicked, this, &PageReferences::insère);
    connect(m_supprimer, &QToolButton::clicked, this, &PageReferences::supprime);
    rafraîchit();
}

void PageReferences::dispose(int hautRecherche, int hautBoutons, int hauteurGrille)
{
    m_cadreRecherche->move(Px(120), Px(hautRecherche));
    m_insérer->move(m_insérer->x(), Px(hautBoutons));
    m_supprimer->move(m_supprimer->x(), Px(hautBoutons));
    // La grille dans la page, sa barre de défilement entière : la même marge des deux côtés.
    m_vue->resize(std::min(Px(LargeurGrille), width() - 2 * m_vue->x()), Px(hauteurGrille));
    m_avisIllisible->setGeometry(m_vue->geometry());
    if (m_éditeur->isVisible()) {
        const QScopedValueRollback garde(m_placementEnCours, true);
        if (!poseÉditeur()) {
            valideÉdition();
            masqueÉditeur();
        }
    }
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
    masqueÉditeur();
    m_avisRecherche->clear();
    rafraîchit();
}

void PageReferences::registreAccordé()
{
    // Les études d'un autre lanceur sont venues dans la grille : l'éditeur reste sur sa
    // ligne, à sa place dans la vue (`RegistreÉtudes::remplaceLignes`), son texte et son
    // curseur gardés. Sa ligne partie (l'étude supprimée par l'autre lanceur), rien n'est
    // plus choisi, et ce qui serait tapé ensuite ne va dans aucune étude : le clavier passe
    // à la zone de recherche.
    if (m_édition && !m_registre.ligneChoisie()) {
        // Le clavier part avant que l'éditeur ne se cache : caché avec le clavier, il le
        // donnerait au contrôle suivant, la grille, où une frappe ouvrirait une case.
        if (window()->focusWidget() == m_éditeur)
            m_recherche->setFocus(Qt::OtherFocusReason);
        masqueÉditeur();
    } else if (m_édition && m_éditeur->isVisible()) {
        const QScopedValueRollback garde(m_placementEnCours, true);
        const Grille& g = m_registre.grille();
        // L'autre lanceur a changé le texte de la case que la personne n'a pas touché :
        // l'éditeur montre le texte d'aujourd'hui, choisi entier, et Échap y revient. Un
        // texte tapé ici reste (la grille le tient, l'accord l'a gardé).
        if (m_éditeur->text() != g.texteCourant()) {
            const QSignalBlocker bloque(m_éditeur);
            m_texteOuvert = g.texteCourant();
            ÉditeurEnPlace::MontreValeur(*m_éditeur, m_texteOuvert);
        }
        m_vue->montreCellule(g.ligneCourante(), g.colonneCourante());
        if (!poseÉditeur())
            masqueÉditeur();
    }
    rafraîchit();
}

void PageReferences::fixeRegistreIllisible(const QString& raison)
{
    const bool illisible = !raison.isEmpty();
    m_avisIllisible->setText(raison);
    m_avisIllisible->setVisible(illisible);
    m_vue->setVisible(!illisible);
    if (illisible)
        masqueÉditeur();
    m_cadreRecherche->setEnabled(!illisible);
    rafraîchit();
}

bool PageReferences::registreIllisible() const
{
    return !m_avisIllisible->isHidden();
}

bool PageReferences::éditionEnCours() const
{
    return m_édition && m_registre.ligneChoisie() && m_registre.grille().texteCourant() != m_texteOuvert;
}

void PageReferences::valideÉdition()
{
    if (!éditionEnCours())
        return;
    m_texteOuvert = m_registre.grille().texteCourant();
    emit changementValide();
}

void PageReferences::abandonneÉdition()
{
    if (!m_édition)
        return;
    if (m_registre.ligneChoisie())
        m_registre.grille().fixeTexteCourant(m_texteOuvert);
    masqueÉditeur();
    rafraîchit();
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
    ajusteLargeurÉditeur();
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
    const bool illisible = registreIllisible();
    m_insérer->setEnabled(!illisible);
    // Supprimer n'agit que sur la ligne que la personne a choisie.
    m_supprimer->setEnabled(!illisible && m_registre.ligneChoisie());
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
    if (!m_registre.ligneChoisie()) {
        masqueÉditeur();
        return;
    }
    m_vue->montreCellule(g.ligneCourante(), g.colonneCourante());
    m_vue->rafraîchit();
    m_texteOuvert = g.texteCourant();
    ÉditeurEnPlace::MontreValeur(*m_éditeur, m_texteOuvert);
    m_édition = poseÉditeur();
    m_éditeur->setVisible(m_édition);
}

bool PageReferences::poseÉditeur()
{
    const Grille& g = m_registre.grille();
    if (!m_vue->placeSurCellule(m_éditeur, g.ligneCourante(), g.colonneCourante()))
        return false;
    ajusteLargeurÉditeur();
    return true;
}

void PageReferences::ajusteLargeurÉditeur()
{
    // Le texte entier, jusqu'au bord droit de la grille : l'éditeur déborde sur les cases
    // de droite quand sa case est trop étroite, comme dans un tableur.
    const Grille& g = m_registre.grille();
    const QRect cellule = m_vue->rectangleCellule(g.ligneCourante(), g.colonneCourante());
    if (cellule.isEmpty())
        return;
    constexpr int MargesTexte = 6; // les marges du texte dans la boîte, et le curseur
    const int voulue = m_éditeur->fontMetrics().horizontalAdvance(m_éditeur->text()) + MargesTexte;
    const int bord = m_vue->zoneCellules().right() + 1 - cellule.left();
    m_éditeur->resize(std::max(cellule.width(), std::min(voulue, bord)), cellule.height());
}

void PageReferences::masqueÉditeur()
{
    m_édition = false;
    m_éditeur->hide();
}

void PageReferences::ouvreÉditeur(Ouverture ouverture, const QString& frappe)
{
    placeÉditeur();
    if (!m_édition)
        return;
    m_éditeur->setFocus(Qt::OtherFocusReason);
    switch (ouverture) {
    case Ouverture::ValeurChoisie:
        ÉditeurEnPlace::MontreValeur(*m_éditeur, m_texteOuvert);
        break;
    case Ouverture::FinDeValeur:
        ÉditeurEnPlace::MontreCurseurÀLaFin(*m_éditeur, m_texteOuvert);
        break;
    case Ouverture::Frappe:
        // Le caractère remplace la valeur de la case, comme dans un tableur.
        m_éditeur->setText(frappe);
        ÉditeurEnPlace::MontreCurseurÀLaFin(*m_éditeur, m_éditeur->text());
        break;
    }
    rafraîchit();
}

void PageReferences::choisitLigneMontrée()
{
    if (m_registre.ligneChoisie())
        return;
    Grille& g = m_registre.grille();
    g.fixeCellule(std::max(1, g.ligneHaut()), 0);
    rafraîchit();
}

void PageReferences::insère()
{
    if (registreIllisible())
        return;
    valideÉdition();
    m_registre.insèreLigne();
    m_avisRecherche->clear();
    // La ligne insérée prend le clavier.
    ouvreÉditeur(Ouverture::ValeurChoisie);
}

void PageReferences::supprime()
{
    if (registreIllisible())
        return;
    valideÉdition();
    if (!m_registre.ligneChoisie())
        return;
    const int ligne = m_registre.grille().ligneCourante();
    const bool étude = !m_registre.ligneBlanche(ligne);
    // Une ligne blanche ne tient rien : elle part sans question. Une étude, après une question
    // dont Entrée ne supprime rien.
    if (étude
        && m_messages.affiche(QStringLiteral("Supprimer l'étude « %1 » du registre des études ?")
                                  .arg(m_registre.nomÉtude(ligne)),
                              BoutonsMessage::OuiNonDéfautNon, IcôneMessage::Question, TitreLanceur)
            != RéponseMessage::Oui)
        return;
    m_registre.supprimeLigne();
    masqueÉditeur();
    m_vue->setFocus(Qt::OtherFocusReason);
    rafraîchit();
    if (étude)
        emit changementValide();
}

bool PageReferences::toucheÉditeur(CodeTouche touche)
{
    // Le texte de l'éditeur est déjà dans la cellule courante (à chaque changement).
    switch (touche) {
    case CodeTouche::Échap:
        abandonneÉdition();
        m_vue->setFocus(Qt::OtherFocusReason);
        return true;
    case CodeTouche::Entrée:
        valideÉdition();
        if (m_registre.ligneChoisie()) {
            m_registre.entrée();
            ouvreÉditeur(Ouverture::ValeurChoisie);
        }
        return true;
    case CodeTouche::Haut:
    case CodeTouche::Bas:
        valideÉdition();
        if (m_registre.flèche(touche))
            ouvreÉditeur(Ouverture::ValeurChoisie);
        return true;
    default:
        // Les flèches vers la gauche et vers la droite, et les autres touches, au texte.
        return false;
    }
}

bool PageReferences::toucheGrille(const QKeyEvent& touche)
{
    if (registreIllisible())
        return false;
    switch (touche.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F2:
    case Qt::Key_Backspace: {
        choisitLigneMontrée();
        ouvreÉditeur(touche.key() == Qt::Key_F2 || touche.key() == Qt::Key_Backspace ? Ouverture::FinDeValeur
                                                                                  : Ouverture::ValeurChoisie);
        return true;
    }
    case Qt::Key_Insert:
        // Inser : « Insérer une ligne », comme le bouton.
        if (touche.modifiers() != Qt::NoModifier)
            return false;
        insère();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // Sans ligne choisie, la touche montre d'abord la case où le clavier agira.
        if (m_registre.ligneChoisie())
            return false;
        choisitLigneMontrée();
        return true;
    default:
        return false;
    }
}

void PageReferences::rechercheRelâchée(const QKeyEvent& touche)
{
    const CodeTouche code = CodeToucheDeQt(touche);
    const IssueRecherche issue = m_registre.recherche(code, m_recherche->text());
    switch (issue) {
    case IssueRecherche::Trouvée:
    case IssueRecherche::Déplacée:
        placeÉditeur(); // le focus reste dans la zone de recherche
        m_avisRecherche->clear();
        break;
    case IssueRecherche::Introuvable:
        masqueÉditeur();
        m_avisRecherche->setText(AvisRecherche(issue, code));
        break;
    case IssueRecherche::AucuneAutre:
        m_avisRecherche->setText(AvisRecherche(issue, code));
        break;
    case IssueRecherche::Rien:
        if (m_recherche->text().isEmpty())
            m_avisRecherche->clear();
        break;
    }
    rafraîchit();
}

bool PageReferences::clicSurDébord(const QMouseEvent& souris)
{
    // L'éditeur d'un long texte déborde sur les cases de droite : ce qui y est montré est
    // le texte de sa case, mais un clic là vise la case qui est dessous, que la personne
    // voit dans sa colonne. Il finit l'édition (le texte validé) et choisit cette case,
    // comme un clic sur la grille.
    if (souris.button() != Qt::LeftButton)
        return false;
    const Grille& g = m_registre.grille();
    const QPoint point = m_éditeur->mapTo(m_vue, souris.position().toPoint());
    if (m_vue->rectangleCellule(g.ligneCourante(), g.colonneCourante()).contains(point))
        return false;
    int ligne = -1, colonne = -1;
    if (!m_vue->celluleEn(point, &ligne, &colonne))
        return false;
    // L'appui passe à la grille, qui prend le clavier (l'édition est validée, l'éditeur se
    // retire) et rend la case pointée courante ; l'éditeur s'y ouvre aussitôt, comme au
    // relâchement d'un clic sur la grille.
    QMouseEvent appui(QEvent::MouseButtonPress, QPointF(point), souris.globalPosition(), souris.button(),
                      souris.buttons(), souris.modifiers(), souris.pointingDevice());
    QApplication::sendEvent(m_vue, &appui);
    if (m_registre.ligneChoisie() && g.ligneCourante() == ligne && g.colonneCourante() == colonne)
        ouvreÉditeur(Ouverture::ValeurChoisie);
    return true;
}

QList<QWidget*> PageReferences::ordreClavier() const
{
    return {m_insérer, m_supprimer, m_recherche, m_vue};
}

bool PageReferences::eventFilter(QObject* objet, QEvent* événement)
{
    if ((objet == m_insérer || objet == m_supprimer) && événement->type() == QEvent::KeyPress) {
        const auto* touche = static_cast<QKeyEvent*>(événement);
        if (touche->key() != Qt::Key_Return && touche->key() != Qt::Key_Enter)
            return false;
        if (!touche->isAutoRepeat())
            static_cast<QToolButton*>(objet)->click();
        return true;
    }
    if (objet == m_éditeur && événement->type() == QEvent::KeyPress)
        return toucheÉditeur(CodeToucheDeQt(*static_cast<QKeyEvent*>(événement)));
    if (objet == m_éditeur
        && (événement->type() == QEvent::MouseButtonPress || événement->type() == QEvent::MouseButtonDblClick))
        return clicSurDébord(*static_cast<QMouseEvent*>(événement));
    if (objet == m_vue) {
        // Une touche que l'éditeur laisse (page précédente, page suivante…) remonte à la
        // grille : elle ne déplace pas la cellule sous l'éditeur.
        if (événement->type() == QEvent::KeyPress && m_éditeur->hasFocus())
            return true;
        if (événement->type() == QEvent::KeyPress)
            return toucheGrille(*static_cast<QKeyEvent*>(événement));
        // La grille prend le clavier : le cadre de la cellule courante montre où il agit,
        // et l'éditeur laissé sur une case (par une recherche, un clic ailleurs) se retire.
        // Atteinte par Tab sans ligne choisie, la grille choisit la première case de la
        // ligne du haut.
        if (événement->type() == QEvent::FocusIn && !registreIllisible()) {
            if (m_édition && !m_éditeur->hasFocus()) {
                valideÉdition();
                masqueÉditeur();
            }
            const Qt::FocusReason raison = static_cast<QFocusEvent*>(événement)->reason();
            if (raison == Qt::TabFocusReason || raison == Qt::BacktabFocusReason)
                choisitLigneMontrée();
        }
        return false;
    }
    if (objet == m_recherche && événement->type() == QEvent::KeyRelease && !registreIllisible()) {
        // Tab, qui emmène le clavier ailleurs, ne cherche rien.
        const auto* touche = static_cast<QKeyEvent*>(événement);
        if (!touche->isAutoRepeat() && touche->key() != Qt::Key_Tab && touche->key() != Qt::Key_Backtab)
            rechercheRelâchée(*touche);
    }
    return false;
}
