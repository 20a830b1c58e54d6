#pragma once
// Le dessin a-t-il changé depuis qu'il a été ouvert ou enregistré ?
//
// On ne compte pas les changements : chaque écrivain de l'étude devrait y penser. On
// garde plutôt l'empreinte de ce que le fichier de dessin porte (le fichier lui-même, sans
// la vue), prise à l'ouverture, à l'enregistrement, au démarrage et au nouveau dessin, et
// on la compare à l'étude au moment de la question. La vue (zoom, défilement) et
// l'emplacement en construction n'en font pas partie : ils ne changent pas le dessin.

#include <QString>

class Etude;

// Ce que le fichier de dessin porterait, sans la vue.
QString EmpreinteDessin(const Etude& étude);

class SuiviModifications {
public:
    // L'étude telle qu'elle est devient la référence (dessin ouvert, enregistré ou neuf).
    void marque(const Etude& étude) { m_référence = EmpreinteDessin(étude); }
    // L'étude diffère-t-elle de la référence ?
    bool modifié(const Etude& étude) const { return EmpreinteDessin(étude) != m_référence; }

private:
    QString m_référence;
};
