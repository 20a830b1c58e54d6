#pragma once
// L'état de la fenêtre principale sans ses contrôles : ce que la fenêtre montre (titre,
// boîte d'aide, boutons actifs, cases du type de chauffage, barres de défilement,
// contrôles cachés ou montrés) et les membres de l'éditeur que tiennent les commandes du
// canevas. La fenêtre Qt se règle sur cet état après chaque action (`Frm_Principale::
// actualise`) ; le code sans fenêtre et les tests le lisent et l'écrivent directement.
//
// Les valeurs des barres de défilement et le zoom sont dans la vue du plan
// (`ModèlePlan::vue`).

#include "core/couleurs.h"
#include "core/geometrie_plan.h"

#include <QString>
#include <QtGlobal>

#include <array>

// Membres de l'éditeur : la commande en cours, ses étapes et la saisie. Les valeurs
// initiales sont celles d'un nouveau dessin ; `ArrêteCommande` en remet une partie à
// leur valeur d'annulation.
struct ÉtatÉditeur {
    QString PrimitiveCourante;  // « Line », « PolyLine », « Texte » ; "" : aucune commande
    QString SélectionCourante;  // « <indice>-<x1>-<y1>-<x2>-<y2> », « ␣␣PolyLine », "" : rien
    qint16 EtapeSaisie = 0;     // points saisis de la commande de dessin en cours
    double PremierPointX = 0, PremierPointY = 0;           // unités du canevas
    double PremierPointPlanX = 0, PremierPointPlanY = 0;   // unités du plan
    double PointDépartPlanX = 0, PointDépartPlanY = 0;     // unités du plan
    double PointPrécédentX = 0, PointPrécédentY = 0;       // unités du canevas
    float SourisX = 0, SourisY = 0;
    float SourisPrécédenteX = 0, SourisPrécédenteY = 0;
    double AngleCourant = 0;
    double LongueurCourante = 0;
    qint16 AngleTapé = 0;       // l'angle de la boîte flottante a été tapé
    qint16 LongueurTapée = 0;   // la longueur de la boîte flottante a été tapée
    qint16 SuiviSouris = 0;     // 1 : la minuterie laisse la boîte flottante telle quelle
    double ChampSaisieActif = 2; // partie de la boîte flottante : 1 angle, 2 longueur
    double SegmentSélectionnéX1 = 0, SegmentSélectionnéY1 = 0;
    double SegmentSélectionnéX2 = 0, SegmentSélectionnéY2 = 0;
    qint16 SurfaceSélectionnée = 0;
    qint16 IndiceObjetPointé = 0;   // objet trouvé par le dernier clic de sélection
    qint16 IndiceObjetChoisi = 0;   // objet pris par une commande de modification
    qint16 IndicePremierClic = 0;   // objet gardé du premier choix d'une modification à deux choix
    qint16 SélectionArmée = 0;      // le premier choix est fait
    double ModeCurseur = 0;         // 0 aucun, 102 zoom plus, 103 zoom moins, 105 aimant, 106 déplacement
    qint16 ModeAimant = 0;
    qint16 ModeOrtho = 1;
    qint16 EtapeDéplacement = 0;    // déplacer ou copier
    qint16 ModeCopie = 0;
    qint16 EtapeCoupeEtend = 0;     // 3 couper, 1 étendre
    qint16 EtapeRotation = 0;
    qint16 ValidationRotation = 0;  // Entrée frappée dans la boîte d'aide
    qint16 EtatDéplacementVue = 0;  // déplacement sur le dessin : 1 armé, 2 en cours
    qint16 PoseCollecteur = 0;      // pose d'un collecteur armée
    qint16 ToucheEnfoncée = 0;      // 17 tant que Ctrl est tenue
    qint16 PointDansSurface = 0;    // −1 : le dernier test « point dans une pièce » a trouvé une surface
    qint16 IndiceEnCoursSauvegardé = 0;
    Couleur CouleurFondDessin = Couleurs::Blanc;
    // Valeurs de travail de l'aimant « point quelconque ».
    CerclePlan CercleAimant;
    SegmentPlan SegmentAimant;
    PointPlan PointIntersection1, PointIntersection2;
};

struct ÉtatFenêtrePrincipale {
    static constexpr int NombreBoutonsFichier = 4;

    // --- Fenêtre ---
    QString titre;

    // --- Boutons de commande : `Command1(0..31)` et les boutons de fichier `Command2(0..3)` ---
    std::array<bool, 32> boutonsBarreActifs{};
    std::array<bool, NombreBoutonsFichier> boutonsFichierActifs{};

    // --- Type de chauffage ---
    bool PlancherChauffantCoché = false; // `Check1`
    bool PlancherChauffantActif = false;
    bool RadiateurCoché = true;          // `Check2`
    bool RadiateurActif = false;

    // --- Bande d'aide ---
    QString texteAide = QStringLiteral("Sélectionnez une commande\n"); // `LabelMessage`
    bool orthoEnGras = true;   // `LabelOrtho` en gras : mode orthogonal en service
    bool aimantEnGras = false; // `Label_Aimant` en gras : un aimant est armé

    // --- Canevas ---
    bool barresDéfilementVisibles = true;         // `Hs1` et `Vs1`
    // Boîte de saisie flottante de l'angle et de la longueur (`Text2`).
    bool saisieFlottanteVisible = false;
    QString texteSaisieFlottante;
    Couleur fondSaisieFlottante = Couleurs::Blanc;
    Couleur encreSaisieFlottante = Couleurs::Noir;
    int intervalleMinuterie = 0;                  // ms ; 0 : minuterie arrêtée

    // --- Panneau latéral ---
    bool boutonPropriétésVisible = false;         // « Propriétés » (`Command4`)
    bool barrePartiesParoiVisible = false;        // parties de paroi (`HScroll1`)
    // Diviseur de la taille de police de la mesure affichée près du pointeur (`Text_offset`).
    QString diviseurPoliceMesure;
    bool diviseurPoliceMesureVisible = false;
    // Texte affiché près du pointeur par la mesure du canevas (`Text1`).
    QString texteMesure;
    bool texteMesureVisible = false;

    // --- Fichier de dessin ---
    // Chemin du dessin courant ; « Dessin.vec » tant que l'étude n'a pas de nom.
    QString NomFichierCourant;
    // Instant de la dernière sauvegarde automatique, en ms de l'horloge de la fenêtre.
    qint64 HeureDernièreSauvegarde = 0;

    // --- Éditeur ---
    ÉtatÉditeur éditeur;
};

// Nom du dessin qui n'a pas encore de fichier.
inline QString NomDessinSansFichier()
{
    return QStringLiteral("Dessin.vec");
}
