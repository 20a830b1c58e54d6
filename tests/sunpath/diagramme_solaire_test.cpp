#include "mesure_fixe.h"

#include "core/grille.h"
#include "sunpath/course_soleil.h"
#include "sunpath/diagramme_solaire.h"
#include "sunpath/masques_lointains.h"

#include <gtest/gtest.h>

#include <cmath>

namespace essai_diagramme_solaire {

using namespace CourseSoleil;

namespace {

double Rad(double deg)
{
    return deg * Pi() / 180;
}
double Deg(double rad)
{
    return rad * 180 / Pi();
}

EntréesDiagramme Entrées(const QString& donnéesSite, bool tousLesMois = true)
{
    EntréesDiagramme e;
    e.largeurImage = 525;
    e.hauteurImage = 525;
    e.moisCochés.fill(tousLesMois);
    e.altitudeSite = QStringLiteral("152");
    e.donnéesSite = donnéesSite;
    for (int j = 0; j < 72; ++j)
        e.masquesOrientés << QStringLiteral("0");
    return e;
}

template <typename T> QList<T> DeGenre(const ListeAffichage& liste)
{
    QList<T> r;
    for (const ÉlémentAffiché& e : liste)
        if (const auto* x = std::get_if<T>(&e))
            r.append(*x);
    return r;
}

QList<TraitAffiché> TraitsDeCouleur(const ListeAffichage& liste, Couleur c, double épaisseur = 2)
{
    QList<TraitAffiché> r;
    for (const TraitAffiché& t : DeGenre<TraitAffiché>(liste))
        if (t.couleur == c && t.épaisseur == épaisseur && t.bout == BoutTrait::Rond)
            r.append(t);
    return r;
}

const QString Site45 = QStringLiteral("Essai;x;2;45");

} // namespace

TEST(CourseSoleil, DéclinaisonsDesMois)
{
    const double attendues[12] = {-20.8, -12.7, -1.9, 9.9, 18.9, 23.1, 21.3, 13.7, 3.0, -8.8, -18.4, -23.0};
    for (int m = 1; m <= 12; ++m)
        EXPECT_DOUBLE_EQ(Déclinaison(m), attendues[m - 1]) << m;
    EXPECT_EQ(TableMois()[7].libellé, QStringLiteral("Août"));
    EXPECT_EQ(TableMois()[5].couleur, Couleur(0xFFFF80));
}

TEST(CourseSoleil, PremièresHeuresALatitude45)
{
    const int heures[12] = {9, 8, 7, 6, 5, 4, 4, 5, 6, 7, 8, 9};
    for (int m = 1; m <= 12; ++m) {
        const std::optional<int> Hs = AngleDébut(Rad(Déclinaison(m)), Rad(45));
        ASSERT_TRUE(Hs) << m;
        EXPECT_EQ((*Hs + 180) / 15, heures[m - 1]) << m;
    }
    // Au-delà du cercle polaire, décembre n'a pas de lever ; au pôle, aucun mois.
    EXPECT_FALSE(AngleDébut(Rad(-23), Rad(80)));
    EXPECT_FALSE(AngleDébut(Rad(10), Rad(90)));
}

TEST(CourseSoleil, PositionsDuSoleil)
{
    const double R = 200;
    // Juin à 4 h : 2,74° sous l'horizon, juste dans le cercle, à 127,1° du Sud.
    const Position juin4h = PositionSoleil(-120, Rad(23.1), Rad(45), R);
    EXPECT_NEAR(Deg(juin4h.h), -2.74, 0.005);
    EXPECT_NEAR(juin4h.r / R, 0.99886, 0.000005);
    EXPECT_NEAR(Deg(juin4h.A), 127.1, 0.05);
    // L'après-midi a le même azimut.
    EXPECT_DOUBLE_EQ(PositionSoleil(120, Rad(23.1), Rad(45), R).A, juin4h.A);
    // À midi : azimut nul sans calcul, distance Rayon × cos(90 − latitude + déclinaison).
    for (int m = 1; m <= 12; ++m) {
        const double δ = Déclinaison(m);
        const Position midi = PositionSoleil(0, Rad(δ), Rad(45), R);
        EXPECT_EQ(midi.A, 0) << m;
        EXPECT_NEAR(midi.r, R * std::cos(Rad(90 - 45 + δ)), 1e-9) << m;
    }
}

TEST(DiagrammeSolaire, Latitude45TousLesMois)
{
    MesureFixe mesure;
    const DiagrammeSolaire d = Dessine(Entrées(Site45), mesure);
    ASSERT_TRUE(d.complet);
    EXPECT_EQ(d.AngleDébutMin, -120);
    EXPECT_EQ(d.titre, QStringLiteral("Diagramme solaire, projection stéréographique"));

    // Les heures écrites : de 5 h à 19 h, chacune une fois, en Arial 10 non gras.
    QStringList heures;
    for (const TexteAffiché& t : DeGenre<TexteAffiché>(d.affichage))
        if (t.police.Taille == 10) {
            heures << t.texte;
            EXPECT_FALSE(t.police.Gras);
            EXPECT_EQ(t.police.Angle, 0);
            EXPECT_EQ(t.couleur, Couleurs::Bleu);
        }
    QStringList attendues;
    for (int h = 5; h <= 19; ++h)
        attendues << QStringLiteral(" %1h").arg(h);
    EXPECT_EQ(heures, attendues);

    // Juin : de 4 h à midi, 8 segments de chaque côté.
    const QList<TraitAffiché> juin = TraitsDeCouleur(d.affichage, Couleur(0xFFFF80));
    ASSERT_EQ(juin.size(), 16);
    const GéométrieDiagramme& g = d.géométrie;
    const double R = g.Rayon;
    // Premier point côté Est : 4 h, juste dans l'horizon, à 127,1° du Sud (à droite).
    const PointDessin E4h = juin[0].début;
    const double dx = E4h.x - g.CentreX, dy = E4h.y - g.CentreY;
    EXPECT_NEAR(std::hypot(dx, dy) / R, 0.99886, 0.00001);
    EXPECT_GT(dx, 0) << "le matin à droite de l'axe Nord-Sud";
    EXPECT_NEAR(Deg(std::atan2(dx, dy)), 127.1, 0.05);
    // Son image côté Ouest.
    EXPECT_NEAR(juin[1].début.x, 2 * g.CentreX - E4h.x, 1e-3);
    EXPECT_NEAR(juin[1].début.y, E4h.y, 1e-3);
    // Midi sur l'axe, côté Sud, à Rayon × cos(90 − 45 + 23,1).
    const PointDessin midi = juin[14].fin;
    EXPECT_NEAR(midi.x, g.CentreX, 1e-9);
    EXPECT_NEAR(midi.y - g.CentreY, R * std::cos(Rad(90 - 45 + 23.1)), 1e-9);
    EXPECT_NEAR(juin[15].fin.x, juin[14].fin.x, 1e-3) << "les deux moitiés se joignent à midi";
    EXPECT_NEAR(juin[15].fin.y, juin[14].fin.y, 1e-3);

    // Décembre : de 9 h à midi, 3 segments de chaque côté.
    EXPECT_EQ(TraitsDeCouleur(d.affichage, Couleur(0x008080)).size(), 6);

    // Lignes des heures (bleues, 2 pixels) : 15 heures, 5 segments de chaque côté ; mai,
    // bleu lui aussi, de 5 h à midi, 7 segments de chaque côté.
    EXPECT_EQ(TraitsDeCouleur(d.affichage, Couleurs::Bleu).size(), 15 * 10 + 14);

    // Cercles de hauteur 80° à 0°, pointillés, le dernier est l'horizon.
    const QList<CercleAffiché> cercles = DeGenre<CercleAffiché>(d.affichage);
    ASSERT_EQ(cercles.size(), 9);
    EXPECT_NEAR(cercles[0].rayon, R * std::cos(Rad(80)), 1e-9);
    EXPECT_DOUBLE_EQ(cercles[8].rayon, R);
    for (const CercleAffiché& c : cercles) {
        EXPECT_EQ(c.allure, AllureTrait::Pointillé);
        EXPECT_EQ(c.épaisseur, 1);
        EXPECT_EQ(c.couleur, Couleurs::Bleu);
    }
}

TEST(DiagrammeSolaire, PlaceDesHeures)
{
    MesureFixe mesure;
    const DiagrammeSolaire d = Dessine(Entrées(Site45), mesure);
    const double cx = d.géométrie.CentreX;
    int heures = 0;
    for (qsizetype i = 0; i < d.affichage.size(); ++i) {
        const auto* texte = std::get_if<TexteAffiché>(&d.affichage[i]);
        if (!texte || texte->police.Taille != 10)
            continue;
        ++heures;
        const TexteAffiché& t = *texte;
        const int heure = t.texte.trimmed().chopped(1).toInt();
        const double w = 10.0 * t.texte.size();
        const double centre = t.coin.x + w / 2;
        if (heure < 12)
            EXPECT_GT(centre, cx + 1) << "le matin à l'Est : " << heure;
        else if (heure > 12)
            EXPECT_LT(centre, cx - 1) << "l'après-midi à l'Ouest : " << heure;
        else {
            // Le diamètre Nord-Sud passerait sur midi à sa place d'origine, centrée sur lui :
            // midi s'écrit juste à côté, ou, faute de place libre près de son bout, sur une
            // plaque de la couleur du fond qui cache l'axe sous lui.
            const QRectF boîte(QPointF(t.coin.x, t.coin.y), mesure.boîteTexte(t.texte, t.police));
            const auto* plaque = i > 0 ? std::get_if<PolygoneAffiché>(&d.affichage[i - 1]) : nullptr;
            if (plaque && plaque->remplissage == CouleurFond) {
                ASSERT_EQ(plaque->sommets.size(), 4);
                const QRectF dessous(QPointF(plaque->sommets[0].x, plaque->sommets[0].y),
                                     QPointF(plaque->sommets[2].x, plaque->sommets[2].y));
                EXPECT_TRUE(dessous.contains(boîte)) << "la plaque couvre midi";
            } else {
                EXPECT_TRUE(boîte.left() > cx + 1 || boîte.right() < cx - 1) << "l'axe Nord-Sud ne passe pas sur midi";
            }
            EXPECT_LT(std::abs(boîte.center().x() - cx), 2 * boîte.width()) << "midi près de l'axe";
        }
    }
    EXPECT_EQ(heures, 15);
}

TEST(DiagrammeSolaire, ÉtiquettesDuSite)
{
    struct Cas {
        QString altitude, données;
        QStringList textes;
    };
    const QList<Cas> cas = {
        {"152", "Lyon;x;4.85;45.76",
         {"Lyon", "Altitude : 152 m", "Latitude : 45.76° N", "Longitude : 4.85° E"}},
        {"12.5", "Nantes;;-1.55;47.22",
         {"Nantes", "Altitude : 12.5 m", "Latitude : 47.22° N", "Longitude : 1.55° O"}},
        {"", "Greenwich;a;0;51.48", {"Greenwich", "Altitude : 0 m", "Latitude : 51.48° N", "Longitude : 0°"}},
    };
    MesureFixe mesure;
    for (const Cas& c : cas) {
        EntréesDiagramme e = Entrées(c.données);
        e.altitudeSite = c.altitude;
        const DiagrammeSolaire d = Dessine(e, mesure);
        ASSERT_TRUE(d.complet) << c.données.toStdString();
        ASSERT_TRUE(d.site);
        const double haut0 = d.géométrie.CentreY - 1.25 * d.géométrie.Rayon;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(d.étiquettes[i].texte, c.textes[i]);
            EXPECT_EQ(d.étiquettes[i].gauche, 10);
            EXPECT_DOUBLE_EQ(d.étiquettes[i].haut, haut0 + i * (13 + 5));
        }
    }
}

// Sans position, le diagramme de la latitude 45° : sans commune, « aucun site choisi » ;
// avec la commune que montre la feuille mais sans ses coordonnées (un dessin ancien laisse
// la longitude et la latitude vides : jamais lues 0°, l'équateur), les étiquettes disent
// que ses coordonnées manquent et que la latitude est supposée. Le titre reste le titre
// court du diagramme, qui se lit entier dans sa barre.
TEST(DiagrammeSolaire, SansSiteLaLatitude45)
{
    const QString titre = QStringLiteral("Diagramme solaire, projection stéréographique");
    const struct {
        QString données, commune, commune0, altitude1;
    } cas[] = {
        {QString(), QString(), QStringLiteral("Aucun site choisi"), QStringLiteral("Altitude : inconnue")},
        {QStringLiteral("Lyon;x;4.85"), QString(), QStringLiteral("Aucun site choisi"),
         QStringLiteral("Altitude : inconnue")},
        {QString(), QStringLiteral("Brest"), QStringLiteral("Brest : coordonnées manquantes"),
         QStringLiteral("Altitude : 152 m")},
        {QStringLiteral("Brest;29200;;"), QStringLiteral("Brest"), QStringLiteral("Brest : coordonnées manquantes"),
         QStringLiteral("Altitude : 152 m")},
        {QStringLiteral("Brest;29200;-4.48628; "), QStringLiteral("Brest "),
         QStringLiteral("Brest : coordonnées manquantes"), QStringLiteral("Altitude : 152 m")},
    };
    MesureFixe mesure;
    const DiagrammeSolaire à45 = Dessine(Entrées(Site45), mesure);
    for (const auto& c : cas) {
        SCOPED_TRACE(c.données.toStdString() + " | " + c.commune.toStdString());
        EntréesDiagramme e = Entrées(c.données);
        e.communeSite = c.commune;
        const DiagrammeSolaire sans = Dessine(e, mesure);
        EXPECT_FALSE(sans.site);
        ASSERT_TRUE(sans.complet);
        EXPECT_EQ(sans.titre, titre);
        EXPECT_EQ(sans.étiquettes[0].texte, c.commune0);
        EXPECT_EQ(sans.étiquettes[1].texte, c.altitude1);
        EXPECT_EQ(sans.étiquettes[2].texte, QStringLiteral("Latitude supposée : 45° N"));
        EXPECT_EQ(sans.étiquettes[3].texte, QStringLiteral("Longitude : inconnue"));
        // Le même tracé qu'un site à 45°.
        EXPECT_EQ(TraitsDeCouleur(sans.affichage, Couleur(0xFFFF80)), TraitsDeCouleur(à45.affichage, Couleur(0xFFFF80)));
    }
}

TEST(DiagrammeSolaire, AucunMoisCoché)
{
    MesureFixe mesure;
    EntréesDiagramme e = Entrées(Site45, false);
    e.masquesOrientés[0] = "20";
    e.masquesOrientés[1] = "20";
    const DiagrammeSolaire d = Dessine(e, mesure);
    ASSERT_TRUE(d.complet);
    EXPECT_EQ(d.AngleDébutMin, 0);
    EXPECT_EQ(DeGenre<CercleAffiché>(d.affichage).size(), 9);
    EXPECT_EQ(DeGenre<PolygoneAffiché>(d.affichage).size(), 2) << "le masque et la pointe du Nord";
    EXPECT_EQ(DeGenre<TexteAffiché>(d.affichage).size(), 16) << "seulement la rose";
    for (const TraitAffiché& t : DeGenre<TraitAffiché>(d.affichage))
        EXPECT_EQ(t.bout, BoutTrait::Plat) << "aucune course ni ligne des heures";
    EXPECT_EQ(d.étiquettes[0].texte, QStringLiteral("Essai"));
}

TEST(DiagrammeSolaire, OrdreDuTracé)
{
    MesureFixe mesure;
    EntréesDiagramme e = Entrées(Site45);
    e.masquesOrientés[10] = "30";
    e.masquesOrientés[11] = "30";
    const DiagrammeSolaire d = Dessine(e, mesure);
    // Masques, cercles, rose (trait du Nord en premier), courses, lignes des heures.
    ASSERT_TRUE(std::holds_alternative<PolygoneAffiché>(d.affichage[0]));
    EXPECT_EQ(std::get<PolygoneAffiché>(d.affichage[0]).remplissage, RVB(211, 211, 211));
    for (int i = 1; i <= 9; ++i)
        EXPECT_TRUE(std::holds_alternative<CercleAffiché>(d.affichage[i])) << i;
    EXPECT_EQ(std::get<TraitAffiché>(d.affichage[10]).épaisseur, 2);
    int premierJanvier = -1;
    for (int i = 0; i < d.affichage.size() && premierJanvier < 0; ++i)
        if (const auto* t = std::get_if<TraitAffiché>(&d.affichage[i]); t && t->couleur == Couleur(0x000040))
            premierJanvier = i;
    const int dernierTexteRose = 10 + 8 + 1 + 16; // 8 diamètres, la pointe, 16 libellés
    EXPECT_EQ(premierJanvier, dernierTexteRose);
    EXPECT_TRUE(std::holds_alternative<TexteAffiché>(d.affichage.last()));
}

TEST(DiagrammeSolaire, OrientationTourneToutEnsemble)
{
    MesureFixe mesure;
    Grille feuille(73, 2, 1, 1);
    MasquesLointains::RemplitParDéfaut(feuille, "20\r\n20\r\n");
    EntréesDiagramme e = Entrées(Site45);
    e.orientation = 50;
    e.masquesOrientés = MasquesLointains::Tourne(feuille, e.orientation);
    const DiagrammeSolaire d = Dessine(e, mesure);
    const QList<PolygoneAffiché> masques = DeGenre<PolygoneAffiché>(d.affichage);
    ASSERT_GE(masques.size(), 1);
    // Le secteur du Nord (directions 1 et 2 de la feuille) passe de 90°–85° à 95°–90° à
    // l'écran : 5° plus loin dans le sens inverse des aiguilles d'une montre.
    const PointDessin o = masques[0].sommets[0];
    const double angle = Deg(std::atan2(-(o.y - d.géométrie.CentreY), o.x - d.géométrie.CentreX));
    EXPECT_NEAR(angle, 95, 1e-6);
    // Le Sud des courses est tourné de même : midi de juin à 5° à droite du bas.
    const PointDessin midi = TraitsDeCouleur(d.affichage, Couleur(0xFFFF80))[14].fin;
    EXPECT_NEAR(Deg(std::atan2(midi.x - d.géométrie.CentreX, midi.y - d.géométrie.CentreY)), 5, 1e-6);
}

TEST(DiagrammeSolaire, AuDelàDuCerclePolaire)
{
    MesureFixe mesure;
    const DiagrammeSolaire d = Dessine(Entrées(QStringLiteral("Nord;x;20;80")), mesure);
    // Janvier n'a pas de lever à 80° : le tracé s'arrête avant lui.
    EXPECT_FALSE(d.complet);
    EXPECT_TRUE(d.titre.isEmpty());
    EXPECT_EQ(DeGenre<CercleAffiché>(d.affichage).size(), 9);
    EXPECT_TRUE(TraitsDeCouleur(d.affichage, Couleur(0x000040)).isEmpty());

    // Avril se lève à 80° ; novembre non : avril reste tracé, le tracé s'arrête à novembre.
    EntréesDiagramme e = Entrées(QStringLiteral("Nord;x;20;80"), false);
    e.moisCochés[3] = true;
    e.moisCochés[10] = true;
    const DiagrammeSolaire partiel = Dessine(e, mesure);
    EXPECT_FALSE(partiel.complet);
    EXPECT_FALSE(TraitsDeCouleur(partiel.affichage, Couleur(0x008000)).isEmpty());
    EXPECT_TRUE(TraitsDeCouleur(partiel.affichage, Couleurs::Bleu).isEmpty()) << "pas de ligne des heures";
}

TEST(DiagrammeSolaire, ImageTropPetite)
{
    MesureFixe mesure;
    EntréesDiagramme e = Entrées(Site45);
    e.largeurImage = 160;
    const DiagrammeSolaire d = Dessine(e, mesure);
    EXPECT_TRUE(d.affichage.isEmpty());
    EXPECT_FALSE(d.complet);
}

} // namespace essai_diagramme_solaire
