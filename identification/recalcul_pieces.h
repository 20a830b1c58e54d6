#pragma once
// Les recalculs des pertes de chaleur que demandent les dialogues de l'identification :
// le dialogue des pièces recalcule la pièce qu'il montre à chaque changement, le dialogue
// des parois recalcule toutes les pièces à sa fermeture. Le moteur est celui des
// déperditions (heatloss/moteur_deperditions.h) ; ici on lui donne les valeurs et les
// listes du dialogue des pièces.

#include "heatloss/moteur_deperditions.h"

#include <QStringList>

class Grille;
class Messages;
class ModèlePlan;
class ÉtudeDéperditions;
struct ÉtudeIdentification;
struct Paramétrage;

class RecalculPièces {
public:
    RecalculPièces(ModèlePlan& plan, ÉtudeDéperditions& déperditions, ÉtudeIdentification& identification,
                   const Paramétrage& paramétrage, Grille* propriétés, Messages& messages);

    // Les listes du dialogue des pièces (planchers, plafonds, perméabilité, ventilation).
    ListesPièce listes() const;

    // Met dans les valeurs du dialogue celles de la pièce `indice`, tirées de ses
    // enregistrements, et sa perméabilité dans la ligne 8 de la feuille ; en fait la pièce
    // sélectionnée (contour dans la copie de travail). Faux pour un objet qui n'est pas une
    // pièce lisible. `murs` reçoit vrai quand un côté au moins de la pièce est sur un mur
    // (sinon sa perte est celle qu'on tape, et rien ne la recalcule).
    bool prépare(int indice, bool* murs = nullptr);

    // « Recalculer cette pièce » : la pièce sélectionnée avec les valeurs du dialogue.
    BilanPièce recalculePièce();
    // « Recalculer toutes les pièces » : chacune avec ses propres valeurs.
    QStringList recalculeToutesPièces();

private:
    MoteurDéperditions moteur() const;

    ModèlePlan& m_plan;
    ÉtudeDéperditions& m_déperditions;
    ÉtudeIdentification& m_identification;
    const Paramétrage& m_paramétrage;
    Grille* m_propriétés;
    Messages& m_messages;
};
