// Le catalogue des composants, ouvert comme on l'ouvre dans la vraie fenêtre principale (le
// bouton droit sur le composant de la laine du mur livré, dans la feuille des coefficients
// U), réécrit le fichier d'un composant avec chaque octet de ce que personne n'a changé :
//
// - « Modifier » puis « Enregistrer » sans rien changer laisse chacun des composants livrés
//   tel qu'il était, y compris les références de norme les plus longues (161 caractères),
//   que la case montre coupées (« … capacité thermique, fac… ») hors de la saisie ;
// - une valeur changée (le commentaire, λ tapé avec la virgule, les références complétées au
//   bout) ne change que sa ligne du fichier : les références y restent entières.

#include "fermeture_essai.h"
#include "feuille_u_essai.h"

#include "components/catalogue_composants.h"
#include "components/fichier_composant.h"
#include "components/ui/frm_composants.h"
#include "core/cp1252.h"

#include <QDirIterator>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace essai_catalogue_fichiers_gardes {

namespace {

// Les composants livrés, par leur chemin sous « Composants » sans « .txt », rangés.
QStringList ComposantsLivrés(const DossierEssai& dossier)
{
    const QString racine = dossier.chemin(QStringLiteral("Composants"));
    QStringList composants;
    QDirIterator it(racine, {QStringLiteral("*.txt")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QString relatif = QDir(racine).relativeFilePath(it.next());
        relatif.chop(4);
        composants << relatif;
    }
    composants.sort();
    return composants;
}

QString Fichier(const QString& composant)
{
    return QStringLiteral("Composants/") + composant + QStringLiteral(".txt");
}

QLineEdit* Case(Frm_Composants& catalogue, int c)
{
    return qobject_cast<QLineEdit*>(catalogue.caseValeur(c));
}

// Le fichier livré (un élément par ligne, finie par CR LF) dont la ligne de l'élément `i`
// tient `texte`, entre guillemets.
QByteArray AvecLigne(const QByteArray& octets, int i, const QString& texte)
{
    QList<QByteArray> lignes = octets.split('\n');
    EXPECT_EQ(lignes.size(), ÉlémentsComposant + 1);
    if (i < lignes.size())
        lignes[i] = EnWindows1252(u'"' + texte + QStringLiteral("\"\r"));
    return lignes.join('\n');
}

const QString LaineMinérale = QStringLiteral("Isolants/Laines minérales/Laine minérale 0.035");
const QString RéférencesLaine =
    QStringLiteral("NF EN ISO 10456:2007, tableau 4 (masse volumique, capacité thermique, facteurs de vapeur) ; "
                   "conductivité : valeur déclarée courante, non vérifiée sur un document");

} // namespace

TEST(CatalogueDesComposants, ModifierPuisEnregistrerSansRienChangerLaisseChaqueComposantLivreTelQuel)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    const QStringList composants = ComposantsLivrés(f.dossier);
    ASSERT_GE(composants.size(), 50);
    QHash<QString, QByteArray> livrés;
    for (const QString& c : composants)
        livrés[c] = f.dossier.lit(Fichier(c));
    int coupées = 0;
    const bool vu = MèneDepuisLeMurLivré<Frm_Composants>(
        f, dialogues, MurBlocs::Laine, ColonneU::Composant, [&](Frm_Composants& catalogue) {
            for (const QString& c : composants) {
                SCOPED_TRACE(c.toStdString());
                CliqueNœudCatalogue(catalogue, c);
                QApplication::setActiveWindow(&catalogue);
                const QString références = LitComposant(livrés[c]).valeurs[ÉlémentComposant::Références];
                QLineEdit* réf = Case(catalogue, CaseComposant::Références);
                ASSERT_TRUE(réf->isVisible());
                // Trop longues pour la fenêtre, les références se lisent par leur début, et
                // entières dans l'infobulle.
                if (réf->text() != références) {
                    ++coupées;
                    EXPECT_TRUE(réf->text().endsWith(QChar(0x2026))) << réf->text().toStdString();
                    EXPECT_EQ(réf->toolTip(), références);
                }
                QTest::mouseClick(catalogue.bouton(1), Qt::LeftButton);
                ASSERT_EQ(catalogue.bouton(1)->text(), u"Enregistrer");
                // En saisie, la case tient les références entières.
                EXPECT_EQ(réf->text(), références);
                QTest::mouseClick(catalogue.bouton(1), Qt::LeftButton);
                QApplication::processEvents();
                EXPECT_EQ(catalogue.bouton(1)->text(), u"Modifier");
                EXPECT_EQ(f.dossier.lit(Fichier(c)), livrés[c]);
            }
            QTest::mouseClick(catalogue.bouton(4), Qt::LeftButton);
        });
    EXPECT_TRUE(vu);
    // Les références de norme les plus longues sont celles que la case montrait coupées.
    EXPECT_GE(coupées, 5);
    EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
    EXPECT_EQ(ComposantsLivrés(f.dossier), composants);
}

TEST(CatalogueDesComposants, UneValeurChangeeNeChangeQueSaLigneDuFichier)
{
    struct Cas {
        const char* nom;
        std::function<void(Frm_Composants&)> geste;
        int élément;     // la ligne du fichier qui change
        QString écrit;   // ce qu'elle tient ensuite
    };
    const QString commentaire =
        QStringLiteral("Laine de verre en rouleau « 0.035 », posée entre montants en deux couches croisées – "
                       "revêtue kraft côté chaud");
    const QString ajout = QStringLiteral(" ; conductivité vérifiée sur le certificat ACERMI n° 02/018/1234");
    const QList<Cas> cas = {
        {"le commentaire retapé",
         [&](Frm_Composants& catalogue) {
             auto* zone = qobject_cast<QPlainTextEdit*>(catalogue.caseValeur(CaseComposant::Commentaire));
             ASSERT_NE(zone, nullptr);
             zone->setFocus();
             QTest::keyClick(zone, Qt::Key_A, Qt::ControlModifier);
             TapeÀLaSuite(zone, commentaire);
         },
         ÉlémentComposant::Commentaire, commentaire},
        {"λ tapé avec la virgule, gardé avec le point",
         [&](Frm_Composants& catalogue) { Tape(Case(catalogue, CaseComposant::Conductivité), QStringLiteral("0,036")); },
         ÉlémentComposant::Conductivité, QStringLiteral("0.036")},
        {"les références complétées à leur bout",
         [&](Frm_Composants& catalogue) {
             QLineEdit* réf = Case(catalogue, CaseComposant::Références);
             réf->setFocus();
             QTest::keyClick(réf, Qt::Key_End);
             TapeÀLaSuite(réf, ajout);
         },
         ÉlémentComposant::Références, RéférencesLaine + ajout},
    };

    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    const bool vu = MèneDepuisLeMurLivré<Frm_Composants>(
        f, dialogues, MurBlocs::Laine, ColonneU::Composant, [&](Frm_Composants& catalogue) {
            for (const Cas& c : cas) {
                SCOPED_TRACE(c.nom);
                const QByteArray avant = f.dossier.lit(Fichier(LaineMinérale));
                ASSERT_EQ(avant.split('\n').size(), ÉlémentsComposant + 1);
                CliqueNœudCatalogue(catalogue, LaineMinérale);
                QApplication::setActiveWindow(&catalogue);
                QTest::mouseClick(catalogue.bouton(1), Qt::LeftButton);
                ASSERT_EQ(catalogue.bouton(1)->text(), u"Enregistrer");
                c.geste(catalogue);
                QTest::mouseClick(catalogue.bouton(1), Qt::LeftButton);
                QApplication::processEvents();
                EXPECT_EQ(catalogue.bouton(1)->text(), u"Modifier");
                const QByteArray après = f.dossier.lit(Fichier(LaineMinérale));
                EXPECT_EQ(après, AvecLigne(avant, c.élément, c.écrit));
                EXPECT_EQ(LitComposant(après).valeurs[ÉlémentComposant::Références].left(RéférencesLaine.size()),
                          RéférencesLaine);
            }
            QTest::mouseClick(catalogue.bouton(4), Qt::LeftButton);
        });
    EXPECT_TRUE(vu);
    EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
}

} // namespace essai_catalogue_fichiers_gardes
