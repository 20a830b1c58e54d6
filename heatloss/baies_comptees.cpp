#include "heatloss/baies_comptees.h"

#include "core/nombres.h"
#include "core/plan_model.h"
#include "heatloss/cotes_pres_des_murs.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Un écart de nombre de baies plus petit n'en est pas un (des parts de baies additionnées).
constexpr double ÉcartNégligeable = 1e-9;

// Le mur d'un écart : son indice nouveau, ou −(ancien indice) quand il a été effacé.
using ClefMur = int;

// Ce qu'une pièce a gagné (au-dessus de 0) ou perdu (au-dessous) de chaque mur.
using Écarts = QMap<ClefMur, BaiesParType>;

// Les baies dites, une ou plusieurs : leurs mots s'accordent.
QString Accordé(double nombre, const QString& une, const QString& plusieurs)
{
    return nombre > 1 + 1e-9 ? plusieurs : une;
}

} // namespace

void BaiesDeLaPartie(const PartieParoi& partie, int colonnesBaies, QStringList& désignations, QList<double>& nombres)
{
    const int colonnes = std::max(colonnesBaies, 2);
    for (int i = 0; i + 1 < partie.cellules.size(); i += colonnes) {
        if (partie.cellules.at(i + 1).isEmpty())
            continue;
        const double n = ValeurNumérique(partie.cellules.at(i + 1));
        if (n <= 0)
            continue;
        désignations << partie.cellules.at(i);
        nombres << n;
    }
}

BaiesParType BaiesDesParties(const QList<PartieParoi>& parties, int colonnesBaies)
{
    BaiesParType r;
    for (const PartieParoi& partie : parties) {
        QStringList désignations;
        QList<double> nombres;
        BaiesDeLaPartie(partie, colonnesBaies, désignations, nombres);
        for (int i = 0; i < désignations.size(); ++i)
            r[désignations.at(i)] += nombres.at(i);
    }
    return r;
}

std::optional<std::function<int(int)>> NouveauxIndices(const ModèlePlan& plan, quint64 révision)
{
    // Chaque effacement fait descendre d'un rang les objets qui le suivent ; un tableau
    // ramené à moins d'objets les perd.
    QList<JournalTableau::Changement> formes;
    const bool rejoué = plan.ObjetType.journal().rejoue(révision, [&](const JournalTableau::Changement& c) {
        if (c.genre != JournalTableau::Changement::Genre::Écriture)
            formes.append(c);
    });
    if (!rejoué)
        return std::nullopt;
    return [formes](int k) {
        for (const JournalTableau::Changement& c : formes) {
            if (k < 0)
                return -1;
            if (c.genre == JournalTableau::Changement::Genre::Suppression) {
                if (c.indice == k)
                    k = -1;
                else if (c.indice < k)
                    --k;
            } else if (k >= c.indice) {
                k = -1;
            }
        }
        return k;
    };
}

QStringList BaiesPassées(const RelevéBaies& avant, const RelevéBaies& après, const std::function<int(int)>& indice)
{
    QStringList r;
    if (!avant.fait)
        return r;
    // Le mur d'un écart : l'indice nouveau d'un mur d'avant, ou −(ancien indice) quand il a
    // été effacé depuis (il a emporté ses baies).
    QHash<int, int> nouveauDuMur; // nouvel indice → ancien
    const auto clef = [&](int ancien) -> ClefMur {
        const int nouveau = indice(ancien);
        if (nouveau < 0)
            return -ancien;
        nouveauDuMur.insert(nouveau, ancien);
        return nouveau;
    };
    for (auto m = avant.murs.cbegin(); m != avant.murs.cend(); ++m)
        clef(m.key());

    // Les écarts de chaque pièce qui était déjà là, sur les murs qui étaient déjà là.
    QMap<int, Écarts> écarts;
    QHash<int, QSet<ClefMur>> longeait; // les murs que chaque pièce longeait
    for (auto p = avant.pièces.cbegin(); p != avant.pièces.cend(); ++p) {
        const int pièce = indice(p.key());
        const auto maintenant = après.pièces.constFind(pièce);
        if (pièce < 0 || maintenant == après.pièces.cend())
            continue;
        Écarts& e = écarts[pièce];
        for (auto m = p->parMur.cbegin(); m != p->parMur.cend(); ++m) {
            const ClefMur c = clef(m.key());
            longeait[pièce].insert(c);
            for (auto b = m->cbegin(); b != m->cend(); ++b)
                e[c][b.key()] -= b.value();
        }
        for (auto m = maintenant->parMur.cbegin(); m != maintenant->parMur.cend(); ++m) {
            // Un mur qui n'était pas au relevé d'avant est nouveau : ses baies aussi.
            if (!nouveauDuMur.contains(m.key()))
                continue;
            for (auto b = m->cbegin(); b != m->cend(); ++b)
                e[m.key()][b.key()] += b.value();
        }
    }
    // Un mur changé depuis dans son dialogue (ses baies, son type de paroi, son Tau) ne fait
    // rien passer : ses parties ne se comparent que pour les murs d'un écart, le numéro de
    // l'objet (qu'un effacement avant lui change) mis à part.
    const auto sansNuméro = [](QList<PartieParoi> parties) {
        for (PartieParoi& p : parties)
            p.numéro = 0;
        return parties;
    };
    QHash<ClefMur, bool> mêmesBaies;
    const auto inchangé = [&](ClefMur mur) {
        if (mur < 0)
            return true;
        const auto vu = mêmesBaies.constFind(mur);
        if (vu != mêmesBaies.cend())
            return *vu;
        const RelevéBaies::Mur a = avant.murs.value(nouveauDuMur.value(mur)), b = après.murs.value(mur);
        const bool même = a.parties && b.parties
                          && BaiesDesParties(*a.parties, avant.colonnesBaies)
                                 == BaiesDesParties(*b.parties, après.colonnesBaies)
                          && sansNuméro(*a.parties) == sansNuméro(*b.parties);
        mêmesBaies.insert(mur, même);
        return même;
    };
    for (Écarts& e : écarts)
        for (auto m = e.begin(); m != e.end();) {
            const bool écart = std::any_of(m->cbegin(), m->cend(), [](double n) { return std::fabs(n) > ÉcartNégligeable; });
            m = écart && inchangé(m.key()) ? std::next(m) : e.erase(m);
        }

    // Les pièces tracées depuis le relevé d'avant, et celles effacées depuis (leurs baies
    // sur chaque mur, par la clef nouvelle du mur) : ce qu'elles comptent maintenant, ou ne
    // comptent plus, elles l'ont pris ou rendu par ce geste.
    QSet<int> déjàLà;
    QMap<int, QMap<ClefMur, BaiesParType>> effacées;
    for (auto p = avant.pièces.cbegin(); p != avant.pièces.cend(); ++p) {
        const int pièce = indice(p.key());
        if (pièce >= 0 && après.pièces.contains(pièce)) {
            déjàLà.insert(pièce);
            continue;
        }
        for (auto m = p->parMur.cbegin(); m != p->parMur.cend(); ++m)
            for (auto b = m->cbegin(); b != m->cend(); ++b)
                effacées[p.key()][clef(m.key())][b.key()] += b.value();
    }
    // Ce que les pièces tracées (`signe` −1 : les baies perdues qu'elles ont prises) ou
    // effacées (+1 : les baies gagnées qu'elles ont rendues) comptent du mur, type par type.
    const auto parLeGeste = [&](ClefMur mur, const QString& désignation, int signe) {
        double n = 0;
        if (signe < 0) {
            for (auto p = après.pièces.cbegin(); p != après.pièces.cend(); ++p)
                if (!déjàLà.contains(p.key()))
                    n += p->parMur.value(mur).value(désignation);
        } else {
            for (auto p = effacées.cbegin(); p != effacées.cend(); ++p)
                n += p->value(mur).value(désignation);
        }
        return n;
    };
    // Les pièces dont le nombre d'une baie d'un mur a varié dans le sens `signe`.
    const auto pièces = [&](ClefMur mur, const QString& désignation, int signe, int sauf) {
        QStringList noms;
        for (auto p = écarts.cbegin(); p != écarts.cend(); ++p)
            if (p.key() != sauf && p->value(mur).value(désignation) * signe > ÉcartNégligeable)
                noms << TextesPertes::LaPièce(après.pièces.value(p.key()).nom);
        noms.removeDuplicates();
        return noms;
    };
    const auto nomDuMur = [&](ClefMur mur) {
        return TextesPertes::DuMur(mur, TextesPertes::EnMètres(après.murs.value(mur).longueur));
    };
    QHash<QString, double> parGeste; // ce qui reste à attribuer aux pièces tracées ou effacées
    for (int signe : {1, -1})
        for (auto p = écarts.cbegin(); p != écarts.cend(); ++p)
            for (auto m = p->cbegin(); m != p->cend(); ++m) {
                QStringList baies, ailleurs;
                double nombre = 0;
                for (auto b = m->cbegin(); b != m->cend(); ++b) {
                    if (b.value() * signe <= ÉcartNégligeable)
                        continue;
                    // Ce qu'une pièce tracée devant la baie a pris, ou qu'une pièce effacée a
                    // rendu, c'est le dessin même, et chaque feuille dit où la baie compte :
                    // rien n'en est à dire. Le reste se dit.
                    // Ce que les pièces tracées ou effacées ont pris ou rendu ne vaut qu'une
                    // fois, pour la première pièce qui l'a cédé ou reçu.
                    const QString clefDuGeste = QStringLiteral("%1|%2|%3").arg(m.key()).arg(signe).arg(b.key());
                    const auto dispo = parGeste.constFind(clefDuGeste);
                    const double restant =
                        dispo != parGeste.cend() ? *dispo : std::max(0.0, parLeGeste(m.key(), b.key(), signe));
                    const double pris = std::min(restant, std::fabs(b.value()));
                    parGeste.insert(clefDuGeste, restant - pris);
                    const double reste = std::fabs(b.value()) - pris;
                    if (reste <= ÉcartNégligeable)
                        continue;
                    nombre += reste;
                    baies << TextesPertes::NombreDeBaies(reste, b.key());
                    ailleurs << pièces(m.key(), b.key(), -signe, p.key());
                }
                if (baies.isEmpty())
                    continue;
                ailleurs.removeDuplicates();
                // Un mur effacé emporte ses baies. Une pièce qui ne longe plus le mur (il s'est
                // éloigné d'elle) le dit par son côté laissé sans mur, qui nomme les baies
                // devant lui ; celle qui le longe de nouveau n'a plus rien à en dire. Elle
                // n'apprend ici que ce qui passe d'une autre pièce à elle ou d'elle à une
                // autre, et ce qui va et vient sur un mur qu'elle longe avant et après.
                const bool longeÀChaqueFois =
                    longeait.value(p.key()).contains(m.key()) && après.pièces.value(p.key()).parMur.contains(m.key());
                if (m.key() < 0 || (ailleurs.isEmpty() && !longeÀChaqueFois))
                    continue;
                const QString nom = après.pièces.value(p.key()).nom;
                r << (signe > 0 ? TextesPertes::BaiesGagnées(nom, baies, nombre, nomDuMur(m.key()), ailleurs)
                                : TextesPertes::BaiesPerdues(nom, baies, nombre, nomDuMur(m.key()), ailleurs));
            }
    return r;
}

QStringList PiècesEnFaceEffacées(const RelevéBaies& avant, const RelevéBaies& après,
                                 const std::function<int(int)>& indice, const std::function<bool(int)>& extérieur,
                                 QSet<int>* nommées)
{
    QStringList r;
    if (!avant.fait)
        return r;
    for (auto p = avant.pièces.cbegin(); p != avant.pièces.cend(); ++p) {
        const int pièce = indice(p.key());
        const auto maintenant = après.pièces.constFind(pièce);
        if (pièce < 0 || maintenant == après.pièces.cend())
            continue;
        // Les murs par lesquels elle perd encore vers une pièce.
        QSet<int> encore;
        for (const auto& [mur, enFace] : maintenant->versPièces)
            encore.insert(mur);
        // La pièce effacée → les parois, dans l'ordre, vers elle.
        QMap<int, QList<int>> versEffacées;
        for (const auto& [mur, enFace] : p->versPièces) {
            const int m = indice(mur);
            if (m < 0 || indice(enFace) >= 0 || encore.contains(m) || versEffacées.value(enFace).contains(m))
                continue;
            versEffacées[enFace] << m;
        }
        for (auto e = versEffacées.cbegin(); e != versEffacées.cend(); ++e) {
            QStringList parois;
            for (int m : *e)
                parois << QStringLiteral("%1 (%2 m)")
                              .arg(extérieur(m) ? QStringLiteral("le mur n° %1").arg(m)
                                                : QStringLiteral("la cloison n° %1").arg(m),
                                   TextesPertes::EnMètres(après.murs.value(m).longueur));
            r << TextesPertes::PièceEnFaceEffacée(maintenant->nom, parois, avant.pièces.value(e.key()).nom, p->total,
                                                  maintenant->total);
            if (nommées && !p->total.isEmpty() && !maintenant->total.isEmpty() && p->total != maintenant->total)
                nommées->insert(pièce);
        }
    }
    return r;
}

namespace TextesPertes {

QString PièceEnFaceEffacée(const QString& nom, const QStringList& parois, const QString& effacée,
                           const QString& avant, const QString& après)
{
    const bool une = parois.size() == 1;
    const QString début = !avant.isEmpty() && !après.isEmpty() && avant != après
                              ? QStringLiteral("%1 perd maintenant %2 W au lieu de %3 W : ").arg(LaPièceEnTête(nom), après, avant)
                              : LaPièceEnTête(nom) + QStringLiteral(" : ");
    const QString suite =
        une ? QStringLiteral("%1, effacée, était en face de %2, de Tau 0, par laquelle elle perdait vers elle ; aucune "
                             "pièce n'y est plus en face, et sa perte ne compte plus. Pour la compter, tracer la pièce "
                             "de l'autre côté, ou donner à cette paroi le Tau du local qui y est (un clic sur elle, "
                             "puis « Propriétés »).")
            : QStringLiteral("%1, effacée, était en face de %2, de Tau 0, par lesquelles elle perdait vers elle ; aucune "
                             "pièce n'y est plus en face, et leur perte ne compte plus. Pour la compter, tracer la pièce "
                             "de l'autre côté, ou donner à ces parois le Tau du local qui y est (un clic sur chacune, "
                             "puis « Propriétés »).");
    return début + suite.arg(LaPièce(effacée), parois.join(QStringLiteral(", ")));
}

QString NombreDeBaies(double nombre, const QString& désignation)
{
    return QStringLiteral("%1 × « %2 »").arg(NombreEnTexte(nombre), désignation);
}

QString DuMur(int mur, const QString& longueur)
{
    return QStringLiteral("du mur n° %1 (%2 m)").arg(mur).arg(longueur);
}

QString BaiesGagnées(const QString& nom, const QStringList& baies, double nombre, const QString& mur,
                     const QStringList& avant)
{
    const QString d = avant.isEmpty()
                          ? Accordé(nombre, QStringLiteral("elle n'était devant aucune pièce et ne comptait nulle part"),
                                    QStringLiteral("elles n'étaient devant aucune pièce et ne comptaient nulle part"))
                          : Accordé(nombre, QStringLiteral("elle comptait dans %1"), QStringLiteral("elles comptaient dans %1"))
                                .arg(avant.join(QStringLiteral(", ")));
    return QStringLiteral("%1 compte maintenant %2 %3 : %4 (les marques des baies sont réparties sur la longueur du "
                          "mur) ; avant, %5.")
        .arg(LaPièceEnTête(nom), baies.join(QStringLiteral(", ")), mur,
             Accordé(nombre, QStringLiteral("sa marque est venue devant elle"),
                     QStringLiteral("leurs marques sont venues devant elle")),
             d);
}

QString BaiesPerdues(const QString& nom, const QStringList& baies, double nombre, const QString& mur,
                     const QStringList& après)
{
    const QString d =
        après.isEmpty()
            ? Accordé(nombre, QStringLiteral("elle n'est devant aucune pièce et ne compte dans la perte d'aucune"),
                      QStringLiteral("elles ne sont devant aucune pièce et ne comptent dans la perte d'aucune"))
            : Accordé(nombre, QStringLiteral("elle compte maintenant dans %1"),
                      QStringLiteral("elles comptent maintenant dans %1"))
                  .arg(après.join(QStringLiteral(", ")));
    return QStringLiteral("%1 ne compte plus %2 %3 : %4 (les marques des baies sont réparties sur la longueur du "
                          "mur) ; %5.")
        .arg(LaPièceEnTête(nom), baies.join(QStringLiteral(", ")), mur,
             Accordé(nombre, QStringLiteral("sa marque n'est plus devant elle"),
                     QStringLiteral("leurs marques ne sont plus devant elle")),
             d);
}

} // namespace TextesPertes
