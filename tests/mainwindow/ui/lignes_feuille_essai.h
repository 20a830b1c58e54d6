#pragma once
// Ce qu'une personne lit dans la feuille des déperditions d'une pièce de la vraie fenêtre
// principale, et les gestes qui l'y mènent : une ligne de perte (désignation, quantité,
// perte), la feuille ouverte par le menu de la grille des propriétés après un clic dans la
// pièce, et une commande de modification du plan.

#include "fenetre_canevas_essai.h"
#include "mene_dialogues.h"

#include "editor/barre_outils.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <tuple>

namespace LignesFeuille {

// Une ligne de perte de la feuille : désignation, quantité, perte.
struct Ligne {
    QString désignation, quantité, perte;
    bool operator==(const Ligne&) const = default;
    bool operator<(const Ligne& l) const
    {
        return std::tie(désignation, quantité, perte) < std::tie(l.désignation, l.quantité, l.perte);
    }
};

inline void PrintTo(const Ligne& l, std::ostream* os)
{
    *os << '{' << l.désignation.toStdString() << " | " << l.quantité.toStdString() << " | " << l.perte.toStdString()
        << '}';
}

// Les lignes rangées : une pièce écrit ses côtés dans l'ordre de ses coins, que l'essai ne
// fixe pas.
inline QList<Ligne> Rangées(QList<Ligne> lignes)
{
    std::sort(lignes.begin(), lignes.end());
    return lignes;
}

// La feuille des déperditions de la pièce sous `dans` : Échap, un clic dans la pièce, puis
// « Estimation des pertes de chaleur… » du menu de la grille des propriétés ; la fenêtre est
// menée par `lecture`, qui la ferme ; Échap ensuite.
inline void MontreLaFeuille(FenêtreCanevasEssai& f, MèneDialogues& dialogues, QPointF dans,
                            const std::function<void(Frm_Deperditions&)>& lecture)
{
    dialogues.pertes = lecture;
    f.touche(Qt::Key_Escape);
    f.clic(dans.x(), dans.y());
    f.pertesParLaGrille();
    dialogues.pertes = {};
    f.touche(Qt::Key_Escape);
}

// Une commande de modification : le bouton, l'objet pris au premier point, puis un clic à
// chacun des points suivants ; Échap ensuite.
inline void Modifie(FenêtreCanevasEssai& f, BoutonBarre commande, const QList<QPointF>& clics)
{
    QToolButton* bouton = f.fenêtre.boutonBarre(commande);
    ASSERT_TRUE(bouton->isEnabled());
    bouton->click();
    for (const QPointF& p : clics)
        f.clic(p.x(), p.y());
    f.touche(Qt::Key_Escape);
}

} // namespace LignesFeuille
