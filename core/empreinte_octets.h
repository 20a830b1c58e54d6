#pragma once
// L'empreinte des octets d'un fichier, tels qu'un programme les a lus ou écrits : ce qui dit,
// en relisant le fichier, qu'un autre programme l'a changé depuis. Elle ne se compare que dans
// le programme qui l'a prise, qui ne l'écrit nulle part.

#include <QByteArray>

#include <cstddef>

std::size_t EmpreinteOctets(const QByteArray& octets);
