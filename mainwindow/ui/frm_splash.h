#pragma once
// La fenêtre d'accueil : le nom de la suite, son logo, ce que le programme estime et les
// limites de cette estimation. Une touche (Entrée, Échap et Espace comprises) ou un clic sur
// la fenêtre la ferme ; la case « Ne plus afficher » seule ne la ferme pas. Montrée, elle
// demande le clavier, qu'un gestionnaire de fenêtres ne lui donnerait pas de lui-même.

#include <QDialog>

class QCheckBox;

class Frm_Splash : public QDialog {
    Q_OBJECT
public:
    explicit Frm_Splash(QWidget* parent = nullptr);

    // « Ne plus afficher » est-elle cochée ?
    bool nePlusAfficher() const;
    QCheckBox* caseNePlusAfficher() const { return m_case; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void reject() override;
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    QCheckBox* m_case = nullptr;
};
