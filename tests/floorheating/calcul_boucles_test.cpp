// Le calcul des boucles entier : parcours, feuilles, résolution, récapitulation et fichier
// de remise, comparé aux fichiers attendus.

#include "plan_boucles_essai.h"

#include "core/cp1252.h"
#include "core/fichier_texte.h"
#include "core/messages.h"
#include "floorheating/calcul_boucles.h"
#include "floorheating/feuille_boucle.h"
#include "floorheating/recapitulation.h"

#include <QFile>
#include <QMap>
#include <QLineF>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace essai_calcul_boucles {

using namespace essaiBoucles;
using namespace FeuilleBoucle;

namespace {

Pièce Nommée(const char* nom, const char* pertes = "1500")
{
    Pièce p;
    p.nom = QString::fromUtf8(nom);
    p.pertes = QString::fromUtf8(pertes);
    return p;
}

// Un aller-retour en épingle dans le rectangle (x, y, l, h), depuis (xDépart, yDépart).
QList<QPointF> Épingle(double x, double y, double l, double h, QPointF départ)
{
    QList<QPointF> p{départ};
    for (double yy = y + 25; yy < y + h; yy += 50) {
        const bool aller = int((yy - y - 25) / 50) % 2 == 0;
        p << QPointF(aller ? x + 25 : x + l - 25, yy) << QPointF(aller ? x + l - 25 : x + 25, yy);
    }
    p << départ + QPointF(20, 0);
    return p;
}

QByteArray Attendu(const char* nom)
{
    QFile f(QStringLiteral(OMBRELIS_REMISES_ATTENDUES "/") + QString::fromUtf8(nom));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nom;
    return f.readAll();
}

// Écrit le fichier attendu quand OMBRELIS_REFAIT_REMISES est posé (après vérification à
// l'œil), sinon compare.
void CompareRemise(const QByteArray& obtenu, const char* nom)
{
    if (qEnvironmentVariableIsSet("OMBRELIS_REFAIT_REMISES")) {
        QFile f(QStringLiteral(OMBRELIS_REMISES_ATTENDUES "/") + QString::fromUtf8(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(obtenu);
        return;
    }
    EXPECT_EQ(obtenu, Attendu(nom)) << DepuisWindows1252(obtenu).toStdString();
}

int Lignes(const QByteArray& remise)
{
    return int(remise.count("\r\n"));
}

TEST(CalculPlancher, UneBoucleDansSaPièce)
{
    ModèlePlan plan;
    AjoutePièce(plan, 0, 0, 400, 300, Nommée("Séjour", "1500"));
    AjouteTube(plan, Épingle(0, 0, 400, 300, {20, 20}));
    MessagesScriptés messages;
    QList<int> progression;
    const RésultatsCalculBoucles r =
        CalculPlancher(Entrées(plan), messages, [&](int p) { progression << p; });
    EXPECT_TRUE(messages.montrés().isEmpty()) << messages.textes().join(u'\n').toStdString();
    ASSERT_EQ(r.feuilles.size(), 1);
    EXPECT_EQ(progression, QList<int>{0});
    EXPECT_EQ(r.légendes, QStringList{QStringLiteral("n° 1 (« Boucle 1 ») : Séjour")});
    EXPECT_EQ(r.résolues, QList<bool>{true});
    const Grille& f = r.feuilles[0];
    EXPECT_EQ(f.texte(LigneDépart, 9), QString());
    EXPECT_EQ(f.texte(15, ColEntrée), f.texte(LigneDépart, 1));
    EXPECT_EQ(Lignes(r.remise), 12);
    CompareRemise(r.remise, "une_boucle.txt");
    // La récapitulation : une pièce, une boucle, chaque total égal à sa ligne.
    const Grille& g = r.récapitulation;
    const int T = LigneTotalPièces(g);
    EXPECT_EQ(T, 4);
    for (int c : {2, 5, 6, 7})
        EXPECT_EQ(g.texte(T, c), g.texte(3, c)) << c;
    EXPECT_EQ(g.texte(T + 4, 0), QStringLiteral("1"));
    EXPECT_EQ(g.texte(T + 5, 1), QStringLiteral("Total : "));
    EXPECT_EQ(g.texte(T + 5, 6), g.texte(T + 4, 6));
}

// « n°Collecteur.n°Boucle » : chaque boucle part du collecteur le plus proche d'un bout de
// son tube ; les collecteurs se comptent dans l'ordre où ils ont été tracés et les boucles
// de chacun dans l'ordre des boucles. Treize boucles, onze du collecteur de gauche et deux de
// celui de droite, mêlées : la dixième boucle du premier collecteur est 1.10, et non « 2. »
// (un second collecteur que le plan n'a pas). Sans collecteur, la feuille le dit.
TEST(CalculPlancher, NuméroDuCollecteurEtDeLaBoucle)
{
    const auto collecteur = [](ModèlePlan& plan, double x) {
        const int k = plan.IndiceObjetEnCours();
        plan.ObjetPrimitive[k] = Valeur(QStringLiteral("Line"));
        plan.ObjetType[k] = Valeur(QStringLiteral("Collecteur"));
        plan.ObjetFamille[k] = QStringLiteral("Collecteur");
        plan.ObjetX1[k] = Valeur(x);
        plan.ObjetY1[k] = Valeur(5.0);
        plan.ObjetX2[k] = Valeur(x);
        plan.ObjetY2[k] = Valeur(295.0);
        EXPECT_TRUE(plan.RedimensionneVariables().réussi());
    };
    const struct {
        const char* nom;
        bool collecteurs;
        QStringList numéros;
    } cas[] = {
        {"deux collecteurs",
         true,
         {"1.1", "1.2", "1.3", "1.4", "1.5", "2.1", "1.6", "1.7", "1.8", "1.9", "1.10", "1.11", "2.2"}},
        {"aucun collecteur", false, QStringList(13, QStringLiteral("aucun collecteur tracé"))},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        ModèlePlan plan;
        AjoutePièce(plan, 0, 0, 1400, 300, Nommée("Séjour", "9000"));
        if (c.collecteurs)
            collecteur(plan, 10);
        for (int k = 0; k < 13; ++k) {
            const double y = 15 + 20 * k;
            const bool droite = k == 5 || k == 12;
            if (droite)
                AjouteTube(plan, {{1380, y}, {1100, y}, {1100, y + 10}, {1380, y + 10}});
            else
                AjouteTube(plan, {{20, y}, {300, y}, {300, y + 10}, {20, y + 10}});
            if (c.collecteurs && k == 3)
                collecteur(plan, 1390);
        }
        MessagesScriptés messages;
        const RésultatsCalculBoucles r = CalculPlancher(Entrées(plan), messages);
        ASSERT_EQ(r.feuilles.size(), 13);
        for (int D = 0; D < 13; ++D) {
            EXPECT_EQ(r.feuilles[D].texte(LigneNuméro, 1), c.numéros[D]) << D + 1;
            EXPECT_EQ(r.feuilles[D].texte(LigneNuméro, 2), c.numéros[D]) << D + 1;
        }
    }
}

// Le fichier de remise écrit chaque nom de pièce comme un texte tapé : relu par le lecteur
// d'éléments de la suite, il redonne le nom tel qu'il a été tapé, guillemets, « $ » et
// « $$$ » compris ; un nom ordinaire s'écrit comme il s'est toujours écrit.
TEST(CalculPlancher, NomsTapésDuFichierDeRemise)
{
    const struct {
        const char* nom;
        const char* écrit; // la première ligne du fichier
    } cas[] = {
        {"Séjour", "\"S\xE9jour 12.00 20\""},
        {"Séjour-cuisine \"Sud\" 5$", "\"S\xE9jour-cuisine $$$Sud$$$ 5$ 12.00 20\""},
        {"Atelier $$$ \\$ fin", nullptr},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        ModèlePlan plan;
        // Le nom tel que le dialogue de la pièce le garde (son « - » en tiret demi-cadratin).
        Pièce p = Nommée(c.nom);
        p.nom = NomEnregistré(p.nom);
        AjoutePièce(plan, 0, 0, 400, 300, p);
        AjouteTube(plan, Épingle(0, 0, 400, 300, {20, 20}));
        MessagesScriptés messages;
        const RésultatsCalculBoucles r = CalculPlancher(Entrées(plan), messages);
        ASSERT_EQ(r.résolues, QList<bool>{true});
        if (c.écrit) {
            EXPECT_TRUE(r.remise.startsWith(QByteArray(c.écrit) + "\r\n")) << r.remise.left(60).toStdString();
        }
        LectureSéquentielle lecture = LectureSéquentielle::depuisOctets(r.remise);
        ÉlémentLu e;
        ASSERT_TRUE(lecture.élément(&e));
        EXPECT_EQ(e.texteTapé(), QString::fromUtf8(c.nom) + QStringLiteral(" 12.00 20"));
        QStringList suite;
        while (lecture.élément(&e))
            suite << e.texteTapé();
        ASSERT_EQ(suite.size(), 11);
        EXPECT_EQ(suite[5], QStringLiteral("Total :  12.00 "));
    }
}

// La phrase de la température de départ nomme la pièce principale de boucles dont aucune ne
// se calcule, que son choix ne compte pas : avec ses déperditions par m² et pourquoi. Le
// séjour (1 200 W, 12.00 m², 100 W/m²) fixe la température ; la salle de bains (3 000 W,
// 250 W/m²) n'est pas comptée. Une pièce dont une boucle se calcule est comptée.
TEST(CalculPlancher, PiècesHorsDuChoixDeLaTempératureDeDépart)
{
    const struct {
        const char* nom;
        QString plancher, pas; // de la salle de bains
        int bouclesSalleDeBains;
        QString dit; // ce que la phrase dit de la salle de bains ; vide : rien
    } cas[] = {
        {"sans type de plancher", QString(), QStringLiteral("0.20"), 1,
         QStringLiteral("« Salle de bains » (250 W/m²) n'est pas comptée : son type de plancher n'est pas choisi")},
        {"pas de pose refusé, une boucle", QStringLiteral("Dalle A"), QStringLiteral("0.50"), 1,
         QStringLiteral("« Salle de bains » (250 W/m²) n'est pas comptée : sa boucle n° 2 (« Boucle 2 ») n'est pas "
                        "calculée")},
        {"pas de pose refusé, deux boucles", QStringLiteral("Dalle A"), QStringLiteral("0.50"), 2,
         QStringLiteral("« Salle de bains » (250 W/m²) n'est pas comptée : ses boucles n° 2 (« Boucle 2 ») et n° 3 "
                        "(« Boucle 3 ») ne sont pas calculées")},
        {"calculée", QStringLiteral("Dalle A"), QStringLiteral("0.20"), 1, QString()},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        ModèlePlan plan;
        AjoutePièce(plan, 0, 0, 400, 300, Nommée("Séjour", "1200"));
        Pièce salleDeBains = Nommée("Salle de bains", "3000");
        salleDeBains.plancher = c.plancher;
        salleDeBains.pas = c.pas;
        AjoutePièce(plan, 400, 0, 400, 300, salleDeBains);
        AjouteTube(plan, Épingle(0, 0, 400, 300, {20, 20}), QStringLiteral("Boucle 1-12/16-0-"));
        for (int b = 0; b < c.bouclesSalleDeBains; ++b)
            AjouteTube(plan, Épingle(400, 0, 400, 300, {420.0 + 20 * b, 20}),
                       QStringLiteral("Boucle %1-12/16-0-").arg(b + 2));
        MessagesScriptés messages;
        const RésultatsCalculBoucles r = CalculPlancher(Entrées(plan), messages);
        const Grille& g = r.récapitulation;
        QString départ;
        for (int l : LignesRemarquesRécapitulation(g))
            if (g.texte(l, 0).startsWith(QStringLiteral("Température de départ")))
                départ = g.texte(l, 0);
        ASSERT_FALSE(départ.isEmpty());
        if (c.dit.isEmpty()) {
            EXPECT_FALSE(départ.contains(QStringLiteral("n'est pas comptée"))) << départ.toStdString();
            continue;
        }
        EXPECT_TRUE(départ.contains(QStringLiteral("fixée par la pièce « Séjour »"))) << départ.toStdString();
        EXPECT_TRUE(départ.contains(QStringLiteral("ce qui lui manque ; ") + c.dit + QStringLiteral(". Les autres")))
            << départ.toStdString();
    }
}

TEST(CalculPlancher, PièceTraverséeParDeuxBouclesEtPièceprincipaleDeDeux)
{
    ModèlePlan plan;
    AjoutePièce(plan, 0, 0, 400, 300, Nommée("Séjour", "2400"));
    AjoutePièce(plan, 400, 0, 400, 300, Nommée("Chambre", "900"));
    AjoutePièce(plan, 0, 300, 800, 100, Nommée("Couloir", "300"));
    // Les deux boucles partent du collecteur dans le couloir.
    AjouteTube(plan, Épingle(0, 0, 400, 300, {100, 350}), QStringLiteral("Boucle 1-12/16-0-"));
    AjouteTube(plan, Épingle(400, 0, 400, 300, {500, 350}), QStringLiteral("Boucle 2-12/16-0-"));
    // Une troisième boucle, aussi dans le séjour.
    AjouteTube(plan, Épingle(0, 0, 400, 300, {150, 350}), QStringLiteral("Boucle 3-12/16-0-"));
    MessagesScriptés messages;
    QList<int> progression;
    const RésultatsCalculBoucles r =
        CalculPlancher(Entrées(plan), messages, [&](int p) { progression << p; });
    EXPECT_TRUE(messages.montrés().isEmpty()) << messages.textes().join(u'\n').toStdString();
    EXPECT_EQ(progression, (QList<int>{0, 33, 67}));
    EXPECT_EQ(r.résolues, (QList<bool>{true, true, true}));
    const Grille& g = r.récapitulation;
    // Séjour (boucles 1 et 3, une seule ligne), Chambre, Couloir, Total.
    EXPECT_EQ(g.texte(3, 1), QStringLiteral("Séjour"));
    EXPECT_EQ(g.texte(3, 0), QStringLiteral("1"));
    EXPECT_EQ(g.texte(4, 1), QStringLiteral("Chambre"));
    EXPECT_EQ(g.texte(4, 0), QStringLiteral("2"));
    EXPECT_EQ(g.texte(5, 1), QStringLiteral("Couloir"));
    // Le couloir, pièce principale d'aucune boucle : son N° suit celui de la dernière boucle,
    // la 3e, qui chauffe le séjour.
    EXPECT_EQ(g.texte(5, 0), QStringLiteral("4"));
    EXPECT_EQ(LigneTotalPièces(g), 6);
    EXPECT_EQ(g.texte(6, 4), QStringLiteral("3" "\u00A0" "600")); // 2400 + 900 + 300 : le séjour une fois
    // Le couloir : les émissions des trois boucles additionnées.
    double couloir = 0;
    for (const Grille& f : r.feuilles)
        for (int l = 15; !f.texte(l, 0).isEmpty(); ++l)
            if (f.texte(l, 0) == QStringLiteral("Couloir"))
                couloir += NombreCase(f, l, ColÉmTotale);
    EXPECT_GT(couloir, 0);
    EXPECT_EQ(NombreCase(g, 5, 7), couloir);
    CompareRemise(r.remise, "deux_boucles_couloir.txt");
}

TEST(CalculPlancher, OrdreDesTubesEtBouclesÀPart)
{
    ModèlePlan plan;
    const auto remplit = [&](int jusquÀ) {
        while (plan.IndiceObjetEnCours() < jusquÀ)
            AjoutePolyligne(plan, QStringLiteral("Epure"), {{0, 0}, {10, 0}}, false);
    };
    remplit(2);
    AjoutePièce(plan, 0, 0, 400, 300, Nommée("Séjour"));
    remplit(4);
    EXPECT_EQ(AjouteTube(plan, Épingle(0, 0, 400, 300, {20, 20}), QStringLiteral("Boucle C-12/16-0-")), 4);
    remplit(12);
    EXPECT_EQ(AjouteTube(plan, {{1000, 1000}, {1200, 1000}}, QStringLiteral("Boucle B-12/16-0-")), 12);
    remplit(20);
    const int bitube = AjoutePolyligne(plan, QStringLiteral("2Tubes"), {{20, 20}, {300, 20}}, false);
    (void)bitube;
    remplit(30);
    EXPECT_EQ(AjouteTube(plan, Épingle(0, 0, 400, 300, {20, 30}), QStringLiteral("Boucle A-Automatique-0-")), 30);
    remplit(35);
    AjoutePièce(plan, 2000, 0, 400, 300, Nommée("Inconnu"));
    plan.NombreBoucles = 5; // plus que les tubes du plan : seuls les tubes comptent
    MessagesScriptés messages;
    QList<int> progression;
    const RésultatsCalculBoucles r =
        CalculPlancher(Entrées(plan), messages, [&](int p) { progression << p; });
    EXPECT_EQ(r.tubes, (QList<int>{4, 12, 30}));
    EXPECT_EQ(progression, (QList<int>{0, 33, 67}));
    // Chaque onglet nomme sa boucle (numéro et nom), puis sa pièce : les deux boucles du
    // séjour se distinguent par leur numéro.
    EXPECT_EQ(r.légendes, (QStringList{"n° 1 (« Boucle C ») : Séjour", "n° 2 (« Boucle B ») : non calculée",
                                       "n° 3 (« Boucle A ») : Séjour"}));
    ASSERT_EQ(messages.montrés().size(), 1) << messages.textes().join(u"\n").toStdString();
    EXPECT_EQ(messages.montrés()[0].texte, QStringLiteral("Boucle n° 2 (« Boucle B ») : son tube ne passe dans aucune "
                                                          "pièce du plan ; la boucle n'est pas calculée."));
    EXPECT_EQ(r.résolues, (QList<bool>{true, false, true}));
    // Diamètre « Automatique » : le premier tube de la liste de la matière, dit dans la feuille.
    EXPECT_TRUE(r.feuilles[2].texte(LigneRemarques, 0).contains(QStringLiteral("« 12/16 »")));
    EXPECT_EQ(r.feuilles[2].texte(LigneDépart, 9), QString());
}

// Des pièces dont le dialogue n'a pas été validé (sans déperditions), traversées par une
// ou plusieurs boucles, une même pièce par plusieurs segments et plusieurs passages : un
// seul message, « Le plancher n'est pas sélectionné », qui nomme les boucles et les pièces
// et dit quoi faire, avant tout autre. Une telle pièce sans type de plancher chauffant
// arrête les boucles qui y passent : ce même message le dit. Les pièces qui ont leurs
// déperditions mais pas de type de plancher arrêtent de même leurs boucles, toutes dites
// dans un seul autre message. De même, chaque autre fait d'une pièce ou de l'étude qui
// arrête des boucles (un plancher qui n'est pas parmi ceux de l'étude ou incomplet, un pas
// de pose que le calcul ne prend pas, un tube absent du catalogue) est dit en un seul
// message qui nomme toutes les boucles qu'il arrête. Aucun message par boucle ne répète ces
// faits ; l'onglet, la feuille et la récapitulation de chaque boucle arrêtée la disent non
// calculée, sa feuille dit pourquoi en ne nommant qu'elle.
TEST(CalculPlancher, ChaquePièceÀCompléterDiteUneFois)
{
    // Le séjour va et vient deux fois dans le couloir ; l'autre boucle traverse le couloir
    // et la chambre ; la dernière reste dans le séjour.
    const QList<QPointF> séjourEtCouloir{{50, 50},   {550, 50},  {550, 100}, {50, 100},
                                         {50, 150},  {550, 150}, {550, 200}, {50, 200}};
    const QList<QPointF> jusquÀLaChambre{{50, 250}, {850, 250}, {850, 280}, {50, 280}};
    const QList<QPointF> séjourSeul{{50, 220}, {350, 220}, {350, 240}, {50, 240}};
    const QString valider = QStringLiteral(" Valider le dialogue de la pièce (un clic dans la pièce, puis « Propriétés ») "
                                           "; son plancher chauffant s'y choisit aussi.");
    const QString validerChacune = QStringLiteral(" Valider le dialogue de chacune (un clic dans la pièce, puis "
                                                  "« Propriétés ») ; son plancher chauffant s'y choisit aussi.");
    struct PièceÀDroite {
        const char* pertes; // vide : son dialogue n'a pas été validé
        const char* type;
        const char* pas = "0.20";
    };
    const PièceÀDroite validée{"300", "Dalle A"}, nonValidée{"", "Dalle A"}, nonValidéeSansType{"", ""},
        sansType{"300", ""}, horsÉtude{"300", "Parquet B"}, incomplète{"300", "Dalle incomplète"},
        pasRefusé{"300", "Dalle A", "0.50"};
    // Ce qui manque se dit dans les mots de la personne, sans le nom d'un fichier interne : la
    // fenêtre où cocher le plancher, comment l'ouvrir, ou quoi choisir à la place.
    const QString horsÉtudeCouloir =
        QStringLiteral("le plancher « Parquet B » de la pièce « Couloir » n'est pas parmi les planchers choisis pour "
                       "l'étude ; le cocher dans la fenêtre des types de plancher (le bouton « + » de la liste "
                       "« Plancher chauffant » du dialogue de la pièce : un clic dans la pièce, puis « Propriétés »), "
                       "puis « Valider les planchers sélectionnés », ou choisir dans cette liste un plancher de "
                       "l'étude");
    const QString pasCouloir = QStringLiteral("le pas de pose « 0.50 » de la pièce « Couloir » n'est pas un pas que le "
                                              "calcul prend (de 0.10 à 0.40 m) ; le taper dans la boîte « Pas de la "
                                              "grille (m) » du dialogue de la pièce (un clic dans la pièce, puis "
                                              "« Propriétés »)");
    const QString deux = QStringLiteral("Boucles n° 1 (« Boucle 1 ») et n° 2 (« Boucle 2 ») : ");
    const QString deuxArrêtées = QStringLiteral(" ; ces boucles ne sont pas calculées.");
    const QString uneArrêtée = QStringLiteral(" ; la boucle n'est pas calculée.");
    const struct {
        const char* nom;
        QList<QList<QPointF>> tubes;
        PièceÀDroite couloir, chambre;
        QStringList messages;
        QList<bool> calculées;
        const char* tube = "12/16-0"; // diamètre et matière de chaque boucle
        // La remarque attendue de la feuille de la boucle n° `remarquée` (0 : aucune).
        int remarquée = 0;
        QString remarque = {};
    } cas[] = {
        {"une boucle, une pièce sans déperditions", {séjourEtCouloir}, nonValidée, validée,
         {"Le plancher n'est pas sélectionné pour la boucle n° 1 (« Boucle 1 ») : la pièce « Couloir », où elle "
          "passe, n'a pas de déperditions (son dialogue n'a pas été validé)." + valider},
         {true}},
        {"deux boucles, deux pièces sans déperditions", {séjourEtCouloir, jusquÀLaChambre}, nonValidée, nonValidée,
         {"Le plancher n'est pas sélectionné pour les boucles n° 1 (« Boucle 1 ») et n° 2 (« Boucle 2 ») : les "
          "pièces « Couloir » et « Chambre », où elles passent, n'ont pas de déperditions (leur dialogue n'a pas été "
          "validé)." + validerChacune},
         {true, true}},
        {"la seule boucle qui passe dans les pièces sans déperditions", {séjourSeul, jusquÀLaChambre, séjourSeul},
         nonValidée, nonValidée,
         {"Le plancher n'est pas sélectionné pour la boucle n° 2 (« Boucle 2 ») : les pièces « Couloir » et "
          "« Chambre », où elle passe, n'ont pas de déperditions (leur dialogue n'a pas été validé)." + validerChacune},
         {true, true, true}},
        {"deux boucles arrêtées par une pièce sans déperditions ni type de plancher",
         {séjourSeul, séjourEtCouloir, jusquÀLaChambre}, nonValidéeSansType, nonValidée,
         {"Le plancher n'est pas sélectionné pour les boucles n° 2 (« Boucle 2 ») et n° 3 (« Boucle 3 ») : les "
          "pièces « Couloir » et « Chambre », où elles passent, n'ont pas de déperditions (leur dialogue n'a pas été "
          "validé). Sans type de plancher chauffant dans la pièce « Couloir », les boucles n° 2 (« Boucle 2 ») et "
          "n° 3 (« Boucle 3 ») ne sont pas calculées." + validerChacune},
         {true, false, false}},
        {"deux boucles, une pièce sans déperditions ni type de plancher", {séjourEtCouloir, séjourEtCouloir},
         nonValidéeSansType, validée,
         {"Le plancher n'est pas sélectionné pour les boucles n° 1 (« Boucle 1 ») et n° 2 (« Boucle 2 ») : la pièce "
          "« Couloir », où elles passent, n'a ni déperditions ni type de plancher chauffant (son dialogue n'a pas été "
          "validé). Elles ne sont pas calculées." + valider},
         {false, false}},
        {"une boucle arrêtée par deux pièces sans déperditions ni type de plancher", {jusquÀLaChambre},
         nonValidéeSansType, nonValidéeSansType,
         {"Le plancher n'est pas sélectionné pour la boucle n° 1 (« Boucle 1 ») : les pièces « Couloir » et "
          "« Chambre », où elle passe, n'ont ni déperditions ni type de plancher chauffant (leur dialogue n'a pas été "
          "validé). Elle n'est pas calculée." + validerChacune},
         {false}},
        {"deux boucles arrêtées par une pièce sans type de plancher", {séjourEtCouloir, séjourSeul, jusquÀLaChambre},
         sansType, validée,
         {"Boucles n° 1 (« Boucle 1 ») et n° 3 (« Boucle 3 ») : la pièce « Couloir » n'a pas de type de plancher "
          "chauffant ; le choisir dans la liste « Plancher chauffant » du dialogue de la pièce (un clic dans la pièce, "
          "puis « Propriétés »), ou le créer par le bouton « + » de cette liste ; ces boucles ne sont pas calculées."},
         {false, true, false}},
        {"une boucle arrêtée par deux pièces sans type de plancher", {séjourSeul, jusquÀLaChambre}, sansType, sansType,
         {"Boucle n° 2 (« Boucle 2 ») : les pièces « Couloir » et « Chambre » n'ont pas de type de plancher chauffant "
          "; le choisir dans la liste « Plancher chauffant » du dialogue de chacune (un clic dans la pièce, puis "
          "« Propriétés »), ou le créer par le bouton « + » de cette liste ; la boucle n'est pas calculée."},
         {true, false}},
        {"les deux faits, chacun une fois", {séjourEtCouloir, jusquÀLaChambre, séjourEtCouloir}, sansType, nonValidée,
         {"Le plancher n'est pas sélectionné pour la boucle n° 2 (« Boucle 2 ») : la pièce « Chambre », où elle "
          "passe, n'a pas de déperditions (son dialogue n'a pas été validé)." + valider,
          "Boucles n° 1 (« Boucle 1 »), n° 2 (« Boucle 2 ») et n° 3 (« Boucle 3 ») : la pièce « Couloir » n'a pas de "
          "type de plancher chauffant ; le choisir dans la liste « Plancher chauffant » du dialogue de la pièce (un "
          "clic dans la pièce, puis « Propriétés »), ou le créer par le bouton « + » de cette liste ; ces boucles ne "
          "sont pas calculées."},
         {false, false, false}},
        {"deux boucles arrêtées par le plancher d'une pièce qui n'est pas parmi ceux de l'étude",
         {séjourEtCouloir, séjourSeul, jusquÀLaChambre}, horsÉtude, validée,
         {"Boucles n° 1 (« Boucle 1 ») et n° 3 (« Boucle 3 ») : " + horsÉtudeCouloir + deuxArrêtées},
         {false, true, false}, "12/16-0", 3, "Boucle n° 3 (« Boucle 3 ») : " + horsÉtudeCouloir + uneArrêtée},
        {"un plancher qui n'est pas parmi ceux de l'étude, dans deux pièces", {séjourEtCouloir, jusquÀLaChambre},
         horsÉtude, horsÉtude,
         {deux + "le plancher « Parquet B » des pièces « Couloir » et « Chambre » n'est pas parmi les planchers "
                 "choisis pour l'étude ; le cocher dans la fenêtre des types de plancher (le bouton « + » de la "
                 "liste « Plancher chauffant » du dialogue de l'une d'elles : un clic dans la pièce, puis "
                 "« Propriétés »), puis « Valider les planchers sélectionnés », ou choisir dans cette liste un "
                 "plancher de l'étude" + deuxArrêtées},
         {false, false}, "12/16-0", 1, "Boucle n° 1 (« Boucle 1 ») : " + horsÉtudeCouloir + uneArrêtée},
        {"deux boucles arrêtées par le pas d'une pièce", {séjourEtCouloir, séjourSeul, séjourEtCouloir}, pasRefusé,
         validée, {"Boucles n° 1 (« Boucle 1 ») et n° 3 (« Boucle 3 ») : " + pasCouloir + deuxArrêtées},
         {false, true, false}, "12/16-0", 1, "Boucle n° 1 (« Boucle 1 ») : " + pasCouloir + uneArrêtée},
        {"le même pas dans deux pièces", {jusquÀLaChambre, séjourEtCouloir}, pasRefusé, pasRefusé,
         {deux + "le pas de pose « 0.50 » des pièces « Couloir » et « Chambre » n'est pas un pas que le calcul prend "
                 "(de 0.10 à 0.40 m) ; le taper dans la boîte « Pas de la grille (m) » du dialogue de chacune (un "
                 "clic dans la pièce, puis « Propriétés »)" + deuxArrêtées},
         {false, false}, "12/16-0", 2, "Boucle n° 2 (« Boucle 2 ») : " + pasCouloir + uneArrêtée},
        {"un plancher de l'étude incomplet", {séjourEtCouloir, jusquÀLaChambre}, incomplète, validée,
         {deux + "le plancher « Dalle incomplète » est incomplet : il lui faut au moins une couche avec son épaisseur et "
                 "sa conductivité de chaque côté de l'axe des tubes, et le coefficient d'échange de chaque côté"
              + deuxArrêtées},
         {false, false}},
        {"un tube absent du catalogue", {séjourSeul, séjourEtCouloir}, validée, validée,
         {deux + "le tube « 20/25 » n'est pas dans le fichier de tubes « Polyéthylène.txt », ou ses dimensions y sont "
                 "incomplètes" + deuxArrêtées},
         {false, false}, "20/25-0"},
        {"une matière sans fichier de tubes", {séjourSeul, séjourEtCouloir}, validée, validée,
         {deux + "le fichier de tubes « Cuivre.txt » de la matière « Cuivre nu. » est introuvable dans le dossier "
                 "« Tubes »" + deuxArrêtées},
         {false, false}, "10/12-1"},
        // La boucle 2 passe dans le couloir, puis dans la chambre : les deux faits qui l'arrêtent
        // sont dits, chacun une fois, et sa feuille les garde tous deux.
        {"chaque fait de chaque pièce, une fois", {séjourEtCouloir, jusquÀLaChambre, séjourEtCouloir}, horsÉtude,
         pasRefusé,
         {"Boucles n° 1 (« Boucle 1 »), n° 2 (« Boucle 2 ») et n° 3 (« Boucle 3 ») : " + horsÉtudeCouloir
              + deuxArrêtées,
          "Boucle n° 2 (« Boucle 2 ») : le pas de pose « 0.50 » de la pièce « Chambre » n'est pas un pas que le calcul "
          "prend (de 0.10 à 0.40 m) ; le taper dans la boîte « Pas de la grille (m) » du dialogue de la pièce (un clic "
          "dans la pièce, puis « Propriétés ») ; la boucle n'est pas calculée."},
         {false, false, false}, "12/16-0", 2,
         "Boucle n° 2 (« Boucle 2 ») : " + horsÉtudeCouloir + uneArrêtée
             + "\nBoucle n° 2 (« Boucle 2 ») : le pas de pose « 0.50 » de la pièce « Chambre » n'est pas un pas que le "
               "calcul prend (de 0.10 à 0.40 m) ; le taper dans la boîte « Pas de la grille (m) » du dialogue de la "
               "pièce (un clic dans la pièce, puis « Propriétés ») ; la boucle n'est pas calculée."},
        {"aucune", {séjourSeul}, nonValidéeSansType, sansType, {}, {true}},
    };
    // Un plancher de l'étude sans coefficient d'échange au-dessous.
    EnregistrementPlanchersIni dalleIncomplète = PlancherDalleA(QStringLiteral("Dalle incomplète"));
    QStringList cases = dalleIncomplète.lignes[6].split(u'\t');
    cases[8] = QString();
    dalleIncomplète.lignes[6] = cases.join(u'\t');
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        ModèlePlan plan;
        AjoutePièce(plan, 0, 0, 400, 300, Nommée("Séjour", "1500"));
        Pièce couloir = Nommée("Couloir", c.couloir.pertes), chambre = Nommée("Chambre", c.chambre.pertes);
        couloir.plancher = QString::fromUtf8(c.couloir.type);
        chambre.plancher = QString::fromUtf8(c.chambre.type);
        couloir.pas = QString::fromUtf8(c.couloir.pas);
        chambre.pas = QString::fromUtf8(c.chambre.pas);
        AjoutePièce(plan, 400, 0, 200, 300, couloir);
        AjoutePièce(plan, 600, 0, 300, 300, chambre);
        for (int i = 0; i < c.tubes.size(); ++i)
            AjouteTube(plan, c.tubes[i], QStringLiteral("Boucle %1-%2-").arg(i + 1).arg(QString::fromUtf8(c.tube)));
        EntréesCalculBoucles e = Entrées(plan);
        e.planchers << dalleIncomplète;
        MessagesScriptés messages;
        const RésultatsCalculBoucles r = CalculPlancher(e, messages);
        // Les seuls messages : un par fait.
        EXPECT_EQ(messages.textes(), c.messages);
        for (const auto& m : messages.montrés()) {
            EXPECT_EQ(m.titre, QStringLiteral("Vestrane"));
            EXPECT_EQ(m.icône, IcôneMessage::Critique);
        }
        EXPECT_EQ(r.résolues, c.calculées);
        for (int D = 0; D < c.calculées.size(); ++D) {
            SCOPED_TRACE(D + 1);
            const Grille& f = r.feuilles[D];
            EXPECT_EQ(r.légendes[D].endsWith(QStringLiteral("non calculée")), !c.calculées[D]);
            EXPECT_TRUE(BoucleSansCalcul(r.récapitulation, LigneTotalPièces(r.récapitulation) + 4 + D)
                        == !c.calculées[D]);
            if (c.calculées[D])
                continue;
            // La feuille dit pourquoi, sans aucun chiffre calculé.
            EXPECT_EQ(ChiffresÉcrits(f), QStringList());
            const QString remarque = f.texte(LigneRemarques, 0);
            for (const char* début : {"La pièce « ", "Les pièces « ", "Boucle n° "}) {
                if (!remarque.startsWith(QString::fromUtf8(début)))
                    continue;
                EXPECT_TRUE(remarque.endsWith(QStringLiteral("la boucle n'est pas calculée."))) << remarque.toStdString();
                if (*début == 'B')
                    EXPECT_TRUE(remarque.startsWith(QStringLiteral("Boucle n° %1 (« Boucle %1 ») : ").arg(D + 1)));
                else
                    EXPECT_TRUE(remarque.contains(QStringLiteral("n'a ni déperditions ni type de plancher"))
                                || remarque.contains(QStringLiteral("n'ont ni déperditions ni type de plancher")));
            }
            EXPECT_FALSE(remarque.isEmpty());
            if (D + 1 == c.remarquée) {
                EXPECT_EQ(remarque, c.remarque);
            }
        }
    }
}

TEST(CalculPlancher, BouclesQuOnNePeutPasCalculer)
{
    const struct {
        const char* nom;
        const char* boucle;
        const char* plancher;
        const char* pas;
        const char* message;
    } cas[] = {
        {"matière sans fichier", "Boucle 1-10/12-1-", "Dalle A", "0.20",
         "Boucle n° 1 (« Boucle 1 ») : le fichier de tubes « Cuivre.txt » de la matière « Cuivre nu. » est introuvable dans le "
         "dossier « Tubes » ; la boucle n'est pas calculée."},
        {"tube inconnu", "Boucle 1-20/25-0-", "Dalle A", "0.20",
         "Boucle n° 1 (« Boucle 1 ») : le tube « 20/25 » n'est pas dans le fichier de tubes « Polyéthylène.txt », ou ses "
         "dimensions y sont incomplètes ; la boucle n'est pas calculée."},
        {"plancher absent", "Boucle 1-12/16-0-", "Parquet B", "0.20",
         "Boucle n° 1 (« Boucle 1 ») : le plancher « Parquet B » de la pièce « Séjour » n'est pas parmi les planchers choisis "
         "pour l'étude ; le cocher dans la fenêtre des types de plancher (le bouton « + » de la liste « Plancher "
         "chauffant » du dialogue de la pièce : un clic dans la pièce, puis « Propriétés »), puis « Valider les "
         "planchers sélectionnés », ou choisir dans cette liste un plancher de l'étude ; la boucle n'est pas "
         "calculée."},
        {"pièce sans type de plancher", "Boucle 1-12/16-0-", "", "0.20",
         "Boucle n° 1 (« Boucle 1 ») : la pièce « Séjour » n'a pas de type de plancher chauffant ; le choisir dans la liste "
         "« Plancher chauffant » du dialogue de la pièce (un clic dans la pièce, puis « Propriétés »), ou le créer "
         "par le bouton « + » de cette liste ; la boucle n'est pas calculée."},
        {"pas hors de la plage", "Boucle 1-12/16-0-", "Dalle A", "0.50",
         "Boucle n° 1 (« Boucle 1 ») : le pas de pose « 0.50 » de la pièce « Séjour » n'est pas un pas que le calcul prend (de "
         "0.10 à 0.40 m) ; le taper dans la boîte « Pas de la grille (m) » du dialogue de la pièce (un clic dans la "
         "pièce, puis « Propriétés ») ; la boucle n'est pas calculée."},
        {"pas illisible", "Boucle 1-12/16-0-", "Dalle A", "0.2x",
         "Boucle n° 1 (« Boucle 1 ») : le pas de pose « 0.2x » de la pièce « Séjour » n'est pas un pas que le calcul prend (de "
         "0.10 à 0.40 m) ; le taper dans la boîte « Pas de la grille (m) » du dialogue de la pièce (un clic dans la "
         "pièce, puis « Propriétés ») ; la boucle n'est pas calculée."},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        ModèlePlan plan;
        Pièce p = Nommée("Séjour");
        p.plancher = QString::fromUtf8(c.plancher);
        p.pas = QString::fromUtf8(c.pas);
        AjoutePièce(plan, 0, 0, 400, 300, p);
        AjouteTube(plan, Épingle(0, 0, 400, 300, {20, 20}), QString::fromUtf8(c.boucle));
        MessagesScriptés messages;
        const RésultatsCalculBoucles r = CalculPlancher(Entrées(plan), messages);
        ASSERT_EQ(messages.montrés().size(), 1);
        EXPECT_EQ(messages.montrés()[0].texte, QString::fromUtf8(c.message));
        EXPECT_EQ(r.feuilles[0].texte(LigneRemarques, 0), QString::fromUtf8(c.message));
        EXPECT_EQ(r.résolues, QList<bool>{false});
        // Une boucle qui n'est pas calculée ne dit ni sa part ni le déficit de sa pièce.
        EXPECT_EQ(r.feuilles[0].texte(LigneÉmissionPlancher, 1).trimmed(), QString());
        EXPECT_EQ(r.feuilles[0].texte(LigneDéficit, 1).trimmed(), QString());
        // Sa pièce est dans le fichier de remise comme sur sa ligne de la récapitulation, ses
        // émissions « aucune boucle calculée » (aucun chiffre n'en tient lieu), puis les totaux
        // de la récapitulation : la surface et les déperditions de la pièce, aucune émission.
        EXPECT_EQ(r.récapitulation.texte(3, 5), QStringLiteral("aucune boucle calculée"));
        const QStringList remise = DepuisWindows1252(r.remise).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        ASSERT_EQ(remise.size(), 12) << remise.join(u'|').toStdString();
        EXPECT_EQ(remise[0], QStringLiteral("\"Séjour 12.00 20\""));
        for (int i : {2, 3, 5})
            EXPECT_EQ(remise[i], QStringLiteral("\"aucune boucle calculée\"")) << i;
        EXPECT_EQ(remise[4], QStringLiteral("\"1\""));
        EXPECT_EQ(remise[6], QStringLiteral("\"Total :  12.00 \""));
        // Les déperditions de la pièce telles que ses données les gardent, « 1500 » ; leur
        // total au masque des totaux, « 1 500 ».
        EXPECT_EQ(remise[1], QStringLiteral("\"1500\""));
        EXPECT_EQ(remise[7], QStringLiteral("\"1\u00A0500\""));
        for (int i : {8, 9, 11})
            EXPECT_EQ(remise[i], QStringLiteral("\"0\"")) << i;
    }
    // Un plancher sans coefficient d'échange au-dessous.
    ModèlePlan plan;
    AjoutePièce(plan, 0, 0, 400, 300, Nommée("Séjour"));
    AjouteTube(plan, Épingle(0, 0, 400, 300, {20, 20}));
    EntréesCalculBoucles e = Entrées(plan);
    QStringList cases = e.planchers[0].lignes[6].split(u'\t');
    cases[8] = QString();
    e.planchers[0].lignes[6] = cases.join(u'\t');
    MessagesScriptés messages;
    CalculPlancher(e, messages);
    ASSERT_EQ(messages.montrés().size(), 1);
    EXPECT_TRUE(messages.montrés()[0].texte.contains(QStringLiteral("le plancher « Dalle A » est incomplet")));
}

// Les textes d'une ligne de la récapitulation, colonnes 0 à 7.
QStringList Ligne(const Grille& g, int ligne)
{
    QStringList t;
    for (int c = 0; c <= 7; ++c)
        t << g.texte(ligne, c);
    return t;
}

// Ce qu'une feuille montre du calcul : en-tête (départ, bilan, totaux, surface) et, pour
// chaque tronçon, sa pièce, sa longueur et ses résultats.
QStringList ChiffresCalculés(const Grille& f)
{
    QStringList t;
    for (int l : {LigneDépart, LigneApportsTubes, LigneÉmissionPlancher, LigneDéficit})
        t << f.texte(l, 1);
    for (int l = LigneLongueur; l <= LigneÉmissionBasse; ++l)
        t << f.texte(l, 9);
    for (int l = PremierTronçon; !f.texte(l, ColPièce).isEmpty(); ++l)
        for (int c : {ColPièce, ColLongueur, ColEntrée, ColÉmHaute, ColÉmBasse, ColÉmTotale, ColSortie})
            t << f.texte(l, c);
    return t;
}

// Un logement où les boucles se chauffent les unes les autres : la boucle de la chambre part
// du bureau et y revient, celle du bureau part de la chambre et y revient ; le séjour a deux
// boucles, qui partent du couloir. Les boucles tracées dans l'ordre `ordre` (0 chambre,
// 1 bureau, 2 séjour nord, 3 séjour sud). La chambre perd 700 W et le bureau 900 W, ou ce
// que l'essai donne.
std::unique_ptr<ModèlePlan> LogementCroisé(const QList<int>& ordre, const char* chambre = "700",
                                           const char* bureau = "900")
{
    auto plan = std::make_unique<ModèlePlan>();
    AjoutePièce(*plan, 0, 0, 400, 350, Nommée("Chambre", chambre));
    AjoutePièce(*plan, 0, 350, 400, 350, Nommée("Bureau", bureau));
    AjoutePièce(*plan, 400, 0, 500, 700, Nommée("Séjour", "1600"));
    AjoutePièce(*plan, 0, 700, 900, 200, Nommée("Couloir", "300"));
    const struct {
        const char* nom;
        QList<QPointF> tube;
    } boucles[] = {
        {"Chambre", Épingle(0, 0, 400, 350, {20, 450})},
        {"Bureau", Épingle(0, 350, 400, 350, {30, 200})},
        {"Séjour nord", Épingle(400, 0, 500, 350, {450, 800})},
        {"Séjour sud", Épingle(400, 350, 500, 350, {700, 800})},
    };
    for (int i : ordre)
        AjouteTube(*plan, boucles[i].tube, QString::fromUtf8(boucles[i].nom) + QStringLiteral("-12/16-0-"));
    return plan;
}

// Ce que montre le calcul, boucle par boucle (par son nom) et pièce par pièce, sans ce qui
// suit l'ordre des boucles : les chiffres de chaque feuille, chaque ligne de la
// récapitulation, et chaque pièce du fichier de remise.
QMap<QString, QStringList> ChiffresParNom(const RésultatsCalculBoucles& r)
{
    QMap<QString, QStringList> chiffres;
    for (int D = 0; D < r.feuilles.size(); ++D)
        chiffres[QStringLiteral("feuille ") + r.noms[D]] = ChiffresCalculés(r.feuilles[D]);
    const Grille& g = r.récapitulation;
    const int T = LigneTotalPièces(g);
    for (int l = Récapitulation::PremièrePièce; l <= T; ++l)
        chiffres[QStringLiteral("pièce ") + g.texte(l, 1)] = Ligne(g, l).mid(1);
    for (int D = 0; D < r.feuilles.size(); ++D)
        chiffres[QStringLiteral("boucle ") + r.noms[D]] = Ligne(g, T + 4 + D).mid(1);
    chiffres[QStringLiteral("total des boucles")] = Ligne(g, T + 4 + int(r.feuilles.size())).mid(1);
    // Dans le fichier de remise, chaque pièce sans son numéro (la cinquième de ses six
    // lignes), qui suit l'ordre des boucles.
    const QStringList remise = DécoupeLignes(DécodeTexteFichier(r.remise));
    for (int i = 0; i + 5 < remise.size(); i += 6)
        chiffres[QStringLiteral("remise ") + remise[i]] = remise.mid(i + 1, 3) + remise.mid(i + 5, 1);
    return chiffres;
}

// Les quatre boucles tracées dans chacun des 24 ordres possibles : les mêmes chiffres,
// boucle par boucle et pièce par pièce, sur chaque feuille, dans la récapitulation et dans
// le fichier de remise. La chambre et le bureau se chauffent l'un l'autre ; les deux
// boucles du séjour se partagent son besoin à même débit.
TEST(CalculPlancher, MêmesChiffresDansChaqueOrdreDesBoucles)
{
    QList<int> ordre{0, 1, 2, 3};
    QMap<QString, QStringList> premiers;
    do {
        SCOPED_TRACE(testing::PrintToString(std::vector<int>(ordre.begin(), ordre.end())));
        const std::unique_ptr<ModèlePlan> plan = LogementCroisé(ordre);
        MessagesScriptés messages;
        const RésultatsCalculBoucles r = CalculPlancher(Entrées(*plan), messages);
        EXPECT_TRUE(messages.montrés().isEmpty()) << messages.textes().join(u'\n').toStdString();
        ASSERT_EQ(r.résolues, QList<bool>(4, true));
        const QMap<QString, QStringList> chiffres = ChiffresParNom(r);
        if (premiers.isEmpty()) {
            premiers = chiffres;
            // Les deux boucles du séjour, au même débit ; la chambre et le bureau ont chacun
            // des apports de l'autre, et aucune pièce n'a d'excès.
            const auto feuille = [&r](const char* nom) { return &r.feuilles[r.noms.indexOf(QString::fromUtf8(nom))]; };
            EXPECT_EQ(feuille("Séjour nord")->texte(LigneDébit, 9), feuille("Séjour sud")->texte(LigneDébit, 9));
            for (const char* nom : {"Chambre", "Bureau"})
                EXPECT_GT(NombreCase(*feuille(nom), LigneApportsTubes, 1), 0) << nom;
            for (const Grille& f : r.feuilles)
                EXPECT_GE(NombreCase(f, LigneDéficit, 1), 0) << f.texte(LigneDésignation, 1).toStdString();
        } else {
            EXPECT_EQ(chiffres.keys(), premiers.keys());
            for (auto c = premiers.cbegin(); c != premiers.cend(); ++c)
                EXPECT_EQ(chiffres.value(c.key()).join(u'|').toStdString(), c.value().join(u'|').toStdString())
                    << c.key().toStdString();
        }
    } while (std::next_permutation(ordre.begin(), ordre.end()));
}

// La chambre (460 W) et le bureau (540 W) se chauffent l'un l'autre ; le séjour, que rien
// ne traverse, fixe la température de départ, 32 °C. Les débits se cherchent au kg/h près,
// et aucun n'établit leurs apports : la chambre comptant 53 W du bureau et le bureau 44 W de
// la chambre, leurs débits sont de 50 et 93 kg/h, qui leur donnent 52 et 43 W ; comptant 52
// et 43 W, ils sont de 51 et 94 kg/h, qui leur donnent 53 et 44 W ; et ainsi de suite, une
// reprise sur deux, sans fin. Des deux états, celui où aucune pièce ne reçoit plus qu'elle
// n'a compté est gardé : 50 et 93 kg/h, 52 et 43 W reçus, et aucune pièce n'a d'excès. Les
// mêmes chiffres dans tous les ordres du tracé.
TEST(CalculPlancher, DeuxÉtatsVoisinsQuiSeSuiventSansExcès)
{
    QList<int> ordre{0, 1, 2, 3};
    QMap<QString, QStringList> premiers;
    do {
        SCOPED_TRACE(testing::PrintToString(std::vector<int>(ordre.begin(), ordre.end())));
        const std::unique_ptr<ModèlePlan> plan = LogementCroisé(ordre, "460", "540");
        MessagesScriptés messages;
        const RésultatsCalculBoucles r = CalculPlancher(Entrées(*plan), messages);
        EXPECT_TRUE(messages.montrés().isEmpty()) << messages.textes().join(u'\n').toStdString();
        ASSERT_EQ(r.résolues, QList<bool>(4, true));
        const auto feuille = [&r](const char* nom) { return r.feuilles[r.noms.indexOf(QString::fromUtf8(nom))]; };
        const auto bilan = [&](const char* nom) {
            const Grille f = feuille(nom);
            return QStringList{f.texte(LigneDépart, 1), f.texte(LigneDébit, 9), f.texte(LigneApportsTubes, 1)};
        };
        EXPECT_EQ(bilan("Chambre"), (QStringList{"32.00", "50", "52"}));
        EXPECT_EQ(bilan("Bureau"), (QStringList{"32.00", "93", "43"}));
        for (const Grille& f : r.feuilles)
            EXPECT_GE(NombreCase(f, LigneDéficit, 1), 0) << f.texte(LigneDésignation, 1).toStdString();
        const QMap<QString, QStringList> chiffres = ChiffresParNom(r);
        if (premiers.isEmpty())
            premiers = chiffres;
        else
            EXPECT_EQ(chiffres, premiers);
    } while (std::next_permutation(ordre.begin(), ordre.end()));
    // Trois reprises permises, les deux états ne se sont pas encore suivis (il en faut
    // quatre) : les apports ne sont pas établis, et le message le dit.
    const std::unique_ptr<ModèlePlan> plan = LogementCroisé({0, 1, 2, 3}, "460", "540");
    EntréesCalculBoucles e = Entrées(*plan);
    e.reprisesMax = 3;
    MessagesScriptés messages;
    EXPECT_EQ(CalculPlancher(e, messages).résolues, (QList<bool>{false, false, true, true}));
    EXPECT_EQ(messages.montrés().size(), 1);
}

// Des apports qui ne s'établissent pas dans le nombre de reprises permis : les boucles en
// cause sont dites en un message et ne sont pas calculées (aucun chiffre à elles, la
// récapitulation les marque) ; celles du séjour, que rien ne traverse, restent calculées.
TEST(CalculPlancher, ApportsQuiNeSÉtablissentPasDits)
{
    const std::unique_ptr<ModèlePlan> plan = LogementCroisé({0, 1, 2, 3});
    EntréesCalculBoucles e = Entrées(*plan);
    e.reprisesMax = 1;
    MessagesScriptés messages;
    const RésultatsCalculBoucles r = CalculPlancher(e, messages);
    EXPECT_EQ(messages.textes(),
              QStringList{QStringLiteral(
                  "Boucles n° 1 (« Chambre ») et n° 2 (« Bureau ») : la chaleur que ces boucles se donnent d'une pièce "
                  "à l'autre ne s'établit pas : elle change encore après 1 reprise du calcul. Faire passer moins de "
                  "tube d'une boucle dans la pièce principale d'une autre ; ces boucles ne sont pas calculées.")});
    EXPECT_EQ(r.résolues, (QList<bool>{false, false, true, true}));
    EXPECT_EQ(r.légendes.mid(0, 2), (QStringList{"n° 1 (« Chambre ») : non calculée", "n° 2 (« Bureau ») : non calculée"}));
    for (int D : {0, 1}) {
        EXPECT_EQ(ChiffresÉcrits(r.feuilles[D]), QStringList()) << D;
        EXPECT_TRUE(r.feuilles[D].texte(LigneRemarques, 0).contains(QStringLiteral("ne s'établit pas"))) << D;
    }
    const Grille& g = r.récapitulation;
    const int T = LigneTotalPièces(g);
    for (int D : {0, 1})
        EXPECT_EQ(g.texte(T + 4 + D, 3), Récapitulation::TexteBoucleNonCalculée(r.noms[D])) << D;
    // Avec les reprises permises d'ordinaire, tout s'établit.
    MessagesScriptés sansMessage;
    EXPECT_EQ(CalculPlancher(Entrées(*plan), sansMessage).résolues, QList<bool>(4, true));
    EXPECT_TRUE(sansMessage.montrés().isEmpty()) << sansMessage.textes().join(u'\n').toStdString();
}

// La cuisine a sa boucle ; une autre boucle part de la cuisine vers la chambre, dont le pas
// enregistré (0.50 m) n'est pas un pas que le calcul prend. Cette boucle est refusée et ne compte pour
// rien : sa feuille ne montre aucun chiffre calculé, la boucle de la cuisine est calculée
// comme si elle n'existait pas, la récapitulation la marque et laisse la chambre hors de ses
// totaux, et le fichier de remise est celui du plan sans elle.
TEST(CalculPlancher, BoucleNonCalculéeNeComptePourRien)
{
    const auto plan = [](bool avecLaChambre) {
        auto p = std::make_unique<ModèlePlan>();
        AjoutePièce(*p, 0, 0, 400, 300, Nommée("Cuisine", "1200"));
        Pièce chambre = Nommée("Chambre 1", "800");
        chambre.pas = QStringLiteral("0.50");
        AjoutePièce(*p, 400, 0, 400, 300, chambre);
        AjouteTube(*p, Épingle(0, 0, 400, 300, {20, 20}), QStringLiteral("Boucle 1-12/16-0-"));
        if (avecLaChambre)
            AjouteTube(*p, Épingle(400, 0, 400, 300, {300, 150}), QStringLiteral("Boucle 2-12/16-0-"));
        return p;
    };
    const std::unique_ptr<ModèlePlan> avec = plan(true), sans = plan(false);
    MessagesScriptés messages;
    const RésultatsCalculBoucles r = CalculPlancher(Entrées(*avec), messages);
    ASSERT_EQ(messages.montrés().size(), 1);
    EXPECT_TRUE(messages.montrés()[0].texte.startsWith(
        QStringLiteral("Boucle n° 2 (« Boucle 2 ») : le pas de pose « 0.50 » de la pièce « Chambre 1 » n'est pas un pas que le "
                       "calcul prend (de 0.10 à 0.40 m)")));
    ASSERT_EQ(r.résolues, (QList<bool>{true, false}));
    EXPECT_EQ(r.légendes,
              (QStringList{"n° 1 (« Boucle 1 ») : Cuisine", "n° 2 (« Boucle 2 ») : Chambre 1, non calculée"}));
    messages.vide();
    const RésultatsCalculBoucles seule = CalculPlancher(Entrées(*sans), messages);
    EXPECT_TRUE(messages.montrés().isEmpty());
    ASSERT_EQ(seule.résolues, QList<bool>{true});

    // La boucle refusée : ses tronçons (cuisine, chambre, cuisine) et leurs longueurs, rien
    // de calculé.
    const Grille& refusée = r.feuilles[1];
    EXPECT_EQ(refusée.texte(15, ColPièce), QStringLiteral("Cuisine"));
    EXPECT_EQ(refusée.texte(16, ColPièce), QStringLiteral("Chambre 1"));
    for (int l = PremierTronçon; !refusée.texte(l, ColPièce).isEmpty(); ++l)
        EXPECT_FALSE(refusée.texte(l, ColLongueur).isEmpty());
    EXPECT_EQ(ChiffresÉcrits(refusée), QStringList());

    // La boucle de la cuisine : chiffre pour chiffre, celle du plan sans la boucle refusée.
    EXPECT_EQ(ChiffresCalculés(r.feuilles[0]), ChiffresCalculés(seule.feuilles[0]));

    // La récapitulation : la chambre marquée, hors des totaux des émissions ; sa surface et
    // ses déperditions, qu'elle montre, dans le total des pièces ; la boucle refusée marquée,
    // hors des totaux ; les deux totaux de Qh disent la même chose.
    const Grille& g = r.récapitulation;
    const int T = LigneTotalPièces(g);
    ASSERT_EQ(T, 5);
    EXPECT_EQ(g.texte(3, 1), QStringLiteral("Cuisine"));
    EXPECT_EQ(Ligne(g, 3), Ligne(seule.récapitulation, 3));
    EXPECT_EQ(g.texte(4, 1), QStringLiteral("Chambre 1"));
    for (int c = 5; c <= 7; ++c)
        EXPECT_EQ(g.texte(4, c), QStringLiteral("aucune boucle calculée")) << c;
    for (int c : {2, 4})
        EXPECT_EQ(NombreCase(g, T, c), NombreCase(g, 3, c) + NombreCase(g, 4, c)) << c;
    EXPECT_EQ(g.texte(T, 4), QStringLiteral("2" "\u00A0" "000"));
    for (int c : {5, 6, 7})
        EXPECT_EQ(NombreCase(g, T, c), NombreCase(g, 3, c)) << c;
    EXPECT_EQ(g.texte(T + 5, 1), QStringLiteral("Chambre 1"));
    // Sa ligne dit sa pièce et son nom.
    for (int c = 3; c <= 9; ++c)
        EXPECT_EQ(g.texte(T + 5, c), QStringLiteral("« Boucle 2 » : boucle non calculée")) << c;
    EXPECT_TRUE(BoucleSansCalcul(g, T + 5));
    EXPECT_FALSE(BoucleSansCalcul(g, T + 4));
    const int TB = T + 6;
    EXPECT_EQ(g.texte(TB, 1), QStringLiteral("Total : "));
    for (int c = 3; c <= 7; ++c)
        EXPECT_EQ(NombreCase(g, TB, c), NombreCase(g, T + 4, c)) << c;
    EXPECT_EQ(g.texte(TB, 4), g.texte(T, 5));
    // Le fichier de remise porte les deux lignes de la récapitulation et son total : la
    // chambre avec ses déperditions, ses émissions « aucune boucle calculée » (celles que sa
    // boucle refusée ne donne pas ne sont pas connues), le total de 24.00 m² et 2 000 W,
    // les émissions de la cuisine seule. Sans cette boucle, la chambre, au plancher chauffant
    // choisi, n'a aucune boucle : rien ne la chauffe, et le fichier la porte avec ses
    // déperditions et des émissions nulles.
    const QStringList remiseAvec = DepuisWindows1252(r.remise).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    const QStringList remiseSans = DepuisWindows1252(seule.remise).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(remiseAvec.size(), 18) << remiseAvec.join(u'|').toStdString();
    ASSERT_EQ(remiseSans.size(), 18) << remiseSans.join(u'|').toStdString();
    EXPECT_EQ(remiseAvec.mid(0, 6), remiseSans.mid(0, 6));
    EXPECT_EQ(remiseAvec.mid(6, 6), (QStringList{"\"Chambre 1 12.00 20\"", "\"800\"", "\"aucune boucle calculée\"",
                                                 "\"aucune boucle calculée\"", "\"2\"", "\"aucune boucle calculée\""}));
    EXPECT_EQ(remiseSans.mid(6, 6), (QStringList{"\"Chambre 1 12.00 20\"", "\"800\"", "\"0\"", "\"0\"", "\"2\"", "\"0\""}));
    EXPECT_EQ(remiseAvec[12], QStringLiteral("\"Total :  24.00 \""));
    EXPECT_EQ(remiseAvec[13], QStringLiteral("\"2\u00A0000\""));
    for (int i : {2, 3, 5})
        EXPECT_EQ(remiseAvec[12 + i], remiseAvec[i]) << i;
    EXPECT_EQ(remiseSans[12], QStringLiteral("\"Total :  24.00 \""));
    EXPECT_EQ(remiseSans[13], QStringLiteral("\"2\u00A0000\""));
    for (int i : {2, 3, 5})
        EXPECT_EQ(remiseSans[12 + i], remiseSans[i]) << i;
}

// Un tube qui fait demi-tour exactement sur son côté se mesure comme il est tracé (un
// demi-cercle du rayon de courbure, 0.10 m retranché de chaque côté) ; un tube qui repart
// en arrière sans que son coude tienne sur ses côtés (presque demi-tour, départ trop court)
// le raccourcirait de plus que ses côtés : la boucle est refusée, et le message dit où par ce
// que la personne voit (le numéro du point, sa pièce, la longueur tracée depuis le départ de
// la boucle), jamais par des coordonnées du plan. Aucune longueur ni émission n'est jamais
// négative, pas même dans un message.
TEST(CalculPlancher, TubeQuiRepartSurLuiMême)
{
    const struct {
        const char* nom;
        QList<QPointF> points;
        const char* message; // vide : la boucle est calculée
    } cas[] = {
        {"demi-tour exact", {{300, 350}, {300, 50}, {300, 350}}, ""},
        {"demi-tour après une boucle", {{50, 350}, {50, 50}, {300, 50}, {300, 350}, {300, 50}}, ""},
        // 0.95° entre les deux côtés : le coude de 0.10 m de rayon demanderait 0.10 / tan(0.48°)
        // = 12.00 m de chaque côté.
        {"presque demi-tour",
         {{300, 350}, {300, 50}, {305, 350}},
         "Boucle n° 1 (« Boucle 1 ») : son tube repart en arrière au point n° 2 (à 3.00 m du départ de la boucle, "
         "en suivant son tracé), dans la pièce « Séjour », et son coude n'y tient pas : au rayon de courbure de "
         "0.10 m, il prend 12.00 m de tube de chaque côté du point, plus que son côté de 3.00 m n'en a. Un tube qui "
         "revient sur ses pas se trace exactement sur le côté d'avant (un demi-tour) ; sinon, ouvrir l'angle ou "
         "allonger ses côtés ; la boucle n'est pas calculée."},
        // Un coude de 135° tracé 3 cm dans la cuisine : il tient sur ses côtés, mais le
        // tronçon de la cuisine (7 cm de tube) lui donnerait 2 × 0.24 m de coupe pour 0.24 m
        // d'arc : il raccourcirait le tube de 0.25 m dans la cuisine.
        {"coude tout près d'un côté",
         {{300, 200}, {603, 200}, {300, 500}},
         "Boucle n° 1 (« Boucle 1 ») : son tube ne passe que 0.07 m dans la pièce « Cuisine », autour de son "
         "coude du point n° 2 (à 3.03 m du départ de la boucle, en suivant son tracé) : au rayon de courbure de "
         "0.10 m, son coude y raccourcit le tube de 0.25 m, plus qu'il n'y en passe ; écarter ce coude du côté de la "
         "pièce ; la boucle n'est pas calculée."},
        // Deux coudes à angle droit à 2 cm l'un de l'autre, tracés 3 cm dans la cuisine :
        // chacun tient sur ses côtés dans le serpentin, mais dans la cuisine (7 cm de tube)
        // les deux coupent 0.10 m de chaque côté pour 0.16 m d'arc chacun. Le plus serré est
        // nommé : le premier à égalité.
        {"deux coudes tout près d'un côté",
         {{300, 100}, {603, 100}, {603, 102}, {300, 102}},
         "Boucle n° 1 (« Boucle 1 ») : son tube ne passe que 0.08 m dans la pièce « Cuisine », autour de son "
         "coude du point n° 2 (à 3.03 m du départ de la boucle, en suivant son tracé) : au rayon de courbure de "
         "0.10 m, ses coudes y raccourcissent le tube de 0.09 m, plus qu'il n'y en passe ; écarter ce coude du côté "
         "de la pièce ; la boucle n'est pas calculée."},
        // Un tube tracé tout entier dans le jardin.
        {"hors de toute pièce",
         {{1000, 100}, {1300, 100}, {1300, 300}},
         "Boucle n° 1 (« Boucle 1 ») : son tube ne passe dans aucune pièce du plan ; la boucle n'est pas "
         "calculée."},
        // Un départ du collecteur de 7 cm, puis un coude de 135° : 0.24 m de coupe.
        {"départ trop court pour son coude",
         {{30, 30}, {25, 25}, {375, 25}, {375, 75}, {25, 75}},
         "Boucle n° 1 (« Boucle 1 ») : son tube repart en arrière au point n° 2 (à 0.07 m du départ de la boucle, "
         "en suivant son tracé), dans la pièce « Séjour », et son coude n'y tient pas : au rayon de courbure de "
         "0.10 m, il prend 0.24 m de tube de chaque côté du point, plus que son côté de 0.07 m n'en a. Un tube qui "
         "revient sur ses pas se trace exactement sur le côté d'avant (un demi-tour) ; sinon, ouvrir l'angle ou "
         "allonger ses côtés ; la boucle n'est pas calculée."},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        ModèlePlan plan;
        AjoutePièce(plan, 0, 0, 600, 400, Nommée("Séjour", "1500"));
        AjoutePièce(plan, 600, 0, 300, 400, Nommée("Cuisine", "900"));
        AjouteTube(plan, c.points, QStringLiteral("Boucle 1-12/16-0-"));
        MessagesScriptés messages;
        const RésultatsCalculBoucles r = CalculPlancher(Entrées(plan), messages);
        const bool refusée = *c.message != 0;
        // La ligne de la boucle dans la récapitulation : sa pièce (celle où passe le plus de
        // son tracé) et, refusée, son nom.
        {
            const Grille& g = r.récapitulation;
            const int T = LigneTotalPièces(g);
            ASSERT_GT(T, 0);
            const QString pièce = QString::fromUtf8(c.message).contains(QStringLiteral("aucune pièce"))
                                      ? QString()
                                      : QStringLiteral("Séjour");
            EXPECT_EQ(g.texte(T + 4, 1).trimmed(), pièce);
            EXPECT_EQ(g.texte(T + 4, 3) == QStringLiteral("« Boucle 1 » : boucle non calculée"), refusée);
            EXPECT_EQ(BoucleSansCalcul(g, T + 4), refusée);
            EXPECT_EQ(r.feuilles[0].texte(LigneDésignation, 1).trimmed(), pièce);
        }
        EXPECT_EQ(r.résolues, QList<bool>{!refusée});
        if (refusée) {
            ASSERT_EQ(messages.textes(), QStringList{QString::fromUtf8(c.message)})
                << messages.textes().join(u'\n').toStdString();
            EXPECT_FALSE(messages.textes()[0].contains(QStringLiteral("x =")));
            EXPECT_FALSE(messages.textes()[0].contains(QStringLiteral(" -")));
        } else {
            EXPECT_TRUE(messages.montrés().isEmpty()) << messages.textes().join(u'\n').toStdString();
            // Les côtés tracés, un demi-cercle de rayon 0.10 m au lieu de 0.20 m de tube.
            double tracés = 0;
            for (int i = 0; i + 1 < c.points.size(); ++i)
                tracés += QLineF(c.points[i], c.points[i + 1]).length() / 100;
            double coudes = 0;
            for (int i = 1; i + 1 < c.points.size(); ++i) {
                const QLineF a(c.points[i], c.points[i - 1]), b(c.points[i], c.points[i + 1]);
                coudes += a.angleTo(b) == 0 ? -0.2 + M_PI * 0.1 : -0.2 + M_PI * 0.1 / 2;
            }
            EXPECT_NEAR(NombreCase(r.feuilles[0], LigneLongueur, 9), tracés + coudes, 0.006);
        }
        for (const Grille& f : r.feuilles)
            for (int l = PremierTronçon; !f.texte(l, ColPièce).isEmpty(); ++l)
                for (int col : {ColLongueur, ColÉmHaute, ColÉmBasse, ColÉmTotale})
                    EXPECT_GE(NombreCase(f, l, col), 0) << l << ", " << col;
        const Grille& g = r.récapitulation;
        for (int l = Récapitulation::PremièrePièce; l < g.lignes(); ++l)
            for (int col = 2; col <= 7; ++col)
                EXPECT_GE(NombreCase(g, l, col), 0) << l << ", " << col;
    }
}

// Une boucle qui passe deux fois dans sa pièce principale (la chambre, le couloir entre
// les deux) : sa surface chauffante compte ses deux tronçons dans la chambre, et sa
// température de surface leurs deux émissions vers le haut.
TEST(CalculPlancher, SurfaceChauffanteDeTousLesTronçonsDeLaPièce)
{
    ModèlePlan plan;
    AjoutePièce(plan, 0, 0, 400, 300, Nommée("Chambre", "2000"));
    AjoutePièce(plan, 400, 0, 200, 300, Nommée("Couloir", "300"));
    AjouteTube(plan, {{50, 50}, {550, 50}, {550, 250}, {50, 250}, {50, 150}, {300, 150}});
    MessagesScriptés messages;
    EntréesCalculBoucles e = Entrées(plan);
    e.températureSolMaximale = QString();
    const RésultatsCalculBoucles r = CalculPlancher(e, messages);
    EXPECT_TRUE(messages.montrés().isEmpty()) << messages.textes().join(u'\n').toStdString();
    ASSERT_EQ(r.résolues, QList<bool>{true});
    const Grille& f = r.feuilles[0];
    ASSERT_EQ(f.texte(LigneDésignation, 1), QStringLiteral("Chambre"));
    ASSERT_EQ(f.texte(15, ColPièce), QStringLiteral("Chambre"));
    ASSERT_EQ(f.texte(16, ColPièce), QStringLiteral("Couloir"));
    ASSERT_EQ(f.texte(17, ColPièce), QStringLiteral("Chambre"));
    // Au pas de 0.20 m : 995.92566 × 200^−0.99934451 m de tube par m² de plancher.
    const double parM2 = 995.92566 * std::pow(200.0, -0.99934451);
    const double L = NombreCase(f, 15, ColLongueur) + NombreCase(f, 17, ColLongueur);
    EXPECT_EQ(f.texte(LigneSurfaceChauffante, 9), TexteMasque(L / parM2, "###,##0.00"));
    // Dalle A : h = 12.5 W/(m².K) au-dessus.
    const double haute = NombreCase(f, 15, ColÉmHaute) + NombreCase(f, 17, ColÉmHaute);
    EXPECT_NEAR(NombreCase(f, LigneTempératureSurface, 9),
                20 + haute / (12.5 * NombreCase(f, LigneSurfaceChauffante, 9)), 0.02);
}

// Une boucle restée au débit le plus bas (10 kg/h) dans une pièce qui reçoit encore trop :
// sa surface chauffante et sa température de surface se montrent, une remarque dit
// pourquoi son débit s'arrête là, et la limite de surface des réglages est vérifiée.
TEST(CalculPlancher, DébitAuPlusBasDitEtLimiteVérifiée)
{
    ModèlePlan plan;
    // La salle de bains, la plus chargée, fixe la température de départ (50 °C) ; le cellier
    // ne demande presque rien, et sa boucle courte garde son eau chaude jusqu'au bout.
    AjoutePièce(plan, 0, 0, 300, 200, Nommée("Salle de bains", "3000"));
    AjoutePièce(plan, 300, 0, 400, 300, Nommée("Cellier", "10"));
    AjouteTube(plan, Épingle(0, 0, 300, 200, {20, 20}), QStringLiteral("Boucle 1-12/16-0-"));
    AjouteTube(plan, {{320, 50}, {620, 50}, {620, 100}, {340, 100}}, QStringLiteral("Boucle 2-12/16-0-"));
    EntréesCalculBoucles e = Entrées(plan);
    e.températureSolMaximale = QStringLiteral("25");
    MessagesScriptés messages;
    const RésultatsCalculBoucles r = CalculPlancher(e, messages);
    EXPECT_TRUE(messages.montrés().isEmpty()) << messages.textes().join(u'\n').toStdString();
    ASSERT_EQ(r.résolues, (QList<bool>{true, true}));
    const Grille& cellier = r.feuilles[1];
    EXPECT_EQ(cellier.texte(LigneDébit, 9), QStringLiteral("10"));
    const QString remarques = cellier.texte(LigneRemarques, 0).simplified();
    EXPECT_TRUE(remarques.contains(QStringLiteral("Débit au plus bas (10 kg/h) : à la température de départ de "
                                                  "50.00 °C, la boucle donne encore à la pièce « Cellier » plus que "
                                                  "ce qui lui manque")))
        << remarques.toStdString();
    const double parM2 = 995.92566 * std::pow(200.0, -0.99934451);
    EXPECT_EQ(cellier.texte(LigneSurfaceChauffante, 9),
              TexteMasque(NombreCase(cellier, 15, ColLongueur) / parM2, "###,##0.00"));
    const double surface = NombreCase(cellier, LigneTempératureSurface, 9);
    const double chauffée = NombreCase(cellier, LigneSurfaceChauffante, 9);
    EXPECT_NEAR(surface, 20 + NombreCase(cellier, 15, ColÉmHaute) / (12.5 * chauffée), 0.02);
    ASSERT_GT(surface, 25);
    EXPECT_TRUE(remarques.contains(QStringLiteral("Température de surface %1 °C au-dessus de la limite de 25 °C des "
                                                  "réglages.")
                                       .arg(cellier.texte(LigneTempératureSurface, 9))))
        << remarques.toStdString();
    EXPECT_EQ(cellier.format(LigneTempératureSurface, 9).couleurFond, Couleurs::Rouge);
    // La récapitulation, sous le tableau des boucles : la salle de bains fixe la température
    // de départ à 50 °C, la plus haute que le calcul prend, où elle reçoit encore moins que
    // ce qui lui manque.
    const Grille& g = r.récapitulation;
    EXPECT_EQ(g.texte(LigneTotalPièces(g) + 4 + 2 + 2, 0),
              QStringLiteral("Température de départ de toutes les boucles : 50.00 °C, la plus haute que le calcul "
                             "prend, fixée par la pièce « Salle de bains » (la plus chargée par m², d'abord parmi les "
                             "pièces qu'aucune boucle d'une autre pièce ne traverse) : même à 50.00 °C, ses boucles "
                             "lui donnent moins que ce qui lui manque. Les autres boucles partent à cette température "
                             "et baissent leur débit là où elles donneraient trop."));
}

TEST(CalculPlancher, TempératureExtérieureIllisible)
{
    ModèlePlan plan;
    AjoutePièce(plan, 0, 0, 400, 300, Nommée("Séjour"));
    AjouteTube(plan, Épingle(0, 0, 400, 300, {20, 20}));
    EntréesCalculBoucles e = Entrées(plan);
    e.températureExtérieure = QStringLiteral("  ");
    MessagesScriptés messages;
    const RésultatsCalculBoucles r = CalculPlancher(e, messages);
    EXPECT_TRUE(r.arrêté);
    EXPECT_TRUE(r.feuilles.isEmpty());
    ASSERT_EQ(messages.montrés().size(), 1);
}

TEST(CalculPlancher, FichierDeRemiseÉcritEnEntierOuSignalé)
{
    QTemporaryDir dossier;
    ModèlePlan plan;
    AjoutePièce(plan, 0, 0, 400, 300, Nommée("Séjour"));
    const int tube = AjouteTube(plan, Épingle(0, 0, 400, 300, {20, 20}));
    EntréesCalculBoucles e = Entrées(plan);
    e.cheminRemise = dossier.filePath(QStringLiteral("BoîteAuxLettresPlanchers.txt"));
    MessagesScriptés messages;
    const RésultatsCalculBoucles premier = CalculPlancher(e, messages);
    EXPECT_TRUE(premier.remiseÉcrite);
    // Le second calcul remplace le fichier : seul son contenu reste.
    plan.ObjetType[tube] = Valeur(QStringLiteral("Epure"));
    const RésultatsCalculBoucles second = CalculPlancher(e, messages);
    QFile f(e.cheminRemise);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), second.remise);
    EXPECT_NE(second.remise, premier.remise);
    // Un chemin impossible : l'échec est dit.
    e.cheminRemise = dossier.path(); // un dossier
    messages.vide();
    const RésultatsCalculBoucles échec = CalculPlancher(e, messages);
    EXPECT_FALSE(échec.remiseÉcrite);
    ASSERT_EQ(messages.montrés().size(), 1);
    EXPECT_TRUE(messages.montrés()[0].texte.startsWith(
        QStringLiteral("Le fichier « BoîteAuxLettresPlanchers.txt » n'a pas pu être écrit : ")));
}

TEST(CalculPlancher, BoucleDeRéférenceEtProgression)
{
    const auto débit = [](const Grille& f) { return f.texte(LigneDébit, 9); };
    {
        SCOPED_TRACE("la plus chargée par m² donne la température de départ, quel que soit son rang");
        for (bool chargéeEnPremier : {false, true}) {
            ModèlePlan plan;
            AjoutePièce(plan, 0, 0, 400, 300, Nommée(chargéeEnPremier ? "B" : "A", chargéeEnPremier ? "3000" : "300"));
            AjoutePièce(plan, 400, 0, 400, 300, Nommée(chargéeEnPremier ? "A" : "B", chargéeEnPremier ? "300" : "3000"));
            AjouteTube(plan, Épingle(0, 0, 400, 300, {20, 20}));
            AjouteTube(plan, Épingle(400, 0, 400, 300, {420, 20}));
            MessagesScriptés messages;
            const RésultatsCalculBoucles r = CalculPlancher(Entrées(plan), messages);
            const int a = chargéeEnPremier ? 1 : 0, b = 1 - a;
            EXPECT_EQ(r.feuilles[b].texte(LigneDépart, 1), QStringLiteral("50.00"));
            EXPECT_EQ(r.feuilles[a].texte(LigneDépart, 1), QStringLiteral("50.00"));
            EXPECT_EQ(r.feuilles[a].texte(15, ColEntrée), QStringLiteral("50.00"));
            EXPECT_EQ(débit(r.feuilles[b]), QStringLiteral("300"));
            EXPECT_LT(NombreCase(r.feuilles[a], LigneDébit, 9), 300); // A reçoit trop à 50 °C : moins d'eau
        }
    }
    {
        SCOPED_TRACE("à charge égale, la pièce aux plus grandes déperditions, dans un ordre comme dans l'autre");
        QList<QStringList> départsEtDébits;
        for (bool BEnPremier : {false, true}) {
            ModèlePlan plan;
            AjoutePièce(plan, 0, 0, 400, 300, Nommée("A", "300"));
            AjoutePièce(plan, 400, 0, 800, 300, Nommée("B", "600")); // 25 W/m² aussi
            const QList<QPointF> dansA = Épingle(0, 0, 400, 300, {20, 20}), dansB = Épingle(400, 0, 400, 300, {420, 20});
            AjouteTube(plan, BEnPremier ? dansB : dansA);
            AjouteTube(plan, BEnPremier ? dansA : dansB);
            MessagesScriptés messages;
            const RésultatsCalculBoucles r = CalculPlancher(Entrées(plan), messages);
            const Grille& a = r.feuilles[BEnPremier ? 1 : 0];
            const Grille& b = r.feuilles[BEnPremier ? 0 : 1];
            // B cherche la température (en dessous de 50 °C) ; A, à cette température, reçoit
            // trop et réduit son débit.
            EXPECT_LT(NombreCase(b, LigneDépart, 1), 50);
            EXPECT_EQ(a.texte(LigneDépart, 1), b.texte(LigneDépart, 1));
            EXPECT_EQ(débit(b), QStringLiteral("300"));
            EXPECT_LT(NombreCase(a, LigneDébit, 9), 300);
            départsEtDébits << QStringList{b.texte(LigneDépart, 1), débit(a), débit(b)};
        }
        EXPECT_EQ(départsEtDébits[0], départsEtDébits[1]);
    }
    {
        SCOPED_TRACE("quatre boucles : 0, 25, 50, 75");
        ModèlePlan plan;
        for (int i = 0; i < 4; ++i) {
            AjoutePièce(plan, 400.0 * i, 0, 400, 300, Nommée("Pièce"));
            AjouteTube(plan, Épingle(400.0 * i, 0, 400, 300, {400.0 * i + 20, 20}));
        }
        MessagesScriptés messages;
        QList<int> progression;
        CalculPlancher(Entrées(plan), messages, [&](int p) { progression << p; });
        EXPECT_EQ(progression, (QList<int>{0, 25, 50, 75}));
    }
}

// Un parquet sur un local chauffé : parquet 15 mm (λ 0.15) et chape 50 mm au-dessus des
// tubes, chape 10 mm et polystyrène 25 mm dessous.
EnregistrementPlanchersIni PlancherParquetB()
{
    return EnregistrementPlancher(QStringLiteral("Parquet B"), essai::Intermédiaire, QStringLiteral("Parquet"),
                                  essai::CouchesPlancher(essai::Intermédiaire, {{7, "Parquet", "0.015", "0.15"},
                                                                               {8, "Chape", "0.050", "1.2"},
                                                                               {10, "Chape", "0.010", "1.2"},
                                                                               {11, "Polystyrène", "0.025", "0.035"}}));
}

// Une feuille de boucle remplie comme après le parcours : pièce principale, surface,
// température, déperditions et ses tronçons (pièce, Ta, Ta/s, plancher, pas, L).
// L'objet du plan d'une pièce des feuilles faites à la main : chaque pièce est reconnue à
// son objet, que la colonne cachée de ses tronçons porte.
int ObjetEssai(const char* nom)
{
    static const QStringList pièces{"Séjour", "Cellier", "Salle de bains"};
    const qsizetype i = pièces.indexOf(QString::fromUtf8(nom));
    EXPECT_GE(i, 0) << nom;
    return int(i) + 1;
}

Grille FeuilleParcourue(int numéro, const char* principale, const char* température, const char* pertes,
                        QList<std::tuple<const char*, const char*, const char*, const char*, const char*, const char*>>
                            tronçons)
{
    Grille f;
    DisposeFeuilleBoucle(f, numéro, QStringLiteral("Polyéthylène avec BAO."), QStringLiteral("12/16"), 0);
    f.fixeTexte(LigneDésignation, 1, QString::fromUtf8(principale));
    f.fixeTexte(LigneDésignation, ColIndice, QString::number(ObjetEssai(principale)));
    f.fixeTexte(LigneSurface, 1, QStringLiteral("12.00"));
    f.fixeTexte(LigneTempérature, 1, QString::fromUtf8(température));
    f.fixeTexte(LigneDéperditions, 1, QString::fromUtf8(pertes));
    int l = PremierTronçon;
    for (const auto& [pièce, Ta, TaSous, plancher, pas, longueur] : tronçons) {
        const char* cases[] = {pièce, Ta, TaSous, plancher, pas, "", longueur};
        for (int c = 0; c < 7; ++c)
            f.fixeTexte(l, c, QString::fromUtf8(cases[c]));
        f.fixeTexte(l, ColIndice, QString::number(ObjetEssai(pièce)));
        ++l;
    }
    return f;
}

// Une boucle de la salle de bains (24 °C, carrelage « Dalle A » sur terre plein, τ = 1,
// pas 0.15 m) part du collecteur dans le séjour (20 °C, « Parquet B » sur un local
// chauffé, τ = 0, pas 0.20 m) et y revient : tronçons Séjour 5 m, Salle de bains 25 m,
// Séjour 3 m. Chaque tronçon est calculé avec le plancher et la température équivalente
// de sa propre pièce. Tube 16 × 2 (λ 0.35) : Rw = 0.12992 m.K/W.
//
// Dalle A : Ru = 0.13, Rd = 1.64, s = 0.966, h = 12.5 ; Teq = 24 × 0.966 + 0.034 × (−7)
// = 22.946 °C. Au pas 0.15 : Ra = 0.46964, Rb = −0.53847, q = exp(−π 0.15 / 3.54)
// = 0.87536, S = 0.18754, Rc = 0.03754, R = 0.63710.
// Parquet B : A = 0.100 + 0.042 = 0.142, B = 0.008 + 0.714 = 0.722, C = 0.864 ;
// s = 0.722 / 0.864 = 0.836, h = 12.5 (haut), 5 (bas) ; Ru = 0.142 + 0.08 = 0.22,
// Rd = 0.722 + 0.2 = 0.92 ; Teq = 20 (20 °C dessus et dessous). Au pas 0.20 :
// Ra = ln(2 × 1.14 / 0.008) / 2π − 0.5 = 0.39962, Rb = ln(sin(0.836 π) / π) / 2π
// = −0.29484, q = exp(−π 0.20 / 2.28) = 0.75913, S = 0.62269, Rc = 0.45753, R = 0.98707.
//
// L'eau passe d'un tronçon au suivant : chacun se calcule depuis la température où il la
// reçoit, ΔT = entrée − Teq, et la rend à entrée − E / (1.163 × 300).
// Recherche de la température de départ (débit 300 kg/h, 600 W de déperditions) : la
// salle de bains reçoit l'eau après les 5 m du séjour et émet vers le haut 0.966 × 1.163 ×
// 300 × (entrée − 22.946) × (1 − 10^−x), x = 0.434 × 25 / (1.163 × 0.63710 × 300) =
// 0.048811 : à 40 °C, l'eau y entre à 39.71 °C, 600.71 W (trop) ; à 39 °C, à 38.73 °C,
// 565.40 W : T = 39 °C.
// À 39 °C :
//   Séjour 5 m : x = 0.006301, E = 1.163 × 300 × 19 × (1 − 10^−x) = 95.48 W, haut
//     0.836 × 95.48 = 79.83 → 80, bas 15, sortie 39 − 95.48 / 348.9 = 38.73 ;
//   Salle de bains 25 m, depuis 38.726 °C : E = 348.9 × 15.780 × (1 − 10^−x) = 585.30 W,
//     haut 565.40 → 565, bas 20, sortie 38.726 − 585.30 / 348.9 = 37.05 ; émission du
//     plancher 565, déficit 600 − 565 = 35 ; surface chauffante 25 / (995.92566 ×
//     150^−0.99934451) = 3.75 m² ; température de surface 24 + 565.40 / (12.5 × 3.75) =
//     36.06 °C ;
//   Séjour 3 m, depuis 37.049 °C : x = 0.0037806, E = 51.56 W, haut 43.10 → 43, bas 9,
//     sortie 36.90.
//   Totaux : 95 + 585 + 52 = 732 W, haut 80 + 565 + 43 = 688 W, bas 44 W. (Chaque tronçon
//   calculé à 39 °C, la salle de bains aurait reçu 575 W, et la boucle 747 W.)
// Le séjour (900 W) a deux boucles, 40 m et 8 m au pas 0.20, résolues ensemble à 39 °C,
// avec les apports des tubes de la salle de bains, 80 + 43 = 123 W. La première : E = 1.163
// × 300 × 19 × (1 − 10^−0.050408) = 726.46 W, haut 607.32 → 607, surface chauffante
// 8.00 m², surface 20 + 607.32 / 100 = 26.07 °C. La seconde : x = 0.434 × 8 / (1.163 ×
// 0.98707 × 300) = 0.010082, E = 6629.1 × (1 − 10^−x) = 152.11 W, haut 127.11 → 127, bas
// 25, sortie 39 − 152.11 / 348.9 = 38.56. Ensemble 734.43 W < 900 − 123 = 777 : débit
// 300 kg/h toutes deux.
// Le séjour reçoit 80 + 43 + 607 + 127 = 857 W : il lui manque 43 W, et les deux feuilles
// le disent ; chacune nomme sa part, 607 et 127, et les apports des autres boucles,
// 123 + 127 = 250 et 123 + 607 = 730. La salle de bains n'a que sa boucle : 600 − 565 = 35.
TEST(CalculBoucle, TronçonsCalculésDansLeurProprePièce)
{
    QList<Grille> feuilles{
        FeuilleParcourue(1, "Salle de bains", "24", "600",
                         {{"Séjour", "20.00", "20.00", "Parquet B", "0.20", "5.00"},
                          {"Salle de bains", "24.00", "-7.00", "Dalle A", "0.15", "25.00"},
                          {"Séjour", "20.00", "20.00", "Parquet B", "0.20", "3.00"}}),
        FeuilleParcourue(2, "Séjour", "20", "900", {{"Séjour", "20.00", "20.00", "Parquet B", "0.20", "40.00"}}),
        FeuilleParcourue(3, "Séjour", "20", "900", {{"Séjour", "20.00", "20.00", "Parquet B", "0.20", "8.00"}})};
    ModèlePlan plan;
    EntréesCalculBoucles e = Entrées(plan);
    e.températureSolMaximale = QStringLiteral("40");
    e.planchers = {PlancherDalleA(), PlancherParquetB()};
    MessagesScriptés messages;
    EXPECT_EQ(CalculBoucle(feuilles, {true, true, true}, e, messages), (QList<bool>{true, true, true}));
    EXPECT_TRUE(messages.montrés().isEmpty()) << messages.textes().join(u'\n').toStdString();

    const Grille& sdb = feuilles[0];
    const auto tronçon = [](const Grille& f, int l) {
        return QStringList{f.texte(l, ColEntrée), f.texte(l, ColÉmHaute), f.texte(l, ColÉmBasse),
                           f.texte(l, ColÉmTotale), f.texte(l, ColSortie)};
    };
    EXPECT_EQ(tronçon(sdb, 15), (QStringList{"39.00", "80", "15", "95", "38.73"}));
    EXPECT_EQ(tronçon(sdb, 16), (QStringList{"38.73", "565", "20", "585", "37.05"}));
    EXPECT_EQ(tronçon(sdb, 17), (QStringList{"37.05", "43", "9", "52", "36.90"}));
    EXPECT_EQ(sdb.texte(LigneDépart, 1), QStringLiteral("39.00"));
    EXPECT_EQ(sdb.texte(LigneApportsTubes, 1), QStringLiteral("0"));
    EXPECT_EQ(sdb.texte(LigneÉmissionPlancher, 1), QStringLiteral("565"));
    EXPECT_EQ(sdb.texte(LigneDéficit, 1), QStringLiteral("35"));
    EXPECT_EQ(sdb.texte(LigneDébit, 9), QStringLiteral("300"));
    EXPECT_EQ(sdb.texte(LigneSurfaceChauffante, 9), QStringLiteral("3.75"));
    EXPECT_EQ(sdb.texte(LigneTempératureSurface, 9), QStringLiteral("36.06"));
    EXPECT_EQ(sdb.texte(LigneÉmissionTotale, 9), QStringLiteral("732"));
    EXPECT_EQ(sdb.texte(LigneÉmissionHaute, 9), QStringLiteral("688"));
    EXPECT_EQ(sdb.texte(LigneÉmissionBasse, 9), QStringLiteral("44"));

    const Grille& séjour = feuilles[1];
    EXPECT_EQ(tronçon(séjour, 15), (QStringList{"39.00", "607", "119", "726", "36.92"}));
    EXPECT_EQ(séjour.texte(LigneDépart, 1), QStringLiteral("39.00"));
    EXPECT_EQ(séjour.texte(LigneDébit, 9), QStringLiteral("300"));
    EXPECT_EQ(séjour.texte(LigneSurfaceChauffante, 9), QStringLiteral("8.00"));
    EXPECT_EQ(séjour.texte(LigneTempératureSurface, 9), QStringLiteral("26.07"));
    const Grille& séjour2 = feuilles[2];
    EXPECT_EQ(tronçon(séjour2, 15), (QStringList{"39.00", "127", "25", "152", "38.56"}));
    EXPECT_EQ(séjour2.texte(LigneDébit, 9), QStringLiteral("300"));
    // Le bilan du séjour, le même sur ses deux feuilles : apports des autres boucles, part
    // de la boucle, déficit de la pièce.
    const auto bilan = [](const Grille& f) {
        return QStringList{f.texte(LigneApportsTubes, 1), f.texte(LigneÉmissionPlancher, 1), f.texte(LigneDéficit, 1)};
    };
    EXPECT_EQ(bilan(séjour), (QStringList{"250", "607", "43"}));
    EXPECT_EQ(bilan(séjour2), (QStringList{"730", "127", "43"}));
    // Aucune marque de boucle résolue ne s'écrit dans une feuille.
    for (const Grille& f : feuilles)
        EXPECT_EQ(f.texte(LigneDépart, 9), QString());
}

// Feuilles faites à la main pour les règles de la récapitulation.
Grille FeuilleFaite(const char* principale, const char* surface, const char* pertes, const char* longueur,
                    QList<std::tuple<const char*, const char*>> tronçons)
{
    Grille f;
    DisposeFeuilleBoucle(f, 1, QStringLiteral("Polyéthylène avec BAO."), QStringLiteral("12/16"), 0);
    f.fixeTexte(LigneDésignation, 1, QString::fromUtf8(principale));
    f.fixeTexte(LigneDésignation, ColIndice, QString::number(ObjetEssai(principale)));
    f.fixeTexte(LigneSurface, 1, QString::fromUtf8(surface));
    f.fixeTexte(LigneTempérature, 1, QStringLiteral("20"));
    f.fixeTexte(LigneDéperditions, 1, QString::fromUtf8(pertes));
    f.fixeTexte(LigneLongueur, 9, QString::fromUtf8(longueur));
    int l = 15;
    for (const auto& [pièce, émission] : tronçons) {
        f.fixeTexte(l, ColPièce, QString::fromUtf8(pièce));
        f.fixeTexte(l, ColIndice, QString::number(ObjetEssai(pièce)));
        f.fixeTexte(l, ColTa, QStringLiteral("20.00"));
        f.fixeTexte(l, ColLongueur, QStringLiteral("1.00"));
        f.fixeTexte(l, ColÉmHaute, QString::fromUtf8(émission));
        f.fixeTexte(l, ColÉmTotale, QString::fromUtf8(émission));
        ++l;
    }
    return f;
}

TEST(Récapitulation, ÉmissionNulleEtLongueurTotale)
{
    ModèlePlan plan;
    ASSERT_EQ(AjoutePièce(plan, 0, 0, 400, 300, Nommée("Séjour")), ObjetEssai("Séjour"));
    ASSERT_EQ(AjoutePièce(plan, 400, 0, 400, 300, Nommée("Cellier", "100")), ObjetEssai("Cellier"));
    // Pièce principale sans émission ; une autre pièce sans émission non plus.
    const QList<Grille> feuilles{FeuilleFaite("Séjour", "12.00", "1500", "600.00", {{"Séjour", ""}, {"Cellier", ""}}),
                                 FeuilleFaite("Séjour", "12.00", "1500", "400.50", {{"Séjour", ""}})};
    const Grille g = FeuilleRécapitulation(feuilles, {true, true}, {true, true}, plan, 0);
    EXPECT_EQ(g.texte(3, 5), QString());
    EXPECT_EQ(g.texte(3, 7), QString());
    EXPECT_EQ(g.texte(4, 1), QStringLiteral("Cellier"));
    EXPECT_EQ(g.texte(4, 7), QStringLiteral("0"));
    const int T = LigneTotalPièces(g);
    EXPECT_EQ(g.texte(T + 6, 3), QStringLiteral("1" "\u00A0" "001")); // 1000.50 m : sans décimale
    CompareRemise(BoîteAuxLettresPlanchers(g), "emission_nulle.txt");

    const QList<Grille> juste{FeuilleFaite("Séjour", "12.00", "1500", "599.00", {{"Séjour", "10"}}),
                              FeuilleFaite("Séjour", "12.00", "1500", "400.00", {{"Séjour", "10"}})};
    const Grille h = FeuilleRécapitulation(juste, {true, true}, {true, true}, plan, 0);
    EXPECT_EQ(h.texte(LigneTotalPièces(h) + 6, 3), QStringLiteral("999.00"));
    EXPECT_EQ(h.texte(3, 7), QStringLiteral("20"));
}

} // namespace

} // namespace essai_calcul_boucles
