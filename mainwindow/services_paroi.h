#pragma once
// Ce que le dialogue des parois demande à la fenêtre principale et à l'étude : les
// messages, la hauteur sous plafond et les Tau des murs nouveaux du paramétrage, la
// feuille des coefficients U (ouverte par la fenêtre Qt), le recalcul de toutes les
// pièces, le trait redessiné, le bouton « Propriétés » et la barre des parties cachés, la
// boîte d'aide, et la marque du point du mur que décrit une boîte de hauteur, sur le
// canevas, et la bibliothèque des ponts thermiques (ouverte par la fenêtre Qt).

#include "identification/etat_paroi.h"

#include <functional>

class FenêtrePrincipale;

class ServicesParoiFenêtre : public ServicesParoi {
public:
    explicit ServicesParoiFenêtre(FenêtrePrincipale& fenêtre);

    // La fenêtre Qt ouvre la feuille des coefficients U.
    void brancheBibliothèque(std::function<void(ModeBibliothèque)> ouvre) { m_bibliothèque = std::move(ouvre); }
    // La fenêtre Qt ouvre la bibliothèque des ponts thermiques.
    void branchePontsThermiques(std::function<QString()> choisit) { m_pontsThermiques = std::move(choisit); }

    Messages& messages() override;
    QString défautHauteurPlafond() const override;
    QString défautTau(const QString& nature) const override;
    void montreBibliothèque(ModeBibliothèque mode) override;
    void recalculeToutesPièces() override;
    void SélectionTrait(int k) override;
    void cacheCommandesParoi() override;
    void montreAideParoi(int k) override;
    void marquePointParoi(int k, int boîte) override;
    QString choisitPontThermique() override;

private:
    FenêtrePrincipale& m_fenêtre;
    std::function<void(ModeBibliothèque)> m_bibliothèque;
    std::function<QString()> m_pontsThermiques;
};
