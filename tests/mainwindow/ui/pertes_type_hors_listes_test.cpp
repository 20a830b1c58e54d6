// Un plancher ou un plafond que les listes du projet n'ont pas, dans la vraie fenêtre
// principale : la maison de Grenoble (maison_grenoble_essai.h), tracée comme on la trace et
// enregistrée, rouverte telle qu'un autre poste l'a laissée, le plafond (puis le plancher)
// du séjour nommé avec un U que le projet n'a pas (le type d'une autre bibliothèque, de même
// nom). Le séjour ne prend pas à sa place l'entrée qui est à sa position dans la liste :
// - sa feuille a, où serait la ligne de ce plafond, une ligne qui le nomme et dit que sa
//   perte n'est pas comptée, avec la surface de la pièce et sans perte ;
// - la réouverture le dit, une fois, avec ce qu'il faut faire ; le dialogue du séjour le
//   rappelle dans sa ligne « À revoir », sa liste des plafonds sans choix ;
// - le plafond du projet choisi dans la liste, sa ligne compte de nouveau et la perte du
//   séjour redevient celle de la maison.
//
// Les chiffres à la main (Grenoble, −11 °C ; voir feuille_pertes_piece_test.cpp) : le séjour
// de 36 m² a 1 993 W, dont le plafond 0.13 × 31 × 36 = 145 W et le plancher 0.32 × 0.80 ×
// 31 × 36 = 286 W, sur une somme de 1 210 W au-dessus des ponts thermiques (5 %). Sans le
// plafond : somme 1 065, ponts 53.25 → 53 ; l'air parasite perd aussi les 36 m² du plafond
// (0.17 × 36 = 6.12 m³/h) : 68.46 − 6.12 = 62.34 m³/h, ventilation 0.34 × 31 × 62.34 =
// 657.1 → 657 ; total 1 065 + 53 + 657 = 1 775 W. Sans le plancher : somme 924, ponts 46.2
// → 46, ventilation 657 ; total 924 + 46 + 657 = 1 627 W.

#include "fenetre_canevas_essai.h"
#include "grille_proprietes_essai.h"
#include "maison_grenoble_essai.h"
#include "mene_dialogues.h"

#include "core/cp1252.h"
#include "heatloss/feuille_deperditions.h"
#include "heatloss/moteur_deperditions.h"
#include "heatloss/ui/frm_deperditions.h"
#include "identification/ui/frm_pieces_identification.h"
#include "mainwindow/ui/frm_principale.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace essai_pertes_type_hors_listes {

using namespace MaisonDeGrenoble;
using namespace DispositionPertes;

namespace {

// Le même type nommé avec un autre U : « Plafond …, (0.13 W/m².K) » → « …, (0.17 W/m².K) ».
QString AvecUnAutreU(const QString& entrée)
{
    const qsizetype u = entrée.lastIndexOf(QStringLiteral(", ("));
    const QString autre = entrée.contains(QStringLiteral("(0.17 ")) ? QStringLiteral("0.18") : QStringLiteral("0.17");
    return entrée.left(u) + QStringLiteral(", (") + autre + QStringLiteral(" W/m².K)");
}

// Le dessin de la maison dont la première composition qui nomme `type` (celle du séjour,
// premier des deux) le nomme `autre`.
QByteArray AvecLeTypeRemplacé(const QByteArray& dessin, const QString& type, const QString& autre)
{
    QString texte = DécodeTexteFichier(dessin);
    const QString avant = u'£' + type + u'£';
    const qsizetype i = texte.indexOf(avant);
    EXPECT_GE(i, 0) << type.toStdString();
    if (i >= 0)
        texte.replace(i, avant.size(), u'£' + autre + u'£');
    return EnWindows1252(texte);
}

// Les lignes de la feuille du séjour, ouverte par le menu de la grille des propriétés : la
// désignation, la quantité et la perte de chaque ligne jusqu'au total compris.
struct Ligne {
    QString désignation, quantité, perte;
    bool operator==(const Ligne&) const = default;
};
void PrintTo(const Ligne& l, std::ostream* os)
{
    *os << '{' << l.désignation.toStdString() << " | " << l.quantité.toStdString() << " | " << l.perte.toStdString()
        << '}';
}

// `aide` reçoit la bande d'aide, la ligne d'une perte non comptée cliquée.
QList<Ligne> FeuilleDuSéjour(FenêtreCanevasEssai& f, MèneDialogues& dialogues, QString* aide = nullptr)
{
    QList<Ligne> lignes;
    dialogues.pertes = [&](Frm_Deperditions& d) {
        const Grille& g = *d.vueFeuille()->grille();
        for (int l = PremièreLignePerte; l < g.lignes(); ++l) {
            lignes.append({g.texte(l, 0), g.texte(l, 5), g.texte(l, 7)});
            if (aide && g.texte(l, 0).endsWith(QStringLiteral("perte non comptée"))) {
                ClicGrille(d.vueFeuille(), l, 0);
                *aide = d.aide()->text();
            }
            if (g.texte(l, 5) == QStringLiteral("Total (W)"))
                break;
        }
        d.close();
    };
    f.touche(Qt::Key_Escape);
    f.clic(DansLeSéjour.x(), DansLeSéjour.y());
    f.pertesParLaGrille();
    dialogues.pertes = {};
    f.touche(Qt::Key_Escape);
    return lignes;
}

// La ligne de la feuille dont la désignation est `désignation` ; une ligne vide sans elle.
Ligne LaLigne(const QList<Ligne>& lignes, const QString& désignation)
{
    for (const Ligne& l : lignes)
        if (l.désignation == désignation)
            return l;
    return {};
}

} // namespace

TEST(PertesTypeHorsListes, LePlafondOuLePlancherQueLeProjetNAPasEstNomméEtSeRedonne)
{
    const Enregistrée& maison = Maison();
    ASSERT_EQ(maison.pertes.value(0), QStringLiteral("1\u00A0993"));
    const ParoisLivrées::Types& t = maison.types;
    FenêtreCanevasEssai f([](DossierEssai& d) { ÉcritLaFiche(d); }, maison.dessin);
    MèneDialogues dialogues;
    const ModèlePlan& plan = f.étude.plan;
    ASSERT_EQ(plan.nombreObjets(), 7);
    const QList<Ligne> entière = FeuilleDuSéjour(f, dialogues);
    ASSERT_EQ(LaLigne(entière, t.plafond.entrée), (Ligne{t.plafond.entrée, QStringLiteral("36.00"), QStringLiteral("145")}));
    // La ligne du plancher dit son Tau, 0.80 ; celle du plafond, de Tau 1.00, non.
    const QString plancher080 = t.plancher.entrée + QStringLiteral(", Tau 0.80");
    ASSERT_EQ(LaLigne(entière, plancher080), (Ligne{plancher080, QStringLiteral("36.00"), QStringLiteral("286")}));

    struct Cas {
        const char* quoi;
        bool plancher;
        const ParoisLivrées::Type& type;
        QString ligneDuType; // la désignation de sa ligne
        QString total; // la perte du séjour sans ce type
    };
    const QList<Cas> cas = {
        {"le plafond", false, t.plafond, t.plafond.entrée, QStringLiteral("1\u00A0775")},
        {"le plancher", true, t.plancher, plancher080, QStringLiteral("1\u00A0627")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const QString autre = AvecUnAutreU(c.type.entrée);
        ASSERT_NE(autre, c.type.entrée);
        const QString nom = QStringLiteral("Hors listes %1.vec").arg(c.plancher ? 1 : 2);
        f.dossier.écritOctets(nom, AvecLeTypeRemplacé(maison.dessin, c.type.entrée, autre));

        // Rouvert (le dessin d'avant, que le cas précédent a changé, n'est pas enregistré) :
        // le message dit ce qui ne compte pas, et comment le donner.
        f.messages.vide();
        if (f.fenêtre.logique().dessinModifié())
            f.messages.prévoit(RéponseMessage::Non);
        f.fichier.dialogues.prévoit(f.dossier.chemin(nom));
        QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::ChargerDessin), Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(plan.nombreObjets(), 7);
        const QString dit = TextesPertes::HorsDesListes(c.plancher, autre, QStringLiteral("Séjour"));
        QStringList avertissements;
        for (const MessageMontré& m : f.messages.montrés())
            if (m.boutons == BoutonsMessage::Ok)
                avertissements << m.texte;
        EXPECT_EQ(avertissements, QStringList{dit});
        EXPECT_TRUE(dit.contains(QStringLiteral("n'est pas dans les listes des parois du projet : sa perte n'est "
                                                "pas comptée.")))
            << dit.toStdString();

        // La feuille : la ligne du type absent, à sa place, sans perte ; pas d'autre type à la
        // sienne ; le total est celui du séjour sans lui, le même que la pièce garde et qu'un
        // recalcul donne.
        QString aide;
        const QList<Ligne> feuille = FeuilleDuSéjour(f, dialogues, &aide);
        const QString ligne = TextesPertes::LigneHorsDesListes(c.plancher, autre);
        EXPECT_TRUE(aide.contains(QStringLiteral("« À revoir » du dialogue de la pièce"))) << aide.toStdString();
        EXPECT_EQ(LaLigne(feuille, ligne), (Ligne{ligne, QStringLiteral("36.00"), QStringLiteral(" ")}));
        EXPECT_EQ(LaLigne(feuille, c.ligneDuType), Ligne{});
        const int place = int(entière.indexOf(LaLigne(entière, c.ligneDuType)));
        EXPECT_EQ(feuille.value(place).désignation, ligne) << "à la place de la ligne du type";
        EXPECT_EQ(feuille.value(feuille.size() - 1).perte, c.total);
        EXPECT_EQ(PertesGardées(plan).value(0), c.total);
        EXPECT_EQ(PertesRecalculées(f.étude).value(0), c.total);

        // Le dialogue du séjour : « À revoir » le rappelle, la liste n'a pas de choix (aucun
        // autre type montré à sa place) ; le type du projet choisi, sa ligne compte, le rappel
        // s'efface.
        QString rappel, rappelAprès, choixMontré, perteAprès;
        bool rappelMontré = true;
        dialogues.pièce = [&](Frm_PiecesIdentification& d) {
            QComboBox* liste = c.plancher ? d.plancher() : d.plafond();
            rappel = d.ligneRappel()->isVisible() ? d.ligneRappel()->text() : QString();
            choixMontré = liste->currentText();
            Choisit(liste, c.type.entrée);
            QApplication::processEvents();
            rappelMontré = d.ligneRappel()->isVisible();
            rappelAprès = d.ligneRappel()->text();
            perteAprès = d.boîte(7)->text();
        };
        f.messages.vide();
        f.propriétésDe(DansLeSéjour.x(), DansLeSéjour.y());
        dialogues.pièce = {};
        f.touche(Qt::Key_Escape);
        EXPECT_EQ(rappel, QStringLiteral("À revoir : ") + dit.left(dit.indexOf(QStringLiteral(" : "))) + u'.');
        EXPECT_EQ(choixMontré, QString());
        EXPECT_FALSE(rappelMontré) << rappelAprès.toStdString();
        EXPECT_EQ(perteAprès, QStringLiteral("1\u00A0993"));
        EXPECT_EQ(LaLigne(FeuilleDuSéjour(f, dialogues), c.ligneDuType), LaLigne(entière, c.ligneDuType));
        EXPECT_EQ(PertesGardées(plan).value(0), QStringLiteral("1\u00A0993"));
        EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
    }
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_pertes_type_hors_listes
