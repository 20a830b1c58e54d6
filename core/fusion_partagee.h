#pragma once
// Un fichier que plusieurs programmes partagent (une bibliothèque ou un réglage du dossier
// programme, le registre des études) : deux programmes ouverts sur le même dossier l'ont lu
// chacun, chacun le change dans sa fenêtre, puis l'écrit. Pour que le dernier à écrire ne
// défasse jamais ce que l'autre y a mis, ce qu'une fenêtre a changé est porté sur ce que le
// fichier tient maintenant, enregistrement par enregistrement et champ par champ :
//
//   `base`      le fichier tel que ce programme l'a lu ou écrit la dernière fois
//   `ici`       ce que la fenêtre de ce programme en tient (ses changements depuis la base)
//   `fichier`   ce que le fichier tient maintenant (les changements des autres programmes)
//
// Un enregistrement est repéré par sa clé (le nom d'un composant, la référence d'un pont, le
// nom d'un réglage…) ; deux enregistrements de même clé se distinguent par leur rang.
//
//   champ changé d'un seul côté                      ce côté
//   champ changé des deux côtés, pareil              une fois
//   champ changé des deux côtés, autrement           en conflit : la personne choisit
//   enregistrement ajouté d'un côté                  gardé, à sa place
//   ajouté des deux côtés sous la même clé           champ par champ, comme changé des deux côtés
//   supprimé d'un côté, gardé tel quel de l'autre    supprimé
//   supprimé d'un côté, changé de l'autre            en conflit
//
// L'ordre est celui du fichier ; un enregistrement que seul `ici` tient vient après celui
// qui le précède dans `ici` et après ce que l'autre programme a ajouté juste derrière ce
// dernier (au début quand aucun ne le précède).

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

struct EnregistrementPartagé {
    QString clé;
    QStringList champs;

    bool operator==(const EnregistrementPartagé&) const = default;
};

using EnregistrementsPartagés = QList<EnregistrementPartagé>;

struct ConflitPartagé {
    enum class Genre {
        MêmeChamp,                  // changé ici et ailleurs, autrement
        ChangéIciSuppriméAilleurs,  // la réponse « ici » le garde, avec ce qui a été changé ici
        SuppriméIciChangéAilleurs,  // la réponse « ici » le supprime quand même
    };
    Genre genre = Genre::MêmeChamp;
    QString clé;
    int rang = 0;   // parmi les enregistrements de même clé
    int champ = -1; // `MêmeChamp` : l'indice du champ
    QString avant;  // `MêmeChamp` : le texte de la base
    QString ici;    // `MêmeChamp` : le texte de ce programme
    QString ailleurs; // `MêmeChamp` : celui de l'autre programme
    QStringList enregistrementIci;      // l'enregistrement de ce programme (vide : supprimé ici)
    QStringList enregistrementAilleurs; // celui du fichier (vide : supprimé ailleurs)
    bool créé = false; // `MêmeChamp` : l'enregistrement a été créé des deux côtés, sous la même clé

    bool operator==(const ConflitPartagé&) const = default;
};

// La réponse à un conflit : vrai garde ce que ce programme a fait (son texte, l'enregistrement
// qu'il a changé, la suppression qu'il a faite), faux ce que le fichier tient.
using RéponseConflit = std::function<bool(const ConflitPartagé&)>;

struct FusionPartagée {
    EnregistrementsPartagés enregistrements;
    QList<ConflitPartagé> conflits; // ceux qui ont été posés à `réponse`, dans l'ordre
    bool changéIci = false;         // `ici` diffère de la base
    bool changéAilleurs = false;    // le fichier diffère de la base
};

// Porte les changements de `ici` sur `fichier`. Sans `réponse`, chaque conflit garde ce que
// ce programme a fait, sauf une suppression : l'enregistrement changé par l'autre reste.
FusionPartagée FusionnePartagé(const EnregistrementsPartagés& base, const EnregistrementsPartagés& ici,
                               const EnregistrementsPartagés& fichier, const RéponseConflit& réponse = {});
