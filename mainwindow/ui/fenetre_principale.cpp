/*
 * Builds a bare main window of 1024 by 700 pixels around one centred label, owned through Qt
 * parenting.
 */
#include "mainwindow/ui/fenetre_principale.h"

#include <QLabel>

Frm_Principale::Frm_Principale(QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Ombrelis"));
    auto* zone = new QLabel(QStringLiteral("Ombrelis — étude de chauffage"), this);
    zone->setAlignment(Qt::AlignCenter);
    setCentralWidget(zone);
    resize(1024, 700);
}
