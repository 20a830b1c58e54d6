#pragma once
// Ce que la feuille des coefficients U demande à l'étude par la coquille : après
// l'enregistrement de la bibliothèque générale, les listes de parois du projet refaites de
// ses types choisis ; à la fermeture en mode « projet », toute la feuille transférée au
// projet ; l'altitude du site de l'étude, pour la fenêtre de condensation. Les listes et le
// site vivent dans la part des déperditions (heatloss/), que la feuille (walls/) ne peut pas
// atteindre elle-même.

#include "walls/services_feuille_u.h"

#include <QString>

class Etude;
class Messages;

class PassagesParoisÉtude : public PassagesFeuilleU {
public:
    PassagesParoisÉtude(Etude& étude, Messages& messages, QString cheminBibliothèque);

    void rechargeListesProjet() override;
    void transfèreVersProjet(FeuilleU& feuille) override;
    qint16 altitudeSite() const override;

private:
    Etude& m_étude;
    Messages& m_messages;
    QString m_chemin;
};
