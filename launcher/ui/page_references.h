#pragma once
// La page « Références dossiers d'études » : la grille du registre des études, l'éditeur
// posé sur la cellule courante, la recherche au clavier et les boutons d'insertion et
// de suppression de lignes. Le registre appartient à la fenêtre ; la page le montre et
// le modifie, et dit chaque case validée (`changementValide`), que la fenêtre écrit
// aussitôt.
//
// L'éditeur d'une case est celui des autres grilles de la suite (core/ui/editeur_en_place.h) :
// ouvert sur la valeur d'une case (un clic, Entrée, l'espace, la case voisine atteinte),
// il la montre choisie entière ; ouvert par une lettre tapée sur la grille, il la montre
// seule ; F2 pose le curseur à la fin de la valeur. Les flèches vers la gauche et vers la
// droite restent dans le texte ; Entrée et Tab valident et passent à la case suivante, et
// après la dernière case d'une ligne à la première case de la ligne suivante ;
// les flèches vers le haut et vers le bas valident et passent à la ligne voisine ; un clic
// ailleurs valide ; Échap rend à la case le texte qu'elle avait quand l'éditeur s'y est
// ouvert, et rend le clavier à la grille. Une case trop étroite pour son texte laisse
// l'éditeur déborder sur les cases de droite, jusqu'au bord de la grille, pour le lire ;
// un clic sur cette part de l'éditeur vise la case qui est dessous : il valide l'édition et
// ouvre l'éditeur sur cette case, et la frappe qui suit y va.
//
// La grille prend le clavier par Tab depuis la zone de recherche, et la cellule courante
// s'y montre par un cadre : une lettre, Entrée, l'espace ou F2 y ouvrent l'éditeur ; Inser
// y insère une ligne, comme « Insérer une ligne ».
// « Insérer une ligne » et « supprimer une ligne » se prennent au clavier par Majuscule + Tab
// depuis la zone de recherche (Tab depuis la barre des onglets) ; l'espace ou Entrée les
// pressent. Un clic ne leur donne pas le clavier : une espace tapée ensuite dans la
// recherche ou une case n'insère ni ne supprime rien.
// « Insérer une ligne » ouvre l'éditeur sur la ligne insérée, qui prend le clavier.
// « supprimer une ligne » ne s'active que sur une ligne choisie (un clic, le clavier, une
// recherche qui la trouve) ; une étude n'est supprimée qu'après une question qui la
// nomme, dont la réponse par défaut (Entrée) la garde, et ensuite aucune ligne n'est choisie. Une recherche qui ne trouve rien le dit
// sous la zone de recherche et ne laisse aucune ligne choisie.
//
// Un registre dont le fichier ne se lit pas ne peut pas être modifié : rien de ce qui y
// serait tapé ne pourrait être enregistré. La page montre alors, à la place de la grille,
// ce qui ne va pas dans le fichier, et la recherche et les boutons sont inactifs.
//
// Une case garde au plus `RegistreÉtudes::LongueurMaxTexte` caractères : un texte tapé ou
// collé plus long est coupé, et un message le dit.

#include "core/codes_evenements.h"
#include "launcher/registre_etudes.h"

#include <QWidget>

class Messages;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QToolButton;
class VueGrille;

class PageReferences : public QWidget {
    Q_OBJECT
public:
    PageReferences(RegistreÉtudes& registre, Messages& messages, QWidget* parent = nullptr);

    // Les places qui suivent la fenêtre (twips, dans les onglets).
    void dispose(int hautRecherche, int hautBoutons, int hauteurGrille);
    // La couleur de fond des cellules d'études (&HBBGGRR).
    void fixeCouleurGrille(qint32 couleur);
    // Après un chargement du registre : la grille redessinée, l'éditeur caché, aucune
    // ligne choisie.
    void registreRechargé();
    // Après un accord avec le fichier qui a changé la grille (les études d'un autre
    // lanceur) : l'éditeur suit sa ligne, ou se cache quand elle n'est plus là ; il montre
    // le texte que l'autre lanceur a mis dans sa case quand la personne n'y a rien tapé.
    void registreAccordé();
    // L'entrée de l'onglet : la zone de recherche prête à la frappe.
    void entréeOnglet();
    // Le registre ne s'est pas lu : `raison` montrée à la place de la grille, rien ne se
    // modifie. Une raison vide rend la grille.
    void fixeRegistreIllisible(const QString& raison);
    bool registreIllisible() const;

    // Une case est-elle en cours d'édition, son texte changé et pas encore validé ?
    bool éditionEnCours() const;
    // Le texte de l'éditeur validé dans sa case (`changementValide` quand il l'a changée) ;
    // l'éditeur reste.
    void valideÉdition();
    // La case reprend le texte qu'elle avait à l'ouverture de l'éditeur, qui se cache.
    void abandonneÉdition();
    // Pose l'éditeur sur la cellule courante, avec son texte choisi entier, et le montre,
    // sans lui donner le clavier.
    void placeÉditeur();

    VueGrille* vue() const { return m_vue; }
    QLineEdit* éditeur() const { return m_éditeur; }
    QLineEdit* recherche() const { return m_recherche; }
    QLabel* avisRecherche() const { return m_avisRecherche; }
    QToolButton* boutonInsérer() const { return m_insérer; }
    QToolButton* boutonSupprimer() const { return m_supprimer; }
    QLabel* avisIllisible() const { return m_avisIllisible; }
    // Les contrôles de la page dans l'ordre du clavier.
    QList<QWidget*> ordreClavier() const;

signals:
    // Une case validée a changé, ou une étude a été supprimée : le registre est à écrire.
    void changementValide();

protected:
    bool eventFilter(QObject* objet, QEvent* événement) override;

private:
    // L'éditeur posé sur la cellule courante, élargi à son texte ; faux quand elle n'est
    // pas montrée.
    bool poseÉditeur();
    void ajusteLargeurÉditeur();
    void masqueÉditeur();
    // L'éditeur ouvert sur la cellule courante et le clavier à lui : sur sa valeur choisie
    // entière, sur sa valeur le curseur à la fin, ou sur le caractère `frappe`.
    enum class Ouverture { ValeurChoisie, FinDeValeur, Frappe };
    void ouvreÉditeur(Ouverture ouverture, const QString& frappe = QString());
    // Sans ligne choisie, la première case de la ligne du haut montrée devient la
    // cellule courante.
    void choisitLigneMontrée();
    bool toucheÉditeur(CodeTouche touche);
    // Un clic sur l'éditeur hors de sa case (sur la part qui déborde) : la case pointée
    // choisie et éditée ; faux pour un clic dans la case.
    bool clicSurDébord(const QMouseEvent& souris);
    bool toucheGrille(const QKeyEvent& touche);
    void rechercheRelâchée(const QKeyEvent& touche);
    void insère();
    void supprime();
    void rafraîchit();
    void texteÉditeurChangé(const QString& texte);

    RegistreÉtudes& m_registre;
    Messages& m_messages;
    VueGrille* m_vue = nullptr;
    QLineEdit* m_éditeur = nullptr;
    QGroupBox* m_cadreRecherche = nullptr;
    QLineEdit* m_recherche = nullptr;
    QLabel* m_avisRecherche = nullptr;
    QToolButton* m_insérer = nullptr;
    QToolButton* m_supprimer = nullptr;
    QLabel* m_avisIllisible = nullptr;
    bool m_placementEnCours = false;
    // L'éditeur est ouvert sur la cellule courante, qui avait `m_texteOuvert` à son
    // ouverture ou à sa dernière validation.
    bool m_édition = false;
    QString m_texteOuvert;
};
