/*
 * Turns a bridge table into a flat record of texts and back, so that a shared file can be saved
 * and its conflicts named field by field. `TablePontPartagée` gives its `m_fichier` two functions,
 * one from bytes to record and one from record to bytes, and passes reads and saves through it.
 * Each field has a fixed place, computed for the largest grid, so a cell keeps its place whatever
 * M and N are. The place constants, both conversions and `MotsConflitTablePont` rest on the same
 * layout and must change together.
 */
#include "openings/table_pont_partagee.h"

#include <QFileInfo>

namespace {

// Les places des champs : les données, les noms, la référence et la taille du tableau, le
// coin, les plages, les colonnes et les ψ à la plus grande taille du tableau, la description.
constexpr int LignesMax = 6, ColonnesMax = 9;
constexpr int Données = 0;
// Each block starts where the previous one ends: names at 4, table at 17, corner at 20, ranges at
// 21, columns at 39, ψ at 57, description at 111, for 112 fields in all.
constexpr int Noms = Données + 4;
constexpr int Tableau = Noms + 13;
constexpr int Coin = Tableau + 3;
constexpr int Plages = Coin + 1;
constexpr int Colonnes = Plages + 3 * LignesMax;
constexpr int Valeurs = Colonnes + 2 * ColonnesMax;
constexpr int Description = Valeurs + LignesMax * ColonnesMax;
constexpr int Champs = Description + 1;
// Le ψ des données, calculé : jamais un champ.
constexpr int PsiCalculé = Données + 3;

const QString Extension = QStringLiteral(".txt");

} // namespace

EnregistrementPartagé EnregistrementTablePont(const QString& clé, const TablePont& table)
{
    TablePont t = table;
    t.dimensionne();
    // All places start empty, and those beyond the table's own M and N stay so.
    QStringList champs(Champs);
    for (int i = 0; i < 4; ++i)
        champs[Données + i] = t.données[std::size_t(i)];
    // Emptied so that it can't differ between two records; `TablePontDe` calculates it again.
    champs[PsiCalculé].clear();
    for (int i = 0; i < 13; ++i)
        champs[Noms + i] = t.noms[std::size_t(i)];
    for (int i = 0; i < 3; ++i)
        champs[Tableau + i] = t.tableau[std::size_t(i)];
    champs[Coin] = t.coin;
    for (int i = 0; i < t.N(); ++i)
        for (int k = 0; k < 3; ++k)
            champs[Plages + 3 * i + k] = t.plages[i][k];
    for (int r = 0; r < 2; ++r)
        for (int j = 0; j < t.M(); ++j)
            champs[Colonnes + ColonnesMax * r + j] = t.colonnes[r][j];
    // The step is `ColonnesMax`, not M: row index 1, column index 2 falls at 57 + 9 + 2 = 68 in a
    // table of any width.
    for (int i = 0; i < t.N(); ++i)
        for (int j = 0; j < t.M(); ++j)
            champs[Valeurs + ColonnesMax * i + j] = t.valeurs[i][j];
    champs[Description] = t.description;
    return {clé, champs};
}

TablePont TablePontDe(const EnregistrementPartagé& e)
{
    const QStringList& c = e.champs;
    TablePont t;
    // `value` gives an empty text for a missing place, so a short list replaces the default texts
    // with empty ones instead of failing.
    for (int i = 0; i < 4; ++i)
        t.données[std::size_t(i)] = c.value(Données + i);
    for (int i = 0; i < 13; ++i)
        t.noms[std::size_t(i)] = c.value(Noms + i);
    for (int i = 0; i < 3; ++i)
        t.tableau[std::size_t(i)] = c.value(Tableau + i);
    t.coin = c.value(Coin);
    // Must come after `tableau` and before the grids, whose cells are assigned by index.
    t.dimensionne();
    for (int i = 0; i < t.N(); ++i)
        for (int k = 0; k < 3; ++k)
            t.plages[i][k] = c.value(Plages + 3 * i + k);
    for (int r = 0; r < 2; ++r)
        for (int j = 0; j < t.M(); ++j)
            t.colonnes[r][j] = c.value(Colonnes + ColonnesMax * r + j);
    for (int i = 0; i < t.N(); ++i)
        for (int j = 0; j < t.M(); ++j)
            t.valeurs[i][j] = c.value(Valeurs + ColonnesMax * i + j);
    t.description = c.value(Description);
    // Comes last because the calculation needs the data, the sizes and the grids. The text written
    // to the file is therefore this result, « Faux » included.
    t.données[PsiCalculé] = CalculPontThermique(t).texte;
    return t;
}

// The key is the file name less its last four characters, without checking that they are « .txt ».
// `m_clé` and `m_complète` are used to build `m_fichier`, so the class must declare them before
// it. The reading function shares the flag by pointer and doesn't capture the object.
TablePontPartagée::TablePontPartagée(const QString& chemin)
    : m_clé(QFileInfo(chemin).fileName().chopped(Extension.size()))
    , m_complète(std::make_shared<bool>(false))
    , m_fichier(
          chemin,
          [clé = m_clé, complète = m_complète](const QByteArray& octets,
                                               QString*) -> std::optional<EnregistrementsPartagés> {
              // Une table qui s'arrête avant sa fin se lit telle quelle : la fenêtre l'ouvre
              // pour la compléter, et son enregistrement la remplace.
              TablePont t;
              *complète = LitOctetsTablePont(octets, t);
              // The size 3 × 3 replaces whatever was read, and `EnregistrementTablePont` then cuts
              // or pads the grids to it.
              if (!*complète) {
                  t.tableau[1] = QStringLiteral("3");
                  t.tableau[2] = QStringLiteral("3");
              }
              return EnregistrementsPartagés{EnregistrementTablePont(clé, t)};
          },
          [](const EnregistrementsPartagés& e) {
              // The file holds a single table, so only the first record is written; no record
              // gives empty contents.
              return e.isEmpty() ? QByteArray() : ContenuTablePont(TablePontDe(e.first()));
          })
{
}

bool TablePontPartagée::lit(TablePont* table, bool* complète, QString* erreur)
{
    std::optional<EnregistrementPartagé> lu;
    if (!m_fichier.lit(&lu, erreur))
        return false;
    // A read that succeeds without a record means there is no table to show; here it becomes a
    // failure with its own message.
    if (!lu) {
        if (erreur)
            *erreur = QStringLiteral("Le fichier « %1 » est introuvable.").arg(chemin());
        return false;
    }
    if (table)
        *table = TablePontDe(*lu);
    // The flag is set by the reading function, so it is only consulted after `m_fichier.lit`.
    if (complète)
        *complète = *m_complète;
    return true;
}

TablePontPartagée::Issue TablePontPartagée::enregistre(const TablePont& table, const RéponseConflit& réponse)
{
    const FichierPartagéUnique::Issue i = m_fichier.enregistre(EnregistrementTablePont(m_clé, table), réponse);
    Issue issue;
    issue.réussi = i.réussi;
    issue.écrit = i.écrit;
    issue.erreur = i.erreur;
    issue.existe = i.enregistrement.has_value();
    // The table is rebuilt from the record that `m_fichier` returns, not from the argument.
    // Otherwise it keeps its default texts, so `existe` has to be tested before using it.
    if (issue.réussi && issue.existe)
        issue.table = TablePontDe(*i.enregistrement);
    return issue;
}

MotsConflit MotsConflitTablePont()
{
    MotsConflit mots;
    mots.titre = QStringLiteral("Vestrane.");
    mots.féminin = true;
    mots.enregistrement = [](const ConflitPartagé& c) {
        return QStringLiteral("La table du pont thermique « %1 »").arg(c.clé);
    };
    // Finds the block of a place by comparing it with the start of the next block. The tests go in
    // increasing order, each relying on the earlier ones having failed.
    mots.champ = [](const ConflitPartagé& c) -> QString {
        const int k = c.champ;
        static const char* const données[] = {"la valeur de la grandeur des lignes",
                                              "la valeur de la grandeur des colonnes", "la troisième valeur",
                                              "le ψ des données"};
        static const char* const noms[] = {"l'isolation",
                                           "le pont",
                                           "la paroi",
                                           "le type",
                                           "la référence",
                                           "la borne basse de validité",
                                           "la borne haute de validité",
                                           "le libellé de la grandeur des lignes",
                                           "le libellé de la grandeur des colonnes",
                                           "le libellé de la troisième valeur",
                                           "le libellé du résultat",
                                           "le premier symbole",
                                           "le second symbole"};
        static const char* const tableau[] = {"la référence du tableau", "le nombre de colonnes du tableau",
                                              "le nombre de lignes du tableau"};
        if (k < Noms)
            return QString::fromUtf8(données[k - Données]);
        if (k < Tableau)
            return QString::fromUtf8(noms[k - Noms]);
        if (k < Coin)
            return QString::fromUtf8(tableau[k - Tableau]);
        if (k == Coin)
            return QStringLiteral("le nom de la grandeur des lignes");
        // Three places per row: 25 is 4 past the start, so « le texte » of row 2.
        if (k < Colonnes) {
            static const char* const plage[] = {"la borne basse", "le texte", "la borne haute"};
            return QStringLiteral("%1 de la ligne %2 du tableau")
                .arg(QString::fromUtf8(plage[(k - Plages) % 3]))
                .arg((k - Plages) / 3 + 1);
        }
        // Titles fill the first nine places and values the next nine: 49 is 10 past the start, so
        // the value of column 2.
        if (k < Valeurs)
            return QStringLiteral("%1 de la colonne %2 du tableau")
                .arg(k - Colonnes < ColonnesMax ? QStringLiteral("le titre") : QStringLiteral("la valeur"))
                .arg((k - Colonnes) % ColonnesMax + 1);
        if (k < Description) {
            // Une table d'une seule valeur n'a qu'un ψ.
            const TablePont t = TablePontDe({c.clé, c.enregistrementIci});
            if (t.M() == 1 && t.N() == 1)
                return QStringLiteral("le ψ");
            // Undoes the step of `ColonnesMax`: place 68 is 11 past the start, so row 2, column 3.
            return QStringLiteral("le ψ de la ligne %1, colonne %2 du tableau")
                .arg((k - Valeurs) / ColonnesMax + 1)
                .arg((k - Valeurs) % ColonnesMax + 1);
        }
        return QStringLiteral("la description");
    };
    return mots;
}
