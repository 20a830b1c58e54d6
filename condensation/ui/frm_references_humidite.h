#pragma once
// « Humidité - Références » : les repères de l'humidité des locaux, en tableaux.
// - la classe d'hygrométrie d'un local selon son excès moyen d'humidité Δw (g/m³) ;
// - des productions de vapeur d'un logement.

#include <QDialog>

class QTableWidget;

class Frm_ReferencesHumidite : public QDialog {
    Q_OBJECT
public:
    explicit Frm_ReferencesHumidite(QWidget* parent = nullptr);

    QTableWidget* classes() const { return m_classes; }
    QTableWidget* productions() const { return m_productions; }

private:
    QTableWidget* m_classes = nullptr;
    QTableWidget* m_productions = nullptr;
};
