// Échap et la case de fermeture de la fenêtre de paramétrage, ouverte par « Paramétrage »
// dans la vraie fenêtre principale : les deux font la même chose. Rien de changé : la
// fenêtre se ferme sans question. Quelque chose de changé, un nombre tapé sans Entrée
// compris : la question « Des changements ont été faits dans cette fenêtre. Les garder ? »,
// titrée comme les messages de la fenêtre, avec Oui, Non et Annuler. « Oui » garde et écrit
// comme « Valider » ; « Non » rend ce que la fenêtre tenait à son ouverture, et les fichiers
// du paramétrage ne sont pas réécrits ; « Annuler » laisse la fenêtre ouverte, rien de perdu.

#include "parametrage_essai.h"

#include "core/fichiers.h"
#include "mainwindow/fichiers_reglages.h"

#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <optional>

namespace essai_parametrage_echap_fermeture {

namespace {

const QString Question = QStringLiteral("Des changements ont été faits dans cette fenêtre. Les garder ?");

enum class Fermeture { Échap, Case };

struct Cas {
    const char* quoi;
    // Ce que la personne change avant de fermer (rien : la fenêtre telle qu'elle s'ouvre).
    std::function<void(Frm_Parametrage&)> change;
    Fermeture fermeture;
    // La réponse à la question ; rien : aucune question n'est attendue.
    std::optional<RéponseMessage> réponse;
    // Ce que l'étude et les fichiers tiennent une fois la fenêtre fermée.
    std::function<void(FenêtreCanevasEssai&)> vérifie;
};

void Ferme(Frm_Parametrage& p, Fermeture fermeture)
{
    if (fermeture == Fermeture::Case) {
        p.close();
    } else {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && p.isAncestorOf(focus) ? focus : &p, Qt::Key_Escape);
    }
    QApplication::processEvents();
}

QByteArray Fichier(const FenêtreCanevasEssai& f, const QString& nom)
{
    return f.dossier.lit(nom);
}

} // namespace

TEST(ParamétrageÉchapEtFermeture, LaQuestionQuandQuelqueChoseAChangé)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    // Les fichiers du paramétrage tels qu'ils sont avant chaque cas.
    QByteArray dépersAvant, locauxAvant;
    const auto inchangés = [&](FenêtreCanevasEssai& e) {
        EXPECT_TRUE(Fichier(e, FichiersRéglages::ParamétrageDépers) == dépersAvant) << "ParamétrageDépers.txt réécrit";
        EXPECT_TRUE(Fichier(e, FichiersRéglages::LocauxListe) == locauxAvant) << "LocauxListe.txt réécrit";
    };
    const auto tapeDistance = [](Frm_Parametrage& p) { Tape(p.distance(0), QStringLiteral("0.45")); };
    const Cas cas[] = {
        {"rien de changé, Échap", {}, Fermeture::Échap, std::nullopt,
         [](FenêtreCanevasEssai& e) { EXPECT_EQ(e.étude.paramétrage.distances[0], QStringLiteral("0.30")); }},
        {"rien de changé, la case de fermeture", {}, Fermeture::Case, std::nullopt,
         [](FenêtreCanevasEssai& e) { EXPECT_EQ(e.étude.paramétrage.distances[0], QStringLiteral("0.30")); }},
        {"0.45 tapé sans Entrée dans la distance d'une paroi extérieure, la case de fermeture, « Non »",
         tapeDistance, Fermeture::Case, RéponseMessage::Non,
         [&](FenêtreCanevasEssai& e) {
             EXPECT_EQ(e.étude.paramétrage.distances[0], QStringLiteral("0.30"));
             EXPECT_DOUBLE_EQ(e.étude.plan.communs.DistanceParoiExt, 0.30);
             inchangés(e);
         }},
        {"0.45 tapé sans Entrée, la case de fermeture, « Oui »", tapeDistance, Fermeture::Case, RéponseMessage::Oui,
         [](FenêtreCanevasEssai& e) {
             EXPECT_EQ(e.étude.paramétrage.distances[0], QStringLiteral("0.45"));
             EXPECT_DOUBLE_EQ(e.étude.plan.communs.DistanceParoiExt, 0.45);
         }},
        {"0.30 remis, Tab, Échap, « Annuler » puis « Valider »",
         [](Frm_Parametrage& p) {
             Tape(p.distance(0), QStringLiteral("0.30"));
             QTest::keyClick(p.distance(0), Qt::Key_Tab);
         },
         Fermeture::Échap, RéponseMessage::Annuler,
         [](FenêtreCanevasEssai& e) {
             EXPECT_EQ(e.étude.paramétrage.distances[0], QStringLiteral("0.30"));
             EXPECT_DOUBLE_EQ(e.étude.plan.communs.DistanceParoiExt, 0.30);
         }},
        {"22 °C dans les locaux, Entrée, Échap, « Oui »",
         [](Frm_Parametrage& p) {
             ClicGrille(p.grilleDéfauts(), 1, 1);
             Tape(p.éditeurDéfauts(), QStringLiteral("22"));
             QTest::keyClick(p.éditeurDéfauts(), Qt::Key_Return);
         },
         Fermeture::Échap, RéponseMessage::Oui,
         [](FenêtreCanevasEssai& e) {
             EXPECT_EQ(e.étude.paramétrage.défauts.DéfautTempérature, QStringLiteral("22"));
             EXPECT_EQ(LitTextesFichier(FichiersRéglages::ParamétrageDépers).value_or(QStringList()).value(0),
                       QStringLiteral("22"));
         }},
        {"« Salle de jeux » tapé dans l'éditeur encore ouvert de la liste des locaux, la case, « Non »",
         [](Frm_Parametrage& p) {
             ClicGrille(p.grilleLocaux(), p.grilleLocaux()->grille()->lignes() - 1, 0);
             Tape(p.éditeurLocaux(), QStringLiteral("Salle de jeux"));
         },
         Fermeture::Case, RéponseMessage::Non,
         [&](FenêtreCanevasEssai& e) {
             const Grille& locaux = e.étude.paramétrage.FeuilleLocaux;
             for (int l = 0; l < locaux.lignes(); ++l)
                 EXPECT_NE(locaux.texte(l, 0), QStringLiteral("Salle de jeux"));
             EXPECT_EQ(e.étude.paramétrage.défauts.DéfautTempérature, QStringLiteral("22"));
             inchangés(e);
         }},
        {"« Cuivre nu. » choisi, Échap, « Non »",
         [](Frm_Parametrage& p) {
             // Un clic sur le rond de l'option.
             QTest::mouseClick(p.matière(1), Qt::LeftButton, Qt::NoModifier, QPoint(6, p.matière(1)->height() / 2));
             EXPECT_TRUE(p.matière(1)->isChecked());
         },
         Fermeture::Échap,
         RéponseMessage::Non,
         [&](FenêtreCanevasEssai& e) {
             EXPECT_EQ(e.étude.paramétrage.matièreTube, 0);
             inchangés(e);
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        dépersAvant = Fichier(f, FichiersRéglages::ParamétrageDépers);
        locauxAvant = Fichier(f, FichiersRéglages::LocauxListe);
        f.messages.vide();
        if (c.réponse)
            f.messages.prévoit(*c.réponse);
        bool ferméeAuPremierGeste = false;
        OuvreLeParamétrage(f, dialogues, [&](Frm_Parametrage& p) {
            if (c.change)
                c.change(p);
            Ferme(p, c.fermeture);
            ferméeAuPremierGeste = !p.isVisible();
            // « Annuler » : la fenêtre reste ouverte, ce qui est tapé aussi ; « Valider » la ferme.
            if (p.isVisible()) {
                EXPECT_EQ(p.distance(0)->text(), QStringLiteral("0.30"));
                QTest::mouseClick(p.boutonValider(), Qt::LeftButton);
            }
        });
        EXPECT_EQ(ferméeAuPremierGeste, c.réponse != RéponseMessage::Annuler);
        if (c.réponse) {
            ASSERT_EQ(f.messages.montrés().size(), 1) << f.messages.textes().join(u'\n').toStdString();
            const MessageMontré& m = f.messages.montrés().constFirst();
            EXPECT_EQ(m.texte, Question);
            EXPECT_EQ(m.titre, QStringLiteral("Vestrane."));
            EXPECT_EQ(m.boutons, BoutonsMessage::OuiNonAnnuler);
            EXPECT_EQ(m.icône, IcôneMessage::Question);
        } else {
            EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
        }
        c.vérifie(f);
    }
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'|').toStdString();
}

} // namespace essai_parametrage_echap_fermeture
