#pragma once
// `Frm_Calculb` : le sélecteur du coefficient de réduction b d'une paroi, d'un plancher
// ou d'un plafond, d'après le local qui est de l'autre côté. Il montre la table
// « Coefficients-b.txt » (titres en gras, lignes « d.dd cas ») ; un clic sur une ligne
// de valeur écrit le coefficient dans la case que désigne l'origine et le ferme ; un
// clic sur un titre ou une ligne vide ne fait rien. La table est relue à chaque
// ouverture. Une table trop longue pour l'écran défile dans la grille.

#include "heatloss/coefficients_b.h"

#include <QDialog>
#include <QStringList>

#include <memory>

class Grille;
class Messages;
class QLineEdit;
class VueGrille;
struct DrapeauxTraitement;

class Frm_Calculb : public QDialog {
    Q_OBJECT
public:
    Frm_Calculb(const QStringList& éléments, OrigineCoefficientB origine, CiblesCoefficientB cibles,
                DrapeauxTraitement& drapeaux, Couleur couleurInterface, QWidget* parent = nullptr);
    ~Frm_Calculb() override;

    // Lit la table et montre le sélecteur, modal. Une table absente ou illisible : un
    // message qui la nomme, rien n'est ouvert ni écrit. Vrai quand un coefficient a été
    // choisi.
    static bool ouvre(OrigineCoefficientB origine, const CiblesCoefficientB& cibles, DrapeauxTraitement& drapeaux,
                      Couleur couleurInterface, Messages& messages, QWidget* parent);

    // Contrôles, pour les tests.
    VueGrille* grille() const { return m_grille; }
    QLineEdit* aide() const { return m_text1; }
    const Grille& table() const { return *m_table; }

    // Clic sur une ligne de la grille (`MSHFlexGrid1_Click`).
    void MSHFlexGrid1_Click(int ligne);

private:
    std::unique_ptr<Grille> m_table;
    OrigineCoefficientB m_origine;
    CiblesCoefficientB m_cibles;
    DrapeauxTraitement& m_drapeaux;
    VueGrille* m_grille = nullptr;
    QLineEdit* m_text1 = nullptr;
};
