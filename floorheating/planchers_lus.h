#pragma once
// Les fichiers des planchers de la bibliothèque que la fenêtre des types de plancher a lus
// depuis son ouverture, que d'autres programmes ouverts sur le même dossier programme lisent
// et écrivent aussi (plancher_partage.h). Pour chacun : sa base (ce que la fenêtre en a lu ou
// écrit la dernière fois), ce qu'il tenait quand elle l'a lu la première fois, ses noms
// (position, revêtement, plancher), et s'il a été écrit depuis l'ouverture.
//
// La fenêtre n'écrit un plancher que par ce qu'elle y a changé, porté sur ce que le fichier
// tient maintenant ; un plancher qu'un autre programme a supprimé pendant qu'elle le changeait,
// ou modifié pendant qu'elle le supprime, est demandé à la personne (`Messages`) ; la réponse
// par défaut ne perd rien. Un plancher qu'elle ne garde pas n'est jamais écrit vide.

#include "core/fichier_partage.h"
#include "core/messages.h"

#include <QString>
#include <QStringList>

#include <map>
#include <optional>

class PlanchersLus {
public:
    explicit PlanchersLus(Messages& messages) : m_messages(messages) {}

    // La fenêtre s'ouvre : rien n'est encore lu.
    void oublie() { m_fichiers.clear(); }

    // Lit le plancher `chemin` (`noms` : position, revêtement, plancher) ; rien quand il ne se
    // lit pas. Relu à chaque fois : un autre programme a pu l'écrire.
    std::optional<EnregistrementsPartagés> lit(const QString& chemin, const QStringList& noms);

    struct Issue {
        bool réussi = true; // faux : rien n'est écrit, `erreur` dit pourquoi
        bool supprimé = false; // un autre programme l'a supprimé, et il le reste
        QString erreur;
    };
    // Porte `ici` (ce que la feuille tient du plancher) sur ce que son fichier tient
    // maintenant. Un plancher jamais lu n'est pas écrit.
    Issue enregistre(const QString& chemin, const EnregistrementsPartagés& ici);

    // Le plancher `chemin` peut-il être supprimé ? Non seulement quand un autre programme l'a
    // modifié depuis qu'il a été lu ici et que la personne le garde.
    bool peutSupprimer(const QString& chemin);

    // Un plancher ou un revêtement a changé de nom (`niveau` : 1 le revêtement, 2 le
    // plancher) : les fichiers lus sous `ancien` le sont sous `nouveau`, avec leur base.
    void renommés(const QString& ancien, const QString& nouveau, int niveau, const QString& texte);

    // Chaque plancher écrit depuis l'ouverture reprend ce qu'il tenait alors, sauf ce qu'un
    // autre programme y a changé depuis ; un plancher qu'un autre a supprimé le reste. Rend
    // les erreurs.
    QStringList abandonne();

    // Un plancher a-t-il été écrit depuis l'ouverture ? Leurs noms (position, revêtement,
    // plancher).
    bool unPlancherÉcrit() const;
    QList<QStringList> nomsÉcrits() const;

private:
    struct Fichier {
        FichierPartagé fichier;
        EnregistrementsPartagés àLOuverture;
        QStringList noms;
        bool écrit = false;
    };
    Fichier* trouve(const QString& chemin);
    RéponseConflit question(const Fichier& f) const;

    Messages& m_messages;
    std::map<QString, Fichier> m_fichiers;
};
