// Coupe de la paroi sur l'enregistreur : bandes, grille des températures, courbes sèche
// et de rosée, avertissements, couleurs des couches dans la feuille U.

#include "core/contraste.h"
#include "condensation/dessin_paroi.h"
#include "condensation/feuille_essai.h"
#include "core/enregistreur_dessin.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Genre = OpérationDessin::Genre;

ParoiCondensation Paroi(const QList<CoucheEssai>& couches, const QString& Rse = QStringLiteral("0.04"),
                        const QString& Rsi = QStringLiteral("0.13"))
{
    ParoiCondensation p;
    p.résistanceSortie = Rse;
    p.résistanceEntrée = Rsi;
    for (const CoucheEssai& c : couches)
        p.couches.append({-1, c.désignation, c.épaisseur, c.résistance, c.matériau});
    return p;
}

// Ambiances cohérentes : les pressions de vapeur se déduisent des températures et des
// humidités, comme la fenêtre les calcule.
AmbiancesCondensation Ambiances(double Ta, double Hri, double Te, double Hre)
{
    const auto pression = [](double T, double HR) {
        return QString::number(HR * Psat(T) / 100, 'f', 1);
    };
    return {QString::number(Ta), QString::number(Hri), pression(Ta, Hri),
            QString::number(Te), QString::number(Hre), pression(Te, Hre)};
}

AmbiancesCondensation Hiver()
{
    return {QStringLiteral("20"), QStringLiteral("50"), QStringLiteral("1171.7"),
            QStringLiteral("0"),  QStringLiteral("80"), QStringLiteral("487.2")};
}

struct Rendu {
    EnregistreurDessin zone{7700, 5000};
    AirHumide air;
    DessinParoi dessin;

    Rendu() { air.fixeAltitude(0); }
    void dessine(const ParoiCondensation& p, const ProfilParoi& profil, const AmbiancesCondensation& a = Hiver())
    {
        dessin = DessineParoi(zone, p, profil, a, air);
    }
    QList<OpérationDessin> lignes(Couleur c) const
    {
        QList<OpérationDessin> r;
        for (const OpérationDessin& o : zone.opérations(Genre::Ligne))
            if (o.couleur == c)
                r.append(o);
        return r;
    }
    QStringList textes() const
    {
        QStringList r;
        for (const OpérationDessin& o : zone.opérations(Genre::Texte))
            r.append(o.texte);
        return r;
    }
    // Les segments d'une courbe, sans les traits de la légende (hors de la coupe, à gauche).
    QList<OpérationDessin> courbe(Couleur c) const
    {
        QList<OpérationDessin> r;
        for (const OpérationDessin& o : lignes(c))
            if (o.points[0].x >= dessin.x0 - 10 - 1e-9)
                r.append(o);
        return r;
    }
};

TEST(DessinParoi, ÉchelleVerticale)
{
    struct Cas {
        double Th, Tb;
        int H;
        double D;
    };
    for (const Cas& c : {Cas{20, -7.7, 37, 26}, Cas{20, 0, 30, 25}, Cas{20.5, -3.01, 33, 26.5}})
    {
        const ÉchelleVerticale e = ÉchelleDesTempératures(c.Th, c.Tb);
        EXPECT_EQ(e.H, c.H) << c.Th << " " << c.Tb;
        EXPECT_DOUBLE_EQ(e.D, c.D) << c.Th << " " << c.Tb;
    }
}

TEST(DessinParoi, ExempleDeLaParoiDeDeuxCouches)
{
    const ParoiCondensation p = Paroi(CouchesExemple());
    const auto profil = CalculeProfil(p, 20, 0);
    ASSERT_TRUE(profil);
    Rendu r;
    r.dessine(p, *profil);
    ASSERT_TRUE(r.dessin.dessiné);
    EXPECT_DOUBLE_EQ(r.dessin.x0, 57);
    EXPECT_DOUBLE_EQ(r.dessin.xe, 87);
    EXPECT_EQ(r.zone.opérations().first().genre, Genre::Efface);

    // Bandes : le béton (intérieur, 2e couche depuis le haut) puis l'isolant.
    const auto boîtes = r.zone.opérations(Genre::Boîte);
    ASSERT_EQ(boîtes.size(), 2);
    EXPECT_EQ(boîtes[0].couleur, RVB(161, 255, 14));
    EXPECT_EQ(boîtes[0].points[0], (PointDessin{57, 0}));
    EXPECT_EQ(boîtes[0].points[1], (PointDessin{77, double(r.dessin.H)}));
    EXPECT_TRUE(boîtes[0].plein);
    EXPECT_EQ(boîtes[1].couleur, RVB(255, 201, 14));
    EXPECT_EQ(boîtes[1].points[1].x, 87);

    // Courbe sèche : l'air intérieur, la face intérieure, deux interfaces, l'air extérieur.
    const auto sèche = r.courbe(CouleursCondensation::Sèche);
    ASSERT_EQ(sèche.size(), 6);
    const double D = r.dessin.D;
    EXPECT_EQ(sèche[0].points[0], (PointDessin{47, D - 20}));
    EXPECT_EQ(sèche[1].points[1], (PointDessin{57, D - double(profil->TempératuresInterfaces[1])}));
    EXPECT_EQ(sèche[2].points[1], (PointDessin{77, D - double(profil->TempératuresInterfaces[2])}));
    EXPECT_EQ(sèche[3].points[1], (PointDessin{87, D - double(profil->TempératuresInterfaces[3])}));
    EXPECT_EQ(sèche[5].points[1], (PointDessin{98, D - 0}));
    for (const auto& o : sèche)
        EXPECT_EQ(o.épaisseur, 2);

    // Courbe de rosée : la vapeur passe le béton (sd 16) et l'isolant ouvert (sd 0,1)
    // sans saturer ; elle finit un cran plus loin que la courbe sèche.
    const auto rosée = r.courbe(CouleursCondensation::Rosée);
    ASSERT_EQ(rosée.size(), 7);
    EXPECT_NEAR(rosée[0].points[0].y, D - 9.30, 1e-6);
    EXPECT_EQ(rosée.last().points[1].x, 99);
    EXPECT_EQ(r.dessin.avertissement, AvertissementCondensation::Aucun);
    EXPECT_TRUE(r.dessin.courbeRosée);
    // L'état de l'air garde la dernière évaluation, celle de l'air extérieur.
    EXPECT_NEAR(r.air.HumiditéCourante, 80, 0.05);
}

TEST(DessinParoi, GrilleEtLibellesDesTemperatures)
{
    const ParoiCondensation p = Paroi(CouchesExemple());
    const auto profil = CalculeProfil(p, 20, -7.7);
    ASSERT_TRUE(profil);
    // Air extérieur sursaturé : son point de rosée reste au-dessus de Te, qui fait le bas.
    AmbiancesCondensation a = Hiver();
    a.Te = QStringLiteral("-7.7");
    a.Hre = QStringLiteral("150");
    Rendu r;
    r.dessine(p, *profil, a);
    EXPECT_EQ(r.dessin.H, 37);
    EXPECT_DOUBLE_EQ(r.dessin.D, 26);
    // La coupe finit au bas de la zone ; au-dessus d'elle, la bande de l'avertissement.
    EXPECT_DOUBLE_EQ(r.zone.échelleHaut() + r.zone.échelleHauteur(), 37);
    EXPECT_LT(r.zone.échelleHaut(), 0);

    const auto grille = r.lignes(CouleursCondensation::Graduation);
    ASSERT_EQ(grille.size(), 38);
    QList<double> fortes;
    for (int y = 0; y <= 37; ++y) {
        const OpérationDessin& o = grille[y];
        EXPECT_EQ(o.points[0].y, y);
        if (o.épaisseur == 2) {
            fortes.append(y);
            EXPECT_EQ(o.points[0].x, 57 - 12);
            EXPECT_EQ(o.points[1].x, 87 + 2);
        } else {
            EXPECT_EQ(o.points[0].x, 57 - 5);
            EXPECT_EQ(o.points[1].x, 87 + 1);
        }
    }
    EXPECT_EQ(fortes, (QList<double>{6, 16, 26, 36}));
    QList<OpérationDessin> textes;
    for (const OpérationDessin& o : r.zone.opérations(Genre::Texte))
        if (o.texte.endsWith(QStringLiteral("°C")))
            textes.append(o);
    ASSERT_EQ(textes.size(), 4);
    const QStringList attendus{QStringLiteral("20°C"), QStringLiteral("10°C"), QStringLiteral("0°C"),
                               QStringLiteral("-10°C")};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(textes[i].texte, attendus[i]);
        EXPECT_EQ(textes[i].points[0].x, 57 - 20);
        EXPECT_NEAR(textes[i].points[0].y, fortes[i] - 0.19805 * std::pow(1.0405, 37), 1e-9);
        EXPECT_EQ(textes[i].police.nom, QStringLiteral("Arial"));
        // La teinte de la grille, assez sombre pour se lire sur le fond de la zone.
        const quint32 encre = CouleurRVB(textes[i].couleurAvant);
        EXPECT_GE(Contraste(encre, CouleurRVB(r.zone.couleurFond)), 4.5);
        EXPECT_GT(encre & 0xFF, (encre >> 16) & 0xFF) << "bleu plus que rouge";
    }
    EXPECT_DOUBLE_EQ(r.dessin.XMinGraduation, 45);
    EXPECT_DOUBLE_EQ(r.dessin.XMaxGraduation, 89);
}

TEST(DessinParoi, HautFractionnaireSansTraitFort)
{
    const ParoiCondensation p = Paroi(CouchesExemple());
    const auto profil = CalculeProfil(p, 20.5, 0);
    ASSERT_TRUE(profil);
    AmbiancesCondensation a = Hiver();
    a.Ta = QStringLiteral("20.5");
    Rendu r;
    r.dessine(p, *profil, a);
    for (const OpérationDessin& o : r.lignes(CouleursCondensation::Graduation))
        EXPECT_EQ(o.épaisseur, 1);
    EXPECT_TRUE(r.textes().isEmpty());
    // Les bornes de lecture suivent quand même la coupe dessinée.
    EXPECT_DOUBLE_EQ(r.dessin.XMinGraduation, 45);
    EXPECT_DOUBLE_EQ(r.dessin.XMaxGraduation, 89);
}

TEST(DessinParoi, HumiditeInterieureAuDelaDeCentLEchelleCommenceAuPointDeRosee)
{
    const ParoiCondensation p = Paroi(CouchesExemple());
    const auto profil = CalculeProfil(p, 20, 0);
    AmbiancesCondensation a = Hiver();
    a.Hri = QStringLiteral("130");
    Rendu r;
    r.dessine(p, *profil, a);
    AirHumide air;
    air.fixeAltitude(0);
    air.TeneurEau(20, 130);
    air.TRosée(20, air.TeneurCourante);
    EXPECT_GT(air.TempératureRosée, 20);
    air.TeneurEau(0, 80);
    air.TRosée(0, air.TeneurCourante);
    const double Tre = air.TempératureRosée;
    AirHumide intérieur;
    intérieur.fixeAltitude(0);
    intérieur.TeneurEau(20, 130);
    intérieur.TRosée(20, intérieur.TeneurCourante);
    const ÉchelleVerticale e = ÉchelleDesTempératures(intérieur.TempératureRosée, Tre);
    EXPECT_EQ(r.dessin.H, e.H);
    EXPECT_DOUBLE_EQ(r.dessin.D, e.D);
}

// Profil fait à la main : une couche, la face extérieure à une pression saturante de
// 1000 Pa, si bien que l'humidité relative y vaut 100 × Pve / 1000.
ProfilParoi ProfilUneCouche(float T1, float T2)
{
    ProfilParoi p;
    p.TempératuresInterfaces = {0, T1, T2, 0};
    p.PressionsSaturantesInterfaces = {0, float(Psat(T1)), 1000, 0};
    p.SdCouches = {0, 0, 2, 0};
    p.SdTotal = 2;
    p.Epaisseur = 0.2;
    p.couchesCalculées = 1;
    p.complet = true;
    return p;
}

TEST(DessinParoi, SeuilDeCondensationDansLaParoi)
{
    const ParoiCondensation p = Paroi({{QStringLiteral("Parpaing"), QStringLiteral("0.2"), QStringLiteral("0.2"),
                                        QStringLiteral("1£1£10£")}});
    struct Cas {
        const char* Pve;
        AvertissementCondensation attendu;
    };
    for (const Cas& c : {Cas{"999", AvertissementCondensation::Aucun}, Cas{"999.5", AvertissementCondensation::Paroi}}) {
        AmbiancesCondensation a = Hiver();
        a.Pvi = QStringLiteral("1500");
        a.Pve = QString::fromLatin1(c.Pve);
        Rendu r;
        r.dessine(p, ProfilUneCouche(19, 5), a);
        EXPECT_EQ(r.dessin.avertissement, c.attendu) << c.Pve;
        const QStringList textes = r.textes().filter(QStringLiteral("Risque"));
        if (c.attendu == AvertissementCondensation::Aucun) {
            EXPECT_TRUE(textes.isEmpty()) << c.Pve;
        } else {
            EXPECT_EQ(textes, QStringList{TexteCondensationParoi}) << c.Pve;
            const OpérationDessin t = r.zone.opérations(Genre::Texte).last();
            // Dans la bande au-dessus de la coupe, à la place que le dessin rend.
            const DessinParoi::Rectangle& place = r.dessin.placeAvertissement;
            EXPECT_EQ(t.points[0], (PointDessin{place.x, place.y}));
            EXPECT_GE(place.y, r.zone.échelleHaut());
            EXPECT_LE(place.y + place.hauteur, 0);
            // Dans le rouge de la courbe sèche, assombri juste assez pour se lire sur le fond.
            EXPECT_EQ(CouleurRVB(t.couleurAvant) & 0x00FFFFu, 0u);
            EXPECT_GE(Contraste(CouleurRVB(t.couleurAvant), CouleurRVB(r.zone.couleurFond)), ContrasteTexteMinimal);
            EXPECT_EQ(r.zone.couleurAvant, CouleursCondensation::Graduation);
        }
    }
}

TEST(DessinParoi, CondensationSurLaParoiPrimeEtLAvertissementDansLaParoiSeRepete)
{
    // Béton nu très froid : l'air intérieur humide sature sur la face intérieure et dans
    // la paroi ; seul l'avertissement de surface est écrit.
    const QList<CoucheEssai> béton{
        {QStringLiteral("Enduit"), QStringLiteral("0.01"), QStringLiteral("0.01"), QStringLiteral("1£1£1£")},
        {QStringLiteral("Béton"), QStringLiteral("0.20"), QStringLiteral("0.10"), QStringLiteral("1£1£1£")},
    };
    const ParoiCondensation p = Paroi(béton);
    const auto profil = CalculeProfil(p, 20, -15);
    ASSERT_TRUE(profil);
    Rendu r;
    r.dessine(p, *profil, Ambiances(20, 90, -15, 100));
    EXPECT_EQ(r.dessin.avertissement, AvertissementCondensation::Surface);
    EXPECT_EQ(r.textes().filter(QStringLiteral("Risque")), QStringList{TexteCondensationSurface});

    // Isolant à l'intérieur derrière deux couches fermées à la vapeur : la face intérieure
    // reste sèche, et chaque interface froide saturée réécrit l'avertissement dans la
    // paroi, au même endroit.
    const QList<CoucheEssai> fermée{
        {QStringLiteral("Bardage"), QStringLiteral("0.01"), QStringLiteral("0.01"), QStringLiteral("1£1£100£")},
        {QStringLiteral("Béton"), QStringLiteral("0.02"), QStringLiteral("0.01"), QStringLiteral("1£1£100£")},
        {QStringLiteral("Laine minérale"), QStringLiteral("0.10"), QStringLiteral("2.5"), QStringLiteral("1£1£1£")},
    };
    const ParoiCondensation q = Paroi(fermée);
    const auto profil2 = CalculeProfil(q, 20, -15);
    Rendu r2;
    r2.dessine(q, *profil2, Ambiances(20, 60, -15, 100));
    EXPECT_EQ(r2.dessin.avertissement, AvertissementCondensation::Paroi);
    const auto textes = r2.zone.opérations(Genre::Texte);
    QList<OpérationDessin> avertissements;
    for (const OpérationDessin& o : textes)
        if (o.texte.startsWith(QStringLiteral("Risque")))
            avertissements.append(o);
    ASSERT_EQ(avertissements.size(), 2);
    for (const OpérationDessin& o : avertissements) {
        EXPECT_EQ(o.texte, TexteCondensationParoi);
        EXPECT_EQ(o.points[0], (PointDessin{r2.dessin.placeAvertissement.x, r2.dessin.placeAvertissement.y}));
        EXPECT_LE(o.points[0].y + r2.dessin.placeAvertissement.hauteur, 0);
        EXPECT_EQ(o.police.hauteur, -20);
    }
}

TEST(DessinParoi, HuitCouchesDeuxBandesNoiresEtFeuilleColoree)
{
    QList<CoucheEssai> couches;
    for (int i = 0; i < 8; ++i)
        couches.append({QStringLiteral("Couche %1").arg(i + 1), QStringLiteral("0.02"), QStringLiteral("0.1"),
                        QStringLiteral("1£1£5£")});
    Grille g = FeuilleUVide();
    const int fin = PoseBloc(g, 3, QStringLiteral("0.04"), couches, QStringLiteral("0.13"));
    g.fixeCellule(8, 1);
    const ParoiCondensation p = ParoiDuBlocCourant(g, 8);
    const auto profil = CalculeProfil(p, 20, 0);
    Rendu r;
    r.dessine(p, *profil);
    const auto boîtes = r.zone.opérations(Genre::Boîte);
    ASSERT_EQ(boîtes.size(), 8);
    // De l'intérieur vers l'extérieur : deux noires, puis les six couleurs.
    EXPECT_EQ(boîtes[0].couleur, 0);
    EXPECT_EQ(boîtes[1].couleur, 0);
    const QList<Couleur> six{RVB(147, 77, 88), RVB(205, 109, 255), RVB(14, 139, 255),
                             RVB(14, 255, 241), RVB(161, 255, 14), RVB(255, 201, 14)};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(boîtes[2 + i].couleur, six[i]);

    const Couleur autre = g.format(fin + 1, 6).couleurFond;
    // La cellule courante de la feuille est celle de la personne : la couleur des couches ne
    // la déplace pas.
    g.fixeCellule(8, 7);
    ColoreCouchesFeuille(g, p);
    for (int l = 4; l <= 11; ++l)
        EXPECT_EQ(g.format(l, 6).couleurFond, CouleurCouche(l - 3)) << l;
    EXPECT_EQ(g.format(10, 6).couleurFond, 0);
    EXPECT_EQ(g.ligneCourante(), 8);
    EXPECT_EQ(g.colonneCourante(), 7);
    EXPECT_TRUE(g.redessin);
    EXPECT_EQ(g.format(fin + 1, 6).couleurFond, autre);

    // À la fermeture, les couches reprennent la couleur de saisie ; la ligne de type et
    // la ligne d'entrée gardent la leur.
    g.format(3, 6).couleurFond = 111;
    g.format(fin, 6).couleurFond = 222;
    g.fixeCellule(12, 9);
    RendCouleursSaisie(g, 3, fin, 16777215);
    for (int l = 4; l <= 11; ++l)
        EXPECT_EQ(g.format(l, 6).couleurFond, 16777215) << l;
    EXPECT_EQ(g.format(3, 6).couleurFond, 111);
    EXPECT_EQ(g.format(fin, 6).couleurFond, 222);
    EXPECT_EQ(g.ligneCourante(), 12);
    EXPECT_EQ(g.colonneCourante(), 9);
}

TEST(DessinParoi, UneSeuleCouche)
{
    const ParoiCondensation p = Paroi({{QStringLiteral("Béton"), QStringLiteral("0.16"), QStringLiteral("0.08"),
                                        QStringLiteral("2300£1000£80£")}});
    const auto profil = CalculeProfil(p, 20, 0);
    Rendu r;
    r.dessine(p, *profil);
    const auto boîtes = r.zone.opérations(Genre::Boîte);
    ASSERT_EQ(boîtes.size(), 1);
    EXPECT_EQ(boîtes[0].couleur, RVB(255, 201, 14));
    // Dans la paroi, un segment de chaque courbe, de x0 à xe.
    for (Couleur c : {CouleursCondensation::Sèche, CouleursCondensation::Rosée}) {
        int dedans = 0;
        for (const OpérationDessin& o : r.courbe(c))
            dedans += o.points[0].x == 64 && o.points[1].x == 80;
        EXPECT_EQ(dedans, 1);
    }
}

TEST(DessinParoi, SansDonneesDeVapeurPasDeCourbeDeRosee)
{
    const ParoiCondensation p = Paroi({{QStringLiteral("Parpaing"), QStringLiteral("0.20"), QStringLiteral("0.20"),
                                        QString()}});
    const auto profil = CalculeProfil(p, 20, 0);
    ASSERT_EQ(profil->SdTotal, 0);
    Rendu r;
    r.dessine(p, *profil);
    EXPECT_TRUE(r.dessin.dessiné);
    EXPECT_FALSE(r.dessin.courbeRosée);
    EXPECT_TRUE(r.courbe(CouleursCondensation::Rosée).isEmpty());
    EXPECT_EQ(r.courbe(CouleursCondensation::Sèche).size(), 5);
    EXPECT_EQ(r.zone.opérations(Genre::Boîte).size(), 1);
    EXPECT_EQ(r.lignes(CouleursCondensation::Graduation).size(), r.dessin.H + 1);
}

TEST(DessinParoi, CoucheInterieureSansEpaisseurZoneVide)
{
    for (const QList<CoucheEssai>& couches :
         {QList<CoucheEssai>{}, QList<CoucheEssai>{{QStringLiteral("Béton"), QStringLiteral("0.2"), QStringLiteral("0.1"),
                                                    QStringLiteral("1£1£80£")},
                                                   {QStringLiteral("Lame"), QString(), QStringLiteral("0.18"), QString()}},
          QList<CoucheEssai>{{QStringLiteral("Béton"), QStringLiteral("0"), QStringLiteral("0.1"), QString()}}}) {
        const ParoiCondensation p = Paroi(couches);
        const auto profil = CalculeProfil(p, 20, 0);
        ASSERT_TRUE(profil);
        Rendu r;
        r.dessine(p, *profil);
        EXPECT_FALSE(r.dessin.dessiné);
        ASSERT_EQ(r.zone.opérations().size(), 1);
        EXPECT_EQ(r.zone.opérations().first().genre, Genre::Efface);
    }
}

TEST(DessinParoi, ProfilInterrompuLesCourbesSArretentALaDerniereInterface)
{
    const QList<CoucheEssai> couches{
        {QStringLiteral("Enduit"), QStringLiteral("0.02"), QStringLiteral("0.02"), QStringLiteral("1800£1000£15£")},
        {QStringLiteral("Lame d'air"), QString(), QStringLiteral("0.18"), QString()},
        {QStringLiteral("Parpaing"), QStringLiteral("0.20"), QStringLiteral("0.20"), QStringLiteral("1000£1000£10£")},
    };
    const ParoiCondensation p = Paroi(couches);
    const auto profil = CalculeProfil(p, 20, 0);
    Rendu r;
    r.dessine(p, *profil);
    ASSERT_TRUE(r.dessin.dessiné);
    // La lame sans épaisseur n'a pas de bande.
    EXPECT_EQ(r.zone.opérations(Genre::Boîte).size(), 2);
    // Les courbes finissent sur la face extérieure du parpaing, sans chute à 0 °C pour les
    // interfaces non calculées.
    for (Couleur c : {CouleursCondensation::Sèche, CouleursCondensation::Rosée}) {
        const auto courbe = r.courbe(c);
        ASSERT_FALSE(courbe.isEmpty());
        EXPECT_DOUBLE_EQ(courbe.last().points[1].x, r.dessin.x0 + 20);
    }
    EXPECT_DOUBLE_EQ(r.courbe(CouleursCondensation::Sèche).last().points[1].y,
                     r.dessin.D - double(profil->TempératuresInterfaces[2]));
}

TEST(DessinParoi, ToutResteDansLaZone)
{
    // Une paroi très épaisse et un air extérieur plus chaud que l'intérieur.
    struct Cas {
        const char* épaisseur;
        double Ta, Te;
    };
    for (const Cas& c : {Cas{"0.30", 20, -15}, Cas{"1.50", 20, 0}, Cas{"0.30", 20, 40}}) {
        const ParoiCondensation p = Paroi({{QStringLiteral("Pierre"), QString::fromLatin1(c.épaisseur),
                                            QStringLiteral("0.8"), QStringLiteral("2500£1000£50£")}});
        const auto profil = CalculeProfil(p, c.Ta, c.Te);
        Rendu r;
        r.dessine(p, *profil, Ambiances(c.Ta, 50, c.Te, 80));
        const double gauche = r.zone.échelleGauche();
        const double droite = gauche + r.zone.échelleLargeur();
        EXPECT_DOUBLE_EQ(gauche + droite, 144) << "centrée sur 72";
        for (const OpérationDessin& o : r.zone.opérations()) {
            for (const PointDessin& pt : o.points) {
                EXPECT_GE(pt.x, gauche) << c.épaisseur;
                EXPECT_LE(pt.x, droite) << c.épaisseur;
                EXPECT_GE(pt.y, 0) << c.Te;
                EXPECT_LE(pt.y, r.dessin.H) << c.Te;
            }
        }
    }
}

} // namespace
