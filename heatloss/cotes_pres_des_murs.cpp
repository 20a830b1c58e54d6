#include "heatloss/cotes_pres_des_murs.h"

#include "core/nombres.h"
#include "core/plan_model.h"
#include "heatloss/lignes_perte.h"

#include <algorithm>
#include <cmath>

namespace {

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

// La longueur du trait du mur k, unités du plan.
double LongueurDuMur(const ModèlePlan& plan, int k)
{
    return std::hypot(plan.ObjetX2.at(k).nombre() - plan.ObjetX1.at(k).nombre(),
                      plan.ObjetY2.at(k).nombre() - plan.ObjetY1.at(k).nombre());
}

// Une autre pièce que `pièce` est-elle posée sur le mur `mur` ?
bool AutrePièceSurLeMur(const TronçonsMurs& tronçons, int mur, int pièce)
{
    const QList<TronçonMur> t = tronçons.duMur(mur);
    return std::any_of(t.cbegin(), t.cend(), [pièce](const TronçonMur& x) { return x.pièce != pièce; });
}

QString Majuscule(QString t)
{
    if (!t.isEmpty())
        t[0] = t[0].toUpper();
    return t;
}

} // namespace

std::optional<ÉcartAuxMurs> ÉcartDesCôtés(const QList<CôtéPrèsDUnMur>& côtés)
{
    if (côtés.isEmpty())
        return std::nullopt;
    ÉcartAuxMurs e{côtés.first().mur.de, côtés.first().mur.à};
    for (const CôtéPrèsDUnMur& c : côtés)
        e = {std::min(e.de, c.mur.de), std::max(e.à, c.mur.à)};
    return e;
}

QStringList AvertissementsCôtés(const ModèlePlan& plan, const ComptesCôtés& comptes, const PièceNommée& pièce,
                                const MurQuiCompte& compte, bool perteOubliée)
{
    const IndexParois& parois = comptes.parois();
    const TronçonsMurs& tronçons = comptes.pièces();
    const QList<QPointF>& sommets = pièce.sommets;
    const QString& nom = pièce.nom;
    QStringList r;
    if (const std::optional<DéfautContour> d = DéfautDuContour(sommets))
        r << (*d == DéfautContour::Croisé ? TextesPertes::ContourCroisé(nom) : TextesPertes::ContourPlat(nom));
    const CompteCôtés& c = comptes.de(pièce.indice);
    if (!c.surUnMur) {
        // Sur aucun mur : la pièce se dit entière, ses côtés près des murs ou non.
        QList<CôtéPrèsDUnMur> près;
        PlacePièce(parois, sommets, &près);
        if (const std::optional<ÉcartAuxMurs> e = ÉcartDesCôtés(près))
            r << TextesPertes::PièceSansMur(nom, e);
        else if (perteOubliée)
            r << TextesPertes::PièceNonPlusSurUnMur(nom);
        return r;
    }
    for (const CôtéHorsMur& h : c.horsMur) {
        QList<TextesPertes::MurNommé> murs;
        for (const MurPrèsDuCôté& m : h.murs)
            if (compte(m.indice))
                murs.append({m.indice, TextesPertes::EnMètres(LongueurDuMur(plan, m.indice)), {m.de, m.à},
                             m.prolongement, AutrePièceSurLeMur(tronçons, m.indice, pièce.indice)});
        // Une partie près d'un mur qui compte pour 0 ne perd rien.
        if (murs.isEmpty() && !h.murs.isEmpty())
            continue;
        r << TextesPertes::CôtéHorsMur(nom, TextesPertes::NomDuCôté(sommets, h.côté), TextesPertes::EnMètres(h.longueur),
                                       murs);
    }
    for (const MurDansLaPièce& m : c.traversants)
        if (compte(m.indice))
            r << TextesPertes::MurDansLaPièce(nom, m.indice, TextesPertes::EnMètres(LongueurDuMur(plan, m.indice)),
                                              TextesPertes::EnMètres(m.longueur), m.extérieur);
    return r;
}

QList<PièceÀCôtéDuMur> PiècesÀCôtéDuMur(const ModèlePlan& plan, const ComptesCôtés& comptes, int mur, int sauf)
{
    QList<PièceÀCôtéDuMur> r;
    if (!plan.estObjet(mur))
        return r;
    const QPointF p(plan.ObjetX1.at(mur).nombre(), plan.ObjetY1.at(mur).nombre());
    const QPointF q(plan.ObjetX2.at(mur).nombre(), plan.ObjetY2.at(mur).nombre());
    const double marge = TolerancesParois::VoisinageÀNommer;
    comptes.pièces().piècesPrès(std::min(p.x(), q.x()) - marge, std::min(p.y(), q.y()) - marge,
                                std::max(p.x(), q.x()) + marge, std::max(p.y(), q.y()) + marge,
                                [&](int k, const QList<QPointF>&) {
                            if (k == sauf)
                                return;
                            for (const CôtéHorsMur& h : comptes.de(k).horsMur)
                                for (const MurPrèsDuCôté& m : h.murs)
                                    if (m.indice == mur) {
                                        r.append({k, h.côté, m.prolongement});
                                        return;
                                    }
                        });
    return r;
}

namespace TextesPertes {

QString LaPièce(const QString& nom)
{
    return nom.isEmpty() ? QStringLiteral("la pièce qu'on vient de tracer") : QStringLiteral("la pièce « %1 »").arg(nom);
}

QString LaPièceEnTête(const QString& nom)
{
    return Majuscule(LaPièce(nom));
}

QString EnMètres(double unités)
{
    return FormatMasque(unités / 100, MasquesPertes::Surface);
}

QString PièceSansMur(const QString& nom, const std::optional<ÉcartAuxMurs>& près)
{
    if (!près)
        return QStringLiteral("%1 n'est sur aucun mur : sa perte de chaleur ne se calcule pas, elle se tape dans le "
                              "dialogue de la pièce (« Propriétés »).")
            .arg(LaPièceEnTête(nom));
    return QStringLiteral("%1 n'est sur aucun mur : ses côtés passent %2 des murs sans être posés dessus, aucun mur "
                          "n'y est compté et sa perte de chaleur ne se calcule pas. Pour qu'elle se calcule, %3. Sinon, "
                          "sa perte se tape dans le dialogue de la pièce (« Propriétés »).")
        .arg(LaPièceEnTête(nom), Écart(*près), AvecLAimant);
}

QString PièceNonPlusSurUnMur(const QString& nom)
{
    return QStringLiteral("%1 n'est plus sur aucun mur : aucun mur n'y compte, sa perte de chaleur ne se calcule plus ; "
                          "elle se tape dans le dialogue de la pièce (« Propriétés »).")
        .arg(LaPièceEnTête(nom));
}

QString CôtéHorsMur(const QString& nom, const QString& côté, const QString& horsMur, const QList<MurNommé>& murs)
{
    QString t = QStringLiteral("Dans %1, %2 n'est sur aucun mur sur %3 m : cette longueur ne compte pas dans la perte "
                               "de chaleur de la pièce, ni sa surface de mur ni son air.")
                    .arg(LaPièce(nom), côté, horsMur);
    if (murs.isEmpty())
        return t + QStringLiteral(" Si un mur la borde, le tracer le long de ce côté ; si c'est la limite ouverte vers "
                                  "une pièce voisine, tracer cette pièce le long de ce côté.");
    QStringList près;
    bool déplacer = false, étendre = false;
    for (const MurNommé& m : murs) {
        if (m.prolongement)
            près << QStringLiteral("le mur n° %1 (%2 m) s'arrête %3 d'elle, dans le prolongement du côté")
                        .arg(m.numéro)
                        .arg(m.longueur, Écart(m.écart));
        else
            près << QStringLiteral("le mur n° %1 (%2 m) passe %3 d'elle sans que le côté soit posé dessus")
                        .arg(m.numéro)
                        .arg(m.longueur, Écart(m.écart));
        // Un mur sur lequel une autre pièce est posée ne se déplace pas pour celle-ci.
        if (!m.autrePièceDessus)
            (m.prolongement ? étendre : déplacer) = true;
    }
    QStringList gestes;
    if (déplacer)
        gestes << QStringLiteral("ramener le mur sur ce côté (« Déplacer »)");
    if (étendre)
        gestes << QStringLiteral("étendre le mur jusqu'au bout du côté (« Étendre »)");
    t += u' ' + Majuscule(près.join(QStringLiteral(" ; "))) + QStringLiteral(". Pour que cette longueur compte, ");
    if (!gestes.isEmpty())
        t += gestes.join(QStringLiteral(", ")) + QStringLiteral(" ou, pour poser la pièce sur le mur, ");
    return t + AvecLAimant + u'.';
}

QString MurDansLaPièce(const QString& nom, int mur, const QString& longueurMur, const QString& dedans, bool extérieur)
{
    return QStringLiteral("Dans %1, le mur n° %2 (%3 m) passe dans la pièce sur %4 m sans en border un côté : il ne "
                          "compte pas dans sa perte de chaleur, ni ses baies. Pour qu'il compte, poser un côté de la "
                          "pièce sur ce mur : %5%6.")
        .arg(LaPièce(nom))
        .arg(mur)
        .arg(longueurMur, dedans, AvecLAimant,
             extérieur ? QString() : QStringLiteral(" ; si la cloison sépare deux pièces, tracer une pièce de chaque "
                                                    "côté d'elle"));
}

QString ContourCroisé(const QString& nom)
{
    return QStringLiteral("Deux côtés de %1 se croisent : ses coins n'ont pas été cliqués dans l'ordre du tour de la "
                          "pièce, son aire est fausse et son plancher et son plafond ne comptent pas pour leur "
                          "surface. La supprimer (« Supprimer la surface » de son dialogue) et la tracer de nouveau, "
                          "chaque coin cliqué dans l'ordre du tour.")
        .arg(LaPièce(nom));
}

QString ContourPlat(const QString& nom)
{
    return QStringLiteral("%1 n'a pas d'aire : ses coins sont en ligne, ni son plancher ni son plafond ne comptent. La "
                          "supprimer (« Supprimer la surface » de son dialogue) et la tracer de nouveau, chaque coin "
                          "cliqué dans l'ordre du tour.")
        .arg(LaPièceEnTête(nom));
}

QString BaiesHorsDesPièces(const QString& nom, int mur, const QString& longueurMur, const QStringList& baies)
{
    return QStringLiteral("Dans %1, le mur n° %2 (%3 m) porte des baies dont la marque n'est devant aucune pièce posée "
                          "sur lui : %4. Elles ne comptent dans la perte d'aucune pièce : chaque baie d'un mur compte "
                          "dans la pièce posée sur le mur devant sa marque (les marques sont réparties sur la longueur "
                          "du mur).")
        .arg(LaPièce(nom))
        .arg(mur)
        .arg(longueurMur, baies.join(QStringLiteral(", ")));
}

QString BaiesDUnMurÀCôtéDesPièces(const QString& nom, int mur, const QString& longueurMur, const QStringList& àCôté,
                                  const QStringList& auBout)
{
    QString t = QStringLiteral("Dans %1, les baies du mur n° %2 (%3 m) ne comptent que dans les pièces posées sur lui, "
                               "chacune dans celle qui est devant sa marque (les marques sont réparties sur la "
                               "longueur du mur).")
                    .arg(LaPièce(nom))
                    .arg(mur)
                    .arg(longueurMur);
    if (!àCôté.isEmpty())
        t += QStringLiteral(" En face du mur sans y être posée, %1 n'en compte aucune, et celles qui sont devant elle "
                            "ne comptent pas non plus dans cette pièce-ci.")
                 .arg(àCôté.join(QStringLiteral(", ")));
    if (!auBout.isEmpty())
        t += QStringLiteral(" Au-delà du bout du mur, dans son prolongement, %1 n'en compte aucune : le mur étendu "
                            "jusqu'à elle (« Étendre ») lui donnerait celles qui seraient devant elle.")
                 .arg(auBout.join(QStringLiteral(", ")));
    return t;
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
