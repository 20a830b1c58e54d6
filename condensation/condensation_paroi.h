#pragma once
// La vérification de condensation d'une paroi, sans fenêtre : ce que fait la fenêtre
// « Evolutions dans la paroi. » à son ouverture, à chaque mouvement d'une barre de
// défilement, au survol du dessin, sur ses deux boutons et à sa fermeture. La fenêtre
// (ui/) ne fait que montrer la grille des saisies, les barres et la zone de dessin.
//
// Un seul objet sert toutes les ouvertures : l'état de l'air humide, le dernier profil
// et le dernier dessin restent d'une ouverture à l'autre ; chaque ouverture relit
// « Condensation.txt » et recalcule tout.
//
// La vérification ne touche jamais `EtatTraitement` : la fenêtre principale retrouve ses
// gestionnaires à la fermeture.

#include "condensation/air_humide.h"
#include "condensation/bloc_paroi.h"
#include "condensation/dessin_paroi.h"
#include "condensation/profil_paroi.h"
#include "condensation/saisies_condensation.h"
#include "condensation/verification_condensation.h"
#include "core/grille.h"

#include <QString>

#include <array>
#include <optional>

class LanceurProcessus;
class Messages;
class SurfaceDessin;

inline const QString TitreFenêtreCondensation = QStringLiteral("Evolutions dans la paroi.");

class CondensationParoi {
public:
    CondensationParoi();

    // --- État gardé d'une ouverture à l'autre ---
    AirHumide air;
    std::optional<ProfilParoi> profil; // le dernier profil calculé
    DessinParoi dessin;                // le dernier dessin
    ParoiCondensation paroi;           // le bloc du dernier calcul
    Grille saisies;                    // la grille des saisies
    std::array<int, 4> barres{};       // valeurs des quatre barres de défilement
    qint16 InitialisationEnCours = 0;
    // Place de la fenêtre, en twips, lue dans « Condensation.txt ».
    double gaucheTwips = 4560;
    double hautTwips = 2910;

    // Ouverture pour le bloc de la feuille qui tient `LigneCourante` : relit les
    // dernières saisies et l'altitude, puis calcule le profil et le dessine sur `zone`.
    void ouvre(FeuilleCondensation feuille, SurfaceDessin& zone, const LégendeCondensation& légende = {});
    bool ouverte() const { return m_feuille.has_value(); }

    // Profil du bloc courant (recherche du bloc, températures, surfaces), puis dessin.
    // Rien n'est calculé quand Ta = Te : profil, surfaces et dessin restent.
    void CalculCoefUParoi(SurfaceDessin& zone);
    // Une barre a bougé : les quatre ambiances prennent la valeur de leurs barres, la
    // pression de vapeur du côté de la barre est recalculée, puis le profil.
    void changeBarre(int indice, int valeur, SurfaceDessin& zone);
    // Une ambiance tapée dans la cellule de la colonne `colonne` : acceptée
    // (`ChampSaisieCondensation`), elle fait comme sa barre mise à cette valeur ; refusée,
    // rien ne change et le message du refus est rendu (il nomme la cellule et sa plage).
    // Rien n'est rendu pour une valeur acceptée.
    std::optional<QString> tapeValeur(int colonne, const QString& texte, SurfaceDessin& zone);
    // Le profil seulement quand `IndexFeuilleActive` vaut 2 (aucun événement ne l'appelle).
    void Calculs(qint16 IndexFeuilleActive, SurfaceDessin& zone);

    // Température lue au survol du dessin (x, y en unités de dessin), « 12.5°C », entre
    // les bornes de la grille des températures, sur la coupe ; rien ailleurs (ni dans la
    // bande de l'avertissement, au-dessus de la coupe).
    std::optional<QString> lectureTempérature(double x, double y) const;

    // Avis sur les données de vapeur du dernier profil (facteur µ manquant, aucune
    // résistance à la vapeur) ; vide quand tout y est.
    QString avisVapeur() const;

    // « Diagramme de l'air humide » : écrit « Altitude.txt » et démarre « Pluvane ». Un
    // échec est montré ; faux alors.
    bool lanceDiagramme(LanceurProcessus& lanceur, Messages& messages);

    // Fermeture : rend `CouleurSaisie` aux couches de la feuille, porte sur « Condensation.txt »
    // les ambiances et la place de la fenêtre (twips) qui ont changé depuis l'ouverture, sur ce
    // que le fichier tient maintenant (rien n'est écrit quand rien n'a changé ; une ambiance
    // changée aussi par un autre programme, autrement, fait poser la question). La cellule
    // courante de la feuille reste celle de la personne. Un échec d'écriture est montré
    // (l'ancien fichier reste) ; la fenêtre se ferme quand même.
    bool ferme(double gaucheTwips, double hautTwips, Messages& messages);

    // Texte d'une cellule des valeurs.
    QString valeur(ColonneSaisie c) const { return saisies.texte(LigneValeursSaisies, int(c)); }

    // Les ambiances que « Condensation.txt » garde (Ta, Hri, Pvi, Te, Hre, Pve) ont-elles
    // changé depuis l'ouverture ? Les remettre telles qu'elles étaient alors (la personne ne
    // garde pas ses changements ; la fermeture écrit ensuite celles-là).
    bool ambiancesChangées() const;
    void remetAmbiancesDeLOuverture();

private:
    void Initialise();
    void fixeValeur(ColonneSaisie c, const QString& t) { saisies.fixeTexte(LigneValeursSaisies, int(c), t); }
    // Pression de vapeur de l'air (température, humidité) dans sa cellule.
    void calculePression(ColonneSaisie température, ColonneSaisie humidité, ColonneSaisie pression);
    AmbiancesCondensation ambiances() const;

    std::optional<FeuilleCondensation> m_feuille;
    // « Condensation.txt », lu à l'ouverture (voir saisies_condensation.h).
    std::optional<FichierPartagéDéfauts> m_fichier;
    LégendeCondensation m_légende;
    std::array<QString, 6> m_ambiancesOuverture;
};
