#pragma once
// Fenêtre du site de l'étude : les lignes du site de la feuille des déperditions
// (région, département, commune, altitude, température extérieure corrigée), choisies
// dans les données météo livrées ou tapées. Chaque choix et chaque saisie validée (Entrée,
// ou la boîte quittée par Tab, un clic ailleurs ou « Fermer ») passe aussitôt par les mêmes
// règles que la feuille : effacement des lignes au-dessous, lecture de la commune,
// température corrigée, dialogue de la distance à la mer pour les départements côtiers,
// recalcul du local et des pièces. La fenêtre ne garde rien : elle montre la feuille de
// l'étude, et n'a pas de bouton qui valide ce qu'on y a fait.
//
// Échap et la case de fermeture font la même chose : la fenêtre se ferme, et un nombre tapé
// sans être validé (la boîte encore en saisie) est abandonné, jamais pris ; ce qui a été
// choisi ou validé reste, comme on l'a vu se faire.

#include <QDialog>

#include <functional>

class Grille;

class ÉtudeDéperditions;
class Messages;
class QComboBox;
class QLabel;
class QLineEdit;
struct DrapeauxTraitement;
struct ServicesSite;
template <class R, class... A>
class Demande;

class Frm_SiteEtude : public QDialog {
    Q_OBJECT
public:
    // `recalculeLocal` après chaque choix de commune et chaque saisie validée.
    Frm_SiteEtude(ÉtudeDéperditions& déperditions, DrapeauxTraitement& drapeaux, Messages& messages,
                  std::function<void()> recalculeLocal, QWidget* parent = nullptr);

    // Toutes les pièces recalculées, avant le local, quand la température extérieure
    // corrigée a changé. Sans lui, seul le local l'est.
    void brancheRecalculToutesPièces(std::function<void()> recalcul) { m_recalculeToutesPièces = std::move(recalcul); }

    // Contrôles, pour les tests.
    QComboBox* listeRégions() const { return m_régions; }
    QComboBox* listeDépartements() const { return m_départements; }
    QComboBox* listeCommunes() const { return m_communes; }
    QLineEdit* boîteAltitude() const { return m_altitude; }
    QLineEdit* boîteTempérature() const { return m_température; }
    QLabel* donnéesCommune() const { return m_données; }

    // Choix dans une des trois listes (ligne 2, 3 ou 4 de la feuille).
    void choisit(int ligne, const QString& choix);

    // Échap, la case de fermeture : la saisie en cours abandonnée, la fenêtre fermée.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // Les saisies en cours de ses boîtes de nombre abandonnées, sans rien valider.
    void abandonneLesSaisies();
    void valideAltitude(const QString& texte);
    void valideTempérature(const QString& texte);
    // Les saisies en cours terminées (un refus garde la fenêtre ouverte), puis la fenêtre
    // fermée.
    void ferme();
    // Les services du site : messages, distance à la mer, recalculs.
    ServicesSite services(Demande<QString>& distance);
    // Relit les départements de la région ou les communes du département de la feuille ;
    // `signale` : un dossier en défaut est dit par un message.
    void actualiseDépartements(bool signale);
    void actualiseCommunes(bool signale);
    // Règle les listes et les boîtes sur les valeurs de la feuille.
    void actualiseValeurs();

    ÉtudeDéperditions& m_déperditions;
    Grille& m_feuille;
    DrapeauxTraitement& m_drapeaux;
    Messages& m_messages;
    std::function<void()> m_recalculeLocal;
    std::function<void()> m_recalculeToutesPièces;
    QComboBox* m_régions = nullptr;
    QComboBox* m_départements = nullptr;
    QComboBox* m_communes = nullptr;
    QLineEdit* m_altitude = nullptr;
    QLineEdit* m_température = nullptr;
    QLabel* m_données = nullptr;
};
