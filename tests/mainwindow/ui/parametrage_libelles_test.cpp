// La fenêtre du paramétrage ouverte par le bouton « Paramétrage » de la vraie fenêtre
// principale, sur les réglages livrés : la ligne de l'étanchéité à l'air s'écrit
// « Étanchéité à l'air des locaux », entière. Ce libellé n'est que montré : le fichier
// « ParamétrageDépers.txt » garde le code de l'étanchéité et le dessin enregistré son mot,
// comme avant, et le fichier livré se lit toujours (son code 1 montré « Moyenne »).

#include "fenetre_canevas_essai.h"
#include "mene_dialogues.h"
#include "murs_exterieurs_essai.h"

#include "commun/textes_coupes.h"
#include "core/grille.h"
#include "core/ui/vue_grille.h"
#include "mainwindow/fichiers_reglages.h"
#include "mainwindow/ui/frm_parametrage.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace essai_parametrage_libelles {

TEST(ParametrageLibelles, EtancheiteAccentueeMontreeSeulement)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    const int ligne = 8;
    bool menée = false;
    dialogues.autre = [&](QWidget& modale) {
        auto* fenêtre = qobject_cast<Frm_Parametrage*>(&modale);
        if (!fenêtre)
            return false;
        menée = true;
        VueGrille* défauts = fenêtre->grilleDéfauts();
        const Grille& g = *défauts->grille();
        // Ce que la ligne montre : le libellé accentué et le mot du code livré.
        EXPECT_EQ(g.texte(ligne, 0), QStringLiteral("Étanchéité à l'air des locaux "));
        EXPECT_EQ(g.texte(ligne, 1), QStringLiteral("Moyenne"));
        EXPECT_FALSE(défauts->rectangleCellule(ligne, 0).isEmpty());
        for (const TexteCoupé& coupé : TextesCoupés(fenêtre))
            EXPECT_FALSE(coupé.texte.contains(QStringLiteral("tanchéité"))) << TexteTexteCoupé(coupé).toStdString();
        // Un clic sur le mot passe au suivant ; « Valider » enregistre.
        QTest::mouseClick(défauts, Qt::LeftButton, Qt::NoModifier, défauts->rectangleCellule(ligne, 1).center());
        EXPECT_EQ(g.texte(ligne, 1), QStringLiteral("Bonne"));
        QTest::mouseClick(fenêtre->boutonValider(), Qt::LeftButton);
        return true;
    };
    auto* paramétrage = f.fenêtre.findChild<QPushButton*>(QStringLiteral("Command3"));
    ASSERT_TRUE(paramétrage && paramétrage->isVisible());
    QTest::mouseClick(paramétrage, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(menée);
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();

    // Le fichier des réglages garde le code, jamais le libellé.
    const auto valeurs = LitTextesFichier(FichiersRéglages::ParamétrageDépers);
    ASSERT_TRUE(valeurs);
    ASSERT_GE(valeurs->size(), ligne);
    EXPECT_EQ(valeurs->at(ligne - 1), QStringLiteral("2"));
    EXPECT_EQ(f.étude.paramétrage.défauts.DéfautEtanchéité, QStringLiteral("2"));
    const QByteArray réglages = f.dossier.lit(QStringLiteral("ParamétrageDépers.txt"));
    EXPECT_FALSE(réglages.contains("tanch")) << réglages.toStdString();

    // Le dessin de la maison, enregistré : il garde les valeurs par défaut, pas leurs
    // libellés.
    dialogues.autre = {};
    TraceLesMursExtérieurs(f, dialogues);
    const QString dessin = f.dossier.chemin(QStringLiteral("Paramétrage.vec"));
    f.fichier.dialogues.prévoit(dessin);
    QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::EnregistrerSous), Qt::LeftButton);
    QApplication::processEvents();
    QFile fichier(dessin);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly)) << f.messages.textes().join(u'\n').toStdString();
    const QByteArray octets = fichier.readAll();
    // La ligne de l'étanchéité y est son mot, comme avant ; son libellé n'y est pas.
    EXPECT_FALSE(octets.contains("tanch"));
    EXPECT_TRUE(octets.contains("\"Bonne\""));
    EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
}

} // namespace essai_parametrage_libelles
