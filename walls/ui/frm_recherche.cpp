#include "walls/ui/frm_recherche.h"

#include "core/contraste.h"
#include "core/surface_dessin.h"
#include "core/ui/couleur_qt.h"
#include "core/ui/elements_entiers.h"
#include "core/messages.h"
#include "core/ui/genre_fenetre.h"
#include "core/ui/messages_qt.h"
#include "core/ui/touches_dialogue.h"
#include "walls/arbre_parois.h"
#include "walls/feuille_u.h"
#include "walls/ui/frm_coefficient_u_calcul.h"

#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>

namespace {

int px(double twips)
{
    return qRound(twips / TwipsParPixel);
}

} // namespace

Frm_Recherche::Frm_Recherche(FeuilleU& feuille, std::function<void()> valide, std::function<void()> vidéo,
                             Messages* messages, QWidget* parent)
    : QDialog(parent)
    , m_feuille(feuille)
    , m_avant(feuille.grille)
    , m_arbre(std::make_unique<ArbreParois>(feuille))
    , m_valide(std::move(valide))
    , m_aideVidéo(std::move(vidéo))
    , m_messages(messages)
{
    if (!m_messages) {
        m_boîtes = std::make_unique<MessagesQt>(this);
        m_messages = m_boîtes.get();
    }
    construit();
    m_arbre->Form_Load();
    QPalette palette = m_aide->palette();
    palette.setColor(QPalette::Base, CouleurQt(feuille.CouleurInterface));
    m_aide->setPalette(palette);
    remplit();
}

Frm_Recherche::~Frm_Recherche() = default;

void Frm_Recherche::construit()
{
    setObjectName(QStringLiteral("Frm_Recherche"));
    setWindowTitle(QStringLiteral(" Recherche"));
    DonneGenre(*this, {CadreFenêtre::OutilRedimensionnable});
    setModal(true);
    resize(px(7155), px(6990));

    m_vue = new QTreeWidget(this);
    m_vue->setObjectName(QStringLiteral("TreeView1"));
    m_vue->setHeaderHidden(true);
    m_vue->setColumnCount(1);
    // Les noms des parois se lisent entiers, jamais coupés : deux vitrages qui ne diffèrent
    // qu'en leur milieu se distinguent. Trop longs pour l'arbre, ils passent à la ligne.
    MontreÉlémentsEntiers(*m_vue);
    // Une case changée, par un clic ou par Espace, suit un seul chemin : le nœud noté, la
    // coche répandue dans l'arbre et la marque posée ou ôtée sur la feuille, où « Valider »
    // la prend. Espace, qui ne fait pas de clic, marquait sans cela la case et non la
    // feuille.
    connect(m_vue, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* é, int) {
        if (!m_remplissage)
            caseChangée(é);
    });
    connect(m_vue, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* é, int) {
        const int i = indiceDe(é);
        if (i <= 0)
            return;
        // Un clic sur une case a déjà tout fait (changement de case) ; un clic sur un
        // libellé note son nœud et y applique la coche qu'il montre.
        if (m_arbre->IndiceNoeud != i || m_arbre->sélection != i)
            m_arbre->TreeView1_NodeClick(i);
        m_arbre->TreeView1_Click();
        actualise();
        emit feuilleChangee();
    });

    m_aide = new QPlainTextEdit(this);
    m_aide->setObjectName(QStringLiteral("Text1"));
    m_aide->setReadOnly(true);
    m_aide->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    m_valider = new QPushButton(QStringLiteral("Valider"), this);
    m_valider->setObjectName(QStringLiteral("Command1"));
    m_valider->setToolTip(QStringLiteral("Validation de la sélection."));
    m_valider->setAutoDefault(false);
    // Entrée, hors d'un bouton, valide la sélection.
    m_valider->setDefault(true);
    connect(m_valider, &QPushButton::clicked, this, [this] {
        // Sans paroi cochée, rien ne serait pris : le refus le dit, et la personne coche
        // dans l'arbre, où le focus revient.
        if (m_arbre->aucuneParoiCochée()) {
            m_messages->information(ArbreParois::RefusSansParoiCochée(), IcôneMessage::Exclamation,
                                    QStringLiteral("Vestrane."));
            m_vue->setFocus(Qt::OtherFocusReason);
            return;
        }
        if (m_valide)
            m_valide();
        accept();
    });
    m_créer = new QPushButton(QStringLiteral("Créer une nouvelle paroi"), this);
    m_créer->setObjectName(QStringLiteral("Command2"));
    m_créer->setToolTip(QStringLiteral("Retour à la feuille de création de paroi."));
    m_créer->setAutoDefault(false);
    // Retour à la feuille, les marques gardées.
    connect(m_créer, &QPushButton::clicked, this, [this] { QDialog::reject(); });
    m_vidéo = new QToolButton(this);
    m_vidéo->setObjectName(QStringLiteral("Command3"));
    m_vidéo->setIcon(IcôneBoutonFeuilleU(3));
    m_vidéo->setToolTip(QStringLiteral("Vidéo d'aide"));
    m_vidéo->setVisible(bool(m_aideVidéo));
    connect(m_vidéo, &QToolButton::clicked, this, [this] {
        if (m_aideVidéo)
            m_aideVidéo();
        m_vue->setFocus(Qt::OtherFocusReason);
    });
    EntréeAppuieLeBouton(*this);
}

void Frm_Recherche::caseChangée(QTreeWidgetItem* é)
{
    const int i = indiceDe(é);
    const bool coché = é->checkState(0) == Qt::Checked;
    if (i <= 0 || coché == m_arbre->nœud(i).coché)
        return;
    m_arbre->TreeView1_NodeCheck(i, coché);
    m_arbre->TreeView1_Click();
    actualise();
    emit feuilleChangee();
}

void Frm_Recherche::reject()
{
    m_feuille.grille = m_avant;
    emit feuilleChangee();
    QDialog::reject();
}

int Frm_Recherche::indiceDe(QTreeWidgetItem* é) const
{
    return int(m_éléments.indexOf(é)) + 1;
}

QTreeWidgetItem* Frm_Recherche::élément(int indice) const
{
    return indice >= 1 && indice <= m_éléments.size() ? m_éléments.at(indice - 1) : nullptr;
}

void Frm_Recherche::remplit()
{
    m_remplissage = true;
    m_vue->clear();
    m_éléments.clear();
    const ArbreParois& a = *m_arbre;
    for (int i = 1; i <= a.nombre(); ++i)
        m_éléments.append(new QTreeWidgetItem);
    std::function<void(int, QTreeWidgetItem*)> place = [&](int indice, QTreeWidgetItem* parent) {
        for (int e : a.enfants(indice)) {
            QTreeWidgetItem* é = m_éléments.at(e - 1);
            parent->addChild(é);
            place(e, é);
        }
    };
    QTreeWidgetItem* racine = m_éléments.first();
    m_vue->addTopLevelItem(racine);
    place(1, racine);
    // Tous les groupes ouverts sur leurs parois.
    for (QTreeWidgetItem* é : m_éléments)
        é->setExpanded(true);
    m_remplissage = false;
    actualise();
    if (QTreeWidgetItem* s = élément(a.sélection))
        m_vue->setCurrentItem(s);
    m_aide->setPlainText(QString(a.TexteAide).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void Frm_Recherche::actualise()
{
    m_remplissage = true;
    const ArbreParois& a = *m_arbre;
    for (int i = 1; i <= a.nombre(); ++i) {
        QTreeWidgetItem* é = m_éléments.at(i - 1);
        const NœudArbreParois& n = a.nœud(i);
        é->setText(0, n.texte);
        é->setFlags(é->flags() | Qt::ItemIsUserCheckable);
        é->setCheckState(0, n.coché ? Qt::Checked : Qt::Unchecked);
        // Le rouge d'une paroi choisie, assombri juste assez pour se lire sur le fond de
        // l'arbre.
        if (n.couleurTexte)
            é->setForeground(0, CouleurQt(CouleurLisible(
                                    *n.couleurTexte, m_vue->palette().color(QPalette::Base).rgb() & 0xFFFFFFu)));
        else
            é->setForeground(0, palette().color(QPalette::Text));
    }
    if (QTreeWidgetItem* s = élément(a.sélection); s && m_vue->currentItem() != s)
        m_vue->setCurrentItem(s);
    m_remplissage = false;
}

int Frm_Recherche::largeurVoulue() const
{
    // 7275 twips au moins ; plus, jusqu'à la largeur de l'écran, pour que chaque nom tienne
    // sur une ligne (au-delà, il passe à la ligne).
    int noms = 0;
    for (QTreeWidgetItemIterator it(m_vue); *it; ++it) {
        const QModelIndex i = m_vue->indexFromItem(*it);
        int profondeur = 0;
        for (QModelIndex p = i.parent(); p.isValid(); p = p.parent())
            ++profondeur;
        QStyleOptionViewItem option;
        option.initFrom(m_vue);
        option.widget = m_vue;
        option.font = m_vue->font();
        option.fontMetrics = m_vue->fontMetrics();
        option.decorationSize = m_vue->iconSize();
        const int retrait = m_vue->indentation() * (profondeur + (m_vue->rootIsDecorated() ? 1 : 0));
        noms = std::max(noms, retrait + m_vue->itemDelegate()->sizeHint(option, i).width());
    }
    const int barre = m_vue->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_vue);
    // Ce que la fenêtre met autour de l'arbre : 240 twips, et son cadre.
    const int voulue = noms + barre + 2 * m_vue->frameWidth() + px(240);
    const QMargins cadre = MargesCadre(*this);
    const int écran = ZoneUtile(*this).width() - cadre.left() - cadre.right();
    return std::max(px(7275), std::min(voulue, écran));
}

void Frm_Recherche::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    // Largeur fixe, celle des noms ; les contrôles suivent la hauteur.
    const int H = height();
    const int L = largeurVoulue();
    if (width() != L)
        resize(L, H);
    m_vue->setGeometry(0, px(60), L - px(240), std::max(H - px(1800), px(600)));
    m_aide->setGeometry(px(60), H - px(1695), L - px(240), px(705));
    m_valider->setGeometry(px(120), H - px(915), px(3480), px(400));
    m_créer->setGeometry(px(3630), H - px(915), px(3080), px(400));
    m_vidéo->setGeometry(L - px(555), H - px(915), px(400), px(400));
}

void Frm_Recherche::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Centrée en largeur, le haut du cadre à 100 twips du haut de l'écran.
    PlaceEnHautAuCentre(*this, px(100));
    // Le clavier commence sur la ligne mise en évidence : les flèches s'y déplacent, Espace
    // coche ce qu'on voit.
    if (!e->spontaneous())
        FocusDOuverture(*m_vue);
}
