#pragma once
// Le bloc de fenêtre de la feuille des coefficients U donné à la saisie des fenêtres et aux
// bibliothèques des parties de fenêtre (`PortBlocFenêtre`) : leurs lectures et écritures
// vont à la `FeuilleU`, le recalcul à `CalculCoefUParoi`.

#include "openings/port_bloc_fenetre.h"

class FeuilleU;
struct ServicesFeuilleU;

class PortBlocFenêtreParois : public PortBlocFenêtre {
public:
    PortBlocFenêtreParois(FeuilleU& feuille, ServicesFeuilleU& services) : m_feuille(feuille), m_services(services) {}

    int ligneCourante() const override;
    QString texte(int ligne, int colonne) const override;
    void fixeTexte(int ligne, int colonne, const QString& texte) override;
    // Chaque cellule prend le texte, le fond, l'alignement, la couleur et la graisse de
    // celle qui est `nombre` lignes plus bas ; la feuille perd `nombre` lignes sans
    // descendre sous `LigneCourante` + 1 ; la cellule courante revient sur `LigneCourante`.
    void retireLignes(int ligne, int nombre) override;
    void fixeDessin(bool oui) override;
    void recalculeBloc(int ligne) override;
    // La feuille entière, copiée.
    std::unique_ptr<État> garde() const override;
    void remet(const État& état) override;

private:
    FeuilleU& m_feuille;
    ServicesFeuilleU& m_services;
};
