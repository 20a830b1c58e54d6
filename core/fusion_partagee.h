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
//   champ calculé (RèglesFusion::calculé)            jamais demandé : l'enregistrement qui
//                                                    mêle les deux côtés est recalculé
//   enregistrement ajouté d'un côté                  gardé, à sa place
//   ajouté des deux côtés sous la même clé           pareil : une fois ; autrement : une seule
//                                                    question qui nomme chaque valeur qui
//                                                    diffère, l'enregistrement pris entier
//                                                    d'un côté
//   supprimé d'un côté, gardé tel quel de l'autre    supprimé
//   supprimé d'un côté, changé de l'autre            en conflit
//   renommé d'un côté (sa clé changée, le reste      le même enregistrement sous son nouveau
//   pareil, voir plus bas)                           nom, ses autres changements portés
//
// Un enregistrement se fusionne donc cellule par cellule : deux programmes qui changent deux
// cellules d'un même enregistrement gardent chacun la sienne. Quand ses champs sont des lignes
// de cellules (`RèglesFusion::largeurLigne`, les couches d'une paroi), les lignes sont d'abord
// appariées (une couche ajoutée d'un côté ne décale pas les cellules changées de l'autre) ;
// des lignes changées autrement des deux côtés, en nombre différent, se prennent ensemble d'un
// côté, après une seule question qui nomme chaque valeur qui diffère. Les champs d'un même
// groupe (`RèglesFusion::groupe`, les dimensions d'une fenêtre) vont de même ensemble.
//
// Un renommage est un changement de la clé : un enregistrement de la base qu'un côté ne tient
// plus sous sa clé, et un enregistrement de ce côté que la base ne tient pas, sont le même
// quand ce qui n'a pas changé les apparie, comme le registre des études apparie ses études :
// au plus un champ changé, entre les mêmes voisins inchangés, ou tous les champs pareils sans
// autre candidat. Renommé des deux côtés autrement : la question nomme les deux noms. Un
// enregistrement changé ici que l'autre programme a renommé le dit (`RenomméAilleurs`, sans
// choix à faire).
//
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

// Une valeur qui diffère d'un côté à l'autre : son champ, ses textes de la base, d'ici et du
// fichier.
struct ÉcartChamp {
    int champ = -1;
    QString avant, ici, ailleurs;
    bool operator==(const ÉcartChamp&) const = default;
};

struct ConflitPartagé {
    enum class Genre {
        MêmeChamp,                  // changé ici et ailleurs, autrement
        ChangéIciSuppriméAilleurs,  // la réponse « ici » le garde, avec ce qui a été changé ici
        SuppriméIciChangéAilleurs,  // la réponse « ici » le supprime quand même
        RenomméAilleurs,            // changé ici, renommé par l'autre programme : à dire, sans choix
    };
    // Le champ de la clé, quand les deux côtés ont renommé un enregistrement autrement.
    static constexpr int ChampNom = -2;

    Genre genre = Genre::MêmeChamp;
    QString clé;
    int rang = 0;   // parmi les enregistrements de même clé
    int champ = -1; // `MêmeChamp` : l'indice du (premier) champ
    QString avant;  // `MêmeChamp` : le texte de la base
    QString ici;    // `MêmeChamp` : le texte de ce programme
    QString ailleurs; // `MêmeChamp` : celui de l'autre programme
    QStringList enregistrementIci;      // l'enregistrement de ce programme (vide : supprimé ici)
    QStringList enregistrementAilleurs; // celui du fichier (vide : supprimé ailleurs)
    bool créé = false; // `MêmeChamp` : l'enregistrement a été créé des deux côtés, sous la même clé
    // `MêmeChamp` : chaque valeur qui diffère, quand la réponse en prend plusieurs ensemble
    // (un enregistrement créé des deux côtés, des lignes ou un groupe) ; une seule sinon.
    QList<ÉcartChamp> écarts;
    // `RenomméAilleurs` : le nom que l'autre programme lui a donné.
    QString nouveauNom;

    bool operator==(const ConflitPartagé&) const = default;
};

// La réponse à un conflit : vrai garde ce que ce programme a fait (son texte, l'enregistrement
// qu'il a changé, la suppression qu'il a faite), faux ce que le fichier tient.
using RéponseConflit = std::function<bool(const ConflitPartagé&)>;

// Ce qu'un fichier dit de ses enregistrements, au-delà de la clé et des champs.
struct RèglesFusion {
    // Les champs sont des lignes de `largeurLigne` cellules (0 : des champs sans lignes).
    int largeurLigne = 0;
    // Le champ `champ` des champs `champs` (ceux d'ici, sinon ceux du fichier) se calcule des
    // autres (une résistance, un U) : il n'est jamais demandé.
    std::function<bool(const QStringList& champs, int champ)> calculé;
    // Le groupe du champ (−1 : seul) : les champs d'un même groupe se prennent ensemble.
    std::function<int(const QStringList& champs, int champ)> groupe;
    // Refait les champs calculés d'un enregistrement qui mêle les changements des deux côtés.
    std::function<EnregistrementPartagé(const EnregistrementPartagé&)> recalcule;
};

struct FusionPartagée {
    EnregistrementsPartagés enregistrements;
    QList<ConflitPartagé> conflits; // ceux qui ont été posés à `réponse`, dans l'ordre
    bool changéIci = false;         // `ici` diffère de la base
    bool changéAilleurs = false;    // le fichier diffère de la base
};

// Porte les changements de `ici` sur `fichier`. Sans `réponse`, chaque conflit garde ce que
// ce programme a fait, sauf une suppression : l'enregistrement changé par l'autre reste. Un
// enregistrement qui mêle les changements des deux côtés passe par `règles.recalcule`.
FusionPartagée FusionnePartagé(const EnregistrementsPartagés& base, const EnregistrementsPartagés& ici,
                               const EnregistrementsPartagés& fichier, const RéponseConflit& réponse = {},
                               const RèglesFusion& règles = {});
