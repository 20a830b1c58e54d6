#include "openings/ui/frm_ponts_thermiques.h"

#include "core/dossier_programme.h"
#include "core/messages.h"
#include "core/nombres.h"
#include "core/ui/boite_nombre.h"
#include "core/ui/delegue_nombre.h"
#include "core/ui/fermeture_fenetre.h"
#include "core/ui/genre_fenetre.h"
#include "core/ui/infobulle_element_coupe.h"
#include "core/ui/saisie_fichier.h"
#include "openings/arbre_ponts.h"
#include "openings/champs_ouvertures.h"
#include "openings/etude_ouvertures.h"
#include "openings/ponts_choisis.h"
#include "openings/table_pont.h"
#include "openings/table_pont_partagee.h"

#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString Titre = QStringLiteral("Vestrane.");

QTableWidget* nouvelleGrille(QWidget* parent)
{
    auto* g = new QTableWidget(parent);
    g->horizontalHeader()->setVisible(false);
    g->verticalHeader()->setVisible(false);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->horizontalHeader()->setDefaultSectionSize(1380 / 15);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return g;
}

void remplitGrille(QTableWidget* g, const QList<QStringList>& cellules, int colonnes)
{
    const QSignalBlocker bloque(g);
    g->setRowCount(int(cellules.size()));
    g->setColumnCount(colonnes);
    for (int r = 0; r < cellules.size(); ++r)
        for (int c = 0; c < colonnes; ++c) {
            auto* item = new QTableWidgetItem(cellules[r].value(c));
            item->setTextAlignment(Qt::AlignCenter);
            g->setItem(r, c, item);
        }
    g->setFixedHeight(g->rowHeight(0) * std::max(1, g->rowCount()) + 4);
}

QList<QStringList> litGrille(const QTableWidget* g)
{
    QList<QStringList> l;
    for (int r = 0; r < g->rowCount(); ++r) {
        QStringList ligne;
        for (int c = 0; c < g->columnCount(); ++c)
            ligne << (g->item(r, c) ? g->item(r, c)->text() : QString());
        l << ligne;
    }
    return l;
}

// Ce que tient une case de texte de la table, pour le refus de ce que son fichier ne tient
// pas : un caractère hors de Windows-1252, et les suites « $$$ » et « $" » (le fichier écrit
// le guillemet « $$$ »).
SaisiePourFichier SaisieDeLaTable(const QString& boîte)
{
    return {boîte, QStringLiteral("le fichier de la table du pont"), Titre, true};
}

void montre(const QList<QWidget*>& ligne, bool oui)
{
    for (QWidget* w : ligne)
        w->setVisible(oui);
}

} // namespace

Frm_PontsThermiques::Frm_PontsThermiques(ÉtudeOuvertures& ouvertures, Messages& messages, const QString& racine,
                                         const QString& dessins, Couleur séparation, QWidget* parent)
    : QDialog(parent)
    , m_ouvertures(ouvertures)
    , m_messages(messages)
    , m_racine(racine)
    , m_dessins(dessins)
    , m_séparation(séparation)
    , m_arbre(std::make_unique<ArbrePonts>())
    , m_table(std::make_unique<TablePont>())
{
    construit();
    construitArbre();
    m_panneau->setVisible(false);
}

Frm_PontsThermiques::~Frm_PontsThermiques() = default;

void Frm_PontsThermiques::construit()
{
    setWindowTitle(QStringLiteral(" Vestrane - Ponts Thermiques"));
    setModal(true);
    resize(16365 / 15, 8835 / 15);
    DonneGenre(*this, {CadreFenêtre::DialogueRedimensionnable, OuvertureFenêtre::CentréePremièreFois});
    auto* principal = new QHBoxLayout(this);
    m_vueArbre = new QTreeWidget(this);
    m_vueArbre->setHeaderHidden(true);
    m_vueArbre->setMinimumWidth(5595 / 15);
    MontreTextesCoupésEnInfobulle(*m_vueArbre);
    principal->addWidget(m_vueArbre);
    // L'élément en surbrillance est toujours le pont montré à droite, et celui que
    // « Valider » retient : les flèches du clavier montrent la table qu'elles atteignent
    // (un dossier ne montre aucune table) ; un clic sur un dossier, comme la barre de
    // défilement, va à la table la plus proche dans le sens du déplacement, qui prend la
    // surbrillance.
    // Le pont montré suit l'élément courant une fois l'événement qui l'a changé traité (un
    // clic change l'élément courant avant d'être fini).
    connect(m_vueArbre, &QTreeWidget::currentItemChanged, this, &Frm_PontsThermiques::montreÉlémentCourant,
            Qt::QueuedConnection);
    connect(m_vueArbre, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        if (!item)
            return;
        // Un dossier montre la table la plus proche dans le sens du déplacement.
        int nœud = item->data(0, Qt::UserRole).toInt();
        if (!m_arbre->estTable(nœud)) {
            int dernier = m_ouvertures.DernierIndexNoeud;
            nœud = m_arbre->marcheVersTable(nœud, dernier);
            m_ouvertures.DernierIndexNoeud = dernier;
        }
        // La table cliquée est déjà montrée par le changement d'élément courant.
        if (nœud != m_nœud || !m_panneau->isVisible())
            ouvreNœud(nœud);
    });

    m_panneau = new QWidget(this);
    principal->addWidget(m_panneau, 1);
    auto* droite = new QVBoxLayout(m_panneau);
    auto* haut = new QHBoxLayout;
    auto* classement = new QFormLayout;
    const char* const libellés[] = {"Isolation :", "Pont ther. :", "Paroi :", "Type :", "Référence :"};
    for (int i = 0; i < 13; ++i) {
        auto* boîte = new QLineEdit(m_panneau);
        boîte->setReadOnly(true);
        boîte->setFrame(false);
        m_noms << boîte;
        if (i < 5)
            classement->addRow(QString::fromUtf8(libellés[i]), boîte);
    }
    haut->addLayout(classement, 1);
    auto* colonneImage = new QVBoxLayout;
    m_image = new QLabel(m_panneau);
    m_image->setFixedSize(4035 / 15, 2535 / 15);
    m_image->setAlignment(Qt::AlignCenter);
    colonneImage->addWidget(m_image);
    m_défilement = new QScrollBar(Qt::Horizontal, m_panneau);
    colonneImage->addWidget(m_défilement);
    haut->addLayout(colonneImage);
    droite->addLayout(haut);
    connect(m_défilement, &QScrollBar::valueChanged, this, [this](int v) {
        int dernier = m_ouvertures.DernierIndexNoeud;
        const int nœud = m_arbre->marcheVersTable(v, dernier);
        m_ouvertures.DernierIndexNoeud = dernier;
        ouvreNœud(nœud);
    });

    auto* référence = new QHBoxLayout;
    for (const char* bulle : {"Entrez la référence du tableau", "Entrez le nombre de colonnes fixes",
                              "Entrez le nombre de lignes fixes"}) {
        auto* boîte = new QLineEdit(m_panneau);
        boîte->setToolTip(QString::fromUtf8(bulle));
        boîte->setFrame(false);
        boîte->setReadOnly(true);
        m_tableau << boîte;
        référence->addWidget(boîte, m_tableau.size() == 1 ? 4 : 1);
    }
    auto* bornes = new QLabel(QStringLiteral("Extrapolation et interpolation possible pour "), m_panneau);
    auto* à = new QLabel(QStringLiteral("à"), m_panneau);
    référence->addWidget(bornes);
    référence->addWidget(m_noms[TablePont::BorneBasse]);
    référence->addWidget(à);
    référence->addWidget(m_noms[TablePont::BorneHaute]);
    m_ligneBornes = {bornes, m_noms[TablePont::BorneBasse], à, m_noms[TablePont::BorneHaute]};
    droite->addLayout(référence);
    // En édition, un nombre de colonnes (1 à 9) ou de lignes (1 à 6) qui se lit donne au
    // tableau sa nouvelle taille ; un autre nombre (« 12 », « 0 », « 2,5 ») est refusé par un
    // message à la fin de la saisie, la case reprenant la taille d'avant.
    for (int i : {1, 2}) {
        auto* b = new BoîteNombre(*m_tableau[i], i == 1 ? ChampsPonts::Colonnes() : ChampsPonts::Lignes(), m_messages,
                                  Titre);
        b->gardée = [this, i] { return m_table->tableau[std::size_t(i)]; };
        b->frappe = [this, i](const QString& texte) {
            if (!m_édition)
                return;
            m_table->tableau[std::size_t(i)] = texte;
            dimensionneGrilles();
        };
    }
    // Les bornes de validité, en édition : des nombres, ou rien.
    for (int i : {int(TablePont::BorneBasse), int(TablePont::BorneHaute)}) {
        auto* b = new BoîteNombre(*m_noms[i], ChampsPonts::Borne(i == TablePont::BorneHaute), m_messages, Titre);
        b->gardée = [this, i] { return m_table->noms[std::size_t(i)]; };
        b->frappe = [this, i](const QString& texte) { m_table->noms[std::size_t(i)] = texte; };
    }

    auto* tableau = new QGridLayout;
    tableau->setSpacing(0);
    m_coin = new QLineEdit(m_panneau);
    m_coin->setReadOnly(true);
    m_coin->setFixedWidth(1380 / 15);
    m_plages = nouvelleGrille(m_panneau);
    m_plages->setFixedWidth(1380 / 15 + 4);
    m_colonnes = nouvelleGrille(m_panneau);
    m_valeurs = nouvelleGrille(m_panneau);
    tableau->addWidget(m_coin, 0, 0);
    tableau->addWidget(m_colonnes, 0, 1);
    tableau->addWidget(m_plages, 1, 0, Qt::AlignTop);
    tableau->addWidget(m_valeurs, 1, 1, Qt::AlignTop);
    droite->addLayout(tableau);
    for (QTableWidget* g : {m_plages, m_colonnes, m_valeurs})
        connect(g, &QTableWidget::itemChanged, this, [this] {
            if (!m_remplissage)
                recalcule();
        });
    // Tout ce qui se tape en texte dans la table va dans son fichier, écrit en Windows-1252 :
    // un caractère qu'il ne tient pas est refusé dès la frappe. Les noms du classement et de
    // la référence sont aussi ceux de ses dossiers et de son fichier.
    const char* const cases[] = {"la case « Isolation »", "la case « Pont ther. »", "la case « Paroi »",
                                 "la case « Type »",      "la case « Référence »"};
    for (int i = 0; i < 13; ++i) {
        if (BoîteNombre::De(m_noms[i]))
            continue;
        RefuseCaractèresHorsFichier(*m_noms[i], m_messages,
                                    SaisieDeLaTable(i <= TablePont::Référence ? QString::fromUtf8(cases[i])
                                                                              : QStringLiteral("un libellé des données")));
    }
    RefuseCaractèresHorsFichier(*m_tableau[0], m_messages, SaisieDeLaTable(QStringLiteral("la référence du tableau")));
    RefuseCaractèresHorsFichier(*m_coin, m_messages, SaisieDeLaTable(QStringLiteral("le nom de la grandeur des lignes")));
    for (QTableWidget* g : {m_plages, m_colonnes, m_valeurs})
        RefuseCaractèresHorsFichier(*g, m_messages, SaisieDeLaTable(QStringLiteral("une cellule du tableau")));
    // Les cellules de nombres des tableaux, en édition : les bornes des plages, les valeurs
    // de la grandeur des colonnes, les ψ.
    m_plages->setItemDelegate(
        new DéléguéNombres(m_messages, Titre, [](int, int c) { return ChampsPonts::BornePlage(c); }, m_plages));
    m_colonnes->setItemDelegate(
        new DéléguéNombres(m_messages, Titre, [](int l, int) { return ChampsPonts::ValeurColonne(l); }, m_colonnes));
    m_valeurs->setItemDelegate(new DéléguéNombres(
        m_messages, Titre, [](int, int) { return std::optional<ChampNombre>(ChampsPonts::Psi()); }, m_valeurs));

    auto* bas = new QHBoxLayout;
    auto* données = new QGridLayout;
    auto* cadreDonnées = new QLabel(QStringLiteral("Données :"), m_panneau);
    données->addWidget(cadreDonnées, 0, 0, 1, 2);
    for (int i = 0; i < 3; ++i) {
        auto* boîte = new QLineEdit(m_panneau);
        boîte->setAlignment(Qt::AlignRight);
        boîte->setFixedWidth(525 / 15);
        m_données << boîte;
        QLineEdit* libellé = m_noms[7 + i];
        libellé->setAlignment(Qt::AlignRight);
        données->addWidget(libellé, i + 1, 0);
        données->addWidget(boîte, i + 1, 1);
        // Une donnée qui se lit (« 17,5 ») est gardée avec le point et ψ suit ; une autre
        // est refusée à la fin de la saisie : ψ et le pont retenu ne la voient jamais.
        auto* b = new BoîteNombre(*boîte, ChampsPonts::Donnée(i, {}), m_messages, Titre);
        b->gardée = [this, i] { return m_table->données[std::size_t(i)]; };
        b->frappe = [this, i](const QString& texte) {
            m_table->données[std::size_t(i)] = texte;
            recalcule();
        };
    }
    m_ligneLignes = {m_noms[7], m_données[0]};
    m_ligneColonnes = {m_noms[8], m_données[1]};
    m_ligneTroisième = {m_noms[9], m_données[2]};
    m_psi = new QLineEdit(m_panneau);
    m_psi->setReadOnly(true);
    m_psi->setAlignment(Qt::AlignRight);
    m_psi->setFixedWidth(525 / 15);
    // La ligne du résultat dit ce qu'il est : « ψ », le libellé que la table garde (« = »),
    // la valeur et son unité. Le symbole et l'unité ne sont que montrés : le fichier de la
    // table garde son libellé tel quel.
    auto* ligneRésultat = new QHBoxLayout;
    ligneRésultat->setContentsMargins(0, 0, 0, 0);
    ligneRésultat->setSpacing(2);
    ligneRésultat->addStretch();
    m_symbolePsi = new QLabel(QStringLiteral("ψ"), m_panneau);
    m_symbolePsi->setToolTip(QStringLiteral("Coefficient de transmission thermique linéique du pont"));
    ligneRésultat->addWidget(m_symbolePsi);
    ligneRésultat->addWidget(m_noms[10]);
    // Le libellé du résultat à la largeur de son texte, contre le symbole.
    connect(m_noms[10], &QLineEdit::textChanged, this, [this](const QString& texte) {
        QLineEdit* libellé = m_noms[10];
        // Les marges de la boîte et son cadre en édition : 2 + 2 pixels de chaque côté.
        const QMargins marges = libellé->textMargins() + libellé->contentsMargins();
        libellé->setFixedWidth(libellé->fontMetrics().horizontalAdvance(texte.isEmpty() ? QStringLiteral(" = ") : texte)
                               + marges.left() + marges.right() + 10);
    });
    m_noms[10]->setText(TablePont().noms[10]);
    données->addLayout(ligneRésultat, 4, 0);
    données->addWidget(m_psi, 4, 1);
    m_unitéPsi = new QLabel(QStringLiteral("W/(m·K)"), m_panneau);
    données->addWidget(m_unitéPsi, 4, 2);
    m_noms[11]->setVisible(false);
    m_noms[12]->setVisible(false);
    bas->addLayout(données);
    auto* colonneDescription = new QVBoxLayout;
    colonneDescription->addWidget(new QLabel(QStringLiteral("Description :"), m_panneau));
    m_description = new QPlainTextEdit(m_panneau);
    m_description->setReadOnly(true);
    RefuseCaractèresHorsFichier(*m_description, m_messages, SaisieDeLaTable(QStringLiteral("la description du pont")));
    colonneDescription->addWidget(m_description);
    bas->addLayout(colonneDescription, 1);
    droite->addLayout(bas);

    auto* boutons = new QHBoxLayout;
    for (const char* texte : {"Valider", "Modifier", "Supprimer"}) {
        auto* b = new QPushButton(QString::fromUtf8(texte), m_panneau);
        m_boutons << b;
        boutons->addWidget(b);
    }
    droite->addLayout(boutons);
    connect(m_boutons[0], &QPushButton::clicked, this, [this] { valide(); });
    connect(m_boutons[1], &QPushButton::clicked, this, [this] { modifie(); });
    connect(m_boutons[2], &QPushButton::clicked, this, [this] { supprime(); });
}

void Frm_PontsThermiques::construitArbre()
{
    m_arbre->construit(m_racine);
    // L'arbre refait, aucune table n'est encore montrée.
    const QSignalBlocker bloqueArbre(m_vueArbre);
    m_vueArbre->clear();
    QList<QTreeWidgetItem*> items;
    for (int i = 0; i < m_arbre->taille(); ++i) {
        const NœudPont& n = m_arbre->nœuds()[i];
        auto* item = n.parent < 0 ? new QTreeWidgetItem(m_vueArbre) : new QTreeWidgetItem(items[n.parent]);
        item->setText(0, n.texte);
        item->setData(0, Qt::UserRole, i);
        items << item;
    }
    m_vueArbre->collapseAll();
    if (!items.isEmpty())
        items.first()->setExpanded(true);
    if (items.size() > 1)
        m_vueArbre->setCurrentItem(items[1]);
    const QSignalBlocker bloque(m_défilement);
    m_défilement->setRange(0, std::max(0, m_arbre->taille() - 1));
    m_vueArbre->setEnabled(true);
}

int Frm_PontsThermiques::nœudCourant() const
{
    return m_nœud;
}

void Frm_PontsThermiques::metEnSurbrillance(int nœud)
{
    if (QTreeWidgetItem* courant = m_vueArbre->currentItem(); courant && courant->data(0, Qt::UserRole).toInt() == nœud)
        return;
    const QSignalBlocker bloque(m_vueArbre);
    QTreeWidgetItemIterator it(m_vueArbre);
    for (; *it; ++it) {
        if ((*it)->data(0, Qt::UserRole).toInt() == nœud) {
            m_vueArbre->setCurrentItem(*it);
            m_vueArbre->scrollToItem(*it);
            return;
        }
    }
}

void Frm_PontsThermiques::montreÉlémentCourant()
{
    QTreeWidgetItem* item = m_vueArbre->currentItem();
    if (!item || m_édition)
        return;
    const int nœud = item->data(0, Qt::UserRole).toInt();
    if (nœud == m_nœud && (m_panneau->isVisible() || !m_arbre->estTable(nœud)))
        return;
    if (m_arbre->estTable(nœud)) {
        m_ouvertures.DernierIndexNoeud = nœud;
        ouvreNœud(nœud);
    } else {
        montreDossier(nœud);
    }
}

void Frm_PontsThermiques::montreDossier(int nœud)
{
    // Un dossier n'est pas un pont : rien n'est montré, rien ne peut être retenu.
    m_nœud = nœud;
    {
        const QSignalBlocker bloque(m_défilement);
        m_défilement->setValue(nœud);
    }
    m_panneau->setVisible(false);
}

void Frm_PontsThermiques::ouvreNœud(int nœud)
{
    if (nœud < 0 || nœud >= m_arbre->taille())
        return;
    m_nœud = nœud;
    {
        const QSignalBlocker bloque(m_défilement);
        m_défilement->setValue(nœud);
    }
    metEnSurbrillance(nœud);
    // La racine ne se supprime jamais.
    m_boutons[2]->setEnabled(nœud > 0 && !m_édition);
    if (!m_arbre->estTable(nœud)) {
        m_panneau->setVisible(false);
        return;
    }
    TablePont lue;
    QString erreur;
    const QString fichier = m_arbre->cheminSansExtension(nœud) + QStringLiteral(".txt");
    // Le fichier lu devient la base de ce que la fenêtre y changera.
    auto partagée = std::make_unique<TablePontPartagée>(fichier);
    bool complète = false;
    const bool lisible = partagée->lit(&lue, &complète, &erreur);
    if (!complète && lisible)
        erreur = QStringLiteral("La table du pont thermique est incomplète.");
    if (!complète && m_édition) {
        // En édition, une table illisible ne remplace pas celle qui est en cours.
        m_messages.affiche(QStringLiteral("Cette table ne peut pas être lue : ") + erreur, BoutonsMessage::Ok,
                           IcôneMessage::Critique, Titre);
        return;
    }
    *m_table = lue;
    // Un fichier qui ne se lit pas n'a pas de base : son enregistrement le nommera, sans
    // jamais l'écrire.
    m_partagée = lisible ? std::move(partagée) : nullptr;
    m_panneau->setVisible(true);
    if (!complète) {
        m_table->tableau[1] = QStringLiteral("3");
        m_table->tableau[2] = QStringLiteral("3");
        m_table->dimensionne();
        montreTable();
        modifie();
        return;
    }
    montreTable();
    // Une valeur du fichier qui ne se lit pas (un fichier ajouté ou retouché à la main) ne
    // compte dans aucun calcul, et la lecture la nomme.
    const QString illisibles = MessageValeursIllisiblesPont(fichier, lue, ValeursIllisiblesTablePont(lue));
    if (!illisibles.isEmpty())
        m_messages.affiche(illisibles, BoutonsMessage::Ok, IcôneMessage::Critique, Titre);
}

void Frm_PontsThermiques::montreTable()
{
    m_remplissage = true;
    TablePont& t = *m_table;
    t.dimensionne();
    // Une case où l'on tape un nombre garde ce qu'on y tape.
    const auto écrit = [](QLineEdit* boîte, const QString& texte) {
        if (BoîteNombre* b = BoîteNombre::De(boîte))
            b->montre(texte);
        else
            boîte->setText(texte);
    };
    for (int i = 0; i < 13; ++i)
        écrit(m_noms[i], t.noms[std::size_t(i)]);
    for (int i = 0; i < 3; ++i) {
        écrit(m_tableau[i], t.tableau[std::size_t(i)]);
        écrit(m_données[i], t.données[std::size_t(i)]);
    }
    m_coin->setText(t.coin);
    remplitGrille(m_plages, t.plages, 3);
    remplitGrille(m_colonnes, t.colonnes, t.M());
    remplitGrille(m_valeurs, t.valeurs, t.M());
    m_plages->setColumnWidth(0, 345 / 15);
    m_plages->setColumnWidth(1, 690 / 15);
    m_plages->setColumnWidth(2, 345 / 15);
    m_description->setPlainText(t.description);
    // Les lignes de données : un libellé par grandeur nommée.
    const QString nomColonnes = t.colonnes[0].value(t.M() - 1);
    for (int i = 0; i < 3; ++i)
        BoîteNombre::De(m_données[i])->changeChamp(ChampsPonts::Donnée(i, t.noms[std::size_t(7 + i)]));
    if (!t.coin.trimmed().isEmpty())
        m_noms[7]->setText(t.coin + QStringLiteral(" = "));
    if (!nomColonnes.trimmed().isEmpty())
        m_noms[8]->setText(nomColonnes + QStringLiteral(" = "));
    montre(m_ligneLignes, m_édition || !t.coin.trimmed().isEmpty());
    montre(m_ligneColonnes, m_édition || !nomColonnes.trimmed().isEmpty());
    montre(m_ligneTroisième, m_édition || !t.données[2].trimmed().isEmpty());
    montre(m_ligneBornes,
           m_édition || (!t.noms[TablePont::BorneBasse].trimmed().isEmpty() && !t.noms[TablePont::BorneHaute].trimmed().isEmpty()));
    m_tableau[0]->setVisible(true);
    m_tableau[1]->setVisible(m_édition);
    m_tableau[2]->setVisible(m_édition);
    if (const auto image = CheminImagePont(m_dessins, t.noms[TablePont::Référence]); image && QFileInfo(*image).isFile())
        m_image->setPixmap(QPixmap(*image).scaled(m_image->size(), Qt::KeepAspectRatio));
    m_remplissage = false;
    recalcule();
}

void Frm_PontsThermiques::litTableDesCases()
{
    TablePont& t = *m_table;
    // Les nombres tapés (données, taille du tableau, bornes de validité) sont déjà dans la
    // table, tels que leur case les a lus : le texte d'une case pendant sa saisie n'y entre
    // pas.
    for (int i = 0; i < 13; ++i)
        if (!BoîteNombre::De(m_noms[i]))
            t.noms[std::size_t(i)] = m_noms[i]->text();
    t.tableau[0] = m_tableau[0]->text();
    t.données[3] = m_psi->text();
    t.coin = m_coin->text();
    t.plages = litGrille(m_plages);
    t.colonnes = litGrille(m_colonnes);
    t.valeurs = litGrille(m_valeurs);
    t.description = m_description->toPlainText();
    t.dimensionne();
}

void Frm_PontsThermiques::dimensionneGrilles()
{
    litTableDesCases();
    m_table->tableau[1] = QString::number(m_table->M());
    m_table->tableau[2] = QString::number(m_table->N());
    m_table->dimensionne();
    montreTable();
}

void Frm_PontsThermiques::recalcule()
{
    if (m_remplissage)
        return;
    const QString nomLignes = m_noms[7]->text(), nomColonnes = m_noms[8]->text();
    litTableDesCases();
    const RésultatPsi r = CalculPontThermique(*m_table);
    m_psi->setText(r.texte);
    m_table->données[3] = r.texte;
    // « Faux » n'a pas d'unité.
    m_unitéPsi->setVisible(EstNombre(r.texte));
    if (r.valeurUnique && !m_édition) {
        montre(m_ligneLignes, false);
        montre(m_ligneColonnes, false);
        montre(m_ligneTroisième, false);
    }
    m_noms[7]->setText(nomLignes);
    m_noms[8]->setText(nomColonnes);
}

void Frm_PontsThermiques::valide()
{
    // Une donnée tapée sans Entrée compte ; une donnée refusée ne retient rien.
    if (!BoîteNombre::TermineToutes(*this))
        return;
    PontValidé p;
    p.référence = m_noms[TablePont::Référence]->text();
    p.pont = m_noms[TablePont::Pont]->text();
    p.psi = m_psi->text();
    p.grandeurLignes = m_données[0]->isVisible();
    p.libelléLignes = m_noms[7]->text();
    p.valeurLignes = m_table->données[0];
    p.libelléColonnes = m_noms[8]->text();
    p.valeurColonnes = m_table->données[1];
    if (!AjoutePontChoisi(m_ouvertures, p, m_séparation)) {
        m_messages.affiche(MessagePsiFaux(), BoutonsMessage::Ok, IcôneMessage::Critique, Titre);
        return;
    }
    m_retenue = p.référence;
    accept();
}

void Frm_PontsThermiques::modifie()
{
    if (!m_édition) {
        m_édition = true;
        m_vueArbre->setEnabled(false);
        m_boutons[1]->setText(QStringLiteral("Enregistrer"));
        m_boutons[2]->setEnabled(false);
        for (QLineEdit* b : m_noms + m_tableau + QList<QLineEdit*>{m_coin}) {
            b->setReadOnly(false);
            b->setFrame(true);
        }
        m_description->setReadOnly(false);
        for (QTableWidget* g : {m_plages, m_colonnes, m_valeurs})
            g->setEditTriggers(QAbstractItemView::AllEditTriggers);
        dimensionneGrilles();
        m_tableAvantÉdition = ContenuTablePont(*m_table);
        return;
    }
    if (!BoîteNombre::TermineToutes(*this))
        return;
    litTableDesCases();
    // Un nom refusé, ou le fichier qui ne se lit pas ou ne s'écrit pas : la table reste en
    // édition, rien de ce qui a été tapé n'est perdu.
    QString étape;
    const std::optional<QString> chemin = DossiersTablePont(m_racine, *m_table, &étape);
    if (!chemin) {
        m_messages.affiche(étape + QStringLiteral("\r\n") + QStringLiteral("Veuillez n'utiliser que des caractères autorisés."),
                           BoutonsMessage::Ok, IcôneMessage::Critique, QStringLiteral("Vestrane"));
        return;
    }
    // La table lue, enregistrée sous ses noms : ce que la fenêtre y a changé, porté sur ce que
    // le fichier tient maintenant. Sous d'autres noms : la table, dans le fichier de ces noms.
    std::unique_ptr<TablePontPartagée> autre;
    if (!m_partagée || QDir::cleanPath(m_partagée->chemin()) != QDir::cleanPath(*chemin))
        autre = std::make_unique<TablePontPartagée>(*chemin);
    TablePontPartagée& fichier = autre ? *autre : *m_partagée;
    const TablePontPartagée::Issue issue =
        fichier.enregistre(*m_table, QuestionConflitParMessages(m_messages, MotsConflitTablePont()));
    if (!issue.réussi) {
        m_messages.affiche(issue.erreur, BoutonsMessage::Ok, IcôneMessage::Critique, QStringLiteral("Vestrane"));
        return;
    }
    if (autre)
        m_partagée = std::move(autre);
    // La table est celle que le fichier tient, les changements de l'autre programme compris.
    if (issue.existe)
        *m_table = issue.table;
    passeEnVue();
    construitArbre();
    m_panneau->setVisible(false);
}

void Frm_PontsThermiques::passeEnVue()
{
    m_édition = false;
    m_boutons[1]->setText(QStringLiteral("Modifier"));
    for (QLineEdit* b : m_noms + m_tableau + QList<QLineEdit*>{m_coin}) {
        b->setReadOnly(true);
        b->setFrame(false);
    }
    m_description->setReadOnly(true);
    for (QTableWidget* g : {m_plages, m_colonnes, m_valeurs})
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void Frm_PontsThermiques::supprime()
{
    const int nœud = nœudCourant();
    if (nœud <= 0 || nœud >= m_arbre->taille())
        return; // ni la racine, ni rien
    const bool table = m_arbre->estTable(nœud);
    const QString chemin = table ? m_arbre->cheminSansExtension(nœud) + QStringLiteral(".txt") : m_arbre->nœuds()[nœud].chemin;
    // Entrée ne détruit rien : « Annuler » est le bouton par défaut.
    if (m_messages.affiche(QuestionSuppressionPont(m_racine, chemin, table), BoutonsMessage::OkAnnulerDéfautAnnuler,
                           IcôneMessage::Aucune, Titre)
        != RéponseMessage::Ok)
        return;
    if (!SupprimeDansBibliothèquePonts(m_racine, chemin))
        m_messages.affiche(QStringLiteral("La suppression n'a pas pu se faire."), BoutonsMessage::Ok,
                           IcôneMessage::Critique, Titre);
    construitArbre();
    m_nœud = -1;
    m_panneau->setVisible(false);
}

void Frm_PontsThermiques::reject()
{
    AbandonneSaisiesEnCours(*this);
    if (m_édition) {
        litTableDesCases();
        if (ContenuTablePont(*m_table) != m_tableAvantÉdition) {
            switch (DemandeSiGarder(m_messages, Titre)) {
            case ChoixFermeture::Garder:
                // « Enregistrer » ; un enregistrement refusé (son message dit pourquoi)
                // laisse la table en édition et la fenêtre ouverte.
                modifie();
                if (m_édition)
                    return;
                break;
            case ChoixFermeture::Rester:
                return;
            case ChoixFermeture::Abandonner:
                break;
            }
        }
    }
    QDialog::reject();
}

QString ChoisitPontThermique(QWidget* parent, ÉtudeOuvertures& ouvertures, Messages& messages, Couleur séparation)
{
    Frm_PontsThermiques fenêtre(ouvertures, messages, DossierProgramme::chemin(QStringLiteral("\\Ponts Thermiques")),
                                DossierProgramme::chemin(QStringLiteral("\\Dessins Ponts Thermiques")), séparation, parent);
    fenêtre.exec();
    return fenêtre.référenceRetenue();
}
