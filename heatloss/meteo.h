#pragma once
// Les données météo livrées : le dossier « Météo » du dossier programme, un dossier par
// région, dans chacun un dossier par département, dans chacun un fichier
// « <commune>.met » par commune, brouillé (brouillage_meteo.h). Les noms des dossiers et
// des fichiers sont les textes que montrent les lignes du site de la feuille des
// déperditions.
//
// Les noms de région, de département et de commune viennent de cellules que le fichier
// de dessin et « Dideveraviva.ini » rechargent : chacun doit être un simple nom (ni
// séparateur, ni « .. »), et le chemin résolu, liens compris, doit rester dans
// « Météo » ; sinon il est refusé avec un message.
//
// La copie en clair d'un fichier météo (« Tampon ») est un fichier temporaire de
// l'utilisateur, propre à chaque lecture et effacé après elle ; rien n'est écrit dans le
// dossier programme.

#include <QString>
#include <QStringList>

namespace Météo {

inline const QString NomDossier = QStringLiteral("Météo");
inline const QString Extension = QStringLiteral(".met");
// Nombre minimal de champs de la première ligne en clair (neuf tabulations).
inline constexpr int ChampsMinimum = 10;

// Chemin du dossier « Météo » du dossier programme.
QString racine();

// Dossier d'un département d'après le texte de sa cellule : le texte, ou, quand il
// commence par « ( » (le département montré après son code entre parenthèses), le texte
// à partir du sixième caractère.
QString DossierDépartement(const QString& texteDépartement);

// Listes des choix, dans l'ordre alphabétique français. Faux, avec un message en
// français dans `erreur`, quand le dossier manque, qu'un nom est refusé ou que la liste
// serait vide.
bool ListeRégions(QStringList* régions, QString* erreur);
bool ListeDépartements(const QString& région, QStringList* départements, QString* erreur);
// Les fichiers « *.met » du dossier du département, chacun sans son extension.
bool ListeCommunes(const QString& région, const QString& département, QStringList* communes, QString* erreur);

// Champs de la première ligne en clair d'un fichier météo, séparés par des tabulations.
struct FicheCommune {
    QStringList champs; // tous les champs, le champ 1 en tête
    QString nom() const { return champs.value(0); }        // champ 1
    QString codePostal() const { return champs.value(2); } // champ 3
    QString latitude() const { return champs.value(4); }   // champ 5, degrés nord
    QString longitude() const { return champs.value(5); }  // champ 6, degrés, est positif
    QString altitude() const { return champs.value(6); }   // champ 7, m
};

// Analyse des octets en clair : le premier élément (jusqu'à la première fin de ligne ou
// virgule), lu avec le lecteur séquentiel, coupé aux tabulations. Faux, avec un message
// qui nomme `nomFichier`, quand il a moins de dix champs.
bool AnalyseFiche(const QByteArray& clair, const QString& nomFichier, FicheCommune* fiche, QString* erreur);

// Lit le fichier météo d'une commune : chemin vérifié, débrouillage dans une copie en
// clair temporaire, analyse de son premier élément. Faux, avec un message en français,
// quand un nom est refusé, que le fichier manque, est vide ou endommagé.
bool LitCommune(const QString& région, const QString& département, const QString& commune, FicheCommune* fiche,
                QString* erreur);

} // namespace Météo
