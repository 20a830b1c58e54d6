#pragma once
// « Dideveraviva.ini » : le site de la dernière étude (les lignes 2 à 6 de la feuille des
// déperditions, chaque cellule de la colonne 0 à la dernière, libellés compris) puis le
// compteur des démarrages, un élément par ligne, textes entre guillemets, compteur nu.
// Avec dix colonnes le fichier a 51 lignes.
//
// Le démarrage le lit ; il n'est écrit que quand l'utilisateur ferme la fenêtre des
// déperditions (ou celle du site), jamais à la fin du programme ni au nouveau dessin.
//
// Tous les programmes ouverts sur le dossier programme le partagent : chacun n'y écrit que
// ce qu'il a changé, sur ce que le fichier tient au moment d'écrire (reglages_partages.h).
// Le site n'y va que quand la personne l'a changé depuis que l'étude l'a pris (du fichier
// au démarrage, ou du dessin ouvert) : un dessin sans site, ouvert puis la fenêtre des
// déperditions fermée, ne vide jamais le site qu'un autre programme y a mis. Deux
// programmes qui ont chacun choisi un site autre : la question nomme les deux, « Oui » (le
// défaut) gardant celui d'ici. Le compteur des démarrages y va aussi (avancé au démarrage
// de ce programme), sans question.

#include "core/fichier_partage.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

class Etude;
class Messages;

enum class LectureDernierSite {
    Lu,        // site et compteur repris
    Absent,    // fichier introuvable : rien n'a changé
    Incomplet, // moins d'éléments qu'attendu : rien n'a changé
};

// Contenu du fichier pour le site et le compteur de l'étude.
QByteArray ContenuDéperditionsIni(const Etude& étude);

// Ce qu'il en est pour la personne quand le dernier site n'a pas pu être écrit.
inline const QString DernierSiteNonGardé = QStringLiteral(
    "Le site choisi reste celui de ce dessin, mais le prochain démarrage du programme reprendra le dernier site "
    "enregistré.");

class DernierSitePartagé {
public:
    DernierSitePartagé() = default;
    DernierSitePartagé(const DernierSitePartagé&) = delete;
    DernierSitePartagé& operator=(const DernierSitePartagé&) = delete;

    // Reprend le site dans les lignes 2 à 6 de la feuille (pour son nombre de colonnes) et le
    // compteur des démarrages ; le fichier lu devient la base. Un fichier absent ou
    // incomplet ne change rien à l'étude.
    LectureDernierSite lit(Etude& étude);
    // Le site que l'étude montre est celui qu'elle a pris, non celui que la personne a choisi
    // (un dessin vient d'être ouvert, le fichier d'être lu).
    void retient(const Etude& étude);
    // Écrit ce qui a changé (fermeture de la fenêtre des déperditions, de celle du site). Un
    // échec est montré (le fichier et sa cause ; l'ancien fichier reste), avec
    // `DernierSiteNonGardé`. Vrai quand le fichier tient ce que ce programme y porte.
    bool écrit(const Etude& étude, Messages& messages);

private:
    FichierPartagé& fichier(int colonnes);

    std::optional<FichierPartagé> m_fichier;
    int m_colonnes = 0;
    // Le site que l'étude a pris.
    QStringList m_retenu;
    // Le site qu'écrit un fichier qui n'en tient pas.
    QStringList m_siteÀDéfaut;
};
