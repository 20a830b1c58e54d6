/*
 * Edits the text and selection of the floating box and converts between that text and an angle
 * with a length. The reading functions split the text at its « ; » and trim each side through
 * NombreDeLaPartie, so selection, insertion point and number reading agree on the same character
 * ranges. The numbers themselves are judged by LitSaisie against the two field descriptions
 * defined here. A text that cannot be read comes back as a refusal message in the result.
 */
#include "editor/boite_flottante.h"

#include "core/lecture_verifiee.h"
#include "core/nombres.h"

#include <algorithm>

namespace {

// Le texte d'un nombre mis au masque, « , » remplacée par « . ».
QString AuMasque(double valeur, const QString& masque)
{
    QString t = FormatMasque(valeur, masque);
    // Every comma is replaced, whatever its role in the masked text, so the box shows « . » as its
    // decimal mark.
    t.replace(u',', u'.');
    return t;
}

// Position (à partir de 0) du premier « ; » ; −1 quand il manque.
qsizetype PointVirgule(const QString& texte)
{
    return texte.indexOf(u';');
}

// Le nombre d'une partie du texte, entre `début` et `fin` (exclue) : sans les blancs
// autour ni l'unité qui le suit (« ° » ou « m »). Rend (début, longueur).
std::pair<int, int> NombreDeLaPartie(const QString& t, qsizetype début, qsizetype fin, QChar unité)
{
    const auto blanc = [&](qsizetype i) { return t.at(i).isSpace(); };
    // Both loops stop where the bounds meet, so a part made only of blanks gives length 0, which
    // callers treat as a missing number.
    while (début < fin && blanc(début))
        ++début;
    while (fin > début && blanc(fin - 1))
        --fin;
    // One unit at most is removed, then the blanks before it. In « 45° ; 2 m » the length part
    // runs from 5 to 9 and comes back as (6, 1), the « 2 ». With « 45°° » one « ° » stays in the
    // part, and AutreForme then rejects it.
    if (fin > début && t.at(fin - 1).toLower() == unité) {
        --fin;
        while (fin > début && blanc(fin - 1))
            --fin;
    }
    return {int(début), int(fin - début)};
}

std::pair<int, int> PartieAngle(const QString& t, qsizetype pointVirgule)
{
    // Expects a « ; » that was really found; the callers test for it or count it first.
    return NombreDeLaPartie(t, 0, pointVirgule, u'°');
}

std::pair<int, int> PartieLongueur(const QString& t, qsizetype pointVirgule)
{
    return NombreDeLaPartie(t, pointVirgule + 1, t.size(), u'm');
}

QString Partie(const QString& t, std::pair<int, int> p)
{
    return t.mid(p.first, p.second);
}

// Une partie qui garde une unité ou un « ; » n'est pas un nombre de la boîte, mais un texte
// d'une autre forme que la lecture.
bool AutreForme(const QString& partie)
{
    return partie.contains(u'°') || partie.contains(u';') || partie.contains(u'm', Qt::CaseInsensitive);
}

// La forme que la boîte lit, dite à chaque refus d'un texte qui ne l'a pas.
QString FormeDeLaBoîte()
{
    return QStringLiteral("La boîte se lit « angle° ; longueur m », par exemple « 45° ; 2 m » ou « 180 ; 4,2 » ; "
                          "« 45° » seul est un angle, « 2 m » seul une longueur, et un nombre seul va au champ "
                          "choisi.");
}

QString RefusForme(const QString& texte)
{
    return QStringLiteral("« %1 » ne se lit pas comme un angle et une longueur.\n")
               .arg(LectureVérifiée::extrait(texte.trimmed()))
        + FormeDeLaBoîte();
}

// Un « ; » sans nombre d'un côté (« ; 2 m », « 45° ; ») : la partie qui manque est dite avec
// la forme de la boîte, et non par le nom d'un champ que la boîte ne montre pas.
QString RefusPartieVide(const QString& texte, ChampBoîte manquant)
{
    const QString quoi = manquant == ChampBoîte::Angle ? QStringLiteral("l'angle manque avant le « ; »")
                                                       : QStringLiteral("la longueur manque après le « ; »");
    // The two-string form of arg() fills both markers in one pass, so a « %2 » typed by the user
    // inside the quoted text is not taken for a marker.
    return QStringLiteral("« %1 » : %2.\n").arg(LectureVérifiée::extrait(texte.trimmed()), quoi) + FormeDeLaBoîte();
}

} // namespace

void BoîteFlottante::sélectionne(int début, int longueur)
{
    const int n = int(texte.size());
    // The start is bounded first because the room left for the length depends on it. In a text of
    // 5 characters, (3, 10) becomes (3, 2) and (9, 4) becomes (5, 0).
    début = std::clamp(début, 0, n);
    longueur = std::clamp(longueur, 0, n - début);
    débutSélection = début;
    longueurSélection = longueur;
}

void BoîteFlottante::placeCurseur(int p)
{
    sélectionne(p, 0);
}

void BoîteFlottante::tape(QChar c)
{
    // The text and the selection are public fields that can be changed separately, so each editing
    // method bounds the selection again before using it as an index.
    sélectionne(débutSélection, longueurSélection);
    // With an empty selection this replaces zero characters, which is a plain insertion: « 45 »
    // with the cursor at 1 and « 6 » typed gives « 465 », cursor at 2.
    texte.replace(débutSélection, longueurSélection, c);
    placeCurseur(débutSélection + 1);
}

void BoîteFlottante::supprime()
{
    sélectionne(débutSélection, longueurSélection);
    if (longueurSélection > 0)
        texte.remove(débutSélection, longueurSélection);
    else if (débutSélection < texte.size())
        texte.remove(débutSélection, 1);
    // The cursor stays at the start of what was removed, and the selection is cleared; at the end
    // of the text with nothing selected, the text is unchanged.
    placeCurseur(débutSélection);
}

void BoîteFlottante::effaceAvant()
{
    sélectionne(débutSélection, longueurSélection);
    if (longueurSélection > 0) {
        texte.remove(débutSélection, longueurSélection);
    } else if (débutSélection > 0) {
        texte.remove(débutSélection - 1, 1);
        // The start moves back only when the character before it was removed; a removed selection
        // leaves the cursor at its own start.
        --débutSélection;
    }
    placeCurseur(débutSélection);
}

void BoîteFlottante::fixeTexte(const QString& t)
{
    texte = t;
    placeCurseur(0);
}

QString TexteAngle(double angle)
{
    return AuMasque(angle, QStringLiteral("##0.00"));
}

QString TexteLongueur(double longueurM)
{
    return AuMasque(longueurM, QStringLiteral("###,##0.00"));
}

QString TexteLecture(double angle, double longueurM)
{
    // TexteLongueurTapée relies on this layout, with exactly one blank after the « ; ».
    return TexteAngle(angle) + QStringLiteral("° ; ") + TexteLongueur(longueurM) + QStringLiteral(" m");
}

QString TexteLectureVide()
{
    return TexteLecture(0, 0);
}

LectureBoîte LitBoîte(const QString& texte, ChampBoîte seul)
{
    LectureBoîte lue;
    // Reads one part into its own field of the result, or sets the refusal. A refusal of form
    // quotes the whole text, not just the part.
    const auto lit = [&](ChampBoîte champ, const QString& partie) {
        if (AutreForme(partie)) {
            lue.refus = RefusForme(texte);
            return;
        }
        const SaisieLue l = LitSaisie(champ == ChampBoîte::Angle ? ChampAngleBoîte() : ChampLongueurBoîte(), partie);
        if (!l.acceptée())
            lue.refus = l.refus;
        else if (champ == ChampBoîte::Angle)
            lue.angle = l.valeur;
        else
            lue.longueur = l.valeur;
    };
    const qsizetype n = texte.count(u';');
    if (n > 1) {
        lue.refus = RefusForme(texte);
        return lue;
    }
    if (n == 1) {
        const qsizetype p = PointVirgule(texte);
        // Both sides are checked for a number before either is read: « abc ; » is reported as a
        // missing length, not as a bad angle. For « ; » alone, the angle is reported.
        for (const ChampBoîte champ : {ChampBoîte::Angle, ChampBoîte::Longueur}) {
            const auto partie = champ == ChampBoîte::Angle ? PartieAngle(texte, p) : PartieLongueur(texte, p);
            if (partie.second == 0) {
                lue.refus = RefusPartieVide(texte, champ);
                return lue;
            }
        }
        lit(ChampBoîte::Angle, Partie(texte, PartieAngle(texte, p)));
        // Stopping here keeps the refusal of the angle from being overwritten by that of the
        // length. When the length is the one refused, the angle is already filled in, so callers
        // must test acceptée() before using either value.
        if (lue.acceptée())
            lit(ChampBoîte::Longueur, Partie(texte, PartieLongueur(texte, p)));
        return lue;
    }
    // Sans « ; » : l'unité dit le champ, un nombre seul va au champ choisi.
    const QString t = texte.trimmed();
    ChampBoîte champ = seul;
    // A written unit wins over the chosen field: « 2 m » is a length even when seul is Angle,
    // whereas « 45 » goes to seul.
    if (t.endsWith(u'°'))
        champ = ChampBoîte::Angle;
    else if (t.endsWith(u'm', Qt::CaseInsensitive))
        champ = ChampBoîte::Longueur;
    const QChar unité = champ == ChampBoîte::Angle ? u'°' : u'm';
    lit(champ, Partie(texte, NombreDeLaPartie(texte, 0, texte.size(), unité)));
    return lue;
}

ChampNombre ChampAngleBoîte()
{
    return ChampNombre::Entre(QStringLiteral("Angle (°)"), QStringLiteral("un angle"), -360, 360, QStringLiteral("°"));
}

ChampNombre ChampLongueurBoîte()
{
    return ChampNombre::Positif(QStringLiteral("Longueur (m)"), QStringLiteral("une longueur"), 1000,
                                QStringLiteral("m"));
}

SaisieLue LitChampBoîte(const QString& texte, ChampBoîte champ)
{
    const ChampNombre c = champ == ChampBoîte::Angle ? ChampAngleBoîte() : ChampLongueurBoîte();
    const std::optional<std::pair<int, int>> place = SélectionDuChamp(texte, champ);
    if (!place)
        return LitSaisie(ChampLongueurBoîte(), texte);
    if (place->second == 0) {
        // The refusal is built by hand so that an emptied field gets the same message as in
        // LitBoîte.
        SaisieLue refusée;
        refusée.issue = SaisieLue::Issue::Refusée;
        refusée.refus = RefusPartieVide(texte, champ);
        return refusée;
    }
    return LitSaisie(c, texte.mid(place->first, place->second));
}

std::optional<std::pair<int, int>> SélectionDuChamp(const QString& texte, ChampBoîte champ)
{
    const qsizetype i = PointVirgule(texte);
    if (i < 0)
        return std::nullopt;
    // For « 45.00° ; 2.00 m », with its « ; » at 7, the angle is (0, 5) and the length (9, 4);
    // CurseurDuChamp then gives 5 and 13.
    return champ == ChampBoîte::Angle ? PartieAngle(texte, i) : PartieLongueur(texte, i);
}

std::optional<int> CurseurDuChamp(const QString& texte, ChampBoîte champ)
{
    const std::optional<std::pair<int, int>> s = SélectionDuChamp(texte, champ);
    if (!s)
        return std::nullopt;
    return s->first + s->second;
}

std::optional<ChampBoîte> ChampEn(const QString& texte, int p)
{
    const qsizetype i = PointVirgule(texte);
    if (i < 0)
        return std::nullopt;
    // A cursor just before the « ; » still belongs to the angle: with the « ; » at 7, position 7
    // is the angle and 8 the length.
    return p <= i ? ChampBoîte::Angle : ChampBoîte::Longueur;
}

QString TexteLongueurTapée(double angle, const QString& ancien)
{
    // The + 2 skips the « ; » and the blank after it, so the old text must contain both. From «
    // 45° ; 3,5 m » this keeps « 3,5 m », unit included, which is why no « m » is added below.
    QString gardé = ancien.mid(PointVirgule(ancien) + 2);
    gardé.replace(u',', u'.');
    return TexteAngle(angle) + QStringLiteral("° ; ") + gardé;
}

QString TexteAngleTapé(const QString& ancien, double longueurM)
{
    // Keeps what was typed for the angle, unit and blanks included: « 30° ; 1 m » with a measured
    // 2 gives « 30° ; 2.00 m ».
    QString gardé = ancien.left(PointVirgule(ancien) + 1);
    gardé.replace(u',', u'.');
    return gardé + u' ' + TexteLongueur(longueurM) + QStringLiteral(" m");
}

PlaceBoîte PlacePrèsDuPointeur(double W, double H, double w, double h, double x, double y)
{
    PlaceBoîte p;
    // With W = 10000 and w = 3135 the limit is 6865: a pointer at x = 5000 puts the box at 5180,
    // on its right, and one at 7000 puts it at 7000 - 180 - 3135 = 3685. Equality goes to the
    // left.
    p.gauche = W - w - 150 > x ? x + 180 : x - 180 - w;
    // Above the pointer the box is raised by 50 more than the 180 used elsewhere: for H = 6000, h
    // = 285 and y = 5600, the limit 5515 is passed and the top is 5085.
    p.haut = H - h - 200 > y ? y + 180 : y - 180 - h - 50;
    return p;
}
