#pragma once
// La boîte flottante de l'angle et de la longueur (`Text2`) comme donnée : son texte, sa
// sélection, sa place et sa taille sur le canevas (twips), et les règles de son texte.
//
// Le texte a la forme « <angle>° ; <longueur> m » : l'angle au masque « ##0.00 », la
// longueur en mètres au masque « ###,##0.00 », chaque « , » remplacée par « . » (« 0.00° ;
// 0.00 m » quand rien n'est mesuré). Avec p la position du premier « ; » :
//   - le champ de l'angle va du début à p − 3 exclu (sans « ° » ni le blank) ;
//   - celui de la longueur de p + 2 à la fin, sans les deux derniers caractères (« ␣m »).
// La fenêtre montre un `QLineEdit` réglé sur cette donnée ; les touches qu'il reçoit
// passent par l'éditeur, qui seul change le texte.

#include "core/saisie_nombre.h"

#include <QString>

#include <optional>
#include <utility>

struct BoîteFlottante {
    // Taille de la boîte à sa création (twips).
    static constexpr double LargeurInitiale = 3135;
    static constexpr double HauteurInitiale = 285;

    QString texte = QStringLiteral("Text2");
    bool visible = false;
    double gauche = 0; // place dans le canevas, twips
    double haut = 0;
    double largeur = LargeurInitiale;
    double hauteur = HauteurInitiale;
    // Sélection (caractères à partir de 0) ; le point d'insertion est à sa fin.
    int débutSélection = 0;
    int longueurSélection = 0;

    int curseur() const { return débutSélection + longueurSélection; }
    // Sélectionne `longueur` caractères depuis `début` (bornés au texte).
    void sélectionne(int début, int longueur);
    // Met le point d'insertion en p, sans sélection (borné au texte).
    void placeCurseur(int p);
    // Un caractère tapé remplace la sélection.
    void tape(QChar c);
    // Touche Suppr : la sélection, ou le caractère qui suit le point d'insertion.
    void supprime();
    // Nouveau texte, le point d'insertion au début.
    void fixeTexte(const QString& t);
};

// Champs de la boîte.
enum class ChampBoîte { Angle = 1, Longueur = 2 };

// Le texte de lecture de l'angle (degrés) et de la longueur (mètres).
QString TexteLecture(double angle, double longueurM);
// L'angle seul au masque « ##0.00 », « . » décimal.
QString TexteAngle(double angle);
// La longueur seule au masque « ###,##0.00 », « . » décimal.
QString TexteLongueur(double longueurM);

// Texte d'une lecture vide : « 0.00° ; 0.00 m ».
QString TexteLectureVide();

// L'angle et la longueur lus dans un texte de la boîte (« , » lue comme « . », chaque
// champ lu par son nombre de tête, 0 s'il n'en a pas). Rien quand le texte n'a pas la
// forme de la lecture (pas de « ; », moins de trois caractères avant lui, moins de deux
// après « ;␣ ») : la boîte n'est alors pas lue.
struct LectureBoîte {
    double angle = 0;
    double longueur = 0;
};
std::optional<LectureBoîte> LitBoîte(const QString& texte);

// Les nombres que l'on tape dans la boîte (core/saisie_nombre.h) : « Angle (°) », de -360
// à 360 °, et « Longueur (m) », au-dessus de 0 et jusqu'à 1000 m.
ChampNombre ChampAngleBoîte();
ChampNombre ChampLongueurBoîte();

// La lecture d'un champ tapé de la boîte selon la règle des saisies : « 2..5 », « 1/2 » ou
// « 0 » sont refusés (avec le message qui nomme le champ) au lieu d'être lus 2, 1 ou de
// laisser le point sous le pointeur. Un texte qui n'a plus la forme de la lecture (son
// « ; » effacé) refuse la longueur.
SaisieLue LitChampBoîte(const QString& texte, ChampBoîte champ);

// Sélection (début, longueur) des chiffres d'un champ ; rien quand le texte n'a pas la
// forme de la lecture (les positions n'existent pas).
std::optional<std::pair<int, int>> SélectionDuChamp(const QString& texte, ChampBoîte champ);

// Point d'insertion au bout des chiffres d'un champ : avant « ° » pour l'angle, avant
// « ␣m » pour la longueur ; rien quand la position serait avant le début du texte.
std::optional<int> CurseurDuChamp(const QString& texte, ChampBoîte champ);

// Le texte que la minuterie écrit quand seule la longueur a été tapée : l'angle mesuré,
// « ° ; », puis l'ancien texte depuis le deuxième caractère après le « ; ».
QString TexteLongueurTapée(double angle, const QString& ancien);
// Quand seul l'angle a été tapé : l'ancien texte jusqu'au « ; » compris, un blanc, la
// longueur mesurée et « ␣m ».
QString TexteAngleTapé(const QString& ancien, double longueurM);

// Seuls « . », « / », les chiffres (codes 46 à 57) et la virgule (44) entrent dans la
// boîte : la virgule tapée est le séparateur décimal (« 2,5 » se lit 2.5 m), elle n'est
// pas écartée en silence au risque d'un mur de 25 m.
inline bool CaractèreAdmisDansBoîte(int code)
{
    return code == ',' || (code >= 46 && code <= 57);
}

// Place de la boîte près du pointeur (x, y), dans un canevas de largeur W et de hauteur H,
// pour une boîte de largeur w et de hauteur h (twips) : à droite du pointeur quand
// W − w − 150 > x (sinon à gauche), en dessous quand H − h − 200 > y (sinon au-dessus).
struct PlaceBoîte {
    double gauche = 0;
    double haut = 0;
    bool operator==(const PlaceBoîte&) const = default;
};
PlaceBoîte PlacePrèsDuPointeur(double W, double H, double w, double h, double x, double y);
