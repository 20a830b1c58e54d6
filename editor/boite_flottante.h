#pragma once
// La boîte flottante de l'angle et de la longueur (`Text2`) comme donnée : son texte, sa
// sélection, sa place et sa taille sur le canevas (twips), et les règles de son texte.
//
// Le texte que montre la boîte a la forme « <angle>° ; <longueur> m » : l'angle au masque
// « ##0.00 », la longueur en mètres au masque « ###,##0.00 », chaque « , » remplacée par
// « . » (« 0.00° ; 0.00 m » quand rien n'est mesuré). Le champ de l'angle est le nombre
// avant le « ° » (ou avant le « ; »), celui de la longueur le nombre après le « ; », sans
// l'unité « m ».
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
    // Retour arrière : la sélection, ou le caractère qui précède le point d'insertion.
    void effaceAvant();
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

// Ce qu'un texte de la boîte donne : l'angle et la longueur qu'il écrit (rien pour une
// partie qu'il ne donne pas : elle suit l'élastique), ou le refus qui dit pourquoi il ne se
// lit pas.
struct LectureBoîte {
    std::optional<double> angle;
    std::optional<double> longueur;
    QString refus;
    bool acceptée() const { return refus.isEmpty(); }
};

// La lecture d'un texte de la boîte, tel qu'il se montre : « 45° ; 2 m », « 180 ; 4,2 »
// (les unités et les blancs autour du « ; » sont facultatifs, la virgule ou le point
// marque les décimales) donnent l'angle et la longueur ; « 45° » un angle seul, « 2 m »
// une longueur seule ; un nombre seul va au champ `seul`. Chaque nombre se lit selon la
// règle des saisies (core/saisie_nombre.h) : « 2..5 », « 4 5 », « 0 » ou « ٣ » sont
// refusés par le message qui nomme le champ, jamais lus autrement (deux nombres ne se
// lisent jamais comme leurs chiffres collés) ; un texte d'une autre forme, ou un « ; » sans
// nombre d'un côté (« ; 2 m »), est refusé par un message qui dit la forme que la boîte lit
// (et la partie qui manque).
LectureBoîte LitBoîte(const QString& texte, ChampBoîte seul = ChampBoîte::Longueur);

// Les nombres que l'on tape dans la boîte (core/saisie_nombre.h) : « Angle (°) », de -360
// à 360 °, et « Longueur (m) », au-dessus de 0 et jusqu'à 1000 m.
ChampNombre ChampAngleBoîte();
ChampNombre ChampLongueurBoîte();

// La lecture d'un champ tapé seul dans la boîte (l'autre suivant l'élastique), selon la
// règle des saisies : « 2..5 », « 1/2 » ou « 0 » sont refusés (avec le message qui nomme le
// champ) ; un champ vidé, comme dans `LitBoîte`, par la forme de la boîte. Un texte qui
// n'a plus la forme de la lecture (son « ; » effacé) refuse la longueur.
SaisieLue LitChampBoîte(const QString& texte, ChampBoîte champ);

// Sélection (début, longueur) des chiffres d'un champ ; rien quand le texte n'a pas la
// forme de la lecture (pas de « ; »).
std::optional<std::pair<int, int>> SélectionDuChamp(const QString& texte, ChampBoîte champ);

// Point d'insertion au bout des chiffres d'un champ : avant « ° » pour l'angle, avant
// « ␣m » pour la longueur ; rien quand le texte n'a pas la forme de la lecture.
std::optional<int> CurseurDuChamp(const QString& texte, ChampBoîte champ);

// Le champ où se trouve la position `p` du texte : l'angle avant le « ; », la longueur
// après ; rien quand le texte n'a pas la forme de la lecture.
std::optional<ChampBoîte> ChampEn(const QString& texte, int p);

// Le texte que la minuterie écrit quand seule la longueur a été tapée : l'angle mesuré,
// « ° ; », puis l'ancien texte depuis le deuxième caractère après le « ; ».
QString TexteLongueurTapée(double angle, const QString& ancien);
// Quand seul l'angle a été tapé : l'ancien texte jusqu'au « ; » compris, un blanc, la
// longueur mesurée et « ␣m ».
QString TexteAngleTapé(const QString& ancien, double longueurM);

// Un caractère qui s'écrit dans un nombre du champ (chiffre, « . », « , », signe) ; tout
// autre caractère tapé commence la lecture entière (« 45° ; 2 m »), écrite telle qu'elle
// est tapée.
inline bool CaractèreDeNombre(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u'.' || c == u',' || c == u'-' || c == u'+';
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
