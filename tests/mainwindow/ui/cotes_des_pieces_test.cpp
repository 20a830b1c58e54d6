// Chaque côté d'une pièce compté sur toute sa longueur, dans la vraie fenêtre principale,
// une maison de 10 m × 4.80 m à Clermont-Ferrand tracée comme on la trace : ses murs
// extérieurs en une seule chaîne, un clic à chaque coin, la façade du haut en deux murs en
// ligne (un clic à 6 m) portant chacun une fenêtre ; le séjour fermé sur les coins des murs
// et identifié dans son dialogue ; puis le plan changé par « Déplacer », une cloison tracée
// dans le séjour, « Couper » et « Étendre », enregistré et rouvert ; et des surfaces aux coins
// cliqués dans le désordre ou en ligne.
//
//   (0, 0) ──o── mur 1, 6 m ──(600, 0)──o── mur 2, 4 m ──(1000, 0)
//     │                                                     │
//   mur 5                    Séjour                       mur 3
//     │                                                     │
//   (0, 480) ─────────────── mur 4, 10 m ─────────────── (1000, 480)
//
// Les parois livrées (parois_livrees_essai.h) : le mur en blocs pleins (U 0.31, 2.50 m sous
// plafond), la fenêtre PVC de 1.00 × 1.20 m (1.20 m², Uw 1.81), le plancher sur vide
// sanitaire (U 0.32, Tau 0.80), le plafond sous combles (U 0.13, Tau 1.00) ; le séjour à
// 20 °C, 5 % de ponts thermiques, perméabilité moyenne, simple flux de 30 m³/h.

#include "fenetre_canevas_essai.h"
#include "grille_proprietes_essai.h"
#include "mene_dialogues.h"
#include "parois_livrees_essai.h"
#include "site_essai.h"

#include "core/genres_objets.h"
#include "core/nombres.h"
#include "core/parois_pieces.h"
#include "editor/barre_outils.h"
#include "editor/session_editeur.h"
#include "heatloss/cotes_pres_des_murs.h"
#include "heatloss/moteur_deperditions.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>

namespace essai_cotes_des_pieces {

using namespace ParoisLivrées;

namespace {

const QPointF DansLeSéjour(300, 240);

// Un morceau de mur le long du séjour : sa longueur (m) et ses fenêtres.
struct Morceau {
    double longueur;
    int fenêtres = 0;
};

// La perte du séjour (10 m × 4.80 m = 48 m², 20 °C) contre `te`, ligne par ligne comme la
// feuille l'écrit, chaque ligne arrondie au watt : fenêtres Uw × ΔT × n × 1.20 ; mur U × ΔT ×
// (L × 2.50 − n × 1.20) ; plancher 0.32 × ΔT × 0.80 × 48 ; plafond 0.13 × ΔT × 48 ; ponts
// 5 % de leur somme ; air 30 + 0.51 × murs + 0.68 × fenêtres + 0.17 × 48 × 2 ;
// ventilation 0.34 × ΔT × air. Clermont-Ferrand (−8 °C de base, 406 m) : −10 °C, ΔT 30.
// Sur ses cinq morceaux de mur :
//   fenêtres 1.81 × 30 × 1.20 = 65.16 → 65, deux fois ; murs 6 m : 13.80 m², 0.31 × 30 ×
//   13.80 = 128.34 → 128 ; 4 m : 8.80 m², 81.84 → 82 ; 4.80 m : 12.00 m², 111.60 → 112,
//   deux fois ; 10 m : 25.00 m², 232.50 → 233 ; plancher 0.32 × 30 × 0.80 × 48 = 368.64 →
//   369 ; plafond 0.13 × 30 × 48 = 187.20 → 187 ; somme 1 353 ; ponts 67.65 → 68 ; air 30 +
//   0.51 × 71.60 + 0.68 × 2.40 + 0.17 × 48 × 2 = 84.468 m³/h, ventilation 861.57 → 862 ;
//   total 2 283 W.
// Sans le morceau de 4 m (sa fenêtre, ses 8.80 m² de mur et leur air) : somme 1 206, ponts
//   60.30 → 60, air 79.164 m³/h, ventilation 807.47 → 807 ; total 2 073 W.
double Perte(const Types& t, const QList<Morceau>& murs, double te)
{
    const double dT = 20 - te, s = 48, a = t.fenêtre.surface;
    const double uMur = ValeurNumérique(t.mur.entrée.mid(t.mur.entrée.lastIndexOf(u'(') + 1));
    const double uw = ValeurNumérique(t.fenêtre.entrée.mid(t.fenêtre.entrée.lastIndexOf(u'(') + 1));
    double écrites = 0, surfaceMurs = 0, surfaceFenêtres = 0;
    for (const Morceau& m : murs) {
        if (m.fenêtres > 0)
            écrites += std::lround(uw * dT * m.fenêtres * a);
        const double nette = std::round((m.longueur * 2.50 - m.fenêtres * a) * 100) / 100;
        écrites += std::lround(uMur * dT * nette);
        surfaceMurs += nette;
        surfaceFenêtres += m.fenêtres * a;
    }
    écrites += std::lround(0.32 * dT * 0.80 * s) + std::lround(0.13 * dT * 1.00 * s);
    const double ponts = std::lround(0.05 * écrites);
    const float air = float(30 + 0.51 * surfaceMurs + 0.68 * surfaceFenêtres + 0.17 * s * 2);
    return écrites + ponts + std::lround(0.34 * dT * air);
}

// Le côté du séjour dont les deux bouts sont sur la droite y = `y`, nommé comme ses messages
// le nomment.
QString CôtéSurY(const ModèlePlan& plan, int pièce, double y)
{
    const QList<QPointF> s = SommetsPièce(plan.ObjetX1.at(pièce).texte(), plan.ObjetY1.at(pièce).texte());
    for (int i = 0; i < s.size(); ++i)
        if (s[i].y() == y && s[(i + 1) % s.size()].y() == y)
            return TextesPertes::NomDuCôté(s, i);
    return {};
}

// Une commande de modification : le bouton, puis un clic à chacun des points.
void Modifie(FenêtreCanevasEssai& f, BoutonBarre commande, const QList<QPointF>& clics)
{
    f.fenêtre.boutonBarre(commande)->click();
    for (const QPointF& p : clics)
        f.clic(p.x(), p.y());
}

// Les avertissements des pertes montrés depuis le dernier `vide`.
QStringList Avertissements(const MessagesScriptés& messages)
{
    QStringList r;
    for (const MessageMontré& m : messages.montrés())
        if (m.titre == TitreAvertissements)
            r << m.texte;
    return r;
}

} // namespace

TEST(CôtésDesPièces, ChaquePartieDeChaqueCôtéCompteOuEstNommée)
{
    FenêtreCanevasEssai f(ÉcritFicheClermontFerrand);
    MèneDialogues dialogues;
    Types t;
    const ModèlePlan& plan = f.étude.plan;
    dialogues.bibliothèque = [&t](Frm_Coefficient_U_Calcul& u) { ChoisitLesTypes(u, t); };
    dialogues.murs << Paroi(t, t.mur, 1) << Paroi(t, t.mur, 1) << Paroi(t, t.mur) << Paroi(t, t.mur)
                   << Paroi(t, t.mur);
    f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
    for (const QPointF& p :
         {QPointF(0, 0), QPointF(600, 0), QPointF(1000, 0), QPointF(1000, 480), QPointF(0, 480), QPointF(0, 0)})
        f.clic(p.x(), p.y());
    f.clic(0, 0, Qt::RightButton);
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(dialogues.mursMenés, 5);
    ASSERT_EQ(plan.nombreObjets(), 5);
    ChoisitLeSite(f, dialogues, QStringLiteral("Auvergne-Rhône-Alpes"), QStringLiteral("Puy-de-Dôme"),
                  QStringLiteral("Clermont-Ferrand"));
    const double te = ValeurNumérique(f.étude.déperditions.températureExtérieure());
    EXPECT_EQ(te, -10);
    ASSERT_FALSE(f.étude.déperditions.températureExtérieure().isEmpty());

    // Le séjour fermé sur les coins des murs (Ctrl, deux coins), identifié dans son dialogue.
    dialogues.pièces << Pièce(t, QStringLiteral("Séjour"), QStringLiteral("20"));
    f.messages.vide();
    f.fenêtre.boutonBarre(BoutonBarre::Surface)->click();
    QTest::keyClick(f.canevas(), Qt::Key_Control);
    f.clic(0, 0);
    f.clic(1000, 480, Qt::RightButton);
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(dialogues.piècesMenées, 1);
    const int séjour = 6;
    ASSERT_EQ(plan.ObjetType.at(séjour).texte(), TypesObjets::Surface);
    const QList<Morceau> surSesMurs = {{6, 1}, {4, 1}, {4.80}, {10}, {4.80}};
    const QString entier = Watts(Perte(t, surSesMurs, te));
    const bool deCeJour =
        te == -10 && std::abs(t.fenêtre.surface - 1.20) < 1e-9 && t.mur.entrée.endsWith(QStringLiteral("(0.31 W/m².K)"));
    if (deCeJour) {
        EXPECT_EQ(entier, Watts(2283));
    }
    const auto perte = [&] {
        f.clic(DansLeSéjour.x(), DansLeSéjour.y());
        const QString p = Propriété(f.étude, LignePertes);
        f.touche(Qt::Key_Escape);
        return p;
    };
    EXPECT_EQ(perte(), entier);
    EXPECT_TRUE(Avertissements(f.messages).isEmpty()) << Avertissements(f.messages).join(u'\n').toStdString();

    // --- Le mur de 4 m déplacé de 30 cm vers l'extérieur : le séjour ne compte plus ce
    // morceau (sa fenêtre, ses 8.80 m² de mur, leur air), et le dit une fois, avec la fenêtre
    // devant la longueur laissée, le mur, sa distance et comment le ramener ; rouvert, le
    // dessin dit la même chose et garde le même chiffre. ---
    const QString haut = CôtéSurY(plan, séjour, 0);
    ASSERT_TRUE(haut.contains(QStringLiteral("10.00 m, en haut"))) << haut.toStdString();
    const QString laFenêtre = QStringLiteral("1 × « %1 »").arg(t.fenêtre.entrée);
    const QString horsDuMur2 = TextesPertes::CôtéHorsMur(
        QStringLiteral("Séjour"), haut, QStringLiteral("4.00"),
        {TextesPertes::MurNommé{2, QStringLiteral("4.00"), {30, 30}, false, false, false, {laFenêtre}, true, true}});
    EXPECT_TRUE(horsDuMur2.contains(QStringLiteral("n'est sur aucun mur sur 4.00 m")));
    EXPECT_TRUE(horsDuMur2.contains(QStringLiteral("ni les baies dont la marque est devant elle : ") + laFenêtre
                                    + QStringLiteral(" du mur n° 2.")))
        << horsDuMur2.toStdString();
    EXPECT_TRUE(horsDuMur2.contains(QStringLiteral("Le mur n° 2 (4.00 m) passe à 30 cm d'elle")));
    EXPECT_TRUE(horsDuMur2.contains(QStringLiteral("(« Déplacer »)")));
    // Les coins du séjour sont aux bouts des murs 1 et 3, où l'aimant les reposerait.
    EXPECT_FALSE(horsDuMur2.contains(QStringLiteral("avec l'aimant"))) << horsDuMur2.toStdString();
    const QString sansLeMorceau = Watts(Perte(t, {{6, 1}, {4.80}, {10}, {4.80}}, te));
    EXPECT_NE(sansLeMorceau, entier);
    if (deCeJour) {
        EXPECT_EQ(sansLeMorceau, Watts(2073));
    }
    f.messages.vide();
    Modifie(f, BoutonBarre::Déplacer, {{800, 0}, {800, 0}, {800, -30}});
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(plan.ObjetY1.at(2).nombre(), -30);
    EXPECT_EQ(Avertissements(f.messages), QStringList{horsDuMur2});
    EXPECT_EQ(perte(), sansLeMorceau);
    // Le dialogue du séjour : aucun message, une ligne qui le rappelle.
    // La ligne dit la première phrase entière, sur deux lignes s'il le faut, au-dessus des
    // boutons ; sa bulle dit tout.
    QString rappel, ligne;
    bool ligneEntière = false, auDessusDesBoutons = false;
    dialogues.pièce = [&](Frm_PiecesIdentification& d) {
        QLabel* l = d.ligneRappel();
        rappel = l->isVisible() ? l->toolTip() : QString();
        ligne = l->text();
        ligneEntière = l->wordWrap() && l->height() >= l->heightForWidth(l->width()) && l->geometry().right() < d.width();
        auDessusDesBoutons = l->geometry().bottom() < d.boutonValider()->geometry().top()
                             && d.boutonValider()->geometry().bottom() < d.height();
    };
    f.propriétésDe(DansLeSéjour.x(), DansLeSéjour.y());
    dialogues.pièce = {};
    f.touche(Qt::Key_Escape);
    EXPECT_EQ(rappel, horsDuMur2);
    EXPECT_EQ(ligne, QStringLiteral("À revoir : ") + horsDuMur2.left(horsDuMur2.indexOf(QStringLiteral(" : "))) + u'.');
    EXPECT_TRUE(ligneEntière);
    EXPECT_TRUE(auDessusDesBoutons);
    EXPECT_EQ(Avertissements(f.messages), QStringList{horsDuMur2}) << "dit une fois";
    f.enregistreSous(QStringLiteral("Séjour à côté du mur 2.vec"));
    f.messages.vide();
    f.fichier.dialogues.prévoit(f.dossier.chemin(QStringLiteral("Dossiers/Séjour à côté du mur 2.vec")));
    QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::ChargerDessin), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(plan.nombreObjets(), 6);
    EXPECT_EQ(Avertissements(f.messages), QStringList{horsDuMur2});
    EXPECT_EQ(perte(), sansLeMorceau);
    EXPECT_EQ(Avertissements(f.messages), QStringList{horsDuMur2}) << "dit une fois";

    // Ramené : le chiffre entier, rien à dire.
    f.messages.vide();
    Modifie(f, BoutonBarre::Déplacer, {{800, -30}, {800, -30}, {800, 0}});
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(plan.ObjetY1.at(2).nombre(), 0);
    EXPECT_EQ(perte(), entier);
    EXPECT_TRUE(Avertissements(f.messages).isEmpty()) << Avertissements(f.messages).join(u'\n').toStdString();

    // --- Une cloison tracée à travers le séjour, à 6 m, du mur du haut jusqu'à 80 cm sous
    // la maison (un muret du jardin dans son prolongement) : elle passe dans la pièce sans
    // en border un côté, et le séjour le dit. ---
    dialogues.murs << Paroi(t, t.cloison, 0, 0, QStringLiteral("0.20"));
    f.fenêtre.boutonBarre(BoutonBarre::Cloison)->click();
    f.clic(600, 0);
    f.clic(600, 560);
    f.clic(600, 560, Qt::RightButton);
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(plan.nombreObjets(), 7);
    const QString cloisonDedans = TextesPertes::MurDansLaPièce(QStringLiteral("Séjour"), 7, QStringLiteral("5.60"),
                                                               QStringLiteral("4.80"), false);
    EXPECT_EQ(Avertissements(f.messages), QStringList{cloisonDedans});
    EXPECT_EQ(perte(), entier);

    // --- Le mur du bas coupé à la cloison (prise sous la maison, où rien d'autre n'est
    // sous le pointeur), sa partie de droite ôtée : la grille montre sa
    // longueur nouvelle sans qu'on clique de nouveau dessus ; le séjour dit les 4 m de son
    // côté du bas sans mur, le mur coupé dans leur prolongement. Étendu jusqu'au mur de
    // droite, le mur du bas revient à 10 m, dans la grille aussitôt, et le chiffre entier. ---
    const QString bas = CôtéSurY(plan, séjour, 480);
    ASSERT_TRUE(bas.contains(QStringLiteral("10.00 m, en bas"))) << bas.toStdString();
    f.messages.vide();
    Modifie(f, BoutonBarre::Couper, {{600, 530}, {800, 480}});
    EXPECT_EQ(Propriété(f.étude, QStringLiteral("Long (m)")), QStringLiteral("6.000"));
    f.touche(Qt::Key_Escape);
    ASSERT_NEAR(std::hypot(plan.ObjetX2.at(4).nombre() - plan.ObjetX1.at(4).nombre(),
                           plan.ObjetY2.at(4).nombre() - plan.ObjetY1.at(4).nombre()),
                600, 0.5);
    const QString horsDuMur4 = TextesPertes::CôtéHorsMur(
        QStringLiteral("Séjour"), bas, QStringLiteral("4.00"), {TextesPertes::MurNommé{4, QStringLiteral("6.00"), {0, 0}, true}});
    // Le mur coupé s'arrête au bout de la partie sans mur (le côté du bas, tracé de droite
    // à gauche, la longe avant lui) : il s'étend ; retracer la pièce avec l'aimant n'y
    // ferait rien.
    EXPECT_TRUE(horsDuMur4.contains(QStringLiteral("Le mur n° 4 (6.00 m) s'arrête au bout de cette longueur, et le "
                                                   "côté continue sans mur au-delà de lui.")))
        << horsDuMur4.toStdString();
    EXPECT_TRUE(horsDuMur4.contains(QStringLiteral("(« Étendre »)"))) << horsDuMur4.toStdString();
    EXPECT_FALSE(horsDuMur4.contains(QStringLiteral("0 cm"))) << horsDuMur4.toStdString();
    EXPECT_FALSE(horsDuMur4.contains(QStringLiteral("aimant"))) << horsDuMur4.toStdString();
    EXPECT_EQ(Avertissements(f.messages).join(u'\n'), horsDuMur4);
    EXPECT_EQ(perte(), Watts(Perte(t, {{6, 1}, {4, 1}, {4.80}, {6}, {4.80}}, te)));
    f.messages.vide();
    Modifie(f, BoutonBarre::Étendre, {{1000, 240}, {500, 480}});
    EXPECT_EQ(Propriété(f.étude, QStringLiteral("Long (m)")), QStringLiteral("10.000"));
    f.touche(Qt::Key_Escape);
    EXPECT_EQ(perte(), entier);
    EXPECT_TRUE(Avertissements(f.messages).isEmpty()) << Avertissements(f.messages).join(u'\n').toStdString();

    // --- Des surfaces qui ne sont pas des pièces : quatre coins sur les murs cliqués en
    // croix (un nœud papillon), trois coins en ligne. Aucune n'est enregistrée, un message
    // le dit ; aucun dialogue de pièce ne s'ouvre. ---
    const struct {
        const char* quoi;
        QList<QPointF> coins;
        QString message;
    } surfaces[] = {
        {"nœud papillon", {{0, 0}, {600, 480}, {600, 0}, {0, 480}}, MessagesTracé::SurfaceCroisée()},
        {"trois coins en ligne", {{0, 0}, {300, 0}, {600, 0}}, MessagesTracé::SurfacePlate()},
    };
    for (const auto& c : surfaces) {
        SCOPED_TRACE(c.quoi);
        f.messages.vide();
        f.fenêtre.boutonBarre(BoutonBarre::Surface)->click();
        QApplication::processEvents();
        for (const QPointF& p : c.coins)
            f.clic(p.x(), p.y());
        f.clic(DansLeSéjour.x(), DansLeSéjour.y(), Qt::RightButton);
        f.touche(Qt::Key_Escape);
        EXPECT_EQ(plan.nombreObjets(), 7);
        EXPECT_EQ(f.messages.textes(), QStringList{c.message});
        EXPECT_EQ(dialogues.piècesMenées, 2);
    }
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_cotes_des_pieces
