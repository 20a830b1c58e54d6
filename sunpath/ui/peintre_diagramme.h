#pragma once
// Peintre du diagramme solaire : trace une liste d'affichage sur un QPainter en pixels,
// sans lissage des traits (comme le dessin en pixels d'origine). Les traits pointillés
// ont un pixel d'épaisseur et leurs motifs en pixels ; les polygones sont remplis d'une
// couleur unie, sans contour, en remplissage alterné ; les textes partent de leur coin
// haut gauche et tournent autour de lui.
//
// La mesure des textes suit les polices du peintre : l'étiquette de mesure a la police
// des étiquettes du système d'origine (« MS Sans Serif ») à 15 points, et les étiquettes
// du site sa taille ordinaire de 8,25 points.

#include "sunpath/liste_affichage.h"
#include "sunpath/mesure_textes.h"

#include <QFont>

class QImage;
class QPainter;

void PeintDiagramme(QPainter& peintre, const ListeAffichage& liste);

// Image du diagramme : le fond `fond`, puis la liste.
void PeintDiagramme(QImage& image, Couleur fond, const ListeAffichage& liste);

// Police des étiquettes du site.
QFont PoliceÉtiquettesSite();

class MesureTextesQt : public MesureTextes {
public:
    MesureTextesQt();
    double largeurMesurée(const QString& texte) const override;
    double hauteurÉtiquette(const QString& texte) const override;
    double largeurÉtiquette(const QString& texte) const override;
    QSizeF boîteTexte(const QString& texte, const PoliceTexte& police) const override;
    QRectF encreTexte(const QString& texte, const PoliceTexte& police) const override;

private:
    QFont m_mesure;
    QFont m_étiquettes;
};
