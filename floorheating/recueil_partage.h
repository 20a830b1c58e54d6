#pragma once
// « \Planchers-Composants.txt », le recueil des matériaux des planchers, que plusieurs
// programmes ouverts sur le même dossier programme lisent et écrivent : la fenêtre des types
// de plancher y porte, à sa validation, ce que la personne a changé dans son onglet
// « Composants », sur ce que le fichier tient maintenant (core/fichier_partage.h).
//
// Chaque ligne du fichier de grille est un enregistrement : de clé le nom du matériau
// (colonne 0), ses champs les textes de ses cases ; une ligne fixe (les titres) a une clé à
// elle. La disposition (largeurs, hauteurs, formats des cases, place de la fenêtre) reste
// celle du fichier tel qu'il est au moment de l'écrire : une ligne garde le format qu'elle y
// tenait, une ligne nouvelle prend celui d'une ligne de matériau.

#include "core/fichier_grille.h"
#include "core/fichier_partage.h"
#include "core/grille.h"
#include "core/question_fusion.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// Les enregistrements des lignes d'une grille lue du fichier.
EnregistrementsPartagés EnregistrementsRecueil(const Grille& fichier);

// Le fichier pour ces enregistrements, disposé comme `gabarit` (la grille du fichier lue) ; ce
// que le fichier `précédents` (ses octets lus) tenait déjà y garde ses octets, la taille de
// police 8.25 que la lecture arrondit à 8 comprise (core/fichier_grille.h).
QByteArray OctetsRecueil(const EnregistrementsPartagés& enregistrements, const Grille& gabarit,
                         const PlaceFenêtre& place, const QByteArray& précédents = {});

// Ce que tient le recueil de la fenêtre, en enregistrements du fichier : `base`, où chaque
// case que la personne a changée depuis le chargement prend son texte. `origines` donne, pour
// chaque ligne du recueil, celle du fichier d'où elle vient (-1 : aucune) ; `chargées`, les
// textes de ses cases au chargement.
EnregistrementsPartagés RecueilIci(const EnregistrementsPartagés& base, const Grille& recueil,
                                   const QList<int>& origines, const QList<QStringList>& chargées);

// Les mots de la question : « Le matériau « Ardoise » », « la conductivité ».
MotsConflit MotsRecueil();

class RecueilPartagé {
public:
    explicit RecueilPartagé(const QString& chemin);

    // Lit le fichier, qui devient la base ; `grille` reçoit la grille qu'il tient. Faux, avec
    // un message qui le nomme, quand il manque ou ne se lit pas en entier.
    bool lit(Grille* grille, QString* erreur);
    const EnregistrementsPartagés& base() const { return m_fichier.base(); }
    bool aUneBase() const { return m_fichier.aUneBase(); }
    // Porte `ici` sur ce que le fichier tient maintenant (voir `FichierPartagé::enregistre`).
    FichierPartagé::Issue enregistre(const EnregistrementsPartagés& ici, const RéponseConflit& réponse);

private:
    struct Gabarit {
        Grille grille;
        PlaceFenêtre place;
        QByteArray octets; // ceux du fichier lu
    };
    // La grille du fichier lu en dernier : la disposition de ce qui s'écrit.
    std::shared_ptr<Gabarit> m_gabarit;
    FichierPartagé m_fichier;
};
