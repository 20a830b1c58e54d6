#pragma once
// Ce que partagent les bancs qui ouvrent de vraies fenêtres : l'application à fenêtres, hors
// écran quand rien d'autre n'est dit, qui vit jusqu'à la fin du processus, et les durées
// mesurées en millisecondes.

#include <QApplication>

#include <chrono>

namespace BancFenêtres {

using Horloge = std::chrono::steady_clock;

inline double Millisecondes(Horloge::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

inline void PrépareApplicationFenêtres()
{
    if (QApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nom[] = "banc";
    static char* argv[] = {nom, nullptr};
    new QApplication(argc, argv);
}

} // namespace BancFenêtres
