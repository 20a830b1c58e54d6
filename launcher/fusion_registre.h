#pragma once
// Deux lanceurs ouverts sur le même registre des études : chacun écrit le fichier à chaque
// case validée, et aucun n'écrit par-dessus ce que l'autre y a mis. Avant d'écrire, un
// lanceur dont le fichier a changé depuis sa dernière lecture ou écriture (la « base »)
// accorde ses lignes avec celles du fichier, étude par étude.
//
// Chaque ligne de ce lanceur connaît l'étude du fichier qu'elle montre (sa « souche » :
// l'étude telle que le fichier la tenait à la dernière lecture ou écriture ; aucune pour une
// étude tapée ici) : c'est par elle, et non par sa place ni par ses textes, qu'une ligne
// retrouve son étude dans le fichier.
// - Le fichier tient encore la souche : l'autre lanceur n'a pas touché à l'étude, la ligne
//   reste telle qu'elle est ici.
// - Le fichier tient une autre version de l'étude (l'autre lanceur l'a modifiée) : la ligne
//   la prend, à sa place, texte par texte : un texte changé ici reste, un texte changé
//   ailleurs vient, et un texte changé des deux côtés garde celui d'ici, ce que `conflits`
//   dit. L'étude reste une seule fois. La version de l'autre est celle, parmi les études
//   que le fichier tient de plus que la base, de même référence que la souche, sinon celle
//   qui en a le plus de textes, trois au moins sur cinq.
// - Le fichier ne tient plus l'étude (l'autre lanceur l'a supprimée) : la ligne part
//   quand rien n'y a été changé ici ; modifiée ici, elle ne revient pas sans question
//   (`questions`) : elle reste dans la grille avec sa souche tant que la personne n'a pas
//   répondu, et `décisions.recréer` dit ce qu'elle a répondu.
// - Une étude tapée ici reste, une seule fois même si l'autre a tapé la même.
// - Une étude de la base que ce lanceur a supprimée quitte le fichier ; quand l'autre l'a
//   modifiée depuis, elle ne part pas sans question (`décisions.supprimer`).
// - Une étude du fichier absente de la base que rien ici ne reprend (ajoutée par l'autre
//   lanceur) vient dans les lignes : juste avant l'étude qui la suit dans le fichier et qui a
//   sa place ici ; sans telle étude après elle, sous la dernière étude.
// Une étude tenue plusieurs fois compte autant de fois. Les lignes blanches de ce lanceur
// restent à leur place.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Une question à poser avant d'écrire : une étude qu'un lanceur a modifiée et l'autre
// supprimée.
struct QuestionFusion {
    enum class Genre {
        SuppriméeAilleurs, // modifiée ici, supprimée par l'autre lanceur : la recréer ?
        ModifiéeAilleurs,  // supprimée ici, modifiée par l'autre lanceur : la supprimer quand même ?
    };
    Genre genre;
    QStringList étude; // ce qui serait recréé (la version d'ici) ou supprimé (celle de l'autre)
    QStringList clé;   // la clé de la réponse dans `DécisionsFusion`
};

// Les réponses, par clé : vrai pour recréer l'étude supprimée ailleurs, pour supprimer
// quand même l'étude modifiée ailleurs.
struct DécisionsFusion {
    QHash<QStringList, bool> recréer;
    QHash<QStringList, bool> supprimer;
};

// Un texte qu'un lanceur et l'autre ont changé chacun à sa façon : celui d'ici est gardé.
struct ConflitFusion {
    QStringList étude; // l'étude accordée
    int colonne;
    QString autre; // le texte de l'autre lanceur, remplacé
};

struct FusionRegistre {
    // Les lignes d'études accordées, blanches comprises, dans leur ordre.
    QList<QStringList> lignes;
    // Pour chaque ligne, l'indice dans `miennes` de la ligne d'où elle vient (son étude,
    // dans la version de l'autre lanceur le cas échéant), ou −1 pour une étude venue du
    // fichier.
    QList<int> origine;
    // Pour chaque ligne, sa souche après l'accord (vide pour une ligne blanche ou une
    // étude que le fichier ne tient pas encore).
    QList<QStringList> souches;
    QList<QuestionFusion> questions; // sans réponse dans `décisions`
    QList<ConflitFusion> conflits;
};

// `base` : les études du fichier à la dernière lecture ou écriture de ce lanceur ;
// `miennes` : ses lignes d'études, blanches comprises, et `souches` la souche de chacune ;
// `fichier` : les études que le fichier tient maintenant.
FusionRegistre FusionneRegistre(const QList<QStringList>& base, const QList<QStringList>& miennes,
                                const QList<QStringList>& souches, const QList<QStringList>& fichier,
                                const DécisionsFusion& décisions = {});
