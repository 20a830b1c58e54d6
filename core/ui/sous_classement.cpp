#include "core/ui/sous_classement.h"

#include <QObject>

#include <algorithm>

namespace {

// Un abonnement posé sur une fenêtre.
struct Crochet {
    SubclassState* état = nullptr;
    ISubclasser* abonné = nullptr;
    QList<QEvent::Type> types; // vide : tous
    std::shared_ptr<bool> actif;

    bool reçoit(QEvent::Type t) const { return *actif && (types.isEmpty() || types.contains(t)); }
};

} // namespace

// Le filtre posé sur une fenêtre accrochée (un enfant de la fenêtre, détruit avec
// elle) : il tient la pile de ses abonnements et distribue chaque événement.
class RelaisSousClassement : public QObject {
public:
    explicit RelaisSousClassement(QObject* fenêtre) : QObject(fenêtre) { fenêtre->installEventFilter(this); }

    static RelaisSousClassement* de(QObject* fenêtre)
    {
        for (QObject* enfant : fenêtre->children())
            if (auto* relais = dynamic_cast<RelaisSousClassement*>(enfant))
                return relais;
        return nullptr;
    }

    void ajoute(const Crochet& c) { m_crochets << c; }

    void retire(const SubclassState* état)
    {
        m_crochets.removeIf([état](const Crochet& c) { return c.état == état; });
        if (m_crochets.isEmpty() && m_distributions.isEmpty())
            ferme(true);
    }

    // Suite de la distribution pour l'abonnement `état` : ce qui était accroché avant lui.
    bool suite(const SubclassState* état, QEvent* e, bool* trouvée)
    {
        *trouvée = false;
        for (auto it = m_distributions.rbegin(); it != m_distributions.rend(); ++it) {
            Distribution* d = *it;
            if (d->événement != e)
                continue;
            for (qsizetype i = d->crochets.size() - 1; i >= 0; --i) {
                if (d->crochets[i].état == état) {
                    *trouvée = true;
                    return niveau(*d, i - 1);
                }
            }
        }
        return false;
    }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (objet != parent())
            return false;
        const QEvent::Type type = e->type();
        if (std::none_of(m_crochets.cbegin(), m_crochets.cend(), [type](const Crochet& c) { return c.reçoit(type); }))
            return false;
        // Les abonnements de l'instant : un abonné qui se décroche pendant la
        // distribution est sauté, jamais rappelé.
        Distribution d{e, m_crochets, false};
        m_distributions << &d;
        const bool résultat = niveau(d, d.crochets.size() - 1);
        m_distributions.removeLast();
        if (m_crochets.isEmpty() && m_distributions.isEmpty())
            ferme(false); // on est dans le filtre : destruction différée
        return d.fenêtreServie || résultat;
    }

private:
    struct Distribution {
        QEvent* événement;
        QList<Crochet> crochets;
        bool fenêtreServie;
    };

    // Distribue à partir de l'abonnement d'indice `i`, en descendant vers la fenêtre.
    bool niveau(Distribution& d, qsizetype i)
    {
        const QEvent::Type type = d.événement->type();
        for (; i >= 0; --i) {
            const Crochet& c = d.crochets[i];
            if (c.reçoit(type))
                return c.abonné->WindowProc(parent(), d.événement);
        }
        // Le travail normal de la fenêtre, une seule fois par événement.
        if (d.fenêtreServie)
            return false;
        d.fenêtreServie = true;
        return static_cast<QObject*>(parent())->event(d.événement);
    }

    // Plus d'abonnement : le relais quitte la fenêtre (un nouvel abonnement en posera un
    // autre) et disparaît.
    void ferme(bool immédiat)
    {
        parent()->removeEventFilter(this);
        setParent(nullptr);
        if (immédiat)
            delete this;
        else
            deleteLater();
    }

    QList<Crochet> m_crochets;
    QList<Distribution*> m_distributions;
};

bool ISubclasser::WindowProc(QObject*, QEvent*)
{
    return false;
}

SubclassState::~SubclassState()
{
    UnSubclass(*this);
}

QObject* SubclassState::fenêtre() const
{
    return m_relais ? m_fenêtre.data() : nullptr;
}

bool SubclassState::accroché() const
{
    return !m_relais.isNull();
}

void Subclass(SubclassState& état, ISubclasser& abonné, QObject* fenêtre, const QList<QEvent::Type>& types)
{
    UnSubclass(état);
    état.m_fenêtre = fenêtre;
    if (!fenêtre)
        return;
    RelaisSousClassement* relais = RelaisSousClassement::de(fenêtre);
    if (!relais)
        relais = new RelaisSousClassement(fenêtre);
    état.m_actif = std::make_shared<bool>(true);
    relais->ajoute(Crochet{&état, &abonné, types, état.m_actif});
    état.m_relais = relais;
}

void UnSubclass(SubclassState& état)
{
    if (état.m_actif)
        *état.m_actif = false;
    état.m_actif.reset();
    if (auto* relais = static_cast<RelaisSousClassement*>(état.m_relais.data()))
        relais->retire(&état);
    état.m_relais.clear();
}

bool CallOldWindowProc(SubclassState& état, QObject* fenêtre, QEvent* événement)
{
    if (auto* relais = static_cast<RelaisSousClassement*>(état.m_relais.data())) {
        bool trouvée = false;
        const bool résultat = relais->suite(&état, événement, &trouvée);
        if (trouvée)
            return résultat;
        // Hors de la distribution de cet événement : la fenêtre le traite tout de suite.
        QObject* cible = état.m_fenêtre ? état.m_fenêtre.data() : fenêtre;
        return cible ? cible->event(événement) : false;
    }
    // Rien d'accroché : le traitement par défaut d'un objet.
    return fenêtre ? fenêtre->QObject::event(événement) : false;
}
