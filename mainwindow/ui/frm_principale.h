#pragma once
// La fenêtre principale d'Ombrelis.

#include <QMainWindow>

class Frm_Principale : public QMainWindow {
    Q_OBJECT
public:
    explicit Frm_Principale(QWidget* parent = nullptr);
};
