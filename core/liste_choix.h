#pragma once
// Liste déroulante comme donnée : ses entrées et l'entrée choisie. Les listes des
// dialogues que d'autres parties du programme remplissent ou lisent (types de parois du
// dialogue des parois, planchers et plafonds du dialogue des pièces, ventilation,
// matières de tube…) vivent dans l'étude ; les fenêtres les montrent.

#include <QString>
#include <QStringList>

struct ListeChoix {
    QStringList entrées;
    int sélection = -1; // -1 : aucune

    void vide()
    {
        entrées.clear();
        sélection = -1;
    }
    void ajoute(const QString& e) { entrées.append(e); }
    int nombre() const { return int(entrées.size()); }
    // Texte de l'entrée choisie (vide sans choix).
    QString texte() const
    {
        return sélection >= 0 && sélection < entrées.size() ? entrées.at(sélection) : QString();
    }
    // Choisit l'entrée i ; refusé (le choix reste) quand i est hors de la liste.
    bool choisit(int i)
    {
        if (i < -1 || i >= entrées.size())
            return false;
        sélection = i;
        return true;
    }
    bool operator==(const ListeChoix&) const = default;
};
