#pragma once
// Ouverture d'un dessin nommé sur la ligne de commande : le lanceur de la suite et le
// gestionnaire de fichiers démarrent Ombrelis avec le chemin d'un « .vec ». La ligne de
// commande entière, chaque guillemet retiré (sauf quand elle nomme telle quelle un fichier
// qui existe), est un seul chemin, jamais coupé aux blancs
// (un chemin qui contient des espaces reste entier). La commande elle-même est
// `CommandesDessin::ouvrirLigneCommande`.

#include <QString>
#include <QStringList>

// La ligne de commande du programme : ses arguments après le nom du programme, joints
// par une espace (un chemin à espaces donné sans guillemets, que le système a coupé en
// plusieurs arguments, redevient entier).
QString LigneCommandeProgramme(const QStringList& arguments);

// Le chemin du dessin : la ligne entière quand elle nomme un fichier qui existe (un nom
// qui tient des guillemets), sinon la ligne entière, chaque guillemet retiré ; vide quand
// la ligne ne tient que des blancs.
QString CheminDessinLigneCommande(const QString& ligneCommande);
