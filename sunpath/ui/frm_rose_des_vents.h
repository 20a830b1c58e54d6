#pragma once
// Fenêtre de la rose des vents et du diagramme solaire : l'image carrée du diagramme (la
// rose tournée de l'orientation du plan, les courses du soleil des mois cochés, les masques
// lointains), douze cases des mois, la barre de l'orientation du plan le long du bas de
// l'image, « Imprimer », et « Masques lointains » qui remplace l'image par la grille des
// hauteurs de masque (et « Rose des vents » qui la ramène).
//
// Créée une fois, cachée et jamais détruite avant la fin du programme : sa fermeture ne
// fait que la cacher, si bien que sa vue, les cases cochées, les masques et l'orientation
// restent d'une ouverture à l'autre. Les masques et l'orientation sont ceux de l'étude
// (le dessin les garde) ; les cases des mois ne sont gardées nulle part ailleurs.
//
// La largeur suit l'utilisateur ; l'image reste carrée et la hauteur suit la largeur.

#include "core/couleurs.h"
#include "core/impression_etude.h"

#include <QDialog>
#include <QImage>

#include <array>
#include <functional>
#include <memory>

class Messages;
class MesureTextesQt;
class SaisieMasques;
class VueGrille;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QScrollBar;
class ÉtudeDéperditions;
struct DiagrammeSolaire;
struct ÉtudeSolaire;

// Zone de l'image du diagramme : montre l'image persistante que le redessin laisse.
class ImageDiagramme : public QWidget {
    Q_OBJECT
public:
    explicit ImageDiagramme(QWidget* parent = nullptr);
    QImage image;

protected:
    void paintEvent(QPaintEvent* e) override;
};

class Frm_RoseDesVents : public QDialog {
    Q_OBJECT
public:
    // `solaire` : les masques et l'orientation, que la fenêtre modifie ; `déperditions` :
    // la feuille dont la ligne de l'altitude donne le site ; `couleurInterface` : le fond
    // des libellés de la grille des masques.
    Frm_RoseDesVents(ÉtudeSolaire& solaire, const ÉtudeDéperditions& déperditions,
                     std::function<Couleur()> couleurInterface, Messages& messages, QWidget* parent = nullptr);
    ~Frm_RoseDesVents() override;

    // Montre la fenêtre, modale, sur l'orientation et les masques de l'étude ; rend la main
    // quand elle est fermée (cachée).
    void montre();
    // Reprend l'orientation et les masques de l'étude (un dessin vient d'être ouvert) et
    // redessine.
    void synchronise();
    // Redessine l'image, le titre et les étiquettes du site.
    void Dessine();
    // Mise en page après un changement de taille ou un clic sur un mois, puis redessin.
    void dispose();
    // « Imprimer » : sur l'imprimante, le diagramme seul (son image et ses étiquettes, sans
    // aucun contrôle de la fenêtre) avec la légende des mois tracés ; en vue des masques, la
    // grille entière, ses 72 lignes de hauteurs, sans barre de défilement ni bouton.
    void imprime();
    // « Masques lointains » / « Rose des vents ».
    void basculeVue();
    bool vueGrille() const;

    // L'impression d'une page (par défaut : l'imprimante par défaut du système ; sans elle,
    // un fichier PDF choisi dans la boîte d'impression). Les tests impriment dans un
    // fichier PDF.
    using Impression = std::function<void(const QImage& page)>;
    void fixeImpression(Impression impression) { m_impression = std::move(impression); }
    // L'étude imprimée : son nom et la date en tête de la page, le fichier PDF proposé.
    void brancheÉtudeImprimée(std::function<ÉtudeImprimée()> étude) { m_étudeImprimée = std::move(étude); }
    // Imprime l'image sur l'imprimante donnée, à sa taille à l'écran, réduite à la page
    // au besoin, sous la ligne `entête` (le nom de l'étude et la date). Faux quand
    // l'imprimante ne peut pas commencer la page, ou que son fichier PDF n'a pas pu être
    // écrit (entier ou pas du tout), `erreurFichier` disant alors le fichier et la cause.
    static bool ImprimeImage(QPrinter& imprimante, const QImage& page, double pointsParPouceÉcran,
                             const QString& entête = {}, QString* erreurFichier = nullptr);

    // Contrôles, pour les tests.
    ImageDiagramme* image() const { return m_image; }
    QScrollBar* barreOrientation() const { return m_barre; }
    QCheckBox* caseMois(int i) const { return m_mois.at(std::size_t(i)); }
    QPushButton* boutonImprimer() const { return m_imprimer; }
    QPushButton* boutonMasques() const { return m_masques; }
    VueGrille* grilleMasques() const { return m_grille; }
    QLineEdit* éditeurMasques() const { return m_éditeur; }
    QLabel* étiquetteSite(int i) const { return m_site.at(std::size_t(i)); }
    // Ce que le diagramme montre : 0 sa projection, 1 le temps de ses heures.
    QLabel* mention(int i) const { return m_mentions.at(std::size_t(i)); }
    // Ce que le dernier redessin a tracé dans l'image (rien avant le premier).
    const DiagrammeSolaire* dernierDiagramme() const { return m_dernier.get(); }

    // Fermeture par Échap, par la case de fermeture ou par programme. La fenêtre change
    // l'étude à mesure (une hauteur validée par Entrée, l'orientation) et ne fait que se
    // cacher. Une hauteur que l'éditeur montre encore, changée et pas validée, n'est jamais
    // prise sans question : « Des changements ont été faits dans cette fenêtre. Les
    // garder ? » ; Oui la valide comme Entrée (refusée, son message, et la fenêtre reste),
    // Non l'abandonne, Annuler laisse la fenêtre ouverte sur elle.
    void done(int résultat) override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void changeOrientation(int valeur);
    // Place les cases des mois ; rend la largeur qu'elles demandent.
    int placeCasesMois();
    void montreEditeur();
    void aprèsSaisie();
    // Valide l'édition ouverte, avec le texte de l'éditeur (rien quand elle est fermée).
    void valideSaisie();
    void imprimeParDéfaut(const QImage& page);
    QImage pageImprimée();
    // La largeur minimale : les cases des mois et le titre entiers.
    void ajusteLargeurMinimale();

    ÉtudeSolaire& m_solaire;
    const ÉtudeDéperditions& m_déperditions;
    std::function<Couleur()> m_couleurInterface;
    Messages& m_messages;
    std::unique_ptr<MesureTextesQt> m_mesure;
    std::unique_ptr<SaisieMasques> m_saisie;
    std::unique_ptr<DiagrammeSolaire> m_dernier;
    ImageDiagramme* m_image = nullptr;    // Picture1
    QScrollBar* m_barre = nullptr;        // HScroll1
    std::array<QLabel*, 4> m_site{};      // LabelCommune, LabelAltitude, LabelLatitude, LabelLongitude
    std::array<QLabel*, 2> m_mentions{};  // la projection, le temps des heures
    std::array<QCheckBox*, 12> m_mois{};  // Check1(0 à 11)
    QPushButton* m_imprimer = nullptr;    // Command1(0)
    QPushButton* m_masques = nullptr;     // Command1(1)
    VueGrille* m_grille = nullptr;        // MSFlexGrid1
    QLineEdit* m_éditeur = nullptr;       // Text1
    Impression m_impression;
    std::function<ÉtudeImprimée()> m_étudeImprimée;
    bool m_dispositionEnCours = false;
    int m_largeurCasesMois = 0;
};
