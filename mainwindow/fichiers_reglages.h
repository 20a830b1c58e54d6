#pragma once
// Les petits fichiers de réglages du dossier programme : lecture de tous leurs éléments,
// écriture entière et atomique, et les messages qui nomment un fichier absent, incomplet
// ou impossible à écrire.
//
// « Couleur.txt » : la couleur de l'interface, un nombre.
// « ParamétrageDépers.txt » : les onze valeurs par défaut, une par ligne, entre guillemets.
// « LocauxListe.txt » : les types de locaux, deux lignes chacun (nom, température), la
//   première paire étant l'en-tête « Désignation », « °C ».
// « Dideveraviva.ini » : voir dernier_site.h.
// Les trois derniers, que tous les programmes ouverts sur le dossier programme écrivent,
// s'écrivent par ce que chacun y a changé (reglages_partages.h).

#include "core/couleurs.h"
#include "core/zones_travail.h"
#include "core/fichier_texte.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Grille;
class Messages;

struct FichiersRéglages {
    static inline const QString Couleur = QStringLiteral("Couleur.txt");
    static inline const QString ParamétrageDépers = QStringLiteral("ParamétrageDépers.txt");
    static inline const QString LocauxListe = QStringLiteral("LocauxListe.txt");
    static inline const QString Dideveraviva = QStringLiteral("Dideveraviva.ini");
};

// Couleur de l'interface quand « Couleur.txt » manque : un bleu très pâle.
inline constexpr double CouleurInterfaceParDéfaut = ValeursCommunes::InterfaceParDéfaut;

// Chemin d'un fichier du dossier programme.
QString CheminFichierProgramme(const QString& nom);

// Tous les éléments d'un fichier du dossier programme, dans l'ordre ; rien quand le
// fichier manque ou ne se lit pas.
std::optional<QList<ÉlémentLu>> LitÉlémentsFichier(const QString& nom);
// Les mêmes éléments en textes.
std::optional<QStringList> LitTextesFichier(const QString& nom);

// Messages qui nomment le fichier en cause ; le programme continue.
void SignaleFichierAbsent(Messages& messages, const QString& nom);
void SignaleFichierIncomplet(Messages& messages, const QString& nom);

// Écrit un fichier du dossier programme en entier (l'ancien reste en cas d'échec). Rend le
// message de l'échec, qui nomme le fichier et la cause ; vide quand le fichier est écrit.
QString EnregistreFichierProgramme(const QString& nom, const QByteArray& octets);
// Le message d'un fichier du dossier programme qui n'a pas pu être écrit, pour `erreur` (qui
// dit le chemin et la cause).
QString ÉchecFichierProgramme(const QString& nom, const QString& erreur);

// Couleur de l'interface lue dans « Couleur.txt » ; la couleur par défaut, avec un
// message, quand le fichier manque, ne tient pas de nombre ou tient un nombre qui n'est pas
// une couleur (hors des 32 bits).
double LitCouleurInterface(Messages& messages);
// La même, depuis les éléments du fichier.
double CouleurInterfaceDepuis(const QList<ÉlémentLu>& éléments, Messages& messages);

// Contenu de « ParamétrageDépers.txt » : chaque valeur entre guillemets sur sa ligne.
QByteArray ContenuParamétrageDépers(const QStringList& valeurs);

// Contenu de « LocauxListe.txt » : la paire d'en-tête, puis pour chaque ligne de la grille
// dont le nom n'est pas blanc, le nom puis la température, chacun sur sa ligne (un
// guillemet y devient une apostrophe : il finirait le texte). Voir reglages_partages.h.
QByteArray ContenuLocauxListe(const Grille& locaux);
