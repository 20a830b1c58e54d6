// Une perte calculée n'est jamais gardée comme une perte tapée, dans la vraie fenêtre
// principale : une pièce dont le programme calculait la perte et qui n'a plus de mur n'en
// montre plus aucune (grille des propriétés, données, dessin et résumé « .Pc1 »
// enregistrés), même après un changement du site ; son dialogue la demande tapée ; une
// perte tapée, elle, reste telle qu'on l'a tapée.
//
// La maison de 10 m × 6 m est tracée comme on la trace : ses murs extérieurs en une chaîne
// (clic à chaque coin, fermée sur son départ), la cloison ensuite (Tau 0.20) ; puis le mur
// de 3 m d'un atelier accolé à part ; ses parois choisies dans la bibliothèque livrée. Le
// séjour, la chambre et l'atelier sont fermés sur leurs murs et identifiés ; le garage est
// tracé loin de tout mur, sa perte tapée (1250 W). Le site : Beaujeu-Saint-Vallier-
// Pierrejux-et-Quitteur (Haute-Saône, Bourgogne-Franche-Comté, −11 °C corrigée).
//
//   (0, 0) ──── mur 1 ──── (1000, 0)    (1200, 0) ─ mur 6 ─ (1500, 0)   (1700, 0) ─ ─ ┐
//     │  Séjour   │  Chambre  │              │    Atelier    │            Garage    │
//   mur 4   cloison 5      mur 2           (1200, 300) ─ ─ (1500, 300)   sans mur    │
//     │           │           │                                        └ ─ ─ (2000, 300)
//   (0, 600) ── mur 3 ── (1000, 600)
//
// L'atelier, 3 m × 3 m à 18 °C : son seul mur est le mur 6, 3 m sous 2.50 m = 7.50 m² ;
// plancher et plafond 9 m², 22.50 m³. Perméabilité moyenne, ventilation simple flux 30 m³/h,
// plancher sur vide sanitaire Tau 0.80 (U 0.32), plafond sous combles Tau 1.00 (U 0.13),
// ponts thermiques 5 % ; mur en blocs pleins U 0.31. Perte = b × U × A × ΔT, ventilation
// 0.34 × air × ΔT, chaque ligne arrondie au watt :
//   à −11 °C, ΔT 29 : mur 0.31 × 29 × 7.50 = 67.43 → 67 ; plancher 0.32 × 29 × 0.80 × 9 =
//   66.82 → 67 ; plafond 0.13 × 29 × 9 = 33.93 → 34 ; somme 168 ; ponts 8.40 → 8 ; air 30 +
//   0.51 × 7.50 + 0.17 × 9 × 2 = 30 + 3.825 + 3.06 = 36.885 m³/h ; ventilation 0.34 × 29 ×
//   36.885 = 363.69 → 364 ; total 168 + 8 + 364 = 540 W.
// Le mur 6 effacé, l'atelier n'a plus de côté sur un mur : sa hauteur, donc son volume et
// son air, ne se calculent plus ; il ne garde pas ses 540 W.

#include "fenetre_canevas_essai.h"
#include "grille_proprietes_essai.h"
#include "mene_dialogues.h"
#include "murs_exterieurs_essai.h"
#include "parois_livrees_essai.h"
#include "site_essai.h"

#include "core/cp1252.h"
#include "core/enregistrement_piece.h"
#include "core/enregistrements.h"
#include "core/genres_objets.h"
#include "core/messages.h"
#include "editor/barre_outils.h"
#include "heatloss/cotes_pres_des_murs.h"
#include "heatloss/moteur_deperditions.h"
#include "identification/edition_piece.h"
#include "identification/recalcul_pieces.h"
#include "mainwindow/fenetre_principale.h"
#include "mainwindow/fichier_dessin.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace essai_perte_sans_mur {

using namespace ParoisLivrées;

namespace {

const QPointF DansLeSéjour(300, 300), DansLaChambre(850, 300), DansLAtelier(1350, 150), DansLeGarage(1850, 150);
const QPointF SurLeMurDeLAtelier(1350, 0);

using namespace CommunesAuxLongsNoms;

// Le garage tracé loin de tout mur : sa perte se tape dans son dialogue.
const QString PerteTapée = QStringLiteral("1250");

// La maison tracée, identifiée, le site choisi, enregistrée : le contenu de son fichier.
QByteArray TraceLaMaison()
{
    FenêtreCanevasEssai f;
    ÉcritLesFiches(f.dossier);
    MèneDialogues dialogues;
    Types t;
    dialogues.bibliothèque = [&t](Frm_Coefficient_U_Calcul& u) { ChoisitLesTypes(u, t); };
    dialogues.murs << Paroi(t, t.mur) << Paroi(t, t.mur) << Paroi(t, t.mur) << Paroi(t, t.mur)
                   << Paroi(t, t.cloison, 0, 0, QStringLiteral("0.20")) << Paroi(t, t.mur);
    TraceLaChaîneEtLaCloison(f, {1000, 600}, 700);
    f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
    f.clic(1200, 0);
    f.clic(1500, 0);
    f.clic(1500, 0, Qt::RightButton);
    EXPECT_EQ(f.étude.plan.nombreObjets(), 6);
    EXPECT_EQ(dialogues.mursMenés, 6);
    EXPECT_TRUE(t.mur.entrée.endsWith(QStringLiteral("(0.31 W/m².K)"))) << t.mur.entrée.toStdString();
    EXPECT_TRUE(t.plancher.entrée.endsWith(QStringLiteral("(0.32 W/m².K)"))) << t.plancher.entrée.toStdString();
    EXPECT_TRUE(t.plafond.entrée.endsWith(QStringLiteral("(0.13 W/m².K)"))) << t.plafond.entrée.toStdString();

    const struct {
        QString nom, température;
        QRectF contour;
    } pièces[] = {{QStringLiteral("Séjour"), QStringLiteral("20"), {0, 0, 700, 600}},
                  {QStringLiteral("Chambre"), QStringLiteral("18"), {700, 0, 300, 600}},
                  {QStringLiteral("Atelier"), QStringLiteral("18"), {1200, 0, 300, 300}}};
    for (const auto& p : pièces) {
        dialogues.pièces << Pièce(t, p.nom, p.température);
        f.fenêtre.boutonBarre(BoutonBarre::Surface)->click();
        QTest::keyClick(f.canevas(), Qt::Key_Control);
        f.clic(p.contour.left(), p.contour.top());
        f.clic(p.contour.right(), p.contour.bottom(), Qt::RightButton);
    }
    dialogues.pièces << [](Frm_PiecesIdentification& d) {
        Tape(d.nom()->lineEdit(), QStringLiteral("Garage"));
        Tape(d.boîte(6), QStringLiteral("12"));
        Tape(d.boîte(7), PerteTapée);
    };
    f.fenêtre.boutonBarre(BoutonBarre::Surface)->click();
    QTest::keyClick(f.canevas(), Qt::Key_Control);
    f.clic(1700, 0);
    f.clic(2000, 300, Qt::RightButton);
    f.touche(Qt::Key_Escape);
    EXPECT_EQ(dialogues.piècesMenées, 4);
    EXPECT_EQ(f.étude.plan.nombreObjets(), 10);
    ChoisitLeSite(f, dialogues, Région, Département, Commune);
    EXPECT_EQ(f.étude.déperditions.températureExtérieure(), QStringLiteral("-11"));

    const QByteArray dessin = f.enregistreSous(QStringLiteral("Maison.vec"));
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
    return dessin;
}

const QByteArray& Maison()
{
    static const QByteArray dessin = TraceLaMaison();
    return dessin;
}

// La maison rouverte comme un dessin de la ligne de commande, les fiches météo écrites.
struct MaisonRouverte {
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    explicit MaisonRouverte(const QByteArray& dessin = Maison())
        : f([](DossierEssai& d) { ÉcritLesFiches(d); }, dessin)
    {
    }
};


// La perte que la grille des propriétés montre de chaque pièce, après un clic dedans.
QStringList PertesMontrées(FenêtreCanevasEssai& f)
{
    QStringList pertes;
    for (const QPointF& p : {DansLeSéjour, DansLaChambre, DansLAtelier, DansLeGarage}) {
        f.clic(p.x(), p.y());
        pertes << Propriété(f.étude, LignePertes);
    }
    f.touche(Qt::Key_Escape);
    return pertes;
}

// Le mur de l'atelier effacé : un clic dessus, Suppr, « Oui ».
void EffaceLeMurDeLAtelier(FenêtreCanevasEssai& f)
{
    f.clic(SurLeMurDeLAtelier.x(), SurLeMurDeLAtelier.y());
    ASSERT_EQ(Propriété(f.étude, QStringLiteral("Nom Partie 1")), QStringLiteral("Paroi ext."));
    f.messages.prévoit(RéponseMessage::Oui);
    f.touche(Qt::Key_Delete);
    f.touche(Qt::Key_Escape);
}

// « Enregistrer sous » : les pertes du dessin écrit (lu tel quel) et son résumé « .Pc1 ».
struct Enregistré {
    QStringList pertes;
    QString résumé;
};

Enregistré Enregistre(FenêtreCanevasEssai& f, const QString& nom)
{
    QDir().mkpath(f.dossier.chemin(QStringLiteral("Dossiers")));
    f.fichier.dialogues.prévoit(f.dossier.chemin(QStringLiteral("Dossiers/") + nom + QStringLiteral(".vec")));
    QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::EnregistrerSous), Qt::LeftButton);
    QApplication::processEvents();
    Enregistré e;
    Etude lue;
    EXPECT_TRUE(LitFichierDessin(f.dossier.lit(QStringLiteral("Dossiers/") + nom + QStringLiteral(".vec")), lue));
    e.pertes = PertesGardées(lue.plan);
    e.résumé = DécodeTexteFichier(f.dossier.lit(QStringLiteral("Dossiers/") + nom + QStringLiteral(".Pc1")));
    return e;
}

// « Exportation Dideveraviva » : les pertes des pièces dans le dessin de transfert écrit
// (après la ligne du zoom et celle du nombre d'objets, seize lignes par objet, le type en
// neuvième, les données de pièce en quinzième, entre guillemets).
QStringList PertesExportées(FenêtreCanevasEssai& f)
{
    auto* exportation = f.fenêtre.findChild<QPushButton*>(QStringLiteral("Command6"));
    EXPECT_NE(exportation, nullptr);
    if (!exportation)
        return {};
    QTest::mouseClick(exportation, Qt::LeftButton);
    QApplication::processEvents();
    return PertesDuTransfert(f.dossier.lit(QStringLiteral("DessinTransfert.vec")));
}

// Le résumé « .Pc1 » : nom, température et perte (sans espace) de chaque pièce.
QString Résumé(const QStringList& pertes)
{
    const QStringList noms = {QStringLiteral("Séjour"), QStringLiteral("Chambre"), QStringLiteral("Atelier"),
                              QStringLiteral("Garage")};
    const QStringList températures = {QStringLiteral("20"), QStringLiteral("18"), QStringLiteral("18"),
                                      QStringLiteral("12")};
    QString r;
    for (int i = 0; i < pertes.size(); ++i) {
        QString w = pertes[i];
        w.remove(QChar(0x00A0));
        r += QStringLiteral("\"%1\"\r\n\"%2\"\r\n\"%3\"\r\n").arg(noms.value(i), températures.value(i), w);
    }
    return r;
}

} // namespace

// Le mur de l'atelier effacé : l'atelier ne montre plus de perte, ni dans la grille, ni dans
// ses données, ni dans le dessin et le résumé enregistrés, et n'en reprend pas quand le
// site change ; le garage garde sa perte tapée. Le dialogue de l'atelier, dans la
// disposition d'une pièce sans mur, montre sa perte vide et refuse « Valider » tant qu'elle
// n'est pas tapée ; tapée, elle reste, comme celle du garage, quand le site change.
TEST(PerteSansMur, LaPerteCalculéeNeResteNiTapéeNiMontrée)
{
    MaisonRouverte m;
    FenêtreCanevasEssai& f = m.f;
    ASSERT_EQ(f.étude.plan.nombreObjets(), 10);
    const QStringList avant = PertesGardées(f.étude.plan);
    ASSERT_EQ(avant.size(), 4);
    EXPECT_EQ(avant[2], QStringLiteral("540"));
    const QString garage = avant[3];
    EXPECT_EQ(QString(garage).remove(QChar(0x00A0)), PerteTapée);
    EXPECT_EQ(PertesMontrées(f), avant);

    // Le mur de l'atelier effacé : l'atelier n'a plus de perte, et un message le dit une
    // fois ; les autres pièces gardent la leur.
    f.messages.vide();
    ASSERT_NO_FATAL_FAILURE(EffaceLeMurDeLAtelier(f));
    const auto avertissements = [&f] {
        QStringList r;
        for (const MessageMontré& m : f.messages.montrés())
            if (m.titre == TitreAvertissements)
                r << m.texte;
        return r;
    };
    EXPECT_EQ(avertissements(), QStringList{TextesPertes::PièceNonPlusSurUnMur(QStringLiteral("Atelier"))});
    const QStringList sansMur = {avant[0], avant[1], QString(), garage};
    EXPECT_EQ(PertesGardées(f.étude.plan), sansMur);
    EXPECT_EQ(PertesRecalculées(f.étude), sansMur);
    EXPECT_EQ(PertesMontrées(f), sansMur);
    {
        const Enregistré e = Enregistre(f, QStringLiteral("Sans le mur de l'atelier"));
        EXPECT_EQ(e.pertes, sansMur);
        EXPECT_EQ(e.résumé, Résumé(sansMur));
        EXPECT_EQ(PertesExportées(f), sansMur);
    }
    EXPECT_EQ(avertissements().size(), 1) << "dit une fois";

    // Le site passé à Javerlhac (−5 °C) : le séjour et la chambre changent, l'atelier
    // reste sans perte, le garage garde la sienne.
    ChoisitLeSite(f, m.dialogues, AutreRégion, AutreDépartement, AutreCommune);
    ASSERT_EQ(f.étude.déperditions.températureExtérieure(), QStringLiteral("-5"));
    const QStringList àMoins5 = PertesGardées(f.étude.plan);
    ASSERT_EQ(àMoins5.size(), 4);
    EXPECT_NE(àMoins5[0], avant[0]);
    EXPECT_EQ(àMoins5[2], QString());
    EXPECT_EQ(àMoins5[3], garage);
    EXPECT_EQ(PertesRecalculées(f.étude), àMoins5);
    EXPECT_EQ(PertesMontrées(f), àMoins5);
    {
        const Enregistré e = Enregistre(f, QStringLiteral("Javerlhac"));
        EXPECT_EQ(e.pertes, àMoins5);
        EXPECT_EQ(e.résumé, Résumé(àMoins5));
    }

    // Le dialogue de l'atelier : la disposition d'une pièce sans mur, la perte vide ;
    // « Valider » demande de la taper ; tapée, elle est gardée. L'aide de la boîte dit la
    // règle que « Valider » applique, dans les mots de son refus (et non « ou rien »).
    QString perteVue, aidePerte;
    QStringList auValider;
    bool perteSaisissable = false;
    m.dialogues.pièce = [&](Frm_PiecesIdentification& d) {
        perteVue = d.boîte(7)->text();
        aidePerte = d.boîte(7)->toolTip();
        perteSaisissable = !d.boîte(7)->isReadOnly() && d.boîte(7)->isEnabled() && !d.boutonDéperditions()->isVisible();
        f.messages.vide();
        QTest::mouseClick(d.boutonValider(), Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        auValider = f.messages.textes();
        Tape(d.boîte(7), QStringLiteral("400"));
    };
    f.propriétésDe(DansLAtelier.x(), DansLAtelier.y());
    ASSERT_EQ(m.dialogues.piècesMenées, 1);
    EXPECT_EQ(perteVue, QString());
    EXPECT_TRUE(perteSaisissable);
    // La borne écrite comme les pertes, ses milliers groupés.
    const QString règle = QStringLiteral("Le champ accepte une perte de chaleur au-dessus de 0 W et jusqu'à "
                                         "10\u00A0000\u00A0000 W ; la virgule ou le point marque les décimales.");
    EXPECT_EQ(auValider, QStringList{QStringLiteral("« Dideveraviva (W) » : une valeur doit être tapée.\n") + règle});
    EXPECT_EQ(aidePerte, QStringLiteral("Pertes de chaleur de la pièce, à taper : elle n'est sur aucun mur. ") + règle);
    f.touche(Qt::Key_Escape);
    const QStringList tapée = {àMoins5[0], àMoins5[1], QStringLiteral("400"), garage};
    EXPECT_EQ(PertesGardées(f.étude.plan), tapée);
    EXPECT_EQ(PertesMontrées(f), tapée);

    // Le site rendu à Beaujeu : les pertes tapées restent.
    ChoisitLeSite(f, m.dialogues, Région, Département, Commune);
    ASSERT_EQ(f.étude.déperditions.températureExtérieure(), QStringLiteral("-11"));
    const QStringList retour = {avant[0], avant[1], QStringLiteral("400"), garage};
    EXPECT_EQ(PertesGardées(f.étude.plan), retour);
    EXPECT_EQ(PertesMontrées(f), retour);
    EXPECT_TRUE(m.dialogues.autres.isEmpty()) << m.dialogues.autres.join(u'\n').toStdString();
}


// « Estimation des pertes de chaleur… » du menu de la grille sur une pièce sans mur : un
// message le dit, la feuille ne s'ouvre pas et la perte de la pièce reste ce qu'elle était :
// le garage garde ses 1250 W tapés, que la feuille remplaçait par ce qu'elle sait calculer
// sans murs (garage de 9 m² à 12 °C, ΔT 23 : plancher 0.32 × 23 × 1.00 × 9 = 66.24 → 66,
// plafond 0.13 × 23 × 9 = 26.91 → 27, ponts 5 % de 93 = 4.65 → 5, air parasite 0.17 × 9 ×
// 2 = 3.06 m³/h, 0.34 × 23 × 3.06 = 23.93 → 24 : 122 W) ; l'atelier sans son mur reste
// sans perte. Sur le séjour, la feuille s'ouvre.
TEST(PerteSansMur, LaFeuilleNeRemplacePasUnePerteTapée)
{
    const struct {
        const char* quoi;
        QPointF dans;
        bool murEffacé;
        QString nom;
        bool feuille;
    } cas[] = {
        {"le garage, sa perte tapée", DansLeGarage, false, QStringLiteral("Garage"), false},
        {"l'atelier sans son mur", DansLAtelier, true, QStringLiteral("Atelier"), false},
        {"le séjour", DansLeSéjour, false, QStringLiteral("Séjour"), true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        MaisonRouverte m;
        FenêtreCanevasEssai& f = m.f;
        if (c.murEffacé) {
            ASSERT_NO_FATAL_FAILURE(EffaceLeMurDeLAtelier(f));
        }
        const QStringList avant = PertesGardées(f.étude.plan);
        f.clic(c.dans.x(), c.dans.y());
        ASSERT_EQ(Propriété(f.étude, LibellesProprietes::Nom), c.nom);
        const QString montrée = Propriété(f.étude, LignePertes);
        QString titre;
        m.dialogues.pertes = [&titre](Frm_Deperditions& d) {
            titre = d.vueFeuille()->grille()->texte(DispositionPertes::LigneTitre, 0);
            d.close();
        };
        f.messages.vide();
        f.pertesParLaGrille();
        EXPECT_EQ(m.dialogues.pertesMenées, c.feuille ? 1 : 0);
        if (c.feuille) {
            EXPECT_EQ(titre, c.nom + QStringLiteral(", estimation des pertes de chaleur."));
            EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
        } else {
            EXPECT_EQ(f.messages.textes(), QStringList{TextesPertesChaleur::PièceSansMur(c.nom)});
        }
        EXPECT_EQ(PertesGardées(f.étude.plan), avant);
        EXPECT_EQ(Propriété(f.étude, LignePertes), montrée);
        EXPECT_TRUE(m.dialogues.autres.isEmpty()) << m.dialogues.autres.join(u'\n').toStdString();
    }
}

// Un dessin enregistré avant que la perte calculée d'une pièce sans mur soit oubliée : le
// mur de l'atelier effacé, l'atelier y garde ses 540 W calculés et son volume. Il s'ouvre ;
// l'atelier n'y montre plus de perte, le garage garde la sienne, et le dessin, changé,
// fait poser la question d'enregistrement au « Nouveau dessin ».
TEST(PerteSansMur, UnDessinEnregistréAvantSOuvreSansLaPerteCalculée)
{
    QByteArray ancien;
    QStringList avant;
    {
        Etude lue;
        ASSERT_TRUE(LitFichierDessin(Maison(), lue));
        ASSERT_EQ(lue.plan.ObjetType.at(6).texte(), QStringLiteral("Mur Extérieur"));
        ASSERT_TRUE(lue.plan.supprime(6));
        avant = PertesGardées(lue.plan);
        ASSERT_EQ(avant.size(), 4);
        ASSERT_EQ(avant[2], QStringLiteral("540"));
        const std::optional<DonnéesPièce> atelier = LitDonnéesPièce(lue.plan.ObjetPièceDonnées.at(8));
        ASSERT_TRUE(atelier);
        ASSERT_EQ(atelier->volume, QStringLiteral("22.50"));
        ancien = ÉcritFichierDessin(lue);
    }
    MaisonRouverte m(ancien);
    FenêtreCanevasEssai& f = m.f;
    ASSERT_EQ(f.étude.plan.nombreObjets(), 9);
    const QStringList ouvert = {avant[0], avant[1], QString(), avant[3]};
    EXPECT_EQ(PertesGardées(f.étude.plan), ouvert);
    EXPECT_EQ(PertesMontrées(f), ouvert);
    const std::optional<DonnéesPièce> atelier = LitDonnéesPièce(f.étude.plan.ObjetPièceDonnées.at(8));
    ASSERT_TRUE(atelier);
    EXPECT_EQ(atelier->volume, QString());
    EXPECT_EQ(atelier->débitManuel, QString());
    EXPECT_EQ(atelier->perméabilité, QStringLiteral("Perméabilité à l'air : Moyenne"));
    EXPECT_EQ(atelier->ventilation, QStringLiteral("Ventilation simple flux : 30 m3/h"));
    EXPECT_EQ(atelier->surface, QStringLiteral("9.00"));

    f.messages.vide();
    f.messages.prévoit(RéponseMessage::Non);
    QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::NouveauDessin), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(f.étude.plan.nombreObjets(), 0);
    const QString question = QStringLiteral("Sauvegarder le dessin et les pertes de chaleur calculées.");
    EXPECT_TRUE(f.messages.textes().contains(question)) << f.messages.textes().join(u'\n').toStdString();
    EXPECT_TRUE(m.dialogues.autres.isEmpty()) << m.dialogues.autres.join(u'\n').toStdString();
}

// La perte tapée du garage n'est jamais perdue : un mur extérieur de 3 m tracé le long de
// son côté du haut, de (1600, 0) à (1900, 0), le fait calculer (grille, données, dessin et
// « .Pc1 » enregistrés) ; le mur effacé (cliqué hors du garage, en (1620, 0)), le garage
// est de nouveau sur aucun mur et ses 1250 W tapés lui reviennent, partout, enregistrés et
// relus.
//
// Le garage sur le mur, 3 m × 3 m à 12 °C, ΔT 23 ; le mur le longe sur 2 m (de 1700 à 1900)
// sous 2.50 m ; plancher et plafond du projet au Tau 1.00, 5 % de ponts thermiques,
// perméabilité moyenne, sans entrée d'air neuf. Chaque ligne arrondie au watt :
//   mur 0.31 × 23 × 5.00 = 35.65 → 36 ; plancher 0.32 × 23 × 9 = 66.24 → 66 ; plafond
//   0.13 × 23 × 9 = 26.91 → 27 ; somme 129 ; ponts 5 % : 6.45 → 6 ; air parasite 0.51 × 5 +
//   0.17 × 9 × 2 = 5.61 m³/h, 0.34 × 23 × 5.61 = 43.87 → 44 ; total 129 + 6 + 44 = 179 W.
TEST(PerteSansMur, LaPerteTapéeRevientQuandLeMurEstEffacé)
{
    Etude lue;
    ASSERT_TRUE(LitFichierDessin(Maison(), lue));
    const QStringList avant = PertesGardées(lue.plan);
    ASSERT_EQ(avant.size(), 4);
    ASSERT_EQ(QString(avant[3]).remove(QChar(0x00A0)), PerteTapée);

    // La maison rouverte et menée jusqu'au dessin enregistré sans le mur ; sa fenêtre et son
    // meneur de dialogues fermés avant que le dessin soit relu.
    QByteArray dessin;
    {
        MaisonRouverte m;
        FenêtreCanevasEssai& f = m.f;
        ASSERT_EQ(f.étude.plan.nombreObjets(), 10);

        // Le mur de 3 m le long du côté du haut du garage, son dialogue validé tel qu'il s'ouvre
        // (le mur extérieur du projet).
        m.dialogues.murs << [](Frm_ParoiExtSelection& d) { QTest::mouseClick(d.valider(), Qt::LeftButton); };
        f.messages.vide();
        f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
        f.clic(1600, 0);
        f.clic(1900, 0);
        f.clic(1900, 0, Qt::RightButton);
        f.touche(Qt::Key_Escape);
        ASSERT_EQ(m.dialogues.mursMenés, 1);
        ASSERT_EQ(f.étude.plan.nombreObjets(), 11);
        const QStringList surLeMur = PertesGardées(f.étude.plan);
        ASSERT_EQ(surLeMur.size(), 4);
        const QString calculée = QStringLiteral("179");
        EXPECT_EQ(surLeMur, (QStringList{avant[0], avant[1], avant[2], calculée}));
        EXPECT_EQ(PertesRecalculées(f.étude), surLeMur);
        EXPECT_EQ(PertesMontrées(f), surLeMur);
        // La perte tapée n'est pas remplacée sans un mot : un message, une fois, le dit.
        const QString remplacée = TextesPertes::PerteTapéeRemplacée(QStringLiteral("Garage"), avant[3]);
        // (Le même message dit aussi les côtés du garage sans mur.)
        EXPECT_EQ(f.messages.textes().join(u'\n').split(u'\n').count(remplacée), 1)
            << f.messages.textes().join(u'\n').toStdString();
        EXPECT_TRUE(remplacée.contains(QStringLiteral("« Garage » est maintenant sur un mur"))) << remplacée.toStdString();
        {
            const Enregistré e = Enregistre(f, QStringLiteral("Garage sur un mur"));
            EXPECT_EQ(e.pertes, surLeMur);
            EXPECT_EQ(e.résumé, Résumé(surLeMur));
        }

        // Le mur effacé : un clic dessus, Suppr, « Oui ». La perte tapée revient.
        f.clic(1620, 0);
        ASSERT_EQ(Propriété(f.étude, QStringLiteral("Nom Partie 1")), QStringLiteral("Paroi ext."));
        f.messages.prévoit(RéponseMessage::Oui);
        f.touche(Qt::Key_Delete);
        f.touche(Qt::Key_Escape);
        ASSERT_EQ(f.étude.plan.nombreObjets(), 10);
        EXPECT_EQ(PertesGardées(f.étude.plan), avant);
        EXPECT_EQ(PertesRecalculées(f.étude), avant);
        EXPECT_EQ(PertesMontrées(f), avant);
        {
            const Enregistré e = Enregistre(f, QStringLiteral("Garage sans mur"));
            EXPECT_EQ(e.pertes, avant);
            EXPECT_EQ(e.résumé, Résumé(avant));
            dessin = f.dossier.lit(QStringLiteral("Dossiers/Garage sans mur.vec"));
        }
        EXPECT_TRUE(m.dialogues.autres.isEmpty()) << m.dialogues.autres.join(u'\n').toStdString();
    }

    // Le dessin relu : le garage y a sa perte tapée, sans question d'enregistrement.
    MaisonRouverte relue(dessin);
    EXPECT_EQ(PertesGardées(relue.f.étude.plan), avant);
    EXPECT_EQ(PertesMontrées(relue.f), avant);
    EXPECT_TRUE(relue.dialogues.autres.isEmpty()) << relue.dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_perte_sans_mur
