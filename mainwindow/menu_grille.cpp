// Le menu du clic droit de la grille des propriétés : ses actions agissent sur la pièce que
// la grille montrait quand on l'a ouvert, bien que ce clic droit annule, comme Échap, la
// commande en cours et le choix de l'objet.

#include "mainwindow/fenetre_principale.h"

#include "core/genres_objets.h"
#include "core/grille.h"
#include "core/plan_model.h"
#include "heatloss/moteur_deperditions.h"
#include "mainwindow/etude.h"

#include <utility>

void FenêtrePrincipale::FlexGrid1_ClicDroit()
{
    m_pièceDuMenu = PièceMontréeDansLaGrille();
    éditeur.FlexGrid1_ClicDroit();
}

void FenêtrePrincipale::MenuGrilleFermé()
{
    // Refermé sans choix, le menu laisse la grille montrer la pièce, comme après un choix :
    // le clic droit qui l'a ouvert avait vidé la grille.
    const int k = std::exchange(m_pièceDuMenu, std::nullopt).value_or(0);
    const ModèlePlan& plan = étude.plan;
    if (k > 0 && plan.estObjet(k) && plan.ObjetType.at(k).texte() == TypesObjets::Surface
        && PièceMontréeDansLaGrille() != k)
        éditeur.choisitPièce(k);
}

int FenêtrePrincipale::PièceMontréeDansLaGrille() const
{
    const ModèlePlan& plan = étude.plan;
    const int k = plan.ObjetSélectionné;
    if (!plan.estObjet(k) || plan.ObjetType.at(k).texte() != TypesObjets::Surface)
        return 0;
    const Grille& g = étude.FeuillePropriétés;
    return g.texte(1, 0) == LibellesProprietes::Nom ? k : 0;
}

void FenêtrePrincipale::SurLaPièceDuMenu(const std::function<void()>& action)
{
    const int k = m_pièceDuMenu.value_or(PièceMontréeDansLaGrille());
    const auto estPièce = [this](int i) {
        return i > 0 && étude.plan.estObjet(i) && étude.plan.ObjetType.at(i).texte() == TypesObjets::Surface;
    };
    if (estPièce(k))
        éditeur.choisitPièce(k);
    action();
    if (estPièce(k))
        éditeur.choisitPièce(k);
}
