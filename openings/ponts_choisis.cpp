/*
 * Adds validated thermal bridges to a list held in the study's grid, one numbered entry followed
 * by one coloured separation row. The grid is laid out on the first accepted entry, and a flag in
 * the study prevents a second layout. The next place is found by scanning the grid itself, so the
 * separation colour serves as data as well as decoration.
 */
#include "openings/ponts_choisis.h"

#include "core/grille.h"
#include "core/nombres.h"
#include "openings/etude_ouvertures.h"

#include <QRegularExpression>

namespace {

constexpr int PremièreEntrée = 3;

// A separation row has no text, so only its background tells it from a free one. Column 1 is
// tested, hence that column must be coloured whenever an entry is added.
bool ligneLibre(const Grille& g, int ligne, Couleur séparation)
{
    for (int c = 0; c < g.colonnes(); ++c)
        if (!g.texte(ligne, c).trimmed().isEmpty())
            return false;
    return g.format(ligne, 1).couleurFond != séparation;
}

QString numéro(qint16 n)
{
    return QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
}

} // namespace

void ConstructionFeuillePontsChoisis(Grille& g)
{
    g.fixeColonnes(14);
    g.fixeLignes(40);
    g.fixeLignesFixes(0);
    g.fixeColonnesFixes(0);
    g.modeFusion = FusionCellules::ColonnesSeules;
    g.fixeFusionColonne(1, true);
    g.fixeFusionColonne(2, true);
    g.fixeHauteurLigne(0, 0);
    g.fixeLargeurColonne(13, 900);
    g.fixeTexte(1, 1, QStringLiteral("Pont thermique"));
    g.fixeTexte(2, 1, QStringLiteral("Pont thermique"));
    g.fixeTexte(1, 13, QStringLiteral("Ul"));
    g.fixeTexte(2, 13, QStringLiteral("(W/m.K)"));
}

QString CodePontThermique(const QString& référence)
{
    const QString deux = référence.left(2);
    if (deux == u"PB")
        return QStringLiteral("L8");
    if (deux == u"PI")
        return QStringLiteral("L9");
    if (deux == u"PH")
        return QStringLiteral("L10");
    // The comparison respects case, so « pb » falls here, as does an empty reference.
    return QStringLiteral("L11");
}

QString DescriptionPontThermique(const PontValidé& p)
{
    if (p.grandeurLignes)
        return p.référence + QStringLiteral(" : ") + p.libelléLignes + p.valeurLignes + QStringLiteral(" ; ")
            + p.libelléColonnes + QStringLiteral(" : ") + p.valeurColonnes;
    return p.référence + QStringLiteral(" : ep = ") + p.valeurColonnes + QStringLiteral(" cm");
}

QString MessagePsiFaux()
{
    return QStringLiteral("Le coefficient ψ de ce pont thermique n'a pas pu être calculé (« Faux »).\n"
                          "Le pont n'est pas retenu.");
}

std::optional<int> AjoutePontChoisi(ÉtudeOuvertures& o, const PontValidé& p, Couleur séparation)
{
    // Only the start of the text is tested: « 0.52 » and « -.5 » pass, « Faux » and an empty text
    // do not. A refusal happens before the list or the repère number is touched.
    static const QRegularExpression nombre(QStringLiteral("^\\s*[+-]?(\\d|\\.\\d)"));
    if (!nombre.match(p.psi).hasMatch())
        return std::nullopt;
    Grille& g = o.FeuillePontsChoisis;
    if (!o.FeuillePontsConstruite) {
        ConstructionFeuillePontsChoisis(g);
        o.FeuillePontsConstruite = true;
    }
    // R equal to the row count means nothing found yet, and it also stops the loop at the first
    // match. If no row fits, that value is already the index of the row to append.
    int R = g.lignes();
    // The following row must be free too, since it receives the separation. The last row is
    // accepted alone because the grid then grows by one.
    for (int l = PremièreEntrée; l < g.lignes() && R == g.lignes(); ++l)
        if (ligneLibre(g, l, séparation) && (l + 1 == g.lignes() || ligneLibre(g, l + 1, séparation)))
            R = l;
    // Liste pleine : elle grandit pour l'entrée et sa ligne de séparation.
    if (g.lignes() < R + 2)
        g.fixeLignes(R + 2);
    g.fixeLigneCourante(R);
    g.fixeTexte(R, 1, DescriptionPontThermique(p));
    g.fixeTexte(R, 6, p.pont);
    g.fixeTexte(R, 3, CodePontThermique(p.référence));
    g.fixeTexte(R, 13, p.psi);
    if (g.texte(R, 0).trimmed().isEmpty()) {
        // Goes back to 1 after 32767, the largest value a qint16 holds.
        o.NuméroRepère = o.NuméroRepère == 32767 ? qint16(1) : qint16(o.NuméroRepère + 1);
        g.fixeTexte(R, 0, numéro(o.NuméroRepère));
    }
    for (int c = 1; c <= 13; ++c)
        g.format(R + 1, c).couleurFond = séparation;
    // Moves past the separation row, or onto it when it is the last row of the grid.
    g.fixeCellule(R + 2 < g.lignes() ? R + 2 : R + 1, 1);
    return R;
}
