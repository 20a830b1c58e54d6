/*
 * Compares two surveys of the rooms and words one message for each room whose loss moved after
 * another was erased or changed temperature. A first pass over the earlier survey gathers these
 * causes; a second finds the affected rooms and gives each message the full list of causes. Room
 * numbers of the earlier survey go through `indice` before being looked up in the later one.
 */
#include "heatloss/pertes_changees.h"

#include "heatloss/cotes_pres_des_murs.h"

QStringList PertesChangées(const RelevéBaies& avant, const RelevéBaies& après, const std::function<int(int)>& indice,
                           const QSet<int>& déjàDites)
{
    QStringList r;
    if (!avant.fait)
        return r;
    // Ce que le geste a fait : les pièces effacées, et celles dont la température a changé.
    QStringList effacées;
    QList<TextesPertes::TempératureChangée> changées;
    QSet<int> faites; // les pièces du geste, qui n'apprennent rien
    for (auto p = avant.pièces.cbegin(); p != avant.pièces.cend(); ++p) {
        const int k = indice(p.key());
        const auto maintenant = après.pièces.constFind(k);
        if (k < 0 || maintenant == après.pièces.cend()) {
            effacées << p->nom;
            continue;
        }
        // Compared as trimmed text: « 20 » against « 20.0 » counts as a change, added spaces do
        // not.
        if (maintenant->température.trimmed() != p->température.trimmed()) {
            changées.append({maintenant->nom, p->température.trimmed(), maintenant->température.trimmed()});
            faites.insert(k);
        }
    }
    // Without a cause, differing totals stay unsaid: the message would end on an empty « depuis ».
    if (effacées.isEmpty() && changées.isEmpty())
        return r;
    for (auto p = avant.pièces.cbegin(); p != avant.pièces.cend(); ++p) {
        const int k = indice(p.key());
        const auto maintenant = après.pièces.constFind(k);
        if (k < 0 || maintenant == après.pièces.cend() || faites.contains(k) || déjàDites.contains(k))
            continue;
        // An empty total on either side gives no pair of figures to quote, so a room that gains or
        // loses its total is passed over.
        if (p->total.isEmpty() || maintenant->total.isEmpty() || p->total == maintenant->total)
            continue;
        r << TextesPertes::PerteChangée(maintenant->nom, p->total, maintenant->total, effacées, changées);
    }
    return r;
}

namespace TextesPertes {

namespace {

// « de la pièce « A » », « des pièces « A » et « B » », « des pièces « A », « B » et « C » ».
QString DesPièces(const QStringList& noms)
{
    // One name needs the singular; below, `takeLast` would leave nothing before « et ». The list
    // must not be empty.
    if (noms.size() == 1)
        return QStringLiteral("de ") + LaPièce(noms.first());
    QStringList entre;
    for (const QString& n : noms)
        entre << QStringLiteral("« %1 »").arg(n);
    const QString dernière = entre.takeLast();
    return QStringLiteral("des pièces %1 et %2").arg(entre.join(QStringLiteral(", ")), dernière);
}

} // namespace

QString PerteChangée(const QString& nom, const QString& avant, const QString& après, const QStringList& effacées,
                     const QList<TempératureChangée>& changées)
{
    QStringList depuis;
    if (!effacées.isEmpty())
        depuis << QStringLiteral("l'effacement %1").arg(DesPièces(effacées));
    for (const TempératureChangée& c : changées)
        depuis << QStringLiteral("que %1 est à %2 °C au lieu de %3 °C").arg(LaPièce(c.nom), c.après, c.avant);
    return QStringLiteral("%1 perd maintenant %2 W au lieu de %3 W, depuis %4 ; sa feuille dit ce qui compte "
                          "maintenant.")
        .arg(LaPièceEnTête(nom), après, avant, depuis.join(QStringLiteral(" et depuis ")));
}

} // namespace TextesPertes
