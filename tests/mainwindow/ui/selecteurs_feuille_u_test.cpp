// Les sélecteurs de la feuille des coefficients U dans la vraie fenêtre principale, menés
// comme l'utilisateur les mène sur le mur livré en blocs pleins de béton :
// - le calcul d'une résistance superficielle montre, dès son ouverture, la résistance que
//   donnent ses propres cases, et « Valider » l'écrit ;
// - un composant pris dans le catalogue se voit aussitôt dans la feuille derrière le
//   catalogue, avec le R et le U recalculés, pendant que la fenêtre de condensation est
//   ouverte et après sa fermeture ;
// - le panneau des lames d'air, posé sur le catalogue, laisse son « Valider » au catalogue.

#include "feuille_u_essai.h"

#include "components/ui/frm_lame_air_resistance.h"
#include "components/ui/frm_resistance_superficielle.h"
#include "condensation/ui/frm_condensation.h"
#include "core/nombres.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace essai_selecteurs_feuille_u {

// Le calcul d'une résistance superficielle ouvert par un clic droit sur « Rsi et Rse » :
// ce qu'il montre suit ses cases (0.041 à 0 °C, e 0.9 et 4 m/s, et non le 0.040 arrondi des
// règles), et « Valider » écrit ce qu'il montre, le bloc recalculé.
TEST(SelecteursFeuilleUPrincipale, LaRésistanceSuperficielleMontréeSuitSesCases)
{
    struct Cas {
        const char* quoi;
        int ligne; // écart à la ligne de type du mur
        const char* entête;
        const char* tm;
        const char* hro;
        const char* hr;
        const char* v;
        const char* ha;
        const char* rs;
        double rAvant; // Rse ou Rsi livré
    };
    const Cas cas[] = {
        {"face extérieure", 0, "Calcul d'une résistance superficielle de face extérieure :", "0", "4.62", "4.16", "4",
         "20.0", "0.041", 0.040},
        {"face intérieure", MurBlocs::Entrée, "Calcul d'une résistance superficielle de face intérieure :", "20",
         "5.71", "5.14", "", "2.5", "0.131", 0.130},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        FenêtreCanevasEssai f;
        MèneDialogues dialogues;
        bool sélecteurVu = false;
        int condensations = 0;
        dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
            const int r = MontreMurBlocsPleins(u);
            if (r > 0) {
                const Grille& g = *u.feuille()->grille();
                const int ligne = r + c.ligne;
                EXPECT_DOUBLE_EQ(ValeurNumérique(g.texte(ligne, ColonneU::Résistance)), c.rAvant);
                const double rTotalAvant = ValeurNumérique(g.texte(r + MurBlocs::Résultat, ColonneU::Résistance));
                ClicGrille(u.feuille(), ligne, ColonneU::RésistanceSuperficielle);
                ClicGrille(u.feuille(), ligne, ColonneU::RésistanceSuperficielle, Qt::RightButton);
                EXPECT_TRUE(sélecteurVu);
                EXPECT_EQ(g.texte(ligne, ColonneU::RésistanceSuperficielle), QString::fromUtf8(c.rs));
                EXPECT_EQ(g.texte(ligne, ColonneU::Résistance), QString::fromUtf8(c.rs));
                // Le bloc recalculé : ΣR prend le millième de plus.
                const double rTotal = ValeurNumérique(g.texte(r + MurBlocs::Résultat, ColonneU::Résistance));
                EXPECT_NEAR(rTotal - rTotalAvant, 0.001, 1e-9);
                EXPECT_EQ(condensations, 1);
            }
            ValideLaFeuille(u);
        };
        dialogues.autre = [&](QWidget& w) {
            if (auto* rs = qobject_cast<Frm_ResistanceSuperficielle*>(&w)) {
                sélecteurVu = true;
                EXPECT_EQ(rs->entête()->text(), QString::fromUtf8(c.entête));
                const char* attendus[] = {c.tm, c.hro, "0.9", c.hr, c.v, c.ha, c.rs};
                for (int i = 0; i < 7; ++i)
                    EXPECT_EQ(rs->boîte(i)->text(), QString::fromUtf8(attendus[i])) << i;
                QTest::mouseClick(rs->boutonValider(), Qt::LeftButton);
                return true;
            }
            if (auto* condensation = qobject_cast<Frm_Condensation*>(&w)) {
                ++condensations;
                condensation->close();
                return true;
            }
            return false;
        };
        OuvreLaBibliothèque(f, dialogues);
        EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
    }
}

// Un composant cliqué dans le catalogue : la feuille, derrière le catalogue encore ouvert,
// montre la couche, son R et le U du mur recalculés, déjà pendant que la fenêtre de
// condensation montre la nouvelle couche, et encore après sa fermeture.
TEST(SelecteursFeuilleUPrincipale, LaFeuilleDerrièreLeCatalogueMontreLeBlocRecalculé)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    Frm_Coefficient_U_Calcul* feuille = nullptr;
    int r = -1;
    QString uAvant;
    bool catalogueVu = false;
    int condensations = 0;
    // Les cellules que le composant change : λ et R de la couche, R et U du mur.
    const auto vérifieLÉcran = [&](const char* quand) {
        SCOPED_TRACE(quand);
        const QList<std::pair<int, int>> cellules = {{r + MurBlocs::Laine, ColonneU::Conductivité},
                                                     {r + MurBlocs::Laine, ColonneU::Résistance},
                                                     {r + MurBlocs::Résultat, ColonneU::Résistance},
                                                     {r + MurBlocs::Résultat, ColonneU::UJour},
                                                     {r + MurBlocs::Résultat, ColonneU::UNuit}};
        for (const auto& [ligne, colonne] : cellules) {
            const QImage montrée = CelluleÀLÉcran(*feuille, ligne, colonne);
            ASSERT_FALSE(montrée.isNull()) << ligne << " " << colonne;
            EXPECT_EQ(montrée, CelluleDeLaGrille(*feuille, ligne, colonne))
                << "ligne " << ligne << ", colonne " << colonne << " : "
                << feuille->feuille()->grille()->texte(ligne, colonne).toStdString();
        }
    };
    dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
        feuille = &u;
        r = MontreMurBlocsPleins(u);
        if (r > 0) {
            const Grille& g = *u.feuille()->grille();
            EXPECT_EQ(g.texte(r + MurBlocs::Laine, ColonneU::Composant), u"Laine minérale 0.035");
            uAvant = g.texte(r + MurBlocs::Résultat, ColonneU::UJour);
            ClicGrille(u.feuille(), r + MurBlocs::Laine, ColonneU::Composant);
            ClicGrille(u.feuille(), r + MurBlocs::Laine, ColonneU::Composant, Qt::RightButton);
            EXPECT_TRUE(catalogueVu);
        }
        ValideLaFeuille(u);
    };
    dialogues.autre = [&](QWidget& w) {
        if (auto* catalogue = qobject_cast<Frm_Composants*>(&w)) {
            catalogueVu = true;
            CliqueNœudCatalogue(*catalogue, QStringLiteral("Isolants/Laines minérales/Laine minérale 0.032"));
            EXPECT_EQ(condensations, 1);
            // La condensation fermée, le catalogue toujours ouvert devant la feuille.
            QApplication::processEvents();
            vérifieLÉcran("après la fenêtre de condensation, le catalogue ouvert");
            catalogue->bouton(4)->click();
            return true;
        }
        if (auto* condensation = qobject_cast<Frm_Condensation*>(&w)) {
            ++condensations;
            const Grille& g = *feuille->feuille()->grille();
            EXPECT_EQ(g.texte(r + MurBlocs::Laine, ColonneU::Composant), u"Laine minérale 0.032");
            EXPECT_EQ(g.texte(r + MurBlocs::Laine, ColonneU::Conductivité), u"0.032");
            EXPECT_EQ(g.texte(r + MurBlocs::Laine, ColonneU::Résistance), u"3.125");
            EXPECT_NE(g.texte(r + MurBlocs::Résultat, ColonneU::UJour), uAvant);
            QApplication::processEvents();
            vérifieLÉcran("pendant la fenêtre de condensation");
            condensation->close();
            return true;
        }
        return false;
    };
    OuvreLaBibliothèque(f, dialogues);
}

// Le panneau des lames d'air, posé sur la droite du catalogue par un clic sur « Lame d'air »,
// s'arrête au-dessus des boutons du catalogue : le « Valider » du catalogue (qui le cache) et
// celui du panneau (qui ferme les deux) se cliquent là où on les voit.
TEST(SelecteursFeuilleUPrincipale, LePanneauDesLamesDairLaisseLesBoutonsDuCatalogue)
{
    struct Cas {
        const char* quoi;
        bool valideLePanneau; // sinon le « Valider » du catalogue
        bool catalogueGardé;  // le catalogue reste chargé (caché) après
    };
    const Cas cas[] = {
        {"« Valider » du catalogue", false, true},
        {"« Valider » du panneau", true, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        FenêtreCanevasEssai f;
        MèneDialogues dialogues;
        bool panneauVu = false;
        dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
            const int r = MontreMurBlocsPleins(u);
            if (r > 0) {
                ClicGrille(u.feuille(), r + MurBlocs::Laine, ColonneU::Composant);
                ClicGrille(u.feuille(), r + MurBlocs::Laine, ColonneU::Composant, Qt::RightButton);
                EXPECT_TRUE(panneauVu);
                const Grille& g = *u.feuille()->grille();
                EXPECT_EQ(g.texte(r + MurBlocs::Laine, ColonneU::Composant),
                          u"Lame d'air verticale non ventilée, flux horizontal");
                EXPECT_EQ(g.texte(r + MurBlocs::Laine, ColonneU::Épaisseur), u"0.0500");
                EXPECT_EQ(u.catalogue() != nullptr, c.catalogueGardé);
                if (u.catalogue()) {
                    EXPECT_FALSE(u.catalogue()->isVisible());
                }
            }
            ValideLaFeuille(u);
        };
        dialogues.autre = [&](QWidget& w) {
            if (auto* catalogue = qobject_cast<Frm_Composants*>(&w)) {
                CliqueNœudCatalogue(*catalogue, QStringLiteral("Lame d'air"));
                Frm_LameAirResistance* panneau = catalogue->panneauLameAir();
                if (!panneau || !panneau->isVisible()) {
                    ADD_FAILURE() << "le panneau des lames d'air n'est pas montré";
                    catalogue->close();
                    return true;
                }
                panneauVu = true;
                QPushButton* validerCatalogue = catalogue->bouton(4);
                QPushButton* validerPanneau = panneau->boutonValider();
                // Chaque bouton est ce qu'on trouve sous le pointeur en son milieu.
                const QPoint milieuCatalogue = validerCatalogue->geometry().center();
                const QPoint milieuPanneau = validerPanneau->mapTo(catalogue, validerPanneau->rect().center());
                EXPECT_EQ(catalogue->childAt(milieuCatalogue), validerCatalogue);
                EXPECT_EQ(catalogue->childAt(milieuPanneau), validerPanneau);
                EXPECT_LT(panneau->geometry().bottom(), validerCatalogue->y());
                // Le texte d'aide du panneau tient dans le panneau.
                auto* aide = panneau->findChild<QPlainTextEdit*>(QStringLiteral("Text2"));
                EXPECT_NE(aide, nullptr);
                if (aide) {
                    EXPECT_LE(aide->geometry().bottom(), panneau->height());
                }
                // Le clic tombe sur ce qui est à l'écran au milieu du bouton.
                const QPoint milieu = c.valideLePanneau ? milieuPanneau : milieuCatalogue;
                QWidget* cible = catalogue->childAt(milieu);
                if (cible)
                    QTest::mouseClick(cible, Qt::LeftButton, {}, cible->mapFrom(catalogue, milieu));
                if (catalogue->isVisible()) {
                    ADD_FAILURE() << "le clic n'a pas fermé le catalogue";
                    catalogue->close();
                }
                return true;
            }
            if (auto* condensation = qobject_cast<Frm_Condensation*>(&w)) {
                condensation->close();
                return true;
            }
            return false;
        };
        OuvreLaBibliothèque(f, dialogues);
    }
}

} // namespace essai_selecteurs_feuille_u
