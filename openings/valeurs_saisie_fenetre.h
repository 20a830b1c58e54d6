#pragma once
// « FenêtreSaisieValeurs.txt », la dernière saisie des dimensions d'une baie, que la saisie
// relit à son ouverture : onze lignes, les huit dimensions entre guillemets, l'état des cases
// de l'allège et de l'imposte pleines (0 ou 1), le rang de la couleur (-1 : aucune). Une ligne
// qui manque reprend la valeur de la précédente, comme la lecture séquentielle la rend.
//
// Le fichier est partagé par les programmes ouverts sur le même dossier programme
// (core/fichier_partage.h) : « Valider » n'y porte que les valeurs que la saisie a changées
// depuis son ouverture. Chaque valeur est un enregistrement, repéré par le nom de sa case
// (« Largeur de la baie, hors tout (m) », « Allège », « Imposte », « Couleur de la
// menuiserie ») ; une case pleine s'y lit « pleine » ou « vitrée », la couleur par son nom,
// pour que la question d'une valeur changée des deux côtés les nomme comme la fenêtre.

#include "core/fichier_partage_defauts.h"
#include "core/fusion_partagee.h"
#include "core/question_fusion.h"
#include "openings/geometrie_baie.h"

#include <QString>

#include <array>

struct ValeursSaisieFenêtre {
    std::array<QString, SaisieBaie::Nombre> textes;
    bool allègePleine = false;
    bool impostePleine = false;
    int couleur = 0; // rang dans `CouleursMenuiserie`, -1 : aucune

    bool operator==(const ValeursSaisieFenêtre&) const = default;
};

// Les valeurs d'un contenu (un contenu vide : des dimensions vides, la première couleur).
ValeursSaisieFenêtre LitValeursSaisieFenêtre(const QString& contenu);
// Le contenu du fichier, en octets Windows-1252.
QByteArray OctetsValeursSaisieFenêtre(const ValeursSaisieFenêtre& valeurs);

EnregistrementsPartagés EnregistrementsSaisieFenêtre(const ValeursSaisieFenêtre& valeurs);
// Les valeurs des enregistrements ; un enregistrement qui manque (un fichier absent) prend la
// valeur d'un contenu vide.
ValeursSaisieFenêtre ValeursDesEnregistrements(const EnregistrementsPartagés& enregistrements);

// Le fichier au chemin donné ; absent, il se lit comme un contenu vide.
FichierPartagéDéfauts FichierSaisieFenêtre(const QString& chemin);
MotsConflit MotsConflitSaisieFenêtre();
