// La fenêtre du site de l'étude garde ce qu'on y tape et valide, comme les grilles : la
// température extérieure corrigée tapée puis laissée par Tab, un clic ailleurs, « Fermer »
// ou Entrée compte. Échap et la case de fermeture font la même chose : la fenêtre se ferme
// sans prendre ce qui est tapé sans être validé. Dans la vraie fenêtre principale, sur la
// maison de Grenoble (nombres_tapes_essai.h), la fenêtre du site ouverte par le menu de la
// grille des propriétés.
//
// La chambre (18 °C) perd L₀ à −11 °C de base ; chacune de ses lignes de perte est
// b × U × A × ΔT ou 0.34 × q × ΔT : à −15.5 °C, sa perte est L₀ × (18 + 15.5) / (18 + 11),
// au watt près (les lignes sont arrondies chacune).

#include "grille_proprietes_essai.h"
#include "nombres_tapes_essai.h"

#include "core/nombres.h"
#include "heatloss/etude_deperditions.h"
#include "heatloss/ui/frm_site_etude.h"

#include <QDialogButtonBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cmath>

namespace essai_site_saisie_gardee {

using namespace NombresTapés;

namespace {

double PerteDeLaChambre(Banc& b)
{
    b.f.clic(DansLaChambre.x(), DansLaChambre.y());
    QString perte = Propriété(b.f.étude, LignePertes);
    perte.remove(EspaceInsécable);
    return ValeurNumérique(perte);
}

enum class Sortie { Tab, ClicAilleurs, Fermer, CaseDeFermeture, Entrée, Échap };

TEST(SiteSaisieGardée, LaSaisieQuittéeDeToutesLesFaçonsSaufÉchapEtLaCase)
{
    double l0 = 0;
    {
        Banc b;
        l0 = PerteDeLaChambre(b);
        ASSERT_EQ(b.f.étude.déperditions.températureExtérieure().trimmed(), QStringLiteral("-11"));
        ASSERT_GT(l0, 500);
    }
    const double attendue = l0 * (18 + 15.5) / (18 + 11);
    const struct {
        const char* nom;
        Sortie sortie;
        bool gardée;
    } cas[] = {
        {"Tab", Sortie::Tab, true},
        {"clic dans la liste des régions", Sortie::ClicAilleurs, true},
        {"« Fermer »", Sortie::Fermer, true},
        {"case de fermeture", Sortie::CaseDeFermeture, false},
        {"Entrée", Sortie::Entrée, true},
        {"Échap", Sortie::Échap, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Banc b;
        QString montréeÀLaRéouverture;
        b.dialogues.site = [&](Frm_SiteEtude& s) {
            QLineEdit* boîte = s.boîteTempérature();
            Tape(boîte, QStringLiteral("-15,5"));
            switch (c.sortie) {
            case Sortie::Tab:
                QTest::keyClick(boîte, Qt::Key_Tab);
                break;
            case Sortie::ClicAilleurs:
                QTest::mouseClick(s.listeRégions(), Qt::LeftButton);
                QApplication::processEvents();
                if (QWidget* liste = QApplication::activePopupWidget())
                    liste->close();
                break;
            case Sortie::Fermer:
                break;
            case Sortie::CaseDeFermeture:
                break;
            case Sortie::Entrée:
                QTest::keyClick(boîte, Qt::Key_Return);
                break;
            case Sortie::Échap:
                QTest::keyClick(boîte, Qt::Key_Escape);
                break;
            }
            QApplication::processEvents();
            if (c.sortie == Sortie::Fermer) {
                QPushButton* fermer = nullptr;
                for (QPushButton* p : s.findChildren<QPushButton*>())
                    if (p->text() == QStringLiteral("Fermer"))
                        fermer = p;
                ASSERT_NE(fermer, nullptr);
                QTest::mouseClick(fermer, Qt::LeftButton);
            }
            if (s.isVisible())
                s.close();
        };
        b.f.menuDeLaGrille(QStringLiteral("ActionSiteEtude"));
        EXPECT_FALSE(b.dialogues.site == nullptr);
        EXPECT_TRUE(b.f.messages.textes().isEmpty()) << b.f.messages.textes().join(u'\n').toStdString();

        const QString gardée = c.gardée ? QStringLiteral("-15.5") : QStringLiteral("-11");
        EXPECT_EQ(b.f.étude.déperditions.températureExtérieure().trimmed(), gardée);
        // Rouverte, la fenêtre montre ce que l'étude garde.
        b.dialogues.site = [&](Frm_SiteEtude& s) {
            montréeÀLaRéouverture = s.boîteTempérature()->text();
            s.close();
        };
        b.f.menuDeLaGrille(QStringLiteral("ActionSiteEtude"));
        EXPECT_EQ(montréeÀLaRéouverture, gardée);
        // La chambre perd ce que donne la température gardée, dans la grille, et le dessin
        // enregistré garde la même température.
        EXPECT_NEAR(PerteDeLaChambre(b), c.gardée ? attendue : l0, 2.0);
        EXPECT_EQ(b.enregistréEtRelu()->déperditions.températureExtérieure().trimmed(), gardée);
    }
}

} // namespace

} // namespace essai_site_saisie_gardee
