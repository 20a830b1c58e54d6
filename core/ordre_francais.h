#pragma once
// L'ordre alphabétique français des noms que le programme range dans ses listes (types
// de locaux, régions, départements et communes, désignations des parois, noms des
// bibliothèques, de leurs dossiers et de leurs fichiers…) : les lettres d'abord, sans
// égard aux accents ni à la casse (« Dégagement » avant « Dressing », « séjour » avant
// « Suite »), puis les accents, puis la casse quand elle compte.
//
// L'ordre ne dépend pas des paramètres régionaux de la machine : les règles du français
// viennent des données de collation que Qt emporte (ICU), présentes sur toute Debian.

#include <QDir>
#include <QFileInfoList>
#include <QString>
#include <QStringList>

enum class NombresDansLesNoms {
    CommeTexte,  // chiffre par chiffre : « 0.36 » avant « 0.4 »
    CommeNombres // les suites de chiffres comme des entiers : « Laine 5 » avant « Laine 20 »
};

// Négatif quand a vient avant b, 0 quand l'ordre français ne les sépare pas, positif sinon.
int CompareEnFrançais(const QString& a, const QString& b, Qt::CaseSensitivity casse = Qt::CaseInsensitive,
                      NombresDansLesNoms nombres = NombresDansLesNoms::CommeTexte);

// Ordre strict, pour les tris : deux noms que l'ordre français ne sépare pas (« Cave »,
// « cave ») se suivent dans l'ordre de leurs caractères.
bool AvantEnFrançais(const QString& a, const QString& b,
                     NombresDansLesNoms nombres = NombresDansLesNoms::CommeTexte);

// Range les noms dans l'ordre français (tri stable).
void TrieEnFrançais(QStringList& noms, NombresDansLesNoms nombres = NombresDansLesNoms::CommeTexte);

// Les entrées d'un dossier que retiennent les motifs (aucun : toutes) et les filtres,
// « . » et « .. » exclus, dans l'ordre français de leur nom.
QFileInfoList EntréesEnFrançais(const QDir& dossier, const QStringList& motifs, QDir::Filters filtres,
                                NombresDansLesNoms nombres = NombresDansLesNoms::CommeTexte);
// Leurs seuls noms, dans le même ordre.
QStringList NomsEnFrançais(const QDir& dossier, const QStringList& motifs, QDir::Filters filtres);
