// La bibliothèque des ponts thermiques, ouverte comme on l'ouvre sur la maison de Grenoble
// (le bouton droit sur la grille des ponts du dialogue de la cloison), fermée par Échap ou
// par sa case de fermeture (×) : les deux font la même chose, aucun pont n'est retenu. Une
// table en cours de modification qui a changé fait poser la question « Des changements ont
// été faits dans cette fenêtre. Les garder ? » : Non ferme sans l'enregistrer, Annuler la
// laisse ouverte et en modification, Oui l'enregistre comme « Enregistrer ». Sans
// changement, rien n'est demandé ; une case en cours de saisie n'est pas prise.

#include "fermeture_essai.h"
#include "maison_grenoble_essai.h"
#include "mene_dialogues.h"
#include "ponts_essai.h"

#include "openings/table_pont.h"
#include "openings/ui/frm_ponts_thermiques.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace essai_fermeture_ponts_thermiques {

namespace {

const QString Question = QStringLiteral("Des changements ont été faits dans cette fenêtre. Les garder ?");

void Modifie(Frm_PontsThermiques& p)
{
    QTest::mouseClick(p.bouton(1), Qt::LeftButton);
    EXPECT_EQ(p.bouton(1)->text(), u"Enregistrer");
}

void AjouteÀLaDescription(Frm_PontsThermiques& p, const QString& texte)
{
    auto* zone = p.findChild<QPlainTextEdit*>();
    ASSERT_NE(zone, nullptr);
    zone->setFocus();
    zone->moveCursor(QTextCursor::End);
    TapeÀLaSuite(zone, texte);
}

} // namespace

TEST(FermetureDesFenetres, BibliothequeDesPontsThermiques)
{
    using namespace MaisonDeGrenoble;
    FenêtreCanevasEssai f([](DossierEssai& d) { ÉcritLaFiche(d); }, Maison().dessin);
    MèneDialogues dialogues;
    const QByteArray livrée = f.dossier.lit(FichierPIMurITI);
    ASSERT_FALSE(livrée.isEmpty());
    const QString ajout = QStringLiteral(" Valeur à reprendre pour un plancher léger.");
    struct Cas {
        const char* nom;
        std::function<void(Frm_PontsThermiques&)> geste;
        Fermeture fermeture;
        QList<RéponseMessage> réponses;
        QStringList messages;
        // Quand la bibliothèque reste ouverte après la fermeture : ce qui la ferme ensuite.
        std::function<void(Frm_PontsThermiques&)> puis;
        bool descriptionEnregistrée;
    };
    const auto complèteLaDescription = [&](Frm_PontsThermiques& p) {
        MontreLaTablePIMurITI(p);
        Modifie(p);
        AjouteÀLaDescription(p, ajout);
    };
    const QList<Cas> cas = {
        {"une table montrée, Échap", MontreLaTablePIMurITI, Fermeture::Échap, {}, {}, {}, false},
        {"une table montrée, une donnée tapée sans Entrée, la case de fermeture",
         [](Frm_PontsThermiques& p) {
             MontreLaTablePIMurITI(p);
             Tape(p.donnée(0), QStringLiteral("25"));
         },
         Fermeture::Croix, {}, {}, {}, false},
        {"en modification sans changement, la case de fermeture",
         [](Frm_PontsThermiques& p) {
             MontreLaTablePIMurITI(p);
             Modifie(p);
         },
         Fermeture::Croix, {}, {}, {}, false},
        {"la description complétée, Échap, Non", complèteLaDescription, Fermeture::Échap, {RéponseMessage::Non},
         {Question}, {}, false},
        {"la description complétée, la case de fermeture, Annuler, puis Échap, Oui", complèteLaDescription,
         Fermeture::Croix, {RéponseMessage::Annuler, RéponseMessage::Oui}, {Question, Question},
         [](Frm_PontsThermiques& p) {
             // Annuler : la table reste en modification, ce qui y est tapé aussi.
             EXPECT_TRUE(p.enÉdition());
             QApplication::setActiveWindow(&p);
             Ferme(p, Fermeture::Échap);
         },
         true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        PrévoitLesRéponses(f.messages, c.réponses);
        const bool vue = MèneLesPontsDeLaCloison(f, dialogues, [&](Frm_PontsThermiques& p) {
            QApplication::setActiveWindow(&p);
            c.geste(p);
            QApplication::setActiveWindow(&p);
            Ferme(p, c.fermeture);
            if (c.puis) {
                EXPECT_TRUE(p.isVisible());
                c.puis(p);
            }
            EXPECT_FALSE(p.isVisible());
            EXPECT_TRUE(p.référenceRetenue().isEmpty());
            if (p.isVisible())
                p.hide();
        });
        EXPECT_TRUE(vue) << "la bibliothèque des ponts thermiques ne s'est pas ouverte";
        EXPECT_EQ(f.messages.textes(), c.messages);
        TablePont relue;
        ASSERT_TRUE(LitTablePont(f.dossier.chemin(FichierPIMurITI), relue));
        EXPECT_EQ(relue.description.endsWith(ajout), c.descriptionEnregistrée);
        if (!c.descriptionEnregistrée) {
            EXPECT_EQ(f.dossier.lit(FichierPIMurITI), livrée);
        }
    }
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'|').toStdString();
}

} // namespace essai_fermeture_ponts_thermiques
