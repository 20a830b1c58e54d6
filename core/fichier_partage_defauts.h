#pragma once
// Un fichier partagé (fichier_partage.h) qui garde des valeurs : les dernières saisies d'une
// fenêtre, que son absence remplace par des valeurs par défaut. Absent à la lecture, il se lit
// comme ces valeurs, et c'est d'elles que partent les changements de la fenêtre : quand un
// autre programme l'a créé entre-temps, une valeur que la fenêtre a laissée telle quelle ne
// défait pas la sienne, et seule une valeur changée des deux côtés, autrement, fait poser la
// question.

#include "core/fichier_partage.h"

#include <functional>

class FichierPartagéDéfauts {
public:
    FichierPartagéDéfauts(FichierPartagé fichier, EnregistrementsPartagés défauts);

    const QString& chemin() const { return m_fichier.chemin(); }

    // Lit le fichier (absent : les valeurs par défaut) et en fait la base. Faux, avec un
    // message qui le nomme, quand il ne se lit pas en entier.
    bool lit(EnregistrementsPartagés* lus, QString* erreur = nullptr);

    // Comme `FichierPartagé::enregistre`.
    FichierPartagé::Issue enregistre(const EnregistrementsPartagés& ici, const RéponseConflit& réponse = {});

    // Un fichier texte de valeurs : `lecture` fait les enregistrements d'un contenu (lu en
    // UTF-8 ou en Windows-1252, voir fichier_texte.h), et ceux d'un contenu vide sont les
    // valeurs par défaut ; il se lit toujours en entier.
    using LectureTexte = std::function<EnregistrementsPartagés(const QString& contenu)>;
    static FichierPartagéDéfauts DeValeurs(const QString& chemin, const LectureTexte& lecture,
                                          FichierPartagé::Écriture écriture);

private:
    FichierPartagé m_fichier;
    EnregistrementsPartagés m_défauts;
    bool m_absentÀLaLecture = false;
};
