#pragma once
// Les sauvegardes automatiques de plusieurs programmes en marche à la fois, et celles des
// programmes arrêtés sans finir (tués par le système, ordinateur éteint).
//
// Chaque programme écrit sa sauvegarde sous un nom qu'aucun autre programme en marche
// n'écrit : le nom voulu (celui du dessin, « Dessin.vec » pour un dessin pas encore
// enregistré), sinon « <radical> (2).vec », « (3) »… Il tient ce nom par un verrou
// « <nom>.verrou » à côté de la sauvegarde : un fichier qui porte le numéro du programme et
// le dessin sauvegardé, verrouillé par le système (flock) tant que le programme vit, et retiré
// quand il finit normalement. Le système relâche le verrou d'un programme tué : un verrou
// resté sur le disque sans être tenu dit une sauvegarde dont le programme s'est arrêté sans
// finir, et qui tient le dernier travail de ce programme. Le numéro seul ne dit rien : un
// programme vivant garde toujours son verrou, même quand le système a donné son numéro à un
// autre.
//
// Une sauvegarde interrompue n'est jamais écrasée : aucun programme ne prend son nom, et
// `GardeSauvegardesInterrompues` la met à part sous « <radical> (interrompu le
// AAAA-MM-JJ à HH h MM).vec » (la date de sa dernière écriture) et retire son verrou ;
// l'appelant dit à la personne où elle est (`MessageSauvegardesGardées`). La sauvegarde
// est un dessin : elle s'ouvre par « Charger un dessin ».

#include <QDateTime>
#include <QList>
#include <QString>

// Le nom de sauvegarde que tient ce programme, et son verrou.
class PlaceSauvegarde {
public:
    static const QString SuffixeVerrou; // « .verrou »

    PlaceSauvegarde() = default;
    ~PlaceSauvegarde() { libère(); }
    PlaceSauvegarde(const PlaceSauvegarde&) = delete;
    PlaceSauvegarde& operator=(const PlaceSauvegarde&) = delete;

    // Le chemin où écrire la sauvegarde que l'on voudrait sous `voulu` (un chemin dans le
    // dossier des sauvegardes), pour le dessin `dessin` (son chemin, ou « Dessin.vec ») :
    // `voulu` quand ce programme le tient ou peut le prendre ; sinon le premier nom libre
    // « <radical> (2).<suffixe> »… Le verrou du nom tenu avant est rendu quand le nom voulu
    // change. Quand aucun verrou ne peut se prendre (dossier qu'on ne peut pas créer ni
    // écrire), `voulu`, comme sans verrou : l'écriture dira son échec.
    QString chemin(const QString& voulu, const QString& dessin);
    // Rend le verrou tenu (le retire du disque) : fin normale du programme.
    void libère();

private:
    void écritVerrou(const QString& dessin);

    QString m_voulu;
    QString m_chemin;
    QString m_dessin;
    int m_verrou = -1;
};

// Une sauvegarde interrompue mise à part.
struct SauvegardeGardée {
    QString chemin;  // où elle est maintenant
    QString dessin;  // le dessin qu'elle sauvegardait (son chemin, ou « Dessin.vec »)
    QDateTime écrite; // sa dernière écriture
    // La dernière écriture du dessin sur le disque, quand il y est : la sauvegarde est plus
    // ancienne ou plus récente que lui, ce que le message dit.
    QDateTime dessinEnregistré;
};

// Met à part chaque sauvegarde du dossier `dossier` dont le verrou n'est plus tenu, et
// retire ce verrou ; les sauvegardes mises à part, par date d'écriture. Les verrous tenus
// (programmes en marche, celui-ci compris) ne sont pas touchés.
QList<SauvegardeGardée> GardeSauvegardesInterrompues(const QString& dossier);

// Le dessin `dessin` (son chemin) est-il ouvert dans un autre programme en marche ? Celui-ci
// tient le nom de sa sauvegarde dans `dossier` par un verrou qui nomme le dessin.
bool DessinOuvertAilleurs(const QString& dossier, const QString& dessin);

// Le message qui dit où sont les sauvegardes mises à part et comment reprendre leur
// travail ; `sansFichier` : le nom d'un dessin pas encore enregistré (« Dessin.vec »).
QString MessageSauvegardesGardées(const QList<SauvegardeGardée>& gardées, const QString& sansFichier);
