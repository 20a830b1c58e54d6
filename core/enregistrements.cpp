/*
 * Reads and rewrites text records in two forms that count differently. The terminated form counts
 * separators, so text after the last one is not a field; the joined form counts pieces, so the
 * last piece is a part like the others. Writers pass each value through VérifieChamp before it
 * enters a record and hand back its Refus, while Champ and Partie answer an absent position with
 * nullopt.
 */
#include "core/enregistrements.h"

Résultat<> VérifieChamp(const QString& valeur, QChar séparateur, int champ)
{
    if (valeur.contains(séparateur))
        return Refus{MotifRefus::SéparateurDansChamp, champ, valeur, séparateur};
    return {};
}

int NombreChamps(const QString& enregistrement, QChar séparateur)
{
    return int(enregistrement.count(séparateur));
}

QStringList ChampsTerminés(const QString& enregistrement, QChar séparateur, QString* reste)
{
    QStringList champs = enregistrement.split(séparateur);
    // Le dernier morceau n'a pas de séparateur après lui : c'est le reste.
    const QString fin = champs.takeLast();
    if (reste)
        *reste = fin;
    return champs;
}

namespace {

// Position du k-ième séparateur (k ≥ 1), −1 s'il manque ; k = 0 donne −1 aussi, ce qui
// place le début du premier champ à 0.
qsizetype positionSéparateur(const QString& texte, int k, QChar séparateur)
{
    qsizetype pos = -1;
    for (int n = 0; n < k; ++n) {
        pos = texte.indexOf(séparateur, pos + 1);
        // -2 marks a missing separator because -1 is already a valid answer: for k = 0 it puts the
        // start of field 1 at -1 + 1 = 0.
        if (pos < 0)
            return -2;
    }
    return pos;
}

} // namespace

std::optional<QString> Champ(const QString& enregistrement, int k, QChar séparateur)
{
    if (k < 1)
        return std::nullopt;
    const qsizetype avant = positionSéparateur(enregistrement, k - 1, séparateur);
    if (avant == -2)
        return std::nullopt;
    const qsizetype fin = enregistrement.indexOf(séparateur, avant + 1);
    if (fin < 0)
        return std::nullopt;
    // For « a-b-c- » and k = 2, avant is 1 and fin is 3, so mid(2, 1) gives « b ».
    return enregistrement.mid(avant + 1, fin - avant - 1);
}

Résultat<> RemplaceChamp(QString& enregistrement, int k, const QString& valeur,
                         QChar séparateur)
{
    if (Résultat<> v = VérifieChamp(valeur, séparateur, k); !v)
        return v;
    // A k below 1 takes the same -2 as a missing separator, so both lead to fin = -1 and a refusal
    // before the record is touched.
    const qsizetype avant = k >= 1 ? positionSéparateur(enregistrement, k - 1, séparateur) : -2;
    const qsizetype fin = avant == -2 ? -1 : enregistrement.indexOf(séparateur, avant + 1);
    if (fin < 0)
        return Refus{MotifRefus::ChampAbsent, k, valeur, séparateur};
    enregistrement.replace(avant + 1, fin - avant - 1, valeur);
    return {};
}

Résultat<QString> ÉcritChamps(const QStringList& valeurs, QChar séparateur, int premierChamp)
{
    QString texte;
    for (qsizetype i = 0; i < valeurs.size(); ++i) {
        if (Résultat<> v = VérifieChamp(valeurs[i], séparateur, premierChamp + int(i)); !v)
            return v.refus();
        texte += valeurs[i];
        texte += séparateur;
    }
    return texte;
}

std::optional<QString> Partie(const QString& enregistrement, int i, QChar séparateur)
{
    if (i < 1)
        return std::nullopt;
    // split keeps empty pieces, so an empty record still has one empty part, whereas Champ finds
    // no field 1 in it.
    const QStringList parties = enregistrement.split(séparateur);
    if (i > parties.size())
        return std::nullopt;
    return parties[i - 1];
}

Résultat<QString> JointParties(const QStringList& parties, QChar séparateur)
{
    for (qsizetype i = 0; i < parties.size(); ++i)
        if (Résultat<> v = VérifieChamp(parties[i], séparateur, int(i) + 1); !v)
            return v.refus();
    return parties.join(séparateur);
}
