#pragma once
// Une conductivité changée dans le recueil des matériaux (onglet « Composants » de la fenêtre
// des types de plancher) atteint les planchers qui emploient le matériau :
// - le plancher que montre la feuille des couches la prend dans chacune de ses couches de
//   ce matériau (la fenêtre recalcule ensuite ses résistances et ses émissions) ; la feuille
//   s'enregistre dans son fichier comme toute autre modification ;
// - les autres planchers de la bibliothèque ne changent pas d'eux-mêmes : ceux dont une
//   couche de ce matériau garde une autre conductivité sont nommés, avec leur valeur, et ce
//   qu'il faut faire pour leur donner la nouvelle (les ouvrir et choisir de nouveau le
//   matériau dans leurs couches).
// Le recueil lui-même est enregistré à la validation de la fenêtre (recueil_partage.h), et le
// message le dit.

#include "core/grille.h"
#include "floorheating/arbre_planchers.h"

#include <QList>
#include <QString>

// Les couches de la feuille faites du matériau `matériau` prennent la conductivité
// `conductivité` ; rend le nombre de couches changées.
int PoseConductivitéMatériau(Grille& feuille, const QString& matériau, const QString& conductivité);

// Un plancher de la bibliothèque dont une couche du matériau garde une autre conductivité.
struct PlancherÀLAncienneConductivité {
    QString nom;          // le plancher (son nom dans l'arbre)
    QString conductivité; // ce que sa couche garde
};

// Les planchers de l'arbre (leurs fichiers sous `dossierBibliothèque`), sauf `sauf`, dont une
// couche du matériau n'a pas la conductivité `conductivité`, dans l'ordre de l'arbre.
QList<PlancherÀLAncienneConductivité> PlanchersÀLAncienneConductivité(const ArbrePlanchers& arbre,
                                                                      const QString& dossierBibliothèque,
                                                                      const QString& matériau,
                                                                      const QString& conductivité, IdNoeud sauf);

// « Le recueil est enregistré quand la fenêtre est validée … » : ce que dit la fenêtre de
// tout changement du recueil.
QString TexteRecueilEnregistréÀLaValidation();

// Ce que dit la fenêtre d'une conductivité changée : `montré`, le plancher de la feuille quand
// ses couches l'ont prise (vide sinon) ; `anciens`, ceux qui gardent l'ancienne valeur.
QString TexteConductivitéChangée(const QString& matériau, const QString& conductivité, const QString& montré,
                                 const QList<PlancherÀLAncienneConductivité>& anciens);
