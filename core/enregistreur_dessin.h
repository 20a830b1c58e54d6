#pragma once
// Surface de dessin des tests : note chaque tracé avec ses arguments (dans l'échelle
// courante) et l'état de la surface au moment du tracé. Les mesures de texte sont
// conventionnelles : largeur = nombre de caractères × moitié de la hauteur.

#include "core/surface_dessin.h"

#include <QList>

struct OpérationDessin {
    enum class Genre { Efface, Ligne, Boîte, Cercle, Point, Polygone, Texte, Image };
    Genre genre = Genre::Ligne;
    QList<PointDessin> points; // ligne et boîte : 2 points ; cercle, point, texte, image : 1
    Couleur couleur = 0;
    bool plein = false;
    double rayon = 0;
    std::optional<double> début;
    std::optional<double> fin;
    double aspect = 1;
    double largeur = 0; // image
    double hauteur = 0; // image
    QString texte;      // texte ou chemin de l'image
    PoliceLogique police;
    // État de la surface au moment du tracé.
    int épaisseur = 1;
    StyleTrait styleTrait = StyleTrait::Plein;
    StyleRemplissage styleRemplissage = StyleRemplissage::Transparent;
    Couleur couleurRemplissage = 0;
    Couleur couleurAvant = 0;
    ModeTracé modeTracé = ModeTracé::Copie;
};

class EnregistreurDessin : public SurfaceDessin {
public:
    explicit EnregistreurDessin(double largeurTwips = 15000, double hauteurTwips = 15000)
        : m_largeur(largeurTwips), m_hauteur(hauteurTwips) {}

    double largeurTwips() const override { return m_largeur; }
    double hauteurTwips() const override { return m_hauteur; }

    const QList<OpérationDessin>& opérations() const { return m_ops; }
    QList<OpérationDessin> opérations(OpérationDessin::Genre g) const;
    void oublie() { m_ops.clear(); }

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
    OpérationDessin nouvelle(OpérationDessin::Genre g) const;
    double m_largeur, m_hauteur;
    QList<OpérationDessin> m_ops;
};
