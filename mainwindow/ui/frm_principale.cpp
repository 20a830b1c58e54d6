#include "mainwindow/ui/frm_principale.h"
Frm_Principale::Frm_Principale(QWidget* parent) : QMainWindow(parent) {}
