/*
 * Finds the bounds of a wall or window block from the labels in the Composant column. One search
 * climbs from the current row to the start label, another descends from there to the end label,
 * and both store their result in the sheet. The result row, the U value and the row tests all
 * build on FinBloc, so a change to the end labels affects each of them.
 */
#include "walls/bloc_paroi.h"

#include "walls/feuille_u.h"
#include "walls/libelles_feuille_u.h"

#include <algorithm>

namespace {

bool blanc(const QString& t)
{
    for (QChar c : t)
        if (c != u' ')
            return false;
    return true;
}

} // namespace

bool EstLibelléDébutBloc(const QString& libellé)
{
    return libellé.startsWith(LibelléBloc::Sortie) || libellé.startsWith(LibelléBloc::Profils);
}

bool EstLibelléFinBloc(const QString& libellé)
{
    return libellé.startsWith(LibelléBloc::Entrée) || libellé.startsWith(LibelléBloc::Fenêtre)
        || libellé.startsWith(LibelléBloc::LargeurIsolation) || libellé.startsWith(LibelléBloc::HauteurIsolation);
}

// Message is written only on failure, so the caller must clear it beforehand. LigneDébutBloc
// follows the climb and holds the row where it stopped, even then.
void ChercheLigneDébut(FeuilleU& feuille, QString& Message)
{
    int r = feuille.grille.ligneCourante();
    feuille.LigneDébutBloc = r;
    for (;;) {
        if (r <= 3 || EstLibelléDébutBloc(feuille.texte(r, ColonneU::Composant)))
            return;
        // The start label is tested first, so a U value on the start row is accepted; on another
        // row it stops the climb.
        if (!feuille.estBlanche(r, ColonneU::UJour)) {
            Message = QStringLiteral("Faux");
            return;
        }
        --r;
        feuille.LigneDébutBloc = r;
        // Checked only when the climb arrives at row 3; a search that begins there has already
        // returned above.
        if (r == 3 && feuille.estBlanche(3, ColonneU::Données)) {
            Message = QStringLiteral("Faux");
            return;
        }
    }
}

// Without an end label the last row is returned. For 20 rows and a start at row 19, r begins at 20
// and is brought back to 19.
int FinBloc(const Grille& grille, int ligneDébut)
{
    const int dernière = std::max(grille.lignes() - 1, 0);
    int r = ligneDébut + 1;
    while (r < dernière && !EstLibelléFinBloc(grille.texte(r, ColonneU::Composant)))
        ++r;
    return std::min(r, dernière);
}

void ChercheLigneFin(FeuilleU& feuille, int LigneDébut)
{
    feuille.LigneFinBloc = FinBloc(feuille.grille, LigneDébut);
}

// A window's end row is its own result row; other blocks have theirs just below. With an end label
// on row 8, the result is row 8 for a window and row 9 otherwise.
int LigneRésultatBloc(const Grille& grille, int ligneDébut)
{
    const int fin = FinBloc(grille, ligneDébut);
    if (grille.texte(fin, ColonneU::Composant).startsWith(LibelléBloc::Fenêtre))
        return fin;
    return fin + 1;
}

QString UDuBloc(const Grille& grille, int ligneDébut)
{
    const QString u = grille.texte(LigneRésultatBloc(grille, ligneDébut), ColonneU::UJour);
    return blanc(u) ? QString() : u;
}

std::optional<int> PremièreLigneDuBloc(const Grille& grille, int ligne)
{
    if (ligne < FeuilleU::LignesFixes || ligne >= grille.lignes())
        return std::nullopt;
    for (int r = ligne; r >= FeuilleU::LignesFixes; --r) {
        if (!EstLibelléDébutBloc(grille.texte(r, ColonneU::Composant)))
            continue;
        // The nearest start above decides. For a block starting at row 3 with its result on row 9,
        // row 7 gives 3 and row 11 gives nothing.
        if (ligne <= LigneRésultatBloc(grille, r))
            return r;
        return std::nullopt;
    }
    return std::nullopt;
}

bool EstLigneFixeDuBloc(const Grille& grille, int début, int ligne)
{
    if (ligne < début || ligne > LigneRésultatBloc(grille, début))
        return false;
    // Every row of a window is fixed, as are the start, end and result rows of other blocks.
    if (ligne == début || ligne >= FinBloc(grille, début)
        || grille.texte(début, ColonneU::Composant).startsWith(LibelléBloc::Profils))
        return true;
    // Les paramètres d'un plancher sur le sol (aire, périmètre, sol, isolation…) ; ses
    // couches, entre eux, se retirent comme celles d'un mur.
    static const QString paramètres[] = {
        Libellé::EntréeSol,           Libellé::EntréeSolPériphérique,     Libellé::AirePlancher,
        Libellé::PérimètrePlancher,   Libellé::ÉpaisseurMur,              Libellé::ConductivitéSol,
        Libellé::Profondeur,          Libellé::CompositionPlancher,       Libellé::NatureIsolationHorizontale,
        Libellé::NatureIsolationVerticale, Libellé::LargeurIsolationHorizontale,
        Libellé::HauteurIsolationVerticale,
    };
    // Labels are compared whole here, not by prefix, so a layer whose name merely begins like a
    // parameter stays removable.
    const QString libellé = grille.texte(ligne, ColonneU::Composant);
    return std::find(std::begin(paramètres), std::end(paramètres), libellé) != std::end(paramètres);
}
