// La souris sur la feuille des coefficients U (« Bibliothèque générale »), ouverte par son
// bouton dans la vraie fenêtre principale, agit là où la personne pointe :
// - le composant choisi par un clic droit sur une couche va dans cette couche, même quand un
//   clic gauche a d'abord choisi une autre couche du bloc ;
// - Maj et bouton droit sur le nom d'une paroi marquent cette paroi, pas la ligne courante ;
// - un clic sur un libellé le laisse courant : la feuille ne défile pas, aucune cellule
//   d'une autre ligne ne devient courante, et ce qui est tapé ensuite ne va nulle part où
//   la personne ne l'a pas visé ;
// - un double clic sur le nom d'une paroi, même à moitié montré en bas de la feuille, l'ouvre
//   pour le renommer, la feuille restant en place entre ses deux clics ;
// - un clic sur une ligne à moitié montrée en bas de la feuille ne la fait pas défiler.

#include "feuille_u_essai.h"

#include "walls/fenetre_feuille_u.h"
#include "walls/marque_paroi.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace essai_pointeur_feuille_u {

namespace {

const QString MurBriques =
    QStringLiteral("Mur en briques pleines 22 cm, doublage PSE 80 mm et plaque de plâtre");

// Les textes de toute la feuille.
QStringList Textes(const Grille& g)
{
    QStringList t;
    for (int l = 0; l < g.lignes(); ++l)
        for (int c = 0; c < g.colonnes(); ++c)
            t << g.texte(l, c);
    return t;
}

// Les caractères tapés un à un, chacun au contrôle qui a le focus.
void Frappe(QWidget* contrôle, const QString& texte)
{
    for (const QChar c : texte) {
        QWidget* à = QApplication::focusWidget() ? QApplication::focusWidget() : contrôle;
        QTest::sendKeyEvent(QTest::Press, à, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, à, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

} // namespace

TEST(PointeurFeuilleU, ChaqueGesteAgitOùLaPersonnePointe)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    bool catalogueVu = false;
    dialogues.autre = [&](QWidget& w) {
        if (auto* catalogue = qobject_cast<Frm_Composants*>(&w)) {
            catalogueVu = true;
            CliqueNœudCatalogue(*catalogue, QStringLiteral("Plâtres et enduits/Plaques de plâtre/Plaque de plâtre 700"));
            catalogue->bouton(4)->click();
            return true;
        }
        if (auto* coupe = qobject_cast<Frm_Condensation*>(&w)) {
            coupe->close();
            return true;
        }
        return false;
    };
    dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
        VueGrille* vue = u.feuille();
        const Grille& g = *vue->grille();
        FeuilleU& feuille = u.logique().feuille();
        const int r = MontreMurBlocsPleins(u);
        ASSERT_GT(r, 0);

        {
            SCOPED_TRACE("le catalogue d'un clic droit écrit dans la couche pointée");
            ClicGrille(vue, r + MurBlocs::Enduit, ColonneU::Composant);
            ClicGrille(vue, r + MurBlocs::Plâtre, ColonneU::Composant, Qt::RightButton);
            EXPECT_TRUE(catalogueVu);
            EXPECT_EQ(g.texte(r + MurBlocs::Plâtre, ColonneU::Composant), u"Plaque de plâtre 700");
            EXPECT_EQ(g.texte(r + MurBlocs::Plâtre, ColonneU::Conductivité), u"0.210");
            EXPECT_EQ(g.texte(r + MurBlocs::Plâtre, ColonneU::Résistance), u"0.062");
            EXPECT_EQ(g.texte(r + MurBlocs::Enduit, ColonneU::Composant), u"Enduit ciment et sable 1800");
            EXPECT_EQ(g.texte(r + MurBlocs::Enduit, ColonneU::Conductivité), u"1.000");
            EXPECT_EQ(g.texte(r + MurBlocs::Enduit, ColonneU::Résistance), u"0.015");
            // ΣR : 3.242 − 0.052 + 0.062.
            EXPECT_EQ(g.texte(r + MurBlocs::Résultat, ColonneU::Résistance), u"3.252");
        }

        {
            SCOPED_TRACE("Maj et bouton droit marquent la paroi pointée");
            const int briques = LigneDuBloc(g, MurBriques);
            ASSERT_GT(briques, r);
            vue->montreCellule(briques, ColonneU::Paroi);
            ClicGrille(vue, r + MurBlocs::Laine, ColonneU::Épaisseur);
            ASSERT_FALSE(EstParoiChoisie(g, briques));
            ClicGrille(vue, briques, ColonneU::Paroi, Qt::RightButton, Qt::ShiftModifier);
            EXPECT_TRUE(EstParoiChoisie(g, briques));
            EXPECT_FALSE(EstParoiChoisie(g, r));
            EXPECT_EQ(g.ligneCourante(), briques);
            ClicGrille(vue, briques, ColonneU::Paroi, Qt::RightButton, Qt::ShiftModifier);
            EXPECT_FALSE(EstParoiChoisie(g, briques));
        }

        {
            SCOPED_TRACE("un clic sur un libellé le laisse courant, la feuille en place");
            const int briques = LigneDuBloc(g, MurBriques);
            // Le libellé de la ligne de type (« Résistance de sortie mur extérieur »), cliqué
            // depuis une cellule de saisie au-dessous, puis au-dessus.
            for (const int avant : {briques + 5, r + MurBlocs::Entrée}) {
                vue->montreCellule(avant, ColonneU::RésistanceSuperficielle);
                ClicGrille(vue, avant, ColonneU::RésistanceSuperficielle);
                vue->montreCellule(briques, ColonneU::Composant);
                QApplication::processEvents();
                const int haut = g.ligneHaut();
                const QStringList textes = Textes(g);
                ClicGrille(vue, briques, ColonneU::Composant);
                EXPECT_EQ(g.ligneCourante(), briques);
                EXPECT_EQ(g.colonneCourante(), ColonneU::Composant);
                EXPECT_EQ(feuille.LigneCourante, briques);
                EXPECT_EQ(g.ligneHaut(), haut);
                // Un nombre tapé sur le libellé ne va dans aucune autre cellule.
                Frappe(vue, QStringLiteral("0.25"));
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : vue, Qt::Key_Return);
                QApplication::processEvents();
                EXPECT_EQ(Textes(g), textes);
                EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
                if (u.éditeur()->isVisible())
                    QTest::keyClick(u.éditeur(), Qt::Key_Escape);
            }
        }

        {
            SCOPED_TRACE("un double clic sur le nom d'une paroi à moitié montrée en bas l'ouvre pour le renommer");
            // Un bloc assez bas dans la bibliothèque pour que la feuille puisse le montrer sur
            // sa dernière ligne, son nom coupé par le bas.
            Grille& grille = *vue->grille();
            const int lignesVues = vue->zoneCellules().height() / std::max(1, vue->rectangleCellule(r, 1).height());
            int bloc = -1;
            for (int l = r + lignesVues + 5; l < g.lignes() && bloc < 0; ++l)
                if (!feuille.estBlanche(l, ColonneU::Paroi) && feuille.estSaisie(l, ColonneU::Paroi))
                    bloc = l;
            ASSERT_GT(bloc, 0);
            const QString nom = g.texte(bloc, ColonneU::Paroi);
            for (int haut = FeuilleU::LignesFixes; haut < bloc; ++haut) {
                grille.fixeLigneHaut(haut);
                vue->rafraîchit();
                const QRect c = vue->rectangleCellule(bloc, ColonneU::Paroi);
                if (!c.isEmpty() && c.bottom() > vue->zoneCellules().bottom())
                    break;
            }
            QApplication::processEvents();
            const QRect cellule = vue->rectangleCellule(bloc, ColonneU::Paroi);
            ASSERT_FALSE(cellule.isEmpty());
            ASSERT_GT(cellule.bottom(), vue->zoneCellules().bottom());
            const int haut = g.ligneHaut();
            const QPoint p(cellule.center().x(), cellule.top() + 3);
            // Entre les deux clics, la feuille ne bouge pas ; l'éditeur ouvert, elle montre la
            // cellule entière.
            QTest::mouseClick(vue, Qt::LeftButton, {}, p);
            EXPECT_EQ(g.ligneHaut(), haut);
            QTest::mouseDClick(vue, Qt::LeftButton, {}, p);
            QApplication::processEvents();
            EXPECT_EQ(g.ligneCourante(), bloc);
            ASSERT_TRUE(u.éditeur()->isVisible());
            EXPECT_EQ(u.éditeur()->text(), nom);
            const QString nouveau = nom + QStringLiteral(" (variante)");
            u.éditeur()->selectAll();
            Frappe(u.éditeur(), nouveau);
            QTest::keyClick(u.éditeur(), Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_EQ(g.texte(bloc, ColonneU::Paroi), nouveau);
            EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
        }

        {
            SCOPED_TRACE("un clic sur une ligne à moitié montrée ne fait pas défiler la feuille");
            const QRect zone = vue->zoneCellules();
            int basse = -1;
            for (int l = g.ligneHaut(); l < g.lignes(); ++l) {
                const QRect c = vue->rectangleCellule(l, ColonneU::Composant);
                if (!c.isEmpty() && c.top() < zone.bottom() - 2 && c.bottom() > zone.bottom())
                    basse = l;
            }
            if (basse > 0) {
                const int haut = g.ligneHaut();
                const QRect c = vue->rectangleCellule(basse, ColonneU::Composant);
                QTest::mouseClick(vue, Qt::LeftButton, {}, QPoint(c.center().x(), c.top() + 2));
                EXPECT_EQ(g.ligneHaut(), haut);
                EXPECT_EQ(g.ligneCourante(), basse);
            }
        }
        u.close();
    };
    OuvreLaBibliothèque(f, dialogues);
}

} // namespace essai_pointeur_feuille_u
