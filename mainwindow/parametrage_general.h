#pragma once
// Le paramétrage général (« ParamétrageDépers.txt », « LocauxListe.txt ») que ce programme
// partage avec les autres programmes ouverts sur le même dossier programme : chaque fichier
// tel que ce programme l'a lu ou écrit la dernière fois (sa base), et ce que la personne a
// changé dans la fenêtre de paramétrage qui n'y est pas encore écrit.
//
// Ce programme n'écrit que ce que la personne a changé, porté sur ce que le fichier tient au
// moment d'écrire (reglages_partages.h) : une valeur par défaut ou un type de local qu'un
// autre programme a changé entre-temps reste le sien ; changé des deux côtés autrement, la
// question nomme les deux valeurs, « Oui » (le défaut) gardant ce qui a été tapé ici ; rien
// n'est écrit quand rien n'a changé. Un fichier qui ne se lit pas n'est pas remplacé.
//
// Ce que les autres programmes ont écrit vient à ce programme, à l'ouverture de la fenêtre
// et après chaque écriture : la liste des locaux, et les valeurs par défaut qui suivent le
// paramétrage général (celles d'un dessin neuf, ou que le dessin ouvert ne tient pas,
// `Paramétrage::valeurDuDessin`), prennent ce que les fichiers tiennent. Une valeur changée
// ici qui attend d'être écrite (un disque plein) reste celle de la personne.

#include "core/fichier_partage.h"

#include <QString>
#include <QStringList>

#include <map>
#include <optional>

class Messages;
struct Paramétrage;

// Ce que la personne a changé du paramétrage général dans la fenêtre de paramétrage et qui
// n'est pas encore écrit dans ses fichiers : les valeurs par défaut, ligne par ligne, telles
// que « ParamétrageDépers.txt » les tient (le code de l'étanchéité), et la liste des locaux.
struct ChangementsParamétrage {
    std::map<int, QString> valeurs; // ligne 1 à 11 → texte du fichier
    bool locaux = false;
    bool vide() const { return valeurs.empty() && !locaux; }
};

class ParamétrageGénéral {
public:
    ChangementsParamétrage enAttente;

    // Les valeurs par défaut du fichier (démarrage, nouveau dessin), telles quelles ; rien
    // quand il manque ou ne se lit pas. Le fichier lu devient la base, sauf quand une valeur
    // changée ici attend d'y être écrite : elle s'y portera depuis la base où elle a été changée.
    std::optional<QStringList> litValeurs();
    // Les textes de la liste des locaux (création de la fenêtre) ; rien quand le fichier manque
    // ou ne se lit pas. Le fichier lu devient la base.
    std::optional<QStringList> litLocaux();

    // Un des deux fichiers a-t-il changé sur le disque depuis sa base ?
    bool changéSurLeDisque() const;

    // À l'ouverture de la fenêtre : ce que les fichiers tiennent maintenant, changé par un autre
    // programme depuis leur base, dans `p` (sans question : rien n'est écrit). Vrai quand `p` a
    // changé.
    bool suitLesFichiers(Paramétrage& p);

    // Écrit dans les deux fichiers ce que la personne a changé (`enAttente`, la liste des
    // locaux de `p`), et retire de `enAttente` ce qui est écrit ; les questions des conflits
    // passent par `messages`. Une valeur que « ParamétrageDépers.txt » tient et que sa ligne
    // n'accepte pas (« 35 » °C écrit à la main, ici ou par un autre programme) y devient ce que
    // « Valider » en retient ; une ligne qui lui manque, la valeur initiale de sa ligne ; un
    // fichier absent est refait : le tout en une seule écriture. « LocauxListe.txt » n'est
    // écrit que si la liste a changé ; ôté ou vidé par un autre programme, il est alors refait
    // de la liste entière, en-tête compris. Puis `p` suit ce que les fichiers tiennent. Rend
    // le message de chaque fichier qui n'a pas pu être écrit (le fichier et sa cause).
    QStringList écrit(Paramétrage& p, Messages& messages);

private:
    FichierPartagé& valeurs();
    FichierPartagé& locaux();
    QString écritValeurs(Paramétrage& p, Messages& messages);
    QString écritLocaux(Paramétrage& p, Messages& messages);
    // Les valeurs par défaut de `p` qui suivent le paramétrage général et n'attendent pas
    // d'être écrites prennent celles de `fichier`. Vrai quand l'une a changé.
    bool suitLesValeurs(Paramétrage& p, const EnregistrementsPartagés& fichier) const;
    // La liste des locaux de `p` prend ce que le fichier tient maintenant, ce qui y a été changé
    // ici gardé. Vrai quand elle a changé.
    bool suitLesLocaux(Paramétrage& p);

    std::optional<FichierPartagé> m_valeurs;
    std::optional<FichierPartagé> m_locaux;
};
