#include "components/fichier_composant.h"

#include "core/fichier_texte.h"

QByteArray ÉcritComposant(const ValeursComposant& valeurs)
{
    ÉcritureSéquentielle écriture;
    for (const QString& v : valeurs) {
        QString t = v;
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        t.replace(u'\r', u'\n');
        t.replace(u'\n', QStringLiteral("\r\n"));
        écriture.ligneTexte(TexteVersFichier(t));
    }
    return écriture.octets();
}

ComposantLu LitComposant(const QByteArray& octets)
{
    ComposantLu lu;
    LectureSéquentielle lecture = LectureSéquentielle::depuisOctets(octets);
    ÉlémentLu élément;
    while (lecture.élément(&élément)) {
        if (lu.lus >= ÉlémentsComposant)
            continue;
        // Toute fin de ligne, CR LF ou CR seul (comme à l'écriture), se relit « \n ».
        QString t = TexteDepuisFichier(élément.texte);
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        t.replace(u'\r', u'\n');
        lu.valeurs[std::size_t(lu.lus++)] = t;
    }
    return lu;
}

QString DonnéesMatériau(const ValeursComposant& v)
{
    const QChar livre(0x00A3);
    return v[ÉlémentComposant::MasseVolumique] + livre + v[ÉlémentComposant::CapacitéThermique] + livre
        + v[ÉlémentComposant::FacteurVapeurSec] + livre;
}
