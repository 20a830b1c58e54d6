#pragma once
// La question posée à la personne quand une fenêtre et un autre programme ont changé le même
// enregistrement d'un fichier partagé chacun à sa façon (voir fusion_partagee.h). Elle nomme
// l'enregistrement et, pour un champ, les deux textes. La réponse par défaut (Entrée) ne perd
// rien de ce que personne n'a voulu supprimer : elle garde le texte tapé ici, garde un
// enregistrement changé ici que l'autre a supprimé, et ne supprime pas un enregistrement que
// l'autre a changé.

#include "core/fusion_partagee.h"
#include "core/messages.h"

#include <functional>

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
