/*
 * Builds loss lines in the sheet and reads numbers and type names back out of the cell text.
 * Opening a line advances the caller's index, which then serves to fill its column groups.
 */
#include "heatloss/lignes_perte.h"

#include "core/grille.h"
#include "core/nombres.h"
#include "heatloss/feuille_deperditions.h"

void OuvreLignePerte(Grille& feuille, int& ligne)
{
    ++ligne;
    // Rows count from 0, so holding index `ligne` takes `ligne` + 1 rows.
    if (ligne >= feuille.lignes())
        feuille.fixeLignes(ligne + 1);
    feuille.fixeHauteurLigne(feuille.lignes() - 1, DispositionPertes::HauteurLigneListe);
    feuille.fixeLigneCourante(ligne);
    feuille.fixeFusionLigne(ligne, true);
}

void ÉcritGroupe(Grille& feuille, int ligne, int de, int à, const QString& texte, int alignement, bool gras)
{
    for (int c = de; c <= à; ++c) {
        feuille.fixeTexte(ligne, c, texte);
        FormatCellule& f = feuille.format(ligne, c);
        f.alignement = alignement;
        f.gras = gras;
    }
}

double NombreCellule(const Grille& feuille, int ligne, int colonne)
{
    QString t = feuille.texte(ligne, colonne);
    // Works on a copy: the cell keeps its grouping.
    t.remove(EspaceInsécable);
    return ValeurNumérique(t);
}

double SommeColonne(const Grille& feuille, int de, int à, int colonne)
{
    // Both bounds are included; `de` above `à` gives 0.
    double somme = 0;
    for (int l = de; l <= à; ++l)
        somme += NombreCellule(feuille, l, colonne);
    return somme;
}

namespace TextesPertes {

namespace {
// Written by AvecTau and searched for by TypeDeLaLigne, which must keep sharing it.
const QString DébutTau = QStringLiteral(", Tau ");
} // namespace

QString TexteTau(double tau)
{
    return FormatMasque(tau, QStringLiteral("#0.00"));
}

QString AvecTau(const QString& désignation, double tau)
{
    if (tau == 1)
        return désignation;
    return désignation + DébutTau + TexteTau(tau);
}

QString TypeDeLaLigne(const QString& désignation)
{
    const qsizetype i = désignation.indexOf(DébutTau);
    return i < 0 ? désignation : désignation.left(i);
}

// For « Mur, (1.84 W/m².K), Tau 0.80 », 28 characters long, the U's opening is found at 3, so 25
// is returned.
qsizetype FinQuiDitLaLigne(const QString& désignation)
{
    const qsizetype u = désignation.lastIndexOf(QStringLiteral(" W/m².K)"));
    if (u < 0)
        return 0;
    const qsizetype début = désignation.lastIndexOf(QStringLiteral(", ("), u);
    return début < 0 ? 0 : désignation.size() - début;
}

} // namespace TextesPertes
