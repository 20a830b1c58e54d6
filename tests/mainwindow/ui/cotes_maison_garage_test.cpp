// Aucune partie d'un côté de pièce laissée de côté en silence, dans la vraie fenêtre
// principale : une maison ouverte de 12 m × 10.80 m à Lyon avec un garage qu'on ne chauffe
// pas, tracée comme on la trace. Les murs extérieurs en une chaîne, un clic à chaque coin,
// la façade du haut en deux murs en ligne ; la cloison du garage, puis la cloison de Tau 0
// entre la chambre et le séjour ; la chambre et le séjour tracés avec l'aimant (F3, un clic
// près de chaque coin) ; un atelier chauffé pris dans le garage, ses coins sur la cloison
// du garage et la façade.
//
//   (0, 0) ──── mur 1, 7 m ────(700, 0)──── mur 2, 5 m ────(1200, 0)
//     │            │                                          │
//     │  Chambre   cloison 7 (Tau 0)        Séjour            mur 3
//     │            │                                          │
//   (0, 600) ───────────── cloison 6, celle du garage ───────(1200, 600)
//     │  Atelier   ┆                                          │
//   mur 5          ┆ (400, 600)–(400, 1080) : aucun mur        garage, sans pièce
//     │            ┆                                          │
//   (0, 1080) ─────────────── mur 4, 12 m ─────────────── (1200, 1080)
//
// Le côté de droite de l'atelier donne sur le reste du garage et n'est sur aucun mur : la
// cloison de Tau 0, dans son prolongement, ne compte dans aucune perte, et il se dit avec
// sa longueur et ce qu'il faut faire, à la fermeture de la surface, dans son dialogue et au
// dessin rouvert ; la cloison tracée le long de lui (ce qu'on a fait), il compte.
//
// Puis les gestes qui ôtent un mur de sous un côté du séjour : le mur de 5 m déplacé d'un
// mètre le long de la façade (le remettre à sa place est dit, pas seulement l'étendre) ; le
// mur de droite déplacé de 30 cm vers le dehors (le ramener est dit ; retracer le séjour
// avec l'aimant ne l'est pas : l'aimant reposerait ses coins aux bouts des murs voisins, ce
// que l'essai vérifie en le retraçant).
//
// Les parois livrées (parois_livrees_essai.h) : le mur en blocs pleins, la cloison livrée
// (Tau 0.50 pour celle du garage, 0 pour celle qui sépare deux pièces chauffées), le
// plancher sur vide sanitaire, le plafond sous combles.

#include "fenetre_canevas_essai.h"
#include "grille_proprietes_essai.h"
#include "mene_dialogues.h"
#include "parois_livrees_essai.h"
#include "site_essai.h"

#include "core/genres_objets.h"
#include "core/liste_coordonnees.h"
#include "core/parois_pieces.h"
#include "editor/barre_outils.h"
#include "heatloss/cotes_pres_des_murs.h"
#include "heatloss/moteur_deperditions.h"
#include "identification/ui/frm_pieces_identification.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>

namespace essai_cotes_maison_garage {

using namespace ParoisLivrées;

namespace {

const QPointF DansLaChambre(200, 300), DansLeSéjour(800, 300), DansLAtelier(200, 840);
constexpr int Mur2 = 2, Mur3 = 3, CloisonTau0 = 7;

bool AimantArmé(FenêtreCanevasEssai& f)
{
    return f.fenêtre.logique().éditeur.état().AimantEnGras;
}

// Une pièce tracée avec l'aimant : F3 s'il n'est pas armé, un clic près de chaque coin (il
// s'accroche à un bout de mur près du pointeur), le clic droit dedans la ferme ; son
// dialogue mené par l'essai.
void TraceAvecLAimant(FenêtreCanevasEssai& f, const QList<QPointF>& coins, QPointF dedans)
{
    f.fenêtre.boutonBarre(BoutonBarre::Surface)->click();
    QApplication::processEvents();
    if (!AimantArmé(f))
        f.touche(Qt::Key_F3);
    ASSERT_TRUE(AimantArmé(f));
    for (const QPointF& p : coins)
        f.clic(p.x(), p.y());
    f.clic(dedans.x(), dedans.y(), Qt::RightButton);
    f.touche(Qt::Key_Escape);
}

QList<QPointF> Sommets(const ModèlePlan& plan, int k)
{
    return SommetsPièce(plan.ObjetX1.at(k).texte(), plan.ObjetY1.at(k).texte());
}

// La pièce nommée `nom` ; 0 sans elle.
int PièceNommée(const ModèlePlan& plan, const QString& nom)
{
    for (int k = 1; k < plan.IndiceObjetEnCours(); ++k)
        if (plan.ObjetType.at(k).texte() == TypesObjets::Surface && plan.ObjetPièce.at(k).section(u'-', 2, 2) == nom)
            return k;
    return 0;
}

// Le côté de la pièce dont les deux bouts sont en `a` et `b`, nommé comme ses messages le
// nomment ; vide sans lui.
QString CôtéDe(const ModèlePlan& plan, int pièce, QPointF a, QPointF b)
{
    const QList<QPointF> s = Sommets(plan, pièce);
    for (int i = 0; i < s.size(); ++i)
        if ((s[i] == a && s[(i + 1) % s.size()] == b) || (s[i] == b && s[(i + 1) % s.size()] == a))
            return TextesPertes::NomDuCôté(s, i);
    return {};
}

// Une commande de modification : le bouton, un clic à chacun des points, puis Échap.
void Modifie(FenêtreCanevasEssai& f, BoutonBarre commande, const QList<QPointF>& clics)
{
    f.fenêtre.boutonBarre(commande)->click();
    for (const QPointF& p : clics)
        f.clic(p.x(), p.y());
    f.touche(Qt::Key_Escape);
}

// Les avertissements des pertes montrés depuis le dernier `vide`, chaque boîte une fois.
QStringList Boîtes(const MessagesScriptés& messages)
{
    QStringList r;
    for (const MessageMontré& m : messages.montrés())
        if (m.titre == TitreAvertissements)
            r << m.texte;
    return r;
}

// La perte que la grille des propriétés montre de la pièce sous `dans`, en watts.
int Perte(FenêtreCanevasEssai& f, QPointF dans)
{
    f.clic(dans.x(), dans.y());
    QString p = Propriété(f.étude, LignePertes);
    f.touche(Qt::Key_Escape);
    bool lue = false;
    const int w = p.remove(QChar(0x00A0)).toInt(&lue);
    EXPECT_TRUE(lue) << p.toStdString();
    return w;
}

// La ligne « À revoir » du dialogue de la pièce sous `dans`, ouvert par « Propriétés », et
// sa bulle ; vides quand elle ne se montre pas.
std::pair<QString, QString> RappelDe(FenêtreCanevasEssai& f, MèneDialogues& dialogues, QPointF dans)
{
    std::pair<QString, QString> r;
    dialogues.pièce = [&r](Frm_PiecesIdentification& d) {
        if (d.ligneRappel()->isVisible())
            r = {d.ligneRappel()->text(), d.ligneRappel()->toolTip()};
    };
    f.propriétésDe(dans.x(), dans.y());
    dialogues.pièce = {};
    f.touche(Qt::Key_Escape);
    return r;
}

QString LigneÀRevoir(const QString& texte)
{
    return QStringLiteral("À revoir : ") + texte.left(texte.indexOf(QStringLiteral(" : "))) + u'.';
}

} // namespace

TEST(CôtésMaisonGarage, AucunePartieDeCôtéNEstLaisséeDeCôtéEnSilence)
{
    FenêtreCanevasEssai f([](DossierEssai& d) {
        ÉcritFicheMétéo(d, QStringLiteral("Auvergne-Rhône-Alpes/Rhône/Lyon.met"),
                        QStringLiteral("Lyon\t69123\t69001\t69\t45.76\t4.83\t173\tRhône\tAuvergne-Rhône-Alpes\t0\r\n"));
    });
    MèneDialogues dialogues;
    Types t;
    const ModèlePlan& plan = f.étude.plan;
    dialogues.bibliothèque = [&t](Frm_Coefficient_U_Calcul& u) { ChoisitLesTypes(u, t); };

    // Les murs extérieurs en une chaîne, la façade du haut en deux murs en ligne.
    for (int i = 0; i < 5; ++i)
        dialogues.murs << Paroi(t, t.mur);
    f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
    for (const QPointF& p : {QPointF(0, 0), QPointF(700, 0), QPointF(1200, 0), QPointF(1200, 1080), QPointF(0, 1080),
                             QPointF(0, 0)})
        f.clic(p.x(), p.y());
    f.clic(0, 0, Qt::RightButton);
    f.touche(Qt::Key_Escape);
    // La cloison du garage, puis celle qui sépare la chambre du séjour, de Tau 0.
    for (const auto& [trait, tau] : {std::pair{QLineF(0, 600, 1200, 600), QStringLiteral("0.50")},
                                     std::pair{QLineF(400, 0, 400, 600), QStringLiteral("0.00")}}) {
        dialogues.murs << Paroi(t, t.cloison, 0, 0, tau);
        f.fenêtre.boutonBarre(BoutonBarre::Cloison)->click();
        f.clic(trait.x1(), trait.y1());
        f.clic(trait.x2(), trait.y2());
        f.clic(trait.x2(), trait.y2(), Qt::RightButton);
        f.touche(Qt::Key_Escape);
    }
    ASSERT_EQ(dialogues.mursMenés, 7);
    ASSERT_EQ(plan.nombreObjets(), 7);
    ASSERT_EQ(plan.ObjetType.at(CloisonTau0).texte(), TypesObjets::Cloison);
    ASSERT_TRUE(plan.ObjetParoi.at(CloisonTau0).contains(QStringLiteral("£0.00£"))) << plan.ObjetParoi.at(CloisonTau0).toStdString();
    ChoisitLeSite(f, dialogues, QStringLiteral("Auvergne-Rhône-Alpes"), QStringLiteral("Rhône"), QStringLiteral("Lyon"));
    ASSERT_EQ(f.étude.déperditions.températureExtérieure(), QStringLiteral("-10"));

    // La chambre et le séjour avec l'aimant : chaque côté sur un mur, rien à dire.
    f.messages.vide();
    dialogues.pièces << Pièce(t, QStringLiteral("Chambre"), QStringLiteral("18"))
                     << Pièce(t, QStringLiteral("Séjour"), QStringLiteral("20"));
    TraceAvecLAimant(f, {{5, 5}, {405, 5}, {405, 595}, {5, 595}}, DansLaChambre);
    TraceAvecLAimant(f, {{405, 5}, {1195, 5}, {1195, 595}, {405, 595}}, DansLeSéjour);
    ASSERT_EQ(dialogues.piècesMenées, 2);
    const int chambre = PièceNommée(plan, QStringLiteral("Chambre")), séjour = PièceNommée(plan, QStringLiteral("Séjour"));
    ASSERT_GT(chambre, 0);
    ASSERT_GT(séjour, 0);
    EXPECT_EQ(Sommets(plan, chambre), (QList<QPointF>{{0, 0}, {400, 0}, {400, 600}, {0, 600}}));
    EXPECT_EQ(Sommets(plan, séjour), (QList<QPointF>{{400, 0}, {1200, 0}, {1200, 600}, {400, 600}}));
    EXPECT_TRUE(Boîtes(f.messages).isEmpty()) << Boîtes(f.messages).join(u'\n').toStdString();
    const int perteDuSéjour = Perte(f, DansLeSéjour);
    EXPECT_GT(perteDuSéjour, 1000);

    // --- L'atelier pris dans le garage, ses coins sur la cloison du garage et la façade :
    // son côté de droite, sur le reste du garage, n'est sur aucun mur ; la cloison de Tau 0
    // est dans son prolongement. Il se dit à la fermeture, dans le dialogue, et au dessin
    // rouvert ; aucun geste ne change un mur qui ne compte pas. ---
    f.messages.vide();
    dialogues.pièces << Pièce(t, QStringLiteral("Atelier"), QStringLiteral("18"));
    TraceAvecLAimant(f, {{5, 605}, {405, 605}, {400, 1080}, {5, 1075}}, DansLAtelier);
    const int atelier = PièceNommée(plan, QStringLiteral("Atelier"));
    ASSERT_GT(atelier, 0);
    ASSERT_EQ(Sommets(plan, atelier), (QList<QPointF>{{0, 600}, {400, 600}, {400, 1080}, {0, 1080}}));
    const QString droite = CôtéDe(plan, atelier, {400, 600}, {400, 1080});
    ASSERT_TRUE(droite.contains(QStringLiteral("4.80 m, à droite"))) << droite.toStdString();
    const auto sansMur = [&](const QString& nom) {
        return TextesPertes::CôtéHorsMur(nom, droite, QStringLiteral("4.80"),
                                         {TextesPertes::MurNommé{CloisonTau0, QStringLiteral("6.00"), {0, 0}, true, true,
                                                                 false, {}, false}});
    };
    const QString atelierSansMur = sansMur(QStringLiteral("Atelier"));
    EXPECT_TRUE(atelierSansMur.contains(QStringLiteral("n'est sur aucun mur sur 4.80 m"))) << atelierSansMur.toStdString();
    EXPECT_TRUE(atelierSansMur.contains(QStringLiteral("Le mur n° 7 (6.00 m), qui ne compte dans aucune perte")))
        << atelierSansMur.toStdString();
    EXPECT_TRUE(atelierSansMur.contains(QStringLiteral("si un mur la borde, le tracer le long de ce côté")))
        << atelierSansMur.toStdString();
    // Étendre ou déplacer une cloison entre deux pièces chauffées n'y ferait rien.
    EXPECT_FALSE(atelierSansMur.contains(QStringLiteral("Étendre"))) << atelierSansMur.toStdString();
    EXPECT_FALSE(atelierSansMur.contains(QStringLiteral("Déplacer"))) << atelierSansMur.toStdString();
    const QStringList àLaFermeture = Boîtes(f.messages);
    ASSERT_FALSE(àLaFermeture.isEmpty()) << "rien n'est dit à la fermeture de l'atelier";
    EXPECT_TRUE(àLaFermeture.join(u'\n').contains(sansMur(QString()))
                || àLaFermeture.join(u'\n').contains(atelierSansMur))
        << àLaFermeture.join(u'\n').toStdString();
    const auto [ligne, bulle] = RappelDe(f, dialogues, DansLAtelier);
    EXPECT_EQ(ligne, LigneÀRevoir(atelierSansMur));
    EXPECT_EQ(bulle, atelierSansMur);
    const int perteSansLeCôté = Perte(f, DansLAtelier);
    f.enregistreSous(QStringLiteral("Maison de Lyon, atelier dans le garage.vec"));
    f.messages.vide();
    f.fichier.dialogues.prévoit(f.dossier.chemin(QStringLiteral("Dossiers/Maison de Lyon, atelier dans le garage.vec")));
    QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::ChargerDessin), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(Boîtes(f.messages), QStringList{atelierSansMur});
    EXPECT_EQ(Perte(f, DansLAtelier), perteSansLeCôté);

    // Ce que le texte dit de faire : la cloison tracée le long du côté, entre l'atelier et le
    // reste du garage. Le côté compte, rien n'est plus à dire.
    f.messages.vide();
    dialogues.murs << Paroi(t, t.cloison, 0, 0, QStringLiteral("0.50"));
    f.fenêtre.boutonBarre(BoutonBarre::Cloison)->click();
    f.clic(400, 600);
    f.clic(400, 1080);
    f.clic(400, 1080, Qt::RightButton);
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(plan.nombreObjets(), 11);
    EXPECT_TRUE(Boîtes(f.messages).isEmpty()) << Boîtes(f.messages).join(u'\n').toStdString();
    EXPECT_GT(Perte(f, DansLAtelier), perteSansLeCôté);
    EXPECT_EQ(RappelDe(f, dialogues, DansLAtelier).first, QString());

    // --- Les gestes qui ôtent un mur de sous un côté du séjour, chacun défait ensuite par
    // le geste que le texte dit. ---
    const QString haut = CôtéDe(plan, séjour, {400, 0}, {1200, 0});
    const QString àDroite = CôtéDe(plan, séjour, {1200, 0}, {1200, 600});
    ASSERT_TRUE(haut.contains(QStringLiteral("8.00 m, en haut"))) << haut.toStdString();
    ASSERT_TRUE(àDroite.contains(QStringLiteral("6.00 m, à droite"))) << àDroite.toStdString();
    struct Geste {
        const char* quoi;
        int mur;
        QList<QPointF> déplace, remet;
        QString dit;
        QStringList contient, neContientPas;
    };
    const QList<Geste> gestes = {
        // Le mur de 5 m déplacé d'un mètre le long de la façade : 1 m du côté du haut sans
        // mur, les deux murs de la façade dans son prolongement, l'un à chaque bout : le
        // texte est vrai de l'un et de l'autre.
        {"le mur de 5 m déplacé le long de la façade", Mur2, {{950, 0}, {950, 0}, {1050, 0}},
         {{1050, 0}, {1050, 0}, {950, 0}},
         TextesPertes::CôtéHorsMur(QStringLiteral("Séjour"), haut, QStringLiteral("1.00"),
                                   {TextesPertes::MurNommé{1, QStringLiteral("7.00"), {0, 0}, true, true},
                                    TextesPertes::MurNommé{2, QStringLiteral("5.00"), {0, 0}, true, false}}),
         {QStringLiteral("Le mur n° 1 (7.00 m) s'arrête au bout de cette longueur, et le côté continue sans mur "
                         "au-delà de lui ; le mur n° 2 (5.00 m) s'arrête au bout de cette longueur, et le côté "
                         "continue sans mur au-delà de lui."),
          QStringLiteral("étendre le mur jusqu'au bout du côté (« Étendre »)"),
          QStringLiteral("s'il a été déplacé le long du côté, le remettre à sa place (« Déplacer »)")},
         {QStringLiteral("aimant")}},
        // Le mur de droite déplacé de 30 cm vers le dehors : le séjour, tracé avec l'aimant,
        // a ses coins aux bouts du mur de 5 m et de la cloison du garage.
        {"le mur de droite déplacé de 30 cm vers le dehors", Mur3, {{1200, 300}, {1200, 300}, {1230, 300}},
         {{1230, 300}, {1230, 300}, {1200, 300}},
         TextesPertes::CôtéHorsMur(QStringLiteral("Séjour"), àDroite, QStringLiteral("6.00"),
                                   {TextesPertes::MurNommé{Mur3, QStringLiteral("10.80"), {30, 30}, false, false, false,
                                                           {}, true, true}}),
         {QStringLiteral("ramener le mur sur ce côté (« Déplacer »)"), QStringLiteral("sans l'aimant")},
         {QStringLiteral("avec l'aimant")}},
    };
    for (const Geste& g : gestes) {
        SCOPED_TRACE(g.quoi);
        for (const QString& bout : g.contient)
            EXPECT_TRUE(g.dit.contains(bout)) << bout.toStdString() << "\n— dans —\n" << g.dit.toStdString();
        for (const QString& bout : g.neContientPas)
            EXPECT_FALSE(g.dit.contains(bout)) << bout.toStdString() << "\n— dans —\n" << g.dit.toStdString();
        const QLineF avant(plan.ObjetX1.at(g.mur).nombre(), plan.ObjetY1.at(g.mur).nombre(), plan.ObjetX2.at(g.mur).nombre(),
                           plan.ObjetY2.at(g.mur).nombre());
        f.messages.vide();
        Modifie(f, BoutonBarre::Déplacer, g.déplace);
        EXPECT_NE(QLineF(plan.ObjetX1.at(g.mur).nombre(), plan.ObjetY1.at(g.mur).nombre(), plan.ObjetX2.at(g.mur).nombre(),
                         plan.ObjetY2.at(g.mur).nombre()),
                  avant);
        EXPECT_EQ(Boîtes(f.messages), QStringList{g.dit});
        EXPECT_EQ(RappelDe(f, dialogues, DansLeSéjour).second, g.dit);
        EXPECT_LT(Perte(f, DansLeSéjour), perteDuSéjour);
        if (g.mur == Mur3) {
            // Retracé avec l'aimant, chaque coin cliqué près du coin du mur déplacé : il
            // reprend les bouts du mur de 5 m et de la cloison du garage, au même endroit.
            f.clic(DansLeSéjour.x(), DansLeSéjour.y());
            f.messages.prévoit(RéponseMessage::Oui);
            f.touche(Qt::Key_Delete);
            f.touche(Qt::Key_Escape);
            ASSERT_EQ(PièceNommée(plan, QStringLiteral("Séjour")), 0);
            dialogues.pièces << Pièce(t, QStringLiteral("Séjour"), QStringLiteral("20"));
            TraceAvecLAimant(f, {{405, 5}, {1230, 0}, {1230, 600}, {405, 595}}, DansLeSéjour);
            const int retracé = PièceNommée(plan, QStringLiteral("Séjour"));
            ASSERT_GT(retracé, 0);
            EXPECT_EQ(Sommets(plan, retracé), (QList<QPointF>{{400, 0}, {1200, 0}, {1200, 600}, {400, 600}}));
            EXPECT_EQ(RappelDe(f, dialogues, DansLeSéjour).second, g.dit);
        }
        // Le geste que le texte dit : le mur remis à sa place, le chiffre entier, rien à dire.
        f.messages.vide();
        Modifie(f, BoutonBarre::Déplacer, g.remet);
        EXPECT_EQ(QLineF(plan.ObjetX1.at(g.mur).nombre(), plan.ObjetY1.at(g.mur).nombre(), plan.ObjetX2.at(g.mur).nombre(),
                         plan.ObjetY2.at(g.mur).nombre()),
                  avant);
        EXPECT_TRUE(Boîtes(f.messages).isEmpty()) << Boîtes(f.messages).join(u'\n').toStdString();
        EXPECT_EQ(RappelDe(f, dialogues, DansLeSéjour).first, QString());
        EXPECT_EQ(Perte(f, DansLeSéjour), perteDuSéjour);
    }
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_cotes_maison_garage
