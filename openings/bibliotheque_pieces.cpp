/*
 * Reads, writes and sorts libraries of window components, then copies a chosen row into the window
 * calculation block. The block's label selects the component kind, which fixes the file name,
 * column count, titles and widths. Files become rows of text cells with a fixed number of columns,
 * and numbers stay text until they are sorted or copied. Choosing a row evaluates its cells,
 * writes the results to the current block row and finally asks the block to recalculate.
 */
#include "openings/bibliotheque_pieces.h"

#include "core/calcul_expression.h"
#include "core/fichier_texte.h"
#include "core/fichiers.h"
#include "core/nombres.h"
#include "core/ordre_francais.h"
#include "openings/port_bloc_fenetre.h"

#include <algorithm>
#include <numeric>

namespace {

const QString PréfixeMenuiserie = QStringLiteral("Coefficient des profils de menuiserie ");
const QString LibelléVitrage = QStringLiteral("Coefficient surfacique du vitrage (Ug) :");
const QString LibelléIntercalaire = QStringLiteral("Coefficient linéique du vitrage (psi-g) :");
const QString LibelléVolets = QStringLiteral("Résistance additionnelle volets (R) :");
const QString LibelléCoffre = QStringLiteral("Coefficient surfacique du coffre (Uc) :");

// Needs the whole label, punctuation included. Joinery is absent because its label carries a
// variable word, which the two callers handle by prefix.
std::optional<GenrePièce> genreExact(const QString& libellé)
{
    if (libellé == LibelléVitrage)
        return GenrePièce::Vitrages;
    if (libellé == LibelléIntercalaire)
        return GenrePièce::WarmEdge;
    if (libellé == LibelléVolets)
        return GenrePièce::Volets;
    if (libellé == LibelléCoffre)
        return GenrePièce::CoffreVolets;
    return std::nullopt;
}

// Valeur d'une cellule de la bibliothèque : l'expression calculée, mise en forme.
QString valeurCellule(CalculatriceExpression& calculatrice, const QString& cellule, const QString& masque)
{
    const std::optional<QString> résultat = calculatrice.CalculExpression(cellule);
    // A failed or blank evaluation gives an empty string, so the destination cell is cleared
    // instead of keeping the previous component's value.
    if (!résultat || résultat->trimmed().isEmpty())
        return QString();
    return FormatMasque(ValeurSaisie(*résultat), masque).replace(u',', u'.');
}

QString cellule(const QStringList& ligne, int colonne)
{
    // Short rows read as empty cells. Only the upper bound is checked, so the column must not be
    // negative.
    return colonne < ligne.size() ? ligne[colonne] : QString();
}

// Le mot de la désignation d'une menuiserie qui commence à son 12e caractère.
QString motMenuiserie(const QString& désignation)
{
    if (désignation.size() < 12)
        return désignation.trimmed();
    // Position 11 is the 12th character: "Menuiserie PVC blanc" gives "PVC". Without a following
    // space, the rest of the text is taken whole.
    const QString suite = désignation.mid(11);
    const qsizetype blanc = suite.indexOf(u' ');
    return blanc < 0 ? suite : suite.left(blanc);
}

} // namespace

// Accepts joinery labels on their first 20 characters only, so it is more tolerant than
// GenreChoix, which requires the complete 38-character prefix.
std::optional<GenrePièce> GenreBibliothèque(const QString& libellé)
{
    if (auto g = genreExact(libellé))
        return g;
    if (libellé.left(20) == QStringLiteral("Coefficient des prof"))
        return GenrePièce::Menuiseries;
    return std::nullopt;
}

std::optional<GenrePièce> GenreChoix(const QString& libellé)
{
    if (libellé.left(38) == PréfixeMenuiserie)
        return GenrePièce::Menuiseries;
    return genreExact(libellé);
}

QString NomFichierPièces(GenrePièce genre)
{
    switch (genre) {
    case GenrePièce::Vitrages:
        return QStringLiteral("\\Vitrages.txt");
    case GenrePièce::Menuiseries:
        return QStringLiteral("\\Menuiseries.txt");
    case GenrePièce::WarmEdge:
        return QStringLiteral("\\WarmEdge.txt");
    case GenrePièce::Volets:
        return QStringLiteral("\\Volets.txt");
    case GenrePièce::CoffreVolets:
        return QStringLiteral("\\CoffreVolets.txt");
    }
    return QString();
}

// The number of columns rules reading, padding and writing; the lists from TitresPièces and
// LargeursPièces must have the same length, 5 for glazing and 2 for the others.
int ColonnesPièces(GenrePièce genre)
{
    return genre == GenrePièce::Vitrages ? 5 : 2;
}

QStringList TitresPièces(GenrePièce genre)
{
    const QString nl = QStringLiteral("\r\n");
    switch (genre) {
    case GenrePièce::Vitrages:
        return {QStringLiteral("Désignation du type de vitrage."), QStringLiteral("Epaisseur") + nl + QStringLiteral("(m)"),
                QStringLiteral("FS"), QStringLiteral("Ug") + nl + QStringLiteral("W/(m².K)"), QStringLiteral("TL")};
    case GenrePièce::Menuiseries:
        return {QStringLiteral("Désignation du type de menuiserie."), QStringLiteral("Uf") + nl + QStringLiteral("W/(m².K)")};
    case GenrePièce::WarmEdge:
        return {QStringLiteral("Désignation du type de liaison chaude, (Warm edge)."),
                QStringLiteral("Ul") + nl + QStringLiteral("W/(m.K)")};
    case GenrePièce::Volets:
        return {QStringLiteral("Désignation du type de fermeture."), QStringLiteral("R") + nl + QStringLiteral("m².K/W")};
    case GenrePièce::CoffreVolets:
        return {QStringLiteral("Désignation du type de coffre."), QStringLiteral("Uc") + nl + QStringLiteral("W/(m².K)")};
    }
    return {};
}

QList<int> LargeursPièces(GenrePièce genre)
{
    if (genre == GenrePièce::Vitrages)
        return {7500, 1500, 1000, 1000, 1000};
    return {8500, 1500};
}

QString AidePièces(GenrePièce genre)
{
    QString quoi;
    switch (genre) {
    case GenrePièce::Vitrages:
        quoi = QStringLiteral("vitrage");
        break;
    case GenrePièce::Menuiseries:
        quoi = QStringLiteral("menuiserie");
        break;
    case GenrePièce::WarmEdge:
        quoi = QStringLiteral("liaison chaude");
        break;
    case GenrePièce::Volets:
    case GenrePièce::CoffreVolets:
        quoi = QStringLiteral("fermeture");
        break;
    }
    return QStringLiteral("Clic dans une ligne pour sélectionner le type de ") + quoi
        + QStringLiteral(" désigné. Ajouts et modifications à partir du clavier.");
}

// Returns rows of exactly n cells: missing ones are added empty and extra ones dropped. The
// reason, when requested, describes only the first row whose dropped cells held something other
// than spaces; it is empty if there is none.
QList<QStringList> DécoupePièces(const QString& contenu, GenrePièce genre, QString* raison)
{
    QList<QStringList> lignes;
    if (raison)
        raison->clear();
    const int n = ColonnesPièces(genre);
    const QStringList lues = DécoupeLignes(contenu);
    for (qsizetype rang = 0; rang < lues.size(); ++rang) {
        QString l = lues[rang];
        if (l.startsWith(u'"'))
            l.remove(0, 1);
        if (l.endsWith(u'"'))
            l.chop(1);
        if (l.isEmpty())
            continue;
        QStringList cellules = l.split(u'\t');
        // Written rows end every cell with a tab, so "A\t3\t" splits into "A", "3" and an empty
        // piece that is not a cell.
        if (l.endsWith(u'\t'))
            cellules.removeLast();
        // Conversion comes after the split, mirroring the writer, which converts each cell before
        // adding its tab.
        for (QString& c : cellules)
            c = TexteDepuisFichier(c);
        // The row number counts skipped empty lines too, so it matches the line seen in a text
        // editor.
        if (raison && raison->isEmpty() && LignePièceRemplie(cellules.mid(n)))
            *raison = QStringLiteral("la ligne %1 a plus de %2 cellules").arg(rang + 1).arg(n);
        while (cellules.size() < n)
            cellules << QString();
        lignes << cellules.mid(0, n);
    }
    return lignes;
}

QList<QStringList> LitBibliothèquePièces(const QString& chemin, GenrePièce genre)
{
    QString contenu;
    // A file that can't be read gives the same empty list as an empty library; a caller that must
    // tell them apart has to check beforehand.
    if (!LitFichierTexte(chemin, &contenu))
        return {};
    return DécoupePièces(contenu, genre);
}

bool LignePièceRemplie(const QStringList& ligne)
{
    // Les tabulations ne comptent pas : une cellule n'en tient jamais.
    for (const QString& c : ligne)
        for (QChar ch : c)
            if (ch != u' ')
                return true;
    return false;
}

QByteArray ContenuBibliothèquePièces(const QList<QStringList>& lignes, GenrePièce genre)
{
    const int n = ColonnesPièces(genre);
    ÉcritureSéquentielle é;
    for (const QStringList& ligne : lignes) {
        // Rows holding only spaces are not saved, so the blank rows of a grid disappear at the
        // next reading.
        if (!LignePièceRemplie(ligne))
            continue;
        QString texte;
        for (int c = 0; c < n; ++c)
            texte += TexteVersFichier(cellule(ligne, c)) + u'\t';
        é.ligneTexte(texte);
    }
    return é.octets();
}

bool ÉcritBibliothèquePièces(const QString& chemin, GenrePièce genre, const QList<QStringList>& lignes,
                             QString* erreur)
{
    return EnregistreFichier(chemin, ContenuBibliothèquePièces(lignes, genre), erreur);
}

// Returns row indices in sorted order and leaves the rows untouched. Numbers come before text: for
// cells "3", "abc", "12" the ascending order is 0, 2, 1 and the descending one 1, 2, 0.
QList<int> OrdrePièces(const QList<QStringList>& lignes, int colonne, bool décroissant)
{
    auto compare = [colonne](const QStringList& a, const QStringList& b) {
        QString ta = cellule(a, colonne), tb = cellule(b, colonne);
        // Column 0 holds the designation, whose commas are punctuation; in the others a comma is a
        // decimal mark and is replaced on local copies.
        if (colonne >= 1) {
            ta.replace(u',', u'.');
            tb.replace(u',', u'.');
        }
        double va = 0, vb = 0;
        const bool na = EstNombre(ta, &va), nb = EstNombre(tb, &vb);
        if (na && nb)
            return va < vb ? -1 : (va > vb ? 1 : 0);
        if (na != nb)
            return na ? -1 : 1;
        return CompareEnFrançais(ta, tb);
    };
    QList<int> ordre(lignes.size());
    std::iota(ordre.begin(), ordre.end(), 0);
    std::stable_sort(ordre.begin(), ordre.end(), [&](int a, int b) {
        const int c = compare(lignes[a], lignes[b]);
        // Descending order reverses the strict comparison rather than negating it: equal rows must
        // compare false both ways, and the stable sort then keeps their existing order in either
        // direction.
        return décroissant ? c > 0 : c < 0;
    });
    return ordre;
}

void PointsDécimauxPièces(QList<QStringList>& lignes, int colonne)
{
    if (colonne >= 1)
        for (QStringList& l : lignes)
            if (colonne < l.size())
                l[colonne].replace(u',', u'.');
}

void TriePièces(QList<QStringList>& lignes, int colonne, bool décroissant)
{
    // Unlike OrdrePièces, this changes the cells for good: after sorting by a value column, its
    // commas have become points.
    PointsDécimauxPièces(lignes, colonne);
    QList<QStringList> triées;
    triées.reserve(lignes.size());
    for (int i : OrdrePièces(lignes, colonne, décroissant))
        triées << lignes[i];
    lignes = std::move(triées);
}

// Fills the block from the row's cells. With a label of no known kind nothing is written, but the
// recalculation still runs.
void ChoisitPièce(PortBlocFenêtre& bloc, CalculatriceExpression& calculatrice, const QStringList& ligne)
{
    const int L = bloc.ligneCourante();
    const QString libellé = bloc.texte(L, ColonneBloc::Libellé);
    const QString trois = QStringLiteral("#,##0.000");
    if (const auto genre = GenreChoix(libellé)) {
        switch (*genre) {
        case GenrePièce::Menuiseries:
            bloc.fixeTexte(L, ColonneBloc::Valeur, valeurCellule(calculatrice, cellule(ligne, 1), trois));
            // Keeping the 38-character prefix lets GenreChoix recognise the label again, so
            // another joinery can be chosen later; only the word after it changes.
            bloc.fixeTexte(L, ColonneBloc::Libellé,
                           libellé.left(38) + motMenuiserie(cellule(ligne, 0)) + QStringLiteral(" (Uf) :"));
            break;
        case GenrePièce::Vitrages:
            bloc.fixeTexte(L, ColonneBloc::Valeur, valeurCellule(calculatrice, cellule(ligne, 3), trois));
            // Glazing fills three cells: Ug and light transmission go on the current row, while
            // the solar factor goes two rows above. The thickness, column 1, is not copied.
            bloc.fixeTexte(L - 2, ColonneBloc::FacteurSolaire,
                           valeurCellule(calculatrice, cellule(ligne, 2), QStringLiteral("#,##0.00")));
            bloc.fixeTexte(L, ColonneBloc::Transmission,
                           valeurCellule(calculatrice, cellule(ligne, 4), QStringLiteral("#,##0.00")));
            break;
        case GenrePièce::WarmEdge:
        case GenrePièce::Volets:
        case GenrePièce::CoffreVolets:
            bloc.fixeTexte(L, ColonneBloc::Valeur, valeurCellule(calculatrice, cellule(ligne, 1), trois));
            break;
        }
    }
    // Must stay last, so that the calculation sees every value just written.
    bloc.recalculeBloc(L);
}
