#pragma once
// La récapitulation des boucles d'une maison de vingt et une boucles, lancée par le bouton
// de la barre d'outils de la vraie fenêtre principale, lue comme la personne la voit, sur
// l'écran où l'essai tourne : 1920 × 1080 avec les autres essais des fenêtres
// (recapitulation_boucles_test.cpp), 1366 × 768 avec test_fenetres_ecran_portable
// (fenetres/recapitulation_boucles_portable_test.cpp).
//
// La maison (unités du plan : le centimètre), vingt pièces de 4.00 × 3.50 m (14.00 m²) sur
// quatre rangs au-dessus d'un dégagement de 20.00 × 2.00 m, le carrelage livré « Carrelage
// 10 - chape 50 - PSE 80 - sous-sol » partout, le site à −10 °C :
//
//   rang 0 : Salle de jeux | Séjour | Salle de bains | Cellier | Bureau
//   rang 1 : Salle à manger | Cuisine | Chambre parentale | Chambre d'enfant | Chambre d'amis
//   rang 2 : Salle d'eau | Dressing | Buanderie | Entrée | WC
//   rang 3 : Escalier | Bibliothèque | Atelier | Lingerie | Chambre du rez de chaussée
//            Dégagement et placard d'entrée (sous les cinq pièces du rang 3)
//
// Chaque pièce a sa boucle en serpentin au pas de 0.20 m, sauf le cellier, qui a son
// plancher chauffant mais pas encore de boucle ; le séjour en a deux (les boucles 1 et 2), la
// salle de jeux aussi (les boucles 20 et 21, les dernières tracées). Les boucles du rang 3
// partent du dégagement, qu'elles chauffent en passant. La salle de bains (3 500 W pour
// 14.00 m², 250 W/m², la plus chargée) n'a pas de type de plancher choisi : sa boucle ne se
// calcule pas, et la température de départ se choisit sans elle, sur la salle de jeux
// (2 380 W, 170 W/m²).
//
// Trois moments de l'étude, chacun calculé par le bouton de la barre d'outils : l'étude
// ouverte ; la seconde boucle du séjour effacée (les boucles se renumérotent : la salle de
// jeux a les boucles 19 et 20) ; une boucle tracée dans le cellier, la 21e. À chacun :
// - chaque pièce du tableau des pièces a un N° qu'aucune autre n'a, et le fichier de remise
//   « BoîteAuxLettresPlanchers.txt » porte chaque pièce sous le même N° que la
//   récapitulation (la salle de jeux sous le numéro de sa première boucle, le dégagement et
//   le cellier après la dernière boucle) ;
// - la phrase de la température de départ dit que la salle de bains n'est pas comptée, avec
//   ses 250 W/m² et pourquoi ;
// - chaque pièce à qui les boucles donnent moins que ses déperditions est nommée sous le
//   total des pièces : celles à qui il manque moins que ce qu'un kg/h d'eau de plus leur
//   porterait (1.163 W par kelvin de la chute de température de leurs boucles, refait ici
//   depuis leurs feuilles), ensemble, en une phrase, avec leurs watts ; chaque autre seule,
//   avec ce qu'elle reçoit, ses déperditions et ce qui lui manque ;
// - chaque remarque se lit entière, à la ligne dans la largeur de la feuille : aucune ligne
//   coupée d'un « … », chaque ligne de la feuille aussi haute que son texte, la fenêtre
//   dans l'écran.

#include "../../floorheating/plan_boucles_essai.h"
#include "fenetre_canevas_essai.h"
#include "mene_dialogues.h"
#include "resultats_boucles_essai.h"

#include "commun/textes_coupes.h"
#include "core/cp1252.h"
#include "core/fichier_texte.h"
#include "core/ui/vue_grille.h"
#include "floorheating/feuille_boucle.h"
#include "floorheating/recapitulation.h"
#include "floorheating/ui/frm_calculs_boucles.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QSet>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace RécapitulationBoucles {

using namespace FeuilleBoucle;

inline const QString CarrelageSousSol = QStringLiteral("Carrelage 10 - chape 50 - PSE 80 - sous-sol");

// Une pièce de la maison : son rang et sa colonne, son nom, sa température, ses pertes telles
// que le programme les garde, son plancher chauffant choisi ou non.
struct PièceMaison {
    int rang, colonne;
    const char* nom;
    const char* température;
    const char* pertes;
    bool plancher = true;
};

inline const PièceMaison Maison[] = {
    {0, 0, "Salle de jeux", "20", "2\u00A0380"},
    {0, 1, "Séjour", "20", "1\u00A0680"},
    {0, 2, "Salle de bains", "24", "3\u00A0500", false},
    {0, 3, "Cellier", "12", "1\u00A0050"},
    {0, 4, "Bureau", "20", "1\u00A0470"},
    {1, 0, "Salle à manger", "20", "1\u00A0400"},
    {1, 1, "Cuisine", "18", "1\u00A0260"},
    {1, 2, "Chambre parentale", "18", "1\u00A0330"},
    {1, 3, "Chambre d'enfant", "18", "1\u00A0120"},
    {1, 4, "Chambre d'amis", "18", "1\u00A0190"},
    {2, 0, "Salle d'eau", "22", "1\u00A0610"},
    {2, 1, "Dressing", "18", "1\u00A0050"},
    {2, 2, "Buanderie", "16", "1\u00A0015"},
    {2, 3, "Entrée", "18", "1\u00A0230"},
    {2, 4, "WC", "18", "1\u00A0085"},
    {3, 0, "Escalier", "16", "1\u00A0010"},
    {3, 1, "Bibliothèque", "20", "1\u00A0365"},
    {3, 2, "Atelier", "16", "1\u00A0105"},
    {3, 3, "Lingerie", "18", "1\u00A0040"},
    {3, 4, "Chambre du rez de chaussée", "18", "1\u00A0290"},
};
inline const QString Dégagement = QStringLiteral("Dégagement et placard d'entrée");

// Le coin haut gauche d'une pièce.
inline QPointF Coin(int rang, int colonne)
{
    return {400.0 * colonne, 350.0 * rang};
}

// Un serpentin dans le rectangle (x, y, l, h), ses allers au pas donné ; une boucle du rang 3
// part du dégagement, 30 cm à droite de son bord gauche, et monte dans sa pièce.
inline QList<QPointF> Serpentin(double x, double y, double l, double h, double pas, bool depuisLeDégagement = false)
{
    QList<QPointF> points;
    if (depuisLeDégagement)
        points << QPointF(x + 15, 1450) << QPointF(x + 15, y + 30);
    bool aller = true;
    for (double v = y + 30; v <= y + h - 30; v += pas) {
        points << QPointF(aller ? x + 30 : x + l - 30, v) << QPointF(aller ? x + l - 30 : x + 30, v);
        aller = !aller;
    }
    return points;
}

// Le tube d'une boucle dans la moitié gauche ou droite d'une pièce (les pièces de deux
// boucles), ou dans toute la pièce.
enum class Moitié { Toute, Gauche, Droite };
inline QList<QPointF> TubeDe(int rang, int colonne, Moitié m = Moitié::Toute)
{
    const QPointF c = Coin(rang, colonne);
    const double x = m == Moitié::Droite ? c.x() + 200 : c.x();
    const double l = m == Moitié::Toute ? 400 : 200;
    return Serpentin(x, c.y(), l, 350, 20, rang == 3);
}

// Les pièces, le dégagement, puis les boucles : celles du séjour d'abord, celles de la salle
// de jeux en dernier.
inline void PoseLaMaison(ModèlePlan& plan)
{
    for (const PièceMaison& p : Maison) {
        essaiBoucles::Pièce pièce;
        pièce.nom = QString::fromUtf8(p.nom);
        pièce.température = QString::fromUtf8(p.température);
        pièce.pertes = QString::fromUtf8(p.pertes);
        pièce.plancher = p.plancher ? CarrelageSousSol : QString();
        const QPointF c = Coin(p.rang, p.colonne);
        essaiBoucles::AjoutePièce(plan, c.x(), c.y(), 400, 350, pièce);
    }
    essaiBoucles::Pièce dégagement;
    dégagement.nom = Dégagement;
    dégagement.température = QStringLiteral("18");
    dégagement.pertes = QStringLiteral("1\u00A0150");
    dégagement.plancher = CarrelageSousSol;
    essaiBoucles::AjoutePièce(plan, 0, 1400, 2000, 200, dégagement);
    int n = 0;
    const auto boucle = [&](const QList<QPointF>& tube) {
        ++n;
        essaiBoucles::AjouteTube(plan, tube, QStringLiteral("Boucle %1-12/16-0-").arg(n));
    };
    boucle(TubeDe(0, 1, Moitié::Gauche));
    boucle(TubeDe(0, 1, Moitié::Droite));
    for (const PièceMaison& p : Maison) {
        const QString nom = QString::fromUtf8(p.nom);
        if (nom != QStringLiteral("Séjour") && nom != QStringLiteral("Salle de jeux") && nom != QStringLiteral("Cellier"))
            boucle(TubeDe(p.rang, p.colonne));
    }
    boucle(TubeDe(0, 0, Moitié::Gauche));
    boucle(TubeDe(0, 0, Moitié::Droite));
}

// Une ligne de la récapitulation ou une fiche du fichier de remise : le N° et le local.
using NuméroLocal = std::pair<QString, QString>;

inline QString Guillemets(const QString& t)
{
    return u'"' + t + u'"';
}

// Ce que la personne voit de la récapitulation, et ce que porte le fichier de remise.
struct RécapitulationVue {
    QList<NuméroLocal> pièces;       // le tableau des pièces, dans son ordre
    QList<NuméroLocal> remise;       // les fiches du fichier de remise, sans celle du total
    QStringList départ;              // la phrase de la température de départ, ses lignes jointes
    QString sousLeTotal;             // les remarques sous le total des pièces, lignes jointes
    QStringList manques;             // ce que ces remarques devraient dire des pièces en manque
    QStringList remarquesCoupées;    // les remarques qui ne se lisent pas entières
    QString textesCoupés;            // les autres textes coupés de la fenêtre
};

// Les remarques de la récapitulation montrée dans la fenêtre : chacune amenée dans la vue et
// lue comme elle s'écrit, ligne par ligne, dans la boîte de sa cellule.
inline QStringList RemarquesCoupées(Frm_CalculsBoucles& w, int onglet)
{
    QStringList coupées;
    VueGrille* vue = w.vue(onglet);
    const Grille& g = *vue->grille();
    for (int l : LignesRemarquesRécapitulation(g)) {
        vue->montreCellule(l, 0);
        QApplication::processEvents();
        const QString texte = g.texte(l, 0);
        const QRect zone = vue->zoneCellules();
        const QRect étendue = vue->rectangleÉtendue(l, 0);
        const QRect boîte = RectangleTexteCellule(étendue.intersected(zone));
        const QFontMetrics mesure(PoliceCellule(g.format(l, 0)));
        const QString écrit = TexteÉcritCellule(texte, mesure, boîte.width());
        const int hauteur = mesure.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft, texte).height();
        if (écrit != texte || écrit.contains(u'…'))
            coupées << QStringLiteral("ligne %1 écrite « %2 »").arg(l).arg(écrit);
        if (hauteur > boîte.height())
            coupées << QStringLiteral("ligne %1 : %2 px de texte pour %3 px").arg(l).arg(hauteur).arg(boîte.height());
        if (!zone.contains(étendue))
            coupées << QStringLiteral("ligne %1 hors de la vue (%2 px de haut, la vue %3 px)")
                           .arg(l)
                           .arg(étendue.height())
                           .arg(zone.height());
    }
    return coupées;
}

// Le calcul par le bouton de la barre d'outils ; la récapitulation lue dans la fenêtre.
inline RécapitulationVue CalculeEtLit(FenêtreCanevasEssai& f, MèneDialogues& dialogues, const QString& moment)
{
    RécapitulationVue v;
    const essaiBoucles::RésultatsMontrés r =
        essaiBoucles::CalculeLesBoucles(f, dialogues, [&](Frm_CalculsBoucles& w, int onglet) {
            if (onglet + 1 < w.onglets()->count())
                return;
            v.textesCoupés = ListeTextesCoupés(TextesCoupés(&w));
            v.remarquesCoupées = RemarquesCoupées(w, onglet);
            QDir().mkpath(QStringLiteral(OMBRELIS_ARTEFACTS));
            w.grab().save(QStringLiteral(OMBRELIS_ARTEFACTS "/recapitulation_%1_%2.png")
                              .arg(moment)
                              .arg(QGuiApplication::primaryScreen()->availableGeometry().width()));
        });
    f.messages.vide();
    if (r.feuilles.isEmpty())
        return v;
    const Grille& g = r.récapitulation();
    const int T = LigneTotalPièces(g);
    for (int l = Récapitulation::PremièrePièce; l < T; ++l)
        v.pièces << NuméroLocal{g.texte(l, 0), g.texte(l, 1)};
    // Les pièces en manque, refaites depuis les cases et les feuilles des boucles : les vrais
    // manques un à un, puis la phrase des pièces à qui il manque moins que le pas de leur débit.
    v.manques = essaiBoucles::ManquesAttendus(r);
    v.sousLeTotal = QString(g.texte(T + 1, 0)).replace(u'\n', u' ');
    for (int l : LignesRemarquesRécapitulation(g))
        if (g.texte(l, 0).startsWith(QStringLiteral("Température de départ")))
            v.départ << QString(g.texte(l, 0)).replace(u'\n', u' ');
    // Le fichier de remise, relu comme un autre programme de la suite le relit : six lignes
    // par fiche, le local en tête de la première (suivi de sa surface et de sa température),
    // le N° à la cinquième.
    const QStringList lignes = DécoupeLignes(DécodeTexteFichier(f.dossier.lit(TextesBoucles::FichierRemise)));
    EXPECT_EQ(lignes.size() % 6, 0) << moment.toStdString();
    for (int i = 0; i + 6 <= lignes.size(); i += 6) {
        QString local = lignes[i].mid(1, lignes[i].size() - 2);
        if (local.startsWith(QStringLiteral("Total : ")))
            continue;
        // « <Local> <Surf.> <Ta> » : le local est ce qui précède les deux derniers mots.
        local = local.section(u' ', 0, -3);
        v.remise << NuméroLocal{lignes[i + 4].mid(1, lignes[i + 4].size() - 2), local};
    }
    return v;
}

// Les N° qui reviennent plus d'une fois.
inline QStringList NumérosEnDouble(const QList<NuméroLocal>& lignes)
{
    QStringList vus, doubles;
    for (const auto& [numéro, local] : lignes) {
        if (vus.contains(numéro))
            doubles << numéro + u' ' + local;
        vus << numéro;
    }
    return doubles;
}

inline QString Liste(const QList<NuméroLocal>& lignes)
{
    QStringList t;
    for (const auto& [numéro, local] : lignes)
        t << numéro + u' ' + local;
    return t.join(QStringLiteral(" | "));
}

// Le tableau des pièces attendu : les pièces principales au numéro de leur première boucle,
// puis le dégagement et le cellier après la dernière boucle.
inline QList<NuméroLocal> PiècesAttendues(bool deuxBouclesAuSéjour, bool boucleAuCellier)
{
    QList<NuméroLocal> pièces{{QStringLiteral("1"), QStringLiteral("Séjour")}};
    int n = deuxBouclesAuSéjour ? 3 : 2;
    for (const PièceMaison& p : Maison) {
        const QString nom = QString::fromUtf8(p.nom);
        if (nom != QStringLiteral("Séjour") && nom != QStringLiteral("Salle de jeux") && nom != QStringLiteral("Cellier"))
            pièces << NuméroLocal{QString::number(n++), nom};
    }
    pièces << NuméroLocal{QString::number(n), QStringLiteral("Salle de jeux")};
    const int boucles = n + 1;
    if (boucleAuCellier) {
        pièces << NuméroLocal{QString::number(boucles + 1), QStringLiteral("Cellier")};
        pièces << NuméroLocal{QString::number(boucles + 2), Dégagement};
    } else {
        pièces << NuméroLocal{QString::number(boucles + 1), Dégagement};
        pièces << NuméroLocal{QString::number(boucles + 2), QStringLiteral("Cellier")};
    }
    return pièces;
}

inline void VingtEtUneBoucles()
{
    FenêtreCanevasEssai f({}, essaiBoucles::DessinÉtude(PoseLaMaison, QStringLiteral("-10")));
    MèneDialogues dialogues;
    f.messages.vide();
    ASSERT_EQ(f.étude.plan.NombreBoucles, 21);
    const QString horsDuChoix = QStringLiteral(
        "« Salle de bains » (250 W/m²) n'est pas comptée : son type de plancher n'est pas choisi.");
    const struct {
        const char* moment;
        std::function<void()> geste;
        bool deuxBouclesAuSéjour, boucleAuCellier;
    } cas[] = {
        {"ouverte", [] {}, true, false},
        {"seconde_boucle_du_sejour_effacee",
         [&] {
             // Un clic au milieu d'un aller du serpentin, Suppr, « Oui ».
             const QList<QPointF> tube = TubeDe(0, 1, Moitié::Droite);
             essaiBoucles::EffaceLaBoucle(f, (tube[10] + tube[11]) / 2);
         },
         false, false},
        {"boucle_tracee_au_cellier",
         [&] {
             const QPointF c = Coin(0, 3);
             essaiBoucles::TraceLaBoucle(f, dialogues, Serpentin(c.x(), c.y(), 400, 350, 40),
                                         QStringLiteral("Boucle du cellier"));
         },
         false, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.moment);
        ASSERT_NO_FATAL_FAILURE(c.geste());
        const RécapitulationVue v = CalculeEtLit(f, dialogues, QString::fromUtf8(c.moment));

        // Un N° par pièce, le même dans la récapitulation et dans le fichier de remise.
        EXPECT_EQ(Liste(v.pièces), Liste(PiècesAttendues(c.deuxBouclesAuSéjour, c.boucleAuCellier)));
        EXPECT_TRUE(NumérosEnDouble(v.pièces).isEmpty()) << NumérosEnDouble(v.pièces).join(u'|').toStdString();
        EXPECT_TRUE(NumérosEnDouble(v.remise).isEmpty()) << NumérosEnDouble(v.remise).join(u'|').toStdString();
        // Le fichier porte toutes les pièces de la récapitulation, dans son ordre, la salle
        // de bains aussi, dont la boucle ne se calcule pas.
        EXPECT_EQ(Liste(v.remise), Liste(v.pièces));

        // La salle de bains n'est pas comptée dans le choix de la température de départ.
        ASSERT_EQ(v.départ.size(), 1);
        EXPECT_TRUE(v.départ[0].contains(
            QStringLiteral("fixée par la pièce « Salle de jeux » (la plus chargée par m², d'abord parmi les pièces "
                           "qu'aucune boucle d'une autre pièce ne traverse)")))
            << v.départ[0].toStdString();
        EXPECT_TRUE(v.départ[0].contains(QStringLiteral("ce qui lui manque ; ") + horsDuChoix))
            << v.départ[0].toStdString();

        // Chaque vrai manque est nommé seul sous le total, avec ses watts (la salle de jeux,
        // qui fixe la température de départ, et le dégagement, que les boucles ne font que
        // traverser) ; les pièces à qui il manque moins que le pas de leur débit, ensemble,
        // dans une seule phrase, la dernière, qui dit ce pas.
        ASSERT_GE(v.manques.size(), 3);
        for (const QString& manque : v.manques)
            EXPECT_TRUE(v.sousLeTotal.contains(manque)) << manque.toStdString() << "\n" << v.sousLeTotal.toStdString();
        EXPECT_EQ(v.sousLeTotal.count(QStringLiteral(" W manquent.")), v.manques.size() - 1) << v.sousLeTotal.toStdString();
        EXPECT_TRUE(v.manques.last().startsWith(QStringLiteral("À « "))) << v.manques.last().toStdString();
        EXPECT_GE(v.manques.last().count(QStringLiteral(" W), ")), 10) << v.manques.last().toStdString();
        // Le cellier sans boucle, dit comme avant.
        EXPECT_EQ(v.sousLeTotal.contains(QStringLiteral("La pièce « Cellier » a un plancher chauffant choisi mais "
                                                        "aucune boucle : rien ne la chauffe, ses 1\u00A0050 W")),
                  !c.boucleAuCellier)
            << v.sousLeTotal.toStdString();

        // Chaque remarque se lit entière, à la ligne.
        EXPECT_TRUE(v.remarquesCoupées.isEmpty()) << v.remarquesCoupées.join(u'\n').toStdString();
        EXPECT_EQ(v.textesCoupés, QString());
    }
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

} // namespace RécapitulationBoucles
