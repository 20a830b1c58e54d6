/*
 * Connects the window-part libraries to the shared-file mechanism by converting between rows of
 * cells and records. Reading goes from bytes to rows to records, and writing takes the reverse
 * path. Rows shown in the window pass through an extra step that restores their file order and
 * original decimal commas before they become records. The wording for conflicts is chosen by kind
 * of part.
 */
#include "openings/fichier_pieces.h"

#include "core/cp1252.h"
#include "openings/bibliotheque_pieces.h"

#include <algorithm>

EnregistrementsPartagés EnregistrementsPièces(const QList<QStringList>& lignes, GenrePièce genre)
{
    const int n = ColonnesPièces(genre);
    EnregistrementsPartagés e;
    e.reserve(lignes.size());
    for (const QStringList& ligne : lignes) {
        if (!LignePièceRemplie(ligne))
            continue;
        // Rows are cut or padded to the column count of the kind, so the first cell exists even
        // for a short row and can serve as the key. Two rows with the same designation get the
        // same key; nothing here merges them.
        QStringList champs = ligne.mid(0, n);
        while (champs.size() < n)
            champs << QString();
        e << EnregistrementPartagé{champs.first(), champs};
    }
    return e;
}

QList<QStringList> LignesPièces(const EnregistrementsPartagés& enregistrements, GenrePièce genre)
{
    const int n = ColonnesPièces(genre);
    QList<QStringList> lignes;
    lignes.reserve(enregistrements.size());
    for (const EnregistrementPartagé& e : enregistrements) {
        QStringList cellules = e.champs.mid(0, n);
        while (cellules.size() < n)
            cellules << QString();
        lignes << cellules;
    }
    return lignes;
}

EnregistrementsPartagés EnregistrementsMontrés(const QList<LignePièceMontrée>& lignes, const QList<QStringList>& lues,
                                               GenrePièce genre)
{
    // Sorting pointers leaves the caller's list in its displayed order and avoids moving the rows;
    // they stay valid because that list outlives the call.
    QList<const LignePièceMontrée*> rangées;
    rangées.reserve(lignes.size());
    for (const LignePièceMontrée& l : lignes)
        rangées << &l;
    // Les lignes lues à la place de leur enregistrement, les lignes tapées ensuite.
    std::stable_sort(rangées.begin(), rangées.end(), [](const LignePièceMontrée* a, const LignePièceMontrée* b) {
        // As unsigned, −1 becomes the largest value, so typed rows go last; the stable sort keeps
        // them in their displayed order.
        const unsigned ra = unsigned(a->origine), rb = unsigned(b->origine); // −1 après tout rang
        return ra < rb;
    });
    QList<QStringList> cellules;
    cellules.reserve(rangées.size());
    for (const LignePièceMontrée* l : rangées) {
        QStringList montrée = l->cellules;
        if (l->origine >= 0 && l->origine < lues.size()) {
            const QStringList& lue = lues[l->origine];
            for (qsizetype c = 0; c < montrée.size() && c < lue.size(); ++c)
                if (montrée[c] != lue[c] && QString(lue[c]).replace(u',', u'.') == montrée[c])
                    montrée[c] = lue[c];
        }
        cellules << montrée;
    }
    return EnregistrementsPièces(cellules, genre);
}

FichierPartagé FichierPièces(const QString& chemin, GenrePièce genre)
{
    // Both functions capture the kind by value because the returned object keeps them after this
    // call ends.
    return FichierPartagé(
        chemin,
        [genre](const QByteArray& octets, QString* raison) -> std::optional<EnregistrementsPartagés> {
            QString pourquoi;
            const QList<QStringList> lignes = DécoupePièces(DécodeTexteFichier(octets), genre, &pourquoi);
            // Content that cannot be read in full is refused outright, with the reason passed on
            // if requested, rather than yielding a partial list of records.
            if (!pourquoi.isEmpty()) {
                if (raison)
                    *raison = pourquoi;
                return std::nullopt;
            }
            return EnregistrementsPièces(lignes, genre);
        },
        [genre](const EnregistrementsPartagés& e) { return ContenuBibliothèquePièces(LignesPièces(e, genre), genre); });
}

MotsConflit MotsConflitPièces(GenrePièce genre)
{
    // Le nom de la ligne (au féminin ou non) et celui de chaque colonne après la désignation.
    QString nom;
    bool féminin = false;
    QStringList colonnes;
    switch (genre) {
    case GenrePièce::Vitrages:
        nom = QStringLiteral("Le vitrage");
        colonnes = {QStringLiteral("l'épaisseur"), QStringLiteral("le facteur solaire (FS)"),
                    QStringLiteral("le coefficient Ug"), QStringLiteral("la transmission lumineuse (TL)")};
        break;
    case GenrePièce::Menuiseries:
        nom = QStringLiteral("La menuiserie");
        féminin = true;
        colonnes = {QStringLiteral("le coefficient Uf")};
        break;
    case GenrePièce::WarmEdge:
        nom = QStringLiteral("La liaison chaude");
        féminin = true;
        colonnes = {QStringLiteral("le coefficient Ul")};
        break;
    case GenrePièce::Volets:
        nom = QStringLiteral("La fermeture");
        féminin = true;
        colonnes = {QStringLiteral("la résistance R")};
        break;
    case GenrePièce::CoffreVolets:
        nom = QStringLiteral("Le coffre");
        colonnes = {QStringLiteral("le coefficient Uc")};
        break;
    }
    MotsConflit mots;
    mots.titre = QStringLiteral("Vestrane");
    mots.féminin = féminin;
    mots.enregistrement = [nom](const ConflitPartagé& c) { return QStringLiteral("%1 « %2 »").arg(nom, c.clé); };
    // Field 0 is the designation, which has no entry in the list, hence the shift by one: for
    // glazing, field 3 gives « le coefficient Ug ». An index outside the list yields an empty
    // string.
    mots.champ = [colonnes](const ConflitPartagé& c) { return colonnes.value(c.champ - 1); };
    return mots;
}
