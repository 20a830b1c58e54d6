// La « Bibliothèque projet » du dialogue d'un mur, dans la vraie fenêtre principale, sur la
// maison de Lyon tracée comme on la trace (maison_lyon_essai.h), ses types pris de la
// bibliothèque livrée (un mur extérieur, une cloison, un plancher, un plafond, une fenêtre et
// une porte-fenêtre).
// - Elle montre la bibliothèque du projet, ses six types et eux seuls, sous un titre qui le
//   dit, avec une aide qui dit ce qu'elle est ; la bibliothèque générale n'y est pour rien.
// - Fermée sans changement, par sa case ou par « OK », elle ne change rien : ni les listes des
//   dialogues, ni le type que le dialogue du mur montre, ni les pertes des pièces.
// - Un type qu'on y supprime (la feuille fermée par sa case, « Oui » à la question qui
//   demande s'il faut garder ce changement) reste celui des murs et des pièces qui le
//   prennent, par son nom, et leurs pertes le comptent toujours : un message les nomme, et le
//   dialogue d'un tel mur le montre gardé au lieu d'en choisir un autre.

#include "feuille_u_essai.h"
#include "maison_lyon_essai.h"

#include "core/enregistrement_paroi.h"
#include "identification/ui/dialogue_paroi.h"
#include "walls/aide_feuille_u.h"
#include "walls/fenetre_feuille_u.h"

#include <QComboBox>
#include <QEnterEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace essai_bibliotheque_projet {

namespace {

using namespace MaisonDeLyon;

// Les désignations des blocs de la feuille, triées.
QStringList BlocsDeLaFeuille(const Grille& g)
{
    QStringList noms;
    for (int r = FeuilleU::LignesFixes; r < g.lignes(); ++r)
        if (EstLibelléDébutBloc(g.texte(r, ColonneU::Composant)))
            noms << g.texte(r, ColonneU::Paroi);
    std::sort(noms.begin(), noms.end());
    return noms;
}

// La désignation d'un texte de type « <désignation>, (<U> W/m².K) ».
QString Désignation(const QString& entrée)
{
    return entrée.left(entrée.lastIndexOf(QStringLiteral(", (")));
}

} // namespace

TEST(BibliothequeProjet, MontreLeProjetEtNeChangeQueCeQuOnYChange)
{
    using namespace ParoisLivrées;
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    Types t;
    MaisonDeLyon::Trace(f, dialogues, t);
    const QStringList pertes = PertesMontrées(f);
    ASSERT_EQ(pertes.size(), 2);
    ASSERT_FALSE(pertes[0].isEmpty());
    const QString uCloison = UMontré(f, SurLaCloison), uMur = UMontré(f, SurLeMur1);
    ASSERT_FALSE(uCloison.isEmpty());
    ASSERT_EQ(uMur, QStringLiteral("0.31"));
    const ParoisDuProjet& p = f.étude.déperditions.parois;
    const QStringList typesParoi = p.typesParoi.entrées, planchers = p.catégoriesPlancher.entrées,
                      plafonds = p.catégoriesPlafond.entrées;
    QStringList projet;
    for (const Type* type : {&t.mur, &t.cloison, &t.plancher, &t.plafond, &t.fenêtre, &t.porteFenêtre})
        projet << Désignation(type->entrée);
    std::sort(projet.begin(), projet.end());
    f.messages.vide();

    enum class Geste { CaseSansChangement, OKSansChangement, SupprimeLaCloison, SupprimeLePlancher };
    struct Pas {
        const char* quoi;
        Geste geste;
        QStringList blocs;        // les blocs que la feuille montre
        QStringList typesParoi;   // la liste du dialogue des murs après
        QStringList planchers;    // la liste des planchers après
        QString message;          // le message qui suit la fermeture ; vide : aucun
    };
    QStringList sansCloison = projet;
    sansCloison.removeOne(Désignation(t.cloison.entrée));
    const QString début = QStringLiteral("Ces types ne sont plus dans la bibliothèque du projet ; les murs et les pièces "
                                         "qui les prennent les gardent, et leurs pertes les comptent toujours :\r\n");
    // La feuille changée, fermée par sa case : la question d'abord (« Oui »).
    const QString question = QuestionChangementsGardés() + QStringLiteral(" | ");
    const QString fin = QStringLiteral("\r\nPour leur donner un autre type : le dialogue de chacun (« Propriétés »), ou "
                                       "la bibliothèque générale pour remettre le type au projet.");
    const Pas pas[] = {
        {"fermée par sa case sans changement", Geste::CaseSansChangement, projet, typesParoi, planchers, {}},
        {"fermée par « OK » sans changement", Geste::OKSansChangement, projet, typesParoi, planchers, {}},
        {"la cloison supprimée", Geste::SupprimeLaCloison, projet, QStringList{t.mur.entrée}, planchers,
         question + début + QStringLiteral("« %1 » : le mur n° 5").arg(t.cloison.entrée) + fin},
        {"le plancher supprimé", Geste::SupprimeLePlancher, sansCloison, QStringList{t.mur.entrée}, {},
         question + début
             + QStringLiteral("« %1 » : les pièces « %2 » et « %3 »").arg(t.plancher.entrée, Séjour, Chambre) + fin},
    };
    for (const Pas& c : pas) {
        SCOPED_TRACE(c.quoi);
        f.messages.vide();
        QString titre, typeMontré;
        QStringList blocs, entrées, aides;
        dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
            titre = u.windowTitle();
            // Le pointeur sur « OK », puis sur la boîte d'aide : ce qu'ils font ici.
            for (QWidget* w : {static_cast<QWidget*>(u.boutonOK()), u.boîteAide()->viewport()}) {
                QEnterEvent entrée(QPointF(2, 2), w->mapTo(&u, QPointF(2, 2)), w->mapToGlobal(QPointF(2, 2)));
                QApplication::sendEvent(w, &entrée);
                QApplication::processEvents();
                aides << u.boîteAide()->toPlainText();
            }
            VueGrille* vue = u.feuille();
            const Grille& g = *vue->grille();
            blocs = BlocsDeLaFeuille(g);
            const QString supprimé = c.geste == Geste::SupprimeLaCloison  ? Désignation(t.cloison.entrée)
                                     : c.geste == Geste::SupprimeLePlancher ? Désignation(t.plancher.entrée)
                                                                            : QString();
            if (!supprimé.isEmpty()) {
                // La paroi supprimée comme on la supprime : F3 sur son nom, « Oui » à la
                // question.
                const int r = LigneDuBloc(g, supprimé);
                ASSERT_GT(r, 0) << supprimé.toStdString();
                ClicGrille(vue, r, ColonneU::Paroi);
                f.messages.prévoit(RéponseMessage::Oui);
                QTest::keyClick(vue, Qt::Key_F3);
                QApplication::processEvents();
                ASSERT_EQ(LigneDuBloc(g, supprimé), -1);
            }
            if (c.geste == Geste::OKSansChangement)
                QTest::mouseClick(u.boutonOK(), Qt::LeftButton);
            else
                u.close();
            QApplication::processEvents();
        };
        dialogues.murs << [&](Frm_ParoiExtSelection& d) {
            QTest::mouseClick(d.bibliothèqueProjet(), Qt::LeftButton);
            QApplication::processEvents();
            entrées = EntréesDeLaListe(d.types());
            typeMontré = d.types()->currentText();
            QTest::mouseClick(d.valider(), Qt::LeftButton);
        };
        f.touche(Qt::Key_Escape);
        f.propriétésDe(SurLeMur1.x(), SurLeMur1.y());
        // La première, celle que le premier mur a ouverte pour choisir les types.
        EXPECT_EQ(dialogues.bibliothèquesMenées, 2 + int(&c - pas));
        EXPECT_EQ(titre, QStringLiteral(" Parois : Bibliothèque du projet"));
        EXPECT_EQ(aides, (QStringList{TexteAideOK(true), QString(TexteAideBoîte(true)).replace(u'\r', QString())}));
        EXPECT_TRUE(aides.value(1).startsWith(QStringLiteral("Bibliothèque des parois du projet.\n")));
        EXPECT_EQ(blocs, c.blocs);
        EXPECT_EQ(entrées, c.typesParoi);
        EXPECT_EQ(typeMontré, t.mur.entrée);
        EXPECT_EQ(p.catégoriesPlancher.entrées, c.planchers);
        EXPECT_EQ(p.catégoriesPlafond.entrées, plafonds);
        QStringList messages = f.messages.textes();
        messages.removeAll(QStringLiteral("Attention, effacement irrémédiable de la paroi."));
        EXPECT_EQ(messages.join(QStringLiteral(" | ")), c.message);
        // Les pièces gardent leur plancher, les murs leur type : rien ne change de leurs pertes.
        EXPECT_EQ(PertesMontrées(f), pertes);
        EXPECT_EQ(UMontré(f, SurLaCloison), uCloison);
        EXPECT_EQ(UMontré(f, SurLeMur1), uMur);
    }

    // Le dialogue de la cloison : la liste n'offre plus son type, et n'en choisit aucun autre ;
    // elle le montre gardé, l'aide le dit, et « Valider » le garde au mur.
    QString montré, aide;
    int choix = 0;
    dialogues.murs << [&](Frm_ParoiExtSelection& d) {
        choix = d.types()->currentIndex();
        montré = d.types()->placeholderText();
        aide = d.aide()->toPlainText();
        QTest::mouseClick(d.valider(), Qt::LeftButton);
    };
    f.touche(Qt::Key_Escape);
    f.propriétésDe(SurLaCloison.x(), SurLaCloison.y());
    EXPECT_EQ(choix, -1);
    EXPECT_EQ(montré, t.cloison.entrée + QStringLiteral(" (n'est plus dans la bibliothèque du projet)"));
    EXPECT_TRUE(aide.startsWith(QStringLiteral("Le type « %1 » n'est plus dans la bibliothèque du projet : cette partie "
                                               "de mur le garde")
                                    .arg(t.cloison.entrée)))
        << aide.toStdString();
    const std::optional<QList<PartieParoi>> parties = PartiesDuMur(f.étude.plan.ObjetParoi.at(5), 5);
    ASSERT_TRUE(parties && !parties->isEmpty());
    EXPECT_EQ(parties->first().typeParoi, t.cloison.entrée);
    EXPECT_EQ(f.étude.plan.ObjetType.at(5).texte(), QStringLiteral("Cloison"));
    EXPECT_EQ(UMontré(f, SurLaCloison), uCloison);
    EXPECT_EQ(PertesMontrées(f), pertes);
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_bibliotheque_projet
