#include "walls/bibliotheque_partagee.h"

#include "core/question_fusion.h"
#include "walls/bloc_paroi.h"
#include "walls/feuille_u.h"

#include <QHash>

#include <algorithm>

namespace {

// Les séparateurs des textes d'une paroi dans son champ : entre deux cellules, entre deux
// lignes (des caractères de contrôle, qu'aucune cellule ne tient).
constexpr QChar EntreCellules(0x1F);
constexpr QChar EntreLignes(0x1E);

// Une paroi de la feuille : de sa ligne de type à sa dernière ligne non vide ; `suivante` est
// la ligne de type de la paroi suivante (ou la fin de la feuille).
struct Bloc {
    int début = 0;
    int fin = 0;
    int suivante = 0;
    EnregistrementPartagé enregistrement;
};

bool LigneVide(const Grille& g, int ligne)
{
    for (int c = 0; c < g.colonnes(); ++c)
        if (!g.texte(ligne, c).trimmed().isEmpty())
            return false;
    return true;
}

// Les lignes vides qui finissent la feuille, où la personne pose un nouveau bloc.
int LignesLibresEnFin(const Grille& g)
{
    int r = g.lignes();
    while (r > FeuilleU::LignesFixes && LigneVide(g, r - 1))
        --r;
    return g.lignes() - r;
}

struct Découpe {
    int têteFin = 0; // les lignes avant la première paroi
    QList<Bloc> blocs;
};

Découpe Découpée(const Grille& g)
{
    Découpe d;
    QList<int> débuts;
    for (int r = FeuilleU::LignesFixes; r < g.lignes(); ++r)
        if (EstLibelléDébutBloc(g.texte(r, ColonneU::Composant)))
            débuts << r;
    d.têteFin = débuts.isEmpty() ? std::min(g.lignes(), int(FeuilleU::LignesFixes)) : débuts.first();
    for (qsizetype i = 0; i < débuts.size(); ++i) {
        Bloc b;
        b.début = débuts[i];
        b.suivante = i + 1 < débuts.size() ? débuts[i + 1] : g.lignes();
        b.fin = b.début;
        for (int r = b.suivante - 1; r > b.début; --r)
            if (!LigneVide(g, r)) {
                b.fin = r;
                break;
            }
        QStringList lignes;
        for (int r = b.début; r <= b.fin; ++r)
            lignes << g.ligneTextes(r).join(EntreCellules);
        b.enregistrement.clé = g.texte(b.début, ColonneU::Données) + u'\n' + g.texte(b.début, ColonneU::Paroi).trimmed();
        b.enregistrement.champs = {lignes.join(EntreLignes)};
        d.blocs << b;
    }
    return d;
}

void CopieLigne(Grille& cible, int ligneCible, const Grille& source, int ligneSource)
{
    for (int c = 0; c < cible.colonnes(); ++c) {
        cible.fixeFormat(ligneCible, c, source.format(ligneSource, c));
        cible.fixeTexte(ligneCible, c, source.texte(ligneSource, c));
    }
    cible.fixeHauteurLigne(ligneCible, source.hauteurLigne(ligneSource));
    cible.fixeFusionLigne(ligneCible, source.fusionLigne(ligneSource));
}

void LigneBlanche(Grille& cible, int ligne)
{
    for (int c = 0; c < cible.colonnes(); ++c) {
        cible.fixeFormat(ligne, c, cible.formatParDéfaut(ligne, c));
        cible.fixeTexte(ligne, c, QString());
    }
    cible.fixeFusionLigne(ligne, false);
}

// Les lignes d'une paroi, chacune en ses cellules.
QList<QStringList> Lignes(const QStringList& champs)
{
    QList<QStringList> lignes;
    if (champs.isEmpty())
        return lignes;
    for (const QString& l : champs.first().split(EntreLignes))
        lignes << l.split(EntreCellules);
    return lignes;
}

// La paroi telle qu'une feuille la tient : la feuille et son bloc.
struct Source {
    const Grille* grille = nullptr;
    Bloc bloc;
};

} // namespace

EnregistrementsPartagés ParoisDeLaBibliothèque(const Grille& grille)
{
    EnregistrementsPartagés parois;
    for (const Bloc& b : Découpée(grille).blocs)
        parois << b.enregistrement;
    return parois;
}

Grille BibliothèqueDesParois(const EnregistrementsPartagés& parois, const Grille& mienne, const Grille& fichier)
{
    const Découpe m = Découpée(mienne), f = Découpée(fichier);
    // Chaque paroi prise de la feuille qui la tient telle quelle, au même rang d'abord.
    QHash<QString, int> rangs;
    QList<Source> sources;
    for (const EnregistrementPartagé& e : parois) {
        const int rang = rangs[e.clé]++;
        const auto cherche = [&](bool mêmeRang) -> Source {
            for (const auto& [grille, découpe] : {std::pair{&mienne, &m}, std::pair{&fichier, &f}}) {
                int vus = 0;
                for (const Bloc& b : découpe->blocs) {
                    if (b.enregistrement.clé != e.clé)
                        continue;
                    const int r = vus++;
                    if ((!mêmeRang || r == rang) && b.enregistrement.champs == e.champs)
                        return {grille, b};
                }
            }
            return {};
        };
        const Source trouvée = cherche(true);
        sources << (trouvée.grille ? trouvée : cherche(false));
    }

    // La feuille : la tête de cette feuille, puis chaque paroi suivie de deux lignes vides ;
    // après la dernière, autant de lignes libres que cette feuille en a à son bas (deux au
    // moins), pour que la feuille refaite se présente comme la personne l'a laissée.
    constexpr int Séparation = 2;
    int lignes = m.têteFin;
    for (qsizetype i = 0; i < parois.size(); ++i)
        lignes += (sources[i].grille ? sources[i].bloc.fin - sources[i].bloc.début + 1
                                     : int(Lignes(parois[i].champs).size()))
                  + Séparation;
    if (!parois.isEmpty())
        lignes += std::max(LignesLibresEnFin(mienne), Séparation) - Séparation;
    Grille r = mienne;
    const bool redessin = r.redessin;
    r.redessin = false;
    r.fixeLignes(std::max(lignes, int(FeuilleU::LignesVide)));
    int ligne = m.têteFin;
    for (qsizetype i = 0; i < parois.size(); ++i) {
        const Source& s = sources[i];
        if (!s.grille) {
            // Une paroi qu'aucune des deux feuilles ne tient telle quelle : ses textes seuls.
            for (const QStringList& cellules : Lignes(parois[i].champs)) {
                LigneBlanche(r, ligne);
                for (int c = 0; c < r.colonnes(); ++c)
                    r.fixeTexte(ligne, c, cellules.value(c));
                ++ligne;
            }
            for (int k = 0; k < Séparation; ++k)
                LigneBlanche(r, ligne++);
            continue;
        }
        for (int l = s.bloc.début; l <= s.bloc.fin; ++l)
            CopieLigne(r, ligne++, *s.grille, l);
        for (int k = 1; k <= Séparation; ++k, ++ligne) {
            if (s.bloc.fin + k < s.bloc.suivante)
                CopieLigne(r, ligne, *s.grille, s.bloc.fin + k);
            else
                LigneBlanche(r, ligne);
        }
    }
    for (; ligne < r.lignes(); ++ligne)
        LigneBlanche(r, ligne);
    r.redessin = redessin;
    return r;
}

namespace {

// Les colonnes calculées (facteur solaire, R, U) : la question nomme d'abord une valeur tapée.
bool ColonneCalculée(int colonne)
{
    return colonne == ColonneU::FacteurSolaire || colonne == ColonneU::Résistance || colonne == ColonneU::UJour
           || colonne == ColonneU::UNuit;
}

// La paroi changée des deux côtés, nommée par la première valeur tapée qui diffère (sinon la
// première qui diffère) : son champ devient ligne × colonnes + colonne, ses textes ceux de
// cette cellule.
ConflitPartagé ConflitDUneCellule(const ConflitPartagé& c)
{
    const QList<QStringList> ici = Lignes(c.enregistrementIci), ailleurs = Lignes(c.enregistrementAilleurs);
    const qsizetype n = std::max(ici.size(), ailleurs.size());
    for (const bool calculées : {false, true})
        for (qsizetype l = 0; l < n; ++l)
            for (int col = 0; col < FeuilleU::Colonnes; ++col) {
                const QString i = ici.value(l).value(col), a = ailleurs.value(l).value(col);
                if (i == a || ColonneCalculée(col) != calculées)
                    continue;
                ConflitPartagé cellule = c;
                cellule.champ = int(l) * FeuilleU::Colonnes + col;
                cellule.ici = i;
                cellule.ailleurs = a;
                return cellule;
            }
    return c;
}

MotsConflit MotsParois()
{
    MotsConflit mots;
    mots.titre = QStringLiteral("Vestrane.");
    mots.féminin = true;
    mots.enregistrement = [](const ConflitPartagé& c) {
        const QString désignation = c.clé.section(u'\n', -1);
        return QStringLiteral("La paroi « %1 »")
            .arg(désignation.isEmpty() ? QStringLiteral("(sans désignation)") : désignation);
    };
    mots.champ = [](const ConflitPartagé& c) {
        const int ligne = c.champ / FeuilleU::Colonnes, colonne = c.champ % FeuilleU::Colonnes;
        QString titre = TitresLigne1FeuilleU().value(colonne).trimmed();
        const QString nomColonne =
            titre.isEmpty() ? QStringLiteral("la colonne cachée") : QStringLiteral("la colonne « %1 »").arg(titre);
        const QString composant = Lignes(c.enregistrementIci).value(ligne).value(ColonneU::Composant).trimmed();
        return composant.isEmpty() ? QStringLiteral("%1 de sa ligne %2").arg(nomColonne).arg(ligne + 1)
                                   : QStringLiteral("%1 de la ligne « %2 »").arg(nomColonne, composant);
    };
    return mots;
}

} // namespace

QString TexteConflitParoi(const ConflitPartagé& conflit)
{
    return TexteConflit(conflit.genre == ConflitPartagé::Genre::MêmeChamp ? ConflitDUneCellule(conflit) : conflit,
                        MotsParois());
}

RéponseConflit QuestionConflitParois(Messages& messages)
{
    return [question = QuestionConflitParMessages(messages, MotsParois())](const ConflitPartagé& c) {
        return question(c.genre == ConflitPartagé::Genre::MêmeChamp ? ConflitDUneCellule(c) : c);
    };
}
