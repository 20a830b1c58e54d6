// Un type de mur changé dans la bibliothèque quand les murs du plan le prennent déjà, dans la
// vraie fenêtre principale. La maison de Lyon est tracée comme on la trace (les murs
// extérieurs en une chaîne, la cloison ensuite, les deux pièces fermées et identifiées, le
// site choisi), ses murs extérieurs pris du mur livré en blocs pleins de béton (laine
// minérale de 0.10 m, U 0.31). On y change ensuite la laine pour 0.16 m (U 0.20) par chacun
// des chemins qu'une personne prend :
// - « Bibliothèque générale » du dialogue d'un mur, puis « OK » ;
// - « Bibliothèque projet » du dialogue d'un mur, puis « OK » ;
// - « Bibliothèque projet » du dialogue d'un mur, puis la case de fermeture ;
// - le bouton « Bibliothèque générale des parois » de la barre, le mur montré dans la grille
//   des propriétés, puis « OK ».
// Chaque fois, chaque mur qui prenait le type prend son nouveau U (la grille des propriétés
// le dit), la liste des types du dialogue des parois ne tient qu'une entrée de ce nom, les
// pertes des deux pièces sont recalculées et le dessin enregistré (son résumé « .Pc1 »
// compris) porte les nouvelles.
//
// La maison : maison_lyon_essai.h.

#include "fenetre_canevas_essai.h"
#include "feuille_u_essai.h"
#include "grille_proprietes_essai.h"
#include "maison_lyon_essai.h"
#include "mene_dialogues.h"
#include "murs_exterieurs_essai.h"
#include "parois_livrees_essai.h"
#include "site_essai.h"

#include "core/cp1252.h"
#include "core/enregistrement_paroi.h"
#include "core/enregistrement_piece.h"
#include "core/nombres.h"
#include "editor/barre_outils.h"
#include "heatloss/recueil_parois.h"
#include "identification/ui/dialogue_paroi.h"
#include "mainwindow/fichier_dessin.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>

namespace essai_type_paroi_remplace {

namespace {

using namespace MaisonDeLyon;

const QString AncienType = MurBlocsPleins + QStringLiteral(", (0.31 W/m².K)");
const QString NouveauType = MurBlocsPleins + QStringLiteral(", (0.20 W/m².K)");

// Une perte montrée (« 1 994 ») en watts.
double EnWatts(QString texte)
{
    texte.remove(QChar(0x00A0));
    return texte.toDouble();
}

// Les entrées d'une liste qui portent ce nom de type.
QStringList EntréesDuNom(const QStringList& entrées, const QString& nom)
{
    QStringList r;
    for (const QString& e : entrées)
        if (e.startsWith(nom + QStringLiteral(", (")))
            r << e;
    return r;
}

// La maison tracée, identifiée et chiffrée, enregistrée avec la bibliothèque générale où ses
// types sont marqués choisis.
struct Maison {
    QByteArray dessin, bibliothèque;
    QStringList pertes;
    QString uDuMur, uDeLaCloison, température;
};

Maison Trace()
{
    using namespace ParoisLivrées;
    Maison m;
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    Types t;
    MaisonDeLyon::Trace(f, dialogues, t);
    EXPECT_EQ(t.mur.entrée, AncienType);
    m.température = f.étude.déperditions.températureExtérieure();
    m.pertes = PertesMontrées(f);
    m.uDuMur = UMontré(f, SurLeMur1);
    m.uDeLaCloison = UMontré(f, SurLaCloison);
    m.dessin = f.enregistreSous(QStringLiteral("Maison de Lyon.vec"));
    m.bibliothèque = f.dossier.lit(NomBibliothèqueParois);
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
    return m;
}

const Maison& LaMaison()
{
    static const Maison m = Trace();
    return m;
}

// Dans la feuille ouverte : la laine du mur livré passée de 0.10 à 0.16 m, tapée comme on la
// tape. ΣR = 0.385 + 0.16 / 0.035 = 0.385 + 4.571 = 4.956, U = 0.20.
void ÉpaissitLaLaine(Frm_Coefficient_U_Calcul& u)
{
    const int r = MontreMurBlocsPleins(u);
    ASSERT_GT(r, 0);
    ParoisLivrées::TapeDansLaFeuille(u, r + MurBlocs::Laine, ColonneU::Épaisseur, QStringLiteral("0,16"));
    const Grille& g = *u.feuille()->grille();
    EXPECT_EQ(g.texte(r + MurBlocs::Laine, ColonneU::Épaisseur), QStringLiteral("0.1600"));
    EXPECT_EQ(g.texte(r + MurBlocs::Résultat, ColonneU::Résistance), QStringLiteral("4.956"));
    EXPECT_EQ(UDuBloc(g, r), QStringLiteral("0.20"));
}

} // namespace

// Les pertes attendues, à la main, de Lyon (−10 °C) : seul le U des murs extérieurs change,
// de 0.31 à 0.20, et les ponts thermiques (5 %) suivent les lignes des murs.
// - Séjour (20 °C) : murs 1, 4 et 3 sur 8 m chacun, 2.50 m de haut, sans baie : 60 m² ;
//   0.11 × 30 K × 60 m² × 1.05 = 207.9 W de moins.
// - Chambre (18 °C) : murs 1 et 3 sur 4 m, mur 2 sur 8 m, soit 40 m² moins la fenêtre
//   (1.00 × 1.20) et la porte-fenêtre (1.40 × 2.15) : 35.79 m² ;
//   0.11 × 28 K × 35.79 m² × 1.05 = 115.7 W de moins.
// Chaque ligne est arrondie au watt : à 2 W près.
TEST(TypeParoiRemplace, ChaqueMurPrendLeTypeChangeEtLesPiecesSontRecalculees)
{
    const Maison& maison = LaMaison();
    ASSERT_EQ(maison.température, QStringLiteral("-10"));
    ASSERT_EQ(maison.uDuMur, QStringLiteral("0.31"));
    ASSERT_TRUE(EstNombre(maison.uDeLaCloison)) << maison.uDeLaCloison.toStdString();
    ASSERT_NE(maison.uDeLaCloison, maison.uDuMur);
    ASSERT_EQ(maison.pertes.size(), 2);
    const double baisses[] = {207.9, 115.7};

    enum class Chemin { GénéraleOK, ProjetOK, ProjetCase, BoutonDeLaBarreOK };
    const struct Cas {
        const char* quoi;
        Chemin chemin;
    } cas[] = {
        {"« Bibliothèque générale » du dialogue du mur, « OK »", Chemin::GénéraleOK},
        {"« Bibliothèque projet » du dialogue du mur, « OK »", Chemin::ProjetOK},
        {"« Bibliothèque projet » du dialogue du mur, case de fermeture", Chemin::ProjetCase},
        {"bouton de la barre, le mur montré dans la grille, « OK »", Chemin::BoutonDeLaBarreOK},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        FenêtreCanevasEssai f(
            [&](DossierEssai& d) {
                ÉcritLaFiche(d);
                d.écritOctets(NomBibliothèqueParois, maison.bibliothèque);
            },
            maison.dessin);
        MèneDialogues dialogues;
        ASSERT_EQ(PertesMontrées(f), maison.pertes);
        int bibliothèques = 0;
        dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
            ++bibliothèques;
            ÉpaissitLaLaine(u);
            if (c.chemin == Chemin::ProjetCase)
                u.close();
            else
                QTest::mouseClick(u.boutonOK(), Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_FALSE(u.isVisible());
        };

        if (c.chemin == Chemin::BoutonDeLaBarreOK) {
            // Le mur montré dans la grille : elle suit le type sans qu'on reclique.
            ASSERT_EQ(UMontré(f, SurLeMur1), QStringLiteral("0.31"));
            f.fenêtre.boutonBibliothèqueParois()->click();
            QApplication::processEvents();
            EXPECT_EQ(Propriété(f.étude, LigneU), QStringLiteral("0.20"));
        } else {
            // Le dialogue du mur 1 : la bibliothèque par son bouton ; au retour, la liste
            // tient le type sous son nouveau U, une fois, et le montre choisi.
            QStringList vues;
            QString choisie;
            dialogues.murs << [&](Frm_ParoiExtSelection& d) {
                EXPECT_EQ(d.types()->currentText(), AncienType);
                QPushButton* bouton =
                    c.chemin == Chemin::GénéraleOK ? d.bibliothèqueGénérale() : d.bibliothèqueProjet();
                QTest::mouseClick(bouton, Qt::LeftButton);
                vues = EntréesDuNom(EntréesDeLaListe(d.types()), MurBlocsPleins);
                choisie = d.types()->currentText();
                QTest::mouseClick(d.valider(), Qt::LeftButton);
            };
            f.touche(Qt::Key_Escape);
            f.propriétésDe(SurLeMur1.x(), SurLeMur1.y());
            EXPECT_EQ(dialogues.mursMenés, 1);
            EXPECT_EQ(vues, QStringList{NouveauType});
            EXPECT_EQ(choisie, NouveauType);
        }
        EXPECT_EQ(bibliothèques, 1);

        // Chaque mur extérieur prend le nouveau U ; la cloison garde le sien.
        for (const QPointF& p : {SurLeMur1, QPointF(1200, 400), QPointF(400, 800), QPointF(0, 400)})
            EXPECT_EQ(UMontré(f, p), QStringLiteral("0.20")) << p.x() << ", " << p.y();
        EXPECT_EQ(UMontré(f, SurLaCloison), maison.uDeLaCloison);

        // Le dialogue du mur 3, ouvert ensuite : une entrée du nom, la nouvelle, choisie.
        QStringList vues;
        QString choisie;
        dialogues.murs << [&](Frm_ParoiExtSelection& d) {
            vues = EntréesDuNom(EntréesDeLaListe(d.types()), MurBlocsPleins);
            choisie = d.types()->currentText();
            QTest::mouseClick(d.valider(), Qt::LeftButton);
        };
        f.touche(Qt::Key_Escape);
        f.propriétésDe(400, 800);
        EXPECT_EQ(vues, QStringList{NouveauType});
        EXPECT_EQ(choisie, NouveauType);

        // Les pertes recalculées, à la main.
        const QStringList pertes = PertesMontrées(f);
        ASSERT_EQ(pertes.size(), 2);
        for (int i = 0; i < 2; ++i)
            EXPECT_NEAR(EnWatts(maison.pertes[i]) - EnWatts(pertes[i]), baisses[i], 2.0)
                << maison.pertes[i].toStdString() << " → " << pertes[i].toStdString();

        // Le dessin enregistré et son résumé portent les nouvelles pertes (les pièces sous le
        // nom tapé) ; relu, il nomme le nouveau type, une seule fois dans son recueil.
        const QByteArray dessin = f.enregistreSous(QStringLiteral("Maison de Lyon, laine 16 cm.vec"));
        const QString résumé =
            DécodeTexteFichier(f.dossier.lit(QStringLiteral("Dossiers/Maison de Lyon, laine 16 cm.Pc1")));
        QString attendu;
        const QString noms[] = {Séjour, Chambre}, températures[] = {QStringLiteral("20"), QStringLiteral("18")};
        for (int i = 0; i < 2; ++i)
            attendu += QStringLiteral("\"%1\"\r\n\"%2\"\r\n\"%3\"\r\n")
                           .arg(noms[i], températures[i], QString(pertes[i]).remove(QChar(0x00A0)));
        EXPECT_EQ(résumé, attendu);
        Etude lue;
        QString erreur;
        ASSERT_TRUE(LitFichierDessin(dessin, lue, &erreur)) << erreur.toStdString();
        EXPECT_EQ(PertesGardées(lue.plan), PertesGardées(f.étude.plan));
        for (int k = 1; k <= 4; ++k) {
            const std::optional<QList<PartieParoi>> parties = PartiesDuMur(lue.plan.ObjetParoi.at(k), k);
            ASSERT_TRUE(parties && !parties->isEmpty()) << k;
            EXPECT_EQ(parties->first().typeParoi, NouveauType) << k;
        }
        int entrées = 0;
        for (const EntréeRecueil& e : lue.déperditions.entréesRecueil())
            entrées += e.désignation == MurBlocsPleins;
        EXPECT_EQ(entrées, 1);
        EXPECT_EQ(EntréesDuNom(lue.déperditions.parois.typesParoi.entrées, MurBlocsPleins), QStringList{NouveauType});
        EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
    }
}

} // namespace essai_type_paroi_remplace
