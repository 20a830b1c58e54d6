/*
 * Rewrites a thickness or conductivity text in place with a mask chosen by size, thickness getting
 * one more decimal.
 */
#include "walls/formats_valeurs.h"

#include "core/nombres.h"
#include "walls/feuille_u.h"

void AjusteValeur(QString& Valeur, int Colonne)
{
    if (Colonne != ColonneU::Épaisseur && Colonne != ColonneU::Conductivité)
        return;
    const double v = ValeurSaisie(Valeur);
    const bool épaisseur = Colonne == ColonneU::Épaisseur;
    QString masque;
    // Tests run from the largest down: 12.5 fails the first two and becomes 12.500 as a thickness,
    // 12.50 as a conductivity.
    if (v > 999.9)
        masque = épaisseur ? QStringLiteral("###0.0") : QStringLiteral("###0");
    else if (v > 99.9)
        masque = épaisseur ? QStringLiteral("##0.00") : QStringLiteral("##0.0");
    else if (v > 9.9)
        masque = épaisseur ? QStringLiteral("#0.000") : QStringLiteral("#0.00");
    else
        masque = épaisseur ? QStringLiteral("#0.0000") : QStringLiteral("#0.000");
    Valeur = FormatMasque(v, masque);
}
