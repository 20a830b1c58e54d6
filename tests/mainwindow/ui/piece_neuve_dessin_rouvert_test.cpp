// Une pièce neuve part des mêmes choix, que l'étude soit neuve ou rouverte.
//
// La maison de Grenoble (maison_grenoble_essai.h) tracée comme on la trace : ses murs
// extérieurs en une chaîne, sa cloison ensuite ; dans la bibliothèque livrée, les types des
// essais marqués et, avant eux, le « Plancher intermédiaire en béton 20 cm entre locaux
// chauffés » (U 0, Tau 0 imposé). La bibliothèque les tient dans cet ordre : le plancher sur
// vide sanitaire d'abord, le plancher intermédiaire ensuite ; le recueil du projet, lui, les
// range par désignation (« Plancher intermédiaire… » avant « Plancher sur vide
// sanitaire… »). Le cellier (12 °C) est ensuite fermé dans la moitié gauche de la maison
// (6.00 × 6.00 m) et validé sans toucher à son plancher :
// - dans l'étude neuve ;
// - dans l'étude enregistrée puis rouverte par « Charger un dessin » ;
// - dans l'étude enregistrée puis ouverte au démarrage du programme.
// Les trois fois, la liste des planchers est la même, dans le même ordre, le plancher offert
// est le plancher sur vide sanitaire (0.32 W/m².K) au Tau modifiable, et la perte du cellier
// est la même, 1 157 W : son plancher y compte, 0.32 × 6.00 × 6.00 × (12 − (−11)) = 264.96 W
// avant la part des ponts thermiques. L'étude rouverte offrait le plancher intermédiaire
// (Tau 0 imposé) et le cellier ne perdait plus que 831 W, sans un mot. Les listes des types
// de parois et des plafonds suivent la même règle.

#include "charge_dessin_essai.h"
#include "maison_grenoble_essai.h"

#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace essai_piece_neuve_dessin_rouvert {

using namespace ParoisLivrées;

namespace {

const QString PlancherIntermédiaire = QStringLiteral("Plancher intermédiaire en béton 20 cm entre locaux chauffés");

// Le plancher intermédiaire marqué, puis les types des essais, comme on les marque.
void ChoisitLesTypesEtLePlancherIntermédiaire(Frm_Coefficient_U_Calcul& u, Types& t)
{
    const Grille& g = *u.feuille()->grille();
    int r = -1;
    for (int l = FeuilleU::LignesFixes; l < g.lignes() && r < 0; ++l)
        if (g.texte(l, ColonneU::Paroi) == PlancherIntermédiaire)
            r = l;
    ASSERT_GT(r, 0);
    ClicGrille(u.feuille(), r, ColonneU::Paroi);
    ClicGrille(u.feuille(), r, ColonneU::Paroi, Qt::RightButton, Qt::ShiftModifier);
    ChoisitLesTypes(u, t);
}

// Les murs extérieurs en une chaîne, puis la cloison à 6 m.
void TraceLesMurs(FenêtreCanevasEssai& f, MèneDialogues& dialogues, Types& t)
{
    dialogues.bibliothèque = [&t](Frm_Coefficient_U_Calcul& u) { ChoisitLesTypesEtLePlancherIntermédiaire(u, t); };
    dialogues.murs << Paroi(t, t.mur) << Paroi(t, t.mur) << Paroi(t, t.mur) << Paroi(t, t.mur)
                   << Paroi(t, t.cloison, 0, 0, QStringLiteral("0.20"));
    f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
    for (const QPointF& p : {QPointF(0, 0), QPointF(1000, 0), QPointF(1000, 600), QPointF(0, 600), QPointF(0, 0)})
        f.clic(p.x(), p.y());
    f.clic(0, 0, Qt::RightButton);
    f.fenêtre.boutonBarre(BoutonBarre::Cloison)->click();
    f.clic(600, 0);
    f.clic(600, 600);
    f.clic(600, 600, Qt::RightButton);
    ASSERT_EQ(f.étude.plan.nombreObjets(), 5);
}

// Ce que le dialogue d'une pièce neuve offre, et la perte de la pièce validée.
struct PièceNeuve {
    QStringList planchers, plafonds, typesParoi;
    QString plancher, plafond;
    bool tauModifiable = false;
    QString perte;
};

// Le cellier fermé dans la moitié gauche, nommé et porté à 12 °C dans son dialogue, son
// plancher et son plafond laissés tels que le dialogue les offre, puis validé.
PièceNeuve TraceLeCellier(FenêtreCanevasEssai& f, MèneDialogues& dialogues)
{
    PièceNeuve vu;
    dialogues.pièces << [&vu](Frm_PiecesIdentification& d) {
        for (int i = 0; i < d.plancher()->count(); ++i)
            vu.planchers << d.plancher()->itemText(i);
        for (int i = 0; i < d.plafond()->count(); ++i)
            vu.plafonds << d.plafond()->itemText(i);
        vu.plancher = d.plancher()->currentText();
        vu.plafond = d.plafond()->currentText();
        vu.tauModifiable = d.tauPlancher()->isEnabled() && !d.tauPlancher()->isReadOnly();
        Tape(d.nom()->lineEdit(), QStringLiteral("Cellier"));
        Tape(d.boîte(6), QStringLiteral("12"));
    };
    f.fenêtre.boutonBarre(BoutonBarre::Surface)->click();
    QTest::keyClick(f.canevas(), Qt::Key_Control);
    f.clic(0, 0);
    f.clic(600, 600, Qt::RightButton);
    f.touche(Qt::Key_Escape);
    vu.typesParoi = f.étude.déperditions.parois.typesParoi.entrées;
    f.clic(300, 300);
    vu.perte = Propriété(f.étude, LignePertes);
    return vu;
}

} // namespace

TEST(PièceNeuveDessinRouvert, MêmesChoixQueLÉtudeSoitNeuveOuRouverte)
{
    // L'étude neuve, et son dessin avant le cellier.
    PièceNeuve neuve;
    QByteArray dessin;
    Types t;
    {
        FenêtreCanevasEssai f([](DossierEssai& d) { MaisonDeGrenoble::ÉcritLaFiche(d); });
        MèneDialogues dialogues;
        TraceLesMurs(f, dialogues, t);
        ChoisitLeSite(f, dialogues, QStringLiteral("Auvergne-Rhône-Alpes"), QStringLiteral("Isère"),
                      QStringLiteral("Grenoble"));
        dessin = f.enregistreSous(QStringLiteral("Maison.vec"));
        neuve = TraceLeCellier(f, dialogues);
    }
    // Les figures de l'étude neuve : le plancher sur vide sanitaire offert le premier, comme
    // la bibliothèque le tient ; le Tau modifiable.
    ASSERT_EQ(neuve.plancher, t.plancher.entrée);
    EXPECT_EQ(t.plancher.entrée, QStringLiteral("Plancher sur vide sanitaire, dalle en béton 16 cm, PSE 100 mm sous "
                                                "chape de 5 cm, (0.32 W/m².K)"));
    ASSERT_EQ(neuve.planchers.size(), 2);
    EXPECT_TRUE(neuve.planchers.at(1).startsWith(PlancherIntermédiaire));
    EXPECT_TRUE(neuve.tauModifiable);
    EXPECT_EQ(neuve.perte, QStringLiteral("1\u00A0157"));

    const struct {
        const char* ouverture;
        bool auDémarrage;
    } cas[] = {{"rouverte par « Charger un dessin »", false}, {"ouverte au démarrage du programme", true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ouverture);
        const auto prépare = [](DossierEssai& d) { MaisonDeGrenoble::ÉcritLaFiche(d); };
        FenêtreCanevasEssai f(prépare, c.auDémarrage ? dessin : QByteArray());
        MèneDialogues dialogues;
        if (!c.auDémarrage) {
            f.dossier.écritOctets(QStringLiteral("Maison.vec"), dessin);
            EXPECT_TRUE(ChargeDessin::Charge(f, f.dossier.chemin(QStringLiteral("Maison.vec"))).isEmpty());
        }
        ASSERT_EQ(f.étude.plan.nombreObjets(), 5);
        const PièceNeuve rouverte = TraceLeCellier(f, dialogues);
        EXPECT_EQ(rouverte.planchers, neuve.planchers);
        EXPECT_EQ(rouverte.plafonds, neuve.plafonds);
        EXPECT_EQ(rouverte.typesParoi, neuve.typesParoi);
        EXPECT_EQ(rouverte.plancher, neuve.plancher);
        EXPECT_EQ(rouverte.plafond, neuve.plafond);
        EXPECT_TRUE(rouverte.tauModifiable);
        EXPECT_EQ(rouverte.perte, neuve.perte);
        EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
    }
}

} // namespace essai_piece_neuve_dessin_rouvert
