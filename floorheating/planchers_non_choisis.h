#pragma once
// Les pièces sans déperditions (dont le dialogue n'a pas été validé) que traversent les
// boucles d'un calcul : le calcul les relève boucle après boucle et les dit en un seul
// message, « Le plancher n'est pas sélectionné » suivi des boucles et des pièces, et de ce
// qu'il faut faire.

#include <QList>
#include <QString>
#include <QStringList>

class PlanchersNonChoisis {
public:
    // La pièce `pièce` est traversée par la boucle `boucle` (« n° 1.2 (« Boucle 2 ») »).
    // Chaque pièce et chaque boucle n'est dite qu'une fois, dans l'ordre où elles viennent.
    void ajoute(const QString& pièce, const QString& boucle);
    bool vide() const { return m_pièces.isEmpty(); }
    // Le message ; vide quand aucune pièce n'a été relevée.
    QString message() const;

private:
    QStringList m_pièces;
    QStringList m_boucles;
};
