/*
 * Turns lists of doubles into text and back, each number being closed by "$". The readers walk
 * from one "$" to the next, so whatever follows the last one is dropped.
 */
#include "core/liste_coordonnees.h"

#include "core/nombres.h"

#include <cmath>

QString ÉcritListeCoordonnées(const QList<double>& valeurs)
{
    QString liste;
    for (double v : valeurs)
        AjouteCoordonnée(liste, v);
    return liste;
}

void AjouteCoordonnée(QString& liste, double valeur)
{
    liste += NombreEnTexte(valeur);
    liste += FinEntréeCoordonnée;
}

QList<double> LitListeCoordonnées(const QString& liste)
{
    QList<double> valeurs;
    qsizetype début = 0;
    for (qsizetype fin = liste.indexOf(FinEntréeCoordonnée); fin >= 0;
         fin = liste.indexOf(FinEntréeCoordonnée, début)) {
        // Text that doesn't start with a number gives 0 instead of being skipped, so positions
        // hold: "1$x$4$" gives 1, 0, 4.
        valeurs.append(ValeurSaisie(liste.mid(début, fin - début)));
        début = fin + 1;
    }
    return valeurs;
}

QList<double> EntréesNumériques(const QString& liste)
{
    QList<double> valeurs;
    qsizetype début = 0;
    for (qsizetype fin = liste.indexOf(FinEntréeCoordonnée); fin >= 0;
         fin = liste.indexOf(FinEntréeCoordonnée, début)) {
        double v = 0;
        // Stops at the first bad entry: "1$2,5$x$4$" gives 1 and 2.5, and the 4 is not reached.
        if (!EstNombre(liste.mid(début, fin - début), &v) || !std::isfinite(v))
            break;
        valeurs.append(v);
        début = fin + 1;
    }
    return valeurs;
}

int NombreEntrées(const QString& liste)
{
    return int(liste.count(FinEntréeCoordonnée));
}

double EntréeCoordonnée(const QString& liste, int i)
{
    if (i < 1)
        return 0.0;
    qsizetype début = 0;
    // No bound on n is needed: each pass moves beyond one "$", and a failed search returns.
    for (int n = 1;; ++n) {
        const qsizetype fin = liste.indexOf(FinEntréeCoordonnée, début);
        if (fin < 0)
            return 0.0;
        if (n == i)
            return ValeurSaisie(liste.mid(début, fin - début));
        début = fin + 1;
    }
}
