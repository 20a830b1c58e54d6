/*
 * Names the help videos, builds their paths and user messages, and maps palette buttons to
 * main-window commands. The functions hold no changing state and test neither the disk nor the
 * player: the caller checks those and picks the message. Palette numbers start at 1, and
 * out-of-range numbers get an explicit empty answer.
 */
#include "mainwindow/videos_aide.h"

#include "core/dossier_programme.h"

#include <array>

namespace VidéosAide {

QString Introduction()
{
    return QStringLiteral("Dessin - Page d'accueil.mp4");
}

std::optional<QString> DuBoutonPalette(int i)
{
    if (i == 1)
        return QStringLiteral("Dessin - Tracer un mur extérieur.mp4");
    return std::nullopt;
}

QString Chemin(const QString& nom)
{
    return DossierProgramme::chemin(QStringLiteral("\\Vidéo\\") + nom);
}

QString MessageAbsente(const QString& nom)
{
    return QStringLiteral("La vidéo d'aide « Vidéo/%1 » est introuvable dans le dossier programme.").arg(nom);
}

QString MessageSansLecteur(const QString& nom)
{
    return QStringLiteral("La vidéo d'aide « Vidéo/%1 » ne peut pas être lue : aucun lecteur de vidéos MP4 (H.264) "
                          "n'est installé sur cet ordinateur.\n"
                          "Installer les greffons de lecture de GStreamer (paquets gstreamer1.0-plugins-base, "
                          "gstreamer1.0-plugins-good et gstreamer1.0-libav), puis relancer le programme.")
        .arg(nom);
}

QString MessageLectureImpossible(const QString& nom, const QString& raison)
{
    // Both values are substituted in one call, so a "%2" inside the file name is not taken for the
    // second placeholder.
    return QStringLiteral("La vidéo d'aide « Vidéo/%1 » ne peut pas être lue : %2.").arg(nom, raison);
}

// The flag is needed because indices overlap: button 23 gives {2, false} and button 26 gives {2,
// true}. If BoutonsPalette grows without new entries, the added ones silently become {0, false}.
CommandePalette CommandeDuBoutonPalette(int i)
{
    // Palette 1 à 33 : la barre d'outils dans l'ordre de ses rangées, puis les quatre
    // boutons de fichier, l'impression et le fond de plan.
    static const std::array<CommandePalette, BoutonsPalette> commandes = {{
        {0, false}, {1, false}, {24, false}, {19, false}, {6, false},
        {21, false}, {5, false}, {22, false}, {4, false}, {7, false},
        {9, false}, {10, false}, {11, false}, {12, false}, {13, false},
        {14, false}, {15, false}, {16, false}, {17, false}, {18, false},
        {3, false}, {25, false}, {2, false}, {20, false}, {8, false},
        {2, true}, {0, true}, {1, true}, {3, true}, {27, false},
        {26, false}, {23, false}, {28, false},
    }};
    if (i < 1 || i > BoutonsPalette)
        return {-1, false};
    return commandes[std::size_t(i - 1)];
}

} // namespace VidéosAide
