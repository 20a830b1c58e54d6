#include "components/ui/frm_composants.h"

#include "components/catalogue_composants.h"
#include "components/champs_composants.h"
#include "components/feuille_suivie.h"
#include "components/ui/frm_lame_air_resistance.h"
#include "core/surface_dessin.h"
#include "core/ui/boite_nombre.h"
#include "core/ui/fermeture_fenetre.h"
#include "core/ui/genre_fenetre.h"
#include "core/ui/infobulle_element_coupe.h"
#include "core/ui/invite_lisible.h"
#include "core/ui/saisie_fichier.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>
#include <QTreeWidget>

namespace {

int px(double twips)
{
    return qRound(twips / TwipsParPixel);
}

double twips(int pixels)
{
    return pixels * TwipsParPixel;
}

constexpr int LargeurFenêtre = 13410;
constexpr int HauteurFenêtre = 9180;
constexpr int GaucheLégendes = 7560;
// Haut du panneau des lames d'air, et l'écart qu'il laisse au-dessus des boutons du bas.
constexpr int HautPanneauLameAir = 380;
constexpr int EcartPanneauBoutons = 60;

QIcon icôneVidéo()
{
    QPixmap image(20, 20);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF triangle;
    triangle << QPointF(6, 4) << QPointF(16, 10) << QPointF(6, 16);
    p.setBrush(QColor(30, 90, 170));
    p.setPen(Qt::NoPen);
    p.drawPolygon(triangle);
    return QIcon(image);
}

// Aspect « affichage » (comme une étiquette) ou « saisie » d'une case de valeur.
void aspect(QWidget* boîte, bool saisie)
{
    if (auto* ligne = qobject_cast<QLineEdit*>(boîte)) {
        ligne->setReadOnly(!saisie);
        ligne->setFrame(saisie);
    } else if (auto* texte = qobject_cast<QPlainTextEdit*>(boîte)) {
        texte->setReadOnly(!saisie);
        texte->setFrameShape(saisie ? QFrame::StyledPanel : QFrame::NoFrame);
    }
    QPalette p = boîte->palette();
    p.setColor(QPalette::Base, saisie ? boîte->palette().color(QPalette::Window).lighter(200)
                                      : boîte->palette().color(QPalette::Button));
    if (saisie)
        p.setColor(QPalette::Base, Qt::white);
    boîte->setPalette(p);
    boîte->setAutoFillBackground(true);
}

// Une case de texte du catalogue (`CaseComposant`), pour le refus de ce que ses fichiers ne
// tiennent pas : un caractère hors de Windows-1252, et les suites « $$$ » et « $" » (le
// fichier d'un composant, comme la feuille des parois où va son nom, écrit le guillemet
// « $$$ »).
SaisiePourFichier SaisieDuCatalogue(int c)
{
    const QString catalogue = QStringLiteral("le catalogue des composants");
    const QString titre = QStringLiteral("Vestrane");
    switch (c) {
    case CaseComposant::Catégorie:
        return {QStringLiteral("la catégorie du composant"), catalogue, titre, true};
    case CaseComposant::Variété:
        return {QStringLiteral("la variété du composant"), catalogue, titre, true};
    case CaseComposant::Composant:
        return {QStringLiteral("le nom du composant"),
                QStringLiteral("le catalogue des composants (et la bibliothèque des parois)"), titre, true};
    case CaseComposant::Commentaire:
        return {QStringLiteral("le commentaire du composant"), QStringLiteral("le fichier du composant"), titre, true};
    default:
        return {QStringLiteral("les références du composant"), catalogue, titre, true};
    }
}

} // namespace

Frm_Composants::Frm_Composants(PortFeuilleU& feuille, Messages& messages, const QString& dossier, QWidget* parent)
    : QDialog(parent)
    , m_feuille(std::make_unique<FeuilleSuivie>(feuille))
    , m_logique(std::make_unique<CatalogueComposants>(dossier, *m_feuille, messages))
    , m_messages(messages)
{
    construit();
    m_logique->Form_Load();
    dispose();
    actualise();
}

Frm_Composants::~Frm_Composants()
{
    if (m_panneau)
        m_panneau->détache();
}

void Frm_Composants::construit()
{
    setObjectName(QStringLiteral("frm_Composants"));
    setWindowTitle(QStringLiteral("Catalogue des composants de parois."));
    setModal(true);
    setFixedSize(px(LargeurFenêtre), px(HauteurFenêtre));
    DonneGenre(*this, {CadreFenêtre::DialogueFixe, OuvertureFenêtre::CentréeChaqueFois});

    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("TreeViewCtl"));
    m_tree->setHeaderHidden(true);
    m_tree->setColumnCount(1);
    m_tree->setSortingEnabled(false);
    MontreTextesCoupésEnInfobulle(*m_tree);
    connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* e) { clicNœud(e); });
    // Les flèches du clavier choisissent un nœud sans le prendre (Entrée le prend).
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* e) {
        if (e)
            m_logique->sélectionne(e->data(0, Qt::UserRole).toInt());
    });
    connect(m_tree, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem* e) { m_logique->développe(e->data(0, Qt::UserRole).toInt(), true); });
    connect(m_tree, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem* e) { m_logique->développe(e->data(0, Qt::UserRole).toInt(), false); });

    // La boîte de recherche, vide : « Rechercher » n'y est qu'une invite, qui s'efface à la
    // frappe et n'est jamais cherchée.
    m_text2 = new QLineEdit(this);
    m_text2->setObjectName(QStringLiteral("Text2"));
    m_text2->setPlaceholderText(QStringLiteral("Rechercher"));
    RendInviteLisible(*m_text2);
    m_text2->setToolTip(QStringLiteral("Texte à rechercher dans les noms de l'arbre."));
    connect(m_text2, &QLineEdit::textChanged, this, [this](const QString& t) {
        m_logique->Text2_Change(t);
        actualise();
    });
    // Entrée dans la recherche prend le nœud trouvé, comme un clic.
    connect(m_text2, &QLineEdit::returnPressed, this, &Frm_Composants::prendSélection);
    m_tree->installEventFilter(this);
    m_command5 = new QPushButton(QStringLiteral("-"), this);
    m_command5->setObjectName(QStringLiteral("Command5"));
    m_command5->setToolTip(QStringLiteral("Nom précédent de l'arbre qui contient le texte recherché."));
    m_command5->setAutoDefault(false);
    connect(m_command5, &QPushButton::clicked, this, [this] {
        m_logique->Command5_Click(m_text2->text());
        actualise();
    });
    m_command6 = new QPushButton(QStringLiteral("+"), this);
    m_command6->setObjectName(QStringLiteral("Command6"));
    m_command6->setToolTip(QStringLiteral("Nom suivant de l'arbre qui contient le texte recherché."));
    m_command6->setAutoDefault(false);
    connect(m_command6, &QPushButton::clicked, this, [this] {
        m_logique->Command6_Click(m_text2->text());
        actualise();
    });

    // Légendes et valeurs en 8 points, pour que la plus longue légende laisse la place de sa
    // valeur dans la largeur fixe de la fenêtre.
    QFont petite = font();
    petite.setPointSizeF(8);
    const QStringList légendes = LégendesComposant();
    for (int i = 0; i < CasesComposant; ++i) {
        auto* l = new QLabel(légendes[i], this);
        l->setFont(petite);
        l->setObjectName(QStringLiteral("Label1_%1").arg(i));
        l->move(px(GaucheLégendes), px(120 + 360 * i));
        l->adjustSize();
        l->hide();
        m_label1[std::size_t(i)] = l;
        QWidget* boîte = nullptr;
        if (i < CasesComposant - 1) {
            auto* t = new QLineEdit(this);
            m_text1[std::size_t(i)] = t;
            boîte = t;
            // Une valeur numérique tapée en édition se lit à la fin de sa saisie : refusée,
            // la case reprend la valeur gardée ; acceptée, elle est gardée avec le point.
            if (const ChampNombre* champ = ChampsComposant::DeLaCase(i)) {
                auto* nombre = new BoîteNombre(*t, *champ, m_messages, QStringLiteral("Vestrane"));
                nombre->gardée = [this, i] { return m_logique->valeur(i); };
                nombre->validée = [this, i](const QString& texte) {
                    m_logique->fixeValeur(i, texte);
                    m_valeursCases.at(std::size_t(i)) = texte;
                };
            } else {
                // Les noms et les références vont dans les fichiers du catalogue, le nom du
                // composant aussi dans la feuille des parois : ce qu'ils ne tiennent pas (un
                // caractère, « $$$ ») est refusé dès la frappe.
                RefuseCaractèresHorsFichier(*t, m_messages, SaisieDuCatalogue(i));
            }
        } else {
            m_commentaire = new QPlainTextEdit(this);
            m_commentaire->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            RefuseCaractèresHorsFichier(*m_commentaire, m_messages, SaisieDuCatalogue(CaseComposant::Commentaire));
            boîte = m_commentaire;
        }
        boîte->setObjectName(QStringLiteral("Text1_%1").arg(i));
        boîte->setFont(petite);
        boîte->resize(px(1575), px(285));
        aspect(boîte, false);
        boîte->hide();
    }
    m_label2 = new QLabel(this);
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_label2->setFont(petite);
    m_label2->hide();

    m_command4 = new QPushButton(QStringLiteral("Valider"), this);
    m_command4->setObjectName(QStringLiteral("Command4"));
    m_command4->setToolTip(QStringLiteral("Pour fermer la fenêtre."));
    m_command4->setAutoDefault(false);
    connect(m_command4, &QPushButton::clicked, this, [this] {
        if (!BoîteNombre::TermineToutes(*this))
            return;
        m_logique->Command4_Click();
        actualise();
        accept();
    });
    m_command2 = new QPushButton(QStringLiteral("Supprimer"), this);
    m_command2->setObjectName(QStringLiteral("Command2"));
    m_command2->setToolTip(
        QStringLiteral("Pour supprimer la catégorie, la variété ou le composant sélectionné."));
    m_command2->setAutoDefault(false);
    connect(m_command2, &QPushButton::clicked, this, [this] {
        m_logique->Command2_Click();
        actualise();
    });
    m_command1 = new QPushButton(QStringLiteral("Modifier"), this);
    m_command1->setObjectName(QStringLiteral("Command1"));
    m_command1->setToolTip(QStringLiteral("Pour modifier les caractéristiques ou ajouter un nouveau composant."));
    m_command1->setAutoDefault(false);
    connect(m_command1, &QPushButton::clicked, this, [this] {
        // Un nombre tapé sans Entrée compte ; un nombre refusé garde l'édition ouverte.
        if (!BoîteNombre::TermineToutes(*this))
            return;
        recopieCases();
        m_logique->Command1_Click();
        actualise();
        if (m_logique->état() == ÉtatCatalogue::Édition)
            for (int i = 0; i < CasesComposant; ++i)
                m_casesAvantÉdition.at(std::size_t(i)) = texteCase(i);
        if (m_logique->état() == ÉtatCatalogue::Affichage)
            m_tree->setFocus();
    });
    m_command3 = new QToolButton(this);
    m_command3->setObjectName(QStringLiteral("Command3"));
    m_command3->setIcon(icôneVidéo());
    m_command3->setToolTip(QStringLiteral("Vidéo d'aide."));
    m_command3->resize(px(375), px(375));
    // Aucune vidéo d'aide n'existe pour le catalogue : le bouton, sans action, n'est pas
    // montré.
    m_command3->hide();
}

void Frm_Composants::dispose()
{
    const double largeur = LargeurFenêtre;
    const double hauteur = HauteurFenêtre;
    const double hauteurArbre = hauteur - 1075;
    m_tree->setGeometry(0, 0, px(7455), px(hauteurArbre));
    m_text2->setGeometry(0, px(hauteurArbre + 100), px(7000), px(375));
    m_command5->setGeometry(px(7080), px(hauteurArbre + 100), px(375), px(195));
    m_command6->setGeometry(px(7080), px(hauteurArbre + 100 + 195), px(375), px(195));
    const double haut = hauteur - 980;
    const double largeurBouton = (largeur - 7455 - 675) / 3;
    double gauche = 7455 + 50;
    for (QWidget* b : std::initializer_list<QWidget*>{m_command4, m_command2, m_command1}) {
        b->setGeometry(px(gauche), px(haut), px(largeurBouton), px(375));
        gauche += largeurBouton + 50;
    }
    m_command3->move(px(gauche), px(haut));
}

void Frm_Composants::placeCases()
{
    const bool saisie = m_logique->état() == ÉtatCatalogue::Édition;
    for (int i = 0; i < CasesComposant; ++i) {
        QLabel* l = m_label1[std::size_t(i)];
        l->adjustSize();
        QWidget* boîte = caseValeur(i);
        const double gauche = twips(l->x()) + twips(l->width()) + (i == CasesComposant - 1 ? 80 : 20);
        boîte->move(px(gauche), l->y() - px(20));
        double largeurCase = 1575;
        if (saisie || i == CasesComposant - 1) {
            largeurCase = LargeurFenêtre - gauche - (saisie ? 150 : 150);
        } else {
            m_label2->setFont(boîte->font());
            m_label2->setText(texteCase(i));
            m_label2->adjustSize();
            largeurCase = std::min(twips(m_label2->width()) + 150, LargeurFenêtre - gauche - 150);
        }
        if (i == CasesComposant - 1) {
            const double haut = twips(boîte->y());
            boîte->resize(px(largeurCase), px(std::max(600.0, HauteurFenêtre - 1075 - haut - 450)));
        } else {
            boîte->resize(px(largeurCase), px(315));
        }
        aspect(boîte, saisie);
        if (i < CasesComposant - 1)
            écritCase(i);
    }
}

void Frm_Composants::écritCase(int i)
{
    // Une valeur plus large que la fenêtre ne laisse de place à sa case (une longue
    // référence de norme) se lit par son début : coupée à sa fin, « … » compris, et entière
    // dans l'infobulle de la case. En saisie, la case tient la valeur entière, montrée
    // depuis son début : la forme coupée n'y reste jamais.
    QLineEdit* boîte = m_text1.at(std::size_t(i));
    const QString& entier = m_valeursCases.at(std::size_t(i));
    bool& coupée = m_coupées.at(std::size_t(i));
    if (!boîte->isReadOnly()) {
        if (coupée) {
            boîte->setText(entier);
            boîte->setCursorPosition(0);
            coupée = false;
        }
        boîte->setToolTip(QString());
        return;
    }
    QStyleOptionFrame option;
    option.initFrom(boîte);
    option.lineWidth = boîte->hasFrame() ? boîte->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, boîte) : 0;
    // La case garde deux pixels de marge de chaque côté de son texte.
    const int place = boîte->style()->subElementRect(QStyle::SE_LineEditContents, &option, boîte).width() - 4;
    const QString écrit = boîte->fontMetrics().elidedText(entier, Qt::ElideRight, place);
    if (boîte->text() != écrit)
        boîte->setText(écrit);
    coupée = écrit != entier;
    boîte->setCursorPosition(0);
    boîte->setToolTip(écrit == entier ? QString() : entier);
}

void Frm_Composants::refaitArbre()
{
    const QSignalBlocker bloque(m_tree);
    m_tree->clear();
    const ArbreComposants& a = m_logique->arbre();
    QList<QTreeWidgetItem*> éléments;
    for (int i = 0; i < a.taille(); ++i) {
        const NœudArbre& n = a.nœud(i);
        QTreeWidgetItem* e = n.parent < 0 ? new QTreeWidgetItem(m_tree) : new QTreeWidgetItem(éléments.at(n.parent));
        e->setText(0, a.texteMontré(i));
        e->setData(0, Qt::UserRole, i);
        éléments.append(e);
    }
    m_versionMontrée = m_logique->versionArbre();
}

QTreeWidgetItem* Frm_Composants::élément(int nœud) const
{
    QTreeWidgetItemIterator it(m_tree);
    for (; *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toInt() == nœud)
            return *it;
    return nullptr;
}

void Frm_Composants::actualise()
{
    CatalogueComposants& c = *m_logique;
    if (m_versionMontrée != c.versionArbre())
        refaitArbre();
    {
        const QSignalBlocker bloque(m_tree);
        QTreeWidgetItemIterator it(m_tree);
        for (; *it; ++it) {
            const int i = (*it)->data(0, Qt::UserRole).toInt();
            if ((*it)->isExpanded() != c.arbre().nœud(i).développé)
                (*it)->setExpanded(c.arbre().nœud(i).développé);
        }
        if (QTreeWidgetItem* choisi = élément(c.sélection())) {
            m_tree->setCurrentItem(choisi);
            m_tree->scrollToItem(choisi);
        }
    }

    const QStringList légendes = LégendesComposant();
    if (c.composantMontré()) {
        // En édition, les cases gardent ce que l'utilisateur y tape ; elles ne reprennent les
        // valeurs qu'en affichage et à l'entrée en édition.
        const bool garde = c.état() == ÉtatCatalogue::Édition && m_étatMontré == ÉtatCatalogue::Édition;
        for (int i = 0; i < CasesComposant; ++i) {
            m_label1[std::size_t(i)]->setText(légendes[i]);
            if (!garde)
                fixeTexteCase(i, c.valeur(i));
        }
        placeCases();
        for (int i = 0; i < CasesComposant; ++i) {
            m_label1[std::size_t(i)]->show();
            caseValeur(i)->show();
        }
    } else {
        for (int i = 0; i < CasesComposant; ++i) {
            m_label1[std::size_t(i)]->hide();
            caseValeur(i)->hide();
        }
        m_label1[0]->setText(c.message());
        m_label1[0]->adjustSize();
        m_label1[0]->show();
    }
    m_étatMontré = c.état();
    m_command1->setText(c.état() == ÉtatCatalogue::Affichage ? QStringLiteral("Modifier") : QStringLiteral("Enregistrer"));
    m_command1->setVisible(c.boutonsComposant());
    m_command2->setVisible(c.boutonsComposant());
    m_command4->setVisible(true);

    // Panneau des lames d'air, posé sur la partie droite de la fenêtre, au-dessus de la
    // rangée des boutons : « Valider », « Supprimer » et « Modifier » restent visibles et
    // cliquables à côté du « Valider » du panneau.
    if (c.versionLameAir() != m_versionLameMontrée) {
        if (m_panneau) {
            m_panneau->détache();
            m_panneau->hide();
            m_panneau->deleteLater();
            m_panneau = nullptr;
        }
        m_versionLameMontrée = c.versionLameAir();
        if (c.lameAir()) {
            m_panneau = new Frm_LameAirResistance(*c.lameAir(), HauteurFenêtre, LargeurFenêtre - 6950, this);
            m_panneau->move(px(6950), px(HautPanneauLameAir));
            const int basPanneau = m_command4->y() - px(EcartPanneauBoutons);
            m_panneau->resize(std::min(m_panneau->width(), width() - px(6950)), basPanneau - m_panneau->y());
            connect(m_panneau, &Frm_LameAirResistance::valide, this, &Frm_Composants::valideLameAir);
            m_panneau->show();
            m_panneau->raise();
        }
    } else if (m_panneau) {
        m_panneau->actualise();
    }
}

QPushButton* Frm_Composants::bouton(int numéro) const
{
    switch (numéro) {
    case 1:
        return m_command1;
    case 2:
        return m_command2;
    case 4:
        return m_command4;
    case 5:
        return m_command5;
    case 6:
        return m_command6;
    default:
        return nullptr;
    }
}

QWidget* Frm_Composants::caseValeur(int i) const
{
    if (i == CasesComposant - 1)
        return m_commentaire;
    return m_text1.at(std::size_t(i));
}

QString Frm_Composants::texteCase(int i) const
{
    if (i == CasesComposant - 1)
        return m_commentaire->toPlainText();
    // Une case qui montre sa valeur coupée (en affichage) n'est jamais lue : la valeur est
    // celle gardée.
    const QLineEdit* boîte = m_text1.at(std::size_t(i));
    return boîte->isReadOnly() || m_coupées.at(std::size_t(i)) ? m_valeursCases.at(std::size_t(i)) : boîte->text();
}

void Frm_Composants::fixeTexteCase(int i, const QString& texte)
{
    if (i == CasesComposant - 1) {
        m_commentaire->setPlainText(texte);
        return;
    }
    m_valeursCases.at(std::size_t(i)) = texte;
    m_coupées.at(std::size_t(i)) = false;
    QLineEdit* boîte = m_text1.at(std::size_t(i));
    boîte->setText(texte);
    boîte->setCursorPosition(0);
    écritCase(i);
}

void Frm_Composants::recopieCases()
{
    if (m_logique->état() != ÉtatCatalogue::Édition)
        return;
    for (int i = 0; i < CasesComposant; ++i)
        m_logique->fixeValeur(i, texteCase(i));
}

void Frm_Composants::clicNœud(QTreeWidgetItem* e)
{
    if (!e)
        return;
    m_logique->TreeViewCtl_NodeClick(e->data(0, Qt::UserRole).toInt());
    actualise();
}

void Frm_Composants::valideLameAir()
{
    // « Valider » du panneau : ce qu'il a écrit est gardé, le panneau et le catalogue se
    // déchargent.
    m_logique->fermeLameAir();
    actualise();
    m_àDécharger = true;
    QDialog::reject();
}

bool Frm_Composants::casesChangées() const
{
    if (m_logique->état() != ÉtatCatalogue::Édition)
        return false;
    for (int i = 0; i < CasesComposant; ++i)
        if (texteCase(i) != m_casesAvantÉdition.at(std::size_t(i)))
            return true;
    return false;
}

void Frm_Composants::showEvent(QShowEvent* e)
{
    // Ce que la personne fera dans la feuille depuis le catalogue se défait à partir d'ici.
    m_avant = m_feuille->garde();
    m_feuille->oublie();
    // Rouverte, la fenêtre montre ce que le fichier du composant tient maintenant.
    m_logique->relitSiChangé();
    actualise();
    QDialog::showEvent(e);
}

void Frm_Composants::reject()
{
    // Échap et la case de fermeture : un nombre tapé et pas encore validé n'est pas pris.
    AbandonneSaisiesEnCours(*this);
    const bool modifié = casesChangées();
    if (m_feuille->écrite() || modifié) {
        switch (DemandeSiGarder(m_messages, QStringLiteral("Vestrane"))) {
        case ChoixFermeture::Garder:
            if (modifié) {
                recopieCases();
                const bool enregistré = m_logique->Command1_Click();
                actualise();
                if (!enregistré)
                    return;
            }
            m_logique->fermeLameAir();
            m_àDécharger = true;
            QDialog::reject();
            return;
        case ChoixFermeture::Rester:
            return;
        case ChoixFermeture::Abandonner:
            break;
        }
    }
    // La feuille redevient ce qu'elle était quand le catalogue s'est montré ; le panneau des
    // lames d'air se ferme d'abord, sans rien recalculer après elle.
    m_logique->fermeLameAir();
    if (m_avant)
        m_feuille->remet(*m_avant);
    actualise();
    m_àDécharger = true;
    QDialog::reject();
}

bool Frm_Composants::eventFilter(QObject* objet, QEvent* e)
{
    // Entrée dans l'arbre prend le nœud choisi, comme un clic.
    if (objet == m_tree && e->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(e)->key();
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
            prendSélection();
            return true;
        }
    }
    return QDialog::eventFilter(objet, e);
}

void Frm_Composants::prendSélection()
{
    m_logique->prendSélection();
    actualise();
}
