#pragma once
// Le fichier du registre des études, que partagent tous les lanceurs ouverts sur le même
// dossier programme. C'est un fichier partagé comme les autres (core/fichier_partage.h) : ce
// lanceur n'y écrit que ce qu'il a changé depuis sa dernière lecture ou écriture (la base),
// porté sur ce que le fichier tient maintenant, étude par étude et texte par texte ; il n'y
// écrit rien quand il n'a rien changé. Ce que le registre a de propre (comment une ligne et
// une étude du fichier retrouvent leur étude de la base, où vont les lignes après l'accord)
// est dans fusion_registre.h.
//
// - Un texte changé ici et, autrement, par un autre lanceur : la réponse donnée (la question
//   nomme les deux textes) tranche. Une étude n'est jamais supprimée que si quelqu'un l'a
//   supprimée ; modifiée d'un côté et supprimée de l'autre, elle ne part ni ne revient sans
//   réponse.
// - La relecture sans écrire (le lanceur redevenu actif) prend dans la grille ce que l'autre
//   lanceur a écrit et garde ce qui est tapé ici, sans rien demander ; un texte changé des
//   deux côtés reste celui d'ici dans la grille, et l'écriture qui suit pose la question
//   (la base garde, pour cette étude, la version d'avant).
// - Un fichier qui ne se lit pas en entier au moment d'écrire n'est pas remplacé : rien n'est
//   écrit, et le message le dit. Un fichier disparu est écrit de nouveau avec toutes les
//   études de la grille.

#include "core/fichier_partage.h"
#include "launcher/registre_etudes.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class FichierRegistre {
public:
    FichierRegistre();
    ~FichierRegistre();

    // Lit le fichier `chemin` dans le registre (au démarrage et par « Initialiser ») ; ce qui a
    // été lu devient la base, et chaque étude de la grille reçoit sa clé. Faux, avec le message
    // de `RegistreÉtudes::chargeFichier`, quand il ne se lit pas.
    bool lit(RegistreÉtudes& registre, const QString& chemin, QString* erreur = nullptr);

    struct Accord {
        bool réussi = true;
        bool grilleChangée = false; // ce qu'un autre lanceur a écrit est venu dans la grille
        // Écrire : les questions posées ; relire : les textes changés des deux côtés, que
        // l'écriture demandera.
        QList<ConflitPartagé> conflits;
        // La personne a renoncé à une question (un texte changé ici et par l'autre lanceur) :
        // rien n'est écrit, et la grille garde ce qui y a été tapé, à valider encore.
        bool renoncé = false;
    };
    // Le fichier relu : ce qu'un autre lanceur y a changé depuis la dernière lecture ou
    // écriture vient dans la grille ; puis, si `écrire`, ce que la grille a changé est écrit,
    // `réponse` tranchant chaque conflit (sans elle : le texte d'ici, et une étude changée
    // ailleurs n'est pas supprimée). Non réussi, avec un message dans `erreur`, quand le
    // fichier ne se relit pas ou ne s'écrit pas ; la grille garde alors tout ce qui y a été
    // fait.
    Accord accorde(RegistreÉtudes& registre, bool écrire, QString* erreur = nullptr,
                   const FichierPartagé::RéponseConflitOuRenonce& réponse = {});

    const QString& chemin() const { return m_chemin; }
    // L'étude de la base de clé `clé` (vide sans elle) : celle dont les deux lanceurs sont
    // partis, qui nomme une étude dans une question.
    QStringList étudeDeBase(const QString& clé) const;

private:
    std::optional<EnregistrementsPartagés> lecture(const QByteArray& octets, QString* raison) const;
    // Les études nouvelles de `base` reçoivent une clé de la base ; `clésLignes` suit, et une
    // ligne dont l'étude n'est pas dans la base n'a plus de souche.
    void donneClés(EnregistrementsPartagés& base, QList<QString>& clésLignes);

    QString m_chemin;
    std::unique_ptr<FichierPartagé> m_partagé;
    int m_prochaineClé = 1;
};
