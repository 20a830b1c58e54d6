#include "openings/ui/frm_uvitrages_1.h"

#include "core/ui/delegue_nombre.h"
#include "core/ui/fermeture_fenetre.h"
#include "core/ui/genre_fenetre.h"
#include "core/ui/saisie_fichier.h"
#include "openings/bibliotheque_pieces.h"
#include "openings/champs_ouvertures.h"
#include "openings/fichier_pieces.h"

#include "core/calcul_expression.h"
#include "core/fichier_partage.h"
#include "core/messages.h"
#include "core/question_fusion.h"
#include "openings/port_bloc_fenetre.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Lignes vides offertes sous les lignes chargées pour les ajouts.
constexpr int LignesAjout = 20;

// La liste au clavier (voir l'en-tête) : Entrée sur la ligne où les flèches ont mené, et
// Espace, la choisissent ; Ctrl + Tab la quitte.
class GrillePièces : public QTableWidget {
public:
    using QTableWidget::QTableWidget;

    // La ligne choisie au clavier, quand elle est remplie.
    std::function<void(int ligne)> choisit;

protected:
    bool event(QEvent* e) override
    {
        // Une ligne atteinte pendant une touche de la liste l'a été au clavier.
        const bool touche = e->type() == QEvent::KeyPress;
        m_auClavier = touche;
        const bool pris = QTableWidget::event(e);
        m_auClavier = false;
        return pris;
    }

    void keyPressEvent(QKeyEvent* e) override
    {
        const Qt::KeyboardModifiers m = e->modifiers() & ~Qt::KeypadModifier;
        const bool tab = e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab;
        if (tab && m.testFlag(Qt::ControlModifier)) {
            QWidget::focusNextPrevChild(e->key() == Qt::Key_Tab && !m.testFlag(Qt::ShiftModifier));
            return;
        }
        if (state() != EditingState && m == Qt::NoModifier) {
            const int ligne = currentRow();
            if (e->key() == Qt::Key_Space) {
                if (ligne >= 0 && choisit)
                    choisit(ligne);
                return;
            }
            // Entrée : la ligne choisie, puis la touche va au bouton « Valider ».
            if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && ligne >= 0 && ligne == m_ligneAuClavier
                && choisit)
                choisit(ligne);
        }
        QTableWidget::keyPressEvent(e);
    }

    void currentChanged(const QModelIndex& courant, const QModelIndex& avant) override
    {
        QTableWidget::currentChanged(courant, avant);
        m_ligneAuClavier = m_auClavier && courant.isValid() ? courant.row() : -1;
    }

private:
    bool m_auClavier = false;
    int m_ligneAuClavier = -1;
};

} // namespace

Frm_UVitrages_1::Frm_UVitrages_1(PortBlocFenêtre& bloc, Messages& messages, const QString& dossier, QWidget* parent)
    : QDialog(parent)
    , m_bloc(bloc)
    , m_messages(messages)
    , m_calculatrice(std::make_unique<CalculatriceExpression>(messages))
    , m_avant(bloc.garde())
{
    if (const auto genre = GenreBibliothèque(bloc.texte(bloc.ligneCourante(), ColonneBloc::Libellé)))
        m_genre = std::make_unique<GenrePièce>(*genre);
    setWindowTitle(QStringLiteral(" Vestrane"));
    setModal(true);
    resize(12405 / 15, 7620 / 15);
    DonneGenre(*this, {CadreFenêtre::DialogueRedimensionnable, OuvertureFenêtre::CentréePremièreFois});
    auto* disposition = new QVBoxLayout(this);
    auto* grille = new GrillePièces(this);
    grille->choisit = [this](int ligne) {
        const QList<QStringList> toutes = lignes();
        if (ligne < toutes.size() && LignePièceRemplie(toutes[ligne]))
            choisit(ligne);
    };
    m_grille = grille;
    m_grille->verticalHeader()->setVisible(false);
    m_grille->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grille->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                              | QAbstractItemView::AnyKeyPressed);
    disposition->addWidget(m_grille, 1);
    auto* bas = new QHBoxLayout;
    m_aide = new QPlainTextEdit(this);
    m_aide->setReadOnly(true);
    // La bande d'aide ne se tape pas : la tabulation va de la liste à « Valider ».
    m_aide->setFocusPolicy(Qt::NoFocus);
    m_aide->setFixedHeight(830 / 15);
    bas->addWidget(m_aide, 1);
    m_valider = new QPushButton(QStringLiteral("Valider"), this);
    m_valider->setFixedSize(1695 / 15, 375 / 15);
    bas->addWidget(m_valider);
    disposition->addLayout(bas);

    if (m_genre) {
        const int colonnes = ColonnesPièces(*m_genre);
        m_grille->setColumnCount(colonnes);
        m_grille->setHorizontalHeaderLabels(TitresPièces(*m_genre).replaceInStrings(QStringLiteral("\r\n"), QStringLiteral("\n")));
        const QList<int> largeurs = LargeursPièces(*m_genre);
        for (int c = 0; c < colonnes; ++c)
            m_grille->setColumnWidth(c, largeurs[c] / 15);
        m_grille->horizontalHeader()->setMinimumHeight(530 / 15);
        m_aide->setPlainText(AidePièces(*m_genre) + QStringLiteral("\r\n"));
        if (*m_genre != GenrePièce::Vitrages) {
            resize(10470 / 15, height());
            m_valider->setToolTip(QStringLiteral("Pour valider la sélection."));
        }
        // Une valeur tapée dans une cellule se garde avec le point (« 1,1 » est 1.1) ou
        // est refusée par un message qui nomme sa colonne : le choix d'une ligne et le
        // fichier ne voient que des nombres, ou des formules qui se calculent.
        const GenrePièce genre = *m_genre;
        m_grille->setItemDelegate(new DéléguéNombres(
            messages, QStringLiteral("Vestrane"), [genre](int, int c) { return ChampsPièces::Colonne(genre, c); },
            m_grille));
        // Le fichier de la bibliothèque s'écrit en Windows-1252 et y écrit le guillemet
        // « $$$ » : un caractère qu'il ne tient pas, et les suites « $$$ » et « $" » qu'il ne
        // relirait pas telles quelles, sont refusés dès la frappe dans une cellule.
        RefuseCaractèresHorsFichier(*m_grille, messages,
                                    {QStringLiteral("une cellule de la bibliothèque"),
                                     QStringLiteral("« %1 »").arg(NomFichierPièces(genre).mid(1)),
                                     QStringLiteral("Vestrane"), true});
        m_chemin = dossier + NomFichierPièces(*m_genre).replace(u'\\', u'/');
        m_fichier = std::make_unique<FichierPartagé>(FichierPièces(m_chemin, genre));
        QString erreur;
        if (!m_fichier->lit(&m_lus, &erreur)) {
            // Ses lignes lisibles se choisissent ; « Valider » ne le remplacera pas.
            m_messages.affiche(erreur, BoutonsMessage::Ok, IcôneMessage::Exclamation, QStringLiteral("Vestrane"));
            m_lus = EnregistrementsPièces(LitBibliothèquePièces(m_chemin, genre), genre);
        }
        const QList<QStringList> lues = LignesPièces(m_lus, genre);
        m_nombreLignes = int(lues.size());
        QList<QStringList> lignes;
        QList<int> origines;
        for (int i : OrdrePièces(lues, colonnes - 1, true)) {
            lignes << lues[i];
            origines << i;
        }
        PointsDécimauxPièces(lignes, colonnes - 1);
        for (int i = 0; i < LignesAjout; ++i) {
            lignes << QStringList();
            origines << -1;
        }
        remplit(lignes, origines);
    }
    connect(m_grille, &QTableWidget::cellClicked, this, [this](int ligne, int) { choisit(ligne); });
    connect(m_grille->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { trie(c); });
    connect(m_valider, &QPushButton::clicked, this, [this] {
        if (enregistre())
            accept();
    });
}

Frm_UVitrages_1::~Frm_UVitrages_1() = default;

void Frm_UVitrages_1::remplit(const QList<QStringList>& lignes, const QList<int>& origines)
{
    const int colonnes = m_grille->columnCount();
    m_grille->setRowCount(int(lignes.size()));
    for (int r = 0; r < lignes.size(); ++r)
        for (int c = 0; c < colonnes; ++c)
            m_grille->setItem(r, c, new QTableWidgetItem(lignes[r].value(c)));
    m_origines = origines;
    m_grille->setCurrentCell(std::min(m_nombreLignes, m_grille->rowCount() - 1), 0);
}

QList<QStringList> Frm_UVitrages_1::lignes() const
{
    QList<QStringList> l;
    for (int r = 0; r < m_grille->rowCount(); ++r) {
        QStringList cellules;
        for (int c = 0; c < m_grille->columnCount(); ++c) {
            const QTableWidgetItem* item = m_grille->item(r, c);
            cellules << (item ? item->text() : QString());
        }
        l << cellules;
    }
    return l;
}

void Frm_UVitrages_1::choisit(int ligne)
{
    const QList<QStringList> toutes = lignes();
    if (ligne < 0 || ligne >= toutes.size())
        return;
    m_choix = true;
    ChoisitPièce(m_bloc, *m_calculatrice, toutes[ligne]);
}

void Frm_UVitrages_1::trie(int colonne)
{
    if (!m_genre)
        return;
    const QList<QStringList> toutes = lignes();
    const QList<QStringList> chargées = toutes.mid(0, m_nombreLignes);
    m_décroissant = !m_décroissant;
    QList<QStringList> triées;
    QList<int> origines;
    for (int i : OrdrePièces(chargées, colonne, m_décroissant)) {
        triées << chargées[i];
        origines << m_origines.value(i, -1);
    }
    PointsDécimauxPièces(triées, colonne);
    // Les lignes tapées sous les lignes chargées restent à leur place.
    remplit(triées + toutes.mid(m_nombreLignes), origines + m_origines.mid(m_nombreLignes));
}

EnregistrementsPartagés Frm_UVitrages_1::enregistrementsMontrés() const
{
    if (!m_genre)
        return {};
    const QList<QStringList> toutes = lignes();
    QList<LignePièceMontrée> montrées;
    montrées.reserve(toutes.size());
    for (int r = 0; r < toutes.size(); ++r)
        montrées << LignePièceMontrée{toutes[r], m_origines.value(r, -1)};
    return EnregistrementsMontrés(montrées, LignesPièces(m_lus, *m_genre), *m_genre);
}

bool Frm_UVitrages_1::changée() const
{
    return m_choix || enregistrementsMontrés() != m_lus;
}

bool Frm_UVitrages_1::enregistre()
{
    // Les lignes de la bibliothèque telles qu'elles ont été lues, seulement montrées dans
    // un autre ordre : rien n'est écrit.
    if (!m_genre)
        return true;
    const EnregistrementsPartagés ici = enregistrementsMontrés();
    if (ici == m_lus)
        return true;
    const FichierPartagé::Issue issue =
        m_fichier->enregistre(ici, QuestionConflitParMessages(m_messages, MotsConflitPièces(*m_genre)));
    if (!issue.réussi) {
        m_messages.affiche(QStringLiteral("La bibliothèque n'a pas pu être enregistrée.\n") + issue.erreur,
                           BoutonsMessage::Ok, IcôneMessage::Critique, QStringLiteral("Vestrane"));
        return false;
    }
    return true;
}

void Frm_UVitrages_1::reject()
{
    // Échap et la case de fermeture : une cellule en cours de saisie n'est pas prise.
    AbandonneSaisiesEnCours(*this);
    if (changée()) {
        switch (DemandeSiGarder(m_messages, QStringLiteral("Vestrane"))) {
        case ChoixFermeture::Garder:
            if (enregistre())
                accept();
            return;
        case ChoixFermeture::Rester:
            return;
        case ChoixFermeture::Abandonner:
            break;
        }
    }
    if (m_avant)
        m_bloc.remet(*m_avant);
    QDialog::reject();
}
