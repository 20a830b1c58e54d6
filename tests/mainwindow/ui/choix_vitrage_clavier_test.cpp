// La bibliothèque des vitrages au clavier seul, dans la vraie fenêtre principale : la feuille
// des coefficients U ouverte par son bouton, la porte-fenêtre livrée au double vitrage sans
// couche faible émissivité (Ug 2.700, Uw 2.72), la bibliothèque ouverte sur sa ligne Ug. Elle
// s'ouvre triée sur TL, la première ligne vide en cours, la liste au clavier :
//
//   Simple vitrage 4 mm                    5.8   0.90
//   Double vitrage 4/12/4 air              2.8   0.81
//   Double vitrage 4/16/4 air              2.7   0.81
//   Double vitrage 4/16/4 air, faible é.   1.4   0.80
//   Double vitrage 4/16/4 argon            1.1   0.80
//   Triple vitrage                         0.7   0.72
//   (ligne vide)
//
// - Haut, Haut, Entrée : le vitrage argon est pris (Ug 1.100) et la fenêtre se ferme ;
//   Uw = (2.229 × 1.1 + 0.781 × 2.0 + 10.2 × 0.06) / 3.01 = 1.54 (Entrée fermait sans
//   rien prendre : Ug 2.700, Uw 2.72). Haut trois fois : 1.400, Uw (3.121 + 1.562 + 0.612) /
//   3.01 = 1.76.
// - Un clic sur la ligne, puis Entrée : pris aussi.
// - Entrée sur la ligne vide d'ouverture : rien n'est pris.
// - Espace sur la ligne vide n'ouvre pas d'éditeur (elle écrivait une espace dans une ligne
//   vide) ; sur une ligne où les flèches ont mené, il la prend, la fenêtre restant ouverte.
// - Tab passe à la cellule suivante ; Ctrl + Tab quitte la liste pour « Valider » (il passait
//   à la cellule suivante), Majuscule + Tab y revient, Ctrl + Majuscule + Tab la quitte aussi.
// Hors écran, et sous Openbox et IceWM, les touches venues du serveur X.

#include "feuille_u_essai.h"
#include "mene_dialogues.h"
#include "parois_livrees_essai.h"
#include "pieces_fenetre_essai.h"

#include "commun/gestes_personne.h"
#include "openings/ui/frm_uvitrages_1.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace essai_choix_vitrage_clavier {

namespace {

const QString Argon =
    QStringLiteral("Double vitrage 4/16/4 argon, une face faible émissivité e <= 0.05 (g et TL à vérifier)");

QString Ug(const Grille& g, int R)
{
    return g.texte(LigneDuGenre(g, R, GenrePièce::Vitrages), ColonneU::RésistanceSuperficielle);
}

} // namespace

TEST(ChoixVitrageAuClavier, EntreeEspaceEtCtrlTabDansLaListe)
{
    struct Cas {
        const char* quoi;
        std::function<void(Frm_UVitrages_1&)> geste; // il ferme la bibliothèque
        QString ug, uw;                              // dans la feuille ensuite
    };
    const auto touches = [](std::initializer_list<Qt::Key> liste) {
        for (Qt::Key t : liste)
            FrappeCommeLaPersonne(t);
    };
    QStringList parcours; // le contrôle qui a le focus après chaque touche
    bool éditeurOuvert = true;
    QString ugPendant;
    Frm_Coefficient_U_Calcul* feuille = nullptr;
    int R = -1;
    const Cas cas[] = {
        {"Haut, Haut, Entrée", [&](Frm_UVitrages_1&) { touches({Qt::Key_Up, Qt::Key_Up, Qt::Key_Return}); },
         QStringLiteral("1.100"), QStringLiteral("1.54")},
        {"Haut trois fois, Entrée",
         [&](Frm_UVitrages_1&) { touches({Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Return}); },
         QStringLiteral("1.400"), QStringLiteral("1.76")},
        {"un clic sur la ligne argon, Entrée",
         [&](Frm_UVitrages_1& b) {
             QTableWidget* liste = b.grille();
             const int ligne = LigneDeLaListe(liste, Argon);
             ASSERT_EQ(ligne, 4);
             CliqueCommeLaPersonne(liste->viewport(), liste->visualItemRect(liste->item(ligne, 0)).center());
             touches({Qt::Key_Return});
         },
         QStringLiteral("1.100"), QStringLiteral("1.54")},
        {"Entrée sur la ligne vide d'ouverture", [&](Frm_UVitrages_1&) { touches({Qt::Key_Return}); },
         QStringLiteral("2.700"), QStringLiteral("2.72")},
        {"Espace sur la ligne vide, puis Échap",
         [&](Frm_UVitrages_1&) {
             touches({Qt::Key_Space});
             éditeurOuvert = qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr;
             touches({Qt::Key_Escape});
         },
         QStringLiteral("2.700"), QStringLiteral("2.72")},
        {"Haut, Haut, Espace : pris, la fenêtre ouverte ; Entrée",
         [&](Frm_UVitrages_1& b) {
             touches({Qt::Key_Up, Qt::Key_Up, Qt::Key_Space});
             ugPendant = Ug(*feuille->feuille()->grille(), R);
             EXPECT_TRUE(b.isVisible());
             touches({Qt::Key_Return});
         },
         QStringLiteral("1.100"), QStringLiteral("1.54")},
        {"Tab, Ctrl + Tab, Majuscule + Tab, Ctrl + Majuscule + Tab, Entrée sur « Valider »",
         [&](Frm_UVitrages_1& b) {
             const auto nom = [&] {
                 QWidget* w = QApplication::focusWidget();
                 return w == b.valider() ? QStringLiteral("Valider")
                        : w == b.grille() ? QStringLiteral("liste")
                                          : (w ? QString::fromLatin1(w->metaObject()->className()) : QString());
             };
             const auto avecTouches = [&](Qt::Key t, Qt::KeyboardModifiers m) {
                 QTest::keyClick(QApplication::focusWidget(), t, m);
                 AttendsLeCalme();
                 return nom();
             };
             touches({Qt::Key_Up, Qt::Key_Up, Qt::Key_Tab});
             // Tab seul passe à la cellule suivante, dans la liste.
             parcours << nom();
             parcours << avecTouches(Qt::Key_Tab, Qt::ControlModifier);
             parcours << avecTouches(Qt::Key_Backtab, Qt::ShiftModifier);
             parcours << avecTouches(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
             touches({Qt::Key_Return});
         },
         QStringLiteral("2.700"), QStringLiteral("2.72")},
    };

    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    std::function<void(Frm_UVitrages_1&)> geste;
    bool ouverte = false, focusSurLaListe = false;
    dialogues.autre = [&](QWidget& w) {
        if (w.inherits("Frm_Condensation"))
            return true;
        auto* b = qobject_cast<Frm_UVitrages_1*>(&w);
        if (!b)
            return false;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(b));
        AttendsLeCalme();
        EXPECT_TRUE(QTest::qWaitFor([&] { return b->isActiveWindow(); }, 3000));
        focusSurLaListe = QApplication::focusWidget() == b->grille();
        geste(*b);
        ouverte = b->isVisible();
        if (ouverte)
            b->reject();
        return true;
    };
    DansLaFeuilleJusquÀOK(f, dialogues, [&](Frm_Coefficient_U_Calcul& u) {
        feuille = &u;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&u));
        AttendsLeCalme();
        const Grille& g = *u.feuille()->grille();
        R = LigneDuBloc(g, PorteFenêtreAir);
        ASSERT_GT(R, 0);
        const int ligneUg = LigneDuGenre(g, R, GenrePièce::Vitrages);
        ASSERT_GT(ligneUg, R);
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.quoi);
            // Chaque cas part du vitrage livré.
            ParoisLivrées::TapeDansLaFeuille(u, ligneUg, ColonneU::RésistanceSuperficielle, QStringLiteral("2.700"));
            ASSERT_EQ(Ug(g, R), QStringLiteral("2.700"));
            ASSERT_EQ(UDuBloc(g, R), QStringLiteral("2.72"));
            geste = c.geste;
            focusSurLaListe = false;
            OuvreLaBibliothèqueDuGenre(u, R, GenrePièce::Vitrages);
            AttendsLeCalme();
            EXPECT_TRUE(focusSurLaListe);
            EXPECT_FALSE(ouverte);
            EXPECT_EQ(Ug(g, R), c.ug);
            EXPECT_EQ(UDuBloc(g, R), c.uw);
        }
    });
    EXPECT_FALSE(éditeurOuvert) << "Espace a ouvert l'éditeur de la ligne vide";
    EXPECT_EQ(ugPendant, QStringLiteral("1.100"));
    EXPECT_EQ(parcours, (QStringList{"liste", "Valider", "liste", "Valider"}));
    EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_choix_vitrage_clavier
