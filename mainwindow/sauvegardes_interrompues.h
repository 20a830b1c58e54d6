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
// Un verrou naît entier : écrit à côté sous un nom à lui, déjà tenu, puis lié sous son nom
// (`link`, qui ne remplace rien). Un verrou présent sous son nom et que personne ne tient est
// donc toujours celui d'un programme qui ne l'a pas retiré, qu'il soit écrit, vide (un disque
// plein au moment de l'écrire) ou illisible : ce n'est jamais un nom libre.
//
// Une sauvegarde interrompue n'est jamais écrasée : aucun programme ne prend son nom, et
// `GardeSauvegardesInterrompues` la met à part sous « <radical> (interrompu le
// AAAA-MM-JJ à HH h MM).vec » (la date de sa dernière écriture) et retire son verrou ;
// l'appelant dit à la personne où elle est (`MessageSauvegardesGardées`). La sauvegarde
// est un dessin : elle s'ouvre par « Charger un dessin ».
//
// À sa fin normale, un programme dont la sauvegarde tient du travail que son dessin n'a pas
// (fermé sans l'enregistrer) laisse son verrou, marqué « fermé sans enregistrer »
// (`PlaceSauvegarde::garde`) : la sauvegarde n'est pas reprise par le programme suivant, qui
// la met à part sous « <radical> (non enregistré le …).vec » et le dit, sauf quand elle tient
// le même dessin que le fichier qu'elle sauvegardait (comparés par ce qu'ils portent, la vue
// mise à part). Sinon son verrou est retiré, et la sauvegarde, qui n'a rien que le dessin
// n'ait, sert au suivant.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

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
    // écrire, disque plein), le premier nom qu'aucun verrou ne garde, comme sans verrou :
    // l'écriture dira son échec.
    QString chemin(const QString& voulu, const QString& dessin);
    // Rend le verrou tenu (le retire du disque) : fin normale du programme, la sauvegarde
    // n'ayant rien que le dessin n'ait.
    void libère();
    // Fin normale du programme, ou dessin laissé, la sauvegarde tenant du travail que le
    // dessin n'a pas : le verrou reste sur le disque, marqué, et n'est plus tenu. Le programme
    // suivant met la sauvegarde à part et le dit. Le chemin du verrou laissé (vide : aucun).
    QString garde();
    // Le verrou tenu porte-t-il le programme et le dessin ? (faux quand il n'a pas pu être
    // écrit, sur un disque plein : il l'est de nouveau à chaque `chemin`)
    bool verrouÉcrit() const { return m_verrouÉcrit; }

private:
    void écritVerrou(const QString& dessin, const QByteArray& fin = {});

    QString m_voulu;
    QString m_chemin;
    QString m_dessin;
    int m_verrou = -1;
    bool m_verrouÉcrit = false;
};

// Ce que le fichier d'une sauvegarde tient au regard du dessin qu'elle sauvegardait, comparés
// par ce qu'ils portent (la vue, zoom et défilements, mise à part).
enum class ComparaisonDessin {
    Inconnue,  // le dessin n'est pas nommé, ou n'est pas sur le disque
    Identique, // le même dessin : la sauvegarde n'a rien qu'il n'ait
    Différente,
};

// La sauvegarde `sauvegarde` et le dessin `dessin` (deux fichiers de dessin) portent-ils le
// même dessin ? Deux fichiers qui ne se lisent pas comme des dessins sont comparés octet pour
// octet.
bool MêmeDessin(const QByteArray& sauvegarde, const QByteArray& dessin);

// Une sauvegarde interrompue, ou fermée sans enregistrer, mise à part.
struct SauvegardeGardée {
    QString chemin;  // où elle est maintenant
    QString dessin;  // le dessin qu'elle sauvegardait (son chemin, ou « Dessin.vec ») ; vide
                     // quand son verrou ne le nomme pas (vide ou illisible)
    QDateTime écrite; // sa dernière écriture
    // La dernière écriture du dessin sur le disque, quand il y est : la sauvegarde est plus
    // ancienne ou plus récente que lui, ce que le message dit quand ils diffèrent.
    QDateTime dessinEnregistré;
    ComparaisonDessin comparaison = ComparaisonDessin::Inconnue;
    // Son travail a été laissé sans être enregistré (« Non » à la question, à la fin du
    // programme ou avant un autre dessin) ; son programme ne s'est pas arrêté sans finir.
    bool ferméSansEnregistrer = false;
};

// Met à part chaque sauvegarde du dossier `dossier` dont le verrou n'est plus tenu (écrit,
// vide ou illisible), et retire ce verrou ; les sauvegardes mises à part, par date
// d'écriture. Celle d'un programme fermé sans enregistrer qui tient le même dessin que son
// fichier n'est pas mise à part : son verrou seul est retiré. Les verrous tenus (programmes
// en marche, celui-ci compris), et ceux du travail que ce programme-ci a laissé sans
// l'enregistrer (`àLaisser`, leurs chemins : dits au lancement suivant), ne sont pas touchés.
QList<SauvegardeGardée> GardeSauvegardesInterrompues(const QString& dossier, const QStringList& àLaisser = {});

// Le dessin `dessin` (son chemin) est-il ouvert dans un autre programme en marche ? Celui-ci
// tient le nom de sa sauvegarde dans `dossier` par un verrou qui nomme le dessin.
bool DessinOuvertAilleurs(const QString& dossier, const QString& dessin);

// Le message qui dit où sont les sauvegardes mises à part et comment reprendre leur
// travail ; `sansFichier` : le nom d'un dessin pas encore enregistré (« Dessin.vec »).
QString MessageSauvegardesGardées(const QList<SauvegardeGardée>& gardées, const QString& sansFichier);
