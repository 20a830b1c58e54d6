#pragma once
// Les fenêtres du lanceur Vestrane pour le parcours des fenêtres des deux programmes
// (fenetres_programmes.h). À part : les en-têtes du lanceur et ceux de l'éditeur du plan
// ne vont pas ensemble dans un même fichier.

#include <QWidget>

#include <functional>

class DossierEssai;
class Messages;

// Ce qu'on fait de chaque fenêtre ouverte.
using ExamenFenêtre = std::function<void(QWidget&)>;

// Ouvre le lanceur sur le dossier programme d'essai (un registre de deux études, quelques
// dossiers d'études), l'onglet donné montré (0 applications, 1 dossiers d'études, 2
// références), et l'examine.
void OuvreLanceur(const DossierEssai& dossier, Messages& messages, int onglet, const ExamenFenêtre& examen);

// Le lanceur ouvert comme son programme l'ouvre (montré à sa taille de départ) sur le même
// dossier programme d'essai, puis chacun de ses trois onglets montré à son tour par un clic
// sur sa barre des onglets ; la fenêtre examinée sur chacun (`onglet` : 0, 1, 2).
void ParcourtLesOngletsDuLanceur(const DossierEssai& dossier, Messages& messages,
                                 const std::function<void(QWidget& fenêtre, int onglet)>& examen);
