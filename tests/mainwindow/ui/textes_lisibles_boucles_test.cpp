// La fenêtre du calcul des boucles sur une étude réelle : les boucles d'une maison (deux
// boucles dans le séjour, un diamètre « Automatique », des pertes et des émissions de
// quatre chiffres telles que le calcul des déperditions les écrit), ouverte par le bouton
// de la barre d'outils de la vraie fenêtre principale. Chaque onglet se lit : ses
// légendes sont entières et distinctes, les remarques du calcul sur une boucle (le tube
// pris pour « Automatique », une température de surface au-dessus de la limite des
// réglages) se lisent entières dans la largeur que la feuille montre, et un même nombre
// s'écrit partout de même, les milliers séparés.

#include "fenetres_contenu_reel.h"

#include "commun/pixels_test.h"
#include "commun/textes_coupes.h"
#include "core/enregistrement_piece.h"
#include "core/genres_objets.h"
#include "core/nombres.h"
#include "core/ui/vue_grille.h"
#include "floorheating/feuille_boucle.h"
#include "floorheating/recapitulation.h"
#include "floorheating/ui/frm_calculs_boucles.h"

#include <QDir>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace essai_textes_lisibles_boucles {

// Les pertes de chaque pièce du plan écrites comme le calcul des déperditions les garde
// dans les données de la pièce : en watts entiers, les milliers séparés (« 2 850 »).
void PertesCommeLeCalculLesÉcrit(ModèlePlan& plan)
{
    for (int k = 1; k <= plan.IndiceObjetEnCours() && k < plan.nombreEmplacements(); ++k) {
        if (plan.ObjetType.at(k).texte() != TypesObjets::Surface)
            continue;
        std::optional<DonnéesPièce> d = LitDonnéesPièce(plan.ObjetPièceDonnées[k]);
        ASSERT_TRUE(d.has_value()) << k;
        d->pertes = FormatMasque(ValeurNumérique(d->pertes), QStringLiteral("###,##0"));
        plan.ObjetPièceDonnées[k] = ÉcritDonnéesPièce(*d).valeur();
    }
}

// Les nombres de quatre chiffres ou plus que les grilles montrées de la fenêtre écrivent
// sans séparer leurs milliers.
QStringList NombresSansMilliers(QWidget& fenêtre)
{
    QStringList nombres;
    for (VueGrille* v : fenêtre.findChildren<VueGrille*>()) {
        const Grille* g = v->grille();
        if (!g || !v->isVisibleTo(&fenêtre))
            continue;
        for (int l = 0; l < g->lignes(); ++l) {
            if (g->hauteurLigne(l) == 0)
                continue;
            for (int c = 0; c < g->colonnes(); ++c) {
                const QString texte = g->texte(l, c).trimmed();
                if (v->largeurColonnePixels(c) <= 2 * MargeTexteCellule || !TexteNumérique(texte))
                    continue;
                QString entier = texte.section(u'.', 0, 0);
                entier.remove(u'-');
                if (entier.size() >= 4 && !entier.contains(EspaceInsécable))
                    nombres << QStringLiteral("[%1, %2] « %3 »").arg(l).arg(c).arg(texte);
            }
        }
    }
    return nombres;
}

// Les lignes de remarques des feuilles montrées dont le texte dépasse la hauteur de la
// ligne.
QStringList RemarquesCoupéesEnHauteur(QWidget& fenêtre)
{
    QStringList coupées;
    for (VueGrille* v : fenêtre.findChildren<VueGrille*>()) {
        const Grille* g = v->grille();
        if (!g || !v->isVisibleTo(&fenêtre) || g->lignes() <= FeuilleBoucle::LigneRemarques)
            continue;
        const QString texte = g->texte(FeuilleBoucle::LigneRemarques, 0);
        if (texte.trimmed().isEmpty())
            continue;
        const QRect boîte = RectangleTexteCellule(v->rectangleÉtendue(FeuilleBoucle::LigneRemarques, 0));
        const QFontMetrics m(PoliceCellule(g->format(FeuilleBoucle::LigneRemarques, 0)));
        const int hauteur = m.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft, texte).height();
        if (hauteur > boîte.height())
            coupées << QStringLiteral("« %1 » (%2 px pour %3 px)").arg(texte).arg(hauteur).arg(boîte.height());
    }
    return coupées;
}

// Les boucles de la maison calculées par le bouton de la barre d'outils ; la fenêtre des
// résultats menée par `examine`. Vrai quand elle s'est ouverte.
bool MèneLesBouclesDeLaMaison(const std::function<void(QWidget&)>& examine)
{
    BancFenêtres b;
    BouclesDUneMaison(b);
    PertesCommeLeCalculLesÉcrit(b.étude.plan);
    QToolButton* bouton = b.fenêtre.boutonBarre(BoutonBarre::CalculPlancher);
    EXPECT_TRUE(bouton->isEnabled());
    return ExamineModale([bouton] { bouton->click(); }, examine, "Frm_CalculsBoucles");
}

// La température de surface d'une boucle au-dessus de la limite des réglages, marquée sur
// fond rouge, telle que la feuille montrée la peint : le contraste de son texte sur son fond,
// dans l'image de la grille (la boîte du texte, sans les traits de la grille). 0 quand la
// case n'est pas marquée.
double ContrasteTempératureAuDelà(VueGrille& vue)
{
    const Grille* g = vue.grille();
    if (!g || g->format(FeuilleBoucle::LigneTempératureSurface, FeuilleBoucle::ColonneValeurDroite).couleurFond
                  != Couleurs::Rouge)
        return 0;
    vue.montreCellule(FeuilleBoucle::LigneTempératureSurface, FeuilleBoucle::ColonneValeurDroite);
    const QRect texte = RectangleTexteCellule(
        vue.rectangleCellule(FeuilleBoucle::LigneTempératureSurface, FeuilleBoucle::ColonneValeurDroite));
    return ContrasteDuTexte(vue.grab().toImage(), texte);
}

TEST(TextesLisiblesBoucles, FenêtreDesBouclesDUneMaison)
{
    int examens = 0, auDelà = 0;
    const bool vue = MèneLesBouclesDeLaMaison([&](QWidget& w) {
                                       auto& f = static_cast<Frm_CalculsBoucles&>(w);
                                       ASSERT_EQ(f.résultats().résolues.size(), 5);
                                       QTabWidget* onglets = f.onglets();

                                       // Deux boucles du séjour, deux onglets qu'on distingue.
                                       QStringList légendes;
                                       for (int i = 0; i < onglets->count(); ++i)
                                           légendes << onglets->tabText(i);
                                       EXPECT_EQ(légendes.filter(QStringLiteral("Séjour et cuisine ouverte")).size(), 2)
                                           << légendes.join(u'|').toStdString();
                                       QStringList distinctes = légendes;
                                       EXPECT_EQ(distinctes.removeDuplicates(), 0)
                                           << légendes.join(u'|').toStdString();

                                       // Les remarques à lire : le tube pris pour « Automatique » et
                                       // une température de surface au-dessus de la limite.
                                       QString remarques;
                                       for (const Grille& feuille : f.résultats().feuilles)
                                           remarques += feuille.texte(FeuilleBoucle::LigneRemarques, 0).simplified();
                                       EXPECT_TRUE(remarques.contains(QStringLiteral("Diamètre « Automatique »")));
                                       EXPECT_TRUE(remarques.contains(QStringLiteral("au-dessus de la limite de")));
                                       // La récapitulation : la pièce qui fixe la température de
                                       // départ, et le dégagement, qui n'a pas encore de boucle.
                                       const Grille& récap = f.résultats().récapitulation;
                                       QString dites;
                                       for (int l : LignesRemarquesRécapitulation(récap))
                                           dites += récap.texte(l, 0).simplified() + u' ';
                                       EXPECT_TRUE(dites.contains(QStringLiteral("Température de départ de toutes les boucles : ")))
                                           << dites.toStdString();
                                       EXPECT_TRUE(dites.contains(QStringLiteral(
                                           "La pièce « Dégagement et placard d'entrée » a un plancher chauffant choisi mais "
                                           "aucune boucle : rien ne la chauffe, ses 1 240 W de déperditions")))
                                           << dites.toStdString();

                                       // Les deux boucles du séjour disent le même déficit de la
                                       // pièce, chacune sa part ; aucune feuille ne montre de
                                       // marque « OK » près de sa température de départ.
                                       QStringList déficits;
                                       for (const Grille& feuille : f.résultats().feuilles) {
                                           EXPECT_EQ(feuille.texte(FeuilleBoucle::LigneDépart, FeuilleBoucle::ColonneValeurDroite),
                                                     QString());
                                           if (feuille.texte(FeuilleBoucle::LigneDésignation, 1)
                                               == QStringLiteral("Séjour et cuisine ouverte"))
                                               déficits << feuille.texte(FeuilleBoucle::LigneDéficit, 1);
                                       }
                                       ASSERT_EQ(déficits.size(), 2);
                                       EXPECT_EQ(déficits[0], déficits[1]);

                                       for (int i = 0; i < onglets->count(); ++i) {
                                           SCOPED_TRACE(légendes.value(i).toStdString());
                                           onglets->setCurrentIndex(i);
                                           QApplication::processEvents();
                                           ++examens;
                                           QList<TexteCoupé> coupés = TextesCoupés(&w);
                                           coupés += NombresMalAlignés(&w) + ZonesCoupéesEnHauteur(&w);
                                           EXPECT_EQ(ListeTextesCoupés(coupés), QString());
                                           EXPECT_TRUE(RemarquesCoupéesEnHauteur(w).isEmpty())
                                               << RemarquesCoupéesEnHauteur(w).join(u'\n').toStdString();
                                           EXPECT_TRUE(NombresSansMilliers(w).isEmpty())
                                               << NombresSansMilliers(w).join(u'\n').toStdString();
                                           // La température au-delà de la limite se lit sur son rouge.
                                           if (VueGrille* vue = f.vue(i); vue && vue->isVisible()) {
                                               if (const double c = ContrasteTempératureAuDelà(*vue); c > 0) {
                                                   ++auDelà;
                                                   EXPECT_GE(c, ContrasteTexteMinimal)
                                                       << "« Température de surface (°C) » : " << c << ":1";
                                               }
                                           }
                                           QDir().mkpath(QStringLiteral(OMBRELIS_ARTEFACTS));
                                           w.grab().save(QStringLiteral(OMBRELIS_ARTEFACTS "/boucles_maison_%1.png").arg(i));
                                       }
                                   });
    EXPECT_TRUE(vue);
    EXPECT_EQ(examens, 6);
    EXPECT_GE(auDelà, 1);
}

// La récapitulation des boucles de la maison : la colonne « Diam. (mm) » d'une boucle au
// diamètre « Automatique » dit le tube que le calcul a pris, celui que nomme la remarque de
// sa feuille ; celle d'une boucle au tube choisi dit ce tube.
TEST(TextesLisiblesBoucles, RecapitulationDitLeTubePris)
{
    int automatiques = 0;
    const bool vue = MèneLesBouclesDeLaMaison([&](QWidget& w) {
            auto& f = static_cast<Frm_CalculsBoucles&>(w);
            const QList<Grille>& feuilles = f.résultats().feuilles;
            ASSERT_EQ(feuilles.size(), 5);
            // L'onglet « Récapitulation », tel que la fenêtre le montre.
            QTabWidget* onglets = f.onglets();
            const int récap = onglets->count() - 1;
            ASSERT_EQ(onglets->tabText(récap), QStringLiteral("Récapitulation"));
            onglets->setCurrentIndex(récap);
            QApplication::processEvents();
            const Grille* g = f.vue(récap)->grille();
            ASSERT_NE(g, nullptr);
            int titres = -1;
            for (int l = 0; l < g->lignes() && titres < 0; ++l)
                if (g->texte(l, 2).startsWith(QStringLiteral("Diam.")))
                    titres = l;
            ASSERT_GT(titres, 0);
            const QRegularExpression pris(QStringLiteral("Diamètre « Automatique » : le tube « ([^»]+) » est pris"));
            for (int D = 0; D < 5; ++D) {
                SCOPED_TRACE(D + 1);
                const Grille& feuille = feuilles[D];
                const QString choisi = feuille.texte(FeuilleBoucle::LigneTube, FeuilleBoucle::ColonneValeurDroite);
                const QString diamètre = g->texte(titres + 1 + D, 2);
                if (choisi == QStringLiteral("Automatique")) {
                    ++automatiques;
                    const QRegularExpressionMatch m =
                        pris.match(feuille.texte(FeuilleBoucle::LigneRemarques, 0).simplified());
                    ASSERT_TRUE(m.hasMatch());
                    EXPECT_EQ(diamètre, m.captured(1));
                    EXPECT_TRUE(diamètre.contains(u'/')) << diamètre.toStdString();
                } else {
                    EXPECT_EQ(diamètre, choisi);
                }
            }
            QDir().mkpath(QStringLiteral(OMBRELIS_ARTEFACTS));
            w.grab().save(QStringLiteral(OMBRELIS_ARTEFACTS "/boucles_maison_recapitulation.png"));
        });
    EXPECT_TRUE(vue);
    EXPECT_EQ(automatiques, 2);
}

} // namespace essai_textes_lisibles_boucles
