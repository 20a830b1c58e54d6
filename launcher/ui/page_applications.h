#pragma once
// La page « Applications » : les quatre applications liées et les huit indépendantes,
// une tuile chacune avec sa légende. Un clic sur une tuile, le survol d'une tuile et le
// survol du cadre des applications liées sont signalés à la fenêtre.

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

signals:
    void tuileCliquee(int numero);
    void tuileSurvolee(int numero);
    void cadreLieesSurvole();

protected:
    bool eventFilter(QObject* objet, QEvent* événement) override;

private:
    QGroupBox* m_cadreLiées;
    QGroupBox* m_cadreIndépendantes;
    QList<QLabel*> m_tuiles;
};
