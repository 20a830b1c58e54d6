#pragma once
// Ce qu'une personne ne peut pas atteindre dans une fenêtre, sur l'écran où elle s'ouvre :
// la fenêtre elle-même quand son cadre (barre de titre, case de fermeture, bords) sort de
// la zone utile de l'écran, et chaque contrôle montré (bouton, case, option, barre de
// défilement, boîte, liste, onglets, grille, zone de texte) qui n'est pas tout entier
// visible : coupé par le bord d'un cadre ou de la fenêtre, ou hors de l'écran. Un contrôle
// dans le contenu d'une zone qui défile est atteint par sa barre : c'est la zone qui doit
// alors être tout entière visible, sa barre comprise.

#include "commun/textes_coupes.h"

#include "core/ui/vue_grille.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScreen>
#include <QSet>
#include <QStringList>
#include <QTabBar>
#include <QWidget>

namespace controles_a_portee {

// Un contrôle qu'on manie à la souris.
inline bool SeManie(const QWidget* w)
{
    const QWidget* parent = w->parentWidget();
    if (qobject_cast<const QLineEdit*>(w))
        return !qobject_cast<const QComboBox*>(parent) && !qobject_cast<const QAbstractSpinBox*>(parent);
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractSlider*>(w)
        || qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
        || qobject_cast<const QTabBar*>(w) || qobject_cast<const QAbstractScrollArea*>(w)
        || qobject_cast<const VueGrille*>(w);
}

// Ce que la souris doit atteindre pour atteindre le contrôle : le contrôle, ou, quand il
// est dans le contenu d'une zone qui défile, la plus extérieure de ces zones.
inline const QWidget* CeQuiSAtteint(const QWidget* contrôle, const QWidget* fenêtre)
{
    const QWidget* cible = contrôle;
    for (const QWidget* p = contrôle; p && p != fenêtre; p = p->parentWidget()) {
        const auto* zone = qobject_cast<const QAbstractScrollArea*>(p->parentWidget());
        if (zone && zone->viewport() == p)
            cible = zone;
    }
    return cible;
}

} // namespace controles_a_portee

// Ce que la personne ne peut pas atteindre dans la fenêtre montrée, une ligne par fenêtre
// ou contrôle ; vide quand tout est à sa portée.
inline QStringList HorsDePortée(QWidget& fenêtre)
{
    using namespace controles_a_portee;
    QStringList hors;
    for (const TexteCoupé& t : FenêtreHorsDeLÉcran(&fenêtre))
        hors << TexteTexteCoupé(t);
    const QRect zone = fenêtre.screen()->availableGeometry();
    QSet<const QWidget*> vus;
    for (const QWidget* c : fenêtre.findChildren<QWidget*>()) {
        if (c->isWindow() || !c->isVisibleTo(&fenêtre) || !SeManie(c) || c->rect().isEmpty())
            continue;
        const QWidget* cible = CeQuiSAtteint(c, &fenêtre);
        if (vus.contains(cible))
            continue;
        vus.insert(cible);
        const QRect entier(cible->mapTo(&fenêtre, QPoint(0, 0)), cible->size());
        const QRect visible = textes_coupes::rectangleVisible(cible, &fenêtre);
        const QRect àLÉcran(fenêtre.mapToGlobal(visible.topLeft()), visible.size());
        if (visible == entier && zone.contains(àLÉcran))
            continue;
        const auto texte = [](const QRect& r) {
            return QStringLiteral("%1 × %2 en (%3, %4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
        };
        hors << textes_coupes::nomContrôle(cible, &fenêtre) + QStringLiteral(" : ") + texte(entier)
                    + QStringLiteral(", visible ") + texte(visible) + QStringLiteral(", à l'écran ") + texte(àLÉcran)
                    + QStringLiteral(" pour la zone utile ") + texte(zone);
    }
    return hors;
}
