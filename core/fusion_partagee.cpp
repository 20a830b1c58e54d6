#include "core/fusion_partagee.h"

#include <QHash>

#include <algorithm>
#include <optional>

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

class Accord {
public:
    Accord(const EnregistrementsPartagés& base, const EnregistrementsPartagés& ici,
           const EnregistrementsPartagés& fichier, const RéponseConflit& réponse, QList<ConflitPartagé>& conflits)
        : m_base(base), m_ici(ici), m_fichier(fichier), m_vb(Repérée(base)), m_vi(Repérée(ici)),
          m_vf(Repérée(fichier)), m_réponse(réponse), m_conflits(conflits)
    {
    }

    const Version& versionIci() const { return m_vi; }
    const Version& versionFichier() const { return m_vf; }
    bool dansLaBase(const Repère& r) const { return m_vb.indices.contains(r); }

    // L'enregistrement gardé sous le repère `r`, s'il en reste un.
    std::optional<EnregistrementPartagé> décide(const Repère& r)
    {
        const EnregistrementPartagé* b = Trouve(m_base, m_vb, r);
        const EnregistrementPartagé* i = Trouve(m_ici, m_vi, r);
        const EnregistrementPartagé* f = Trouve(m_fichier, m_vf, r);
        if (i && f) {
            if (i->champs == f->champs)
                return *i;
            return fusionneChamps(r, b ? *b : EnregistrementPartagé{r.clé, {}}, *i, *f, !b);
        }
        if (!b)
            return i ? std::optional(*i) : f ? std::optional(*f) : std::nullopt;
        if (i) { // supprimé ailleurs
            if (i->champs == b->champs)
                return std::nullopt;
            ConflitPartagé c;
            c.genre = ConflitPartagé::Genre::ChangéIciSuppriméAilleurs;
            c.clé = r.clé;
            c.rang = r.rang;
            c.enregistrementIci = i->champs;
            return demande(c, true) ? std::optional(*i) : std::nullopt;
        }
        if (f) { // supprimé ici
            if (f->champs == b->champs)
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

private:
    bool demande(const ConflitPartagé& c, bool parDéfaut)
    {
        m_conflits << c;
        return m_réponse ? m_réponse(c) : parDéfaut;
    }

    EnregistrementPartagé fusionneChamps(const Repère& r, const EnregistrementPartagé& b,
                                         const EnregistrementPartagé& i, const EnregistrementPartagé& f, bool créé)
    {
        const qsizetype n = std::max({b.champs.size(), i.champs.size(), f.champs.size()});
        EnregistrementPartagé e{r.clé, {}};
        e.champs.reserve(n);
        for (qsizetype k = 0; k < n; ++k) {
            const QString bk = Champ(b.champs, k);
            const QString ik = Champ(i.champs, k);
            const QString fk = Champ(f.champs, k);
            if (ik == bk)
                e.champs << fk;
            else if (fk == bk || fk == ik)
                e.champs << ik;
            else {
                ConflitPartagé c;
                c.genre = ConflitPartagé::Genre::MêmeChamp;
                c.clé = r.clé;
                c.rang = r.rang;
                c.champ = int(k);
                c.avant = bk;
                c.ici = ik;
                c.ailleurs = fk;
                c.enregistrementIci = i.champs;
                c.enregistrementAilleurs = f.champs;
                c.créé = créé;
                e.champs << (demande(c, true) ? ik : fk);
            }
        }
        // La longueur : celle du côté qui l'a changée ; les champs vides en trop partent.
        qsizetype longueur = f.champs.size();
        if (i.champs.size() != b.champs.size())
            longueur = f.champs.size() == b.champs.size() ? i.champs.size() : std::max(i.champs.size(), f.champs.size());
        while (e.champs.size() > longueur && e.champs.last().isEmpty())
            e.champs.removeLast();
        return e;
    }

    const EnregistrementsPartagés& m_base;
    const EnregistrementsPartagés& m_ici;
    const EnregistrementsPartagés& m_fichier;
    Version m_vb, m_vi, m_vf;
    const RéponseConflit& m_réponse;
    QList<ConflitPartagé>& m_conflits;
};

} // namespace

FusionPartagée FusionnePartagé(const EnregistrementsPartagés& base, const EnregistrementsPartagés& ici,
                               const EnregistrementsPartagés& fichier, const RéponseConflit& réponse)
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

    Accord accord(base, ici, fichier, réponse, r.conflits);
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
