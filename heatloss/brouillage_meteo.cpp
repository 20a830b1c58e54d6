/*
 * XORs each byte with a key computed from its index alone, so both public functions share one
 * helper and either of them undoes the other.
 */
#include "heatloss/brouillage_meteo.h"

namespace {

QByteArray transforme(const QByteArray& entrée)
{
    static constexpr char Mot[8] = {'O', 'm', 'b', 'r', 'e', 'l', 'i', 's'};
    QByteArray sortie(entrée.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < entrée.size(); ++i) {
        // At i = 7, 115 + 259 = 374 wraps to 118.
        const quint8 clé = quint8(quint8(Mot[i % 8]) + quint64(i) * 37u);
        sortie[i] = char(quint8(entrée[i]) ^ clé);
    }
    return sortie;
}

} // namespace

QByteArray BrouilleMétéo(const QByteArray& clair)
{
    return transforme(clair);
}

QByteArray DébrouilleMétéo(const QByteArray& brouillé)
{
    return transforme(brouillé);
}
