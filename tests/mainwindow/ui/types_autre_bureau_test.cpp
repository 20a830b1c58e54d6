// Un dessin écrit par le programme d'un autre bureau : sa bibliothèque du projet ne tient que
// les blocs des murs, son recueil tient aussi les types des fenêtres, des portes, des
// planchers et des plafonds que ses murs et ses pièces prennent.
//
// La maison de Grenoble (maison_grenoble_essai.h) écrite ainsi : la bibliothèque du projet
// réduite au mur extérieur et à la cloison, plus le mur de refend livré, que rien ne prend.
// Rouverte dans la vraie fenêtre principale, une couche du refend changée dans la
// « Bibliothèque projet » (ouverte du dialogue d'un mur, épaisseur du béton 0.16 → 0.18 m,
// « OK ») ne retire ni les fenêtres ni la porte-fenêtre de la grille des baies, ni le plancher
// ni le plafond des listes des pièces : le dialogue du mur du haut montre encore ses deux
// fenêtres et sa porte-fenêtre, et « Valider » les lui garde ; le dialogue du séjour montre son
// plancher et son plafond, et « Valider » les lui garde ; les pertes des deux pièces restent
// celles de la maison. (La grille des baies se vidait, « Valider » retirait au mur ses baies ;
// le dialogue du séjour le recalculait sans plancher ni plafond.)

#include "feuille_u_essai.h"
#include "maison_grenoble_essai.h"

#include "core/cp1252.h"
#include "identification/ui/dialogue_paroi.h"
#include "identification/ui/frm_pieces_identification.h"
#include "mainwindow/fichier_dessin.h"
#include "walls/bibliotheque_parois.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace essai_types_autre_bureau {

namespace {

using namespace MaisonDeGrenoble;

const QString Refend = QStringLiteral("Mur de refend en béton 16 cm");

// La bibliothèque du projet que le programme de l'autre bureau écrit : les blocs des murs de
// `projet` (leurs lignes et les lignes vides qui les suivent), puis le bloc du refend de la
// bibliothèque livrée, suivi de deux lignes vides.
Grille BibliothèqueDesMursSeuls(const Grille& projet)
{
    FeuilleU livrée;
    livrée.vide();
    MessagesMuets muets;
    EXPECT_TRUE(LitBibliothèqueParois(livrée, QStringLiteral(OMBRELIS_DONNEES "/Bibliothèque Parois.txt"), muets));
    const Grille& g = livrée.grille;
    const int refend = ParoisLivrées::LigneDeType(g, QStringLiteral("Mur Int."), Refend);
    EXPECT_GT(refend, 0);
    QList<std::pair<const Grille*, int>> lignes;
    bool gardé = false;
    for (int r = 0; r < projet.lignes(); ++r) {
        if (EstLibelléDébutBloc(projet.texte(r, ColonneU::Composant)))
            gardé = projet.texte(r, ColonneU::Données).startsWith(QStringLiteral("Mur "));
        if (gardé)
            lignes << std::pair{&projet, r};
    }
    for (int r = refend; r <= LigneRésultatBloc(g, refend) + 2; ++r)
        lignes << std::pair{&g, r};
    Grille murs(int(lignes.size()), projet.colonnes(), 0, 0);
    for (int i = 0; i < lignes.size(); ++i)
        for (int c = 0; c < murs.colonnes(); ++c) {
            murs.fixeFormat(i, c, lignes[i].first->format(lignes[i].second, c));
            murs.fixeTexte(i, c, lignes[i].first->texte(lignes[i].second, c));
        }
    return murs;
}

// Les lignes de la grille des baies (texte du type, nombre), non vides.
QList<QStringList> BaiesMontrées(const VueGrille* vue)
{
    QList<QStringList> baies;
    const Grille& g = *vue->grille();
    for (int l = 1; l < g.lignes(); ++l)
        if (!g.texte(l, 0).trimmed().isEmpty())
            baies << QStringList{g.texte(l, 0), g.texte(l, 1)};
    return baies;
}

} // namespace

TEST(TypesDAutreBureau, UneCoucheChangeeDansLaBibliothequeProjetNeRetireNiBaiesNiPlanchers)
{
    const Enregistrée& maison = Maison();
    const ParoisLivrées::Types& t = maison.types;
    Etude écrite;
    QString erreur;
    ASSERT_TRUE(LitFichierDessin(maison.dessin, écrite, &erreur)) << erreur.toStdString();
    écrite.déperditions.FeuilleParoisProjet() = BibliothèqueDesMursSeuls(écrite.déperditions.FeuilleParoisProjet());
    const QByteArray dessin = ÉcritFichierDessin(écrite);
    ASSERT_TRUE(DécodeTexteFichier(dessin).contains(Refend));

    FenêtreCanevasEssai f([](DossierEssai& d) { ÉcritLaFiche(d); }, dessin);
    MèneDialogues dialogues;
    dialogues.autre = [](QWidget& w) { return w.inherits("Frm_Condensation"); };
    const ModèlePlan& plan = f.étude.plan;
    ASSERT_EQ(plan.nombreObjets(), 7);
    const ParoisDuProjet& p = f.étude.déperditions.parois;
    // Le dessin rouvert : les pertes de la maison, ses types dans les listes.
    ASSERT_EQ(PertesMontrées(f), maison.pertes);
    ASSERT_TRUE(p.catégoriesPlancher.entrées.contains(t.plancher.entrée));
    ASSERT_TRUE(p.catégoriesPlafond.entrées.contains(t.plafond.entrée));
    const QStringList mur1 = {plan.ObjetParoi.at(1), plan.ObjetBaies.at(1)};
    const QStringList séjour = {plan.ObjetPièce.at(Séjour), plan.ObjetPlancher.at(Séjour), plan.ObjetPlafond.at(Séjour)};
    f.messages.vide();

    // Le dialogue du mur du bas, « Bibliothèque projet » : le béton du refend à 0.18 m, « OK » ;
    // puis le dialogue validé.
    QString uAvant, uAprès;
    dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
        const Grille& g = *u.feuille()->grille();
        const int r = LigneDuBloc(g, Refend);
        ASSERT_GT(r, 0);
        uAvant = UDuBloc(g, r);
        ParoisLivrées::TapeDansLaFeuille(u, r + 1, ColonneU::Épaisseur, QStringLiteral("0.18"));
        EXPECT_EQ(g.texte(r + 1, ColonneU::Épaisseur), QStringLiteral("0.1800"));
        uAprès = UDuBloc(g, r);
        ValideLaFeuille(u);
    };
    QList<QStringList> baiesDuBas;
    dialogues.murs << [&](Frm_ParoiExtSelection& d) {
        QTest::mouseClick(d.bibliothèqueProjet(), Qt::LeftButton);
        QApplication::processEvents();
        baiesDuBas = BaiesMontrées(d.grilleBaies());
        QTest::mouseClick(d.valider(), Qt::LeftButton);
    };
    f.touche(Qt::Key_Escape);
    f.propriétésDe(500, 600);
    EXPECT_EQ(dialogues.bibliothèquesMenées, 1);
    EXPECT_EQ(uAvant, QStringLiteral("2.94"));
    EXPECT_NE(uAprès, uAvant);
    // Le mur du bas n'a pas de baie ; la grille offre toujours les trois types de baies.
    for (const ParoisLivrées::Type* baie : {&t.fenêtre, &t.porteFenêtre})
        EXPECT_TRUE(baiesDuBas.contains(QStringList{baie->entrée, QStringLiteral("0")})) << baie->entrée.toStdString();
    EXPECT_TRUE(p.catégoriesPlancher.entrées.contains(t.plancher.entrée)) << p.catégoriesPlancher.entrées.join(u'\n').toStdString();
    EXPECT_TRUE(p.catégoriesPlafond.entrées.contains(t.plafond.entrée)) << p.catégoriesPlafond.entrées.join(u'\n').toStdString();
    EXPECT_EQ(PertesMontrées(f), maison.pertes);

    // Le dialogue du mur du haut : ses deux fenêtres et sa porte-fenêtre, gardées par
    // « Valider ».
    QList<QStringList> baiesDuHaut;
    dialogues.murs << [&](Frm_ParoiExtSelection& d) {
        baiesDuHaut = BaiesMontrées(d.grilleBaies());
        QTest::mouseClick(d.valider(), Qt::LeftButton);
    };
    f.touche(Qt::Key_Escape);
    f.propriétésDe(300, 0);
    EXPECT_TRUE(baiesDuHaut.contains(QStringList{t.fenêtre.entrée, QStringLiteral("2")}))
        << baiesDuHaut.value(0).join(u'|').toStdString();
    EXPECT_TRUE(baiesDuHaut.contains(QStringList{t.porteFenêtre.entrée, QStringLiteral("1")}));
    EXPECT_EQ((QStringList{plan.ObjetParoi.at(1), plan.ObjetBaies.at(1)}), mur1);

    // Le dialogue du séjour : son plancher et son plafond, gardés par « Valider ».
    QString plancher, plafond;
    dialogues.pièces << [&](Frm_PiecesIdentification& d) {
        plancher = d.plancher()->currentText();
        plafond = d.plafond()->currentText();
    };
    f.touche(Qt::Key_Escape);
    f.propriétésDe(DansLeSéjour.x(), DansLeSéjour.y());
    EXPECT_EQ(dialogues.piècesMenées, 1);
    EXPECT_EQ(plancher, t.plancher.entrée);
    EXPECT_EQ(plafond, t.plafond.entrée);
    EXPECT_EQ((QStringList{plan.ObjetPièce.at(Séjour), plan.ObjetPlancher.at(Séjour), plan.ObjetPlafond.at(Séjour)}),
              séjour);
    f.touche(Qt::Key_Escape);
    EXPECT_EQ(PertesMontrées(f), maison.pertes);
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
    // Aucun type n'a quitté la bibliothèque du projet : rien à dire.
    EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
}

} // namespace essai_types_autre_bureau
