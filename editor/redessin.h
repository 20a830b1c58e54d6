#pragma once
// Redessin du plan : efface le canevas et redessine tout le plan depuis le modèle —
// l'image de fond, chaque objet dans l'ordre des indices, les textes, les poignées de la
// ligne sélectionnée, la mire du zoom et l'enveloppe de boucle en attente. C'est la seule
// routine qui dessine tout le plan ; les commandes d'édition l'appellent après avoir
// changé le modèle ou la vue, et le survol du canevas à chaque mouvement de la souris.
//
// Le canevas est une `SurfaceDessin` en twips : une image dans la fenêtre, un
// enregistreur dans les tests. La plume du canevas garde ses réglages d'un appel à
// l'autre ; le redessin ne pose que ceux qu'il nomme.

#include "core/surface_dessin.h"
#include "editor/etat_editeur.h"
#include "editor/marques_baies.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>

class ModèlePlan;

// Ce que le redessin lit de l'éditeur en plus du modèle du plan.
struct ContexteRedessin {
    // Borne haute gardée pendant qu'on prolonge un tube existant ; 0 sinon.
    qint16 IndiceEnCoursSauvegardé = 0;
    // Clé de la sélection (« <indice>-<x1>-<y1>-<x2>-<y2> », « <indice>-PolyLine »,
    // « ··PolyLine » ou vide).
    QString SélectionCourante;
    // Étape du déplacement ou de la copie (3 : l'objet suit la souris) ; 1 copie, 0 déplacement.
    qint16 EtapeDéplacement = 0;
    qint16 ModeCopie = 0;
    // Curseur du mode de vue (la mire se montre en zoom avant et en zoom arrière).
    CurseurVue ModeCurseur = CurseurVue::Aucun;
    // Type de chauffage : cases « Plancher chauffant » et « Radiateur » cochées.
    bool PlancherChauffant = false;
    bool Radiateur = false;

    bool operator==(const ContexteRedessin&) const = default;
};

// Ce que dessine un appel du redessin : tout (le canevas d'un seul tenant, la page
// imprimée), la couche retenue du plan seule (effacement, image de fond, objets, textes),
// ou ce qui se pose par-dessus (poignées de la sélection, mire du zoom, enveloppe de
// boucle en attente), sans effacer.
enum class CouchesRedessin { Tout, Plan, Dessus };

// Un texte de la liste de travail : le texte et son coin haut gauche sur le canevas.
struct TexteDessin {
    QString texte;
    qint32 x = 0;
    qint32 y = 0;
};

// Ce que le redessin laisse après lui, d'un appel à l'autre.
struct TravailRedessin {
    // Textes de ce redessin, dans l'ordre des objets (`NbTextes` = leur nombre), vides
    // compris.
    QList<TexteDessin> textes;
    int NbTextes() const { return int(textes.size()); }
    // Comptes et désignations des baies du dernier mur traité et du mur sélectionné.
    BaiesDeParoi baies;
    // Vrai quand la règle du premier segment d'un tube ou d'un bitube a remis à 0 le
    // sommet précédent de la chaîne en cours de tracé (`PointPrécédentX`) ; l'appelant
    // l'applique. Remis à faux à chaque redessin.
    bool PointPrécédentXRemisÀZéro = false;
};

// Chemin à lire pour l'image de fond enregistrée dans le dessin ; vide : pas d'image.
using RésolveurImageFond = std::function<QString(const QString& cheminEnregistré)>;

// L'image de fond se cherche seulement dans le dossier « DessinPlans » du dossier
// programme, par son nom de fichier (ce qui suit le dernier « \ » ou « / ») ; vide quand
// le nom n'est pas un simple nom de fichier.
QString CheminImageFondDessinPlans(const QString& cheminEnregistré);

// Polices du redessin : les textes en « Arial » 10 points, mesurés pour leur fond blanc
// avec la police de l'étiquette de mesure (« MS Sans Serif » 8,25 points).
inline constexpr double ÉlargissementFondTexte = 80;

// La mire du zoom (en zoom avant ou arrière seulement) : deux traits rouges tiretés et un
// cercle autour du centre de la surface ; la surface garde le trait tireté.
void DessineMireZoom(SurfaceDessin& canevas, CurseurVue curseur);

// La couleur des textes du plan : celle d'avant du canevas à sa création, le noir.
inline constexpr Couleur CouleurTextes = Couleurs::Noir;

// Les textes d'une liste de travail, chacun sur son fond blanc élargi de
// `ÉlargissementFondTexte`, dans l'ordre de la liste, en `CouleurTextes` et en mode copie
// quelle que soit la plume de la surface (qui la retrouve ensuite) ; les textes vides sont
// passés.
void DessineTextes(SurfaceDessin& canevas, const QList<TexteDessin>& textes);

// Redessine tout le plan sur le canevas. Ne fait rien (et rend faux) quand
// `EtatTraitement` vaut 1 : le canevas garde son dessin. Écrit dans le modèle les défauts
// de chaque objet (couleur vide → 0, épaisseur 0 ou vide → 1). Un objet dont une valeur
// ne peut pas se dessiner (coordonnée qui n'est pas un nombre, angle d'arc au-delà d'un
// tour, épaisseur hors de portée) est laissé de côté et le redessin continue.
//
// La couche du plan puis celle du dessus, sur la même surface, font le dessin complet.
//
// Le redessin lit chaque objet une fois par changement (les formes du modèle), dessine les
// objets d'un seul peintre et, sur une image, en bandes horizontales peintes en parallèle
// (au pixel près le même dessin).
bool Redessine(ModèlePlan& plan, SurfaceDessin& canevas, const ContexteRedessin& contexte,
               TravailRedessin& travail,
               const RésolveurImageFond& résolveur = CheminImageFondDessinPlans,
               CouchesRedessin couches = CouchesRedessin::Tout);

// Ce que le redessin de la couche du plan écrit et laisse, sans rien dessiner : les
// défauts des objets dans le modèle, la liste des textes, les baies du dernier mur et du
// mur sélectionné, la remise à zéro du point précédent. Rien pendant `EtatTraitement` = 1.
void PrépareRedessin(ModèlePlan& plan, const ContexteRedessin& contexte, TravailRedessin& travail);
