// Ce que les fenêtres montrent dit ce qui est, sur l'écran d'un portable (1366 × 768) et sur
// un écran de 1024 × 768, dans la vraie fenêtre principale menée comme une personne la mène :
// - la feuille des coefficients U rouverte après un passage par la recherche des parois
//   montre les parois qu'elle montrait, pas la fin blanche de la feuille.

#include "../ui/feuille_u_essai.h"
#include "../ui/mene_dialogues.h"

#include "core/ui/vue_grille.h"
#include "editor/barre_outils.h"
#include "identification/ui/dialogue_paroi.h"
#include "walls/ui/frm_recherche.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace essai_textes_justes {

namespace {

// Les désignations de la colonne « Paroi » que la feuille montre à l'écran, dans l'ordre des
// lignes ; les cellules blanches n'y sont pas.
QStringList ParoisMontrées(Frm_Coefficient_U_Calcul& u)
{
    QApplication::processEvents();
    VueGrille* vue = u.feuille();
    const Grille& g = *vue->grille();
    const QRect zone = vue->zoneCellules();
    QStringList noms;
    for (int l = g.lignesFixes(); l < g.lignes(); ++l) {
        const QRect r = vue->rectangleCellule(l, ColonneU::Paroi);
        if (r.isEmpty() || !r.intersects(zone))
            continue;
        const QString texte = vue->texteÉcrit(l, ColonneU::Paroi).trimmed();
        if (!texte.isEmpty() && !noms.contains(texte))
            noms << texte;
    }
    return noms;
}

} // namespace

// Une étude neuve : le premier mur extérieur tracé ouvre la feuille des coefficients U, sur
// les premières parois de la bibliothèque livrée. La recherche des parois y est ouverte,
// puis fermée par sa case (ou par « Valider », qui cache la feuille), et la feuille fermée
// par OK. Dans le dialogue du mur, « Bibliothèque générale » rouvre la feuille : elle montre
// les mêmes lignes qu'à sa première ouverture, des parois lisibles, et une seule cellule
// choisie, pas la fin blanche de la feuille (la ligne 233 de 262 en haut, la colonne
// « Paroi » choisie d'un bloc).
TEST(TextesJustes, FeuilleURouverteApresLaRecherche)
{
    const struct {
        const char* fermeture;
        bool valider; // « Valider » de la recherche, sinon sa case de fermeture
    } cas[] = {{"recherche fermée par sa case", false}, {"recherche fermée par « Valider »", true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.fermeture);
        FenêtreCanevasEssai f;
        f.fenêtre.showMaximized();
        QApplication::processEvents();
        MèneDialogues dialogues;
        int hautPremière = -1, hautSeconde = -1;
        QStringList premières, secondes;
        QPoint choixSeconde;
        bool rechercheVue = false;
        dialogues.autre = [&](QWidget& w) {
            auto* recherche = qobject_cast<Frm_Recherche*>(&w);
            if (!recherche)
                return false;
            rechercheVue = true;
            if (c.valider)
                QTest::mouseClick(recherche->boutonValider(), Qt::LeftButton);
            else
                recherche->close();
            return true;
        };
        // La feuille ouverte par le premier mur : la recherche, puis OK.
        dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
            premières = ParoisMontrées(u);
            hautPremière = u.feuille()->grille()->ligneHaut();
            QTest::mouseClick(u.bouton(2), Qt::LeftButton);
            if (u.isVisible())
                QTest::mouseClick(u.boutonOK(), Qt::LeftButton);
            // La feuille rouverte par le dialogue du mur : ce qu'elle montre, puis OK.
            dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
                secondes = ParoisMontrées(u);
                const Grille& g = *u.feuille()->grille();
                hautSeconde = g.ligneHaut();
                choixSeconde = QPoint(std::abs(g.ligneSélection() - g.ligneCourante()),
                                      std::abs(g.colonneSélection() - g.colonneCourante()));
                QTest::mouseClick(u.boutonOK(), Qt::LeftButton);
            };
        };
        dialogues.murs << [&](Frm_ParoiExtSelection& d) {
            QTest::mouseClick(d.bibliothèqueGénérale(), Qt::LeftButton);
            QApplication::processEvents();
            QTest::mouseClick(d.valider(), Qt::LeftButton);
        };
        f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
        f.clic(0, 0);
        f.clic(1000, 0);
        f.clic(500, 500, Qt::RightButton);
        ASSERT_TRUE(rechercheVue);
        ASSERT_EQ(dialogues.bibliothèquesMenées, 2);
        EXPECT_EQ(dialogues.mursMenés, 1);
        EXPECT_GE(premières.size(), 3) << premières.join(u'|').toStdString();
        EXPECT_EQ(hautSeconde, hautPremière);
        EXPECT_EQ(secondes, premières) << secondes.join(u'|').toStdString();
        EXPECT_EQ(choixSeconde, QPoint(0, 0));
        EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
    }
}

} // namespace essai_textes_justes
