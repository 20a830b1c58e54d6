// La boîte des fichiers de la vraie fenêtre principale parle français quelle que soit la
// langue du système : les essais tournent sous LC_ALL=C.UTF-8 (cmake/Ombrelis.cmake), où
// Qt écrit de lui-même « 14 Dec », « 4.88 KiB », « Folder » et « plain text document ».
// Ouverte par « Charger un dessin » et « Enregistrer sous », sa vue détaillée montre des
// dates, des tailles et des types français, ses titres et ses textes entiers. La boîte
// d'impression du plan, ouverte par « Imprimer », ses options ouvertes, et la fenêtre des
// propriétés de l'imprimante qu'ouvre son bouton « Propriétés » parlent français elles
// aussi. Les nombres des programmes, eux, gardent leur point décimal sous la langue
// française de Qt.

#include "../doublures.h"
#include "deux_murs_essai.h"
#include "fenetre_canevas_essai.h"
#include "fenetres_programmes.h"
#include "mene_dialogues.h"

#include "commun/textes_anglais.h"
#include "commun/textes_coupes.h"
#include "core/ui/vue_grille.h"
#include "mainwindow/commandes_fichier.h"
#include "mainwindow/ui/dialogue_fichier_qt.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QPrintDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <QValidator>

#include <gtest/gtest.h>

namespace essai_qt_francais {

// Ce que la vue détaillée d'une boîte des fichiers montre.
struct VueDétaillée {
    bool boîteDeQt = false;                 // la boîte de Qt, non celle du bureau
    QStringList titres;                     // des colonnes
    QMap<QString, QStringList> lignes;      // nom → taille, type, date
    QStringList coupés;                     // titres, textes et cellules coupés
    QStringList anglais;                    // textes standard anglais de la boîte
    QString choisi;                         // le nom de la ligne « Un.vec » cliquée
};

// La largeur qu'un rectangle de la vue garde dans la partie montrée de `partie`.
int LargeurMontrée(const QRect& r, const QWidget& partie)
{
    return std::max(0, std::min(r.right(), partie.width() - 1) - std::max(r.left(), 0) + 1);
}

// Les titres d'une vue détaillée qui ne tiennent pas dans la partie montrée de leur
// colonne.
QStringList TitresCoupés(const QTreeView& vue)
{
    QStringList coupés;
    const QHeaderView* entête = vue.header();
    const int marge = entête->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, entête);
    for (int c = 0; c < entête->count(); ++c) {
        if (entête->isSectionHidden(c))
            continue;
        const QString titre = vue.model()->headerData(c, Qt::Horizontal).toString();
        const int voulue = entête->fontMetrics().horizontalAdvance(titre) + 2 * marge;
        const int place =
            LargeurMontrée(QRect(entête->sectionViewportPosition(c), 0, entête->sectionSize(c), 1), *entête);
        if (voulue > place)
            coupés << QStringLiteral("titre « %1 » (%2 px pour %3 px)").arg(titre).arg(voulue).arg(place);
    }
    return coupés;
}

// Les textes des lignes d'une vue (vue détaillée, raccourcis) qui ne tiennent pas dans la
// partie montrée de leur case.
QStringList CellulesCoupées(const QAbstractItemView& vue)
{
    QStringList coupées;
    const QAbstractItemModel* modèle = vue.model();
    const QModelIndex racine = vue.rootIndex();
    const auto* arbre = qobject_cast<const QTreeView*>(&vue);
    for (int l = 0; l < modèle->rowCount(racine); ++l) {
        for (int c = 0; c < (arbre ? modèle->columnCount(racine) : 1); ++c) {
            if (arbre && arbre->isColumnHidden(c))
                continue;
            const QModelIndex index = modèle->index(l, c, racine);
            QStyleOptionViewItem option;
            option.initFrom(&vue);
            option.font = vue.font();
            const int voulue = vue.itemDelegateForIndex(index)->sizeHint(option, index).width();
            const int place = LargeurMontrée(vue.visualRect(index), *vue.viewport());
            if (voulue > place)
                coupées << QStringLiteral("%1 : « %2 » (%3 px pour %4 px)")
                               .arg(vue.objectName(), index.data().toString())
                               .arg(voulue)
                               .arg(place);
        }
    }
    return coupées;
}

// Les titres et les textes coupés des deux vues de la boîte.
QStringList TextesCoupésDesVues(const QFileDialog& boîte)
{
    QStringList coupés;
    if (auto* vue = boîte.findChild<QTreeView*>(QStringLiteral("treeView")))
        coupés << TitresCoupés(*vue) << CellulesCoupées(*vue);
    if (auto* raccourcis = boîte.findChild<QListView*>(QStringLiteral("sidebar")))
        coupés << CellulesCoupées(*raccourcis);
    return coupés;
}

// Passe la boîte à sa vue détaillée comme une personne (le bouton « Vue détaillée »),
// attend que le dossier soit lu, et note ce qu'elle montre.
VueDétaillée Examine(QFileDialog& boîte, int entréesAttendues)
{
    VueDétaillée vu;
    vu.boîteDeQt = boîte.testOption(QFileDialog::DontUseNativeDialog);
    auto* détail = boîte.findChild<QToolButton*>(QStringLiteral("detailModeButton"));
    auto* vue = boîte.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!détail || !vue) {
        ADD_FAILURE() << "la boîte des fichiers de Qt n'a pas sa vue détaillée";
        return vu;
    }
    QTest::mouseClick(détail, Qt::LeftButton);
    // Le modèle lit le dossier dans un fil à part.
    const bool lu = QTest::qWaitFor([&] {
        const QAbstractItemModel* m = vue->model();
        const QModelIndex racine = vue->rootIndex();
        if (m->rowCount(racine) != entréesAttendues)
            return false;
        for (int l = 0; l < entréesAttendues; ++l)
            if (m->index(l, 2, racine).data().toString().isEmpty())
                return false;
        return true;
    });
    EXPECT_TRUE(lu) << "le dossier n'a pas été lu : " << vue->model()->rowCount(vue->rootIndex()) << " entrées";
    // Les colonnes et les raccourcis prennent leur largeur une fois le dossier lu, puis la
    // boîte s'élargit.
    (void)QTest::qWaitFor([&] { return TextesCoupésDesVues(boîte).isEmpty(); }, 2000);
    EXPECT_TRUE(vue->isVisible());

    const QAbstractItemModel* m = vue->model();
    const QModelIndex racine = vue->rootIndex();
    for (int c = 0; c < m->columnCount(racine); ++c)
        if (!vue->isColumnHidden(c))
            vu.titres << m->headerData(c, Qt::Horizontal).toString();
    for (int l = 0; l < m->rowCount(racine); ++l)
        vu.lignes[m->index(l, 0, racine).data().toString()] = QStringList{
            m->index(l, 1, racine).data().toString(), m->index(l, 2, racine).data().toString(),
            m->index(l, 3, racine).data().toString()};
    for (const TexteCoupé& t : TextesCoupés(&boîte))
        vu.coupés << TexteTexteCoupé(t);
    vu.coupés << TextesCoupésDesVues(boîte);
    vu.anglais = TextesAnglais(boîte);
    // Un clic sur une ligne de la vue détaillée choisit son fichier.
    const QModelIndexList un = m->match(m->index(0, 0, racine), Qt::DisplayRole, QStringLiteral("Un.vec"));
    if (!un.isEmpty()) {
        QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, vue->visualRect(un.constFirst()).center());
        if (auto* nom = boîte.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            vu.choisi = nom->text();
    }
    return vu;
}

// Un fichier du dossier des dessins, de la taille et de la date de modification données.
void ÉcritDessin(const QString& chemin, qsizetype octets, const QDateTime& modifié)
{
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Du texte, comme un dessin.
    ASSERT_EQ(f.write(QByteArray(octets, 'x')), octets);
    ASSERT_TRUE(f.flush()); // la date posée ensuite reste la dernière
    ASSERT_TRUE(f.setFileTime(modifié, QFileDevice::FileModificationTime));
}

TEST(QtFrançais, DialogueDesFichiersSousUneLangueCDuSystème)
{
    FenêtreCanevasEssai f;
    DemandeFichierQt dialoguesQt(&f.fenêtre);
    FichierDessinEssai fichier(f.fenêtre.logique(), dialoguesQt);

    // Le dossier des dessins, où les deux commandes ouvrent leur boîte : un sous-dossier et
    // trois dessins (les autres fichiers sont cachés par le filtre « *.vec »).
    const QString dossiers = f.dossier.chemin(QStringLiteral("Dossiers"));
    ASSERT_TRUE(QDir().mkpath(dossiers + QStringLiteral("/Maisons de la Haute-Saône")));
    ÉcritDessin(dossiers + QStringLiteral("/Un.vec"), 1, QDateTime(QDate(2024, 12, 14), QTime(14, 2)));
    ÉcritDessin(dossiers + QStringLiteral("/Atelier.vec"), 8, QDateTime(QDate(2025, 2, 3), QTime(9, 5)));
    ÉcritDessin(dossiers + QStringLiteral("/Maison du Bas-Rhin.vec"), 5000, QDateTime(QDate(2024, 8, 1), QTime(18, 30)));
    ASSERT_TRUE(QFile(dossiers + QStringLiteral("/Notes.txt")).open(QIODevice::WriteOnly));

    // Deux murs, pour que le dessin puisse s'enregistrer.
    MèneDialogues dialogues;
    ASSERT_NO_FATAL_FAILURE(TraceDeuxMurs(f, dialogues));

    VueDétaillée vu;
    int boîtes = 0;
    dialogues.autre = [&](QWidget& modale) {
        auto* boîte = qobject_cast<QFileDialog*>(&modale);
        if (!boîte)
            return false;
        ++boîtes;
        vu = Examine(*boîte, 4);
        QDir().mkpath(QStringLiteral(OMBRELIS_ARTEFACTS));
        boîte->grab().save(QStringLiteral(OMBRELIS_ARTEFACTS "/dialogue_fichier_%1.png").arg(boîtes));
        boîte->reject();
        return true;
    };

    const QMap<QString, QStringList> attendues = {
        {QStringLiteral("Maisons de la Haute-Saône"), {QString(), QStringLiteral("Dossier")}},
        {QStringLiteral("Un.vec"), {QStringLiteral("1 octet"), QStringLiteral("document texte brut"),
                                    QStringLiteral("14 déc. 2024 14:02")}},
        {QStringLiteral("Atelier.vec"), {QStringLiteral("8 octets"), QStringLiteral("document texte brut"),
                                         QStringLiteral("3 févr. 2025 09:05")}},
        {QStringLiteral("Maison du Bas-Rhin.vec"), {QStringLiteral("4,88 Kio"), QStringLiteral("document texte brut"),
                                                    QStringLiteral("1 août 2024 18:30")}},
    };
    const struct {
        const char* quoi;
        BoutonFichier bouton;
    } commandes[] = {
        {"Charger un dessin", BoutonFichier::ChargerDessin},
        {"Enregistrer sous", BoutonFichier::EnregistrerSous},
    };
    // Le dessin tracé n'est pas enregistré quand le chargement le demande.
    f.messages.prévoit(RéponseMessage::Non);
    for (const auto& c : commandes) {
        SCOPED_TRACE(c.quoi);
        vu = {};
        const int avant = boîtes;
        f.fenêtre.boutonFichier(c.bouton)->click();
        QApplication::processEvents();
        ASSERT_EQ(boîtes, avant + 1);
        EXPECT_TRUE(vu.boîteDeQt);
        EXPECT_EQ(vu.titres, (QStringList{QStringLiteral("Nom"), QStringLiteral("Taille"), QStringLiteral("Type"),
                                          QStringLiteral("Dernière modification")}));
        ASSERT_EQ(vu.lignes.keys(), attendues.keys());
        for (auto it = attendues.cbegin(); it != attendues.cend(); ++it) {
            SCOPED_TRACE(it.key().toStdString());
            const QStringList& montrée = vu.lignes.value(it.key());
            // La date du sous-dossier, celle de sa création par l'essai, n'est pas fixée :
            // les mots anglais la vérifient ci-dessous.
            EXPECT_EQ(montrée.mid(0, it.value().size()), it.value()) << montrée.join(u'|').toStdString();
        }
        // Aucun mot anglais de Qt dans les cellules, ni dans les légendes de la boîte.
        static const QRegularExpression anglais(
            QStringLiteral("\\b(Folder|Drive|bytes?|KiB|MiB|document$|plain|text|"
                           "Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec)\\b"));
        for (auto it = vu.lignes.cbegin(); it != vu.lignes.cend(); ++it)
            for (const QString& cellule : it.value())
                EXPECT_FALSE(anglais.match(cellule).hasMatch()) << it.key().toStdString() << " : " << cellule.toStdString();
        EXPECT_TRUE(vu.anglais.isEmpty()) << vu.anglais.join(QStringLiteral("\n  ")).toStdString();
        EXPECT_TRUE(vu.coupés.isEmpty()) << vu.coupés.join(QStringLiteral("\n  ")).toStdString();
        EXPECT_EQ(vu.choisi, QStringLiteral("Un.vec"));
    }

    // « Imprimer » (le plancher chauffant coché, comme la barre le demande) : la boîte
    // d'impression, ses options ouvertes par leur bouton, puis « Propriétés ». Chacune est
    // examinée montrée : son titre, ses onglets et aucun texte anglais de Qt.
    QStringList titres, onglets, anglais;
    const auto examine = [&](QWidget& w) {
        QApplication::processEvents();
        titres << w.windowTitle();
        for (const QTabWidget* t : w.findChildren<QTabWidget*>())
            for (int i = 0; i < t->count(); ++i)
                onglets << t->tabText(i);
        for (const QString& a : TextesAnglais(w))
            anglais << w.windowTitle() + QStringLiteral(" : ") + a;
    };
    dialogues.autre = [&](QWidget& modale) {
        if (auto* impression = qobject_cast<QPrintDialog*>(&modale)) {
            // « Options >> » montre les options de l'impression.
            QPushButton* options = nullptr;
            for (QPushButton* b : impression->findChildren<QPushButton*>())
                if (b->text().remove(u'&').startsWith(QStringLiteral("Options")))
                    options = b;
            EXPECT_NE(options, nullptr);
            if (options)
                QTest::mouseClick(options, Qt::LeftButton);
            examine(*impression);
            QPushButton* propriétés = impression->findChild<QPushButton*>(QStringLiteral("properties"));
            EXPECT_TRUE(propriétés && propriétés->isEnabled());
            if (propriétés && propriétés->isEnabled())
                QTest::mouseClick(propriétés, Qt::LeftButton);
            impression->reject();
            return true;
        }
        if (modale.parentWidget() && qobject_cast<QPrintDialog*>(modale.parentWidget()->window())) {
            examine(modale);
            modale.close();
            return true;
        }
        return false;
    };
    auto* plancher = f.fenêtre.findChild<QCheckBox*>(QStringLiteral("Check1"));
    ASSERT_NE(plancher, nullptr);
    QTest::mouseClick(plancher, Qt::LeftButton);
    QToolButton* imprimer = f.fenêtre.boutonBarre(BoutonBarre::Imprimer);
    ASSERT_TRUE(imprimer->isEnabled());
    QTest::mouseClick(imprimer, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(titres, (QStringList{QStringLiteral("Imprimer"), QStringLiteral("Propriétés de l'imprimante")}));
    EXPECT_EQ(onglets, (QStringList{QStringLiteral("Copies"), QStringLiteral("Options"), QStringLiteral("Page"),
                                    QStringLiteral("Options de la tâche"), QStringLiteral("Options avancées")}));
    EXPECT_TRUE(anglais.isEmpty()) << anglais.join(QStringLiteral("\n  ")).toStdString();
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'|').toStdString();
}

// Sous la langue française de Qt, que les programmes posent au démarrage (l'environnement
// des essais fait de même), chaque fenêtre des deux programmes montre ses nombres avec un
// point : aucune boîte, aucune cellule de grille n'écrit « 12,50 ». Une boîte qui lirait ou
// montrerait ses nombres par la langue de Qt (toupie, validateur) lit et montre « 12.5 ».
TEST(QtFrançais, LesNombresDesProgrammesGardentLeurPoint)
{
    ASSERT_EQ(QLocale().language(), QLocale::French);
    ASSERT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    // Un nombre seul : les désignations des données livrées écrivent leurs bornes à la
    // française (« Aiu/Aue de plus de 2,50 à 3,00 »).
    static const QRegularExpression virgule(QStringLiteral("^\\s*[-+]?\\d+,\\d+\\s*$"));
    ExamineChaqueFenêtre([](const FenêtreDeProgramme& f, QWidget& fenêtre) {
        QStringList fautes;
        auto note = [&](const QString& où, const QString& texte) {
            if (virgule.match(texte).hasMatch())
                fautes << où + QStringLiteral(" : « ") + texte + QStringLiteral(" »");
        };
        for (QLineEdit* boîte : fenêtre.findChildren<QLineEdit*>()) {
            note(boîte->objectName(), boîte->text());
            if (const QValidator* v = boîte->validator()) {
                QString nombre = QStringLiteral("12.5");
                int position = 0;
                if (v->validate(nombre, position) == QValidator::Invalid)
                    fautes << boîte->objectName() + QStringLiteral(" refuse « 12.5 »");
            }
        }
        for (QAbstractSpinBox* toupie : fenêtre.findChildren<QAbstractSpinBox*>())
            if (toupie->locale().decimalPoint() != QStringLiteral("."))
                fautes << toupie->objectName() + QStringLiteral(" écrit ses nombres avec « ")
                              + toupie->locale().decimalPoint() + QStringLiteral(" »");
        for (VueGrille* vue : fenêtre.findChildren<VueGrille*>()) {
            const Grille* g = vue->grille();
            if (!g || !vue->isVisibleTo(&fenêtre))
                continue;
            for (int l = 0; l < g->lignes(); ++l)
                for (int c = 0; c < g->colonnes(); ++c)
                    note(vue->objectName() + QStringLiteral(" [%1, %2]").arg(l).arg(c), g->texte(l, c));
        }
        EXPECT_TRUE(fautes.isEmpty()) << f.nom << " :\n  " << fautes.join(QStringLiteral("\n  ")).toStdString();
    });
}

} // namespace essai_qt_francais
