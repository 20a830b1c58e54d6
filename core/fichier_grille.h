#pragma once
// Fichier de grille : une grille entière en texte séquentiel (Windows-1252, CR LF).
//
//   Rows,Cols,lignes fixes,colonnes fixes
//   une ligne de textes par ligne de la grille, fixes comprises (chaque texte suivi d'une
//     tabulation, le guillemet écrit « $$$ »)
//   la largeur de chaque colonne, puis la hauteur de chaque ligne (twips, une par ligne)
//   le réglage des barres de défilement
//   haut,gauche,hauteur,largeur de la fenêtre qui tient la grille (twips)
//   colonne courante,ligne courante
//   dix lignes de format par cellule des lignes 0 à Rows − 3 (les deux dernières lignes
//     n'en ont pas), ligne après ligne, colonne 0 à Cols − 1 : gras, alignement, couleur
//     de fond, italique, police (le guillemet écrit « $$$ »), taille, barré, souligné,
//     couleur du texte, style du texte.
//
// Lecture : tout est lu dans une copie de la grille cible, qui n'est remplacée qu'à la
// fin d'une lecture réussie ; un fichier abîmé laisse la cible intacte et donne un
// message en français. Les comptes annoncés sont confrontés à ce qui reste du fichier
// avant toute allocation.
//
// Chaque ligne de textes remplit sa propre ligne de la grille : une ligne dont le nombre
// de tabulations diffère de Cols (trop courte : cellules de fin vides ; trop longue : le
// surplus est écarté) ne décale pas les lignes suivantes ; elle est signalée. Une
// tabulation dans un texte de cellule devient une espace à l'écriture (le format n'a pas
// d'échappement pour elle).

#include "core/grille.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Place de la fenêtre qui tient la grille, en twips.
struct PlaceFenêtre {
    double haut = 0;
    double gauche = 0;
    double hauteur = 0;
    double largeur = 0;
    bool operator==(const PlaceFenêtre&) const = default;
};

// Plus grand nombre de lignes ou de colonnes d'un fichier de grille (compteurs 16 bits).
inline constexpr int MaxLignesFichierGrille = 32767;

// --- Lignes de textes (aussi pour les autres fichiers qui rangent des lignes de grille) ---

// Ligne de textes d'une rangée de cellules : chaque texte suivi d'une tabulation, le
// guillemet remplacé par « $$$ », une tabulation dans un texte remplacée par une espace.
QString LigneTabulée(const QStringList& textes);

// Textes des `colonnes` cellules d'une ligne de textes (« $$$ » redevient un guillemet).
// Le texte après la dernière tabulation est écarté ; il manque des cellules : elles sont
// vides ; il y en a trop : le surplus est écarté. `régulière` dit si la ligne tenait
// exactement `colonnes` tabulations.
QStringList CellulesLigneTabulée(const QString& ligne, int colonnes, bool* régulière = nullptr);

// --- Écriture ---

// Le fichier de la grille et de la place de sa fenêtre, en octets Windows-1252. Faux,
// avec un message, pour une grille de plus de 32 767 lignes ou colonnes.
//
// `précédents` : les octets du fichier que la grille remplace. Une écriture ne change que ce
// qui a changé : chaque élément (ligne de textes, largeur, hauteur, propriété d'un format, place,
// cellule courante) que la grille tient tel que ce fichier le tenait garde ses octets, à
// l'identique (une taille de police « 8.25 » qu'un lecteur a lue 8 reste « 8.25 »). Les lignes
// se retrouvent par leurs textes : une ligne ajoutée ou ôtée ne change pas les octets des
// autres. Un fichier précédent en UTF-8 (hors de l'ASCII) ou qui ne se lit pas est récrit en
// entier.
bool ÉcritFichierGrille(const Grille& grille, const PlaceFenêtre& place, QByteArray* octets,
                        QString* erreur = nullptr, const QByteArray& précédents = {});

// --- Lecture ---

struct OptionsLectureGrille {
    // La taille de police lue en nombre entier (la moitié vers le pair), comme la lisent
    // les lecteurs qui ne gardent pas les décimales.
    bool tailleEntière = false;
    // Appelée sur la grille en cours de lecture dès que les textes d'une ligne y sont
    // (les lignes suivantes sont encore à lire) ; la grille n'est rendue qu'à la fin.
    std::function<void(Grille& grille, int ligne)> aprèsLigne;
    // Nom du fichier dans les messages (« Le fichier « <nom> » … ») ; vide : « Le
    // fichier de grille ».
    QString nomFichier;
};

// Ce que la lecture rapporte en plus de la grille.
struct LectureFichierGrille {
    PlaceFenêtre place;
    // Lignes dont la ligne de textes ne tenait pas exactement Cols tabulations.
    QList<int> lignesIrrégulières;
};

// Lit un fichier de grille (UTF-8 valide, sinon Windows-1252) dans `grille`. La grille
// prend la taille du fichier (ses cellules communes gardent leurs formats, les nouvelles
// ont le format par défaut), puis les textes, largeurs, hauteurs, barres de défilement,
// cellule courante et les formats des lignes 0 à Rows − 3. Faux, avec un message, si le
// fichier est abîmé : la grille n'est alors pas touchée.
bool LitFichierGrille(const QByteArray& octets, Grille* grille, LectureFichierGrille* lecture,
                      QString* erreur = nullptr, const OptionsLectureGrille& options = {});

// --- Sur disque ---

// Enregistre le fichier de grille (atomique : un échec laisse l'ancien fichier) ; ce que le
// fichier qu'il remplace tenait déjà garde ses octets (`ÉcritFichierGrille`).
bool EnregistreFichierGrille(const QString& chemin, const Grille& grille, const PlaceFenêtre& place,
                             QString* erreur = nullptr);

// Lit le fichier de grille `chemin` ; le nom du fichier figure dans les messages quand
// les options n'en donnent pas.
bool ChargeFichierGrille(const QString& chemin, Grille* grille, LectureFichierGrille* lecture,
                         QString* erreur = nullptr, OptionsLectureGrille options = {});
