#pragma once
// La page « Applications » : les quatre applications liées et les huit indépendantes,
// une tuile chacune avec sa légende. Un clic sur une tuile, le survol d'une tuile et le
// survol du cadre des applications liées sont signalés à la fenêtre.
//
// Au clavier, Tab passe d'une tuile à l'autre dans l'ordre où elles se lisent (les tuiles
// liées, puis les indépendantes, rang par rang) et les flèches vers la tuile voisine ; la
// tuile qui a le clavier est encadrée et la zone d'aide l'explique, comme au survol ;
// Entrée ou l'espace la démarre, comme un clic.

#include <QList>
#include <QWidget>

class QGroupBox;
class QLabel;

class PageApplications : public QWidget {
    Q_OBJECT
public:
    explicit PageApplications(QWidget* parent = nullptr);

    QGroupBox* cadreLiées() const { return m_cadreLiées; }
    QGroupBox* cadreIndépendantes() const { return m_cadreIndépendantes; }
    QLabel* tuile(int numéro) const { return m_tuiles.at(numéro); }
    // Les tuiles dans l'ordre du clavier.
    QList<QWidget*> ordreClavier() const;

signals:
    void tuileCliquee(int numero);
    void tuileSurvolee(int numero);
    void cadreLieesSurvole();

protected:
    bool eventFilter(QObject* objet, QEvent* événement) override;

private:
    // La tuile voisine de `numéro` par la flèche `touche` (−1 sans voisine).
    int voisine(int numéro, int touche) const;

    QGroupBox* m_cadreLiées;
    QGroupBox* m_cadreIndépendantes;
    QList<QLabel*> m_tuiles;
};
