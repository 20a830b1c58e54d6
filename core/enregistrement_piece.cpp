/*
 * Converts a room's data between structs of strings and single delimited texts: the room record,
 * its seven-value data and its nine-part composition. Writers hand back a refusal instead of a
 * text when a value would break the format, and readers give nothing when the number of pieces is
 * wrong. The record writer and reader leave the name untouched, so a caller must pass a typed name
 * through NomEnregistré before writing and through NomMontré after reading. Field order is held
 * only by position, so each writer and its reader must change together.
 */
#include "core/enregistrement_piece.h"

#include "core/enregistrements.h"
#include "core/nombres.h"

#include <cmath>

namespace {

// Both the minimum the reader accepts and the index of the first distance in its list; it must
// agree with the values listed in ÉcritEnregistrementPièce and with PremièreDistance, which is one
// more because field numbers start at 1.
constexpr int ChampsFixesPièce = 16;
constexpr QChar TiretDemiCadratin{0x2013};
constexpr QChar BarreInverse{u'\\'};

Refus refusDistance(const QString& valeur, int champ)
{
    return Refus{MotifRefus::DistanceHorsChamp, champ, valeur, SéparateurChamps};
}

// Distance d'un côté à sa forme d'enregistrement.
Résultat<QString> formeDistance(const QString& texte, int champ)
{
    // Blank is tested before the number check, so a side left empty becomes the four blanks
    // instead of a refusal.
    if (texte.trimmed().isEmpty())
        return DistanceNonSaisie;
    double v = 0;
    if (!EstNombre(texte, &v))
        return refusDistance(texte, champ);
    Résultat<QString> r = DistanceTubeEnTexte(v);
    // DistanceTubeEnTexte knows no side and refuses with field 0; the refusal is rebuilt here with
    // the real field number and the text as typed.
    if (!r)
        return refusDistance(texte, champ);
    return r;
}

QString ouDéfaut(const QString& valeur, const QString& repli)
{
    return valeur.trimmed().isEmpty() ? repli : valeur;
}

} // namespace

QString NomEnregistré(const QString& nom)
{
    if (!nom.contains(SéparateurChamps) && !nom.contains(TiretDemiCadratin))
        return nom;
    QString n;
    n.reserve(nom.size() + 4);
    for (const QChar c : nom) {
        if (c != SéparateurChamps && c != TiretDemiCadratin) {
            n += c;
            continue;
        }
        // Les barres obliques inverses tapées juste devant le tiret écrit se doublent : la
        // lecture les rend par moitié.
        qsizetype barres = 0;
        // Counts in the output, where the last backslashes are those typed just before this dash;
        // an earlier dash stops the count. One typed backslash then « - » gives two and « – »; one
        // then a typed « – » gives three and « – ».
        while (barres < n.size() && n.at(n.size() - 1 - barres) == BarreInverse)
            ++barres;
        n += QString(barres, BarreInverse);
        if (c == TiretDemiCadratin)
            n += BarreInverse;
        n += TiretDemiCadratin;
    }
    return n;
}

QString NomMontré(const QString& champ)
{
    if (!champ.contains(TiretDemiCadratin))
        return champ;
    QString n;
    n.reserve(champ.size());
    for (qsizetype i = 0; i < champ.size(); ++i) {
        const QChar c = champ.at(i);
        if (c != TiretDemiCadratin) {
            n += c;
            continue;
        }
        // Devant le tiret : les barres par moitié ; une barre de reste en fait un tiret tapé.
        qsizetype barres = 0;
        while (barres < n.size() && n.at(n.size() - 1 - barres) == BarreInverse)
            ++barres;
        // Keeps half the backslashes, rounded down: three leave one and, being odd, yield « – »;
        // two leave one and yield « - ». This exactly undoes NomEnregistré.
        n.chop(barres - barres / 2);
        n += barres % 2 == 1 ? TiretDemiCadratin : SéparateurChamps;
    }
    return n;
}

Résultat<QString> DistanceTubeEnTexte(double distanceM)
{
    // NaN compares false with 0, so the sign test alone would let it through.
    if (!std::isfinite(distanceM) || distanceM < 0)
        return refusDistance(NombreEnTexte(distanceM), 0);
    const QString texte = FormatMasque(distanceM, QStringLiteral("0.00"));
    // The upper bound is checked on the formatted text: 10 gives « 10.00 », five characters, and
    // is refused.
    if (texte.size() != 4)
        return refusDistance(NombreEnTexte(distanceM), 0);
    return texte;
}

Résultat<QString> ÉcritEnregistrementPièce(const EnregistrementPièce& p)
{
    Résultat<QString> fixes = ÉcritChamps(
        {p.NombreCôtés, p.CôtéAlignement, p.nom, p.pasPose, p.température,
         p.codeLignesVerticales, p.codeLignesHorizontales, p.marqueHachures1,
         p.marqueHachures2, p.catégoriePlancher, p.catégoriePlafond, p.tauPlancher,
         p.tauPlafond, p.pourcentagePonts, p.étanchéité, p.ventilation});
    if (!fixes)
        return fixes;
    QString texte = *fixes;
    for (qsizetype i = 0; i < p.distances.size(); ++i) {
        // i starts at 0, so the third side is reported as field 19.
        Résultat<QString> d =
            formeDistance(p.distances[i], ChampPièce::PremièreDistance + int(i));
        if (!d)
            return d;
        texte += *d;
        texte += SéparateurChamps;
    }
    return texte;
}

QString CoupeChampsPièce(QStringView enregistrement, QList<ChampPièceCoupé>* coupés)
{
    if (enregistrement.size() <= LongueurMaximaleChampPièce)
        return enregistrement.toString();
    QString coupé;
    const QStringView texte = enregistrement;
    int champ = 1;
    // The bound includes the end of the text: after a final « - » one more pass handles the empty
    // last field, then leaves through the break.
    for (qsizetype début = 0; début <= texte.size(); ++champ) {
        qsizetype fin = texte.indexOf(SéparateurChamps, début);
        const bool dernier = fin < 0;
        if (dernier)
            fin = texte.size();
        qsizetype longueur = fin - début;
        if (longueur > LongueurMaximaleChampPièce) {
            if (coupés)
                coupés->append({champ, longueur});
            longueur = LongueurMaximaleChampPièce;
            // If the last character kept is the first half of a surrogate pair, it is dropped too,
            // and the field ends one unit shorter than the limit.
            if (texte.at(début + longueur - 1).isHighSurrogate())
                --longueur;
        }
        coupé += texte.sliced(début, longueur);
        if (dernier)
            break;
        coupé += SéparateurChamps;
        // Resumes after the separator found in the source, which skips the part cut off.
        début = fin + 1;
    }
    return coupé;
}

std::optional<EnregistrementPièce> LitEnregistrementPièce(const QString& texte)
{
    QStringList champs = texte.split(SéparateurChamps);
    champs.removeLast(); // ce qui suit le dernier « - » n'est pas un champ
    // The count equals the number of « - » in the text: fifteen are refused, and so is an empty
    // text, whose single piece was just removed.
    if (champs.size() < ChampsFixesPièce)
        return std::nullopt;
    EnregistrementPièce p;
    p.NombreCôtés = champs[0];
    p.CôtéAlignement = champs[1];
    p.nom = champs[2];
    p.pasPose = champs[3];
    p.température = champs[4];
    p.codeLignesVerticales = champs[5];
    p.codeLignesHorizontales = champs[6];
    p.marqueHachures1 = champs[7];
    p.marqueHachures2 = champs[8];
    p.catégoriePlancher = champs[9];
    p.catégoriePlafond = champs[10];
    p.tauPlancher = champs[11];
    p.tauPlafond = champs[12];
    p.pourcentagePonts = champs[13];
    p.étanchéité = champs[14];
    p.ventilation = champs[15];
    p.distances = champs.mid(ChampsFixesPièce);
    return p;
}

// With blank defaults, 4 sides and number 3, the result is « 4-1-Pièce 3-0.20-20- - - -
// -0-0-0.50-0.90-5.00-2-0-    - ».
Résultat<QString> NouvelEnregistrementPièce(int nombreCôtés, int numéroPièce,
                                            const DéfautsParamétrage& défauts)
{
    EnregistrementPièce p;
    p.NombreCôtés = QString::number(nombreCôtés);
    p.CôtéAlignement = QStringLiteral("1");
    p.nom = QStringLiteral("Pièce ") + QString::number(numéroPièce);
    p.pasPose = ouDéfaut(défauts.DéfautPasPose, QStringLiteral("0.20"));
    p.température = ouDéfaut(défauts.DéfautTempérature, QStringLiteral("20"));
    p.codeLignesVerticales = QStringLiteral(" ");
    p.codeLignesHorizontales = QStringLiteral(" ");
    p.marqueHachures1 = QStringLiteral(" ");
    p.marqueHachures2 = QStringLiteral(" ");
    p.catégoriePlancher = QStringLiteral("0");
    p.catégoriePlafond = QStringLiteral("0");
    p.tauPlancher = ouDéfaut(défauts.DéfautTauPlancher, QStringLiteral("0.50"));
    p.tauPlafond = ouDéfaut(défauts.DéfautTauPlafond, QStringLiteral("0.90"));
    p.pourcentagePonts = ouDéfaut(défauts.DéfautPourcentagePonts, QStringLiteral("5.00"));
    p.étanchéité = ouDéfaut(défauts.DéfautEtanchéité, QStringLiteral("2"));
    p.ventilation = QStringLiteral("0");
    p.distances = {DistanceNonSaisie};
    return ÉcritEnregistrementPièce(p);
}

Résultat<QString> ÉcritDonnéesPièce(const DonnéesPièce& d)
{
    return JointParties({d.pertes, d.perméabilité, d.ventilation, d.typePlancher,
                         d.débitManuel, d.surface, d.volume});
}

std::optional<DonnéesPièce> LitDonnéesPièce(const QString& texte)
{
    const QStringList champs = texte.split(SéparateurParties);
    if (champs.size() != 7)
        return std::nullopt;
    // Filled by position with seven strings, so the compiler would not notice two swapped fields.
    return DonnéesPièce{champs[0], champs[1], champs[2], champs[3],
                        champs[4], champs[5], champs[6]};
}

DonnéesPièce NouvellesDonnéesPièce(const QString& perméabilité, const QString& ventilation,
                                   const QString& typePlancher)
{
    const QString troisBlancs = QStringLiteral("   ");
    return DonnéesPièce{troisBlancs,  perméabilité, ventilation,
                        typePlancher, troisBlancs,  troisBlancs,
                        QStringLiteral("     ")};
}

Résultat<QString> ÉcritComposition(const CompositionPièce& composition)
{
    QString texte;
    int champ = 1;
    for (const PartieComposition& partie : composition) {
        for (const QString* valeur : {&partie.catégorie, &partie.tau, &partie.surface}) {
            // champ runs from 1 to 27 across the parts, so a bad surface in the second part is
            // reported as 6.
            if (Résultat<> v = VérifieChamp(*valeur, SéparateurParties, champ); !v)
                return v.refus();
            texte += SéparateurParties;
            texte += *valeur;
            ++champ;
        }
    }
    texte += SéparateurParties;
    return texte;
}

std::optional<CompositionPièce> LitComposition(const QString& texte)
{
    const QStringList morceaux = texte.split(SéparateurParties);
    // 28 « £ » : un morceau vide devant le premier, 27 valeurs, un morceau vide final.
    if (morceaux.size() != 3 * PartiesComposition + 2 || !morceaux.front().isEmpty()
        || !morceaux.back().isEmpty())
        return std::nullopt;
    CompositionPièce composition;
    // Piece 0 is the empty one before the first « £ », hence the offset of 1; the last part reads
    // pieces 25 to 27.
    for (int i = 0; i < PartiesComposition; ++i)
        composition[i] = {morceaux[1 + 3 * i], morceaux[2 + 3 * i], morceaux[3 + 3 * i]};
    return composition;
}
