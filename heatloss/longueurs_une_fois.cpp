/*
 * Builds the French sentences that tell, on a room's sheet and in the warnings, which wall lengths
 * and floor areas count once or not at all, and finds such sheet lines again from their wording
 * alone. The line builders and the `EstLigne…` tests share the text fragments declared at the top,
 * so the wording doubles as the lines' marker. The warnings are longer, say how to correct the
 * drawing, and have no test of their own. Nothing is measured here: lengths and areas arrive as
 * formatted text, and no state is kept between calls.
 */
#include "heatloss/longueurs_une_fois.h"

#include "heatloss/cotes_pres_des_murs.h"

namespace TextesPertes {

namespace {

// Each fragment is both written by a builder and searched for by a test. Rewording one here keeps
// the two in step, but a line stored with the former wording is no longer recognised.
const QString FinMurSurUnMur = QStringLiteral(" une fois, pour ");
const QString FinPièceSurPièce = QStringLiteral(" aussi, comptés une fois, pour elle");
const QString DébutCôtéSansMur = QStringLiteral("Côté n° ");
const QString FinCôtéSansMur = QStringLiteral(" : perte non comptée");
const QString MilieuSolCommun = QStringLiteral(" m² : ce sol, ce plafond et cet air comptés une fois, pour ");

// « le mur n° 14 », « la cloison n° 7 ».
QString LaParoi(bool extérieur, int mur)
{
    return (extérieur ? QStringLiteral("le mur n° %1") : QStringLiteral("la cloison n° %1")).arg(mur);
}

} // namespace

QString LaParoiEnTête(bool extérieur, int mur)
{
    return (extérieur ? QStringLiteral("Mur n° %1") : QStringLiteral("Cloison n° %1")).arg(mur);
}

QString LigneMurSurUnMur(ParoiNommée mur, ParoiNommée sous, const QString& longueur)
{
    // The participle agrees with the wall drawn on top, not with the one beneath: partition 7 on
    // wall 3 over 2.00 gives « Cloison n° 7 sur le mur n° 3 sur 2.00 m : comptée une fois, pour le
    // mur n° 3 ».
    return QStringLiteral("%1 sur %2 sur %3 m : %4")
               .arg(LaParoiEnTête(mur.extérieur, mur.numéro), LaParoi(sous.extérieur, sous.numéro), longueur,
                    mur.extérieur ? QStringLiteral("compté") : QStringLiteral("comptée"))
         + FinMurSurUnMur + LaParoi(sous.extérieur, sous.numéro);
}

QString MurSurUnMur(const QString& nom, ParoiNommée mur, const QString& longueurMur, ParoiNommée sous,
                    const QString& longueur)
{
    const QString leMur = LaParoi(mur.extérieur, mur.numéro), leSous = LaParoi(sous.extérieur, sous.numéro);
    // %2 and %5 each appear several times. The single `arg` call fills every occurrence in one
    // pass, so a « % » in a room name is not taken for a marker; the arguments must stay in marker
    // order.
    return QStringLiteral("Dans %1, %2 (%3 m) est %4 sur %5 sur %6 m : cette longueur ne compte qu'une fois, pour %5, "
                          "le premier tracé ; les baies de %2 dont la marque y est ne comptent dans aucune pièce. Si "
                          "l'un des deux est en trop, le cliquer puis « Gommer » ; sinon, raccourcir le second "
                          "jusqu'au bout du premier.")
        .arg(LaPièce(nom), leMur, longueurMur, mur.extérieur ? QStringLiteral("tracé") : QStringLiteral("tracée"),
             leSous, longueur);
}

QString LignePièceSurPièce(bool extérieur, int mur, const QString& longueur, const QString& autre)
{
    return QStringLiteral("%1 : %2 m sous %3").arg(LaParoiEnTête(extérieur, mur), longueur, LaPièce(autre))
         + FinPièceSurPièce;
}

QString PiècesLUneSurLAutre(const QString& première, const QString& seconde, const QList<MurPartagé>& murs)
{
    // « du mur n° 1 sur 1.10 m, de la cloison n° 7 sur 0.50 m ».
    QStringList le;
    for (const MurPartagé& m : murs)
        le << QStringLiteral("%1 n° %2 sur %3 m")
                  .arg(m.extérieur ? QStringLiteral("du mur") : QStringLiteral("de la cloison"))
                  .arg(m.numéro)
                  .arg(m.longueur);
    // The markers reverse the parameters: %1 is `seconde`, which opens the sentence, and %2 is
    // `première`, which keeps the shared length.
    return QStringLiteral("%1 est tracée sur %2 : le long %3, ce qu'elles partagent ne compte qu'une fois, dans %2, "
                          "la première tracée. Corriger le contour de celle qui déborde sur l'autre : la supprimer "
                          "(« Supprimer la surface » de son dialogue) et la tracer de nouveau avec l'aimant, chaque "
                          "coin sur un coin des murs.")
        .arg(LaPièceEnTête(seconde), LaPièce(première), le.join(QStringLiteral(", ")));
}

QString LigneSolCommun(const SolCommun& sol)
{
    // The unit is missing after %3 because `MilieuSolCommun` begins with « m² ».
    return QStringLiteral("%1 est tracée sur %2 sur %3").arg(LaPièceEnTête(sol.dessus), LaPièce(sol.dessous), sol.aire)
         + MilieuSolCommun + LaPièce(sol.garde);
}

QString PiècesSurLeMêmeSol(const SolCommun& sol)
{
    // The wording relies on the caller's choice of `garde`, which is not checked: with `dedans`
    // the text calls it a part of `dessous`, otherwise the first room drawn.
    if (sol.dedans)
        return QStringLiteral("%1 est tracée dans %2, sur %3 m² : ce sol, ce plafond et cet air ne comptent qu'une "
                              "fois, dans %4, part de %2 qui ne les compte pas. Si elle n'en est pas une part, "
                              "corriger son contour : la supprimer (« Supprimer la surface » de son dialogue) et la "
                              "tracer de nouveau hors de l'autre, avec l'aimant, chaque coin sur un coin des murs.")
            .arg(LaPièceEnTête(sol.dessus), LaPièce(sol.dessous), sol.aire, LaPièce(sol.garde));
    return QStringLiteral("%1 est tracée sur %2 sur %3 m² : ce sol, ce plafond et cet air qu'elles partagent ne "
                          "comptent qu'une fois, dans %4, la première tracée. Corriger le contour de celle qui "
                          "déborde sur l'autre : la supprimer (« Supprimer la surface » de son dialogue) et la tracer "
                          "de nouveau avec l'aimant, chaque coin sur un coin des murs.")
        .arg(LaPièceEnTête(sol.dessus), LaPièce(sol.dessous), sol.aire, LaPièce(sol.garde));
}

QString LigneCôtéSansMur(const QString& côté, const QString& longueur, const QStringList& leLongDe)
{
    QString t = côté;
    // The 11 characters skipped are exactly « le côté n° », final space included: « le côté n° 3
    // (15.00 m, en bas) » becomes « Côté n° 3 (15.00 m, en bas) ». A label that opens otherwise is
    // kept whole.
    if (t.startsWith(QStringLiteral("le côté n° ")))
        t = DébutCôtéSansMur + t.mid(11);
    t += QStringLiteral(" sans mur sur %1 m").arg(longueur);
    if (!leLongDe.isEmpty())
        t += QStringLiteral(", le long de ") + leLongDe.join(QStringLiteral(", "));
    return t + FinCôtéSansMur;
}

bool EstLigneMurSurUnMur(const QString& désignation)
{
    return désignation.contains(FinMurSurUnMur);
}

bool EstLignePièceSurPièce(const QString& désignation)
{
    return désignation.endsWith(FinPièceSurPièce);
}

bool EstLigneSolCommun(const QString& désignation)
{
    return désignation.startsWith(QStringLiteral("La pièce ")) && désignation.contains(MilieuSolCommun);
}

bool EstLigneCôtéSansMur(const QString& désignation)
{
    // The middle text is not a shared constant: it repeats the one in `LigneCôtéSansMur`, and both
    // must change together.
    return désignation.startsWith(DébutCôtéSansMur) && désignation.endsWith(FinCôtéSansMur)
        && désignation.contains(QStringLiteral(" sans mur sur "));
}

} // namespace TextesPertes
