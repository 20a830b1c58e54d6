#pragma once
// Fenêtres du calcul des boucles :
// - `Frm_Message`, la fenêtre de progression (« Calcul en cours », « Patienter » et une
//   barre de 0 à 100) montrée sans attendre pendant le calcul ;
// - `Frm_CalculsBoucles`, « Calcul des boucles » : un onglet par boucle avec sa feuille,
//   un dernier onglet « Récapitulation » (ouvert en premier), la boîte d'aide dessous.
//   Chaque calcul a sa propre fenêtre, modale, détruite à sa fermeture ; la fermeture
//   remet les deux lignes d'aide habituelles de la fenêtre principale. Les onglets se
//   lisent entiers : la fenêtre s'élargit à eux tant que l'écran le permet. Les remarques
//   du calcul sur une boucle, et celles de la récapitulation (ce que le fichier de remise
//   laisse, les pièces en manque, la température de départ et les pièces que son choix ne
//   compte pas, ce que les boucles passent hors des pièces), passent à la ligne dans la
//   largeur que leur feuille montre, sa barre de défilement ôtée quand elles la font paraître,
//   et leur ligne de la feuille prend la hauteur de leur texte tel que Qt l'écrit : elles se
//   lisent entières, sans « … » ni survol, sur un écran de 1366 × 768 aussi. Les noms des
//   pièces et les cases qui disent « non calculée » se lisent entiers.
//
// `LanceCalculBoucles` fait le tout : progression, calcul (calcul_boucles.h), fenêtre des
// résultats.

#include "floorheating/calcul_boucles.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QTabWidget;
class VueGrille;

class Frm_Message : public QDialog {
    Q_OBJECT
public:
    explicit Frm_Message(QWidget* parent = nullptr);
    QProgressBar* barre() const { return m_barre; }
    // La barre prend la valeur et la fenêtre se repeint tout de suite.
    void progression(int valeur);

private:
    QProgressBar* m_barre;
};

class Frm_CalculsBoucles : public QDialog {
    Q_OBJECT
public:
    // Les résultats d'un calcul, que la fenêtre garde et montre.
    explicit Frm_CalculsBoucles(RésultatsCalculBoucles résultats, QWidget* parent = nullptr);

    QTabWidget* onglets() const { return m_onglets; }
    QPlainTextEdit* aide() const { return m_aide; }
    const RésultatsCalculBoucles& résultats() const { return m_résultats; }
    VueGrille* vue(int onglet) const;

protected:
    bool eventFilter(QObject* objet, QEvent* événement) override;

private:
    // Une ligne de remarques d'une feuille : ses remarques, une par ligne, avant la mise à la
    // ligne.
    struct Remarques {
        int vue = 0;
        int ligne = 0;
        QStringList textes;
    };
    // Les remarques de la vue `vue`, à la ligne dans sa largeur.
    void metRemarquesÀLaLigne(int vue);
    Grille& grilleDeLaVue(int vue);

    RésultatsCalculBoucles m_résultats;
    QList<Remarques> m_remarques;
    QTabWidget* m_onglets;
    QPlainTextEdit* m_aide;
    QList<VueGrille*> m_vues;
};

// Le calcul des boucles avec sa progression, fermée une fois le calcul fini, puis la fenêtre
// des résultats, modale ; rend après sa fermeture (ou tout de suite quand le calcul
// s'arrête). `àLaFermeture` est appelé quand la fenêtre des résultats se ferme.
void LanceCalculBoucles(const EntréesCalculBoucles& entrées, Messages& messages, QWidget* parent,
                        const std::function<void()>& àLaFermeture = {});
