#pragma once
// La fenêtre du lanceur de la suite.

#include <QWidget>

class Frm_Lanceur : public QWidget {
    Q_OBJECT
public:
    explicit Frm_Lanceur(QWidget* parent = nullptr);
};
