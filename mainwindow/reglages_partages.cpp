/*
 * Translates between the raw bytes of three settings files and lists of keyed records. Reading
 * splits the bytes into texts and gives each record a key from its position or its name; writing
 * puts the records back into file order and emits their texts. The functions share no state, so
 * order matters only inside the lists they exchange. The readers accept short or empty input and
 * return the records they could form, leaving the reason argument unused.
 */
#include "mainwindow/reglages_partages.h"

#include "core/conversion_entier.h"
#include "core/fichier_texte.h"
#include "core/grille.h"
#include "core/nombres.h"

#include <QHash>

#include <algorithm>

#include <cmath>

namespace RéglagesPartagés {

namespace {

// Les cellules du site, en un seul champ : séparées par un caractère qu'aucune cellule ne
// tient (le séparateur d'unités, qu'on ne tape pas).
constexpr QChar SéparateurCellules{0x1F};

QStringList Éléments(const QByteArray& octets)
{
    LectureSéquentielle lecture = LectureSéquentielle::depuisOctets(octets);
    QStringList éléments;
    ÉlémentLu e;
    while (lecture.élément(&e))
        éléments << e.texte;
    return éléments;
}

QString SansGuillemet(QString texte)
{
    return texte.replace(u'"', u'\'');
}

} // namespace

// The key comes from position alone, so an empty text still takes its number: the third element
// becomes record "3".
std::optional<EnregistrementsPartagés> LitValeurs(const QByteArray& octets, QString*)
{
    EnregistrementsPartagés valeurs;
    const QStringList éléments = Éléments(octets);
    for (qsizetype i = 0; i < éléments.size(); ++i)
        valeurs << EnregistrementValeur(int(i + 1), éléments[i]);
    return valeurs;
}

// Keys are not written. Records must arrive in line order without gaps, since "1" and "3" alone
// would be read back as "1" and "2".
QByteArray ÉcritValeurs(const EnregistrementsPartagés& valeurs)
{
    ÉcritureSéquentielle écriture;
    for (const EnregistrementPartagé& e : valeurs)
        écriture.ligneTexte(e.champs.value(0));
    return écriture.octets();
}

// Text that is not an integer, zero and negative numbers give 0; no upper limit is applied here.
int LigneValeur(const EnregistrementPartagé& e)
{
    bool ok = false;
    const int ligne = e.clé.toInt(&ok);
    return ok && ligne > 0 ? ligne : 0;
}

EnregistrementPartagé EnregistrementValeur(int ligne, const QString& texte)
{
    return {QString::number(ligne), {texte}};
}

std::optional<EnregistrementsPartagés> LitLocaux(const QByteArray& octets, QString*)
{
    EnregistrementsPartagés locaux;
    const QStringList éléments = Éléments(octets);
    // The first pair is taken as the header whatever it says.
    if (!éléments.isEmpty())
        locaux << EnregistrementPartagé{CléEntêteLocaux, {éléments[0], éléments.value(1)}};
    // With five elements, the pairs start at 2 and 4, and the last one gets an empty temperature.
    // Repeated names stay separate records.
    for (qsizetype i = 2; i < éléments.size(); i += 2)
        locaux << EnregistrementPartagé{éléments[i], {éléments.value(i + 1)}};
    return locaux;
}

QByteArray ÉcritLocaux(const EnregistrementsPartagés& locaux)
{
    ÉcritureSéquentielle écriture;
    QStringList textes = TextesLocaux(locaux);
    if (std::none_of(locaux.begin(), locaux.end(), [](const EnregistrementPartagé& e) { return e.clé == CléEntêteLocaux; }))
        textes = QStringList{QStringLiteral("Désignation"), QStringLiteral("°C")} + textes;
    for (const QString& t : std::as_const(textes))
        écriture.ligneTexte(t);
    return écriture.octets();
}

EnregistrementsPartagés LocauxDeLaGrille(const Grille& locaux)
{
    EnregistrementsPartagés e;
    if (locaux.lignes() > 0)
        e << EnregistrementPartagé{CléEntêteLocaux, {SansGuillemet(locaux.texte(0, 0)), SansGuillemet(locaux.texte(0, 1))}};
    for (int l = 1; l < locaux.lignes(); ++l) {
        // Trimming serves only this test; the key keeps the spaces of the cell.
        if (locaux.texte(l, 0).trimmed().isEmpty())
            continue;
        e << EnregistrementPartagé{SansGuillemet(locaux.texte(l, 0)), {SansGuillemet(locaux.texte(l, 1))}};
    }
    return e;
}

QStringList TextesLocaux(const EnregistrementsPartagés& locaux)
{
    // L'en-tête d'abord, où que l'accord l'ait mis.
    QStringList textes;
    for (const EnregistrementPartagé& e : locaux)
        if (e.clé == CléEntêteLocaux)
            textes << e.champs.value(0) << e.champs.value(1);
    // Each record yields exactly two texts, even when a field is missing, otherwise every later
    // name and temperature would swap places.
    for (const EnregistrementPartagé& e : locaux)
        if (e.clé != CléEntêteLocaux)
            textes << e.clé << e.champs.value(0);
    return textes;
}

std::optional<EnregistrementsPartagés> LitDernierSite(const QByteArray& octets, int colonnes, QString*)
{
    // Five rows of cells: 10 columns need 50 elements, and the counter is the one at index 50.
    // With exactly 50, only the site is returned.
    const qsizetype cellules = qsizetype(colonnes) * 5;
    const QStringList éléments = Éléments(octets);
    EnregistrementsPartagés e;
    if (cellules > 0 && éléments.size() >= cellules)
        e << Site(éléments.mid(0, cellules));
    if (cellules > 0 && éléments.size() > cellules)
        e << EnregistrementPartagé{CléCompteur, {éléments[cellules]}};
    return e;
}

QByteArray ÉcritDernierSite(const EnregistrementsPartagés& dernierSite, const QStringList& siteÀDéfaut)
{
    // The defaults and a zero counter stand unless a record replaces them; if a key is repeated,
    // the last record wins.
    QStringList cellules = siteÀDéfaut;
    qint16 compteur = 0;
    for (const EnregistrementPartagé& e : dernierSite) {
        if (e.clé == CléSite)
            cellules = CellulesSite(e);
        else if (e.clé == CléCompteur)
            compteur = EnEntierBorné<qint16>(std::round(ValeurNumérique(e.champs.value(0))));
    }
    ÉcritureSéquentielle écriture;
    for (const QString& c : cellules)
        écriture.ligneTexte(c);
    // The counter must follow the cells, because the reader finds it by the cell count.
    écriture.ligneEntier(compteur);
    return écriture.octets();
}

EnregistrementPartagé Site(const QStringList& cellules)
{
    return {CléSite, {cellules.join(SéparateurCellules)}};
}

// Empty cells survive the split, so positions hold. An empty list, once joined, comes back as one
// empty cell.
QStringList CellulesSite(const EnregistrementPartagé& site)
{
    return site.champs.value(0).split(SéparateurCellules);
}

EnregistrementPartagé Compteur(qint16 compteur)
{
    return {CléCompteur, {QString::number(compteur)}};
}

// Only the order comes from the base; contents come from the current list. With base keys A, B, A
// and current keys B, A, C, the result is A, B, C: the second A has no counterpart and is skipped.
EnregistrementsPartagés DansLOrdreDe(const EnregistrementsPartagés& base, const EnregistrementsPartagés& ici)
{
    // Chaque enregistrement repéré par sa clé et son rang parmi ceux de sa clé.
    QHash<QString, QList<qsizetype>> indicesIci;
    for (qsizetype i = 0; i < ici.size(); ++i)
        indicesIci[ici[i].clé] << i;
    QList<bool> placés(ici.size(), false);
    QHash<QString, int> rangs;
    EnregistrementsPartagés ordonnés;
    ordonnés.reserve(ici.size());
    for (const EnregistrementPartagé& b : base) {
        // A key not met before starts at rank 0, and the increment readies the rank for its next
        // duplicate.
        const int rang = rangs[b.clé]++;
        const QList<qsizetype> indices = indicesIci.value(b.clé);
        if (rang < indices.size()) {
            ordonnés << ici[indices[rang]];
            placés[indices[rang]] = true;
        }
    }
    for (qsizetype i = 0; i < ici.size(); ++i)
        if (!placés[i])
            ordonnés << ici[i];
    return ordonnés;
}

} // namespace RéglagesPartagés
