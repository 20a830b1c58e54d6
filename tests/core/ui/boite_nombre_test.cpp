// La boîte de nombre dans une vraie fenêtre : ce qui se garde pendant la frappe, à la fin de
// la saisie (Entrée, Tab, un clic sur un bouton), après Échap, et la fenêtre qui ne se
// valide pas sur un nombre refusé.

#include "core/messages.h"
#include "core/ui/boite_nombre.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace essai_boite_nombre {

namespace {

// Une fenêtre à une boîte de température (0 à 30 °C), une autre boîte et « Valider », qui
// termine les saisies avant de se fermer ; la valeur gardée est `gardée`.
struct Fenêtre {
    MessagesScriptés messages;
    QDialog fenêtre;
    QLineEdit* température = new QLineEdit(&fenêtre);
    QLineEdit* autre = new QLineEdit(&fenêtre);
    QPushButton* valider = new QPushButton(QStringLiteral("Valider"), &fenêtre);
    QString gardée = QStringLiteral("20");
    QStringList frappes, validées;
    int validations = 0;
    BoîteNombre* boîte = nullptr;

    Fenêtre()
    {
        auto* mise = new QVBoxLayout(&fenêtre);
        mise->addWidget(température);
        mise->addWidget(autre);
        mise->addWidget(valider);
        boîte = new BoîteNombre(*température,
                                ChampNombre::Entre(QStringLiteral("Température (°C)"), QStringLiteral("une température"),
                                                   0, 30, QStringLiteral("°C")),
                                messages, QStringLiteral("Titre"));
        boîte->gardée = [this] { return gardée; };
        boîte->frappe = [this](const QString& t) {
            frappes << t;
            gardée = t;
        };
        boîte->validée = [this](const QString& t) {
            validées << t;
            gardée = t;
        };
        QObject::connect(valider, &QPushButton::clicked, [this] {
            if (BoîteNombre::TermineToutes(fenêtre))
                ++validations;
        });
        boîte->montre(gardée);
        fenêtre.show();
        QApplication::setActiveWindow(&fenêtre);
        QApplication::processEvents();
    }
    void tape(const QString& texte)
    {
        température->setFocus();
        température->selectAll();
        QTest::keyClick(température, Qt::Key_Delete);
        QTest::keyClicks(température, texte);
    }
};

const QString RefusAbc = QStringLiteral("« Température (°C) » : « abc » n'est pas un nombre.\n"
                                        "Le champ accepte une température de 0 à 30 °C ; la virgule ou le point "
                                        "marque les décimales.");

TEST(BoîteNombre, FrappeEtFinDeLaSaisie)
{
    {
        SCOPED_TRACE("19,5 puis Tab : gardé pendant la frappe, écrit avec le point à la fin");
        Fenêtre f;
        f.tape(QStringLiteral("19,5"));
        EXPECT_EQ(f.gardée, QStringLiteral("19.5"));
        EXPECT_EQ(f.température->text(), QStringLiteral("19,5")) << "le texte tapé n'est pas réécrit sous les doigts";
        f.boîte->montre(QStringLiteral("19.5"));
        EXPECT_EQ(f.température->text(), QStringLiteral("19,5"));
        QTest::keyClick(f.température, Qt::Key_Tab);
        EXPECT_EQ(f.température->text(), QStringLiteral("19.5"));
        EXPECT_EQ(f.validées, QStringList{QStringLiteral("19.5")});
        EXPECT_TRUE(f.messages.montrés().isEmpty());
    }
    {
        SCOPED_TRACE("abc puis Entrée : le message, la valeur d'avant reprise par la boîte et la fenêtre");
        Fenêtre f;
        f.tape(QStringLiteral("2abc"));
        EXPECT_EQ(f.gardée, QStringLiteral("2")) << "seul le début qui se lit compte";
        EXPECT_EQ(f.température->toolTip().left(24), RefusAbc.left(24)) << "la boîte dit déjà son refus";
        f.température->setText(QStringLiteral("abc"));
        QTest::keyClick(f.température, Qt::Key_Return);
        EXPECT_EQ(f.messages.textes(), QStringList{RefusAbc});
        EXPECT_EQ(f.température->text(), QStringLiteral("20"));
        EXPECT_EQ(f.gardée, QStringLiteral("20"));
        EXPECT_TRUE(f.validées.isEmpty());
    }
    {
        SCOPED_TRACE("Échap : la valeur d'avant, sans message");
        Fenêtre f;
        f.tape(QStringLiteral("25"));
        QTest::keyClick(f.température, Qt::Key_Escape);
        EXPECT_EQ(f.température->text(), QStringLiteral("20"));
        EXPECT_EQ(f.gardée, QStringLiteral("20"));
        EXPECT_TRUE(f.messages.montrés().isEmpty());
    }
    {
        SCOPED_TRACE("rien tapé : refusé, le champ n'a pas de sens vide");
        Fenêtre f;
        f.tape(QString());
        QTest::keyClick(f.température, Qt::Key_Tab);
        QApplication::processEvents();
        ASSERT_EQ(f.messages.montrés().size(), 1);
        EXPECT_TRUE(f.messages.textes().front().startsWith(QStringLiteral("« Température (°C) » : une valeur doit")));
        EXPECT_EQ(f.température->text(), QStringLiteral("20"));
    }
}

// Un nombre refusé, la boîte quittée par un clic sur « Valider » : le message se montre une
// fois le clic fini (le bouton n'est pas resté enfoncé) et la fenêtre ne s'est pas validée.
TEST(BoîteNombre, ClicSurValiderAprèsUnNombreRefusé)
{
    Fenêtre f;
    f.tape(QStringLiteral("99"));
    QTest::mouseClick(f.valider, Qt::LeftButton);
    EXPECT_EQ(f.validations, 0);
    QApplication::processEvents();
    ASSERT_EQ(f.messages.montrés().size(), 1);
    EXPECT_TRUE(f.messages.textes().front().startsWith(QStringLiteral("« Température (°C) » : 99 °C n'est pas une")));
    EXPECT_FALSE(f.valider->isDown());
    EXPECT_EQ(f.température->text(), QStringLiteral("20"));
    // Le message lu, « Valider » valide la valeur gardée.
    QTest::mouseClick(f.valider, Qt::LeftButton);
    EXPECT_EQ(f.validations, 1);
    EXPECT_EQ(f.messages.montrés().size(), 1);
}

// Un texte collé ou écrit dans la boîte autrement qu'à la frappe compte comme tapé quand la
// fenêtre termine ses saisies.
TEST(BoîteNombre, TexteÉcritSansFrappe)
{
    Fenêtre f;
    f.température->setText(QStringLiteral("18,5"));
    QTest::mouseClick(f.valider, Qt::LeftButton);
    EXPECT_EQ(f.validations, 1);
    EXPECT_EQ(f.gardée, QStringLiteral("18.5"));
    EXPECT_EQ(f.température->text(), QStringLiteral("18.5"));
}

} // namespace

} // namespace essai_boite_nombre
