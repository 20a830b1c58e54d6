/*
 * Holds one constant table of drawing patterns and finds a row by button or by type, handing out
 * views, references or pointers into the table rather than copies. The table lasts as long as the
 * program, so callers may keep them. A separate function cuts plan texts to the maximum length.
 */
#include "core/genres_objets.h"

#include <array>

namespace {

const std::array<GenreObjet, 8>& tableGenres()
{
    static const std::array<GenreObjet, 8> table{{
        {BoutonDessin::MurExtérieur, Primitives::Ligne, TypesObjets::MurExtérieur,
         QStringLiteral("Mur"), 4, 9498256.0},
        {BoutonDessin::Cloison, Primitives::Ligne, TypesObjets::Cloison,
         QStringLiteral("Cloison"), 2, 14772545.0},
        {BoutonDessin::Tube, Primitives::PolyLigne, TypesObjets::Tube, QStringLiteral("Tube"),
         3, 255.0},
        {BoutonDessin::Surface, Primitives::PolyLigne, TypesObjets::Surface,
         QStringLiteral("Surface"), 1, 2330219.0},
        {BoutonDessin::Texte, Primitives::Texte, QString(), QStringLiteral("1"), 1,
         std::nullopt},
        {BoutonDessin::Épure, Primitives::Ligne, TypesObjets::Épure, QStringLiteral("Epure"),
         1, 8421504.0},
        {BoutonDessin::Collecteur, Primitives::Ligne, TypesObjets::Collecteur,
         QStringLiteral("Collecteur"), 6, 255.0},
        {BoutonDessin::DeuxTubes, Primitives::PolyLigne, TypesObjets::DeuxTubes,
         QStringLiteral("2Tubes"), 2, 255.0},
    }};
    return table;
}

} // namespace

std::span<const GenreObjet> GenresObjets()
{
    return tableGenres();
}

const GenreObjet& GenreDuBouton(BoutonDessin bouton)
{
    for (const GenreObjet& g : tableGenres())
        if (g.bouton == bouton)
            return g;
    return tableGenres().front(); // inatteignable : chaque bouton a son genre
}

const GenreObjet* GenreDuType(const QString& type)
{
    // The text row has an empty type, so without this test an empty string would match it and
    // return the text pattern instead of null.
    if (type.isEmpty())
        return nullptr;
    for (const GenreObjet& g : tableGenres())
        if (g.type == type)
            return &g;
    return nullptr;
}

QString CoupeTexteDuPlan(QStringView texte)
{
    if (texte.size() <= LongueurMaximaleTexte)
        return texte.toString();
    qsizetype n = LongueurMaximaleTexte;
    // With a high surrogate at index 9999, the cut falls back to 9999 units and drops the pair
    // whole. Reading index n is valid because the size exceeds the maximum here.
    if (texte.at(n - 1).isHighSurrogate() || (texte.at(n - 1) == u'\r' && texte.at(n) == u'\n'))
        --n;
    return texte.left(n).toString();
}
