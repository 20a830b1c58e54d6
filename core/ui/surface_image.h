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
//
// Vitesse, sans rien changer aux pixels :
// - dans un lot de tracés, un seul `QPainter` sert à tous les tracés, et la plume, la
//   brosse et la police ne sont refaites que quand elles changent ;
// - un tracé qui tombe entièrement hors de l'image n'est pas peint ;
// - un cercle ou un arc large et petit (marques des baies, coudes des tubes) est peint une
//   fois dans un tampon, puis recopié à chaque centre : les centres tombent toujours sur
//   des pixels entiers, si bien que la copie a les pixels du tracé.

#include "core/surface_dessin.h"

#include <QDateTime>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPen>
#include <QPointF>
#include <QPolygon>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QPen;
class QBrush;

class SurfaceImage : public SurfaceDessin {
public:
    SurfaceImage(int largeurPixels, int hauteurPixels);
    ~SurfaceImage() override;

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

    void commenceLot() override;
    void termineLot() override;
    std::optional<ZoneTwips> zoneVisible() const override;

    // Bandes : chacune peint sur la mémoire même de l'image, limitée à ses lignes.
    int bandesConseillées() const override;
    QList<SurfaceDessin*> partageEnBandes(int nombre) override;
    void rassembleBandes() override;
    // Nombre de bandes que `bandesConseillées` donne ; 0 (au départ) : selon les cœurs de
    // la machine et la hauteur de l'image.
    void fixeBandesConseillées(int nombre) { m_bandesFixées = nombre; }
    // Les petits cercles et arcs passent par leurs tampons (vrai au départ) ; faux : chacun
    // est tracé (pour comparer les deux).
    void utiliseTampons(bool oui) { m_tamponsPermis = oui; }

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
    class Peintre;
    friend class Peintre;
    // Une bande peinte sur les pixels d'une image (du format et de la taille de `format`),
    // limitée aux lignes de `bande` ; elle ne possède pas ces pixels.
    SurfaceImage(uchar* pixels, const QImage& format, const QRect& bande);
    // Les pixels où cette surface peint : toute l'image, ou la bande.
    QRect zonePeinte() const { return m_bande.value_or(m_image.rect()); }
    struct CléPlume {
        Couleur couleur;
        int épaisseur;
        StyleTrait style;
        bool operator==(const CléPlume&) const = default;
    };
    struct CléBrosse {
        Couleur couleur;
        StyleRemplissage style;
        bool operator==(const CléBrosse&) const = default;
    };
    struct PoliceGardée {
        PoliceLogique logique;
        QFont police;
        double hauteurLigne = 0;
        double montant = 0;
        mutable QHash<QString, double> largeurs;
    };

    void oublieOutils();
    void préparePeintre(QPainter& peintre);
    void posePlume(QPainter& peintre, Couleur c);
    void poseBrosse(QPainter& peintre, bool fermé);
    QPen stylo(Couleur c) const;
    QBrush brosseRemplissage() const;
    void modifiée();
    void touche(const QRectF& pixels, double marge);
    const QImage* imageDuFichier(const QString& chemin);
    // La police d'une police logique et ses mesures, gardées d'un appel à l'autre.
    const PoliceGardée& police(const PoliceLogique& logique) const;
    // Largeur (pixels) de la plus longue ligne d'un texte.
    double largeurPixels(const PoliceGardée& police, const QString& texte) const;
    // Le tracé dont la boîte (pixels), élargie de la marge, ne touche pas l'image.
    bool horsImage(double gauche, double haut, double droite, double bas, double marge) const;
    // Un cercle, arc ou secteur petit et large, copié d'un tampon ; faux quand le tracé
    // doit se faire directement.
    bool cercleParTampon(QPointF centre, double rx, double ry, Couleur c, std::optional<double> début,
                         std::optional<double> fin);

    struct ImageLue {
        QDateTime modifiée;
        qint64 taille = 0;
        QImage image;
    };

    QImage m_image;
    QRect m_zone;
    QHash<QString, ImageLue> m_imagesLues;
    std::function<void()> m_modifiée;

    // Lot de tracés : profondeur, peintre commun, outils posés sur lui.
    int m_lot = 0;
    bool m_modifiéeDansLot = false;
    std::unique_ptr<QPainter> m_peintre;
    std::optional<ModeTracé> m_modePosé;
    std::optional<CléPlume> m_plumePosée;
    std::optional<std::optional<CléBrosse>> m_brossePosée;
    mutable std::vector<std::unique_ptr<PoliceGardée>> m_polices;
    // Tampons des petits cercles et arcs.
    QHash<QByteArray, QImage> m_tampons;

    // Bande : les lignes de l'image où cette surface peint.
    std::optional<QRect> m_bande;
    std::vector<std::unique_ptr<SurfaceImage>> m_bandes;
    // Les bandes du dernier partage, gardées pour le suivant.
    std::vector<std::unique_ptr<SurfaceImage>> m_bandesGardées;
    int m_bandesFixées = 0;
    bool m_tamponsPermis = true;
};
