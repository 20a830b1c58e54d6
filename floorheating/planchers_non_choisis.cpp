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

} // namespace

void PlanchersNonChoisis::ajoute(const QString& pièce, const QString& boucle)
{
    if (!m_pièces.contains(pièce))
        m_pièces << pièce;
    if (!m_boucles.contains(boucle))
        m_boucles << boucle;
}

QString PlanchersNonChoisis::message() const
{
    if (vide())
        return {};
    const bool plusieursBoucles = m_boucles.size() > 1, plusieursPièces = m_pièces.size() > 1;
    QStringList pièces;
    for (const QString& p : m_pièces)
        pièces << QStringLiteral("« %1 »").arg(p);
    const QString boucles = (plusieursBoucles ? QStringLiteral("les boucles ") : QStringLiteral("la boucle "))
                            + Énumération(m_boucles);
    const QString passent = plusieursBoucles ? QStringLiteral("elles passent") : QStringLiteral("elle passe");
    if (plusieursPièces)
        return QStringLiteral("%1 pour %2 : les pièces %3, où %4, n'ont pas de déperditions (leur dialogue n'a pas "
                              "été validé). Valider le dialogue de chacune (un clic dans la pièce, puis "
                              "« Propriétés ») ; son plancher chauffant s'y choisit aussi.")
            .arg(TextesBoucles::PlancherNonChoisi, boucles, Énumération(pièces), passent);
    return QStringLiteral("%1 pour %2 : la pièce %3, où %4, n'a pas de déperditions (son dialogue n'a pas été "
                          "validé). Valider le dialogue de la pièce (un clic dans la pièce, puis « Propriétés ») ; "
                          "son plancher chauffant s'y choisit aussi.")
        .arg(TextesBoucles::PlancherNonChoisi, boucles, Énumération(pièces), passent);
}
