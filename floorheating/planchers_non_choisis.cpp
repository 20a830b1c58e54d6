#include "floorheating/planchers_non_choisis.h"

#include "floorheating/feuille_boucle.h"

namespace {

// « a », « a et b », « a, b et c ».
QString Énumération(const QStringList& éléments)
{
    if (éléments.size() <= 1)
        return éléments.value(0);
    return éléments.mid(0, éléments.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" et ")
           + éléments.last();
}

// Ajoute `élément` à la fin de `liste` s'il n'y est pas encore.
void AjouteUneFois(QStringList& liste, const QString& élément)
{
    if (!liste.contains(élément))
        liste << élément;
}

// « la pièce « a » », « les pièces « a » et « b » ».
QString PiècesNommées(const QStringList& pièces)
{
    QStringList nommées;
    for (const QString& p : pièces)
        nommées << QStringLiteral("« %1 »").arg(p);
    return (pièces.size() > 1 ? QStringLiteral("les pièces ") : QStringLiteral("la pièce ")) + Énumération(nommées);
}

} // namespace

void PlanchersNonChoisis::ajoute(const QString& pièce, const QString& boucle, bool sansType)
{
    AjouteUneFois(m_pièces, pièce);
    AjouteUneFois(m_boucles, boucle);
    if (sansType) {
        AjouteUneFois(m_piècesSansType, pièce);
        AjouteUneFois(m_bouclesArrêtées, boucle);
    }
}

QString PlanchersNonChoisis::message() const
{
    if (vide())
        return {};
    const bool plusieursBoucles = m_boucles.size() > 1, plusieursPièces = m_pièces.size() > 1;
    const QString boucles = (plusieursBoucles ? QStringLiteral("les boucles ") : QStringLiteral("la boucle "))
                            + Énumération(m_boucles);
    const QString passent = plusieursBoucles ? QStringLiteral("elles passent") : QStringLiteral("elle passe");
    // Quand aucune de ces pièces n'a de type de plancher, toutes les boucles dites s'arrêtent
    // (chacune passe dans l'une d'elles) : la même phrase le dit.
    const bool toutesSansType = m_piècesSansType.size() == m_pièces.size();
    const QString manque = toutesSansType ? QStringLiteral("ni déperditions ni type de plancher chauffant")
                                          : QStringLiteral("pas de déperditions");
    const QString constat =
        plusieursPièces
            ? QStringLiteral("%1, où %2, n'ont %3 (leur dialogue n'a pas été validé).")
                  .arg(PiècesNommées(m_pièces), passent, manque)
            : QStringLiteral("%1, où %2, n'a %3 (son dialogue n'a pas été validé).")
                  .arg(PiècesNommées(m_pièces), passent, manque);
    // Les boucles arrêtées : dites ici, une fois, et par aucun autre message.
    QString arrêtées;
    if (toutesSansType) {
        arrêtées = plusieursBoucles ? QStringLiteral(" Elles ne sont pas calculées.")
                                    : QStringLiteral(" Elle n'est pas calculée.");
    } else if (!m_bouclesArrêtées.isEmpty()) {
        const bool plusieurs = m_bouclesArrêtées.size() > 1;
        arrêtées = QStringLiteral(" Sans type de plancher chauffant dans %1, %2 %3 %4.")
                       .arg(PiècesNommées(m_piècesSansType),
                            plusieurs ? QStringLiteral("les boucles") : QStringLiteral("la boucle"),
                            Énumération(m_bouclesArrêtées),
                            plusieurs ? QStringLiteral("ne sont pas calculées") : QStringLiteral("n'est pas calculée"));
    }
    const QString faire = plusieursPièces
                              ? QStringLiteral(" Valider le dialogue de chacune (un clic dans la pièce, puis "
                                               "« Propriétés ») ; son plancher chauffant s'y choisit aussi.")
                              : QStringLiteral(" Valider le dialogue de la pièce (un clic dans la pièce, puis "
                                               "« Propriétés ») ; son plancher chauffant s'y choisit aussi.");
    return QStringLiteral("%1 pour %2 : %3%4%5").arg(TextesBoucles::PlancherNonChoisi, boucles, constat, arrêtées, faire);
}

QString PlanchersNonChoisis::remarqueBoucleArrêtée(const QStringList& pièces)
{
    QString nommées = PiècesNommées(pièces);
    nommées[0] = nommées[0].toUpper();
    if (pièces.size() > 1)
        return QStringLiteral("%1 n'ont ni déperditions ni type de plancher chauffant (leur dialogue n'a pas été "
                              "validé) ; la boucle n'est pas calculée.")
            .arg(nommées);
    return QStringLiteral("%1 n'a ni déperditions ni type de plancher chauffant (son dialogue n'a pas été validé) ; "
                          "la boucle n'est pas calculée.")
        .arg(nommées);
}

void TypesPlancherManquants::ajoute(const QString& pièce, const QString& boucle)
{
    AjouteUneFois(m_pièces, pièce);
    AjouteUneFois(m_boucles, boucle);
}

QString TypesPlancherManquants::texte(const QStringList& boucles, const QStringList& pièces)
{
    const bool plusieursBoucles = boucles.size() > 1, plusieursPièces = pièces.size() > 1;
    return QStringLiteral("%1 %2 : %3 %4 pas de type de plancher chauffant ; le choisir dans la liste « Plancher "
                          "chauffant » du dialogue %5 (un clic dans la pièce, puis « Propriétés »), ou le créer par "
                          "le bouton « + » de cette liste ; %6.")
        .arg(plusieursBoucles ? QStringLiteral("Boucles") : QStringLiteral("Boucle"), Énumération(boucles),
             PiècesNommées(pièces), plusieursPièces ? QStringLiteral("n'ont") : QStringLiteral("n'a"),
             plusieursPièces ? QStringLiteral("de chacune") : QStringLiteral("de la pièce"),
             plusieursBoucles ? QStringLiteral("ces boucles ne sont pas calculées")
                              : QStringLiteral("la boucle n'est pas calculée"));
}
