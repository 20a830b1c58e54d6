#pragma once
// Le fichier de la bibliothèque générale des parois, « Bibliothèque Parois.txt » du dossier
// programme : la feuille des coefficients U entière au format des fichiers de grille
// (core/fichier_grille.h), formats de cellule compris (la marque rouge des parois choisies
// y voyage).

#include "core/fichier_grille.h"

#include <QByteArray>
#include <QString>

class FeuilleU;
class Messages;

inline const QString NomBibliothèqueParois = QStringLiteral("Bibliothèque Parois.txt");

// Chemin du fichier dans le dossier programme.
QString CheminBibliothèqueParois();

// Remplit la feuille depuis le fichier (`LitBibliothèqueParois`) : taille, textes, largeurs
// et hauteurs, cellule courante, formats ; une ligne dont la colonne 6 commence par
// « Coefficients de la fenêtre » passe la fusion en mode libre avec cette ligne fusionnée ;
// puis la mise en page de la vue de bibliothèque. `place` reçoit la place de la fenêtre
// gardée dans le fichier, `octets` les octets lus. Un fichier absent ou abîmé laisse la
// feuille telle qu'elle était et donne un message ; faux alors.
bool LitBibliothèqueParois(FeuilleU& feuille, const QString& chemin, Messages& messages,
                           PlaceFenêtre* place = nullptr, QByteArray* octets = nullptr);

// La même lecture, des octets d'un fichier déjà lu (`nomFichier` pour le message) ; faux,
// avec le message dans `erreur`, quand ils sont abîmés.
bool LitOctetsBibliothèqueParois(FeuilleU& feuille, const QByteArray& octets, const QString& nomFichier,
                                 QString* erreur = nullptr, PlaceFenêtre* place = nullptr);

// Enregistre la feuille comme bibliothèque générale (`EcritBibliothèqueParois`), d'un coup :
// un échec laisse l'ancien fichier et donne un message ; faux alors. `octets` reçoit les
// octets écrits.
bool EcritBibliothèqueParois(const FeuilleU& feuille, const QString& chemin, const PlaceFenêtre& place,
                             Messages& messages, QByteArray* octets = nullptr);
