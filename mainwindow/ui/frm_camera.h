#pragma once
// La fenêtre des vidéos d'aide (« Vidéo ») : un lecteur qui joue la vidéo d'introduction
// à l'ouverture, et une palette des commandes où l'on choisit la vidéo d'une commande.
// Les vidéos ne sont pas livrées avec le programme : une vidéo absente est dite par un
// message qui la nomme, et la fenêtre reste utilisable.
//
// Le lecteur multimédia n'est créé qu'à la première vidéo présente qu'on joue, après la
// fonction `avantLecteur` (la sauvegarde automatique du dessin) et seulement quand cet
// ordinateur sait lire les vidéos (`LectureVidéoPossible`) ; sinon un message dit quoi
// installer, et la fenêtre reste utilisable. Une erreur de lecture est dite en français.

#include <QDialog>
#include <QString>

#include <array>
#include <functional>

class Messages;
class QAudioOutput;
class QGroupBox;
class QMediaPlayer;
class QPushButton;
class QSlider;
class QToolButton;
class QVideoWidget;

class Frm_Camera : public QDialog {
    Q_OBJECT
public:
    Frm_Camera(Messages& messages, QWidget* parent = nullptr, std::function<void()> avantLecteur = {});
    ~Frm_Camera() override;

    // Ouvre la fenêtre, modale, sur la vidéo d'introduction ; à sa fermeture le lecteur
    // ferme sa vidéo.
    void montre();
    // Donne une vidéo au lecteur, qui la joue aussitôt ; une vidéo absente, ou que rien ne
    // sait lire ici, est dite par un message et le lecteur reste vide. Vrai quand la
    // vidéo est donnée au lecteur.
    bool joue(const QString& nom);
    // Le lecteur ferme sa vidéo.
    void fermeVidéo();

    // Contrôles, pour les tests.
    QWidget* lecteur() const { return m_lecteur; }
    QGroupBox* palette() const { return m_palette; }
    QToolButton* boutonPalette(int i) const { return m_boutons.at(std::size_t(i - 1)); }
    QPushButton* boutonChoix() const { return m_choix; }
    // Le lecteur ; nul tant qu'aucune vidéo n'a été jouée.
    QMediaPlayer* joueur() const { return m_joueur; }

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void dispose();
    void choisit();           // « Cliquer pour sélectionner une vidéo d'aide »
    void clicPalette(int i);  // bouton i (1 à 33) de la palette
    bool créeLecteur();       // faux quand rien ne sait lire les vidéos ici

    Messages& m_messages;
    std::function<void()> m_avantLecteur;
    QWidget* m_lecteur = nullptr; // MP1 : image et commandes de lecture
    QWidget* m_écran = nullptr;   // la place de l'image
    QVideoWidget* m_image = nullptr;
    QMediaPlayer* m_joueur = nullptr;
    QAudioOutput* m_son = nullptr;
    QToolButton* m_lecture = nullptr;
    QSlider* m_position = nullptr;
    QGroupBox* m_palette = nullptr; // Frame1
    std::array<QToolButton*, 33> m_boutons{};
    QPushButton* m_choix = nullptr; // Command1(0)
    QString m_vidéo;                // la vidéo donnée au lecteur
    bool m_erreurDite = false;
};
