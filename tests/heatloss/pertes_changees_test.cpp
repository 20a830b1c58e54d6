// Ce qu'un geste sur une pièce fait à la perte des autres, d'un relevé des pièces au suivant :
// effacée ou mise à une autre température, elle change la perte de ses voisines, et chacune
// l'apprend avec ses deux pertes ; tracer une pièce, ou un geste qui ne change aucune perte,
// ne dit rien ; la pièce du geste, et celle qu'un autre texte nomme déjà avec ses deux pertes,
// ne sont pas nommées ; une perte qui n'est pas écrite ne se compare pas.

#include "heatloss/pertes_changees.h"

#include <gtest/gtest.h>

namespace essai_pertes_changees {

namespace {

// Les pièces du relevé : leur indice, leur nom ; le garage effacé par certains gestes.
constexpr int Séjour = 7, SalleDeBains = 8, Garage = 9, Buanderie = 10, Chambre = 11;

struct État {
    int pièce;
    QString total, température;
};

RelevéBaies Relevé(const QList<État>& pièces)
{
    const QHash<int, QString> noms = {{Séjour, QStringLiteral("Séjour")},
                                      {SalleDeBains, QStringLiteral("Salle de bains")},
                                      {Garage, QStringLiteral("Garage")},
                                      {Buanderie, QStringLiteral("Buanderie")},
                                      {Chambre, QStringLiteral("Chambre")}};
    RelevéBaies r;
    r.fait = true;
    for (const État& e : pièces) {
        RelevéBaies::Pièce& p = r.pièces[e.pièce];
        p.nom = noms.value(e.pièce);
        p.total = e.total;
        p.température = e.température;
    }
    return r;
}

const QString W1832 = QStringLiteral("1\u00A0832"), W1794 = QStringLiteral("1\u00A0794");

} // namespace

TEST(PertesChangées, ChaquePièceDontLaPerteChangeParLeGesteEstNommée)
{
    using TextesPertes::PerteChangée;
    const QString séjour = QStringLiteral("Séjour"), sdb = QStringLiteral("Salle de bains");
    struct Cas {
        const char* quoi;
        RelevéBaies avant, après;
        QSet<int> déjàDites;
        QStringList dits;
    };
    const QList<Cas> cas = {
        {"la buanderie à 20 °C : la salle de bains l'apprend, pas la buanderie",
         Relevé({{SalleDeBains, "738", "22"}, {Buanderie, "273", "16"}, {Séjour, W1832, "20"}}),
         Relevé({{SalleDeBains, "661", "22"}, {Buanderie, "396", "20"}, {Séjour, W1832, "20"}}),
         {},
         {PerteChangée(sdb, "738", "661", {}, {{QStringLiteral("Buanderie"), "16", "20"}})}},
        {"le garage effacé : la salle de bains, déjà nommée avec ses deux pertes, ne l'est pas deux fois",
         Relevé({{SalleDeBains, "738", "22"}, {Garage, "1\u00A0020", "12"}, {Buanderie, "273", "16"}}),
         Relevé({{SalleDeBains, "660", "22"}, {Buanderie, "176", "16"}}),
         {SalleDeBains},
         {PerteChangée(QStringLiteral("Buanderie"), "273", "176", {QStringLiteral("Garage")}, {})}},
        {"la chambre tracée : un dessin ordinaire ne dit rien, même si la perte du séjour change",
         Relevé({{Séjour, W1794, "20"}}),
         Relevé({{Séjour, W1832, "20"}, {Chambre, "650", "18"}}),
         {},
         {}},
        {"le site changé : toutes les pertes changent, aucune pièce n'est effacée ni changée",
         Relevé({{Séjour, W1832, "20"}, {SalleDeBains, "738", "22"}}),
         Relevé({{Séjour, W1794, "20"}, {SalleDeBains, "700", "22"}}),
         {},
         {}},
        {"la chambre effacée : le séjour l'apprend ; une pièce dont la perte n'est plus écrite ne se compare pas",
         Relevé({{Séjour, W1832, "20"}, {SalleDeBains, "738", "22"}, {Chambre, "650", "18"}}),
         Relevé({{Séjour, W1794, "20"}, {SalleDeBains, "", "22"}}),
         {},
         {PerteChangée(séjour, W1832, W1794, {QStringLiteral("Chambre")}, {})}},
        {"une température retapée à l'identique, et des pertes inchangées : rien",
         Relevé({{Séjour, W1832, "20"}, {SalleDeBains, "738", "22"}}),
         Relevé({{Séjour, W1832, " 20"}, {SalleDeBains, "738", "22"}}),
         {},
         {}},
    };
    // Le garage et la chambre, effacés, n'ont plus d'indice ; les autres gardent le leur.
    const auto indice = [](int k) { return k == Garage || k == Chambre ? -1 : k; };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        EXPECT_EQ(PertesChangées(c.avant, c.après, indice, c.déjàDites), c.dits);
    }
}

// Les textes : une pièce effacée, plusieurs, une température changée, l'un et l'autre.
TEST(PertesChangées, LesTextesDisentLesDeuxPertesEtLeGeste)
{
    using TextesPertes::PerteChangée;
    const QString sdb = QStringLiteral("Salle de bains");
    EXPECT_EQ(PerteChangée(sdb, "738", "816", {QStringLiteral("Buanderie")}, {}),
              QStringLiteral("La pièce « Salle de bains » perd maintenant 816 W au lieu de 738 W, depuis l'effacement de "
                             "la pièce « Buanderie » ; sa feuille dit ce qui compte maintenant."));
    EXPECT_EQ(PerteChangée(sdb, "738", "900", {QStringLiteral("Buanderie"), QStringLiteral("Garage"), QStringLiteral("WC")},
                           {}),
              QStringLiteral("La pièce « Salle de bains » perd maintenant 900 W au lieu de 738 W, depuis l'effacement des "
                             "pièces « Buanderie », « Garage » et « WC » ; sa feuille dit ce qui compte maintenant."));
    EXPECT_EQ(PerteChangée(sdb, "738", "661", {QStringLiteral("Garage")}, {{QStringLiteral("Buanderie"), "16", "20"}}),
              QStringLiteral("La pièce « Salle de bains » perd maintenant 661 W au lieu de 738 W, depuis l'effacement de "
                             "la pièce « Garage » et depuis que la pièce « Buanderie » est à 20 °C au lieu de 16 °C ; sa "
                             "feuille dit ce qui compte maintenant."));
}

} // namespace essai_pertes_changees
