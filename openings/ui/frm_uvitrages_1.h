#pragma once
// Les bibliothèques des parties de fenêtre (`Frm_UVitrages_1`) : la liste du genre que le
// libellé de la ligne en cours de la feuille des coefficients U appelle (vitrages,
// menuiseries, intercalaires, volets, coffres), triée à l'ouverture sur sa dernière colonne
// en ordre décroissant. Un clic sur une ligne la choisit pour la feuille ; un clic sur un
// titre trie, croissant puis décroissant ; les cellules se changent en place et les lignes
// vides du bas reçoivent les ajouts ; « Valider » enregistre le fichier et ferme. Un fichier
// dont personne n'a changé les lignes (un tri ne fait que les montrer dans un autre ordre)
// n'est pas réécrit.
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

#include "openings/port_bloc_fenetre.h"

class CalculatriceExpression;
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
    // Les lignes que le fichier garderait de la grille, rangées : ce qu'il tient, quel que
    // soit l'ordre montré.
    QStringList lignesDuFichier() const;

    void remplit(const QList<QStringList>& lignes);

    PortBlocFenêtre& m_bloc;
    Messages& m_messages;
    std::unique_ptr<CalculatriceExpression> m_calculatrice;
    std::unique_ptr<GenrePièce> m_genre;
    QString m_chemin;
    // La feuille à l'ouverture ; les lignes lues ; une ligne choisie depuis.
    std::unique_ptr<PortBlocFenêtre::État> m_avant;
    QStringList m_lues;
    bool m_choix = false;
    int m_nombreLignes = 0;
    bool m_décroissant = true; // ordre du dernier tri
    QTableWidget* m_grille = nullptr;
    QPlainTextEdit* m_aide = nullptr;
    QPushButton* m_valider = nullptr;
};
