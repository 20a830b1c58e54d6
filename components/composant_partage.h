#pragma once
// Le fichier d'un composant du catalogue, que les programmes ouverts sur le même dossier
// programme partagent (core/fichier_partage.h). Il tient un seul enregistrement : le
// composant, repéré par son nom, dont les champs sont les sept éléments du fichier.
//
// « Enregistrer » n'y écrit que ce que la fenêtre a changé depuis sa lecture, porté sur ce que
// le fichier tient maintenant : l'élément qu'un autre programme a changé garde son changement ;
// un même élément changé des deux côtés, autrement, fait poser la question qui nomme les deux
// textes ; un composant qu'un autre programme a supprimé n'est remis que si la fenêtre l'a
// changé, et après la question ; une fenêtre qui n'a rien changé n'écrit rien. Chaque élément
// que personne n'a changé garde les octets exacts que le fichier lui donne (`RécritComposant`).

#include "components/fichier_composant.h"
#include "core/fichier_partage_unique.h"
#include "core/question_fusion.h"

#include <QString>

#include <memory>

class ComposantPartagé {
public:
    // `chemin` : le fichier « <composant>.txt » ; le nom du composant en vient. Sans lecture
    // (un composant enregistré sous un autre nom que celui qu'il a été lu), le fichier n'a pas
    // de base : « Enregistrer » y écrit ses valeurs, sauf quand un autre programme a créé un
    // composant de ce nom entre-temps, dont chaque élément différent est alors demandé.
    explicit ComposantPartagé(const QString& chemin);

    const QString& chemin() const { return m_fichier.chemin(); }
    const QString& nom() const { return m_nom; }

    // Lit le fichier et en fait la base. Faux, avec le message qui le nomme, quand il ne se
    // lit pas ; un fichier absent se lit sans composant (`existe` le dit).
    bool lit(ComposantLu* lu, bool* existe = nullptr, QString* erreur = nullptr);
    // Un autre programme a-t-il écrit ou supprimé le fichier depuis la base ?
    bool changéSurLeDisque() const { return m_fichier.changéSurLeDisque(); }

    // Ce qu'« Enregistrer » en fait.
    struct Issue {
        bool réussi = false; // faux : rien n'est écrit, `erreur` dit pourquoi
        bool écrit = false;
        bool existe = false;          // le fichier tient le composant après l'enregistrement
        ValeursComposant valeurs;     // ce que le fichier tient maintenant, quand il existe
        ComposantLu lu;               // le fichier tel qu'il est maintenant, quand il existe
        QString erreur;
    };
    // Enregistre `valeurs`, les changements depuis la base portés sur ce que le fichier tient
    // maintenant ; `réponse` tranche chaque conflit. `gabarit` : le fichier lu dont un fichier
    // absent reprend les octets des éléments qui n'ont pas changé.
    Issue enregistre(const ValeursComposant& valeurs, const ComposantLu& gabarit, const RéponseConflit& réponse);

private:
    QString m_nom;
    // Le fichier tel que la dernière lecture l'a lu ; son écriture en garde les octets.
    std::shared_ptr<ComposantLu> m_lu;
    FichierPartagéUnique m_fichier;
};

// Les mots de la question d'un conflit du catalogue : « Le composant « … » », la case par sa
// légende.
MotsConflit MotsConflitComposant();
