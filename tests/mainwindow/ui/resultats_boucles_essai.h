#pragma once
// Le calcul des boucles lancé comme on le lance, par le bouton de la barre d'outils de la
// vraie fenêtre principale, et ce que sa fenêtre des résultats montre : chaque onglet
// ouvert tour à tour, sa légende et sa grille. Et un tube de boucle tracé comme on le trace.

#include "fenetre_canevas_essai.h"
#include "mene_dialogues.h"

#include "core/ui/vue_grille.h"
#include "editor/barre_outils.h"
#include "floorheating/feuille_boucle.h"
#include "floorheating/ui/frm_calculs_boucles.h"

#include <QApplication>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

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

} // namespace essaiBoucles
