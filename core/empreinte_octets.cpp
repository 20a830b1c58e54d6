#include "core/empreinte_octets.h"

#include <QHashFunctions>

std::size_t EmpreinteOctets(const QByteArray& octets)
{
    // La même graine d'un appel à l'autre, pour que deux lectures des mêmes octets se
    // comparent.
    return qHash(QByteArrayView(octets), std::size_t(0x5EC0DE));
}
