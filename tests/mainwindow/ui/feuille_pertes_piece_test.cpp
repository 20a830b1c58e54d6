// La feuille des déperditions d'une pièce tracée ne montre que ce qu'elle calcule, dans la
// vraie fenêtre principale, la feuille ouverte chaque fois par le menu de la grille des
// propriétés (« Estimation des pertes de chaleur… »), le séjour cliqué :
// - la température de chauffage tapée et la perméabilité à l'air choisie dans la feuille
//   deviennent celles de la pièce : ses lignes et son total sont ceux de ces valeurs, et
//   l'enregistrement de la pièce, ses données, la grille des propriétés, le dialogue de la
//   pièce, la feuille rouverte, le dessin enregistré et son résumé « .Pc1 » les gardent ;
// - la perméabilité n'a qu'une liste, celle du dialogue de la pièce ; la feuille ouverte
//   depuis ce dialogue y change la pièce de même, et « Valider » le garde ;
// - la surface de la pièce et celle d'une ligne, qui viennent du plan, ne prennent rien de
//   tapé, et l'aide de la feuille dit où elles se changent ;
// - la ligne de la ventilation dit de quoi est fait son débit, pour chaque genre de
//   ventilation choisi dans le dialogue de la pièce (l'air parasite seul sans entrée d'air
//   neuf, le débit tapé sans air parasite ajouté en saisie manuelle) ;
// - un département choisi dans la feuille, le site n'est plus entier : aucune cellule de
//   perte ne tient autre chose qu'une perte (la ventilation non plus), et la commune choisie
//   ensuite, la perte de la ventilation est celle du calcul à la main.
//
// La maison de 10 m × 6 m à Grenoble (maison_grenoble_essai.h), tracée une fois comme on la
// trace, est rouverte une fois : toutes les étapes se suivent dans la même fenêtre.

#include "fenetre_canevas_essai.h"
#include "grille_proprietes_essai.h"
#include "maison_grenoble_essai.h"
#include "mene_dialogues.h"

#include "core/cp1252.h"
#include "core/enregistrements.h"
#include "heatloss/feuille_deperditions.h"
#include "mainwindow/fichier_dessin.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace essai_feuille_pertes_piece {

using namespace MaisonDeGrenoble;
using namespace DispositionPertes;

namespace {

const QString Moyenne = QStringLiteral("Perméabilité à l'air : Moyenne");
const QString Bonne = QStringLiteral("Perméabilité à l'air : Bonne");
// La ligne de la feuille les écrit par leur mot, à la suite de son libellé.
const QString MotMoyenne = QStringLiteral("Moyenne"), MotBonne = QStringLiteral("Bonne");

// Ce que la feuille du séjour montre en se fermant.
struct FeuilleVue {
    QString température, perméabilité, surface;
    QString porteFenêtre;                   // perte de la ligne de la porte-fenêtre
    QString débit, pertesVentilation, total; // ligne de la ventilation, total
};

int LigneQui(const Grille& g, const std::function<bool(int)>& est)
{
    for (int l = PremièreLignePerte; l < g.lignes(); ++l)
        if (est(l))
            return l;
    return -1;
}
int LigneVentilation(const Grille& g)
{
    return LigneQui(g, [&g](int l) { return g.texte(l, 0).endsWith(QStringLiteral(", plus entrée d'air parasite")); });
}
int LigneTotal(const Grille& g)
{
    return LigneQui(g, [&g](int l) { return g.texte(l, 5) == QStringLiteral("Total (W)"); });
}

FeuilleVue LitLaFeuille(const Grille& g)
{
    const int pf = LigneQui(g, [&g](int l) { return g.texte(l, 0).startsWith(QStringLiteral("Porte-fenêtre")); });
    const int v = LigneVentilation(g), t = LigneTotal(g);
    return {g.texte(LigneTempératureLocal, 5), g.texte(LigneÉtanchéité, 5), g.texte(LigneSurface, 5),
            g.texte(pf, 7), g.texte(v, 5), g.texte(v, 7), g.texte(t, 7)};
}

// Un clic sur la cellule de la feuille ; la boîte ne s'ouvre pas, rien de ce qu'on tape
// ensuite n'est pris, et l'aide dit que la valeur vient du plan.
void RienNeSeTape(Frm_Deperditions& d, int ligne, const QString& texte, const QString& aide)
{
    SCOPED_TRACE(ligne);
    const Grille avant = *d.vueFeuille()->grille();
    ClicGrille(d.vueFeuille(), ligne, 5);
    EXPECT_FALSE(d.boîte()->isVisible());
    EXPECT_FALSE(d.liste()->isVisible());
    EXPECT_TRUE(d.aide()->text().contains(aide)) << d.aide()->text().toStdString();
    // Tapé comme on tape : au widget qui a le focus.
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClicks(focus, texte);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(d.boîte()->isVisible());
    const Grille& après = *d.vueFeuille()->grille();
    for (int l = 0; l < après.lignes(); ++l)
        for (int c = 0; c < après.colonnes(); ++c)
            EXPECT_EQ(après.texte(l, c), avant.texte(l, c)) << l << ", " << c;
}

// Ce que la pièce garde : son enregistrement (température, position de sa perméabilité),
// ses données (perte, perméabilité, débit d'air).
struct PièceGardée {
    QString température, perméabilité, pertes, perméabilitéDonnées, débit;
    bool operator==(const PièceGardée&) const = default;
};
std::ostream& operator<<(std::ostream& o, const PièceGardée& p)
{
    return o << p.température.toStdString() << " / " << p.perméabilité.toStdString() << " / "
             << p.pertes.toStdString() << " / " << p.perméabilitéDonnées.toStdString() << " / "
             << p.débit.toStdString();
}
PièceGardée Gardée(const ModèlePlan& plan, int k)
{
    const QString& e = plan.ObjetPièce.at(k);
    const QString& d = plan.ObjetPièceDonnées.at(k);
    return {Champ(e, 5).value_or(QString()), Champ(e, 15).value_or(QString()), Partie(d, 1).value_or(QString()),
            Partie(d, 2).value_or(QString()), Partie(d, 5).value_or(QString())};
}

} // namespace

// Les chiffres du séjour, faits à la main, ligne par ligne (chaque perte arrondie au watt
// comme la feuille l'écrit ; Te = −11 °C à Grenoble). Séjour 6 m × 6 m = 36 m², murs de
// 2.50 m, 90 m³. Sur le mur du haut, la porte-fenêtre (1.40 × 2.15 = 3.01 m², U 1.60) et une
// fenêtre (1.00 × 1.20 = 1.20 m², U 1.81) ; le reste de ce mur 6 × 2.50 − 3.01 − 1.20 =
// 10.79 m², les murs de gauche et du bas 15 m² chacun (U 0.31) ; la cloison 15 m² (U 1.84,
// b 0.20) ; plancher U 0.32, Tau 0.80 ; plafond U 0.13 ; ponts 5 % ; simple flux 30 m³/h.
//
// À 20 °C (ΔT 31) : porte-fenêtre 1.60 × 31 × 3.01 = 149.3 → 149 ; fenêtre 1.81 × 31 × 1.20 =
//   67.3 → 67 ; mur du haut 0.31 × 31 × 10.79 = 103.7 → 104 ; cloison 1.84 × 0.20 × 31 × 15 =
//   171.1 → 171 ; murs de gauche et du bas 0.31 × 31 × 15 = 144.2 → 144 deux fois ; plancher
//   0.32 × 0.80 × 31 × 36 = 285.7 → 286 ; plafond 0.13 × 31 × 36 = 145.1 → 145 ; somme
//   1 210, ponts 60.5 → 61.
//   Air, perméabilité moyenne : 0.51 × (10.79 + 15 + 15) + 0.17 × 15 + 0.17 × 36 × 2 + 0.68
//   × (3.01 + 1.20) = 20.80 + 2.55 + 12.24 + 2.86 = 38.46, plus 30 : 68.46 m³/h ;
//   ventilation 0.34 × 31 × 68.46 = 721.5 → 722 ; total 1 210 + 61 + 722 = 1 993 W.
// À 21.5 °C (ΔT 32.5) : porte-fenêtre 1.60 × 32.5 × 3.01 = 156.5 → 157 ; fenêtre 1.81 × 32.5 ×
//   1.20 = 70.6 → 71 ; mur du haut 0.31 × 32.5 × 10.79 = 108.7 → 109 ; cloison 1.84 × 0.20 ×
//   32.5 × 15 = 179.4 → 179 ; murs 0.31 × 32.5 × 15 = 151.1 → 151 deux fois ; plancher 0.32 ×
//   0.80 × 32.5 × 36 = 299.5 → 300 ; plafond 0.13 × 32.5 × 36 = 152.1 → 152 ; somme 1 270,
//   ponts 63.5 → 64 ; ventilation 0.34 × 32.5 × 68.46 = 756.4 → 756 ; total 1 270 + 64 + 756
//   = 2 090 W.
//   Perméabilité bonne : air 0.18 × 40.79 + 0.06 × 15 + 0.06 × 36 × 2 + 0.24 × 4.21 = 7.34 +
//   0.90 + 4.32 + 1.01 = 13.57, plus 30 : 43.57 m³/h ; ventilation 0.34 × 32.5 × 43.57 =
//   481.5 → 481 ; total 1 270 + 64 + 481 = 1 815 W.
TEST(FeuillePertesPièce, CeQuiSeTapeOuSeChoisitChangeLaPièce)
{
    const Enregistrée& maison = Maison();
    ASSERT_EQ(maison.pertes.value(0), QStringLiteral("1\u00A0993"));
    FenêtreCanevasEssai f([](DossierEssai& d) { ÉcritLaFiche(d); }, maison.dessin);
    MèneDialogues dialogues;
    ASSERT_EQ(f.étude.plan.nombreObjets(), 7);

    QStringList listeDeLaFeuille;
    struct Étape {
        const char* quoi;
        std::function<void(Frm_Deperditions&)> geste;
        FeuilleVue feuille;
        PièceGardée pièce;
        QString niveau; // la perméabilité que la grille des propriétés montre
    };
    const QString total20 = QStringLiteral("1\u00A0993"), total215 = QStringLiteral("2\u00A0090"),
                  totalBonne = QStringLiteral("1\u00A0815");
    const QList<Étape> étapes = {
        {"la feuille telle que la maison l'a laissée", {},
         {QStringLiteral("20"), MotMoyenne, QStringLiteral("36.00"), QStringLiteral("149"), QStringLiteral("68.46"),
          QStringLiteral("722"), total20},
         {QStringLiteral("20"), QStringLiteral("1"), total20, Moyenne, QStringLiteral("68.46")},
         QStringLiteral("Moyenne")},
        {"21,5 tapé dans la température de chauffage, Entrée",
         [](Frm_Deperditions& d) {
             ClicGrille(d.vueFeuille(), LigneTempératureLocal, 5);
             ASSERT_TRUE(d.boîte()->isVisible());
             Tape(d.boîte(), QStringLiteral("21,5"));
             QTest::keyClick(d.boîte(), Qt::Key_Return);
             QApplication::processEvents();
         },
         {QStringLiteral("21.5"), MotMoyenne, QStringLiteral("36.00"), QStringLiteral("157"), QStringLiteral("68.46"),
          QStringLiteral("756"), total215},
         {QStringLiteral("21.5"), QStringLiteral("1"), total215, Moyenne, QStringLiteral("68.46")},
         QStringLiteral("Moyenne")},
        {"« Bonne » choisie dans la perméabilité à l'air, la liste ouverte sur celle de la pièce",
         [&listeDeLaFeuille](Frm_Deperditions& d) {
             EXPECT_EQ(d.vueFeuille()->grille()->texte(LigneTempératureLocal, 5), QStringLiteral("21.5"))
                 << "la feuille rouverte montre la température de la pièce";
             ClicGrille(d.vueFeuille(), LigneÉtanchéité, 5);
             ASSERT_TRUE(d.liste()->isVisible());
             EXPECT_EQ(d.liste()->currentText(), MotMoyenne);
             for (int i = 0; i < d.liste()->count(); ++i)
                 listeDeLaFeuille << d.liste()->itemText(i);
             Choisit(d.liste(), MotBonne);
             QApplication::processEvents();
         },
         {QStringLiteral("21.5"), MotBonne, QStringLiteral("36.00"), QStringLiteral("157"), QStringLiteral("43.57"),
          QStringLiteral("481"), totalBonne},
         {QStringLiteral("21.5"), QStringLiteral("2"), totalBonne, Bonne, QStringLiteral("43.57")},
         QStringLiteral("Bonne")},
        {"100 tapé sur la surface, 20,5 sur la surface de la ligne d'un mur : rien n'est pris, l'aide dit où "
         "elles se changent",
         [](Frm_Deperditions& d) {
             const Grille& g = *d.vueFeuille()->grille();
             EXPECT_EQ(g.texte(LigneÉtanchéité, 5), MotBonne) << "la feuille rouverte montre la perméabilité gardée";
             RienNeSeTape(d, LigneSurface, QStringLiteral("100"), QStringLiteral("dessin de la pièce"));
             const int mur = LigneQui(g, [&g](int l) { return g.texte(l, 5) == QStringLiteral("10.79"); });
             ASSERT_GT(mur, PremièreLignePerte);
             RienNeSeTape(d, mur, QStringLiteral("20,5"), QStringLiteral("sur le plan"));
             // L'aide de chaque ligne se lit entière dans sa bande.
             const QRect place = d.aide()->contentsRect();
             for (int l = 0; l < g.lignes(); ++l) {
                 const QString aide = d.logique().aideLigne(l);
                 const QRect écrite =
                     d.aide()->fontMetrics().boundingRect(QRect(0, 0, place.width(), 0), Qt::TextWordWrap, aide);
                 EXPECT_LE(écrite.height(), place.height()) << l << " : " << aide.toStdString();
             }
         },
         {QStringLiteral("21.5"), MotBonne, QStringLiteral("36.00"), QStringLiteral("157"), QStringLiteral("43.57"),
          QStringLiteral("481"), totalBonne},
         {QStringLiteral("21.5"), QStringLiteral("2"), totalBonne, Bonne, QStringLiteral("43.57")},
         QStringLiteral("Bonne")},
        {"l'Isère choisie de nouveau, sans commune : aucune perte, la ventilation non plus ; puis Grenoble",
         [](Frm_Deperditions& d) {
             ChoisitDansLaFeuille(d, LigneDépartement, QStringLiteral("Isère"));
             QApplication::processEvents();
             const Grille& g = *d.vueFeuille()->grille();
             const int v = LigneVentilation(g), t = LigneTotal(g);
             ASSERT_GT(v, PremièreLignePerte);
             ASSERT_EQ(t, v + 1);
             EXPECT_EQ(g.texte(v, 5), QStringLiteral("43.57")) << "le débit ne dépend pas du site";
             for (int l = PremièreLignePerte; l <= t; ++l) {
                 if (l == v - 1) // l'en-tête de la ventilation
                     continue;
                 for (int c = 7; c <= 8; ++c)
                     EXPECT_TRUE(g.texte(l, c).trimmed().isEmpty()) << l << " : " << g.texte(l, c).toStdString();
             }
             ChoisitDansLaFeuille(d, LigneCommune, QStringLiteral("Grenoble"));
             QApplication::processEvents();
         },
         {QStringLiteral("21.5"), MotBonne, QStringLiteral("36.00"), QStringLiteral("157"), QStringLiteral("43.57"),
          QStringLiteral("481"), totalBonne},
         {QStringLiteral("21.5"), QStringLiteral("2"), totalBonne, Bonne, QStringLiteral("43.57")},
         QStringLiteral("Bonne")},
    };
    for (const Étape& é : étapes) {
        SCOPED_TRACE(é.quoi);
        FeuilleVue vue;
        dialogues.pertes = [&](Frm_Deperditions& d) {
            if (é.geste)
                é.geste(d);
            vue = LitLaFeuille(*d.vueFeuille()->grille());
            d.close();
        };
        const int menées = dialogues.pertesMenées;
        f.clic(DansLeSéjour.x(), DansLeSéjour.y());
        ASSERT_EQ(Propriété(f.étude, LibellesProprietes::Nom), QStringLiteral("Séjour"));
        f.pertesParLaGrille();
        ASSERT_EQ(dialogues.pertesMenées, menées + 1);

        const FeuilleVue& a = é.feuille;
        EXPECT_EQ(vue.température, a.température);
        EXPECT_EQ(vue.perméabilité, a.perméabilité);
        EXPECT_EQ(vue.surface, a.surface);
        EXPECT_EQ(vue.porteFenêtre, a.porteFenêtre);
        EXPECT_EQ(vue.débit, a.débit);
        EXPECT_EQ(vue.pertesVentilation, a.pertesVentilation);
        EXPECT_EQ(vue.total, a.total);
        EXPECT_EQ(Gardée(f.étude.plan, Séjour), é.pièce);
        // La grille des propriétés, tout de suite et après un nouveau clic dans le séjour.
        for (int fois = 0; fois < 2; ++fois) {
            SCOPED_TRACE(fois == 0 ? "la feuille fermée" : "le séjour cliqué de nouveau");
            if (fois == 1) {
                f.touche(Qt::Key_Escape);
                f.clic(DansLeSéjour.x(), DansLeSéjour.y());
            }
            EXPECT_EQ(Propriété(f.étude, LibellesProprietes::Température), a.température);
            EXPECT_EQ(Propriété(f.étude, LibellesProprietes::Perméabilité), é.niveau);
            EXPECT_EQ(Propriété(f.étude, LibellesProprietes::Ventilation), a.débit);
            EXPECT_EQ(Propriété(f.étude, LignePertes), a.total);
        }
        // Chaque pièce garde la perte qu'un recalcul de toutes lui donne.
        EXPECT_EQ(PertesGardées(f.étude.plan), PertesRecalculées(f.étude));
        f.touche(Qt::Key_Escape);
    }
    dialogues.pertes = {};

    // Le dialogue du séjour, ouvert par « Propriétés », montre ce que la feuille a changé et la
    // même liste de perméabilité qu'elle ; sa feuille, ouverte par « … », y remet la
    // perméabilité moyenne : le dialogue la montre à son retour et « Valider » la garde, avec
    // les 21.5 °C et les 2 090 W du calcul à la main.
    QString température, perméabilité, perméabilitéAuRetour, températureAuRetour;
    QStringList listeDuDialogue;
    FeuilleVue vue;
    dialogues.pièce = [&](Frm_PiecesIdentification& p) {
        température = p.boîte(6)->text();
        perméabilité = p.perméabilité()->currentText();
        for (int i = 0; i < p.perméabilité()->count(); ++i)
            listeDuDialogue << p.perméabilité()->itemText(i);
        dialogues.pertes = [&](Frm_Deperditions& d) {
            ChoisitDansLaFeuille(d, LigneÉtanchéité, MotMoyenne);
            QApplication::processEvents();
            vue = LitLaFeuille(*d.vueFeuille()->grille());
            d.close();
        };
        QTest::mouseClick(p.boutonDéperditions(), Qt::LeftButton);
        températureAuRetour = p.boîte(6)->text();
        perméabilitéAuRetour = p.perméabilité()->currentText();
    };
    f.propriétésDe(DansLeSéjour.x(), DansLeSéjour.y());
    ASSERT_EQ(dialogues.piècesMenées, 1);
    EXPECT_EQ(température, QStringLiteral("21.5"));
    EXPECT_EQ(perméabilité, Bonne);
    EXPECT_EQ(listeDeLaFeuille.size(), listeDuDialogue.size());
    for (qsizetype i = 0; i < std::min(listeDeLaFeuille.size(), listeDuDialogue.size()); ++i)
        EXPECT_TRUE(listeDuDialogue[i].endsWith(QStringLiteral(" : ") + listeDeLaFeuille[i])) << listeDuDialogue[i].toStdString();
    EXPECT_EQ(vue.perméabilité, MotMoyenne);
    EXPECT_EQ(vue.pertesVentilation, QStringLiteral("756"));
    EXPECT_EQ(vue.total, total215);
    EXPECT_EQ(températureAuRetour, QStringLiteral("21.5"));
    EXPECT_EQ(perméabilitéAuRetour, Moyenne);
    EXPECT_EQ(Gardée(f.étude.plan, Séjour),
              (PièceGardée{QStringLiteral("21.5"), QStringLiteral("1"), total215, Moyenne, QStringLiteral("68.46")}));
    EXPECT_EQ(PertesGardées(f.étude.plan), PertesRecalculées(f.étude));
    f.touche(Qt::Key_Escape);
    f.clic(DansLeSéjour.x(), DansLeSéjour.y());
    EXPECT_EQ(Propriété(f.étude, LibellesProprietes::Perméabilité), QStringLiteral("Moyenne"));
    EXPECT_EQ(Propriété(f.étude, LignePertes), total215);
    f.touche(Qt::Key_Escape);

    // Enregistré : le dessin relu et le résumé « .Pc1 » tiennent la température et la perte.
    const QByteArray dessin = f.enregistreSous(QStringLiteral("Maison changée.vec"));
    Etude lue;
    ASSERT_TRUE(LitFichierDessin(dessin, lue));
    EXPECT_EQ(Gardée(lue.plan, Séjour), Gardée(f.étude.plan, Séjour));
    const QString résumé = DécodeTexteFichier(f.dossier.lit(QStringLiteral("Dossiers/Maison changée.Pc1")));
    QString chambre = maison.pertes.value(1);
    chambre.remove(QChar(0x00A0));
    EXPECT_EQ(résumé, QStringLiteral("\"Séjour\"\r\n\"21.5\"\r\n\"2090\"\r\n\"Chambre\"\r\n\"18\"\r\n\"%1\"\r\n").arg(chambre));
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

// La ligne de la ventilation de la feuille du séjour dit de quoi est fait le débit montré à
// côté d'elle, pour chaque genre de ventilation choisi dans le dialogue du séjour
// (« Propriétés ») : le débit, la perte et le total sont ceux du calcul à la main, et le
// libellé se lit entier dans sa cellule. Le séjour de la maison de Grenoble à 20 °C (ΔT 31),
// perméabilité moyenne : air parasite 38.46 m³/h (voir plus haut), volume 90 m³ ; lignes
// des parois et ponts thermiques 1 210 + 61 = 1 271 W.
// - Sans entrée d'air neuf : l'air parasite seul, 38.46 m³/h, 0.34 × 31 × 38.46 = 405.3 →
//   405 W, total 1 676 W (et non « 0 m3/h » à côté de 38.46) ;
// - simple flux 30 m³/h : 68.46 m³/h, 722 W, total 1 993 W ;
// - naturelle 1 volume/h : 90 + 38.46 = 128.46 m³/h, 0.34 × 31 × 128.46 = 1 353.9 → 1 354 W,
//   total 2 625 W ;
// - double flux (75 %) 30 m³/h : 68.46 m³/h montrés, 0.25 × 30 + 38.46 = 45.96 m³/h perdus,
//   0.34 × 31 × 45.96 = 484.4 → 484 W, total 1 755 W ;
// - simple flux en saisie manuelle, 150 m³/h tapés : tout l'air, sans air parasite ajouté,
//   0.34 × 31 × 150 = 1 581 W, total 2 852 W.
TEST(FeuillePertesPièce, LaLigneDeVentilationDitDeQuoiEstFaitSonDébit)
{
    const QString nbsp(QChar(0x00A0));
    const struct {
        QString ventilation, débitTapé, libellé, débit, perte, total;
    } cas[] = {
        {QStringLiteral("Sans entrée d'air neuf : 0 m3/h"), {},
         QStringLiteral("Sans entrée d'air neuf : entrée d'air parasite seule"), QStringLiteral("38.46"),
         QStringLiteral("405"), QStringLiteral("1") + nbsp + QStringLiteral("676")},
        {QStringLiteral("Ventilation simple flux : 30 m3/h"), {},
         QStringLiteral("Ventilation simple flux : 30 m3/h, plus entrée d'air parasite"), QStringLiteral("68.46"),
         QStringLiteral("722"), QStringLiteral("1") + nbsp + QStringLiteral("993")},
        {QStringLiteral("Ventilation naturelle : 1 volume/h"), {},
         QStringLiteral("Ventilation naturelle : 1 volume/h, plus entrée d'air parasite"), QStringLiteral("128.46"),
         QStringLiteral("1") + nbsp + QStringLiteral("354"), QStringLiteral("2") + nbsp + QStringLiteral("625")},
        {QStringLiteral("Ventilation double flux (75%) : 30 m3/h"), {},
         QStringLiteral("Ventilation double flux (75%) : 30 m3/h, plus entrée d'air parasite"),
         QStringLiteral("68.46"), QStringLiteral("484"), QStringLiteral("1") + nbsp + QStringLiteral("755")},
        {QStringLiteral("Ventilation simple flux : Saisie manuelle"), QStringLiteral("150"),
         QStringLiteral("Ventilation simple flux : Saisie manuelle, entrée d'air parasite comprise"),
         QStringLiteral("150.00"), QStringLiteral("1") + nbsp + QStringLiteral("581"),
         QStringLiteral("2") + nbsp + QStringLiteral("852")},
    };
    FenêtreCanevasEssai f([](DossierEssai& d) { ÉcritLaFiche(d); }, Maison().dessin);
    MèneDialogues dialogues;
    f.messages.vide();
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ventilation.toStdString());
        dialogues.pièce = [&](Frm_PiecesIdentification& p) {
            Choisit(p.ventilation(), c.ventilation);
            if (!c.débitTapé.isEmpty()) {
                Tape(p.débitAir(), c.débitTapé);
                QTest::keyClick(p.débitAir(), Qt::Key_Tab);
            }
        };
        f.propriétésDe(DansLeSéjour.x(), DansLeSéjour.y());
        dialogues.pièce = {};
        QString libellé, écrit, débit, perte, total;
        dialogues.pertes = [&](Frm_Deperditions& d) {
            const Grille& g = *d.vueFeuille()->grille();
            int v = -1;
            for (int l = PremièreLignePerte; l < g.lignes() && v < 0; ++l)
                if (EstLigneVentilation(g, l))
                    v = l;
            if (v > 0) {
                libellé = g.texte(v, 0);
                écrit = d.vueFeuille()->texteÉcrit(v, 0);
                débit = g.texte(v, 5);
                perte = g.texte(v, 7);
                total = g.texte(LigneTotal(g), 7);
            }
            d.close();
        };
        f.clic(DansLeSéjour.x(), DansLeSéjour.y());
        f.pertesParLaGrille();
        dialogues.pertes = {};
        EXPECT_EQ(libellé, c.libellé);
        EXPECT_EQ(écrit, c.libellé) << "le libellé est coupé dans sa cellule";
        EXPECT_EQ(débit, c.débit);
        EXPECT_EQ(perte, c.perte);
        EXPECT_EQ(total, c.total);
        EXPECT_EQ(Propriété(f.étude, LignePertes), c.total);
        f.touche(Qt::Key_Escape);
    }
    EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_feuille_pertes_piece
