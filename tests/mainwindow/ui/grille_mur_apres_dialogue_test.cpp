// La grille des propriétés d'un mur après son dialogue, dans la vraie fenêtre principale :
// elle montre ce que le dialogue a fait du mur tant qu'il reste choisi, et rien quand plus
// rien ne l'est ; « Propriétés » se montre quand la grille décrit le mur choisi.
//
// La maison de 10 m × 6 m est tracée comme on la trace : ses murs extérieurs en une chaîne
// (clic à chaque coin, fermée sur son départ), le mur du haut avec une fenêtre de la
// bibliothèque livrée (1.00 m × 1.20 m hors tout, 1.20 m²), la cloison ensuite. Le mur du
// haut, 10 m sous 2.50 m, a 25.00 m² bruts et 25.00 − 1.20 = 23.80 m² nets.
//
//   (0, 0) ───────── mur 1, sa fenêtre ───────── (1000, 0)
//     │                     │                        │
//   mur 4                cloison 5                 mur 2
//     │                     │                        │
//   (0, 600) ─────────────── mur 3 ──────────── (1000, 600)

#include "fenetre_canevas_essai.h"
#include "grille_proprietes_essai.h"
#include "mene_dialogues.h"
#include "murs_exterieurs_essai.h"
#include "parois_livrees_essai.h"

#include "editor/barre_outils.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace essai_grille_mur_apres_dialogue {

using namespace ParoisLivrées;

namespace {

// Le second mur extérieur livré, que le dialogue du mur du haut lui donne à la place du
// premier.
const QString AutreMur = QStringLiteral("Mur en briques pleines 22 cm, doublage PSE 80 mm et plaque de plâtre");

struct Maison {
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    Types t;
    QString autreMur; // « désignation, (U W/m².K) » du second mur extérieur
};

// La maison tracée ; la bibliothèque livrée donne au projet ses parois, et le second mur
// extérieur livré.
void TraceLaMaison(Maison& m)
{
    FenêtreCanevasEssai& f = m.f;
    Types& t = m.t;
    m.dialogues.bibliothèque = [&m](Frm_Coefficient_U_Calcul& u) {
        const Grille& g = *u.feuille()->grille();
        const int r = LigneDuBloc(g, AutreMur);
        ASSERT_GT(r, 0);
        m.autreMur = TexteTypeParoi(AutreMur, UDuBloc(g, r));
        ChoisitPourLeProjet(u.feuille(), {AutreMur});
        ChoisitLesTypes(u, m.t);
    };
    m.dialogues.murs << Paroi(t, t.mur, 1) << Paroi(t, t.mur) << Paroi(t, t.mur) << Paroi(t, t.mur)
                     << Paroi(t, t.cloison);
    TraceLaChaîneEtLaCloison(f, {1000, 600}, 700);
    f.touche(Qt::Key_Escape);
    EXPECT_EQ(m.dialogues.mursMenés, 5);
    EXPECT_EQ(f.étude.plan.nombreObjets(), 5);
}

// Les lignes de la grille des propriétés qui commencent par « Baie ».
QStringList LignesBaies(const Etude& étude)
{
    QStringList baies;
    const Grille& g = étude.FeuillePropriétés;
    for (int l = 0; l < g.lignes(); ++l)
        if (g.texte(l, 0).startsWith(QStringLiteral("Baie")))
            baies << g.texte(l, 0) + QStringLiteral(" = ") + g.texte(l, 1);
    return baies;
}

// La grille des propriétés vide de tout texte sous sa première ligne.
bool GrilleVide(const Etude& étude)
{
    const Grille& g = étude.FeuillePropriétés;
    for (int l = 1; l < g.lignes(); ++l)
        for (int c = 0; c < g.colonnes(); ++c)
            if (!g.texte(l, c).isEmpty())
                return false;
    return true;
}

// Dans le dialogue du mur : la fenêtre ôtée, un clic droit sur son nombre.
void ÔteLaFenêtre(Frm_ParoiExtSelection& d, const Types& t)
{
    VueGrille* g = d.grilleBaies();
    int ligne = -1;
    for (int l = 1; l < g->grille()->lignes() && ligne < 0; ++l)
        if (g->grille()->texte(l, 0) == t.fenêtre.entrée)
            ligne = l;
    ASSERT_GT(ligne, 0);
    ASSERT_EQ(g->grille()->texte(ligne, 1), QStringLiteral("1"));
    QTest::mouseClick(g, Qt::RightButton, Qt::NoModifier, g->rectangleCellule(ligne, 1).center());
    EXPECT_EQ(g->grille()->texte(ligne, 1), QStringLiteral("0"));
}

} // namespace

// Le mur du haut choisi d'un clic, puis son dialogue ouvert par Tab (qui, comme la bande
// d'aide le dit, le change en mur intérieur : le dialogue s'ouvre sur le type de cloison du
// projet) ou par « Propriétés » :
// - Tab, la fenêtre ôtée, « Valider » : le mur, devenu cloison, reste choisi ; la grille
//   dit « Paroi int. » et le U de la cloison, n'a plus de ligne de baie et ses 25.00 m²
//   nets sont ses 25.00 m² bruts ; « Propriétés » se montre ;
// - Tab, le second mur livré choisi, « Valider » : le mur extérieur que la personne choisit
//   le refait mur extérieur ; la grille montre le U de ce type, « Propriétés » se montre ;
// - Tab, le second mur livré choisi, la case de fermeture : le choix n'est pas gardé, le
//   mur garde ce que son dialogue montrait en s'ouvrant, la cloison du projet et sa
//   fenêtre ;
// - « Propriétés », la fenêtre ôtée, « Valider » : plus rien n'est choisi ; la grille est
//   vide et « Propriétés » caché.
TEST(GrilleMurAprèsDialogue, LaGrilleMontreLeMurTelQueLeDialogueLeLaisse)
{
    enum class Ouverture { Tab, Propriétés };
    struct Cas {
        const char* quoi;
        Ouverture ouverture;
        std::function<void(Maison&, Frm_ParoiExtSelection&)> geste;
        bool resteChoisi;
        // Ce que la grille montre quand le mur reste choisi : sa surface nette, et son type :
        // le premier mur livré, le second, ou la cloison du projet.
        QString nette;
        enum class Type { Premier, Autre, Cloison } type;
    };
    using T = Cas::Type;
    const QList<Cas> cas = {
        {"Tab, fenêtre ôtée, « Valider »", Ouverture::Tab,
         [](Maison& m, Frm_ParoiExtSelection& d) {
             ÔteLaFenêtre(d, m.t);
             QTest::mouseClick(d.valider(), Qt::LeftButton);
         },
         true, QStringLiteral("25.00"), T::Cloison},
        {"Tab, second mur livré, « Valider »", Ouverture::Tab,
         [](Maison& m, Frm_ParoiExtSelection& d) {
             Choisit(d.types(), m.autreMur);
             QTest::mouseClick(d.valider(), Qt::LeftButton);
         },
         true, QStringLiteral("23.80"), T::Autre},
        {"Tab, second mur livré, case de fermeture", Ouverture::Tab,
         [](Maison& m, Frm_ParoiExtSelection& d) {
             Choisit(d.types(), m.autreMur);
             d.close();
         },
         true, QStringLiteral("23.80"), T::Cloison},
        {"« Propriétés », fenêtre ôtée, « Valider »", Ouverture::Propriétés,
         [](Maison& m, Frm_ParoiExtSelection& d) {
             ÔteLaFenêtre(d, m.t);
             QTest::mouseClick(d.valider(), Qt::LeftButton);
         },
         false, {}, T::Premier},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Maison m;
        ASSERT_NO_FATAL_FAILURE(TraceLaMaison(m));
        FenêtreCanevasEssai& f = m.f;
        const QString premierMur = m.t.mur.entrée;
        const QString uPremier = premierMur.mid(premierMur.lastIndexOf(u'(') + 1).section(u' ', 0, 0);
        const QString uAutre = m.autreMur.mid(m.autreMur.lastIndexOf(u'(') + 1).section(u' ', 0, 0);
        const QString uCloison =
            m.t.cloison.entrée.mid(m.t.cloison.entrée.lastIndexOf(u'(') + 1).section(u' ', 0, 0);
        ASSERT_NE(uPremier, uAutre);

        // Le mur du haut choisi : sa fenêtre, ses surfaces et son U.
        f.clic(300, 0);
        ASSERT_EQ(Propriété(f.étude, QStringLiteral("Nom Partie 1")), QStringLiteral("Paroi ext."));
        ASSERT_EQ(LignesBaies(f.étude), QStringList{QStringLiteral("Baie n° 1 (nb) = 1")});
        ASSERT_EQ(Propriété(f.étude, QStringLiteral("Surface brute (m²)")), QStringLiteral("25.00"));
        ASSERT_EQ(Propriété(f.étude, QStringLiteral("Surface nette (m²)")), QStringLiteral("23.80"));
        ASSERT_EQ(Propriété(f.étude, QStringLiteral("Coef. U (W/m².K)")), uPremier);
        QPushButton* propriétés = f.fenêtre.findChild<QPushButton*>(QStringLiteral("Command4"));
        ASSERT_NE(propriétés, nullptr);
        ASSERT_TRUE(propriétés->isVisible());

        m.dialogues.murs << [&m, &c](Frm_ParoiExtSelection& d) { c.geste(m, d); };
        if (c.ouverture == Ouverture::Tab)
            f.touche(Qt::Key_Tab);
        else
            QTest::mouseClick(propriétés, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(m.dialogues.mursMenés, 6);

        const QString sélection = f.fenêtre.logique().éditeur.SélectionCourante();
        if (c.resteChoisi) {
            EXPECT_TRUE(sélection.startsWith(QStringLiteral("1-"))) << sélection.toStdString();
            const bool cloison = c.type == T::Cloison;
            EXPECT_EQ(f.étude.plan.ObjetType.at(1).texte(),
                      cloison ? QStringLiteral("Cloison") : QStringLiteral("Mur Extérieur"));
            EXPECT_EQ(Propriété(f.étude, QStringLiteral("Nom Partie 1")),
                      cloison ? QStringLiteral("Paroi int.") : QStringLiteral("Paroi ext."));
            EXPECT_EQ(LignesBaies(f.étude), c.nette == QStringLiteral("25.00")
                                                ? QStringList()
                                                : QStringList{QStringLiteral("Baie n° 1 (nb) = 1")});
            EXPECT_EQ(Propriété(f.étude, QStringLiteral("Surface brute (m²)")), QStringLiteral("25.00"));
            EXPECT_EQ(Propriété(f.étude, QStringLiteral("Surface nette (m²)")), c.nette);
            EXPECT_EQ(Propriété(f.étude, QStringLiteral("Coef. U (W/m².K)")),
                      c.type == T::Autre ? uAutre : cloison ? uCloison : uPremier);
            EXPECT_TRUE(propriétés->isVisible());
        } else {
            EXPECT_TRUE(sélection.isEmpty()) << sélection.toStdString();
            EXPECT_TRUE(GrilleVide(f.étude));
            EXPECT_FALSE(propriétés->isVisible());
        }
        EXPECT_TRUE(m.dialogues.autres.isEmpty()) << m.dialogues.autres.join(u'\n').toStdString();
    }
}

} // namespace essai_grille_mur_apres_dialogue
