// Ce qu'un geste fait passer de baies d'une pièce à une autre, d'un relevé au suivant : une
// pièce tracée devant une baie la prend à une autre sans un mot, une pièce effacée la rend
// de même ; seul ce qui passe autrement (vers une autre pièce qui était là, ou devant
// aucune pièce) se dit, et ce qui est dit est vrai : le nombre qui passe ainsi, et où.

#include "core/enregistrement_paroi.h"
#include "heatloss/baies_comptees.h"
#include "heatloss/cotes_pres_des_murs.h"

#include <gtest/gtest.h>

namespace essai_baies_passees_releves {

namespace {

const QString Fenêtre = QStringLiteral("Fenêtre PVC, (1.40 W/m².K)");
constexpr int Mur = 3;
// Les pièces : le séjour et la chambre étaient là et y restent ; l'entrée est tracée par le
// geste (absente du relevé d'avant) ; le bureau est effacé par le geste.
constexpr int Séjour = 7, Chambre = 8, Entrée = 9, Bureau = 10;

// Un relevé : les fenêtres de chaque pièce sur le mur 3, qui en porte `fenêtres`.
RelevéBaies Relevé(int fenêtres, const QList<std::pair<int, double>>& pièces)
{
    RelevéBaies r;
    r.fait = true;
    PartieParoi p;
    p.cellules = {Fenêtre, QString::number(fenêtres)};
    r.murs.insert(Mur, {1000, QList<PartieParoi>{p}});
    const QHash<int, QString> noms = {{Séjour, QStringLiteral("Séjour-cuisine")},
                                      {Chambre, QStringLiteral("Chambre")},
                                      {Entrée, QStringLiteral("Entrée")},
                                      {Bureau, QStringLiteral("Bureau")}};
    for (const auto& [pièce, n] : pièces) {
        RelevéBaies::Pièce& e = r.pièces[pièce];
        e.nom = noms.value(pièce);
        e.parMur[Mur];
        if (n > 0)
            e.parMur[Mur][Fenêtre] = n;
    }
    return r;
}

} // namespace

TEST(BaiesPasséesRelevés, CeQuUnePièceTracéeOuEffacéePrendOuRendNeSeDitPas)
{
    const QString du = TextesPertes::DuMur(Mur, QStringLiteral("10.00"));
    const auto une = [](double n) { return QStringList{TextesPertes::NombreDeBaies(n, Fenêtre)}; };
    const QString laChambre = TextesPertes::LaPièce(QStringLiteral("Chambre"));
    const QString leSéjour = TextesPertes::LaPièce(QStringLiteral("Séjour-cuisine"));
    struct Cas {
        const char* quoi;
        RelevéBaies avant, après;
        QStringList dits;
    };
    const QList<Cas> cas = {
        {"l'entrée tracée prend la fenêtre du séjour",
         Relevé(1, {{Séjour, 1}, {Chambre, 0}}),
         Relevé(1, {{Séjour, 0}, {Chambre, 0}, {Entrée, 1}}),
         {}},
        {"le bureau effacé rend sa fenêtre au séjour",
         Relevé(1, {{Séjour, 0}, {Bureau, 1}}),
         Relevé(1, {{Séjour, 1}}),
         {}},
        {"l'entrée tracée prend une des deux fenêtres du séjour, l'autre n'est plus devant aucune pièce",
         Relevé(2, {{Séjour, 2}}),
         Relevé(2, {{Séjour, 0}, {Entrée, 1}}),
         {TextesPertes::BaiesPerdues(QStringLiteral("Séjour-cuisine"), une(1), 1, du, {})}},
        {"le bureau effacé rend une fenêtre, l'autre vient de devant aucune pièce",
         Relevé(2, {{Séjour, 0}, {Bureau, 1}}),
         Relevé(2, {{Séjour, 2}}),
         {TextesPertes::BaiesGagnées(QStringLiteral("Séjour-cuisine"), une(1), 1, du, {})}},
        {"la chambre, qui était là, prend la fenêtre du séjour : l'une et l'autre l'apprennent",
         Relevé(1, {{Séjour, 1}, {Chambre, 0}}),
         Relevé(1, {{Séjour, 0}, {Chambre, 1}}),
         {TextesPertes::BaiesGagnées(QStringLiteral("Chambre"), une(1), 1, du, {leSéjour}),
          TextesPertes::BaiesPerdues(QStringLiteral("Séjour-cuisine"), une(1), 1, du, {laChambre})}},
    };
    // Le bureau, effacé, n'a plus d'indice ; les autres gardent le leur.
    const auto indice = [](int k) { return k == Bureau ? -1 : k; };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        EXPECT_EQ(BaiesPassées(c.avant, c.après, indice), c.dits);
    }
    EXPECT_TRUE(TextesPertes::BaiesPerdues(QStringLiteral("Séjour-cuisine"), une(1), 1, du, {})
                    .endsWith(QStringLiteral("elle n'est devant aucune pièce et ne compte dans la perte d'aucune.")));
}

} // namespace essai_baies_passees_releves
