#pragma once
// L'arbre de recherche des parois (`Frm_Recherche`) : une petite fenêtre modale sur la
// feuille des coefficients U, un arbre des parois par nature avec une case à cocher par
// nœud. Cocher une paroi (d'un clic ou par Espace) la marque choisie dans la feuille (fond
// rouge, texte blanc), la décocher ôte la marque : ce que la case montre est ce que
// « Valider » prend ;
// cliquer sur une paroi fait défiler la feuille jusqu'à elle. « Valider » fait l'OK de la
// fenêtre de la feuille, ferme l'arbre et cache la fenêtre de la feuille ; sans paroi cochée,
// il n'aurait rien à prendre (un mur qui attend son type resterait sans type, en silence) :
// il le dit, et l'arbre reste ouvert. « Créer une
// nouvelle paroi » ramène à la feuille, les marques posées ; « Vidéo d'aide » fait ce que
// fait le bouton de même nom de la feuille. La case de fermeture et Échap ramènent à la
// feuille telle qu'elle était quand l'arbre s'est ouvert : les marques posées ou ôtées depuis
// sont défaites.
//
// Les noms des parois se lisent entiers : la fenêtre s'élargit, autant que l'écran le
// permet, pour que chacun tienne sur une ligne ; plus long, il passe à la ligne, jamais
// coupé (deux fenêtres qui ne diffèrent que par leur vitrage, au milieu de leur nom, se
// distinguent).
//
// Au clavier : le focus part de la ligne mise en évidence de l'arbre (le groupe « Murs
// extérieurs » à l'ouverture), et y reste après un clic ; les flèches s'y déplacent, Espace
// coche la paroi mise en évidence, Entrée fait « Valider ».
//
// La logique est celle d'`ArbreParois` (walls/arbre_parois.h) ; la fenêtre ne fait que la
// montrer.

#include "core/grille.h"

#include <QDialog>

#include <functional>
#include <memory>

class ArbreParois;
class FeuilleU;
class Messages;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

class Frm_Recherche : public QDialog {
    Q_OBJECT
public:
    // `valide` : l'OK de la fenêtre de la feuille puis son effacement, appelé par
    // « Valider » avant que l'arbre se ferme ; `vidéo` : l'aide vidéo de la feuille, que
    // montre le bouton « Vidéo d'aide » (sans elle, le bouton n'est pas montré) ;
    // `messages` : ceux de la feuille (sans eux, des boîtes de message devant l'arbre).
    Frm_Recherche(FeuilleU& feuille, std::function<void()> valide, std::function<void()> vidéo = {},
                  Messages* messages = nullptr, QWidget* parent = nullptr);
    ~Frm_Recherche() override;

    ArbreParois& logique() { return *m_arbre; }
    QTreeWidget* arbre() const { return m_vue; }
    // L'élément de l'arbre du nœud `indice`.
    QTreeWidgetItem* élément(int indice) const;
    QPushButton* boutonValider() const { return m_valider; }
    QPushButton* boutonCréer() const { return m_créer; }
    QToolButton* boutonVidéo() const { return m_vidéo; }
    QPlainTextEdit* boîteAide() const { return m_aide; }

    // La case de fermeture et Échap : la feuille revient telle qu'elle était à l'ouverture.
    void reject() override;

signals:
    // La feuille a changé (défilement, cellule courante, marques).
    void feuilleChangee();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void construit();
    void remplit();
    void actualise();
    // La case d'un nœud changée par la personne (un clic ou Espace) : le nœud noté, la coche
    // répandue, la paroi marquée ou non sur la feuille, comme au clic.
    void caseChangée(QTreeWidgetItem* élément);
    int indiceDe(QTreeWidgetItem* élément) const;
    // La largeur de la fenêtre (pixels) : 7275 twips, ou celle où chaque nom de paroi tient
    // sur une ligne, sans passer la largeur de l'écran.
    int largeurVoulue() const;

    FeuilleU& m_feuille;
    // La grille de la feuille à l'ouverture de l'arbre.
    Grille m_avant;
    std::unique_ptr<ArbreParois> m_arbre;
    std::function<void()> m_valide;
    std::function<void()> m_aideVidéo;
    std::unique_ptr<Messages> m_boîtes; // sans messages donnés
    Messages* m_messages = nullptr;
    QTreeWidget* m_vue = nullptr;      // TreeView1
    QPlainTextEdit* m_aide = nullptr;  // Text1
    QPushButton* m_valider = nullptr;  // Command1
    QPushButton* m_créer = nullptr;    // Command2
    QToolButton* m_vidéo = nullptr;    // Command3
    QList<QTreeWidgetItem*> m_éléments; // par indice de nœud − 1
    bool m_remplissage = false;
};
