// L'éditeur d'une cellule dans une vraie fenêtre : la valeur montrée pour être éditée est
// remplacée par une touche tapée, y compris quand le focus lui revient (après le message d'un
// refus) ; F2, les flèches et Début posent le curseur dans la valeur ; la frappe qui ouvre
// l'éditeur ne se remplace pas.

#include "core/ouverture_editeur.h"
#include "core/ui/editeur_en_place.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace essai_editeur_en_place {

namespace {

// The dialog is declared before the two line edits because members are built in order and the
// edits take it as parent. It also owns them: its destructor deletes both, so they need no delete
// here. The second edit only gives the focus somewhere else to go.
struct Fenêtre {
    QDialog fenêtre;
    QLineEdit* éditeur = new QLineEdit(&fenêtre);
    QLineEdit* autre = new QLineEdit(&fenêtre);

    Fenêtre()
    {
        auto* mise = new QVBoxLayout(&fenêtre);
        mise->addWidget(éditeur);
        mise->addWidget(autre);
        fenêtre.show();
        QApplication::setActiveWindow(&fenêtre);
        // Lets the show and activation events run first. A setFocus in a window that is not yet
        // active would leave QApplication::focusWidget() null, and tape sends its keys there.
        QApplication::processEvents();
    }

    // Keys go to whichever widget holds the focus at that moment, not to éditeur by name, so a
    // case also fails if the focus did not come back to the editor.
    void tape(const QString& texte)
    {
        for (const QChar c : texte)
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
    }
};

TEST(ÉditeurEnPlace, UneToucheRemplaceLaValeurMontréeEtLeCurseurSePoseAuBesoin)
{
    const struct {
        const char* cas;
        std::function<void(Fenêtre&)> ouvre;
        std::function<void(Fenêtre&)> geste;
        const char16_t* attendu;
    } cas[] = {
        {"une touche remplace la valeur", [](Fenêtre& f) { ÉditeurEnPlace::MontreValeur(*f.éditeur, QStringLiteral("20")); },
         [](Fenêtre& f) { f.tape(QStringLiteral("25")); }, u"25"},
        {"le retour arrière l'efface", [](Fenêtre& f) { ÉditeurEnPlace::MontreValeur(*f.éditeur, QStringLiteral("20")); },
         [](Fenêtre& f) { QTest::keyClick(f.éditeur, Qt::Key_Backspace); }, u""},
        {"F2 pose le curseur à sa fin", [](Fenêtre& f) { ÉditeurEnPlace::MontreValeur(*f.éditeur, QStringLiteral("20")); },
         [](Fenêtre& f) {
             // F2 drops the selection and leaves the cursor after 20, so typing 5 gives 205. With
             // the value still selected, the result would be 5.
             QTest::keyClick(f.éditeur, Qt::Key_F2);
             f.tape(QStringLiteral("5"));
         },
         u"205"},
        {"Début pose le curseur devant", [](Fenêtre& f) { ÉditeurEnPlace::MontreValeur(*f.éditeur, QStringLiteral("20")); },
         [](Fenêtre& f) {
             QTest::keyClick(f.éditeur, Qt::Key_Home);
             f.tape(QStringLiteral("1"));
         },
         u"120"},
        {"le focus revenu retrouve la valeur choisie",
         [](Fenêtre& f) { ÉditeurEnPlace::MontreValeur(*f.éditeur, QStringLiteral("20")); },
         [](Fenêtre& f) {
             f.autre->setFocus(Qt::TabFocusReason);
             // QLineEdit selects its text by itself when reached by Tab, but not for
             // OtherFocusReason. The selection that lets 25 replace 20 must therefore come from
             // the code under test.
             f.éditeur->setFocus(Qt::OtherFocusReason);
             f.tape(QStringLiteral("25"));
         },
         u"25"},
        {"la frappe qui ouvre l'éditeur reste", [](Fenêtre& f) { ÉditeurEnPlace::MontreCurseurÀLaFin(*f.éditeur, QStringLiteral("2")); },
         [](Fenêtre& f) { f.tape(QStringLiteral("5")); }, u"25"},
        {"une nouvelle ouverture sur la valeur la choisit, même texte inchangé",
         [](Fenêtre& f) {
             OuvertureÉditeur o;
             o.surValeur();
             ÉditeurEnPlace::Suit(*f.éditeur, QStringLiteral("20"), o);
             // End drops the selection made by the first Suit. Unless the second one selects
             // again, typing 25 would give 2025.
             QTest::keyClick(f.éditeur, Qt::Key_End);
             // Signals a new opening although the text stays 20. The next case leaves out this one
             // call and expects 205.
             o.surValeur();
             ÉditeurEnPlace::Suit(*f.éditeur, QStringLiteral("20"), o);
         },
         [](Fenêtre& f) { f.tape(QStringLiteral("25")); }, u"25"},
        {"sans nouvelle ouverture, le texte suivi ne choisit rien",
         [](Fenêtre& f) {
             OuvertureÉditeur o;
             o.surValeur();
             ÉditeurEnPlace::Suit(*f.éditeur, QStringLiteral("20"), o);
             QTest::keyClick(f.éditeur, Qt::Key_End);
             // Same text and same opening: the cursor must stay after 20, so a typed 5 is
             // appended.
             ÉditeurEnPlace::Suit(*f.éditeur, QStringLiteral("20"), o);
         },
         [](Fenêtre& f) { f.tape(QStringLiteral("5")); }, u"205"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        Fenêtre f;
        f.éditeur->setFocus(Qt::OtherFocusReason);
        c.ouvre(f);
        c.geste(f);
        EXPECT_EQ(f.éditeur->text(), QString::fromUtf16(c.attendu));
    }
}

} // namespace

} // namespace essai_editeur_en_place
