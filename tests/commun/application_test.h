#pragma once
// L'application Qt des tests de fenêtres (plate-forme « offscreen ») : chaque exécutable
// de tests de fenêtres la crée une fois, avant le premier test (environnement_qt.cpp,
// ajouté d'office à ces exécutables).

#include <QApplication>

inline QApplication& ApplicationDeTest()
{
    return *static_cast<QApplication*>(QCoreApplication::instance());
}
