#pragma once
// L'état de l'éditeur du plan : la commande en cours avec ses étapes, la sélection, la
// saisie des points et de la boîte flottante, les modes de vue, d'aimant et d'angle
// droit. Il appartient à la session de l'éditeur (`SessionÉditeur`) ; la fenêtre
// principale ne le change que par les opérations nommées de la session.
//
// Les valeurs initiales sont celles d'un nouveau dessin.

#include "core/couleurs.h"
#include "core/geometrie_plan.h"
#include "editor/boite_flottante.h"
#include "editor/selection_plan.h"

#include <QPointF>
#include <QString>
#include <QtGlobal>

#include <optional>

// Curseur du mode de vue en service (`ModeCurseur`), qui est aussi le numéro de l'image du
// curseur que montre le canevas.
enum class CurseurVue : qint16 {
    Aucun = 0,
    ZoomAvant = 102,
    ZoomArrière = 103,
    Aimant = 105,
    Déplacement = 106,
};

// Aimant armé (`ModeAimant`).
enum class GenreAimant : qint16 {
    Aucun = 0,
    Extrémité = 1,
    Milieu = 2,
    Perpendiculaire = 3,
    PointQuelconque = 4,
    Intersection = 5,
};

// Où va le clavier : le canevas, la boîte flottante, ou une autre fenêtre.
enum class FocusÉditeur { Canevas, Boîte, Ailleurs };

// La commande en cours et ses étapes. Une commande annulée les remet toutes à ces valeurs.
struct CommandeEnCours {
    QString PrimitiveCourante;      // « Line », « PolyLine », « Texte » ; "" : aucune commande
    qint16 EtapeSaisie = 0;         // points saisis de la commande de dessin en cours
    qint16 EtapeDéplacement = 0;    // déplacer ou copier
    qint16 ModeCopie = 0;
    qint16 EtapeCoupeEtend = 0;     // 3 couper, 1 étendre
    qint16 EtapeRotation = 0;
    qint16 ValidationRotation = 0;  // Entrée frappée dans la boîte d'aide
    qint16 IndiceObjetChoisi = 0;   // objet pris par une commande de modification
    qint16 IndicePremierClic = 0;   // objet gardé du premier choix d'une modification à deux choix
    qint16 SélectionArmée = 0;      // le premier choix est fait
    CurseurVue ModeCurseur = CurseurVue::Aucun;
    qint16 SuiviSouris = 0;         // 1 : la minuterie laisse la boîte flottante telle quelle
    qint16 PoseCollecteur = 0;      // pose d'un collecteur armée
    qint16 ToucheEnfoncée = 0;      // 17 tant que Ctrl est tenue
    // La rotation attend son angle, tapé dans la boîte d'aide ; le centre choisi, en
    // unités du plan. Les clics du canevas sont ignorés pendant l'attente.
    bool AttenteAngleRotation = false;
    QPointF CentreRotation;
    // Le segment de référence de la coupe et du prolongement, en unités du plan.
    QPointF RéférenceDébut, RéférenceFin;
    // Le point de base d'un déplacement ou d'une copie, en unités du plan : un zoom ou un
    // défilement avant la destination ne le déplace pas.
    QPointF PointDeBase;
};

struct ÉtatÉditeur {
    CommandeEnCours commande;

    // --- Sélection ---
    // L'objet choisi et son segment ; sa clé texte est `SessionÉditeur::SélectionCourante`.
    SélectionPlan sélection;
    qint16 IndiceObjetPointé = 0;   // objet trouvé par le dernier clic de sélection
    // Le point du dernier clic de sélection, en unités du plan : Tab passe d'un objet à
    // l'autre sous lui (pièces, tubes, textes). Rien tant qu'aucun clic n'a cherché, et
    // après Échap, une commande annulée ou un nouveau dessin.
    std::optional<QPointF> PointDuClic;
    qint16 SurfaceSélectionnée = 0;
    double SegmentSélectionnéX1 = 0, SegmentSélectionnéY1 = 0;
    double SegmentSélectionnéX2 = 0, SegmentSélectionnéY2 = 0;
    qint16 PointDansSurface = 0;    // −1 : le dernier test « point dans une pièce » a trouvé une surface
    qint16 IndiceEnCoursSauvegardé = 0;
    // Tube terminé repris pour être prolongé (touche U) : son indice, et ses quatre listes
    // telles qu'elles étaient, rendues si la reprise est annulée. 0 : aucun. Le tube est
    // prolongé dans son propre emplacement ; le patron reste où il est.
    qint16 TubeRepris = 0;
    QString TubeReprisX1, TubeReprisY1, TubeReprisX2, TubeReprisY2;

    // --- Saisie des points ---
    double PremierPointX = 0, PremierPointY = 0;           // unités du canevas
    double PremierPointPlanX = 0, PremierPointPlanY = 0;   // unités du plan
    double PointDépartPlanX = 0, PointDépartPlanY = 0;     // unités du plan
    double PointPrécédentX = 0, PointPrécédentY = 0;       // unités du canevas
    float SourisX = 0, SourisY = 0;
    float SourisPrécédenteX = 0, SourisPrécédenteY = 0;

    // --- Boîte de saisie flottante de l'angle et de la longueur ---
    double AngleCourant = 0;
    double LongueurCourante = 0;
    // L'angle et la longueur de la boîte flottante : 0 suivent l'élastique, `ChampTapé` tapé
    // dans son champ, `LectureTapée` (les deux) : la personne tape la lecture entière
    // (« 45° ; 2 m »), que la boîte montre telle qu'elle est tapée et lit entière.
    static constexpr qint16 ChampTapé = 1;
    static constexpr qint16 LectureTapée = 2;
    qint16 AngleTapé = 0;
    qint16 LongueurTapée = 0;
    bool lectureTapée() const { return AngleTapé == LectureTapée && LongueurTapée == LectureTapée; }
    double ChampSaisieActif = 2;    // partie de la boîte flottante : 1 angle, 2 longueur
    BoîteFlottante boîte;           // `Text2`
    FocusÉditeur focus = FocusÉditeur::Canevas;

    // --- Modes ---
    // L'aimant : son genre, et l'étiquette « Aimant (F3) » en gras tant qu'il est armé. Le
    // clic lit l'étiquette pour savoir s'il accroche, puis le genre pour savoir à quoi ; la
    // bande d'aide dit l'aimant armé d'après l'étiquette. Les deux changent ensemble
    // (`armeAimant`), sans quoi la bande dirait le point accroché quand le clic le pose sous
    // le pointeur. (Seul le tracé d'un tube dans une pièce sous plancher chauffant met
    // l'étiquette en gras sans genre : son point va sur la grille de pose de la pièce.)
    GenreAimant ModeAimant = GenreAimant::Aucun;
    bool AimantEnGras = false;      // `Label_Aimant` en gras : l'aimant est armé
    // L'aimant armé dans le genre donné, ou désarmé par `GenreAimant::Aucun`.
    void armeAimant(GenreAimant genre)
    {
        ModeAimant = genre;
        AimantEnGras = genre != GenreAimant::Aucun;
    }
    // F3, sur le canevas comme dans la fenêtre mobile : l'aimant armé aux extrémités, ou
    // désarmé quand il l'était.
    void basculeAimant() { armeAimant(AimantEnGras ? GenreAimant::Aucun : GenreAimant::Extrémité); }
    // L'étiquette en gras sans genre : le point d'un tube va sur la grille de pose.
    bool grilleDePose() const { return AimantEnGras && ModeAimant == GenreAimant::Aucun; }
    // Le point suivant se prend-il dans la boîte flottante ? Sans aimant, toujours (sa
    // lecture de l'élastique, ou ce qui y est tapé). Aimant armé, ou grille de pose, dès
    // qu'un angle ou une longueur y ont été tapés : ce qui est tapé l'emporte sur
    // l'accroche, qui ne place que le point sous le pointeur.
    bool boîteLue() const { return !AimantEnGras || AngleTapé != 0 || LongueurTapée != 0; }
    qint16 ModeOrtho = 1;
    qint16 EtatDéplacementVue = 0;  // déplacement sur le dessin : 1 armé, 2 en cours
    Couleur CouleurFondDessin = Couleurs::Blanc;
    // Curseur que montre le canevas : 0 la croix ; sinon le numéro du curseur (102 à 106).
    qint16 CurseurCanevas = 0;

    // Valeurs de travail de l'aimant « point quelconque ».
    CerclePlan CercleAimant;
    SegmentPlan SegmentAimant;
    PointPlan PointIntersection1, PointIntersection2;
};
