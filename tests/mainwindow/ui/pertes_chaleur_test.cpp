// De bout en bout sous la plate-forme hors écran : le programme démarré, le Séjour posé sur
// le plan avec ses murs, sa cloison, ses fenêtres et ses enregistrements ; le menu de la
// grille des propriétés ouvre la fenêtre des déperditions ; on y choisit la région, le
// département et la commune (Orléans, Loiret : −7 °C de base, −8 °C corrigée à 116 m) ; le
// Séjour, à 19 °C, garde l'écart de 27 °C de son calcul à la main : la feuille montre le
// total calculé à la main ; sa fermeture écrit « Dideveraviva.ini ».

#include "../dossier_essai.h"

#include "core/cp1252.h"
#include "core/fichiers.h"
#include "core/messages.h"
#include "core/ui/vue_grille.h"
#include "heatloss/brouillage_meteo.h"
#include "heatloss/plan_pertes.h"
#include "heatloss/ui/frm_deperditions.h"
#include "mainwindow/etude.h"
#include "mainwindow/ui/frm_principale.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace essai_pertes_chaleur {

using namespace DispositionPertes;

namespace {

void SansAccueil(const DossierEssai& dossier)
{
    QByteArray octets = dossier.lit(QStringLiteral("Dideveraviva.ini"));
    octets.chop(QByteArray("0\r\n").size());
    octets += "4\r\n";
    dossier.écritOctets(QStringLiteral("Dideveraviva.ini"), octets);
}

// Un clic sur la cellule (l, 5) de la feuille, puis le choix de la première entrée de la
// liste qui s'ouvre.
void ChoisitPremière(Frm_Deperditions& f, int ligne)
{
    VueGrille* vue = f.vueFeuille();
    vue->montreCellule(ligne, 5);
    QTest::mouseClick(vue, Qt::LeftButton, Qt::NoModifier, vue->rectangleCellule(ligne, 5).center());
    ASSERT_TRUE(f.liste()->isVisible()) << ligne;
    ASSERT_GE(f.liste()->count(), 1);
    emit f.liste()->activated(0);
}

} // namespace

TEST(PertesChaleurFenêtre, DuMenuAuTotal)
{
    DossierEssai dossier;
    SansAccueil(dossier);
    Etude étude;
    PlanPertes::MessagesSansCôtésOuverts messages; // le côté gauche du séjour, sans mur, est dit
    Frm_Principale fenêtre(étude, messages);
    fenêtre.démarre(QString());
    fenêtre.show();
    QApplication::processEvents();

    // Les données météo d'Orléans ; le Séjour et le recueil de ses parois.
    QString erreur;
    ASSERT_TRUE(EnregistreFichier(
        dossier.chemin(QStringLiteral("Météo/Centre-Val de Loire/Loiret/Orléans.met")),
        BrouilleMétéo(EnWindows1252(QStringLiteral("Orléans\t45234\t45000\t45\t47.90\t1.90\t116\tLoiret\t"
                                                   "Centre-Val de Loire\t116000\r\n"))),
        &erreur))
        << erreur.toStdString();
    const PlanPertes::Étude séjour;
    étude.plan = séjour.plan;
    étude.plan.ObjetPièce[4] = PlanPertes::EnregistrementSéjour(QStringLiteral("19"));
    étude.déperditions.RecueilParois() = séjour.déperditions.RecueilParois();
    étude.déperditions.parois = séjour.déperditions.parois;

    QAction* action = fenêtre.grillePropriétés()->findChild<QAction*>(QStringLiteral("ActionPertesChaleur"));
    ASSERT_NE(action, nullptr);
    QString total;
    int ouvertures = 0;
    QTimer::singleShot(0, [&] {
        auto* pertes = qobject_cast<Frm_Deperditions*>(QApplication::activeModalWidget());
        ASSERT_NE(pertes, nullptr);
        ++ouvertures;
        ChoisitPremière(*pertes, LigneRégion);
        ChoisitPremière(*pertes, LigneDépartement);
        ChoisitPremière(*pertes, LigneCommune);
        const Grille& f = *pertes->vueFeuille()->grille();
        EXPECT_EQ(f.texte(LigneCommune, 5), QStringLiteral("Orléans"));
        EXPECT_EQ(f.texte(LigneAltitude, 5), QStringLiteral("116"));
        EXPECT_EQ(f.texte(LigneTempératureExt, 5), QStringLiteral("-8"));
        // (Le côté gauche du Séjour, sans mur, a sa ligne.)
        total = f.texte(29, 7);
        EXPECT_EQ(f.texte(29, 5), QStringLiteral("Total (W)"));
        EXPECT_EQ(f.texte(LigneTitre, 0), QStringLiteral("Séjour, estimation des pertes de chaleur."));
        pertes->close();
    });
    action->trigger();
    EXPECT_EQ(ouvertures, 1);
    // 703 W de parois, 35 W de ponts thermiques, 477 W de ventilation (voir le plan d'essai).
    EXPECT_EQ(total, QStringLiteral("1\u00A0215"));
    EXPECT_TRUE(étude.plan.ObjetPièceDonnées[4].startsWith(QStringLiteral("1\u00A0215£")));
    EXPECT_TRUE(messages.montrés().isEmpty()) << messages.textes().join(u'\n').toStdString();

    // La fermeture a écrit le site de la feuille.
    const QString ini = QString::fromLatin1(dossier.lit(QStringLiteral("Dideveraviva.ini")));
    const QStringList lignes = ini.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lignes.size(), 51);
    EXPECT_EQ(lignes[4 * 10 + 5], QStringLiteral("\"-8\""));
    EXPECT_EQ(lignes[2 * 10 + 5], QStringLiteral("\"Orl\u00E9ans\""));
}

} // namespace essai_pertes_chaleur
