#include "core/ordre_francais.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace {

// Une collation par réglage, faite une fois par fil : la construire coûte bien plus
// qu'une comparaison.
const QCollator& Collation(Qt::CaseSensitivity casse, NombresDansLesNoms nombres)
{
    const auto fait = [](Qt::CaseSensitivity c, bool numérique) {
        QCollator collation{QLocale(QLocale::French, QLocale::France)};
        collation.setCaseSensitivity(c);
        collation.setNumericMode(numérique);
        return collation;
    };
    thread_local const QCollator collations[2][2] = {
        {fait(Qt::CaseInsensitive, false), fait(Qt::CaseInsensitive, true)},
        {fait(Qt::CaseSensitive, false), fait(Qt::CaseSensitive, true)},
    };
    return collations[casse == Qt::CaseSensitive][nombres == NombresDansLesNoms::CommeNombres];
}

} // namespace

int CompareEnFrançais(const QString& a, const QString& b, Qt::CaseSensitivity casse, NombresDansLesNoms nombres)
{
    return Collation(casse, nombres).compare(a, b);
}

bool AvantEnFrançais(const QString& a, const QString& b, NombresDansLesNoms nombres)
{
    const int c = CompareEnFrançais(a, b, Qt::CaseSensitive, nombres);
    return c != 0 ? c < 0 : a < b;
}

void TrieEnFrançais(QStringList& noms, NombresDansLesNoms nombres)
{
    std::stable_sort(noms.begin(), noms.end(),
                     [nombres](const QString& a, const QString& b) { return AvantEnFrançais(a, b, nombres); });
}

QFileInfoList EntréesEnFrançais(const QDir& dossier, const QStringList& motifs, QDir::Filters filtres,
                                NombresDansLesNoms nombres)
{
    QFileInfoList entrées = dossier.entryInfoList(motifs, filtres | QDir::NoDotAndDotDot, QDir::NoSort);
    std::stable_sort(entrées.begin(), entrées.end(), [nombres](const QFileInfo& a, const QFileInfo& b) {
        return AvantEnFrançais(a.fileName(), b.fileName(), nombres);
    });
    return entrées;
}

QStringList NomsEnFrançais(const QDir& dossier, const QStringList& motifs, QDir::Filters filtres)
{
    QStringList noms;
    for (const QFileInfo& f : EntréesEnFrançais(dossier, motifs, filtres))
        noms << f.fileName();
    return noms;
}
