#include "components/fichier_composant.h"

#include "core/cp1252.h"
#include "core/fichier_texte.h"

namespace {

// Un élément sur sa ligne, tel que l'écriture du composant l'écrit.
QString ÉlémentÉcrit(const QString& v)
{
    QString t = v;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    t.replace(u'\n', QStringLiteral("\r\n"));
    return ÉcritureSéquentielle(ÉcritureSéquentielle::Forme::Texte).ligneTexte(TexteVersFichier(t)).contenu();
}

} // namespace

QByteArray ÉcritComposant(const ValeursComposant& valeurs)
{
    QString texte;
    for (const QString& v : valeurs)
        texte += ÉlémentÉcrit(v);
    return EnWindows1252(texte);
}

ComposantLu LitComposant(const QByteArray& octets)
{
    ComposantLu lu;
    lu.contenu = DécodeTexteFichier(octets);
    LectureSéquentielle lecture(lu.contenu);
    ÉlémentLu élément;
    while (lu.lus < ÉlémentsComposant && lecture.élément(&élément)) {
        // Toute fin de ligne, CR LF ou CR seul (comme à l'écriture), se relit « \n ».
        QString t = TexteDepuisFichier(élément.texte);
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        t.replace(u'\r', u'\n');
        lu.valeurs[std::size_t(lu.lus++)] = t;
        lu.débuts[std::size_t(lu.lus)] = lecture.position();
    }
    for (int i = lu.lus + 1; i <= ÉlémentsComposant; ++i)
        lu.débuts[std::size_t(i)] = lu.contenu.size();
    return lu;
}

QByteArray RécritComposant(const ComposantLu& lu, const ValeursComposant& valeurs)
{
    // Un fichier court reste court : les éléments qui lui manquent ne s'écrivent que jusqu'au
    // dernier qui a changé.
    int écrits = lu.lus;
    for (int i = lu.lus; i < ÉlémentsComposant; ++i)
        if (valeurs[std::size_t(i)] != lu.valeurs[std::size_t(i)])
            écrits = i + 1;
    QString texte;
    for (int i = 0; i < écrits; ++i) {
        const auto n = std::size_t(i);
        if (i < lu.lus && valeurs[n] == lu.valeurs[n]) {
            texte += QStringView(lu.contenu).sliced(lu.débuts[n], lu.débuts[n + 1] - lu.débuts[n]);
            continue;
        }
        // Un élément gardé sans fin de ligne (le dernier d'un fichier qui n'en a pas) reçoit
        // la sienne avant l'élément écrit à sa suite.
        if (!texte.isEmpty() && !texte.endsWith(u'\n') && !texte.endsWith(u'\r') && !texte.endsWith(u','))
            texte += QStringLiteral("\r\n");
        texte += ÉlémentÉcrit(valeurs[n]);
    }
    texte += QStringView(lu.contenu).sliced(lu.débuts[ÉlémentsComposant]);
    return EnWindows1252(texte);
}

QString DonnéesMatériau(const ValeursComposant& v)
{
    const QChar livre(0x00A3);
    return v[ÉlémentComposant::MasseVolumique] + livre + v[ÉlémentComposant::CapacitéThermique] + livre
        + v[ÉlémentComposant::FacteurVapeurSec] + livre;
}
