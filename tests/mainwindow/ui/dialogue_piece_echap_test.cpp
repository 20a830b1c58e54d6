// Échap et la case de fermeture du dialogue d'une pièce ferment le dialogue sans rien
// changer, comme dans le dialogue des tubes ; seul « Valider » garde. Le dialogue montre la
// pièce telle qu'elle est : sans type de plancher chauffant, il n'en montre aucun (pas celui
// qu'une autre pièce vient de recevoir), et la liste le dit.
//
// La maison de Grenoble (maison_grenoble_essai.h), rouverte une fois pour toute la table
// dans la vraie fenêtre principale, sous « Plancher chauffant » : le séjour reçoit le
// carrelage par le « + » de son dialogue ; la chambre (4 m × 6 m à 18 °C) n'a pas de type de
// plancher chauffant. Chaque cas ouvre le dialogue de la chambre par un clic dans la
// chambre puis « Propriétés », y change ce qu'une personne change (la température, le nom
// tapé ou pris dans la liste des noms, le type de plancher, le Tau du plafond, la
// ventilation), puis le ferme par Échap ou par sa case : les quatre enregistrements de la
// chambre, la feuille des déperditions, la grille des propriétés et la perte que la grille
// montre de la chambre sont ceux d'avant, et aucun message ne vient.

#include "grille_proprietes_essai.h"
#include "nombres_tapes_essai.h"
#include "nombres_tapes_reglages.h"

#include "core/enregistrement_piece.h"
#include "identification/edition_piece.h"

#include <QCheckBox>
#include <QComboBox>

#include <gtest/gtest.h>

namespace essai_dialogue_piece_echap {

using namespace NombresTapés;

namespace {

// Ce que le programme tient de la chambre et montre d'elle.
struct CeQueMontreLaChambre {
    QStringList enregistrements; // pièce, données, plancher, plafond
    QStringList feuille;         // toutes les cellules de la feuille des déperditions
    QStringList propriétés;      // toutes les cellules de la grille des propriétés
    bool operator==(const CeQueMontreLaChambre&) const = default;
};

QStringList Cellules(const Grille& g)
{
    QStringList c;
    for (int l = 0; l < g.lignes(); ++l)
        c << g.ligneTextes(l).join(u'\t');
    return c;
}

CeQueMontreLaChambre LaChambre(const Etude& étude)
{
    const ModèlePlan& plan = étude.plan;
    return {{plan.ObjetPièce.at(Chambre), plan.ObjetPièceDonnées.at(Chambre), plan.ObjetPlancher.at(Chambre),
             plan.ObjetPlafond.at(Chambre)},
            Cellules(étude.déperditions.FeuilleDéperditions()),
            Cellules(étude.FeuillePropriétés)};
}

// Les lignes qui diffèrent, pour les messages des essais.
std::string Écarts(const QStringList& a, const QStringList& b)
{
    QStringList é;
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
        if (a.value(i) != b.value(i))
            é << QStringLiteral("%1 : « %2 » / « %3 »").arg(i).arg(a.value(i), b.value(i));
    return é.join(u'\n').toStdString();
}

// Une touche à ce qui a le focus dans le dialogue (le dialogue lui-même sinon).
void Touche(Frm_PiecesIdentification& p, Qt::Key touche)
{
    QWidget* cible = QApplication::focusWidget() && p.isAncestorOf(QApplication::focusWidget())
                         ? QApplication::focusWidget()
                         : static_cast<QWidget*>(&p);
    QTest::keyClick(cible, touche);
    QApplication::processEvents();
}

enum class Fermeture { Échap, Case };

} // namespace

TEST(DialoguePièceÉchap, ÉchapEtCaseDeFermetureNeChangentRienDeLaPièce)
{
    Banc b;
    MessagesScriptés& messages = b.f.messages;
    const QString chambreAvant = MaisonDeGrenoble::Maison().pertes.at(1);

    // « Plancher chauffant » coché ; le séjour prend le carrelage par le « + » de son
    // dialogue, et le garde par « Valider ».
    QCheckBox* plancherChauffant = b.f.fenêtre.findChild<QCheckBox*>(QStringLiteral("Check1"));
    ASSERT_NE(plancherChauffant, nullptr);
    QTest::mouseClick(plancherChauffant, Qt::LeftButton);
    ASSERT_TRUE(plancherChauffant->isChecked());
    b.dialogues.planchers = CocheLePlancher(PlancherCarrelage);
    b.dialogues.pièce = [](Frm_PiecesIdentification& p) {
        QTest::mouseClick(p.boutonTypesPlancher(), Qt::LeftButton);
        Choisit(p.typePlancher(), PlancherCarrelage);
    };
    b.f.propriétésDe(DansLeSéjour.x(), DansLeSéjour.y());
    ASSERT_EQ(b.dialogues.planchersMenés, 1);
    ASSERT_EQ(LitDonnéesPièce(b.f.étude.plan.ObjetPièceDonnées.at(Séjour)).value_or(DonnéesPièce()).typePlancher,
              PlancherCarrelage);
    ASSERT_TRUE(messages.montrés().isEmpty()) << messages.textes().join(u'\n').toStdString();

    // Le séjour rouvert montre son carrelage ; fermé par Échap, il le garde.
    QString typeDuSéjour;
    b.dialogues.pièce = [&](Frm_PiecesIdentification& p) {
        typeDuSéjour = p.typePlancher()->currentText();
        Touche(p, Qt::Key_Escape);
    };
    b.f.propriétésDe(DansLeSéjour.x(), DansLeSéjour.y());
    EXPECT_EQ(typeDuSéjour, PlancherCarrelage);

    // La chambre vue du plan avant tout dialogue : sa perte dans la grille, ses
    // enregistrements.
    b.f.clic(DansLaChambre.x(), DansLaChambre.y());
    ASSERT_EQ(Propriété(b.f.étude, LignePertes), chambreAvant);
    const QStringList enregistrementsAvant = LaChambre(b.f.étude).enregistrements;
    ASSERT_TRUE(LitDonnéesPièce(enregistrementsAvant.at(1)).value_or(DonnéesPièce()).typePlancher.isEmpty());

    // La référence : le dialogue de la chambre ouvert puis fermé par sa case sans rien y
    // changer. Il montre la chambre sans type de plancher chauffant, et le dit.
    struct Vu {
        int typeChoisi = -2;
        QString typeMontré, invite, bulle;
    } vu;
    b.dialogues.pièce = [&](Frm_PiecesIdentification& p) {
        vu = {p.typePlancher()->currentIndex(), p.typePlancher()->currentText(), p.typePlancher()->placeholderText(),
              p.typePlancher()->toolTip()};
        p.close();
    };
    b.f.propriétésDe(DansLaChambre.x(), DansLaChambre.y());
    EXPECT_EQ(vu.typeChoisi, -1);
    EXPECT_EQ(vu.typeMontré, QString()) << "le carrelage du séjour n'est pas celui de la chambre";
    EXPECT_EQ(vu.invite, QStringLiteral("Aucun type choisi pour la pièce"));
    EXPECT_TRUE(vu.bulle.startsWith(QStringLiteral("La pièce n'a pas de type de plancher chauffant : en choisir un "
                                                   "dans la liste")))
        << vu.bulle.toStdString();
    const CeQueMontreLaChambre référence = LaChambre(b.f.étude);
    EXPECT_EQ(référence.enregistrements, enregistrementsAvant) << Écarts(référence.enregistrements, enregistrementsAvant);
    b.f.clic(DansLaChambre.x(), DansLaChambre.y());
    EXPECT_EQ(Propriété(b.f.étude, LignePertes), chambreAvant);

    // Chaque geste de la table change ce que le dialogue montre (la perte, la température,
    // le nom, le type) ; `pendant` note ce qu'il montre alors.
    const QString cellier = QStringLiteral("Cellier");
    const struct {
        const char* nom;
        std::function<void(Frm_PiecesIdentification&, QStringList&)> geste;
        Fermeture fermeture;
        // La perte que le dialogue montre a suivi le geste (non quand la frappe est
        // abandonnée).
        bool perteChangée;
        QStringList pendant; // ce que le geste a noté de ce qu'il voyait
    } cas[] = {
        {"la température 18 → 25 °C, Tab, puis Échap",
         [](Frm_PiecesIdentification& p, QStringList&) {
             Tape(p.boîte(6), QStringLiteral("25"));
             QTest::keyClick(p.boîte(6), Qt::Key_Tab);
         },
         Fermeture::Échap, true, {}},
        {"la température 18 → 25 °C, Tab, puis la case de fermeture",
         [](Frm_PiecesIdentification& p, QStringList&) {
             Tape(p.boîte(6), QStringLiteral("25"));
             QTest::keyClick(p.boîte(6), Qt::Key_Tab);
         },
         Fermeture::Case, true, {}},
        {"la température en cours de frappe : Échap l'abandonne, un second Échap ferme",
         [](Frm_PiecesIdentification& p, QStringList& pendant) {
             Tape(p.boîte(6), QStringLiteral("25"));
             Touche(p, Qt::Key_Escape);
             pendant << (p.isVisible() ? QStringLiteral("montré") : QStringLiteral("caché")) << p.boîte(6)->text();
         },
         Fermeture::Échap, false, {QStringLiteral("montré"), QStringLiteral("18")}},
        {"le carrelage choisi, le nom tapé, le Tau du plafond et la ventilation changés, puis Échap",
         [](Frm_PiecesIdentification& p, QStringList&) {
             Choisit(p.typePlancher(), PlancherCarrelage);
             Tape(p.nom()->lineEdit(), QStringLiteral("Chambre d'amis"));
             Tape(p.tauPlafond(), QStringLiteral("0,5"));
             QTest::keyClick(p.tauPlafond(), Qt::Key_Tab);
             Choisit(p.ventilation(), p.ventilation()->itemText(9));
         },
         Fermeture::Échap, true, {}},
        {"« Valider » refusé (aucun type de plancher), la température changée, puis la case de fermeture",
         [](Frm_PiecesIdentification& p, QStringList& pendant) {
             Tape(p.boîte(6), QStringLiteral("25"));
             QTest::keyClick(p.boîte(6), Qt::Key_Tab);
             QTest::mouseClick(p.boutonValider(), Qt::LeftButton);
             QApplication::processEvents();
             pendant << (p.isVisible() ? QStringLiteral("montré") : QStringLiteral("caché"));
         },
         Fermeture::Case, true, {QStringLiteral("montré")}},
        // La liste des noms : ouverte, « Cellier » (12 °C) pris au clavier ; Échap dans la
        // liste ouverte ne ferme qu'elle ; Échap ensuite ferme le dialogue sans rien garder.
        {"« Cellier » pris dans la liste des noms, puis Échap",
         [](Frm_PiecesIdentification& p, QStringList& pendant) {
             p.nom()->setFocus();
             QTest::keyClick(p.nom(), Qt::Key_F4);
             QApplication::processEvents();
             QWidget* liste = QApplication::activePopupWidget();
             pendant << (liste ? QStringLiteral("liste ouverte") : QStringLiteral("liste fermée"));
             if (!liste)
                 return;
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
             QApplication::processEvents();
             pendant << p.nom()->currentText() << p.boîte(6)->text();
             // La liste rouverte puis fermée par Échap : le dialogue reste.
             QTest::keyClick(p.nom(), Qt::Key_F4);
             QApplication::processEvents();
             if (QApplication::activePopupWidget())
                 QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
             QApplication::processEvents();
             pendant << (QApplication::activePopupWidget() ? QStringLiteral("liste ouverte")
                                                            : QStringLiteral("liste fermée"))
                     << (p.isVisible() ? QStringLiteral("montré") : QStringLiteral("caché"))
                     << p.nom()->currentText();
         },
         Fermeture::Échap, true,
         {QStringLiteral("liste ouverte"), cellier, QStringLiteral("12"), QStringLiteral("liste fermée"),
          QStringLiteral("montré"), cellier}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const qsizetype messagesAvant = messages.montrés().size();
        QStringList pendant;
        bool perteChangée = false;
        QString perteAprès;
        bool cachée = false;
        b.dialogues.pièce = [&](Frm_PiecesIdentification& p) {
            const QString perteOuverte = p.boîte(7)->text();
            c.geste(p, pendant);
            perteChangée = p.boîte(7)->text() != perteOuverte;
            if (c.fermeture == Fermeture::Échap)
                Touche(p, Qt::Key_Escape);
            else
                p.close();
            cachée = !p.isVisible();
            perteAprès = p.boîte(7)->text();
        };
        b.f.propriétésDe(DansLaChambre.x(), DansLaChambre.y());
        EXPECT_TRUE(cachée);
        EXPECT_EQ(perteChangée, c.perteChangée);
        if (!c.pendant.isEmpty()) {
            EXPECT_EQ(pendant, c.pendant);
        }
        // Ce qui a été changé, la perte l'a suivi pendant l'édition (sauf la frappe
        // abandonnée) ; fermé, le dialogue la montre telle qu'elle était.
        EXPECT_EQ(perteAprès, chambreAvant);
        const CeQueMontreLaChambre après = LaChambre(b.f.étude);
        EXPECT_EQ(après.enregistrements, référence.enregistrements)
            << Écarts(après.enregistrements, référence.enregistrements);
        EXPECT_EQ(après.feuille, référence.feuille) << Écarts(après.feuille, référence.feuille);
        EXPECT_EQ(après.propriétés, référence.propriétés) << Écarts(après.propriétés, référence.propriétés);
        // Un seul message : le refus de « Valider » du cas qui le presse.
        QStringList nouveaux;
        for (qsizetype i = messagesAvant; i < messages.montrés().size(); ++i)
            nouveaux << messages.montrés().at(i).texte;
        EXPECT_EQ(nouveaux, QString(c.nom).startsWith(QStringLiteral("« Valider »"))
                                ? QStringList{MessagesPièce::TypePlancher}
                                : QStringList{});
        b.f.clic(DansLaChambre.x(), DansLaChambre.y());
        EXPECT_EQ(Propriété(b.f.étude, LignePertes), chambreAvant);
    }

    // « Valider », lui, garde : le carrelage choisi et 25 °C tapés sont ceux de la chambre.
    b.dialogues.pièce = [](Frm_PiecesIdentification& p) {
        Choisit(p.typePlancher(), PlancherCarrelage);
        Tape(p.boîte(6), QStringLiteral("25"));
        QTest::keyClick(p.boîte(6), Qt::Key_Tab);
    };
    b.f.propriétésDe(DansLaChambre.x(), DansLaChambre.y());
    const ModèlePlan& plan = b.f.étude.plan;
    EXPECT_EQ(LitDonnéesPièce(plan.ObjetPièceDonnées.at(Chambre)).value_or(DonnéesPièce()).typePlancher,
              PlancherCarrelage);
    EXPECT_EQ(LitEnregistrementPièce(plan.ObjetPièce.at(Chambre)).value_or(EnregistrementPièce()).température,
              QStringLiteral("25"));
    b.f.clic(DansLaChambre.x(), DansLaChambre.y());
    EXPECT_NE(Propriété(b.f.étude, LignePertes), chambreAvant);
    b.dialogues.pièce = {};
    EXPECT_TRUE(b.dialogues.autres.isEmpty()) << b.dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_dialogue_piece_echap
