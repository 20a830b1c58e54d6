// La feuille des propriétés d'une pièce dans la grille de la fenêtre principale.

#include "core/drapeaux_traitement.h"
#include "core/enregistrement_piece.h"
#include "core/nombres.h"
#include "core/parois_pieces.h"
#include "heatloss/plan_pertes.h"
#include "identification/proprietes_piece.h"

#include <gtest/gtest.h>

namespace essai_proprietes_piece {

using namespace PlanPertes;

namespace {

const QString Nbsp(QChar(0x00A0));

struct Feuille : Étude {
    QList<EnregistrementPlanchersIni> planchers;
    int recalculs = 0;

    Feuille()
    {
        const QStringList site = {"Bretagne", "Finistère", "Brest", "50", "-4.0"};
        for (int i = 0; i < 5; ++i)
            déperditions.FeuilleDéperditions().fixeTexte(2 + i, 6, site[i]);
        planchers = {{"Sol", "Niveau bas Dalle sur terre-plein", "Carrelage.txt", {}},
                     {"Sol", "Niveau bas Plancher bois", "Parquet.txt", {}},
                     {"Sol", "Niveau ht. Dalle béton", "Carrelage.txt", {}}};
        plan.ObjetPièce[4] = QStringLiteral("4-2-Arrière\u2013cuisine-0.15-19- - - - -0-0-0.80-1.00-5.00-1-2-    -");
        plan.ObjetPièceDonnées[4] = "1" + Nbsp + "215£Perméabilité à l'air : Moyenne£" + SimpleFlux30
                                    + "£Carrelage£51.92£20.00£39.33";
        plan.copieCourant(4);
    }
    void écrit() { ProprietesSurface(plan, 4, propriétés, déperditions.FeuilleDéperditions(), planchers, [this] { ++recalculs; }); }
    QList<QStringList> lignes() const
    {
        QList<QStringList> l;
        for (int r = 0; r < propriétés.lignes(); ++r) {
            if (propriétés.texte(r, 0).isEmpty() && propriétés.texte(r, 1).isEmpty() && r > 14)
                break;
            l.append({propriétés.texte(r, 0), propriétés.texte(r, 1)});
        }
        return l;
    }
};

} // namespace

// Une pièce posée sur des murs : toutes les lignes, dans l'ordre. Son type de plancher
// chauffant, que deux planchers de l'étude portent, se lit en entier sur deux lignes « Sol »
// que leur dossier distingue.
TEST(ProprietesPièce, PièceSurDesMurs)
{
    Feuille f;
    f.propriétés.fixeTexte(30, 1, QStringLiteral("ancien"));
    f.écrit();
    const QList<QStringList> attendu = {
        {"Propriétés :", ""},
        {"Nom", "Arrière-cuisine"},
        {"Périmètre (m)", "18.00"},
        {"Surface (m²)", "20.00"},
        {"Volume (m³)", "39.33"},
        {"Température (°C)", "19"},
        {"Dideveraviva (W)", "1" + Nbsp + "215"},
        {"Perméabilité", "Moyenne"},
        {"Ventilation (m³/h)", "51.92"},
        {"Sol", "Carrelage (Niveau bas Dalle sur terre-plein)"},
        {"Sol", "Carrelage (Niveau ht. Dalle béton)"},
        {"Pas grille (m)", "0.15"},
        {"", ""},
        {"Région : ", "Bretagne"},
        {"Département : ", "Finistère"},
        {"Commune : ", "Brest"},
        {"Altitude (m) : ", "50"},
        {"Temp ext.(°C) : ", "-4.0"},
    };
    EXPECT_EQ(f.lignes(), attendu);
    EXPECT_EQ(f.propriétés.texte(30, 1), QString()) << "la grille est vidée d'abord";
    EXPECT_EQ(f.plan.ObjetSélectionné, 4);
    EXPECT_EQ(f.plan.ObjetCouleur[4], Valeur(2330219));
    EXPECT_EQ(f.propriétés.format(5, 1).alignement, AlignementCellule::DroiteCentre);
    EXPECT_EQ(f.recalculs, 0);
}

// Une grande pièce (30 m × 24 m sur les mêmes murs) : la grille montre son volume de plus
// de 1000 m³ écrit comme le dialogue de la pièce et la feuille des déperditions le montrent et
// le gardent, non d'une seconde façon, milliers groupés.
TEST(ProprietesPièce, VolumeÉcritCommeLeDialogue)
{
    Feuille f;
    const QString pièce = f.plan.ObjetPièce[4], données = f.plan.ObjetPièceDonnées[4];
    const QString parois[] = {f.plan.ObjetParoi[1], f.plan.ObjetParoi[2], f.plan.ObjetParoi[3]};
    PoseLigne(f.plan, 1, QStringLiteral("Mur Extérieur"), {0, 0}, {3000, 0});
    PoseLigne(f.plan, 2, QStringLiteral("Cloison"), {3000, 0}, {3000, 2400});
    PoseLigne(f.plan, 3, QStringLiteral("Mur Extérieur"), {3000, 2400}, {0, 2400});
    for (int k = 1; k <= 3; ++k)
        f.plan.ObjetParoi[k] = parois[k - 1];
    PoseSurface(f.plan, 4, {{0, 0}, {3000, 0}, {3000, 2400}, {0, 2400}}, pièce, données);
    f.plan.copieCourant(4);
    f.écrit();
    const IndexParois index(f.plan);
    const RecueilIndexé recueil(f.déperditions.RecueilParois());
    const std::optional<ValeursPièce> v = ValeursPièceDuPlan(f.plan, 4, index, recueil, f.listes());
    ASSERT_TRUE(v);
    EXPECT_GT(ValeurSaisie(v->volume), 1000) << v->volume.toStdString();
    QString volume;
    for (const QStringList& l : f.lignes())
        if (l.value(0) == QStringLiteral("Volume (m³)"))
            volume = l.value(1);
    EXPECT_EQ(volume, v->volume);
}

// Une pièce sans mur : ni volume, ni perméabilité, ni ventilation ; la température en
// ligne 4. Une perte gardée de 1 W fait recalculer la pièce, hors d'un remplissage.
TEST(ProprietesPièce, PièceSansMurEtRecalcul)
{
    Feuille f;
    PoseSurface(f.plan, 4, {{1000, 1000}, {1400, 1000}, {1400, 1300}, {1000, 1300}}, f.plan.ObjetPièce[4],
                QStringLiteral("1£Perméabilité à l'air : Moyenne£x£Parquet£ £12.00£ "));
    f.plan.copieCourant(4);
    f.écrit();
    EXPECT_EQ(f.recalculs, 1);
    const QList<QStringList> début = f.lignes().mid(0, 8);
    const QList<QStringList> attendu = {
        {"Propriétés :", ""},   {"Nom", "Arrière-cuisine"},    {"Périmètre (m)", "14.00"},
        {"Surface (m²)", "12.00"}, {"Température (°C)", "19"}, {"Dideveraviva (W)", "1"},
        {"Sol", "Parquet"}, {"Pas grille (m)", "0.15"},
    };
    EXPECT_EQ(début, attendu);

    struct Cas {
        QString perte;
        qint16 remplissage;
        int recalculs;
    };
    const Cas cas[] = {{"1", 1, 0}, {"0", 0, 0}, {"2", 0, 0}, {"150", 0, 0}, {"1.5", 0, 1}};
    for (const Cas& c : cas) {
        Feuille g;
        g.plan.ObjetPièceDonnées[4] = c.perte + "£a : b£c£d£e£f£g";
        g.plan.drapeaux.RemplissageEnCours = c.remplissage;
        g.écrit();
        EXPECT_EQ(g.recalculs, c.recalculs) << c.perte.toStdString();
    }
}

// Un autre objet ne change rien ; une pièce sans données ne change que sa couleur.
TEST(ProprietesPièce, RienHorsDUnePièce)
{
    Feuille f;
    f.propriétés.fixeTexte(1, 1, QStringLiteral("gardé"));
    ProprietesSurface(f.plan, 1, f.propriétés, f.déperditions.FeuilleDéperditions(), f.planchers);
    ProprietesSurface(f.plan, 99, f.propriétés, f.déperditions.FeuilleDéperditions(), f.planchers);
    EXPECT_EQ(f.propriétés.texte(1, 1), QStringLiteral("gardé"));
    f.plan.ObjetPièceDonnées[4].clear();
    f.plan.ObjetCouleur[4] = Valeur(255);
    f.écrit();
    EXPECT_EQ(f.propriétés.texte(1, 1), QStringLiteral("gardé"));
    EXPECT_EQ(f.plan.ObjetCouleur[4], Valeur(2330219));
}

} // namespace essai_proprietes_piece
