#include "core/ui/texte_coupe.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QList>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

const QChar Points(0x2026);

// Ce que deux textes ont en commun à leur début et à leur fin (en caractères).
qsizetype débutCommun(const QString& a, const QString& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    qsizetype i = 0;
    while (i < n && a.at(i) == b.at(i))
        ++i;
    return i;
}

qsizetype finCommune(const QString& a, const QString& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    qsizetype i = 0;
    while (i < n && a.at(a.size() - 1 - i) == b.at(b.size() - 1 - i))
        ++i;
    return i;
}

struct Coupure {
    qsizetype début, fin;
    qreal écart;
};

// Les coupures (début, fin) du texte qui tiennent dans `largeur` et dont la fin est la
// plus proche de `cible` pixels, la fin gardant au moins `finMin` caractères : parmi
// celles qu'aucun frère ne peut écrire de la même façon, et parmi toutes.
struct Coupures {
    std::optional<Coupure> distincte, équilibrée;
};

template <typename ÀPart>
Coupures meilleuresCoupures(const QString& texte, const QFontMetricsF& mesure, int largeur,
                                        qsizetype finMin, qreal cible, ÀPart àPart)
{
    const qsizetype n = texte.size();
    const qreal place = largeur - mesure.horizontalAdvance(Points);
    // Largeurs des débuts et des fins du texte qui tiennent dans la place, en pixels.
    QList<qreal> largeurDébut{0}, largeurFin{0};
    while (largeurDébut.size() <= n && largeurDébut.back() <= place)
        largeurDébut.append(mesure.horizontalAdvance(texte.left(largeurDébut.size())));
    while (largeurFin.size() <= n && largeurFin.back() <= place)
        largeurFin.append(mesure.horizontalAdvance(texte.right(largeurFin.size())));
    const auto coupeSurrogat = [&texte](qsizetype position) {
        return position > 0 && position < texte.size() && texte.at(position).isLowSurrogate();
    };
    Coupures meilleures;
    auto& [distincte, équilibrée] = meilleures;
    for (qsizetype fin = finMin; fin < n && fin < largeurFin.size(); ++fin) {
        if (largeurFin[fin] > place)
            break;
        if (coupeSurrogat(n - fin))
            continue;
        // Le plus long début qui tient avec cette fin, sans rejoindre la fin.
        qsizetype début = 0;
        while (début + 1 + fin < n && début + 1 < largeurDébut.size()
               && largeurDébut[début + 1] + largeurFin[fin] <= place)
            ++début;
        // Les largeurs des morceaux ne s'additionnent pas au pixel près : le texte écrit
        // tient dans sa place.
        const auto déborde = [&] {
            return mesure.horizontalAdvance(texte.left(début) + Points + texte.right(fin)) > largeur;
        };
        while (début >= 1 && (coupeSurrogat(début) || déborde()))
            --début;
        if (début < 1)
            break;
        const Coupure c{début, fin, std::abs(largeurFin[fin] - cible)};
        if (!équilibrée || c.écart < équilibrée->écart)
            équilibrée = c;
        if (àPart(début, fin) && (!distincte || c.écart < distincte->écart))
            distincte = c;
    }
    return meilleures;
}

} // namespace

bool TexteTient(const QString& texte, const QFontMetrics& mesure, int largeur)
{
    // Qt coupe un texte dont la largeur exacte dépasse sa place ; la largeur en pixels
    // entiers de QFontMetrics, arrondie, peut la sous-estimer.
    return QFontMetricsF(mesure).horizontalAdvance(texte) <= largeur;
}

QString TexteCoupéDistinct(const QString& texte, const QStringList& frères, const QFontMetrics& mesure, int largeur,
                           qsizetype finGardée)
{
    const QFontMetricsF mesureF(mesure);
    if (mesureF.horizontalAdvance(texte) <= largeur)
        return texte;
    const qsizetype n = texte.size();
    if (largeur <= mesureF.horizontalAdvance(Points) || n < 2)
        return mesure.elidedText(texte, Qt::ElideRight, largeur);

    // Un frère s'écrirait comme le texte coupé à (début, fin) s'il commence par ce début,
    // finit par cette fin et est assez long pour être coupé entre les deux.
    struct Commun {
        qsizetype début, fin, taille;
    };
    QList<Commun> communs;
    for (const QString& frère : frères)
        if (frère != texte)
            communs.append({débutCommun(texte, frère), finCommune(texte, frère), frère.size()});
    const auto àPart = [&communs](qsizetype début, qsizetype fin) {
        return std::all_of(communs.cbegin(), communs.cend(), [&](const Commun& f) {
            return début > f.début || fin > f.fin || début + fin >= f.taille;
        });
    };

    Coupures gardée;
    if (finGardée > 0 && finGardée < n) {
        const qreal cible = mesureF.horizontalAdvance(texte.right(finGardée));
        gardée = meilleuresCoupures(texte, mesureF, largeur, finGardée, cible, àPart);
    }
    Coupures libre;
    if (!gardée.distincte) {
        const qreal moitié = (largeur - mesureF.horizontalAdvance(Points)) / 2;
        libre = meilleuresCoupures(texte, mesureF, largeur, 0, moitié, àPart);
    }
    // Une coupure distincte d'abord, la fin gardée si elle le permet ; sinon la mieux
    // équilibrée.
    std::optional<Coupure> choisie = gardée.distincte;
    for (const std::optional<Coupure>& c : {libre.distincte, gardée.équilibrée, libre.équilibrée})
        if (!choisie)
            choisie = c;
    if (!choisie)
        return mesure.elidedText(texte, Qt::ElideRight, largeur);
    return texte.left(choisie->début) + Points + texte.right(choisie->fin);
}
