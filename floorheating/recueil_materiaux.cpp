/*
 * Loads the materials grid from its file, lays it out with a title row, sorts it by name and
 * answers lookups on it. Loading reads into a copy, which goes through layout and then sorting
 * before it replaces the caller's grid. Titles must be in place before the sort, because the sort
 * covers only the rows below the fixed ones. The two lookups likewise start after the fixed rows,
 * and the list of names ends at the first blank name, so it counts on the sort to push unnamed
 * rows down.
 */
#include "floorheating/recueil_materiaux.h"

#include "core/fichier_grille.h"

#include <algorithm>
#include <iterator>

const QString MarqueNomVide = QStringLiteral("zzzzzzzzzzzzzzzzzzz");
const QString MatériauAucun = QStringLiteral("Aucun");

namespace {
// Takes its text by value because it strips it. Only plain spaces are removed, so a cell holding a
// tab or a no-break space is not blank.
bool Vide(QString t)
{
    t.remove(u' ');
    return t.isEmpty();
}

// Les titres des colonnes, en gras sur une ligne fixe ajoutée en tête du recueil : ce que
// chaque colonne tient, et son unité.
void MetTitres(Grille& recueil, int colonnes)
{
    const QString titres[] = {QStringLiteral("Matériau"), QStringLiteral("Conductivité λ\r\n(W/m.K)"),
                              QStringLiteral("Source de la valeur")};
    const int ligne = recueil.ligneCourante(), colonne = recueil.colonneCourante();
    recueil.ajouteLigne(QString(), 0);
    recueil.fixeLignesFixes(1);
    recueil.fixeHauteurLigne(0, 480);
    for (int c = 0; c < colonnes; ++c) {
        recueil.fixeTexte(0, c, c < int(std::size(titres)) ? titres[c] : QStringLiteral("Autre donnée"));
        FormatCellule f = recueil.formatParDéfaut(0, c);
        f.gras = true;
        f.alignement = AlignementCellule::CentreCentre;
        recueil.fixeFormat(0, c, f);
    }
    // The inserted row shifts the rest down by one, so the saved position moves with it: a cursor
    // on row 0 goes to row 1.
    recueil.fixeCellule(ligne + 1, colonne);
    recueil.fixeLigneHaut(std::max(recueil.ligneHaut() + 1, 1));
}
} // namespace

void TrieRecueilMatériaux(Grille& recueil)
{
    const int première = recueil.lignesFixes();
    const int dernière = recueil.lignes() - 1;
    for (int l = première; l <= dernière; ++l) {
        if (Vide(recueil.texte(l, 0)))
            recueil.fixeTexte(l, 0, MarqueNomVide);
    }
    if (première < dernière)
        recueil.trie(TriGrille::GénériqueCroissant, première, dernière, 0, 0);
    for (int l = première; l <= dernière; ++l) {
        QString nom = recueil.texte(l, 0);
        nom.remove(u' ');
        // A row with no name but with a conductivity of "0,5" keeps the marker and stays listed;
        // one blank in both cells gets its empty name back.
        if (nom == MarqueNomVide && Vide(recueil.texte(l, 1)))
            recueil.fixeTexte(l, 0, QString());
    }
    recueil.fixeColonneCourante(0);
}

void MetEnFormeRecueil(Grille& recueil, QList<int>* origines)
{
    // Le rang de chaque ligne dans le fichier suit la ligne, le temps du tri, dans une colonne
    // ajoutée au bout.
    const int colonnes = recueil.colonnes();
    // Numbering comes before the titles are added: an inserted title row has no number, fails
    // toInt below and yields -1.
    if (origines) {
        recueil.fixeColonnes(colonnes + 1);
        for (int l = 0; l < recueil.lignes(); ++l)
            recueil.fixeTexte(l, colonnes, QString::number(l));
    }
    // Le recueil a toujours sa barre de défilement verticale, et ses titres : ceux du
    // fichier quand il a une ligne fixe, sinon les siens.
    recueil.barresDéfilement |= 2;
    if (recueil.lignesFixes() == 0)
        MetTitres(recueil, colonnes);
    TrieRecueilMatériaux(recueil);
    if (origines) {
        origines->clear();
        for (int l = 0; l < recueil.lignes(); ++l) {
            bool lu = false;
            const int rang = recueil.texte(l, colonnes).toInt(&lu);
            *origines << (lu ? rang : -1);
        }
        recueil.fixeColonnes(colonnes);
    }
}

bool ChargeRecueilMatériaux(const QString& chemin, Grille& recueil, QString* erreur)
{
    Grille lue = recueil;
    LectureFichierGrille lecture;
    if (!ChargeFichierGrille(chemin, &lue, &lecture, erreur, OptionsLectureRecueil()))
        return false;
    MetEnFormeRecueil(lue);
    recueil = std::move(lue);
    return true;
}

OptionsLectureGrille OptionsLectureRecueil()
{
    OptionsLectureGrille options;
    options.tailleEntière = true;
    options.nomFichier = QStringLiteral("Planchers-Composants.txt");
    return options;
}

QStringList ListeMatériaux(const Grille& recueil)
{
    QStringList liste{MatériauAucun};
    for (int l = recueil.lignesFixes(); l < recueil.lignes(); ++l) {
        const QString nom = recueil.texte(l, 0);
        if (Vide(nom))
            break;
        liste << nom;
    }
    return liste;
}

std::optional<QString> ConductivitéMatériau(const Grille& recueil, const QString& nom)
{
    for (int l = recueil.lignesFixes(); l < recueil.lignes(); ++l) {
        // The match is exact, case and spaces included, and the first row wins among duplicates.
        // The text comes back unparsed: "0,04" gives "0.04", and a blank cell gives an empty
        // string, not nullopt.
        if (recueil.texte(l, 0) == nom) {
            QString t = recueil.texte(l, 1);
            t.replace(u',', u'.');
            return t;
        }
    }
    return std::nullopt;
}
