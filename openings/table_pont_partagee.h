#pragma once
// Le fichier d'une table de pont thermique, que les programmes ouverts sur le même dossier
// programme partagent (core/fichier_partage.h). Il tient un seul enregistrement : la table,
// repérée par le nom de son fichier, dont les champs sont chacune de ses valeurs à une place
// fixe, le tableau compté à sa plus grande taille (6 lignes sur 9 colonnes) : une cellule
// garde sa place quand l'autre programme change la taille du tableau, et deux programmes qui
// changent l'un un ψ, l'autre la description, gardent tous deux leur changement. Le ψ que
// la table donne pour ses données n'est pas un champ : il se calcule de la table accordée
// (`CalculPontThermique`), comme la fenêtre le calcule.
//
// « Enregistrer » n'écrit que ce que la fenêtre a changé depuis sa lecture, porté sur ce que
// le fichier tient maintenant ; une même valeur changée des deux côtés, autrement, fait poser
// la question qui nomme les deux textes ; une table qu'un autre programme a supprimée n'est
// remise que si la fenêtre l'a changée, et après la question ; une fenêtre qui n'a rien changé
// n'écrit rien. Une table qui s'arrête avant sa fin se lit telle qu'elle est (la fenêtre
// l'ouvre en modification pour la compléter).

#include "core/fichier_partage_unique.h"
#include "core/question_fusion.h"
#include "openings/table_pont.h"

#include <QString>

#include <memory>

// La table en enregistrement partagé, de clé `clé`, et la table d'un enregistrement.
EnregistrementPartagé EnregistrementTablePont(const QString& clé, const TablePont& table);
TablePont TablePontDe(const EnregistrementPartagé& enregistrement);

class TablePontPartagée {
public:
    // `chemin` : le fichier « <référence>.txt ». Sans lecture (une table enregistrée sous
    // d'autres noms que ceux qu'elle avait lus), il n'a pas de base : « Enregistrer » y écrit la
    // table, sauf quand un autre programme a créé une table de ce nom entre-temps, dont chaque
    // valeur différente est alors demandée.
    explicit TablePontPartagée(const QString& chemin);

    const QString& chemin() const { return m_fichier.chemin(); }

    // Lit la table et en fait la base. Faux, avec le message qui nomme le fichier, quand il
    // manque ou ne se lit pas ; `complète` dit si le fichier tenait toutes ses valeurs.
    bool lit(TablePont* table, bool* complète, QString* erreur = nullptr);

    struct Issue {
        bool réussi = false; // faux : rien n'est écrit, `erreur` dit pourquoi
        bool écrit = false;
        bool existe = false; // le fichier tient la table après l'enregistrement
        TablePont table;     // ce que le fichier tient maintenant, quand il existe
        QString erreur;
    };
    // Enregistre `table`, ses changements depuis la base portés sur ce que le fichier tient
    // maintenant ; `réponse` tranche chaque conflit.
    Issue enregistre(const TablePont& table, const RéponseConflit& réponse);

private:
    QString m_clé;
    // La dernière lecture a-t-elle lu toutes les valeurs ?
    std::shared_ptr<bool> m_complète;
    FichierPartagéUnique m_fichier;
};

// Les mots de la question d'un conflit de la bibliothèque des ponts thermiques : « La table du
// pont thermique « … » », chaque valeur nommée par sa place.
MotsConflit MotsConflitTablePont();
