// Une liste dont le texte se tape (éditable), menée au clavier (core/ui/liste_au_clavier.h) :
// sa boîte garde ce qu'on y tape, sans complétion ; fermée, les flèches et les pages
// l'ouvrent sans rien choisir et la molette n'y change rien ; ouverte, les lettres y
// cherchent, Entrée ou Tab choisissent, Échap la referme sans rien changer. Dans un
// dialogue hors écran, chaque touche allant au contrôle qui a le focus.

#include "core/ui/liste_au_clavier.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>

namespace essai_liste_au_clavier_editable {

namespace {

// Les types de pièce de la liste livrée.
const QStringList Noms = {QStringLiteral("Bureau"),        QStringLiteral("Buanderie"),
                          QStringLiteral("Cellier"),       QStringLiteral("Chambre"),
                          QStringLiteral("Salle à manger"), QStringLiteral("Salle de bains")};

// Une touche, ou un caractère, au contrôle qui a le focus.
void Frappe(Qt::Key touche, const QString& texte = {})
{
    QWidget* à = QApplication::focusWidget();
    ASSERT_NE(à, nullptr);
    QTest::sendKeyEvent(QTest::Press, à, touche, texte, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, à, touche, texte, Qt::NoModifier);
    QApplication::processEvents();
}

void Lettres(const QString& lettres)
{
    for (const QChar c : lettres)
        Frappe(Qt::Key_unknown, QString(c));
}

} // namespace

TEST(ListeAuClavierÉditable, LaBoîteGardeCeQuOnYTapeEtLesFlèchesOuvrent)
{
    QDialog fenêtre;
    auto* liste = new QComboBox(&fenêtre);
    liste->setEditable(true);
    liste->setInsertPolicy(QComboBox::NoInsert);
    liste->addItems(Noms);
    auto* suivante = new QLineEdit(&fenêtre);
    auto* mise = new QVBoxLayout(&fenêtre);
    mise->addWidget(liste);
    mise->addWidget(suivante);
    ListeAuClavier::Pose(*liste);
    QStringList choisies;
    QObject::connect(liste, &QComboBox::activated, [&](int i) { choisies << liste->itemText(i); });
    fenêtre.show();
    QApplication::setActiveWindow(&fenêtre);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenêtre));
    const auto prépare = [&](const QString& texte) {
        liste->hidePopup();
        liste->setCurrentIndex(liste->findText(texte));
        liste->setEditText(texte);
        liste->setFocus();
        QApplication::processEvents();
        choisies.clear();
    };

    const struct {
        const char* nom;
        std::function<void()> geste;
        QString texte;          // le texte de la boîte
        QStringList choisies;   // ce que `activated` a dit
        bool ouverte;
        QString montrée = {};   // l'entrée que la liste ouverte montre
    } cas[] = {
        {"Bas ouvre la liste sur son entrée, rien n'est choisi", [] { Frappe(Qt::Key_Down); }, QStringLiteral("Bureau"),
         {}, true, QStringLiteral("Bureau")},
        {"Haut, Page haut, Page bas de même",
         [&] {
             for (Qt::Key t : {Qt::Key_Up, Qt::Key_PageUp, Qt::Key_PageDown}) {
                 liste->hidePopup();
                 liste->setFocus();
                 Frappe(t);
                 EXPECT_TRUE(liste->view()->isVisible()) << t;
             }
         },
         QStringLiteral("Bureau"), {}, true, QStringLiteral("Bureau")},
        {"Bas, Bas, Échap : rien ne change",
         [] {
             Frappe(Qt::Key_Down);
             Frappe(Qt::Key_Down);
             Frappe(Qt::Key_Escape);
         },
         QStringLiteral("Bureau"), {}, false},
        {"« sal » tapé dans la boîte : gardé tel quel, sans complétion",
         [&] {
             liste->lineEdit()->selectAll();
             Lettres(QStringLiteral("sal"));
         },
         QStringLiteral("sal"), {}, false},
        {"« sal », Entrée : la boîte garde « sal »",
         [&] {
             liste->lineEdit()->selectAll();
             Lettres(QStringLiteral("sal"));
             Frappe(Qt::Key_Return);
         },
         QStringLiteral("sal"), {}, false},
        {"Début, « x » : tapé au début", [] {
             Frappe(Qt::Key_Home);
             Lettres(QStringLiteral("x"));
         },
         QStringLiteral("xBureau"), {}, false},
        {"Bas, « salle de », Entrée : « Salle de bains » choisie",
         [] {
             Frappe(Qt::Key_Down);
             Lettres(QStringLiteral("salle de"));
             Frappe(Qt::Key_Return);
         },
         QStringLiteral("Salle de bains"), {QStringLiteral("Salle de bains")}, false},
        {"Bas, « cel », Tab : « Cellier » choisi, le clavier passe",
         [] {
             Frappe(Qt::Key_Down);
             Lettres(QStringLiteral("cel"));
             Frappe(Qt::Key_Tab);
         },
         QStringLiteral("Cellier"), {QStringLiteral("Cellier")}, false},
        {"la molette sur la liste fermée",
         [&] {
             const QPointF centre = liste->rect().center();
             QWheelEvent molette(centre, liste->mapToGlobal(centre), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                                 Qt::NoScrollPhase, false);
             QApplication::sendEvent(liste, &molette);
         },
         QStringLiteral("Bureau"), {}, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        prépare(QStringLiteral("Bureau"));
        c.geste();
        EXPECT_EQ(liste->currentText(), c.texte);
        EXPECT_EQ(choisies, c.choisies);
        EXPECT_EQ(liste->view()->isVisible(), c.ouverte);
        if (c.ouverte) {
            EXPECT_EQ(liste->view()->currentIndex().data().toString(), c.montrée);
        }
    }
    EXPECT_EQ(liste->lineEdit()->completer(), nullptr);
}

} // namespace essai_liste_au_clavier_editable
