#pragma once
// La feuille des coefficients U vue par une fenêtre qui doit savoir si elle l'a changée :
// tout passe à la feuille, et chaque texte écrit qui change une cellule est noté. Les fonds
// et la cellule courante, que la fenêtre déplace en cherchant, et un recalcul du bloc (qui
// suit les textes) ne comptent pas comme un changement.

#include "components/port_feuille_u.h"

class FeuilleSuivie : public PortFeuilleU {
public:
    explicit FeuilleSuivie(PortFeuilleU& feuille) : m_feuille(feuille) {}

    // Une cellule a-t-elle changé depuis le dernier `oublie` ?
    bool écrite() const { return m_écrite; }
    void oublie() { m_écrite = false; }

    int ligneCourante() const override { return m_feuille.ligneCourante(); }
    int ligneGrille() const override { return m_feuille.ligneGrille(); }
    bool ligneÉditable(int ligne) const override { return m_feuille.ligneÉditable(ligne); }
    QString texte(int ligne, ChampFeuilleU champ) const override { return m_feuille.texte(ligne, champ); }
    void fixeTexte(int ligne, ChampFeuilleU champ, const QString& texte) override
    {
        m_écrite = m_écrite || texte != m_feuille.texte(ligne, champ);
        m_feuille.fixeTexte(ligne, champ, texte);
    }
    void marqueSaisie(int ligne, ChampFeuilleU champ) override { m_feuille.marqueSaisie(ligne, champ); }
    void marqueCalculée(int ligne, ChampFeuilleU champ) override { m_feuille.marqueCalculée(ligne, champ); }
    void fixeCelluleCourante(int ligne, ChampFeuilleU champ) override { m_feuille.fixeCelluleCourante(ligne, champ); }
    void recalculeBloc() override { m_feuille.recalculeBloc(); }
    std::unique_ptr<État> garde() const override { return m_feuille.garde(); }
    void remet(const État& état) override { m_feuille.remet(état); }

private:
    PortFeuilleU& m_feuille;
    bool m_écrite = false;
};
