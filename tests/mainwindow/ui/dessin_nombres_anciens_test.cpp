// Un dessin enregistré par une version qui gardait les nombres tels qu'ils étaient tapés,
// rouvert dans la vraie fenêtre principale (comme un dessin de la ligne de commande) :
//
// - un nombre tapé avec la virgule (la température du séjour « 19,5 », son taux de ponts
//   thermiques « 7,5 », le Tau de son plancher « 0,55 », le Tau de la cloison « 0,5 », la
//   température extérieure corrigée « -12,5 », un masque lointain « 12,5 ») se relit comme
//   le nombre qu'il montre : chaque pièce a la perte du même dessin écrit avec le point, et
//   non celle que donnait la lecture arrêtée à la virgule (19 °C, Tau 0, −12 °C) ;
// - un champ qui n'est pas un nombre est nommé, avec sa pièce, son mur ou sa ligne, dans un
//   seul message à l'ouverture, et n'est jamais pris pour 0 : le séjour à la température
//   « abc » n'a pas de perte (et non celle d'un séjour à 0 °C), la partie du mur 2 à la
//   hauteur « abc » ne compte pas ;
// - le dialogue d'un mur dont la hauteur gardée est nulle ne se valide pas sans elle : il la
//   refuse comme sa boîte la refuserait tapée, jusqu'à ce qu'une hauteur y soit tapée.
//
// La maison : nombres_tapes_essai.h (le séjour 6, la chambre 7, la cloison 5 à Tau 0.20).

#include "grille_proprietes_essai.h"
#include "nombres_tapes_essai.h"

#include "core/enregistrement_paroi.h"
#include "core/enregistrement_piece.h"
#include "heatloss/feuille_deperditions.h"
#include "identification/ui/dialogue_paroi.h"
#include "mainwindow/fichier_dessin.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace essai_dessin_nombres_anciens {

using namespace NombresTapés;
using namespace DispositionPertes;

namespace {

// Les champs d'un ancien dessin, écrits tels qu'une personne les avait tapés.
struct Champs {
    QString température, ponts, tauPlancher, tauCloison, hauteurMur2, températureSite, masque;
};

// La maison, ses champs remplacés, écrite comme le programme écrit un dessin.
QByteArray MaisonAvec(const Champs& c)
{
    Etude étude;
    QString erreur;
    EXPECT_TRUE(LitFichierDessin(Maison(), étude, &erreur)) << erreur.toStdString();
    ModèlePlan& plan = étude.plan;
    std::optional<EnregistrementPièce> e = LitEnregistrementPièce(plan.ObjetPièce.at(Séjour));
    EXPECT_TRUE(e.has_value());
    e->température = c.température;
    e->pourcentagePonts = c.ponts;
    plan.ObjetPièce[Séjour] = *ÉcritEnregistrementPièce(*e);
    std::optional<CompositionPièce> plancher = LitComposition(plan.ObjetPlancher.at(Séjour));
    EXPECT_TRUE(plancher.has_value());
    (*plancher)[0].tau = c.tauPlancher;
    plan.ObjetPlancher[Séjour] = *ÉcritComposition(*plancher);
    const auto mur = [&](int k, const std::function<void(PartieParoi&)>& change) {
        std::optional<QList<PartieParoi>> parties = PartiesDuMur(plan.ObjetParoi.at(k), k);
        EXPECT_TRUE(parties.has_value()) << k;
        change((*parties)[0]);
        plan.ObjetParoi[k] = *ÉcritParoi(*parties);
    };
    mur(5, [&](PartieParoi& p) { p.tau = c.tauCloison; });
    mur(2, [&](PartieParoi& p) { p.hauteurMilieu = c.hauteurMur2; });
    for (int col = PremièreColonneValeur; col <= DernièreColonneValeur; ++col)
        étude.déperditions.FeuilleDéperditions().fixeTexte(LigneTempératureExt, col, c.températureSite);
    étude.solaire.FeuilleMasquesLointains.fixeTexte(40, 1, c.masque);
    return ÉcritFichierDessin(étude);
}

// Les pertes du séjour et de la chambre dans la grille des propriétés, après un clic dans
// chacun.
QStringList PertesMontrées(FenêtreCanevasEssai& f)
{
    QStringList pertes;
    for (const QPointF& p : {DansLeSéjour, DansLaChambre}) {
        f.clic(p.x(), p.y());
        pertes << Propriété(f.étude, LignePertes);
    }
    return pertes;
}

struct Rouvert {
    FenêtreCanevasEssai f;
    QStringList pertes;
    QStringList messages;
    explicit Rouvert(const QByteArray& dessin)
        : f({}, dessin)
    {
        messages = f.messages.textes();
        f.messages.vide();
        pertes = PertesMontrées(f);
    }
};

const Champs Virgule{"19,5", "7,5", "0,55", "0,5", "2.50", "-12,5", "12,5"};
const Champs Point{"19.5", "7.5", "0.55", "0.5", "2.50", "-12.5", "12.5"};
// Ce que lisait la lecture arrêtée à la virgule.
const Champs Tronqué{"19", "7", "0", "0", "2.50", "-12", "12"};

TEST(DessinNombresAnciens, LaVirguleSeRelitCommeLeNombreQuElleMontre)
{
    const Rouvert virgule(MaisonAvec(Virgule));
    const Rouvert point(MaisonAvec(Point));
    const Rouvert tronqué(MaisonAvec(Tronqué));
    EXPECT_TRUE(virgule.messages.isEmpty()) << virgule.messages.join(u'\n').toStdString();
    // Les pertes des deux pièces : celles du dessin écrit avec le point, dans la grille comme
    // dans les données des pièces, et pas celles de la lecture arrêtée à la virgule.
    EXPECT_EQ(virgule.pertes, point.pertes);
    EXPECT_EQ(PertesGardées(virgule.f.étude.plan), PertesGardées(point.f.étude.plan));
    EXPECT_NE(virgule.pertes.at(0), tronqué.pertes.at(0));
    EXPECT_NE(virgule.pertes.at(1), tronqué.pertes.at(1));
    // Les champs sont écrits avec le point, comme le dessin écrit avec le point les tient.
    const ModèlePlan& v = virgule.f.étude.plan;
    const ModèlePlan& p = point.f.étude.plan;
    EXPECT_EQ(v.ObjetPièce.at(Séjour), p.ObjetPièce.at(Séjour));
    EXPECT_EQ(v.ObjetPlancher.at(Séjour), p.ObjetPlancher.at(Séjour));
    EXPECT_EQ(v.ObjetParoi.at(5), p.ObjetParoi.at(5));
    EXPECT_EQ(virgule.f.étude.déperditions.températureExtérieure().trimmed(), QStringLiteral("-12.5"));
    EXPECT_EQ(virgule.f.étude.solaire.FeuilleMasquesLointains.texte(40, 1), QStringLiteral("12.5"));
}

TEST(DessinNombresAnciens, UnChampQuiNEstPasUnNombreEstNomméEtNeCompteJamaisPour0)
{
    Champs illisibles = Point;
    illisibles.température = QStringLiteral("abc");
    illisibles.hauteurMur2 = QStringLiteral("abc");
    illisibles.masque = QStringLiteral("douze");
    Rouvert r(MaisonAvec(illisibles));
    ASSERT_EQ(r.messages.size(), 1) << r.messages.join(u'\n').toStdString();
    // Dans l'ordre du plan, puis les masques (la ligne 40 : l'azimut −180 + 5 × 39 = 15°).
    EXPECT_TRUE(r.messages.front().endsWith(QStringLiteral(":\nMur n° 2 : Hauteur moyenne (m) « abc »\n"
                                                           "Pièce « Séjour » : Température (°C) « abc »\n"
                                                           "Masque lointain à l'azimut 15° : Hauteur (°) « douze »")))
        << r.messages.front().toStdString();

    // Le séjour n'a pas de perte, et non celle d'un séjour à 0 °C.
    Champs zéro = Point;
    zéro.température = QStringLiteral("0");
    const Rouvert àZéro(MaisonAvec(zéro));
    ASSERT_FALSE(àZéro.pertes.at(0).trimmed().isEmpty());
    EXPECT_TRUE(r.pertes.at(0).trimmed().isEmpty()) << r.pertes.at(0).toStdString();
    // La chambre garde sa perte, sans la partie du mur 2 : celle d'un mur 2 sans hauteur. (La
    // température du séjour illisible dans les deux dessins comparés : la cloison qui les
    // sépare compte dans la chambre par son Tau, comme vers un local dont on ne sait pas la
    // température.)
    Champs sansMur2 = Point;
    sansMur2.hauteurMur2 = QStringLiteral("0");
    Rouvert chambreSansMur2(MaisonAvec(sansMur2));
    const Rouvert chambreAvecMur2(MaisonAvec(Point));
    {
        Champs séjourIllisible = sansMur2;
        séjourIllisible.température = illisibles.température;
        const Rouvert sansMur2SéjourIllisible(MaisonAvec(séjourIllisible));
        séjourIllisible.hauteurMur2 = Point.hauteurMur2;
        const Rouvert avecMur2SéjourIllisible(MaisonAvec(séjourIllisible));
        EXPECT_EQ(r.pertes.at(1), sansMur2SéjourIllisible.pertes.at(1));
        EXPECT_NE(r.pertes.at(1), avecMur2SéjourIllisible.pertes.at(1));
    }
    // Le mur 2 qui ne compte pas (hauteur « abc » ou 0) ne compte pas non plus dans la
    // hauteur de la chambre : 4 m × 6 m = 24 m² sous les 2.50 m des murs 1, 3 et de la
    // cloison, 60.00 m³, et non 24 × (2.50 × 3 + 0) / 4 = 45.00 m³ ; la grille le montre et
    // les données de la pièce, que le dessin enregistre, le gardent.
    for (Rouvert* d : {&r, &chambreSansMur2}) {
        d->f.clic(DansLaChambre.x(), DansLaChambre.y());
        EXPECT_EQ(Propriété(d->f.étude, QStringLiteral("Volume (m³)")), QStringLiteral("60.00"));
        EXPECT_EQ(LitDonnéesPièce(d->f.étude.plan.ObjetPièceDonnées.at(Chambre)).value_or(DonnéesPièce()).volume,
                  QStringLiteral("60.00"));
    }

    // Le dialogue du mur 2 à la hauteur moyenne nulle : « Valider » la refuse comme sa
    // boîte la refuserait tapée, et le dialogue reste ouvert, le curseur dans la boîte ; la
    // case de fermeture le ferme sans rien changer, sans message : le mur ne change pas.
    // Rouvert, la hauteur tapée, le mur compte de nouveau : la chambre a la perte du dessin
    // qui tient 2.50.
    FenêtreCanevasEssai& f = chambreSansMur2.f;
    const QString murAvant = f.étude.plan.ObjetParoi.at(2);
    MèneDialogues dialogues;
    QStringList auValider, àLaFermeture;
    bool ouvertAprèsValider = false, ouvertAprèsFermeture = false, curseurDansLaMoyenne = false;
    QString murPendant;
    dialogues.murs << [&](Frm_ParoiExtSelection& d) {
        QTest::mouseClick(d.valider(), Qt::LeftButton);
        QApplication::processEvents();
        ouvertAprèsValider = d.isVisible();
        curseurDansLaMoyenne = QApplication::focusWidget() == d.hauteur(1);
        auValider = f.messages.textes();
        f.messages.vide();
        d.close();
        QApplication::processEvents();
        ouvertAprèsFermeture = d.isVisible();
        àLaFermeture = f.messages.textes();
        f.messages.vide();
        murPendant = f.étude.plan.ObjetParoi.at(2);
    };
    dialogues.murs << [](Frm_ParoiExtSelection& d) {
        Tape(d.hauteur(1), QStringLiteral("2.5"));
        QTest::keyClick(d.hauteur(1), Qt::Key_Return);
        QTest::mouseClick(d.valider(), Qt::LeftButton);
    };
    f.propriétésDe(1000, 300);
    ASSERT_EQ(dialogues.mursMenés, 1);
    f.touche(Qt::Key_Escape);
    f.propriétésDe(1000, 300);
    ASSERT_EQ(dialogues.mursMenés, 2);
    const QString refus = QStringLiteral("« Hauteur sous plafond (m) moyenne » : 0 m n'est pas une valeur possible.\n"
                                         "Le champ accepte une hauteur au-dessus de 0 m et jusqu'à 30 m, à deux "
                                         "décimales au plus ; la virgule ou le point marque les décimales.");
    EXPECT_TRUE(ouvertAprèsValider);
    EXPECT_TRUE(curseurDansLaMoyenne);
    EXPECT_EQ(auValider, QStringList{refus});
    EXPECT_FALSE(ouvertAprèsFermeture);
    EXPECT_TRUE(àLaFermeture.isEmpty()) << àLaFermeture.join(u'\n').toStdString();
    EXPECT_EQ(murPendant, murAvant);
    EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
    const std::optional<QList<PartieParoi>> mur2 = PartiesDuMur(f.étude.plan.ObjetParoi.at(2), 2);
    ASSERT_TRUE(mur2.has_value());
    EXPECT_EQ(mur2->front().hauteurDébut + u'/' + mur2->front().hauteurMilieu + u'/' + mur2->front().hauteurFin,
              QStringLiteral("2.50/2.50/2.50"));
    EXPECT_EQ(PertesMontrées(f).at(1), chambreAvecMur2.pertes.at(1));
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

// Un dessin d'un autre bureau dont la distance d'installation d'une paroi intérieure a
// trois décimales (« 0.125 ») : elle est arrondie aux deux décimales que sa ligne garde
// (0.13 m, la moitié loin de zéro), et le message de l'ouverture le dit ; « Enregistrer »
// écrit 0.13, et non la valeur du programme (0.10) qui la remplaçait avec un message disant
// qu'elle n'était pas un nombre.
TEST(DessinNombresAnciens, UneDistanceÀTroisDécimalesEstArrondieEtDite)
{
    Etude étude;
    QString erreur;
    ASSERT_TRUE(LitFichierDessin(MaisonAvec(Point), étude, &erreur)) << erreur.toStdString();
    étude.paramétrage.distances[1] = QStringLiteral("0.125");
    Rouvert r(ÉcritFichierDessin(étude));
    ASSERT_EQ(r.messages.size(), 1) << r.messages.join(u'\n').toStdString();
    EXPECT_TRUE(r.messages.front().endsWith(
        QStringLiteral(":\nParamétrage : Distance d'une paroi intérieure (m) « 0.125 » : arrondie à 0.13 m, la ligne "
                       "gardant 2 décimales")))
        << r.messages.front().toStdString();
    EXPECT_EQ(r.f.étude.paramétrage.distances[1], QStringLiteral("0.13"));
    EXPECT_EQ(r.f.étude.plan.communs.DistanceParoiInt, 0.13);

    QTest::mouseClick(r.f.fenêtre.boutonFichier(BoutonFichier::Enregistrer), Qt::LeftButton);
    QApplication::processEvents();
    Etude relue;
    ASSERT_TRUE(LitFichierDessin(r.f.dossier.lit(QStringLiteral("dessin.vec")), relue, &erreur)) << erreur.toStdString();
    EXPECT_EQ(relue.paramétrage.distances[1], QStringLiteral("0.13"));
}

} // namespace

} // namespace essai_dessin_nombres_anciens
