// « $$$ » tapé dans une boîte dont le texte va dans un fichier de grille ou une bibliothèque
// de la suite, dans la vraie fenêtre principale. Ces fichiers, partagés avec les autres
// programmes de la suite, écrivent chaque guillemet « $$$ » et relisent « $$$ » en
// guillemet : « $$$ » tapé, et un « $ » juste devant un guillemet (« $" », qui se relirait
// « "$ »), sont refusés dès la frappe par un message qui les nomme ; le « $ » de trop (le
// caractère tapé contre l'autre) n'entre pas, le reste de ce qui est tapé entre. Ce qui est
// gardé s'enregistre et se relit tel qu'il a été tapé ; un guillemet seul, et deux « $ » de
// suite, se relisent tels quels.
//
// - Depuis la feuille des coefficients U : la désignation d'une paroi (enregistrée dans
//   « Bibliothèque Parois.txt » par « OK », relue), une menuiserie ajoutée à sa
//   bibliothèque (relue par une seconde ouverture de la bibliothèque), les références et le
//   commentaire d'un composant du catalogue.
// - Sur la maison de Grenoble : la description de la table « PI mur ITI » de la bibliothèque
//   des ponts thermiques, relue par sa lecture.

#include "fermeture_essai.h"
#include "feuille_u_essai.h"
#include "maison_grenoble_essai.h"
#include "menuiseries_essai.h"
#include "mene_dialogues.h"
#include "parois_livrees_essai.h"
#include "ponts_essai.h"

#include "components/catalogue_composants.h"
#include "components/fichier_composant.h"
#include "components/ui/frm_composants.h"
#include "core/caracteres_fichier.h"
#include "openings/bibliotheque_pieces.h"
#include "openings/table_pont.h"
#include "openings/ui/frm_ponts_thermiques.h"
#include "openings/ui/frm_uvitrages_1.h"
#include "walls/ui/frm_coefficient_u_calcul.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace essai_dollars_tapes {

namespace {

QString Refus(const QStringList& suites, const char* boîte, const char* fichier)
{
    return RefusSuitesHorsFichier(suites, QString::fromUtf8(boîte), QString::fromUtf8(fichier));
}

const QString TroisDollars = SuiteTroisDollars;
const QString DollarGuillemet = SuiteDollarGuillemet;

const QString PlaquePlâtre = QStringLiteral("Plâtres et enduits/Plaques de plâtre/Plaque de plâtre 900");

// Un cas : le geste (il tape et enregistre), les messages qu'il fait dire, ce que la boîte
// montrait après la frappe, et ce que la relecture de son fichier rend.
struct Cas {
    const char* nom;
    std::function<void()> geste;
    QStringList messages;
    QString montré;
    std::function<QString()> relu;
};

void Mène(FenêtreCanevasEssai& f, MèneDialogues& dialogues, const QList<Cas>& cas, QString& montré)
{
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        f.messages.vide();
        montré.clear();
        dialogues.bibliothèquesMenées = 0;
        c.geste();
        QApplication::processEvents();
        EXPECT_EQ(f.messages.textes(), c.messages);
        EXPECT_EQ(montré, c.montré);
        EXPECT_EQ(c.relu(), c.montré);
        EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'|').toStdString();
        dialogues.autres.clear();
    }
}

// Le texte d'un composant du catalogue, tapé dans sa case (`geste`), puis « Enregistrer ».
void DansLeCatalogue(FenêtreCanevasEssai& f, MèneDialogues& dialogues, const std::function<void(Frm_Composants&)>& geste)
{
    const bool vu = MèneDepuisLeMurLivré<Frm_Composants>(
        f, dialogues, MurBlocs::Plâtre, ColonneU::Composant, [&](Frm_Composants& catalogue) {
            CliqueNœudCatalogue(catalogue, PlaquePlâtre);
            QApplication::setActiveWindow(&catalogue);
            QTest::mouseClick(catalogue.bouton(1), Qt::LeftButton);
            EXPECT_EQ(catalogue.bouton(1)->text(), u"Enregistrer");
            geste(catalogue);
            QApplication::processEvents();
            QTest::mouseClick(catalogue.bouton(1), Qt::LeftButton);
            QApplication::processEvents();
            QTest::mouseClick(catalogue.bouton(4), Qt::LeftButton);
        });
    EXPECT_TRUE(vu);
}

QString ÉlémentDeLaPlaque(FenêtreCanevasEssai& f, int élément)
{
    return LitComposant(f.dossier.lit(QStringLiteral("Composants/") + PlaquePlâtre + QStringLiteral(".txt")))
        .valeurs[std::size_t(élément)];
}

// La bibliothèque des menuiseries ouverte depuis la ligne Uf de la fenêtre PVC livrée ;
// `geste` la mène et la ferme.
void DansLesMenuiseries(FenêtreCanevasEssai& f, MèneDialogues& dialogues,
                        const std::function<void(Frm_UVitrages_1&)>& geste)
{
    const bool vu = MèneDepuisLaFeuille<Frm_UVitrages_1>(f, dialogues, OuvreLesMenuiseriesDeLaFenêtrePVC, geste);
    EXPECT_TRUE(vu);
}

} // namespace

TEST(DollarsTapes, DepuisLaFeuilleDesParoisSeRelisentTelsQuTapesOuSontRefuses)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    QString montré;
    int ligneMur = -1;
    const QString menuiserie = QStringLiteral("Menuiserie bois $$ chêne – profilé « 68 » mm");

    // La désignation du mur livré retapée dans la feuille, puis « OK » ; relue du fichier.
    const auto désignation = [&](const QString& tapé) {
        DansLaFeuilleJusquÀOK(f, dialogues, [&](Frm_Coefficient_U_Calcul& u) {
            // Le mur livré, renommé d'un cas à l'autre, garde sa ligne.
            if (ligneMur < 0)
                ligneMur = MontreMurBlocsPleins(u);
            ASSERT_GT(ligneMur, 0);
            u.feuille()->montreCellule(ligneMur, ColonneU::Paroi);
            ClicGrille(u.feuille(), ligneMur, ColonneU::Paroi);
            QTest::keyClick(u.feuille(), Qt::Key_Return);
            QApplication::processEvents();
            ASSERT_TRUE(u.éditeur()->isVisible());
            Tape(u.éditeur(), tapé);
            QApplication::processEvents();
            montré = u.éditeur()->text();
            QTest::keyClick(u.éditeur(), Qt::Key_Return);
            QApplication::processEvents();
        });
    };
    const auto désignationRelue = [&] { return BibliothèqueEnregistrée(f).texte(ligneMur, ColonneU::Paroi); };

    const QList<Cas> cas = {
        {"une menuiserie ajoutée à sa bibliothèque, « $$$ » tapé",
         [&] {
             DansLesMenuiseries(f, dialogues, [&](Frm_UVitrages_1& bibliothèque) {
                 QTableWidget* liste = bibliothèque.grille();
                 ASSERT_TRUE(liste->currentItem() && liste->currentItem()->text().isEmpty());
                 liste->setFocus();
                 TexteAuFocus(QStringLiteral("Menuiserie bois $$$ chêne – profilé « 68 » mm"));
                 auto* éditeur = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                 ASSERT_NE(éditeur, nullptr) << "l'éditeur de la cellule n'est pas ouvert";
                 montré = éditeur->text();
                 FrappeAuFocus(Qt::Key_Return);
                 QTest::mouseClick(bibliothèque.valider(), Qt::LeftButton);
             });
         },
         {Refus({TroisDollars}, "une cellule de la bibliothèque", "« Menuiseries.txt »")}, menuiserie,
         [&] {
             // La bibliothèque rouverte montre la menuiserie telle qu'elle a été gardée.
             QString relue;
             dialogues.bibliothèquesMenées = 0;
             DansLesMenuiseries(f, dialogues, [&](Frm_UVitrages_1& bibliothèque) {
                 const QList<QTableWidgetItem*> trouvés =
                     bibliothèque.grille()->findItems(QStringLiteral("Menuiserie bois $"), Qt::MatchStartsWith);
                 if (trouvés.size() == 1)
                     relue = trouvés.first()->text();
                 bibliothèque.close();
             });
             return relue;
         }},
        {"les références d'un composant, « $$$ » collé au bout",
         [&] {
             DansLeCatalogue(f, dialogues, [&](Frm_Composants& catalogue) {
                 auto* réf = qobject_cast<QLineEdit*>(catalogue.caseValeur(CaseComposant::Références));
                 réf->setFocus();
                 QTest::keyClick(réf, Qt::Key_End);
                 TapeÀLaSuite(réf, QStringLiteral(" ; prix $$$ 12"));
                 montré = réf->text();
             });
         },
         {Refus({TroisDollars}, "les références du composant", "le catalogue des composants")},
         QStringLiteral("NF EN ISO 10456:2007, tableau 3 ; prix $$ 12"),
         [&] { return ÉlémentDeLaPlaque(f, ÉlémentComposant::Références); }},
        {"le commentaire d'un composant, « $$$ » et « $\" » tapés",
         [&] {
             DansLeCatalogue(f, dialogues, [&](Frm_Composants& catalogue) {
                 auto* zone = qobject_cast<QPlainTextEdit*>(catalogue.caseValeur(CaseComposant::Commentaire));
                 zone->setFocus();
                 QTest::keyClick(zone, Qt::Key_A, Qt::ControlModifier);
                 TapeÀLaSuite(zone, QStringLiteral("Plaque « BA13 » dite \"standard\" : $$$ 4,50 le m², 3$\" par joint"));
                 montré = zone->toPlainText();
             });
         },
         {Refus({TroisDollars, DollarGuillemet}, "le commentaire du composant", "le fichier du composant")},
         QStringLiteral("Plaque « BA13 » dite \"standard\" : $$ 4,50 le m², 3$ par joint"),
         [&] { return ÉlémentDeLaPlaque(f, ÉlémentComposant::Commentaire); }},
        {"la désignation d'une paroi, « $$$ » tapé",
         [&] { désignation(QStringLiteral("Mur en blocs $$$ pleins – 20 cm")); },
         {Refus({TroisDollars}, "une cellule de la feuille des parois",
                "la bibliothèque des parois (et le fichier du dessin)")},
         QStringLiteral("Mur en blocs $$ pleins – 20 cm"), désignationRelue},
        {"la désignation d'une paroi, un guillemet tapé contre un « $ »",
         [&] { désignation(QStringLiteral("Mur \"R+1\" à 12$\" le m²")); },
         {Refus({DollarGuillemet}, "une cellule de la feuille des parois",
                "la bibliothèque des parois (et le fichier du dessin)")},
         QStringLiteral("Mur \"R+1\" à 12$ le m²"), désignationRelue},
        {"la désignation d'une paroi, des guillemets et « $$ » : rien de refusé",
         [&] { désignation(QStringLiteral("Mur \"porteur\" – lot $$ 2")); }, {},
         QStringLiteral("Mur \"porteur\" – lot $$ 2"), désignationRelue},
    };
    Mène(f, dialogues, cas, montré);
}

TEST(DollarsTapes, DescriptionDUnPontThermiqueSeRelitTelleQuTapeeOuEstRefusee)
{
    using namespace MaisonDeGrenoble;
    FenêtreCanevasEssai f([](DossierEssai& d) { ÉcritLaFiche(d); }, Maison().dessin);
    MèneDialogues dialogues;
    QString montré;
    const QString tapé =
        QStringLiteral("Coefficient k par défaut \"3CL\" : $$$ divisé par deux – plancher léger");
    const bool vue = MèneLesPontsDeLaCloison(f, dialogues, [&](Frm_PontsThermiques& p) {
        MontreLaTablePIMurITI(p);
        QTest::mouseClick(p.bouton(1), Qt::LeftButton);
        auto* zone = p.findChild<QPlainTextEdit*>();
        ASSERT_NE(zone, nullptr);
        zone->setFocus();
        QTest::keyClick(zone, Qt::Key_A, Qt::ControlModifier);
        TapeÀLaSuite(zone, tapé);
        QApplication::processEvents();
        montré = zone->toPlainText();
        QTest::mouseClick(p.bouton(1), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(p.bouton(1)->text(), u"Modifier");
        p.close();
    });
    ASSERT_TRUE(vue) << "la bibliothèque des ponts thermiques ne s'est pas ouverte";
    const QString gardé = QStringLiteral("Coefficient k par défaut \"3CL\" : $$ divisé par deux – plancher léger");
    EXPECT_EQ(montré, gardé);
    EXPECT_EQ(f.messages.textes(),
              QStringList{Refus({TroisDollars}, "la description du pont", "le fichier de la table du pont")});
    TablePont relue;
    ASSERT_TRUE(LitTablePont(f.dossier.chemin(FichierPIMurITI), relue));
    EXPECT_EQ(relue.description, gardé);
}

} // namespace essai_dollars_tapes
