// Les boucles d'une maison tracée comme on la trace, dans la vraie fenêtre principale hors
// écran : les murs extérieurs en une chaîne, les deux cloisons ensuite, leurs parois prises
// dans la bibliothèque livrée, le site à Beaujeu-Saint-Vallier-Pierrejux-et-Quitteur ;
// quatre pièces tracées sous « Radiateur » : la pièce du haut à droite et un atelier bâti à
// part, leurs dialogues fermés sans être validés, la chambre et le séjour validés. Puis
// « Plancher chauffant » coché et le séjour rouvert pour lui choisir son carrelage ; sept
// boucles aux noms que leur dialogue propose, deux du séjour qui passent l'une dans la pièce
// du haut, l'autre dans la chambre, deux dans l'atelier. Ce que la personne voit :
// - chaque fait est dit une fois : l'atelier sans déperditions ni type de plancher, dans un
//   seul message qui dit aussi que ses deux boucles ne sont pas calculées ; la chambre et la
//   pièce du haut sans type de plancher, dans un seul autre message, avec leurs quatre
//   boucles ; aucun message par boucle ne le répète ;
// - chaque message sur une boucle la nomme par son numéro et par son nom ;
// - chaque onglet porte le numéro et le nom de sa boucle, comme les messages, le titre de
//   sa feuille et la récapitulation, puis sa pièce ;
// - le total des pièces de la récapitulation additionne ce que ses lignes montrent,
//   surfaces et déperditions des pièces qu'aucune boucle calculée ne chauffe comprises ; le
//   fichier de remise porte chacune de ces lignes, dans leur ordre, et le même total ;
// - fait ce que les messages disent (les pièces rouvertes, leur plancher choisi), le calcul
//   suivant n'a plus rien à dire ;
// - la chambre 2, que deux boucles traversent, sur un parquet que l'on décoche ensuite de
//   la fenêtre des types de plancher depuis le dialogue d'une autre pièce : son plancher, qui
//   n'est plus parmi ceux de l'étude, est dit une fois, avec les deux boucles qu'il arrête ;
//   la feuille de chacune le garde, ne nommant qu'elle ; le parquet coché de nouveau, le
//   calcul suivant n'a plus rien à dire ;
// - le diamètre d'une boucle choisi dans son dialogue (« 16/20 ») se lit de même dans la
//   grille des propriétés, le tube choisi d'un clic ou par Tab, et le dessin enregistré le
//   garde lisible.

#include "../../floorheating/plan_boucles_essai.h"
#include "fenetre_canevas_essai.h"
#include "mene_dialogues.h"
#include "murs_exterieurs_essai.h"
#include "parois_livrees_essai.h"
#include "resultats_boucles_essai.h"
#include "site_essai.h"

#include "core/cp1252.h"
#include "core/fichier_texte.h"
#include "core/nombres.h"
#include "core/ui/vue_grille.h"
#include "editor/barre_outils.h"
#include "floorheating/feuille_boucle.h"
#include "floorheating/recapitulation.h"
#include "heatloss/pertes_changees.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace essai_boucles_nommees {

namespace {

using namespace FeuilleBoucle;
using namespace ParoisLivrées;

const QString Carrelage = QStringLiteral("Carrelage 10 - chape 50 - PSE 30");
const QString Séjour = QStringLiteral("Séjour et cuisine ouverte");
const QString Parquet = QStringLiteral("Parquet chêne 14 - chape 50 - PUR 80 - terre-plein");

using Résultats = essaiBoucles::RésultatsMontrés;
using essaiBoucles::CalculeLesBoucles;

// Une pièce : un rectangle tracé Ctrl tenu, fermé d'un clic droit ; son dialogue s'ouvre.
void TraceLaPièce(FenêtreCanevasEssai& f, const QRectF& r)
{
    f.fenêtre.boutonBarre(BoutonBarre::Surface)->click();
    QTest::keyClick(f.canevas(), Qt::Key_Control);
    f.clic(r.left(), r.top());
    f.clic(r.right(), r.bottom(), Qt::RightButton);
    f.touche(Qt::Key_Escape);
}

// La pièce cliquée en `où` rouverte par « Propriétés » : le plancher livré `plancher` pris
// pour l'étude par le « + » de son dialogue et choisi, le dialogue validé.
void PrendLePlancher(FenêtreCanevasEssai& f, MèneDialogues& dialogues, QPointF où, const QString& plancher)
{
    dialogues.planchers = CocheLePlancher(plancher);
    dialogues.pièces << [plancher](Frm_PiecesIdentification& d) {
        QTest::mouseClick(d.boutonTypesPlancher(), Qt::LeftButton);
        Choisit(d.typePlancher(), plancher);
    };
    ASSERT_NO_FATAL_FAILURE(f.propriétésDe(où.x(), où.y()));
    f.touche(Qt::Key_Escape);
}

// La ligne des totaux du tableau des pièces additionne-t-elle ce que montrent les lignes
// au-dessus d'elle ? Rend le nombre de lignes marquées « aucune boucle calculée ».
int TotalDesPiècesAdditionneSesLignes(const Grille& g)
{
    const int T = LigneTotalPièces(g);
    EXPECT_GT(T, Récapitulation::PremièrePièce);
    double sommes[8] = {};
    int sansBoucle = 0;
    for (int l = Récapitulation::PremièrePièce; l < T; ++l) {
        sansBoucle += PièceSansBoucleCalculée(g, l) ? 1 : 0;
        for (int c : {2, 4, 5, 6, 7})
            sommes[c] += NombreCase(g, l, c);
    }
    EXPECT_NEAR(NombreCase(g, T, 2), sommes[2], 0.006);
    for (int c : {4, 5, 6, 7})
        EXPECT_EQ(NombreCase(g, T, c), sommes[c]) << c;
    return sansBoucle;
}

// Le fichier de remise : ses pièces, six lignes chacune, puis son total ; le total
// additionne les surfaces, les déperditions et les émissions des pièces qu'il porte.
QStringList PiècesDuFichierDeRemise(const QByteArray& octets)
{
    const QStringList lignes = DécoupeLignes(DécodeTexteFichier(octets));
    EXPECT_EQ(lignes.size() % 6, 0) << lignes.join(u'|').toStdString();
    const auto nombre = [](QString t) { return ValeurNumérique(t.mid(1, t.size() - 2).remove(EspaceInsécable)); };
    const auto surface = [](const QString& t) { return ValeurNumérique(t.mid(1, t.size() - 2).section(u' ', -2, -2)); };
    QStringList pièces;
    double sommes[6] = {};
    for (qsizetype i = 0; i + 6 < lignes.size(); i += 6) {
        pièces << lignes[i].mid(1, lignes[i].size() - 2).section(u' ', 0, -3);
        sommes[0] += surface(lignes[i]);
        for (int j : {1, 2, 3, 5})
            sommes[j] += nombre(lignes[i + j]);
    }
    if (lignes.size() < 6)
        return pièces;
    const qsizetype t = lignes.size() - 6;
    EXPECT_TRUE(lignes[t].startsWith(QStringLiteral("\"Total : "))) << lignes[t].toStdString();
    EXPECT_NEAR(surface(lignes[t]), sommes[0], 0.006);
    for (int j : {1, 2, 3, 5})
        EXPECT_EQ(nombre(lignes[t + j]), sommes[j]) << j;
    return pièces;
}

} // namespace

TEST(BouclesNommées, MaisonTracéeSesBouclesEtSesTotaux)
{
    using namespace CommunesAuxLongsNoms;
    FenêtreCanevasEssai f([](DossierEssai& d) { ÉcritLesFiches(d); });
    MèneDialogues dialogues;
    const ModèlePlan& plan = f.étude.plan;

    // La maison de 12 m × 8 m : la chaîne des murs extérieurs et la cloison du séjour, puis
    // celle qui sépare les deux pièces de droite.
    Types t;
    dialogues.bibliothèque = [&t](Frm_Coefficient_U_Calcul& u) { ChoisitLesTypes(u, t); };
    dialogues.murs << Paroi(t, t.mur, 2, 1) << Paroi(t, t.mur) << Paroi(t, t.mur, 1) << Paroi(t, t.mur)
                   << Paroi(t, t.cloison) << Paroi(t, t.cloison);
    TraceLaChaîneEtLaCloison(f, {1200, 800}, 700);
    f.touche(Qt::Key_Escape);
    f.fenêtre.boutonBarre(BoutonBarre::Cloison)->click();
    f.clic(700, 400);
    f.clic(1200, 400);
    f.clic(1200, 400, Qt::RightButton);
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(dialogues.mursMenés, 6);
    ASSERT_EQ(plan.nombreObjets(), 6);
    ChoisitLeSite(f, dialogues, Région, Département, Commune);
    ASSERT_EQ(f.étude.déperditions.températureExtérieure(), QStringLiteral("-11"));

    // Sous « Radiateur » : la pièce du haut à droite et l'atelier bâti à part, à côté de la
    // maison (aucun mur ne le borde), leurs dialogues fermés par leur case ; la chambre et le
    // séjour, validés.
    dialogues.pièces << [](Frm_PiecesIdentification& d) { d.close(); };
    TraceLaPièce(f, {700, 0, 500, 400});
    dialogues.pièces << [](Frm_PiecesIdentification& d) { d.close(); };
    TraceLaPièce(f, {1300, 0, 400, 400});
    dialogues.pièces << Pièce(t, QStringLiteral("Chambre 2"), QStringLiteral("18"));
    TraceLaPièce(f, {700, 400, 500, 400});
    dialogues.pièces << Pièce(t, Séjour, QStringLiteral("20"));
    TraceLaPièce(f, {0, 0, 700, 800});
    ASSERT_EQ(dialogues.piècesMenées, 4);
    ASSERT_EQ(plan.nombreObjets(), 10);

    // « Plancher chauffant » coché ; le séjour rouvert, le carrelage pris pour l'étude par le
    // « + » et choisi.
    auto* plancherChauffant = f.fenêtre.findChild<QCheckBox*>(QStringLiteral("Check1"));
    ASSERT_NE(plancherChauffant, nullptr);
    QTest::mouseClick(plancherChauffant, Qt::LeftButton);
    ASSERT_TRUE(plancherChauffant->isChecked());
    ASSERT_NO_FATAL_FAILURE(PrendLePlancher(f, dialogues, {350, 700}, Carrelage));
    ASSERT_EQ(dialogues.planchersMenés, 1);
    ASSERT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();

    // Les boucles, chacune validée sous le nom que son dialogue propose : le séjour, la
    // chambre 2, la pièce du haut, deux boucles du séjour, l'une qui passe dans la pièce du
    // haut, l'autre dans la chambre 2, et deux boucles de l'atelier.
    dialogues.tube = [](Frm_TubesIdentification& d) { QTest::mouseClick(d.valider(), Qt::LeftButton); };
    const QList<QPointF> boucleDuSéjour{{60, 60},   {300, 60},  {300, 140}, {60, 140},  {60, 220},  {300, 220},
                                        {300, 300}, {60, 300},  {60, 380},  {300, 380}, {300, 460}, {80, 460}};
    TraceLeTube(f, boucleDuSéjour);
    TraceLeTube(f, {{740, 440}, {1160, 440}, {1160, 520}, {740, 520}, {740, 600}, {1160, 600}, {1160, 680}, {760, 680}});
    TraceLeTube(f, {{740, 40}, {1160, 40}, {1160, 120}, {740, 120}, {740, 200}, {1160, 200}, {1160, 280}, {760, 280}});
    TraceLeTube(f, {{400, 520}, {640, 520}, {640, 600}, {400, 600}, {400, 680}, {640, 680}, {640, 320}, {1000, 320},
                    {1000, 360}, {660, 360}});
    TraceLeTube(f, {{80, 700}, {640, 700}, {640, 740}, {1100, 740}, {1100, 780}, {80, 780}});
    TraceLeTube(f, {{1340, 40}, {1660, 40}, {1660, 120}, {1340, 120}, {1340, 200}, {1660, 200}});
    TraceLeTube(f, {{1340, 260}, {1660, 260}, {1660, 340}, {1360, 340}});
    ASSERT_EQ(dialogues.tubesMenés, 7);
    ASSERT_EQ(plan.NombreBoucles, 7);
    ASSERT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();

    // --- Le premier calcul ---
    {
        SCOPED_TRACE("premier calcul");
        const Résultats r = CalculeLesBoucles(f, dialogues);
        // Deux messages, chaque pièce dite une fois avec les boucles qu'elle arrête : l'atelier
        // sans déperditions ni type de plancher ; la chambre 2 et la pièce du haut, qui ont
        // leurs déperditions mais pas de type de plancher.
        EXPECT_EQ(f.messages.textes(),
                  (QStringList{
                      QStringLiteral("Le plancher n'est pas sélectionné pour les boucles n° 6 (« Boucle 6 ») et n° 7 "
                                     "(« Boucle 7 ») : la pièce « Pièce 2 », où elles passent, n'a ni déperditions ni "
                                     "type de plancher chauffant (son dialogue n'a pas été validé). Elles ne sont pas "
                                     "calculées. Valider le dialogue de la pièce (un clic dans la pièce, puis "
                                     "« Propriétés ») ; son plancher chauffant s'y choisit aussi."),
                      QStringLiteral("Boucles n° 2 (« Boucle 2 »), n° 3 (« Boucle 3 »), n° 4 (« Boucle 4 ») et n° 5 "
                                     "(« Boucle 5 ») : les pièces « Chambre 2 » et « Pièce 1 » n'ont pas de type de "
                                     "plancher chauffant ; le choisir dans la liste « Plancher chauffant » du dialogue "
                                     "de chacune (un clic dans la pièce, puis « Propriétés »), ou le créer par le "
                                     "bouton « + » de cette liste ; ces boucles ne sont pas calculées.")}))
            << f.messages.textes().join(u'\n').toStdString();
        f.messages.vide();

        // Chaque boucle : son onglet, le titre de sa feuille, sa ligne de la récapitulation.
        const struct {
            const char* onglet;
            bool calculée;
        } boucles[] = {
            {"n° 1 (« Boucle 1 ») : Séjour et cuisine ouverte", true},
            {"n° 2 (« Boucle 2 ») : Chambre 2, non calculée", false},
            {"n° 3 (« Boucle 3 ») : Pièce 1, non calculée", false},
            {"n° 4 (« Boucle 4 ») : Séjour et cuisine ouverte, non calculée", false},
            {"n° 5 (« Boucle 5 ») : Chambre 2, non calculée", false},
            {"n° 6 (« Boucle 6 ») : Pièce 2, non calculée", false},
            {"n° 7 (« Boucle 7 ») : Pièce 2, non calculée", false},
        };
        ASSERT_EQ(r.onglets.size(), 8);
        EXPECT_EQ(r.onglets.last(), QStringLiteral("Récapitulation"));
        const Grille& g = r.récapitulation();
        const int T = LigneTotalPièces(g);
        ASSERT_GT(T, 0);
        for (int D = 0; D < 7; ++D) {
            SCOPED_TRACE(D + 1);
            EXPECT_EQ(r.onglets[D], QString::fromUtf8(boucles[D].onglet));
            EXPECT_EQ(r.feuilles[D].texte(0, 0), QStringLiteral("Boucle n° %1 (« Boucle %1 »)").arg(D + 1));
            EXPECT_EQ(r.résolues.value(D), boucles[D].calculée);
            const int l = T + 4 + D;
            EXPECT_EQ(g.texte(l, 0), QString::number(D + 1));
            EXPECT_EQ(BoucleSansCalcul(g, l), !boucles[D].calculée);
            if (!boucles[D].calculée) {
                EXPECT_EQ(g.texte(l, 3), QStringLiteral("« Boucle %1 » : boucle non calculée").arg(D + 1));
                EXPECT_EQ(essaiBoucles::ChiffresÉcrits(r.feuilles[D]), QStringList());
            }
        }
        // La feuille d'une boucle arrêtée dit pourquoi, elle seule.
        EXPECT_EQ(r.feuilles[3].texte(LigneRemarques, 0),
                  QStringLiteral("Boucle n° 4 (« Boucle 4 ») : la pièce « Pièce 1 » n'a pas de type de plancher "
                                 "chauffant ; le choisir dans la liste « Plancher chauffant » du dialogue de la pièce "
                                 "(un clic dans la pièce, puis « Propriétés »), ou le créer par le bouton « + » de "
                                 "cette liste ; la boucle n'est pas calculée."));
        EXPECT_EQ(r.feuilles[6].texte(LigneRemarques, 0),
                  QStringLiteral("La pièce « Pièce 2 » n'a ni déperditions ni type de plancher chauffant (son dialogue "
                                 "n'a pas été validé) ; la boucle n'est pas calculée."));

        // Le tableau des pièces : le séjour, la chambre 2, la pièce du haut et l'atelier ;
        // aucune boucle calculée ne chauffe les trois dernières, et le total compte leurs
        // surfaces et les déperditions que leurs lignes montrent.
        ASSERT_EQ(T, Récapitulation::PremièrePièce + 4);
        for (int l = 3; l < T; ++l)
            EXPECT_EQ(g.texte(l, 1), (QStringList{Séjour, "Chambre 2", "Pièce 1", "Pièce 2"}).value(l - 3));
        EXPECT_EQ(TotalDesPiècesAdditionneSesLignes(g), 3);
        EXPECT_EQ(g.texte(T, 2), QStringLiteral("112.00"));
        for (int l = 3; l <= 5; ++l)
            EXPECT_GT(NombreCase(g, l, 4), 0) << l;
        EXPECT_EQ(g.texte(6, 4).trimmed(), QString());
        EXPECT_GE(NombreCase(g, T, 4), 1000) << g.texte(T, 4).toStdString();
        EXPECT_EQ(g.texte(T, 5), g.texte(3, 5));
        // Le fichier de remise : les quatre pièces de la récapitulation, dans son ordre, les
        // trois qu'aucune boucle calculée ne chauffe avec « aucune boucle calculée » pour
        // émissions, et son total, celui de la récapitulation : 112.00 m².
        const QByteArray remise = f.dossier.lit(QStringLiteral("BoîteAuxLettresPlanchers.txt"));
        EXPECT_EQ(PiècesDuFichierDeRemise(remise), (QStringList{Séjour, "Chambre 2", "Pièce 1", "Pièce 2"}));
        const QStringList fichier = DécoupeLignes(DécodeTexteFichier(remise));
        ASSERT_EQ(fichier.size(), 30);
        for (int fiche = 1; fiche <= 3; ++fiche)
            for (int i : {2, 3, 5})
                EXPECT_EQ(fichier[6 * fiche + i], QStringLiteral("\"aucune boucle calculée\"")) << fiche << ' ' << i;
        EXPECT_EQ(fichier[24], QStringLiteral("\"Total :  %1 \"").arg(g.texte(T, 2)));
        EXPECT_EQ(g.texte(T, 2), QStringLiteral("112.00"));
        for (int i : {1, 2, 3, 5})
            EXPECT_EQ(fichier[24 + i], u'"' + g.texte(T, (QList<int>{0, 4, 5, 6, 0, 7}).at(i)) + u'"') << i;
        // Sous le total des pièces, le séjour, à qui ses boucles donnent moins que ses
        // déperditions, avec ce qui lui manque ; rien d'autre. (La fenêtre met ces lignes à
        // la ligne dans sa largeur.)
        EXPECT_GT(NombreCase(g, 3, 4), NombreCase(g, 3, 5));
        EXPECT_EQ(QString(g.texte(T + 1, 0)).replace(u'\n', u' '), essaiBoucles::ManquesAttendus(r).join(u' '));
        EXPECT_TRUE(g.texte(T + 1, 0).contains(QStringLiteral("« %1 »").arg(Séjour)));
    }

    // --- Comme les messages le disent : la pièce du haut et l'atelier rouverts, nommés,
    // leur carrelage choisi (et la perte de l'atelier, sans murs, tapée), leur dialogue
    // validé ; la chambre 2 rouverte, son carrelage choisi ---
    dialogues.pièces << [](Frm_PiecesIdentification& d) {
        Tape(d.nom()->lineEdit(), QStringLiteral("Chambre 1"));
        Tape(d.boîte(6), QStringLiteral("18"));
        Choisit(d.typePlancher(), Carrelage);
    };
    ASSERT_NO_FATAL_FAILURE(f.propriétésDe(1100, 360));
    f.touche(Qt::Key_Escape);
    dialogues.pièces << [](Frm_PiecesIdentification& d) {
        Tape(d.nom()->lineEdit(), QStringLiteral("Atelier"));
        Tape(d.boîte(6), QStringLiteral("16"));
        Tape(d.boîte(7), QStringLiteral("1250"));
        Choisit(d.typePlancher(), Carrelage);
    };
    ASSERT_NO_FATAL_FAILURE(f.propriétésDe(1500, 380));
    f.touche(Qt::Key_Escape);
    dialogues.pièces << [](Frm_PiecesIdentification& d) { Choisit(d.typePlancher(), Carrelage); };
    ASSERT_NO_FATAL_FAILURE(f.propriétésDe(900, 640));
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(dialogues.piècesMenées, 8);
    // La pièce du haut passée de 20 à 18 °C : le séjour, qui perd vers elle, l'apprend.
    ASSERT_EQ(f.messages.textes(),
              QStringList{TextesPertes::PerteChangée(Séjour, QStringLiteral("2\u00A0362"), QStringLiteral("2\u00A0401"), {},
                                                     {{QStringLiteral("Chambre 1"), QStringLiteral("20"),
                                                       QStringLiteral("18")}})});
    f.messages.vide();
    {
        SCOPED_TRACE("après les dialogues validés");
        const Résultats r = CalculeLesBoucles(f, dialogues);
        EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
        f.messages.vide();
        EXPECT_EQ(r.résolues, QList<bool>(7, true));
        EXPECT_EQ(r.onglets, (QStringList{"n° 1 (« Boucle 1 ») : Séjour et cuisine ouverte",
                                          "n° 2 (« Boucle 2 ») : Chambre 2", "n° 3 (« Boucle 3 ») : Chambre 1",
                                          "n° 4 (« Boucle 4 ») : Séjour et cuisine ouverte",
                                          "n° 5 (« Boucle 5 ») : Chambre 2", "n° 6 (« Boucle 6 ») : Atelier",
                                          "n° 7 (« Boucle 7 ») : Atelier", "Récapitulation"}));
        EXPECT_EQ(TotalDesPiècesAdditionneSesLignes(r.récapitulation()), 0);
        EXPECT_EQ(PiècesDuFichierDeRemise(f.dossier.lit(QStringLiteral("BoîteAuxLettresPlanchers.txt"))),
                  (QStringList{Séjour, "Chambre 2", "Chambre 1", "Atelier"}));
        // Sous le total ne restent que les pièces à qui les boucles donnent moins que leurs
        // déperditions : les vrais manques un à un, puis, ensemble, celles à qui il manque
        // moins que le pas de leur débit.
        const Grille& g = r.récapitulation();
        const int T = LigneTotalPièces(g);
        const QStringList enManque = essaiBoucles::ManquesAttendus(r);
        EXPECT_FALSE(enManque.isEmpty());
        EXPECT_EQ(QString(g.texte(T + 1, 0)).replace(u'\n', u' '), enManque.join(u' '));
    }

    // --- La chambre 2 rouverte, le parquet pris pour l'étude par le « + » et choisi ; puis,
    // depuis le dialogue de la chambre 1, fermé par sa case, le parquet décoché : la chambre 2,
    // que traversent la boucle 2 et la boucle 5 du séjour, le garde ---
    ASSERT_NO_FATAL_FAILURE(PrendLePlancher(f, dialogues, {900, 640}, Parquet));
    dialogues.planchers = CocheLePlancher(Parquet, false);
    dialogues.pièces << [](Frm_PiecesIdentification& d) {
        QTest::mouseClick(d.boutonTypesPlancher(), Qt::LeftButton);
        d.close();
    };
    ASSERT_NO_FATAL_FAILURE(f.propriétésDe(1100, 360));
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(dialogues.planchersMenés, 3);
    ASSERT_EQ(dialogues.piècesMenées, 10);
    ASSERT_FALSE(f.dossier.lit(QStringLiteral("Planchers.ini")).contains(EnWindows1252(Parquet)));
    ASSERT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
    {
        SCOPED_TRACE("le parquet de la chambre 2 décoché");
        const Résultats r = CalculeLesBoucles(f, dialogues);
        // Une seule boîte : le plancher de la chambre 2, avec les deux boucles qu'il arrête.
        const QString horsÉtude =
            QStringLiteral("le plancher « %1 » de la pièce « Chambre 2 » n'est pas parmi les planchers choisis pour "
                           "l'étude ; le cocher dans la fenêtre des types de plancher (le bouton « + » de la liste "
                           "« Plancher chauffant » du dialogue de la pièce : un clic dans la pièce, puis "
                           "« Propriétés »), puis « Valider les planchers sélectionnés », ou choisir dans cette liste "
                           "un plancher de l'étude")
                .arg(Parquet);
        EXPECT_EQ(f.messages.textes(),
                  QStringList{QStringLiteral("Boucles n° 2 (« Boucle 2 ») et n° 5 (« Boucle 5 ») : %1 ; ces boucles ne "
                                             "sont pas calculées.")
                                  .arg(horsÉtude)})
            << f.messages.textes().join(u'\n').toStdString();
        EXPECT_EQ(f.messages.montrés().size(), 1);
        f.messages.vide();
        EXPECT_EQ(r.résolues, (QList<bool>{true, false, true, true, false, true, true}));
        ASSERT_EQ(r.onglets.size(), 8);
        for (int D : {2, 5}) {
            SCOPED_TRACE(D);
            const Grille& feuille = r.feuilles[D - 1];
            EXPECT_TRUE(r.onglets[D - 1].endsWith(QStringLiteral(", non calculée"))) << r.onglets[D - 1].toStdString();
            // Le tube que son diamètre « Automatique » prend, puis pourquoi elle n'est pas
            // calculée ; la fenêtre coupe les lignes à sa largeur.
            EXPECT_EQ(feuille.texte(LigneRemarques, 0).simplified(),
                      QStringLiteral("Diamètre « Automatique » : le tube « 12/16 » est pris, le premier du fichier "
                                     "de tubes « Polyéthylène.txt » dont le diamètre extérieur est compris entre 15 et "
                                     "23 mm. Boucle n° %1 (« Boucle %1 ») : %2 ; la boucle n'est pas calculée.")
                          .arg(QString::number(D), horsÉtude));
            EXPECT_EQ(essaiBoucles::ChiffresÉcrits(feuille), QStringList());
        }
        // La chambre 2, qu'aucune boucle calculée ne chauffe, reste dans le total des pièces,
        // et dans le fichier de remise, à sa place.
        EXPECT_EQ(TotalDesPiècesAdditionneSesLignes(r.récapitulation()), 1);
        EXPECT_EQ(PiècesDuFichierDeRemise(f.dossier.lit(QStringLiteral("BoîteAuxLettresPlanchers.txt"))),
                  (QStringList{Séjour, "Chambre 2", "Chambre 1", "Atelier"}));
    }
    // Le parquet coché de nouveau par le « + » du dialogue de la chambre 2 : plus rien à dire.
    dialogues.planchers = CocheLePlancher(Parquet);
    dialogues.pièces << [](Frm_PiecesIdentification& d) { QTest::mouseClick(d.boutonTypesPlancher(), Qt::LeftButton); };
    ASSERT_NO_FATAL_FAILURE(f.propriétésDe(900, 640));
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(dialogues.planchersMenés, 4);
    {
        SCOPED_TRACE("le parquet coché de nouveau");
        const Résultats r = CalculeLesBoucles(f, dialogues);
        EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
        f.messages.vide();
        EXPECT_EQ(r.résolues, QList<bool>(7, true));
    }

    // --- Le diamètre de la boucle 1 choisi dans son dialogue : un clic sur lui donne « 16/20 » ---
    const QPointF surLaBoucle1(180, 60);
    dialogues.tube = [](Frm_TubesIdentification& d) {
        EXPECT_EQ(d.diametre()->text(), QStringLiteral("Automatique"));
        QTest::mouseClick(d.diametre(), Qt::LeftButton);
        EXPECT_EQ(d.diametre()->text(), QStringLiteral("16/20"));
        QTest::mouseClick(d.valider(), Qt::LeftButton);
    };
    ASSERT_NO_FATAL_FAILURE(f.propriétésDe(surLaBoucle1.x(), surLaBoucle1.y()));
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(dialogues.tubesMenés, 8);
    // La grille des propriétés dit le diamètre comme le dialogue, le tube choisi d'un clic
    // comme par Tab.
    const struct {
        const char* comment;
        int tabs; // Tab après le clic jusqu'à revenir au tube
        const char* libellé;
    } choix[] = {{"d'un clic", 0, "Diamètre"}, {"par Tab", 2, "Diamètre : "}};
    for (const auto& c : choix) {
        SCOPED_TRACE(c.comment);
        f.clic(surLaBoucle1.x(), surLaBoucle1.y());
        for (int i = 0; i < c.tabs; ++i)
            f.touche(Qt::Key_Tab);
        ASSERT_EQ(plan.ObjetType.at(plan.ObjetSélectionné).texte(), QStringLiteral("Tube"));
        const Grille& g = f.étude.FeuillePropriétés;
        EXPECT_EQ(g.texte(1, 1), QStringLiteral("Boucle 1"));
        EXPECT_EQ(g.texte(3, 0), QString::fromUtf8(c.libellé));
        EXPECT_EQ(g.texte(3, 1), QStringLiteral("16/20"));
        f.touche(Qt::Key_Escape);
    }
    // Le dialogue rouvert le montre de même ; le dessin enregistré garde la boucle lisible.
    dialogues.tube = [](Frm_TubesIdentification& d) {
        EXPECT_EQ(d.nom()->text(), QStringLiteral("Boucle 1"));
        EXPECT_EQ(d.diametre()->text(), QStringLiteral("16/20"));
        d.close();
    };
    ASSERT_NO_FATAL_FAILURE(f.propriétésDe(surLaBoucle1.x(), surLaBoucle1.y()));
    f.touche(Qt::Key_Escape);
    EXPECT_EQ(dialogues.tubesMenés, 9);
    const QByteArray dessin = f.enregistreSous(QStringLiteral("Maison aux boucles.vec"));
    EXPECT_TRUE(dessin.contains("\"Boucle 1-16/20-0-\"")) << dessin.left(200).toStdString();
    EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_boucles_nommees
