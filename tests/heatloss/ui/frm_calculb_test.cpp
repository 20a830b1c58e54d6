/*
 * Drives the coefficient selector dialog with real mouse clicks on its grid and checks which
 * target callback receives the value. The first test builds the dialog directly and clicks row by
 * row, while the other two go through `ouvre`, which loads the table from the site folder. A
 * successful `ouvre` returns after the dialog closes, so the click has to be scheduled before the
 * call.
 */
#include "heatloss/ui/frm_calculb.h"

#include "core/drapeaux_traitement.h"
#include "core/grille.h"
#include "core/messages.h"
#include "core/ui/vue_grille.h"
#include "tests/heatloss/dossier_site.h"
#include "tests/heatloss/ui/dialogue_modal.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const Couleur Interface = 16247773;

// Un clic de souris sur la ligne `ligne` de la grille du sélecteur.
void clique(Frm_Calculb& f, int ligne)
{
    const QRect r = f.grille()->rectangleCellule(ligne, 0);
    // A fatal assertion leaves only this helper, so the calling test carries on after a failure
    // here.
    ASSERT_FALSE(r.isEmpty());
    QTest::mouseClick(f.grille(), Qt::LeftButton, {}, r.center());
}

TEST(SelecteurB, ClicSurLesLignes)
{
    // Grid rows match these indices: row 3 yields "0.95", the number that starts its text, and row
    // 4 lies past the last element.
    const QStringList éléments = {"Valeurs forfaitaires.", "1.00 Extérieur", "", "0.95 Locaux non accessibles"};
    struct Cas {
        OrigineCoefficientB origine;
        QString paroi, plancher, plafond;
    };
    const Cas cas[] = {
        {OrigineCoefficientB::Paroi, "0.95", "", ""},
        {OrigineCoefficientB::PiècePlancher, "", "0.95", ""},
        {OrigineCoefficientB::PiècePlafond, "", "", "0.95"},
        {OrigineCoefficientB::Aucune, "", "", ""},
    };
    for (const Cas& c : cas) {
        QString paroi, plancher, plafond;
        DrapeauxTraitement drapeaux;
        // The lambdas write to strings local to this iteration, so each case starts empty and an
        // unexpected call to another target shows up.
        CiblesCoefficientB cibles{[&](const QString& v) { paroi = v; }, [&](const QString& v) { plancher = v; },
                                  [&](const QString& v) { plafond = v; }};
        Frm_Calculb f(éléments, c.origine, cibles, drapeaux, Interface);
        f.show();
        QApplication::processEvents();
        EXPECT_EQ(f.windowTitle(),
                  QStringLiteral(" Vestrane : Coefficient de température réduite selon le local en contact."));
        EXPECT_EQ(f.aide()->text(), QStringLiteral("Cliquer sur le texte correspondant au cas rencontré."));
        EXPECT_TRUE(f.aide()->isReadOnly());
        // Un titre, une ligne vide, une ligne sans élément : rien, le sélecteur reste.
        for (int ligne : {0, 2, 4}) {
            clique(f, ligne);
            EXPECT_TRUE(f.isVisible()) << ligne;
        }
        clique(f, 3);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(f.result(), QDialog::Accepted);
        EXPECT_EQ(paroi, c.paroi);
        EXPECT_EQ(plancher, c.plancher);
        EXPECT_EQ(plafond, c.plafond);
        // Only the `Paroi` origin moves the state to 2; the room origins and `Aucune` leave it at
        // 0.
        EXPECT_EQ(drapeaux.EtatTraitement, c.origine == OrigineCoefficientB::Paroi ? 2 : 0);
    }
}

// La table livrée, plus longue que l'écran : la fenêtre tient dans l'écran et la grille
// défile jusqu'à sa dernière ligne.
TEST(SelecteurB, TableLivreeTientDansLEcran)
{
    DossierSite dossier;
    QByteArray table;
    ASSERT_TRUE(LitFichier(QStringLiteral(OMBRELIS_DATA "/Coefficients-b.txt"), &table));
    dossier.écritOctets(QStringLiteral("Coefficients-b.txt"), table);
    MessagesScriptés messages;
    DrapeauxTraitement drapeaux;
    QString plafond;
    CiblesCoefficientB cibles;
    cibles.plafond = [&](const QString& v) { plafond = v; };
    // Armed before `ouvre` because the timer has to fire inside the dialog's own event loop. It
    // polls every 10 ms, for about two seconds at most.
    QuandModal<Frm_Calculb>([](Frm_Calculb* f) {
        EXPECT_LE(f->frameGeometry().height(), QGuiApplication::primaryScreen()->availableGeometry().height());
        // Rows count from 0, so this is the second-to-last grid row, the one expected to give
        // 0.55.
        const int dernière = f->table().lignes() - 2;
        f->grille()->montreCellule(dernière, 0);
        clique(*f, dernière);
    });
    EXPECT_TRUE(Frm_Calculb::ouvre(OrigineCoefficientB::PiècePlafond, cibles, drapeaux, Interface, messages, nullptr));
    EXPECT_EQ(plafond, QStringLiteral("0.55"));
    EXPECT_TRUE(messages.montrés().isEmpty());
}

TEST(SelecteurB, TableAbsente)
{
    DossierSite dossier;
    MessagesScriptés messages;
    DrapeauxTraitement drapeaux;
    // Empty targets suffice since no choice is ever made, and no click is scheduled because no
    // dialog should open.
    EXPECT_FALSE(Frm_Calculb::ouvre(OrigineCoefficientB::Paroi, {}, drapeaux, Interface, messages, nullptr));
    ASSERT_EQ(messages.montrés().size(), 1);
    EXPECT_EQ(messages.montrés().at(0).texte,
              "Le fichier « " + dossier.chemin("Coefficients-b.txt") + " » est introuvable.");
    EXPECT_EQ(messages.montrés().at(0).icône, IcôneMessage::Critique);
    EXPECT_EQ(drapeaux.EtatTraitement, 0);
}

} // namespace
