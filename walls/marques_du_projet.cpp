#include "walls/marques_du_projet.h"

#include "core/grille.h"
#include "walls/bloc_paroi.h"
#include "walls/marque_paroi.h"
#include "walls/types_paroi.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

enum class ListeDuType { MursExt, MursInt, Baies, Planchers, Plafonds };

// La liste du projet où va un type de la nature donnée (colonne 13 de sa ligne de type) ;
// rien pour une autre nature, que le projet ne prend pas.
std::optional<ListeDuType> ListeDeLaNature(const QString& nature)
{
    if (nature == TexteTypeParoi(TypeParoi::MurExt))
        return ListeDuType::MursExt;
    if (nature == TexteTypeParoi(TypeParoi::MurInt) || nature == TexteTypeParoi(TypeParoi::MurEnt))
        return ListeDuType::MursInt;
    if (nature == TexteTypeParoi(TypeParoi::FenêtrePorte))
        return ListeDuType::Baies;
    if (nature.startsWith(QStringLiteral("Plan.")))
        return ListeDuType::Planchers;
    if (nature.startsWith(QStringLiteral("Plaf.")))
        return ListeDuType::Plafonds;
    return std::nullopt;
}

// Un type de la feuille : sa ligne de type et la dernière ligne de son bloc (ligne de
// résultat comprise), sa liste et sa désignation telle qu'elle se montre.
struct TypeDeFeuille {
    int ligne = 0;
    int dernière = 0;
    ListeDuType liste = ListeDuType::MursExt;
    QString désignation;

    QString clé() const { return QString::number(int(liste)) + u'\n' + désignation; }
};

// Chaque type de la grille, de la ligne 3 à la dernière : une ligne dont la nature va à
// une liste et dont la désignation n'est pas blanche.
QList<TypeDeFeuille> TousLesTypes(const Grille& g)
{
    QList<TypeDeFeuille> types;
    for (int r = FeuilleU::LignesFixes; r < g.lignes(); ++r) {
        const std::optional<ListeDuType> liste = ListeDeLaNature(g.texte(r, ColonneU::Données));
        const QString désignation = g.texte(r, ColonneU::Paroi).trimmed();
        if (!liste || désignation.isEmpty())
            continue;
        types << TypeDeFeuille{r, std::min(LigneRésultatBloc(g, r), g.lignes() - 1), *liste, désignation};
    }
    return types;
}

// Les types que le projet prendrait de la grille : un par nom dans chaque liste, le premier ;
// `marquésSeulement` : parmi ceux qui portent la marque.
QList<TypeDeFeuille> TypesPris(const Grille& g, bool marquésSeulement)
{
    QList<TypeDeFeuille> types;
    QSet<QString> clés;
    for (const TypeDeFeuille& t : TousLesTypes(g)) {
        if (marquésSeulement && !EstParoiChoisie(g, t.ligne))
            continue;
        if (clés.contains(t.clé()))
            continue;
        clés.insert(t.clé());
        types << t;
    }
    return types;
}

// Ce qui fait d'un type celui que le projet nomme : sa nature, son U et, pour une baie, le
// libellé de ses dimensions, d'où le projet tire sa surface.
QString Forme(const Grille& g, const TypeDeFeuille& t)
{
    QString forme = g.texte(t.ligne, ColonneU::Données) + u'\n' + UDuBloc(g, t.ligne);
    if (t.liste == ListeDuType::Baies)
        forme += u'\n' + g.texte(t.ligne + 1, ColonneU::Composant);
    return forme;
}

// Deux blocs sont-ils les mêmes, textes et formats, la marque mise à part ?
bool MêmeBloc(const Grille& a, const TypeDeFeuille& ta, const Grille& b, const TypeDeFeuille& tb)
{
    const int n = ta.dernière - ta.ligne;
    if (tb.dernière - tb.ligne != n)
        return false;
    for (int i = 0; i <= n; ++i) {
        for (int c = 0; c < FeuilleU::Colonnes; ++c) {
            const int la = ta.ligne + i, lb = tb.ligne + i;
            if (a.texte(la, c) != b.texte(lb, c))
                return false;
            if (i == 0 && c == ColonneU::Paroi)
                continue;
            if (!(a.format(la, c) == b.format(lb, c)))
                return false;
        }
    }
    return true;
}

} // namespace

void MarqueLesTypesDuProjet(FeuilleU& générale, const Grille& projet)
{
    QHash<QString, QString> formes;
    for (const TypeDeFeuille& t : TypesPris(projet, false))
        formes.insert(t.clé(), Forme(projet, t));
    // Un nom n'est marqué qu'une fois dans sa liste : sur la première ligne qui a la forme du
    // type du projet.
    QSet<QString> marqués;
    const Grille& g = générale.grille;
    for (const TypeDeFeuille& t : TousLesTypes(g)) {
        const auto forme = formes.constFind(t.clé());
        const bool marque = !marqués.contains(t.clé()) && forme != formes.cend() && *forme == Forme(g, t);
        if (marque)
            marqués.insert(t.clé());
        if (EstParoiChoisie(g, t.ligne) != marque)
            MarqueParoi(générale, t.ligne, marque);
    }
}

std::optional<FeuilleU> TypesChoisisAprès(const Grille* ouverture, const Grille& maintenant, const Grille& projet)
{
    QHash<QString, TypeDeFeuille> avant;
    if (ouverture)
        for (const TypeDeFeuille& t : TypesPris(*ouverture, true))
            avant.insert(t.clé(), t);
    // Les types marqués que la personne a ajoutés ou changés, dans l'ordre de la feuille.
    QHash<QString, TypeDeFeuille> pris;
    QStringList ajoutés;
    QSet<QString> marqués;
    for (const TypeDeFeuille& t : TypesPris(maintenant, true)) {
        marqués.insert(t.clé());
        const auto a = avant.constFind(t.clé());
        if (a != avant.cend() && MêmeBloc(*ouverture, *a, maintenant, t))
            continue;
        pris.insert(t.clé(), t);
        ajoutés << t.clé();
    }
    QSet<QString> retirés;
    for (auto a = avant.cbegin(); a != avant.cend(); ++a)
        if (!marqués.contains(a.key()))
            retirés.insert(a.key());
    if (pris.isEmpty() && retirés.isEmpty())
        return std::nullopt;

    // Les blocs : ceux du projet, dans leur ordre, un type pris à la feuille à la place de
    // celui de même nom ; puis les autres types pris.
    struct Bloc {
        const Grille* grille;
        int début, fin;
    };
    QList<Bloc> blocs;
    for (const TypeDeFeuille& t : TypesPris(projet, false)) {
        if (retirés.contains(t.clé()))
            continue;
        if (const auto p = pris.constFind(t.clé()); p != pris.cend()) {
            blocs << Bloc{&maintenant, p->ligne, p->dernière};
            ajoutés.removeOne(t.clé());
        } else {
            blocs << Bloc{&projet, t.ligne, t.dernière};
        }
    }
    for (const QString& clé : std::as_const(ajoutés))
        blocs << Bloc{&maintenant, pris[clé].ligne, pris[clé].dernière};

    constexpr int Séparation = 2;
    FeuilleU choix;
    choix.vide();
    int lignes = FeuilleU::LignesFixes;
    for (const Bloc& b : blocs)
        lignes += b.fin - b.début + 1 + Séparation;
    Grille& g = choix.grille;
    g.fixeLignes(std::max(lignes, g.lignes()));
    int ligne = FeuilleU::LignesFixes;
    for (const Bloc& b : blocs) {
        const int type = ligne;
        for (int r = b.début; r <= b.fin; ++r, ++ligne)
            for (int c = 0; c < FeuilleU::Colonnes; ++c) {
                g.fixeFormat(ligne, c, b.grille->format(r, c));
                g.fixeTexte(ligne, c, b.grille->texte(r, c));
            }
        MarqueParoi(choix, type, true);
        ligne += Séparation;
    }
    return choix;
}
