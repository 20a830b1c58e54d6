/*
 * Turns public TSV tables into the site data: a summary per department key, a list of b
 * coefficients, and a tree of scrambled files, one per commune. LitTableau runs first and makes
 * sure that rows are as wide as the header; the builders rely on this when they read fields by
 * index without a bounds check. Each builder looks up its columns by name through colonnes, checks
 * the data, and assigns its result only at the end. The two Contenu functions return bytes for the
 * caller to save, while ÉcritMétéo writes its own tree. Failures return false with a message in
 * erreur, which must not be null.
 */
#include "tools/donnees_site/donnees_site.h"

#include "core/cp1252.h"
#include "core/dossier_programme.h"
#include "core/fichier_texte.h"
#include "core/nombres.h"
#include "heatloss/brouillage_meteo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>

namespace DonnéesSiteSource {

namespace {

// Largeur des titres du sélecteur des coefficients b, en caractères : au-delà, le titre
// continue sur une ligne de titre de plus.
constexpr int LargeurTitre = 60;

// Indices come out in the order of noms, not in the order of the table, so callers can use fixed
// positions such as d[1] whatever the column order in the file.
bool colonnes(const Tableau& t, const QStringList& noms, QList<int>* indices, QString* erreur)
{
    indices->clear();
    for (const QString& n : noms) {
        const int i = t.colonne(n);
        // After a missing column the list holds just the indices found before it; callers must
        // stop there.
        if (i < 0) {
            *erreur = QStringLiteral("Colonne « %1 » absente du tableau.").arg(n);
            return false;
        }
        *indices << i;
    }
    return true;
}

bool dansWindows1252(const QString& t)
{
    return std::all_of(t.begin(), t.end(), [](QChar c) { return EstDansWindows1252(c); });
}

// Un champ d'une ligne lue élément par élément : ni virgule, ni guillemet, ni tabulation,
// ni caractère hors de Windows-1252.
bool champSimple(const QString& t, QString* erreur)
{
    // A tab inside a field would shift the fields after it once the row is joined with tabs, and
    // the comma and the quote would break a reader that takes the line element by element.
    if (t.contains(u',') || t.contains(u'"') || t.contains(u'\t') || !dansWindows1252(t)) {
        *erreur = QStringLiteral("Le champ « %1 » contient une virgule, un guillemet, une tabulation ou un "
                                 "caractère hors de Windows-1252.")
                      .arg(t);
        return false;
    }
    return true;
}

// Scales, rounds half away from zero, then scales back. With v = 48.856614 and 5 decimals,
// 4885661.4 becomes 4885661, so 48.85661 is turned into text.
QString arrondi(double v, int décimales)
{
    const double f = std::pow(10.0, décimales);
    return NombreEnTexte(std::round(v * f) / f);
}

QString majuscule(QString t)
{
    // The test keeps at(0) from reading past the end of an empty string.
    if (!t.isEmpty())
        t[0] = t.at(0).toUpper();
    return t;
}

// Coupe un titre en lignes d'au plus `LargeurTitre` caractères, aux espaces.
QStringList coupe(const QString& titre)
{
    // Greedy filling: words go on the current line while they fit. A word longer than the limit is
    // not split and takes a line of its own; an empty title gives no line.
    QStringList lignes;
    QString ligne;
    for (const QString& mot : titre.split(u' ', Qt::SkipEmptyParts)) {
        // The + 1 counts the joining space. A line of 50 characters takes a word of 9 (50 + 1 + 9
        // = 60), but a word of 10 starts a new line.
        if (!ligne.isEmpty() && ligne.size() + 1 + mot.size() > LargeurTitre) {
            lignes << ligne;
            ligne.clear();
        }
        ligne += (ligne.isEmpty() ? QString() : QStringLiteral(" ")) + mot;
    }
    if (!ligne.isEmpty())
        lignes << ligne;
    return lignes;
}

// Condition sur le rapport Aiu/Aue en mots (le signe « ≤ » n'existe pas en Windows-1252).
bool conditionEnMots(const QString& condition, QString* texte, QString* erreur)
{
    // The three anchored forms exclude one another, so their order does not matter. The bounds are
    // copied as written: « 0.25 < Aiu/Aue ≤ 0.50 » becomes « Aiu/Aue de plus de 0.25 à 0.50 ».
    static const QRegularExpression jusquA(QStringLiteral("^Aiu/Aue ≤ (\\S+)$"));
    static const QRegularExpression entre(QStringLiteral("^(\\S+) < Aiu/Aue ≤ (\\S+)$"));
    static const QRegularExpression auDelà(QStringLiteral("^Aiu/Aue > (\\S+)$"));
    QRegularExpressionMatch m;
    if ((m = jusquA.match(condition)).hasMatch())
        *texte = QStringLiteral("Aiu/Aue jusqu'à %1").arg(m.captured(1));
    else if ((m = entre.match(condition)).hasMatch())
        *texte = QStringLiteral("Aiu/Aue de plus de %1 à %2").arg(m.captured(1), m.captured(2));
    else if ((m = auDelà.match(condition)).hasMatch())
        *texte = QStringLiteral("Aiu/Aue de plus de %1").arg(m.captured(1));
    else {
        *erreur = QStringLiteral("Condition « %1 » non reconnue.").arg(condition);
        return false;
    }
    return true;
}

// Début d'une description jusqu'à sa dernière virgule (vide sans virgule).
QString préfixe(const QString& description)
{
    // For « local, isolé » this gives « local ». The caller skips two more characters, the comma
    // and the space, to get the rest.
    const qsizetype i = description.lastIndexOf(QStringLiteral(", "));
    return i < 0 ? QString() : description.left(i);
}

} // namespace

// Takes the first non-empty line as the header. The output is assigned only after the whole file
// has passed, so a failure leaves *tableau as it was. A file of blank lines succeeds with an empty
// table.
bool LitTableau(const QString& chemin, Tableau* tableau, QString* erreur)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) {
        *erreur = QStringLiteral("Impossible de lire « %1 ».").arg(chemin);
        return false;
    }
    const QString texte = QString::fromUtf8(f.readAll());
    Tableau t;
    for (QString ligne : texte.split(u'\n')) {
        // The file is opened without text conversion, so a CR would otherwise stay attached to the
        // last field and keep a blank CR LF line from looking empty.
        if (ligne.endsWith(u'\r'))
            ligne.chop(1);
        if (ligne.isEmpty())
            continue;
        // Empty fields are kept by this split, so a blank cell in the middle or at the end of a
        // row still counts towards the width.
        const QStringList champs = ligne.split(u'\t');
        if (t.entête.isEmpty()) {
            t.entête = champs;
            continue;
        }
        // This check is what lets the builders index any row with a column index taken from the
        // header.
        if (champs.size() != t.entête.size()) {
            *erreur = QStringLiteral("« %1 » : la ligne « %2 » a %3 champs au lieu de %4.")
                          .arg(chemin, ligne)
                          .arg(champs.size())
                          .arg(t.entête.size());
            return false;
        }
        t.lignes << champs;
    }
    *tableau = t;
    return true;
}

// Works in two passes: the department rows create the groups, then the commune rows add their
// coordinates and altitudes to the group of their department.
bool ContenuDépartements(const Tableau& départements, const Tableau& communes, QByteArray* contenu,
                         QString* erreur)
{
    // d and c follow the name lists below: d[0] is the department code, d[1] the key, d[4] the
    // base temperature; c[0] is the department code of the commune.
    QList<int> d, c;
    if (!colonnes(départements,
                  {QStringLiteral("code_departement"), QStringLiteral("cle_code_postal"), QStringLiteral("nom"),
                   QStringLiteral("region"), QStringLiteral("temperature_base_C"), QStringLiteral("source")},
                  &d, erreur)
        || !colonnes(communes,
                     {QStringLiteral("departement"), QStringLiteral("latitude"), QStringLiteral("longitude"),
                      QStringLiteral("altitude_m")},
                     &c, erreur))
        return false;

    // Running totals for one key. Several department codes may share a key, hence the lists.
    struct Groupe {
        QString clé;
        QStringList codes, noms, régions;
        QString température, source;
        int communes = 0;
        double latitudes = 0, longitudes = 0;
        double altitudeMin = std::numeric_limits<double>::max();
        // The bounds start reversed so that the first commune sets both. lowest() is needed here:
        // min() is the smallest positive double and would hide altitudes at or below zero.
        double altitudeMax = std::numeric_limits<double>::lowest();
    };
    // Keyed by integer so that the output rows follow numeric order, 2 before 10; text keys would
    // put 10 first.
    QMap<int, Groupe> groupes;
    QMap<QString, int> cléDuCode;
    for (const QStringList& l : départements.lignes) {
        double clé = 0;
        // The key must be a whole number above zero, because int(clé) would otherwise cut 20.5
        // down to 20 and merge two groups.
        if (!EstNombre(l.at(d[1]), &clé) || clé <= 0 || clé != std::floor(clé)) {
            *erreur = QStringLiteral("Clé de département « %1 » invalide.").arg(l.at(d[1]));
            return false;
        }
        Groupe& g = groupes[int(clé)];
        // The comparison is on text, so -5 and -5.0 under one key count as two different
        // temperatures.
        if (!g.température.isEmpty() && g.température != l.at(d[4])) {
            *erreur = QStringLiteral("Deux températures de base pour la clé %1.").arg(l.at(d[1]));
            return false;
        }
        // The key text and the source are overwritten by each row, so the last row of the group
        // decides; only the temperature is checked for agreement.
        g.clé = l.at(d[1]);
        g.codes << l.at(d[0]);
        g.noms << l.at(d[2]);
        if (!g.régions.contains(l.at(d[3])))
            g.régions << l.at(d[3]);
        g.température = l.at(d[4]);
        g.source = l.at(d[5]);
        cléDuCode[l.at(d[0])] = int(clé);
    }
    for (const QStringList& l : communes.lignes) {
        // constFind does not insert, so an unknown code is reported instead of silently creating
        // an entry with key 0.
        const auto clé = cléDuCode.constFind(l.at(c[0]));
        if (clé == cléDuCode.cend()) {
            *erreur = QStringLiteral("Commune d'un département inconnu « %1 ».").arg(l.at(c[0]));
            return false;
        }
        Groupe& g = groupes[*clé];
        ++g.communes;
        // Plain sums, divided by the number of communes at the end: each commune has the same
        // weight, whatever its population.
        g.latitudes += ValeurNumérique(l.at(c[1]));
        g.longitudes += ValeurNumérique(l.at(c[2]));
        const double altitude = ValeurNumérique(l.at(c[3]));
        g.altitudeMin = std::min(g.altitudeMin, altitude);
        g.altitudeMax = std::max(g.altitudeMax, altitude);
    }

    ÉcritureSéquentielle écriture;
    // These eleven titles must stay in the same order as the eleven values of champs in the loop
    // below.
    const QStringList entête = {
        QStringLiteral("Clé"),
        QStringLiteral("Département"),
        QStringLiteral("Nom"),
        QStringLiteral("Région"),
        QStringLiteral("Latitude moyenne des communes"),
        QStringLiteral("Longitude moyenne des communes"),
        QStringLiteral("Altitude minimale des communes (m)"),
        QStringLiteral("Altitude maximale des communes (m)"),
        QStringLiteral("Température extérieure de base (°C)"),
        QStringLiteral("Source de la température de base"),
        QStringLiteral("Nombre de communes"),
    };
    écriture.brut(entête.join(u'\t')).finLigne();
    for (const Groupe& g : groupes) {
        // Without communes the means would divide by zero and the altitudes would still hold their
        // starting bounds. Those four fields are left empty, which keeps the column count, and the
        // count column shows 0.
        const bool avecCommunes = g.communes > 0;
        QString source = g.source;
        // champSimple refuses commas, so the usual comma and space of a source become a dash; a
        // comma with no space after it still fails the check.
        source.replace(QStringLiteral(", "), QStringLiteral(" - "));
        const QStringList champs = {
            g.clé,
            g.codes.join(u' '),
            g.noms.join(QStringLiteral(" et ")),
            g.régions.join(QStringLiteral(" et ")),
            avecCommunes ? arrondi(g.latitudes / g.communes, 5) : QString(),
            avecCommunes ? arrondi(g.longitudes / g.communes, 5) : QString(),
            avecCommunes ? NombreEnTexte(g.altitudeMin) : QString(),
            avecCommunes ? NombreEnTexte(g.altitudeMax) : QString(),
            g.température,
            source,
            QString::number(g.communes),
        };
        for (const QString& champ : champs)
            if (!champSimple(champ, erreur))
                return false;
        écriture.brut(champs.join(u'\t')).finLigne();
    }
    *contenu = écriture.octets();
    return true;
}

// Builds a flat list of elements, either heading lines or « d.dd case » lines, with an empty
// element before each category, then checks the whole list before writing it.
bool ContenuCoefficientsB(const Tableau& coefficients, QByteArray* contenu, QString* erreur)
{
    QList<int> k;
    if (!colonnes(coefficients,
                  {QStringLiteral("categorie"), QStringLiteral("description"), QStringLiteral("condition_aiu_aue"),
                   QStringLiteral("b")},
                  &k, erreur))
        return false;
    // One digit, a point and two digits: 0.85 passes, 0.9 and 1 do not. The final check uses the
    // same form to recognise value lines.
    static const QRegularExpression formeB(QStringLiteral("^\\d\\.\\d\\d$"));
    static const QString Méthode = QStringLiteral("3CL-DPE 2021 — ");

    QStringList éléments;
    const auto titre = [&](const QString& t) {
        for (const QString& l : coupe(t))
            éléments << l;
    };
    titre(QStringLiteral("Coefficient de réduction des déperditions b selon le local en contact."));
    titre(QStringLiteral("Méthode 3CL-DPE 2021 (annexe 1 de l'arrêté du 31 mars 2021 modifié), § 3.1."));

    // Les lignes regroupées par catégorie, dans l'ordre de leur première apparition (le
    // tableau donne les quatre catégories de locaux non chauffés en alternance).
    QList<QStringList> lignes = coefficients.lignes;
    QStringList ordreCatégories;
    for (const QStringList& l : lignes)
        if (!ordreCatégories.contains(l.at(k[0])))
            ordreCatégories << l.at(k[0]);
    // Rows A B A B become A A B B. The sort must be stable so that rows of a category keep the
    // order of the table, since the search for a shared prefix looks at direct neighbours.
    std::stable_sort(lignes.begin(), lignes.end(), [&](const QStringList& a, const QStringList& b) {
        return ordreCatégories.indexOf(a.at(k[0])) < ordreCatégories.indexOf(b.at(k[0]));
    });
    QString catégoriePrécédente, sousTitrePrécédent;
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        const QStringList& l = lignes.at(i);
        const QString catégorie = l.at(k[0]);
        const QString description = l.at(k[1]);
        const QString condition = l.at(k[2]);
        const QString b = l.at(k[3]);
        if (!formeB.match(b).hasMatch()) {
            *erreur = QStringLiteral("Coefficient « %1 » hors de la forme d.dd.").arg(b);
            return false;
        }
        // Clearing the previous subtitle makes the new category print its first subtitle even when
        // it equals the last one of the category before.
        if (catégorie != catégoriePrécédente) {
            éléments << QString();
            titre(majuscule(catégorie.startsWith(Méthode) ? catégorie.mid(Méthode.size()) : catégorie) + u'.');
            catégoriePrécédente = catégorie;
            sousTitrePrécédent.clear();
        }
        // Sous-titre : la description quand la valeur dépend du rapport des surfaces ;
        // sinon le début commun (jusqu'à la dernière virgule) de lignes voisines.
        QString sousTitre, cas;
        if (!condition.isEmpty()) {
            sousTitre = description;
            if (!conditionEnMots(condition, &cas, erreur))
                return false;
        } else {
            const QString p = préfixe(description);
            // True when row j exists, is in the same category, has no condition and has the same
            // prefix. The bounds test allows i - 1 on the first row and i + 1 on the last.
            const auto partage = [&](qsizetype j) {
                return j >= 0 && j < lignes.size() && lignes.at(j).at(k[0]) == catégorie
                    && lignes.at(j).at(k[2]).isEmpty() && préfixe(lignes.at(j).at(k[1])) == p;
            };
            // « local, ouvert » next to « local, fermé » gives the subtitle « local » with the
            // cases « ouvert » and « fermé »; alone, a row keeps its full description.
            // Descriptions without a comma all have an empty prefix, hence the first test.
            if (!p.isEmpty() && (partage(i - 1) || partage(i + 1))) {
                sousTitre = p;
                cas = description.mid(p.size() + 2);
            } else {
                cas = description;
            }
        }
        if (!sousTitre.isEmpty() && sousTitre != sousTitrePrécédent) {
            // Sans l'abréviation entre guillemets qui répète la configuration.
            static const QRegularExpression abréviation(QStringLiteral("\\s*\\(«[^»]*»\\)$"));
            titre(majuscule(QString(sousTitre).remove(abréviation)) + QStringLiteral(" :"));
        }
        // Recorded even when empty, so a row without a subtitle ends the run and the next subtitle
        // is printed again.
        sousTitrePrécédent = sousTitre;
        éléments << b + u' ' + cas;
    }

    ÉcritureSéquentielle écriture;
    for (const QString& é : éléments) {
        // A point in second position marks a value, so such an element must begin with d.dd. A
        // heading cut so that a line starts with « 3.1. » is refused, while an empty element
        // passes.
        const bool valeur = é.size() >= 2 && é.at(1) == u'.';
        if (valeur != formeB.match(é.left(4)).hasMatch() || é.contains(u'"') || !dansWindows1252(é)) {
            *erreur = QStringLiteral("Élément « %1 » impropre au sélecteur.").arg(é);
            return false;
        }
        écriture.ligneTexte(é);
    }
    *contenu = écriture.octets();
    return true;
}

// One text shared by the commune files and SOURCES.txt, so that the attribution stays the same in
// both.
QString SourcesCommunes()
{
    return QStringLiteral("Sources : communes, codes postaux, départements et régions : découpage administratif de "
                          "la France (@etalab/decoupage-administratif 6.0.0, licence MIT) ; positions et altitudes : "
                          "GeoNames (geonames.org), licence CC BY 4.0.");
}

// commune must be a row of communes, because the indices found in the header are applied to it.
// The ten fields are written in the order of the list below.
bool FicheMétéoEnClair(const Tableau& communes, const QStringList& commune, QByteArray* octets, QString* erreur)
{
    QList<int> k;
    if (!colonnes(communes,
                  {QStringLiteral("nom"), QStringLiteral("insee"), QStringLiteral("code_postal"),
                   QStringLiteral("departement"), QStringLiteral("latitude"), QStringLiteral("longitude"),
                   QStringLiteral("altitude_m"), QStringLiteral("nom_departement"), QStringLiteral("region"),
                   QStringLiteral("population")},
                  &k, erreur))
        return false;
    QStringList champs;
    for (int i : k) {
        const QString& champ = commune.at(i);
        // Trimming serves the test alone; the field is written with its spaces.
        if (champ.trimmed().isEmpty()) {
            *erreur = QStringLiteral("Champ « %1 » vide pour « %2 ».").arg(communes.entête.at(i), commune.join(u' '));
            return false;
        }
        if (!champSimple(champ, erreur))
            return false;
        champs << champ;
    }
    *octets = EnWindows1252(champs.join(u'\t') + QStringLiteral("\r\n") + SourcesCommunes() + QStringLiteral("\r\n"));
    return true;
}

// Rebuilds the whole tree. A failure part way leaves the files already written, and nombre then
// holds their count.
bool ÉcritMétéo(const Tableau& communes, const QString& dossier, int* nombre, QString* erreur)
{
    QList<int> k;
    if (!colonnes(communes, {QStringLiteral("region"), QStringLiteral("nom_departement"), QStringLiteral("nom")}, &k,
                  erreur))
        return false;
    const QString racine = QDir::cleanPath(dossier) + QStringLiteral("/Météo");
    // Removing the old tree keeps files of communes that have left the table from surviving.
    if (QFileInfo::exists(racine) && !QDir(racine).removeRecursively()) {
        *erreur = QStringLiteral("Impossible de retirer l'ancien dossier « %1 ».").arg(racine);
        return false;
    }
    QSet<QString> dossiersFaits;
    QSet<QString> fichiersFaits;
    *nombre = 0;
    for (const QStringList& commune : communes.lignes) {
        const QString région = commune.at(k[0]);
        const QString département = commune.at(k[1]);
        const QString nom = commune.at(k[2]);
        // These names become parts of a path, so they are checked before the path is built, the
        // file name with its extension.
        for (const QString& n : {région, département, nom + QStringLiteral(".met")})
            if (!DossierProgramme::nomSûr(n)) {
                *erreur = QStringLiteral("Nom « %1 » impropre à un nom de dossier ou de fichier.").arg(n);
                return false;
            }
        const QString dossierDépartement = racine + u'/' + région + u'/' + département;
        const QString chemin = dossierDépartement + u'/' + nom + QStringLiteral(".met");
        // Opening with Truncate would silently replace the first file. The same name in two
        // departments is fine, since the path differs.
        if (fichiersFaits.contains(chemin)) {
            *erreur = QStringLiteral("Deux communes « %1 » dans « %2 ».").arg(nom, département);
            return false;
        }
        fichiersFaits.insert(chemin);
        // Remembers finished folders to avoid one mkpath per commune; mkpath also creates the
        // region folder.
        if (!dossiersFaits.contains(dossierDépartement)) {
            if (!QDir().mkpath(dossierDépartement)) {
                *erreur = QStringLiteral("Impossible de créer « %1 ».").arg(dossierDépartement);
                return false;
            }
            dossiersFaits.insert(dossierDépartement);
        }
        QByteArray clair;
        if (!FicheMétéoEnClair(communes, commune, &clair, erreur))
            return false;
        QFile f(chemin);
        // The scrambled bytes must be as many as the clear ones, because the written count is
        // compared with the clear size.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(BrouilleMétéo(clair)) != clair.size()) {
            *erreur = QStringLiteral("Impossible d'écrire « %1 ».").arg(chemin);
            return false;
        }
        ++*nombre;
    }
    // Les sources, en clair, à côté des dossiers des régions.
    QFile sources(racine + QStringLiteral("/SOURCES.txt"));
    // This note describes the scrambling for readers of the data, so it has to change together
    // with BrouilleMétéo.
    const QString texte = SourcesCommunes()
        + QStringLiteral("\r\nLes fichiers des communes sont brouillés : chaque octet i (compté depuis 0) est le "
                         "OU exclusif de l'octet clair et de (M[i mod 8] + 37 × i) mod 256, M étant les octets "
                         "du mot « Ombrelis ».\r\n");
    if (!sources.open(QIODevice::WriteOnly | QIODevice::Truncate) || sources.write(EnWindows1252(texte)) < 0) {
        *erreur = QStringLiteral("Impossible d'écrire « %1 ».").arg(sources.fileName());
        return false;
    }
    return true;
}

} // namespace DonnéesSiteSource
