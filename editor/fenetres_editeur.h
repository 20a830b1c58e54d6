#pragma once
// Les fenêtres propres à l'éditeur : la mise à l'échelle de l'image de fond et
// l'impression du plan, que la barre d'outils ouvre ; le dialogue des tubes et la fenêtre
// de saisie des textes, que le tracé et le bouton « Propriétés » ouvrent. La réalisation
// Qt les montre ; la réalisation par défaut ne montre rien (code sans écran, essais).
//
// Chaque pression d'un bouton appelle sa fenêtre une seule fois : aucune de ces fenêtres
// n'a à absorber une seconde exécution de la commande.

#include <QString>

#include <functional>
#include <optional>

class IdentificationBoucle;
class SurfaceDessin;

// Dessine la page à imprimer sur la surface donnée ; faux quand rien n'a pu être dessiné.
using DessinPage = std::function<bool(SurfaceDessin&)>;

class FenêtresÉditeur {
public:
    virtual ~FenêtresÉditeur() = default;

    // Dialogue de mise aux dimensions de l'image de fond, non modal, qui reste devant ;
    // les deux clics de mesure arrivent au canevas tant que `ModeEchelle` vaut −1.
    virtual void montreÉchelleFond() {}
    // Impression : le dialogue d'impression, puis une page dessinée par `dessin`.
    virtual void imprimePlan(const DessinPage& dessin) { (void)dessin; }
    // La longueur mesurée par les deux clics d'étalonnage, écrite dans le dialogue de
    // mise aux dimensions (« Dimension mesurée : »).
    virtual void écritDimensionMesurée(const QString& texte) { (void)texte; }
    // Dialogue des tubes, modal, sur l'identification de la boucle déjà ouverte pour son
    // tube (`IdentificationBoucle::IndiceBoucle`) ; il montre ses valeurs et lui passe les
    // gestes de l'utilisateur.
    virtual void montreDialogueTube(IdentificationBoucle& boucle) { (void)boucle; }
    // Fenêtre de saisie d'un texte, modale, placée en (x, y) (twips du canevas), montrant
    // `texte` tout sélectionné. Rend le texte saisi quand l'utilisateur la valide ; rien
    // quand elle est fermée sans validation.
    virtual std::optional<QString> montreSaisieTexte(double x, double y, const QString& texte)
    {
        (void)x, (void)y, (void)texte;
        return std::nullopt;
    }
    // Fin de la mise aux dimensions de l'image de fond vue du canevas (nouveau dessin,
    // fin du programme) : le dialogue se ferme.
    virtual void fermeÉchelleFond() {}
};
