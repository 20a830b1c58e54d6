#pragma once
// La fenêtre du lanceur Vestrane : trois onglets (les tuiles des applications, les
// dossiers d'études, le registre des études) et, en bas, la zone d'aide qui explique ce
// que survole la souris. La zone d'aide a la hauteur du plus long de ses textes, chacun lu
// en entier sur la largeur de la fenêtre ; les onglets prennent le reste de la fenêtre
// (disposition_lanceur.h). Le texte change sous le pointeur sans rien déplacer : un clic
// visé sur un contrôle tombe sur lui.
//
// Le registre est lu au démarrage (et par « Initialiser »), et écrit sans question dès
// qu'une case est validée ou qu'une étude est supprimée : une fin de session ou un arrêt
// du lanceur ne perd rien de ce qui a été validé. Plusieurs lanceurs peuvent être ouverts
// sur le même registre : chacun accorde sa grille avec le fichier avant de l'écrire, à
// l'entrée de l'onglet du registre et quand la fenêtre redevient active sur cet onglet
// (fichier_registre.h) ; aucun n'écrit par-dessus les
// études de l'autre, et un lanceur où rien n'a été changé n'écrit rien.
//
// Le clic qui rend la fenêtre active vise ce qu'elle montrait : la relecture du registre
// qui suit l'activation attend que ce clic soit fini (`DélaiRelectureActivation`, puis
// tant qu'un bouton de la souris reste appuyé). Le clic choisit ou édite l'étude qui était
// sous le pointeur ; la relecture la garde ensuite à sa place dans la vue, l'éditeur sur
// la même case et le clavier à lui, avec ce que l'autre lanceur y a changé (une ligne
// retrouve son étude par sa souche, fusion_registre.h, pas par sa place). Quand l'autre
// l'a supprimée, rien ne reste choisi ; si la personne y avait déjà tapé quelque chose,
// la ligne reste jusqu'à la validation, qui demande s'il faut la garder (oui par défaut) ou
// la laisser supprimée. Une étude supprimée ici que l'autre a modifiée depuis ne part
// pas non plus sans question. Un texte que les deux lanceurs ont changé chacun à sa façon
// est demandé à la validation, la question nommant les deux textes. Une référence que deux
// études portent (tapée dans deux lanceurs, ou deux fois) est dite quand la seconde arrive,
// et les deux études restent.
//
// Au clavier : Ctrl + Tab passe à l'onglet suivant et Ctrl + Majuscule + Tab au précédent ;
// Tab parcourt la barre des onglets, puis les contrôles de la page montrée. Un registre dont
// le fichier ne se lit pas, ou pas en entier, est dit par un message qui nomme le fichier
// et ce qui ne va pas ; le fichier n'est alors jamais écrit, et l'onglet du registre
// montre le message au lieu d'une grille à modifier.
//
// La fermeture (la case de fermeture, comme la fin de session) : une case en cours
// d'édition dont le texte a changé fait poser la question « Des changements ont été faits
// dans cette fenêtre. Les garder ? » (Oui : le texte validé et écrit ; Non : la case
// reprend son texte ; Annuler : le lanceur reste ouvert) ; sans changement, le lanceur se
// ferme sans question ni écriture.

#include "core/couleurs.h"
#include "launcher/fichier_registre.h"
#include "launcher/registre_etudes.h"
#include "launcher/textes_aide.h"

#include <QString>
#include <QWidget>

class LanceurProcessus;
class Messages;
class OuvreurDocument;
class PageApplications;
class PageDossiers;
class PageReferences;
class QPlainTextEdit;
class QTabBar;
class QTimer;
class ZoneOnglets;

// Ce dont la fenêtre se sert pour agir au-dehors.
struct ServicesLanceur {
    Messages& messages;
    LanceurProcessus& lanceur;
    OuvreurDocument& ouvreur;
    QString dossierExécutables; // celui du lanceur, où se trouve « ombrelis »
};

class Frm_Lanceur : public QWidget {
    Q_OBJECT
public:
    // Taille de la fenêtre au départ : 9390 × 9675 twips ; plus large quand la barre de
    // titre ne pourrait pas y écrire le titre entier (la largeur minimale de la fenêtre).
    static constexpr int LargeurDépart = 626;
    static constexpr int HauteurDépart = 645;

    explicit Frm_Lanceur(const ServicesLanceur& services, QWidget* parent = nullptr);

    // Le chargement de la fenêtre, que « Initialiser » refait : le registre relu, le
    // navigateur replacé sur le dossier des études. Un changement validé du registre qui
    // n'a pas pu être écrit l'est d'abord, ou n'est perdu qu'après une question.
    void initialise();
    // La disposition de chaque redimensionnement : la couleur de l'interface relue, le
    // texte d'aide par défaut, puis tout placé.
    void appliqueRedimensionnement();

    // Survols et clics (les événements de la souris y mènent).
    void survole(ZoneSurvol zone);
    void survoleTuile(int numéro);
    void cliqueTuile(int numéro);

    Onglet ongletMontré() const;
    void montreOnglet(Onglet onglet);

    // Écrit le registre, accordé avec le fichier ; faux, après un message (un seul tant
    // que l'écriture échoue), quand il n'a pas pu l'être.
    bool enregistreRegistre();

    // Le temps laissé au clic qui rend la fenêtre active, avant de relire le registre (ms) :
    // l'appui arrive juste après l'activation, et le second clic d'un double clic dans le
    // temps d'un double clic (400 ms d'ordinaire) ; une relecture faite entre eux
    // déplacerait les lignes sous le pointeur.
    static constexpr int DélaiRelectureActivation = 500;
    // La relecture qui suit l'activation attend-elle encore ?
    bool relectureEnAttente() const;

    QPlainTextEdit* zoneAide() const { return m_aide; }
    QWidget* onglets() const;
    QTabBar* barreOnglets() const { return m_barre; }
    PageApplications* pageApplications() const { return m_applications; }
    PageDossiers* pageDossiers() const { return m_dossiers; }
    PageReferences* pageReferences() const { return m_références; }
    RegistreÉtudes& registre() { return m_registre; }
    Couleur couleurInterface() const { return m_couleur; }
    // Hauteur des lignes d'un texte d'aide, en twips, sur la largeur de la zone d'aide.
    int hauteurTexteAide(const QString& texte) const;

protected:
    void resizeEvent(QResizeEvent* événement) override;
    void closeEvent(QCloseEvent* événement) override;
    void changeEvent(QEvent* événement) override;
    bool eventFilter(QObject* objet, QEvent* événement) override;

private:
    void dispose();
    void fixeAide(const QString& texte);
    void entreOnglet(int indice);
    // La relecture qui suit l'activation, quand le clic est fini.
    void relisAprèsActivation();
    QString cheminRegistre() const;

    ServicesLanceur m_services;
    // Les études du fichier, relues, viennent dans la grille ; écrites si `écrire`.
    FichierRegistre::Accord accordeRegistre(bool écrire, QString* erreur);
    // Les références que plusieurs études portent depuis peu, dites.
    void ditRéférencesEnDouble();

    RegistreÉtudes m_registre;
    FichierRegistre m_fichierRegistre;
    bool m_registreNonLu = false; // un fichier illisible n'est pas remplacé
    bool m_registreÀÉcrire = false; // un changement validé n'est pas encore écrit
    bool m_échecDit = false;        // l'échec de l'écriture a été dit
    // La question d'un texte changé ici et par un autre lanceur a été annulée : un changement
    // d'onglet ne la repose pas ; la case validée suivante et la fermeture, si.
    bool m_questionAnnulée = false;
    QStringList m_référencesEnDouble; // celles que plusieurs études portent, déjà dites
    Couleur m_couleur = 0;

    QTimer* m_relectureActivation = nullptr;

    QPlainTextEdit* m_aide;
    ZoneOnglets* m_zoneOnglets;
    QTabBar* m_barre;
    PageApplications* m_applications;
    PageDossiers* m_dossiers;
    PageReferences* m_références;
};
