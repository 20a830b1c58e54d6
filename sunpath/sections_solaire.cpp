#include "sunpath/sections_solaire.h"

#include "core/sections_dessin.h"
#include "sunpath/etude_solaire.h"

#include <limits>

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
    s.dimensionneMasques();
    QStringList refusées;
    for (int r = 1; r <= ÉtudeSolaire::HauteursMasques; ++r) {
        l.lieu(LieuMasque, r);
        QString t;
        if (!l.texteDessin(&t))
            return false;
        s.FeuilleMasquesLointains.fixeTexte(r, 1, MasquesLointains::HauteurLue(r, t, &refusées));
    }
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
    qint64 v = 0;
    if (!l.entierDeTête(&v, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()))
        return false;
    QString horsPlage;
    s.orientation = OrientationPlan::Lue(v, &horsPlage);
    if (!horsPlage.isEmpty() && avertissements)
        avertissements->append(horsPlage);
    return true;
}
