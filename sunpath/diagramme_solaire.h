#pragma once
// Redessin du diagramme solaire, sans fenêtre : de la taille de l'image, de l'orientation
// du plan, des mois cochés, du site et des masques tournés, il tire la liste d'affichage
// et ce que la fenêtre montre autour (titre, étiquettes). Dans l'ordre du tracé :
// les masques lointains, les cercles de hauteur (80° à 0°, pointillés), la rose des vents,
// la course de chaque mois coché, les lignes des heures avec leurs heures.
//
// Le ciel en projection orthographique (une hauteur h à Rayon × cos h du centre), les heures
// en heure solaire vraie : deux étiquettes le disent, en bas à gauche de l'image. Rien ne se
// dessine sous l'horizon : une course ou une ligne des heures qui le croise y est coupée.
//
// Course d'un mois : du lever, sur l'horizon, par chaque heure entière où le soleil est
// au-dessus de lui jusqu'à midi, côté Est, et son image par la symétrie d'axe Nord-Sud côté
// Ouest, en traits de 2 pixels de la couleur du mois. Lignes des heures : pour chaque heure
// entière où le soleil d'un mois coché est au-dessus de l'horizon, un trait bleu de 2 pixels
// par les positions du soleil de janvier à juin à cette heure qui sont au-dessus de
// l'horizon (coupé au point de l'horizon de cette heure quand il passe dessous), côté Ouest
// et son image côté Est ; l'heure du matin s'écrit au bout Est, celle de l'après-midi au
// bout Ouest, après toutes les lignes. Une heure sur laquelle passerait, à sa place, une
// ligne du diagramme (masque, cercle de hauteur, diamètre ou pointillé de la rose, course,
// ligne des heures) ou qui couvrirait un texte va à la place libre la plus proche du bout de
// sa ligne, ou, quand il n'y en a pas près de lui (au zénith), s'écrit sur une plaque de la
// couleur du fond qui cache les lignes sous elle (place_heures.h) : aucune ligne ne passe
// sur une heure.
//
// Une étude sans site montre le diagramme de la latitude 45° et ses étiquettes le disent
// (« Aucun site choisi », « Latitude supposée : 45° N ») ; de même une étude dont la
// commune n'a pas de position (la fiche météo d'un dessin ancien introuvable), les
// étiquettes nommant la commune dont les coordonnées manquent. Le titre de la fenêtre est
// toujours le même, court : il se lit entier dans sa barre.
// Une latitude où un mois coché n'a pas de lever (au-delà d'un cercle polaire) arrête le
// tracé à ce mois : les mois d'avant restent tracés, le titre et les étiquettes ne
// changent pas.

#include "core/geometrie_plan.h"
#include "sunpath/liste_affichage.h"
#include "sunpath/rose_des_vents.h"
#include "sunpath/site_diagramme.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class MesureTextes;

struct EntréesDiagramme {
    double largeurImage = 0; // pixels
    double hauteurImage = 0;
    int orientation = 0;     // valeur de la barre, dixièmes de degré
    std::array<bool, 12> moisCochés{};
    QString altitudeSite;    // textes de la ligne du site de la feuille des déperditions
    QString donnéesSite;
    QString communeSite;     // la commune que montre la feuille (ligne « Commune : »)
    QStringList masquesOrientés; // 72 hauteurs tournées
    // Pixels du bas de l'image que la barre de l'orientation couvre : aucune heure n'y va.
    double hauteurCachéeBas = 0;
};

// Une étiquette du site : son texte et sa place dans l'image (pixels).
struct ÉtiquetteSite {
    QString texte;
    double gauche = 0;
    double haut = 0;
};

struct DiagrammeSolaire {
    ListeAffichage affichage;
    GéométrieDiagramme géométrie;
    AxeNordSud axe;
    // Angle horaire de la plus matinale des premières heures des mois cochés (degrés ; 0
    // quand aucun n'est coché).
    double AngleDébutMin = 0;
    // Le site lu, ou rien quand la feuille n'en a pas (le diagramme est alors celui de la
    // latitude 45°).
    std::optional<SiteDiagramme> site;
    // Le tracé est allé jusqu'au bout ; sinon le titre et les étiquettes ne changent pas.
    bool complet = false;
    QString titre;
    // Commune, altitude, latitude, longitude.
    std::array<ÉtiquetteSite, 4> étiquettes;
    // Ce que le diagramme montre : sa projection, puis le temps de ses heures.
    std::array<ÉtiquetteSite, 2> mentions;
};

namespace DiagrammeTextes {
// Titre de la fenêtre après un redessin, avec ou sans site.
QString Titre();
// Nombre d'une étiquette : une espace devant un nombre positif ou nul, le signe moins
// devant un nombre négatif, le point décimal (152 → « 152 » précédé d'une espace).
QString NombreÉtiquette(double valeur);
// Les étiquettes de ce que le diagramme montre : « Projection orthographique » (une hauteur
// h à Rayon × cos h du centre) et « Heures en heure solaire vraie » (midi au passage du
// soleil au Sud, la longitude n'y entre pas).
QString Projection();
QString TempsDesHeures();
// Texte de l'heure d'une ligne des heures : une espace, l'heure, « h ».
QString Heure(int heure);
} // namespace DiagrammeTextes

DiagrammeSolaire Dessine(const EntréesDiagramme& entrées, const MesureTextes& mesure);

// Point d'une course du soleil à l'azimut A (radians) et à la distance r, côté Est
// (`signe` +1) ou côté Ouest (−1), pour l'orientation θ (radians).
PointDessin PointCourse(const GéométrieDiagramme& g, double θ, double A, double r, int signe);
// Image d'un point par la symétrie d'axe Nord-Sud, en simple précision.
PointDessin Symétrique(const AxeNordSud& axe, PointDessin p);
