/*
 * Writes and reads the two solar sections of the drawing file, each reader taking values in the
 * order its writer puts them. The masks carry no count, so both sides must loop over the same
 * HauteursMasques rows.
 */
#include "sunpath/sections_solaire.h"

#include "core/sections_dessin.h"
#include "sunpath/etude_solaire.h"


namespace {

QString LieuMasque(int ligne, int, int)
{
    return QStringLiteral("la hauteur de masque lointain de la ligne %1").arg(ligne);
}

QString LieuOrientation(int, int, int)
{
    return QStringLiteral("l'orientation du plan");
}

} // namespace

void ÉcritMasques(ÉcrivainDessin& e, const ÉtudeSolaire& s)
{
    for (int l = 1; l <= ÉtudeSolaire::HauteursMasques; ++l)
        e.texte(s.FeuilleMasquesLointains.texte(l, 1));
}

bool LitMasques(LecteurDessin& l, ÉtudeSolaire& s, QStringList* avertissements)
{
    // Comes first, so that the rows filled below exist.
    s.dimensionneMasques();
    QStringList refusées;
    for (int r = 1; r <= ÉtudeSolaire::HauteursMasques; ++r) {
        l.lieu(LieuMasque, r);
        QString t;
        // A failure at row 10 leaves rows 1 to 9 already replaced in s, and the heights refused so
        // far go unreported.
        if (!l.texteDessin(&t))
            return false;
        s.FeuilleMasquesLointains.fixeTexte(r, 1, MasquesLointains::HauteurLue(r, t, &refusées));
    }
    // One warning covers all the refused rows; without a list the corrections are still made.
    if (!refusées.isEmpty() && avertissements)
        avertissements->append(MasquesLointains::MessageHauteursRefusées(refusées));
    return true;
}

void ÉcritOrientation(ÉcrivainDessin& e, const ÉtudeSolaire& s)
{
    e.entier(s.orientation);
}

bool LitOrientation(LecteurDessin& l, ÉtudeSolaire& s, QStringList* avertissements)
{
    l.lieu(LieuOrientation);
    // Le nombre de tête, quel qu'il soit : hors de la plage de la barre, l'orientation par
    // défaut, et dite.
    ÉlémentLu e;
    if (!l.élément(&e))
        return false;
    // Kept apart from the corrected value because the warning quotes the number as read.
    const double lue = e.nombre();
    const std::optional<qint16> orientation = OrientationPlan::Lue(lue);
    s.orientation = orientation.value_or(OrientationPlan::ParDéfaut);
    if (!orientation && avertissements)
        avertissements->append(OrientationPlan::MessageHorsPlage(lue, l.ligne()));
    return true;
}
