#pragma once
// La fenêtre du calcul d'une résistance superficielle (`Frm_RésistanceSuperficielle`) :
// sept cases (Tm, hro, e, hr, v, ha, Rs), leurs légendes, la formule et « Valider ». Les
// trois cases que l'on tape (Tm, e, v) sont des boîtes de saisie ; les résultats (hro, hr,
// ha, Rs) sont montrés en texte lisible qu'on ne tape pas. Chaque
// ouverture crée une fenêtre neuve ; « Valider » écrit Rs dans la feuille et la ferme ;
// Échap et la case de fermeture la ferment sans rien écrire, un nombre tapé et pas encore
// validé n'étant pas pris. La logique est `RésistanceSuperficielle`.

#include <QDialog>
#include <QString>

#include <array>
#include <memory>

class Messages;
class PortFeuilleU;
class QLabel;
class QLineEdit;
class QPushButton;
class RésistanceSuperficielle;

// Le titre de la fenêtre.
inline const QString TitreRésistanceSuperficielle = QStringLiteral("Calcul d'une résistance superficielle");

class Frm_ResistanceSuperficielle : public QDialog {
    Q_OBJECT
public:
    Frm_ResistanceSuperficielle(PortFeuilleU& feuille, Messages& messages, QWidget* parent = nullptr);
    ~Frm_ResistanceSuperficielle() override;

    RésistanceSuperficielle& logique() { return *m_logique; }
    // Case de rang i (0 Tm, 1 hro, 2 e, 3 hr, 4 v, 5 ha, 6 Rs).
    QLineEdit* boîte(int i) const { return m_cases.at(std::size_t(i)); }
    QLabel* entête() const { return m_label1; }
    QPushButton* boutonValider() const { return m_command1; }

    void reject() override;

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void actualise();

    std::unique_ptr<RésistanceSuperficielle> m_logique;
    std::array<QLineEdit*, 7> m_cases{}; // TempératureMoyenne, Text1 à Text6
    QLabel* m_label1 = nullptr;
    QPushButton* m_command1 = nullptr;
};
