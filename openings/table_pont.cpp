/*
 * Reads, writes, files and evaluates thermal bridge tables. Reading and writing walk the fields in
 * the same order, and both call `dimensionne` so that the three grids have their N rows and M
 * columns before a cell is used. N and M are derived again from the texts of `tableau` at each
 * call, so a change to those texts calls for a new `dimensionne`. Paths are built one name at a
 * time, each name passing through `joint`. The list of unreadable values and the search for ψ both
 * read cells through `LitSaisie` with the fields of `ChampsPonts`, which keeps their verdicts in
 * step.
 */
#include "openings/table_pont.h"

#include "core/cp1252.h"
#include "core/dossier_programme.h"
#include "core/fichier_texte.h"
#include "core/fichiers.h"
#include "core/nombres.h"
#include "core/saisie_nombre.h"
#include "openings/champs_ouvertures.h"

#include <QDir>
#include <QFileInfo>

namespace {

// La valeur d'une case, lue comme la case la prendrait tapée ; rien quand elle est vide ou
// ne se lit pas (elle ne compte alors dans aucun calcul).
std::optional<double> valeurCase(const ChampNombre& champ, const QString& texte)
{
    const SaisieLue lue = LitSaisie(champ, texte);
    // Any other issue gives no value at all, so callers test the optional and an empty cell is
    // never taken for 0.
    if (lue.issue != SaisieLue::Issue::Nombre)
        return std::nullopt;
    return lue.valeur;
}

// Les libellés des données tels que la fenêtre les montre : le nom de la grandeur des
// lignes (le coin) et celui de la grandeur des colonnes (le titre de la dernière colonne),
// sinon le libellé gardé.
QString libelléDonnée(const TablePont& t, int i)
{
    if (i == 0 && !t.coin.trimmed().isEmpty())
        return t.coin;
    // `value` gives an empty row or text when the grid has no such cell, so a table not yet sized
    // falls through to the saved label.
    const QString colonnes = t.colonnes.value(0).value(t.M() - 1);
    if (i == 1 && !colonnes.trimmed().isEmpty())
        return colonnes;
    // Ranks 7, 8 and 9 of `noms` go with data 0, 1 and 2; a change in the order of `noms` must be
    // carried over here.
    return t.noms[std::size_t(7 + i)];
}

// Une table d'une seule valeur ne lit pas ses données.
bool valeurUnique(const TablePont& t)
{
    return t.M() == 1 && t.N() == 1;
}

// Un nom de niveau de la bibliothèque : un simple nom, qui ne commence pas par « . » (la
// bibliothèque ne montre pas ces noms).
std::optional<QString> joint(const QString& dossier, const QString& nom)
{
    if (nom.startsWith(u'.'))
        return std::nullopt;
    return DossierProgramme::joint(dossier, nom);
}

// Pads each row with empty texts, then cuts it, so rows of uneven length all end with `colonnes`
// cells. What is cut is lost: going from 5 columns to 3 and back leaves the last two empty.
void taille(QList<QStringList>& grille, int lignes, int colonnes)
{
    grille.resize(lignes);
    for (QStringList& l : grille) {
        while (l.size() < colonnes)
            l << QString();
        l = l.mid(0, colonnes);
    }
}

QString deuxDécimales(double v)
{
    return FormatMasque(v, QStringLiteral("#0.00"));
}

} // namespace

int TailleTablePont(const QString& texte, int maximum)
{
    const qint64 n = ArrondiPair(ValeurNumérique(texte));
    // Zero is tested before the bounds, which would otherwise turn it into 1. With a maximum of 9,
    // 12 gives 9, -2 gives 1 and 0 gives 3.
    if (n == 0)
        return 3;
    return int(std::clamp<qint64>(n, 1, maximum));
}

// The bounds 9 here and 6 in `N` are also `ColonnesMax` and `LignesMax` in
// table_pont_partagee.cpp; raising one alone would make cells overrun the places reserved for them
// there.
int TablePont::M() const
{
    return TailleTablePont(tableau[1], 9);
}

int TablePont::N() const
{
    return TailleTablePont(tableau[2], 6);
}

void TablePont::dimensionne()
{
    taille(plages, N(), 3);
    taille(colonnes, 2, M());
    taille(valeurs, N(), M());
}

bool LitTablePont(const QString& chemin, TablePont& t, QString* erreur)
{
    QByteArray octets;
    // On this failure `t` is still untouched, unlike a file that stops midway, which leaves it
    // partly filled.
    if (!LitFichier(chemin, &octets, erreur))
        return false;
    return LitOctetsTablePont(octets, t, erreur);
}

bool LitOctetsTablePont(const QByteArray& octets, TablePont& t, QString* erreur)
{
    const QString contenu = DécodeTexteFichier(octets);
    LectureSéquentielle lecture(contenu);
    // Once an element is missing, `complet` stays false and `suivant` does nothing more, so the
    // remaining texts keep what they held and the loops below need no test of their own.
    bool complet = true;
    auto suivant = [&](QString& cible) {
        ÉlémentLu e;
        if (!complet || !lecture.élément(&e)) {
            complet = false;
            return;
        }
        cible = TexteDepuisFichier(e.texte);
    };
    for (QString& v : t.données)
        suivant(v);
    for (QString& v : t.noms)
        suivant(v);
    for (QString& v : t.tableau)
        suivant(v);
    // Without the twenty leading values the size of the grids is unknown, so reading stops here
    // and the grids are not resized.
    if (!complet) {
        if (erreur)
            *erreur = QStringLiteral("La table du pont thermique est incomplète.");
        return false;
    }
    // The sizes just read decide how many values follow. With M = 2 and N = 4 there are 26: the
    // corner, 12 for the ranges, 4 for the columns, 8 ψ and the description. Sizing later would
    // shift every value after the corner.
    t.dimensionne();
    suivant(t.coin);
    for (auto* grille : {&t.plages, &t.colonnes, &t.valeurs})
        for (QStringList& ligne : *grille)
            for (QString& c : ligne)
                suivant(c);
    suivant(t.description);
    if (!complet && erreur)
        *erreur = QStringLiteral("La table du pont thermique est incomplète.");
    return complet;
}

QByteArray ContenuTablePont(const TablePont& table)
{
    // The sizing is done on a copy, so the caller's grids stay as they are and cells beyond M and
    // N are not written. The order below must remain that of `LitOctetsTablePont`, since the file
    // carries no field names.
    TablePont t = table;
    t.dimensionne();
    ÉcritureSéquentielle é;
    auto écrit = [&é](const QString& v) { é.ligneTexte(TexteVersFichier(v)); };
    for (const QString& v : t.données)
        écrit(v);
    for (const QString& v : t.noms)
        écrit(v);
    for (const QString& v : t.tableau)
        écrit(v);
    écrit(t.coin);
    for (const auto* grille : {&t.plages, &t.colonnes, &t.valeurs})
        for (const QStringList& ligne : *grille)
            for (const QString& c : ligne)
                écrit(c);
    écrit(t.description);
    return é.octets();
}

std::optional<QString> CheminTablePont(const QString& racine, const TablePont& t)
{
    QString chemin = racine;
    // `Isolation` to `Type` are the first four ranks and give the four folder levels; the loop
    // relies on their being consecutive. Nothing is created here, unlike in `DossiersTablePont`.
    for (int i = TablePont::Isolation; i <= TablePont::Type; ++i) {
        const auto suite = joint(chemin, t.noms[std::size_t(i)]);
        if (!suite)
            return std::nullopt;
        chemin = *suite;
    }
    // Only the validity of the reference matters here; the path itself is put together below with
    // its extension.
    if (!joint(chemin, t.noms[TablePont::Référence]))
        return std::nullopt;
    return chemin + u'/' + t.noms[TablePont::Référence] + QStringLiteral(".txt");
}

std::optional<QString> CheminImagePont(const QString& dossierDessins, const QString& référence)
{
    if (!joint(dossierDessins, référence))
        return std::nullopt;
    return QDir::cleanPath(dossierDessins) + u'/' + référence + QStringLiteral(".bmp");
}

namespace {
// These texts are both what the user reads and what `RefusDeNomPont` compares, so each is kept in
// a single constant.
const QString NomCatégorieErroné = QStringLiteral("Nom de catégorie erroné.");
const QString NomVariétéErroné = QStringLiteral("Nom de variété erroné.");
const QString NomComposantErroné = QStringLiteral("Nom de composant erroné.");
} // namespace

bool RefusDeNomPont(const QString& message)
{
    return message == NomCatégorieErroné || message == NomVariétéErroné || message == NomComposantErroné;
}

// Checks and creates the levels in one pass, from the root down. A failure partway leaves the
// folders already created in place.
std::optional<QString> DossiersTablePont(const QString& racine, const TablePont& t, QString* message)
{
    const QString& catégorie = NomCatégorieErroné;
    const QString& variété = NomVariétéErroné;
    const QString& composant = NomComposantErroné;
    auto échec = [message](const QString& m) -> std::optional<QString> {
        if (message)
            *message = m;
        return std::nullopt;
    };
    // The root itself is never created: its absence is reported as a category error, before any
    // name is looked at.
    if (!QFileInfo(racine).isDir())
        return échec(catégorie);
    QString chemin = racine;
    for (int i = TablePont::Isolation; i <= TablePont::Type; ++i) {
        const QString& m = i == TablePont::Isolation ? catégorie : variété;
        const auto suite = joint(chemin, t.noms[std::size_t(i)]);
        if (!suite)
            return échec(m);
        const QFileInfo info(*suite);
        // A file that already bears the name of a level blocks the path, and is reported like a
        // refused name.
        if (info.exists() && !info.isDir())
            return échec(m);
        if (!info.exists() && !QDir().mkdir(*suite))
            return échec(m);
        chemin = *suite;
    }
    // The reference is checked last, so when it is refused the four folders already exist.
    if (!joint(chemin, t.noms[TablePont::Référence]))
        return échec(composant);
    return chemin + u'/' + t.noms[TablePont::Référence] + QStringLiteral(".txt");
}

bool ÉcritTablePont(const QString& racine, const TablePont& t, QString* message)
{
    // The message is already filled when a level fails, so returning false is enough.
    const std::optional<QString> chemin = DossiersTablePont(racine, t, message);
    if (!chemin)
        return false;
    // Le fichier qui ne s'écrit pas (disque plein…) : le message de l'enregistrement, qui
    // le nomme avec la cause ; l'ancien fichier reste.
    return EnregistreFichier(*chemin, ContenuTablePont(t), message);
}

bool SupprimeDansBibliothèquePonts(const QString& racine, const QString& chemin)
{
    // Canonical paths resolve links and « .. », and are empty for a path that doesn't exist, hence
    // the empty tests below. The added « / » keeps a neighbouring folder whose name merely begins
    // like the root from passing as its content.
    const QString base = QFileInfo(racine).canonicalFilePath();
    const QFileInfo info(chemin);
    const QString cible = info.canonicalFilePath();
    if (base.isEmpty() || cible.isEmpty() || cible == base || !cible.startsWith(base + u'/'))
        return false;
    // A real folder goes with its contents. A file or a link is removed by its given path, so a
    // link goes and its target stays.
    const bool supprimé = info.isDir() && !info.isSymLink() ? QDir(cible).removeRecursively() : QFile::remove(chemin);
    // Une table ou un dossier livré supprimé ici n'est pas remis au démarrage suivant.
    if (supprimé)
        DossierProgramme::NoteRetiréParLeProgramme(cible);
    return supprimé;
}

QString QuestionSuppressionPont(const QString& racine, const QString& chemin, bool fichier)
{
    const QDir dossier(racine);
    const QString nom = QDir(racine).dirName() + u'/' + dossier.relativeFilePath(chemin);
    if (fichier)
        return QStringLiteral("Attention, Effacement irrémédiable du fichier.\n\n« %1 » sera effacé.").arg(nom);
    return QStringLiteral("Attention, Effacement irrémédiable du dossier.\n\n« %1 » sera effacé avec tout ce qu'il "
                          "contient.")
        .arg(nom);
}

QStringList ValeursIllisiblesTablePont(const TablePont& table)
{
    // Sizing a copy guarantees that the cells indexed below exist, even in a table whose reading
    // stopped early.
    TablePont t = table;
    t.dimensionne();
    QStringList illisibles;
    const auto vérifie = [&](const QString& lieu, const ChampNombre& champ, const QString& texte) {
        const SaisieLue lue = LitSaisie(champ, texte);
        if (lue.acceptée())
            return;
        // Le refus nomme le champ tel que la fenêtre le montre ; ici, la case de la table.
        QString raison = lue.refus;
        // Drops the field name at the head of the refusal, since `lieu` already says which cell is
        // meant.
        const QString champNommé = QStringLiteral("« %1 » : ").arg(champ.nom);
        if (raison.startsWith(champNommé))
            raison.remove(0, champNommé.size());
        // Line breaks become spaces so that one entry stays one line in the message.
        illisibles << lieu + QStringLiteral(" : ") + raison.replace(u'\n', u' ');
    };
    // The sizes are checked as written, whereas the loops use the bounded `M` and `N`: 12 columns
    // are reported here and 9 are walked.
    vérifie(QStringLiteral("le nombre de colonnes du tableau"), ChampsPonts::Colonnes(), t.tableau[1]);
    vérifie(QStringLiteral("le nombre de lignes du tableau"), ChampsPonts::Lignes(), t.tableau[2]);
    // A 1 × 1 table skips the first two data, which its ψ doesn't depend on; the third is checked
    // in both cases.
    for (int i = valeurUnique(t) ? 2 : 0; i < 3; ++i) {
        const ChampNombre champ = ChampsPonts::Donnée(i, libelléDonnée(t, i));
        vérifie(QStringLiteral("la donnée « %1 »").arg(champ.nom), champ, t.données[std::size_t(i)]);
    }
    vérifie(QStringLiteral("la borne basse de validité"), ChampsPonts::Borne(false), t.noms[TablePont::BorneBasse]);
    vérifie(QStringLiteral("la borne haute de validité"), ChampsPonts::Borne(true), t.noms[TablePont::BorneHaute]);
    for (int i = 0; i < t.N(); ++i) {
        // Cell 1 of a range is free text and is not checked; only cells 0 and 2 are bounds.
        vérifie(QStringLiteral("la borne basse de la ligne %1 du tableau").arg(i + 1), *ChampsPonts::BornePlage(0),
                t.plages[i][0]);
        vérifie(QStringLiteral("la borne haute de la ligne %1 du tableau").arg(i + 1), *ChampsPonts::BornePlage(2),
                t.plages[i][2]);
    }
    // Row 0 of `colonnes` holds titles, so only row 1 is read as numbers.
    for (int j = 0; j < t.M(); ++j)
        vérifie(QStringLiteral("la valeur de la colonne %1 du tableau").arg(j + 1), *ChampsPonts::ValeurColonne(1),
                t.colonnes[1][j]);
    for (int i = 0; i < t.N(); ++i)
        for (int j = 0; j < t.M(); ++j)
            vérifie(QStringLiteral("le ψ de la ligne %1, colonne %2 du tableau").arg(i + 1).arg(j + 1),
                    ChampsPonts::Psi(), t.valeurs[i][j]);
    return illisibles;
}

QString MessageValeursIllisiblesPont(const QString& chemin, const TablePont& table, const QStringList& illisibles)
{
    if (illisibles.isEmpty())
        return {};
    QStringList lignes;
    for (const QString& l : illisibles)
        lignes << QStringLiteral("– ") + l;
    // The three texts are passed in one call to `arg`, so a « %2 » inside a file name is not
    // replaced in turn.
    return QStringLiteral("Le fichier « %1 » de la table du pont thermique « %2 » (tableau « %3 ») tient des valeurs "
                          "qui ne se lisent pas. Aucun calcul ne les prend : ψ montre « Faux » quand il en a besoin. "
                          "« Modifier » permet de les corriger.\n")
               .arg(QDir::toNativeSeparators(chemin), table.noms[TablePont::Référence], table.tableau[0])
           + lignes.join(u'\n');
}

RésultatPsi CalculPontThermique(const TablePont& table)
{
    TablePont t = table;
    t.dimensionne();
    RésultatPsi r;
    const QString faux = QStringLiteral("Faux");
    const int M = t.M(), N = t.N();
    // Un tableau dont la taille ne se lit pas place ses cellules au hasard : rien n'en sort.
    if (!valeurCase(ChampsPonts::Colonnes(), t.tableau[1]) || !valeurCase(ChampsPonts::Lignes(), t.tableau[2])) {
        r.texte = faux;
        return r;
    }
    const ChampNombre champPsi = ChampsPonts::Psi();
    // The single ψ is returned without reading z or e, so it shows even when the data are empty.
    // `valeurUnique` is set before the value is known and therefore holds for « Faux » too.
    if (M == 1 && N == 1) {
        r.valeurUnique = true;
        const auto psi = valeurCase(champPsi, t.valeurs[0][0]);
        r.texte = psi ? deuxDécimales(*psi) : faux;
        return r;
    }
    const auto z = valeurCase(ChampsPonts::Donnée(0, {}), t.données[0]);
    const auto e = valeurCase(ChampsPonts::Donnée(1, {}), t.données[1]);
    if (!z || !e) {
        r.texte = faux;
        return r;
    }
    const ChampNombre champBas = *ChampsPonts::BornePlage(0), champHaut = *ChampsPonts::BornePlage(2);
    int ligne = -1;
    // The search stops at the first range that fits, both bounds included: with 0 to 50 then 50 to
    // 100, z = 50 takes the first row.
    for (int i = 0; i < N && ligne < 0; ++i) {
        const auto bas = valeurCase(champBas, t.plages[i][0]);
        const auto haut = valeurCase(champHaut, t.plages[i][2]);
        if (bas && haut && *bas <= *z && *z <= *haut)
            ligne = i;
    }
    if (ligne < 0) {
        r.texte = faux;
        return r;
    }
    const ChampNombre champColonne = *ChampsPonts::ValeurColonne(1);
    int jBas = -1, jHaut = -1;
    double eBas = 0, eHaut = 0;
    for (int j = 0; j < M; ++j) {
        const auto v = valeurCase(champColonne, t.colonnes[1][j]);
        // An unreadable column is not bridged: with 10, nothing, 30 and e = 20, neither neighbour
        // forms a pair and the result is « Faux ».
        if (!v)
            continue;
        // An exact match uses one column for both ends and leaves the loop, so no later pair can
        // replace it.
        if (*v == *e) {
            jBas = jHaut = j;
            eBas = eHaut = *v;
            break;
        }
        if (j + 1 < M) {
            const auto suivante = valeurCase(champColonne, t.colonnes[1][j + 1]);
            // There is no exit here, since an equality may still come later. With 10, 30, 20, 40
            // and e = 25, the pair 10 and 30 is replaced by 20 and 40.
            if (suivante && *v < *e && *e < *suivante) {
                jBas = j;
                jHaut = j + 1;
                eBas = *v;
                eHaut = *suivante;
            }
        }
    }
    if (jBas < 0) {
        r.texte = faux;
        return r;
    }
    const auto psiBas = valeurCase(champPsi, t.valeurs[ligne][jBas]);
    const auto psiHaut = valeurCase(champPsi, t.valeurs[ligne][jHaut]);
    if (!psiBas || !psiHaut) {
        r.texte = faux;
        return r;
    }
    // Equal ψ skip the division, which would be 0 / 0 when both ends are the same column. With
    // columns 20 and 30, ψ 0.30 and 0.50 and e = 25: 0.30 + 5 × 0.20 / 10 = 0.40.
    const double psi =
        *psiHaut == *psiBas ? *psiBas : *psiBas + (*e - eBas) * (*psiHaut - *psiBas) / (eHaut - eBas);
    r.texte = deuxDécimales(psi);
    return r;
}
