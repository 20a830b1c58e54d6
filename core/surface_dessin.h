#pragma once
// Surface de dessin : une zone d'image comme les fenêtres la dessinent, en twips
// (15 twips par pixel). Toutes les routines de dessin du système dessinent sur cette
// interface, si bien qu'elles tournent sans écran : la version QImage (ui/) dessine
// des pixels, l'enregistreur (tests) note les appels.
//
// Les coordonnées des appels sont celles de l'échelle courante (twips par défaut,
// ou l'échelle utilisateur posée par `échelle`). Les angles des arcs sont en radians,
// dans le sens inverse des aiguilles d'une montre à l'écran ; un angle négatif trace
// aussi le rayon jusqu'à ce point (secteur).

#include "core/couleurs.h"

#include <QList>
#include <QString>

#include <optional>

inline constexpr double TwipsParPixel = 15.0;

struct PointDessin {
    double x = 0;
    double y = 0;
    bool operator==(const PointDessin&) const = default;
};

enum class StyleRemplissage : int {
    Plein = 0, Transparent = 1, Horizontal = 2, Vertical = 3,
    DiagonaleMontante = 4, DiagonaleDescendante = 5, Croix = 6, CroixDiagonale = 7,
};

enum class StyleTrait : int {
    Plein = 0, Tirets = 1, Points = 2, TiretPoint = 3, TiretPointPoint = 4,
    Invisible = 5, PleinIntérieur = 6,
};

// Mode de tracé : 13 copie (ordinaire), 6 inversion, 7 ou exclusif.
enum class ModeTracé : int { Inversion = 6, OuExclusif = 7, Copie = 13 };

// Police logique (disposition LOGFONT) : hauteur en pixels (négative : hauteur des
// caractères), échappement en dixièmes de degré, poids 400 ou 700.
struct PoliceLogique {
    int hauteur = 0;
    int largeur = 0;
    int échappement = 0;
    int orientation = 0;
    int poids = 400;
    bool italique = false;
    bool souligné = false;
    bool barré = false;
    QString nom;
    bool operator==(const PoliceLogique&) const = default;
};

class SurfaceDessin {
public:
    virtual ~SurfaceDessin() = default;

    // Taille physique de la surface, en twips.
    virtual double largeurTwips() const = 0;
    virtual double hauteurTwips() const = 0;

    // --- État (propriétés de la zone d'image) ---
    Couleur couleurAvant = Couleurs::Noir;
    Couleur couleurFond = Couleurs::Blanc;
    Couleur couleurRemplissage = Couleurs::Noir;
    StyleRemplissage styleRemplissage = StyleRemplissage::Transparent;
    int épaisseur = 1; // en pixels
    StyleTrait styleTrait = StyleTrait::Plein;
    ModeTracé modeTracé = ModeTracé::Copie;
    double xCourant = 0;
    double yCourant = 0;
    // Police de la surface pour `imprime` (sans police logique choisie).
    QString nomPolice = QStringLiteral("MS Sans Serif");
    double taillePolice = 8.25;
    bool policeGrasse = false;
    bool policeItalique = false;

    // --- Échelle ---
    // Échelle utilisateur : le coin haut gauche vaut (x1, y1), le coin bas droit (x2, y2).
    void échelle(double x1, double y1, double x2, double y2);
    // Retour à l'échelle en twips (origine en haut à gauche).
    void échelleTwips();
    bool échelleUtilisateur() const { return m_échelleUtilisateur; }
    double échelleGauche() const { return m_gauche; }
    double échelleHaut() const { return m_haut; }
    double échelleLargeur() const;
    double échelleHauteur() const;
    // Conversions de l'échelle courante vers les twips physiques, et retour.
    PointDessin versTwips(PointDessin p) const;
    PointDessin depuisTwips(PointDessin t) const;
    double longueurXVersTwips(double l) const;
    double longueurYVersTwips(double l) const;

    // --- Tracés ---
    // Efface tout avec la couleur de fond ; la position courante revient au coin.
    void efface();
    // Trait de (x1, y1) à (x2, y2), dans la couleur donnée ou la couleur d'avant.
    void ligne(double x1, double y1, double x2, double y2, std::optional<Couleur> couleur = {});
    // Trait de la position courante à (x, y).
    void ligneVers(double x, double y, std::optional<Couleur> couleur = {});
    // Rectangle de coins opposés (x1, y1), (x2, y2) ; plein : rempli de sa couleur.
    void boîte(double x1, double y1, double x2, double y2, std::optional<Couleur> couleur = {},
               bool plein = false);
    // Cercle, arc ou secteur de centre (x, y) et de rayon r (unités horizontales).
    void cercle(double x, double y, double rayon, std::optional<Couleur> couleur = {},
                std::optional<double> début = {}, std::optional<double> fin = {},
                std::optional<double> aspect = {});
    // Un point.
    void point(double x, double y, std::optional<Couleur> couleur = {});
    // Polygone fermé : contour dans la couleur d'avant, rempli selon le style de
    // remplissage et sa couleur.
    void polygone(const QList<PointDessin>& sommets);
    // Texte à la position courante dans la police de la surface ; la position passe
    // au début de la ligne suivante.
    void imprime(const QString& texte);
    // Texte à la position courante avec une police logique (tourné de son
    // échappement) ; la position passe au début de la ligne suivante.
    void imprimeAvecPolice(const QString& texte, const PoliceLogique& police);
    // Largeur et hauteur d'un texte dans la police de la surface (unités courantes).
    double largeurTexte(const QString& texte) const;
    double hauteurTexte(const QString& texte) const;
    // Image lue dans un fichier, posée dans le rectangle donné (unités courantes).
    void image(const QString& chemin, double x, double y, double largeur, double hauteur);

    // --- Lots de tracés ---
    // Entre `commenceLot` et `termineLot` (appels appariés, qui peuvent s'emboîter), la
    // surface peut garder ses outils de dessin d'un tracé à l'autre et ne signaler sa
    // modification qu'à la fin : le dessin est le même. `LotTracés` les appelle.
    virtual void commenceLot() {}
    virtual void termineLot() {}

    // La partie de la surface que l'on voit, en twips, quand la surface ne garde que ce
    // qui y tombe (une image) : un tracé qui en reste loin peut ne pas être demandé, le
    // dessin est le même. Rien quand tout tracé compte (l'enregistreur des essais).
    struct ZoneTwips {
        double gauche, haut, droite, bas;
    };
    virtual std::optional<ZoneTwips> zoneVisible() const { return std::nullopt; }

    // --- Peinture en bandes ---
    // Une surface qui le peut se partage en bandes horizontales : chaque bande est une
    // surface qui ne peint que ses lignes de pixels, avec les pixels que la surface entière
    // aurait peints ; des bandes différentes peuvent peindre en même temps, chacune sur
    // son fil, une même suite de tracés. Chaque bande part de l'état de la surface (plume,
    // point courant, police). Les bandes vivent jusqu'au prochain partage ou à
    // `rassembleBandes`, qui rend à la surface l'état de la première bande (toutes finissent
    // dans le même état après la même suite de tracés).
    // Nombre de bandes conseillé pour une peinture en parallèle (1 : pas de partage).
    virtual int bandesConseillées() const { return 1; }
    // Les bandes ; vide quand la surface ne se partage pas.
    virtual QList<SurfaceDessin*> partageEnBandes(int nombre)
    {
        Q_UNUSED(nombre);
        return {};
    }
    virtual void rassembleBandes() {}

    // Reprend l'état d'une autre surface : plume, remplissage, mode, point courant, police
    // et échelle.
    void reprendÉtat(const SurfaceDessin& autre) { *this = autre; }

protected:
    SurfaceDessin() = default;
    SurfaceDessin(const SurfaceDessin&) = default;
    SurfaceDessin& operator=(const SurfaceDessin&) = default;

    // Réalisations, en unités de l'échelle courante (`versTwips` les convertit).
    virtual void traceEfface() = 0;
    virtual void traceLigne(PointDessin a, PointDessin b, Couleur c) = 0;
    virtual void traceBoîte(PointDessin a, PointDessin b, Couleur c, bool plein) = 0;
    virtual void traceCercle(PointDessin centre, double rayon, Couleur c, std::optional<double> début,
                             std::optional<double> fin, double aspect) = 0;
    virtual void tracePoint(PointDessin p, Couleur c) = 0;
    virtual void tracePolygone(const QList<PointDessin>& sommets) = 0;
    virtual void traceTexte(PointDessin p, const QString& texte, const PoliceLogique& police) = 0;
    virtual void traceImage(const QString& chemin, PointDessin coin, double largeur, double hauteur) = 0;
    // Mesures d'un texte en twips (largeur, hauteur) dans une police logique.
    virtual double mesureLargeurTwips(const QString& texte, const PoliceLogique& police) const = 0;
    virtual double mesureHauteurTwips(const QString& texte, const PoliceLogique& police) const = 0;

    // Police logique équivalente à la police de la surface.
    PoliceLogique policeSurface() const;

private:
    void aLaLigne(const QString& texte, const PoliceLogique& police);
    bool m_échelleUtilisateur = false;
    double m_gauche = 0, m_haut = 0, m_largeur = 0, m_hauteur = 0;
};

// La plume et le remplissage d'une surface (couleur d'avant, épaisseur, style de trait,
// mode de tracé, couleur et style de remplissage) gardés le temps d'une portée, et rendus à
// sa fin : ce qu'un tracé règle pour lui ne reste pas aux tracés qui le suivent.
class PlumeGardée {
public:
    explicit PlumeGardée(SurfaceDessin& surface)
        : m_surface(surface)
        , m_couleurAvant(surface.couleurAvant)
        , m_couleurRemplissage(surface.couleurRemplissage)
        , m_styleRemplissage(surface.styleRemplissage)
        , m_épaisseur(surface.épaisseur)
        , m_styleTrait(surface.styleTrait)
        , m_modeTracé(surface.modeTracé)
    {
    }
    ~PlumeGardée()
    {
        m_surface.couleurAvant = m_couleurAvant;
        m_surface.couleurRemplissage = m_couleurRemplissage;
        m_surface.styleRemplissage = m_styleRemplissage;
        m_surface.épaisseur = m_épaisseur;
        m_surface.styleTrait = m_styleTrait;
        m_surface.modeTracé = m_modeTracé;
    }
    PlumeGardée(const PlumeGardée&) = delete;
    PlumeGardée& operator=(const PlumeGardée&) = delete;

private:
    SurfaceDessin& m_surface;
    Couleur m_couleurAvant, m_couleurRemplissage;
    StyleRemplissage m_styleRemplissage;
    int m_épaisseur;
    StyleTrait m_styleTrait;
    ModeTracé m_modeTracé;
};

// Un lot de tracés sur une surface, le temps d'une portée.
class LotTracés {
public:
    explicit LotTracés(SurfaceDessin& surface) : m_surface(surface) { m_surface.commenceLot(); }
    ~LotTracés() { m_surface.termineLot(); }
    LotTracés(const LotTracés&) = delete;
    LotTracés& operator=(const LotTracés&) = delete;

private:
    SurfaceDessin& m_surface;
};
