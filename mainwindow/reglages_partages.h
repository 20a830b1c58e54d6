#pragma once
// Les réglages du dossier programme que tous les programmes ouverts sur lui lisent et
// écrivent, découpés en enregistrements : chacun n'y porte que ce qu'il a changé, sur ce que
// le fichier tient au moment d'écrire (core/fichier_partage.h). Le format de chaque fichier
// reste le sien (fichiers_reglages.h, dernier_site.h) ; la lecture prend tout ce qu'il tient,
// même incomplet (le démarrage l'a dit), et l'écriture refait ses octets.
//
// « ParamétrageDépers.txt »  une valeur par ligne : l'enregistrement de la ligne k a la clé
//                            « k » et un champ, le texte de la ligne.
// « LocauxListe.txt »        un type de local par paire de lignes : la clé est son nom, le
//                            champ sa température. La paire d'en-tête (« Désignation »,
//                            « °C ») est l'enregistrement `CléEntêteLocaux`, ses deux textes
//                            en champs : aucun type de local ne peut la prendre, et
//                            l'écriture la met toujours en tête (« Désignation », « °C »
//                            quand la liste n'en a pas), si bien que le premier type ne
//                            devient jamais l'en-tête à la relecture. Une paire coupée à la
//                            fin se lit avec une température vide, comme la liste la montre.
// « Dideveraviva.ini »       « site », les cellules des lignes du site en un seul champ : un
//                            site se change d'un tenant, et deux programmes qui en choisissent
//                            chacun un ne donnent jamais un mélange des deux ; puis
//                            « compteur », le compteur des démarrages. Un fichier trop court
//                            pour le site, ou pour le compteur, se lit sans lui.

#include "core/fusion_partagee.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

class Grille;

namespace RéglagesPartagés {

// « ParamétrageDépers.txt ».
std::optional<EnregistrementsPartagés> LitValeurs(const QByteArray& octets, QString* raison);
QByteArray ÉcritValeurs(const EnregistrementsPartagés& valeurs);
// Le numéro de ligne (1 à 11) d'un enregistrement des valeurs ; 0 pour une autre clé.
int LigneValeur(const EnregistrementPartagé& e);
// L'enregistrement de la ligne `ligne`, de texte `texte`.
EnregistrementPartagé EnregistrementValeur(int ligne, const QString& texte);

// « LocauxListe.txt ». La clé de l'en-tête : un caractère qu'aucun texte d'un fichier ne
// tient (hors de Windows-1252, et non caractère d'Unicode).
inline const QString CléEntêteLocaux = QString(QChar(0xFDD0)) + QStringLiteral("en-tête");
std::optional<EnregistrementsPartagés> LitLocaux(const QByteArray& octets, QString* raison);
QByteArray ÉcritLocaux(const EnregistrementsPartagés& locaux);
// Les types de locaux de la grille, ligne d'en-tête comprise, comme « LocauxListe.txt » les
// écrit : les lignes au nom blanc omises, un guillemet devenu une apostrophe (il finirait le
// texte).
EnregistrementsPartagés LocauxDeLaGrille(const Grille& locaux);
// Les textes du fichier, deux par type de local (nom, température), dans l'ordre.
QStringList TextesLocaux(const EnregistrementsPartagés& locaux);

// « Dideveraviva.ini », pour une feuille des déperditions de `colonnes` colonnes.
inline const QString CléSite = QStringLiteral("site");
inline const QString CléCompteur = QStringLiteral("compteur");
std::optional<EnregistrementsPartagés> LitDernierSite(const QByteArray& octets, int colonnes, QString* raison);
// Un enregistrement « site » qui manque s'écrit de `siteÀDéfaut` (les cellules du site).
QByteArray ÉcritDernierSite(const EnregistrementsPartagés& dernierSite, const QStringList& siteÀDéfaut);
// L'enregistrement du site de ces cellules, et les cellules d'un enregistrement du site.
EnregistrementPartagé Site(const QStringList& cellules);
QStringList CellulesSite(const EnregistrementPartagé& site);
EnregistrementPartagé Compteur(qint16 compteur);

// L'ordre d'une version de la base : les enregistrements de `ici` que la base tient (même
// clé, même rang parmi ceux de sa clé) à la place qu'ils y ont, les autres ensuite dans
// leur ordre. Une liste que la fenêtre range autrement (les types de locaux, triés) ne
// compte ainsi pas pour changée.
EnregistrementsPartagés DansLOrdreDe(const EnregistrementsPartagés& base, const EnregistrementsPartagés& ici);

} // namespace RéglagesPartagés
