// Échap et la case de fermeture de la feuille des coefficients U et de l'arbre des parois,
// et Entrée sur ses cellules, dans la vraie fenêtre principale, sur la maison de Lyon tracée
// comme on la trace (maison_lyon_essai.h) :
// - la bibliothèque générale (par le bouton de la barre, ou par « Bibliothèque générale » du
//   dialogue d'un mur) et la bibliothèque du projet (« Bibliothèque projet ») : Échap et la
//   case font la même chose ; sans changement, la feuille se ferme sans rien demander ; une
//   épaisseur validée fait poser la question « Des changements ont été faits dans cette
//   fenêtre. Les garder ? » (Oui : comme OK, Non : l'épaisseur d'avant, Annuler : la feuille
//   reste ouverte) ; une épaisseur tapée sans être validée n'est jamais prise ;
// - l'arbre des parois : Échap et sa case défont les marques qu'il a posées, « Créer une
//   nouvelle paroi » les garde ;
// - Entrée sur le nom d'une paroi ou sur un composant l'écrit, sans calcul ni fenêtre
//   « Evolutions dans la paroi. », que seule une valeur validée montre.

#include "feuille_u_essai.h"
#include "maison_lyon_essai.h"

#include "condensation/ui/frm_condensation.h"
#include "core/ui/vue_grille.h"
#include "identification/ui/dialogue_paroi.h"
#include "walls/fenetre_feuille_u.h"
#include "walls/marque_paroi.h"
#include "walls/ui/frm_recherche.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <optional>

namespace essai_feuille_u_fermeture {

namespace {

using namespace MaisonDeLyon;

// La première couche du premier mur enterré livré (que la maison ne prend pas) : sa ligne.
int CoucheDuMurEnterré(const Grille& g)
{
    for (int r = FeuilleU::LignesFixes; r < g.lignes(); ++r)
        if (g.texte(r, ColonneU::Données) == u"Mur Ent.")
            return r + 1;
    return -1;
}

} // namespace

TEST(FeuilleUFermeture, EchapEtLaCaseFontLaMemeChoseDansChaqueBibliotheque)
{
    using namespace ParoisLivrées;
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    Types t;
    MaisonDeLyon::Trace(f, dialogues, t);
    const QStringList pertes = PertesMontrées(f);
    ASSERT_EQ(pertes.size(), 2);
    ASSERT_EQ(UMontré(f, SurLeMur1), QStringLiteral("0.31"));
    dialogues.autre = [](QWidget& w) {
        if (auto* coupe = qobject_cast<Frm_Condensation*>(&w)) {
            coupe->close();
            return true;
        }
        return false;
    };

    enum class Fenêtre { GénéraleBarre, GénéraleDuMur, ProjetDuMur };
    enum class Fermeture { Échap, Case };
    enum class Saisie { Aucune, NonValidée, Validée };
    struct Cas {
        const char* quoi;
        Fenêtre fenêtre;
        Saisie saisie;
        Fermeture fermeture;
        std::optional<RéponseMessage> réponse;
        bool fermée;   // la feuille fermée par le geste
        bool gardée;   // l'épaisseur tapée gardée
    };
    const Cas cas[] = {
        {"générale, Échap sans changement", Fenêtre::GénéraleBarre, Saisie::Aucune, Fermeture::Échap, {}, true, false},
        {"générale, la case sans changement", Fenêtre::GénéraleBarre, Saisie::Aucune, Fermeture::Case, {}, true, false},
        {"générale, la case, l'épaisseur pas validée", Fenêtre::GénéraleBarre, Saisie::NonValidée, Fermeture::Case, {},
         true, false},
        {"générale, Échap, « Non »", Fenêtre::GénéraleBarre, Saisie::Validée, Fermeture::Échap, RéponseMessage::Non, true,
         false},
        {"générale, la case, « Non »", Fenêtre::GénéraleBarre, Saisie::Validée, Fermeture::Case, RéponseMessage::Non,
         true, false},
        {"générale, la case, « Annuler »", Fenêtre::GénéraleBarre, Saisie::Validée, Fermeture::Case,
         RéponseMessage::Annuler, false, true},
        {"générale du mur, Échap, « Non »", Fenêtre::GénéraleDuMur, Saisie::Validée, Fermeture::Échap,
         RéponseMessage::Non, true, false},
        {"générale du mur, la case, « Oui »", Fenêtre::GénéraleDuMur, Saisie::Validée, Fermeture::Case,
         RéponseMessage::Oui, true, true},
        {"projet, Échap sans changement", Fenêtre::ProjetDuMur, Saisie::Aucune, Fermeture::Échap, {}, true, false},
        {"projet, la case, l'épaisseur pas validée", Fenêtre::ProjetDuMur, Saisie::NonValidée, Fermeture::Case, {},
         true, false},
        {"projet, Échap, « Non »", Fenêtre::ProjetDuMur, Saisie::Validée, Fermeture::Échap, RéponseMessage::Non, true,
         false},
        {"projet, la case, « Oui »", Fenêtre::ProjetDuMur, Saisie::Validée, Fermeture::Case, RéponseMessage::Oui, true,
         true},
    };
    const QString bibliothèque = QStringLiteral("Bibliothèque Parois.txt");
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const bool projet = c.fenêtre == Fenêtre::ProjetDuMur;
        const QByteArray fichierAvant = f.dossier.lit(bibliothèque);
        f.messages.vide();
        QString titre, avant, tapée, après;
        bool ferméeParLeGeste = false;
        dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
            titre = u.windowTitle();
            const Grille& g = *u.feuille()->grille();
            // Dans la bibliothèque générale, une couche d'un mur que le projet ne prend pas ;
            // dans celle du projet, la laine du mur extérieur de la maison.
            const int ligne = projet ? LigneDuBloc(g, MurBlocsPleins) + MurBlocs::Laine : CoucheDuMurEnterré(g);
            ASSERT_GT(ligne, FeuilleU::LignesFixes);
            avant = g.texte(ligne, ColonneU::Épaisseur);
            if (c.saisie == Saisie::Validée) {
                TapeDansLaFeuille(u, ligne, ColonneU::Épaisseur, QStringLiteral("0,33"));
                tapée = g.texte(ligne, ColonneU::Épaisseur);
                ASSERT_EQ(tapée, QStringLiteral("0.3300"));
            } else if (c.saisie == Saisie::NonValidée) {
                ClicGrille(u.feuille(), ligne, ColonneU::Épaisseur);
                TexteAuFocus(QStringLiteral("0,33"));
                ASSERT_TRUE(u.éditeur()->isVisible());
                ASSERT_EQ(u.éditeur()->text(), QStringLiteral("0,33"));
            }
            if (c.réponse)
                f.messages.prévoit(*c.réponse);
            if (c.fermeture == Fermeture::Échap)
                FrappeAuFocus(Qt::Key_Escape);
            else
                u.close();
            QApplication::processEvents();
            ferméeParLeGeste = !u.isVisible();
            après = g.texte(ligne, ColonneU::Épaisseur);
            if (u.isVisible()) {
                // Restée ouverte : Échap, puis « Non », la ferme sur l'épaisseur d'avant.
                f.messages.prévoit(RéponseMessage::Non);
                FrappeAuFocus(Qt::Key_Escape);
                QApplication::processEvents();
                EXPECT_FALSE(u.isVisible());
                EXPECT_EQ(g.texte(ligne, ColonneU::Épaisseur), avant);
            }
        };
        if (c.fenêtre == Fenêtre::GénéraleBarre) {
            f.fenêtre.boutonBibliothèqueParois()->click();
            QApplication::processEvents();
        } else {
            dialogues.murs << [&](Frm_ParoiExtSelection& d) {
                QTest::mouseClick(projet ? d.bibliothèqueProjet() : d.bibliothèqueGénérale(), Qt::LeftButton);
                QApplication::processEvents();
                QTest::mouseClick(d.valider(), Qt::LeftButton);
            };
            f.touche(Qt::Key_Escape);
            f.propriétésDe(SurLeMur1.x(), SurLeMur1.y());
        }
        EXPECT_EQ(titre, projet ? QStringLiteral(" Parois : Bibliothèque du projet")
                                : QStringLiteral(" Parois : Bibliothèque générale"));
        EXPECT_EQ(ferméeParLeGeste, c.fermée);
        QStringList questions;
        for (const MessageMontré& m : f.messages.montrés())
            if (m.texte == QuestionChangementsGardés()) {
                questions << m.texte;
                EXPECT_EQ(m.boutons, BoutonsMessage::OuiNonAnnuler);
                EXPECT_EQ(m.titre, QStringLiteral("Vestrane."));
            }
        // La question, seulement quand une valeur validée a changé la feuille (deux fois
        // quand la feuille, restée ouverte, est fermée de nouveau).
        EXPECT_EQ(questions.size(), c.saisie == Saisie::Validée ? (c.fermée ? 1 : 2) : 0);
        if (!c.fermée) {
            EXPECT_EQ(après, tapée);
        } else if (!projet) {
            EXPECT_EQ(après, c.gardée ? tapée : avant);
        }
        // La bibliothèque générale n'est écrite que par « Oui » dans la bibliothèque générale ;
        // le projet ne change que par « Oui » dans la sienne.
        EXPECT_EQ(f.dossier.lit(bibliothèque) != fichierAvant, c.gardée && !projet && c.fermée);
        const bool projetChangé = c.gardée && projet;
        EXPECT_EQ(UMontré(f, SurLeMur1) != QStringLiteral("0.31"), projetChangé);
        if (!projetChangé) {
            EXPECT_EQ(PertesMontrées(f), pertes);
        }
    }
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

// L'arbre des parois ouvert par le bouton de recherche de la bibliothèque générale : une paroi
// cochée y est marquée dans la feuille ; Échap et la case de l'arbre défont la marque (la
// feuille, rien n'y ayant changé, se ferme ensuite sans question) ; « Créer une nouvelle
// paroi » la garde (la feuille demande alors s'il faut la garder).
TEST(FeuilleUFermeture, LArbreDesParoisDefaitSesMarquesParEchapEtSaCase)
{
    enum class Sortie { Échap, Case, Créer };
    const struct {
        const char* quoi;
        Sortie sortie;
        bool marqueGardée;
    } cas[] = {
        {"Échap", Sortie::Échap, false},
        {"la case", Sortie::Case, false},
        {"« Créer une nouvelle paroi »", Sortie::Créer, true},
    };
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        f.messages.vide();
        bool arbreVu = false, marquéeDansLArbre = false, marquéeAprès = true;
        int ligne = -1;
        const Grille* feuille = nullptr;
        dialogues.autre = [&](QWidget& w) {
            auto* arbre = qobject_cast<Frm_Recherche*>(&w);
            if (!arbre || !feuille)
                return false;
            arbreVu = true;
            const QList<QTreeWidgetItem*> trouvés =
                arbre->arbre()->findItems(MurBlocsPleins, Qt::MatchExactly | Qt::MatchRecursive);
            EXPECT_EQ(trouvés.size(), 1);
            if (trouvés.size() == 1) {
                QTreeWidgetItem* é = trouvés.first();
                arbre->arbre()->scrollToItem(é);
                é->setCheckState(0, Qt::Checked);
                emit arbre->arbre()->itemClicked(é, 0);
                marquéeDansLArbre = EstParoiChoisie(*feuille, ligne);
            }
            if (c.sortie == Sortie::Échap)
                QTest::keyClick(arbre, Qt::Key_Escape);
            else if (c.sortie == Sortie::Case)
                arbre->close();
            else
                QTest::mouseClick(arbre->boutonCréer(), Qt::LeftButton);
            return true;
        };
        dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
            feuille = u.feuille()->grille();
            ligne = LigneDuBloc(*feuille, MurBlocsPleins);
            ASSERT_GT(ligne, 0);
            ASSERT_FALSE(EstParoiChoisie(*feuille, ligne));
            QTest::mouseClick(u.bouton(2), Qt::LeftButton);
            QApplication::processEvents();
            marquéeAprès = EstParoiChoisie(*feuille, ligne);
            // La feuille fermée par sa case : « Non » quand elle demande.
            f.messages.prévoit(RéponseMessage::Non);
            u.close();
            QApplication::processEvents();
            EXPECT_FALSE(u.isVisible());
            EXPECT_FALSE(EstParoiChoisie(*feuille, ligne));
        };
        f.fenêtre.boutonBibliothèqueParois()->click();
        QApplication::processEvents();
        EXPECT_TRUE(arbreVu);
        EXPECT_TRUE(marquéeDansLArbre);
        EXPECT_EQ(marquéeAprès, c.marqueGardée);
        EXPECT_EQ(f.messages.textes(), c.marqueGardée ? QStringList{QuestionChangementsGardés()} : QStringList());
    }
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

// Entrée sur une cellule de la feuille, au clavier : elle ouvre l'éditeur sur la valeur, et
// Entrée encore l'écrit. Sur le nom d'une paroi (renommée ou non) et sur un composant, rien
// n'est calculé et la fenêtre « Evolutions dans la paroi. » ne se montre pas ; sur une
// épaisseur, le mur est calculé et elle se montre.
TEST(FeuilleUFermeture, EntreeNOuvreLaCondensationQueSurUneValeur)
{
    struct Cas {
        const char* quoi;
        int couche; // écart à la ligne de type du mur
        int colonne;
        QString tapé; // vide : la valeur de la cellule validée telle quelle
        bool condensation;
        int colonneAprès;
    };
    const Cas cas[] = {
        {"le nom de la paroi", 0, ColonneU::Paroi, {}, false, ColonneU::RésistanceSuperficielle},
        {"le nom de la paroi, renommée", 0, ColonneU::Paroi, QStringLiteral("Mur en blocs pleins, doublage laine 100 mm"),
         false, ColonneU::RésistanceSuperficielle},
        {"un composant", MurBlocs::Laine, ColonneU::Composant, {}, false, ColonneU::Composant},
        {"un composant renommé", MurBlocs::Laine, ColonneU::Composant, QStringLiteral("Laine de verre 0.035"), false,
         ColonneU::Composant},
        {"une épaisseur", MurBlocs::Laine, ColonneU::Épaisseur, QStringLiteral("0,12"), true, ColonneU::Épaisseur},
    };
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    QStringList montrées;
    dialogues.autre = [&](QWidget& w) {
        if (!w.inherits("Frm_Condensation"))
            return false;
        montrées << w.windowTitle();
        if (auto* coupe = qobject_cast<Frm_Condensation*>(&w))
            coupe->close();
        return true;
    };
    dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
        const Grille& g = *u.feuille()->grille();
        const int r = MontreMurBlocsPleins(u);
        ASSERT_GT(r, 0);
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.quoi);
            montrées.clear();
            f.messages.vide();
            const int ligne = r + c.couche;
            ClicGrille(u.feuille(), ligne, c.colonne);
            const QString avant = g.texte(ligne, c.colonne);
            FrappeAuFocus(Qt::Key_Return);
            ASSERT_TRUE(u.éditeur()->isVisible());
            EXPECT_EQ(u.éditeur()->text(), avant);
            if (!c.tapé.isEmpty())
                TexteAuFocus(c.tapé);
            FrappeAuFocus(Qt::Key_Return);
            EXPECT_FALSE(u.éditeur()->isVisible());
            if (c.colonne != ColonneU::Épaisseur) {
                EXPECT_EQ(g.texte(ligne, c.colonne), c.tapé.isEmpty() ? avant : c.tapé);
            }
            EXPECT_EQ(montrées, c.condensation ? QStringList{QStringLiteral("Evolutions dans la paroi.")} : QStringList());
            EXPECT_EQ(g.ligneCourante(), ligne);
            EXPECT_EQ(g.colonneCourante(), c.colonneAprès);
            EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
        }
        // Rien de gardé : Échap, puis « Non ».
        f.messages.prévoit(RéponseMessage::Non);
        FrappeAuFocus(Qt::Key_Escape);
    };
    OuvreLaBibliothèque(f, dialogues);
    EXPECT_FALSE(f.fenêtre.fenêtreFeuilleU()->isVisible());
}

} // namespace essai_feuille_u_fermeture
