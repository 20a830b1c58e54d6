#pragma once
// Textes Qt lisibles dans les messages d'échec de GoogleTest.

#include <QString>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString& texte, std::ostream* flux)
{
    *flux << '"' << texte.toStdString() << '"';
}

inline void PrintTo(const QStringList& textes, std::ostream* flux)
{
    *flux << '{';
    for (const QString& t : textes)
        *flux << "\n  \"" << t.toStdString() << '"';
    *flux << " }";
}
