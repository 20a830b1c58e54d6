// De bout en bout sous la plate-forme hors écran : les murs extérieurs d'un nouveau dessin
// tracés d'une seule chaîne autour de la maison pendant que le projet n'a aucun type de
// paroi (la bibliothèque générale, que chaque dialogue des parois rouvre, refermée sans
// choix) sont enregistrés sans type. Les types chargés ensuite (un mur, une fenêtre et une
// porte-fenêtre livrés), le dialogue de chacun de ces murs offre dans sa grille des baies
// les fenêtres et portes du projet comme celui de tout autre mur : que la bibliothèque soit
// chargée par l'ouverture même du dialogue ou avant elle. Les baies comptées là sont
// enregistrées avec le mur et comptent dans la feuille de la pièce.

#include "fenetre_canevas_essai.h"
#include "mene_dialogues.h"

#include "core/enregistrement_paroi.h"
#include "core/grille.h"
#include "core/nombres.h"
#include "core/ui/vue_grille.h"
#include "editor/barre_outils.h"
#include "heatloss/etude_deperditions.h"
#include "heatloss/feuille_deperditions.h"
#include "heatloss/recueil_parois.h"
#include "heatloss/ui/frm_deperditions.h"
#include "identification/ui/dialogue_paroi.h"
#include "mainwindow/etude.h"
#include "mainwindow/ui/frm_principale.h"
#include "walls/bloc_paroi.h"
#include "walls/feuille_u.h"
#include "walls/ui/frm_coefficient_u_calcul.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace essai_mur_sans_type_baies {

namespace {

// Un type livré de la feuille des coefficients U : sa désignation et l'entrée que les
// listes du projet en font.
struct TypeLivré {
    QString désignation, entrée;
};

// Le premier bloc de la nature dont la désignation commence par `début`.
TypeLivré TypeDeLaFeuille(const Grille& g, const QString& nature, const QString& début)
{
    for (int r = FeuilleU::LignesFixes; r < g.lignes(); ++r)
        if (g.texte(r, ColonneU::Données) == nature && g.texte(r, ColonneU::Paroi).startsWith(début))
            return {g.texte(r, ColonneU::Paroi), TexteTypeParoi(g.texte(r, ColonneU::Paroi), UDuBloc(g, r))};
    return {};
}

// Les désignations de la grille des baies, ligne après ligne, jusqu'à la première vide.
QStringList DésignationsBaies(const Grille& g)
{
    QStringList d;
    for (int l = 1; l < g.lignes() && !g.texte(l, 0).trimmed().isEmpty(); ++l)
        d << g.texte(l, 0);
    return d;
}

// La ligne de la grille des baies qui tient cette entrée ; -1 sans elle.
int LigneBaie(const Grille& g, const QString& entrée)
{
    for (int l = 1; l < g.lignes(); ++l)
        if (g.texte(l, 0) == entrée)
            return l;
    return -1;
}

// Un clic gauche sur le nombre de la ligne : une baie de plus.
void UneBaieDePlus(Frm_ParoiExtSelection& d, int ligne)
{
    VueGrille* vue = d.grilleBaies();
    vue->montreCellule(ligne, 1);
    QTest::mouseClick(vue, Qt::LeftButton, Qt::NoModifier, vue->rectangleCellule(ligne, 1).center());
}

} // namespace

TEST(MurSansTypeBaies, LesTypesChargésSontOffertsEtComptés)
{
    FenêtreCanevasEssai f;
    QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::NouveauDessin), Qt::LeftButton);
    QApplication::processEvents();
    // Une température extérieure de base, pour que les pertes se chiffrent.
    for (int col = DispositionPertes::PremièreColonneValeur; col <= DispositionPertes::ColonneDonnées; ++col)
        f.étude.déperditions.FeuilleDéperditions().fixeTexte(DispositionPertes::LigneTempératureExt, col,
                                                           QStringLiteral("-10"));
    MèneDialogues dialogues;
    ModèlePlan& plan = f.étude.plan;

    // Les quatre murs extérieurs d'une seule chaîne, 12 m × 8 m : chaque dialogue rouvre la
    // bibliothèque, refermée sans choix par sa case, puis le mur validé sans type.
    dialogues.bibliothèque = [](Frm_Coefficient_U_Calcul& u) { u.close(); };
    const auto sansType = [](Frm_ParoiExtSelection& d) {
        EXPECT_EQ(d.types()->currentText(), ParoisDuProjet::InviteTypesParoi());
        QTest::mouseClick(d.valider(), Qt::LeftButton);
    };
    dialogues.murs << sansType << sansType << sansType << sansType;
    f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
    for (const QPointF& p : {QPointF(0, 0), QPointF(1200, 0), QPointF(1200, 800), QPointF(0, 800), QPointF(0, 0)})
        f.clic(p.x(), p.y());
    f.clic(0, 0, Qt::RightButton);
    ASSERT_EQ(plan.nombreObjets(), 4);
    ASSERT_EQ(dialogues.mursMenés, 4);
    ASSERT_EQ(dialogues.bibliothèquesMenées, 4);
    for (int k = 1; k <= 4; ++k) {
        const auto parties = LitParoi(plan.ObjetParoi.at(k));
        ASSERT_TRUE(parties && parties->size() == 1) << k;
        EXPECT_EQ(parties->at(0).typeParoi, QString()) << k;
    }
    f.touche(Qt::Key_Escape);

    // Le mur 1 rouvert par « Propriétés » : son dialogue rouvre la bibliothèque, où le mur,
    // une fenêtre et une porte-fenêtre livrés sont choisis pour le projet, puis « OK ».
    TypeLivré mur, fenêtre, porteFenêtre;
    dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
        const Grille& g = *u.feuille()->grille();
        mur = TypeDeLaFeuille(g, QStringLiteral("Mur Ext."), QString());
        fenêtre = TypeDeLaFeuille(g, QStringLiteral("Fen. Porte et Porte-fen."), QStringLiteral("Fenêtre"));
        porteFenêtre = TypeDeLaFeuille(g, QStringLiteral("Fen. Porte et Porte-fen."), QStringLiteral("Porte-fenêtre"));
        ChoisitPourLeProjet(u.feuille(), {mur.désignation, fenêtre.désignation, porteFenêtre.désignation});
        QTest::mouseClick(u.boutonOK(), Qt::LeftButton);
    };
    // Chaque mur rouvert : ce que sa grille des baies offre, puis des baies comptées.
    QList<QStringList> offertes;
    QStringList typesVus;
    const auto compte = [&](int fenêtres, int portesFenêtres) {
        return [&, fenêtres, portesFenêtres](Frm_ParoiExtSelection& d) {
            const Grille& g = *d.grilleBaies()->grille();
            offertes << DésignationsBaies(g);
            typesVus << d.types()->currentText();
            const int lf = LigneBaie(g, fenêtre.entrée), lp = LigneBaie(g, porteFenêtre.entrée);
            for (int i = 0; i < fenêtres && lf > 0; ++i)
                UneBaieDePlus(d, lf);
            for (int i = 0; i < portesFenêtres && lp > 0; ++i)
                UneBaieDePlus(d, lp);
            QTest::mouseClick(d.valider(), Qt::LeftButton);
        };
    };
    // Le mur 1 (bibliothèque chargée par son ouverture) : deux fenêtres ; le mur 3 (la
    // bibliothèque déjà chargée) : une porte-fenêtre.
    dialogues.murs << compte(2, 0) << compte(0, 1);
    f.propriétésDe(600, 0);
    ASSERT_EQ(dialogues.bibliothèquesMenées, 5);
    f.touche(Qt::Key_Escape);
    f.propriétésDe(600, 800);
    ASSERT_EQ(dialogues.mursMenés, 6);
    EXPECT_EQ(dialogues.bibliothèquesMenées, 5);
    f.touche(Qt::Key_Escape);
    ASSERT_FALSE(fenêtre.désignation.isEmpty());
    ASSERT_FALSE(porteFenêtre.désignation.isEmpty());

    // Chaque dialogue offrait les deux baies du projet, et le type de mur chargé.
    const QStringList projet = DésignationsBaies(f.étude.déperditions.parois.FeuilleBaiesParoi);
    ASSERT_EQ(projet.size(), 2) << projet.join(u'\n').toStdString();
    EXPECT_TRUE(projet.contains(fenêtre.entrée));
    EXPECT_TRUE(projet.contains(porteFenêtre.entrée));
    EXPECT_EQ(offertes, (QList<QStringList>{projet, projet}));
    EXPECT_EQ(typesVus, (QStringList{mur.entrée, mur.entrée}));

    // Les baies comptées sont enregistrées avec les murs 1 et 3.
    const auto nombre = [&](int k, const QString& entrée) {
        const auto parties = LitParoi(plan.ObjetParoi.at(k));
        if (!parties || parties->isEmpty())
            return QStringLiteral("<illisible>");
        const QStringList& c = parties->at(0).cellules;
        for (qsizetype i = 0; i + 1 < c.size(); i += ColonnesGrilleBaies)
            if (c.at(i) == entrée)
                return c.at(i + 1);
        return QStringLiteral("<absente>");
    };
    EXPECT_EQ(nombre(1, fenêtre.entrée), u"2");
    EXPECT_EQ(nombre(1, porteFenêtre.entrée), u"0");
    EXPECT_EQ(nombre(3, fenêtre.entrée), u"0");
    EXPECT_EQ(nombre(3, porteFenêtre.entrée), u"1");

    // La pièce fermée sur les murs : sa feuille compte les deux fenêtres et la
    // porte-fenêtre, chacune avec une perte.
    f.fenêtre.boutonBarre(BoutonBarre::Surface)->click();
    QTest::keyClick(f.canevas(), Qt::Key_Control);
    f.clic(0, 0);
    f.clic(1200, 800, Qt::RightButton);
    ASSERT_EQ(dialogues.piècesMenées, 1);
    f.touche(Qt::Key_Escape);
    QMap<QString, QStringList> lignes;
    dialogues.pertes = [&](Frm_Deperditions& d) {
        const Grille& g = *d.vueFeuille()->grille();
        for (int l = DispositionPertes::PremièreLignePerte; l < g.lignes(); ++l)
            lignes.insert(g.texte(l, 0), {g.texte(l, 5), g.texte(l, 7).trimmed()});
        d.close();
    };
    f.clic(600, 400);
    ASSERT_NO_FATAL_FAILURE(f.pertesParLaGrille());
    ASSERT_EQ(dialogues.pertesMenées, 1);
    // Fenêtre de 1.00 × 1.20 m hors tout, porte-fenêtre de 1.40 × 2.15 m.
    ASSERT_TRUE(lignes.contains(fenêtre.entrée)) << lignes.keys().join(u'\n').toStdString();
    EXPECT_NEAR(ValeurNumérique(lignes.value(fenêtre.entrée).value(0)), 2 * 1.00 * 1.20, 0.01);
    EXPECT_FALSE(lignes.value(fenêtre.entrée).value(1).isEmpty());
    ASSERT_TRUE(lignes.contains(porteFenêtre.entrée)) << lignes.keys().join(u'\n').toStdString();
    EXPECT_NEAR(ValeurNumérique(lignes.value(porteFenêtre.entrée).value(0)), 1.40 * 2.15, 0.01);
    EXPECT_FALSE(lignes.value(porteFenêtre.entrée).value(1).isEmpty());
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_mur_sans_type_baies
