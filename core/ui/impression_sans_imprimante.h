#pragma once
// Une commande d'impression : la page porte en tête le nom de l'étude et la date ; sur un
// ordinateur sans imprimante, elle va dans un fichier PDF. La boîte d'impression de Qt,
// titrée « Imprimer », n'offre alors que « Imprimer dans un fichier (PDF) » ; la personne y
// lit ou change le nom du fichier, proposé à côté du dessin d'après l'étude et le document
// imprimé (core/impression_etude.h), puis « Imprimer ». Chaque commande d'impression des
// programmes fait de même : le plan montre toujours cette boîte, le diagramme solaire, qui
// imprime sans boîte sur l'imprimante par défaut, la montre quand il n'y en a aucune.
// Un fichier PDF est écrit entier ou pas du tout, sur un disque plein aussi
// (`ImprimeUnePage`).

#include "core/impression_etude.h"

#include <QRectF>
#include <QString>

#include <functional>

class QPainter;
class QPrinter;
class QWidget;

// Vrai quand aucune imprimante n'est installée.
bool AucuneImprimante();

// Prépare `imprimante` pour un fichier PDF nommé d'après l'étude et `document` (« Maison
// Dupont - Rose des vents.pdf » à côté du dessin) et montre la boîte d'impression ; vrai
// quand la personne a choisi « Imprimer », le fichier étant celui de la boîte.
bool ChoisitFichierPdf(QPrinter& imprimante, QWidget* parent, const QString& document, const ÉtudeImprimée& étude);

// Écrit `texte` (une ligne) en haut de `zone` ; rend la place qui reste dessous, un blanc
// laissé sous la ligne.
QRectF PeintEnTêteImpression(QPainter& peintre, const QRectF& zone, const QString& texte);

// Une page imprimée sur `imprimante` par `peint`, qui dessine dans `zone` (la page en pixels
// de l'imprimante, sous ses marges). Vers un fichier PDF, la page est faite en mémoire puis
// enregistrée par `EnregistreFichier` : le fichier est entier ou n'est pas écrit (un fichier
// précédent du même nom gardé), jamais vide ni coupé, et son échec met dans `erreurFichier`
// le message qui nomme le fichier et la cause. Faux quand l'impression n'a pas pu commencer
// ou que le fichier n'a pas été écrit.
bool ImprimeUnePage(QPrinter& imprimante, const std::function<void(QPainter&, const QRectF& zone)>& peint,
                    QString* erreurFichier = nullptr);
