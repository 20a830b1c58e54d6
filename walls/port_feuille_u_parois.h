#pragma once
// La feuille des coefficients U donnée au catalogue des composants et aux sélecteurs de
// résistances (`PortFeuilleU`) : leurs lectures et écritures vont à la `FeuilleU`, le
// recalcul à `CalculCoefUParoi`.

#include "components/port_feuille_u.h"

class FeuilleU;
struct ServicesFeuilleU;

class PortFeuilleUParois : public PortFeuilleU {
public:
    PortFeuilleUParois(FeuilleU& feuille, ServicesFeuilleU& services) : m_feuille(feuille), m_services(services) {}

    int ligneCourante() const override;
    int ligneGrille() const override;
    bool ligneÉditable(int ligne) const override;
    QString texte(int ligne, ChampFeuilleU champ) const override;
    void fixeTexte(int ligne, ChampFeuilleU champ, const QString& texte) override;
    void marqueSaisie(int ligne, ChampFeuilleU champ) override;
    void marqueCalculée(int ligne, ChampFeuilleU champ) override;
    void fixeCelluleCourante(int ligne, ChampFeuilleU champ) override;
    void recalculeBloc() override;

private:
    FeuilleU& m_feuille;
    ServicesFeuilleU& m_services;
};
