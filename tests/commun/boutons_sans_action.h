#pragma once
// Les boutons montrés qui ne font rien : un bouton visible et actif dont aucun signal n'est
// relié (ni clic, ni pression, ni relâchement, ni bascule), sans action ni menu, ni groupe
// de boutons qui le relaie. Une case à cocher ou une option garde un choix : elle n'est pas
// comptée ; un bouton grisé ne promet rien. Chaque bouton trouvé est nommé comme le
// détecteur des textes coupés le nomme.

#include "commun/textes_coupes.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QMetaMethod>
#include <QRadioButton>
#include <QStringList>
#include <QToolButton>
#include <QWidget>

// Un signal relié : `isSignalConnected` est protégé, son adresse se prend par une classe
// dérivée, puis s'applique à l'objet examiné.
struct SignalRelié : QObject {
    static bool de(const QObject& objet, const QMetaMethod& signal)
    {
        return (objet.*(&SignalRelié::isSignalConnected))(signal);
    }
};

inline bool BoutonRelié(QAbstractButton& b)
{
    if (b.group() != nullptr)
        return true;
    if (auto* outil = qobject_cast<QToolButton*>(&b); outil && (outil->defaultAction() || outil->menu()))
        return true;
    // Un bouton d'outil relie lui-même sa pression et son relâchement (pour son menu) : seuls
    // son clic et sa bascule disent qu'on l'a relié.
    QList<QMetaMethod> signaux = {QMetaMethod::fromSignal(&QAbstractButton::clicked),
                                  QMetaMethod::fromSignal(&QAbstractButton::toggled)};
    if (!qobject_cast<QToolButton*>(&b))
        signaux << QMetaMethod::fromSignal(&QAbstractButton::pressed)
                << QMetaMethod::fromSignal(&QAbstractButton::released);
    for (const QMetaMethod& signal : signaux) {
        if (SignalRelié::de(b, signal))
            return true;
    }
    return false;
}

inline QStringList BoutonsSansAction(QWidget& fenêtre)
{
    QStringList inertes;
    for (QAbstractButton* b : fenêtre.findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(&fenêtre) || !b->isEnabled() || b->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b))
            continue;
        if (!BoutonRelié(*b))
            inertes << textes_coupes::nomContrôle(b, &fenêtre);
    }
    return inertes;
}
