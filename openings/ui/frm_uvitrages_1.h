#pragma once
// Les bibliothèques des parties de fenêtre (`Frm_UVitrages_1`) : la liste du genre que le
// libellé de la ligne en cours de la feuille des coefficients U appelle (vitrages,
// menuiseries, intercalaires, volets, coffres), triée à l'ouverture sur sa dernière colonne
// en ordre décroissant. Un clic sur une ligne la choisit pour la feuille ; un clic sur un
// titre trie, croissant puis décroissant ; les cellules se changent en place et les lignes
// vides du bas reçoivent les ajouts ; « Valider » enregistre le fichier et ferme.
//
// Le fichier est partagé par les programmes ouverts sur le même dossier programme
// (openings/fichier_pieces.h) : « Valider » n'y porte que les lignes que la fenêtre a
// ajoutées, changées ou vidées, sur ce que le fichier tient maintenant ; les lignes qu'un
// autre programme y a mises depuis l'ouverture restent. Une ligne changée autrement des deux
// côtés, ou supprimée d'un côté et changée de l'autre, fait poser la question qui nomme la
// ligne et les deux valeurs. Une fenêtre dont personne n'a changé les lignes (un tri ne fait
// que les montrer dans un autre ordre) n'écrit rien. Un fichier qui ne se lit pas en entier
// est nommé à l'ouverture ; ses lignes lisibles se choisissent, mais il n'est pas remplacé.
//
// Au clavier : les flèches mènent d'une ligne à l'autre ; Entrée sur une ligne remplie où
// les flèches ont mené la choisit pour la feuille, comme un clic, puis « Valider » ; Espace
// choisit la ligne remplie en cours (sur une ligne vide il ne fait rien) ; les autres
// caractères, et F2, changent la cellule ; Ctrl + Tab (Ctrl + Majuscule + Tab) quitte la
// liste pour le contrôle suivant (précédent).
//
// Échap et la case de fermeture font la même chose : ce qui est tapé dans une cellule et pas
// encore validé n'est pas pris ; quand une ligne a été choisie pour la feuille ou que la
// bibliothèque a été changée, la question « Des changements ont été faits dans cette
// fenêtre. Les garder ? » vient : Oui fait comme « Valider », Non remet la feuille telle
// qu'elle était à l'ouverture sans rien enregistrer, Annuler laisse la fenêtre ouverte.
// Sans changement, la fenêtre se ferme sans question.

#include <QDialog>
#include <QList>
#include <QStringList>

#include <memory>

#include "core/fusion_partagee.h"
#include "openings/port_bloc_fenetre.h"

class CalculatriceExpression;
class FichierPartagé;
enum class GenrePièce;
class Messages;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

class Frm_UVitrages_1 : public QDialog {
    Q_OBJECT
public:
    // `dossier` : le dossier programme, où sont les fichiers des bibliothèques.
    Frm_UVitrages_1(PortBlocFenêtre& bloc, Messages& messages, const QString& dossier, QWidget* parent = nullptr);
    ~Frm_UVitrages_1() override;

    // Un genre de bibliothèque a-t-il été reconnu ?
    bool aUnGenre() const { return m_genre != nullptr; }
    QTableWidget* grille() const { return m_grille; }
    QPushButton* valider() const { return m_valider; }
    QPlainTextEdit* aide() const { return m_aide; }

    // Lignes de la grille (les lignes vides comprises), dans l'ordre montré.
    QList<QStringList> lignes() const;
    // Un clic sur la ligne `ligne` : son choix pour la feuille.
    void choisit(int ligne);
    // Un clic sur le titre de la colonne : le tri des lignes chargées.
    void trie(int colonne);
    // « Valider » : vrai quand la fenêtre se ferme.
    bool enregistre();
    // Une ligne a-t-elle été choisie, ou la bibliothèque changée, depuis l'ouverture ?
    bool changée() const;

    void reject() override;

private:
    // Ce que la grille tient, dans l'ordre du fichier lu (openings/fichier_pieces.h).
    EnregistrementsPartagés enregistrementsMontrés() const;
    // Remplit la grille ; `origines` : le rang dans le fichier lu de chaque ligne (−1 : une
    // ligne tapée, ou vide).
    void remplit(const QList<QStringList>& lignes, const QList<int>& origines);
    // Entrée dans la liste : la ligne où les flèches ont mené est choisie.
    void choisitAuClavier(int ligne);

    PortBlocFenêtre& m_bloc;
    Messages& m_messages;
    std::unique_ptr<CalculatriceExpression> m_calculatrice;
    std::unique_ptr<GenrePièce> m_genre;
    QString m_chemin;
    std::unique_ptr<FichierPartagé> m_fichier;
    // La feuille à l'ouverture ; les lignes lues ; une ligne choisie depuis.
    std::unique_ptr<PortBlocFenêtre::État> m_avant;
    EnregistrementsPartagés m_lus;
    QList<int> m_origines; // de chaque ligne de la grille
    bool m_choix = false;
    int m_nombreLignes = 0;
    bool m_décroissant = true; // ordre du dernier tri
    QTableWidget* m_grille = nullptr;
    QPlainTextEdit* m_aide = nullptr;
    QPushButton* m_valider = nullptr;
};
