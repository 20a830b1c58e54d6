// Les nombres tapés dans la fenêtre de paramétrage, ouverte par « Paramétrage » sur la
// maison tracée comme on la trace, la boucle des événements tournant : ce que l'essai de
// chaque champ (nombres_tapes_test.cpp) ne montre pas.
// - Un nombre refusé garde la fenêtre ouverte quand on la ferme par sa case sans avoir
//   terminé la saisie ; la seconde fermeture écrit la valeur gardée.
// - Un clic sur une autre case termine la saisie de la case quittée : « 0,25 » y est gardé
//   « 0.25 ».
// - Un nombre possible mais hors des bornes du paramétrage (35 °C) passe la saisie et garde
//   la règle propre à la grille, à « Valider » : « Valeur mini = 5 et maxi = 30 », 20 °C.
// - Une température vide dans la liste des locaux s'enregistre vide, et le séjour qui prend
//   ce type garde ses 20 °C au lieu de perdre sa température.
// - « LocauxListe.txt » écrit à la main avec « 19,5 » : la liste montre 19.5 et le séjour
//   prend 19.5 °C, non 19.

#include "nombres_tapes_reglages.h"

#include <gtest/gtest.h>

namespace essai_parametrage_saisies {

using namespace NombresTapés;

namespace {

const QString Pas = QStringLiteral("« Pas de pose des tubes (m) » : « abc » n'est pas un nombre.\n"
                                   "Le champ accepte un pas de pose au-dessus de 0 m et jusqu'à 1 m ; la virgule ou "
                                   "le point marque les décimales.");

// La fenêtre de paramétrage ouverte par « Paramétrage », menée par `geste` (qui la ferme).
void OuvreLeParamétrage(FenêtreCanevasEssai& f, MèneDialogues& dialogues,
                        const std::function<void(Frm_Parametrage&)>& geste)
{
    int menées = 0;
    dialogues.autre = [&](QWidget& w) {
        auto* p = qobject_cast<Frm_Parametrage*>(&w);
        if (!p)
            return false;
        ++menées;
        QApplication::setActiveWindow(p);
        geste(*p);
        if (p->isVisible()) {
            ADD_FAILURE() << "le paramétrage est resté ouvert";
            p->QDialog::done(QDialog::Rejected);
        }
        return true;
    };
    QTest::mouseClick(f.fenêtre.findChild<QPushButton*>(QStringLiteral("Command3")), Qt::LeftButton);
    QApplication::processEvents();
    dialogues.autre = {};
    EXPECT_EQ(menées, 1);
}

// Le texte tapé dans l'éditeur de la case des valeurs par défaut, sans terminer la saisie.
void TapeDansLaCase(Frm_Parametrage& p, int ligne, const QString& texte)
{
    ClicGrille(p.grilleDéfauts(), ligne, 1);
    ASSERT_TRUE(p.éditeurDéfauts()->isVisible());
    Tape(p.éditeurDéfauts(), texte);
}

QString Valeur(const FenêtreCanevasEssai& f, int ligne)
{
    return f.étude.paramétrage.FeuilleValeursParDéfaut.texte(ligne, 1);
}

QString ValeurEnregistrée(int ligne)
{
    return LitTextesFichier(FichiersRéglages::ParamétrageDépers).value_or(QStringList()).value(ligne - 1);
}

// La température que le séjour prend de son type « Séjour », choisi dans son dialogue.
QString TempératureDuSéjourParSonType(FenêtreCanevasEssai& f, MèneDialogues& dialogues)
{
    dialogues.pièce = [](Frm_PiecesIdentification& p) { Choisit(p.nom(), QStringLiteral("Séjour")); };
    f.propriétésDe(DansLeSéjour.x(), DansLeSéjour.y());
    dialogues.pièce = {};
    const std::optional<EnregistrementPièce> e = LitEnregistrementPièce(f.étude.plan.ObjetPièce.at(Séjour));
    return e ? e->température : QStringLiteral("<illisible>");
}

struct Cas {
    const char* nom;
    // Le dossier programme avant le démarrage.
    std::function<void(DossierEssai&)> prépare;
    std::function<void(FenêtreCanevasEssai&, MèneDialogues&)> essai;
};

} // namespace

TEST(ParamétrageSaisies, CeQueLaFenêtreGardeEtCeQueLesPiècesEnPrennent)
{
    const Cas cas[] = {
        {"un nombre refusé à la case de fermeture garde la fenêtre ouverte", {},
         [](FenêtreCanevasEssai& f, MèneDialogues& dialogues) {
             bool ouverteAprèsRefus = false;
             QString montréAprèsRefus;
             QStringList messagesAuRefus;
             OuvreLeParamétrage(f, dialogues, [&](Frm_Parametrage& p) {
                 TapeDansLaCase(p, 2, QStringLiteral("abc"));
                 p.close();
                 ouverteAprèsRefus = p.isVisible();
                 montréAprèsRefus = p.éditeurDéfauts()->text();
                 messagesAuRefus = f.messages.textes();
                 f.messages.vide();
                 p.close();
             });
             EXPECT_TRUE(ouverteAprèsRefus);
             EXPECT_EQ(messagesAuRefus, QStringList{Pas});
             EXPECT_EQ(montréAprèsRefus, QStringLiteral("0.20"));
             EXPECT_EQ(Valeur(f, 2), QStringLiteral("0.20"));
             EXPECT_EQ(f.étude.paramétrage.défauts.DéfautPasPose, QStringLiteral("0.20"));
             EXPECT_EQ(ValeurEnregistrée(2), QStringLiteral("0.20"));
             EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
         }},
        {"un clic sur une autre case termine la saisie de la case quittée", {},
         [](FenêtreCanevasEssai& f, MèneDialogues& dialogues) {
             QString quittée;
             OuvreLeParamétrage(f, dialogues, [&](Frm_Parametrage& p) {
                 TapeDansLaCase(p, 2, QStringLiteral("0,25"));
                 ClicGrille(p.grilleDéfauts(), 9, 1);
                 quittée = Valeur(f, 2);
                 QTest::mouseClick(p.boutonValider(), Qt::LeftButton);
             });
             EXPECT_EQ(quittée, QStringLiteral("0.25"));
             EXPECT_EQ(f.étude.paramétrage.défauts.DéfautPasPose, QStringLiteral("0.25"));
             EXPECT_EQ(ValeurEnregistrée(2), QStringLiteral("0.25"));
             EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
         }},
        {"35 °C passe la saisie et garde la règle du paramétrage à « Valider »", {},
         [](FenêtreCanevasEssai& f, MèneDialogues& dialogues) {
             QStringList àLaSaisie;
             OuvreLeParamétrage(f, dialogues, [&](Frm_Parametrage& p) {
                 TapeDansLaCase(p, 1, QStringLiteral("35,0"));
                 QTest::keyClick(p.éditeurDéfauts(), Qt::Key_Tab);
                 àLaSaisie = f.messages.textes();
                 QTest::mouseClick(p.boutonValider(), Qt::LeftButton);
             });
             EXPECT_TRUE(àLaSaisie.isEmpty()) << àLaSaisie.join(u'\n').toStdString();
             EXPECT_EQ(f.messages.textes(), QStringList{QStringLiteral("Température :\nValeur mini = 5 et maxi = 30\n"
                                                                       "La valeur retenue est de 20°C")});
             EXPECT_EQ(Valeur(f, 1), QStringLiteral("20"));
             EXPECT_EQ(ValeurEnregistrée(1), QStringLiteral("20"));
         }},
        {"une température vide dans la liste : le séjour garde la sienne", {},
         [](FenêtreCanevasEssai& f, MèneDialogues& dialogues) {
             OuvreLeParamétrage(f, dialogues, [&](Frm_Parametrage& p) {
                 const int ligne = LigneDuLocal(*p.grilleLocaux()->grille(), QStringLiteral("Séjour"));
                 ASSERT_GT(ligne, 0);
                 ClicGrille(p.grilleLocaux(), ligne, 1);
                 Tape(p.éditeurLocaux(), QString());
                 QTest::keyClick(p.éditeurLocaux(), Qt::Key_Return);
                 QTest::mouseClick(p.boutonValider(), Qt::LeftButton);
             });
             EXPECT_EQ(TempératureEnregistrée(QStringLiteral("Séjour")), QString());
             EXPECT_EQ(TempératureDuSéjourParSonType(f, dialogues), QStringLiteral("20"));
             EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
         }},
        {"« 19,5 » écrit à la main dans « LocauxListe.txt »",
         [](DossierEssai& d) {
             d.écrit(QStringLiteral("LocauxListe.txt"),
                     {"\"Désignation\"", "\"°C\"", "\"Chambre\"", "\"18\"", "\"Séjour\"", "\"19,5\""});
         },
         [](FenêtreCanevasEssai& f, MèneDialogues& dialogues) {
             QString montrée;
             OuvreLeParamétrage(f, dialogues, [&](Frm_Parametrage& p) {
                 const Grille& locaux = *p.grilleLocaux()->grille();
                 montrée = locaux.texte(LigneDuLocal(locaux, QStringLiteral("Séjour")), 1);
                 QTest::mouseClick(p.boutonValider(), Qt::LeftButton);
             });
             EXPECT_EQ(montrée, QStringLiteral("19.5"));
             EXPECT_EQ(TempératureEnregistrée(QStringLiteral("Séjour")), QStringLiteral("19.5"));
             EXPECT_EQ(TempératureDuSéjourParSonType(f, dialogues), QStringLiteral("19.5"));
             EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        FenêtreCanevasEssai f(c.prépare, Maison());
        MèneDialogues dialogues;
        f.messages.vide();
        c.essai(f, dialogues);
        EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
    }
}

} // namespace essai_parametrage_saisies
