/*
 * Shows the folders of a mounted volume as a tree and the files of one folder as a filtered list,
 * and opens the file picked there. Choosing a volume or a folder leads to montreDossier, which
 * records the folder in m_dossier, then to filtreFichiers, which turns the checked option into
 * m_motifs, then to listeFichiers, which reads the disk. Code that moves the volume box or the
 * tree itself raises m_changementInterne, so that their signals do not start this path again. Key
 * releases in the search field move the current row of the list, and Enter opens that row.
 */
#include "launcher/ui/page_dossiers.h"

#include "core/dossier_programme.h"
#include "core/ordre_francais.h"
#include "core/ui/evenements_qt.h"
#include "core/ui/infobulle_element_coupe.h"
#include "core/ui/invite_lisible.h"
#include "launcher/disposition_lanceur.h"
#include "launcher/ui/twips.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QStorageInfo>
#include <QTreeView>

PageDossiers::PageDossiers(const OuvertureÉtude& ouverture, QWidget* parent)
    : QWidget(parent), m_ouverture(ouverture)
{
    m_volumes = new QComboBox(this);
    m_volumes->setGeometry(PxRect(120, 480, 2030, 315));
    m_volumes->setToolTip(QStringLiteral("Volumes montés"));
    remplitVolumes();

    m_initialiser = new QPushButton(QStringLiteral("Initialiser"), this);
    m_initialiser->setGeometry(PxRect(2160, 480, 855, 300));

    m_modèle = new QFileSystemModel(this);
    m_modèle->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_modèle->setReadOnly(true);
    m_arbre = new QTreeView(this);
    m_arbre->setModel(m_modèle);
    // Column 0 holds the folder name. With four columns in the model, columns 1 to 3 are hidden.
    for (int c = 1; c < m_modèle->columnCount(); ++c)
        m_arbre->hideColumn(c);
    m_arbre->header()->hide();
    // Un long nom de dossier se lit par son début, et entier au survol.
    MontreTextesCoupésEnInfobulle(*m_arbre);
    m_arbre->setGeometry(PxRect(120, 840, 2895, 1000));

    m_cadreFiltre = new QGroupBox(QStringLiteral("Filtre de sélection :"), this);
    m_cadreFiltre->setGeometry(PxRect(120, 0, 2895, 2055));
    // The position in m_options is the FiltreÉtudes value, which option() and filtreFichiers rely
    // on. Tops fall at 240, 540, 840 and so on; a sixth option would end at 240 + 1500 + 270 =
    // 2010, still inside the frame's 2055, and a seventh would not fit.
    for (int i = 0; i < NombreFiltres; ++i) {
        auto* option = new QRadioButton(LégendeFiltre(FiltreÉtudes(i)), m_cadreFiltre);
        option->setGeometry(PxRect(120, 240 + 300 * i, 2655, 270));
        connect(option, &QRadioButton::clicked, this, &PageDossiers::filtreFichiers);
        m_options << option;
    }
    // setChecked does not emit clicked, so nothing is listed yet; the first listing comes with
    // placeAuDémarrage or entréeOnglet.
    m_options.first()->setChecked(true);

    m_fichiers = new QListWidget(this);
    m_fichiers->setGeometry(PxRect(3120, 480, 6100, 3000));
    m_fichiers->setSelectionMode(QAbstractItemView::SingleSelection);
    // Deux longs noms d'études qui ne diffèrent qu'à leur fin se lisent chacun pour
    // lui-même, coupés au bord de la liste, et entiers au survol.
    MontreTextesCoupésEnInfobulle(*m_fichiers);

    m_cadreRecherche = new QGroupBox(QStringLiteral("Recherche :"), this);
    m_cadreRecherche->setGeometry(PxRect(120, 0, 2895, HauteurCadreRechercheFichiers));
    // La zone de recherche, vide : « Texte à rechercher » n'y est qu'une invite, qui s'efface à
    // la frappe et n'est jamais cherchée.
    m_recherche = new QLineEdit(m_cadreRecherche);
    m_recherche->setPlaceholderText(QStringLiteral("Texte à rechercher"));
    RendInviteLisible(*m_recherche);
    m_recherche->setToolTip(QStringLiteral("Entrer le texte à rechercher."));
    m_recherche->setGeometry(PxRect(120, 240, 2655, 300));
    m_recherche->installEventFilter(this);
    // Sous la zone, ce que la recherche n'a pas trouvé.
    m_avisRecherche = new QLabel(m_cadreRecherche);
    m_avisRecherche->setGeometry(PxRect(120, 585, 2655, 390));
    m_avisRecherche->setTextFormat(Qt::PlainText);
    m_avisRecherche->setWordWrap(true);
    m_avisRecherche->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    connect(m_volumes, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!m_changementInterne)
            montreVolume(m_volumes->currentData().toString());
    });
    // The selection model is created by setModel, so this connection has to come after it; another
    // setModel would leave it tied to the old one.
    connect(m_arbre->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) {
                if (!m_changementInterne && index.isValid())
                    montreDossier(m_modèle->filePath(index));
            });
    connect(m_fichiers, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { ouvreEntrée(m_fichiers->row(item)); });
    m_fichiers->installEventFilter(this);
    // Entrée dans la zone de recherche : le fichier trouvé s'ouvre.
    connect(m_recherche, &QLineEdit::returnPressed, this, [this] { ouvreEntrée(entréeChoisie()); });
    // ordreClavier reads the member pointers, so every control must exist by now. Each call links
    // one neighbour to the next, and the pairs have to be linked from first to last.
    const QList<QWidget*> ordre = ordreClavier();
    for (qsizetype i = 1; i < ordre.size(); ++i)
        QWidget::setTabOrder(ordre[i - 1], ordre[i]);
    connect(m_initialiser, &QPushButton::clicked, this, &PageDossiers::initialiserDemande);
}

// Moves the two frames, created at height 0, to their real places. The tree and the list keep
// their widths and take new heights.
void PageDossiers::dispose(int hautRecherche, int hautFiltre, int hauteurDossiers, int hauteurFichiers)
{
    m_cadreRecherche->move(Px(120), Px(hautRecherche));
    m_cadreFiltre->move(Px(120), Px(hautFiltre));
    m_arbre->resize(m_arbre->width(), Px(hauteurDossiers));
    m_fichiers->resize(m_fichiers->width(), Px(hauteurFichiers));
}

void PageDossiers::remplitVolumes()
{
    // clear and addItem change the current index and emit currentIndexChanged. The rollback puts
    // back the earlier value on exit, so guards may be nested. Afterwards the first volume is
    // current, whatever was chosen before.
    const QScopedValueRollback garde(m_changementInterne, true);
    m_volumes->clear();
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady())
            continue;
        // Qt gives the root path as display name when a volume has no name, and the path is then
        // shown once. Otherwise a volume Photos mounted on /media/usb reads "/media/usb [Photos]".
        const QString nom = volume.displayName() == volume.rootPath()
            ? volume.rootPath()
            : QStringLiteral("%1 [%2]").arg(volume.rootPath(), volume.displayName());
        // The bare root path goes in as item data: the volume signal and findData work from it,
        // not from the displayed text.
        m_volumes->addItem(nom, volume.rootPath());
    }
}

void PageDossiers::montreVolume(const QString& racine)
{
    {
        const QScopedValueRollback garde(m_changementInterne, true);
        m_arbre->setRootIndex(m_modèle->setRootPath(racine));
    }
    montreDossier(racine);
}

void PageDossiers::montreDossier(const QString& dossier)
{
    // The cleaned path, for example /a/b for /a/c/../b/, is what the file list and ouvreEntrée use
    // afterwards.
    m_dossier = QDir::cleanPath(dossier);
    {
        const QScopedValueRollback garde(m_changementInterne, true);
        const QModelIndex index = m_modèle->index(m_dossier);
        // A folder the model cannot find leaves the tree where it was, but its files are still
        // listed from m_dossier.
        if (index.isValid()) {
            m_arbre->setCurrentIndex(index);
            m_arbre->scrollTo(index);
        }
    }
    filtreFichiers();
}

void PageDossiers::placeAuDémarrage()
{
    // The result is not checked here: if the folder could not be made, the isDir test at the end
    // falls back to the program folder.
    QDir().mkpath(DossierÉtudes());
    const QString racine = QStorageInfo(DossierProgramme::racine()).rootPath();
    remplitVolumes();
    {
        const QScopedValueRollback garde(m_changementInterne, true);
        int indice = m_volumes->findData(racine);
        // The program's volume may be absent from the list, since remplitVolumes skips some. It is
        // then added last: after three entries (0 to 2) it gets index 3.
        if (indice < 0) {
            m_volumes->addItem(racine, racine);
            indice = m_volumes->count() - 1;
        }
        m_volumes->setCurrentIndex(indice);
        m_arbre->setRootIndex(m_modèle->setRootPath(racine));
    }
    montreDossier(QFileInfo(DossierÉtudes()).isDir() ? DossierÉtudes() : DossierProgramme::racine());
}

void PageDossiers::filtreFichiers()
{
    for (int i = 0; i < m_options.size(); ++i) {
        if (m_options[i]->isChecked()) {
            // The patterns in force are passed in with the option. If no option is checked, they
            // stay as they are.
            m_motifs = MotifsFiltre(FiltreÉtudes(i), m_motifs);
            break;
        }
    }
    listeFichiers();
}

void PageDossiers::listeFichiers()
{
    m_fichiers->clear();
    m_avisRecherche->clear();
    // An empty path would make QDir read the working directory, so without a folder the list stays
    // empty.
    if (m_dossier.isEmpty())
        return;
    m_fichiers->addItems(NomsEnFrançais(QDir(m_dossier), m_motifs, QDir::Files | QDir::Hidden));
}

void PageDossiers::entréeOnglet()
{
    // Reads the folder again, so files added or removed since the last visit show up.
    filtreFichiers();
    m_recherche->setFocus(Qt::OtherFocusReason);
    m_recherche->selectAll();
}

QStringList PageDossiers::entrées() const
{
    QStringList e;
    // Names come out in row order, so the index returned by RechercheFichier can be used directly
    // as a row.
    for (int i = 0; i < m_fichiers->count(); ++i)
        e << m_fichiers->item(i)->text();
    return e;
}

int PageDossiers::entréeChoisie() const
{
    return m_fichiers->currentRow();
}

void PageDossiers::ouvreEntrée(int indice)
{
    // Also covers −1, which entréeChoisie returns when no row is current: Enter then opens
    // nothing.
    if (indice < 0 || indice >= m_fichiers->count())
        return;
    OuvreÉtude(m_dossier, m_fichiers->item(indice)->text(), m_ouverture);
}

QList<QWidget*> PageDossiers::ordreClavier() const
{
    QList<QWidget*> ordre{m_recherche, m_fichiers, m_volumes, m_initialiser, m_arbre};
    for (QRadioButton* option : m_options)
        ordre << option;
    return ordre;
}

bool PageDossiers::eventFilter(QObject* objet, QEvent* événement)
{
    // Entrée ou l'espace sur la liste : le fichier choisi s'ouvre, comme au double clic.
    if (objet == m_fichiers && événement->type() == QEvent::KeyPress) {
        const auto* touche = static_cast<QKeyEvent*>(événement);
        const bool ouvre = touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter
                           || (touche->key() == Qt::Key_Space && touche->modifiers() == Qt::NoModifier);
        if (!ouvre)
            return false;
        // A held key opens the file once; its repeats are swallowed without effect.
        if (!touche->isAutoRepeat())
            ouvreEntrée(entréeChoisie());
        return true;
    }
    // On release the field already contains the typed character, so the search sees the new text.
    // On press it would still see the old one.
    if (objet == m_recherche && événement->type() == QEvent::KeyRelease) {
        auto* touche = static_cast<QKeyEvent*>(événement);
        if (touche->isAutoRepeat())
            return false;
        // Tab, qui emmène le clavier ailleurs, ne cherche rien.
        if (touche->key() == Qt::Key_Tab || touche->key() == Qt::Key_Backtab)
            return false;
        const CodeTouche code = CodeToucheDeQt(*touche);
        const RechercheDansLaListe r = RechercheFichier(entrées(), entréeChoisie(), code, m_recherche->text());
        switch (r.issue) {
        case IssueRecherche::Trouvée:
            m_fichiers->setCurrentRow(r.choisie);
            // A match is brought to the top of the list, whereas a move to another entry does not
            // force that position.
            m_fichiers->scrollToItem(m_fichiers->item(r.choisie), QAbstractItemView::PositionAtTop);
            m_avisRecherche->clear();
            break;
        case IssueRecherche::Déplacée:
            m_fichiers->setCurrentRow(r.choisie);
            m_avisRecherche->clear();
            break;
        case IssueRecherche::Introuvable:
            // Rien de trouvé : aucune entrée ne reste choisie, comme trouvée.
            m_fichiers->setCurrentRow(-1);
            // The current row and the selection are separate states in Qt, so both are reset.
            m_fichiers->clearSelection();
            m_avisRecherche->setText(QStringLiteral("Aucun fichier ne contient ce texte."));
            break;
        case IssueRecherche::AucuneAutre:
            m_avisRecherche->setText(code == CodeTouche::Haut ? QStringLiteral("Pas d'autre fichier plus haut.")
                                                              : QStringLiteral("Pas d'autre fichier plus bas."));
            break;
        case IssueRecherche::Rien:
            // A key that searches nothing leaves the notice standing while there is text, and
            // removes it once the field is empty.
            if (m_recherche->text().isEmpty())
                m_avisRecherche->clear();
            break;
        }
    }
    return false;
}
