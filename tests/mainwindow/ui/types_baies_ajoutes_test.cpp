// Des types de fenêtres et de portes-fenêtres ajoutés au projet par la bibliothèque générale
// après qu'une première fenêtre a été posée dans un mur, dans la vraie fenêtre principale :
// les murs extérieurs tracés en une chaîne de 10 × 8 m, la fenêtre PVC livrée choisie pour le
// projet puis comptée dans le mur de droite, puis la porte-fenêtre PVC et les deux baies en
// bois livrées choisies à leur tour (leurs désignations, triées, passent devant celle de la
// fenêtre PVC dans la grille des baies). La grille « Baie(s) incluse(s) » de chaque mur
// montre alors chaque type du projet une fois, chacun avec ses propres baies, et chaque
// nouveau type se pose dans n'importe quel mur. La bulle et l'aide de la grille disent comment
// le nombre de baies se donne (des clics : il ne se tape pas).

#include "fenetre_canevas_essai.h"
#include "feuille_u_essai.h"
#include "mene_dialogues.h"
#include "murs_exterieurs_essai.h"

#include "core/enregistrement_paroi.h"
#include "heatloss/recueil_parois.h"
#include "identification/ui/dialogue_paroi.h"
#include "walls/bloc_paroi.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace essai_types_baies_ajoutes {

namespace {

const QString Vitrage = QStringLiteral(", double vitrage 4/16/4 argon faible émissivité, intercalaire métallique");
const QString FenêtrePVC = QStringLiteral("Fenêtre 2 vantaux L 1.00 x H 1.20 m, PVC trois chambres") + Vitrage;
const QString PorteFenêtrePVC = QStringLiteral("Porte-fenêtre 2 vantaux L 1.40 x H 2.15 m, PVC trois chambres") + Vitrage;
const QString FenêtreBois = QStringLiteral("Fenêtre 2 vantaux L 1.00 x H 1.20 m, bois résineux 70 mm") + Vitrage;
const QString PorteFenêtreBois = QStringLiteral("Porte-fenêtre 2 vantaux L 1.40 x H 2.15 m, bois résineux 70 mm") + Vitrage;

// La bibliothèque générale ouverte par son bouton de la barre, les baies nommées choisies
// pour le projet comme on les choisit, puis « OK » ; rend leurs textes « désignation, (U) ».
QStringList AjouteAuProjet(FenêtreCanevasEssai& f, MèneDialogues& dialogues, const QStringList& baies)
{
    QStringList textes;
    dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
        const Grille& g = *u.feuille()->grille();
        for (const QString& baie : baies) {
            const int r = LigneDuBloc(g, baie);
            EXPECT_GT(r, 0) << baie.toStdString();
            if (r > 0)
                textes << TexteTypeParoi(baie, UDuBloc(g, r));
        }
        ChoisitPourLeProjet(u.feuille(), baies);
        QTest::mouseClick(u.boutonOK(), Qt::LeftButton);
    };
    f.fenêtre.boutonBibliothèqueParois()->click();
    QApplication::processEvents();
    dialogues.bibliothèque = {};
    return textes;
}

// Les lignes de la grille des baies qui ont un type : son texte → son nombre.
QList<std::pair<QString, QString>> LignesDesBaies(const Grille& g)
{
    QList<std::pair<QString, QString>> lignes;
    for (int l = 1; l < g.lignes(); ++l)
        if (!g.texte(l, 0).trimmed().isEmpty())
            lignes.append({g.texte(l, 0), g.texte(l, 1)});
    return lignes;
}

} // namespace

TEST(TypesBaiesAjoutes, ChaqueTypeUneFoisDansChaqueMurEtPosable)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    TraceLesMursExtérieurs(f, dialogues);
    const QString fenêtrePVC = AjouteAuProjet(f, dialogues, {FenêtrePVC}).value(0);
    ASSERT_FALSE(fenêtrePVC.isEmpty());

    // Les dialogues des murs, par le bouton « Propriétés » : ce que la grille des baies montre
    // à l'ouverture, puis un clic gauche sur le nombre des baies données, puis « Valider ».
    QList<std::pair<QString, QString>> vues;
    // Ce que le dialogue dit de la grille des baies : sa bulle, l'aide à l'ouverture et après
    // un clic sur elle.
    QString bulle, aideOuverture, aideClic;
    const auto mène = [&](QPointF surLeMur, const QStringList& clics) {
        dialogues.murs << [&, clics](Frm_ParoiExtSelection& d) {
            VueGrille* vue = d.grilleBaies();
            const Grille& g = *vue->grille();
            vues = LignesDesBaies(g);
            bulle = vue->toolTip();
            aideOuverture = d.aide()->toPlainText();
            for (const QString& baie : clics) {
                int ligne = -1;
                for (int l = 1; l < g.lignes() && ligne < 0; ++l)
                    if (g.texte(l, 0) == baie)
                        ligne = l;
                ASSERT_GT(ligne, 0) << "la grille des baies n'offre pas " << baie.toStdString();
                vue->montreCellule(ligne, 1);
                QTest::mouseClick(vue, Qt::LeftButton, Qt::NoModifier, vue->rectangleCellule(ligne, 1).center());
                aideClic = d.aide()->toPlainText();
            }
            QTest::mouseClick(d.valider(), Qt::LeftButton);
        };
        f.touche(Qt::Key_Escape);
        f.propriétésDe(surLeMur.x(), surLeMur.y());
    };
    const QPointF murDeDroite(1000, 400), murDeGauche(0, 400);
    mène(murDeDroite, {fenêtrePVC});
    EXPECT_EQ(vues, (QList<std::pair<QString, QString>>{{fenêtrePVC, "0"}}));
    ASSERT_EQ(f.étude.plan.ObjetBaies.at(2), fenêtrePVC + QStringLiteral("£1£"));
    // Le nombre de baies d'un type ne se tape pas : la bulle et l'aide disent les clics qui le
    // donnent.
    EXPECT_EQ(bulle, QStringLiteral("Nombre de menuiseries du type incluses dans la paroi ou la partie de paroi en cours "
                                    "de saisie : clic gauche (ou Espace, ou +) pour en ajouter une, clic droit (ou -) "
                                    "pour en retirer une."));
    EXPECT_TRUE(aideOuverture.contains(QStringLiteral("\nDans le tableau des baies, un clic gauche sur la ligne d'un type "
                                                      "(ou Espace, ou +) ajoute une baie de ce type à la partie de "
                                                      "paroi en cours de dessin, un clic droit (ou -) en retire une.\n")))
        << aideOuverture.toStdString();
    EXPECT_EQ(aideClic, QStringLiteral("Un clic gauche sur la ligne d'un type de baie, ou la touche Espace ou +, ajoute "
                                       "une baie de ce type à la paroi ou à la partie de paroi en cours de dessin ;\nun "
                                       "clic droit, ou la touche -, en retire une. Le nombre ne se tape pas."));

    const QStringList nouveaux = AjouteAuProjet(f, dialogues, {PorteFenêtrePVC, FenêtreBois, PorteFenêtreBois});
    ASSERT_EQ(nouveaux.size(), 3);
    const QString& pfPVC = nouveaux[0];
    const QString& fenêtreBois = nouveaux[1];
    const QString& pfBois = nouveaux[2];
    // La grille du projet tient les quatre types, une fois chacun, dans son ordre (triée par
    // texte décroissant) : la fenêtre PVC n'y est plus à la place où son mur l'a comptée.
    QStringList ordre;
    for (const auto& [texte, nombre] : LignesDesBaies(f.étude.déperditions.parois.FeuilleBaiesParoi))
        ordre << texte;
    ASSERT_EQ(ordre.size(), 4);
    for (const QString& type : {pfPVC, pfBois, fenêtrePVC, fenêtreBois})
        ASSERT_EQ(ordre.count(type), 1) << type.toStdString();
    ASSERT_NE(ordre.indexOf(fenêtrePVC), 0);

    struct Pas {
        const char* quoi;
        QPointF mur;
        int k;
        QStringList clics;
        QStringList comptées; // les types dont le mur compte une baie, à l'ouverture
        QStringList après;    // ceux qu'il compte après « Valider »
    };
    const Pas pas[] = {
        {"le mur de droite, la porte-fenêtre en bois ajoutée", murDeDroite, 2, {pfBois}, {fenêtrePVC},
         {fenêtrePVC, pfBois}},
        {"le mur de gauche, la porte-fenêtre PVC posée", murDeGauche, 4, {pfPVC}, {}, {pfPVC}},
        {"le mur de droite rouvert", murDeDroite, 2, {}, {fenêtrePVC, pfBois}, {fenêtrePVC, pfBois}},
        {"le mur de gauche rouvert, la fenêtre en bois ajoutée", murDeGauche, 4, {fenêtreBois}, {pfPVC},
         {pfPVC, fenêtreBois}},
    };
    for (const Pas& p : pas) {
        SCOPED_TRACE(p.quoi);
        const int menés = dialogues.mursMenés;
        mène(p.mur, p.clics);
        ASSERT_EQ(dialogues.mursMenés, menés + 1);
        QList<std::pair<QString, QString>> attendues;
        QString baies; // `ObjetBaies` : les types comptés, dans l'ordre de la grille
        for (const QString& type : ordre) {
            attendues.append({type, p.comptées.contains(type) ? QStringLiteral("1") : QStringLiteral("0")});
            if (p.après.contains(type))
                baies += type + QStringLiteral("£1£");
        }
        EXPECT_EQ(vues, attendues);
        EXPECT_EQ(f.étude.plan.ObjetBaies.at(p.k), baies);
        // La grille du projet garde ses quatre types, une fois chacun.
        QStringList types;
        for (const auto& [texte, nombre] : LignesDesBaies(f.étude.déperditions.parois.FeuilleBaiesParoi))
            types << texte;
        EXPECT_EQ(types, ordre);
    }
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
    EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
}

} // namespace essai_types_baies_ajoutes
