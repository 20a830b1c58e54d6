// Le lanceur Vestrane, onglet « Dossiers d'études », sur un bureau où rien n'est encore
// associé aux études (avant l'installation pour le bureau) et sans Ombrelis à côté de lui :
// un double clic sur une étude au long nom montre, dans la vraie boîte de message, un texte
// français entier, sans numéro d'erreur interne, qui dit quoi faire pour l'ouvrir (pour un
// dessin « .vec », qu'Ombrelis manque à côté de Vestrane).

#include "commun/textes_anglais.h"
#include "commun/textes_coupes.h"
#include "core/ui/messages_qt.h"
#include "core/processus.h"
#include "launcher/dossiers_etudes.h"
#include "launcher/textes_aide.h"
#include "launcher/ui/fenetre_lanceur.h"
#include "launcher/ui/page_dossiers.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace essai_textes_lisibles_lanceur {

// Ce que la boîte de message montrée a donné à lire.
struct BoîteLue {
    bool montrée = false;
    QString texte;
    QString coupés;
    QStringList anglais;
};

// Un double clic sur l'entrée `nom` de la liste des fichiers ; la boîte de message qui
// s'ouvre est lue et examinée, puis fermée par « OK ».
BoîteLue DoubleClicSur(PageDossiers& page, const QString& nom)
{
    BoîteLue lue;
    QListWidget* liste = page.fichiers();
    const QList<QListWidgetItem*> entrées = liste->findItems(nom, Qt::MatchExactly);
    if (entrées.size() != 1) {
        ADD_FAILURE() << "entrée absente : " << nom.toStdString();
        return lue;
    }
    liste->scrollToItem(entrées.first());
    QTimer minuterie;
    minuterie.setInterval(10);
    QObject::connect(&minuterie, &QTimer::timeout, [&] {
        auto* boîte = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!boîte || !boîte->isVisible())
            return;
        minuterie.stop();
        QApplication::processEvents();
        lue.montrée = true;
        lue.texte = boîte->text();
        lue.coupés = ListeTextesCoupés(TextesCoupés(boîte));
        lue.anglais = TextesAnglais(*boîte);
        QDir().mkpath(QStringLiteral(OMBRELIS_ARTEFACTS));
        boîte->grab().save(QStringLiteral(OMBRELIS_ARTEFACTS "/vestrane_sans_association_%1.png")
                               .arg(QFileInfo(nom).suffix()));
        boîte->accept();
    });
    minuterie.start();
    // Par la fenêtre, comme le système les donne : appui, relâchement, double clic.
    QWidget* fenêtre = liste->window();
    const QPoint p = liste->viewport()->mapTo(fenêtre, liste->visualItemRect(entrées.first()).center());
    QTest::mouseDClick(fenêtre->windowHandle(), Qt::LeftButton, {}, p);
    minuterie.stop();
    return lue;
}

TEST(TextesLisiblesLanceur, EtudeSansProgrammeAssocie)
{
    QTemporaryDir programme;
    const QByteArray ancien = qgetenv("OMBRELIS_DOSSIER");
    qputenv("OMBRELIS_DOSSIER", programme.path().toUtf8());
    const QString dossiers = programme.filePath(QStringLiteral("Dossiers"));
    ASSERT_TRUE(QDir().mkpath(dossiers));
    // Une étude de chaque programme, au long nom.
    const QString base = QStringLiteral("Maison de la famille Dumas-Lefèvre à Saint-Michel-l'Observatoire");
    const struct {
        const char* suffixe;
        QStringList àLire; // ce que le message dit de faire
    } cas[] = {
        {"vec", {QStringLiteral("Ombrelis est introuvable à côté de Vestrane"),
                 QStringLiteral("Reconstruire ou réinstaller la suite")}},
        {"dep", {QStringLiteral("Kalvent"), QStringLiteral("réglages du bureau")}},
        {"pdc", {QStringLiteral("Dravik"), QStringLiteral("réglages du bureau")}},
    };
    for (const auto& c : cas) {
        QFile f(dossiers + u'/' + base + u'.' + QString::fromLatin1(c.suffixe));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    {
        // Le bureau n'associe aucun programme aux études.
        struct OuvreurSansAssociation : OuvreurDocument {
            bool ouvre(const QString&) override { return false; }
        } ouvreur;
        struct LanceurMuet : LanceurProcessus {
            bool démarre(const QString&, const QStringList&, const QString&) override { return true; }
        } lanceur;
        QTemporaryDir exécutables;
        MessagesQt messages;
        Frm_Lanceur fenêtre(ServicesLanceur{messages, lanceur, ouvreur, exécutables.path()});
        messages.fixeParent(&fenêtre);
        fenêtre.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenêtre));
        fenêtre.montreOnglet(Onglet::Dossiers);
        PageDossiers& page = *fenêtre.pageDossiers();
        page.option(FiltreÉtudes::Tous)->click();
        QApplication::processEvents();

        static const QRegularExpression numéroInterne(QStringLiteral("n°|-?\\d{3,}"));
        for (const auto& c : cas) {
            const QString nom = base + u'.' + QString::fromLatin1(c.suffixe);
            SCOPED_TRACE(nom.toStdString());
            const BoîteLue lue = DoubleClicSur(page, nom);
            ASSERT_TRUE(lue.montrée);
            const QString chemin = QDir(dossiers).filePath(nom);
            EXPECT_TRUE(lue.texte.contains(chemin)) << lue.texte.toStdString();
            QString sansChemin = lue.texte;
            sansChemin.remove(chemin);
            sansChemin.remove(QDir(exécutables.path()).filePath(QStringLiteral("ombrelis")));
            EXPECT_FALSE(sansChemin.contains(QStringLiteral("Error"))) << lue.texte.toStdString();
            EXPECT_FALSE(numéroInterne.match(sansChemin).hasMatch()) << lue.texte.toStdString();
            for (const QString& àLire : c.àLire)
                EXPECT_TRUE(lue.texte.contains(àLire)) << àLire.toStdString() << "\n" << lue.texte.toStdString();
            EXPECT_EQ(lue.coupés, QString());
            EXPECT_TRUE(lue.anglais.isEmpty()) << lue.anglais.join(u'\n').toStdString();
        }
    }
    qputenv("OMBRELIS_DOSSIER", ancien);
}

} // namespace essai_textes_lisibles_lanceur
