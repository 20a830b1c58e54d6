/*
 * Converts the held variant to a number or a text, going through the core/nombres helpers when the
 * other type is held.
 */
#include "core/valeur.h"

#include "core/nombres.h"

double Valeur::nombre() const
{
    if (const double* d = std::get_if<double>(&m_v))
        return *d;
    if (const QString* t = std::get_if<QString>(&m_v))
        return ValeurSaisie(*t);
    return 0.0;
}

QString Valeur::texte() const
{
    if (const double* d = std::get_if<double>(&m_v))
        return NombreEnTexte(*d);
    if (const QString* t = std::get_if<QString>(&m_v))
        return *t;
    return {};
}
