#pragma once
// Les commandes de la barre d'outils de l'éditeur du plan (`Command1_Click`) : chaque
// bouton arme une commande de dessin (le patron de l'objet dans l'emplacement en
// construction et la primitive sur laquelle le clic du canevas aiguille), arme un mode de
// modification, de vue ou d'aimant que les gestionnaires du canevas mènent ensuite, ou
// fait une action d'un coup (gommer, vidéo d'aide, calcul des boucles, rose des vents,
// image de fond, impression).
//
// Sans fenêtre : tout passe par la logique de la fenêtre principale (son état, l'étude,
// `ArrêteCommande`, l'activation des boutons, le redessin) et par les fenêtres de
// l'éditeur (`FenêtresÉditeur`). Une pression d'un bouton exécute sa commande une fois.

#include <QString>

#include <memory>

class FenêtrePrincipale;
class FenêtresÉditeur;

class CommandesBarre {
public:
    explicit CommandesBarre(FenêtrePrincipale& fenêtre);
    ~CommandesBarre();
    CommandesBarre(const CommandesBarre&) = delete;
    CommandesBarre& operator=(const CommandesBarre&) = delete;

    // Les fenêtres de l'éditeur (qui vivent plus longtemps que ces commandes) ; sans
    // branchement, des fenêtres qui ne montrent rien.
    void brancheFenêtres(FenêtresÉditeur* fenêtres);

    // La commande du bouton `Command1(index)`, 0 à 31 ; un autre indice ne fait rien. Le
    // départ commun (grille des propriétés vidée) précède chaque commande ; la fenêtre
    // donne en plus le focus au canevas.
    void Command1_Click(int index);

private:
    void commandeDessin(int index);
    void gomme();
    void déplaceOuCopie(int index);
    void tourneCoupeOuÉtend(int index);
    void vidéoAide();
    void calculPlancher();
    void texteMultiple();
    void zoom(int index);
    void aimant(int index);
    void tubeDansLocal();
    void déplacementVue();
    void échelleFond();
    void importeImage();
    void imprime();
    void effaceImage();

    void remetSaisieAZéro();
    void oublieObjetPointé();
    void redessine();
    void écritAide(int index);

    FenêtrePrincipale& m_fenêtre;
    FenêtresÉditeur* m_fenêtres;
    std::unique_ptr<FenêtresÉditeur> m_fenêtresVides;
};

// Messages du tube dans le local.
namespace MessagesTubeDansLocal {
QString HorsSurface();   // « L'enveloppe d'une boucle ne peut pas être située en dehors d'une surface. »
QString SansSegment();   // le tube n'a pas encore de segment
QString Titre();         // « Vestrane. »
} // namespace MessagesTubeDansLocal
