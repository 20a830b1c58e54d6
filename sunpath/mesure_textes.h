#pragma once
// Mesure des textes du diagramme solaire, que le calcul demande à la fenêtre (ou, dans les
// tests, à une mesure fixe). Tout en pixels.

#include "core/texte_sur_dessin.h" // PoliceTexte

#include <QRectF>
#include <QSizeF>
#include <QString>

class MesureTextes {
public:
    virtual ~MesureTextes() = default;
    // Largeur d'un texte dans l'étiquette de mesure, à 15 points : chaque texte du redessin
    // se centre d'après elle, quelle que soit la taille dans laquelle il s'écrit.
    virtual double largeurMesurée(const QString& texte) const = 0;
    // Hauteur et largeur d'une étiquette du site qui prend la taille de son texte.
    virtual double hauteurÉtiquette(const QString& texte) const = 0;
    virtual double largeurÉtiquette(const QString& texte) const = 0;
    // Boîte d'un texte écrit dans la police donnée, non tournée : sa largeur et la hauteur
    // d'une ligne, depuis le coin haut gauche où il s'écrit.
    virtual QSizeF boîteTexte(const QString& texte, const PoliceTexte& police) const = 0;
    // Ce que l'encre du texte couvre, non tourné, depuis le même coin (par défaut toute sa
    // boîte) : une ligne qui passe hors d'elle ne passe pas sur le texte.
    virtual QRectF encreTexte(const QString& texte, const PoliceTexte& police) const
    {
        return QRectF(QPointF(0, 0), boîteTexte(texte, police));
    }
};
