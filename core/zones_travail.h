#pragma once
// Zones de travail partagées par les routines des pièces, des tubes et du canevas :
// chacune reconstruit ce qu'elle lit. Et les valeurs communes d'affichage et d'état de
// l'éditeur qui ne sont pas des données du dessin.

#include "core/couleurs.h"
#include "core/geometrie.h"
#include "core/valeur.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QtGlobal>

struct ZonesTravail {
    // Sommets de la pièce courante, indices 1 à `NbPoints` (l'indice 0 n'est pas utilisé),
    // en unités du canevas (en mètres depuis le coin le plus bas après le calcul de l'aire).
    QList<SommetSurface> SommetsSurface;
    qint16 NbPoints = 0;
    // La pièce courante en pixels, pour les remplissages de polygones ; aussi les deux
    // points de l'étalonnage de l'image de fond.
    QList<QPoint> PointsPixels;
    // Un polygone en pixels pour le test « point dans la pièce ».
    QList<QPoint> PointsRégion;
    // Distance tube-paroi en m de chaque côté de la pièce courante (champs 17 et suivants
    // de son enregistrement), indices 1 à `NombreCôtés` (l'indice 0 n'est pas utilisé).
    QStringList DistancesTubeParoi;

    // −1 pendant le tracé de l'enveloppe d'une boucle.
    qint16 TraceEnveloppe = 0;
    // Segments d'enveloppe en attente de la boucle tracée (forme des listes de coordonnées).
    QString EnveloppeX1, EnveloppeY1, EnveloppeX2, EnveloppeY2;

    // Premier point du segment en cours de tracé, unités du canevas.
    Valeur PointDépartX, PointDépartY;
    // Dernier point pris sur le canevas, unités du canevas.
    float PointCliquéX = 0;
    float PointCliquéY = 0;

    // Le mur dont la touche Tab vient de changer le genre, le temps que son dialogue
    // s'ouvre : le dialogue donne à sa première partie le type et le Tau de son nouveau
    // genre. 0 : aucun.
    qint16 MurChangéDeGenre = 0;
};

struct ValeursCommunes {
    static constexpr double Pi = ::Pi; // 4·atan 1
    static constexpr double BlancSaisie = 16777215;      // blanc

    // Couleur de la commande de dessin en cours.
    double CouleurCourante = 0;
    // Couleur de l'interface, lue dans « Couleur.txt » (par défaut un bleu très pâle).
    static constexpr double InterfaceParDéfaut = 16247773; // &HF7EBDD
    double CouleurInterface = 0;
    // Fond des cellules et des zones qui attendent une saisie.
    double CouleurSaisie = BlancSaisie;
    // Les deux couleurs en couleurs de grille : leur valeur par défaut si elles ne tenaient
    // pas une couleur (elles sont vérifiées à leur lecture ; rien ne doit pouvoir rendre
    // leur conversion indéfinie).
    Couleur couleurInterface() const { return CouleurOuDéfaut(CouleurInterface, Couleur(InterfaceParDéfaut)); }
    Couleur couleurSaisie() const { return CouleurOuDéfaut(CouleurSaisie, Couleurs::Blanc); }

    // −1 pendant que l'étalonnage de l'image de fond attend ses deux clics.
    qint16 ModeEchelle = 0;
    // 1 pendant que la commande de texte multiple place ses textes.
    qint16 ModeTexteMultiple = 0;
    // Compteur des démarrages de la fenêtre d'accueil.
    qint16 CompteurDémarrages = 0;

    // Distances par défaut des tubes à une paroi extérieure et à une paroi intérieure, m
    // (fenêtre de paramétrage) ; rayon de courbure des tubes en unités du plan.
    double DistanceParoiExt = 0;
    double DistanceParoiInt = 0;
    double RayonCourbure = 0;
};
