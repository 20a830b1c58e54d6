/*
 * Builds and fills the sheet of one heating loop: a header about the loop and its main room, then
 * one row per stay of the tube in a room. DisposeFeuilleBoucle must run first, as it resets the
 * grid; RemplitFeuilleBoucle then writes the segments, picks the main room and adds a remark for
 * tube lying outside the rooms. The grid itself is the shared state: the segment list has no
 * stored count and ends at the first row with an empty length, which the filling, clearing and
 * last-row functions rely on. Room indices kept in a hidden column link rows back to the plan.
 */
#include "floorheating/feuille_boucle.h"

#include "core/conversion_entier.h"
#include "core/nombres.h"
#include "core/plan_model.h"
#include "floorheating/locaux_boucles.h"

using namespace FeuilleBoucle;

namespace TextesBoucles {
const QString Titre = QStringLiteral("Vestrane");
const QString PlancherNonChoisi = QStringLiteral("Le plancher n'est pas sélectionné");
const QString PerteDeChargeNonCalculée = QStringLiteral("non calculée");
} // namespace TextesBoucles

namespace {

// Entry i belongs to sheet row i + 2, so the order must follow the row constants of the header's
// left half.
const QStringList LibellésGauche{
    QStringLiteral("Température de départ (°C) : "), QStringLiteral("n°Collecteur.n°Boucle : "),
    QStringLiteral("Désignation : "),                QStringLiteral("Surface brute (m²) : "),
    QStringLiteral("Température ambiante (°C) : "),  QStringLiteral("Dideveraviva (W) : "),
    QStringLiteral("Apports des autres boucles (W) : "), QStringLiteral("Apports plafond (W) : "),
    QStringLiteral("Part de la boucle (W) : "),      QStringLiteral("Déficit de la pièce (W) : "),
};
// Lignes 4 à 11 (la ligne 3 porte la matière du tube).
const QStringList LibellésDroite{
    QStringLiteral("Longueur totale (m) : "),         QStringLiteral("Emission totale (W) : "),
    QStringLiteral("Débit massique d'eau (kg/h) : "), QStringLiteral("Perte de charge (daPa) : "),
    QStringLiteral("Surface chauffante (m²) : "),     QStringLiteral("Température de surface (°C) : "),
    QStringLiteral("Emission totale haute (W) : "),   QStringLiteral("Emission totale basse (W) : "),
};
// Position is the column number, 0 to 10. The hidden index column 11 gets no title.
const QStringList TitresTronçons{
    QStringLiteral("Désignation locaux"), QStringLiteral("Ta (°C)"),  QStringLiteral("Ta/s(°C)"),
    QStringLiteral("Code pr"),            QStringLiteral("Pas pose"), QStringLiteral("To (°C)"),
    QStringLiteral("L (m)"),              QStringLiteral("Em h (W)"), QStringLiteral("Em b (W)"),
    QStringLiteral("Em t (W)"),           QStringLiteral("T  (°C)"),
};


// Writes the value and its copy in the hidden column beside it; going through here keeps the two
// identical.
void ÉcritValeur(Grille& f, int ligne, const QString& t)
{
    f.fixeTexte(ligne, ColonneValeur, t);
    f.fixeTexte(ligne, ColonneValeur + 1, t);
}

bool SansDéperditions(const ModèlePlan& plan, int indice)
{
    // Only a blank text means missing losses: "0" is a value and counts as filled in.
    QString d = DéperditionsPièce(plan, indice);
    d.remove(u' ');
    return d.isEmpty();
}

} // namespace

QString TexteMasque(double valeur, const char* masque)
{
    return FormatMasque(valeur, QString::fromLatin1(masque));
}

double NombreCase(const Grille& feuille, int ligne, int colonne)
{
    QString t = feuille.texte(ligne, colonne);
    // Undoes the grouping done by the display mask, so a cell showing 1 234.50 with a no-break
    // space reads as 1234.5 instead of stopping at the 1.
    t.remove(EspaceInsécable);
    t.replace(u',', u'.');
    return ValeurNumérique(t);
}

QString NuméroCollecteurBoucle(int collecteur, int rang)
{
    if (collecteur <= 0)
        return QStringLiteral("aucun collecteur tracé");
    return QStringLiteral("%1.%2").arg(collecteur).arg(rang);
}

int IndicePièce(const Grille& feuille, int ligne)
{
    // A number that can't be converted to an integer gives 0, the value used for "no room".
    return EnEntier<int>(ValeurNumérique(feuille.texte(ligne, ColIndice)), Arrondi::VersZéro).value_or(0);
}

QString DésignationBoucle(int numéro, const QString& nom)
{
    const QString n = QStringLiteral("n° ") + QString::number(numéro);
    // Both markers are replaced in one call, so a loop name that itself contains "%1" is left as
    // typed.
    return nom.isEmpty() ? n : QStringLiteral("%1 (« %2 »)").arg(n, nom);
}

void DisposeFeuilleBoucle(Grille& f, int numéro, const QString& matière, const QString& diamètre,
                          Couleur couleurInterface, const QString& nom)
{
    // Starting from a new grid drops the previous segments, remarks and any rows added for a long
    // loop.
    f = Grille(Lignes, Colonnes, 0, 0);
    f.couleurFond = couleurInterface;
    f.vide();
    f.redessin = false;
    f.modeFusion = FusionCellules::LignesSeules;
    f.hauteurParDéfaut = HauteurLigne;
    f.largeurParDéfaut = 907;
    // The common width comes first because the special widths below overwrite it: wide labels in
    // column 0, zero width to hide columns 2, 3 and 11.
    for (int c = 0; c < Colonnes; ++c)
        f.fixeLargeurColonne(c, 907);
    f.fixeLargeurColonne(0, 2300);
    for (int c : {2, 3, 11})
        f.fixeLargeurColonne(c, 0);
    for (int l = 0; l < Lignes; ++l)
        f.fixeHauteurLigne(l, HauteurLigne);

    const QString titre = QStringLiteral("Boucle ") + DésignationBoucle(numéro, nom);
    for (int l = 0; l <= 1; ++l) {
        f.fixeFusionLigne(l, true);
        for (int c = 0; c < Colonnes; ++c) {
            f.format(l, c).gras = true;
            f.format(l, c).taille = 12;
            if (l == 0)
                f.fixeTexte(l, c, titre);
        }
    }
    f.fixeHauteurLigne(0, 630);
    // Zero height hides row 1. This has to come after the loop that gives every row the standard
    // height.
    f.fixeHauteurLigne(1, 0);

    for (int l = 2; l <= 12; ++l) {
        f.fixeFusionLigne(l, true);
        f.format(l, 0).alignement = AlignementCellule::DroiteCentre;
        if (l <= 11) {
            f.fixeTexte(l, 0, LibellésGauche.at(l - 2));
            ÉcritValeur(f, l, QStringLiteral("  "));
        }
        // Rows 2 and 12 keep this single space, row 3 takes the tube material, and rows 4 to 11
        // take label l - 4: row 4 gets "Longueur totale", row 11 "Emission totale basse".
        QString droite = QStringLiteral(" ");
        if (l == LigneTube)
            droite = matière + QStringLiteral(" : ");
        else if (l >= 4 && l <= 11)
            droite = LibellésDroite.at(l - 4);
        for (int c = 3; c <= 8; ++c) {
            f.fixeTexte(l, c, droite);
            if (l >= 3)
                f.format(l, c).alignement = AlignementCellule::DroiteCentre;
        }
        if (l == 2 || l == 12) {
            f.fixeTexte(l, 18, QStringLiteral(" "));
            f.fixeTexte(l, 19, QStringLiteral(" "));
        }
    }
    f.fixeTexte(LigneTube, ColonneValeurDroite, diamètre);

    f.fixeHauteurLigne(13, 50);
    for (int c = 0; c < Colonnes; ++c)
        f.format(13, c).couleurFond = CouleurGrille;
    for (int c = 0; c < TitresTronçons.size(); ++c)
        f.fixeTexte(LigneTitres, c, TitresTronçons.at(c));
    for (int l = LigneTitres; l < Lignes; ++l)
        f.format(l, 0).alignement = AlignementCellule::DroiteCentre;
}

int RemplitFeuilleBoucle(Grille& f, const QList<MorceauTube>& morceaux, const ModèlePlan& plan, float Te,
                         QStringList* sansDéperditions)
{
    // Expects a sheet fresh from DisposeFeuilleBoucle: rows left by a longer earlier filling would
    // still be read as segments, and the remark would be added a second time.
    QList<MorceauTube> dansLesPièces;
    for (const MorceauTube& m : morceaux) {
        if (DansUnePièce(m))
            dansLesPièces << m;
    }
    // La liste des tronçons finit toujours sur une ligne vide.
    if (PremierTronçon + dansLesPièces.size() + 1 > f.lignes()) {
        // The 50 rows hold 34 segments plus the closing blank row (15 + 34 + 1). A 35th needs 51,
        // and the added rows get the height and alignment the others already have.
        const int avant = f.lignes();
        f.fixeLignes(PremierTronçon + int(dansLesPièces.size()) + 1);
        for (int l = avant; l < f.lignes(); ++l) {
            f.fixeHauteurLigne(l, HauteurLigne);
            f.format(l, 0).alignement = AlignementCellule::DroiteCentre;
        }
    }
    const QHash<int, QString> noms = NomsDesPièces(plan);
    int ligne = PremierTronçon;
    for (const MorceauTube& m : dansLesPièces) {
        const int i = m.indiceLocal;
        const QString nom = noms.value(i, m.local);
        // The list is optional and is not cleared here, so one list can collect names over several
        // loops; the contains test keeps each shown name single.
        if (sansDéperditions && SansDéperditions(plan, i) && !sansDéperditions->contains(nom))
            *sansDéperditions << nom;
        f.fixeTexte(ligne, ColPièce, nom);
        f.fixeTexte(ligne, ColLongueur, TexteMasque(m.longueur, "##0.00"));
        f.fixeTexte(ligne, ColIndice, QString::number(i));
        const std::optional<CaractéristiquesLocal> c = LocalCaractéristiques(plan, i);
        // A room without readable characteristics still gets its row, with Ta and tau at 0 and a
        // blank pitch.
        const float Ta = c ? float(ValeurNumérique(c->Température)) : 0.0f;
        const float tau = c ? c->PlancherTau : 0.0f;
        f.fixeTexte(ligne, ColTa, TexteMasque(Ta, "##0.00"));
        f.fixeTexte(ligne, ColPas, c ? c->Pas : QString());
        f.fixeTexte(ligne, ColPlancher, TypePlancherPièce(plan, i));
        // tau places the temperature below the floor between inside and outside: 0 gives Ta, 1
        // gives Te. With Ta = 20, Te = -5 and tau = 0.4, the cell shows 20 - 0.4 × 25 = 10.00.
        f.fixeTexte(ligne, ColTaSous, TexteMasque(Ta - tau * (Ta - Te), "0.00"));
        ++ligne;
    }

    // Pièce principale : la ligne la plus longue (la première à égalité), les longueurs
    // telles que la feuille les montre.
    double plusLongue = 0;
    int principale = -1;
    for (int l = PremierTronçon; l < f.lignes() && !f.texte(l, ColLongueur).isEmpty(); ++l) {
        // Comparing displayed values makes 12.341 and 12.344 a tie at 12.34, and the strict
        // comparison then keeps the earlier row.
        const double v = NombreCase(f, l, ColLongueur);
        if (v > plusLongue) {
            plusLongue = v;
            principale = l;
        }
    }
    // When every length shows as 0.00 no row wins, and the last room crossed is taken. Without any
    // room the index stays 0.
    int indice = 0;
    if (principale >= 0)
        indice = IndicePièce(f, principale);
    else if (!dansLesPièces.isEmpty())
        indice = dansLesPièces.last().indiceLocal;
    // Longueur totale : tout le tube, chaque morceau à sa longueur exacte, arrondie une fois.
    double total = 0;
    // Pieces outside the rooms are included. Summing before rounding matters: three pieces of
    // 1.004 m give 3.01, whereas their displayed 1.00 would add up to 3.00.
    for (const MorceauTube& m : morceaux)
        total += double(m.longueur);

    const std::optional<CaractéristiquesLocal> c = LocalCaractéristiques(plan, indice);
    ÉcritValeur(f, LigneDésignation, noms.value(indice));
    // IndicePièceprincipale reads the main room back from this hidden cell, left blank when there
    // is none.
    f.fixeTexte(LigneDésignation, ColIndice, indice != 0 ? QString::number(indice) : QString());
    ÉcritValeur(f, LigneTempérature, c ? c->Température : QString());
    ÉcritValeur(f, LigneDéperditions, DéperditionsPièce(plan, indice));
    f.fixeTexte(LigneLongueur, ColonneValeurDroite, TexteMasque(total, "##0.00"));
    ÉcritValeur(f, LigneSurface, TexteMasque(MesureSurface(plan, indice), "##0.00"));
    const QString dehors = RemarqueHorsDesPièces(morceaux);
    if (!dehors.isEmpty())
        AjouteRemarque(f, dehors);
    return indice;
}

double LongueurHorsDesPièces(const QList<MorceauTube>& morceaux)
{
    double l = 0;
    for (const MorceauTube& m : morceaux) {
        if (!DansUnePièce(m))
            l += double(m.longueur);
    }
    return l;
}

QString RemarqueHorsDesPièces(const QList<MorceauTube>& morceaux)
{
    // En deçà d'un demi-centimètre, ce qui passe dehors ne se montre pas (0.00 m) : c'est
    // l'épaisseur d'un trait, non un tube tracé dehors.
    constexpr double Négligeable = 0.005;
    if (LongueurHorsDesPièces(morceaux) < Négligeable)
        return {};
    // These pointers refer to elements of the caller's list, which is neither copied nor changed
    // while they are in use.
    QList<const MorceauTube*> dehors;
    for (const MorceauTube& m : morceaux) {
        // The threshold applies to the sum first, then to each piece. Three bits of 0.002 m total
        // 0.006 m: the remark appears, but no position is listed.
        if (!DansUnePièce(m) && m.longueur >= Négligeable)
            dehors << &m;
    }
    const auto départ = [](const MorceauTube& m) { return TexteMasque(m.départTracé, "##0.00"); };
    const auto longueur = [](const MorceauTube& m) { return TexteMasque(m.longueur, "##0.00"); };
    QString où;
    if (dehors.isEmpty()) {
        // Des bouts de moins d'un demi-centimètre chacun : leur somme seule se dit.
    } else if (dehors.size() == 1) {
        où = QStringLiteral(", à %1 m du départ de la boucle en suivant son tracé").arg(départ(*dehors.first()));
    } else {
        QStringList parties;
        for (const MorceauTube* m : dehors)
            parties << QStringLiteral("%1 m à %2 m").arg(longueur(*m), départ(*m));
        // At least two parts exist here, so the last can be set apart by "et": pieces of 1.20 m at
        // 3.00 m and 0.50 m at 8.00 m read "1.20 m à 3.00 m et 0.50 m à 8.00 m".
        où = QStringLiteral(" (%1 du départ de la boucle, en suivant son tracé)")
                 .arg(parties.mid(0, parties.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" et ")
                      + parties.last());
    }
    return QStringLiteral("Hors de toute pièce : %1 m du tube%2 ; la longueur totale les compte, aucune pièce ne "
                          "les compte et leur émission n'est pas calculée. Pour qu'une pièce les compte, tracer la "
                          "pièce où ils passent ou ramener le tube dans une pièce.")
        .arg(TexteMasque(LongueurHorsDesPièces(morceaux), "##0.00"), où);
}

void EffaceRésultats(Grille& f)
{
    // Lengths are left in place, as they mark the end of the list; clearing them would make the
    // segments unreachable.
    for (int l = PremierTronçon; l < f.lignes() && !f.texte(l, ColLongueur).isEmpty(); ++l) {
        for (int c : {ColEntrée, ColÉmHaute, ColÉmBasse, ColÉmTotale, ColSortie})
            f.fixeTexte(l, c, QString());
    }
    for (int ligne : {LigneDépart, LigneApportsTubes, LigneÉmissionPlancher, LigneDéficit})
        ÉcritValeur(f, ligne, QStringLiteral("  "));
    for (int ligne : {LigneÉmissionTotale, LigneDébit, LignePerteCharge, LigneSurfaceChauffante,
                      LigneTempératureSurface, LigneÉmissionHaute, LigneÉmissionBasse}) {
        f.fixeTexte(ligne, ColonneValeurDroite, QString());
        // Back to the default format, because DisposeFeuilleBoucle sets none on these value cells;
        // formatting applied with a result goes away with it.
        f.format(ligne, ColonneValeurDroite) = FormatCellule();
    }
}

void AjouteRemarque(Grille& f, const QString& remarque)
{
    QString t = f.texte(LigneRemarques, 0).trimmed();
    t = t.isEmpty() ? remarque : t + u'\n' + remarque;
    // The text goes into every column, replacing the single spaces laid out there earlier.
    for (int c = 0; c < f.colonnes(); ++c) {
        f.fixeTexte(LigneRemarques, c, t);
        f.format(LigneRemarques, c).alignement = AlignementCellule::GaucheCentre;
    }
    // Une ligne de la feuille par remarque.
    f.fixeHauteurLigne(LigneRemarques, HauteurLigne * int(t.count(u'\n') + 1));
}

int DernierTronçon(const Grille& f)
{
    // With no segment this returns the row before PremierTronçon, so a loop from PremierTronçon to
    // the result runs zero times. The row-count test comes first to avoid reading past the grid.
    int l = PremierTronçon;
    while (l < f.lignes() && !f.texte(l, ColLongueur).isEmpty())
        ++l;
    return l - 1;
}
