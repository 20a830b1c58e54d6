/*
 * Finds the blocks of the U sheet that have no calculated U, makes a copy of the sheet without
 * them, and words the message that names them. The names collected during the search travel with
 * the copy, so the caller can pass them straight to MessageParoisNonCalculées. The sheet received
 * is only read; rows are removed from the copy alone.
 */
#include "walls/parois_sans_u.h"

#include "walls/bloc_paroi.h"
#include "walls/lignes_feuille_u.h"

#include <QList>

namespace {

// Le nom d'une paroi tel que la feuille le montre : sa désignation, ou sa nature quand elle
// n'en a pas encore.
QString NomDeLaParoi(const Grille& g, int début)
{
    QString nom = g.texte(début, ColonneU::Paroi).trimmed();
    if (nom.isEmpty())
        nom = g.texte(début, ColonneU::Données).trimmed();
    return nom.isEmpty() ? QStringLiteral("sans nom") : nom;
}

} // namespace

std::optional<FeuilleSansParoisNonCalculées> SansParoisNonCalculées(const FeuilleU& feuille)
{
    // Row numbers are collected here on the original and used below on the copy, which is still
    // identical when the removal starts.
    const Grille& g = feuille.grille;
    QList<int> débuts;
    QStringList noms;
    for (int r = FeuilleU::LignesFixes; r < g.lignes(); ++r) {
        // The test is for an empty text, not for a zero value.
        if (!EstLibelléDébutBloc(g.texte(r, ColonneU::Composant)) || !UDuBloc(g, r).isEmpty())
            continue;
        débuts << r;
        noms << NomDeLaParoi(g, r);
    }
    // No copy is made in this case, and a returned result therefore holds at least one name.
    if (débuts.isEmpty())
        return std::nullopt;
    FeuilleSansParoisNonCalculées sans{feuille, noms};
    Grille& copie = sans.feuille.grille;
    // Du bas vers le haut : les lignes des parois d'au-dessus ne bougent pas.
    for (qsizetype i = débuts.size() - 1; i >= 0; --i)
        RetireLignes(copie, LignesDeLaParoi(copie, débuts[i]));
    return sans;
}

QString MessageParoisNonCalculées(const QStringList& noms, DestinationFeuille destination, bool feuilleGardée)
{
    const QString bibliothèque = destination == DestinationFeuille::BibliothèqueGénérale
                                     ? QStringLiteral("la bibliothèque générale")
                                     : QStringLiteral("la bibliothèque du projet");
    QStringList cités;
    for (const QString& n : noms)
        cités << QStringLiteral("« %1 »").arg(n);
    // Only a list of exactly one name takes the singular; an empty list would give the plural
    // sentence with nothing named.
    const bool une = noms.size() == 1;
    // Both values go into a single arg call, so a wall name that itself contains "%2" is not
    // replaced in turn, as it would be with chained calls. The markers swap roles: %1 is the wall
    // in the singular and the library in the plural.
    QString texte = une ? QStringLiteral("La paroi %1 n'a pas son coefficient U calculé : elle n'est pas mise dans %2, "
                                         "où elle ne compterait dans aucune perte de chaleur.\r\n")
                              .arg(cités.value(0), bibliothèque)
                        : QStringLiteral("Ces parois n'ont pas leur coefficient U calculé : elles ne sont pas mises "
                                         "dans %1, où elles ne compteraient dans aucune perte de chaleur.\r\n%2\r\n")
                              .arg(bibliothèque, cités.join(QStringLiteral("\r\n")));
    // Both openings above end with a line break, so this advice starts on its own line.
    if (feuilleGardée)
        texte += une ? QStringLiteral("La feuille se ferme et la garde : à sa prochaine ouverture, saisir ses valeurs "
                                      "jusqu'à ce que la colonne « U jour » montre son U, puis « OK ».")
                     : QStringLiteral("La feuille se ferme et les garde : à sa prochaine ouverture, saisir leurs "
                                      "valeurs jusqu'à ce que la colonne « U jour » montre leur U, puis « OK ».");
    else
        texte += une ? QStringLiteral("La feuille fermée ne la garde pas : pour l'avoir, la poser de nouveau et saisir "
                                      "ses valeurs jusqu'à ce que la colonne « U jour » montre son U.")
                     : QStringLiteral("La feuille fermée ne les garde pas : pour les avoir, les poser de nouveau et "
                                      "saisir leurs valeurs jusqu'à ce que la colonne « U jour » montre leur U.");
    return texte;
}
