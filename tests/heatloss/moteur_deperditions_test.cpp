// Le recalcul d'une pièce du plan : lignes des murs et des baies, plancher, plafond, ponts
// thermiques, ventilation, total, et son retour dans les valeurs, les données de la pièce
// et la grille des propriétés.

#include "core/drapeaux_traitement.h"
#include "core/messages.h"
#include "core/parois_pieces.h"
#include "heatloss/cloisons_chauffees.h"
#include "heatloss/lignes_perte.h"
#include "heatloss/moteur_deperditions.h"
#include "heatloss/plan_pertes.h"

#include <gtest/gtest.h>

namespace essai_moteur_deperditions {

using namespace PlanPertes;
using namespace DispositionPertes;

namespace {

const QString Nbsp(QChar(0x00A0));

// Le recalcul du Séjour sélectionné, avec les valeurs de son dialogue.
struct Recalcul : Étude {
    ValeursPièce v = valeurs();
    MessagesScriptés messages;

    BilanPièce calcule()
    {
        MoteurDéperditions m(plan, déperditions, paramétrage);
        m.brancheGrillePropriétés(&propriétés);
        m.brancheMessages(&messages);
        return m.recalculePièce(4, v);
    }
    // `LectureAnalyseSurface` seul, sur le Séjour sélectionné.
    BilanPièce analyse()
    {
        plan.ObjetSélectionné = 4;
        plan.copieCourant(4);
        MoteurDéperditions m(plan, déperditions, paramétrage);
        return m.LectureAnalyseSurface(v);
    }
    const Grille& feuille() const { return déperditions.FeuilleDéperditions(); }
    int ligneTotal() const
    {
        for (int l = PremièreLignePerte; l < feuille().lignes(); ++l)
            if (feuille().texte(l, 5) == QStringLiteral("Total (W)"))
                return l;
        return -1;
    }
};

const QString VentilationParasite = SimpleFlux30 + QStringLiteral(", plus entrée d'air parasite");

} // namespace

// Chaque ligne et le total, faits à la main (Ti − Te = 27) :
//   fenêtres 2 × 1.62 = 3.24 m², 1.40 × 27 × 1 × 3.24 = 122.47 ; mur 5 × 1 − 3.24 = 1.76,
//   0.36 × 27 × 1.76 = 17.11 ; porte-fenêtre 2.20, 1.60 × 27 × 0.8 × 2.2 = 76.03 ; brique
//   5 × 1.5 − 2.2 = 5.30, 0.45 × 27 × 0.8 × 5.3 = 51.52 ; cloison 4 × 2.5 = 10, 1.5 × 27 ×
//   0.2 × 10 = 81 ; mur du bas 5 × 2.4 = 12, 0.36 × 27 × 12 = 116.64 ; plancher 0.3 × 27 ×
//   0.8 × 20 = 129.6 ; plafond 0.2 × 27 × 20 = 108 ; ponts 5 % de 703 = 35.15 ;
//   air parasite 0.51 × 19.06 + 0.17 × 10 + 0.17 × 20 + 0.17 × 20 + 0.68 × 5.44 = 21.92,
//   plus 30 m³/h : 51.92, 0.34 × 27 × 51.92 = 476.6 ; total 703 + 35 + 477 = 1215.
TEST(RecalculPièce, LignesDuSéjourFaitesÀLaMain)
{
    Recalcul r;
    const BilanPièce bilan = r.calcule();
    ASSERT_TRUE(bilan.calculée);
    EXPECT_TRUE(SansCôtésOuverts(bilan.avertissements).isEmpty()) << bilan.avertissements.join(u'\n').toStdString();
    const QList<LigneVue> attendues = {
        {Fenêtre, "3.24", "122"},
        {Béton, "1.76", "17"},
        {PorteFenêtre080, "2.20", "76"},
        {Brique080, "5.30", "52"},
        {Plâtre020, "10.00", "81"},
        {Béton, "12.00", "117"},
        {CôtéGaucheSansMur, " ", " "},
        {Plancher080, "20.00", "130"},
        {Plafond, "20.00", "108"},
        {"Ponts thermiques (5.00%)", " ", "35"},
        {"Ventilation", "Volume (m³/h)", "Pertes (W)"},
        {VentilationParasite, "51.92", "477"},
        {" ", "Total (W)", "1" + Nbsp + "215"},
    };
    EXPECT_EQ(LignesDe(r.feuille(), r.ligneTotal()), attendues);
    EXPECT_EQ(r.feuille().texte(LigneTitre, 9), QStringLiteral("Séjour, estimation des pertes de chaleur."));
    // La perte de chaque ligne de mur ou de baie est aussi dans la colonne cachée.
    for (int l = PremièreLignePerte; l <= r.ligneTotal(); ++l)
        EXPECT_EQ(r.feuille().texte(l, 9), r.feuille().texte(l, 7)) << l;

    // Le même texte du total dans la feuille, les valeurs, les données de la pièce et la
    // grille des propriétés.
    const QString total = "1" + Nbsp + "215";
    EXPECT_EQ(bilan.total, total);
    EXPECT_EQ(r.v.pertes, total);
    EXPECT_EQ(r.v.débitAir, QStringLiteral("51.92"));
    EXPECT_EQ(r.plan.ObjetPièceDonnées[4], total + QStringLiteral("£Perméabilité à l'air : Moyenne£") + SimpleFlux30
                                               + QStringLiteral("££51.92£20.00£39.33"));
    EXPECT_EQ(r.plan.drapeaux.RemplissageEnCours, 0);
    EXPECT_EQ(r.plan.drapeaux.IgnoreEvénement, 0);
}

// La grille des propriétés est écrite par libellé, quelle que soit la place des lignes.
TEST(RecalculPièce, PropriétésParLibellé)
{
    Recalcul r;
    // Une pièce sans volume : la température est en ligne 4, la perte en 5 ; pas de ligne
    // de ventilation ni de perméabilité.
    const QStringList libellés = {"Propriétés :", "Nom", "Périmètre (m)", "Surface (m²)", "Température (°C)",
                                  "Dideveraviva (W)", "Pas grille (m)", "", "Région : ", "Temp ext.(°C) : "};
    for (int l = 0; l < libellés.size(); ++l)
        r.propriétés.fixeTexte(l, 0, libellés[l]);
    // Les lignes du site suivent la feuille, contre laquelle la perte est calculée.
    r.propriétés.fixeTexte(8, 1, QStringLiteral("Auvergne-Rhône-Alpes"));
    r.propriétés.fixeTexte(9, 1, QStringLiteral("-11"));
    for (int c = 5; c <= 8; ++c)
        r.déperditions.FeuilleDéperditions().fixeTexte(LigneRégion, c, QStringLiteral("Bretagne"));
    r.calcule();
    EXPECT_EQ(r.propriétés.texte(1, 1), QStringLiteral("Séjour"));
    EXPECT_EQ(r.propriétés.texte(4, 1), QStringLiteral("20"));
    EXPECT_EQ(r.propriétés.texte(5, 1), "1" + Nbsp + "215");
    EXPECT_EQ(r.propriétés.texte(6, 1), QStringLiteral("0.20"));
    EXPECT_EQ(r.propriétés.texte(8, 1), QStringLiteral("Bretagne"));
    EXPECT_EQ(r.propriétés.texte(9, 1), QStringLiteral("-7"));

    // Avec le volume, perméabilité et ventilation ont leurs lignes.
    Recalcul s;
    const QStringList avecVolume = {"Propriétés :", "Nom", "Périmètre (m)", "Surface (m²)", "Volume (m³)",
                                    "Température (°C)", "Dideveraviva (W)", "Perméabilité", "Ventilation (m³/h)",
                                    "Pas grille (m)"};
    for (int l = 0; l < avecVolume.size(); ++l)
        s.propriétés.fixeTexte(l, 0, avecVolume[l]);
    s.calcule();
    EXPECT_EQ(s.propriétés.texte(6, 1), "1" + Nbsp + "215");
    EXPECT_EQ(s.propriétés.texte(7, 1), QStringLiteral("Moyenne"));
    // Le débit d'air tel que les données de la pièce le gardent, au centième sous 500 m³/h.
    EXPECT_EQ(s.propriétés.texte(8, 1), QStringLiteral("51.92"));
    EXPECT_EQ(s.propriétés.texte(9, 1), QStringLiteral("0.20"));
}

// Les tolérances sont en unités du plan : le zoom et le défilement ne changent rien.
TEST(RecalculPièce, IndépendantDuZoomEtDuDéfilement)
{
    Recalcul a;
    a.calcule();
    Recalcul b;
    b.plan.vue.fixeZoom(1);
    b.plan.vue.DéfilementH = 1234;
    b.plan.vue.DéfilementV = -2500;
    b.calcule();
    EXPECT_EQ(LignesDe(a.feuille()), LignesDe(b.feuille()));
}

// Les cas où le recalcul n'écrit rien, ou seulement une partie des lignes.
TEST(RecalculPièce, ConditionsDeDépart)
{
    {
        SCOPED_TRACE("copie de travail sans côté : feuille inchangée");
        Recalcul r;
        const Grille avant = r.feuille();
        r.plan.ObjetSélectionné = 4;
        r.plan.CourantX1 = Valeur(QString());
        r.plan.CourantY1 = Valeur(QString());
        MoteurDéperditions m(r.plan, r.déperditions, r.paramétrage);
        EXPECT_FALSE(m.LectureAnalyseSurface(r.v).calculée);
        EXPECT_EQ(r.feuille(), avant);
    }
    {
        SCOPED_TRACE("remplissage en cours : feuille inchangée");
        Recalcul r;
        const Grille avant = r.feuille();
        r.plan.drapeaux.RemplissageEnCours = 1;
        EXPECT_FALSE(r.analyse().calculée);
        EXPECT_EQ(r.feuille(), avant);
    }
    {
        SCOPED_TRACE("IgnoreEvénement à 1 : les murs, mais ni reste ni retour");
        Recalcul r;
        r.plan.drapeaux.IgnoreEvénement = 1;
        EXPECT_FALSE(r.calcule().calculée);
        EXPECT_EQ(r.plan.drapeaux.IgnoreEvénement, 1);
        EXPECT_EQ(r.feuille().texte(22, 0), Béton);
        // Le côté gauche, sans mur, a sa ligne après celle du mur du bas.
        EXPECT_EQ(r.feuille().texte(23, 0), CôtéGaucheSansMur);
        EXPECT_EQ(r.feuille().lignes(), 24);
        EXPECT_EQ(r.plan.ObjetPièceDonnées[4], DonnéesVides);
    }
    {
        // Pendant le tracé d'un mur extérieur, son patron attend dans l'emplacement en
        // cours : les murs déjà tracés comptent, et la perte est celle de la pièce entière.
        SCOPED_TRACE("patron d'un mur extérieur en attente : les murs tracés comptent");
        Recalcul sans;
        const BilanPièce attendu = sans.calcule();
        Recalcul r;
        r.plan.ObjetType[r.plan.IndiceObjetEnCours()] = Valeur(QStringLiteral("Mur Extérieur"));
        r.plan.ObjetPrimitive[r.plan.IndiceObjetEnCours()] = Valeur(QStringLiteral("Line"));
        const BilanPièce bilan = r.calcule();
        EXPECT_EQ(r.feuille().texte(PremièreLignePerte, 0), Fenêtre);
        EXPECT_EQ(LignesDe(r.feuille()), LignesDe(sans.feuille()));
        EXPECT_EQ(bilan.total, attendu.total);
        EXPECT_EQ(r.plan.ObjetPièceDonnées[4], sans.plan.ObjetPièceDonnées[4]);
    }
    {
        SCOPED_TRACE("enregistrement vide : Ti = 0, titre sans nom");
        Recalcul r;
        r.plan.ObjetPièce[4].clear();
        r.fixeTe(QStringLiteral("-10"));
        r.calcule();
        EXPECT_EQ(r.feuille().texte(LigneTitre, 0), QStringLiteral(", estimation des pertes de chaleur."));
        EXPECT_EQ(r.feuille().texte(PremièreLignePerte, 7), QStringLiteral("45")) << "1.40 × 10 × 3.24";
    }
}

// Ti ≤ Te : les lignes des baies montrent leur perte (nulle ou négative), les murs leur
// surface sans perte, la ventilation son débit sans perte, et toutes les parties sont
// écrites.
TEST(RecalculPièce, SansÉcartDeTempérature)
{
    Recalcul r;
    r.fixeTe(QStringLiteral("25"));
    r.calcule();
    const QList<LigneVue> attendues = {
        {Fenêtre, "3.24", "-23"}, {Béton, "1.76", " "},          {PorteFenêtre080, "2.20", "-14"},
        {Brique080, "5.30", " "}, {Plâtre020, "10.00", " "},     {Béton, "12.00", " "},
        {CôtéGaucheSansMur, " ", " "},
        {Plancher080, "20.00", " "}, {Plafond, "20.00", " "},       {"Ponts thermiques (5.00%)", " ", "  "},
        {"Ventilation", "Volume (m³/h)", "Pertes (W)"},          {VentilationParasite, "51.92", "   "},
        {" ", "Total (W)", "-37"},
    };
    EXPECT_EQ(LignesDe(r.feuille(), r.ligneTotal()), attendues);
}

// Sans site (température extérieure corrigée blanche, comme dans un dessin neuf ou le
// « Dideveraviva.ini » livré), aucune perte : chaque ligne garde sa quantité, aucune perte
// n'est écrite, le total est vide partout où il va. Une température de 0 °C est un site.
TEST(RecalculPièce, SansSiteAucunePerte)
{
    const struct {
        const char* te;
        bool site;
    } cas[] = {{"", false}, {" ", false}, {"  ", false}, {"0", true}, {"-7", true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.te);
        Recalcul r;
        r.fixeTe(QString::fromUtf8(c.te));
        const QStringList libellés = {"Propriétés :", "Nom", "Dideveraviva (W)"};
        for (int l = 0; l < libellés.size(); ++l)
            r.propriétés.fixeTexte(l, 0, libellés[l]);
        r.propriétés.fixeTexte(2, 1, QStringLiteral("999"));
        const BilanPièce bilan = r.calcule();
        EXPECT_TRUE(bilan.calculée);
        EXPECT_EQ(bilan.sansSite, !c.site);
        const QList<LigneVue> lignes = LignesDe(r.feuille(), r.ligneTotal());
        // Les murs, le côté gauche sans mur, plancher, plafond, ponts, ventilation et total.
        ASSERT_EQ(lignes.size(), 13);
        // Les quantités sont là, avec ou sans site.
        EXPECT_EQ(lignes[0], (LigneVue{Fenêtre, "3.24", lignes[0].perte}));
        EXPECT_EQ(lignes[11].quantité, QStringLiteral("51.92"));
        if (c.site) {
            EXPECT_FALSE(bilan.total.isEmpty());
            EXPECT_EQ(lignes[12].perte, bilan.total);
            continue;
        }
        for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8})
            EXPECT_EQ(lignes[i].perte, QStringLiteral(" ")) << i;
        EXPECT_EQ(lignes[9].perte, QStringLiteral("  "));
        EXPECT_EQ(lignes[11].perte, QStringLiteral("   ")) << "une cellule de perte tient une perte, ou rien";
        EXPECT_EQ(lignes[12], (LigneVue{" ", "Total (W)", " "}));
        EXPECT_EQ(bilan.total, QString());
        EXPECT_EQ(r.v.pertes, QString());
        EXPECT_EQ(r.v.débitAir, QStringLiteral("51.92")) << "le débit d'air ne dépend pas du site";
        EXPECT_TRUE(r.plan.ObjetPièceDonnées[4].startsWith(QStringLiteral("£Perméabilité")));
        EXPECT_EQ(r.propriétés.texte(2, 1), QString());
    }
}

// Une partie sans b ou sans hauteur n'a pas de perte ; les parties suivantes comptent. Sans
// hauteur, elle n'a pas de ligne ; de Tau 0, sans pièce en face, sa ligne le dit, avec sa
// surface et sans perte, comme celle d'une cloison.
TEST(RecalculPièce, PartieSansBPasséeSeule)
{
    const struct {
        const char *hauteur, *tau;
        QString première; // la ligne de la partie, quand elle en a une
    } cas[] = {{"1.00", "0", TextesPertes::LigneParoiSansPièceEnFace(true, 1, QStringLiteral("5.00"))},
               {"0", "1.00", {}}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.tau);
        Recalcul r;
        r.plan.ObjetParoi[1] = *ÉcritParoi({Partie(1, Béton, c.hauteur, c.tau, 2),
                                            Partie(1, Brique, QStringLiteral("1.50"), QStringLiteral("0.80"), 0, 1)});
        r.calcule();
        int l = 17;
        if (!c.première.isEmpty()) {
            EXPECT_EQ(r.feuille().texte(l, 0), c.première);
            EXPECT_EQ(r.feuille().texte(l, 5), QStringLiteral("5.00"));
            EXPECT_EQ(r.feuille().texte(l, 7), QStringLiteral(" "));
            ++l;
        }
        EXPECT_EQ(r.feuille().texte(l, 0), PorteFenêtre080);
        EXPECT_EQ(r.feuille().texte(l + 1, 0), Brique080);
        EXPECT_EQ(r.feuille().texte(l + 1, 7), QStringLiteral("52"));
    }
}

// Le U d'un type de mur dont la désignation porte ses propres parenthèses (les murs à
// ossature bois de la bibliothèque livrée) est celui de la fin du texte : le mur du bas, de
// 0.36 W/m².K comme le béton, perd ses 117 W (0.36 × 27 × 12) et non 0.
TEST(RecalculPièce, DésignationAvecSesPropresParenthèses)
{
    Recalcul r;
    const QString ossature = QStringLiteral("Mur à ossature bois, laine minérale 145 mm (montants non comptés), (0.36 W/m².K)");
    r.plan.ObjetParoi[3] = *ÉcritParoi({Partie(3, ossature, QStringLiteral("2.40"), QStringLiteral("1.00"))});
    r.calcule();
    EXPECT_TRUE(LignesDe(r.feuille(), r.ligneTotal()).contains(LigneVue{ossature, QStringLiteral("12.00"), QStringLiteral("117")}))
        << ::testing::PrintToString(LignesDe(r.feuille(), r.ligneTotal()));
}

// Un mur enregistré quand la grille des baies avait une autre taille se lit encore ; un
// enregistrement qui ne se découpe pas en parties est dit.
TEST(RecalculPièce, EnregistrementsDeMursDUneAutreTaille)
{
    Recalcul r;
    PartieParoi petite = Partie(3, Béton, QStringLiteral("2.40"), QStringLiteral("1.00"));
    petite.cellules = petite.cellules.mid(0, 39 * ColonnesGrilleBaies);
    r.plan.ObjetParoi[3] = *ÉcritParoi({petite});
    r.plan.ObjetParoi[2] = QStringLiteral("2£") + Plâtre + QStringLiteral("£2.50£2.50£2.50£0.20£x£");
    const BilanPièce bilan = r.calcule();
    EXPECT_EQ(r.feuille().texte(21, 0), Béton);
    EXPECT_EQ(r.feuille().texte(21, 7), QStringLiteral("117"));
    const QStringList avertissements = SansCôtésOuverts(bilan.avertissements);
    ASSERT_EQ(avertissements.size(), 1);
    EXPECT_TRUE(avertissements[0].contains(QStringLiteral("mur n° 2")));
}

// Baies plus grandes que la partie : surface nette 0 et un avertissement ; type de baie
// absent du recueil : 0 et un avertissement qui le nomme.
TEST(RecalculPièce, BaiesEnDéfaut)
{
    Recalcul r;
    r.plan.ObjetParoi[1] = *ÉcritParoi({Partie(1, Béton, QStringLiteral("1.00"), QStringLiteral("1.00"), 4)});
    r.déperditions.RecueilParois().fixeTexte(3, 1, QStringLiteral("Porte-fenêtre bois"));
    r.plan.ObjetParoi[3] = *ÉcritParoi({Partie(3, Béton, QStringLiteral("2.40"), QStringLiteral("1.00"), 0, 1)});
    const BilanPièce bilan = r.calcule();
    EXPECT_EQ(r.feuille().texte(17, 5), QStringLiteral("6.48"));
    EXPECT_EQ(r.feuille().texte(18, 0), Béton);
    EXPECT_EQ(r.feuille().texte(18, 5), QStringLiteral("0.00"));
    EXPECT_EQ(r.feuille().texte(18, 7), QStringLiteral("0"));
    // Mur du bas : la porte-fenêtre n'est plus dans le recueil.
    EXPECT_EQ(r.feuille().texte(20, 0), PorteFenêtre);
    EXPECT_EQ(r.feuille().texte(20, 5), QStringLiteral("0.00"));
    EXPECT_EQ(r.feuille().texte(21, 5), QStringLiteral("12.00"));
    const QStringList avertissements = SansCôtésOuverts(bilan.avertissements);
    ASSERT_EQ(avertissements.size(), 2);
    EXPECT_TRUE(avertissements[0].contains(QStringLiteral("dépassent sa surface")));
    EXPECT_TRUE(avertissements[1].contains(QStringLiteral("« ") + PorteFenêtre + QStringLiteral(" »")));
    ASSERT_EQ(r.messages.montrés().size(), 1);
    EXPECT_EQ(r.messages.montrés()[0].icône, IcôneMessage::Exclamation);
    // Le même recalcul ne les redit pas.
    r.calcule();
    EXPECT_EQ(r.messages.montrés().size(), 1);
}

// Une épure tracée avant le mur et posée sur lui ne le cache plus ; une surface dont aucun
// côté n'est sur un mur n'a pas de ligne de mur.
TEST(RecalculPièce, CôtésEtTraitsNonMurs)
{
    Recalcul r;
    // L'objet 1 devient une épure sur le côté haut, le mur passe en 5.
    r.plan.RedimensionneVariables();
    ObjetPlan mur = r.plan.objet(1);
    r.plan.pose(5, mur);
    r.plan.ObjetParoi[5] = RenumérotéParoi(mur.Paroi, 5);
    PoseLigne(r.plan, 1, QStringLiteral("Epure"), {0, 0}, {500, 0});
    r.plan.ObjetParoi[1].clear();
    r.calcule();
    // Le côté haut trouve le mur (objet 5) malgré l'épure : ses lignes viennent d'abord.
    EXPECT_EQ(r.feuille().texte(17, 0), Fenêtre);
    EXPECT_EQ(r.feuille().texte(20, 0), Brique080);
    EXPECT_EQ(r.feuille().texte(21, 0), Plâtre020);

    Recalcul loin;
    for (int k = 1; k <= 3; ++k)
        loin.plan.ObjetX1[k] = loin.plan.ObjetX1[k].nombre() + 5000, loin.plan.ObjetX2[k] = loin.plan.ObjetX2[k].nombre() + 5000;
    loin.calcule();
    EXPECT_EQ(loin.feuille().texte(17, 0), Plancher080);
}

// Plancher et plafond : pas de ligne sans type, sans U ou sans Tau ; Tau à la virgule.
// Un plancher ou un plafond dont le type n'est pas dans les listes du projet a sa ligne, à
// sa place, qui le nomme, avec la surface de la pièce et sans perte ; l'avertissement dit ce
// qui ne compte pas et comment le donner. De Tau 0, rien ne manque : pas de ligne.
TEST(RecalculPièce, PlancherEtPlafond)
{
    const QString inconnu = QStringLiteral("Plancher inconnu, (0.30 W/m².K)");
    const QString plafondInconnu = QStringLiteral("Plafond sous comble perdu de l'ancien dessin, (0.18 W/m².K)");
    struct Cas {
        const char* nom;
        QString plancher, tauPlancher, plafond;
        QStringList premières; // désignations des lignes après les murs
        QStringList avertissements; // ceux des planchers et plafonds
    };
    const QList<Cas> cas = {
        {"aucun type", AucunPlancher, "0.80", AucunPlafond, {"Ponts thermiques (5.00%)", "Ventilation"}, {}},
        {"Tau 0", Plancher, "0", Plafond, {Plafond, "Ponts thermiques (5.00%)"}, {}},
        {"Tau à la virgule, que la ligne dit", Plancher, "0,5", Plafond,
         {Plancher + QStringLiteral(", Tau 0.50"), Plafond}, {}},
        {"plancher hors du recueil",
         inconnu,
         "0.80",
         Plafond,
         {TextesPertes::LigneHorsDesListes(true, inconnu), Plafond},
         {TextesPertes::HorsDesListes(true, inconnu, QStringLiteral("Séjour"))}},
        {"plafond hors du recueil",
         Plancher,
         "0.80",
         plafondInconnu,
         {Plancher080, TextesPertes::LigneHorsDesListes(false, plafondInconnu)},
         {TextesPertes::HorsDesListes(false, plafondInconnu, QStringLiteral("Séjour"))}},
        {"hors du recueil, Tau 0 : rien ne manque", inconnu, "0", Plafond, {Plafond, "Ponts thermiques (5.00%)"}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Recalcul r;
        r.v.catégoriePlancher = c.plancher;
        r.v.tauPlancher = c.tauPlancher;
        r.v.catégoriePlafond = c.plafond;
        const BilanPièce bilan = r.calcule();
        // Après les murs et la ligne du côté gauche, sans mur.
        EXPECT_EQ(r.feuille().texte(23, 0), CôtéGaucheSansMur);
        EXPECT_EQ(r.feuille().texte(24, 0), c.premières[0]);
        EXPECT_EQ(r.feuille().texte(25, 0), c.premières[1]);
        // La ligne du type absent : la surface de la pièce, pas de perte (rien dans le total).
        for (int l : {24, 25})
            if (r.feuille().texte(l, 0).endsWith(QStringLiteral("perte non comptée"))) {
                EXPECT_EQ(r.feuille().texte(l, 5), QStringLiteral("20.00"));
                EXPECT_EQ(r.feuille().texte(l, 7), QStringLiteral(" "));
                EXPECT_EQ(r.feuille().texte(l, 9), QStringLiteral(" "));
            }
        QStringList dits;
        for (const QString& a : bilan.avertissements)
            if (a.contains(QStringLiteral("n'est pas dans les listes des parois du projet")))
                dits << a;
        EXPECT_EQ(dits, c.avertissements);
    }
    EXPECT_TRUE(TextesPertes::HorsDesListes(false, plafondInconnu, QStringLiteral("Séjour"))
                    .startsWith(QStringLiteral("Le plafond « %1 » de la pièce « Séjour » n'est pas dans les listes "
                                               "des parois du projet : sa perte n'est pas comptée. Choisir un "
                                               "plafond de la liste dans le dialogue de la pièce")
                                    .arg(plafondInconnu)));
    Recalcul virgule;
    virgule.v.tauPlancher = QStringLiteral("0,5");
    virgule.calcule();
    EXPECT_EQ(virgule.feuille().texte(24, 7), QStringLiteral("81")) << "0.3 × 27 × 0.5 × 20";
}

// Ponts thermiques : pourcentage des colonnes cachées au-dessus, groupement compris ; la
// feuille grandit d'une ligne à chaque ligne qui dépasse.
TEST(RecalculPièce, PontsThermiquesEtFeuilleQuiGrandit)
{
    Recalcul r;
    // Dix mètres de baies sur chaque côté : la feuille dépasse ses 23 lignes.
    r.v.pourcentagePonts = QStringLiteral("10");
    r.plan.ObjetParoi[3] = *ÉcritParoi({Partie(3, Béton, QStringLiteral("2.40"), QStringLiteral("1.00")),
                                        Partie(3, Béton, QStringLiteral("2.40"), QStringLiteral("1.00")),
                                        Partie(3, Béton, QStringLiteral("2.40"), QStringLiteral("1.00")),
                                        Partie(3, Béton, QStringLiteral("2.40"), QStringLiteral("1.00"))});
    r.calcule();
    const int total = r.ligneTotal();
    EXPECT_EQ(total, 32);
    EXPECT_EQ(r.feuille().lignes(), 33);
    // 703 + 3 × 117 = 1054 W au-dessus : 105.4 W.
    EXPECT_EQ(r.feuille().texte(total - 3, 0), QStringLiteral("Ponts thermiques (10%)"));
    EXPECT_EQ(r.feuille().texte(total - 3, 7), QStringLiteral("105"));

    // Une perte de 1 234 W écrite avec l'espace insécable compte 1234.
    Grille g(20, 10, 0, 0);
    g.fixeTexte(17, 9, "1" + Nbsp + "234");
    g.fixeTexte(18, 9, QStringLiteral("Pertes (W)"));
    EXPECT_EQ(SommeColonne(g, 16, 19, 9), 1234);
}

// Une partie de mur sans type de paroi (champ vide, blanc, ou l'invite à charger la
// bibliothèque, d'un mur validé avant que le projet ait ses types) n'a pas de U : sa ligne
// nomme le mur, avec sa surface et sans perte, au lieu d'un 0 W muet ; les baies de la
// partie et les parties typées comptent ; l'avertissement dit quel mur, et quelle partie
// quand il en a plusieurs.
TEST(RecalculPièce, MurSansTypeNomméSansPerte)
{
    const struct {
        const char* cas;
        QString type;
    } cas[] = {
        {"type vide", QString()},
        {"type blanc", QStringLiteral("   ")},
        {"invite à charger la bibliothèque", ParoisDuProjet::InviteTypesParoi()},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        Recalcul r;
        r.plan.ObjetParoi[1] = *ÉcritParoi({Partie(1, Béton, QStringLiteral("1.00"), QStringLiteral("1.00"), 2),
                                            Partie(1, c.type, QStringLiteral("1.50"), QStringLiteral("0.80"), 0, 1)});
        r.plan.ObjetParoi[3] = *ÉcritParoi({Partie(3, c.type, QStringLiteral("2.40"), QStringLiteral("1.00"))});
        const BilanPièce bilan = r.calcule();
        const QList<LigneVue> lignes = LignesDe(r.feuille(), r.ligneTotal());
        const QString cinq = QStringLiteral("5.00");
        for (const LigneVue& attendue :
             {LigneVue{Béton, QStringLiteral("1.76"), QStringLiteral("17")},
              LigneVue{PorteFenêtre080, QStringLiteral("2.20"), QStringLiteral("76")},
              LigneVue{TextesPertes::LigneMurSansType(1, cinq), QStringLiteral("5.30"), QStringLiteral(" ")},
              LigneVue{TextesPertes::LigneMurSansType(3, cinq), QStringLiteral("12.00"), QStringLiteral(" ")}})
            EXPECT_TRUE(lignes.contains(attendue)) << ::testing::PrintToString(attendue) << "\n"
                                                   << ::testing::PrintToString(lignes);
        EXPECT_EQ(SansCôtésOuverts(bilan.avertissements),
                  (QStringList{TextesPertes::MurSansType(1, cinq, 2), TextesPertes::MurSansType(3, cinq, 0)}));
        ASSERT_EQ(r.messages.montrés().size(), 1);
        EXPECT_EQ(r.messages.montrés()[0].texte, bilan.avertissements.join(u'\n'));
        EXPECT_FALSE(r.feuille().texte(r.ligneTotal(), 7).trimmed().isEmpty());
    }
    // Les murs typés ne sont pas nommés ainsi.
    Recalcul r;
    EXPECT_TRUE(SansCôtésOuverts(r.calcule().avertissements).isEmpty());
}

} // namespace essai_moteur_deperditions
