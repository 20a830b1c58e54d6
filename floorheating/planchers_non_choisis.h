#pragma once
// Les pièces sans déperditions (dont le dialogue n'a pas été validé) que traversent les
// boucles d'un calcul : le calcul les relève boucle après boucle et les dit en un seul
// message, « Le plancher n'est pas sélectionné » suivi des boucles et des pièces, et de ce
// qu'il faut faire. Une telle pièce qui n'a pas non plus de type de plancher chauffant
// arrête les boucles qui y passent : le même message le dit, et aucun autre ne le répète.
//
// Les pièces qui ont leurs déperditions mais pas de type de plancher chauffant arrêtent de
// même les boucles qui y passent ; elles sont dites toutes ensemble dans un autre message,
// une fois chacune, avec les boucles qu'elles arrêtent (`TypesPlancherManquants`).

#include <QList>
#include <QString>
#include <QStringList>

class PlanchersNonChoisis {
public:
    // La pièce `pièce` est traversée par la boucle `boucle` (« n° 2 (« Boucle 2 ») ») ;
    // `sansType` : la pièce n'a pas non plus de type de plancher chauffant, la boucle n'est
    // pas calculée. Chaque pièce et chaque boucle n'est dite qu'une fois, dans l'ordre où
    // elles viennent.
    void ajoute(const QString& pièce, const QString& boucle, bool sansType = false);
    bool vide() const { return m_pièces.isEmpty(); }
    // Le message ; vide quand aucune pièce n'a été relevée.
    QString message() const;
    // La remarque de la feuille d'une boucle arrêtée par `pièces`, sans déperditions ni type
    // de plancher chauffant.
    static QString remarqueBoucleArrêtée(const QStringList& pièces);

private:
    QStringList m_pièces;
    QStringList m_boucles;
    QStringList m_piècesSansType;
    QStringList m_bouclesArrêtées;
};

class TypesPlancherManquants {
public:
    // La pièce `pièce`, sans type de plancher chauffant, arrête la boucle `boucle`.
    void ajoute(const QString& pièce, const QString& boucle);
    bool vide() const { return m_pièces.isEmpty(); }
    // Le message ; vide quand aucune pièce n'a été relevée.
    QString message() const { return texte(m_boucles, m_pièces); }
    // Ce que le message dit des boucles `boucles` (« n° 2 (« Boucle 2 ») ») arrêtées par
    // les pièces `pièces` : « Boucle n° 2 (« Boucle 2 ») : la pièce « Chambre » n'a pas de
    // type de plancher chauffant ; le choisir […] ; la boucle n'est pas calculée. ».
    static QString texte(const QStringList& boucles, const QStringList& pièces);

private:
    QStringList m_pièces;
    QStringList m_boucles;
};
