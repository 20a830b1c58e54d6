#pragma once
// Surface de dessin peinte sur une image (QImage) : une zone d'image à dessin
// persistant, 15 twips par pixel. Ce qui est tracé reste jusqu'au prochain effacement.
//
// Règles de tracé de la zone d'image :
// - un point de l'échelle courante tombe sur le pixel le plus proche (150 twips : pixel 10) ;
// - un trait de 1 pixel suit son style (tirets, points…) ; un trait plus large est plein ;
// - les figures fermées (boîte, cercle, secteur, polygone) sont remplies selon le style et
//   la couleur de remplissage, puis leur contour est tracé ; « plein intérieur » garde
//   le trait large à l'intérieur de la figure ;
// - un arc va de l'angle de début à l'angle de fin dans le sens inverse des aiguilles
//   d'une montre ; un angle négatif trace aussi le rayon vers ce bout ; deux angles
//   négatifs ferment un secteur ; un angle au-delà d'un tour ne se trace pas ;
// - un texte part de son coin haut gauche, tourné autour de ce coin de son échappement ;
// - le mode de tracé (copie, ou exclusif, inversion) vaut pour les traits, figures, points
//   et textes ; l'effacement et les images copient toujours.

#include "core/surface_dessin.h"

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QPointF>
#include <QPolygon>

#include <functional>

class QPainter;
class QPen;
class QBrush;

class SurfaceImage : public SurfaceDessin {
public:
    SurfaceImage(int largeurPixels, int hauteurPixels);

    double largeurTwips() const override { return m_image.width() * TwipsParPixel; }
    double hauteurTwips() const override { return m_image.height() * TwipsParPixel; }

    // Le dessin tel qu'il est peint.
    const QImage& rendu() const { return m_image; }

    // Nouvelle taille en pixels (au moins 1 × 1) : le dessin garde sa place depuis le coin
    // haut gauche, la partie nouvelle prend la couleur de fond.
    void redimensionne(int largeurPixels, int hauteurPixels);

    // Appelée après chaque tracé (la fenêtre qui montre l'image se repeint).
    void quandModifiée(std::function<void()> rappel) { m_modifiée = std::move(rappel); }

    // Pixel d'un point de l'échelle courante (arrondi au plus proche).
    QPointF versPixels(PointDessin p) const;

    // La zone (pixels) que les tracés ont touchée depuis le dernier oubli : chaque tracé y
    // ajoute sa boîte, élargie de l'épaisseur du trait.
    QRect zoneModifiée() const { return m_zone; }
    void oublieZoneModifiée() { m_zone = QRect(); }
    // Recopie les pixels de `source` (de la même taille) sur la zone, sans compter cette
    // recopie comme un tracé.
    void recopie(const QImage& source, const QRect& zone);
    // Recopie les pixels de `source` (de la même taille) qui sont dans le polygone `pièce`
    // (pixels, règle pair-impair) et, quand elle est donnée, dans la zone, sans compter
    // cette recopie comme un tracé.
    void recopieDans(const QImage& source, const QPolygon& pièce, const QRect& zone = QRect());
    // L'image entière remplacée par `image` (partagée jusqu'au prochain tracé).
    void remplaceImage(const QImage& image);

protected:
    void traceEfface() override;
    void traceLigne(PointDessin a, PointDessin b, Couleur c) override;
    void traceBoîte(PointDessin a, PointDessin b, Couleur c, bool plein) override;
    void traceCercle(PointDessin centre, double rayon, Couleur c, std::optional<double> début,
                     std::optional<double> fin, double aspect) override;
    void tracePoint(PointDessin p, Couleur c) override;
    void tracePolygone(const QList<PointDessin>& sommets) override;
    void traceTexte(PointDessin p, const QString& texte, const PoliceLogique& police) override;
    void traceImage(const QString& chemin, PointDessin coin, double largeur, double hauteur) override;
    double mesureLargeurTwips(const QString& texte, const PoliceLogique& police) const override;
    double mesureHauteurTwips(const QString& texte, const PoliceLogique& police) const override;

private:
    void préparePeintre(QPainter& peintre) const;
    QPen stylo(Couleur c) const;
    QBrush brosseRemplissage() const;
    void modifiée();
    void touche(const QRectF& pixels, double marge);
    const QImage* imageDuFichier(const QString& chemin);

    struct ImageLue {
        QDateTime modifiée;
        qint64 taille = 0;
        QImage image;
    };

    QImage m_image;
    QRect m_zone;
    QHash<QString, ImageLue> m_imagesLues;
    std::function<void()> m_modifiée;
};
