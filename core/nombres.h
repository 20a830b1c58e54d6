#pragma once
// Nombres et textes : la seule lecture et la seule écriture des nombres du système.
//
// Le séparateur décimal est toujours le point, quels que soient les réglages régionaux ;
// la virgule est acceptée à la lecture là où une saisie ou un fichier peut en contenir.
// Les masques d'affichage groupent les milliers avec une espace insécable (U+00A0).

#include <QString>
#include <QtGlobal>

#include <optional>

// Espace insécable que produisent les masques à groupement.
inline constexpr QChar EspaceInsécable{0x00A0};

// Nombre au début d'un texte (lecture « Val ») : les blancs (espace, tabulation, fin de
// ligne) sont ignorés où qu'ils soient, « . » est le séparateur décimal, un exposant
// « E » ou « D » est accepté ; la lecture s'arrête au premier caractère qui ne peut pas
// continuer le nombre (une virgule ou une espace insécable l'arrêtent) ; 0 quand le
// texte ne commence pas par un nombre.
double ValeurNumérique(const QString& texte);

// Lecture d'une saisie : la virgule devient un point et les espaces insécables d'un
// groupement sont retirées avant la lecture du nombre de tête.
double ValeurSaisie(const QString& texte);

// Séparateurs décimaux acceptés par `EstNombre`.
enum class SéparateurDécimal { PointOuVirgule, Virgule };

// Le texte entier est-il un nombre ? (blancs autour permis, signe, chiffres avec au plus
// un séparateur décimal, exposant facultatif). Donne la valeur quand c'est le cas.
// Par défaut « . » et « , » sont acceptés et tout blanc autour est permis ; avec
// `Virgule`, seule la virgule sépare les décimales et seules des espaces entourent le
// nombre (la forme des nombres de la calculatrice).
bool EstNombre(const QString& texte, double* valeur = nullptr,
               SéparateurDécimal séparateur = SéparateurDécimal::PointOuVirgule);

// Nombre en texte, au plus `chiffres` chiffres significatifs (15 pour un double, 7 pour
// un simple), sans zéros de fin, « . » décimal, sans groupement ; forme exponentielle
// quand l'exposant décimal est inférieur à −4 ou au moins égal à `chiffres` :
// 3E-05, 1E+16, 1.5E-07, 0.0003, -7.
QString NombreEnTexte(double valeur, int chiffres = 15);

// Les mêmes écritures en caractères ASCII dans un tampon d'au moins `TailleTamponNombre`
// caractères ; rendent le nombre de caractères écrits (pour les écrivains de fichiers).
inline constexpr int TailleTamponNombre = 32;
int ÉcritNombreEnTexte(double valeur, int chiffres, char* tampon);
int ÉcritNombreEnTexteExact(double valeur, char* tampon);
int ÉcritSimpleEnTexteExact(float valeur, char* tampon);

// Nombre simple précision en texte (7 chiffres significatifs).
QString NombreEnTexteSimple(float valeur);

// Nombre en texte qui se relit (par `EstNombre`) à la même valeur : 15 chiffres
// significatifs quand ils suffisent, 17 sinon.
QString NombreEnTexteExact(double valeur);

// Simple précision en texte qui se relit au même simple : 7 chiffres quand ils
// suffisent, sinon 8 ou 9.
QString SimpleEnTexteExact(float valeur);

// Forme « Str$ » : une espace en tête pour un nombre positif ou nul, pas de zéro avant
// le point (« .5 », « -.5 », « 12 »).
QString NombreEnTexteStr(double valeur);

// Masque d'affichage : « ###,##0.00 », « ###,##0 », « ###,###,### » (0 ne montre rien),
// « ##0.000 », « 0.00 », « #0.0 » … ; « 0 » chiffre obligatoire, « # » chiffre
// facultatif, « , » dans la partie entière demande le groupement par milliers
// (espace insécable), « . » sépare les décimales. Arrondi de la moitié loin de zéro sur
// l'écriture décimale du nombre à 15 chiffres.
QString FormatMasque(double valeur, const QString& masque);

// Même masque appliqué à un texte : un texte qui est un nombre (« . » ou « , »
// décimal) est mis en forme, tout autre texte est rendu tel quel.
QString FormatMasque(const QString& texte, const QString& masque);

// Un nombre écrit avec le point (« 1312.5 », « -25000 ») écrit comme les masques à
// groupement écrivent les leurs : une espace insécable entre les groupes de trois chiffres
// de sa partie entière (« 1 312.5 », « -25 000 »), ses décimales telles quelles. Un texte
// qui n'est pas un nombre ainsi écrit (une virgule, un exposant, des lettres) est rendu tel
// quel.
QString MilliersGroupés(const QString& nombre);

// Conversion en entier, la moitié vers le voisin pair (2.5 → 2, 3.5 → 4, −2.5 → −2).
// Les valeurs hors de portée sont bornées. (Les conversions d'un double en entier passent
// toutes par core/conversion_entier.h.)
qint64 ArrondiPair(double valeur);

// Conversion en entier 16 ou 32 bits, la moitié vers le pair ; rien quand la valeur
// dépasse la portée du type (ou n'est pas un nombre).
std::optional<qint16> EnEntier16(double valeur);
std::optional<qint32> EnEntier32(double valeur);

// Arrondi à la simple précision.
inline float EnSimple(double valeur) { return static_cast<float>(valeur); }
