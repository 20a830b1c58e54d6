// Le fichier de remise « BoîteAuxLettresPlanchers.txt » d'une maison à étage, calculé par le
// bouton de la barre d'outils de la vraie fenêtre principale hors écran : il porte chaque
// ligne du tableau des pièces que la récapitulation montre, dans son ordre, fiche pour
// ligne (le local, sa surface et sa température, les déperditions, Qh, Qb, le N°, Qt), puis
// les totaux de la récapitulation ; et ce que la récapitulation dit, sous son total, des
// pièces à qui il manque quelques watts.
//
// La maison (unités du plan : le centimètre), quinze pièces de 4.80 × 3.20 m (15.36 m²) :
// le rez-de-chaussée sur le carrelage livré « Carrelage 10 - chape 50 - PSE 80 - sous-sol »,
// l'étage, dessiné à droite, sur le parquet livré « Parquet chêne 14 - chape 50 - PSE 30 » ;
// un collecteur à chaque niveau ; le site à −10 °C.
//
//   rez-de-chaussée : Séjour | Salle à manger | Cuisine | Cellier
//                     Bureau | Entrée | Salle d'eau | WC
//   étage :           Chambre parentale | Chambre 2 | Chambre 3 | Salle de bains
//                     Dressing | Palier | Chambre d'amis
//
// Une boucle en serpentin au pas de 0.20 m par pièce, sauf le cellier, qui a son plancher
// chauffant mais pas de boucle ; le séjour en a deux (les boucles 1 et 2) ; celles de la
// salle à manger et de la chambre 2 partent de la pièce du dessous (l'entrée, le palier),
// qu'elles chauffent en passant.
//
// À la main : 15 pièces × 15.36 m² = 230.40 m² ; déperditions, rez-de-chaussée 1 450 + 900
// + 900 + 500 + 900 + 700 + 1 300 + 500 = 7 150 W, étage 800 + 600 + 600 + 1 250 + 400 + 400
// + 500 = 4 550 W, ensemble 11 700 W. Le tableau des pièces : les pièces principales au N°
// de leur première boucle (le séjour 1, puis 3 à 15), le cellier, sans boucle, au N° 16.

#include "../../floorheating/plan_boucles_essai.h"
#include "fenetre_canevas_essai.h"
#include "mene_dialogues.h"
#include "resultats_boucles_essai.h"

#include "core/cp1252.h"
#include "core/fichier_texte.h"
#include "core/genres_objets.h"
#include "core/nombres.h"
#include "editor/barre_outils.h"
#include "floorheating/feuille_boucle.h"
#include "floorheating/recapitulation.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace essai_remise_boucles {

namespace {

using namespace FeuilleBoucle;

const QString Carrelage = QStringLiteral("Carrelage 10 - chape 50 - PSE 80 - sous-sol");
const QString Parquet = QStringLiteral("Parquet chêne 14 - chape 50 - PSE 30");

struct PièceMaison {
    int étage, colonne, rang;
    const char* nom;
    const char* température;
    const char* pertes;
};
const PièceMaison Maison[] = {
    {0, 0, 0, "Séjour", "20", "1\u00A0450"},
    {0, 1, 0, "Salle à manger", "20", "900"},
    {0, 2, 0, "Cuisine", "20", "900"},
    {0, 3, 0, "Cellier", "15", "500"},
    {0, 0, 1, "Bureau", "20", "900"},
    {0, 1, 1, "Entrée", "18", "700"},
    {0, 2, 1, "Salle d'eau", "22", "1\u00A0300"},
    {0, 3, 1, "WC", "18", "500"},
    {1, 0, 0, "Chambre parentale", "18", "800"},
    {1, 1, 0, "Chambre 2", "18", "600"},
    {1, 2, 0, "Chambre 3", "18", "600"},
    {1, 3, 0, "Salle de bains", "22", "1\u00A0250"},
    {1, 0, 1, "Dressing", "18", "400"},
    {1, 1, 1, "Palier", "18", "400"},
    {1, 2, 1, "Chambre d'amis", "18", "500"},
};

// Le coin haut gauche d'une pièce : l'étage à 22 m à droite du rez-de-chaussée.
QPointF Coin(int étage, int colonne, int rang)
{
    return {2200.0 * étage + 480.0 * colonne, 320.0 * rang};
}

// Un serpentin dans le rectangle (x, y, l, h), ses allers au pas donné ; `depuis` : la
// boucle part de cette ordonnée, dans la pièce du dessous, et y monte.
QList<QPointF> Serpentin(double x, double y, double l, double h, double pas, double depuis = -1)
{
    QList<QPointF> points;
    if (depuis >= 0)
        points << QPointF(x + 15, depuis) << QPointF(x + 15, y + 30);
    bool aller = true;
    for (double v = y + 30; v <= y + h - 30; v += pas) {
        points << QPointF(aller ? x + 30 : x + l - 30, v) << QPointF(aller ? x + l - 30 : x + 30, v);
        aller = !aller;
    }
    return points;
}

void PoseLaMaison(ModèlePlan& plan)
{
    for (const PièceMaison& p : Maison) {
        essaiBoucles::Pièce pièce;
        pièce.nom = QString::fromUtf8(p.nom);
        pièce.température = QString::fromUtf8(p.température);
        pièce.pertes = QString::fromUtf8(p.pertes);
        pièce.plancher = p.étage == 0 ? Carrelage : Parquet;
        pièce.tau = p.étage == 0 ? QStringLiteral("1") : QStringLiteral("0");
        const QPointF c = Coin(p.étage, p.colonne, p.rang);
        essaiBoucles::AjoutePièce(plan, c.x(), c.y(), 480, 320, pièce);
    }
    int n = 0;
    const auto boucle = [&](const QList<QPointF>& tube) {
        ++n;
        essaiBoucles::AjouteTube(plan, tube, QStringLiteral("Boucle %1-12/16-0-").arg(n));
    };
    for (const PièceMaison& p : Maison) {
        const QString nom = QString::fromUtf8(p.nom);
        const QPointF c = Coin(p.étage, p.colonne, p.rang);
        if (nom == QStringLiteral("Cellier"))
            continue;
        if (nom == QStringLiteral("Séjour")) {
            boucle(Serpentin(c.x(), c.y(), 240, 320, 20));
            boucle(Serpentin(c.x() + 240, c.y(), 240, 320, 20));
        } else if (nom == QStringLiteral("Salle à manger") || nom == QStringLiteral("Chambre 2")) {
            boucle(Serpentin(c.x(), c.y(), 480, 320, 20, 600));
        } else {
            boucle(Serpentin(c.x(), c.y(), 480, 320, 20));
        }
    }
}

// Une fiche du fichier de remise ou une ligne du tableau des pièces, en six textes : « <Local>
// <Surf.> <Ta> », Déper., Qh, Qb, N°, Qt.
using Fiche = QStringList;

// Les fiches que porte le fichier de remise, relu comme un autre programme de la suite le
// relit : six lignes entre guillemets par fiche.
QList<Fiche> FichesDuFichier(const QByteArray& octets)
{
    const QStringList lignes = DécoupeLignes(DécodeTexteFichier(octets));
    EXPECT_EQ(lignes.size() % 6, 0) << lignes.join(u'|').toStdString();
    QList<Fiche> fiches;
    for (qsizetype i = 0; i + 6 <= lignes.size(); i += 6) {
        Fiche f;
        for (qsizetype j = i; j < i + 6; ++j) {
            EXPECT_TRUE(lignes[j].size() >= 2 && lignes[j].startsWith(u'"') && lignes[j].endsWith(u'"'))
                << lignes[j].toStdString();
            f << lignes[j].mid(1, lignes[j].size() - 2);
        }
        fiches << f;
    }
    return fiches;
}

// Les lignes du tableau des pièces telles que la personne les lit dans la récapitulation,
// de la première pièce aux totaux, dans l'ordre des lignes d'une fiche. Là où la ligne
// d'une pièce qu'aucune boucle ne chauffe dit « aucune boucle », la fiche porte 0 W : rien
// ne la chauffe ; là où elle dit « aucune boucle calculée », la fiche le dit aussi.
QList<Fiche> LignesDeLaRécapitulation(const Grille& g)
{
    QList<Fiche> lignes;
    const int T = LigneTotalPièces(g);
    EXPECT_GT(T, Récapitulation::PremièrePièce);
    for (int l = Récapitulation::PremièrePièce; l <= T; ++l) {
        const auto émission = [&](int c) {
            return g.texte(l, c) == QStringLiteral("aucune boucle") ? QStringLiteral("0") : g.texte(l, c);
        };
        lignes << Fiche{g.texte(l, 1) + u' ' + g.texte(l, 2) + u' ' + g.texte(l, 3),
                        g.texte(l, 4),
                        émission(5),
                        émission(6),
                        g.texte(l, 0),
                        émission(7)};
    }
    return lignes;
}

QString Texte(const QList<Fiche>& fiches)
{
    QStringList t;
    for (const Fiche& f : fiches)
        t << f.join(QStringLiteral(" / "));
    return t.join(u'\n');
}

// Le parquet décoché (ou coché) dans la fenêtre des types de plancher, ouverte par le « + »
// du dialogue du cellier, fermé ensuite par sa case.
void CocheLeParquet(FenêtreCanevasEssai& f, MèneDialogues& dialogues, bool coché)
{
    dialogues.planchers = CocheLePlancher(Parquet, coché);
    dialogues.pièces << [](Frm_PiecesIdentification& d) {
        QTest::mouseClick(d.boutonTypesPlancher(), Qt::LeftButton);
        d.close();
    };
    const int menés = dialogues.planchersMenés;
    const QPointF cellier = Coin(0, 3, 0) + QPointF(240, 160);
    ASSERT_NO_FATAL_FAILURE(f.propriétésDe(cellier.x(), cellier.y()));
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(dialogues.planchersMenés, menés + 1);
    ASSERT_EQ(f.dossier.lit(QStringLiteral("Planchers.ini")).contains(EnWindows1252(Parquet)), coché);
    f.messages.vide();
}

} // namespace

// Chaque état de la maison, calculé par le bouton de la barre d'outils : le fichier de remise
// porte, fiche pour ligne, tout ce que montre le tableau des pièces de la récapitulation, et
// ses totaux sont les siens.
TEST(RemiseBoucles, LeFichierPorteChaqueLigneDeLaRécapitulation)
{
    FenêtreCanevasEssai f({}, essaiBoucles::DessinÉtude(PoseLaMaison, QStringLiteral("-10")));
    MèneDialogues dialogues;
    f.messages.vide();
    ASSERT_EQ(f.étude.plan.NombreBoucles, 15);
    // Un collecteur à chaque niveau, posé par sa commande dans le séjour et dans la chambre
    // parentale.
    for (double x : {40.0, 2240.0}) {
        f.fenêtre.boutonBarre(BoutonBarre::Collecteur)->click();
        f.clic(x, 120);
        f.clic(x, 200);
        f.touche(Qt::Key_Escape);
    }
    const ModèlePlan& plan = f.étude.plan;
    int collecteurs = 0;
    for (int k = 1; k <= plan.IndiceObjetEnCours(); ++k)
        collecteurs += plan.ObjetType.at(k).texte() == TypesObjets::Collecteur ? 1 : 0;
    ASSERT_EQ(collecteurs, 2);
    f.messages.vide();

    const QStringList étage = {"Chambre parentale", "Chambre 2", "Chambre 3", "Salle de bains", "Dressing", "Palier",
                               "Chambre d'amis"};
    const struct {
        const char* état;
        std::function<void()> geste;
        bool parquetCalculé;
    } cas[] = {
        // Toutes les boucles calculées ; le cellier sans boucle ; le séjour chauffé par deux
        // boucles, l'entrée et le palier par la leur et par celle qui passe.
        {"tous les planchers cochés", [] {}, true},
        // Le parquet décoché : les sept boucles de l'étage ne se calculent pas ; leurs pièces
        // restent dans le tableau, leurs émissions « aucune boucle calculée ».
        {"le parquet décoché", [&] { CocheLeParquet(f, dialogues, false); }, false},
        // Coché de nouveau : le fichier est récrit en entier, sans rien du calcul d'avant.
        {"le parquet coché de nouveau", [&] { CocheLeParquet(f, dialogues, true); }, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.état);
        ASSERT_NO_FATAL_FAILURE(c.geste());
        const essaiBoucles::RésultatsMontrés r = essaiBoucles::CalculeLesBoucles(f, dialogues);
        f.messages.vide();
        ASSERT_EQ(r.feuilles.size(), 16);
        const Grille& g = r.récapitulation();
        const QList<Fiche> fiches = FichesDuFichier(f.dossier.lit(TextesBoucles::FichierRemise));
        const QList<Fiche> lignes = LignesDeLaRécapitulation(g);

        // Fiche pour ligne : le local, sa surface et sa température, les déperditions, les
        // émissions, le N° ; puis les totaux.
        EXPECT_EQ(Texte(fiches), Texte(lignes));

        // Les quinze pièces et le total, 16 fiches quel que soit l'état ; chaque N° une fois.
        ASSERT_EQ(fiches.size(), 16);
        QStringList numéros;
        for (int i = 0; i < 15; ++i)
            numéros << fiches[i][4];
        EXPECT_EQ(numéros.join(u' '), QStringLiteral("1 3 4 5 6 7 8 9 10 11 12 13 14 15 16"));
        // Les totaux, à la main : 230.40 m² et 11 700 W, l'étage compris.
        EXPECT_EQ(fiches[15][0], QStringLiteral("Total :  230.40 "));
        EXPECT_EQ(fiches[15][1], QStringLiteral("11\u00A0700"));
        EXPECT_EQ(fiches[15][4], QString());
        // Le séjour, une fiche pour ses deux boucles, au N° de la première.
        EXPECT_EQ(fiches[0][0], QStringLiteral("Séjour 15.36 20"));
        EXPECT_EQ(fiches[0][4], QStringLiteral("1"));
        // Le cellier, sans boucle : ses déperditions et 0 W, au N° qui suit la dernière boucle.
        EXPECT_EQ(fiches[14], (Fiche{"Cellier 15.36 15", "500", "0", "0", "16", "0"}));
        // L'étage : ses émissions calculées, ou « aucune boucle calculée » sur les trois lignes.
        Fiche émissions;
        for (const Fiche& fiche : fiches)
            if (étage.contains(fiche[0].section(u' ', 0, -3)))
                émissions << fiche[2] << fiche[3] << fiche[5];
        ASSERT_EQ(émissions.size(), 21);
        EXPECT_EQ(émissions.count(QStringLiteral("aucune boucle calculée")), c.parquetCalculé ? 0 : 21)
            << émissions.join(u'|').toStdString();
        // Le total des émissions : celui des fiches des pièces, celles dont les émissions
        // sont connues ; les émissions de l'étage n'y sont que quand il est calculé.
        double qt = 0, qtÉtage = 0;
        for (int i = 0; i < 15; ++i) {
            const double v = ValeurNumérique(QString(fiches[i][5]).remove(EspaceInsécable));
            qt += v;
            qtÉtage += étage.contains(fiches[i][0].section(u' ', 0, -3)) ? v : 0;
        }
        EXPECT_EQ(ValeurNumérique(QString(fiches[15][5]).remove(EspaceInsécable)), qt);
        EXPECT_EQ(qtÉtage > 0, c.parquetCalculé);
        // Sous le total : le vrai manque de la salle de bains (1 250 − 639 = 611 W) nommé seul
        // quand l'étage est calculé ; le séjour, qui fixe la température de départ, jamais
        // parmi les vrais manques : ses 12 W tiennent sous un degré de plus au départ.
        const QString sousLeTotal = QString(g.texte(LigneTotalPièces(g) + 1, 0)).replace(u'\n', u' ');
        EXPECT_EQ(sousLeTotal.contains(QStringLiteral("« Salle de bains » : les boucles lui donnent 639 W vers le haut "
                                                      "(Qh) des 1\u00A0250 W de ses déperditions ; 611 W manquent.")),
                  c.parquetCalculé)
            << sousLeTotal.toStdString();
        EXPECT_FALSE(sousLeTotal.contains(QStringLiteral("« Séjour » : les boucles"))) << sousLeTotal.toStdString();
        EXPECT_TRUE(sousLeTotal.endsWith(QStringLiteral(
            "À « Séjour » (12 W), qui fixe la température de départ, il manque moins que ce qu'un degré de plus au "
            "départ lui donnerait (ici 82 W vers le haut) : la température de départ se cherche de degré en degré, "
            "sans jamais donner à cette pièce plus que ce qui lui manque.")))
            << sousLeTotal.toStdString();
    }
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

// Sous le total des pièces, parquet décoché : le débit d'une pièce se cherche au kg/h près ;
// les pièces à qui il manque moins que ce qu'un kg/h d'eau de plus leur donnerait sont dites
// ensemble, en une phrase qui dit ce pas ; la pièce qui fixe la température de départ, à qui
// il manque moins qu'un degré de plus au départ ne lui donnerait, dans une autre, qui dit ce
// pas-là ; la phrase des kg/h ne dit « jamais » que quand aucune pièce ne reçoit trop.
//
// À la main, depuis les feuilles des boucles (départ 37.00 °C), le pas du débit : un kg/h de
// plus porte 1.163 W par kelvin de la chute de l'eau dans la boucle, dont la pièce reçoit la
// part que ses tronçons dans la pièce donnent vers le haut (Qh) de ce que la boucle donne (Qt) :
// - la salle à manger, 63 kg/h, sa boucle partie de l'entrée (88 W, dont 86 vers le haut, à
//   l'entrée ; 918 W, dont 898 vers le haut, à la salle à manger ; Qt 1 006 W), sortie
//   23.26 °C : 1.163 × (37.00 − 23.26) = 15.98 W, × 898 / 1 006 = 14.26 W ; il lui manque
//   900 − 898 = 2 W, moins ;
// - la cuisine et le bureau, 57 kg/h, d'un seul tronçon (912 W, dont 892 vers le haut),
//   sortie 23.24 °C : 1.163 × 13.76 = 16.00 W, × 892 / 912 = 15.65 W ; il leur manque
//   900 − 892 = 8 W, moins. Ensemble : « de 14 à 16 W ».
// (1.163 × la chute, 16 W, sans la part de la pièce, compterait les 20 W vers le bas et les
// 88 W de l'entrée.)
//
// Le séjour fixe la température de départ : ses deux boucles, d'un seul tronçon chacune,
// restent à 300 kg/h (348.9 W/K d'eau) et sa température se cherche de degré en degré ; à
// 37 °C, chacune lui donne 719 W vers le haut des 735 W de son tronçon, sortie 34.89 °C :
// 1 438 W des 1 450 W de ses déperditions, 12 W manquent. Un degré de plus au départ : la part
// vers le haut s = 719 / 735 = 0.97823, Teq = 20 × 0.97823 + 0.02177 × (−10) = 19.347 °C,
// l'écart de l'eau à Teq passe de 37 − 19.347 = 17.653 K à 34.89 − 19.347 = 15.543 K (r =
// 0.88047) ; un degré de plus en donne 348.9 × (1 − 0.88047) = 41.70 W au tronçon, dont
// 0.97823 × 41.70 = 40.80 W vers le haut ; deux boucles : 81.6 W, « 82 W ». 12 W, moins : le
// séjour n'a pas de vrai manque, la phrase le dit avec ce pas, celui d'un degré, pas d'un kg/h.
//
// Le WC, 24 kg/h, reçoit 521 W vers le haut pour 500 W de déperditions : 21 W de plus (son eau
// en sort à 17.93 °C, sous ses 18 °C : la recherche de son débit s'y arrête) ; la phrase des
// kg/h ne dit donc pas « jamais », elle le nomme.
TEST(RemiseBoucles, LesManquesDUnKgParHeureDitsEnsemble)
{
    FenêtreCanevasEssai f({}, essaiBoucles::DessinÉtude(PoseLaMaison, QStringLiteral("-10")));
    MèneDialogues dialogues;
    f.messages.vide();
    ASSERT_NO_FATAL_FAILURE(CocheLeParquet(f, dialogues, false));
    const essaiBoucles::RésultatsMontrés r = essaiBoucles::CalculeLesBoucles(f, dialogues);
    f.messages.vide();
    ASSERT_EQ(r.feuilles.size(), 16);
    // Les chiffres des feuilles que la main a pris : débit, Qt, Qh de la boucle dans sa pièce
    // principale, sortie du dernier tronçon.
    const struct {
        const char* pièce;
        QStringList chiffres;
    } feuilles[] = {
        {"Séjour", {"300", "735", "719", "34.89"}},
        {"Salle à manger", {"63", "1\u00A0006", "898", "23.26"}},
        {"Cuisine", {"57", "912", "892", "23.24"}},
        {"Bureau", {"57", "912", "892", "23.24"}},
        {"WC", {"24", "532", "521", "17.93"}},
    };
    for (const auto& c : feuilles) {
        const QString pièce = QString::fromUtf8(c.pièce);
        const Grille* boucle = r.boucle(pièce);
        ASSERT_NE(boucle, nullptr) << c.pièce;
        EXPECT_EQ(boucle->texte(LigneDépart, ColonneValeur), QStringLiteral("37.00")) << c.pièce;
        const int dernier = DernierTronçon(*boucle);
        EXPECT_EQ(boucle->texte(dernier, ColPièce), pièce);
        EXPECT_EQ((QStringList{boucle->texte(LigneDébit, ColonneValeurDroite),
                               boucle->texte(LigneÉmissionTotale, ColonneValeurDroite), boucle->texte(dernier, ColÉmHaute),
                               boucle->texte(dernier, ColSortie)}),
                  c.chiffres)
            << c.pièce;
    }
    const Grille& g = r.récapitulation();
    const int T = LigneTotalPièces(g);
    EXPECT_EQ(QString(g.texte(T + 1, 0)).replace(u'\n', u' '),
              QStringLiteral(
                  "La pièce « Cellier » a un plancher chauffant choisi mais aucune boucle : rien ne la chauffe, ses "
                  "500 W de déperditions ne sont pas couverts ; le total des pièces les compte, et le fichier de "
                  "remise « BoîteAuxLettresPlanchers.txt » la porte avec des émissions nulles. À « Salle à manger » "
                  "(2 W), « Cuisine » (8 W) et « Bureau » (8 W), il manque moins que ce qu'un kg/h d'eau de plus leur "
                  "donnerait (leur part vers le haut des 1.163 W par kelvin de la chute de température de leurs "
                  "boucles, ici de 14 à 16 W) : le débit se cherche au kg/h près, sans donner à une pièce plus que ce "
                  "qui lui manque, sauf à « WC » (21 W de plus que ses déperditions). À « Séjour » (12 W), qui fixe la "
                  "température de départ, il manque moins que ce qu'un degré de plus au départ lui donnerait (ici 82 W "
                  "vers le haut) : la température de départ se cherche de degré en degré, sans jamais donner à cette "
                  "pièce plus que ce qui lui manque."));
}

} // namespace essai_remise_boucles
