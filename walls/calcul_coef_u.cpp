/*
 * Recalculates the block of the U sheet that holds the current grid line and writes the results
 * back into that sheet. The block's bounds are found first and kept in the sheet object, then the
 * label of its first line picks one of three calculations: window, floor on the ground, or opaque
 * wall. The last two share a closing step for buried depth and condensation. The steps pass values
 * to each other mostly through the cells, written as formatted text and read back, so later steps
 * work on rounded figures and their order matters.
 */
#include "walls/calcul_coef_u.h"

#include "core/conversion_entier.h"
#include "core/nombres.h"
#include "walls/bloc_paroi.h"
#include "walls/calcul_fenetre.h"
#include "walls/feuille_u.h"
#include "walls/formats_valeurs.h"
#include "walls/libelles_feuille_u.h"
#include "walls/plancher_sol.h"
#include "walls/services_feuille_u.h"
#include "walls/types_paroi.h"

#include <cmath>

namespace {

constexpr double PiEnterré = 3.1416;
constexpr double ConductivitéSol = 2; // λs, W/(m.K)
constexpr double DiviseurFacteurSolaire = 7.6923;

// A calculation leaves Calculable at most once: layers are examined only in that state, so one
// layer without data settles the whole wall, and SansObjet is never overwritten.
enum class StatutDéphasage { Calculable, NonDéterminé, SansObjet };

// Removes only the ordinary space U+0020; a non-breaking space stays in the text.
QString sansBlancs(QString t)
{
    t.remove(u' ');
    return t;
}

// Ajoute le déphasage d'une couche, ou rend le déphasage non déterminé.
void déphasageCouche(const FeuilleU& f, int r, double& minutes, StatutDéphasage& statut)
{
    const QString données = sansBlancs(f.texte(r, ColonneU::Données));
    if (données.isEmpty()) {
        statut = StatutDéphasage::NonDéterminé;
        return;
    }
    const qsizetype livre = données.indexOf(u'£');
    const QString texteMasse = livre < 0 ? données : données.left(livre);
    double masse = 0;
    const qsizetype à = texteMasse.indexOf(u'à');
    // A range counts for its mean: « 1800 à 2200 » arrives here as « 1800à2200 » and gives 2000.
    if (à >= 0)
        masse = (ValeurSaisie(texteMasse.left(à)) + ValeurSaisie(texteMasse.mid(à + 1))) / 2;
    else
        masse = ValeurSaisie(texteMasse);
    // Without a « £ » the capacity is 0, so the product test below makes the phase shift
    // undetermined.
    const double capacité = livre < 0 ? 0 : ValeurSaisie(données.mid(livre + 1));
    const double lambda = f.valeur(r, ColonneU::Conductivité);
    const double d = f.valeur(r, ColonneU::Épaisseur);
    // Written as a negated « > 0 » so that NaN is refused as well as zero; a zero λ therefore
    // never reaches the division below.
    if (!(masse * (capacité / 3600) * lambda * d > 0)) {
        statut = StatutDéphasage::NonDéterminé;
        return;
    }
    // Example: ρ 1600, c 900, λ 1 and d 0.2 give 60 × 1.38 × 0.2 × √400 = 331.2 minutes, shown as
    // 5 h 31 mn.
    minutes += 60 * 1.38 * d * std::sqrt(masse * (capacité / 3600) / lambda);
}

// Paroi opaque : couches, ΣR, U, facteur solaire, déphasage. Vrai quand toutes les
// couches ont une épaisseur (la condensation peut suivre).
bool calculOpaque(FeuilleU& f)
{
    const int début = f.LigneDébutBloc;
    const int fin = f.LigneFinBloc;
    const int résultat = fin + 1;
    double sommeR = f.valeur(début, ColonneU::Résistance);
    double minutes = 0;
    bool condensation = true;
    StatutDéphasage statut = StatutDéphasage::Calculable;
    const QString clé = f.texte(début, ColonneU::Données);
    const QString cléSansBlancs = sansBlancs(clé);
    if (cléSansBlancs == QStringLiteral("MurEnt.") || cléSansBlancs == QStringLiteral("MurInt.")
        || clé.left(4) == QStringLiteral("Plan"))
        statut = StatutDéphasage::SansObjet;

    // Runs to the last line included, because the entry resistance belongs to ΣR; that line is not
    // a layer, so it is neither reformatted nor counted in the phase shift.
    for (int r = début + 1; r <= fin; ++r) {
        const bool couche = r < fin;
        if (couche) {
            if (f.valeur(r, ColonneU::Épaisseur) == 0)
                condensation = false;
            // Reformatting comes before d and λ are read, so that R is computed from the figures
            // the sheet shows.
            for (int c : {int(ColonneU::Épaisseur), int(ColonneU::Conductivité)}) {
                QString t = f.texte(r, c);
                AjusteValeur(t, c);
                f.fixeTexte(r, c, t);
            }
        }
        const double d = f.valeur(r, ColonneU::Épaisseur);
        const double lambda = f.valeur(r, ColonneU::Conductivité);
        // Une couche qui a sa conductivité tient sa résistance de d / λ, 0.000 sans épaisseur :
        // la résistance d'une épaisseur effacée ne reste jamais dans ΣR. Sans conductivité,
        // elle garde la résistance tapée ou choisie (une lame d'air).
        if (lambda != 0 && (couche || d != 0))
            f.fixeTexte(r, ColonneU::Résistance, FormatMasque(d / lambda, QStringLiteral("#0.000")));
        // Reads the cell back, so ΣR adds the resistances as displayed: d 0.1 and λ 0.035 count
        // for 2.857, not 2.857142…
        sommeR += f.valeur(r, ColonneU::Résistance);
        // A layer without thickness is skipped here and does not make the phase shift
        // undetermined.
        if (couche && statut == StatutDéphasage::Calculable && d > 0)
            déphasageCouche(f, r, minutes, statut);
    }

    // With a zero sum nothing is written: the result line keeps its content and the current cell
    // does not move.
    if (sommeR != 0) {
        const QString u = FormatMasque(1 / sommeR, QStringLiteral("#0.00"));
        f.fixeTexte(résultat, ColonneU::Résistance, FormatMasque(sommeR, QStringLiteral("#0.000")));
        f.fixeTexte(résultat, ColonneU::UJour, u);
        f.fixeTexte(résultat, ColonneU::UNuit, u);
        f.grille.fixeCellule(f.LigneCourante, ColonneU::Épaisseur);
    }
    // Uses the U just written, already rounded to two decimals: 0.33 with k 0.5 gives 0.0215,
    // shown as 0.02. A shade without a coefficient leaves the cell as it is.
    if (const auto k = CoefficientTeinte(f.texte(début, ColonneU::Teinte))) {
        const double s = f.valeur(résultat, ColonneU::UNuit) * *k / DiviseurFacteurSolaire;
        f.fixeTexte(début, ColonneU::FacteurSolaire, FormatMasque(s, QStringLiteral("0.00")));
    }
    // Nothing is written when the phase shift does not apply, or when no layer added any minutes.
    if (statut == StatutDéphasage::NonDéterminé)
        f.fixeTexte(résultat, ColonneU::Composant, Libellé::Déphasage + Libellé::DéphasageNonDéterminé);
    else if (statut == StatutDéphasage::Calculable && minutes > 0)
        f.fixeTexte(résultat, ColonneU::Composant, TexteDéphasage(minutes));
    return condensation;
}

// Fin commune des parois opaques et des planchers sur le sol.
void finCommune(FeuilleU& f, ServicesFeuilleU& s, bool opaque, bool condensation)
{
    const int début = f.LigneDébutBloc;
    const int résultat = f.LigneFinBloc + 1;
    const double z = f.valeur(résultat, ColonneU::Épaisseur);
    // A positive depth replaces the U of 1 / ΣR with the buried one; otherwise that U stays.
    // Example: z 3 and R 1.5 give dw 3, then 0.4244 × 1.25 × ln 2 = 0.368, shown as 0.37.
    if (z > 0) {
        const double dw = ConductivitéSol * f.valeur(résultat, ColonneU::Résistance);
        const double u = (2 * ConductivitéSol / (PiEnterré * z)) * (1 + 0.5 * dw / (z + dw)) * std::log(1 + z / dw);
        // The formula is evaluated before this test, so a zero dw may have produced an infinity or
        // NaN; such a result is dropped here.
        if (dw > 0 && std::isfinite(u)) {
            const QString texteU = FormatMasque(u, QStringLiteral("#0.00"));
            f.fixeTexte(résultat, ColonneU::UJour, texteU);
            f.fixeTexte(résultat, ColonneU::UNuit, texteU);
        }
    }
    const QString planTP = QStringLiteral("Plan. TP,");
    const bool terrePlein = f.texte(début, ColonneU::Paroi).startsWith(planTP)
        || f.texte(début, ColonneU::Données).startsWith(planTP);
    // The focus goes back to the sheet only after the condensation window has been shown.
    if (opaque && condensation && !terrePlein) {
        s.passages.montreCondensation(f);
        s.passages.donneFocusFeuille();
    }
}

} // namespace

QString MessageLigneHorsBloc()
{
    return QStringLiteral("La sélection dans la colonne 1 de la ligne en cours est incorrecte !\n"
                          "Le calcul ne peut pas être poursuivi.\n"
                          "Voir l'aide en bas de page concernant la colonne 1.");
}

QString TexteDéphasage(double minutes)
{
    // Un déphasage qui ne se compte pas en jours, heures et minutes entiers (infini, ou
    // démesuré par une donnée de matériau aberrante) n'est pas déterminé.
    bool déterminé = !std::isnan(minutes);
    // A single failed conversion marks the whole text as undetermined; the 0 returned only lets
    // the remaining steps run until the test below.
    const auto partieEntière = [&déterminé](double v) {
        const std::optional<qint64> e = EnEntier<qint64>(v, Arrondi::VersZéro);
        déterminé = déterminé && e.has_value();
        return e.value_or(0);
    };
    qint64 jours = 0, heures = 0, mn = 0;
    // The thresholds are strict and each remainder goes on to the next unit: 1500 minutes give 1
    // day and leave 60, which stays « 60 mn ».
    if (minutes > 1440) {
        jours = partieEntière(minutes / 1440);
        minutes -= 1440.0 * double(jours);
    }
    if (minutes > 60) {
        heures = partieEntière(minutes / 60);
        minutes -= 60.0 * double(heures);
    }
    if (minutes > 0)
        mn = partieEntière(minutes);
    if (!déterminé)
        return Libellé::Déphasage + Libellé::DéphasageNonDéterminé;
    QString t = Libellé::Déphasage;
    if (jours > 0)
        t += QString::number(jours) + QStringLiteral(" j ");
    if (heures > 0)
        t += QString::number(heures) + QStringLiteral(" h ");
    if (mn > 0)
        t += QString::number(mn) + QStringLiteral(" mn");
    return t;
}

void CalculCoefUParoi(FeuilleU& f, ServicesFeuilleU& s)
{
    QString message;
    // Must come before everything else: it sets LigneDébutBloc, from which the end of the block
    // and the kind of calculation are found.
    ChercheLigneDébut(f, message);
    if (message == QStringLiteral("Faux")) {
        s.messages.affiche(MessageLigneHorsBloc(), BoutonsMessage::Ok, IcôneMessage::Critique,
                           QStringLiteral("Vestrane."));
        return;
    }
    ChercheLigneFin(f, f.LigneDébutBloc);
    const QString libellé = f.texte(f.LigneDébutBloc, ColonneU::Composant);
    // The 38 characters include the final space, so a label that stops at « menuiserie » does not
    // match and goes on to the tests below.
    if (libellé.left(38) == QStringLiteral("Coefficient des profils de menuiserie ")) {
        CalculFenêtre(f, CheminTamponMenuiserie());
        return;
    }
    if (libellé == Libellé::SortieSol) {
        // On Arrêt the closing step is skipped, so no buried U is written either.
        if (CalculPlancherSol(f) == IssuePlancherSol::Arrêt)
            return;
        finCommune(f, s, false, false);
        return;
    }
    const bool condensation = calculOpaque(f);
    finCommune(f, s, true, condensation);
}
