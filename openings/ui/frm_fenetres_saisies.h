#pragma once
// La saisie des dimensions d'une fenêtre ou d'une porte-fenêtre (`Frm_FenêtresSaisies`) :
// huit cases de saisie, les cases calculées, la surface d'ouvrant, les cases de l'allège et
// de l'imposte, le genre de baie, la couleur de la menuiserie et le schéma à l'échelle. La
// logique est `SaisieFenêtre` (openings/saisie_fenetre.h) ; « Valider » remplit le bloc de
// la feuille des coefficients U et ferme la fenêtre.
//
// Échap et la case de fermeture font la même chose : une dimension tapée et pas encore
// validée n'est pas prise, et la feuille des coefficients U est remise telle qu'elle était à
// l'ouverture (les libellés de l'allège et de l'imposte que les cases à cocher y écrivent
// compris) ; rien n'est gardé dans « FenêtreSaisieValeurs.txt ».
//
// La liste « Couleur de la menuiserie » se mène au clavier comme les autres listes
// (core/ui/liste_au_clavier.h) : les lettres y cherchent sans rien choisir, seuls Entrée,
// Tab ou un clic choisissent, Échap rend la couleur d'avant.

#include <QDialog>
#include <QList>

#include <memory>

#include "openings/port_bloc_fenetre.h"

class Messages;
class SaisieFenêtre;
struct MémoireSaisieFenêtre;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class Frm_FenetresSaisies : public QDialog {
    Q_OBJECT
public:
    Frm_FenetresSaisies(PortBlocFenêtre& bloc, Messages& messages, MémoireSaisieFenêtre& mémoire,
                        const QString& cheminValeurs, const QString& cheminTampon, QWidget* parent = nullptr);
    ~Frm_FenetresSaisies() override;

    SaisieFenêtre& logique() { return *m_saisie; }
    // Contrôles, pour les essais.
    QLineEdit* caseSaisie(int i) const { return m_saisies.at(i); }
    QLineEdit* caseCalculée(int i) const { return m_calculées.at(i); }
    QLineEdit* ouvrant() const { return m_ouvrant; }
    QRadioButton* genre(int i) const { return i == 0 ? m_fenêtre : m_porteFenêtre; }
    QCheckBox* allègePleine() const { return m_check1; }
    QCheckBox* impostePleine() const { return m_check2; }
    QCheckBox* imposteOuvrante() const { return m_check3; }
    QComboBox* couleur() const { return m_combo1; }
    QPushButton* valider() const { return m_valider; }
    QLabel* schéma() const { return m_tableau; }

    void reject() override;

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void construit();
    // Les cases de saisie et la surface d'ouvrant liées à la règle des saisies.
    void relieNombres();
    void montre();
    void dessine();

    PortBlocFenêtre& m_bloc;
    // La feuille telle qu'elle était à l'ouverture.
    std::unique_ptr<PortBlocFenêtre::État> m_avant;
    std::unique_ptr<SaisieFenêtre> m_saisie;
    Messages& m_messages;
    QList<QLineEdit*> m_saisies;          // `Text1(0)` à `Text1(7)`
    QList<QLabel*> m_libellésSaisie;
    QList<QLineEdit*> m_calculées;        // `Text1(8)` à `Text1(17)`
    QList<QLabel*> m_libellésCalculés;
    QLineEdit* m_ouvrant = nullptr;
    QCheckBox* m_check1 = nullptr;
    QCheckBox* m_check2 = nullptr;
    QCheckBox* m_check3 = nullptr;
    QCheckBox* m_check4 = nullptr;
    QRadioButton* m_fenêtre = nullptr;
    QRadioButton* m_porteFenêtre = nullptr;
    QComboBox* m_combo1 = nullptr;
    QPushButton* m_valider = nullptr;
    QLabel* m_tableau = nullptr;
};
