#pragma once
// La feuille des coefficients U donnée au catalogue des composants et aux sélecteurs de
// résistances (`PortFeuilleU`) : leurs lectures et écritures vont à la `FeuilleU`, le
// recalcul à `CalculCoefUParoi`. Après chaque écriture et chaque recalcul, `changée` (quand
// il est donné) le dit à la fenêtre de la feuille, qui se redessine derrière le sélecteur
// encore ouvert.

#include "components/port_feuille_u.h"

#include <functional>

class FeuilleU;
struct ServicesFeuilleU;

class PortFeuilleUParois : public PortFeuilleU {
public:
    PortFeuilleUParois(FeuilleU& feuille, ServicesFeuilleU& services, std::function<void()> changée = {})
        : m_feuille(feuille), m_services(services), m_changée(std::move(changée))
    {
    }

    int ligneCourante() const override;
    int ligneGrille() const override;
    bool ligneÉditable(int ligne) const override;
    QString texte(int ligne, ChampFeuilleU champ) const override;
    void fixeTexte(int ligne, ChampFeuilleU champ, const QString& texte) override;
    void marqueSaisie(int ligne, ChampFeuilleU champ) override;
    void marqueCalculée(int ligne, ChampFeuilleU champ) override;
    void fixeCelluleCourante(int ligne, ChampFeuilleU champ) override;
    void recalculeBloc() override;
    // La feuille entière, copiée ; remise, la fenêtre de la feuille se redessine.
    std::unique_ptr<État> garde() const override;
    void remet(const État& état) override;

private:
    void signaleChangement();

    FeuilleU& m_feuille;
    ServicesFeuilleU& m_services;
    std::function<void()> m_changée;
};
