#pragma once
// Import d'une image en fond de plan (`ImportImage`) : l'utilisateur choisit une image
// (BMP, PNG ou JPEG), elle est copiée dans le dossier « DessinPlans » du dossier
// programme sous un nom libre, et devient l'image de fond du dessin, son coin haut et
// gauche au coin haut et gauche du canevas visible, sa taille celle de l'image au zoom
// courant (15 twips par pixel).
//
// - Le nom de la copie est celui du fichier choisi ; s'il est pris, « (1) », « (2) »…
//   s'ajoutent après l'extension (rdc.bmp, rdc.bmp(1), rdc.bmp(2)).
// - Un fichier qui n'est pas une image lisible, une copie impossible (sa cause dite ; rien
//   de vide ni de coupé n'est laissé) ou un nom de fichier qui ne peut pas être gardé dans
//   le dessin donnent un message et ne changent rien.
// - Le dossier « DessinPlans » est créé s'il manque.
// - Le dessin garde le chemin de la copie ; l'image choisie n'est jamais relue ensuite.

#include "mainwindow/commandes_dessin.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Messages;
class ModèlePlan;

// Taille en pixels de l'image du fichier ; rien quand le fichier n'est pas une image
// lisible. (La fenêtre la lit avec les lecteurs d'images de Qt.)
using LectureTailleImage = std::function<std::optional<QSize>(const QString& chemin)>;

enum class IssueImportImage {
    Importée, // la copie est faite et l'image est le fond du dessin
    Annulée,  // l'utilisateur a renoncé dans le dialogue de fichier : rien n'a changé
    Refusée,  // le refus a été montré ; rien n'a changé
};

// Chemin de la copie de l'image `nom` dans le dossier `dossier` : `nom` s'il est libre,
// sinon le premier `nom(n)` libre, n = 1, 2, 3…
QString CheminCopieLibre(const QString& dossier, const QString& nom);

// Le dialogue de fichier de l'import.
DialogueFichier DialogueImportImage();

// L'import entier, du dialogue de fichier au placement de l'image dans le plan.
IssueImportImage ImportImage(ModèlePlan& plan, DemandeFichier& dialogues, const LectureTailleImage& lecture,
                             Messages& messages);

namespace TextesImportImage {
QString PasUneImage(const QString& nom);
// Un nom de fichier que le dessin ne relirait pas dans le chemin de son image de fond, les
// caractères qui l'en empêchent nommés (aucun : le nom seul).
QString NomRefusé(const QString& nom, const QStringList& caractères);
// Un nom de fichier dont le dessin, écrit en Windows-1252, ne tient pas `caractères`.
QString NomHorsDuDessin(const QString& nom, const QStringList& caractères);
QString CopieImpossible(const QString& nom, const QString& dossier, const QString& cause);
QString Titre(); // « Vestrane. »
} // namespace TextesImportImage
