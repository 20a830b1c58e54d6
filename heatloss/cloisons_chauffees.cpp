/*
 * Finds which rooms lie across a wall from one room's stretch, shares the wall's openings among
 * them, and words the sheet lines for such losses. PiècesEnFace runs first: its clipped stretches
 * are what BaiesEnFace hands to RépartitBaies, and the room order it sets is the order of the rows
 * returned. The functions that recognise a line test the wording produced by the builders beside
 * them, so both sides must change together.
 */
#include "heatloss/cloisons_chauffees.h"

#include "core/compte_cotes.h"
#include "core/saisie_nombre.h"
#include "heatloss/champs_piece.h"
#include "heatloss/cotes_pres_des_murs.h"

#include <algorithm>

QList<PièceEnFace> PiècesEnFace(const QList<TronçonMur>& tronçons, const TronçonMur& mien)
{
    QList<PièceEnFace> r;
    for (const TronçonMur& t : tronçons) {
        // Opposite faces carry opposite signs, so only stretches with the negated face qualify;
        // the room itself is skipped even if it also borders the other side.
        if (t.pièce == mien.pièce || t.face != -mien.face)
            continue;
        // Overlap of the two stretches: 0 to 500 against 300 to 800 gives 300 to 500, a length of
        // 200. Disjoint stretches give a negative length, which the next test also drops.
        const double de = std::max(t.début, mien.début), à = std::min(t.fin, mien.fin);
        if (à - de < TolerancesParois::PartieNégligeable)
            continue;
        auto p = std::find_if(r.begin(), r.end(), [&](const PièceEnFace& e) { return e.pièce == t.pièce; });
        if (p == r.end()) {
            r.append({t.pièce, {}, 0});
            p = r.end() - 1;
        }
        // The copy keeps the neighbour's room number but takes this room's face and the clipped
        // bounds, so openings are later shared out on this side of the wall.
        TronçonMur enFace = t;
        enFace.face = mien.face;
        enFace.début = de;
        enFace.fin = à;
        p->enFace.append(enFace);
        p->longueur += à - de;
    }
    // An entry is created only together with its first stretch, so first() always has an element
    // to read.
    const auto premier = [](const PièceEnFace& p) {
        double d = p.enFace.first().début;
        for (const TronçonMur& t : p.enFace)
            d = std::min(d, t.début);
        return d;
    };
    for (PièceEnFace& p : r)
        std::sort(p.enFace.begin(), p.enFace.end(),
                  [](const TronçonMur& a, const TronçonMur& b) { return a.début < b.début; });
    std::stable_sort(r.begin(), r.end(),
                     [&](const PièceEnFace& a, const PièceEnFace& b) { return premier(a) < premier(b); });
    return r;
}

std::optional<double> TempératureDeLaPièce(const QString& température)
{
    // Reading with the dialog's own rule keeps the accepted range in one place; an empty result
    // stays distinct from a genuine 0 °C.
    const SaisieLue lue = LitSaisie(ChampsPièce::Température(), température.trimmed());
    if (lue.issue != SaisieLue::Issue::Nombre)
        return std::nullopt;
    return lue.valeur;
}

QList<QList<double>> BaiesEnFace(const QList<PièceEnFace>& enFace, double longueurMur, const QList<double>& nombres,
                                 const QList<double>& comptées)
{
    QList<QList<double>> r(enFace.size(), QList<double>(nombres.size(), 0.0));
    QList<TronçonMur> tronçons;
    QList<int> de; // la pièce de chaque tronçon, son rang dans `enFace`
    for (int i = 0; i < enFace.size(); ++i)
        for (const TronçonMur& t : enFace.at(i).enFace) {
            tronçons << t;
            de << i;
        }
    // One row of parts comes back per flattened stretch, in the same order, so de.at(k) leads each
    // row to its room; a room with two stretches adds up both.
    const QList<QList<double>> parts = RépartitBaies(tronçons, longueurMur, nombres);
    for (int k = 0; k < parts.size(); ++k)
        for (int t = 0; t < nombres.size(); ++t)
            r[de.at(k)][t] += parts.at(k).at(t);
    // Jamais plus que ce que la pièce compte de ce morceau.
    for (int t = 0; t < nombres.size(); ++t) {
        double somme = 0;
        for (const QList<double>& p : r)
            somme += p.at(t);
        // A type absent from comptées reads as 0, and a negative count is raised to 0, so no share
        // can turn negative here.
        const double plafond = std::max(0.0, comptées.value(t));
        // Shares shrink in proportion: 1.5 and 1.5 under a cap of 2 become 1 and 1. The small
        // margin keeps rounding noise from triggering the scaling.
        if (somme > plafond + 1e-9)
            for (QList<double>& p : r)
                p[t] = somme > 0 ? p.at(t) * plafond / somme : 0;
    }
    return r;
}

namespace TextesPertes {

QString VersLaPièce(const QString& désignation, const QString& nom, const QString& température)
{
    // Passing the strings in one arg call substitutes them in a single pass, so a « %3 » typed in
    // a room name stays plain text.
    return QStringLiteral("%1 vers %2 à %3 °C").arg(désignation, LaPièce(nom), température.trimmed());
}

QString AvecTauVersLaPièce(const QString& désignation, const QString& tau, const QString& nom,
                           const QString& température)
{
    return QStringLiteral("%1, Tau %2, vers %3 à %4 °C").arg(désignation, tau, LaPièce(nom), température.trimmed());
}

QString LigneCloisonSansPièceEnFace(int mur, const QString& longueur)
{
    return LigneParoiSansPièceEnFace(false, mur, longueur);
}

QString LigneParoiSansPièceEnFace(bool extérieur, int mur, const QString& longueur)
{
    return QStringLiteral("%1 n° %2, Tau 0, sans pièce en face sur %3 m : perte non comptée")
        .arg(extérieur ? QStringLiteral("Mur") : QStringLiteral("Cloison"))
        .arg(mur)
        .arg(longueur);
}

bool EstLigneSansPièceEnFace(const QString& désignation)
{
    return (désignation.startsWith(QStringLiteral("Cloison n° ")) || désignation.startsWith(QStringLiteral("Mur n° ")))
        && désignation.contains(QStringLiteral(", Tau 0, sans pièce en face sur "));
}

QString LigneVoisineSansTempérature(const QString& désignation, const QString& nom)
{
    return QStringLiteral("%1 vers %2, sans température : perte non comptée").arg(désignation, LaPièce(nom));
}

QString VoisineSansTempérature(int mur, const QString& nom, const QString& température, bool extérieur)
{
    return QStringLiteral("%1 n° %2 (Tau 0, entre pièces chauffées) ne compte pas vers %3 : sa température "
                          "« %4 » n'est pas une température de 0 à 30 °C. Corriger la température dans le dialogue de "
                          "cette pièce (clic dans la pièce, puis « Propriétés »).")
        .arg(extérieur ? QStringLiteral("Le mur") : QStringLiteral("La cloison"))
        .arg(mur)
        .arg(LaPièce(nom), température.trimmed());
}

bool EstLigneVersUnePièce(const QString& désignation)
{
    // Both wordings with a temperature end in °C; the line for a neighbour without one ends in «
    // perte non comptée » and is therefore not matched.
    return désignation.endsWith(QStringLiteral(" °C")) && désignation.contains(QStringLiteral(" vers la pièce "));
}

} // namespace TextesPertes
