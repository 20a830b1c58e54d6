#pragma once
// La question posée à la personne quand une fenêtre et un autre programme ont changé le même
// enregistrement d'un fichier partagé chacun à sa façon (voir fusion_partagee.h). Elle nomme
// l'enregistrement et, pour un champ, les deux textes. La réponse par défaut (Entrée) ne
// supprime rien que quelqu'un a changé : elle garde un enregistrement changé ici que l'autre a
// supprimé, et ne supprime pas un enregistrement que l'autre a changé. Pour un texte changé
// des deux côtés, Oui (par défaut) garde le texte tapé ici et Non celui de l'autre programme ;
// seule `QuestionConflitOuRenonceParMessages` offre de n'en perdre aucun.

#include "core/fusion_partagee.h"
#include "core/messages.h"

#include <functional>
#include <optional>

struct MotsConflit {
    QString titre; // de la boîte
    // « Le composant « Laine minérale 0.035 » », « La valeur « Température dans les locaux » »
    std::function<QString(const ConflitPartagé&)> enregistrement;
    // « le facteur de résistance à la vapeur » : le champ `champ` de l'enregistrement ; vide
    // quand l'enregistrement n'a qu'un texte.
    std::function<QString(const ConflitPartagé&)> champ;
    bool féminin = false; // l'enregistrement est nommé au féminin (« la valeur », « l'étude »)
};

// Le texte de la question d'un conflit.
QString TexteConflit(const ConflitPartagé& c, const MotsConflit& mots);

// Une réponse aux conflits qui pose chaque question par `messages` : Oui garde ce que ce
// programme a fait (son texte, l'enregistrement qu'il a gardé, la suppression qu'il a faite).
RéponseConflit QuestionConflitParMessages(Messages& messages, MotsConflit mots);

// Le texte de la question quand la personne peut aussi renoncer à écrire : un texte changé
// des deux côtés, dont chaque réponse perd l'un des deux.
QString TexteConflitOuRenonce(const ConflitPartagé& c, const MotsConflit& mots);

// La même réponse, où un texte changé des deux côtés se demande avec « Annuler », la réponse
// par défaut (Entrée), qui ne perd ni l'un ni l'autre : rien n'est écrit, et ce qui a été
// tapé ici reste à valider (pour `FichierPartagé::enregistreOuRenonce`).
std::function<std::optional<bool>(const ConflitPartagé&)> QuestionConflitOuRenonceParMessages(Messages& messages,
                                                                                                MotsConflit mots);
