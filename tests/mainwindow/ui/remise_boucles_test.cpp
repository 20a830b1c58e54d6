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
    }
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

// Sous le total des pièces, parquet décoché : le débit d'une pièce se cherche au kg/h près
// sans jamais lui donner plus que ce qui lui manque ; les pièces à qui il manque moins que ce
// qu'un kg/h d'eau de plus leur donnerait sont dites ensemble, en une phrase qui dit ce pas ;
// un vrai manque est dit seul.
//
// À la main, depuis les feuilles des boucles (départ 37.00 °C) : la salle à manger, 63 kg/h,
// sortie 23.26 °C : 1.163 × (37.00 − 23.26) = 15.98 W ; la cuisine et le bureau, 57 kg/h,
// sortie 23.24 °C : 1.163 × 13.76 = 16.00 W. Il leur manque 900 − 898 = 2 W et 900 − 892 =
// 8 W : moins de 16 W, ensemble. Le séjour, qui fixe la température de départ, garde ses
// deux boucles à 300 kg/h, le débit d'où la recherche part : 12 W lui manquent (1 450 −
// 1 438), qu'aucun kg/h ne donne ; il est dit seul.
TEST(RemiseBoucles, LesManquesDUnKgParHeureDitsEnsemble)
{
    FenêtreCanevasEssai f({}, essaiBoucles::DessinÉtude(PoseLaMaison, QStringLiteral("-10")));
    MèneDialogues dialogues;
    f.messages.vide();
    ASSERT_NO_FATAL_FAILURE(CocheLeParquet(f, dialogues, false));
    const essaiBoucles::RésultatsMontrés r = essaiBoucles::CalculeLesBoucles(f, dialogues);
    f.messages.vide();
    ASSERT_EQ(r.feuilles.size(), 16);
    for (const char* pièce : {"Salle à manger", "Cuisine", "Bureau"}) {
        const Grille* boucle = r.boucle(QString::fromUtf8(pièce));
        ASSERT_NE(boucle, nullptr) << pièce;
        EXPECT_EQ(boucle->texte(LigneDépart, ColonneValeur), QStringLiteral("37.00")) << pièce;
        EXPECT_EQ(TexteMasque(essaiBoucles::PasDuDébitMontré(r, QString::fromUtf8(pièce)), "###,##0"),
                  QStringLiteral("16"))
            << pièce;
    }
    const Grille& g = r.récapitulation();
    const int T = LigneTotalPièces(g);
    EXPECT_EQ(QString(g.texte(T + 1, 0)).replace(u'\n', u' '),
              QStringLiteral(
                  "La pièce « Cellier » a un plancher chauffant choisi mais aucune boucle : rien ne la chauffe, ses "
                  "500 W de déperditions ne sont pas couverts ; le total des pièces les compte, et le fichier de "
                  "remise « BoîteAuxLettresPlanchers.txt » la porte avec des émissions nulles. « Séjour » : les "
                  "boucles lui donnent 1\u00A0438 W vers le haut (Qh) des 1\u00A0450 W de ses déperditions ; 12 W "
                  "manquent. À « Salle à manger » (2 W), « Cuisine » (8 W) et « Bureau » (8 W), il manque moins que ce "
                  "qu'un kg/h d'eau de plus leur donnerait (1.163 W par kelvin de la chute de température de leurs "
                  "boucles, ici 16 W) : le débit se cherche au kg/h près, sans jamais donner à une pièce plus que ce "
                  "qui lui manque."));
}

} // namespace essai_remise_boucles
