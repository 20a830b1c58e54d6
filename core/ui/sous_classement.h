#pragma once
// Abonnement d'une fenêtre (l'abonné) aux événements d'une autre, une grille le plus
// souvent : l'abonné les reçoit avant elle, les traite comme il l'entend et peut
// laisser la fenêtre faire son travail normal. C'est ainsi que les fenêtres font
// défiler leurs grandes grilles à la molette.
//
// Bâti sur un filtre d'événements : rien n'est remplacé dans la fenêtre accrochée, et
// une fois l'abonnement retiré elle se comporte exactement comme avant.
//
// Distribution d'un événement de la fenêtre accrochée :
// - la liste des types est vide, ou elle contient le type de l'événement : l'abonné le
//   reçoit par `WindowProc`. S'il rend vrai, l'événement est traité et la fenêtre ne le
//   reçoit pas ; s'il rend faux, la fenêtre le reçoit ensuite comme d'habitude. Dans
//   les deux cas, s'il a déjà fait passer l'événement par `CallOldWindowProc`, la
//   fenêtre ne le reçoit pas une seconde fois ;
// - sinon l'événement va directement à ce qui était accroché avant (un abonnement plus
//   ancien, puis la fenêtre), sans passer par l'abonné.
// Plusieurs abonnements sur une fenêtre s'empilent : le dernier reçoit en premier, et
// son `CallOldWindowProc` passe l'événement aux précédents.

#include <QEvent>
#include <QList>
#include <QPointer>

#include <memory>

class QObject;

// L'abonné : une fenêtre qui veut recevoir les événements d'une autre.
class ISubclasser {
public:
    virtual ~ISubclasser() = default;
    // Un événement de la fenêtre accrochée. Vrai : l'événement est traité ; faux : la
    // fenêtre fait ensuite son travail normal.
    virtual bool WindowProc(QObject* fenêtre, QEvent* événement);
};

class SubclassState;

// Accroche `fenêtre` pour `abonné`, pour les types d'événements `types` (vide : tous).
// Un état déjà accroché est d'abord décroché.
void Subclass(SubclassState& état, ISubclasser& abonné, QObject* fenêtre, const QList<QEvent::Type>& types = {});

// Décroche ; sans effet sur un état qui n'est pas accroché (deux appels sont sans danger).
void UnSubclass(SubclassState& état);

// Fait faire à la fenêtre son travail normal pour l'événement que l'abonné est en train
// de recevoir, tout de suite, et rend ce qu'elle en dit. Sur un état qui n'est pas
// accroché : le traitement par défaut d'un objet, sans celui propre à la fenêtre.
bool CallOldWindowProc(SubclassState& état, QObject* fenêtre, QEvent* événement);

// L'état d'un abonnement, membre de l'abonné. Sa destruction retire l'abonnement : un
// abonné détruit ne reçoit plus rien, même s'il a oublié `UnSubclass`.
class SubclassState {
public:
    SubclassState() = default;
    ~SubclassState();
    SubclassState(const SubclassState&) = delete;
    SubclassState& operator=(const SubclassState&) = delete;

    // La fenêtre accrochée (nul quand rien n'est accroché ou qu'elle a disparu).
    QObject* fenêtre() const;
    bool accroché() const;

private:
    friend void Subclass(SubclassState&, ISubclasser&, QObject*, const QList<QEvent::Type>&);
    friend void UnSubclass(SubclassState&);
    friend bool CallOldWindowProc(SubclassState&, QObject*, QEvent*);
    QPointer<QObject> m_fenêtre;
    QPointer<QObject> m_relais; // le relais posé sur la fenêtre
    std::shared_ptr<bool> m_actif;
};
