// Échap et la case de fermeture du dialogue des parois, dans la vraie fenêtre principale :
// comme le dialogue des pièces, ils ferment sans garder ce que la personne y a changé, et ce
// qui est en train d'être tapé n'est jamais pris ; seul « Valider » garde.
//
// - Des murs qu'on vient de tracer : la maison de Grenoble (maison_grenoble_essai.h) tracée
//   comme on la trace, les murs extérieurs en une chaîne puis la cloison. Le premier mur est
//   validé avec ses deux fenêtres et sa porte-fenêtre ; dans le dialogue de chacun des
//   suivants, la personne change ce qu'on y change (une fenêtre, la hauteur, Tau, le type,
//   une hauteur en cours de frappe) puis le ferme par Échap ou par sa case : le mur est
//   enregistré tel que son dialogue le montrait en s'ouvrant (son type, 2.50 m, son Tau,
//   sans baie), aucun mur ne reste sans identification. La cloison, rouverte, prend ensuite
//   Tau 0.20 par « Valider » ; les pièces identifiées et le site choisi, chaque perte est
//   celle de la maison dont chaque mur a été validé tel qu'il s'ouvrait.
// - Des murs qui ont leur enregistrement : la maison de Grenoble rouverte, le dialogue du mur
//   du haut (deux fenêtres, une porte-fenêtre) ou de la cloison ouvert par « Propriétés »,
//   changé, puis fermé par Échap ou par sa case : l'enregistrement de chaque mur, les pertes
//   des pièces, la feuille des déperditions et ce que montre la grille des propriétés sont
//   ceux d'avant ; aucun message. « Valider » garde la fenêtre ajoutée.

#include "grille_proprietes_essai.h"
#include "maison_grenoble_essai.h"
#include "murs_exterieurs_essai.h"
#include "nombres_tapes_essai.h"

#include "core/enregistrement_paroi.h"
#include "core/genres_objets.h"
#include "core/grille.h"
#include "core/ui/vue_grille.h"
#include "editor/barre_outils.h"
#include "identification/ui/dialogue_paroi.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace essai_dialogue_paroi_echap {

using namespace ParoisLivrées;

namespace {

enum class Fermeture { Échap, Case };

// Ce qui reçoit le clavier, comme l'application le donne : la liste ouverte quand il y en a
// une, sinon ce qui a le focus dans le dialogue (le dialogue lui-même sinon).
QWidget* Clavier(Frm_ParoiExtSelection& d)
{
    if (QWidget* liste = QApplication::activePopupWidget())
        return liste->focusWidget() ? liste->focusWidget() : liste;
    QWidget* focus = QApplication::focusWidget();
    return focus && d.isAncestorOf(focus) ? focus : static_cast<QWidget*>(&d);
}

void Touche(Frm_ParoiExtSelection& d, Qt::Key touche)
{
    QTest::keyClick(Clavier(d), touche);
    QApplication::processEvents();
}

void Ferme(Frm_ParoiExtSelection& d, Fermeture f)
{
    if (f == Fermeture::Échap)
        Touche(d, Qt::Key_Escape);
    else
        d.close();
    QApplication::processEvents();
}

// Un mur tel que son dialogue le montre, ou tel que sa première partie l'enregistre : son
// type, ses trois hauteurs, Tau et le nombre de chaque type de baie.
struct Mur {
    QString type;
    QStringList hauteurs;
    QString tau;
    QStringList baies; // « désignation : nombre » des types de baie du projet
    bool operator==(const Mur&) const = default;
};
void PrintTo(const Mur& m, std::ostream* os)
{
    *os << '{' << m.type.toStdString() << " | " << m.hauteurs.join(u' ').toStdString() << " | "
        << m.tau.toStdString() << " | " << m.baies.join(QStringLiteral(", ")).toStdString() << '}';
}

Mur CeQueMontre(Frm_ParoiExtSelection& d)
{
    Mur m{d.types()->currentText(),
          {d.hauteur(0)->text(), d.hauteur(1)->text(), d.hauteur(2)->text()},
          d.boîteTau()->text(),
          {}};
    const Grille& g = *d.grilleBaies()->grille();
    for (int l = 1; l < g.lignes(); ++l)
        if (!g.texte(l, 0).trimmed().isEmpty())
            m.baies << g.texte(l, 0) + QStringLiteral(" : ") + g.texte(l, 1);
    return m;
}

Mur Enregistré(const Etude& étude, int k)
{
    const std::optional<QList<PartieParoi>> parties = LitParoi(étude.plan.ObjetParoi.at(k));
    if (!parties || parties->isEmpty())
        return {QStringLiteral("<sans enregistrement>"), {}, {}, {}};
    const PartieParoi& p = parties->front();
    Mur m{p.typeParoi, {p.hauteurDébut, p.hauteurMilieu, p.hauteurFin}, p.tau, {}};
    const int colonnes = étude.déperditions.parois.FeuilleBaiesParoi.colonnes();
    for (qsizetype i = 0; i + 1 < p.cellules.size(); i += colonnes)
        if (!p.cellules.at(i).trimmed().isEmpty())
            m.baies << p.cellules.at(i) + QStringLiteral(" : ") + p.cellules.at(i + 1);
    return m;
}

// La ligne de la grille des baies du type de baie.
int LigneDeBaie(Frm_ParoiExtSelection& d, const QString& baie)
{
    const Grille& g = *d.grilleBaies()->grille();
    for (int l = 1; l < g.lignes(); ++l)
        if (g.texte(l, 0) == baie)
            return l;
    ADD_FAILURE() << "aucune ligne « " << baie.toStdString() << " »";
    return 1;
}

// Un clic (gauche : une baie de plus, droit : une de moins) sur le nombre d'un type de baie.
void ClicBaie(Frm_ParoiExtSelection& d, const QString& baie, Qt::MouseButton bouton = Qt::LeftButton)
{
    VueGrille* g = d.grilleBaies();
    QTest::mouseClick(g, bouton, Qt::NoModifier, g->rectangleCellule(LigneDeBaie(d, baie), 1).center());
    QApplication::processEvents();
}

// Une hauteur ou Tau tapés comme au clavier ; `fin` termine la saisie (Tab), sans quoi elle
// reste en cours.
void TapeDans(QLineEdit* boîte, const QString& texte, bool fin = true)
{
    Tape(boîte, texte);
    if (fin)
        QTest::keyClick(boîte, Qt::Key_Tab);
    QApplication::processEvents();
}

// Les gestes qu'une personne fait dans le dialogue avant de le fermer.
void AjouteUneFenêtre(const Types& t, Frm_ParoiExtSelection& d)
{
    ClicBaie(d, t.fenêtre.entrée);
}

void ChangeHauteurEtTau(Frm_ParoiExtSelection& d)
{
    TapeDans(d.hauteur(1), QStringLiteral("3,10"));
    TapeDans(d.boîteTau(), QStringLiteral("0,5"));
}

} // namespace

TEST(DialogueParoiÉchap, UnMurTracéFerméSansValiderGardeCeQueSonDialogueMontrait)
{
    // La maison de référence, tracée avant la fenêtre de l'essai (un seul meneur de
    // dialogues à la fois).
    const QStringList pertesDeLaMaison = MaisonDeGrenoble::Maison().pertes;
    FenêtreCanevasEssai f([](DossierEssai& d) { MaisonDeGrenoble::ÉcritLaFiche(d); });
    MèneDialogues dialogues;
    Types t;
    const Etude& étude = f.étude;
    dialogues.bibliothèque = [&t](Frm_Coefficient_U_Calcul& u) { ChoisitLesTypes(u, t); };

    // Chaque mur tracé : ce que son dialogue montrait à l'ouverture, puis ce qu'il montre
    // juste avant d'être fermé.
    struct Vu {
        Mur ouverture, avantFermeture;
        bool montré = true;
    };
    QList<Vu> vus;
    const auto mène = [&](std::function<void(Frm_ParoiExtSelection&)> gestes, std::optional<Fermeture> fermeture) {
        return [&vus, gestes, fermeture](Frm_ParoiExtSelection& d) {
            Vu vu;
            vu.ouverture = CeQueMontre(d);
            gestes(d);
            vu.avantFermeture = CeQueMontre(d);
            if (fermeture)
                Ferme(d, *fermeture);
            vu.montré = d.isVisible();
            vus << vu;
        };
    };
    const struct {
        const char* quoi;
        std::function<void(Frm_ParoiExtSelection&)> gestes;
        std::optional<Fermeture> fermeture; // sans : le geste valide lui-même
    } murs[] = {
        {"le mur du haut, deux fenêtres et une porte-fenêtre, « Valider »", Paroi(t, t.mur, 2, 1), std::nullopt},
        {"le mur de droite : une fenêtre, 3.10 m et Tau 0.5, puis Échap",
         [&t](Frm_ParoiExtSelection& d) {
             AjouteUneFenêtre(t, d);
             ChangeHauteurEtTau(d);
         },
         Fermeture::Échap},
        {"le mur du bas : le type de la cloison (Tau 0.00), une fenêtre, puis la case de fermeture",
         [&t](Frm_ParoiExtSelection& d) {
             Choisit(d.types(), t.cloison.entrée);
             AjouteUneFenêtre(t, d);
         },
         Fermeture::Case},
        {"le mur de gauche : 3.40 m tapés sans Tab, puis la case de fermeture",
         [](Frm_ParoiExtSelection& d) { TapeDans(d.hauteur(1), QStringLiteral("3,40"), false); },
         Fermeture::Case},
        {"la cloison : une fenêtre, Tau 0.35 en cours de frappe, Échap l'abandonne, un second Échap ferme",
         [&t](Frm_ParoiExtSelection& d) {
             AjouteUneFenêtre(t, d);
             TapeDans(d.boîteTau(), QStringLiteral("0,35"), false);
             Touche(d, Qt::Key_Escape);
             EXPECT_TRUE(d.isVisible()) << "le premier Échap n'abandonne que la frappe";
             EXPECT_EQ(d.boîteTau()->text(), QStringLiteral("0.00"));
         },
         Fermeture::Échap},
    };
    for (const auto& m : murs)
        dialogues.murs << mène(m.gestes, m.fermeture);
    TraceLaChaîneEtLaCloison(f, QSizeF(1000, 600), 600);
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(dialogues.mursMenés, 5);
    ASSERT_EQ(vus.size(), 5);
    ASSERT_EQ(étude.plan.nombreObjets(), 5);

    const auto sansBaie = [&t] {
        return QStringList{t.porteFenêtre.entrée + QStringLiteral(" : 0"), t.fenêtre.entrée + QStringLiteral(" : 0")};
    };
    const QStringList hauteurs(3, QStringLiteral("2.50"));
    const Mur murOuvert{t.mur.entrée, hauteurs, QStringLiteral("1.00"), sansBaie()};
    const Mur cloisonOuverte{t.cloison.entrée, hauteurs, QStringLiteral("0.00"), sansBaie()};
    const QString murExtérieur = TypesObjets::MurExtérieur, cloison = TypesObjets::Cloison;
    for (int i = 1; i < 5; ++i) {
        SCOPED_TRACE(murs[i].quoi);
        const Vu& vu = vus.at(i);
        EXPECT_FALSE(vu.montré);
        EXPECT_EQ(vu.ouverture, i < 4 ? murOuvert : cloisonOuverte);
        EXPECT_NE(vu.avantFermeture, vu.ouverture) << "la personne a changé ce que le dialogue montre";
        EXPECT_EQ(Enregistré(étude, i + 1), vu.ouverture);
        EXPECT_EQ(étude.plan.ObjetType.at(i + 1).texte(), i < 4 ? murExtérieur : cloison);
        EXPECT_EQ(étude.plan.ObjetBaies.at(i + 1), QString());
    }
    // « Valider », lui, garde.
    EXPECT_EQ(Enregistré(étude, 1).baies,
              (QStringList{t.porteFenêtre.entrée + QStringLiteral(" : 1"), t.fenêtre.entrée + QStringLiteral(" : 2")}));

    // La cloison rouverte prend Tau 0.20 par « Valider », puis les pièces sont identifiées et
    // le site choisi : chaque perte est celle de la maison dont chaque mur a été validé tel
    // que son dialogue s'ouvrait.
    dialogues.murs << Paroi(t, t.cloison, 0, 0, QStringLiteral("0.20"));
    f.propriétésDe(600, 300);
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(dialogues.mursMenés, 6);
    EXPECT_EQ(Enregistré(étude, 5).tau, QStringLiteral("0.20"));
    ChoisitLeSite(f, dialogues, QStringLiteral("Auvergne-Rhône-Alpes"), QStringLiteral("Isère"),
                  QStringLiteral("Grenoble"));
    MaisonDeGrenoble::TraceLesPièces(f, dialogues, t);
    ASSERT_EQ(dialogues.piècesMenées, 2);
    EXPECT_EQ(MaisonDeGrenoble::PertesMontrées(f), pertesDeLaMaison);
    EXPECT_EQ(PertesRecalculées(f.étude), PertesGardées(étude.plan));
    EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

namespace {

// Ce que le programme tient des murs et des pièces, et ce qu'il en montre.
struct CeQueTient {
    QStringList murs;        // enregistrement, baies et genre de chaque mur
    QStringList pertes;      // les pertes gardées des pièces
    QStringList feuille;     // toutes les cellules de la feuille des déperditions
    QStringList montrées;    // les pertes que la grille des propriétés montre
    bool operator==(const CeQueTient&) const = default;
};

QStringList Cellules(const Grille& g)
{
    QStringList c;
    for (int l = 0; l < g.lignes(); ++l)
        c << g.ligneTextes(l).join(u'\t');
    return c;
}

CeQueTient CeQueTientLÉtude(FenêtreCanevasEssai& f)
{
    const ModèlePlan& plan = f.étude.plan;
    CeQueTient é;
    for (int k = 1; k <= 5; ++k)
        é.murs << plan.ObjetParoi.at(k) + u'|' + plan.ObjetBaies.at(k) + u'|' + plan.ObjetType.at(k).texte() + u'|'
                      + plan.ObjetCouleur.at(k).texte();
    é.pertes = PertesGardées(plan);
    é.feuille = Cellules(f.étude.déperditions.FeuilleDéperditions());
    f.touche(Qt::Key_Escape);
    é.montrées = MaisonDeGrenoble::PertesMontrées(f);
    f.touche(Qt::Key_Escape);
    return é;
}

std::string Écarts(const QStringList& a, const QStringList& b)
{
    QStringList é;
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
        if (a.value(i) != b.value(i))
            é << QStringLiteral("%1 : « %2 » / « %3 »").arg(i).arg(a.value(i).left(300), b.value(i).left(300));
    return é.join(u'\n').toStdString();
}

} // namespace

TEST(DialogueParoiÉchap, UnMurEnregistréFerméSansValiderResteTelQuIlÉtait)
{
    NombresTapés::Banc b;
    FenêtreCanevasEssai& f = b.f;
    MèneDialogues& dialogues = b.dialogues;
    const Types& t = MaisonDeGrenoble::Maison().types;
    const QPointF surLeMurDuHaut(300, 0), surLaCloison(600, 300);
    const CeQueTient avant = CeQueTientLÉtude(f);
    ASSERT_EQ(avant.montrées, MaisonDeGrenoble::Maison().pertes);
    ASSERT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();

    const struct {
        const char* quoi;
        QPointF mur;
        std::function<void(Frm_ParoiExtSelection&)> gestes;
        Fermeture fermeture;
    } cas[] = {
        {"une fenêtre de plus, une porte-fenêtre de moins, puis Échap", surLeMurDuHaut,
         [&t](Frm_ParoiExtSelection& d) {
             AjouteUneFenêtre(t, d);
             ClicBaie(d, t.porteFenêtre.entrée, Qt::RightButton);
         },
         Fermeture::Échap},
        {"une fenêtre de plus, puis la case de fermeture", surLeMurDuHaut,
         [&t](Frm_ParoiExtSelection& d) { AjouteUneFenêtre(t, d); }, Fermeture::Case},
        {"le type de la cloison, puis la case de fermeture", surLeMurDuHaut,
         [&t](Frm_ParoiExtSelection& d) { Choisit(d.types(), t.cloison.entrée); }, Fermeture::Case},
        {"3.10 m et Tau 0.5, puis Échap", surLeMurDuHaut, ChangeHauteurEtTau, Fermeture::Échap},
        {"3.10 m et Tau 0.5, puis la case de fermeture", surLeMurDuHaut, ChangeHauteurEtTau, Fermeture::Case},
        {"une fenêtre de plus et 2.80 m tapés sans Tab, puis la case de fermeture", surLeMurDuHaut,
         [&t](Frm_ParoiExtSelection& d) {
             AjouteUneFenêtre(t, d);
             TapeDans(d.hauteur(0), QStringLiteral("2,80"), false);
             EXPECT_EQ(d.hauteur(0)->text(), QStringLiteral("2,80")) << "la boîte garde ce qu'on y tape";
         },
         Fermeture::Case},
        {"la cloison : Tau 0.9 et une fenêtre, puis Échap", surLaCloison,
         [&t](Frm_ParoiExtSelection& d) {
             TapeDans(d.boîteTau(), QStringLiteral("0,9"));
             AjouteUneFenêtre(t, d);
         },
         Fermeture::Échap},
        {"la cloison : le type du mur extérieur, puis la case de fermeture", surLaCloison,
         [&t](Frm_ParoiExtSelection& d) { Choisit(d.types(), t.mur.entrée); }, Fermeture::Case},
        // La liste des types menée au clavier : Bas l'ouvre, des lettres y cherchent, Échap
        // la referme sans rien choisir ; le second Échap ferme le dialogue.
        {"la liste des types au clavier, Échap dans la liste puis Échap", surLeMurDuHaut,
         [&t](Frm_ParoiExtSelection& d) {
             d.types()->setFocus();
             Touche(d, Qt::Key_Down);
             EXPECT_TRUE(d.types()->view()->isVisible());
             QTest::keyClicks(Clavier(d), QStringLiteral("cloi"));
             Touche(d, Qt::Key_Escape);
             EXPECT_FALSE(d.types()->view()->isVisible());
             EXPECT_TRUE(d.isVisible());
             EXPECT_EQ(d.types()->currentText(), t.mur.entrée);
             AjouteUneFenêtre(t, d);
         },
         Fermeture::Échap},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        bool montré = true, changé = false;
        dialogues.murs << [&](Frm_ParoiExtSelection& d) {
            const Mur ouverture = CeQueMontre(d);
            c.gestes(d);
            changé = CeQueMontre(d) != ouverture;
            Ferme(d, c.fermeture);
            montré = d.isVisible();
        };
        f.touche(Qt::Key_Escape);
        f.propriétésDe(c.mur.x(), c.mur.y());
        ASSERT_TRUE(dialogues.murs.isEmpty());
        EXPECT_FALSE(montré);
        EXPECT_TRUE(changé);
        const CeQueTient après = CeQueTientLÉtude(f);
        EXPECT_EQ(après.murs, avant.murs) << Écarts(après.murs, avant.murs);
        EXPECT_EQ(après.pertes, avant.pertes);
        EXPECT_EQ(après.feuille, avant.feuille) << Écarts(après.feuille, avant.feuille);
        EXPECT_EQ(après.montrées, avant.montrées);
    }
    EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();

    // « Valider », lui, garde la fenêtre ajoutée : le séjour perd plus.
    dialogues.murs << [&t](Frm_ParoiExtSelection& d) {
        AjouteUneFenêtre(t, d);
        QTest::mouseClick(d.valider(), Qt::LeftButton);
    };
    f.touche(Qt::Key_Escape);
    f.propriétésDe(surLeMurDuHaut.x(), surLeMurDuHaut.y());
    const CeQueTient validée = CeQueTientLÉtude(f);
    EXPECT_TRUE(Enregistré(f.étude, 1).baies.contains(t.fenêtre.entrée + QStringLiteral(" : 3")));
    EXPECT_NE(validée.murs.first(), avant.murs.first());
    EXPECT_GT(ValeurNumérique(validée.montrées.first()), ValeurNumérique(avant.montrées.first()));
    EXPECT_EQ(validée.montrées.last(), avant.montrées.last());
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_dialogue_paroi_echap
