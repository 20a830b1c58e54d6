#pragma once
// Genres d'objets du plan : le patron que chaque bouton de dessin de la barre d'outils
// écrit dans l'emplacement en construction (type, famille, épaisseur, couleur) et la
// primitive de sa commande.

#include <QString>

#include <optional>
#include <span>

// Primitives de dessin (`ObjetPrimitive`).
namespace Primitives {
inline const QString Ligne = QStringLiteral("Line");
inline const QString PolyLigne = QStringLiteral("PolyLine");
inline const QString Texte = QStringLiteral("Texte");
} // namespace Primitives

// Longueur maximale d'un texte du plan (le type d'un objet « Texte »), en caractères UTF-16 :
// trois pages d'une note, bien plus que ce qui se lit sur un plan ; au-delà, chaque redessin
// paierait la mesure et le tracé d'un texte que personne ne lirait. Un texte plus long est
// coupé à la saisie comme à l'ouverture d'un dessin, et c'est dit.
inline constexpr qsizetype LongueurMaximaleTexte = 10000;

// Le texte coupé à `LongueurMaximaleTexte` caractères, sans séparer les deux moitiés d'un
// caractère hors du plan de base (ni un CR de son LF).
QString CoupeTexteDuPlan(QStringView texte);

// Types d'objets (`ObjetType`) ; un texte porte son propre texte comme type.
namespace TypesObjets {
inline const QString MurExtérieur = QStringLiteral("Mur Extérieur");
inline const QString Cloison = QStringLiteral("Cloison");
inline const QString Tube = QStringLiteral("Tube");
inline const QString DeuxTubes = QStringLiteral("2Tubes");
inline const QString Surface = QStringLiteral("Surface");
inline const QString Épure = QStringLiteral("Epure");
inline const QString Collecteur = QStringLiteral("Collecteur");
} // namespace TypesObjets

// Boutons de dessin de la barre d'outils (indice de `Command1`).
enum class BoutonDessin {
    MurExtérieur = 0,
    Cloison = 1,
    Tube = 2,
    Surface = 3,
    Texte = 11,
    Épure = 24,
    Collecteur = 25,
    DeuxTubes = 29,
};

struct GenreObjet {
    BoutonDessin bouton;
    QString primitive;
    QString type;                 // vide pour un texte : le type est le texte lui-même
    QString famille;
    int épaisseur;                // en pixels
    std::optional<double> couleur; // &HBBGGRR ; rien pour un texte : la couleur courante
};

// Les huit genres, dans l'ordre des boutons.
std::span<const GenreObjet> GenresObjets();

// Le genre d'un bouton.
const GenreObjet& GenreDuBouton(BoutonDessin bouton);

// Le genre d'un type d'objet (« Mur Extérieur », « Cloison », « Tube » …) ; rien pour
// un type inconnu (un texte).
const GenreObjet* GenreDuType(const QString& type);
