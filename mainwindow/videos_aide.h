#pragma once
// Les vidéos d'aide : leurs fichiers dans le dossier « Vidéo » du dossier programme, et
// la palette de la fenêtre des vidéos, dont chaque bouton reprend l'image et l'infobulle
// d'une commande de la fenêtre principale. Seul le premier bouton de la palette a une
// vidéo. Les vidéos ne sont pas livrées : une vidéo absente est dite par un message.

#include <QString>

#include <optional>

namespace VidéosAide {

inline constexpr int BoutonsPalette = 33;

// Vidéo montrée à l'ouverture de la fenêtre.
QString Introduction();

// Vidéo du bouton i de la palette (1 à 33) ; rien pour un bouton sans vidéo.
std::optional<QString> DuBoutonPalette(int i);

// Chemin de la vidéo dans le dossier programme.
QString Chemin(const QString& nom);

// Message d'une vidéo absente, qui la nomme.
QString MessageAbsente(const QString& nom);
// Message d'une vidéo présente qu'aucun lecteur de cet ordinateur ne sait lire (pas
// d'extension multimédia, ou pas de quoi décoder le MP4 H.264), qui la nomme et dit quoi
// installer.
QString MessageSansLecteur(const QString& nom);
// Message d'une vidéo que le lecteur n'a pas pu lire ; `raison` dit pourquoi, en français.
QString MessageLectureImpossible(const QString& nom, const QString& raison);

// La commande qu'un bouton de la palette représente : un bouton de la barre d'outils,
// ou un bouton de fichier (`fichier` vrai).
struct CommandePalette {
    int indice;
    bool fichier;
};
CommandePalette CommandeDuBoutonPalette(int i);

} // namespace VidéosAide
