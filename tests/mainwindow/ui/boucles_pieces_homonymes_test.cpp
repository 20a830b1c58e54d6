// Les boucles d'une maison tracée comme on la trace, dans la vraie fenêtre principale hors
// écran : les murs extérieurs de 12 m × 8 m en une chaîne, la cloison du milieu, puis celle
// qui coupe la moitié gauche ; le site à Beaujeu-Saint-Vallier-Pierrejux-et-Quitteur ;
// « Plancher chauffant » coché, deux chambres nommées « Chambre » comme la liste des
// locaux le propose pour chacune, un bureau ; un collecteur posé dans le bureau, une boucle
// par pièce, celle du bureau sortant de 1.00 m au-delà du mur extérieur. Ce que la personne
// voit :
// - chaque pièce est elle-même : les deux chambres ont chacune leur ligne, leurs
//   déperditions, leur surface et leur boucle, aucune ne compte l'autre comme un apport ;
//   leurs chiffres sont ceux qu'elles ont sous deux noms distincts ; les feuilles, les
//   onglets, la récapitulation et le fichier de remise les distinguent par leur rang parmi
//   les pièces du même nom ;
// - le tube du bureau hors de toute pièce ne compte pas dans le bureau : la feuille et la
//   récapitulation disent combien, où, et quoi faire, et la longueur totale additionne
//   les longueurs exactes de tout le tube ;
// - « n°Collecteur.n°Boucle » dit le collecteur et le rang de la boucle ;
// - la perte de charge, que rien ne calcule, est dite « non calculée », en daPa ;
// - un nom de pièce tapé avec des guillemets et un « $ » se relit du fichier de remise
//   par le lecteur d'éléments de la suite tel qu'il a été tapé.

#include "../../floorheating/plan_boucles_essai.h"
#include "fenetre_canevas_essai.h"
#include "mene_dialogues.h"
#include "murs_exterieurs_essai.h"
#include "parois_livrees_essai.h"
#include "resultats_boucles_essai.h"
#include "site_essai.h"

#include "commun/textes_coupes.h"
#include "core/fichier_texte.h"
#include "core/genres_objets.h"
#include "core/nombres.h"
#include "editor/barre_outils.h"
#include "floorheating/feuille_boucle.h"
#include "floorheating/recapitulation.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace essai_boucles_pieces_homonymes {

namespace {

using namespace FeuilleBoucle;
using namespace ParoisLivrées;

const QString Carrelage = QStringLiteral("Carrelage 10 - chape 50 - PSE 30");


// Le dialogue d'une pièce : son nom pris dans la liste des locaux (sa température avec
// lui), son plancher, son plafond, son air, et le carrelage comme plancher chauffant (pris
// pour l'étude par le « + » de la liste pour la première pièce).
std::function<void(Frm_PiecesIdentification&)> PièceDeLaListe(const Types& t, const QString& nom, bool prendLePlancher)
{
    return [&t, nom, prendLePlancher](Frm_PiecesIdentification& d) {
        Choisit(d.nom(), nom);
        Choisit(d.plancher(), t.plancher.entrée);
        Tape(d.tauPlancher(), QStringLiteral("0.80"));
        Choisit(d.plafond(), t.plafond.entrée);
        Tape(d.tauPlafond(), QStringLiteral("1.00"));
        Choisit(d.perméabilité(), QStringLiteral("Perméabilité à l'air : Moyenne"));
        Choisit(d.ventilation(), QStringLiteral("Ventilation simple flux : 30 m3/h"));
        if (prendLePlancher)
            QTest::mouseClick(d.boutonTypesPlancher(), Qt::LeftButton);
        Choisit(d.typePlancher(), Carrelage);
    };
}

// Une ligne du tableau des pièces de la récapitulation, sans son nom.
QStringList LigneSansNom(const Grille& g, int l)
{
    QStringList c{g.texte(l, 0)};
    for (int col = 2; col <= 7; ++col)
        c << g.texte(l, col);
    return c;
}

// Le calcul des boucles par la barre d'outils ; chaque onglet montré lisible : aucun texte
// coupé, les remarques de la récapitulation à la ligne dans leur hauteur, son image laissée
// aux artefacts.
essaiBoucles::RésultatsMontrés CalculeEtLit(FenêtreCanevasEssai& f, MèneDialogues& dialogues, const QString& image)
{
    return essaiBoucles::CalculeLesBoucles(f, dialogues, [&](Frm_CalculsBoucles& w, int i) {
        SCOPED_TRACE(w.onglets()->tabText(i).toStdString());
        const Grille& g = *w.vue(i)->grille();
        QList<TexteCoupé> coupés = TextesCoupés(&w);
        coupés += ZonesCoupéesEnHauteur(&w);
        EXPECT_EQ(ListeTextesCoupés(coupés), QString());
        for (int l : LignesRemarquesRécapitulation(g)) {
            const QRect boîte = RectangleTexteCellule(w.vue(i)->rectangleÉtendue(l, 0));
            const QFontMetrics m(PoliceCellule(g.format(l, 0)));
            EXPECT_LE(m.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft, g.texte(l, 0)).height(), boîte.height())
                << g.texte(l, 0).toStdString();
        }
        QDir().mkpath(QStringLiteral(OMBRELIS_ARTEFACTS));
        w.grab().save(QStringLiteral(OMBRELIS_ARTEFACTS "/%1_%2.png").arg(image).arg(i));
    });
}

// Le fichier de remise relu par le lecteur d'éléments de la suite : chaque élément, le texte
// tapé qu'il porte.
QStringList RemiseRelue(const QByteArray& octets)
{
    QStringList éléments;
    LectureSéquentielle lecture = LectureSéquentielle::depuisOctets(octets);
    ÉlémentLu e;
    while (lecture.élément(&e))
        éléments << e.texteTapé();
    return éléments;
}

} // namespace

TEST(BouclesPiècesHomonymes, ChaquePièceSeCalculeÀPartEtSeNommeSansÉquivoque)
{
    using namespace CommunesAuxLongsNoms;
    FenêtreCanevasEssai f([](DossierEssai& d) { ÉcritLesFiches(d); });
    MèneDialogues dialogues;
    const ModèlePlan& plan = f.étude.plan;

    // La maison : la chaîne des murs extérieurs et la cloison du milieu, puis celle qui
    // sépare les deux chambres.
    Types t;
    dialogues.bibliothèque = [&t](Frm_Coefficient_U_Calcul& u) { ChoisitLesTypes(u, t); };
    dialogues.murs << Paroi(t, t.mur) << Paroi(t, t.mur) << Paroi(t, t.mur) << Paroi(t, t.mur) << Paroi(t, t.cloison)
                   << Paroi(t, t.cloison);
    TraceLaChaîneEtLaCloison(f, {1200, 800}, 600);
    f.touche(Qt::Key_Escape);
    f.fenêtre.boutonBarre(BoutonBarre::Cloison)->click();
    f.clic(0, 400);
    f.clic(600, 400);
    f.clic(600, 400, Qt::RightButton);
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(dialogues.mursMenés, 6);
    ChoisitLeSite(f, dialogues, Région, Département, Commune);

    // « Plancher chauffant », puis les deux chambres et le bureau, chacun nommé depuis la
    // liste des locaux.
    auto* plancherChauffant = f.fenêtre.findChild<QCheckBox*>(QStringLiteral("Check1"));
    ASSERT_NE(plancherChauffant, nullptr);
    QTest::mouseClick(plancherChauffant, Qt::LeftButton);
    ASSERT_TRUE(plancherChauffant->isChecked());
    dialogues.planchers = CocheLePlancher(Carrelage);
    dialogues.pièces << PièceDeLaListe(t, QStringLiteral("Chambre"), true)
                     << PièceDeLaListe(t, QStringLiteral("Chambre"), false)
                     << PièceDeLaListe(t, QStringLiteral("Bureau"), false);
    TraceLaPièce(f, 0, 0, 600, 400);
    f.touche(Qt::Key_Escape);
    TraceLaPièce(f, 0, 400, 600, 800);
    f.touche(Qt::Key_Escape);
    TraceLaPièce(f, 600, 0, 1200, 800);
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(dialogues.piècesMenées, 3);
    ASSERT_EQ(dialogues.planchersMenés, 1);

    // Le collecteur, contre la cloison dans le bureau ; une boucle par pièce, celle du bureau
    // passant 1.00 m au-delà de son mur extérieur, de x = 12.00 à 13.00 m.
    f.fenêtre.boutonBarre(BoutonBarre::Collecteur)->click();
    f.clic(620, 500);
    f.clic(620, 700);
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(plan.ObjetType.at(plan.nombreObjets()).texte(), TypesObjets::Collecteur);
    // Dans chaque dialogue, « Cuivre g » tapé dans la liste des tubes puis Échap : la liste se
    // referme sur le tube d'avant, le diamètre reste, le dialogue aussi ; puis « Valider ».
    dialogues.tube = [](Frm_TubesIdentification& d) {
        QComboBox* liste = d.materiau();
        const QString tube = liste->currentText(), diamètre = d.diametre()->text();
        const auto àLaListe = [liste]() -> QWidget* {
            return liste->view()->isVisible() ? static_cast<QWidget*>(liste->view()) : liste;
        };
        liste->setFocus();
        for (const QChar c : QStringLiteral("Cuivre g"))
            QTest::keyClicks(àLaListe(), QString(c));
        EXPECT_TRUE(liste->view()->isVisible());
        EXPECT_EQ(liste->currentText(), tube);
        EXPECT_EQ(d.diametre()->text(), diamètre);
        QTest::keyClick(àLaListe(), Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(liste->currentText(), tube);
        EXPECT_EQ(d.diametre()->text(), diamètre);
        QTest::mouseClick(d.valider(), Qt::LeftButton);
    };
    TraceLeTube(f, {{60, 60}, {540, 60}, {540, 140}, {60, 140}, {60, 220}, {540, 220}, {540, 300}, {80, 300}});
    TraceLeTube(f, {{60, 460}, {540, 460}, {540, 540}, {60, 540}, {60, 620}, {540, 620}, {540, 700}, {80, 700}});
    TraceLeTube(f, {{660, 100}, {1300, 100}, {1300, 200}, {660, 200}, {660, 300}, {1140, 300}, {1140, 400}, {680, 400}});
    ASSERT_EQ(dialogues.tubesMenés, 3);
    ASSERT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();

    const QString autreNom = QStringLiteral("Séjour-cuisine \"Sud\" 5$");
    const struct {
        const char* nom;
        const char* image;
        // Les noms donnés dans les dialogues (vide : inchangé), puis ceux que le calcul montre.
        QString seconde, bureau;
        QStringList montrés;
    } cas[] = {
        {"deux pièces du nom que la liste propose", "boucles_homonymes", {}, {},
         {"Chambre (1re de ce nom)", "Chambre (2e de ce nom)", "Bureau"}},
        {"la seconde chambre et le bureau renommés", "boucles_renommees", QStringLiteral("Chambre d'amis"), autreNom,
         {"Chambre", "Chambre d'amis", autreNom}},
    };
    QList<QStringList> chiffresDuPremier;
    QList<QStringList> lignesDuPremier;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        if (!c.seconde.isEmpty()) {
            for (const auto& pièce : {std::pair(QPointF(300, 760), c.seconde), std::pair(QPointF(900, 760), c.bureau)}) {
                const QString nom = pièce.second;
                dialogues.pièces << [nom](Frm_PiecesIdentification& d) { Tape(d.nom()->lineEdit(), nom); };
                ASSERT_NO_FATAL_FAILURE(f.propriétésDe(pièce.first.x(), pièce.first.y()));
                f.touche(Qt::Key_Escape);
            }
        }
        const essaiBoucles::RésultatsMontrés r = CalculeEtLit(f, dialogues, QString::fromUtf8(c.image));
        EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
        f.messages.vide();
        ASSERT_EQ(r.résolues, QList<bool>(3, true));
        ASSERT_EQ(r.onglets.size(), 4);

        QList<QStringList> chiffres;
        for (int D = 0; D < 3; ++D) {
            SCOPED_TRACE(D + 1);
            const Grille& feuille = r.feuilles[D];
            const QString pièce = c.montrés[D];
            // La pièce de la boucle, dans sa feuille, ses tronçons et son onglet.
            EXPECT_EQ(feuille.texte(LigneDésignation, ColonneValeur), pièce);
            EXPECT_EQ(feuille.texte(PremierTronçon, ColPièce), pièce);
            EXPECT_EQ(r.onglets[D], QStringLiteral("n° %1 (« Boucle %1 ») : %2").arg(D + 1).arg(pièce));
            // Chaque pièce n'a que sa boucle : rien n'y vient d'une autre boucle.
            EXPECT_EQ(feuille.texte(LigneApportsTubes, ColonneValeur), QStringLiteral("0"));
            EXPECT_EQ(feuille.texte(LigneDébit, ColonneValeurDroite), QStringLiteral("300"));
            // Un collecteur, trois boucles.
            EXPECT_EQ(feuille.texte(LigneNuméro, ColonneValeur), QStringLiteral("1.%1").arg(D + 1));
            EXPECT_EQ(feuille.texte(LignePerteCharge, 5), QStringLiteral("Perte de charge (daPa) : "));
            EXPECT_EQ(feuille.texte(LignePerteCharge, ColonneValeurDroite), QStringLiteral("non calculée"));
            chiffres << essaiBoucles::ChiffresDeLaFeuille(feuille);
        }
        // Les chiffres des boucles ne dépendent pas des noms de leurs pièces.
        if (chiffresDuPremier.isEmpty())
            chiffresDuPremier = chiffres;
        else
            EXPECT_EQ(chiffres, chiffresDuPremier);

        // Le bureau : son premier tronçon s'arrête au mur extérieur (12.00 − 6.60 = 5.40 m) ;
        // ce qui passe dehors n'est dans aucun tronçon, la remarque le dit, et la longueur
        // totale additionne les tronçons et ce qui passe dehors.
        const Grille& bureau = r.feuilles[2];
        ASSERT_EQ(DernierTronçon(bureau), PremierTronçon + 1);
        EXPECT_EQ(bureau.texte(PremierTronçon, ColLongueur), QStringLiteral("5.40"));
        const QString remarques = bureau.texte(LigneRemarques, 0).simplified();
        const QString dehors = QStringLiteral("Hors de toute pièce : 2.91 m du tube, à 5.40 m du départ de la boucle en "
                                              "suivant son tracé ; la longueur totale les compte, aucune pièce ne les "
                                              "compte et leur émission n'est pas calculée. Pour qu'une pièce les compte, "
                                              "tracer la pièce où ils passent ou ramener le tube dans une pièce.");
        EXPECT_TRUE(remarques.startsWith(dehors)) << remarques.toStdString();
        const double sections = NombreCase(bureau, PremierTronçon, ColLongueur) + NombreCase(bureau, PremierTronçon + 1, ColLongueur);
        EXPECT_NEAR(NombreCase(bureau, LigneLongueur, ColonneValeurDroite), sections + 2.91, 0.011);
        for (int D = 0; D < 2; ++D)
            EXPECT_FALSE(r.feuilles[D].texte(LigneRemarques, 0).contains(QStringLiteral("Hors de toute pièce")));

        // La récapitulation : une ligne par pièce, chacune avec sa surface et ses
        // déperditions ; les boucles, leur perte de charge dite non calculée ; sous elles, le
        // tube du bureau hors des pièces.
        const Grille& g = r.récapitulation();
        const int T = LigneTotalPièces(g);
        ASSERT_EQ(T, Récapitulation::PremièrePièce + 3);
        QList<QStringList> lignes;
        for (int l = Récapitulation::PremièrePièce; l < T; ++l) {
            EXPECT_EQ(g.texte(l, 1), c.montrés[l - Récapitulation::PremièrePièce]);
            lignes << LigneSansNom(g, l);
        }
        EXPECT_EQ(g.texte(3, 2), QStringLiteral("24.00"));
        EXPECT_EQ(g.texte(4, 2), QStringLiteral("24.00"));
        EXPECT_EQ(g.texte(T, 2), QStringLiteral("96.00"));
        EXPECT_EQ(g.texte(T, 4), TexteMasque(NombreCase(g, 3, 4) + NombreCase(g, 4, 4) + NombreCase(g, 5, 4), "###,##0"));
        if (lignesDuPremier.isEmpty())
            lignesDuPremier = lignes;
        else
            EXPECT_EQ(lignes, lignesDuPremier);
        EXPECT_EQ(g.texte(T + 3, 8), QStringLiteral("AP\r\n(daPa)"));
        EXPECT_EQ(g.texte(T + 3, 9), QStringLiteral("Equi.\r\n(daPa)"));
        for (int l = T + 4; l <= T + 7; ++l)
            for (int col : {8, 9})
                EXPECT_EQ(g.texte(l, col), QStringLiteral("non calculée")) << l << ", " << col;
        EXPECT_EQ(g.texte(T + 6, 3), bureau.texte(LigneLongueur, ColonneValeurDroite));
        // Sous le tableau des boucles, la pièce qui fixe la température de départ, sous le nom
        // qui la distingue ; puis le tube du bureau hors des pièces.
        EXPECT_TRUE(g.texte(T + 9, 0).simplified().startsWith(
            QStringLiteral("Température de départ de toutes les boucles : %1 °C, fixée par la pièce « %2 » (")
                .arg(r.feuilles[0].texte(LigneDépart, ColonneValeur), c.montrés[0])))
            << g.texte(T + 9, 0).toStdString();
        EXPECT_EQ(g.texte(T + 10, 0).simplified(),
                  QStringLiteral("Boucle n° 3 (« Boucle 3 ») : 2.91 m de son tube passent hors de toute pièce ; sa "
                                 "longueur les compte, aucune pièce ne les compte (sa feuille dit où)."));

        // Le fichier de remise, relu comme un autre programme de la suite le relit : une
        // fiche par pièce, sous le nom qui la distingue, tel qu'il a été tapé.
        const QStringList remise = RemiseRelue(f.dossier.lit(QStringLiteral("BoîteAuxLettresPlanchers.txt")));
        ASSERT_EQ(remise.size(), 4 * 6) << remise.join(u'|').toStdString();
        for (int p = 0; p < 3; ++p) {
            const int l = Récapitulation::PremièrePièce + p;
            EXPECT_EQ(remise[6 * p], QStringLiteral("%1 %2 %3").arg(c.montrés[p], g.texte(l, 2), g.texte(l, 3)));
            EXPECT_EQ(remise[6 * p + 1], g.texte(l, 4));
            EXPECT_EQ(remise[6 * p + 4], QString::number(p + 1));
        }
        EXPECT_EQ(remise[18], QStringLiteral("Total :  96.00 "));
    }
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_boucles_pieces_homonymes
