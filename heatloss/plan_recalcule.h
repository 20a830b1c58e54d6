#pragma once
// Le plan tel que le dernier recalcul de toutes les pièces l'a vu, dans ce dont leurs
// pertes dépendent : pour chaque objet terminé, ses coordonnées, sa primitive, sa famille,
// son type, ses parties de paroi et ses baies (les murs et les cloisons), son plancher,
// son plafond et son enregistrement de pièce (les pièces) ; et le nombre des objets. Le
// patron de l'objet en construction n'en fait pas partie : aucun recalcul ne le compte.
//
// La perte qu'une pièce garde se tire du plan ; on la refait quand le plan a changé. Ici
// on dit seulement s'il a changé depuis le dernier recalcul, et vite : un tableau que rien
// n'a écrit depuis garde le numéro de révision de son journal (core/tableau_objet.h), et
// celui qu'on a écrit se compare élément par élément aux objets retenus (les textes
// inchangés partagent leurs données). Une écriture qui remet ce qui y était ne compte pas.

#include "core/valeur.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <array>

class ModèlePlan;

class PlanRecalculé {
public:
    // Retient le plan tel qu'il est (juste après un recalcul de toutes les pièces).
    void retient(const ModèlePlan& plan);
    // Le plan a-t-il changé, dans ce dont les pertes dépendent, depuis `retient` ? Vrai
    // tant que rien n'a été retenu.
    bool changé(const ModèlePlan& plan) const;
    // Ce qui a été retenu ne vaut plus (les pertes dépendent aussi des types du projet, hors
    // du plan) : `changé` est vrai jusqu'au prochain `retient`.
    void oublie() { m_retenu = false; }

private:
    static constexpr std::size_t NombreValeurs = 6;  // X1, Y1, X2, Y2, primitive, type
    static constexpr std::size_t NombreTextes = 6;   // famille, paroi, plancher, plafond, baies, pièce

    bool m_retenu = false;
    int m_indiceEnCours = 0;
    std::array<QList<Valeur>, NombreValeurs> m_valeurs;
    std::array<QList<QString>, NombreTextes> m_textes;
    // Les révisions des journaux des tableaux retenus, à part : une fin de geste qui n'a rien
    // écrit ne lit qu'elles.
    std::array<quint64, NombreValeurs> m_révisionsValeurs{};
    std::array<quint64, NombreTextes> m_révisionsTextes{};
};
