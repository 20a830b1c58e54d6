/*
 * Supplies the texts of the soil conductivity options and of the two surface help windows, and
 * applies a chosen option to the sheet. The option text is itself the data: its number is cut from
 * the end, evaluated, formatted and written into the current grid row. The block is then
 * recalculated.
 */
#include "components/choix_options.h"

#include "components/port_feuille_u.h"
#include "core/calcul_expression.h"
#include "core/nombres.h"

QStringList OptionsConductivitéSol()
{
    // Each text must end with a value of exactly four characters, since the choice reads only
    // those: “10.50” would be taken as “0.50”.
    return {QStringLiteral("argile ou limon   : 1.50"), QStringLiteral("sable ou gravier  : 2.00"),
            QStringLiteral("roche homogène    : 3.50"), QStringLiteral("en absence de toute information : 2.00")};
}

QString TitreConductivitéSol()
{
    return QStringLiteral("Conductivité thermique du sol (W/(m.K)).");
}

QString TitreAideSurface()
{
    return QStringLiteral("Surface de la menuiserie.");
}

QString TexteAideSurfaceMenuiserie()
{
    return QStringLiteral("Entrez la surface de menuiserie (jaune), dans la colonne 8.\r\n")
        + QStringLiteral("C'est la plus grande aire projetée de la menuiserie, prise sans recouvrements (incluant ")
        + QStringLiteral("la surface de la pièce d'appui éventuelle), vue des deux côtés de la paroi, en ")
        + QStringLiteral("m²") + QStringLiteral(".");
}

QString TexteAideSurfaceVitrage()
{
    return QStringLiteral("Entrez la surface de vitrage (bleu), dans la colonne 8.\r\n")
        + QStringLiteral("C'est la plus petite des aires visible du vitrage, vue des deux côtés de la paroi, en ")
        + QStringLiteral("m²") + QStringLiteral(".") + QStringLiteral(" On ne tient pas compte du débordement des joints ");
}

bool ChoisitOption(PortFeuilleU& feuille, CalculatriceExpression& calculatrice, const QString& option)
{
    bool écrit = false;
    const int r = feuille.ligneGrille();
    if (feuille.texte(r, ChampFeuilleU::Composant) == LibelléConductivitéSol && feuille.ligneÉditable(r)) {
        const auto résultat = calculatrice.CalculExpression(option.right(4));
        // An expression that gives no number leaves the cell untouched, and the function returns
        // false.
        const auto valeur = résultat ? NombreDuCalcul(*résultat) : std::nullopt;
        if (valeur) {
            QString t = FormatMasque(*valeur, QStringLiteral("#,##0.00"));
            t.replace(u',', u'.');
            // On this row the thickness column holds a conductivity in W/(m.K), not a length.
            feuille.fixeTexte(r, ChampFeuilleU::Épaisseur, t);
            écrit = true;
        }
    }
    feuille.recalculeBloc();
    return écrit;
}
