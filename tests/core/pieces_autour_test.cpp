// Une pièce tracée dans une autre avec ses propres cloisons (une buanderie dans le coin du
// garage, ses deux cloisons tracées) : aucun côté de l'autre ne longe ces cloisons, et
// pourtant elle est de l'autre côté. La pièce autour y tient un tronçon de l'autre face, sans
// côté, là où elle est de l'autre côté : la plus petite de celles qui s'emboîtent, rien là où
// l'autre face est dehors ou dans un couloir qu'on n'a pas tracé, rien non plus là où une
// pièce longe déjà l'autre face ; et chaque aire prise à une pièce se lit d'abord des plus
// grandes, quel que soit l'ordre du tracé.
//
// Le garage, 6 × 8 m, de (0, 0) à (600, 800) : murs extérieurs 1 (0, 0)–(600, 0), 2 (600, 0)–
// (600, 800), 3 (600, 800)–(0, 800), 4 (0, 800)–(0, 0) ; la buanderie dans son coin en bas à
// gauche, (0, 550)–(250, 800), ses cloisons 5 (0, 550)–(250, 550) et 6 (250, 550)–(250, 800) ;
// la réserve dans le coin de la buanderie, (170, 710)–(250, 800), ses cloisons 7 (170, 710)–
// (250, 710) et 8 (170, 710)–(170, 800).
//
//   (0, 0) ───── 1 ───── (600, 0)
//     │                     │
//     4        Garage       2
//     ├──── 5 ───┐          │
//     │Buanderie 6          │
//     │     ┌ 7 ─┤          │
//     │     8Rés.│          │
//   (0, 800) ─── 3 ────── (600, 800)

#include "plan_essai.h"

#include "core/parois_pieces.h"
#include "core/plan_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace essai_pieces_autour {

namespace {

const QString Ext = QStringLiteral("Mur Extérieur");
const QString Int = QStringLiteral("Cloison");
const QString Pièce = QStringLiteral("Surface");

using PlanEssai::Objet;
using PlanEssai::Plan;
using PlanEssai::Rectangle;

const QList<Objet> Murs = {
    {Ext, {{0, 0}, {600, 0}}},     {Ext, {{600, 0}, {600, 800}}},   {Ext, {{600, 800}, {0, 800}}},
    {Ext, {{0, 800}, {0, 0}}},     {Int, {{0, 550}, {250, 550}}},   {Int, {{250, 550}, {250, 800}}},
    {Int, {{170, 710}, {250, 710}}}, {Int, {{170, 710}, {170, 800}}},
};
const QList<QPointF> Garage = Rectangle(0, 0, 600, 800);
const QList<QPointF> GarageEnL = {{0, 0}, {600, 0}, {600, 800}, {250, 800}, {250, 550}, {0, 550}};
const QList<QPointF> Buanderie = Rectangle(0, 550, 250, 800);
const QList<QPointF> Réserve = Rectangle(170, 710, 250, 800);

// Un tronçon tenu par la pièce autour, et le mur : la pièce par son nom, de `début` à `fin`
// sur le mur ; sa face, l'opposée de celle des pièces qui longent le mur là.
struct Autour {
    int mur;
    QString pièce;
    double début, fin;
    bool operator==(const Autour&) const = default;
};
void PrintTo(const Autour& a, std::ostream* os)
{
    *os << "{mur " << a.mur << ", " << a.pièce.toStdString() << ", " << a.début << " à " << a.fin << '}';
}

} // namespace

TEST(PiècesAutour, LaPièceAutourEstEnFaceDesCloisonsDeCelleTracéeDansElle)
{
    struct Cas {
        const char* quoi;
        QList<std::pair<QString, QList<QPointF>>> pièces; // dans l'ordre du tracé
        QList<Autour> autour;                             // mur par mur, 1 à 8
    };
    const QList<Cas> cas = {
        {"la buanderie dans le garage : le garage en face de ses deux cloisons, pas dehors",
         {{"Garage", Garage}, {"Buanderie", Buanderie}},
         {{5, "Garage", 0, 250}, {6, "Garage", 0, 250}}},
        {"la même, tracée avant le garage", {{"Buanderie", Buanderie}, {"Garage", Garage}},
         {{5, "Garage", 0, 250}, {6, "Garage", 0, 250}}},
        {"le garage en L autour d'elle : il longe lui-même les cloisons, rien à tenir",
         {{"Garage", GarageEnL}, {"Buanderie", Buanderie}},
         {}},
        {"la réserve dans la buanderie, dans le garage : la buanderie en face des cloisons de la "
         "réserve, le garage de l'autre côté de la cloison 6 tout du long",
         {{"Garage", Garage}, {"Buanderie", Buanderie}, {"Réserve", Réserve}},
         {{5, "Garage", 0, 250}, {6, "Garage", 0, 250}, {7, "Buanderie", 0, 80}, {8, "Buanderie", 0, 90}}},
        {"la même, tracée de l'intérieur vers l'extérieur",
         {{"Réserve", Réserve}, {"Buanderie", Buanderie}, {"Garage", Garage}},
         {{5, "Garage", 0, 250}, {6, "Garage", 0, 250}, {7, "Buanderie", 0, 80}, {8, "Buanderie", 0, 90}}},
        {"la réserve seule dans le garage, le long de la cloison 6 restée seule : le garage autour d'elle",
         {{"Garage", Garage}, {"Réserve", Réserve}},
         {{6, "Garage", 160, 250}, {7, "Garage", 0, 80}, {8, "Garage", 0, 90}}},
        {"aucune pièce autour (le garage pas tracé) : rien", {{"Buanderie", Buanderie}}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        QList<Objet> objets = Murs;
        QHash<int, QString> noms;
        for (const auto& [nom, contour] : c.pièces) {
            objets.append({Pièce, contour});
            noms.insert(int(objets.size()), nom);
        }
        const ModèlePlan plan = Plan(objets);
        const IndexParois parois(plan);
        const TronçonsMurs tronçons(plan, parois);
        QList<Autour> autour;
        for (int mur = 1; mur <= int(Murs.size()); ++mur) {
            const QList<TronçonMur> tous = tronçons.duMur(mur);
            for (const TronçonMur& t : tronçons.autour(mur)) {
                autour.append({mur, noms.value(t.pièce), t.début, t.fin});
                EXPECT_EQ(t.côté, -1);
                // Sur l'autre face que les pièces qui longent le mur là.
                for (const TronçonMur& u : tous) {
                    if (std::max(u.début, t.début) < std::min(u.fin, t.fin)) {
                        EXPECT_EQ(u.face, -t.face) << "mur " << mur;
                    }
                }
                // Ce que la pièce autour tient, elle le retrouve parmi ses murs, et les deux faces
                // du mur ensemble.
                EXPECT_TRUE(tronçons.autourDe(t.pièce).contains(std::pair(mur, t))) << "mur " << mur;
                EXPECT_TRUE(tronçons.desDeuxFaces(mur).contains(t)) << "mur " << mur;
            }
        }
        EXPECT_EQ(autour, c.autour);
    }
}

// L'autre face d'une cloison dans deux pièces : une pièce tracée à cheval sur deux autres le
// long d'une cloison qui les traverse ; de part et d'autre du côté qui les sépare, l'autre
// face est dans l'une puis dans l'autre.
TEST(PiècesAutour, LAutreFaceDansDeuxPiècesSeCoupeOùLeursCôtésCoupentLeMur)
{
    const ModèlePlan plan = Plan({{Int, {{100, 400}, {500, 400}}},
                                  {Pièce, Rectangle(0, 0, 300, 800)},
                                  {Pièce, Rectangle(300, 0, 600, 800)},
                                  {Pièce, Rectangle(100, 400, 500, 600)}});
    const IndexParois parois(plan);
    const TronçonsMurs tronçons(plan, parois);
    QList<Autour> autour;
    for (const TronçonMur& t : tronçons.autour(1))
        autour.append({1, QString::number(t.pièce), t.début, t.fin});
    EXPECT_EQ(autour, (QList<Autour>{{1, "2", 0, 200}, {1, "3", 200, 400}}));
}

// Ce qu'une pièce prend d'un mur à une autre se lit d'abord des plus grandes : le long du mur
// 3, le garage perd les 2.50 m de la buanderie, qui tient la réserve, quel que soit l'ordre du
// tracé ; la buanderie perd les 0.80 m de la réserve.
TEST(PiècesAutour, CeQuiEstPrisAuGarageSeLitDeLaBuanderieQuiTientLaRéserve)
{
    for (const bool réserveDAbord : {false, true}) {
        SCOPED_TRACE(réserveDAbord ? "la réserve tracée avant la buanderie" : "la buanderie tracée avant la réserve");
        QList<Objet> objets = Murs;
        objets.append({Pièce, Garage});
        objets.append({Pièce, réserveDAbord ? Réserve : Buanderie});
        objets.append({Pièce, réserveDAbord ? Buanderie : Réserve});
        const int garage = 9, buanderie = réserveDAbord ? 11 : 10, réserve = réserveDAbord ? 10 : 11;
        const ModèlePlan plan = Plan(objets);
        const IndexParois parois(plan);
        const TronçonsMurs tronçons(plan, parois);
        QList<std::tuple<int, int, double>> pris; // pièce, celle qui le compte, longueur
        for (const PièceSurPièce& r : tronçons.recouvrements(3))
            pris.append({r.pièce, r.sous, r.fin - r.début});
        std::sort(pris.begin(), pris.end());
        QList<std::tuple<int, int, double>> attendus = {{garage, buanderie, 250.0}, {buanderie, réserve, 80.0}};
        std::sort(attendus.begin(), attendus.end());
        EXPECT_EQ(pris, attendus);
    }
}

} // namespace essai_pieces_autour
