#include "core/ui/dialogue_fichier_francais.h"

#include "core/ui/genre_fenetre.h"
#include "core/ui/infobulle_element_coupe.h"

#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QListView>
#include <QLocale>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QTreeView>

#include <algorithm>

namespace {

// Les colonnes de la vue détaillée, dans l'ordre du modèle des fichiers de Qt.
enum Colonne { ColonneNom = 0, ColonneTaille = 1, ColonneDate = 3 };

const QLocale& Français()
{
    static const QLocale français(QLocale::French, QLocale::France);
    return français;
}

// Le modèle des fichiers de la boîte vu à travers ce mandataire : la taille et la date de
// chaque entrée écrites en français. Les noms et les types passent tels quels (les types
// viennent de la base des types de fichiers, dans la langue par défaut de Qt).
class FichiersEnFrançais : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int rôle) const override
    {
        QVariant valeur = QIdentityProxyModel::data(index, rôle);
        const int colonne = index.column();
        if (rôle != Qt::DisplayRole || (colonne != ColonneTaille && colonne != ColonneDate))
            return valeur;
        const auto* fichiers = qobject_cast<const QFileSystemModel*>(sourceModel());
        // Qt n'écrit rien pour la taille d'un dossier : rien non plus ici.
        if (!fichiers || valeur.toString().isEmpty())
            return valeur;
        const QModelIndex source = mapToSource(index);
        if (colonne == ColonneTaille)
            return TailleFichierFrançaise(fichiers->size(source));
        return DateFichierFrançaise(fichiers->lastModified(source));
    }
};

// La largeur voulue par une colonne d'une vue : celle de son titre et de ses textes.
int LargeurVoulue(const QTreeView& vue, int colonne)
{
    const QAbstractItemView& cellules = vue; // sa mesure des colonnes, protégée dans QTreeView
    return std::max(vue.header()->sectionSizeHint(colonne), cellules.sizeHintForColumn(colonne));
}

// La largeur sous laquelle la colonne des noms ne descend pas tant que l'écran le permet :
// une vingtaine de caractères, et au moins son titre.
int LargeurNomMinimale(const QTreeView& vue)
{
    return std::max(vue.header()->sectionSizeHint(ColonneNom), 20 * vue.fontMetrics().averageCharWidth());
}

// Les textes de la boîte entiers. Les colonnes de la vue détaillée après celle des noms
// prennent la largeur de leur titre et de leurs textes, la colonne des noms toute la place
// qui reste dans la vue, et la vue ne descend pas sous la largeur de toutes ses colonnes
// (celle des noms à sa largeur minimale) ; la liste des raccourcis (« Ordinateur », le
// dossier personnel) ne descend pas sous celle de ses noms. La boîte s'élargit donc pour
// les montrer entiers. Sur un écran trop étroit, la colonne des noms cède la place qui
// manque, jusqu'à la largeur de son titre. Fait à l'ouverture de la boîte et après chaque
// dossier lu ou ouvert.
class TextesEntiers : public QObject {
public:
    TextesEntiers(QFileDialog& boîte, QTreeView& vue, QFileSystemModel& fichiers)
        : QObject(&boîte)
        , m_boîte(boîte)
        , m_vue(vue)
    {
        boîte.installEventFilter(this);
        vue.header()->setSectionResizeMode(ColonneNom, QHeaderView::Stretch);
        // Une fois les lignes du dossier posées dans la vue.
        connect(&fichiers, &QFileSystemModel::directoryLoaded, this, &TextesEntiers::planifie);
        connect(&boîte, &QFileDialog::directoryEntered, this, &TextesEntiers::planifie);
    }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (objet == &m_boîte && e->type() == QEvent::Show)
            planifie();
        return false;
    }

private:
    void planifie()
    {
        QTimer::singleShot(0, this, [this] { ajuste(); });
    }

    void ajuste()
    {
        if (!m_boîte.isVisible())
            return;
        if (auto* raccourcis = m_boîte.findChild<QListView*>(QStringLiteral("sidebar"))) {
            const QAbstractItemView& noms = *raccourcis;
            raccourcis->setMinimumWidth(noms.sizeHintForColumn(0) + 2 * raccourcis->frameWidth());
        }
        QHeaderView* entête = m_vue.header();
        // La colonne des noms prend ce que les autres laissent : elle compte ici pour sa
        // largeur minimale.
        const int nomMinimal = LargeurNomMinimale(m_vue);
        int voulue = 2 * m_vue.frameWidth() + m_vue.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &m_vue)
            + nomMinimal;
        for (int c = 0; c < entête->count(); ++c) {
            if (entête->isSectionHidden(c) || c == ColonneNom)
                continue;
            entête->resizeSection(c, LargeurVoulue(m_vue, c));
            voulue += entête->sectionSize(c);
        }
        if (const QScreen* écran = m_boîte.screen()) {
            // Autour de la vue : les raccourcis et les marges, mesurés sur la première
            // partie montrée (la vue est cachée sous la vue en liste).
            const QWidget* montrée = &m_vue;
            while (montrée != &m_boîte && !montrée->isVisible())
                montrée = montrée->parentWidget();
            const int autour = m_boîte.width() - montrée->width();
            const int possible = écran->availableGeometry().width() - autour;
            const int cédée = std::min(voulue - possible, nomMinimal - entête->sectionSizeHint(ColonneNom));
            if (cédée > 0)
                voulue -= cédée;
        }
        m_vue.setMinimumWidth(voulue);
    }

    QFileDialog& m_boîte;
    QTreeView& m_vue;
};

} // namespace

QString TailleFichierFrançaise(qint64 octets)
{
    if (octets < 1024)
        return Français().toString(octets) + (octets < 2 ? QStringLiteral(" octet") : QStringLiteral(" octets"));
    return Français().formattedDataSize(octets);
}

QString DateFichierFrançaise(const QDateTime& date)
{
    return Français().toString(date, QStringLiteral("d MMM yyyy HH:mm"));
}

void PrépareDialogueFichier(QFileDialog& boîte)
{
    boîte.setOption(QFileDialog::DontUseNativeDialog);
    // Élargie à ses textes, elle tient encore dans l'écran.
    TiensDansLÉcran(boîte);
    auto* mandataire = new FichiersEnFrançais(&boîte);
    boîte.setProxyModel(mandataire);
    auto* vue = boîte.findChild<QTreeView*>(QStringLiteral("treeView"));
    // Dans une vue de la boîte (vue détaillée, vue en liste), un nom que la vue coupe (Qt
    // coupe les noms en leur milieu : leur début et leur fin, l'extension, restent lisibles)
    // se montre entier en infobulle au survol.
    if (vue)
        MontreEnInfobulleLesTextesCoupés(*vue);
    if (auto* liste = boîte.findChild<QListView*>(QStringLiteral("listView")))
        MontreEnInfobulleLesTextesCoupés(*liste);
    auto* fichiers = qobject_cast<QFileSystemModel*>(mandataire->sourceModel());
    if (!vue || !fichiers)
        return;
    new TextesEntiers(boîte, *vue, *fichiers);
}
