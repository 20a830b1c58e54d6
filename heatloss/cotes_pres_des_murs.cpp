#include "heatloss/cotes_pres_des_murs.h"

#include "core/nombres.h"
#include "heatloss/baies_comptees.h"
#include "core/plan_model.h"
#include "heatloss/lignes_perte.h"

#include <algorithm>
#include <cmath>

namespace {

// Un écart en centimètres entiers : « à 8 cm », « de 11 à 14 cm » ; « à moins d'un
// centimètre » pour un mur qui n'est pas sur le côté mais à quelques millimètres, qu'« à 0
// cm » dirait posé dessus.
QString Écart(const ÉcartAuxMurs& e)
{
    const QString de = FormatMasque(e.de, MasquesPertes::Perte), à = FormatMasque(e.à, MasquesPertes::Perte);
    if (à == QStringLiteral("0"))
        return QStringLiteral("à moins d'un centimètre");
    return de == à ? QStringLiteral("à %1 cm").arg(à) : QStringLiteral("de %1 à %2 cm").arg(de, à);
}

// Comment poser une pièce sur ses murs.
const QString AvecLAimant =
    QStringLiteral("la supprimer (« Supprimer la surface » de son dialogue) et la tracer de nouveau avec l'aimant : "
                   "la commande des surfaces armée, la touche F3 avant le premier coin, chaque coin cliqué près "
                   "d'un coin des murs s'y accroche");
// La même, quand un coin du côté est déjà au bout d'un autre mur, là où l'aimant le
// reposerait.
const QString SansLAimant =
    QStringLiteral("la supprimer (« Supprimer la surface » de son dialogue) et la tracer de nouveau sans l'aimant, "
                   "chaque coin de ce côté cliqué sur le trait du mur, le plan agrandi au besoin (« Zoom plus ») : un "
                   "coin de ce côté est au bout d'un autre mur, et l'aimant, qui accroche un coin au bout de mur près "
                   "du pointeur, l'y reposerait");
// La même pour une pièce sur aucun mur, dont un coin est au bout d'un autre mur.
const QString PièceSansLAimant =
    QStringLiteral("la supprimer (« Supprimer la surface » de son dialogue) et la tracer de nouveau sans l'aimant, "
                   "chaque coin cliqué sur le trait du mur près de lui, le plan agrandi au besoin (« Zoom plus ») : "
                   "un coin de la pièce est au bout d'un autre mur, et l'aimant, qui accroche un coin au bout de mur "
                   "près du pointeur, l'y reposerait");
// Ce qui reste à faire quand aucun mur qui compte n'est en face de la partie ; `autre` : un
// mur qui compte s'arrête dans son prolongement.
QString TracerCeQuiLaBorde(bool autre)
{
    return QStringLiteral("si un %1mur la borde, le tracer le long de ce côté ; si c'est la limite ouverte vers une "
                          "pièce voisine, tracer cette pièce le long de ce côté")
        .arg(autre ? QStringLiteral("autre ") : QString());
}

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

// Les baies du mur `mur` dont la marque est devant les parties hors mur du côté `h` de la
// pièce sans compter dans aucune pièce posée sur le mur, de la même face que la pièce : ce
// que la pièce compterait si elle y était posée.
QStringList BaiesDevantLesParties(const ModèlePlan& plan, const TronçonsMurs& tronçons, const PièceNommée& pièce,
                                  const CôtéHorsMur& h, int mur, const BaiesDuMur& baies)
{
    const QList<QPointF>& s = pièce.sommets;
    if (!baies || h.côté >= s.size())
        return {};
    const QPointF p(plan.ObjetX1.at(mur).nombre(), plan.ObjetY1.at(mur).nombre());
    const QPointF q(plan.ObjetX2.at(mur).nombre(), plan.ObjetY2.at(mur).nombre());
    const QPointF a = s[h.côté], b = s[(h.côté + 1) % s.size()];
    const double lm = std::hypot(q.x() - p.x(), q.y() - p.y()), lc = std::hypot(b.x() - a.x(), b.y() - a.y());
    if (!(lm > 0) || !(lc > 0) || !std::isfinite(lm) || !std::isfinite(lc))
        return {};
    const QPointF w = (q - p) / lm, u = (b - a) / lc;
    const bool mêmeSens = u.x() * w.x() + u.y() * w.y() >= 0;
    const int face = mêmeSens ? SensContour(s) : -SensContour(s);
    // Les pièces posées sur la même face du mur, puis avec elles les parties projetées sur
    // le mur, comme si la pièce y était posée. Ce qu'une face porte de marques : toutes,
    // moins celles qu'aucun de ses tronçons ne porte ; rien sans tronçon.
    QList<TronçonMur> posées;
    for (const TronçonMur& t : tronçons.duMur(mur))
        if (t.face == face)
            posées.append(t);
    QList<TronçonMur> avecLaPièce = posées;
    for (const auto& [de, à] : h.parties) {
        const QPointF m1 = a + u * de, m2 = a + u * à;
        const double t1 = (m1.x() - p.x()) * w.x() + (m1.y() - p.y()) * w.y();
        const double t2 = (m2.x() - p.x()) * w.x() + (m2.y() - p.y()) * w.y();
        const double début = std::clamp(std::min(t1, t2), 0.0, lm), fin = std::clamp(std::max(t1, t2), 0.0, lm);
        if (fin > début)
            avecLaPièce.append({pièce.indice, h.côté, face, début, fin});
    }
    QStringList r;
    if (avecLaPièce.size() == posées.size())
        return r;
    for (const BaiesDUnePartie& partie : baies(mur)) {
        QList<double> horsSans, horsAvec;
        RépartitBaies(posées, lm, partie.nombres, &horsSans);
        RépartitBaies(avecLaPièce, lm, partie.nombres, &horsAvec);
        for (int i = 0; i < partie.désignations.size() && i < horsAvec.size(); ++i) {
            const double portéesSans = posées.isEmpty() ? 0 : partie.nombres.at(i) - horsSans.at(i);
            if (const double devant = partie.nombres.at(i) - horsAvec.at(i) - portéesSans; devant > 1e-9)
                r << TextesPertes::NombreDeBaies(devant, partie.désignations.at(i));
        }
    }
    return r;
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
                                const MursEtPièces& mursEtPièces, bool perteOubliée)
{
    const MurQuiCompte& compte = mursEtPièces.compte;
    const BaiesDuMur& baies = mursEtPièces.baies;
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
            r << TextesPertes::PièceSansMur(nom, e, CoinAccrochéAilleurs(parois, sommets, près));
        else if (perteOubliée)
            r << TextesPertes::PièceNonPlusSurUnMur(nom);
        return r;
    }
    // Chaque partie hors mur se dit, quels que soient les murs près d'elle : un mur qui ne
    // compte dans aucune perte (une cloison de Tau 0 entre deux pièces chauffées, dans le
    // prolongement d'un côté qui donne sur un garage) n'y change rien.
    for (const CôtéHorsMur& h : c.horsMur) {
        QList<TextesPertes::MurNommé> murs;
        for (const MurPrèsDuCôté& m : h.murs) {
            const bool compté = compte(m.indice);
            murs.append({m.indice, TextesPertes::EnMètres(LongueurDuMur(plan, m.indice)), {m.de, m.à},
                         m.prolongement, AutrePièceSurLeMur(tronçons, m.indice, pièce.indice), m.dansLaPièce,
                         m.prolongement || !compté ? QStringList()
                                                   : BaiesDevantLesParties(plan, tronçons, pièce, h, m.indice, baies),
                         compté, m.coinAccrochéAilleurs, m.avant && m.après});
        }
        r << TextesPertes::CôtéHorsMur(nom, TextesPertes::NomDuCôté(sommets, h.côté), TextesPertes::EnMètres(h.longueur),
                                       murs);
    }
    // Une partie de côté sans mur le long d'une autre pièce, un mur en face d'elle : la cloison
    // qui les séparait, déplacée dans l'une des deux par un geste, ne compte plus nulle part,
    // quel que soit son Tau (de Tau 0, sa perte vers la plus froide manque aussi).
    for (const CôtéHorsMur& h : c.ouverts) {
        if (!h.murEnFace())
            continue;
        // Le mur en face, qui les séparait ; un mur qui s'arrête dans le prolongement de la
        // partie (la cloison voisine) n'y est pour rien.
        QList<TextesPertes::MurNommé> murs;
        for (const MurPrèsDuCôté& m : h.murs) {
            if (m.prolongement)
                continue;
            const bool compté = mursEtPièces.compteEntrePièces ? mursEtPièces.compteEntrePièces(m.indice) : compte(m.indice);
            murs.append({m.indice, TextesPertes::EnMètres(LongueurDuMur(plan, m.indice)), {m.de, m.à},
                         m.prolongement, AutrePièceSurLeMur(tronçons, m.indice, pièce.indice), m.dansLaPièce, {},
                         compté, m.coinAccrochéAilleurs, m.avant && m.après});
        }
        QStringList leLong;
        for (int k : h.pièces)
            leLong << TextesPertes::LaPièce(mursEtPièces.nom ? mursEtPièces.nom(k) : QString());
        r << TextesPertes::CôtéHorsMur(nom, TextesPertes::NomDuCôté(sommets, h.côté), TextesPertes::EnMètres(h.longueur),
                                       murs, leLong);
    }
    // Une cloison qui passe dans la pièce se dit quel que soit son Tau : de Tau 0, elle perd
    // vers une pièce plus froide en face d'elle, et cette perte manque aussi.
    for (const MurDansLaPièce& m : c.traversants)
        if (!m.extérieur || compte(m.indice))
            r << TextesPertes::MurDansLaPièce(nom, m.indice, TextesPertes::EnMètres(LongueurDuMur(plan, m.indice)),
                                              TextesPertes::EnMètres(m.longueur), m.extérieur);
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

QString PièceSansMur(const QString& nom, const std::optional<ÉcartAuxMurs>& près, bool coinAccrochéAilleurs)
{
    if (!près)
        return QStringLiteral("%1 n'est sur aucun mur : sa perte de chaleur ne se calcule pas, elle se tape dans le "
                              "dialogue de la pièce (« Propriétés »).")
            .arg(LaPièceEnTête(nom));
    return QStringLiteral("%1 n'est sur aucun mur : ses côtés passent %2 des murs sans être posés dessus, aucun mur "
                          "n'y est compté et sa perte de chaleur ne se calcule pas. Pour qu'elle se calcule, %3. Sinon, "
                          "sa perte se tape dans le dialogue de la pièce (« Propriétés »).")
        .arg(LaPièceEnTête(nom), Écart(*près), coinAccrochéAilleurs ? PièceSansLAimant : AvecLAimant);
}

QString PièceNonPlusSurUnMur(const QString& nom)
{
    return QStringLiteral("%1 n'est plus sur aucun mur : aucun mur n'y compte, sa perte de chaleur ne se calcule plus ; "
                          "elle se tape dans le dialogue de la pièce (« Propriétés »).")
        .arg(LaPièceEnTête(nom));
}

QString CôtéHorsMur(const QString& nom, const QString& côté, const QString& horsMur, const QList<MurNommé>& murs,
                    const QStringList& leLongDe)
{
    QStringList baies;
    for (const MurNommé& m : murs)
        for (const QString& b : m.baies)
            baies << QStringLiteral("%1 du mur n° %2").arg(b).arg(m.numéro);
    const QString leLong = leLongDe.isEmpty()
                               ? QString()
                               : QStringLiteral(", le long de %1 sans mur entre elles").arg(leLongDe.join(QStringLiteral(", ")));
    QString t = QStringLiteral("Dans %1, %2 n'est sur aucun mur sur %3 m%4 : cette longueur ne compte pas dans la perte "
                               "de chaleur de la pièce, ni sa surface de mur ni son air")
                    .arg(LaPièce(nom), côté, horsMur, leLong);
    t += baies.isEmpty() ? QStringLiteral(".")
                         : QStringLiteral(", ni les baies dont la marque est devant elle : %1.")
                               .arg(baies.join(QStringLiteral(", ")));
    if (murs.isEmpty())
        return t + u' ' + Majuscule(TracerCeQuiLaBorde(false)) + u'.';
    QStringList près;
    bool déplacer = false, étendre = false, enFace = false, aimant = true;
    for (const MurNommé& m : murs) {
        QString leMur = QStringLiteral("le mur n° %1 (%2 m)").arg(m.numéro).arg(m.longueur);
        if (!m.compte)
            leMur += QStringLiteral(", qui ne compte dans aucune perte vers l'extérieur (son Tau ou sa hauteur est nul),");
        // Le mur qui touche la partie, à l'un de ses bouts (avant elle ou après elle le long
        // du côté, le texte vaut pour l'un et l'autre), ou entre deux de ses parties.
        if (m.prolongement && FormatMasque(m.écart.à, MasquesPertes::Perte) == QStringLiteral("0"))
            près << leMur
                        + (m.entreDeuxParties ? QStringLiteral(" s'arrête aux bouts de cette longueur, et le côté "
                                                               "continue sans mur au-delà de lui, de part et d'autre")
                                              : QStringLiteral(" s'arrête au bout de cette longueur, et le côté "
                                                               "continue sans mur au-delà de lui"));
        else if (m.prolongement)
            près << leMur + QStringLiteral(" s'arrête %1 d'elle, dans le prolongement du côté").arg(Écart(m.écart));
        else if (m.traverse)
            près << leMur + QStringLiteral(" traverse la pièce %1 de ce côté, sans le border").arg(Écart(m.écart));
        else
            près << leMur + QStringLiteral(" passe %1 d'elle sans que le côté soit posé dessus").arg(Écart(m.écart));
        // Un mur qui ne compte pas ne donne rien à la pièce, qu'on l'étende, le déplace ou
        // pose la pièce dessus. Un mur qui s'arrête avant la partie s'étend jusqu'à elle, ou
        // se remet à sa place quand un geste l'a déplacé le long du côté, qu'une autre pièce
        // soit posée sur lui ou non ; un mur sur lequel une autre pièce est posée ne se
        // déplace pas pour celle-ci.
        if (!m.compte)
            continue;
        if (m.prolongement)
            étendre = true;
        else
            enFace = true, déplacer = déplacer || !m.autrePièceDessus, aimant = aimant && !m.coinAccrochéAilleurs;
    }
    QStringList gestes;
    if (déplacer)
        gestes << QStringLiteral("ramener le mur sur ce côté (« Déplacer »)");
    if (étendre)
        gestes << QStringLiteral("étendre le mur jusqu'au bout du côté (« Étendre ») ou, s'il a été déplacé le long "
                                 "du côté, le remettre à sa place (« Déplacer »)");
    t += u' ' + Majuscule(près.join(QStringLiteral(" ; "))) + QStringLiteral(". Pour que cette longueur compte, ")
         + gestes.join(QStringLiteral(", "));
    // Poser la pièce sur un mur qui s'arrête avant elle n'y ferait rien : seul un mur en
    // face d'elle la reçoit. Sans mur qui compte en face d'elle, la longueur peut aussi
    // donner sur ce qu'aucun mur tracé ne borde encore (le reste d'un garage). Le long d'une
    // autre pièce, c'est le mur qui a quitté leur limite : il s'y ramène.
    if (!leLongDe.isEmpty())
        t += gestes.isEmpty() ? QStringLiteral("ramener sur ce côté le mur qui sépare les deux pièces") : QString();
    else if (enFace)
        t += (gestes.isEmpty() ? QString() : QStringLiteral(" ou, pour poser la pièce sur le mur, "))
             + (aimant ? AvecLAimant : SansLAimant);
    else
        t += (gestes.isEmpty() ? QString() : QStringLiteral(" ; ")) + TracerCeQuiLaBorde(étendre);
    return t + u'.';
}

QString MurDansLaPièce(const QString& nom, int mur, const QString& longueurMur, const QString& dedans, bool extérieur)
{
    if (extérieur)
        return QStringLiteral("Dans %1, le mur n° %2 (%3 m) passe dans la pièce sur %4 m sans en border un côté : il ne "
                              "compte pas dans sa perte de chaleur, ni ses baies. Pour qu'il compte, poser un côté de "
                              "la pièce sur ce mur : %5.")
            .arg(LaPièce(nom))
            .arg(mur)
            .arg(longueurMur, dedans, AvecLAimant);
    // Une cloison, quel que soit son Tau : de Tau 0, c'est sa perte vers la pièce plus froide
    // en face d'elle qui manque.
    return QStringLiteral("Dans %1, la cloison n° %2 (%3 m) passe dans la pièce sur %4 m sans en border un côté : elle "
                          "ne compte pas dans sa perte de chaleur, ni ses baies, ni, de Tau 0, sa perte vers une pièce "
                          "plus froide en face d'elle. Pour qu'elle compte, la ramener sur le côté de la pièce si elle "
                          "a été déplacée (« Déplacer »), ou poser un côté de la pièce sur elle : %5 ; si la cloison "
                          "sépare deux pièces, tracer une pièce de chaque côté d'elle.")
        .arg(LaPièce(nom))
        .arg(mur)
        .arg(longueurMur, dedans, AvecLAimant);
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
