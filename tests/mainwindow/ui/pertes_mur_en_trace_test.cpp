// Les pertes des pièces pendant qu'un mur extérieur se trace, dans la vraie fenêtre
// principale, la boucle des événements tournant. La maison de 12 m × 5 m tracée comme on la
// trace (les murs extérieurs en une chaîne, clic à chaque coin, fermée sur son départ ; la
// cloison ensuite), ses parois choisies dans la bibliothèque livrée ; une porte-fenêtre et
// deux fenêtres sur le mur du haut ; le séjour et la chambre fermés et identifiés dans leur
// dialogue ; le site de Grenoble choisi. Puis, la commande du mur extérieur armée, un mur de
// clôture tracé en deux traits depuis le coin de la maison : le dialogue de chaque trait
// validé recalcule toutes les pièces pendant que la commande reste armée.
//
//   (0, 0) ──────────────────── mur 1 ──────────────────── (1200, 0)        (1600, 0)
//     │       Séjour            │ cloison       Chambre       │                │ clôture
//   (0, 500) ───────────────────────────────────────────── (1200, 500) ── (1600, 500)

#include "fenetre_canevas_essai.h"
#include "grille_proprietes_essai.h"
#include "mene_dialogues.h"
#include "murs_exterieurs_essai.h"
#include "parois_livrees_essai.h"
#include "site_essai.h"

#include "core/cp1252.h"
#include "core/enregistrements.h"
#include "core/genres_objets.h"
#include "heatloss/cotes_pres_des_murs.h"
#include "editor/barre_outils.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <tuple>

namespace essai_pertes_mur_en_trace {

using namespace ParoisLivrées;

namespace {

struct Pièce {
    QString nom, température;
    double x1, x2; // de (x1, 0) à (x2, 500)
    QPointF dedans() const { return {(x1 + x2) / 2, 250}; }
};

// La perte que la grille des propriétés montre de chaque pièce, après un clic en elle.
QStringList PertesMontrées(FenêtreCanevasEssai& f, const QList<Pièce>& pièces)
{
    QStringList pertes;
    for (const Pièce& p : pièces) {
        f.clic(p.dedans().x(), p.dedans().y());
        EXPECT_EQ(Propriété(f.étude, QStringLiteral("Nom")), p.nom);
        pertes << Propriété(f.étude, LignePertes);
    }
    return pertes;
}

// Le résumé « .Pc1 » attendu : nom, température et perte (sans espace) de chaque pièce.
QString Résumé(const QList<Pièce>& pièces, const QStringList& pertes)
{
    QString r;
    for (int i = 0; i < pièces.size(); ++i) {
        QString w = pertes.value(i);
        w.remove(QChar(0x00A0));
        r += QStringLiteral("\"%1\"\r\n\"%2\"\r\n\"%3\"\r\n").arg(pièces[i].nom, pièces[i].température, w);
    }
    return r;
}

} // namespace

// Les pièces identifiées, le site choisi : chaque pièce a sa perte, murs et baies compris.
// La commande du mur extérieur armée, un mur de clôture de deux traits : pendant qu'elle
// reste armée, chaque pièce garde dans ses données la perte calculée avec ses murs ; la
// commande finie, la grille des propriétés montre cette même perte, le dessin enregistré
// l'écrit dans son résumé et, rouvert, la montre encore.
TEST(PertesPendantLeTracé, MursComptésCommandeArmée)
{
    FenêtreCanevasEssai f;
    ÉcritFicheMétéo(f.dossier, QStringLiteral("Auvergne-Rhône-Alpes/Isère/Grenoble.met"),
                    QStringLiteral("Grenoble\t38185\t38000\t38\t45.19\t5.72\t212\tIsère\tAuvergne-Rhône-Alpes\t0\r\n"));
    MèneDialogues dialogues;
    const ModèlePlan& plan = f.étude.plan;
    Types t;
    dialogues.bibliothèque = [&t](Frm_Coefficient_U_Calcul& u) { ChoisitLesTypes(u, t); };
    dialogues.murs << Paroi(t, t.mur, 2, 1) << Paroi(t, t.mur) << Paroi(t, t.mur) << Paroi(t, t.mur)
                   << Paroi(t, t.cloison, 0, 1, QStringLiteral("0.20"));
    TraceLaChaîneEtLaCloison(f, {1200, 500}, 700);
    ASSERT_EQ(plan.nombreObjets(), 5);
    ASSERT_EQ(dialogues.mursMenés, 5);

    // Les pièces, chacune un rectangle fermé d'un clic droit, Ctrl tenu, identifiée dans son
    // dialogue : nom, température, plancher et plafond du projet, ponts thermiques,
    // perméabilité moyenne, ventilation simple flux de 30 m³/h.
    const QList<Pièce> pièces = {{QStringLiteral("Séjour"), QStringLiteral("20"), 0, 700},
                                 {QStringLiteral("Chambre"), QStringLiteral("18"), 700, 1200}};
    for (const Pièce& p : pièces) {
        dialogues.pièces << ParoisLivrées::Pièce(t, p.nom, p.température);
        f.fenêtre.boutonBarre(BoutonBarre::Surface)->click();
        QTest::keyClick(f.canevas(), Qt::Key_Control);
        f.clic(p.x1, 0);
        f.clic(p.x2, 500, Qt::RightButton);
    }
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(dialogues.piècesMenées, 2);
    const int séjour = 6, chambre = 7;
    ASSERT_EQ(plan.ObjetType.at(séjour).texte(), TypesObjets::Surface);
    ASSERT_EQ(plan.ObjetType.at(chambre).texte(), TypesObjets::Surface);
    ChoisitLeSite(f, dialogues, QStringLiteral("Auvergne-Rhône-Alpes"), QStringLiteral("Isère"),
                  QStringLiteral("Grenoble"));
    ASSERT_EQ(f.étude.déperditions.températureExtérieure(), QStringLiteral("-11"));

    // Les pertes des pièces, murs et baies compris, telles que la grille les montre ; celle
    // du séjour s'écrit en quatre chiffres.
    const QStringList pertes = PertesMontrées(f, pièces);
    ASSERT_EQ(pertes.size(), 2);
    EXPECT_EQ(pertes[0].size(), 5) << pertes[0].toStdString();
    EXPECT_FALSE(pertes[1].isEmpty());

    // La commande du mur extérieur armée : un mur de clôture depuis le coin de la maison,
    // deux traits, chacun validé dans son dialogue.
    dialogues.murs << Paroi(t, t.mur) << Paroi(t, t.mur);
    f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
    f.clic(1200, 500);
    f.clic(1600, 500);
    f.clic(1600, 0);
    ASSERT_EQ(dialogues.mursMenés, 7);
    ASSERT_EQ(plan.nombreObjets(), 9);
    // La commande est encore armée : le patron du trait suivant attend.
    ASSERT_EQ(plan.ObjetType.at(plan.IndiceObjetEnCours()).texte(), TypesObjets::MurExtérieur);
    // Chaque pièce garde la perte calculée avec ses murs.
    EXPECT_EQ(Partie(plan.ObjetPièceDonnées.at(séjour), 1), pertes[0]);
    EXPECT_EQ(Partie(plan.ObjetPièceDonnées.at(chambre), 1), pertes[1]);

    // La commande finie : la grille montre les mêmes pertes.
    f.clic(1600, 0, Qt::RightButton);
    f.touche(Qt::Key_Escape);
    EXPECT_EQ(PertesMontrées(f, pièces), pertes);

    // Enregistré sous « Maison » : le résumé des pièces tient ces pertes ; rouvert après un
    // nouveau dessin, chaque pièce les montre encore.
    const QString maison = f.dossier.chemin(QStringLiteral("Dossiers/Maison.vec"));
    QDir().mkpath(f.dossier.chemin(QStringLiteral("Dossiers")));
    f.fichier.dialogues.prévoit(maison);
    QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::EnregistrerSous), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(QFileInfo::exists(maison));
    EXPECT_EQ(DécodeTexteFichier(f.dossier.lit(QStringLiteral("Dossiers/Maison.Pc1"))), Résumé(pièces, pertes));
    QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::NouveauDessin), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(plan.nombreObjets(), 0);
    f.fichier.dialogues.prévoit(maison);
    QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::ChargerDessin), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(plan.nombreObjets(), 9);
    EXPECT_EQ(PertesMontrées(f, pièces), pertes);
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
    // Aucun message : le séjour, tracé avant la chambre, ne dit rien de la fenêtre du mur 1
    // devant la place de la chambre (sa marque à 9 m), qui n'est pas devant lui ; la chambre
    // tracée la compte sans un mot, elle qui n'avait rien avant.
    EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
}

} // namespace essai_pertes_mur_en_trace
