#pragma once
// La fenêtre des options à valeur (`Frm_UVitrages`) : une colonne de neuf boutons d'option
// dont le texte porte une valeur, un dessin de fenêtre (cadre jaune, vitrages bleus) et un
// texte d'aide. Le clic droit de la feuille des coefficients U la prépare pour le choix de
// la conductivité du sol ou pour l'aide d'une surface de menuiserie ou de vitrage, puis la
// montre ; le choix d'une option écrit sa valeur, cache la fenêtre et fait recalculer le
// bloc. Elle reste chargée quand elle est cachée ; Échap et sa case de fermeture la
// déchargent (`àDécharger`), sans rien écrire ni recalculer.
//
// Au clavier, les flèches passent d'une option à l'autre sans rien choisir ; Entrée ou
// l'espace choisissent l'option qui a le focus, comme un clic.

#include <QDialog>

#include <array>
#include <memory>

class CalculatriceExpression;
class Messages;
class PortFeuilleU;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QWidget;

class Frm_UVitrages : public QDialog {
    Q_OBJECT
public:
    Frm_UVitrages(PortFeuilleU& feuille, Messages& messages, QWidget* parent = nullptr);
    ~Frm_UVitrages() override;

    // Préparations du clic droit de la feuille.
    void prépareConductivitéSol();
    void prépareAideSurfaceMenuiserie();
    void prépareAideSurfaceVitrage();

    bool àDécharger() const { return m_àDécharger; }
    QRadioButton* option(int i) const { return m_option1.at(std::size_t(i)); }
    QLabel* titre() const { return m_label1; }
    QPlainTextEdit* aide() const { return m_text1; }
    QWidget* dessin() const { return m_picture1; }

    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void prépareAide(const QString& texte);
    void choix(int indice);

    PortFeuilleU& m_feuille;
    std::unique_ptr<CalculatriceExpression> m_calculatrice;
    bool m_àDécharger = false;
    QLabel* m_label1 = nullptr;
    std::array<QRadioButton*, 9> m_option1{};
    QWidget* m_picture1 = nullptr;
    QPlainTextEdit* m_text1 = nullptr;
};
