#pragma once
// L'application Qt des tests de fenêtres (plate-forme « offscreen »), créée au premier
// appel et gardée jusqu'à la fin du programme de tests.

#include <QApplication>

inline QApplication& ApplicationDeTest()
{
    static int argc = 1;
    static char nom[] = "tests";
    static char* argv[] = {nom, nullptr};
    static QApplication* application = new QApplication(argc, argv);
    return *application;
}
