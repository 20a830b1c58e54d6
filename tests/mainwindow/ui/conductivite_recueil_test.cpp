// La conductivité d'un matériau changée dans le recueil de la fenêtre des types de plancher
// (onglet « Composants »), dans la vraie fenêtre principale hors écran : la maison de
// Grenoble, « Plancher chauffant » coché, le « + » du dialogue du séjour, le carrelage
// « Carrelage 10 - chape 50 - PSE 30 » coché et cliqué dans l'arbre. Une conductivité tapée
// atteint le plancher montré : ses couches de ce matériau la prennent, ses résistances et
// les émissions de ses tubes se recalculent, et ce qu'il garde à la validation (son fichier,
// « Planchers.ini ») est la nouvelle valeur. Les autres planchers de la bibliothèque qui la
// gardent ancienne sont nommés, une fois, dans un message qui dit quoi faire ; un matériau
// qu'aucun plancher n'emploie ne dit rien.

#include "nombres_tapes_reglages.h"

#include "floorheating/planchers_ini.h"

#include <QPlainTextEdit>

namespace essai_conductivite_recueil {

using namespace NombresTapés;
using namespace FeuilleCouches;

namespace {

// La ligne du recueil qui porte ce matériau ; -1 sans elle.
int LigneDuMatériau(const Grille& recueil, const QString& nom)
{
    for (int l = 0; l < recueil.lignes(); ++l)
        if (recueil.texte(l, 0) == nom)
            return l;
    return -1;
}

// Les émissions du tableau des tubes, telles que la fenêtre les montre.
QStringList Émissions(const Grille& tableau)
{
    QStringList e;
    for (int l = TableauÉmission::LigneHaute; l <= TableauÉmission::LignePourcentage; ++l)
        for (int c = TableauÉmission::PremièreColonnePas; c <= TableauÉmission::DernièreColonnePas; ++c)
            e << tableau.texte(l, c);
    return e;
}

// Les planchers livrés qui emploient la chape ciment, le carrelage montré excepté.
const QStringList AutresPlanchersÀChapeCiment{
    QStringLiteral("Moquette 6 - chape 50 - PSE 30"),
    QStringLiteral("Parquet chêne 14 - chape 50 - PSE 30"),
    QStringLiteral("Stratifié 8 - chape 50 - PSE 30"),
    QStringLiteral("PVC 3 - chape 50 - PSE 30"),
    QStringLiteral("Carrelage 10 - chape 50 - PUR 100 - porche"),
    QStringLiteral("Carrelage 10 - chape 50 - PSE 80 - sous-sol"),
    QStringLiteral("Carrelage 10 - chape 50 - XPS 100 - terre-plein"),
    QStringLiteral("Carrelage 10 - chape 65 - PUR 80 - terre-plein"),
    QStringLiteral("Parquet chêne 14 - chape 50 - PUR 80 - terre-plein"),
};

} // namespace

TEST(ConductivitéDuRecueil, AtteintLePlancherMontréEtNommeLesAutres)
{
    const struct Cas {
        const char* nom;
        QString matériau;
        QString tapé;
        QString gardé;
        // Couches du carrelage de ce matériau et leurs résistances attendues (0.050 m et
        // 0.010 m de chape ; 0.030 m de PSE).
        QList<std::pair<int, QString>> résistances;
        bool message;
    } cas[] = {
        {"la chape ciment, 1,2 → 1,4", QStringLiteral("Chape ciment"), QStringLiteral("1,4"), QStringLiteral("1.4"),
         {{LigneChape, QStringLiteral("0.036")}, {10, QStringLiteral("0.007")}}, true},
        {"le marbre, qu'aucun plancher n'emploie", QStringLiteral("Marbre"), QStringLiteral("3.2"),
         QStringLiteral("3.2"), {}, false},
        {"la chape ciment, rendue à 1.2", QStringLiteral("Chape ciment"), QStringLiteral("1.2"), QStringLiteral("1.2"),
         {{LigneChape, QStringLiteral("0.042")}, {10, QStringLiteral("0.008")}}, false},
    };
    Banc b;
    DansLesTypesDePlancher(b, [&](Frm_CalculsPlancher& w) {
        const Grille& feuille = w.calculs().feuille;
        const Grille& recueil = w.calculs().recueil;
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.nom);
            b.f.messages.vide();
            const QStringList avant = Émissions(w.calculs().tableau);
            ASSERT_FALSE(avant.join(QString()).isEmpty());
            // Le recueil, la conductivité du matériau cliquée, tapée, Entrée.
            const int ligne = LigneDuMatériau(recueil, c.matériau);
            ASSERT_GE(ligne, 0);
            w.onglets()->setCurrentIndex(1);
            QApplication::processEvents();
            CliqueCasePlancher(w, GrillePlancher::Recueil, ligne, 1);
            ASSERT_TRUE(w.éditeur()->isVisible());
            QTest::keyClicks(w.éditeur(), c.tapé);
            QTest::keyClick(w.éditeur(), Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_EQ(recueil.texte(ligne, 1), c.gardé);

            // Le plancher montré : ses couches du matériau ont la nouvelle valeur, ses
            // résistances et ses émissions sont recalculées.
            for (const auto& [couche, résistance] : c.résistances) {
                EXPECT_EQ(feuille.texte(couche, ColonneMatériau), c.matériau);
                EXPECT_EQ(feuille.texte(couche, ColonneConductivité), c.gardé) << couche;
                EXPECT_EQ(feuille.texte(couche, ColonneRésistance), résistance) << couche;
            }
            if (!c.résistances.isEmpty())
                EXPECT_NE(Émissions(w.calculs().tableau), avant);
            else
                EXPECT_EQ(Émissions(w.calculs().tableau), avant);

            // Les autres planchers de la chape ciment : un message, une fois, qui les nomme avec
            // la valeur qu'ils gardent et dit quoi faire ; rien pour le marbre, rien quand la
            // valeur redevient celle qu'ils ont.
            const QStringList dits = b.f.messages.textes();
            if (!c.message) {
                EXPECT_TRUE(dits.isEmpty()) << dits.join(u'\n').toStdString();
                continue;
            }
            ASSERT_EQ(dits.size(), 1) << dits.join(u'\n').toStdString();
            const QString& m = dits.front();
            EXPECT_TRUE(m.startsWith(QStringLiteral("Le matériau « Chape ciment » a maintenant une conductivité de "
                                                    "1.4 W/(m.K) dans le recueil.")))
                << m.toStdString();
            EXPECT_TRUE(m.contains(QStringLiteral("Le plancher montré, « %1 », la prend").arg(PlancherCarrelage)));
            for (const QString& autre : AutresPlanchersÀChapeCiment)
                EXPECT_TRUE(m.contains(QStringLiteral("- « %1 » (1.2 W/(m.K))").arg(autre))) << autre.toStdString();
            EXPECT_EQ(m.count(QStringLiteral("\n- « ")), AutresPlanchersÀChapeCiment.size()) << m.toStdString();
            EXPECT_FALSE(m.contains(QStringLiteral("chape anhydrite"))) << "ce plancher n'emploie pas la chape ciment";
            EXPECT_TRUE(m.contains(QStringLiteral("choisir de nouveau « Chape ciment »"))) << m.toStdString();
            // La bande d'aide de la fenêtre le dit aussi, tant que ce plancher est montré.
            EXPECT_TRUE(w.aide()->toPlainText().contains(QStringLiteral("Le plancher montré, « %1 », la prend")
                                                              .arg(PlancherCarrelage)))
                << w.aide()->toPlainText().toStdString();
        }
        // Une dernière valeur, gardée à la validation.
        const int ligne = LigneDuMatériau(recueil, QStringLiteral("Chape ciment"));
        w.onglets()->setCurrentIndex(1);
        QApplication::processEvents();
        CliqueCasePlancher(w, GrillePlancher::Recueil, ligne, 1);
        QTest::keyClicks(w.éditeur(), QStringLiteral("1.4"));
        QTest::keyClick(w.éditeur(), Qt::Key_Return);
        QApplication::processEvents();
        b.f.messages.vide();
        w.onglets()->setCurrentIndex(0);
    });
    // Ce que garde la validation : le fichier du carrelage et « Planchers.ini », que le calcul
    // des boucles lit, ont la nouvelle valeur dans les deux couches de chape.
    const Grille relu = CouchesDuCarrelage();
    EXPECT_EQ(relu.texte(LigneChape, ColonneConductivité), QStringLiteral("1.4"));
    EXPECT_EQ(relu.texte(10, ColonneConductivité), QStringLiteral("1.4"));
    EXPECT_EQ(relu.texte(LigneChape, ColonneRésistance), QStringLiteral("0.036"));
    bool trouvé = false;
    for (const EnregistrementPlanchersIni& e : LitPlanchersIniDossierProgramme()) {
        if (e.nom() != PlancherCarrelage)
            continue;
        trouvé = true;
        const QList<QStringList> couches = e.couches();
        EXPECT_EQ(couches.value(LigneChape - PremièreCouche).value(ColonneConductivité), QStringLiteral("1.4"));
        EXPECT_EQ(couches.value(10 - PremièreCouche).value(ColonneConductivité), QStringLiteral("1.4"));
    }
    EXPECT_TRUE(trouvé);
}

} // namespace essai_conductivite_recueil
