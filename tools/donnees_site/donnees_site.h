#pragma once
// Préparation des données du site livrées avec le programme, à partir des tableaux
// publics de data-src/ (voir data/SOURCES.md) :
// - « Base de données - Coordonnées des départements.txt » (departements-fr.tsv et
//   communes-fr.tsv) : un en-tête, puis une ligne par clé de département (la Corse sous
//   la clé 20), onze champs séparés par des tabulations, sans virgule ;
// - « Coefficients-b.txt » (coefficients-b.tsv) : des titres puis des lignes « d.dd cas »,
//   chaque élément entre guillemets ;
// - l'arborescence « Météo/<région>/<département>/<commune>.met » (communes-fr.tsv), un
//   fichier brouillé par commune.
// Les fichiers sont écrits en Windows-1252 avec des fins de ligne CR LF.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace DonnéesSiteSource {

// Un tableau TSV en UTF-8 : la ligne d'en-tête et les lignes de données.
struct Tableau {
    QStringList entête;
    QList<QStringList> lignes;

    // Indice de la colonne `nom` (-1 quand elle manque).
    int colonne(const QString& nom) const { return int(entête.indexOf(nom)); }
};

bool LitTableau(const QString& chemin, Tableau* tableau, QString* erreur);

// Contenus des deux fichiers (faux avec un message quand une donnée ne convient pas).
bool ContenuDépartements(const Tableau& départements, const Tableau& communes, QByteArray* contenu,
                         QString* erreur);
bool ContenuCoefficientsB(const Tableau& coefficients, QByteArray* contenu, QString* erreur);

// Première ligne en clair du fichier météo d'une commune (une ligne de communes-fr.tsv),
// puis la ligne des sources ; octets avant brouillage.
bool FicheMétéoEnClair(const Tableau& communes, const QStringList& commune, QByteArray* octets, QString* erreur);

// Écrit l'arborescence « Météo » dans `dossier` (l'ancienne est d'abord retirée) ; rend
// le nombre de fichiers de commune écrits dans `nombre`.
bool ÉcritMétéo(const Tableau& communes, const QString& dossier, int* nombre, QString* erreur);

// Texte des sources et de l'attribution joint aux données des communes.
QString SourcesCommunes();

} // namespace DonnéesSiteSource
