#pragma once
// Les gestes d'une personne, donnés comme la souris et le clavier les donnent.
//
// Sur un vrai serveur X (les essais sous Openbox), le pointeur est déplacé, le bouton
// pressé et relâché, les touches frappées par l'extension XTest du serveur : les
// événements partent du serveur comme ceux d'une vraie souris, le gestionnaire de fenêtres
// les voit passer (un clic rend active la fenêtre où il tombe, et la lève), et une touche
// va à la fenêtre que le serveur a au clavier, quelle que soit celle que l'essai croit
// active. Chaque geste attend que le programme l'ait reçu, puis que le gestionnaire et le
// programme aient fini d'y répondre (la fenêtre active ne change plus).
//
// Ailleurs (la plate-forme hors écran des essais, sans serveur ni gestionnaire), les mêmes
// gestes passent par QTest : le clic rend d'abord active la fenêtre où il tombe, comme un
// gestionnaire de fenêtres de bureau (sauf une fenêtre qu'une fenêtre modale bloque), puis
// va au contrôle de la fenêtre qui est sous le point ; la touche va au contrôle qui a le
// focus dans la fenêtre active.

#include <QPoint>
#include <QString>
#include <Qt>

#include <optional>

class QWidget;

// Un clic au point `p` de `visé` (coordonnées de `visé`), tel que la souris le donne : le
// contrôle qui le reçoit est celui qui est à l'écran sous ce point. Sur un serveur X, le
// clic attend que la fenêtre soit à l'écran.
void CliqueCommeLaPersonne(QWidget* visé, QPoint p, Qt::MouseButton bouton = Qt::LeftButton);

// Une touche frappée au clavier ; `texte` : le caractère qu'elle donne, s'il y en a un.
void FrappeCommeLaPersonne(Qt::Key touche, const QString& texte = {});

// Les caractères d'un texte frappés un à un (chiffres, signes « - », « . », « , » et lettres).
void TapeCommeLaPersonne(const QString& texte);

// Attend que le gestionnaire de fenêtres et le programme aient fini de répondre aux gestes
// et aux fenêtres montrées ou fermées : la fenêtre active et la pile des fenêtres ne changent
// plus pendant un instant.
void AttendsLeCalme();

// Si `dessus` est montrée au-dessus de `dessous` à l'écran, dans l'ordre que tient le
// serveur X (leurs cadres, quand le gestionnaire de fenêtres leur en a mis) ; rien hors
// d'un serveur X, où les fenêtres ne sont pas empilées.
std::optional<bool> AuDessusÀLÉcran(const QWidget* dessus, const QWidget* dessous);
