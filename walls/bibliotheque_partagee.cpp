#include "walls/bibliotheque_partagee.h"

#include "core/question_fusion.h"
#include "walls/bloc_paroi.h"
#include "walls/calcul_coef_u.h"
#include "walls/calcul_fenetre.h"
#include "walls/feuille_u.h"
#include "walls/services_feuille_u.h"

#include <QHash>

#include <algorithm>

namespace {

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
        // Chaque cellule de chaque ligne est un champ : ligne × colonnes + colonne.
        QStringList cellules;
        cellules.reserve((b.fin - b.début + 1) * FeuilleU::Colonnes);
        for (int r = b.début; r <= b.fin; ++r)
            for (int c = 0; c < FeuilleU::Colonnes; ++c)
                cellules << g.texte(r, c);
        b.enregistrement.clé = g.texte(b.début, ColonneU::Données) + u'\n' + g.texte(b.début, ColonneU::Paroi).trimmed();
        b.enregistrement.champs = cellules;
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
    for (qsizetype k = 0; k < champs.size(); k += FeuilleU::Colonnes)
        lignes << champs.mid(k, FeuilleU::Colonnes);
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
    QList<Source> sources, mêmeParoi;
    for (const EnregistrementPartagé& e : parois) {
        const int rang = rangs[e.clé]++;
        const auto cherche = [&](bool mêmeRang, bool mêmesTextes) -> Source {
            for (const auto& [grille, découpe] : {std::pair{&mienne, &m}, std::pair{&fichier, &f}}) {
                int vus = 0;
                for (const Bloc& b : découpe->blocs) {
                    if (b.enregistrement.clé != e.clé)
                        continue;
                    const int r = vus++;
                    if ((!mêmeRang || r == rang) && (!mêmesTextes || b.enregistrement.champs == e.champs))
                        return {grille, b};
                }
            }
            return {};
        };
        const Source trouvée = cherche(true, true);
        sources << (trouvée.grille ? trouvée : cherche(false, true));
        const Source même = cherche(true, false);
        mêmeParoi << (même.grille ? même : cherche(false, false));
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
            // Une paroi qu'aucune des deux feuilles ne tient telle quelle (accordée cellule par
            // cellule) : ses textes, sur les formats et hauteurs des lignes de la même paroi
            // dans cette feuille, sinon dans celle du fichier.
            const Source modèle = mêmeParoi[i];
            const QList<QStringList> lignesParoi = Lignes(parois[i].champs);
            for (qsizetype l = 0; l < lignesParoi.size(); ++l) {
                if (modèle.grille && modèle.bloc.début + l <= modèle.bloc.fin)
                    CopieLigne(r, ligne, *modèle.grille, modèle.bloc.début + int(l));
                else
                    LigneBlanche(r, ligne);
                for (int c = 0; c < r.colonnes(); ++c)
                    r.fixeTexte(ligne, c, lignesParoi[l].value(c));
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

// Les lignes d'une paroi : la paroi est-elle une fenêtre ou une porte ?
bool EstFenêtre(const QList<QStringList>& lignes)
{
    return !lignes.isEmpty() && lignes.first().value(ColonneU::Composant).startsWith(LibelléBloc::Profils);
}

// La ligne de résultat d'une paroi opaque : celle qui suit sa résistance d'entrée (−1 : aucune).
int LigneRésultat(const QList<QStringList>& lignes)
{
    for (qsizetype l = 0; l + 1 < lignes.size(); ++l)
        if (lignes[l].value(ColonneU::Composant).startsWith(LibelléBloc::Entrée))
            return int(l) + 1;
    return -1;
}

// Les cellules que le calcul du bloc écrit (walls/calcul_coef_u.h, walls/calcul_fenetre.h) :
// U jour et U nuit ; d'une paroi opaque, son facteur solaire, la résistance d'une couche qui a
// sa conductivité, ΣR et le déphasage de la ligne de résultat ; d'une fenêtre, la ligne de ses
// coefficients et la mention TL de la surface vitrée.
bool CelluleCalculée(const QStringList& champs, int champ)
{
    const QList<QStringList> lignes = Lignes(champs);
    const int ligne = champ / FeuilleU::Colonnes, colonne = champ % FeuilleU::Colonnes;
    if (ligne < 0 || ligne >= lignes.size())
        return false;
    if (colonne == ColonneU::UJour || colonne == ColonneU::UNuit)
        return true;
    const QString libellé = lignes[ligne].value(ColonneU::Composant);
    if (EstFenêtre(lignes))
        return (libellé.startsWith(LibelléBloc::Fenêtre) && colonne >= ColonneU::Composant
                && colonne <= ColonneU::Résistance)
               || (colonne == ColonneU::Composant && libellé.contains(QStringLiteral(", (TL = ")));
    if (ligne == 0 && colonne == ColonneU::FacteurSolaire)
        return true;
    if (ligne == LigneRésultat(lignes))
        return colonne == ColonneU::Résistance || colonne == ColonneU::Composant;
    return colonne == ColonneU::Résistance && !lignes[ligne].value(ColonneU::Conductivité).trimmed().isEmpty();
}

// Le groupe d'une cellule : ce que la saisie des dimensions d'une fenêtre écrit ensemble (ses
// valeurs cachées, ses libellés, ses surfaces et longueurs) va ensemble ; les coefficients
// (Uf, Ug, ψ, R des volets) et tout le reste d'une paroi, chacun seul.
int GroupeCellule(const QStringList& champs, int champ)
{
    const QList<QStringList> lignes = Lignes(champs);
    const int ligne = champ / FeuilleU::Colonnes, colonne = champ % FeuilleU::Colonnes;
    if (!EstFenêtre(lignes) || ligne < 0 || ligne >= lignes.size() || CelluleCalculée(champs, champ))
        return -1;
    const QString libellé = lignes[ligne].value(ColonneU::Composant);
    if (colonne == ColonneU::Cachée || (ligne > 0 && colonne == ColonneU::Composant))
        return 0;
    if (colonne == ColonneU::RésistanceSuperficielle
        && (libellé.startsWith(QStringLiteral("Surface")) || libellé.startsWith(QStringLiteral("Longueur"))))
        return 0;
    return -1;
}

// La paroi refaite par son calcul, sans fenêtre ni fichier tampon : ses cellules calculées
// suivent celles qu'on a accordées.
EnregistrementPartagé ParoiRecalculée(const EnregistrementPartagé& paroi)
{
    const QList<QStringList> lignes = Lignes(paroi.champs);
    if (lignes.isEmpty())
        return paroi;
    FeuilleU f;
    f.vide();
    const int début = FeuilleU::LignesFixes;
    f.grille.fixeLignes(std::max(f.grille.lignes(), début + int(lignes.size()) + 3));
    for (qsizetype l = 0; l < lignes.size(); ++l)
        for (int c = 0; c < FeuilleU::Colonnes; ++c)
            f.fixeTexte(début + int(l), c, lignes[l].value(c));
    f.grille.fixeLigneCourante(début);
    f.LigneCourante = début;
    MessagesMuets muets;
    PassagesFeuilleU passages;
    DrapeauxTraitement drapeaux;
    ServicesFeuilleU services{muets, passages, drapeaux};
    if (EstFenêtre(lignes)) {
        f.LigneDébutBloc = début;
        ChercheLigneFin(f, début);
        CalculFenêtre(f, QString());
    } else {
        CalculCoefUParoi(f, services);
    }
    EnregistrementPartagé r = paroi;
    r.champs.resize(lignes.size() * FeuilleU::Colonnes);
    for (qsizetype l = 0; l < lignes.size(); ++l)
        for (int c = 0; c < FeuilleU::Colonnes; ++c)
            r.champs[l * FeuilleU::Colonnes + c] = f.texte(début + int(l), c);
    return r;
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
    return TexteConflit(conflit, MotsParois());
}

RéponseConflit QuestionConflitParois(Messages& messages)
{
    return QuestionConflitParMessages(messages, MotsParois());
}

RèglesFusion RèglesParois()
{
    RèglesFusion r;
    r.largeurLigne = FeuilleU::Colonnes;
    r.calculé = CelluleCalculée;
    r.groupe = GroupeCellule;
    r.recalcule = ParoiRecalculée;
    return r;
}
