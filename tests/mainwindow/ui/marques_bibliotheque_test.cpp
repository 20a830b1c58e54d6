// Les marques de la bibliothèque générale sont celles du dessin, dans la vraie fenêtre
// principale, sur deux études d'un même programme lancé une fois :
// - la maison de Lyon tracée comme on la trace (maison_lyon_essai.h), ses six types marqués
//   dans la feuille ; « OK » sans rien changer, dans la même séance, ne change rien ;
// - enregistrée, puis « Nouveau dessin » : la feuille ne montre aucune marque ; une autre
//   étude y change le mur extérieur de Lyon (100 mm de laine de plus) et le marque pour elle ;
// - la maison rouverte : la feuille, ouverte par le bouton « Bibliothèque générale » du
//   dialogue d'un mur, marque les types de Lyon qu'elle tient tels quels, et eux seuls (ni le
//   mur changé, ni ce que l'autre étude a marqué) ; « OK » sans rien y changer laisse la
//   bibliothèque du projet, ses listes, la « Bibliothèque projet » et les pertes de chaque
//   pièce tels qu'ils étaient ;
// - ce qu'on y change arrive au projet comme avant : le mur changé marqué remplace celui de
//   Lyon, le plafond changé remplace le sien, et les pertes le comptent ;
// - « Nouveau dessin » encore : aucune marque.

#include "charge_dessin_essai.h"
#include "feuille_u_essai.h"
#include "maison_lyon_essai.h"

#include "core/ui/vue_grille.h"
#include "identification/ui/dialogue_paroi.h"
#include "walls/marque_paroi.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace essai_marques_bibliotheque {

namespace {

using namespace MaisonDeLyon;

// La désignation d'un texte de type « <désignation>, (<U> W/m².K) ».
QString Désignation(const QString& entrée)
{
    return entrée.left(entrée.lastIndexOf(QStringLiteral(", (")));
}

// Les types d'une feuille : « désignation (U) » de chaque bloc, triés ; ceux qui portent la
// marque seulement, quand `marqués`.
QStringList TypesDeLaFeuille(const Grille& g, bool marqués)
{
    QStringList types;
    for (int r = FeuilleU::LignesFixes; r < g.lignes(); ++r)
        if (EstLibelléDébutBloc(g.texte(r, ColonneU::Composant)) && (!marqués || EstParoiChoisie(g, r)))
            types << QStringLiteral("%1 (%2)").arg(g.texte(r, ColonneU::Paroi), UDuBloc(g, r));
    std::sort(types.begin(), types.end());
    return types;
}

QStringList Textes(const Grille& g)
{
    QStringList t;
    for (int l = 0; l < g.lignes(); ++l)
        t << g.ligneTextes(l).join(u'\t');
    return t;
}

// Ce que le projet tient de ses parois : la bibliothèque du projet, le recueil, les listes
// des dialogues et la grille des baies.
struct Projet {
    QStringList bibliothèque, recueil, typesParoi, planchers, plafonds, baies;
    bool operator==(const Projet&) const = default;
};
Projet LeProjet(const Etude& étude)
{
    const ÉtudeDéperditions& d = étude.déperditions;
    const ParoisDuProjet& p = d.parois;
    return {Textes(d.FeuilleParoisProjet()),    Textes(d.RecueilParois()),     p.typesParoi.entrées,
            p.catégoriesPlancher.entrées,        p.catégoriesPlafond.entrées,   Textes(p.FeuilleBaiesParoi)};
}

// La désignation + U d'un type choisi : « désignation (U) ».
QString TypeMontré(const ParoisLivrées::Type& t)
{
    const QString u = t.entrée.mid(t.entrée.lastIndexOf(QStringLiteral(", (")) + 3).section(u' ', 0, 0);
    return QStringLiteral("%1 (%2)").arg(Désignation(t.entrée), u);
}

} // namespace

TEST(MarquesBibliotheque, LesMarquesSontCellesDuDessinEtOKNeChangeQueCeQuOnAChange)
{
    using namespace ParoisLivrées;
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    Types t;
    MaisonDeLyon::Trace(f, dialogues, t);
    const QStringList pertes = PertesMontrées(f);
    ASSERT_EQ(pertes.size(), 2);
    ASSERT_FALSE(pertes[0].isEmpty());
    ASSERT_EQ(UMontré(f, SurLeMur1), QStringLiteral("0.31"));
    const Projet lyon = LeProjet(f.étude);
    QStringList typesDeLyon;
    for (const Type* type : {&t.mur, &t.cloison, &t.plancher, &t.plafond, &t.fenêtre, &t.porteFenêtre})
        typesDeLyon << TypeMontré(*type);
    std::sort(typesDeLyon.begin(), typesDeLyon.end());

    // La feuille ouverte par le bouton de la barre, « OK » sans rien changer : ses marques
    // sont les types de Lyon ; rien ne change.
    QStringList marquées;
    dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
        marquées = TypesDeLaFeuille(*u.feuille()->grille(), true);
        QTest::mouseClick(u.boutonOK(), Qt::LeftButton);
    };
    f.fenêtre.boutonBibliothèqueParois()->click();
    QApplication::processEvents();
    EXPECT_EQ(marquées, typesDeLyon);
    EXPECT_TRUE(LeProjet(f.étude) == lyon);
    EXPECT_EQ(PertesMontrées(f), pertes);

    ASSERT_FALSE(f.enregistreSous(QStringLiteral("Lyon.vec")).isEmpty());

    // Une autre étude, dans le même programme : aucune marque à l'ouverture de la feuille ;
    // la laine du mur de Lyon portée à 200 mm, le mur marqué pour elle, « OK ».
    f.messages.vide();
    f.messages.prévoit(RéponseMessage::Non);
    QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::NouveauDessin), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(f.étude.plan.nombreObjets(), 0);
    QString murChangé;
    marquées = QStringList{QStringLiteral("pas ouverte")};
    dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
        const Grille& g = *u.feuille()->grille();
        marquées = TypesDeLaFeuille(g, true);
        const int r = LigneDuBloc(g, Désignation(t.mur.entrée));
        ASSERT_EQ(Désignation(t.mur.entrée), MurBlocsPleins);
        TapeDansLaFeuille(u, r + MurBlocs::Laine, ColonneU::Épaisseur, QStringLiteral("0,20"));
        murChangé = QStringLiteral("%1 (%2)").arg(MurBlocsPleins, UDuBloc(g, r));
        ClicGrille(u.feuille(), r, ColonneU::Paroi);
        ClicGrille(u.feuille(), r, ColonneU::Paroi, Qt::RightButton, Qt::ShiftModifier);
        EXPECT_TRUE(EstParoiChoisie(g, r));
        QTest::mouseClick(u.boutonOK(), Qt::LeftButton);
    };
    f.fenêtre.boutonBibliothèqueParois()->click();
    QApplication::processEvents();
    EXPECT_EQ(marquées, QStringList());
    ASSERT_FALSE(murChangé.isEmpty());
    ASSERT_NE(murChangé, TypeMontré(t.mur));

    // Lyon rouverte : ses pertes d'avant.
    ChargeDessin::Charge(f, f.dossier.chemin(QStringLiteral("Dossiers/Lyon.vec")));
    ASSERT_EQ(f.étude.plan.nombreObjets(), 7);
    ASSERT_EQ(PertesMontrées(f), pertes);
    const Projet rouverte = LeProjet(f.étude);

    // Le dialogue du mur 1, « Bibliothèque générale », puis « OK » sans rien changer ; puis
    // « Bibliothèque projet », fermée par sa case ; puis « Valider ».
    QStringList blocsDuProjet;
    const auto ouvreDepuisLeMur = [&](const std::function<void(Frm_Coefficient_U_Calcul&)>& générale) {
        blocsDuProjet.clear();
        dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
            if (u.windowTitle() == QStringLiteral(" Parois : Bibliothèque du projet")) {
                blocsDuProjet = TypesDeLaFeuille(*u.feuille()->grille(), false);
                u.close();
            } else {
                générale(u);
            }
        };
        dialogues.murs << [&](Frm_ParoiExtSelection& d) {
            QTest::mouseClick(d.bibliothèqueGénérale(), Qt::LeftButton);
            QApplication::processEvents();
            QTest::mouseClick(d.bibliothèqueProjet(), Qt::LeftButton);
            QApplication::processEvents();
            QTest::mouseClick(d.valider(), Qt::LeftButton);
        };
        f.touche(Qt::Key_Escape);
        f.propriétésDe(SurLeMur1.x(), SurLeMur1.y());
    };
    f.messages.vide();
    ouvreDepuisLeMur([&](Frm_Coefficient_U_Calcul& u) {
        marquées = TypesDeLaFeuille(*u.feuille()->grille(), true);
        QTest::mouseClick(u.boutonOK(), Qt::LeftButton);
    });
    // Les types de Lyon que la bibliothèque tient tels quels, sans le mur qu'elle a changé
    // depuis.
    QStringList attendues = typesDeLyon;
    attendues.removeOne(TypeMontré(t.mur));
    EXPECT_EQ(marquées, attendues);
    EXPECT_TRUE(LeProjet(f.étude) == rouverte);
    EXPECT_EQ(blocsDuProjet, typesDeLyon);
    EXPECT_EQ(PertesMontrées(f), pertes);
    EXPECT_EQ(UMontré(f, SurLeMur1), QStringLiteral("0.31"));
    EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();

    // Ce qu'on change arrive au projet : le mur changé marqué, la laine du plafond portée à
    // 400 mm.
    QString plafondChangé;
    ouvreDepuisLeMur([&](Frm_Coefficient_U_Calcul& u) {
        const Grille& g = *u.feuille()->grille();
        const int mur = LigneDuBloc(g, MurBlocsPleins);
        ClicGrille(u.feuille(), mur, ColonneU::Paroi);
        ClicGrille(u.feuille(), mur, ColonneU::Paroi, Qt::RightButton, Qt::ShiftModifier);
        const int plafond = LigneDuBloc(g, Désignation(t.plafond.entrée));
        ASSERT_GT(plafond, 0);
        int laine = -1;
        for (int r = plafond + 1; r < LigneRésultatBloc(g, plafond) && laine < 0; ++r)
            if (g.texte(r, ColonneU::Composant).contains(QStringLiteral("aine")))
                laine = r;
        ASSERT_GT(laine, 0) << "le plafond livré n'a pas de laine";
        TapeDansLaFeuille(u, laine, ColonneU::Épaisseur, QStringLiteral("0,40"));
        plafondChangé = QStringLiteral("%1 (%2)").arg(Désignation(t.plafond.entrée), UDuBloc(g, plafond));
        QTest::mouseClick(u.boutonOK(), Qt::LeftButton);
    });
    ASSERT_NE(plafondChangé, TypeMontré(t.plafond));
    attendues = typesDeLyon;
    attendues.removeOne(TypeMontré(t.mur));
    attendues.removeOne(TypeMontré(t.plafond));
    attendues << murChangé << plafondChangé;
    std::sort(attendues.begin(), attendues.end());
    EXPECT_EQ(blocsDuProjet, attendues);
    EXPECT_EQ(UMontré(f, SurLeMur1), murChangé.section(u'(', -1).chopped(1));
    const QStringList après = PertesMontrées(f);
    EXPECT_NE(après[0], pertes[0]);
    EXPECT_NE(après[1], pertes[1]);

    // « Nouveau dessin » : aucune marque.
    f.messages.prévoit(RéponseMessage::Non);
    QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::NouveauDessin), Qt::LeftButton);
    QApplication::processEvents();
    marquées = QStringList{QStringLiteral("pas ouverte")};
    dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
        marquées = TypesDeLaFeuille(*u.feuille()->grille(), true);
        u.close();
    };
    f.fenêtre.boutonBibliothèqueParois()->click();
    QApplication::processEvents();
    EXPECT_EQ(marquées, QStringList());
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_marques_bibliotheque
