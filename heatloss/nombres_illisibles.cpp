#include "heatloss/nombres_illisibles.h"

#include "core/enregistrement_paroi.h"
#include "core/enregistrements.h"
#include "core/nombres.h"
#include "core/saisie_nombre.h"
#include "heatloss/champs_paroi.h"
#include "heatloss/champs_piece.h"
#include "heatloss/debits_air.h"
#include "heatloss/valeurs_piece.h"

namespace {

// Une valeur gardée que son champ refuserait si on la tapait : pas un nombre, ou hors de la
// plage du champ (un Tau de 19.5, une hauteur nulle).
void Note(QStringList& illisibles, const QString& nom, const ChampNombre& champ, const QString& valeur)
{
    const QString t = valeur.trimmed();
    if (!t.isEmpty() && !LitSaisie(champ, t).acceptée())
        illisibles << QStringLiteral("%1 « %2 »").arg(nom, t);
}

} // namespace

QStringList NombresIllisiblesPièce(const QString& température, const ValeursPièce& v)
{
    QStringList illisibles;
    Note(illisibles, QStringLiteral("Température (°C)"), ChampsPièce::Température(), température);
    Note(illisibles, QStringLiteral("Coefficient Tau du plancher"), ChampsPièce::TauPlancher(), v.tauPlancher);
    Note(illisibles, QStringLiteral("Coefficient Tau du plafond"), ChampsPièce::TauPlafond(), v.tauPlafond);
    Note(illisibles, QStringLiteral("Taux de ponts thermiques (%)"), ChampsPièce::Ponts(), v.pourcentagePonts);
    // Le débit d'une saisie manuelle est tapé ; les autres se calculent.
    if (ModeDeVentilation(v.ventilation).manuel)
        Note(illisibles, QStringLiteral("Total d'air renouvelé (m³/h)"), ChampsPièce::DébitAir(), v.débitAir);
    return illisibles;
}

QStringList NombresIllisiblesPartie(const PartieParoi& p)
{
    QStringList illisibles;
    Note(illisibles, QStringLiteral("Hauteur en XY1 (m)"), ChampsParoi::Hauteur(0), p.hauteurDébut);
    Note(illisibles, QStringLiteral("Hauteur moyenne (m)"), ChampsParoi::Hauteur(1), p.hauteurMilieu);
    Note(illisibles, QStringLiteral("Hauteur en XY2 (m)"), ChampsParoi::Hauteur(2), p.hauteurFin);
    Note(illisibles, QStringLiteral("Coefficient Tau"), ChampsParoi::Tau(), p.tau);
    return illisibles;
}

std::optional<double> HauteurDuMurQuiCompte(const QString& paroi)
{
    // Les six premiers champs d'un enregistrement de parois sont ceux de sa première partie,
    // quelle que soit la taille de la grille des baies.
    const auto champ = [&paroi](int k) { return Champ(paroi, k, SéparateurParties); };
    const std::optional<QString> milieu = champ(4);
    if (!milieu)
        return std::nullopt;
    PartieParoi p;
    p.hauteurDébut = champ(3).value_or(QString());
    p.hauteurMilieu = *milieu;
    p.hauteurFin = champ(5).value_or(QString());
    p.tau = champ(6).value_or(QString());
    if (!NombresIllisiblesPartie(p).isEmpty())
        return std::nullopt;
    // Lue comme le calcul des pertes la lit.
    const double h = ValeurNumérique(p.hauteurMilieu);
    if (!(h > 0))
        return std::nullopt;
    return h;
}

namespace TextesPertes {

QString PièceIllisible(const QString& nom, const QStringList& illisibles)
{
    return QStringLiteral("La pièce « %1 » n'a pas de perte : %2 n'est pas un nombre que son champ accepte. Corriger "
                          "la valeur dans le dialogue de la pièce (clic dans la pièce, puis « Propriétés »).")
        .arg(nom, illisibles.join(QStringLiteral(", ")));
}

QString PartieIllisible(int mur, int partie, const QStringList& illisibles)
{
    const QString quoi = partie > 0 ? QStringLiteral("La partie %1 du mur n° %2").arg(partie).arg(mur)
                                    : QStringLiteral("Le mur n° %1").arg(mur);
    return quoi
           + QStringLiteral(" ne compte pas : %1 n'est pas un nombre que son champ accepte. Corriger la valeur dans le "
                            "dialogue du mur (clic sur le mur, puis « Propriétés »).")
                 .arg(illisibles.join(QStringLiteral(", ")));
}

} // namespace TextesPertes
