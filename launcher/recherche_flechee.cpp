#include "launcher/recherche_flechee.h"

namespace {

RésultatRecherche Cherche(int depuis, int jusquà, int pas, const std::function<bool(int)>& correspond)
{
    for (int i = depuis; pas > 0 ? i <= jusquà : i >= jusquà; i += pas)
        if (correspond(i))
            return {i, true};
    return {depuis, false};
}

} // namespace

RésultatRecherche RechercheFléchée(int courant, const BornesRecherche& bornes, CodeTouche touche,
                                   const QString& texte, const std::function<bool(int)>& correspond)
{
    if (bornes.dernier < bornes.premier)
        return {courant, false};
    switch (touche) {
    case CodeTouche::Bas:
        if (!(courant > bornes.premier && courant < bornes.limiteBas))
            return {courant, false};
        ++courant;
        if (texte.isEmpty())
            return {courant, false};
        if (texte.size() == 1)
            courant = bornes.premier;
        break;
    case CodeTouche::Haut: {
        if (!(courant > bornes.premier))
            return {courant, false};
        --courant;
        if (texte.isEmpty())
            return {courant, false};
        if (texte.size() == 1)
            courant = bornes.dernier;
        const RésultatRecherche r = Cherche(courant, bornes.premier, -1, correspond);
        return r.trouvé ? r : RésultatRecherche{courant, false};
    }
    default:
        if (texte.isEmpty())
            return {courant, false};
        if (texte.size() == 1 || courant < bornes.premier)
            courant = bornes.premier;
        break;
    }
    const RésultatRecherche r = Cherche(courant, bornes.dernier, 1, correspond);
    return r.trouvé ? r : RésultatRecherche{courant, false};
}

bool ContientRecherche(const QString& texte, const QString& recherche)
{
    return texte.toUpper().contains(recherche.toUpper());
}
