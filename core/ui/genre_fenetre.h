#pragma once
// Genre et place des fenêtres, donnés une fois par fenêtre : le cadre (dialogue fixe,
// fenêtre outil fixe ou redimensionnable, fenêtre ordinaire, sans cadre), les boutons de la
// barre de titre (jamais réduire ni agrandir sur un dialogue ou une fenêtre outil), la
// place à chaque affichage (où le système la met, centrée sur l'écran à la première ou à
// chaque ouverture, à côté de ce qu'elle ne doit pas couvrir), et toujours dans la zone
// utile de l'écran, barre de titre comprise.
//
// Une fenêtre tient aussi tout entière dans la zone utile, cadre compris, sur un écran de
// portable comme sur un grand écran : elle garde sa taille quand la zone la permet ; sinon
// elle est réduite à la zone, et ce qu'elle montre reste à portée de la souris. Une fenêtre
// dont la disposition se resserre (une fenêtre redimensionnable, une fenêtre disposée à sa
// taille, une disposition de Qt qui le peut) dispose ses contrôles dans la place qu'elle a ;
// les autres gardent leurs contrôles à leur place dans une zone qui défile. La règle est
// reprise à chaque affichage, quand la fenêtre change de taille, et quand son cadre, que le
// gestionnaire de fenêtres ne fait connaître qu'après l'affichage, se révèle plus grand
// que celui qu'on lui supposait. Une fenêtre remontrée se place sous le cadre qu'elle avait
// (le gestionnaire le lui ôte quand elle se cache). La place est demandée pour le cadre,
// barre de titre comprise, que le gestionnaire de fenêtres pose là ; une fenêtre qu'il montre
// hors de la zone utile malgré tout est redemandée à sa place, et une fenêtre remontrée qu'on
// n'a pas bougée reprend le cadre qu'elle avait, même quand le gestionnaire lui a dit une
// autre place que celle où il l'a mise.

#include <QMargins>
#include <QRect>

class QScrollArea;
class QWidget;

enum class CadreFenêtre {
    DialogueFixe,          // bord fixe, taille fixe, sans réduire ni agrandir
    OutilFixe,             // fenêtre outil (hors de la barre des tâches), taille fixe
    OutilRedimensionnable, // fenêtre outil que l'utilisateur peut agrandir à la main
    DialogueRedimensionnable,
    SansCadre,             // ni bord ni barre de titre
    Principale,            // fenêtre d'un programme : réduire, agrandir, fermer
};

enum class OuvertureFenêtre {
    Système,             // là où Qt la met (au-dessus de la fenêtre qui l'ouvre), ou là où elle était
    CentréePremièreFois, // centrée sur l'écran au premier affichage, puis là où l'utilisateur l'a laissée
    CentréeChaqueFois,   // centrée sur l'écran à chaque affichage
};

struct GenreFenêtre {
    CadreFenêtre cadre = CadreFenêtre::DialogueFixe;
    OuvertureFenêtre ouverture = OuvertureFenêtre::Système;
    bool caseFermeture = true;
    bool auDessus = false;  // au-dessus de toutes les fenêtres
    bool titreVide = false; // barre de titre sans texte (ni le nom du programme)
    // Fenêtre de taille fixe qui dispose elle-même ses contrôles à la taille qu'elle a
    // (son redimensionnement les replace) : réduite faute de place, elle ne défile pas.
    bool disposéeÀSaTaille = false;
};

// Donne à la fenêtre (de premier niveau) son genre : ses drapeaux, et à chaque affichage
// sa taille fixe (celle qu'elle s'est donnée) et sa place. À appeler une fois, dans le
// constructeur de la fenêtre.
void DonneGenre(QWidget& fenêtre, const GenreFenêtre& genre);

// Tient dans la zone utile de l'écran une fenêtre qui n'a pas de genre (la fenêtre
// principale, les boîtes de Qt), sans changer ses drapeaux : à chaque affichage, et quand
// sa taille change, comme une fenêtre qui a un genre. Une fenêtre agrandie ou en plein
// écran est laissée au gestionnaire de fenêtres.
void TiensDansLÉcran(QWidget& fenêtre);

// La zone qui fait défiler le contenu de la fenêtre quand il ne tient pas dans l'écran ;
// nulle tant qu'il y tient.
QScrollArea* DéfilementFenêtre(const QWidget& fenêtre);

// À son prochain affichage, la fenêtre s'ouvre à côté de `àLaisserVoir` (coordonnées de
// l'écran) sans le couvrir, là où l'écran le permet ; elle garde sa place précédente
// quand celle-ci ne le couvre pas.
void OuvreÀCôtéDe(QWidget& fenêtre, QRect àLaisserVoir);

// Place le coin haut gauche du cadre de la fenêtre (barre de titre comprise) en `coin`,
// ramené dans la zone utile de l'écran.
void PlaceCadre(QWidget& fenêtre, QPoint coin);

// Place le cadre centré en largeur, son haut à `écartHaut` pixels du haut de la zone utile
// de l'écran.
void PlaceEnHautAuCentre(QWidget& fenêtre, int écartHaut);

// Les marges du cadre que le gestionnaire de fenêtres met autour de la fenêtre : les
// siennes quand elle a déjà été montrée, sinon celles de la fenêtre qui l'ouvre ou d'une
// autre fenêtre montrée qui a un cadre ordinaire (une fenêtre agrandie ou en plein écran
// a perdu ses bords), sinon aucune.
QMargins MargesCadre(const QWidget& fenêtre);

// La zone utile (sans les barres du bureau) de l'écran de la fenêtre.
QRect ZoneUtile(const QWidget& fenêtre);
