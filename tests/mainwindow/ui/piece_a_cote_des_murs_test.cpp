// Une pièce tracée à côté des murs, dans la vraie fenêtre principale : ses côtés à 5 cm des
// murs, aucun mur n'y est compté, et elle ne reçoit jamais un chiffre qui les laisse de côté.
// Elle est partout la pièce sur aucun mur : pas de perte dans la grille des propriétés, ses
// données, le dessin et le résumé « .Pc1 » enregistrés ; la feuille des déperditions ne
// s'ouvre pas ; un message dit, une fois à la fermeture de la surface (sans lui inventer de
// nom : elle n'en a pas encore), que ses côtés ne sont pas sur les murs et comment la tracer
// dessus (l'aimant, F3) ; son dialogue le rappelle dans une ligne, sans message. Son dialogue se ferme par Échap ou sa case sans rien changer ;
// « Valider » demande sa perte. Tracée de nouveau avec l'aimant, elle se calcule.
//
// La maison de 15 m × 9 m à Lyon (Rhône, −10 °C de base, 173 m : −10 °C), ses quatre murs
// extérieurs tracés en une chaîne (clic à chaque coin, fermée sur son départ), le mur en
// blocs pleins livré (U 0.31, 2.50 m sous plafond) :
//
//   (0, 0) ───────────── mur 1 ───────────── (1500, 0)
//     │   (5, 5) ┌ ─ ─ ─ ─ ─ ─ ─ ─ ─ ┐ (1495, 5)   │
//   mur 4          la pièce à 5 cm              mur 2
//     │ (5, 895) └ ─ ─ ─ ─ ─ ─ ─ ─ ─ ┘ (1495, 895) │
//   (0, 900) ──────────── mur 3 ───────────── (1500, 900)
//
// Au zoom des essais un pixel fait 5 cm : chaque coin est cliqué un pixel en dedans du coin
// des murs. Le milieu de chaque côté passe à 5 cm de son mur, mais aucun mur ne le longe.
//
// Le séjour tracé avec l'aimant (F3 avant le premier coin, les mêmes clics : chaque coin
// s'accroche au bout de mur le plus proche) : 15 m × 9 m = 135 m² à 20 °C, ΔT = 30 ;
// plancher sur vide sanitaire (U 0.32) et plafond sous combles (U 0.13) au Tau 1.00, 5 % de
// ponts thermiques, perméabilité moyenne, sans entrée d'air neuf. Chaque ligne arrondie au
// watt :
//   murs 0.31 × 30 × 15 × 2.50 = 348.75 → 349 et 0.31 × 30 × 9 × 2.50 = 209.25 → 209,
//   deux fois chacun : 1 116 ; plancher 0.32 × 30 × 135 = 1 296 ; plafond 0.13 × 30 × 135 =
//   526.5 → 527 ; somme 2 939 ; ponts 5 % : 146.95 → 147 ; air parasite 0.51 × 120 m² de
//   murs + 0.17 × 135 × 2 = 61.2 + 45.9 = 107.10 m³/h, 0.34 × 30 × 107.10 = 1 092.42 →
//   1 092 ; total 2 939 + 147 + 1 092 = 4 178 W.
// Sans l'aimant, la même pièce recevait 2 340 W : plancher et plafond seuls (14.90 m ×
// 8.90 m), ni ses murs ni leur air.

#include "fenetre_canevas_essai.h"
#include "grille_proprietes_essai.h"
#include "mene_dialogues.h"
#include "parois_livrees_essai.h"
#include "site_essai.h"

#include "core/cp1252.h"
#include "core/enregistrements.h"
#include "core/genres_objets.h"
#include "core/messages.h"
#include "core/parois_pieces.h"
#include "heatloss/cotes_pres_des_murs.h"
#include "heatloss/feuille_deperditions.h"
#include "heatloss/moteur_deperditions.h"
#include "core/ui/vue_grille.h"
#include "heatloss/ui/frm_deperditions.h"
#include "editor/barre_outils.h"
#include "identification/edition_piece.h"
#include "identification/ui/frm_pieces_identification.h"
#include "mainwindow/fenetre_principale.h"
#include "mainwindow/fichier_dessin.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace essai_piece_a_cote_des_murs {

using namespace ParoisLivrées;

namespace {

const QPointF DansLaPièce(750, 450);
// Les coins cliqués, un pixel (5 cm) en dedans des coins des murs.
const QList<QPointF> Coins = {{5, 5}, {1495, 5}, {1495, 895}, {5, 895}};

// Ce que la personne voit de la pièce : la perte que la grille montre après un clic dedans,
// et si la grille a une ligne de volume (une pièce sur des murs seulement).
struct Vue {
    QString perte;
    bool volume = false;
};

Vue VueDeLaPièce(FenêtreCanevasEssai& f)
{
    f.clic(DansLaPièce.x(), DansLaPièce.y());
    Vue v{Propriété(f.étude, LignePertes), !Propriété(f.étude, QStringLiteral("Volume (m³)")).startsWith(u'<')};
    f.touche(Qt::Key_Escape);
    return v;
}

// La pièce tracée par la commande des surfaces : F3 d'abord quand l'aimant est voulu, un
// clic à chaque coin, le clic droit pour la fermer. Avec l'aimant, F3 de nouveau l'arrête
// après les `avecLAimant` premiers coins. Son dialogue est mené par l'essai.
void TraceLaPièce(FenêtreCanevasEssai& f, bool aimant, const QList<QPointF>& coins = Coins, int avecLAimant = 4)
{
    f.fenêtre.boutonBarre(BoutonBarre::Surface)->click();
    QApplication::processEvents();
    if (aimant)
        f.touche(Qt::Key_F3);
    for (int i = 0; i < coins.size(); ++i) {
        if (aimant && i == avecLAimant)
            f.touche(Qt::Key_F3);
        f.clic(coins[i].x(), coins[i].y());
    }
    f.clic(DansLaPièce.x(), DansLaPièce.y(), Qt::RightButton);
    f.touche(Qt::Key_Escape);
}

// La pièce effacée : un clic dedans, Suppr, « Oui ».
void EffaceLaPièce(FenêtreCanevasEssai& f)
{
    f.clic(DansLaPièce.x(), DansLaPièce.y());
    f.messages.prévoit(RéponseMessage::Oui);
    f.touche(Qt::Key_Delete);
    f.touche(Qt::Key_Escape);
}

// Échap dans le dialogue, là où est le focus, comme une personne la frappe.
void Échap(Frm_PiecesIdentification& d)
{
    QWidget* focus = d.focusWidget();
    QTest::keyClick(focus ? focus : &d, Qt::Key_Escape);
    QApplication::processEvents();
}

// Un dialogue qu'Échap ou sa case n'a pas fermé retiendrait l'essai : une perte y est tapée,
// puis « Valider », pour en sortir (l'essai a déjà noté qu'il restait ouvert).
void SortDuDialogue(Frm_PiecesIdentification& d)
{
    if (!d.isVisible())
        return;
    if (!d.boîte(7)->isReadOnly())
        Tape(d.boîte(7), QStringLiteral("1"));
    QTest::mouseClick(d.boutonValider(), Qt::LeftButton);
}

// « Enregistrer sous » : la perte de la pièce dans le dessin écrit (relu) et le résumé
// « .Pc1 » écrit à côté.
struct Enregistré {
    QStringList pertes;
    QString résumé;
};

Enregistré Enregistre(FenêtreCanevasEssai& f, const QString& nom)
{
    const QByteArray dessin = f.enregistreSous(nom + QStringLiteral(".vec"));
    Enregistré e;
    Etude lue;
    EXPECT_TRUE(LitFichierDessin(dessin, lue));
    e.pertes = PertesGardées(lue.plan);
    e.résumé = DécodeTexteFichier(f.dossier.lit(QStringLiteral("Dossiers/") + nom + QStringLiteral(".Pc1")));
    return e;
}

// Le résumé « .Pc1 » d'une seule pièce : son nom, sa température, sa perte.
QString Résumé(const QString& nom, const QString& température, const QString& perte)
{
    return QStringLiteral("\"%1\"\r\n\"%2\"\r\n\"%3\"\r\n").arg(nom, température, QString(perte).remove(QChar(0x00A0)));
}

} // namespace

// La pièce à 5 cm des murs, puis tracée de nouveau avec l'aimant : ce que la personne voit et
// ce qui est enregistré à chaque pas.
TEST(PièceÀCôtéDesMurs, SansChiffreNiPiègePuisTracéeAvecLAimant)
{
    FenêtreCanevasEssai f([](DossierEssai& d) {
        ÉcritFicheMétéo(d, QStringLiteral("Auvergne-Rhône-Alpes/Rhône/Lyon.met"),
                        QStringLiteral("Lyon\t69123\t69001\t69\t45.76\t4.83\t173\tRhône\tAuvergne-Rhône-Alpes\t0\r\n"));
    });
    MèneDialogues dialogues;
    Types t;
    dialogues.bibliothèque = [&t](Frm_Coefficient_U_Calcul& u) { ChoisitLesTypes(u, t); };
    for (int i = 0; i < 4; ++i)
        dialogues.murs << Paroi(t, t.mur);
    f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
    for (const QPointF& p : {QPointF(0, 0), QPointF(1500, 0), QPointF(1500, 900), QPointF(0, 900), QPointF(0, 0)})
        f.clic(p.x(), p.y());
    f.clic(0, 0, Qt::RightButton);
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(dialogues.mursMenés, 4);
    ASSERT_EQ(f.étude.plan.nombreObjets(), 4);
    ASSERT_TRUE(t.mur.entrée.endsWith(QStringLiteral("(0.31 W/m².K)"))) << t.mur.entrée.toStdString();
    ChoisitLeSite(f, dialogues, QStringLiteral("Auvergne-Rhône-Alpes"), QStringLiteral("Rhône"), QStringLiteral("Lyon"));
    ASSERT_EQ(f.étude.déperditions.températureExtérieure(), QStringLiteral("-10"));
    const int pièce = 5;

    // --- Sans l'aimant : la pièce à 5 cm des murs. Tant qu'elle se trace, elle n'a pas de
    // nom : le message le dit sans lui en inventer un. ---
    const QString nom = QStringLiteral("Pièce 1");
    const QString message = TextesPertesChaleur::PièceSansMur(nom, ÉcartAuxMurs{5, 5});
    const QString messageAuTracé = TextesPertesChaleur::PièceSansMur(QString(), ÉcartAuxMurs{5, 5});
    EXPECT_TRUE(message.contains(QStringLiteral("F3")) && message.contains(QStringLiteral("aimant")));
    EXPECT_TRUE(message.contains(QStringLiteral("passent à 5 cm des murs"))) << message.toStdString();
    EXPECT_TRUE(messageAuTracé.startsWith(QStringLiteral("La pièce qu'on vient de tracer n'est sur aucun mur")))
        << messageAuTracé.toStdString();
    struct Dialogue {
        bool perteTapée = false, ventilation = true;
        QString perte;
        QStringList messagesAvant;
        bool ferméParÉchap = false;
    } vu;
    dialogues.pièce = [&](Frm_PiecesIdentification& d) {
        vu = {!d.boîte(7)->isReadOnly(), d.cadreVentilation()->isVisible(), d.boîte(7)->text(), f.messages.textes()};
        Échap(d);
        vu.ferméParÉchap = !d.isVisible();
        SortDuDialogue(d);
    };
    f.messages.vide();
    TraceLaPièce(f, false);
    dialogues.pièce = {};
    ASSERT_EQ(dialogues.piècesMenées, 1);
    ASSERT_EQ(f.étude.plan.nombreObjets(), 5);
    ASSERT_EQ(f.étude.plan.ObjetType.at(pièce).texte(), TypesObjets::Surface);
    // Le message, dit avant que le dialogue s'ouvre, et une seule fois (pas de nouveau au
    // recalcul qui suit la fermeture de la surface, quand la pièce a son nom) ; le dialogue
    // demande la perte tapée.
    EXPECT_EQ(vu.messagesAvant, QStringList{messageAuTracé});
    EXPECT_EQ(f.messages.textes(), QStringList{messageAuTracé});
    EXPECT_TRUE(vu.perteTapée);
    EXPECT_FALSE(vu.ventilation);
    EXPECT_EQ(vu.perte, QString());
    EXPECT_TRUE(vu.ferméParÉchap);
    // Échap a fermé le dialogue : la pièce reste sans perte, partout (les trois blancs de
    // la perte d'une surface qu'on vient de fermer).
    const QString sansPerte = QStringLiteral("   ");
    EXPECT_EQ(PertesGardées(f.étude.plan), QStringList{sansPerte});
    const Vue sansAimant = VueDeLaPièce(f);
    EXPECT_EQ(sansAimant.perte, sansPerte);
    EXPECT_FALSE(sansAimant.volume);
    const QString température = Champ(f.étude.plan.ObjetPièce.at(pièce), 5).value_or(QString());
    {
        const Enregistré e = Enregistre(f, QStringLiteral("Lyon à côté des murs"));
        EXPECT_EQ(e.pertes, QStringList{sansPerte});
        EXPECT_EQ(e.résumé, Résumé(nom, température, sansPerte));
    }
    // Les gestes qui suivent ne redisent rien.
    EXPECT_EQ(f.messages.textes(), QStringList{messageAuTracé});

    // « Estimation des pertes de chaleur… » : le même message, la feuille ne s'ouvre pas.
    f.messages.vide();
    f.clic(DansLaPièce.x(), DansLaPièce.y());
    f.pertesParLaGrille();
    EXPECT_EQ(dialogues.pertesMenées, 0);
    EXPECT_EQ(f.messages.textes(), QStringList{message});

    // « Propriétés » : aucun message, le plan n'a pas changé ; une ligne du dialogue le
    // rappelle, sa bulle le dit en entier. « Valider » demande la perte ; Échap et la case de
    // fermeture ferment le dialogue sans rien changer, le nom tapé compris.
    const QString enregistrement = f.étude.plan.ObjetPièce.at(pièce);
    const QString données = f.étude.plan.ObjetPièceDonnées.at(pièce);
    const struct {
        const char* geste;
        std::function<void(Frm_PiecesIdentification&)> ferme;
    } fermetures[] = {
        {"Échap", [](Frm_PiecesIdentification& d) { Échap(d); }},
        {"case de fermeture", [](Frm_PiecesIdentification& d) { d.close(); }},
    };
    for (const auto& c : fermetures) {
        SCOPED_TRACE(c.geste);
        QStringList àLOuverture, auValider;
        QString rappel, bulle;
        bool ouvertAprèsValider = false, fermé = false;
        dialogues.pièce = [&](Frm_PiecesIdentification& d) {
            àLOuverture = f.messages.textes();
            if (d.ligneRappel()->isVisible())
                rappel = d.ligneRappel()->text(), bulle = d.ligneRappel()->toolTip();
            f.messages.vide();
            Tape(d.nom()->lineEdit(), QStringLiteral("Salle de séjour et salle à manger"));
            QTest::mouseClick(d.boutonValider(), Qt::LeftButton);
            ouvertAprèsValider = d.isVisible();
            auValider = f.messages.textes();
            f.messages.vide();
            c.ferme(d);
            fermé = !d.isVisible();
            SortDuDialogue(d);
        };
        f.messages.vide();
        f.propriétésDe(DansLaPièce.x(), DansLaPièce.y());
        dialogues.pièce = {};
        EXPECT_TRUE(àLOuverture.isEmpty()) << àLOuverture.join(u'\n').toStdString();
        EXPECT_EQ(rappel, QStringLiteral("À revoir : La pièce « Pièce 1 » n'est sur aucun mur."));
        EXPECT_EQ(bulle, message);
        EXPECT_TRUE(ouvertAprèsValider);
        EXPECT_EQ(auValider, QStringList{MessagesPièce::Pertes()});
        EXPECT_TRUE(fermé);
        EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
        EXPECT_EQ(f.étude.plan.ObjetPièce.at(pièce), enregistrement);
        EXPECT_EQ(f.étude.plan.ObjetPièceDonnées.at(pièce), données);
        f.clic(DansLaPièce.x(), DansLaPièce.y());
        EXPECT_EQ(Propriété(f.étude, LibellesProprietes::Nom), nom);
        EXPECT_EQ(Propriété(f.étude, LignePertes), sansPerte);
        f.touche(Qt::Key_Escape);
    }

    // --- La pièce effacée, puis tracée plus en dedans : à 15 cm (trois pixels), plus loin
    // que la boîte d'un trait sous un point (10 cm), elle est encore près des murs et le
    // message le dit ; à 60 cm (douze pixels), plus loin qu'un mur n'est épais, elle est loin
    // des murs, sans message. L'une et l'autre sont sur aucun mur : leur dialogue demande la
    // perte tapée, et Échap les laisse sans perte. ---
    EffaceLaPièce(f);
    ASSERT_EQ(f.étude.plan.nombreObjets(), 4);
    const struct {
        int pixels;
        std::optional<ÉcartAuxMurs> près;
    } enDedans[] = {{3, ÉcartAuxMurs{15, 15}}, {12, std::nullopt}};
    for (const auto& c : enDedans) {
        SCOPED_TRACE(c.pixels);
        const double d = 5.0 * c.pixels;
        vu = {};
        dialogues.pièce = [&](Frm_PiecesIdentification& dlg) {
            vu = {!dlg.boîte(7)->isReadOnly(), dlg.cadreVentilation()->isVisible(), dlg.boîte(7)->text(),
                  f.messages.textes()};
            Échap(dlg);
            vu.ferméParÉchap = !dlg.isVisible();
            SortDuDialogue(dlg);
        };
        f.messages.vide();
        TraceLaPièce(f, false, {{d, d}, {1500 - d, d}, {1500 - d, 900 - d}, {d, 900 - d}});
        dialogues.pièce = {};
        ASSERT_EQ(f.étude.plan.nombreObjets(), 5);
        const QStringList attendus =
            c.près ? QStringList{TextesPertesChaleur::PièceSansMur(QString(), c.près)} : QStringList{};
        EXPECT_EQ(vu.messagesAvant, attendus);
        EXPECT_EQ(f.messages.textes(), attendus);
        EXPECT_TRUE(vu.perteTapée);
        EXPECT_TRUE(vu.ferméParÉchap);
        EXPECT_EQ(PertesGardées(f.étude.plan), QStringList{sansPerte});
        EffaceLaPièce(f);
        ASSERT_EQ(f.étude.plan.nombreObjets(), 4);
    }

    // --- Le séjour tracé comme la salle de bains d'un bungalow : ses deux coins du haut avec
    // l'aimant (accrochés à ceux des murs), F3 qui l'arrête, ses deux coins du bas cliqués
    // quatre pixels (20 cm) au-dessus du mur du bas. Il se calcule sur les murs 1, 2 et 4 ;
    // le mur du bas, à 20 cm de son côté n° 3, n'y compte pas, et un message le dit une fois
    // à la fermeture de la surface, une fois à la réouverture du dessin, avec ce qu'il faut
    // faire. Le séjour de 15 m × 8.80 m = 132 m² (ΔT 30) :
    //   mur 1, 15 m : 37.50 m², 0.31 × 30 × 37.50 = 348.75 → 349 ; murs 2 et 4, 8.80 m :
    //   22.00 m², 0.31 × 30 × 22 = 204.60 → 205 chacun ; plancher 0.32 × 30 × 132 = 1 267.2
    //   → 1 267 ; plafond 0.13 × 30 × 132 = 514.8 → 515 ; somme 349 + 205 + 205 + 1 267 +
    //   515 = 2 541 ; ponts 5 % : 127.05 → 127 ; air 0.51 × (37.50 + 22 + 22 = 81.50) + 0.17
    //   × 132 × 2 = 41.565 + 44.88 = 86.445 m³/h, écrit 86.45 partout (la feuille, la grille,
    //   le dialogue, les données) ; ventilation 0.34 × 30 × 86.445 = 881.74 → 882 ; total
    //   2 541 + 127 + 882 = 3 550 W, et non les 4 178 W du séjour sur ses quatre murs. ---
    const auto remplitLeSéjour = [&t](Frm_PiecesIdentification& d) {
        Tape(d.nom()->lineEdit(), QStringLiteral("Séjour"));
        Tape(d.boîte(6), QStringLiteral("20"));
        Choisit(d.plancher(), t.plancher.entrée);
        Tape(d.tauPlancher(), QStringLiteral("1.00"));
        Choisit(d.plafond(), t.plafond.entrée);
        Tape(d.tauPlafond(), QStringLiteral("1.00"));
        Tape(d.ponts(), QStringLiteral("5"));
        Choisit(d.perméabilité(), QStringLiteral("Perméabilité à l'air : Moyenne"));
        Choisit(d.ventilation(), QStringLiteral("Sans entrée d'air neuf : 0 m3/h"));
    };
    {
        QString perteDuDialogue, débitDuDialogue, nomÀLOuverture;
        QStringList messagesÀLOuverture;
        dialogues.pièces << [&](Frm_PiecesIdentification& d) {
            nomÀLOuverture = d.nom()->currentText();
            messagesÀLOuverture = f.messages.textes();
            remplitLeSéjour(d);
            perteDuDialogue = d.boîte(7)->text();
            débitDuDialogue = d.débitAir()->text();
        };
        f.messages.vide();
        TraceLaPièce(f, true, {{5, 5}, {1495, 5}, {1500, 880}, {0, 880}}, 2);
        ASSERT_EQ(f.étude.plan.nombreObjets(), 5);
        const QList<QPointF> sommets =
            SommetsPièce(f.étude.plan.ObjetX1.at(pièce).texte(), f.étude.plan.ObjetY1.at(pièce).texte());
        ASSERT_EQ(sommets, (QList<QPointF>{{0, 0}, {1500, 0}, {1500, 880}, {0, 880}}));
        const QString côté = TextesPertes::NomDuCôté(sommets, 2);
        EXPECT_EQ(côté, QStringLiteral("le côté n° 3 (15.00 m, en bas)"));
        const auto murDuBas = [&côté](const QString& nomDeLaPièce) {
            return TextesPertes::CôtéHorsMur(nomDeLaPièce, côté, QStringLiteral("15.00"),
                                             {TextesPertes::MurNommé{3, QStringLiteral("15.00"), {20, 20}}});
        };
        const QString dit = murDuBas(QStringLiteral("Séjour"));
        EXPECT_TRUE(dit.contains(QStringLiteral("n'est sur aucun mur sur 15.00 m"))) << dit.toStdString();
        EXPECT_TRUE(dit.contains(QStringLiteral("Le mur n° 3 (15.00 m) passe à 20 cm d'elle"))) << dit.toStdString();
        EXPECT_TRUE(dit.contains(QStringLiteral("F3")) && dit.contains(QStringLiteral("aimant")));
        // Dit à l'ouverture du dialogue, la pièce qu'on vient de tracer n'ayant pas encore de
        // nom, et pas de nouveau quand elle est nommée ni au recalcul qui suit sa fermeture.
        EXPECT_FALSE(nomÀLOuverture.isEmpty());
        EXPECT_EQ(messagesÀLOuverture, QStringList{murDuBas(QString())});
        EXPECT_EQ(f.messages.textes(), QStringList{murDuBas(QString())});
        const QString demi = Watts(3550), débit = QStringLiteral("86.45");
        EXPECT_EQ(perteDuDialogue, demi);
        EXPECT_EQ(débitDuDialogue, débit);
        EXPECT_EQ(PertesGardées(f.étude.plan), QStringList{demi});
        EXPECT_EQ(Partie(f.étude.plan.ObjetPièceDonnées.at(pièce), 5), débit);
        EXPECT_EQ(VueDeLaPièce(f).perte, demi);
        f.clic(DansLaPièce.x(), DansLaPièce.y());
        EXPECT_EQ(Propriété(f.étude, LibellesProprietes::Ventilation), débit);
        // La feuille des déperditions du séjour : la ligne de la ventilation porte le débit
        // que la pièce garde, sans ligne du mur du bas.
        QString débitDeLaFeuille, totalDeLaFeuille;
        QStringList désignations;
        dialogues.pertes = [&](Frm_Deperditions& d) {
            const Grille& g = *d.vueFeuille()->grille();
            for (int l = DispositionPertes::PremièreLignePerte; l < g.lignes(); ++l) {
                désignations << g.texte(l, 0);
                if (EstLigneVentilation(g, l))
                    débitDeLaFeuille = g.texte(l, 5);
                if (g.texte(l, 5) == QStringLiteral("Total (W)"))
                    totalDeLaFeuille = g.texte(l, 7);
            }
            d.close();
        };
        f.pertesParLaGrille();
        dialogues.pertes = {};
        EXPECT_EQ(dialogues.pertesMenées, 1);
        EXPECT_EQ(débitDeLaFeuille, débit);
        EXPECT_EQ(totalDeLaFeuille, demi);
        EXPECT_EQ(désignations.count(t.mur.entrée), 3) << désignations.join(u'|').toStdString();
        f.touche(Qt::Key_Escape);
        const Enregistré e = Enregistre(f, QStringLiteral("Lyon à demi sur les murs"));
        EXPECT_EQ(e.pertes, QStringList{demi});
        EXPECT_EQ(e.résumé, Résumé(QStringLiteral("Séjour"), QStringLiteral("20"), demi));
        EXPECT_EQ(f.messages.textes(), QStringList{murDuBas(QString())}) << "dit une fois";

        // Rouvert : le message de nouveau, une fois ; les mêmes chiffres.
        f.messages.vide();
        f.fichier.dialogues.prévoit(f.dossier.chemin(QStringLiteral("Dossiers/Lyon à demi sur les murs.vec")));
        QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::ChargerDessin), Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(f.étude.plan.nombreObjets(), 5);
        EXPECT_EQ(f.messages.textes(), QStringList{dit});
        EXPECT_EQ(VueDeLaPièce(f).perte, demi);
        EffaceLaPièce(f);
        ASSERT_EQ(f.étude.plan.nombreObjets(), 4);
    }

    // --- Tracé de nouveau avec l'aimant, à ses quatre coins : le séjour se calcule sur ses
    // quatre murs. ---
    dialogues.pièces << remplitLeSéjour;
    f.messages.vide();
    TraceLaPièce(f, true);
    ASSERT_EQ(f.étude.plan.nombreObjets(), 5);
    EXPECT_EQ(SommetsPièce(f.étude.plan.ObjetX1.at(pièce).texte(), f.étude.plan.ObjetY1.at(pièce).texte()),
              (QList<QPointF>{{0, 0}, {1500, 0}, {1500, 900}, {0, 900}}));
    EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
    const QString séjour = Watts(4178);
    EXPECT_EQ(PertesGardées(f.étude.plan), QStringList{séjour});
    const Vue avecAimant = VueDeLaPièce(f);
    EXPECT_EQ(avecAimant.perte, séjour);
    EXPECT_TRUE(avecAimant.volume);
    {
        const Enregistré e = Enregistre(f, QStringLiteral("Lyon sur les murs"));
        EXPECT_EQ(e.pertes, QStringList{séjour});
        EXPECT_EQ(e.résumé, Résumé(QStringLiteral("Séjour"), QStringLiteral("20"), séjour));
    }
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_piece_a_cote_des_murs
