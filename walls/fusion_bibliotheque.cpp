/*
 * Merges two versions of the wall library against their common base, wall by wall. `Découpe_` cuts
 * each grid into keyed blocks, and `Accord` holds the three cuts and decides for a key which
 * version stays. `ParoisEnConflit` and `FusionneBibliothèque` both rely on that one decision, so
 * the walls named to the person are those that `gardeLesMiennes` settles. The result is built in a
 * copy of this program's sheet, while the rows are read from the untouched inputs.
 */
#include "walls/fusion_bibliotheque.h"

#include "walls/bloc_paroi.h"
#include "walls/feuille_u.h"

#include <QHash>

#include <algorithm>
#include <optional>

namespace {

// Une paroi de la feuille : de sa ligne de type à sa dernière ligne non vide ; `suivante` est
// la ligne de type de la paroi suivante (ou la fin de la feuille).
struct Bloc {
    int début = 0;
    int fin = 0;
    int suivante = 0;
    QString clé;
    QString désignation;
};

// Only texts count: a row of spaces, or one with nothing but a colour, is empty.
bool LigneVide(const Grille& g, int ligne)
{
    for (int c = 0; c < g.colonnes(); ++c)
        if (!g.texte(ligne, c).trimmed().isEmpty())
            return false;
    return true;
}

struct Découpe {
    int têteFin = 0; // les lignes avant la première paroi
    QList<Bloc> blocs;
    QHash<QString, qsizetype> parClé;
};

Découpe Découpe_(const Grille& g)
{
    Découpe d;
    QList<int> débuts;
    for (int r = FeuilleU::LignesFixes; r < g.lignes(); ++r)
        if (EstLibelléDébutBloc(g.texte(r, ColonneU::Composant)))
            débuts << r;
    d.têteFin = débuts.isEmpty() ? std::min(g.lignes(), int(FeuilleU::LignesFixes)) : débuts.first();
    QHash<QString, int> rangs;
    for (qsizetype i = 0; i < débuts.size(); ++i) {
        Bloc b;
        b.début = débuts[i];
        b.suivante = i + 1 < débuts.size() ? débuts[i + 1] : g.lignes();
        b.fin = b.début;
        // Scanning back from the next wall keeps empty rows inside a block and drops those at its
        // end. With type rows 3 and 12 and rows 10 and 11 empty, `fin` is 9; a lone type row gives
        // `fin` equal to `début`.
        for (int r = b.suivante - 1; r > b.début; --r)
            if (!LigneVide(g, r)) {
                b.fin = r;
                break;
            }
        b.désignation = g.texte(b.début, ColonneU::Paroi).trimmed();
        const QString nom = g.texte(b.début, ColonneU::Données) + u'\n' + b.désignation;
        // The rank counts from 0 within each grid, so two walls of the same nature and name end in
        // 0 and 1. A renamed wall gets a new key and is therefore treated as one deleted and
        // another added.
        b.clé = nom + u'\n' + QString::number(rangs[nom]++);
        d.parClé.insert(b.clé, d.blocs.size());
        d.blocs << b;
    }
    return d;
}

// Returns null when the grid has no such wall, which `décide` reads as deleted or not yet added.
// The pointer aims into `d.blocs` and holds only while that list is unchanged.
const Bloc* Trouve(const Découpe& d, const QString& clé)
{
    const auto it = d.parClé.constFind(clé);
    return it == d.parClé.cend() ? nullptr : &d.blocs[*it];
}

// Deux parois ont-elles les mêmes textes, ligne à ligne ?
bool MêmesTextes(const Grille& a, const Bloc& ba, const Grille& b, const Bloc& bb)
{
    if (ba.fin - ba.début != bb.fin - bb.début)
        return false;
    for (int i = 0; i <= ba.fin - ba.début; ++i)
        if (a.ligneTextes(ba.début + i) != b.ligneTextes(bb.début + i))
            return false;
    return true;
}

enum class Garde { Aucune, Mienne, Fichier };

// Holds references to the three grids, which must outlive it and keep their rows, since the blocks
// are row numbers.
struct Accord {
    const Grille& base;
    const Grille& mienne;
    const Grille& fichier;
    Découpe b, m, f;

    Accord(const Grille& base_, const Grille& mienne_, const Grille& fichier_)
        : base(base_), mienne(mienne_), fichier(fichier_), b(Découpe_(base_)), m(Découpe_(mienne_)),
          f(Découpe_(fichier_))
    {
    }

    // La version gardée de la paroi `clé` ; `conflit` reçoit vrai quand la personne doit
    // choisir (alors `gardeLesMiennes` tranche).
    Garde décide(const QString& clé, bool gardeLesMiennes, bool* conflit = nullptr) const
    {
        const Bloc* pb = Trouve(b, clé);
        const Bloc* pm = Trouve(m, clé);
        const Bloc* pf = Trouve(f, clé);
        bool enConflit = false;
        Garde g = Garde::Aucune;
        const auto tranche = [&](Garde mienne, Garde duFichier) {
            enConflit = true;
            return gardeLesMiennes ? mienne : duFichier;
        };
        if (pb) {
            const bool changéeIci = pm && !MêmesTextes(base, *pb, mienne, *pm);
            const bool changéeAilleurs = pf && !MêmesTextes(base, *pb, fichier, *pf);
            if (pm && pf) {
                // A wall untouched here takes the file's version, changed or not. The same change
                // made on both sides is no conflict.
                if (!changéeIci)
                    g = Garde::Fichier;
                else if (!changéeAilleurs || MêmesTextes(mienne, *pm, fichier, *pf))
                    g = Garde::Mienne;
                else
                    g = tranche(Garde::Mienne, Garde::Fichier);
            } else if (pm) {
                // The file no longer has this wall: unchanged here, it goes too; changed here, the
                // person chooses between this version and the deletion. The next branch mirrors
                // this for a wall deleted here.
                g = changéeIci ? tranche(Garde::Mienne, Garde::Aucune) : Garde::Aucune;
            } else if (pf) {
                g = changéeAilleurs ? tranche(Garde::Aucune, Garde::Fichier) : Garde::Aucune;
            }
        } else if (pm && pf) {
            // Not in the base but on both sides: each program added it, and equal texts keep a
            // single copy.
            g = MêmesTextes(mienne, *pm, fichier, *pf) ? Garde::Mienne : tranche(Garde::Mienne, Garde::Fichier);
        } else if (pm) {
            g = Garde::Mienne;
        } else if (pf) {
            g = Garde::Fichier;
        }
        if (conflit)
            *conflit = enConflit;
        return g;
    }
};

struct Choisi {
    const Grille* grille;
    Bloc bloc;
};

void CopieLigne(Grille& cible, int ligneCible, const Grille& source, int ligneSource)
{
    for (int c = 0; c < cible.colonnes(); ++c) {
        cible.fixeFormat(ligneCible, c, source.format(ligneSource, c));
        cible.fixeTexte(ligneCible, c, source.texte(ligneSource, c));
    }
    cible.fixeHauteurLigne(ligneCible, source.hauteurLigne(ligneSource));
    cible.fixeFusionLigne(ligneCible, source.fusionLigne(ligneSource));
}

// The row height is left as it is, unlike in `CopieLigne`.
void LigneBlanche(Grille& cible, int ligne)
{
    for (int c = 0; c < cible.colonnes(); ++c) {
        cible.fixeFormat(ligne, c, cible.formatParDéfaut(ligne, c));
        cible.fixeTexte(ligne, c, QString());
    }
    cible.fixeFusionLigne(ligne, false);
}

} // namespace

QStringList ParoisEnConflit(const Grille& base, const Grille& mienne, const Grille& fichier)
{
    const Accord a(base, mienne, fichier);
    QStringList noms;
    QStringList vues;
    const auto examine = [&](const Bloc& bloc) {
        if (vues.contains(bloc.clé))
            return;
        vues << bloc.clé;
        bool conflit = false;
        // The `true` has no effect here: the conflict is reported whichever way it would be
        // settled.
        a.décide(bloc.clé, true, &conflit);
        if (conflit)
            noms << bloc.désignation;
    };
    for (const Bloc& bloc : a.m.blocs)
        examine(bloc);
    for (const Bloc& bloc : a.f.blocs)
        examine(bloc);
    for (const Bloc& bloc : a.b.blocs)
        examine(bloc);
    return noms;
}

Grille FusionneBibliothèque(const Grille& base, const Grille& mienne, const Grille& fichier, bool gardeLesMiennes)
{
    const Accord a(base, mienne, fichier);
    // Les parois dans l'ordre du fichier, chacune dans la version gardée.
    QList<Choisi> choisies;
    QHash<QString, bool> placées;
    for (const Bloc& bloc : a.f.blocs) {
        const Garde g = a.décide(bloc.clé, gardeLesMiennes);
        if (g == Garde::Fichier)
            choisies << Choisi{&fichier, bloc};
        else if (g == Garde::Mienne)
            choisies << Choisi{&mienne, *Trouve(a.m, bloc.clé)};
        // Marked even when the decision drops the wall, so the next loop handles only keys absent
        // from the file.
        placées.insert(bloc.clé, true);
    }
    // Les parois que seule cette feuille tient : après celle qui les précède dans la feuille.
    for (qsizetype i = 0; i < a.m.blocs.size(); ++i) {
        const Bloc& bloc = a.m.blocs[i];
        if (placées.contains(bloc.clé) || a.décide(bloc.clé, gardeLesMiennes) != Garde::Mienne)
            continue;
        qsizetype place = 0;
        // Walks back to the nearest earlier wall that was kept; 0 means none found yet, and
        // finally the top. If the sheet has A, B, C, D and the file A, D, with B and C new, B goes
        // after A, then C after B, already inserted.
        for (qsizetype j = i - 1; j >= 0 && place == 0; --j) {
            const QString& précédente = a.m.blocs[j].clé;
            for (qsizetype k = 0; k < choisies.size(); ++k)
                if (choisies[k].bloc.clé == précédente) {
                    place = k + 1;
                    break;
                }
        }
        choisies.insert(place, Choisi{&mienne, bloc});
        placées.insert(bloc.clé, true);
    }

    // La feuille : la tête de cette feuille, puis chaque paroi suivie de deux lignes vides.
    constexpr int Séparation = 2;
    // A head of 3 rows and walls of 5 and 4 rows need 3 + 7 + 6 = 16 rows, raised to the 40 of an
    // empty sheet.
    int lignes = a.m.têteFin;
    for (const Choisi& c : std::as_const(choisies))
        lignes += c.bloc.fin - c.bloc.début + 1 + Séparation;
    Grille r = mienne;
    const bool redessin = r.redessin;
    r.redessin = false;
    r.fixeLignes(std::max(lignes, int(FeuilleU::LignesVide)));
    int ligne = a.m.têteFin;
    for (const Choisi& c : std::as_const(choisies)) {
        for (int s = c.bloc.début; s <= c.bloc.fin; ++s)
            CopieLigne(r, ligne++, *c.grille, s);
        for (int i = 1; i <= Séparation; ++i, ++ligne) {
            // A separating row that exists in the source is copied with its format; past the next
            // wall's type row a blank one is made, so that the next wall's rows are not copied
            // twice.
            if (c.bloc.fin + i < c.bloc.suivante)
                CopieLigne(r, ligne, *c.grille, c.bloc.fin + i);
            else
                LigneBlanche(r, ligne);
        }
    }
    // The copy still holds old rows of this sheet below the last wall; left there, they would come
    // back as walls.
    for (; ligne < r.lignes(); ++ligne)
        LigneBlanche(r, ligne);
    r.redessin = redessin;
    return r;
}
