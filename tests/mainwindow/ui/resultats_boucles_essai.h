#pragma once
// Le calcul des boucles lancé comme on le lance, par le bouton de la barre d'outils de la
// vraie fenêtre principale, et ce que sa fenêtre des résultats montre : chaque onglet
// ouvert tour à tour, sa légende et sa grille. Et un tube de boucle tracé comme on le trace,
// nommé dans son dialogue, ou effacé comme on l'efface ; le dessin d'une étude de plancher
// chauffant tel que le programme l'écrit, pour qu'il s'ouvre.

#include "fenetre_canevas_essai.h"
#include "mene_dialogues.h"
#include "murs_exterieurs_essai.h"

#include "core/nombres.h"
#include "core/ui/vue_grille.h"
#include "editor/barre_outils.h"
#include "floorheating/feuille_boucle.h"
#include "floorheating/recapitulation.h"
#include "floorheating/ui/frm_calculs_boucles.h"
#include "heatloss/feuille_deperditions.h"
#include "mainwindow/fichier_dessin.h"

#include <QApplication>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace essaiBoucles {

// Ce que la fenêtre des résultats montre : la légende et la grille de chaque onglet, et les
// boucles que le calcul a résolues.
struct RésultatsMontrés {
    QStringList onglets;
    QList<Grille> feuilles; // les boucles, puis la récapitulation
    QList<bool> résolues;
    const Grille& récapitulation() const { return feuilles.last(); }
    // La feuille de la première boucle dont `pièce` est la pièce principale.
    const Grille* boucle(const QString& pièce) const
    {
        for (int i = 0; i + 1 < feuilles.size(); ++i)
            if (feuilles[i].texte(FeuilleBoucle::LigneDésignation, FeuilleBoucle::ColonneValeur) == pièce)
                return &feuilles[i];
        return nullptr;
    }
};

// Les chiffres d'une feuille de boucle, sans les noms : l'en-tête (valeurs des deux
// moitiés) et chaque tronçon ; sans `avecNuméro`, pas le numéro « n°Collecteur.n°Boucle »,
// qui suit l'ordre du tracé.
inline QStringList ChiffresDeLaFeuille(const Grille& f, bool avecNuméro = true)
{
    using namespace FeuilleBoucle;
    QStringList c;
    for (int l = LigneDépart; l <= LigneDéficit; ++l) {
        if (l != LigneDésignation && (avecNuméro || l != LigneNuméro))
            c << f.texte(l, ColonneValeur);
        c << f.texte(l, ColonneValeurDroite);
    }
    for (int l = PremierTronçon; l <= DernierTronçon(f); ++l)
        for (int col = ColTa; col <= ColSortie; ++col)
            c << f.texte(l, col);
    return c;
}

// Le pas d'une pièce, refait depuis les feuilles que la fenêtre montre, pour les essais qui
// ne regardent que la forme de ce qui est dit sous le total (les chiffres de ce pas se font à
// la main dans remise_boucles_test.cpp et boucles_eau_et_pieces_chauffees_test.cpp) :
// - la pièce qui fixe la température de départ `départ` (ses boucles à 300 kg/h) : ce qu'un
//   degré de plus au départ lui donne vers le haut, tronçon par tronçon, 1.163 × débit ×
//   (1 − r) × s, r = (sortie − Teq) / (entrée − Teq) de chaque tronçon, le degré arrivant à un
//   tronçon multiplié par les r de ceux d'avant ;
// - une autre : pour chacune de ses boucles dont le débit a baissé sous les 300 kg/h, 1.163
//   × 1 kg/h × (départ − sortie de son dernier tronçon) × Qh de la boucle dans la pièce / Qt
//   de la boucle.
struct PasMontré {
    double watts = 0;
    bool départ = false;
};
inline PasMontré PasRefaitDesFeuilles(const RésultatsMontrés& r, const QString& pièce, const QString& départ)
{
    using namespace FeuilleBoucle;
    PasMontré pas{0, pièce == départ};
    for (int i = 0; i + 1 < r.feuilles.size(); ++i) {
        const Grille& f = r.feuilles[i];
        if (!r.résolues.value(i) || f.texte(LigneDésignation, ColonneValeur) != pièce)
            continue;
        const double débit = NombreCase(f, LigneDébit, ColonneValeurDroite);
        double qh = 0, montée = 1;
        for (int l = PremierTronçon; l <= DernierTronçon(f); ++l) {
            const bool dedans = f.texte(l, ColPièce) == pièce;
            qh += dedans ? NombreCase(f, l, ColÉmHaute) : 0;
            const double et = NombreCase(f, l, ColÉmTotale), entrée = NombreCase(f, l, ColEntrée),
                         sortie = NombreCase(f, l, ColSortie);
            if (et == 0 || entrée == sortie)
                continue;
            const double s = NombreCase(f, l, ColÉmHaute) / et;
            const double Teq = NombreCase(f, l, ColTa) * s + (1 - s) * NombreCase(f, l, ColTaSous);
            const double rl = (sortie - Teq) / (entrée - Teq);
            if (pas.départ && dedans)
                pas.watts += 1.163 * débit * (1 - rl) * s * montée;
            montée *= rl;
        }
        if (!pas.départ && débit < 300)
            pas.watts += 1.163 * (NombreCase(f, LigneDépart, ColonneValeur) - NombreCase(f, DernierTronçon(f), ColSortie))
                * qh / NombreCase(f, LigneÉmissionTotale, ColonneValeurDroite);
    }
    return pas;
}

// La pièce qui fixe la température de départ, telle que la récapitulation la nomme sous le
// tableau des boucles.
inline QString PièceDuDépart(const Grille& g)
{
    for (int l : LignesRemarquesRécapitulation(g)) {
        const QString t = g.texte(l, 0);
        const qsizetype i = t.indexOf(QStringLiteral("fixée par la pièce « "));
        if (t.startsWith(QStringLiteral("Température de départ")) && i >= 0) {
            const qsizetype début = i + QStringLiteral("fixée par la pièce « ").size();
            return t.mid(début, t.indexOf(QStringLiteral(" »"), début) - début);
        }
    }
    return {};
}

// Ce que la récapitulation doit dire, sous le total des pièces, de celles à qui les boucles
// donnent moins que leurs déperditions, refait depuis ses cases et les feuilles : chaque
// vrai manque seul, puis, en une phrase, les pièces à qui il manque moins qu'un kg/h d'eau de
// plus ne leur donnerait, avec leurs watts et l'étendue de ces pas, et en une autre la pièce
// qui fixe la température de départ, quand il lui manque moins qu'un degré de plus au départ
// ne lui donnerait. (Sans boucle restée au débit le plus bas.)
inline QStringList ManquesAttendus(const RésultatsMontrés& r)
{
    const Grille& g = r.récapitulation();
    const int T = LigneTotalPièces(g);
    const QString départ = PièceDuDépart(g);
    QStringList seuls, auKgPrès, plus;
    QString auDegréPrès;
    double pasMin = 1e9, pasMax = 0;
    bool plusieurs = false;
    for (int l = Récapitulation::PremièrePièce; l < T; ++l) {
        if (PièceSansBoucleCalculée(g, l) || PièceSansBoucleLigne(g, l) || g.texte(l, 4).trimmed().isEmpty())
            continue;
        const double pertes = NombreCase(g, l, 4), reçus = NombreCase(g, l, 5);
        const PasMontré pas = PasRefaitDesFeuilles(r, g.texte(l, 1), départ);
        const QString manque = TexteMasque(pertes - reçus, "###,##0");
        // Une pièce qui reçoit plus que ses déperditions, ou dont une boucle est restée au
        // débit le plus bas (sa feuille le dit), est nommée dans la phrase des kg/h.
        bool auPlusBas = false;
        for (int i = 0; i + 1 < r.feuilles.size(); ++i)
            auPlusBas = auPlusBas
                || (r.feuilles[i].texte(FeuilleBoucle::LigneDésignation, FeuilleBoucle::ColonneValeur) == g.texte(l, 1)
                    && r.feuilles[i].texte(FeuilleBoucle::LigneRemarques, 0).contains(QStringLiteral("Débit au plus bas")));
        if (reçus - pertes >= 0.5)
            plus << QStringLiteral("« %1 » (%2 W de plus que ses déperditions%3)")
                        .arg(g.texte(l, 1), TexteMasque(reçus - pertes, "###,##0"),
                             auPlusBas ? QStringLiteral(", au débit le plus bas, 10 kg/h") : QString());
        else if (auPlusBas)
            plus << QStringLiteral("« %1 » (au débit le plus bas, 10 kg/h)").arg(g.texte(l, 1));
        if (pertes - reçus < 0.5)
            continue;
        if (pertes - reçus < pas.watts && pas.départ) {
            auDegréPrès = QStringLiteral("À « %1 » (%2 W), qui fixe la température de départ, il manque moins que ce "
                                         "qu'un degré de plus au départ lui donnerait (ici %3 W vers le haut) : la "
                                         "température de départ se cherche de degré en degré, sans jamais donner à "
                                         "cette pièce plus que ce qui lui manque.")
                              .arg(g.texte(l, 1), manque, TexteMasque(pas.watts, "###,##0"));
            continue;
        }
        if (pertes - reçus < pas.watts) {
            auKgPrès << QStringLiteral("« %1 » (%2 W)").arg(g.texte(l, 1), manque);
            pasMin = std::min(pasMin, pas.watts);
            pasMax = std::max(pasMax, pas.watts);
            int boucles = 0;
            for (int i = 0; i + 1 < r.feuilles.size(); ++i)
                boucles += r.résolues.value(i) && r.feuilles[i].texte(FeuilleBoucle::LigneDésignation,
                                                                      FeuilleBoucle::ColonneValeur) == g.texte(l, 1);
            plusieurs = plusieurs || boucles > 1;
            continue;
        }
        seuls << QStringLiteral("« %1 » : les boucles lui donnent %2 W vers le haut (Qh) des %3 W de ses déperditions ; "
                                "%4 W manquent.")
                     .arg(g.texte(l, 1), g.texte(l, 5).isEmpty() ? QStringLiteral("0") : g.texte(l, 5), g.texte(l, 4),
                          manque);
    }
    if (!auKgPrès.isEmpty()) {
        const QString min = TexteMasque(pasMin, "###,##0"), max = TexteMasque(pasMax, "###,##0");
        const QString liste = auKgPrès.size() == 1
            ? auKgPrès[0]
            : auKgPrès.mid(0, auKgPrès.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" et ") + auKgPrès.last();
        const bool une = auKgPrès.size() == 1;
        seuls << QStringLiteral("À %1, il manque moins que ce qu'un kg/h d'eau de plus %2 donnerait (%3 part vers le haut "
                                "des 1.163 W par kelvin de la chute de température %4, ici %5) : le débit se cherche au "
                                "kg/h près, %6.")
                     .arg(liste, une ? QStringLiteral("lui") : QStringLiteral("leur"),
                          une ? QStringLiteral("sa") : QStringLiteral("leur"),
                          une ? (plusieurs ? QStringLiteral("de ses boucles") : QStringLiteral("de sa boucle"))
                              : QStringLiteral("de leurs boucles"),
                          min == max ? min + QStringLiteral(" W") : QStringLiteral("de %1 à %2 W").arg(min, max),
                          plus.isEmpty() ? QStringLiteral("sans jamais donner à une pièce plus que ce qui lui manque")
                                         : QStringLiteral("sans donner à une pièce plus que ce qui lui manque, sauf à ")
                                  + (plus.size() == 1 ? plus[0]
                                                      : plus.mid(0, plus.size() - 1).join(QStringLiteral(", "))
                                             + QStringLiteral(" et ") + plus.last()));
    }
    if (!auDegréPrès.isEmpty())
        seuls << auDegréPrès;
    return seuls;
}

// Le calcul des boucles par la barre d'outils ; chaque onglet montré tour à tour (et, quand
// l'essai le demande, examiné par `examine`, l'onglet montré), puis la fenêtre fermée.
inline RésultatsMontrés CalculeLesBoucles(FenêtreCanevasEssai& f, MèneDialogues& dialogues,
                                          const std::function<void(Frm_CalculsBoucles&, int)>& examine = {})
{
    RésultatsMontrés r;
    dialogues.résultats = [&](Frm_CalculsBoucles& w) {
        for (int i = 0; i < w.onglets()->count(); ++i) {
            w.onglets()->setCurrentIndex(i);
            QApplication::processEvents();
            r.onglets << w.onglets()->tabText(i);
            r.feuilles << *w.vue(i)->grille();
            if (examine)
                examine(w, i);
        }
        r.résolues = w.résultats().résolues;
        w.close();
    };
    const int menés = dialogues.résultatsMenés;
    QToolButton* calcul = f.fenêtre.boutonBarre(BoutonBarre::CalculPlancher);
    EXPECT_TRUE(calcul->isEnabled());
    calcul->click();
    QApplication::processEvents();
    dialogues.résultats = {};
    EXPECT_EQ(dialogues.résultatsMenés, menés + 1);
    return r;
}

// Le dessin d'une étude tel que le programme l'écrit : ce que `pose` met dans son plan, la
// température extérieure corrigée de son site, son paramétrage pris aux valeurs livrées,
// sauf celles que donne `défauts` (ligne, texte du dessin).
inline QByteArray DessinÉtude(const std::function<void(ModèlePlan&)>& pose, const QString& températureExtérieure,
                              const QList<std::pair<int, QString>>& défauts = {})
{
    Etude source;
    ConstruitFeuilleDéperditions(source.déperditions);
    ModèlePlan& plan = source.plan;
    EXPECT_TRUE(plan.RedimensionneVariables().réussi());
    pose(plan);
    for (int c = DispositionPertes::PremièreColonneValeur; c <= 8; ++c)
        source.déperditions.FeuilleDéperditions().fixeTexte(DispositionPertes::LigneTempératureExt, c,
                                                            températureExtérieure);
    const QStringList livrées = {"20", "0.20", "1.00", "0.00", "1.00", "1.00", "75", "Moyenne", "2.50", "5.00", "28"};
    for (int l = 1; l <= livrées.size(); ++l)
        source.paramétrage.FeuilleValeursParDéfaut.fixeTexte(l, 1, livrées.at(l - 1));
    for (const auto& [ligne, texte] : défauts)
        source.paramétrage.FeuilleValeursParDéfaut.fixeTexte(ligne, 1, texte);
    return ÉcritFichierDessin(source);
}

// Un tube tracé par la commande des tubes, son dialogue validé sous le nom `nom`.
inline void TraceLaBoucle(FenêtreCanevasEssai& f, MèneDialogues& dialogues, const QList<QPointF>& points,
                          const QString& nom)
{
    dialogues.tube = [nom](Frm_TubesIdentification& d) {
        Tape(d.nom(), nom);
        QTest::mouseClick(d.valider(), Qt::LeftButton);
    };
    const int avant = dialogues.tubesMenés;
    TraceLeTube(f, points);
    ASSERT_EQ(dialogues.tubesMenés, avant + 1);
    dialogues.tube = {};
}

// Le tube de la boucle cliqué à son point `point`, effacé par Suppr et « Oui ».
inline void EffaceLaBoucle(FenêtreCanevasEssai& f, QPointF point)
{
    const int boucles = int(f.étude.plan.NombreBoucles);
    f.clic(point.x(), point.y());
    f.messages.prévoit(RéponseMessage::Oui);
    f.touche(Qt::Key_Delete);
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(f.étude.plan.NombreBoucles, boucles - 1);
    f.messages.vide();
}

} // namespace essaiBoucles
