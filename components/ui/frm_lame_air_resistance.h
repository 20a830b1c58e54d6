#pragma once
// Le panneau des lames d'air (`Frm_LameAirRésistance`) : sans bordure, posé par le catalogue
// des composants sur la partie droite de sa fenêtre quand on clique un nœud « Lame d'air ».
// L'épaisseur, les trois résistances (flux ascendant, horizontal, descendant), la
// ventilation, « Valider » et un texte d'aide. Toute la logique est dans
// `LameAirRésistance`, que le catalogue possède.

#include <QFrame>

#include <array>

class LameAirRésistance;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// Texte d'aide du panneau.
QString TexteAideLameAir();

class Frm_LameAirResistance : public QFrame {
    Q_OBJECT
public:
    // `hauteurCatalogue` : hauteur de la fenêtre du catalogue ; `largeurMax` : largeur dont le
    // panneau dispose, en twips.
    Frm_LameAirResistance(LameAirRésistance& lame, int hauteurCatalogue, int largeurMax, QWidget* parent = nullptr);

    QLineEdit* épaisseur() const { return m_text1[3]; }
    QLineEdit* résultat(int i) const { return m_text1.at(std::size_t(i)); }
    QRadioButton* option(int i) const { return m_option1.at(std::size_t(i)); }
    QPushButton* boutonValider() const { return m_command1; }
    // Remet les cases au texte de la logique.
    void actualise();
    // La logique va disparaître : le panneau ne s'en sert plus.
    void détache() { m_lame = nullptr; }

signals:
    void valide();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    LameAirRésistance* m_lame;
    bool m_texteAjusté = false;
    std::array<QLabel*, 4> m_label1{};
    std::array<QLineEdit*, 4> m_text1{};
    std::array<QRadioButton*, 3> m_option1{};
    QLabel* m_label2 = nullptr;
    QPushButton* m_command1 = nullptr;
    QPlainTextEdit* m_text2 = nullptr;
};
