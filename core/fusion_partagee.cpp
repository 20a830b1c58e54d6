#include "core/fusion_partagee.h"

#include <QHash>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Un enregistrement et son rang parmi ceux de même clé : ce qui le repère d'une version à
// l'autre.
struct Repère {
    QString clé;
    int rang = 0;
    bool operator==(const Repère&) const = default;
};

size_t qHash(const Repère& r, size_t graine = 0)
{
    return ::qHash(r.clé, graine) ^ (size_t(r.rang) * 0x9e3779b9u);
}

struct Version {
    QList<Repère> repères;              // dans l'ordre
    QHash<Repère, qsizetype> indices;   // repère → indice dans la liste
};

Version Repérée(const EnregistrementsPartagés& liste)
{
    Version v;
    QHash<QString, int> rangs;
    v.repères.reserve(liste.size());
    for (qsizetype i = 0; i < liste.size(); ++i) {
        const Repère r{liste[i].clé, rangs[liste[i].clé]++};
        v.repères << r;
        v.indices.insert(r, i);
    }
    return v;
}

const EnregistrementPartagé* Trouve(const EnregistrementsPartagés& liste, const Version& v, const Repère& r)
{
    const auto it = v.indices.constFind(r);
    return it == v.indices.cend() ? nullptr : &liste[*it];
}

QString Champ(const QStringList& champs, qsizetype k)
{
    return k < champs.size() ? champs[k] : QString();
}

// --- Renommages ----------------------------------------------------------------------------

// Les enregistrements d'un côté que ce côté a renommés : indice de ce côté → indice dans la
// base. Un enregistrement de la base dont ce côté ne tient plus la clé, et un enregistrement de
// ce côté dont la base ne tient pas la clé, sont le même quand ils ne diffèrent que d'un champ
// au plus (un champ au moins restant pareil), entre les mêmes voisins inchangés ; ou quand tous
// leurs champs sont pareils et qu'aucun autre ne leur ressemble autant.
QHash<qsizetype, qsizetype> Renommés(const EnregistrementsPartagés& base, const EnregistrementsPartagés& côté)
{
    QSet<QString> clésBase, clésCôté;
    for (const EnregistrementPartagé& e : base)
        clésBase.insert(e.clé);
    for (const EnregistrementPartagé& e : côté)
        clésCôté.insert(e.clé);
    QList<qsizetype> partis, nouveaux;
    for (qsizetype k = 0; k < base.size(); ++k)
        if (!clésCôté.contains(base[k].clé))
            partis << k;
    for (qsizetype i = 0; i < côté.size(); ++i)
        if (!clésBase.contains(côté[i].clé))
            nouveaux << i;
    QHash<qsizetype, qsizetype> paires;
    if (partis.isEmpty() || nouveaux.isEmpty())
        return paires;

    // Les voisins inchangés de chacun : l'indice dans la base de l'enregistrement gardé (de même
    // clé des deux côtés) qui le précède et de celui qui le suit.
    QHash<QString, QList<qsizetype>> indicesBase;
    for (qsizetype k = 0; k < base.size(); ++k)
        indicesBase[base[k].clé] << k;
    QList<qsizetype> gardéCôté(côté.size(), -1), gardéBase(base.size(), -1);
    QHash<QString, int> rangs;
    for (qsizetype i = 0; i < côté.size(); ++i) {
        const qsizetype k = indicesBase.value(côté[i].clé).value(rangs[côté[i].clé]++, -1);
        gardéCôté[i] = k;
        if (k >= 0)
            gardéBase[k] = k;
    }
    using Écart = std::pair<qsizetype, qsizetype>;
    const auto écarts = [](const QList<qsizetype>& gardé) {
        QList<Écart> é(gardé.size(), Écart{-1, -1});
        for (qsizetype i = 0, avant = -1; i < gardé.size(); ++i) {
            é[i].first = avant;
            if (gardé[i] >= 0)
                avant = gardé[i];
        }
        for (qsizetype i = gardé.size() - 1, après = -1; i >= 0; --i) {
            é[i].second = après;
            if (gardé[i] >= 0)
                après = gardé[i];
        }
        return é;
    };
    const QList<Écart> écartsCôté = écarts(gardéCôté), écartsBase = écarts(gardéBase);

    struct Candidat {
        qsizetype i, k;
        int différents;
        bool mêmeÉcart;
    };
    QList<Candidat> candidats;
    QHash<qsizetype, int> pareilsDe, pareilsÀ; // tous les champs pareils : combien de candidats
    for (const qsizetype i : nouveaux)
        for (const qsizetype k : partis) {
            const QStringList& a = côté[i].champs;
            const QStringList& b = base[k].champs;
            int communs = 0, différents = 0;
            for (qsizetype c = 0; c < std::max(a.size(), b.size()); ++c) {
                if (Champ(a, c) != Champ(b, c))
                    ++différents;
                else if (!Champ(a, c).trimmed().isEmpty())
                    ++communs;
            }
            if (différents > 1 || (différents == 1 && communs == 0))
                continue;
            const bool mêmeÉcart = écartsCôté[i] == écartsBase[k];
            if (différents == 0) {
                ++pareilsDe[i];
                ++pareilsÀ[k];
            }
            candidats << Candidat{i, k, différents, mêmeÉcart};
        }
    std::sort(candidats.begin(), candidats.end(), [](const Candidat& a, const Candidat& b) {
        if (a.mêmeÉcart != b.mêmeÉcart)
            return a.mêmeÉcart;
        if (a.différents != b.différents)
            return a.différents < b.différents;
        const qsizetype da = std::abs(a.i - a.k), db = std::abs(b.i - b.k);
        return da != db ? da < db : std::pair(a.i, a.k) < std::pair(b.i, b.k);
    });
    QSet<qsizetype> prisBase;
    for (const Candidat& c : candidats) {
        const bool seul = c.différents == 0 && pareilsDe.value(c.i) == 1 && pareilsÀ.value(c.k) == 1;
        if (!(c.mêmeÉcart || seul) || paires.contains(c.i) || prisBase.contains(c.k))
            continue;
        paires.insert(c.i, c.k);
        prisBase.insert(c.k);
    }
    return paires;
}

// Le côté, ses enregistrements renommés remis sous leur clé de la base ; `nouveauxNoms` reçoit
// le nouveau nom de chacun, sous son repère de la base.
EnregistrementsPartagés SousLesClésDeLaBase(const EnregistrementsPartagés& base, const EnregistrementsPartagés& côté,
                                            QHash<Repère, QString>* nouveauxNoms)
{
    const QHash<qsizetype, qsizetype> paires = Renommés(base, côté);
    if (paires.isEmpty())
        return côté;
    const Version vb = Repérée(base);
    EnregistrementsPartagés r = côté;
    for (auto it = paires.cbegin(); it != paires.cend(); ++it) {
        nouveauxNoms->insert(vb.repères[it.value()], côté[it.key()].clé);
        r[it.key()].clé = base[it.value()].clé;
    }
    return r;
}

// --- Lignes d'un enregistrement ------------------------------------------------------------

using Lignes = QList<QStringList>;

Lignes EnLignes(const QStringList& champs, int largeur)
{
    Lignes l;
    for (qsizetype k = 0; k < champs.size(); k += largeur) {
        QStringList ligne = champs.mid(k, largeur);
        while (ligne.size() < largeur)
            ligne << QString();
        l << ligne;
    }
    return l;
}

// Les lignes de `b` que `a` tient telles quelles, dans l'ordre (la plus longue suite commune) :
// pour chaque ligne de `b`, son indice dans `a`, −1 sans elle.
std::vector<qsizetype> Appariées(const Lignes& b, const Lignes& a)
{
    const std::size_t n = std::size_t(b.size()), m = std::size_t(a.size());
    std::vector<std::vector<int>> l(n + 1, std::vector<int>(m + 1, 0));
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            l[i][j] = b[qsizetype(i)] == a[qsizetype(j)] ? l[i + 1][j + 1] + 1 : std::max(l[i + 1][j], l[i][j + 1]);
    std::vector<qsizetype> paire(n, -1);
    for (std::size_t i = 0, j = 0; i < n && j < m;) {
        if (b[qsizetype(i)] == a[qsizetype(j)]) {
            paire[i++] = qsizetype(j++);
        } else if (l[i + 1][j] >= l[i][j + 1]) {
            ++i;
        } else {
            ++j;
        }
    }
    return paire;
}

// --- L'accord ------------------------------------------------------------------------------

class Accord {
public:
    Accord(const EnregistrementsPartagés& base, const EnregistrementsPartagés& ici,
           const EnregistrementsPartagés& fichier, const RéponseConflit& réponse, const RèglesFusion& règles,
           QList<ConflitPartagé>& conflits)
        : m_base(base), m_ici(SousLesClésDeLaBase(base, ici, &m_nomsIci)),
          m_fichier(SousLesClésDeLaBase(base, fichier, &m_nomsFichier)), m_vb(Repérée(base)), m_vi(Repérée(m_ici)),
          m_vf(Repérée(m_fichier)), m_réponse(réponse), m_règles(règles), m_conflits(conflits)
    {
    }

    const Version& versionIci() const { return m_vi; }
    const Version& versionFichier() const { return m_vf; }
    bool dansLaBase(const Repère& r) const { return m_vb.indices.contains(r); }

    // L'enregistrement gardé sous le repère `r`, s'il en reste un, sous son nom.
    std::optional<EnregistrementPartagé> décide(const Repère& r)
    {
        std::optional<EnregistrementPartagé> e = décideChamps(r);
        if (e)
            e->clé = nom(r, *e);
        return e;
    }

private:
    // Le nom que la personne d'ici connaît.
    QString nomIci(const Repère& r) const { return m_nomsIci.value(r, r.clé); }

    std::optional<EnregistrementPartagé> décideChamps(const Repère& r)
    {
        const EnregistrementPartagé* b = Trouve(m_base, m_vb, r);
        const EnregistrementPartagé* i = Trouve(m_ici, m_vi, r);
        const EnregistrementPartagé* f = Trouve(m_fichier, m_vf, r);
        if (i && f) {
            if (i->champs == f->champs)
                return *i;
            if (!b)
                return crééDesDeuxCôtés(r, *i, *f);
            EnregistrementPartagé e{r.clé, fusionneChamps(r, *b, *i, *f)};
            if (m_règles.recalcule && e.champs != i->champs && e.champs != f->champs)
                e = m_règles.recalcule(e);
            return e;
        }
        if (!b)
            return i ? std::optional(*i) : f ? std::optional(*f) : std::nullopt;
        if (i) { // supprimé ailleurs
            if (i->champs == b->champs && !m_nomsIci.contains(r))
                return std::nullopt;
            ConflitPartagé c;
            c.genre = ConflitPartagé::Genre::ChangéIciSuppriméAilleurs;
            c.clé = nomIci(r);
            c.rang = r.rang;
            c.enregistrementIci = i->champs;
            return demande(c, true) ? std::optional(*i) : std::nullopt;
        }
        if (f) { // supprimé ici
            if (f->champs == b->champs && !m_nomsFichier.contains(r))
                return std::nullopt;
            ConflitPartagé c;
            c.genre = ConflitPartagé::Genre::SuppriméIciChangéAilleurs;
            c.clé = r.clé;
            c.rang = r.rang;
            c.enregistrementAilleurs = f->champs;
            return demande(c, false) ? std::nullopt : std::optional(*f);
        }
        return std::nullopt;
    }

    // Le nom de l'enregistrement gardé : celui que lui a donné le côté qui l'a renommé ; les
    // deux l'ayant renommé autrement, celui que la réponse garde. Changé ici et renommé
    // ailleurs, la personne d'ici l'apprend.
    QString nom(const Repère& r, const EnregistrementPartagé& gardé)
    {
        const auto ici = m_nomsIci.constFind(r);
        const auto ailleurs = m_nomsFichier.constFind(r);
        if (ici != m_nomsIci.cend() && ailleurs != m_nomsFichier.cend() && *ici != *ailleurs) {
            // Un fichier dont la clé est aussi un champ (la désignation d'une ligne) : le champ a
            // déjà été demandé, et le nom gardé est celui qu'il tient.
            if (const EnregistrementPartagé* b = Trouve(m_base, m_vb, r)) {
                const qsizetype k = b->champs.indexOf(r.clé);
                if (k >= 0 && (Champ(gardé.champs, k) == *ici || Champ(gardé.champs, k) == *ailleurs))
                    return gardé.champs[k];
            }
            ConflitPartagé c;
            c.genre = ConflitPartagé::Genre::MêmeChamp;
            c.clé = r.clé;
            c.rang = r.rang;
            c.champ = ConflitPartagé::ChampNom;
            c.avant = r.clé;
            c.ici = *ici;
            c.ailleurs = *ailleurs;
            c.écarts = {ÉcartChamp{c.champ, c.avant, c.ici, c.ailleurs}};
            c.enregistrementIci = gardé.champs;
            c.enregistrementAilleurs = gardé.champs;
            return demande(c, true) ? *ici : *ailleurs;
        }
        if (ici != m_nomsIci.cend())
            return *ici;
        if (ailleurs != m_nomsFichier.cend()) {
            const EnregistrementPartagé* b = Trouve(m_base, m_vb, r);
            const EnregistrementPartagé* i = Trouve(m_ici, m_vi, r);
            if (b && i && i->champs != b->champs) {
                ConflitPartagé c;
                c.genre = ConflitPartagé::Genre::RenomméAilleurs;
                c.clé = r.clé;
                c.rang = r.rang;
                c.nouveauNom = *ailleurs;
                c.enregistrementIci = i->champs;
                demande(c, true);
            }
            return *ailleurs;
        }
        return r.clé;
    }

    bool demande(const ConflitPartagé& c, bool parDéfaut)
    {
        m_conflits << c;
        return m_réponse ? m_réponse(c) : parDéfaut;
    }

    bool calculé(const QStringList& champs, int k) const { return m_règles.calculé && m_règles.calculé(champs, k); }

    // Les champs d'un enregistrement créé des deux côtés sous la même clé : pris entiers d'un
    // côté, jamais mêlés, après une question qui nomme chaque valeur qui diffère.
    EnregistrementPartagé crééDesDeuxCôtés(const Repère& r, const EnregistrementPartagé& i,
                                          const EnregistrementPartagé& f)
    {
        QList<ÉcartChamp> écarts;
        const qsizetype n = std::max(i.champs.size(), f.champs.size());
        for (qsizetype k = 0; k < n; ++k) {
            const QString ik = Champ(i.champs, k), fk = Champ(f.champs, k);
            if (ik == fk)
                continue;
            // Une même valeur répétée sur une ligne (une cellule fusionnée) n'est nommée qu'une fois.
            const int largeur = m_règles.largeurLigne;
            const bool déjà = largeur > 0 && std::any_of(écarts.cbegin(), écarts.cend(), [&](const ÉcartChamp& e) {
                return e.champ / largeur == int(k) / largeur && e.ici == ik && e.ailleurs == fk;
            });
            if (!déjà)
                écarts << ÉcartChamp{int(k), QString(), ik, fk};
        }
        if (écarts.isEmpty())
            return i;
        return demandeEnsemble(r, écarts, i.champs, f.champs, true) ? i : f;
    }

    // Une question pour plusieurs valeurs prises ensemble : vrai garde celles d'ici.
    bool demandeEnsemble(const Repère& r, const QList<ÉcartChamp>& écarts, const QStringList& ici,
                         const QStringList& ailleurs, bool créé)
    {
        ConflitPartagé c;
        c.genre = ConflitPartagé::Genre::MêmeChamp;
        c.clé = nomIci(r);
        c.rang = r.rang;
        c.champ = écarts.first().champ;
        c.avant = écarts.first().avant;
        c.ici = écarts.first().ici;
        c.ailleurs = écarts.first().ailleurs;
        c.écarts = écarts;
        c.enregistrementIci = ici;
        c.enregistrementAilleurs = ailleurs;
        c.créé = créé;
        return demande(c, true);
    }

    // Une cellule des trois versions, et son indice parmi les champs d'ici (ou du fichier,
    // quand ici ne la tient pas) pour la nommer.
    struct Cellule {
        QString b, i, f;
        int champ = 0;
    };

    // Les cellules accordées une à une, les groupes ensemble.
    QStringList fusionneCellules(const Repère& r, const QList<Cellule>& cellules, const QStringList& ici,
                                 const QStringList& ailleurs)
    {
        const qsizetype n = cellules.size();
        QStringList e(n);
        QList<bool> faite(n, false);
        if (m_règles.groupe) {
            QMap<int, QList<qsizetype>> groupes;
            for (qsizetype k = 0; k < n; ++k) {
                const int g = m_règles.groupe(ici.isEmpty() ? ailleurs : ici, cellules[k].champ);
                if (g >= 0)
                    groupes[g] << k;
            }
            for (const QList<qsizetype>& membres : std::as_const(groupes)) {
                bool changéIci = false, changéAilleurs = false, pareils = true;
                for (const qsizetype k : membres) {
                    changéIci |= cellules[k].i != cellules[k].b;
                    changéAilleurs |= cellules[k].f != cellules[k].b;
                    pareils &= cellules[k].i == cellules[k].f;
                }
                if (!changéIci || !changéAilleurs || pareils)
                    continue;
                QList<ÉcartChamp> écarts;
                for (const qsizetype k : membres)
                    if (cellules[k].i != cellules[k].f && !calculé(ici, cellules[k].champ))
                        écarts << ÉcartChamp{cellules[k].champ, cellules[k].b, cellules[k].i, cellules[k].f};
                const bool garde = écarts.isEmpty() || demandeEnsemble(r, écarts, ici, ailleurs, false);
                for (const qsizetype k : membres) {
                    e[k] = garde ? cellules[k].i : cellules[k].f;
                    faite[k] = true;
                }
            }
        }
        for (qsizetype k = 0; k < n; ++k) {
            if (faite[k])
                continue;
            const Cellule& c = cellules[k];
            if (c.i == c.b)
                e[k] = c.f;
            else if (c.f == c.b || c.f == c.i || calculé(ici, c.champ))
                e[k] = c.i;
            else {
                ConflitPartagé q;
                q.genre = ConflitPartagé::Genre::MêmeChamp;
                q.clé = nomIci(r);
                q.rang = r.rang;
                q.champ = c.champ;
                q.avant = c.b;
                q.ici = c.i;
                q.ailleurs = c.f;
                q.écarts = {ÉcartChamp{c.champ, c.b, c.i, c.f}};
                q.enregistrementIci = ici;
                q.enregistrementAilleurs = ailleurs;
                e[k] = demande(q, true) ? c.i : c.f;
            }
        }
        return e;
    }

    QStringList fusionneChamps(const Repère& r, const EnregistrementPartagé& b, const EnregistrementPartagé& i,
                               const EnregistrementPartagé& f)
    {
        const int largeur = m_règles.largeurLigne;
        if (largeur > 0) {
            const Lignes lb = EnLignes(b.champs, largeur), li = EnLignes(i.champs, largeur),
                         lf = EnLignes(f.champs, largeur);
            if (lb.size() != li.size() || lb.size() != lf.size())
                return fusionneLignes(r, lb, li, lf, i.champs, f.champs);
        }
        const qsizetype n = std::max({b.champs.size(), i.champs.size(), f.champs.size()});
        QList<Cellule> cellules;
        cellules.reserve(n);
        for (qsizetype k = 0; k < n; ++k)
            cellules << Cellule{Champ(b.champs, k), Champ(i.champs, k), Champ(f.champs, k), int(k)};
        QStringList e = fusionneCellules(r, cellules, i.champs, f.champs);
        // La longueur : celle du côté qui l'a changée ; les champs vides en trop partent.
        qsizetype longueur = f.champs.size();
        if (i.champs.size() != b.champs.size())
            longueur = f.champs.size() == b.champs.size() ? i.champs.size() : std::max(i.champs.size(), f.champs.size());
        while (e.size() > longueur && e.last().isEmpty())
            e.removeLast();
        return e;
    }

    // Les lignes d'un enregistrement dont un côté au moins a changé le nombre de lignes, comme
    // on fusionne trois versions d'un texte : chaque côté remplace des suites de lignes de la
    // base (ce que la plus longue suite commune ne lui apparie pas) ; une suite que seul un côté
    // a changée est prise de lui ; des suites que les deux ont changées et qui se recouvrent
    // s'accordent cellule par cellule quand elles ont autant de lignes des trois côtés, sinon se
    // prennent entières d'un côté, après une question qui nomme chaque valeur qui diffère. Une
    // ligne insérée devant une ligne que l'autre a changée ne la recouvre pas : les deux restent.
    QStringList fusionneLignes(const Repère& r, const Lignes& lb, const Lignes& li, const Lignes& lf,
                               const QStringList& ici, const QStringList& ailleurs)
    {
        const int largeur = m_règles.largeurLigne;
        const qsizetype n = lb.size();
        struct Changement {
            qsizetype b0, b1, s0, s1; // lignes [b0, b1) de la base remplacées par [s0, s1) du côté
            bool ici;
        };
        // Les changements d'un côté, et où chaque limite k de la base (devant sa ligne k) tombe
        // dans ce côté : avant et après les lignes que ce côté y a seulement insérées.
        struct Limites {
            std::vector<qsizetype> avant, après;
        };
        const auto changements = [n](const Lignes& base, const Lignes& côté, bool ici, QList<Changement>& tous) {
            const std::vector<qsizetype> paire = Appariées(base, côté);
            Limites l{std::vector<qsizetype>(std::size_t(n + 1), -1), std::vector<qsizetype>(std::size_t(n + 1), -1)};
            qsizetype k = 0, s = 0;
            for (;;) {
                const std::size_t u = std::size_t(k);
                l.avant[u] = s;
                const qsizetype suivante = k == n ? côté.size() : paire[u];
                if (suivante > s) { // des lignes seulement insérées devant la ligne k
                    tous << Changement{k, k, s, suivante, ici};
                    s = suivante;
                }
                l.après[u] = s;
                if (k == n)
                    break;
                if (paire[u] == s) {
                    ++k;
                    ++s;
                    continue;
                }
                // Des lignes de la base sans paire, remplacées par celles du côté qui viennent
                // avant la prochaine paire.
                qsizetype b1 = k;
                while (b1 < n && paire[std::size_t(b1)] < 0)
                    ++b1;
                const qsizetype s1 = b1 < n ? paire[std::size_t(b1)] : côté.size();
                tous << Changement{k, b1, s, s1, ici};
                k = b1;
                s = s1;
            }
            return l;
        };
        QList<Changement> tous;
        const Limites limIci = changements(lb, li, true, tous);
        const Limites limFichier = changements(lb, lf, false, tous);
        std::sort(tous.begin(), tous.end(), [](const Changement& a, const Changement& b) {
            return a.b0 != b.b0 ? a.b0 < b.b0 : a.b1 < b.b1;
        });
        const auto recouvre = [](qsizetype a0, qsizetype a1, qsizetype b0, qsizetype b1) {
            if (std::max(a0, b0) < std::min(a1, b1))
                return true;
            if (a0 == a1 && b0 == b1)
                return a0 == b0;
            if (a0 == a1)
                return b0 < a0 && a0 < b1;
            if (b0 == b1)
                return a0 < b0 && b0 < a1;
            return false;
        };

        struct Partie {
            qsizetype b0, b1;
            bool ici = false, fichier = false;
        };
        QList<Partie> parties;
        for (const Changement& c : tous) {
            if (!parties.isEmpty() && recouvre(parties.last().b0, parties.last().b1, c.b0, c.b1)) {
                Partie& p = parties.last();
                p.b0 = std::min(p.b0, c.b0);
                p.b1 = std::max(p.b1, c.b1);
            } else {
                parties << Partie{c.b0, c.b1};
            }
            (c.ici ? parties.last().ici : parties.last().fichier) = true;
        }

        QStringList e;
        const auto ajoute = [&e](const Lignes& lignes) {
            for (const QStringList& l : lignes)
                e << l;
        };
        qsizetype k = 0;
        for (const Partie& p : parties) {
            ajoute(lb.mid(k, p.b0 - k));
            // Ce que chaque côté tient pour ces lignes de la base : ses lignes insérées devant la
            // première n'en sont pas (une partie à elles), sauf pour une partie d'insertions.
            const auto région = [&p](const Limites& l) {
                const std::size_t a = std::size_t(p.b0), b = std::size_t(p.b1);
                return p.b0 == p.b1 ? std::pair(l.avant[a], l.après[a]) : std::pair(l.après[a], l.avant[b]);
            };
            const auto [i0, i1] = région(limIci);
            const auto [f0, f1] = région(limFichier);
            const Lignes b = lb.mid(p.b0, p.b1 - p.b0), i = li.mid(i0, i1 - i0), f = lf.mid(f0, f1 - f0);
            k = p.b1;
            if (!p.fichier || i == f) {
                ajoute(i);
            } else if (!p.ici) {
                ajoute(f);
            } else if (b.size() == i.size() && b.size() == f.size()) {
                QList<Cellule> cellules;
                for (qsizetype l = 0; l < b.size(); ++l)
                    for (int c = 0; c < largeur; ++c)
                        cellules << Cellule{b[l][c], i[l][c], f[l][c], int((i0 + l) * largeur + c)};
                e << fusionneCellules(r, cellules, ici, ailleurs);
            } else {
                QList<ÉcartChamp> écarts;
                for (qsizetype l = 0; l < std::max(i.size(), f.size()); ++l)
                    for (int c = 0; c < largeur; ++c) {
                        const QString ic = i.value(l).value(c), fc = f.value(l).value(c);
                        const bool dansIci = l < i.size();
                        const int champ = int(((dansIci ? i0 : f0) + l) * largeur + c);
                        if (ic != fc && !calculé(dansIci ? ici : ailleurs, champ))
                            écarts << ÉcartChamp{champ, b.value(l).value(c), ic, fc};
                    }
                ajoute(écarts.isEmpty() || demandeEnsemble(r, écarts, ici, ailleurs, false) ? i : f);
            }
        }
        ajoute(lb.mid(k));
        return e;
    }

    const EnregistrementsPartagés& m_base;
    QHash<Repère, QString> m_nomsIci, m_nomsFichier; // les nouveaux noms, sous le repère de la base
    const EnregistrementsPartagés m_ici;
    const EnregistrementsPartagés m_fichier;
    Version m_vb, m_vi, m_vf;
    const RéponseConflit& m_réponse;
    const RèglesFusion& m_règles;
    QList<ConflitPartagé>& m_conflits;
};

} // namespace

FusionPartagée FusionnePartagé(const EnregistrementsPartagés& base, const EnregistrementsPartagés& ici,
                               const EnregistrementsPartagés& fichier, const RéponseConflit& réponse,
                               const RèglesFusion& règles)
{
    FusionPartagée r;
    r.changéIci = ici != base;
    r.changéAilleurs = fichier != base;
    if (!r.changéAilleurs) {
        r.enregistrements = ici;
        return r;
    }
    if (!r.changéIci) {
        r.enregistrements = fichier;
        return r;
    }

    Accord accord(base, ici, fichier, réponse, règles, r.conflits);
    const Version& vi = accord.versionIci();
    const Version& vf = accord.versionFichier();

    // Les enregistrements du fichier, dans son ordre.
    QList<std::optional<EnregistrementPartagé>> duFichier;
    duFichier.reserve(fichier.size());
    for (const Repère& rep : vf.repères)
        duFichier << accord.décide(rep);

    // Ceux que seul `ici` tient, chacun après celui qui le précède dans `ici` et que le
    // résultat garde (−1 : en tête).
    QHash<qsizetype, EnregistrementsPartagés> après;
    qsizetype précédent = -1;
    for (const Repère& rep : vi.repères) {
        if (const auto it = vf.indices.constFind(rep); it != vf.indices.cend()) {
            if (duFichier[*it])
                précédent = *it;
            continue;
        }
        if (std::optional<EnregistrementPartagé> e = accord.décide(rep))
            après[précédent] << *e;
    }
    // Ceux de la base qu'aucun des deux ne tient plus : rien à garder, rien à demander.

    // Ceux qu'un autre programme a ajoutés juste après le même précédent passent avant : deux
    // ajouts au bout restent dans l'ordre où ils ont été écrits.
    r.enregistrements.reserve(fichier.size() + ici.size());
    r.enregistrements << après.value(-1);
    EnregistrementsPartagés enAttente;
    for (qsizetype k = 0; k < duFichier.size(); ++k) {
        if (accord.dansLaBase(vf.repères[k])) {
            r.enregistrements << enAttente;
            enAttente.clear();
        }
        if (duFichier[k])
            r.enregistrements << *duFichier[k];
        if (const auto it = après.constFind(k); it != après.cend())
            enAttente << *it;
    }
    r.enregistrements << enAttente;
    return r;
}
