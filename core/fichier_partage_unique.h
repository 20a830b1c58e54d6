#pragma once
// Un fichier partagé (fichier_partage.h) qui tient un seul enregistrement : le fichier d'un
// composant du catalogue, la table d'un pont thermique. Absent, il n'en tient aucun : un autre
// programme l'a supprimé, ou il n'existe pas encore.
//
// Un enregistrement que la fenêtre a changé et qu'un autre programme a supprimé n'est remis
// que si la réponse le garde ; laissé supprimé, le fichier reste absent (jamais un fichier
// vide à sa place).

#include "core/fichier_partage.h"

#include <optional>

class FichierPartagéUnique {
public:
    FichierPartagéUnique(QString chemin, FichierPartagé::Lecture lecture, FichierPartagé::Écriture écriture);

    const QString& chemin() const { return m_fichier.chemin(); }

    // Lit le fichier et en fait la base : son enregistrement, aucun quand il est absent. Faux,
    // avec le message qui le nomme, quand il ne se lit pas.
    bool lit(std::optional<EnregistrementPartagé>* lu, QString* erreur = nullptr);
    bool changéSurLeDisque() const { return m_fichier.changéSurLeDisque(); }

    struct Issue {
        bool réussi = false; // faux : rien n'est écrit, `erreur` dit pourquoi
        bool écrit = false;
        std::optional<EnregistrementPartagé> enregistrement; // ce que le fichier tient maintenant
        QString erreur;
    };
    // Porte les changements de `ici` depuis la base sur ce que le fichier tient maintenant
    // (`FichierPartagé::enregistre`).
    Issue enregistre(const EnregistrementPartagé& ici, const RéponseConflit& réponse);

private:
    FichierPartagé m_fichier;
};
