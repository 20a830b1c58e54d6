#include "heatloss/ui/frm_distance_mer.h"

#include "commun/largeur_titre.h"
#include "core/messages.h"
#include "tests/heatloss/ui/dialogue_modal.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString Précisez = QStringLiteral("La distance doit être précisée !");

TEST(DistanceMer, Fenetre)
{
    MessagesScriptés messages;
    Frm_DistanceMer d(messages);
    EXPECT_EQ(d.windowTitle(), QStringLiteral(" Vestrane : Distance de la mer."));
    // 4740 × 1155 twips, élargi quand le libellé n'y tient pas dans la police d'ici : il
    // est alors lisible en entier, devant la boîte ; élargi aussi jusqu'à ce que la barre de
    // titre écrive le titre entier.
    EXPECT_EQ(d.height(), 77);
    EXPECT_GE(d.width(), 316);
    EXPECT_GE(d.width(), LargeurTitreVoulue(d));
    auto* libellé = d.findChild<QLabel*>(QStringLiteral("Label1"));
    EXPECT_GE(libellé->width(), libellé->fontMetrics().horizontalAdvance(libellé->text()));
    EXPECT_LE(libellé->geometry().right(), d.boîte()->x());
    EXPECT_LE(d.boîte()->geometry().right(), d.width());
    EXPECT_FALSE(d.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(d.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(d.boîte()->text().isEmpty());
    EXPECT_EQ(d.boutonOk()->text(), QStringLiteral("OK"));
    EXPECT_EQ(libellé->text(),
              QStringLiteral("Distance de la mer, à vol d'oiseau (km) : "));
}

// « OK » et Entrée : une boîte vide, ou de blancs seuls, est refusée par son message ; un
// texte qui n'est pas une distance, par le message qui nomme le champ ; le dialogue reste
// chaque fois. Une distance, virgule ou point décimal, le valide, écrite avec le point.
TEST(DistanceMer, ValidationParOkOuEntree)
{
    for (bool entrée : {false, true}) {
        SCOPED_TRACE(entrée ? "Entrée" : "OK");
        MessagesScriptés messages;
        Frm_DistanceMer d(messages);
        d.show();
        QApplication::processEvents();
        const auto valide = [&] {
            if (entrée)
                QTest::keyClick(d.boîte(), Qt::Key_Return);
            else
                d.boutonOk()->click();
        };
        valide();
        ASSERT_EQ(messages.montrés().size(), 1);
        EXPECT_EQ(messages.montrés().at(0).texte, Précisez);
        EXPECT_EQ(messages.montrés().at(0).icône, IcôneMessage::Critique);
        EXPECT_EQ(messages.montrés().at(0).titre, QStringLiteral("Vestrane"));
        EXPECT_TRUE(d.isVisible());
        QTest::keyClicks(d.boîte(), QStringLiteral(" "));
        valide();
        ASSERT_EQ(messages.montrés().size(), 2);
        EXPECT_EQ(messages.montrés().at(1).texte, Précisez);
        EXPECT_TRUE(d.isVisible());
        for (const QString& refusé : {QStringLiteral("abc"), QStringLiteral("-3")}) {
            d.boîte()->setText(refusé);
            messages.vide();
            valide();
            ASSERT_EQ(messages.montrés().size(), 1) << refusé.toStdString();
            EXPECT_TRUE(messages.montrés().at(0).texte.startsWith(
                QStringLiteral("« Distance de la mer, à vol d'oiseau (km) » : ")))
                << messages.montrés().at(0).texte.toStdString();
            EXPECT_TRUE(d.isVisible());
        }
        messages.vide();
        d.boîte()->setText(QStringLiteral("12,5"));
        valide();
        EXPECT_TRUE(messages.montrés().isEmpty());
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.distance(), QStringLiteral("12.5"));
    }
}

// La question posée : le texte validé ; fermé par la barre de titre ou par Échap, rien.
TEST(DistanceMer, Question)
{
    MessagesScriptés messages;
    QuandModal<Frm_DistanceMer>([](Frm_DistanceMer* d) {
        QTest::keyClicks(d->boîte(), QStringLiteral("12,5"));
        d->boutonOk()->click();
    });
    EXPECT_EQ(Frm_DistanceMer::demande(messages, nullptr), std::optional<QString>(QStringLiteral("12.5")));

    QuandModal<Frm_DistanceMer>([](Frm_DistanceMer* d) {
        QTest::keyClicks(d->boîte(), QStringLiteral("2"));
        d->close();
    });
    EXPECT_EQ(Frm_DistanceMer::demande(messages, nullptr), std::nullopt);

    QuandModal<Frm_DistanceMer>([](Frm_DistanceMer* d) { QTest::keyClick(d->boîte(), Qt::Key_Escape); });
    DemandeDistanceMerQt question(messages, nullptr);
    EXPECT_EQ(question.demande(), std::nullopt);
    EXPECT_TRUE(messages.montrés().isEmpty());
}

} // namespace
