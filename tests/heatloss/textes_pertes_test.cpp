// Ce que la fin d'une désignation de ligne de perte dit de la ligne : à partir du U de son
// type, son Tau, la pièce vers laquelle elle perd, ou ce qui dit que sa perte n'est pas
// comptée. Une désignation trop longue pour sa place se coupe avant cette fin.

#include "heatloss/cloisons_chauffees.h"
#include "heatloss/lignes_perte.h"
#include "heatloss/moteur_deperditions.h"

#include <gtest/gtest.h>

namespace essai_textes_pertes {

const QString Porte = QStringLiteral("Porte-fenêtre 2 vantaux L 1.40 x H 2.15 m, PVC trois chambres, double vitrage "
                                     "4/16/4 argon faible émissivité, intercalaire métallique, (1.60 W/m².K)");
const QString Plancher = QStringLiteral("Plancher sur sous-sol non chauffé, PSE 80 mm en sous-face, dalle en béton 20 "
                                        "cm et chape, (0.39 W/m².K)");

TEST(TextesPertes, LaFinQuiDitLaLigne)
{
    const struct {
        const char* quoi;
        QString désignation, fin;
    } cas[] = {
        {"un mur de Tau 1", Porte, QStringLiteral(", (1.60 W/m².K)")},
        {"un plancher de Tau 0.60", TextesPertes::AvecTau(Plancher, 0.6), QStringLiteral(", (0.39 W/m².K), Tau 0.60")},
        {"une cloison de Tau 0 vers une pièce plus froide",
         TextesPertes::VersLaPièce(Porte, QStringLiteral("Séjour"), QStringLiteral("20")),
         QStringLiteral(", (1.60 W/m².K) vers la pièce « Séjour » à 20 °C")},
        {"une cloison d'un Tau vers une pièce",
         TextesPertes::AvecTauVersLaPièce(Porte, QStringLiteral("0.80"), QStringLiteral("Cellier"), QStringLiteral("12")),
         QStringLiteral(", (1.60 W/m².K), Tau 0.80, vers la pièce « Cellier » à 12 °C")},
        {"un plancher hors des listes", TextesPertes::LigneHorsDesListes(true, Plancher),
         QStringLiteral(", (0.39 W/m².K) » hors des listes du projet : perte non comptée")},
        {"une pièce en face sans température",
         TextesPertes::LigneVoisineSansTempérature(Porte, QStringLiteral("Séjour")),
         QStringLiteral(", (1.60 W/m².K) vers la pièce « Séjour », sans température : perte non comptée")},
        {"sans U : rien de gardé", TextesPertes::LigneCloisonSansPièceEnFace(5, QStringLiteral("4.00")), QString()},
        {"la ventilation", QStringLiteral("Ventilation simple flux : 30 m3/h, plus entrée d'air parasite"), QString()},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        EXPECT_EQ(c.désignation.right(TextesPertes::FinQuiDitLaLigne(c.désignation)), c.fin);
    }
    EXPECT_EQ(TextesPertes::FinQuiDitLaLigne(QString()), 0);
}

} // namespace essai_textes_pertes
