/*
 * Builds the rules for the numbers typed in the bay, window-part and thermal-bridge windows: each
 * function returns a ChampNombre carrying a name, a noun for the quantity, a range and, where it
 * has one, a unit. Two local helpers serve the lengths, one with a range that may start at zero,
 * the other strictly above zero. Calls chained on the result then narrow or widen it, to whole
 * numbers, formulas or an empty cell. Functions returning an optional give nullopt where no number
 * is to be typed, so a caller has to test the result before using it.
 */
#include "openings/champs_ouvertures.h"

#include "openings/bibliotheque_pieces.h"
#include "openings/geometrie_baie.h"

namespace {

const QString Mètre = QStringLiteral("m");

// Une longueur nulle se tape là où elle veut dire « sans » (pas de coffre, d'allège,
// d'imposte ou d'appui) ; ailleurs la longueur est au-dessus de 0.
ChampNombre Longueur(const QString& nom, double minimum, double maximum)
{
    return ChampNombre::Entre(nom, QStringLiteral("une longueur"), minimum, maximum, Mètre);
}

ChampNombre Positive(const QString& nom, double maximum)
{
    return ChampNombre::Positif(nom, QStringLiteral("une longueur"), maximum, Mètre);
}

// Le nom d'une case tel que son libellé le montre, sans ses deux-points ni son point final.
QString NomDuLibellé(QString libellé)
{
    libellé = libellé.trimmed();
    // Trimming after each cut exposes a mark hidden behind a space: « Total. : » becomes « Total.
    // », then « Total ». A label made only of such marks ends up empty, which stops the loop.
    while (libellé.endsWith(u':') || libellé.endsWith(u'.'))
        libellé = libellé.chopped(1).trimmed();
    return libellé;
}

} // namespace

namespace ChampsBaie {

ChampNombre Saisie(int indice)
{
    switch (indice) {
    case SaisieBaie::Vantaux:
        return ChampNombre::Entre(QStringLiteral("Nombre de vantaux"), QStringLiteral("un nombre de vantaux"), 1, 10)
            .entiers();
    case SaisieBaie::Largeur: return Positive(QStringLiteral("Largeur de la baie, hors tout (m)"), 20);
    case SaisieBaie::Hauteur: return Positive(QStringLiteral("Hauteur de la baie, hors tout (m)"), 10);
    case SaisieBaie::Coffre: return Longueur(QStringLiteral("Hauteur coffre volet roulant intégré (m)"), 0, 2);
    case SaisieBaie::Allège: return Longueur(QStringLiteral("Hauteur d'allège intégrée (m)"), 0, 10);
    case SaisieBaie::Imposte: return Longueur(QStringLiteral("Hauteur d'imposte intégrée (m)"), 0, 10);
    case SaisieBaie::Dormants: return Positive(QStringLiteral("Largeur des dormants (m)"), 0.5);
    // The sill height is handled here, so an index outside the cases above also gets the 0 to 1 m
    // rule instead of an error.
    default: return Longueur(QStringLiteral("Hauteur de l'appui (m)"), 0, 1);
    }
}

ChampNombre Ouvrant()
{
    return ChampNombre::Entre(QStringLiteral("Surface totale d'ouvrant (m²)"), QStringLiteral("une surface"), 0, 100,
                              QStringLiteral("m²"))
        .formules();
}

} // namespace ChampsBaie

namespace ChampsFeuilleBaie {

// The index chooses the range, while the label supplies the name, so the rule uses the wording
// shown on screen. Indices 5 to 12 repeat the limits of ChampsBaie::Saisie in the same order, from
// the sash count to the sill; a limit changed in one of the two functions has to be changed in the
// other to keep both windows alike.
std::optional<ChampNombre> Case(int indice, const QString& libellé)
{
    const QString nom = NomDuLibellé(libellé);
    std::optional<ChampNombre> c;
    switch (indice) {
    case 0:
        c = ChampNombre::Entre(nom, QStringLiteral("un nombre de fenêtres"), 1, 1000).entiers();
        break;
    case 5:
        c = ChampNombre::Entre(nom, QStringLiteral("un nombre de vantaux"), 1, 10).entiers();
        break;
    case 6: c = Positive(nom, 20); break;
    case 7: c = Positive(nom, 10); break;
    case 8: c = Longueur(nom, 0, 2); break;
    case 9:
    case 10: c = Longueur(nom, 0, 10); break;
    case 11: c = Positive(nom, 0.5); break;
    case 12: c = Longueur(nom, 0, 1); break;
    // Les cases que rien ne calcule, vides à l'ouverture.
    case 1: c = Longueur(nom, 0, 10).vide(); break;
    case 2: c = Longueur(nom, 0, 20).vide(); break;
    case 3:
        c = ChampNombre::Entre(nom, QStringLiteral("une surface"), 0, 100, QStringLiteral("m²")).vide();
        break;
    // Leaving here keeps c filled for the dereference after the switch. A new case must therefore
    // assign c before its break.
    default: return std::nullopt; // les surfaces et longueurs calculées, l'albédo
    }
    // Entrée y remplace une formule par sa valeur.
    c->formules();
    return c;
}

ChampNombre CoteMasque(const QString& nom)
{
    return Longueur(QStringLiteral("Cote %1 (m)").arg(nom), 0, 1000).formules();
}

} // namespace ChampsFeuilleBaie

namespace ChampsPièces {

// Glazing has four value columns and is treated apart; the other kinds have a single one, column
// 1. Column 0, the designation, is text and gets nullopt on both paths.
std::optional<ChampNombre> Colonne(GenrePièce genre, int colonne)
{
    std::optional<ChampNombre> c;
    const QString surfacique = QStringLiteral("W/(m².K)");
    if (genre == GenrePièce::Vitrages) {
        switch (colonne) {
        case 1: c = Positive(QStringLiteral("Epaisseur (m)"), 1); break;
        case 2: c = ChampNombre::Entre(QStringLiteral("FS"), QStringLiteral("un facteur solaire"), 0, 1); break;
        case 3:
            c = ChampNombre::Positif(QStringLiteral("Ug"), QStringLiteral("un coefficient Ug"), 10, surfacique);
            break;
        case 4:
            c = ChampNombre::Entre(QStringLiteral("TL"), QStringLiteral("une transmission lumineuse"), 0, 1);
            break;
        default: return std::nullopt;
        }
    } else {
        if (colonne != 1)
            return std::nullopt;
        switch (genre) {
        case GenrePièce::Menuiseries:
            c = ChampNombre::Positif(QStringLiteral("Uf"), QStringLiteral("un coefficient Uf"), 10, surfacique);
            break;
        case GenrePièce::WarmEdge:
            c = ChampNombre::Entre(QStringLiteral("Ul"), QStringLiteral("un coefficient linéique"), 0, 2,
                                   QStringLiteral("W/(m.K)"));
            break;
        // Zero is accepted for this resistance and for the linear coefficient above, whereas Uf,
        // Ug and Uc go through Positif and must be greater than zero.
        case GenrePièce::Volets:
            c = ChampNombre::Entre(QStringLiteral("R"), QStringLiteral("une résistance additionnelle"), 0, 5,
                                   QStringLiteral("m².K/W"));
            break;
        // Only the shutter boxes reach this branch, glazing having been dealt with before the
        // switch. A kind added to the enumeration would be taken for a shutter box until it had
        // its own case.
        default:
            c = ChampNombre::Positif(QStringLiteral("Uc"), QStringLiteral("un coefficient Uc"), 10, surfacique);
            break;
        }
    }
    // Une cellule se calcule quand on la choisit : elle peut tenir une formule.
    c->formules().vide(QStringLiteral("la valeur n'est pas encore tapée"));
    return c;
}

} // namespace ChampsPièces

namespace ChampsPonts {

ChampNombre Donnée(int i, const QString& libellé)
{
    QString nom = NomDuLibellé(libellé);
    // Equals signs are removed after the colons and full stops, so « em = : » first becomes « em =
    // » and then « em ».
    while (nom.endsWith(u'='))
        nom = nom.chopped(1).trimmed();
    // A label with nothing left after trimming would give a nameless field, hence these names
    // chosen by position.
    if (nom.isEmpty())
        nom = i == 0 ? QStringLiteral("Grandeur des lignes") : i == 1 ? QStringLiteral("Grandeur des colonnes")
                                                              : QStringLiteral("Troisième valeur");
    ChampNombre c = ChampNombre::Entre(nom, QStringLiteral("une valeur"), 0, 10000);
    // The first two values are required; only the third may be left blank. The call changes c in
    // place, so its result need not be kept.
    if (i == 2)
        c.vide(QStringLiteral("pas de troisième valeur"));
    return c;
}

ChampNombre Colonnes()
{
    return ChampNombre::Entre(QStringLiteral("Nombre de colonnes fixes"), QStringLiteral("un nombre de colonnes"), 1, 9)
        .entiers();
}

ChampNombre Lignes()
{
    return ChampNombre::Entre(QStringLiteral("Nombre de lignes fixes"), QStringLiteral("un nombre de lignes"), 1, 6)
        .entiers();
}

ChampNombre Borne(bool haute)
{
    return ChampNombre::Entre(haute ? QStringLiteral("Borne haute de validité") : QStringLiteral("Borne basse de validité"),
                              QStringLiteral("une borne"), 0, 10000)
        .vide(QStringLiteral("pas de borne"));
}

std::optional<ChampNombre> BornePlage(int colonne)
{
    // Column 1 holds the « à » between the two bounds, so only its neighbours accept a number.
    if (colonne != 0 && colonne != 2)
        return std::nullopt;
    return ChampNombre::Entre(colonne == 0 ? QStringLiteral("Borne basse de la ligne")
                                           : QStringLiteral("Borne haute de la ligne"),
                              QStringLiteral("une borne"), 0, 10000)
        .vide(QStringLiteral("la ligne ne compte pas"));
}

std::optional<ChampNombre> ValeurColonne(int ligne)
{
    if (ligne != 1)
        return std::nullopt;
    return ChampNombre::Entre(QStringLiteral("Valeur de la colonne"), QStringLiteral("une valeur"), 0, 10000)
        .vide(QStringLiteral("la colonne ne compte pas"));
}

ChampNombre Psi()
{
    // The range straddles zero because a linear thermal bridge coefficient can be negative, unlike
    // the other values of this namespace, which start at 0 or 1.
    return ChampNombre::Entre(QStringLiteral("ψ"), QStringLiteral("un coefficient ψ"), -10, 10, QStringLiteral("W/(m.K)"))
        .vide(QStringLiteral("la case ne compte pas"));
}

} // namespace ChampsPonts
