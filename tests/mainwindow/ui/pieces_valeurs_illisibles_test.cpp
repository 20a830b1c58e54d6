// Un dessin dont des valeurs de pièces ne sont pas des nombres (changées à la main dans le
// « .vec »), rouvert dans la vraie fenêtre principale :
//
// - le message de l'ouverture nomme chaque pièce par son nom, et chaque champ une fois (le
//   Tau du plafond est gardé deux fois, dans l'enregistrement de la pièce et dans la
//   composition de son plafond, que lit le dialogue) ;
// - une valeur illisible ne prend part à aucun chiffre : la pièce n'a ni perte ni débit
//   d'air calculé, et rien d'autre de la pièce n'est perdu (le débit tapé d'une ventilation
//   en saisie manuelle reste celui qu'on a tapé) ;
// - le dessin enregistré se relit pareil ;
// - ouvrir la pièce ne change rien : Échap ferme le dialogue sans rien écrire ;
// - « Valider » refuse la valeur comme il refuse une valeur tapée ;
// - la valeur corrigée donne le chiffre de la pièce.
//
// La maison de Grenoble (maison_grenoble_essai.h) : son séjour mis en « Ventilation simple
// flux : Saisie manuelle » à 45,5 m³/h dans son dialogue, enregistré ; puis, dans le fichier,
// sa température remplacée par « abc », et le Tau du plafond de la chambre par 19.5, qu'aucun
// Tau (un rapport de 0 à 1) ne peut valoir.

#include "grille_proprietes_essai.h"
#include "nombres_tapes_essai.h"

#include "core/enregistrement_piece.h"
#include "core/nombres.h"
#include "core/saisie_nombre.h"
#include "heatloss/champs_piece.h"
#include "heatloss/moteur_deperditions.h"
#include "mainwindow/fichier_dessin.h"

#include <gtest/gtest.h>

namespace essai_pieces_valeurs_illisibles {

using namespace NombresTapés;

namespace {

const QString ManuelleSimpleFlux = QStringLiteral("Ventilation simple flux : Saisie manuelle");

// Les quatre enregistrements d'une pièce.
struct Enregistrements {
    QString pièce, données, plancher, plafond;
    bool operator==(const Enregistrements&) const = default;
};
Enregistrements De(const ModèlePlan& plan, int k)
{
    return {plan.ObjetPièce.at(k), plan.ObjetPièceDonnées.at(k), plan.ObjetPlancher.at(k), plan.ObjetPlafond.at(k)};
}
std::ostream& operator<<(std::ostream& o, const Enregistrements& e)
{
    return o << e.pièce.toStdString() << " | " << e.données.toStdString() << " | " << e.plancher.toStdString() << " | "
             << e.plafond.toStdString();
}

QString DébitGardé(const ModèlePlan& plan, int k)
{
    return LitDonnéesPièce(plan.ObjetPièceDonnées.at(k)).value_or(DonnéesPièce()).débitManuel;
}

// La perte et le débit d'air que la grille des propriétés montre d'une pièce, après un
// clic dans la pièce.
QStringList Grille(FenêtreCanevasEssai& f, const QPointF& p)
{
    f.clic(p.x(), p.y());
    return {Propriété(f.étude, LignePertes), Propriété(f.étude, LibellesProprietes::Ventilation)};
}

// Le séjour en saisie manuelle de 45,5 m³/h, enregistré ; sa perte et le débit d'air de la
// chambre ; puis le dessin changé à la main.
struct Dessin {
    QByteArray octets;
    QString débitChambre;
};

Dessin Prépare()
{
    Dessin d;
    Banc b;
    b.dialogues.pièce = [](Frm_PiecesIdentification& p) {
        Choisit(p.ventilation(), ManuelleSimpleFlux);
        Tape(p.débitAir(), QStringLiteral("45,5"));
        QTest::keyClick(p.débitAir(), Qt::Key_Tab);
    };
    b.f.propriétésDe(DansLeSéjour.x(), DansLeSéjour.y());
    b.dialogues.pièce = {};
    EXPECT_EQ(ValeurSaisie(DébitGardé(b.f.étude.plan, Séjour)), 45.5);
    d.débitChambre = Grille(b.f, DansLaChambre).at(1);
    b.f.messages.prévoit(RéponseMessage::Oui);
    QTest::mouseClick(b.f.fenêtre.boutonFichier(BoutonFichier::Enregistrer), Qt::LeftButton);
    QApplication::processEvents();

    // Le fichier changé à la main : la température du séjour, le Tau du plafond de la
    // chambre dans son enregistrement et dans la composition de son plafond.
    Etude étude;
    QString erreur;
    EXPECT_TRUE(LitFichierDessin(b.f.dossier.lit(QStringLiteral("dessin.vec")), étude, &erreur))
        << erreur.toStdString();
    ModèlePlan& plan = étude.plan;
    std::optional<EnregistrementPièce> séjour = LitEnregistrementPièce(plan.ObjetPièce.at(Séjour));
    std::optional<EnregistrementPièce> chambre = LitEnregistrementPièce(plan.ObjetPièce.at(Chambre));
    std::optional<CompositionPièce> plafond = LitComposition(plan.ObjetPlafond.at(Chambre));
    EXPECT_TRUE(séjour && chambre && plafond);
    if (!séjour || !chambre || !plafond)
        return d;
    séjour->température = QStringLiteral("abc");
    chambre->tauPlafond = QStringLiteral("19.5");
    (*plafond)[0].tau = QStringLiteral("19.5");
    plan.ObjetPièce[Séjour] = *ÉcritEnregistrementPièce(*séjour);
    plan.ObjetPièce[Chambre] = *ÉcritEnregistrementPièce(*chambre);
    plan.ObjetPlafond[Chambre] = *ÉcritComposition(*plafond);
    d.octets = ÉcritFichierDessin(étude);
    return d;
}

} // namespace

TEST(PiècesValeursIllisibles, NomméesÀLOuvertureSansChiffreNiPerteRefuséesParValiderPuisCorrigées)
{
    const Dessin dessin = Prépare();
    ASSERT_FALSE(dessin.octets.isEmpty());
    FenêtreCanevasEssai f([](DossierEssai& dossier) { MaisonDeGrenoble::ÉcritLaFiche(dossier); }, dessin.octets);
    MèneDialogues dialogues;
    ModèlePlan& plan = f.étude.plan;

    // L'ouverture : un message, chaque pièce par son nom, chaque champ une fois.
    ASSERT_EQ(f.messages.textes().size(), 1) << f.messages.textes().join(u'\n').toStdString();
    EXPECT_TRUE(f.messages.textes().front().endsWith(QStringLiteral(":\nPièce « Séjour » : Température (°C) « abc »\n"
                                                                    "Pièce « Chambre » : Coefficient Tau du plafond "
                                                                    "« 19.5 »")))
        << f.messages.textes().front().toStdString();
    f.messages.vide();

    // Ni perte ni débit calculé : le séjour garde son débit tapé, la chambre n'en montre
    // aucun (et non celui d'une chambre sans plafond, comme au Tau 0).
    const QStringList séjourOuvert = Grille(f, DansLeSéjour);
    EXPECT_EQ(séjourOuvert.at(0), QString());
    EXPECT_EQ(ValeurSaisie(séjourOuvert.at(1)), 45.5) << séjourOuvert.at(1).toStdString();
    EXPECT_EQ(Grille(f, DansLaChambre), (QStringList{QString(), QString()}));

    // Le dessin enregistré se relit pareil, les valeurs illisibles et le débit tapé compris.
    {
        f.messages.prévoit(RéponseMessage::Oui);
        QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::Enregistrer), Qt::LeftButton);
        QApplication::processEvents();
        Etude relue;
        QString erreur;
        ASSERT_TRUE(LitFichierDessin(f.dossier.lit(QStringLiteral("dessin.vec")), relue, &erreur))
            << erreur.toStdString();
        for (int k : {Séjour, Chambre})
            EXPECT_EQ(De(relue.plan, k), De(plan, k)) << k;
        EXPECT_EQ(LitEnregistrementPièce(relue.plan.ObjetPièce.at(Séjour))->température, QStringLiteral("abc"));
        EXPECT_EQ(LitComposition(relue.plan.ObjetPlafond.at(Chambre))->at(0).tau, QStringLiteral("19.5"));
        EXPECT_EQ(ValeurSaisie(DébitGardé(relue.plan, Séjour)), 45.5);
    }

    // Le dialogue du séjour ouvert ne change rien : il montre le débit tapé ; Échap le ferme
    // sans rien écrire.
    const Enregistrements séjourAvant = De(plan, Séjour);
    const QStringList grilleAvant = Grille(f, DansLeSéjour);
    QString température, débit;
    bool ferméParÉchap = false;
    dialogues.pièce = [&](Frm_PiecesIdentification& p) {
        température = p.boîte(6)->text();
        débit = p.débitAir()->text();
        QTest::keyClick(&p, Qt::Key_Escape);
        QApplication::processEvents();
        ferméParÉchap = !p.isVisible();
    };
    f.propriétésDe(DansLeSéjour.x(), DansLeSéjour.y());
    EXPECT_EQ(température, QStringLiteral("abc"));
    EXPECT_EQ(ValeurSaisie(débit), 45.5) << débit.toStdString();
    EXPECT_TRUE(ferméParÉchap);
    EXPECT_EQ(De(plan, Séjour), séjourAvant);
    EXPECT_EQ(Grille(f, DansLeSéjour), grilleAvant);
    f.messages.vide();

    // « Valider » refuse le Tau impossible de la chambre comme un Tau tapé ; corrigé, la
    // chambre a de nouveau une perte et un débit d'air. La température du séjour ne se lit
    // toujours pas : la cloison de Tau 0.20 compte vers lui par son Tau, comme vers un local
    // dont on ne sait pas la température (tau_tape_paroi_test.cpp, à la main : cloison 1.84 ×
    // 29 × 0.20 × 15 = 160 ; parois 795, ponts 40 ; air 58.76 m³/h, ventilation 579 ; total
    // 1 414 W).
    QStringList refus;
    bool ouvertAprèsRefus = false;
    QString perteCorrigée, débitCorrigé;
    dialogues.pièce = [&](Frm_PiecesIdentification& p) {
        f.messages.vide();
        QTest::mouseClick(p.boutonValider(), Qt::LeftButton);
        QApplication::processEvents();
        refus = f.messages.textes();
        ouvertAprèsRefus = p.isVisible() && p.tauPlafond()->hasFocus();
        Tape(p.tauPlafond(), QStringLiteral("1,00"));
        QTest::keyClick(p.tauPlafond(), Qt::Key_Tab);
        perteCorrigée = p.boîte(7)->text();
        débitCorrigé = p.débitAir()->text();
    };
    f.propriétésDe(DansLaChambre.x(), DansLaChambre.y());
    ASSERT_EQ(refus.size(), 1) << refus.join(u'\n').toStdString();
    EXPECT_EQ(refus.front(), LitSaisie(ChampsPièce::TauPlafond(), QStringLiteral("19.5")).refus);
    EXPECT_TRUE(refus.front().startsWith(QStringLiteral("« Coefficient Tau du plafond »"))) << refus.front().toStdString();
    EXPECT_TRUE(ouvertAprèsRefus);
    EXPECT_EQ(perteCorrigée, QStringLiteral("1\u00A0414"));
    EXPECT_EQ(débitCorrigé, QStringLiteral("58.76"));
    EXPECT_EQ(Grille(f, DansLaChambre), (QStringList{QStringLiteral("1\u00A0414"), QStringLiteral("58.76")}));

    // La température du séjour corrigée à 19,5 °C : la perte du séjour à la main, avec les
    // 45,5 m³/h tapés. Séjour de 6 m × 6 m, murs de 2.50 m, 30.5 K d'écart (−11 °C dehors) :
    //   porte-fenêtre 1.40 × 2.15 = 3.01 m² × 1.60 × 30.5          = 146.9 →  147 W
    //   fenêtre 1.00 × 1.20 = 1.20 m² × 1.81 × 30.5                 =  66.2 →   66 W
    //   mur du haut 15 − 3.01 − 1.20 = 10.79 m² × 0.31 × 30.5       = 102.0 →  102 W
    //   cloison 15 m² × 1.84 × Tau 0.20 × 30.5                      = 168.4 →  168 W
    //   murs de gauche et du bas, 15 m² × 0.31 × 30.5 chacun        = 141.8 →  142 W × 2
    //   plancher 36 m² × 0.32 × Tau 0.80 × 30.5                     = 281.1 →  281 W
    //   plafond 36 m² × 0.13 × Tau 1.00 × 30.5                      = 142.7 →  143 W
    //   ponts thermiques 5 % × 1 191                                =  59.6 →   60 W
    //   air tapé, sans air parasite : 0.34 × 30.5 × 45.5            = 471.8 →  472 W
    //   total                                                                1 723 W
    // (le débit lu 0 donnait 1 723 − 472 = 1 251 W).
    QString perteSéjour;
    dialogues.pièce = [&](Frm_PiecesIdentification& p) {
        Tape(p.boîte(6), QStringLiteral("19,5"));
        QTest::keyClick(p.boîte(6), Qt::Key_Tab);
        perteSéjour = p.boîte(7)->text();
    };
    f.propriétésDe(DansLeSéjour.x(), DansLeSéjour.y());
    dialogues.pièce = {};
    EXPECT_EQ(perteSéjour, Watts(147 + 66 + 102 + 168 + 142 * 2 + 281 + 143 + 60 + 472));
    const QStringList séjourCorrigé = Grille(f, DansLeSéjour);
    EXPECT_EQ(séjourCorrigé.at(0), perteSéjour);
    EXPECT_EQ(ValeurSaisie(séjourCorrigé.at(1)), 45.5) << séjourCorrigé.at(1).toStdString();
    EXPECT_EQ(ValeurSaisie(DébitGardé(plan, Séjour)), 45.5);
    // Le séjour, plus chaud que la chambre : la cloison ne compte plus dans la chambre, qui a
    // la perte et le débit d'air de la maison.
    EXPECT_EQ(Grille(f, DansLaChambre), (QStringList{MaisonDeGrenoble::Maison().pertes.at(1), dessin.débitChambre}));
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_pieces_valeurs_illisibles
