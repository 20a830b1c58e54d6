#pragma once
// Le fichier du registre des études, que partagent tous les lanceurs ouverts sur le même
// dossier programme. Chaque lanceur garde ce qu'il a lu ou écrit en dernier (la base) ;
// avant d'écrire, il relit le fichier et, quand un autre lanceur l'a changé depuis,
// accorde sa grille avec lui étude par étude (fusion_registre.h) : rien de ce que l'autre
// a ajouté ou modifié n'est écrasé, rien de ce que celui-ci a fait n'est perdu. La
// relecture, l'accord et l'écriture se font sous un verrou (le fichier du registre suivi
// de « .verrou »), si bien que deux lanceurs qui écrivent au même moment s'attendent.
//
// Un fichier qui ne se lit pas en entier au moment d'écrire n'est pas remplacé : rien
// n'est écrit, et le message le dit. Un fichier disparu est écrit de nouveau avec les
// études de la grille. Un contenu identique à celui du fichier n'est pas réécrit.

#include "launcher/registre_etudes.h"

#include "launcher/fusion_registre.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class FichierRegistre {
public:
    // Lit le fichier `chemin` dans le registre (au démarrage et par « Initialiser ») ; ce
    // qui a été lu devient la base. Faux, avec le message de `RegistreÉtudes::chargeFichier`,
    // quand il ne se lit pas.
    bool lit(RegistreÉtudes& registre, const QString& chemin, QString* erreur = nullptr);

    struct Accord {
        bool réussi = true;
        bool grilleChangée = false; // des études d'un autre lanceur sont venues dans la grille
        // À l'écriture, les textes qu'un autre lanceur avait changés aussi, remplacés par
        // ceux d'ici : un avis chacun, qui dit l'étude, le texte remplacé et celui gardé.
        QStringList avis;
    };
    // La réponse de la personne à une question de l'accord (fusion_registre.h) : vrai pour
    // recréer l'étude supprimée par l'autre lanceur, ou pour supprimer quand même celle
    // qu'il a modifiée.
    using Question = std::function<bool(const QuestionFusion&)>;
    // Le fichier relu : ce qu'un autre lanceur y a changé depuis la dernière lecture ou
    // écriture vient dans la grille ; puis, si `écrire`, la grille est écrite. Avant
    // d'écrire, une étude modifiée d'un côté et supprimée de l'autre fait poser `question`
    // (le fichier n'est pas tenu pendant que la personne répond) ; sans `question`, rien
    // n'est recréé ni supprimé de ce que l'autre a modifié. Sans écrire, une telle étude
    // reste dans la grille, sans question, jusqu'à l'écriture. Non réussi, avec un message
    // dans `erreur`, quand le fichier ne se relit pas ou ne s'écrit pas ; la grille garde
    // tout ce qui y a été fait.
    Accord accorde(RegistreÉtudes& registre, bool écrire, QString* erreur = nullptr, const Question& question = {});

    const QString& chemin() const { return m_chemin; }

private:
    QString m_chemin;
    QList<QStringList> m_base; // les études du fichier à la dernière lecture ou écriture
    QByteArray m_octets;       // ses octets d'alors
    bool m_présent = false;    // le fichier existait alors
    QDateTime m_date;          // sa date de modification d'alors
};
