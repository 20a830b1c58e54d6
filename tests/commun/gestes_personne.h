#pragma once
// Les gestes d'une personne, donnés comme la souris et le clavier les donnent.
//
// Sur un vrai serveur X (les essais sous Openbox), le pointeur est déplacé, le bouton
// pressé et relâché, les touches frappées par l'extension XTest du serveur
// (gestes_x11.h) : les événements partent du serveur comme ceux d'une vraie souris, le
// gestionnaire de fenêtres les voit passer (un clic rend active la fenêtre où il tombe, et
// la lève), et une touche va à la fenêtre que le serveur a au clavier, quelle que soit
// celle que l'essai croit active. Le bouton et les touches sont tenus le temps d'une
// personne ; chaque geste attend que le programme l'ait reçu, puis (sauf le pointeur
// déplacé) que le gestionnaire et le programme aient fini d'y répondre (la fenêtre active
// et la pile des fenêtres ne changent plus).
//
// Ailleurs (la plate-forme hors écran des essais, sans serveur ni gestionnaire), les mêmes
// gestes passent par la boucle d'événements : le clic rend d'abord active la fenêtre où il
// tombe, comme un gestionnaire de fenêtres de bureau (sauf une fenêtre qu'une fenêtre
// modale bloque), puis va au contrôle de la fenêtre qui est sous le point (un menu
// surgissant qui s'ouvrirait est fermé) ; la molette va de même au contrôle sous le point ;
// une touche est appuyée dans le contrôle qui a le clavier (la fenêtre active, sans lui) et
// relâchée dans celui qui l'a ensuite.
//
// Sur un serveur X, les essais construits sans XTest (scripts/install-deps l'installe)
// échouent : leurs gestes n'y seraient pas ceux d'une personne.

#include <QPoint>
#include <QRect>
#include <QString>
#include <Qt>

#include <optional>

class QWidget;

// Vrai quand les gestes partent du serveur X (XTest), faux quand ils passent par la boucle
// d'événements.
bool GestesDuServeurX();

// Un clic au point `p` de `visé` (coordonnées de `visé`), tel que la souris le donne : le
// contrôle qui le reçoit est celui qui est à l'écran sous ce point. Sur un serveur X, le
// clic attend que la fenêtre soit à l'écran.
void CliqueCommeLaPersonne(QWidget* visé, QPoint p, Qt::MouseButton bouton = Qt::LeftButton);

// Le pointeur amené au point `p` de `visé`, sans clic.
void SurvoleCommeLaPersonne(QWidget* visé, QPoint p);

// La molette tournée de `crans` crans au point `p` de `visé` : vers le bas (le contenu
// monte) pour un nombre positif.
void TourneLaMoletteCommeLaPersonne(QWidget* visé, QPoint p, int crans);

// Une touche frappée au clavier, là où le clavier est ; `texte` : le caractère qu'elle
// donne, s'il y en a un (Tab, Échap, Entrée, les flèches, F1 à F12… n'en ont pas) ;
// Qt::Key_Backtab est Majuscule + Tab.
void FrappeCommeLaPersonne(Qt::Key touche, const QString& texte = {});

// Une touche frappée en tenant `tenues` (Ctrl, Majuscule, Alt), là où le clavier est :
// Ctrl + Tab, Ctrl + Majuscule + Tab… (Majuscule + Tab donne la touche Qt::Key_Backtab.)
void FrappeTenantCommeLaPersonne(Qt::KeyboardModifiers tenues, Qt::Key touche);

// Les caractères d'un texte frappés un à un, Majuscule tenue pour ceux qui la demandent.
// Sur un serveur X, chaque caractère doit avoir une touche sur son clavier (les caractères
// de Latin-1 de sa disposition) : sinon rien n'est tapé, et l'essai échoue.
void TapeCommeLaPersonne(const QString& texte);

// Les gestes d'une personne qui rend active une fenêtre par le gestionnaire de fenêtres,
// sans cliquer dedans : un clic sur sa barre de titre, sa barre de titre glissée de
// `déplacement` pixels, Alt+Tab (la fenêtre suivante, celle que le gestionnaire choisit), et
// son bouton cliqué dans la barre des tâches (la demande d'activation qu'une barre des tâches
// envoie au gestionnaire). Sur un serveur X seulement : ailleurs il n'y a pas de gestionnaire
// de fenêtres, et l'essai échoue. Chacun attend ensuite le calme.
void CliqueLaBarreDeTitre(QWidget* fenêtre);
void GlisseLaBarreDeTitre(QWidget* fenêtre, QPoint déplacement);
void PasseÀLaFenêtreSuivante();
void ActiveParLaBarreDesTâches(QWidget* fenêtre);

// La fenêtre d'un autre programme où la personne travaillait avant de lancer le programme (le
// terminal d'où elle le lance) : montrée au rectangle `place` de l'écran et cliquée, elle a le
// clavier ; fermée avec l'objet. Sur un serveur X seulement : ailleurs il n'y a pas d'autre
// programme, et rien n'est montré.
class FenêtreDUnAutreProgramme {
public:
    explicit FenêtreDUnAutreProgramme(QRect place);
    ~FenêtreDUnAutreProgramme();
    FenêtreDUnAutreProgramme(const FenêtreDUnAutreProgramme&) = delete;
    FenêtreDUnAutreProgramme& operator=(const FenêtreDUnAutreProgramme&) = delete;
    // A-t-elle le clavier du serveur ?
    bool auClavier() const;

private:
    quintptr m_fenêtre = 0;
};

// Attend que le gestionnaire de fenêtres et le programme aient fini de répondre aux gestes
// et aux fenêtres montrées ou fermées : la fenêtre active et la pile des fenêtres ne changent
// plus pendant un instant.
void AttendsLeCalme();

// Si `dessus` est montrée au-dessus de `dessous` à l'écran, dans l'ordre que tient le
// serveur X (leurs cadres, quand le gestionnaire de fenêtres leur en a mis) ; rien hors
// d'un serveur X, où les fenêtres ne sont pas empilées.
std::optional<bool> AuDessusÀLÉcran(const QWidget* dessus, const QWidget* dessous);

// Le cadre de la fenêtre de `w` (barre de titre et bords compris), là où le serveur X le
// tient à l'écran, en pixels de l'écran : ce que le programme croit de sa place peut en
// différer ; rien hors d'un serveur X.
std::optional<QRect> CadreÀLÉcran(const QWidget* w);
