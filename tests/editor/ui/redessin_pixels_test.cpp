// Le redessin du plan, pixel par pixel : chaque scène est redessinée sur une image et
// comparée à son image de référence (tests/editor/fixtures/images_redessin/<scène>.png),
// qui doit se retrouver à l'identique, chaque pixel. Les scènes couvrent toutes les
// primitives et familles, les marques des baies, les coudes des tubes et des bitubes,
// les textes, la sélection, la mire, l'enveloppe, l'image de fond et le plan de
// 10 000 objets des bancs d'essai sous plusieurs vues.
//
// Avec OMBRELIS_IMAGES_REFERENCE=<dossier>, le test écrit les images de référence dans
// ce dossier au lieu de comparer.

#include "editor/plan_essai.h"

#include "benchmarks/plan_de_banc.h"
#include "core/couleurs.h"
#include "core/ui/surface_image.h"
#include "editor/redessin.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace essai_redessin_pixels {

namespace {

constexpr Couleur CouleurMur = 9498256;
constexpr Couleur CouleurCloison = 14772545;
constexpr Couleur CouleurÉpure = 8421504;
constexpr Couleur CouleurSurface = 2330219;

struct Scène {
    std::unique_ptr<ModèlePlan> plan = std::make_unique<ModèlePlan>();
    ContexteRedessin contexte;
    int largeur = 1000, hauteur = 600;
    // La plume telle que le redessin précédent l'a laissée.
    StyleRemplissage remplissage = StyleRemplissage::Transparent;
    Couleur couleurTexte = Couleurs::Noir;
    // Nombre de redessins de suite sur la même image (le dernier est comparé).
    int redessins = 1;
    RésolveurImageFond résolveur;
};

ObjetEssai Primitive(const char* nom, double x1, double y1, double x2, double y2, double début = 0,
                     double fin = 0, double couleur = 32768, double épaisseur = 2)
{
    ObjetEssai o = Ligne("", "", x1, y1, x2, y2, couleur, épaisseur);
    o.primitive = QString::fromUtf8(nom);
    o.angleDébut = début;
    o.angleFin = fin;
    return o;
}

// Toutes les primitives et familles au zoom 1, des objets à cheval sur les bords, des
// valeurs qui ne se dessinent pas.
Scène Primitives(StyleRemplissage remplissage)
{
    Scène s;
    s.remplissage = remplissage;
    ModèlePlan& p = *s.plan;
    VueUnitaire(p);
    const QString baies = QStringLiteral("Fenêtre£2£Porte£1£");
    Ajoute(p, Ligne("Mur Extérieur", "Mur", 600, 600, 4600, 600, CouleurMur, 4, baies));
    Ajoute(p, Ligne("Mur Extérieur", "Mur", 4600, 900, 600, 900, CouleurMur, 4, baies));
    Ajoute(p, Ligne("Mur Extérieur", "Mur", 5000, 4600, 5000, 600, CouleurMur, 4, baies));
    Ajoute(p, Ligne("Mur Extérieur", "Mur", 5400, 600, 5400, 4600, CouleurMur, 4, baies));
    Ajoute(p, Ligne("Mur Extérieur", "Mur", 6000, 600, 9000, 3700, CouleurMur, 4, baies));
    Ajoute(p, Ligne("Mur Extérieur", "Mur", 9300, 3900, 6300, 1100, CouleurMur, 4, QStringLiteral("Porte£3£")));
    Ajoute(p, Ligne("Mur Extérieur", "Mur", 7000, 300, 7000, 300, CouleurMur, 4, baies));
    Ajoute(p, Ligne("Mur Extérieur", "Mur", -900, 1500, 1200, 1500, CouleurMur, 4, baies));
    Ajoute(p, Ligne("Mur Extérieur", "Mur", 1500, -900, 1500, 2400, CouleurMur, 4, QStringLiteral("Fenêtre£5£")));
    Ajoute(p, Ligne("Cloison", "Cloison", 2000, 1200, 2000, 4200, CouleurCloison, 2, QStringLiteral("Porte£1£")));
    Ajoute(p, Ligne("Cloison", "Cloison", 2300, 1200, 4300, 3200, CouleurCloison, 2, QStringLiteral("Porte£2£")));
    Ajoute(p, Ligne("Epure", "Epure", -2000, -1000, 20000, 12000, CouleurÉpure, 1));
    Ajoute(p, Ligne("Epure", "Epure", 300, 5000, 14000, 5100, CouleurÉpure, 1));
    Ajoute(p, Ligne("Collecteur", "Collecteur", 3000, 5400, 3900, 5400, 255, 6));
    Ajoute(p, Ligne("Collecteur", "Collecteur", 14800, 8000, 16000, 8000, 255, 6));
    Ajoute(p, Polyligne("Surface", {{600, 600}, {4600, 600}, {4600, 4600}, {600, 4600}, {600, 600}},
                        CouleurSurface));
    Ajoute(p, Ligne("", "Autre", 3000, 6000, 6000, 6500, 4210752, 7));
    Ajoute(p, Ligne("", "Autre", 3000, 6500, 6000, 7000, 4210752, 1));
    Ajoute(p, Ligne("", "Autre", 100, 100, 100000000, 100, 4210752, 1));
    Ajoute(p, Primitive("Rayon", 10000, 500, 11500, 1900));
    Ajoute(p, Primitive("Arc", 11000, 3000, 600, 0, 0, 180));
    Ajoute(p, Primitive("Arc", 12500, 3000, 600, 0, 270, 45, 255, 1));
    Ajoute(p, Primitive("Secteur", 11000, 4500, 700, 0, 30, 150));
    Ajoute(p, Primitive("Secteur", 12500, 4500, 700, 0, 30, 0, 16711680, 3));
    Ajoute(p, Primitive("Cercle", 13800, 1500, 900, 0, 0, 0, 16711680, 1));
    Ajoute(p, Primitive("Cercle", 14900, 200, 500, 0));
    Ajoute(p, Primitive("Rect", 9500, 6000, 12000, 7800));
    Ajoute(p, Primitive("Rect", 12500, 6000, 13500, 7000, 0, 0, 128, 1));
    Ajoute(p, Primitive("Arc", 11000, 7000, 300, 0, 0, 400));
    Ajoute(p, Primitive("Spline", 0, 0, 1000, 1000));
    ObjetEssai abîmé = Ligne("Epure", "Epure", 0, 0, 10000, 8000);
    abîmé.x1 = Valeur(QStringLiteral("abc"));
    Ajoute(p, abîmé);
    Ajoute(p, Ligne("", "", 0, 8000, 10000, 8000, 0, 40000));
    ObjetEssai couleurTexte = Ligne("", "", 0, 8200, 10000, 8200);
    couleurTexte.couleur = Valeur(QStringLiteral("rouge"));
    Ajoute(p, couleurTexte);
    ObjetEssai couleurVide = Ligne("", "", 0, 8400, 10000, 8400, 0, 0);
    couleurVide.couleur = Valeur();
    Ajoute(p, couleurVide);
    Ajoute(p, Texte("Salon", 2500, 2500));
    Ajoute(p, Texte("Cuisine \"ouest\"", 6500, 5500));
    Ajoute(p, Texte("", 7000, 5500));
    Ajoute(p, Texte("Bord gauche", -400, 7000));
    Ajoute(p, Texte("Bord haut", 8000, -100));
    Ajoute(p, Texte("Deux\r\nlignes", 9000, 5200));
    Ajoute(p, Texte("Tout au bout", 14500, 8800));
    return s;
}

// Tubes de plancher chauffant et bitubes de radiateur, avec leurs coudes, au zoom 3.
Scène Tubes(bool plancher, bool radiateur, double rayonCourbure)
{
    Scène s;
    s.contexte.PlancherChauffant = plancher;
    s.contexte.Radiateur = radiateur;
    ModèlePlan& p = *s.plan;
    p.vue.fixeZoom(3);
    p.vue.DéfilementH = 0;
    p.vue.DéfilementV = 0;
    p.communs.RayonCourbure = rayonCourbure;
    Ajoute(p, Polyligne("Tube", {{100, 100}, {900, 100}, {900, 400}, {150, 400}, {150, 700}, {900, 700}}, 255, 3));
    Ajoute(p, Polyligne("Tube", {{1100, 100}, {1500, 500}, {1100, 900}, {1700, 1000}, {1750, 300}}, 255, 3));
    Ajoute(p, Polyligne("Tube", {{100, 900}, {500, 900}, {900, 900}, {900, 1500}}, 255, 3));
    Ajoute(p, Polyligne("Tube", {{200, 1700}, {800, 1700}, {300, 1700}}, 255, 3));
    Ajoute(p, Polyligne("Tube", {{2900, 1000}, {3300, 1000}, {3300, 1300}, {3000, 1300}, {3000, 1900}}, 255, 3));
    Ajoute(p, Polyligne("2Tubes", {{2000, 100}, {3000, 100}, {3000, 600}, {2200, 600}, {2200, 900}}, 255, 2));
    Ajoute(p, Polyligne("2Tubes", {{3200, 100}, {2400, 100}}, 255, 2));
    Ajoute(p, Polyligne("2Tubes", {{2000, 1100}, {2600, 1500}, {2100, 1800}}, 255, 2));
    Ajoute(p, Polyligne("2Tubes", {{2800, 1700}, {2800, 1100}}, 255, 5));
    ObjetEssai abîmé = Polyligne("Tube", {{1200, 1300}, {1600, 1300}, {1600, 1700}, {1200, 1700}}, 255, 3);
    abîmé.y2 = Valeur(QStringLiteral("1300$1700$"));
    Ajoute(p, abîmé);
    Ajoute(p, Polyligne("Epure", {{100, 1850}, {3000, 1850}}, CouleurÉpure, 1));
    Pose(p, p.IndiceObjetEnCours(),
         Polyligne("Surface", {{1900, 1900}, {2500, 1900}, {2500, 1950}}, CouleurSurface, 1));
    return s;
}

// Murs à baies, la ligne sélectionnée avec ses poignées, la mire du zoom et l'enveloppe
// en attente, redessinés deux fois : les poignées laissent la plume pleine et les
// marques du second redessin sont remplies.
Scène Sélection()
{
    Scène s;
    s.redessins = 2;
    ModèlePlan& p = *s.plan;
    p.vue.fixeZoom(2);
    p.vue.DéfilementH = 100;
    p.vue.DéfilementV = -50;
    const int k = Ajoute(p, Ligne("Mur Extérieur", "Mur", 200, 300, 3000, 300, CouleurMur, 4,
                                  QStringLiteral("Fenêtre 1£2£Porte£1£")));
    Ajoute(p, Ligne("Cloison", "Cloison", 1500, 300, 1500, 2000, CouleurCloison, 2, QStringLiteral("Porte£1£")));
    Ajoute(p, Texte("Séjour", 600, 800));
    p.ObjetSélectionné = qint16(k);
    s.contexte.SélectionCourante = QStringLiteral("%1-600-500-6200-500").arg(k);
    s.contexte.ModeCurseur = CurseurVue::ZoomAvant;
    ZonesTravail& t = p.travail;
    t.EnveloppeX1 = QStringLiteral("300$1200$1200$");
    t.EnveloppeY1 = QStringLiteral("1000$1000$1800$");
    t.EnveloppeX2 = QStringLiteral("1200$1200$300$");
    t.EnveloppeY2 = QStringLiteral("1000$1800$1800$");
    return s;
}

// Un mur qui suit la souris n'est pas tracé à sa place, ses marques le sont.
Scène Déplacement()
{
    Scène s;
    ModèlePlan& p = *s.plan;
    p.vue.fixeZoom(2);
    p.vue.DéfilementH = 0;
    p.vue.DéfilementV = 0;
    const int k = Ajoute(p, Ligne("Mur Extérieur", "Mur", 200, 300, 3000, 300, CouleurMur, 4,
                                  QStringLiteral("Fenêtre£3£")));
    Ajoute(p, Ligne("Mur Extérieur", "Mur", 200, 1300, 3000, 1300, CouleurMur, 4, QStringLiteral("Fenêtre£3£")));
    p.ObjetSélectionné = qint16(k);
    s.contexte.EtapeDéplacement = 3;
    s.contexte.ModeCopie = 0;
    return s;
}

// Le plan d'une maison avec son image de fond (celui de l'essai du rendu du plan).
Scène PlanComplet(const QString& imageFond)
{
    Scène s;
    s.largeur = 800;
    s.contexte.PlancherChauffant = true;
    s.contexte.Radiateur = true;
    s.résolveur = [imageFond](const QString&) { return imageFond; };
    ModèlePlan& p = *s.plan;
    p.vue.fixeZoom(3);
    p.vue.DéfilementH = 0;
    p.vue.DéfilementV = 0;
    p.communs.RayonCourbure = 50;
    p.CheminImageFond = QStringLiteral("C:\\Anciens plans\\fond.bmp");
    p.ImageFondX = 2700;
    p.ImageFondY = 100;
    p.ImageFondLargeur = 500;
    p.ImageFondHauteur = 500;
    const QString baies = QStringLiteral("Fenêtre£2£Porte£1£");
    Ajoute(p, Ligne("Mur Extérieur", "Mur", 200, 200, 2200, 200, CouleurMur, 4, baies));
    Ajoute(p, Ligne("Mur Extérieur", "Mur", 2200, 200, 2200, 1700, CouleurMur, 4));
    Ajoute(p, Ligne("Mur Extérieur", "Mur", 2200, 1700, 200, 1700, CouleurMur, 4));
    Ajoute(p, Ligne("Mur Extérieur", "Mur", 200, 1700, 200, 200, CouleurMur, 4));
    Ajoute(p, Ligne("Cloison", "Cloison", 1000, 200, 1000, 1700, CouleurCloison, 2, QStringLiteral("Porte£1£")));
    Ajoute(p, Polyligne("Surface", {{200, 200}, {2200, 200}, {2200, 1700}, {200, 1700}, {200, 200}}, CouleurSurface));
    Ajoute(p, Ligne("Epure", "Epure", 100, 2000, 2200, 2000, CouleurÉpure, 1));
    Ajoute(p, Ligne("Collecteur", "Collecteur", 2400, 300, 2400, 600, 255, 6));
    Ajoute(p, Polyligne("Tube", {{400, 400}, {900, 400}, {900, 800}, {400, 800}, {400, 1200}}, 255, 3));
    Ajoute(p, Polyligne("2Tubes", {{2500, 1000}, {3500, 1000}, {3500, 1600}}, 255, 2));
    Ajoute(p, Texte("Salon", 500, 1300));
    Ajoute(p, Primitive("Rayon", 2600, 2200, 3000, 2600));
    Ajoute(p, Primitive("Arc", 3300, 2400, 200, 0, 0, 180));
    Ajoute(p, Primitive("Secteur", 3500, 2000, 200, 0, 30, 150));
    Ajoute(p, Primitive("Cercle", 2300, 2600, 150, 0));
    Ajoute(p, Primitive("Rect", 3200, 2600, 3600, 2900));
    return s;
}

// Le plan de 10 000 objets des bancs d'essai sous une vue donnée.
Scène Plan10000(double zoom, qint16 défilementH, qint16 défilementV, int largeur, int hauteur, bool plancher,
                bool radiateur, StyleRemplissage remplissage = StyleRemplissage::Transparent)
{
    Scène s;
    s.plan = BancPlan::PlanDeBanc();
    s.plan->vue.fixeZoom(zoom);
    s.plan->vue.DéfilementH = défilementH;
    s.plan->vue.DéfilementV = défilementV;
    s.largeur = largeur;
    s.hauteur = hauteur;
    s.contexte.PlancherChauffant = plancher;
    s.contexte.Radiateur = radiateur;
    s.remplissage = remplissage;
    return s;
}

// Rendu de la scène, peinte en `bandes` bandes horizontales.
QImage Rendu(Scène& s, int bandes)
{
    SurfaceImage canevas(s.largeur, s.hauteur);
    canevas.fixeBandesConseillées(bandes);
    canevas.styleRemplissage = s.remplissage;
    canevas.couleurAvant = s.couleurTexte;
    TravailRedessin travail;
    for (int i = 0; i < s.redessins; ++i)
        EXPECT_TRUE(Redessine(*s.plan, canevas, s.contexte, travail, s.résolveur));
    return canevas.rendu().convertToFormat(QImage::Format_RGB32);
}

// Compare l'image à sa référence ; en cas d'écart, l'image rendue et la carte des écarts
// sont laissées dans les artefacts.
void CompareÀLaRéférence(const QString& nom, const QImage& rendu)
{
    const QByteArray écriture = qgetenv("OMBRELIS_IMAGES_REFERENCE");
    if (!écriture.isEmpty()) {
        const QDir dossier(QString::fromLocal8Bit(écriture));
        ASSERT_TRUE(QDir().mkpath(dossier.path()));
        ASSERT_TRUE(rendu.save(dossier.filePath(nom + QStringLiteral(".png"))));
        return;
    }
    const QString chemin = QStringLiteral(OMBRELIS_FIXTURES "/images_redessin/") + nom + QStringLiteral(".png");
    const QImage référence = QImage(chemin).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(référence.isNull()) << chemin.toStdString();
    ASSERT_EQ(référence.size(), rendu.size());
    QImage écarts(rendu.size(), QImage::Format_RGB32);
    écarts.fill(Qt::white);
    int nombre = 0;
    QPoint premier;
    for (int y = 0; y < rendu.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(rendu.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(référence.constScanLine(y));
        for (int x = 0; x < rendu.width(); ++x)
            if ((a[x] & 0xFFFFFF) != (b[x] & 0xFFFFFF)) {
                if (nombre++ == 0)
                    premier = QPoint(x, y);
                écarts.setPixel(x, y, qRgb(255, 0, 0));
            }
    }
    if (nombre > 0) {
        QDir().mkpath(QStringLiteral(OMBRELIS_ARTEFACTS));
        rendu.save(QStringLiteral(OMBRELIS_ARTEFACTS "/redessin_") + nom + QStringLiteral(".png"));
        écarts.save(QStringLiteral(OMBRELIS_ARTEFACTS "/redessin_") + nom + QStringLiteral("_ecarts.png"));
    }
    EXPECT_EQ(nombre, 0) << nom.toStdString() << " : premier écart au pixel (" << premier.x() << ", "
                         << premier.y() << ")";
}

TEST(RedessinPixels, ScènesDeRéférence)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString fond = dossier.filePath(QStringLiteral("fond.bmp"));
    {
        QImage image(50, 40, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(200 - 3 * x, 220 - 2 * y, 240));
        ASSERT_TRUE(image.save(fond));
    }
    struct Cas {
        const char* nom;
        std::function<Scène()> scène;
    };
    const QList<Cas> cas = {
        {"primitives", [] { return Primitives(StyleRemplissage::Transparent); }},
        {"primitives_remplies", [] { return Primitives(StyleRemplissage::Plein); }},
        {"tubes", [] { return Tubes(true, true, 50); }},
        {"tubes_sans_chauffage", [] { return Tubes(false, false, 50); }},
        {"tubes_rayon_nul", [] { return Tubes(true, true, 0); }},
        {"selection", [] { return Sélection(); }},
        {"deplacement", [] { return Déplacement(); }},
        {"plan_complet", [&] { return PlanComplet(fond); }},
        // Deux redessins de suite : le second reprend les bandes du premier, avec leurs
        // polices et leurs tampons.
        {"plan10000_zoom5", [] {
             Scène s = Plan10000(5, 0, 0, 1600, 1000, true, true);
             s.redessins = 2;
             return s;
         }},
        {"plan10000_zoom20", [] { return Plan10000(20, 0, -1000, 1000, 600, true, true); }},
        {"plan10000_zoom2_7", [] {
             return Plan10000(2.7, 100, 50, 1000, 600, false, true, StyleRemplissage::Plein);
         }},
    };
    // Le même dessin d'un seul tenant et en bandes peintes chacune sur son fil, quel que
    // soit leur nombre.
    const bool écriture = !qEnvironmentVariableIsEmpty("OMBRELIS_IMAGES_REFERENCE");
    for (const Cas& c : cas)
        for (int bandes : écriture ? QList<int>{1} : QList<int>{1, 2, 3, 7}) {
            SCOPED_TRACE(QStringLiteral("%1 en %2 bandes").arg(QString::fromUtf8(c.nom)).arg(bandes).toStdString());
            Scène s = c.scène();
            CompareÀLaRéférence(QString::fromUtf8(c.nom), Rendu(s, bandes));
        }
}

} // namespace

} // namespace essai_redessin_pixels
