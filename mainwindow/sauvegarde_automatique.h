#pragma once
// Sauvegarde automatique : une copie de l'étude, un fichier de dessin qui se rouvre par
// « Charger un dessin », écrite dans « \Dessin sauvegarde automatique\ » du dossier
// programme sous le nom de fichier du dessin courant (« Dessin.vec » tant qu'il n'en a pas).
// Ce nom est tenu par ce programme seul (mainwindow/sauvegardes_interrompues.h) : quand un
// autre programme en marche le tient, ou qu'il porte la sauvegarde d'un programme arrêté
// sans finir ou fermé sans enregistrer, la sauvegarde va sous « <radical> (2).vec »… À la fin
// normale du programme (`termine`), le nom est rendu quand le dessin tient tout le travail ;
// sinon la sauvegarde, écrite une dernière fois, est gardée pour le programme suivant, qui la
// met à part et le dit. La destruction de l'objet sans `termine` rend le nom.
//
// Le minuteur de la fenêtre principale appelle `tic()` toutes les 100 ms ; une
// sauvegarde part quand plus de 60 secondes ont passé depuis la précédente, mesurées sur
// une horloge monotone (qui ne repart pas à minuit). « Quitter » appelle `sauvegarde()`.
// Le dossier est créé au besoin ; l'écriture est atomique. Un échec est signalé une fois
// dans la boîte d'aide (par la fonction de signalement), puis plus jusqu'à la prochaine
// sauvegarde réussie, qui le dit à son tour (par la fonction de rétablissement).

#include "mainwindow/etude.h"
#include "mainwindow/sauvegardes_interrompues.h"

#include <QElapsedTimer>
#include <QString>

#include <functional>

class SauvegardeAutomatique {
public:
    // Millisecondes d'une horloge monotone.
    using Horloge = std::function<qint64()>;
    static constexpr qint64 IntervalleMs = 60 * 1000;
    static const QString Dossier; // « \Dessin sauvegarde automatique »

    // `nomFichier` donne le nom de fichier du dessin courant (par exemple
    // `CommandesDessin::nomSauvegardeAutomatique`). Sans horloge donnée, un QElapsedTimer.
    SauvegardeAutomatique(const Etude& étude, std::function<QString()> nomFichier, Horloge horloge = {});
    SauvegardeAutomatique(const SauvegardeAutomatique&) = delete;
    SauvegardeAutomatique& operator=(const SauvegardeAutomatique&) = delete;

    // Fonction qui donne le chemin du dessin courant (« Dessin.vec » tant qu'il n'en a pas) :
    // le verrou de la sauvegarde le nomme, pour dire quel dessin elle tient après un arrêt.
    // Sans elle, le nom de fichier de la sauvegarde.
    void fixeNomDessin(std::function<QString()> nomDessin) { m_nomDessin = std::move(nomDessin); }
    // Fonction qui écrit un texte dans la boîte d'aide de la fenêtre principale.
    void fixeSignalement(std::function<void(const QString&)> signale) { m_signale = std::move(signale); }
    // Fonction appelée à la première sauvegarde réussie après un échec signalé, avec le
    // texte de l'échec signalé et celui qui dit la réussite : la boîte d'aide qui dit
    // encore l'échec dit la réussite à sa place.
    using Rétablissement = std::function<void(const QString& échecSignalé, const QString& réussite)>;
    void fixeRétablissement(Rétablissement rétablie) { m_rétablie = std::move(rétablie); }

    // Le moment présent devient celui de la dernière sauvegarde (fin du démarrage).
    void démarre();
    // Tic du minuteur : sauvegarde quand plus de 60 s ont passé depuis la dernière, et
    // retient le moment présent, que la sauvegarde ait réussi ou non. Vrai quand une
    // sauvegarde a été tentée.
    bool tic();
    // Sauvegarde tout de suite. Faux quand elle a échoué.
    bool sauvegarde();
    // Fin normale du programme. `travailNonEnregistré` : le dessin n'a pas tout le travail de
    // l'étude (la personne a répondu de ne pas l'enregistrer) ; la sauvegarde, écrite encore
    // si elle n'est pas `àJour`, est gardée et son nom n'est pas rendu. Sinon le nom est rendu.
    void termine(bool travailNonEnregistré, bool àJour);
    // Les verrous des sauvegardes que ce programme a gardées (`termine` avant un autre
    // dessin) : ce programme ne les met pas à part, le lancement suivant le fait.
    const QStringList& laissés() const { return m_laissés; }

    // Chemin du fichier que la prochaine sauvegarde écrira ; son nom est pris pour ce
    // programme.
    QString chemin() const;
    // Prend tout de suite le nom de sauvegarde du dessin courant, dont le verrou nomme le
    // dessin : un dessin ouvert ou enregistré sous un nom est dit ouvert ici aux autres
    // programmes, et un arrêt sans finir avant la prochaine sauvegarde nomme le bon dessin.
    void suitLeDessin() const { chemin(); }
    // Message du dernier échec (vide après une réussite).
    const QString& dernierÉchec() const { return m_dernierEchec; }

private:
    const Etude& m_étude;
    std::function<QString()> m_nomFichier;
    std::function<QString()> m_nomDessin;
    mutable PlaceSauvegarde m_place;
    Horloge m_horloge;
    QElapsedTimer m_minuteur;
    std::function<void(const QString&)> m_signale;
    Rétablissement m_rétablie;
    QString m_échecMontré;
    qint64 m_dernièreSauvegarde = 0;
    QString m_dernierEchec;
    bool m_échecSignalé = false;
    QStringList m_laissés;
};
