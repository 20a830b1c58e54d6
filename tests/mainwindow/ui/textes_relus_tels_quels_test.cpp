// Les textes qu'une personne tape dans un dessin se relisent tels qu'elle les a tapés, même
// quand ils tiennent « $$$ », des guillemets et des « $ » : la maison tracée dans la vraie
// fenêtre principale comme on la trace (les murs extérieurs d'une chaîne, la cloison, le
// séjour et la chambre nommés dans leur dialogue), deux textes posés sur le plan par « Texte
// multiple », puis enregistrée ; rouverte par « Charger un dessin » et par la ligne de
// commande, elle montre les mêmes textes et les mêmes noms de pièces, et « Enregistrer » la
// réécrit à l'octet près. Un dessin écrit avant se relit comme avant, et se réécrit tel quel.

#include "maison_grenoble_essai.h"

#include "core/cp1252.h"
#include "core/fichier_texte.h"
#include "editor/barre_outils.h"
#include "editor/ui/frm_texte.h"
#include "heatloss/moteur_deperditions.h"
#include "identification/ui/frm_pieces_identification.h"
#include "mainwindow/commandes_fichier.h"
#include "mainwindow/ui/frm_principale.h"

#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace essai_textes_relus {

namespace {

using namespace ParoisLivrées;

// Ce que la personne tape : « $$$ » et un guillemet dans le même texte, un « $ » seul, et les
// noms des deux pièces.
const QString TexteDollars = QStringLiteral("A$$$B x$\"y");
const QString TexteOrdinaire = QStringLiteral("Prix : 12 $ le m², \"fourni\"");
const QString NomSéjour = QStringLiteral("Séjour $$$ sud");
const QString NomChambre = QStringLiteral("Chambre \"d'amis\" $$");
// Où les textes sont posés, et un point dans chacun (à côté de son coin haut gauche).
const QPointF CoinDollars(100, 450), CoinOrdinaire(650, 450);
const QPointF DansLeSéjour(300, 150), DansLaChambre(800, 150);
constexpr int ObjetDollars = 8, ObjetOrdinaire = 9;

// La fenêtre de saisie d'un texte menée comme on la mène : le texte prévu tapé touche après
// touche à la place de ce qu'elle montre, puis « OK ».
std::function<bool(QWidget&)> SaisieDuTexte(QStringList& àTaper)
{
    return [&àTaper](QWidget& w) {
        auto* t = qobject_cast<Frm_Texte*>(&w);
        if (!t)
            return false;
        auto* zone = t->findChild<QPlainTextEdit*>(QStringLiteral("RichTextBox1"));
        if (zone && !àTaper.isEmpty())
            QTest::keyClicks(zone, àTaper.takeFirst());
        QTest::mouseClick(t->findChild<QToolButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        return true;
    };
}

// La maison de Grenoble (10 m × 6 m) tracée comme on la trace, ses pièces nommées, ses deux
// textes posés, puis enregistrée : le contenu de son fichier.
QByteArray Trace()
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    Types t;
    MaisonDeGrenoble::TraceLaMaison(f, dialogues, t, NomSéjour, NomChambre);

    QStringList àTaper{TexteDollars, TexteOrdinaire};
    dialogues.autre = SaisieDuTexte(àTaper);
    for (const QPointF& coin : {CoinDollars, CoinOrdinaire}) {
        f.fenêtre.boutonBarre(BoutonBarre::TexteMultiple)->click();
        f.clic(coin.x(), coin.y());
    }
    EXPECT_EQ(f.étude.plan.nombreObjets(), ObjetOrdinaire);
    EXPECT_EQ(f.étude.plan.ObjetType.at(ObjetDollars).texte(), TexteDollars);
    EXPECT_EQ(f.étude.plan.ObjetType.at(ObjetOrdinaire).texte(), TexteOrdinaire);
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
    return f.enregistreSous(QStringLiteral("Maison aux dollars.vec"));
}

const QByteArray& MaisonAuxDollars()
{
    static const QByteArray dessin = Trace();
    return dessin;
}

// Ce que la grille des propriétés montre après un clic sur chaque texte et dans chaque pièce.
QStringList Montrés(FenêtreCanevasEssai& f)
{
    QStringList montrés;
    for (const QPointF& coin : {CoinDollars, CoinOrdinaire}) {
        f.clic(coin.x() + 10, coin.y() + 8);
        montrés << Propriété(f.étude, QStringLiteral("Texte : "));
        f.touche(Qt::Key_Escape);
    }
    for (const QPointF& p : {DansLeSéjour, DansLaChambre}) {
        f.clic(p.x(), p.y());
        montrés << Propriété(f.étude, LibellesProprietes::Nom);
        f.touche(Qt::Key_Escape);
    }
    return montrés;
}

const QStringList TapésTelsQuels = {TexteDollars, TexteOrdinaire, NomSéjour, NomChambre};

// Le numéro (depuis 1) de la ligne du fichier qui porte le texte d'un objet (son type) : après
// le zoom et le nombre d'objets, seize lignes par objet, le type en neuvième.
int LigneDuTexte(int objet)
{
    return 2 + (objet - 1) * 16 + 9;
}

QByteArray AvecLigne(const QByteArray& dessin, int numéro, const QByteArray& contenu)
{
    QList<QByteArray> lignes = dessin.split('\n');
    lignes[numéro - 1] = contenu + '\r';
    return lignes.join('\n');
}

} // namespace

// Enregistrée, rouverte par « Charger un dessin » : les textes et les noms des pièces tels
// qu'ils ont été tapés, et « Enregistrer » réécrit les mêmes octets ; rouverte par la ligne
// de commande d'un programme qu'on lance, de même.
TEST(TextesRelusTelsQuels, EnregistrésRouvertsPuisRéenregistrés)
{
    // La maison tracée d'abord : ses dialogues sont menés par son propre tracé.
    const QByteArray& dessin = MaisonAuxDollars();
    ASSERT_FALSE(dessin.isEmpty());
    // Le texte ordinaire s'écrit comme il s'est toujours écrit, le guillemet en « $$$ ».
    EXPECT_TRUE(dessin.contains(EnWindows1252(u"\r\n\"Prix : 12 $ le m², $$$fourni$$$\"\r\n")));

    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    const QString chemin = f.dossier.chemin(QStringLiteral("Dossiers/Maison aux dollars.vec"));
    ASSERT_TRUE(QDir().mkpath(f.dossier.chemin(QStringLiteral("Dossiers"))));
    f.dossier.écritOctets(QStringLiteral("Dossiers/Maison aux dollars.vec"), dessin);
    f.fichier.dialogues.prévoit(chemin);
    QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::ChargerDessin), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(f.fenêtre.windowTitle(), chemin);
    EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'|').toStdString();
    EXPECT_EQ(Montrés(f), TapésTelsQuels);

    // « Enregistrer », sans rien changer : les mêmes octets ; puis rouvert et réenregistré, de
    // même.
    QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::Enregistrer), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(f.dossier.lit(QStringLiteral("Dossiers/Maison aux dollars.vec")) == dessin);
    // Le résumé des pièces écrit à côté rend à son lecteur, qui lit les éléments entre
    // guillemets, les noms tels qu'ils ont été tapés, « $$$ » compris.
    {
        LectureSéquentielle résumé =
            LectureSéquentielle::depuisOctets(f.dossier.lit(QStringLiteral("Dossiers/Maison aux dollars.Pc1")));
        QStringList noms;
        for (ÉlémentLu nom, température, pertes;
             résumé.élément(&nom) && résumé.élément(&température) && résumé.élément(&pertes);)
            noms << nom.texteTapé();
        EXPECT_EQ(noms, QStringList({NomSéjour, NomChambre}));
    }
    f.fichier.dialogues.prévoit(chemin);
    QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::ChargerDessin), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(Montrés(f), TapésTelsQuels);
    QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::Enregistrer), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(f.dossier.lit(QStringLiteral("Dossiers/Maison aux dollars.vec")) == dessin);
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'|').toStdString();

    // La ligne de commande d'un programme qu'on lance.
    FenêtreCanevasEssai lancé({}, dessin);
    EXPECT_EQ(lancé.fenêtre.windowTitle(), lancé.dossier.chemin(QStringLiteral("dessin.vec")));
    EXPECT_EQ(Montrés(lancé), TapésTelsQuels);
}

// Un dessin écrit avant : ses textes se relisent comme ils se relisaient (« $$$ » en guillemet,
// une barre oblique inverse devant un « $ » telle quelle), et « Enregistrer » le réécrit à
// l'octet près.
TEST(TextesRelusTelsQuels, DessinsÉcritsAvantSeRelisentCommeAvant)
{
    struct Cas {
        QByteArray écrit; // le texte entre guillemets dans le fichier
        QString lu;
    };
    const QList<Cas> cas = {
        {"Cuisine $$$ouest$$$", QStringLiteral("Cuisine \"ouest\"")},
        {"$$$$", QStringLiteral("\"$")},
        {"R\xE9" "f. $$$$$$ 12", QStringLiteral("Réf. \"\" 12")},
        {"C:\\$Plans\\$$", QStringLiteral("C:\\$Plans\\$$")},
        {"500 $", QStringLiteral("500 $")},
    };
    // La maison tracée d'abord : ses dialogues sont menés par son propre tracé.
    const QByteArray& maison = MaisonAuxDollars();
    ASSERT_FALSE(maison.isEmpty());
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    const QString nom = QStringLiteral("Dossiers/Maison d'avant.vec");
    ASSERT_TRUE(QDir().mkpath(f.dossier.chemin(QStringLiteral("Dossiers"))));
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.écrit.toStdString());
        const QByteArray ancien = AvecLigne(maison, LigneDuTexte(ObjetDollars), '"' + c.écrit + '"');
        f.dossier.écritOctets(nom, ancien);
        f.fichier.dialogues.prévoit(f.dossier.chemin(nom));
        QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::ChargerDessin), Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(f.fenêtre.windowTitle(), f.dossier.chemin(nom));
        EXPECT_EQ(Montrés(f), QStringList({c.lu, TexteOrdinaire, NomSéjour, NomChambre}));
        QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::Enregistrer), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(f.dossier.lit(nom) == ancien);
    }
    EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'|').toStdString();
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'|').toStdString();
}

} // namespace essai_textes_relus
