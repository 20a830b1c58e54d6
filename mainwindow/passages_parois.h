#pragma once
// Ce que la feuille des coefficients U demande à l'étude par la coquille : après
// l'enregistrement de la bibliothèque générale, les listes de parois du projet refaites des
// types choisis que la feuille a écrits (les types du dessin, gardés, ajoutés ou changés) ;
// la bibliothèque du projet montrée dans la feuille (à l'ouverture en mode « projet », et
// pour les marques de la bibliothèque générale), et à la fermeture en mode « projet », toute
// la feuille transférée au projet ; dans l'un et l'autre cas, les types remplacés renommés
// dans le plan ;
// l'altitude du site de l'étude, pour la fenêtre de condensation. Les listes et le site
// vivent dans la part des déperditions (heatloss/), que la feuille (walls/) ne peut pas
// atteindre elle-même.

#include "walls/services_feuille_u.h"

#include <QString>

#include <functional>

class Etude;
class Messages;

class PassagesParoisÉtude : public PassagesFeuilleU {
public:
    PassagesParoisÉtude(Etude& étude, Messages& messages);

    // Ce qui suit le remplacement de types du projet par ceux de la bibliothèque, quand le
    // plan les nomme de nouveau (le recalcul des pièces par la fenêtre principale).
    void brancheTypesRemplacés(std::function<void()> suite) { m_typesRemplacés = std::move(suite); }

    // Les deux passages de la feuille au projet ; un type du projet qu'ils remplacent par
    // celui de même nom est renommé dans tout le plan (murs, baies, planchers et plafonds des
    // pièces), puis `brancheTypesRemplacés` suit.
    void rechargeListesProjet(const QString& chemin) override;
    void transfèreVersProjet(FeuilleU& feuille) override;
    bool litBibliothèqueProjet(FeuilleU& feuille) override;
    qint16 altitudeSite() const override;

private:
    void suitLesTypesRemplacés();

    Etude& m_étude;
    Messages& m_messages;
    std::function<void()> m_typesRemplacés;
};
