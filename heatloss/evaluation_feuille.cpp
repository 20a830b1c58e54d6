/*
 * Evaluates the coded rows of a heat-loss grid and fills in its ventilation row. FacteursCode
 * reads back the two factors that a row carries in its data column. CalculVentilation derives an
 * air flow from the wall rows and the airtightness text, writes flow and code in the ventilation
 * row, then calls CalculDéperditions, which turns codes and temperatures into losses and a total.
 * The mode labels, their positions and the flow table share one order, so they have to change
 * together.
 */
#include "heatloss/evaluation_feuille.h"

#include "core/calcul_expression.h"
#include "core/grille.h"
#include "core/nombres.h"
#include "heatloss/debits_air.h"
#include "heatloss/feuille_deperditions.h"
#include "heatloss/lignes_perte.h"
#include "heatloss/valeurs_piece.h"

#include <array>
#include <optional>

using namespace DispositionPertes;

namespace {

constexpr int ColonnePerte = 7;

// Température d'une ligne de la feuille ; rien quand la cellule ne commence pas par un
// nombre (vide, blancs, texte).
std::optional<double> température(const Grille& f, int ligne)
{
    // An optional sign and an optional dot are stepped over before the digit test: "-5" and "-.5"
    // are read, "-" and "abc" give nothing. A bare double could not tell a missing temperature
    // from 0 °C.
    const QString t = f.texte(ligne, PremièreColonneValeur).trimmed();
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+'))
        ++i;
    if (i < t.size() && t[i] == u'.')
        ++i;
    if (i >= t.size() || !t[i].isDigit())
        return std::nullopt;
    return ValeurNumérique(t);
}

bool estCodée(const QString& code)
{
    return code.startsWith(CodesPertes::DébutParoi) || code.startsWith(CodesPertes::DébutVentilation);
}

const QString DébutDoubleFlux = QStringLiteral("Ventilation mécanique double flux, R=");
const QString EntréeAir = QStringLiteral("%, local avec 1 entrée d'air ");

// Modes sans double flux (positions 0 à 8), et fins des trois doubles flux (9 à 11).
const QStringList& modesSimples()
{
    // The index in this list is the mode's position and also its index in DébitsModes: the label
    // with two inlets of 30 m³/h is at position 4, which adds 60.
    static const QStringList m = {
        QStringLiteral("Saisie manuelle du débit"),
        QStringLiteral("1 volume du local / heure"),
        QStringLiteral("1/2 volume du local / heure"),
        QStringLiteral("Ventilation mécanique, local sans entrée d'air"),
        QStringLiteral("Ventilation mécanique autoréglable, local avec 2 entrées d'air 30 m³/h"),
        QStringLiteral("Ventilation mécanique autoréglable, local avec 1 entrée d'air 30 m³/h"),
        QStringLiteral("Ventilation mécanique autoréglable, local avec 1 entrée d'air 15 m³/h"),
        QStringLiteral("Ventilation mécanique hygroréglable, local avec 1 entrée d'air 30 m³/h"),
        QStringLiteral("Ventilation mécanique hygroréglable, local avec 1 entrée d'air 15 m³/h"),
    };
    return m;
}
const QStringList& finsDoubleFlux()
{
    static const QStringList f = {QStringLiteral("15 m³/h"), QStringLiteral("30 m³/h"), QStringLiteral("60 m³/h")};
    return f;
}

// Débit ajouté à l'air parasite par les modes 3 à 11 (m³/h).
constexpr std::array<double, 12> DébitsModes = {0, 0, 0, 0, 60, 30, 15, 30, 15, 15, 30, 60};

struct Étanchéité {
    QString texte;
    // Added to the wall ratio in CalculVentilation before the multiplication by the total wall
    // area, so a leakier level gives a larger flow.
    double correction;
};
// Les niveaux d'étanchéité de la ligne 8 : les mots des entrées de la liste de perméabilité
// des pièces (`MotPerméabilité`), la seule que la feuille offre, dans l'ordre de leurs
// corrections ; puis, lus encore, les entrées entières et les mots que la ligne tenait avant.
constexpr int NombreNiveaux = 11;
const std::array<Étanchéité, NombreNiveaux>& niveauxÉtanchéité()
{
    // Reading positions 0 to 3 requires EntréesPerméabilité to hold at least four entries.
    static const std::array<Étanchéité, NombreNiveaux> n = {{
        {MotPerméabilité(EntréesPerméabilité().at(0)), 1},
        {MotPerméabilité(EntréesPerméabilité().at(1)), 0},
        {EntréesPerméabilité().at(0), 1},
        {EntréesPerméabilité().at(1), 0},
        {EntréesPerméabilité().at(2), -0.4},
        {EntréesPerméabilité().at(3), -0.8},
        {QStringLiteral("Très mauvais"), 2},
        {QStringLiteral("Mauvais"), 1},
        {QStringLiteral("Moyen"), 0},
        {QStringLiteral("Bonne"), -0.4},
        {QStringLiteral("Très bonne"), -0.8},
    }};
    return n;
}

} // namespace

bool FacteursCode(const QString& code, double& facteur1, double& facteur2)
{
    // On a text that is not a code, both outputs keep the caller's values.
    if (!estCodée(code))
        return false;
    // "Paroi-1.20-0.90" splits into three parts and gives 1.20 and 0.90. A part that is absent is
    // read as an empty string, not out of bounds. Since the dash separates, the factors have to be
    // written without a sign.
    const QStringList parties = code.split(u'-');
    facteur1 = ValeurSaisie(parties.value(1));
    facteur2 = ValeurSaisie(parties.value(2));
    return true;
}

QStringList ModesVentilationFeuille(const QString& p)
{
    QStringList m = modesSimples();
    for (const QString& fin : finsDoubleFlux())
        m << DébutDoubleFlux + PourcentageÉcrit(p) + EntréeAir + fin;
    return m;
}

int PositionModeVentilation(const QString& texte)
{
    const qsizetype i = modesSimples().indexOf(texte);
    if (i >= 0)
        return int(i);
    if (!texte.startsWith(DébutDoubleFlux))
        return -1;
    // The search starts after the prefix and takes whatever stands before the inlet text as the
    // percentage, so its length does not matter.
    const qsizetype fin = texte.indexOf(EntréeAir, DébutDoubleFlux.size());
    if (fin < 0)
        return -1;
    // An ending of "30 m³/h" has index 1, which gives position 9 + 1 = 10.
    const qsizetype j = finsDoubleFlux().indexOf(texte.mid(fin + EntréeAir.size()));
    return j < 0 ? -1 : int(modesSimples().size() + j);
}

void CalculDéperditions(Grille& f, Messages& messages)
{
    const std::optional<double> te = température(f, LigneTempératureExt);
    const std::optional<double> ti = température(f, LigneTempératureLocal);
    if (!te || !ti)
        return;
    const double écart = *ti - *te;
    const QString texteÉcart = (écart < 0 ? QString() : QStringLiteral(" ")) + NombreEnTexte(écart);
    // The last row holds the total, so the loop stops before it.
    const int dernière = f.lignes() - 1;
    CalculatriceExpression calculatrice(messages);
    for (int l = PremièreLignePerte; l < dernière; ++l) {
        double f1 = 0, f2 = 0;
        if (!FacteursCode(f.texte(l, ColonneDonnées), f1, f2))
            continue; // ligne du recalcul d'une pièce, ou ligne sans perte
        // The cell's text goes into the expression as it stands; its numeric value just decides
        // whether the row is evaluated. With -5 outside, 20 inside, a value of 10 and factors 0.5
        // and 1, the product is 25 × 10 × 0.5 × 1 = 125.
        const QString valeur = f.texte(l, PremièreColonneValeur);
        QString résultat;
        if (ValeurNumérique(valeur) != 0) {
            const QString expression = texteÉcart + u'*' + valeur + u'*' + NombreEnTexte(f1) + u'*' + NombreEnTexte(f2);
            // L'espace du signe de l'écart n'est qu'une mise en forme.
            const std::optional<QString> r = calculatrice.CalculExpression(expression.trimmed());
            // A failed calculation and a result that is not a number both leave the text empty,
            // which clears the row's loss below.
            if (const std::optional<double> n = r ? NombreDuCalcul(*r) : std::nullopt)
                résultat = FormatMasque(*n, MasquesPertes::PerteCodée);
        }
        // Une ligne qui n'est pas évaluée n'a plus de perte.
        f.fixeTexte(l, ColonnePerte, résultat);
        f.fixeTexte(l, ColonnePerte + 1, résultat);
    }
    // The sum is taken from the grid once the loop has written it, so it adds the losses as
    // formatted, together with those of the rows skipped above.
    const double total = SommeColonne(f, PremièreLignePerte, dernière - 1, ColonnePerte);
    const QString texteTotal = FormatMasque(total, MasquesPertes::PerteCodée);
    f.fixeTexte(dernière, ColonnePerte, texteTotal);
    f.fixeTexte(dernière, ColonnePerte + 1, texteTotal);
}

void CalculVentilation(Grille& f, const QString& r, Messages& messages)
{
    const std::optional<double> te = température(f, LigneTempératureExt);
    const std::optional<double> ti = température(f, LigneTempératureLocal);
    if (!te || !ti)
        return;
    const int n = f.lignes();
    double sommeA = 0, sommeAUb = 0;
    // The last three rows are left out: they include the ventilation row at n - 2 and the total at
    // n - 1.
    for (int l = PremièreLignePerte; l <= n - 4; ++l) {
        if (!f.texte(l, ColonneDonnées).startsWith(CodesPertes::DébutParoi))
            continue;
        if (ValeurNumérique(f.texte(l, PremièreColonneValeur)) == 0)
            continue;
        double u = 0, b = 0;
        FacteursCode(f.texte(l, ColonneDonnées), u, b);
        const double a = ValeurSaisie(f.texte(l, PremièreColonneValeur));
        sommeA += a;
        sommeAUb += a * u * b;
    }
    // This guards the division below. The ventilation row is then left as it was and no loss is
    // evaluated.
    if (sommeAUb == 0 || sommeA == 0)
        return;
    // Areas of 10 and 20 with U × b of 0.5 and 0.25 give 30 / (5 + 5) = 3. With a correction of 1
    // the flow is (3 + 1) × 30 = 120.
    const double m = sommeA / sommeAUb;

    const int ventilation = n - 2;
    const QString mode = f.texte(ventilation, 0);
    double q = 0;
    if (mode != QStringLiteral(" ")) {
        // The text has to match a level exactly; otherwise the flow stays at 0. The flow passes
        // through the display mask and back, so the calculation uses the rounded figure.
        const QString niveau = f.texte(LigneÉtanchéité, PremièreColonneValeur);
        for (const Étanchéité& e : niveauxÉtanchéité())
            if (niveau == e.texte)
                q = ValeurSaisie(FormatMasque((m + e.correction) * sommeA, MasquesPertes::Surface));
    }
    // The plain code is written first, which removes a recovery ratio left by an earlier
    // double-flow mode. A mode of a single space stops just after.
    f.fixeTexte(ventilation, ColonneDonnées, CodesPertes::VentilationSimple);
    if (mode == QStringLiteral(" "))
        return;
    const int position = PositionModeVentilation(mode);
    // These modes keep the value already in the row: the estimated flow is dropped.
    if (position >= 0 && position <= 2) {
        CalculDéperditions(f, messages);
        return;
    }
    if (position >= 9) {
        // Seul l'air neuf du double flux passe par la récupération : le rapport de l'air
        // perdu à l'air montré.
        const double a = DébitsModes[std::size_t(position)];
        // With q = 90, a = 30 and 80 % recovery, the ratio is (90 + 0.2 × 30) / 120 = 0.8. It
        // needs q before the mode's flow is added, hence its place ahead of that addition.
        const double rapport = (q + (1 - ValeurNumérique(r) / 100) * a) / (q + a);
        f.fixeTexte(ventilation, ColonneDonnées,
                    QStringLiteral("Venti-0.34-") + FormatMasque(rapport, QStringLiteral("0.0000")));
    }
    if (position >= 3)
        q += DébitsModes[std::size_t(position)];
    f.fixeTexte(ventilation, PremièreColonneValeur, NombreEnTexte(q));
    f.fixeTexte(ventilation, PremièreColonneValeur + 1, NombreEnTexte(q));
    // Evaluation comes last because it reads the code and the flow just written.
    CalculDéperditions(f, messages);
}
