/*
 * Builds the thermal bridge library from TSV tables and writes it as one file per table. The 3CL
 * tables give a 1 × 1 table for each value cell, while the Th-U tables become grids whose rows are
 * ranges of wall thickness. TablesPontsThermiques builds everything in memory, then computes the
 * result shown on opening and checks the characters. ÉcritPontsThermiques removes the old library
 * only once that has succeeded, so a bad source table leaves the existing one in place. The
 * helpers append to a shared list and stop at the first error, reported through échoue.
 */
#include "tools/ponts_thermiques/ponts_thermiques.h"

#include "core/cp1252.h"
#include "core/nombres.h"
#include "openings/table_pont.h"
#include "tools/donnees_site/donnees_site.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

using DonnéesSiteSource::Tableau;

// Troisième et quatrième niveaux de la bibliothèque : la paroi jointe, puis la méthode.
const QString Paroi = QStringLiteral("Mur");
const QString Type3CL = QStringLiteral("3CL-DPE 2021");
const QString TypeThU = QStringLiteral("Th-U 2001");

// Une isolation comme l'écrivent les tableaux de la méthode 3CL-DPE : son code, le dossier
// de premier niveau (l'isolation du mur) et ce qu'elle dit d'une paroi.
struct Isolation {
    // Compared letter for letter with the wall cells and with the column names, and reused in the
    // short reference.
    const char* code;
    const char* dossier;
    // Follows « un mur » or « un plancher … » in a sentence, so it has to agree with a masculine
    // noun.
    const char* qualificatif;
};

// isolation() returns pointers into this array, which remain valid because it lives as long as the
// program. The search goes by code, so the order of the rows has no effect.
const Isolation Isolations[] = {
    {"Non isolé", "Mur non isolé", "non isolé"},
    {"ITI", "Isolation par l'intérieur", "isolé par l'intérieur (ITI)"},
    {"ITE", "Isolation par l'extérieur", "isolé par l'extérieur (ITE)"},
    {"ITR", "Isolation répartie", "à isolation répartie (ITR)"},
    {"ITI+ITE", "Isolation par l'intérieur et l'extérieur", "isolé par l'intérieur et par l'extérieur (ITI+ITE)"},
    {"ITI+ITR", "Isolation par l'intérieur et répartie", "à isolation répartie et isolé par l'intérieur (ITI+ITR)"},
    {"ITE+ITR", "Isolation par l'extérieur et répartie", "à isolation répartie et isolé par l'extérieur (ITE+ITR)"},
};

// Une liaison des tableaux 3CL-DPE 2021, § 3.4.1 à 3.4.4 ; les menuiseries (§ 3.4.5) ont
// leur propre lecture.
struct Liaison {
    // File name relative to the folder of source tables.
    const char* fichier;
    const char* code;      // début de la référence, qui donne le code du pont
    const char* pont;      // deuxième niveau de la bibliothèque
    const char* section;
    const char* intitulé;
    // Also decides the expected layout: with an element, each value column names an insulation;
    // with nullptr, the table must have exactly one value column.
    const char* élément;   // la paroi dont les colonnes donnent l'isolation, sinon nullptr
    const char* règles;    // règles d'emploi propres à la liaison
};

// TablesPontsThermiques goes through this array, so a new joint with the same layout needs only a
// row here and its TSV file.
const Liaison Liaisons[] = {
    {"3cl2021_k_pb_plancher-bas-mur.tsv", "PB", "Plancher bas", "3.4.1", "plancher bas / mur", "plancher bas",
     "Isolation du plancher bas inconnue : ITE (ITI : isolant sous la chape ; ITE : isolant sous la dalle ; un "
     "plancher à entrevous en polystyrène compte comme ITE)."},
    {"3cl2021_k_pi_plancher-intermediaire-lourd-mur.tsv", "PI", "Plancher intermédiaire", "3.4.2",
     "plancher intermédiaire lourd / mur", nullptr,
     "La valeur se divise par deux quand le plancher intermédiaire ne sépare pas deux niveaux du logement "
     "étudié."},
    {"3cl2021_k_ph_plancher-haut-lourd-mur.tsv", "PH", "Plancher haut", "3.4.3",
     "terrasse ou plancher haut lourd / mur", "plancher haut",
     "Isolation du plancher haut inconnue : ITE (ITI : isolant sous la dalle ; ITE : isolant au-dessus)."},
    {"3cl2021_k_rf_refend-mur.tsv", "RF", "Refend", "3.4.4", "refend / mur", nullptr,
     "La valeur se divise par deux quand le refend ne sépare pas deux volumes du logement étudié."},
};

// These names are resolved against the folder of source tables by litTableau, like those of the
// joints above.
const char* const FichierMenuiseries = "3cl2021_k_men_menuiserie-mur.tsv";
const char* const FichierThUPlancherPlein = "thu2001_pi-iti_plancher-beton-plein.tsv";
const char* const FichierThUEntrevous = "thu2001_pi-iti_plancher-entrevous.tsv";
const char* const FichierThUPlancherBas = "thu2001_pb-iti_plancher-bas-mur-refend-beton-plein.tsv";

// The markers take the section, the joint and the described walls, in that order. They are filled
// by a single arg call, so a percent sign inside one value is not taken for a marker.
const char* const Tête3CL =
    "Méthode 3CL-DPE 2021 (annexe 1 de l'arrêté du 31 mars 2021 relatif au diagnostic de performance "
    "énergétique), § %1 (%2) : valeur par défaut du coefficient k, en W/(m.K), pour %3.";
const char* const Règles3CL =
    "Règles d'emploi de la méthode : seules les liaisons entre parois lourdes (béton, brique…) se comptent, "
    "sinon k = 0 ; un mur à ossature bois se traite comme un mur ITR ; une isolation du mur inconnue se prend ITI.";
const char* const Source3CL =
    "Valeur des tables de l'ADEME (valeur_tables.xlsx, table « pont_thermique », lue dans sa transcription "
    "Open3CL), identique à celle du texte de la méthode (methode3cl.com) : les deux transcriptions concordent "
    "sur chaque valeur du tableau.";
const char* const RèglesMenuiseries =
    "Lp est la largeur approximative de la menuiserie, en cm, arrondie à la colonne la plus proche de la "
    "table (5 ou 10 cm), sans interpolation. La valeur s'applique à l'appui, aux tableaux et au linteau de la "
    "baie ; les seuils de porte, les fenêtres de toit et les jonctions des briques de verre ne se comptent pas.";

// %1 is the joint and %2 the floor and wall of the table.
const char* const TêteThU =
    "Règles Th-U, fascicule 5/5 « Ponts thermiques » (CSTB, février 2001), valeurs par défaut, liaison %1, "
    "isolation par l'intérieur : %2.";
const char* const SourceThU =
    "Source : une seule transcription (pages « Déperditions » de Hervé Silve, apalis.fr), non recoupée ; sa "
    "mise en page est celle des valeurs par défaut du fascicule Th-U 5/5, mais l'attribution n'a pas été "
    "vérifiée sur l'original. Vérifier les valeurs sur le fascicule avant de s'y fier.";

// Pour le plancher intermédiaire, la source permet l'interpolation et l'extrapolation pour
// une épaisseur de plancher de 10 à 35 cm : la ligne des bornes de la table.
const QString ExtrapolationBasse = QStringLiteral("10");
// Both limits are text because they are copied into the names of the table and into its
// description; no calculation here uses them.
const QString ExtrapolationHaute = QStringLiteral("35");

// L'isolant sous le plancher bas que suppose le tableau Th-U du plancher bas (« environ
// 10 cm ») : la seule colonne de ses tables.
const QString IsolantPlancherBas = QStringLiteral("10");

// Returning false lets a caller report and leave in one statement. A null erreur is accepted and
// the message is then dropped.
bool échoue(QString* erreur, const QString& message)
{
    if (erreur)
        *erreur = message;
    return false;
}

// Un tableau lu, avec le nom de son fichier pour les messages.
struct TableauSource : Tableau {
    // Set before reading. LitTableau assigns just the Tableau part, so this name is still there
    // afterwards.
    QString fichier;
};

bool litTableau(const QString& sources, const char* fichier, TableauSource* t, QString* erreur)
{
    t->fichier = QString::fromUtf8(fichier);
    // LitTableau writes its message without testing the pointer, while erreur may be null here, so
    // a local string stands in between.
    QString e;
    if (!DonnéesSiteSource::LitTableau(sources + u'/' + t->fichier, t, &e))
        return échoue(erreur, e);
    // LitTableau accepts a file with no data rows. Refusing it here lets the callers read
    // entête.first() and expect at least one row.
    if (t->entête.isEmpty() || t->lignes.isEmpty())
        return échoue(erreur, QStringLiteral("« %1 » est vide.").arg(t->fichier));
    return true;
}

// Exact, case-sensitive search; nullptr means an unknown code, which callers turn into an error
// naming the file.
const Isolation* isolation(const QString& code)
{
    for (const Isolation& i : Isolations)
        if (code == QString::fromUtf8(i.code))
            return &i;
    return nullptr;
}

// « mur ITI », « plancher non isolé » : la paroi et son isolation dans une référence.
QString abrégé(const char* paroi, const Isolation& i)
{
    // Codes such as ITI stay in capitals, while « Non isolé » loses its capital because it stands
    // in the middle of the reference.
    const QString code = QString::fromUtf8(i.code);
    return QString::fromUtf8(paroi) + u' ' + (code == u"Non isolé" ? QStringLiteral("non isolé") : code);
}

// « un mur isolé par l'intérieur (ITI) ».
QString enMots(const char* paroi, const Isolation& i)
{
    return QStringLiteral("un ") + QString::fromUtf8(paroi) + u' ' + QString::fromUtf8(i.qualificatif);
}

// Une valeur d'un tableau : un nombre écrit avec « . ».
bool valeur(const QString& texte, const QString& où, QString* erreur)
{
    // Only checks the text. Callers store the original string, so 0.30 keeps its final zero in the
    // library.
    if (texte.contains(u',') || !EstNombre(texte))
        return échoue(erreur, QStringLiteral("%1 : « %2 » n'est pas un nombre.").arg(où, texte));
    return true;
}

// Une table sans valeurs, rangée dans la bibliothèque.
TablePont table(const QString& isolation, const QString& pont, const QString& type, const QString& référence,
                const QString& tableau, int colonnes, int lignes)
{
    // Fills the five levels that place the table in the library and leaves the rest blank. The
    // Th-U builders later set the labels in noms[7] and noms[8] and the starting inputs in
    // données.
    TablePont t;
    t.noms[TablePont::Isolation] = isolation;
    t.noms[TablePont::Pont] = pont;
    t.noms[TablePont::Paroi] = Paroi;
    t.noms[TablePont::Type] = type;
    t.noms[TablePont::Référence] = référence;
    t.noms[7] = QString();
    t.noms[8] = QString();
    t.données = {QString(), QString(), QString(), QString()};
    // The column and row counts must be set before dimensionne, since callers then write into
    // plages[i] and valeurs[i][j] without growing the grids.
    t.tableau = {tableau, QString::number(colonnes), QString::number(lignes)};
    t.dimensionne();
    return t;
}

// Une table à une valeur de la méthode 3CL-DPE 2021.
TablePont tableUnique(const Isolation& mur, const char* pont, const QString& référence, const char* section,
                      const QString& k, const QStringList& description)
{
    // A 1 × 1 table needs no ranges or column titles: the grid is replaced by the single cell k,
    // and the description parts become separate lines.
    TablePont t = table(QString::fromUtf8(mur.dossier), QString::fromUtf8(pont), Type3CL, référence,
                        QStringLiteral("3CL-DPE 2021 § ") + QString::fromUtf8(section), 1, 1);
    t.valeurs = {{k}};
    t.description = description.join(u'\n');
    return t;
}

// Adds one table per value cell, so 7 walls and 3 floor columns would give 21 tables. Tables added
// before an error stay in the list, which the caller then drops.
bool tables3CL(const QString& sources, const Liaison& l, QList<TablePont>* tables, QString* erreur)
{
    TableauSource t;
    if (!litTableau(sources, l.fichier, &t, erreur))
        return false;
    const QString& fichier = t.fichier;
    // The wall is read from ligne[0] below, so a different first column would give wrong
    // references.
    if (t.entête.first() != u"isolation_mur")
        return échoue(erreur, QStringLiteral("« %1 » : première colonne inattendue.").arg(fichier));
    // Les colonnes : l'isolation de l'élément (plancher bas ou haut), ou une seule valeur.
    static const QRegularExpression colonneÉlément(QStringLiteral("^k_p[bh]_plancher_(?:bas|haut)_(.+)_W/\\(m\\.K\\)$"));
    // One entry per value column, in order: the entry for column c is éléments[c - 1].
    QList<const Isolation*> éléments;
    for (int c = 1; c < t.entête.size(); ++c) {
        // The null entry keeps the positions aligned and lets the column count be checked after
        // the loop.
        if (!l.élément) {
            éléments << nullptr;
            continue;
        }
        const auto m = colonneÉlément.match(t.entête[c]);
        // Underscores stand for spaces in the column names: « k_pb_plancher_bas_Non_isolé_W/(m.K)
        // » gives « Non_isolé », then « Non isolé », which must be one of the known codes.
        const Isolation* i = m.hasMatch() ? isolation(m.captured(1).replace(u'_', u' ')) : nullptr;
        if (!i)
            return échoue(erreur, QStringLiteral("« %1 » : colonne « %2 » inconnue.").arg(fichier, t.entête[c]));
        éléments << i;
    }
    // With no element in the reference, two value columns would produce two tables of the same
    // name.
    if (!l.élément && éléments.size() != 1)
        return échoue(erreur, QStringLiteral("« %1 » : une seule colonne de valeurs attendue.").arg(fichier));
    for (const QStringList& ligne : t.lignes) {
        const Isolation* mur = isolation(ligne[0]);
        if (!mur)
            return échoue(erreur, QStringLiteral("« %1 » : isolation du mur « %2 » inconnue.").arg(fichier, ligne[0]));
        for (int c = 1; c < ligne.size(); ++c) {
            // An empty cell fails too unless EstNombre accepts it: this table has no way to mark a
            // value as absent.
            if (!valeur(ligne[c], fichier, erreur))
                return false;
            const Isolation* élément = éléments[c - 1];
            // The reference has to be different for each cell because the file path depends on it.
            // A wall ITI on an uninsulated lower floor gives « PB mur ITI, plancher non isolé ».
            QString référence = QString::fromUtf8(l.code) + u' ' + abrégé("mur", *mur);
            QString sujet = enMots("mur", *mur);
            if (élément) {
                référence += QStringLiteral(", ") + abrégé("plancher", *élément);
                // The description uses the full name of the element, such as « plancher bas »,
                // where the reference just says « plancher ».
                sujet += QStringLiteral(" et ") + enMots(l.élément, *élément);
            }
            *tables << tableUnique(*mur, l.pont, référence, l.section, ligne[c],
                                   {QString::fromUtf8(Tête3CL).arg(QString::fromUtf8(l.section),
                                                                   QString::fromUtf8(l.intitulé), sujet),
                                    QString::fromUtf8(Règles3CL) + u' ' + QString::fromUtf8(l.règles),
                                    QString::fromUtf8(Source3CL)});
        }
    }
    return true;
}

// Same principle as tables3CL, with two key columns (wall and insulation return) and columns that
// combine the position of the window with Lp.
bool tablesMenuiseries(const QString& sources, QList<TablePont>* tables, QString* erreur)
{
    TableauSource t;
    if (!litTableau(sources, FichierMenuiseries, &t, erreur))
        return false;
    const QString& fichier = t.fichier;
    // The size is tested first, so the two accesses after it stay inside the header; it also
    // ensures at least one value column.
    if (t.entête.size() < 3 || t.entête[0] != u"isolation_mur" || t.entête[1] != u"retour_isolant_autour_menuiserie")
        return échoue(erreur, QStringLiteral("« %1 » : premières colonnes inattendues.").arg(fichier));
    static const QRegularExpression colonne(
        QStringLiteral("^k_men_(nu_exterieur|tunnel|nu_interieur)_Lp(\\d+)cm_W/\\(m\\.K\\)$"));
    // What one column name says: nom goes into the reference, pose into the sentence of the
    // description, and lp keeps the digits as text, in cm.
    struct Pose {
        QString nom; // « nu intérieur »
        QString pose; // « posée au nu intérieur »
        QString lp;
    };
    // Value columns start at index 2, so column c corresponds to poses[c - 2].
    QList<Pose> poses;
    for (int c = 2; c < t.entête.size(); ++c) {
        const auto m = colonne.match(t.entête[c]);
        if (!m.hasMatch())
            return échoue(erreur, QStringLiteral("« %1 » : colonne « %2 » inconnue.").arg(fichier, t.entête[c]));
        // For « k_men_tunnel_Lp5cm_W/(m.K) » the captures are « tunnel » and « 5 ». The pattern
        // admits three positions, so the final else below can only be nu_interieur.
        const QString p = m.captured(1);
        if (p == u"nu_exterieur")
            poses << Pose{QStringLiteral("nu extérieur"), QStringLiteral("posée au nu extérieur"), m.captured(2)};
        else if (p == u"tunnel")
            poses << Pose{QStringLiteral("en tunnel"), QStringLiteral("posée en tunnel"), m.captured(2)};
        else
            poses << Pose{QStringLiteral("nu intérieur"), QStringLiteral("posée au nu intérieur"), m.captured(2)};
    }
    for (const QStringList& ligne : t.lignes) {
        const Isolation* mur = isolation(ligne[0]);
        if (!mur)
            return échoue(erreur, QStringLiteral("« %1 » : isolation du mur « %2 » inconnue.").arg(fichier, ligne[0]));
        const QString retour = ligne[1];
        // The accepted words are copied into the reference, except « sans objet », which adds
        // nothing to it.
        if (retour != u"avec" && retour != u"sans" && retour != u"sans objet")
            return échoue(erreur, QStringLiteral("« %1 » : retour d'isolant « %2 » inconnu.").arg(fichier, retour));
        // Une seule valeur pour toute la ligne : la méthode ne distingue ni la pose ni Lp.
        const bool uneValeur = std::all_of(ligne.begin() + 2, ligne.end(), [&](const QString& v) { return v == ligne[2]; });
        for (int c = 2; c < ligne.size(); ++c) {
            if (!valeur(ligne[c], fichier, erreur))
                return false;
            const Pose& p = poses[c - 2];
            // Builds a reference such as « MEN mur ITI avec retour, nu intérieur, Lp 5 cm »;
            // position and Lp keep the cells of one row apart.
            QString référence = QStringLiteral("MEN ") + abrégé("mur", *mur);
            QString sujet = enMots("mur", *mur) + QStringLiteral(" et une menuiserie ") + p.pose;
            if (retour != u"sans objet") {
                référence += u' ' + retour + QStringLiteral(" retour");
                sujet += u' ' + retour + QStringLiteral(" retour d'isolant autour de la menuiserie");
            }
            référence += QStringLiteral(", ") + p.nom + QStringLiteral(", Lp ") + p.lp + QStringLiteral(" cm");
            sujet += QStringLiteral(", Lp = ") + p.lp + QStringLiteral(" cm");
            QString règles = QString::fromUtf8(Règles3CL) + u' ' + QString::fromUtf8(RèglesMenuiseries);
            // The row still gives one table per column, and this sentence explains why they agree.
            // The equality was tested on text, so 0.1 and 0.10 would count as different values.
            if (uneValeur)
                règles += QStringLiteral(" Pour ce mur, la méthode donne une seule valeur, quelles que soient la pose "
                                         "et Lp.");
            *tables << tableUnique(*mur, "Menuiserie", référence, "3.4.5", ligne[c],
                                   {QString::fromUtf8(Tête3CL).arg(QStringLiteral("3.4.5"),
                                                                   QStringLiteral("menuiserie / mur"), sujet),
                                    règles, QString::fromUtf8(Source3CL)});
        }
    }
    return true;
}

// Les bornes que deux lignes voisines partagent (« 20 ou 25 »), vide quand il n'y en a pas.
QString bornesCommunes(const QList<QStringList>& plages)
{
    // In a range, item 0 is the lower bound, item 1 the word « à » and item 2 the upper bound.
    // Ranges 15–20, 20–25 and 25–30 share 20 and 25, which gives « 20 ou 25 ». Bounds are compared
    // as text.
    QStringList bornes;
    for (int i = 0; i + 1 < plages.size(); ++i)
        if (plages[i][2] == plages[i + 1][0])
            bornes << plages[i][2];
    // With no shared bound the join gives an empty string, which callers use as the test; with one
    // it gives that bound alone.
    if (bornes.size() < 2)
        return bornes.join(QString());
    return bornes.mid(0, bornes.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" ou ") + bornes.last();
}

// Une case douteuse d'un tableau Th-U : sa ligne, sa colonne et ce qui y est lu.
struct Doute {
    // Index of the row inside its own table, not in the source file.
    int ligne = 0;
    // Index in the list of ep values, not the column number of the source file.
    int colonne = 0;
    QString lu;
};

// Les tables d'un tableau Th-U du plancher intermédiaire : une par mur et chape flottante,
// lignes = plages de em, colonnes = ep.
bool tablesThUPlancherIntermédiaire(const QString& sources, const char* nomFichier, bool entrevous,
                                     QList<TablePont>* tables, QString* erreur)
{
    // First finds the psi columns, then the distinct pairs of wall and screed, and finally builds
    // one table for each pair from its rows.
    TableauSource t;
    if (!litTableau(sources, nomFichier, &t, erreur))
        return false;
    const QString& fichier = t.fichier;
    // colonne gives -1 for a missing name. The doute column is optional, so it is left out of the
    // check below and tested again before use.
    const int mur = t.colonne(QStringLiteral("mur")), chape = t.colonne(QStringLiteral("chape_flottante")),
              emMin = t.colonne(QStringLiteral("em_min_cm")), emMax = t.colonne(QStringLiteral("em_max_cm")),
              doute = t.colonne(QStringLiteral("doute"));
    if (mur < 0 || chape < 0 || emMin < 0 || emMax < 0)
        return échoue(erreur, QStringLiteral("« %1 » : colonnes attendues absentes.").arg(fichier));
    static const QRegularExpression colonneEp(QStringLiteral("^psi_ep(\\d+)cm_W/\\(m\\.K\\)$"));
    // Parallel lists: ep[j] is the floor thickness of source column colonnesPsi[j]. The psi
    // columns need not be next to one another.
    QList<int> colonnesPsi;
    QStringList ep;
    for (int c = 0; c < t.entête.size(); ++c)
        if (const auto m = colonneEp.match(t.entête[c]); m.hasMatch()) {
            // « psi_ep20cm_W/(m.K) » stores its column index here and « 20 » in ep; other columns
            // are passed over.
            colonnesPsi << c;
            ep << m.captured(1);
        }
    if (colonnesPsi.isEmpty())
        return échoue(erreur, QStringLiteral("« %1 » : aucune colonne de psi.").arg(fichier));
    // Les blocs (mur, chape) dans l'ordre du tableau.
    QList<QPair<QString, QString>> blocs;
    // Keeps the order of first appearance. Rows of a block may be scattered in the source, since
    // they are collected by value below.
    for (const QStringList& l : t.lignes)
        if (!blocs.contains(qMakePair(l[mur], l[chape])))
            blocs << qMakePair(l[mur], l[chape]);
    static const QRegularExpression texteDoute(QStringLiteral("^ep(\\d+) value (\\S+) suspect\\b"));
    for (const auto& [matériau, avecOuSans] : blocs) {
        // This word goes into the reference and later selects the text on how psi is shared, so
        // anything else is refused.
        if (avecOuSans != u"avec" && avecOuSans != u"sans")
            return échoue(erreur, QStringLiteral("« %1 » : chape flottante « %2 » inconnue.").arg(fichier, avecOuSans));
        // Cannot end up empty, because each block was taken from an existing row; this is what
        // makes plages[0] valid further down.
        QList<QStringList> lignes;
        for (const QStringList& l : t.lignes)
            if (l[mur] == matériau && l[chape] == avecOuSans)
                lignes << l;
        const QString référence = QStringLiteral("PI Th-U ") + (entrevous ? QStringLiteral("entrevous") : QStringLiteral("dalle pleine"))
            + QStringLiteral(", mur en ") + matériau + QStringLiteral(", ") + avecOuSans + QStringLiteral(" chape flottante");
        // The table gets as many columns as there are psi columns and as many rows as the block
        // has ranges.
        TablePont p = table(QStringLiteral("Isolation par l'intérieur"), QStringLiteral("Plancher intermédiaire"),
                            TypeThU, référence, QStringLiteral("Th-U 5/5 (2001)"), int(colonnesPsi.size()),
                            int(lignes.size()));
        p.coin = QStringLiteral("em");
        // Two lines of column titles: the label « ep » repeated over each column, then the
        // thicknesses.
        p.colonnes = {QStringList(colonnesPsi.size(), QStringLiteral("ep")), ep};
        QList<Doute> doutes;
        for (int i = 0; i < lignes.size(); ++i) {
            const QStringList& l = lignes[i];
            // The bounds are checked before they are stored as text; their order and the
            // continuity between rows are not tested here.
            if (!valeur(l[emMin], fichier, erreur) || !valeur(l[emMax], fichier, erreur))
                return false;
            p.plages[i] = {l[emMin], QStringLiteral("à"), l[emMax]};
            // -1 stands for no doubtful cell in this row and can never equal the column index j
            // below.
            int douteuse = -1;
            if (doute >= 0 && !l[doute].isEmpty()) {
                const auto m = texteDoute.match(l[doute]);
                douteuse = m.hasMatch() ? int(ep.indexOf(m.captured(1))) : -1;
                // The note must quote the cell exactly. With ep 15, 20 and 25, « ep20 value 0.45
                // suspect » points to index 1, and that cell must read 0.45; a note that no longer
                // matches the table stops the generation.
                if (douteuse < 0 || l[colonnesPsi[douteuse]] != m.captured(2))
                    return échoue(erreur, QStringLiteral("« %1 » : doute « %2 » non reconnu.").arg(fichier, l[doute]));
                // Kept so that the description can name the cell that the grid leaves empty.
                doutes << Doute{i, douteuse, m.captured(2)};
            }
            for (int j = 0; j < colonnesPsi.size(); ++j) {
                // Skipped before the number check, so the cell stays as dimensionne left it and
                // the doubtful reading appears only in the description.
                if (j == douteuse)
                    continue; // jamais livrée
                if (!valeur(l[colonnesPsi[j]], fichier, erreur))
                    return false;
                p.valeurs[i][j] = l[colonnesPsi[j]];
            }
        }
        // Records the limits allowed by the source; the description explains that the program
        // itself does not extrapolate.
        p.noms[TablePont::BorneBasse] = ExtrapolationBasse;
        p.noms[TablePont::BorneHaute] = ExtrapolationHaute;
        p.noms[7] = QStringLiteral("em = ");
        p.noms[8] = QStringLiteral("ep = ");
        // Starting inputs: the lower bound of the first row and the middle column. Five columns
        // give index 2, and so do four, because the division drops the remainder.
        p.données[0] = p.plages[0][0];
        p.données[1] = ep[int(ep.size()) / 2];

        const bool avec = avecOuSans == u"avec";
        QStringList d;
        // Description lines are collected in the order in which they will be shown and joined at
        // the end.
        d << QString::fromUtf8(TêteThU).arg(
            QStringLiteral("plancher intermédiaire / mur"),
            (entrevous ? QStringLiteral("plancher à entrevous de béton ou de terre cuite")
                       : QStringLiteral("dalle pleine en béton sans planelle"))
                + QStringLiteral(", mur en ") + matériau + QStringLiteral(", ") + avecOuSans
                + QStringLiteral(" chape flottante"));
        d << QStringLiteral("Lignes : épaisseur du mur em, en cm ; colonnes : épaisseur du plancher ep, en cm ; psi en "
                            "W/(m.K), interpolé linéairement entre deux colonnes.");
        // The assumption, the sharing of psi and the corrections are given for the solid slab; the
        // other branch says so instead of extending them to the beam-and-block floor.
        if (!entrevous) {
            d << QStringLiteral("Hypothèse : isolant sous chape de résistance Rsc d'au moins 1.0 m².K/W ; en dessous, "
                                "psi + 4 %.");
            // The two shares add up to the whole psi in both cases: 0.12 + 0.88 and 0.50 + 0.50.
            d << (avec ? QStringLiteral("Partage : psi1 = 0.12 psi, psi2 = 0.88 psi.")
                       : QStringLiteral("Partage : psi1 = psi2 = 0.50 psi."));
            d << QStringLiteral("Corrections : dalle alvéolée de même épaisseur, - 15 % ; dalle alvéolée avec 5 cm "
                                "de béton de compression, comme une dalle pleine de l'épaisseur de la dalle "
                                "alvéolée seule.");
        } else {
            d << QStringLiteral("La page ne donne lisiblement que le mur en béton plein (les tableaux des murs en "
                                "maçonnerie y sont coupés). L'hypothèse sur l'isolant sous chape, le partage de psi "
                                "et les corrections de la même page sont donnés pour la dalle pleine ; la partie "
                                "lue ne dit pas s'ils valent pour les entrevous.");
        }
        // The stated interval uses the first and last psi columns, so the source must list them
        // from thinnest to thickest.
        d << QStringLiteral("La source permet l'interpolation et l'extrapolation pour ep de %1 à %2 cm ; le "
                            "programme interpole entre les colonnes (de %3 à %4 cm) mais n'extrapole pas : en "
                            "dehors, la table montre « Faux ».")
                 .arg(ExtrapolationBasse, ExtrapolationHaute, ep.first(), ep.last());
        // The sentence appears only when two neighbouring rows share a bound; otherwise there is
        // no tie to explain.
        if (const QString communes = bornesCommunes(p.plages); !communes.isEmpty())
            d << QStringLiteral("Bornes : la source écrit chaque plage fermée aux deux bouts ; un mur de %1 cm, "
                                "borne commune de deux lignes, prend la ligne du haut, celle qui finit à cette "
                                "épaisseur.")
                     .arg(communes);
        if (!doutes.isEmpty()) {
            QStringList cases;
            // ligne and colonne of each doubt index plages and ep of this same table, which is why
            // they were stored relative to it.
            for (const Doute& x : doutes)
                cases << QStringLiteral("em de %1 à %2 cm, ep = %3 cm, lu %4")
                             .arg(p.plages[x.ligne][0], p.plages[x.ligne][2], ep[x.colonne], x.lu);
            // Selects the singular or plural sentence; both contain one marker, filled with the
            // list of cells.
            const bool une = doutes.size() == 1;
            d << (une ? QStringLiteral("Case douteuse laissée vide (%1) : cette lecture sort de la suite des cases "
                                       "voisines et du rapport, presque constant ailleurs, aux cases de la dalle "
                                       "pleine ; elle n'est pas livrée avant d'avoir été vérifiée sur le fascicule.")
                      : QStringLiteral("Cases douteuses laissées vides (%1) : ces lectures sortent de la suite des "
                                       "cases voisines et du rapport, presque constant ailleurs, aux cases de la "
                                       "dalle pleine ; elles ne sont pas livrées avant d'avoir été vérifiées sur le "
                                       "fascicule."))
                     .arg(cases.join(QStringLiteral(" ; ")))
              + QStringLiteral(" Sur une colonne vide, ou entre deux colonnes dont l'une est vide, la table montre "
                               "« Faux » pour cette ligne.");
        }
        d << QString::fromUtf8(SourceThU);
        p.description = d.join(u'\n');
        *tables << p;
    }
    return true;
}

// Les tables du tableau Th-U du plancher bas : une par configuration et matériau du mur,
// lignes = plages de em, une colonne = l'isolant sous plancher de l'hypothèse.
bool tablesThUPlancherBas(const QString& sources, QList<TablePont>* tables, QString* erreur)
{
    // Builds one table for each configuration and wall material. Unlike the intermediate floor,
    // the materials are columns here and there is a single value column per table.
    TableauSource t;
    if (!litTableau(sources, FichierThUPlancherBas, &t, erreur))
        return false;
    const QString& fichier = t.fichier;
    const int configuration = t.colonne(QStringLiteral("configuration")),
              décomposition = t.colonne(QStringLiteral("decomposition")),
              emMin = t.colonne(QStringLiteral("em_min_cm")), emMax = t.colonne(QStringLiteral("em_max_cm"));
    if (configuration < 0 || décomposition < 0 || emMin < 0 || emMax < 0)
        return échoue(erreur, QStringLiteral("« %1 » : colonnes attendues absentes.").arg(fichier));
    static const QRegularExpression colonneMur(QStringLiteral("^psi_mur_(.+)_W/\\(m\\.K\\)$"));
    // Pairs the index of a psi column with the wording of its material used in references and
    // descriptions.
    QList<QPair<int, QString>> murs;
    for (int c = 0; c < t.entête.size(); ++c) {
        const auto m = colonneMur.match(t.entête[c]);
        if (!m.hasMatch())
            continue;
        // Each material needs its own wording, so an unknown psi_mur_ column is an error, whereas
        // columns of another form are skipped.
        if (m.captured(1) == u"beton_plein")
            murs << qMakePair(c, QStringLiteral("béton plein"));
        else if (m.captured(1) == u"maconnerie_courante")
            murs << qMakePair(c, QStringLiteral("maçonnerie courante"));
        else
            return échoue(erreur, QStringLiteral("« %1 » : colonne « %2 » inconnue.").arg(fichier, t.entête[c]));
    }
    // Distinct configurations in order of appearance; their number also serves below to estimate
    // how many rows each should have.
    QStringList configurations;
    for (const QStringList& l : t.lignes)
        if (!configurations.contains(l[configuration]))
            configurations << l[configuration];
    for (const QString& conf : configurations) {
        static const QRegularExpression numéro(QStringLiteral("^\\((\\d)\\)$"));
        const auto n = numéro.match(conf);
        // Only « (1) » and « (2) » have a description, so another number cannot be accepted
        // without adding its text.
        if (!n.hasMatch() || (n.captured(1) != u"1" && n.captured(1) != u"2"))
            return échoue(erreur, QStringLiteral("« %1 » : configuration « %2 » inconnue.").arg(fichier, conf));
        const bool une = n.captured(1) == u"1";
        for (const auto& [colonne, matériau] : murs) {
            QList<QStringList> lignes;
            // An empty cell means that the source has no value for this wall, so the row is left
            // out and the table may have fewer rows than the configuration.
            for (const QStringList& l : t.lignes)
                if (l[configuration] == conf && !l[colonne].isEmpty())
                    lignes << l;
            // Without this test, the accesses to the first row and the first range below would
            // fail for a material with no values.
            if (lignes.isEmpty())
                continue;
            const QString référence = QStringLiteral("PB Th-U configuration ") + n.captured(1)
                + QStringLiteral(", mur en ") + matériau;
            TablePont p = table(QStringLiteral("Isolation par l'intérieur"), QStringLiteral("Plancher bas"), TypeThU,
                                référence, QStringLiteral("Th-U 5/5 (2001)"), 1, int(lignes.size()));
            p.coin = QStringLiteral("em");
            // The single column is titled with the insulation thickness that the source assumes,
            // so that the table keeps the same shape as the others.
            p.colonnes = {{QStringLiteral("isolant")}, {IsolantPlancherBas}};
            for (int i = 0; i < lignes.size(); ++i) {
                const QStringList& l = lignes[i];
                if (!valeur(l[emMin], fichier, erreur) || !valeur(l[emMax], fichier, erreur)
                    || !valeur(l[colonne], fichier, erreur))
                    return false;
                // Row i counts the kept rows, so skipped source rows leave no gap in the table.
                p.plages[i] = {l[emMin], QStringLiteral("à"), l[emMax]};
                p.valeurs[i][0] = l[colonne];
            }
            p.noms[7] = QStringLiteral("em = ");
            p.noms[8] = QStringLiteral("isolant = ");
            p.données[0] = p.plages[0][0];
            // The starting input has to be the thickness of the only column, the one value for
            // which the table gives psi.
            p.données[1] = IsolantPlancherBas;

            QStringList d;
            d << QString::fromUtf8(TêteThU).arg(QStringLiteral("plancher bas / mur et/ou refend"),
                                               QStringLiteral("plancher en béton plein de toute épaisseur, "
                                                              "configuration (%1), mur en %2")
                                                   .arg(n.captured(1), matériau));
            // A single arg call replaces all three occurrences of %1 with the same thickness.
            d << QStringLiteral("Lignes : épaisseur du mur em, en cm ; une seule colonne, l'isolant sous le plancher "
                                "d'environ %1 cm que la table suppose (isolant = %1) ; psi en W/(m.K). Le programme ne "
                                "lit psi que pour isolant = %1 : pour plus d'isolant, appliquer la réduction à la "
                                "main.")
                     .arg(IsolantPlancherBas);
            // The breakdown is taken from the first kept row and stands for the whole
            // configuration. The percent signs in these texts are not followed by a digit, so arg
            // leaves them alone.
            if (une)
                d << QStringLiteral("Configuration (1) : %1 ; chape flottante de résistance Rsc d'au moins 1 m².K/W "
                                    "(sinon + 4 %) ; partage psi1 = psi2 = 0.45 psi, psi3 = 0.10 psi. Réductions, "
                                    "cumulables : plancher à entrevous, - 4 % ; chape flottante, - 10 % (partage "
                                    "alors 0.30 / 0.30 / 0.40 pour un mur en béton, 0.20 / 0.30 / 0.50 pour un mur "
                                    "en maçonnerie) ; par 2 cm d'isolant sous le plancher au-delà de 10 cm, - 3 % "
                                    "(mur en béton) ou - 5 % (mur en maçonnerie).")
                         .arg(lignes.first()[décomposition]);
            else
                d << QStringLiteral("Configuration (2) : %1 ; environ 10 cm d'isolant sous le plancher ; plancher à "
                                    "entrevous sans chape flottante, - 5 % (mur en béton) ou - 2 % (mur en "
                                    "maçonnerie) ; la suite de la page n'a pas pu être lue.")
                         .arg(lignes.first()[décomposition]);
            d << QStringLiteral("Les dessins qui distinguent les configurations (1) et (2) n'ont pas pu être lus : "
                                "vérifier sur le fascicule laquelle convient.");
            // Uses the first and last ranges, which assumes that the rows run from the thinnest
            // wall to the thickest.
            QString bornes = QStringLiteral("Bornes : la source écrit les plages ouvertes en haut (de %1 cm au moins "
                                            "à moins de %2 cm…) et s'arrête avant %3 cm, que le programme prend "
                                            "dans la dernière ligne.")
                                 .arg(p.plages.first()[0], p.plages.first()[2], p.plages.last()[2]);
            // A wall of exactly 20 cm between the rows 15–20 and 20–25 gets the value of 15–20 in
            // the program, while the source puts it in 20–25; the added sentence warns the user.
            if (const QString communes = bornesCommunes(p.plages); !communes.isEmpty())
                bornes += QStringLiteral(" Le programme donne une borne commune de deux lignes à la ligne du haut : "
                                         "pour un mur d'exactement %1 cm, il montre la valeur de la ligne qui finit à "
                                         "cette épaisseur, alors que la source le range dans la ligne qui commence "
                                         "à cette épaisseur ; lire la valeur de la ligne suivante.")
                              .arg(communes);
            d << bornes;
            // Compares with the average number of rows per configuration: with 8 rows and 2
            // configurations, a wall with 3 values gets this note. It assumes equal configurations
            // and that the missing rows are those of the thinnest walls.
            if (lignes.size() < t.lignes.size() / configurations.size())
                d << QStringLiteral("La source ne donne pas de valeur pour un mur en %1 de moins de %2 cm.")
                         .arg(matériau, p.plages.first()[0]);
            d << QString::fromUtf8(SourceThU);
            p.description = d.join(u'\n');
            *tables << p;
        }
    }
    return true;
}

// Chaque texte d'une table s'écrit en Windows-1252.
bool enWindows1252(const TablePont& t, QString* erreur)
{
    // Gathers the texts of the table, then tests them character by character. Quotes are refused
    // as well, although Windows-1252 has them.
    QStringList textes;
    textes << QList<QString>(t.données.begin(), t.données.end()) << QList<QString>(t.noms.begin(), t.noms.end())
           << QList<QString>(t.tableau.begin(), t.tableau.end()) << t.coin << t.description;
    // The list holds pointers so that the three grids are not copied.
    for (const auto* grille : {&t.plages, &t.colonnes, &t.valeurs})
        for (const QStringList& l : *grille)
            textes << l;
    for (const QString& texte : textes)
        for (QChar c : texte)
            if (!EstDansWindows1252(c) || c == u'"')
                return échoue(erreur, QStringLiteral("« %1 » : caractère « %2 » impossible dans une table.")
                                          .arg(t.noms[TablePont::Référence], QString(c)));
    return true;
}

} // namespace

// Collects into a local list, so *tables changes only when all sources have been read and checked.
bool TablesPontsThermiques(const QString& sources, QList<TablePont>* tables, QString* erreur)
{
    QList<TablePont> t;
    for (const Liaison& l : Liaisons)
        if (!tables3CL(sources, l, &t, erreur))
            return false;
    // The order of the calls sets the order of the tables in the list; || stops at the first
    // failure.
    if (!tablesMenuiseries(sources, &t, erreur)
        || !tablesThUPlancherIntermédiaire(sources, FichierThUPlancherPlein, false, &t, erreur)
        || !tablesThUPlancherIntermédiaire(sources, FichierThUEntrevous, true, &t, erreur)
        || !tablesThUPlancherBas(sources, &t, erreur))
        return false;
    for (TablePont& p : t) {
        // Le ψ montré à l'ouverture : celui que donne la recherche pour les données gardées.
        p.données[3] = CalculPontThermique(p).texte;
        // Comes after the calculation so that the computed text in données[3] is checked too.
        if (!enWindows1252(p, erreur))
            return false;
    }
    *tables = t;
    return true;
}

bool ÉcritPontsThermiques(const QString& sources, const QString& dossier, QString* erreur)
{
    QList<TablePont> tables;
    // Must come before the removal below: an unreadable or inconsistent source then stops the work
    // while the old library still exists.
    if (!TablesPontsThermiques(sources, &tables, erreur))
        return false;
    const QString racine = dossier + QStringLiteral("/Ponts Thermiques");
    // Starting from an empty folder keeps tables whose reference has changed from remaining beside
    // the new ones.
    if (QFileInfo::exists(racine) && !QDir(racine).removeRecursively())
        return échoue(erreur, QStringLiteral("Impossible de retirer « %1 ».").arg(racine));
    if (!QDir().mkpath(racine))
        return échoue(erreur, QStringLiteral("Impossible de créer « %1 ».").arg(racine));
    // Paths already used in this run; the folder was just emptied, so a repeated path can only
    // come from the new tables.
    QSet<QString> chemins;
    for (const TablePont& t : tables) {
        const auto chemin = CheminTablePont(racine, t);
        // Two equal paths would make the second table replace the first. This is found during
        // writing, so the tables written before it remain on disk.
        if (!chemin || chemins.contains(*chemin))
            return échoue(erreur, QStringLiteral("Référence « %1 » impossible ou en double.")
                                      .arg(t.noms[TablePont::Référence]));
        chemins.insert(*chemin);
        // Receives the message of the failed write, which is then reported together with the path.
        QString étape;
        if (!ÉcritTablePont(racine, t, &étape))
            return échoue(erreur, QStringLiteral("« %1 » : %2").arg(*chemin, étape));
    }
    return true;
}
