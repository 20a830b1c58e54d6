#pragma once
// Ce que les gestes d'une personne (gestes_personne.h) demandent au serveur X, par son
// extension XTest : le pointeur déplacé, le bouton appuyé puis relâché, la molette, les
// touches ; ce que le programme en a reçu ; la fenêtre qui a le clavier et la pile des
// fenêtres. Le serveur traite ces gestes comme ceux de la souris et du clavier : le
// gestionnaire de fenêtres les voit (un clic rend active la fenêtre où il tombe), et une
// touche va à la fenêtre que le serveur a au clavier, pas à celle qu'un essai viserait.
//
// Ne s'emploie que par gestes_personne.cpp. Seules les fonctions sont ici, en types de Qt :
// les en-têtes de Xlib restent dans gestes_x11.cpp, compilé à part (leurs macros None,
// KeyPress, FocusIn… changeraient les noms de Qt).
//
// Les points sont en pixels de l'écran du serveur. Chaque geste est envoyé au serveur sans
// attendre le programme : l'appelant attend ce que `Reçus` compte.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QString>
#include <Qt>

#include <vector>

namespace GestesX11 {

// Vrai quand les programmes s'affichent sur un serveur X (plate-forme « xcb ») qui a
// l'extension XTest, et que les essais ont été construits avec elle (scripts/install-deps
// l'installe).
bool Disponibles();

// Ce que le programme a reçu du serveur depuis son début, compté avant que Qt ne le
// traite, même dans une fenêtre qu'une fenêtre modale bloque : les boutons relâchés (la
// molette comprise), les touches relâchées, les mouvements du pointeur sur ses fenêtres et
// le point de l'écran où le dernier l'a amené.
struct Reçus {
    int boutons = 0;
    int touches = 0;
    int mouvements = 0;
    QPoint pointeur{-1, -1};
};
Reçus Compte();

// Le pointeur, là où le serveur le tient.
QPoint Pointeur();
// Le pointeur amené au point `écran`.
void AmènePointeur(QPoint écran);
// Le bouton `numéro` (1 gauche, 2 milieu, 3 droit) appuyé au point `écran`, relâché
// `duréeAppui` ms plus tard par le serveur lui-même : le relâchement est demandé avec
// l'appui, avant que le programme ne reçoive l'appui (qui peut ouvrir une fenêtre modale et
// son attente).
void Clic(QPoint écran, int numéro, int duréeAppui);
// La molette tournée de `crans` crans au point `écran` : vers le bas (le contenu monte)
// pour un nombre positif. Rend le nombre de boutons relâchés (un par cran).
int Molette(QPoint écran, int crans);

// Vrai quand chaque caractère de `texte` a une touche sur le clavier du serveur (avec
// Majuscule au besoin) : les caractères de Latin-1, selon la disposition du clavier.
bool Tapable(const QString& texte);
// Une touche frappée, tenue `duréeAppui` ms : celle du caractère `texte` quand il en a un
// (Majuscule tenue autour quand il la demande), sinon celle de `touche` (Tab, Entrée,
// Échap, les flèches, F1 à F12, Menu… ; Majuscule + Tab pour Qt::Key_Backtab). Rend le nombre
// de touches relâchées (Majuscule comprise), 0 quand le clavier du serveur n'a pas cette
// touche (rien n'est frappé).
int Frappe(Qt::Key touche, const QString& texte, int duréeAppui);
// La même, les touches de `tenues` (Ctrl, Majuscule, Alt) appuyées avant elle et relâchées
// après : Ctrl + Tab, Ctrl + Majuscule + Tab… Rend le nombre de touches relâchées, 0 quand le
// clavier du serveur n'a pas l'une d'elles.
int FrappeTenant(Qt::KeyboardModifiers tenues, Qt::Key touche, int duréeAppui);

// Le bouton 1 appuyé au point `de`, le pointeur mené jusqu'au point `à` en `pas` pas de
// `duréePas` ms, puis relâché : un glissement, que le serveur passe à la fenêtre sous le
// point de départ (le gestionnaire de fenêtres, sur une barre de titre). Attend que le
// serveur l'ait traité.
void Glisse(QPoint de, QPoint à, int pas, int duréePas);
// Alt tenue pendant que Tab est frappée, puis relâchée (`duréeAppui` ms pour chaque touche) :
// le passage d'une fenêtre à l'autre du gestionnaire de fenêtres, qui saisit ces touches.
// Attend que le serveur l'ait traité.
void AltTab(int duréeAppui);
// La demande d'activation de `fenêtre` que fait une barre des tâches ou un sélecteur de
// bureaux quand une personne y clique le bouton de la fenêtre : le message
// _NET_ACTIVE_WINDOW envoyé à la racine, la source dite « personne » (2), avec l'heure du
// serveur et la fenêtre active d'alors.
void DemandeActivation(quintptr fenêtre);

// Le point `p` de `fenêtre` (en pixels de la fenêtre) en pixels de l'écran, là où le
// serveur tient la fenêtre : ce que le programme croit de sa place peut retarder sur un
// déplacement du gestionnaire de fenêtres.
QPoint PointÀLÉcran(quintptr fenêtre, QPoint p);

// Le cadre de `fenêtre` à l'écran (sa fenêtre fille de la racine) et ses marges, celles que
// le gestionnaire de fenêtres annonce par _NET_FRAME_EXTENTS (la barre de titre est dans la
// marge du haut) ; des marges nulles sans cadre annoncé.
QRect Cadre(quintptr fenêtre);
QMargins MargesCadre(quintptr fenêtre);

// Les gestes envoyés, traités par le serveur.
void Synchronise();
// Une fenêtre d'un autre programme, comme le terminal d'où une personne lance le programme :
// une fenêtre simple, que le gestionnaire de fenêtres tient pour celle d'un autre client,
// montrée au rectangle `place` de l'écran ; rend son numéro. Fermée par
// `FermeFenêtreÉtrangère`.
quintptr MontreFenêtreÉtrangère(QRect place);
void FermeFenêtreÉtrangère(quintptr fenêtre);
// La fenêtre que le serveur a au clavier.
quintptr FocusClavier();
// Les fenêtres filles de la racine, de la plus basse à la plus haute.
std::vector<quintptr> Pile();
// La fenêtre fille de la racine qui contient `fenêtre` : son cadre, quand le gestionnaire
// de fenêtres lui en a mis un.
quintptr Sommet(quintptr fenêtre);

} // namespace GestesX11
