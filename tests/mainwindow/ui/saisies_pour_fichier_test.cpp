// Ce qu'une personne tape va dans le fichier du dessin tel qu'elle l'a tapé, ou est refusé
// aussitôt : sur la maison de Grenoble ouverte dans la vraie fenêtre principale, un caractère
// que le fichier (Windows-1252) ne peut pas tenir, tapé ou collé dans le nom d'une pièce,
// dans un texte du plan, dans le nom d'une boucle, dans un type de local du paramétrage ou
// dans la désignation d'une paroi de la bibliothèque générale, n'entre pas dans sa boîte, et un message le nomme ; le reste de ce qui est tapé entre. Un tiret demi-cadratin, que le fichier tient,
// est gardé tel qu'il est tapé : dans la grille des propriétés dès la validation, dans le
// dialogue rouvert, dans le résumé des pièces (« .Pc1 ») et dans le dessin rouvert.

#include "maison_grenoble_essai.h"
#include "mene_dialogues.h"
#include "feuille_u_essai.h"
#include "parametrage_essai.h"

#include "core/caracteres_fichier.h"
#include "core/enregistrement_piece.h"
#include "core/enregistrements.h"
#include "core/fichier_texte.h"
#include "editor/barre_outils.h"
#include "editor/ui/frm_texte.h"
#include "mainwindow/commandes_fichier.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

namespace essai_saisies_pour_fichier {

namespace {

using namespace MaisonDeGrenoble;

const QString Émoji = QString::fromUtf8("\xF0\x9F\x98\x80");
const QString NomTapé = QStringLiteral("Séjour – sud");

QString Refus(const QStringList& caractères, const char* boîte, const char* fichier = "le fichier du dessin")
{
    return RefusCaractèresHorsFichier(caractères, QString::fromUtf8(boîte), QString::fromUtf8(fichier));
}

// Les noms des pièces que le résumé « .Pc1 » écrit, tels que son lecteur les relit.
QStringList NomsDuRésumé(const QByteArray& octets)
{
    LectureSéquentielle lecture = LectureSéquentielle::depuisOctets(octets);
    QStringList noms;
    for (ÉlémentLu nom, température, pertes;
         lecture.élément(&nom) && lecture.élément(&température) && lecture.élément(&pertes);)
        noms << nom.texteTapé();
    return noms;
}

} // namespace

TEST(SaisiesPourFichier, CaractèresQueLeFichierNeTientPasRefusésEtTiretGardé)
{
    FenêtreCanevasEssai f([](DossierEssai& d) { ÉcritLaFiche(d); }, Maison().dessin);
    MèneDialogues dialogues;
    const ModèlePlan& plan = f.étude.plan;
    // Ce que chaque boîte montre après la frappe refusée.
    QString montré;

    struct Cas {
        const char* nom;
        std::function<void()> geste;
        QString message;   // le refus, tel que la fenêtre le montre
        QString montréAttendu;
        std::function<void()> vérifie; // ce que le plan garde
    };
    const QList<Cas> cas = {
        {"le nom du séjour, « Ω » tapé puis « – sud »",
         [&] {
             dialogues.pièces << [&](Frm_PiecesIdentification& d) {
                 QLineEdit* nom = d.nom()->lineEdit();
                 Tape(nom, QStringLiteral("Séjour Ω"));
                 QApplication::processEvents();
                 EXPECT_EQ(nom->text(), QStringLiteral("Séjour ")) << "le « Ω » n'entre pas";
                 for (const QChar c : QStringLiteral("– sud")) {
                     QTest::sendKeyEvent(QTest::Press, nom, Qt::Key_unknown, QString(c), Qt::NoModifier);
                     QTest::sendKeyEvent(QTest::Release, nom, Qt::Key_unknown, QString(c), Qt::NoModifier);
                 }
                 montré = nom->text();
             };
             ASSERT_NO_FATAL_FAILURE(f.propriétésDe(DansLeSéjour.x(), DansLeSéjour.y()));
             f.touche(Qt::Key_Escape);
         },
         Refus({QStringLiteral("Ω")}, "le nom de la pièce"), NomTapé,
         [&] { EXPECT_EQ(NomMontré(Champ(plan.ObjetPièce.at(Séjour), 3).value_or(QString())), NomTapé); }},
        {"un texte du plan collé, avec une flèche et un émoji",
         [&] {
             dialogues.autre = [&](QWidget& w) {
                 auto* t = qobject_cast<Frm_Texte*>(&w);
                 if (!t)
                     return false;
                 auto* zone = t->findChild<QPlainTextEdit*>(QStringLiteral("RichTextBox1"));
                 QGuiApplication::clipboard()->setText(QStringLiteral("Cote → 2,50 m ") + Émoji + QStringLiteral(" nord"));
                 QTest::keyClick(zone, Qt::Key_A, Qt::ControlModifier);
                 QTest::keyClick(zone, Qt::Key_V, Qt::ControlModifier);
                 QApplication::processEvents();
                 montré = zone->toPlainText();
                 QTest::mouseClick(t->findChild<QToolButton*>(QStringLiteral("Command1")), Qt::LeftButton);
                 return true;
             };
             f.fenêtre.boutonBarre(BoutonBarre::TexteMultiple)->click();
             f.clic(100, 450);
             f.touche(Qt::Key_Escape);
         },
         Refus({QStringLiteral("→"), Émoji}, "un texte du plan"), QStringLiteral("Cote  2,50 m  nord"),
         [&] { EXPECT_EQ(plan.ObjetType.at(8).texte(), QStringLiteral("Cote  2,50 m  nord")); }},
        {"le nom d'une boucle du séjour, avec une flèche",
         [&] {
             auto* plancherChauffant = f.fenêtre.findChild<QCheckBox*>(QStringLiteral("Check1"));
             ASSERT_NE(plancherChauffant, nullptr);
             if (!plancherChauffant->isChecked())
                 QTest::mouseClick(plancherChauffant, Qt::LeftButton);
             dialogues.tube = [&](Frm_TubesIdentification& d) {
                 Tape(d.nom(), QStringLiteral("Boucle → séjour"));
                 QApplication::processEvents();
                 montré = d.nom()->text();
                 QTest::mouseClick(d.valider(), Qt::LeftButton);
             };
             f.fenêtre.boutonBarre(BoutonBarre::Tube)->click();
             for (const QPointF& p : {QPointF(60, 60), QPointF(500, 60), QPointF(500, 140), QPointF(80, 140)})
                 f.clic(p.x(), p.y());
             f.clic(80, 140, Qt::RightButton);
             f.touche(Qt::Key_Escape);
         },
         Refus({QStringLiteral("→")}, "le nom de la boucle"), QStringLiteral("Boucle  séjour"),
         [&] { EXPECT_EQ(plan.ObjetBoucle.at(9), QStringLiteral("Boucle  séjour-Automatique-0-")); }},
        {"un type de local du paramétrage, avec une flèche",
         [&] {
             OuvreLeParamétrage(f, dialogues, [&](Frm_Parametrage& p) {
                 const Grille& locaux = *p.grilleLocaux()->grille();
                 int ligne = 1;
                 while (ligne < locaux.lignes() && locaux.texte(ligne, 0) != u"Bureau")
                     ++ligne;
                 ASSERT_LT(ligne, locaux.lignes());
                 ClicGrille(p.grilleLocaux(), ligne, 0);
                 Tape(p.éditeurLocaux(), QStringLiteral("Bureau → nord"));
                 QApplication::processEvents();
                 montré = p.éditeurLocaux()->text();
                 QTest::keyClick(p.éditeurLocaux(), Qt::Key_Return);
                 QTest::mouseClick(p.boutonValider(), Qt::LeftButton);
             });
         },
         Refus({QStringLiteral("→")}, "un nom de la liste des locaux", "« LocauxListe.txt »"),
         QStringLiteral("Bureau  nord"),
         [&] {
             EXPECT_TRUE(f.dossier.lit(QStringLiteral("LocauxListe.txt")).contains("\"Bureau  nord\"\r\n"));
         }},
        {"la désignation d'une paroi de la bibliothèque générale, avec un oméga",
         [&] {
             dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
                 const int r = MontreMurBlocsPleins(u);
                 ASSERT_GT(r, 0);
                 ClicGrille(u.feuille(), r, ColonneU::Paroi);
                 TexteAuFocus(QStringLiteral("Mur Ω béton"));
                 QApplication::processEvents();
                 auto* éditeur = u.findChild<QLineEdit*>(QStringLiteral("Text1"));
                 ASSERT_NE(éditeur, nullptr);
                 montré = éditeur->text();
                 // Abandonné : la paroi garde son nom.
                 FrappeAuFocus(Qt::Key_Escape);
                 EXPECT_EQ(u.feuille()->grille()->texte(r, ColonneU::Paroi), MurBlocsPleins);
                 u.close();
             };
             OuvreLaBibliothèque(f, dialogues);
         },
         Refus({QStringLiteral("Ω")}, "une cellule de la feuille des parois",
               "la bibliothèque des parois (et le fichier du dessin)"),
         QStringLiteral("Mur  béton"), [] {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        f.messages.vide();
        montré.clear();
        c.geste();
        EXPECT_EQ(f.messages.textes(), QStringList{c.message});
        EXPECT_EQ(montré, c.montréAttendu);
        c.vérifie();
    }
    ASSERT_EQ(plan.nombreObjets(), 9);

    // Le tiret demi-cadratin tapé dans le nom du séjour, gardé tel quel partout où on le voit.
    const QString pc1 = QStringLiteral("Dossiers/Maison au tiret.Pc1");
    const struct {
        const char* où;
        std::function<QString()> lu;
    } vus[] = {
        {"la grille des propriétés",
         [&] {
             f.clic(DansLeSéjour.x(), DansLeSéjour.y());
             const QString nom = Propriété(f.étude, LibellesProprietes::Nom);
             f.touche(Qt::Key_Escape);
             return nom;
         }},
        {"le dialogue de la pièce rouvert",
         [&] {
             QString nom;
             // Fermé par sa case, sans rien changer : la maison a maintenant des boucles, et la
             // pièce n'a pas de type de plancher chauffant.
             dialogues.pièces << [&](Frm_PiecesIdentification& d) {
                 nom = d.nom()->currentText();
                 d.close();
             };
             f.propriétésDe(DansLeSéjour.x(), DansLeSéjour.y());
             f.touche(Qt::Key_Escape);
             return nom;
         }},
        {"le résumé des pièces",
         [&] {
             const QByteArray dessin = f.enregistreSous(QStringLiteral("Maison au tiret.vec"));
             EXPECT_TRUE(dessin.contains(EnWindows1252(u"-S\u00E9jour \\\u2013 sud-"))) << "le tiret marqué";
             return NomsDuRésumé(f.dossier.lit(pc1)).value(0);
         }},
        {"le dessin rouvert",
         [&] {
             f.messages.prévoit(RéponseMessage::Non);
             f.fichier.dialogues.prévoit(f.dossier.chemin(QStringLiteral("Dossiers/Maison au tiret.vec")));
             QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::ChargerDessin), Qt::LeftButton);
             QApplication::processEvents();
             f.clic(DansLeSéjour.x(), DansLeSéjour.y());
             const QString nom = Propriété(f.étude, LibellesProprietes::Nom);
             f.touche(Qt::Key_Escape);
             return nom;
         }},
    };
    f.messages.vide();
    for (const auto& v : vus)
        EXPECT_EQ(v.lu(), NomTapé) << v.où;
    EXPECT_EQ(NomsDuRésumé(f.dossier.lit(pc1)), QStringList({NomTapé, QStringLiteral("Chambre")}));
    EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'|').toStdString();
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'|').toStdString();
}

} // namespace essai_saisies_pour_fichier
