// La feuille des coefficients U (« Bibliothèque générale des parois », ouverte par son bouton
// dans la vraie fenêtre principale), sur la fenêtre PVC livrée (Uf 2.000 sur 0.451 m², Ug
// 1.100 sur 0.749 m², ψg 0.080 sur 5.600 m : Uw = (0.902 + 0.824 + 0.448) / 1.200 = 1.81) :
// - une ligne de la fenêtre ne se supprime pas, ni par F3, ni par Ctrl + S, ni par le bouton
//   « Supprimer une ligne » : un message dit pourquoi et ce qu'on peut faire, et le Uw reste
//   celui de toutes ses lignes ; une couche d'un mur, elle, se supprime toujours ;
// - une porte posée dont les coefficients ne sont pas encore tapés (« Faux ») retient OK et
//   la case de fermeture par un message qui la nomme et dit ce qui lui manque ; ses
//   coefficients tapés, OK passe ;
// - le nom d'une paroi se compare tel qu'il se montre : un blanc tapé avant ou après le nom
//   d'une autre paroi ne le rend pas différent, et les blancs autour d'un nom nouveau ne sont
//   pas gardés ;
// - la conductivité se lit en W/(m.K), l'unité que ses refus disent.

#include "feuille_u_essai.h"
#include "parois_livrees_essai.h"

#include "openings/geometrie_baie.h"
#include "openings/ui/frm_fenetres_saisies.h"
#include "walls/bloc_paroi.h"
#include "walls/fenetre_feuille_u.h"
#include "walls/libelles_feuille_u.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace essai_feuille_u_lignes_fixes {

namespace {

const QString FenêtrePVC = QStringLiteral("Fenêtre 2 vantaux L 1.00 x H 1.20 m, PVC trois chambres, double vitrage "
                                          "4/16/4 argon faible émissivité, intercalaire métallique");
namespace Baie {
inline constexpr int Uf = 0, Ug = 2, Psi = 4, Liaison = 5, Résultat = 7;
} // namespace Baie

// La ligne de la fenêtre dont le libellé commence par `début`, sous la ligne de type `r`.
int LigneDuLibellé(const Grille& g, int r, const QString& début)
{
    for (int l = r; l < r + 20 && l < g.lignes(); ++l)
        if (g.texte(l, ColonneU::Composant).startsWith(début))
            return l;
    return -1;
}

// Les textes des lignes d'un bloc, pour voir qu'il n'a pas changé.
QList<QStringList> Lignes(const Grille& g, int de, int à)
{
    QList<QStringList> l;
    for (int r = de; r <= à; ++r)
        l << g.ligneTextes(r);
    return l;
}

} // namespace

TEST(FeuilleULignesFixes, LaCharpenteDUneFenetreResteEtSonRefusLaNomme)
{
    enum class Commande { F3, CtrlS, Bouton };
    struct Cas {
        const char* quoi;
        int relative; // la ligne, relative à la ligne de type de la fenêtre
        int colonne;
        Commande commande;
        QString libellé;
    };
    const QString libelléUf = QStringLiteral("Coefficient des profils de menuiserie PVC (Uf) :");
    const Cas cas[] = {
        {"longueur de liaison, F3", Baie::Liaison, ColonneU::RésistanceSuperficielle, Commande::F3,
         Libellé::LiaisonVitrage},
        {"Ug, F3", Baie::Ug, ColonneU::RésistanceSuperficielle, Commande::F3, Libellé::CoefficientVitrage},
        {"Ug, Ctrl + S", Baie::Ug, ColonneU::RésistanceSuperficielle, Commande::CtrlS, Libellé::CoefficientVitrage},
        {"ψg, bouton « Supprimer une ligne »", Baie::Psi, ColonneU::RésistanceSuperficielle, Commande::Bouton,
         Libellé::LinéiqueVitrage},
        {"Uf de la ligne de type, F3", Baie::Uf, ColonneU::RésistanceSuperficielle, Commande::F3, libelléUf},
    };
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    dialogues.autre = [](QWidget& w) { return w.inherits("Frm_Condensation"); };
    DansLaFeuilleJusquÀOK(f, dialogues, [&](Frm_Coefficient_U_Calcul& u) {
        VueGrille* vue = u.feuille();
        const Grille& g = *vue->grille();
        // L'unité de la conductivité, écrite entière au-dessus de sa colonne.
        EXPECT_EQ(g.texte(2, ColonneU::Conductivité), QStringLiteral("W/(m.K)"));
        EXPECT_EQ(vue->texteÉcrit(2, ColonneU::Conductivité), QStringLiteral("W/(m.K)"));

        const int r = LigneDuBloc(g, FenêtrePVC);
        ASSERT_GT(r, 0);
        ASSERT_EQ(UDuBloc(g, r), QStringLiteral("1.81"));
        const int lignes = g.lignes();
        const QList<QStringList> bloc = Lignes(g, r, r + Baie::Résultat);
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.quoi);
            f.messages.vide();
            ClicGrille(vue, r + c.relative, c.colonne);
            QApplication::processEvents();
            switch (c.commande) {
            case Commande::F3: FrappeAuFocus(Qt::Key_F3); break;
            case Commande::CtrlS: FrappeAuFocus(Qt::Key_S, {}, Qt::ControlModifier); break;
            case Commande::Bouton: QTest::mouseClick(u.bouton(1), Qt::LeftButton); break;
            }
            QApplication::processEvents();
            EXPECT_EQ(f.messages.textes(),
                      QStringList{QStringLiteral("La ligne « %1 » fait partie de la menuiserie « %2 » : elle ne se "
                                                 "supprime pas, le calcul de son Uw la lit.\r\nPour changer ce qu'elle "
                                                 "compte, taper sa valeur dans la colonne « Rsi et Rse » ; pour retirer "
                                                 "toute la menuiserie, touche F3 sur son nom, dans la colonne « Paroi ».")
                                      .arg(c.libellé.trimmed(), FenêtrePVC)});
            EXPECT_EQ(g.lignes(), lignes);
            EXPECT_EQ(Lignes(g, r, r + Baie::Résultat), bloc);
            EXPECT_EQ(UDuBloc(g, r), QStringLiteral("1.81"));
        }

        // Une couche d'un mur se supprime : la laine du mur livré (R 2.857) partie, ΣR 0.385,
        // U 2.60.
        f.messages.vide();
        const int mur = LigneDuBloc(g, MurBlocsPleins);
        ASSERT_GT(mur, 0);
        ClicGrille(vue, mur + MurBlocs::Laine, ColonneU::Épaisseur);
        QApplication::processEvents();
        FrappeAuFocus(Qt::Key_F3);
        EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
        EXPECT_EQ(g.texte(mur + MurBlocs::Laine, ColonneU::Composant), QStringLiteral("Plaque de plâtre 900"));
        EXPECT_EQ(UDuBloc(g, mur), QStringLiteral("2.60"));
        EXPECT_EQ(g.lignes(), lignes - 1);

        // Une porte posée comme on la pose (le modèle « Fen. Porte et Porte-fen. », ses
        // dimensions saisies : 1.00 × 2.15 m, un vantail, avec seuil), ses coefficients pas
        // encore tapés : « Faux ». OK et la case de fermeture refusent en la nommant et en
        // disant ce qui lui manque ; la feuille montre sa ligne de résultat.
        const QStringList dimensions = {QStringLiteral("1"),    QStringLiteral("1.00"), QStringLiteral("2.15"),
                                        QStringLiteral("0"),    QStringLiteral("0"),    QStringLiteral("0"),
                                        QStringLiteral("0.08"), QStringLiteral("0.08")};
        dialogues.autre = [&](QWidget& w) {
            if (w.inherits("Frm_Condensation"))
                return true;
            auto* e = qobject_cast<Frm_FenetresSaisies*>(&w);
            if (!e)
                return false;
            for (int k = 0; k < SaisieBaie::Nombre; ++k) {
                Tape(e->caseSaisie(k), dimensions[k]);
                QTest::keyClick(e->caseSaisie(k), Qt::Key_Tab);
            }
            e->genre(1)->click();
            e->valider()->click();
            return true;
        };
        PoseUneBaie(u);
        QApplication::processEvents();
        // La saisie fermée, la feuille reprend le clavier (ce que fait le gestionnaire de
        // fenêtres d'un bureau, et non la plate-forme hors écran des essais).
        u.activateWindow();
        QApplication::processEvents();
        int porte = -1;
        for (int l = g.lignes() - 1; l >= FeuilleU::LignesFixes && porte < 0; --l)
            if (g.texte(l, ColonneU::Paroi).startsWith(QStringLiteral("PF. 1.00 x")))
                porte = l;
        ASSERT_GT(porte, 0);
        const QString nomPorte = g.texte(porte, ColonneU::Paroi);
        const int résultat = LigneDuLibellé(g, porte, LibelléBloc::Fenêtre);
        ASSERT_GT(résultat, porte);
        ASSERT_EQ(g.texte(résultat, ColonneU::UJour), QStringLiteral("Faux"));
        const QString refus =
            QStringLiteral("Une menuiserie n'est pas correctement calculée : « %1 » : il y manque le coefficient des "
                           "profils de menuiserie (Uf), le coefficient surfacique du vitrage (Ug) et le coefficient "
                           "linéique du vitrage (psi-g).\r\nSaisir la valeur qui manque dans la colonne « Rsi et Rse » "
                           "de sa ligne, ou mettre à 0 la surface ou la longueur qui la demande ; pour retirer toute la "
                           "menuiserie, touche F3 sur son nom, dans la colonne « Paroi ».")
                .arg(nomPorte);
        for (const bool ok : {true, false}) {
            SCOPED_TRACE(ok ? "OK" : "case de fermeture");
            f.messages.vide();
            ClicGrille(vue, mur, ColonneU::Paroi);
            if (ok)
                QTest::mouseClick(u.boutonOK(), Qt::LeftButton);
            else
                u.close();
            QApplication::processEvents();
            EXPECT_TRUE(u.isVisible());
            // La case demande d'abord s'il faut garder les changements : « Oui », comme OK.
            EXPECT_EQ(f.messages.textes(), ok ? QStringList{refus} : (QStringList{QuestionChangementsGardés(), refus}));
            EXPECT_EQ(g.ligneCourante(), résultat);
            EXPECT_FALSE(vue->rectangleCellule(résultat, ColonneU::UJour).isEmpty());
        }
        // Ses coefficients tapés (1.70 pour le cadre et pour le panneau plein, 0 pour la
        // liaison) : son U se calcule, OK passera.
        f.messages.vide();
        for (const auto& [début, valeur] : {std::pair{QStringLiteral("Coefficient des profils"), QStringLiteral("1.70")},
                                           std::pair{Libellé::CoefficientVitrage, QStringLiteral("1.70")},
                                           std::pair{Libellé::LiaisonVitrage, QStringLiteral("0")}}) {
            ClicGrille(vue, LigneDuLibellé(g, porte, début), ColonneU::RésistanceSuperficielle);
            QApplication::processEvents();
            FrappeAuFocus(Qt::Key_Return);
            TexteAuFocus(valeur);
            FrappeAuFocus(Qt::Key_Return);
        }
        EXPECT_EQ(UDuBloc(g, porte), QStringLiteral("1.70"));
        EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();

        // Les noms : la cloison livrée renommée, tapée dans sa cellule.
        int cloison = -1;
        for (int l = FeuilleU::LignesFixes; l < g.lignes() && cloison < 0; ++l)
            if (g.texte(l, ColonneU::Données) == QStringLiteral("Mur Int."))
                cloison = l;
        ASSERT_GT(cloison, 0);
        const QString doublon = QStringLiteral("Une autre paroi de la bibliothèque porte déjà le nom « %1 ».\r\nDonnez à "
                                               "celle-ci un nom qui la distingue.")
                                    .arg(MurBlocsPleins);
        const struct {
            const char* quoi;
            QString tapé, gardé, message;
        } noms[] = {
            {"le nom du mur suivi d'un blanc", MurBlocsPleins + u' ', g.texte(cloison, ColonneU::Paroi), doublon},
            {"le nom du mur précédé de deux blancs", QStringLiteral("  ") + MurBlocsPleins,
             g.texte(cloison, ColonneU::Paroi), doublon},
            {"un nom nouveau entre des blancs", QStringLiteral("  Cloison plâtre 72/48 sur ossature  "),
             QStringLiteral("Cloison plâtre 72/48 sur ossature"), {}},
        };
        for (const auto& n : noms) {
            SCOPED_TRACE(n.quoi);
            f.messages.vide();
            ClicGrille(vue, cloison, ColonneU::Paroi);
            QApplication::processEvents();
            FrappeAuFocus(Qt::Key_Return);
            ASSERT_TRUE(u.éditeur()->isVisible());
            u.éditeur()->selectAll();
            TexteAuFocus(n.tapé);
            FrappeAuFocus(Qt::Key_Return);
            EXPECT_EQ(f.messages.textes().join(QStringLiteral(" | ")), n.message);
            // Refusé, l'éditeur reste ouvert sur ce qui est tapé ; Échap l'abandonne.
            if (!n.message.isEmpty()) {
                EXPECT_TRUE(u.éditeur()->isVisible());
                FrappeAuFocus(Qt::Key_Escape);
            }
            EXPECT_EQ(g.texte(cloison, ColonneU::Paroi), n.gardé);
        }
    });
    // La bibliothèque enregistrée garde le nom sans ses blancs, la fenêtre et la porte
    // calculées.
    const FeuilleU gardée = BibliothèqueEnregistrée(f);
    EXPECT_GT(LigneDuBloc(gardée.grille, QStringLiteral("Cloison plâtre 72/48 sur ossature")), 0);
    EXPECT_EQ(UDuBloc(gardée.grille, LigneDuBloc(gardée.grille, FenêtrePVC)), QStringLiteral("1.81"));
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_feuille_u_lignes_fixes
