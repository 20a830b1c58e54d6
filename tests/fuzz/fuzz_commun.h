#pragma once
// Ce que partagent les cibles de fuzzing : les octets reçus en QByteArray, et l'arrêt
// sur une propriété violée (libFuzzer garde alors l'entrée qui l'a produite).

#include "core/cp1252.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

inline QByteArray Octets(const uint8_t* données, size_t taille)
{
    return QByteArray(reinterpret_cast<const char*>(données), qsizetype(taille));
}

// Arrête le programme quand `vrai` ne l'est pas, en nommant la propriété.
inline void Exige(bool vrai, const char* propriété)
{
    if (vrai)
        return;
    std::fprintf(stderr, "Propriété violée : %s\n", propriété);
    std::abort();
}

// Un fichier écrit (en Windows-1252) se relit-il comme il a été écrit ? Les fichiers se
// lisent en UTF-8 quand ils en sont : des octets accentués qui forment par hasard de
// l'UTF-8 valide (« Þµ », octets DE B5) se relisent en un autre caractère. C'est la limite
// connue de cette règle de lecture ; les propriétés d'aller-retour ne valent qu'en dehors.
inline bool RelectureSansAmbiguïté(const QByteArray& écrit)
{
    return DécodeTexteFichier(écrit) == DepuisWindows1252(écrit);
}

// Le fichier lu ne tient-il que des caractères de Windows-1252 ? Les fichiers s'écrivent
// dans cette page : un autre caractère (d'un fichier lu en UTF-8) s'y écrit « ? ».
inline bool ToutEnWindows1252(const QByteArray& octets)
{
    const QString texte = DécodeTexteFichier(octets);
    for (const QChar c : texte)
        if (!EstDansWindows1252(c))
            return false;
    return true;
}
