#include "heatloss/cotes_pres_des_murs.h"

#include "core/nombres.h"
#include "core/plan_model.h"
#include "heatloss/lignes_perte.h"

#include <algorithm>
#include <cmath>

namespace {

// Une longueur en unités du plan, en mètres comme la feuille les écrit.
QString EnMètres(double unités)
{
    return FormatMasque(unités / 100, MasquesPertes::Surface);
}

// Un écart en centimètres entiers : « à 8 cm », « de 11 à 14 cm ».
QString Écart(const ÉcartAuxMurs& e)
{
    const QString de = FormatMasque(e.de, MasquesPertes::Perte), à = FormatMasque(e.à, MasquesPertes::Perte);
    return de == à ? QStringLiteral("à %1 cm").arg(à) : QStringLiteral("de %1 à %2 cm").arg(de, à);
}

// Comment poser une pièce sur ses murs.
const QString AvecLAimant =
    QStringLiteral("la supprimer (« Supprimer la surface » de son dialogue) et la tracer de nouveau avec l'aimant : "
                   "la commande des surfaces armée, la touche F3 avant le premier coin, chaque coin cliqué près "
                   "d'un coin des murs s'y accroche");

} // namespace

std::optional<QList<bool>> CôtésVus::surUnMur(const QList<QPointF>& contour) const
{
    const auto i = m_vus.constFind(clef(contour));
    if (i == m_vus.cend())
        return std::nullopt;
    return *i;
}

void CôtésVus::retient(const QList<QPointF>& contour, const QList<bool>& surUnMur)
{
    m_vus.insert(clef(contour), surUnMur);
}

void CôtésVus::gardeSeulement(const QList<QList<QPointF>>& contours)
{
    QHash<QString, QList<bool>> gardés;
    for (const QList<QPointF>& c : contours) {
        const QString k = clef(c);
        if (const auto i = m_vus.constFind(k); i != m_vus.cend())
            gardés.insert(k, *i);
    }
    m_vus = std::move(gardés);
}

QString CôtésVus::clef(const QList<QPointF>& contour)
{
    QString k;
    for (const QPointF& p : contour)
        k += NombreEnTexteExact(p.x()) + u',' + NombreEnTexteExact(p.y()) + u';';
    return k;
}

std::optional<ÉcartAuxMurs> ÉcartDesCôtés(const QList<CôtéPrèsDUnMur>& côtés)
{
    if (côtés.isEmpty())
        return std::nullopt;
    ÉcartAuxMurs e{côtés.first().mur.de, côtés.first().mur.à};
    for (const CôtéPrèsDUnMur& c : côtés)
        e = {std::min(e.de, c.mur.de), std::max(e.à, c.mur.à)};
    return e;
}

QStringList AvertissementsCôtés(const ModèlePlan& plan, const IndexParois& parois, const QString& nom,
                                const QList<QPointF>& sommets, CôtésVus& vus)
{
    const qsizetype n = sommets.size();
    QList<bool> maintenant(n, false);
    for (qsizetype i = 0; i < n; ++i)
        maintenant[i] = CôtéSurUnMur(parois, sommets[i], sommets[(i + 1) % n]);
    // Un côté qu'un geste sur les murs a ôté de son mur : la pièce est la même (son contour
    // n'a pas changé), le côté était sur un mur au recalcul précédent.
    const QList<bool> avant = vus.surUnMur(sommets).value_or(QList<bool>(n, false));
    const auto ôté = [&](qsizetype i) { return avant.value(i) && !maintenant[i]; };
    vus.retient(sommets, maintenant);

    QStringList r;
    if (!maintenant.contains(true)) {
        // Sur aucun mur : la pièce se dit entière, ses côtés près des murs ou non.
        if (const std::optional<ÉcartAuxMurs> près = ÉcartDesCôtés(CôtésPrèsDesMurs(parois, sommets)))
            r << TextesPertes::PièceSansMur(nom, près);
        else if (avant.contains(true))
            r << TextesPertes::PièceNonPlusSurUnMur(nom);
    } else {
        for (qsizetype i = 0; i < n; ++i) {
            if (maintenant[i])
                continue;
            const QString côté = TextesPertes::NomDuCôté(sommets, int(i));
            if (const std::optional<IndexParois::MurPrès> m = parois.murPrès(sommets[i], sommets[(i + 1) % n])) {
                const double longueur = std::hypot(plan.ObjetX2.at(m->indice).nombre() - plan.ObjetX1.at(m->indice).nombre(),
                                                   plan.ObjetY2.at(m->indice).nombre() - plan.ObjetY1.at(m->indice).nombre());
                r << TextesPertes::CôtéPrèsDUnMur(nom, côté, {m->de, m->à}, m->indice, EnMètres(longueur));
            } else if (ôté(i)) {
                r << TextesPertes::CôtéNonPlusSurUnMur(nom, côté);
            }
        }
    }
    return r;
}

namespace TextesPertes {

QString PièceSansMur(const QString& nom, const std::optional<ÉcartAuxMurs>& près)
{
    if (!près)
        return QStringLiteral("La pièce « %1 » n'est sur aucun mur : sa perte de chaleur ne se calcule pas, elle se "
                              "tape dans le dialogue de la pièce (« Propriétés »).")
            .arg(nom);
    return QStringLiteral("La pièce « %1 » n'est sur aucun mur : ses côtés passent %2 des murs sans être posés "
                          "dessus, aucun mur n'y est compté et sa perte de chaleur ne se calcule pas. Pour qu'elle "
                          "se calcule, %3. Sinon, sa perte se tape dans le dialogue de la pièce (« Propriétés »).")
        .arg(nom, Écart(*près), AvecLAimant);
}

QString PièceNonPlusSurUnMur(const QString& nom)
{
    return QStringLiteral("La pièce « %1 » n'est plus sur aucun mur : aucun mur n'y compte, sa perte de chaleur ne se "
                          "calcule plus ; elle se tape dans le dialogue de la pièce (« Propriétés »).")
        .arg(nom);
}

QString CôtéPrèsDUnMur(const QString& nom, const QString& côté, const ÉcartAuxMurs& écart, int mur,
                       const QString& longueurMur)
{
    // Le mur sur la droite du côté, sur une partie seulement : le milieu du côté n'est sur
    // aucun mur.
    if (FormatMasque(écart.à, MasquesPertes::Perte) == QStringLiteral("0"))
        return QStringLiteral("Dans la pièce « %1 », %2 longe le mur n° %3 (%4 m) sur une partie seulement et son "
                              "milieu n'est sur aucun mur : ce mur n'y compte pas dans la perte de chaleur de la "
                              "pièce, ni sa surface ni son air. Pour qu'il compte, donner à la pièce un coin au bout "
                              "du mur : %5.")
            .arg(nom, côté)
            .arg(mur)
            .arg(longueurMur, AvecLAimant);
    return QStringLiteral("Dans la pièce « %1 », %2 passe %3 du mur n° %4 (%5 m) sans être posé dessus : ce mur "
                          "n'y compte pas dans la perte de chaleur de la pièce, ni sa surface ni son air. Pour qu'il "
                          "compte, ramener le mur sur ce côté (« Déplacer ») ou, pour poser la pièce sur le mur, %6.")
        .arg(nom, côté, Écart(écart))
        .arg(mur)
        .arg(longueurMur, AvecLAimant);
}

QString CôtéNonPlusSurUnMur(const QString& nom, const QString& côté)
{
    return QStringLiteral("Dans la pièce « %1 », %2 n'est plus sur un mur : aucun mur n'y compte plus dans la perte "
                          "de chaleur de la pièce.")
        .arg(nom, côté);
}

QString NomDuCôté(const QList<QPointF>& sommets, int côté)
{
    const qsizetype n = sommets.size();
    const QPointF a = sommets.value(côté), b = sommets.value((côté + 1) % std::max<qsizetype>(n, 1));
    const QPointF d = b - a;
    const double longueur = std::hypot(d.x(), d.y());
    QString place;
    if (longueur > 0) {
        // La normale du côté vers l'extérieur de la pièce, (x, y) unitaire : l'intérieur est
        // à gauche du sens (axes du plan) pour un contour de sens +1. Le côté est en haut
        // quand elle va vers les y décroissants (le haut du plan), à dix degrés près.
        const double s = SensContour(sommets);
        const double x = s * d.y() / longueur, y = -s * d.x() / longueur;
        if (y <= -0.98)
            place = QStringLiteral(", en haut");
        else if (y >= 0.98)
            place = QStringLiteral(", en bas");
        else if (x <= -0.98)
            place = QStringLiteral(", à gauche");
        else if (x >= 0.98)
            place = QStringLiteral(", à droite");
    }
    return QStringLiteral("le côté n° %1 (%2 m%3)").arg(côté + 1).arg(EnMètres(longueur), place);
}

} // namespace TextesPertes
