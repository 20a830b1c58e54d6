#include "condensation/dessin_paroi.h"

#include "core/contraste.h"
#include "core/conversion_entier.h"
#include "core/nombres.h"
#include "core/texte_sur_dessin.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Lecture d'une épaisseur ou d'une ambiance pour les courbes : la virgule vaut le point.
double ValeurPoint(QString texte)
{
    return ValeurNumérique(texte.replace(QLatin1Char(','), QLatin1Char('.')));
}

PoliceTexte Arial(qint16 taille)
{
    PoliceTexte p;
    p.Taille = taille;
    p.Angle = 0;
    p.Nom = QStringLiteral("Arial");
    return p;
}

// Le trait courant d'une courbe : chaque segment part du bout du précédent.
class Courbe {
public:
    Courbe(SurfaceDessin& zone, Couleur couleur) : m_zone(zone), m_couleur(couleur) {}
    void départ(double x, double y)
    {
        m_x = x;
        m_y = y;
    }
    void vers(double x, double y)
    {
        m_zone.ligne(m_x, m_y, x, y, m_couleur);
        départ(x, y);
    }

private:
    SurfaceDessin& m_zone;
    Couleur m_couleur;
    double m_x = 0;
    double m_y = 0;
};

// Les avertissements s'écrivent en Arial 15 points.
constexpr qint16 TailleAvertissement = 15;
// Marge au-dessus et au-dessous de l'avertissement dans la bande du haut, en twips.
constexpr double MargeAvertissement = 60;

// Largeur et hauteur, en unités courantes de la zone, d'un texte dans la police des
// avertissements ; la police de la zone est rendue telle quelle.
std::pair<double, double> TailleTexteAvertissement(SurfaceDessin& zone, const QString& texte)
{
    const QString nom = zone.nomPolice;
    const double taille = zone.taillePolice;
    const bool grasse = zone.policeGrasse;
    const bool italique = zone.policeItalique;
    zone.nomPolice = QStringLiteral("Arial");
    zone.taillePolice = TailleAvertissement;
    zone.policeGrasse = false;
    zone.policeItalique = false;
    const std::pair<double, double> t{zone.largeurTexte(texte), zone.hauteurTexte(texte)};
    zone.nomPolice = nom;
    zone.taillePolice = taille;
    zone.policeGrasse = grasse;
    zone.policeItalique = italique;
    return t;
}

// L'avertissement dans la bande du haut (de y = `haut` à 0), centré sur l'axe de la paroi
// et à droite du titre de la légende (`gauche`), dans la zone.
DessinParoi::Rectangle Avertit(SurfaceDessin& zone, const QString& texte, double haut, double gauche)
{
    const auto [largeur, hauteur] = TailleTexteAvertissement(zone, texte);
    DessinParoi::Rectangle r;
    r.largeur = largeur;
    r.hauteur = hauteur;
    const double droite = zone.échelleGauche() + zone.échelleLargeur();
    r.x = std::min(std::max(72 - largeur / 2, gauche), droite - largeur);
    r.y = haut + (-haut - hauteur) / 2;
    // Le rouge de la courbe sèche, assombri juste assez pour se lire sur le fond.
    zone.couleurAvant = CouleurLisible(CouleursCondensation::Sèche, CouleurRVB(zone.couleurFond));
    zone.xCourant = r.x;
    zone.yCourant = r.y;
    EcritTexteSurDessin(zone, texte, Arial(TailleAvertissement));
    zone.couleurAvant = CouleursCondensation::Graduation;
    return r;
}

} // namespace

Couleur CouleurCouche(int position)
{
    switch (position) {
    case 1: return RVB(255, 201, 14);
    case 2: return RVB(161, 255, 14);
    case 3: return RVB(14, 255, 241);
    case 4: return RVB(14, 139, 255);
    case 5: return RVB(205, 109, 255);
    case 6: return RVB(147, 77, 88);
    default: return 0;
    }
}

ÉchelleVerticale ÉchelleDesTempératures(double Th, double Tb)
{
    const double S = std::abs(Th - Tb);
    ÉchelleVerticale e;
    e.H = EnEntierBorné<int>(S + 10, Arrondi::Inférieur);
    e.D = Th + (e.H - std::floor(e.H / 2.0)) - std::floor(S / 2);
    return e;
}

DessinParoi DessineParoi(SurfaceDessin& zone, const ParoiCondensation& paroi, const ProfilParoi& profil,
                         const AmbiancesCondensation& ambiances, AirHumide& air,
                         const LégendeCondensation& légende)
{
    DessinParoi r;
    zone.efface();
    zone.couleurAvant = CouleursCondensation::Graduation;
    zone.styleTrait = StyleTrait::Plein;
    zone.épaisseur = 1;

    const int n = int(paroi.couches.size());
    if (n == 0 || !(ValeurNumérique(paroi.couches[n - 1].épaisseur) > 0))
        return r;
    r.dessiné = true;

    // Faces de la paroi ; les bandes prennent l'épaisseur de toutes les couches.
    r.x0 = 72 - 100 * profil.Epaisseur / 2;
    r.xe = r.x0;
    for (const CoucheParoi& c : paroi.couches)
        r.xe += 100 * ValeurNumérique(c.épaisseur);
    const double x0 = r.x0;
    const double xe = r.xe;

    // Ambiances et points de rosée de l'air intérieur et extérieur.
    const double Ta = ValeurNumérique(ambiances.Ta);
    const double Hri = ValeurNumérique(ambiances.Hri);
    const double Pvi = ValeurNumérique(ambiances.Pvi);
    const double Te = ValeurNumérique(ambiances.Te);
    const double Hre = ValeurNumérique(ambiances.Hre);
    const double Pve = ValeurNumérique(ambiances.Pve);
    air.HumiditéCourante = Hri;
    air.TeneurEau(Ta, air.HumiditéCourante);
    air.TRosée(Ta, air.TeneurCourante);
    const double Tri = air.TempératureRosée;
    air.HumiditéCourante = Hre;
    air.TeneurEau(Te, air.HumiditéCourante);
    air.TRosée(Te, air.TeneurCourante);
    const double Tre = air.TempératureRosée;

    // Échelle verticale : toutes les températures tracées hors de la paroi, avec environ
    // 5 K de marge en haut et en bas (un air extérieur plus chaud reste dans la zone).
    const double Th = std::max({Ta, Tri, Te, Tre});
    const double Tb = std::min({Ta, Tri, Te, Tre});
    const ÉchelleVerticale échelle = ÉchelleDesTempératures(Th, Tb);
    r.H = échelle.H;
    r.D = échelle.D;
    const int H = r.H;
    const double D = r.D;
    // Étendue horizontale : toute la coupe, centrée sur 72. Verticalement, la coupe sous
    // la bande de l'avertissement, haute d'une ligne de texte et de ses marges.
    const double demi = std::max({72.0, 72 - (x0 - 22), (xe + 14) - 72});
    zone.échelleTwips();
    const double bandeTwips =
        TailleTexteAvertissement(zone, TexteCondensationParoi).second + 2 * MargeAvertissement;
    const double bande = H * bandeTwips / std::max(zone.hauteurTwips() - bandeTwips, 1.0);
    zone.échelle(72 - demi, -bande, 72 + demi, H);
    const double gaucheAvertissement = zone.depuisTwips({légende.droiteTitre + 2 * MargeAvertissement, 0}).x;

    // Bandes des couches, de la plus intérieure à la plus extérieure.
    double x = x0;
    for (int i = n - 1; i >= 0; --i) {
        const double largeur = 100 * ValeurNumérique(paroi.couches[i].épaisseur);
        if (largeur > 0)
            zone.boîte(x, 0, x + largeur, H, CouleurCouche(i + 1), true);
        x += largeur;
    }

    // Grille des températures : un trait par kelvin, fort et libellé tous les 10 °C. Les
    // libellés, dans la teinte de la grille assombrie juste assez pour se lire sur le fond.
    r.XMinGraduation = x0 - 12;
    r.XMaxGraduation = xe + 2;
    const double décalageLibellé = 0.19805 * std::pow(1.0405, H);
    const Couleur couleurLibellés = CouleurLisible(CouleursCondensation::Graduation, CouleurRVB(zone.couleurFond));
    for (int y = 0; y <= H; ++y) {
        const double t = D - y;
        if (NombreEnTexte(t).endsWith(QLatin1Char('0'))) {
            zone.épaisseur = 2;
            zone.ligne(x0 - 12, y, xe + 2, y);
            zone.xCourant = x0 - 20;
            zone.yCourant = y - décalageLibellé;
            zone.couleurAvant = couleurLibellés;
            EcritTexteSurDessin(zone, NombreEnTexte(t) + QStringLiteral("°C"), Arial(10));
            zone.couleurAvant = CouleursCondensation::Graduation;
        } else {
            zone.épaisseur = 1;
            zone.ligne(x0 - 5, y, xe + 1, y);
        }
    }

    // Traits de la légende, à droite du libellé « Rosée ».
    zone.épaisseur = 2;
    const double xLégende = zone.depuisTwips({légende.droiteRosée, 0}).x + 1;
    const double ySèche = zone.depuisTwips({0, légende.hautSèche + légende.hauteurSèche / 2}).y;
    const double yRosée = zone.depuisTwips({0, légende.hautRosée + légende.hauteurRosée / 2}).y;
    zone.ligne(xLégende, ySèche, xLégende + 8, ySèche, CouleursCondensation::Sèche);
    zone.ligne(xLégende, yRosée, xLégende + 8, yRosée, CouleursCondensation::Rosée);

    // Abscisse de la face extérieure de la k-ième couche depuis l'intérieur.
    QList<double> xInterface(profil.couchesCalculées + 1, x0);
    for (int k = 1; k <= profil.couchesCalculées; ++k)
        xInterface[k] = xInterface[k - 1] + 100 * ValeurPoint(paroi.couches[n - k].épaisseur);
    const auto T = [&](int i) { return double(profil.TempératuresInterfaces.value(i)); };

    // Température sèche.
    Courbe sèche(zone, CouleursCondensation::Sèche);
    sèche.départ(x0 - 10, D - Ta);
    sèche.vers(x0 - 1, D - Ta);
    sèche.vers(x0, D - T(1));
    for (int k = 1; k <= profil.couchesCalculées; ++k)
        sèche.vers(xInterface[k], D - T(k + 1));
    if (profil.complet) {
        sèche.vers(xe + 1, D - Te);
        sèche.vers(xe + 11, D - Te);
    }

    // Température de rosée et avertissements.
    r.courbeRosée = profil.SdTotal != 0;
    Courbe rosée(zone, CouleursCondensation::Rosée);
    const double TaRelu = ValeurPoint(ambiances.Ta);
    air.HumiditéCourante = ValeurPoint(ambiances.Hri);
    air.TeneurEau(TaRelu, air.HumiditéCourante);
    const double xIntérieur = air.TeneurCourante;
    air.TRosée(TaRelu, xIntérieur);
    rosée.départ(x0 - 10, D - air.TempératureRosée);
    if (r.courbeRosée)
        rosée.vers(x0 - 1, D - air.TempératureRosée);

    air.TRosée(T(1), xIntérieur);
    const double TdSurface = air.TempératureRosée;
    air.HumiditéRelative(T(1), xIntérieur);
    if (air.HumiditéCourante > 99.9) {
        r.placeAvertissement = Avertit(zone, TexteCondensationSurface, -bande, gaucheAvertissement);
        r.avertissement = AvertissementCondensation::Surface;
    }
    if (!r.courbeRosée)
        return r;
    rosée.vers(x0, D - TdSurface);

    float C = 0;
    for (int k = 1; k <= profil.couchesCalculées; ++k) {
        const int i = k + 1;
        C += profil.SdCouches.value(i);
        const double Pv = Pvi - double(C) * (Pvi - Pve) / double(profil.SdTotal);
        const double HR = 100 * Pv / double(profil.PressionsSaturantesInterfaces.value(i));
        air.HumiditéCourante = HR;
        air.TeneurEau(T(i), air.HumiditéCourante);
        air.TRosée(T(i), air.TeneurCourante);
        rosée.vers(xInterface[k], D - air.TempératureRosée);
        if (HR > 99.9 && r.avertissement != AvertissementCondensation::Surface) {
            r.placeAvertissement = Avertit(zone, TexteCondensationParoi, -bande, gaucheAvertissement);
            r.avertissement = AvertissementCondensation::Paroi;
        }
    }
    if (!profil.complet)
        return r;

    const double TeRelu = ValeurPoint(ambiances.Te);
    const double PveRelue = ValeurPoint(ambiances.Pve);
    air.HumiditéCourante = 100 * PveRelue / Psat(TeRelu);
    air.TeneurEau(TeRelu, air.HumiditéCourante);
    air.TRosée(TeRelu, air.TeneurCourante);
    const double yExt = D - air.TempératureRosée;
    rosée.vers(xe + 1, yExt);
    rosée.vers(xe + 2, yExt);
    rosée.vers(xe + 12, yExt);
    return r;
}

void ColoreCouchesFeuille(Grille& FeuilleU, const ParoiCondensation& paroi)
{
    FeuilleU.redessin = false;
    for (int i = int(paroi.couches.size()) - 1; i >= 0; --i) {
        const int ligne = paroi.couches[i].ligne;
        if (ligne < 0 || !FeuilleU.contient(ligne, ColonneFeuilleU::Libellé))
            continue;
        FeuilleU.format(ligne, ColonneFeuilleU::Libellé).couleurFond = CouleurCouche(i + 1);
    }
    FeuilleU.redessin = true;
}

void RendCouleursSaisie(Grille& FeuilleU, int LigneDébutBloc, int LigneFinBloc, Couleur CouleurSaisie)
{
    FeuilleU.redessin = false;
    for (int l = LigneDébutBloc + 1; l < LigneFinBloc; ++l)
        if (FeuilleU.contient(l, ColonneFeuilleU::Libellé))
            FeuilleU.format(l, ColonneFeuilleU::Libellé).couleurFond = CouleurSaisie;
    FeuilleU.redessin = true;
}
