// De bout en bout sous la plate-forme hors écran : le programme démarré, le Séjour posé sur
// le plan avec ses murs, sa cloison, ses fenêtres et ses enregistrements, le site à −7 °C ;
// le menu de la grille des propriétés ouvre la fenêtre des déperditions, qui montre le
// total calculé à la main ; sa fermeture écrit « Dideveraviva.ini ».

#include "../dossier_essai.h"

#include "core/messages.h"
#include "core/ui/vue_grille.h"
#include "heatloss/plan_pertes.h"
#include "heatloss/ui/frm_deperditions.h"
#include "mainwindow/etude.h"
#include "mainwindow/ui/frm_principale.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

using namespace DispositionPertes;

namespace {

void SansAccueil(const DossierEssai& dossier)
{
    QByteArray octets = dossier.lit(QStringLiteral("Dideveraviva.ini"));
    octets.chop(QByteArray("0\r\n").size());
    octets += "4\r\n";
    dossier.écritOctets(QStringLiteral("Dideveraviva.ini"), octets);
}

} // namespace

TEST(PertesChaleurFenêtre, DuMenuAuTotal)
{
    DossierEssai dossier;
    SansAccueil(dossier);
    Etude étude;
    MessagesScriptés messages;
    Frm_Principale fenêtre(étude, messages);
    fenêtre.démarre(QString());
    fenêtre.show();
    QApplication::processEvents();

    // Le Séjour et le recueil de ses parois ; le site à −7 °C.
    const PlanPertes::Étude séjour;
    étude.plan = séjour.plan;
    étude.déperditions.RecueilParois() = séjour.déperditions.RecueilParois();
    étude.déperditions.parois = séjour.déperditions.parois;
    for (int c = 5; c <= 8; ++c)
        étude.déperditions.FeuilleDéperditions().fixeTexte(LigneTempératureExt, c, QStringLiteral("-7"));

    QAction* action = fenêtre.grillePropriétés()->findChild<QAction*>(QStringLiteral("ActionPertesChaleur"));
    ASSERT_NE(action, nullptr);
    QString total;
    int ouvertures = 0;
    QTimer::singleShot(0, [&] {
        auto* pertes = qobject_cast<Frm_Deperditions*>(QApplication::activeModalWidget());
        ASSERT_NE(pertes, nullptr);
        ++ouvertures;
        const Grille& f = *pertes->vueFeuille()->grille();
        total = f.texte(28, 7);
        EXPECT_EQ(f.texte(28, 5), QStringLiteral("Total (W)"));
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
    EXPECT_EQ(lignes[4 * 10 + 5], QStringLiteral("\"-7\""));
}
