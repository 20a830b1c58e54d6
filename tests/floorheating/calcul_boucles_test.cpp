// Le calcul des boucles entier : parcours, feuilles, résolution, récapitulation et fichier
// de remise, comparé aux fichiers attendus.

#include "plan_boucles_essai.h"

#include "core/cp1252.h"
#include "core/messages.h"
#include "floorheating/calcul_boucles.h"
#include "floorheating/feuille_boucle.h"
#include "floorheating/recapitulation.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
    EXPECT_EQ(r.légendes, QStringList{QStringLiteral("Séjour")});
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
    EXPECT_EQ(g.texte(5, 0), QStringLiteral("3"));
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
    EXPECT_EQ(AjouteTube(plan, Épingle(0, 0, 400, 300, {30, 30}), QStringLiteral("Boucle A-Automatique-0-")), 30);
    remplit(35);
    AjoutePièce(plan, 2000, 0, 400, 300, Nommée("Inconnu"));
    plan.NombreBoucles = 5; // plus que les tubes du plan : seuls les tubes comptent
    MessagesScriptés messages;
    QList<int> progression;
    const RésultatsCalculBoucles r =
        CalculPlancher(Entrées(plan), messages, [&](int p) { progression << p; });
    EXPECT_EQ(r.tubes, (QList<int>{4, 12, 30}));
    EXPECT_EQ(progression, (QList<int>{0, 33, 67}));
    // Les deux boucles du Séjour se distinguent par leur numéro.
    EXPECT_EQ(r.légendes, (QStringList{"Séjour (boucle n° 1)", "Boucle B", "Séjour (boucle n° 3)"}));
    ASSERT_EQ(messages.montrés().size(), 1);
    EXPECT_EQ(messages.montrés()[0].texte, QStringLiteral("Boucle n° 1.2 (« Boucle B ») : son tube ne passe dans aucune "
                                                          "pièce du plan ; la boucle n'est pas calculée."));
    EXPECT_EQ(r.résolues, (QList<bool>{true, false, true}));
    // Diamètre « Automatique » : le premier tube de la liste de la matière, dit dans la feuille.
    EXPECT_TRUE(r.feuilles[2].texte(LigneRemarques, 0).contains(QStringLiteral("« 12/16 »")));
    EXPECT_EQ(r.feuilles[2].texte(LigneDépart, 9), QString());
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
         "Boucle n° 1.1 : le fichier de tubes « Cuivre.txt » de la matière « Cuivre nu. » est introuvable dans le "
         "dossier « Tubes » ; la boucle n'est pas calculée."},
        {"tube inconnu", "Boucle 1-20/25-0-", "Dalle A", "0.20",
         "Boucle n° 1.1 : le tube « 20/25 » n'est pas dans le fichier de tubes « Polyéthylène.txt », ou ses "
         "dimensions y sont incomplètes ; la boucle n'est pas calculée."},
        {"plancher absent", "Boucle 1-12/16-0-", "Parquet B", "0.20",
         "Boucle n° 1.1 : le plancher « Parquet B » de la pièce « Séjour » n'est pas parmi les planchers choisis "
         "pour l'étude (« Planchers.ini ») ; la boucle n'est pas calculée."},
        {"pièce sans type de plancher", "Boucle 1-12/16-0-", "", "0.20",
         "Boucle n° 1.1 : la pièce « Séjour » n'a pas de type de plancher chauffant ; le choisir dans la liste "
         "« Plancher chauffant » du dialogue de la pièce (un clic dans la pièce, puis « Propriétés »), ou le créer "
         "par le bouton « + » de cette liste ; la boucle n'est pas calculée."},
        {"pas inconnu", "Boucle 1-12/16-0-", "Dalle A", "0.22",
         "Boucle n° 1.1 : le pas de pose « 0.22 » de la pièce « Séjour » n'est pas un des pas du calcul (0.10, "
         "0.15, 0.20, 0.25, 0.30 ou 0.35 m) ; la boucle n'est pas calculée."},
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
        EXPECT_EQ(Lignes(r.remise), 12); // la pièce et les totaux, sans émission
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
        SCOPED_TRACE("à charge égale, la première feuille");
        ModèlePlan plan;
        AjoutePièce(plan, 0, 0, 400, 300, Nommée("A", "300"));
        AjoutePièce(plan, 400, 0, 800, 300, Nommée("B", "600")); // 25 W/m² aussi
        AjouteTube(plan, Épingle(0, 0, 400, 300, {20, 20}));
        AjouteTube(plan, Épingle(400, 0, 400, 300, {420, 20}));
        MessagesScriptés messages;
        const RésultatsCalculBoucles r = CalculPlancher(Entrées(plan), messages);
        // A cherche la température (en dessous de 50 °C) ; B, à cette température, ne reçoit
        // pas trop et garde son débit.
        EXPECT_LT(NombreCase(r.feuilles[0], LigneDépart, 1), 50);
        EXPECT_EQ(r.feuilles[1].texte(LigneDépart, 1), r.feuilles[0].texte(LigneDépart, 1));
        EXPECT_EQ(débit(r.feuilles[0]), QStringLiteral("300"));
        EXPECT_EQ(débit(r.feuilles[1]), QStringLiteral("300"));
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
Grille FeuilleParcourue(int numéro, const char* principale, const char* température, const char* pertes,
                        QList<std::tuple<const char*, const char*, const char*, const char*, const char*, const char*>>
                            tronçons)
{
    Grille f;
    DisposeFeuilleBoucle(f, numéro, QStringLiteral("Polyéthylène avec BAO."), QStringLiteral("12/16"), 0);
    f.fixeTexte(LigneDésignation, 1, QString::fromUtf8(principale));
    f.fixeTexte(LigneSurface, 1, QStringLiteral("12.00"));
    f.fixeTexte(LigneTempérature, 1, QString::fromUtf8(température));
    f.fixeTexte(LigneDéperditions, 1, QString::fromUtf8(pertes));
    int l = PremierTronçon;
    for (const auto& [pièce, Ta, TaSous, plancher, pas, longueur] : tronçons) {
        const char* cases[] = {pièce, Ta, TaSous, plancher, pas, "", longueur};
        for (int c = 0; c < 7; ++c)
            f.fixeTexte(l, c, QString::fromUtf8(cases[c]));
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
// Recherche de la température de départ (débit 300 kg/h, 600 W de déperditions) : la
// salle de bains émet vers le haut 0.966 × 1.163 × 300 × (T − 22.946) × (1 − 10^−x),
// x = 0.434 × 25 / (1.163 × 0.63710 × 300) = 0.048811 : 611.03 W à 40 °C (trop), 575.20 W
// à 39 °C : T = 39 °C.
// À 39 °C :
//   Séjour 5 m : x = 0.006301, E = 1.163 × 300 × 19 × (1 − 10^−x) = 95.48 W, haut
//     0.836 × 95.48 = 79.83 → 80, bas 15, sortie 39 − 0.86 × 95 / 300 = 38.73 ;
//   Salle de bains 25 m : E = 595.44 W, haut 575.20 → 575, bas 20, sortie 38.73 − 0.86
//     × 595 / 300 = 37.02 ; émission du plancher 575, déficit 600 − 575 = 25 ; surface
//     chauffante 25 / (995.92566 × 150^−0.99934451) = 3.75 m² ; température de surface
//     24 + 575.20 / (12.5 × 3.75) = 36.27 °C ;
//   Séjour 3 m : x = 0.0037806, E = 57.46 W, haut 48.03 → 48, bas 9, sortie 36.86.
//   Totaux : 95 + 595 + 57 = 747 W, haut 80 + 575 + 48 = 703 W, bas 44 W.
// Le séjour (900 W) a deux boucles, 40 m et 8 m au pas 0.20 ; aucune n'est seule dans sa
// pièce : elles sont résolues à la fin, à 39 °C, dans l'ordre des feuilles.
// La première, avec les apports des tubes de la salle de bains 80 + 48 = 128 W (la seconde
// n'est pas encore calculée) : E = 1.163 × 300 × 19 × (1 − 10^−0.050408) = 726.46 W, haut
// 607.32 → 607 < 900 − 128 = 772 : débit 300 kg/h, surface chauffante 8.00 m², surface
// 20 + 607.32 / 100 = 26.07 °C.
// La seconde, avec 128 + 607 = 735 W : x = 0.434 × 8 / (1.163 × 0.98707 × 300) = 0.010082,
// E = 6629.1 × (1 − 10^−x) = 152.11 W, haut 127.11 → 127 < 900 − 735 = 165 : débit
// 300 kg/h, bas 25, sortie 39 − 0.86 × 152 / 300 = 38.56.
// Le séjour reçoit 80 + 48 + 607 + 127 = 862 W : il lui manque 38 W, et les deux feuilles
// le disent (la première disait 900 − 128 − 607 = 165, sans la seconde boucle) ; chacune
// nomme sa part, 607 et 127, et les apports des autres boucles, 128 + 127 = 255 et
// 128 + 607 = 735. La salle de bains n'a que sa boucle : 600 − 575 = 25.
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
    EXPECT_EQ(tronçon(sdb, 16), (QStringList{"38.73", "575", "20", "595", "37.02"}));
    EXPECT_EQ(tronçon(sdb, 17), (QStringList{"37.02", "48", "9", "57", "36.86"}));
    EXPECT_EQ(sdb.texte(LigneDépart, 1), QStringLiteral("39.00"));
    EXPECT_EQ(sdb.texte(LigneApportsTubes, 1), QStringLiteral("0"));
    EXPECT_EQ(sdb.texte(LigneÉmissionPlancher, 1), QStringLiteral("575"));
    EXPECT_EQ(sdb.texte(LigneDéficit, 1), QStringLiteral("25"));
    EXPECT_EQ(sdb.texte(LigneDébit, 9), QStringLiteral("300"));
    EXPECT_EQ(sdb.texte(LigneSurfaceChauffante, 9), QStringLiteral("3.75"));
    EXPECT_EQ(sdb.texte(LigneTempératureSurface, 9), QStringLiteral("36.27"));
    EXPECT_EQ(sdb.texte(LigneÉmissionTotale, 9), QStringLiteral("747"));
    EXPECT_EQ(sdb.texte(LigneÉmissionHaute, 9), QStringLiteral("703"));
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
    EXPECT_EQ(bilan(séjour), (QStringList{"255", "607", "38"}));
    EXPECT_EQ(bilan(séjour2), (QStringList{"735", "127", "38"}));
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
    f.fixeTexte(LigneSurface, 1, QString::fromUtf8(surface));
    f.fixeTexte(LigneTempérature, 1, QStringLiteral("20"));
    f.fixeTexte(LigneDéperditions, 1, QString::fromUtf8(pertes));
    f.fixeTexte(LigneLongueur, 9, QString::fromUtf8(longueur));
    int l = 15;
    for (const auto& [pièce, émission] : tronçons) {
        f.fixeTexte(l, ColPièce, QString::fromUtf8(pièce));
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
    AjoutePièce(plan, 0, 0, 400, 300, Nommée("Séjour"));
    AjoutePièce(plan, 400, 0, 400, 300, Nommée("Cellier", "100"));
    // Pièce principale sans émission ; une autre pièce sans émission non plus.
    const QList<Grille> feuilles{FeuilleFaite("Séjour", "12.00", "1500", "600.00", {{"Séjour", ""}, {"Cellier", ""}}),
                                 FeuilleFaite("Séjour", "12.00", "1500", "400.50", {{"Séjour", ""}})};
    const Grille g = FeuilleRécapitulation(feuilles, {true, true}, plan, 0);
    EXPECT_EQ(g.texte(3, 5), QString());
    EXPECT_EQ(g.texte(3, 7), QString());
    EXPECT_EQ(g.texte(4, 1), QStringLiteral("Cellier"));
    EXPECT_EQ(g.texte(4, 7), QStringLiteral("0"));
    const int T = LigneTotalPièces(g);
    EXPECT_EQ(g.texte(T + 6, 3), QStringLiteral("1" "\u00A0" "001")); // 1000.50 m : sans décimale
    CompareRemise(BoîteAuxLettresPlanchers(g), "emission_nulle.txt");

    const QList<Grille> juste{FeuilleFaite("Séjour", "12.00", "1500", "599.00", {{"Séjour", "10"}}),
                              FeuilleFaite("Séjour", "12.00", "1500", "400.00", {{"Séjour", "10"}})};
    const Grille h = FeuilleRécapitulation(juste, {true, true}, plan, 0);
    EXPECT_EQ(h.texte(LigneTotalPièces(h) + 6, 3), QStringLiteral("999.00"));
    EXPECT_EQ(h.texte(3, 7), QStringLiteral("20"));
}

} // namespace

} // namespace essai_calcul_boucles
