// Les nombres tapés dans la fenêtre de paramétrage, ouverte par « Paramétrage » sur la
// maison tracée comme on la trace, la boucle des événements tournant : ce que l'essai de
// chaque champ (nombres_tapes_test.cpp) ne montre pas.
// - Un nombre refusé garde la fenêtre ouverte quand on la ferme par sa case sans avoir
//   terminé la saisie et qu'on répond « Oui » à la question ; la seconde fermeture, rien
//   n'ayant plus changé, écrit la valeur gardée sans question.
// - Un clic sur une autre case termine la saisie de la case quittée : « 0,25 » y est gardé
//   « 0.25 ».
// - Chaque valeur par défaut n'a qu'une plage, celle de « Valider » (« Valeur mini = 5 et
//   maxi = 30 »), dite dès la saisie sous son nom, avec la précision que « Valider » garde :
//   45 °C, 19,5 °C, un pas de 0.6 m ou de 0.125 m sont refusés en la tapant, la valeur
//   d'avant (22 °C) reste, et « Valider » la garde sans un mot. Seule une valeur venue
//   d'un fichier (35 °C écrit à la main) garde la règle propre à « Valider » : son message
//   et 20 °C.
// - Une valeur par défaut acceptée se montre aussitôt telle que « Valider » la garde :
//   « 2.6 » tapé se montre « 2.60 » dès Entrée, Tab ou le clic sur une autre case.
// - Une touche tapée sur une case choisie d'un clic en remplace le texte, comme dans un
//   tableur : « 500 » sur 20 se lit 500, non 20500.
// - Le pas et la distance des tubes du séjour, dont le paramétrage donne les valeurs par
//   défaut, n'ont aussi qu'une plage chacun, dite dès la saisie sous leur propre nom.
// - Une température vide dans la liste des locaux s'enregistre vide, et le séjour qui prend
//   ce type garde ses 20 °C au lieu de perdre sa température.
// - « LocauxListe.txt » écrit à la main avec « 19,5 » : la liste montre 19.5 et le séjour
//   prend 19.5 °C, non 19 ; « Valider », rien n'y étant changé, laisse le fichier tel quel.
// - La récupération du double flux mise à 80 % : la perte du séjour en double flux la prend
//   dès « Valider », et la liste de ventilation de son dialogue, la ligne de ventilation de
//   sa feuille la disent ; le séjour garde sa ventilation. Le dessin enregistré à 75 %,
//   rouvert, dit de nouveau 75 % et rend sa perte.
// - La récupération mise à 0 (la case s'écrit vide) : les entrées du double flux et la ligne
//   de ventilation disent « (0%) », jamais « (%) », et la perte compte tout l'air neuf.

#include "nombres_tapes_reglages.h"
#include "parametrage_essai.h"

#include "core/fichiers.h"
#include "heatloss/feuille_deperditions.h"

#include <QScrollBar>

#include <map>

#include <gtest/gtest.h>

namespace essai_parametrage_saisies {

using namespace NombresTapés;

namespace {

const QString Pas = QStringLiteral("« Pas de pose des tubes (m) » : « abc » n'est pas un nombre.\n"
                                   "Le champ accepte un pas de pose de 0.1 à 0.4 m, à deux décimales au plus ; la "
                                   "virgule ou le point marque les décimales.");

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

// Ce que le séjour montre : la ventilation choisie de son dialogue, sa perte, le début (avant
// « : ») des entrées du double flux de sa liste ; puis la ligne de ventilation de sa feuille,
// son débit et sa perte. `geste` est fait d'abord dans son dialogue.
struct VueDuSéjour {
    QString ventilation, perte;
    QStringList doubleFlux;
    QString ligneFeuille, débit, perteVentilation;
};
VueDuSéjour CeQueMontreLeSéjour(FenêtreCanevasEssai& f, MèneDialogues& dialogues,
                                const std::function<void(Frm_PiecesIdentification&)>& geste = {})
{
    VueDuSéjour s;
    dialogues.pièce = [&](Frm_PiecesIdentification& p) {
        if (geste)
            geste(p);
        s.ventilation = p.ventilation()->currentText();
        s.perte = p.boîte(7)->text();
        for (int i = 0; i < p.ventilation()->count(); ++i)
            if (p.ventilation()->itemText(i).startsWith(QStringLiteral("Ventilation double flux")))
                s.doubleFlux << p.ventilation()->itemText(i).section(u':', 0, 0);
    };
    f.propriétésDe(DansLeSéjour.x(), DansLeSéjour.y());
    dialogues.pièce = {};
    dialogues.pertes = [&](Frm_Deperditions& d) {
        const Grille& g = *d.vueFeuille()->grille();
        for (int l = DispositionPertes::PremièreLignePerte; l < g.lignes(); ++l)
            if (g.texte(l, 0).startsWith(QStringLiteral("Ventilation "))) {
                s.ligneFeuille = g.texte(l, 0);
                s.débit = g.texte(l, 5);
                s.perteVentilation = g.texte(l, 7);
            }
        d.close();
    };
    f.clic(DansLeSéjour.x(), DansLeSéjour.y());
    f.pertesParLaGrille();
    dialogues.pertes = {};
    EXPECT_EQ(Propriété(f.étude, LignePertes), s.perte);
    return s;
}

struct Cas {
    const char* nom;
    // Le dossier programme avant le démarrage.
    std::function<void(DossierEssai&)> prépare;
    std::function<void(FenêtreCanevasEssai&, MèneDialogues&)> essai;
    // Le programme démarré sans ouvrir la maison : les valeurs par défaut sont alors
    // celles de « ParamétrageDépers.txt ».
    bool sansDessin = false;
};

// La boîte de la fenêtre qui a le focus est-elle `boîte` ?
bool AuFocus(const QWidget* boîte)
{
    return QApplication::focusWidget() == boîte;
}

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
             // La question de la case de fermeture, « Oui » : le nombre refusé.
             EXPECT_EQ(messagesAuRefus,
                       (QStringList{QStringLiteral("Des changements ont été faits dans cette fenêtre. Les garder ?"),
                                    Pas}));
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
        {"35 °C écrit à la main dans « ParamétrageDépers.txt » garde la règle de « Valider »",
         [](DossierEssai& d) {
             d.écrit(QStringLiteral("ParamétrageDépers.txt"),
                     {"\"35\"", "\"0.20\"", "\"1.00\"", "\"0.00\"", "\"1.00\"", "\"1.00\"", "\"75\"", "\"1\"",
                      "\"2.50\"", "\"5.00\"", "\"28\""});
         },
         [](FenêtreCanevasEssai& f, MèneDialogues& dialogues) {
             QString montrée;
             OuvreLeParamétrage(f, dialogues, [&](Frm_Parametrage& p) {
                 montrée = Valeur(f, 1);
                 QTest::mouseClick(p.boutonValider(), Qt::LeftButton);
             });
             EXPECT_EQ(montrée, QStringLiteral("35"));
             EXPECT_EQ(f.messages.textes(), QStringList{QStringLiteral("Température :\nValeur mini = 5 et maxi = 30\n"
                                                                       "La valeur retenue est de 20°C")});
             EXPECT_EQ(Valeur(f, 1), QStringLiteral("20"));
             EXPECT_EQ(ValeurEnregistrée(1), QStringLiteral("20"));
         },
         true},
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
             // Rien de changé dans la liste : « Valider » laisse le fichier tel qu'il a été
             // écrit, qui se relit 19.5.
             EXPECT_EQ(TempératureEnregistrée(QStringLiteral("Séjour")), QStringLiteral("19,5"));
             EXPECT_EQ(TempératureDuSéjourParSonType(f, dialogues), QStringLiteral("19.5"));
             EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
         }},
        {"la récupération du double flux à 80 %",
         [](DossierEssai& d) { MaisonDeGrenoble::ÉcritLaFiche(d); },
         [](FenêtreCanevasEssai& f, MèneDialogues& dialogues) {
             const QString à75 = QStringLiteral("Ventilation double flux (75%) : 30 m3/h");
             const QString à80 = QStringLiteral("Ventilation double flux (80%) : 30 m3/h");
             const auto séjour = [&](const std::function<void(Frm_PiecesIdentification&)>& geste = {}) {
                 return CeQueMontreLeSéjour(f, dialogues, geste);
             };
             const QStringList doubleFlux75(5, QStringLiteral("Ventilation double flux (75%) "));
             const QStringList doubleFlux80(5, QStringLiteral("Ventilation double flux (80%) "));

             // Le séjour mis en double flux de 30 m³/h, à la récupération livrée de 75 % ; le
             // dessin enregistré.
             const VueDuSéjour avant = séjour([&](Frm_PiecesIdentification& p) { Choisit(p.ventilation(), à75); });
             EXPECT_EQ(avant.ventilation, à75);
             EXPECT_EQ(avant.doubleFlux, doubleFlux75);
             EXPECT_EQ(avant.ligneFeuille, à75 + QStringLiteral(", plus entrée d'air parasite"));
             f.messages.prévoit(RéponseMessage::Oui);
             QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::Enregistrer), Qt::LeftButton);
             QApplication::processEvents();
             const QByteArray à75Enregistré = f.dossier.lit(QStringLiteral("dessin.vec"));

             // 80 % dans le paramétrage. Le séjour perd 5 % de ses 30 m³/h de moins, à 31 K
             // d'écart (20 °C, −11 °C) : 0.34 × 31 × 30 × 0.05 = 15.81 W.
             OuvreLeParamétrage(f, dialogues, [&](Frm_Parametrage& p) {
                 TapeDansLaCase(p, 7, QStringLiteral("80"));
                 QTest::mouseClick(p.boutonValider(), Qt::LeftButton);
             });
             f.clic(DansLeSéjour.x(), DansLeSéjour.y());
             const QString perteMontrée = Propriété(f.étude, LignePertes);
             const VueDuSéjour après = séjour();
             EXPECT_EQ(perteMontrée, après.perte);
             EXPECT_EQ(après.ventilation, à80);
             EXPECT_EQ(après.doubleFlux, doubleFlux80);
             EXPECT_EQ(après.ligneFeuille, à80 + QStringLiteral(", plus entrée d'air parasite"));
             EXPECT_NEAR(ValeurSaisie(avant.perte) - ValeurSaisie(après.perte), 0.34 * 31 * 30 * 0.05, 1)
                 << avant.perte.toStdString() << " → " << après.perte.toStdString();

             // Le dessin enregistré à 75 % rouvert, le programme étant à 80 % : le séjour garde
             // sa ventilation, à la récupération de son dessin, et sa perte.
             const QString chemin = f.dossier.chemin(QStringLiteral("à75.vec"));
             QString erreur;
             ASSERT_TRUE(EnregistreFichier(chemin, à75Enregistré, &erreur)) << erreur.toStdString();
             f.fichier.dialogues.prévoit(chemin);
             f.messages.prévoit(RéponseMessage::Non);
             QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::ChargerDessin), Qt::LeftButton);
             QApplication::processEvents();
             f.messages.vide();
             const VueDuSéjour rouvert = séjour();
             EXPECT_EQ(rouvert.ventilation, à75);
             EXPECT_EQ(rouvert.doubleFlux, doubleFlux75);
             EXPECT_EQ(rouvert.ligneFeuille, avant.ligneFeuille);
             EXPECT_EQ(rouvert.perte, avant.perte);
             EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
         }},
        {"la récupération du double flux à 0 : la case vide, « 0% » écrit, la récupération nulle",
         [](DossierEssai& d) { MaisonDeGrenoble::ÉcritLaFiche(d); },
         [](FenêtreCanevasEssai& f, MèneDialogues& dialogues) {
             const QString à75 = QStringLiteral("Ventilation double flux (75%) : 30 m3/h");
             const QString à0 = QStringLiteral("Ventilation double flux (0%) : 30 m3/h");
             // Le séjour en double flux de 30 m³/h, à la récupération livrée de 75 % : il perd
             // 0.34 × 31 × (0.25 × 30 + 38.46) = 484.4 → 484 W par la ventilation (38.46 m³/h
             // d'air parasite, feuille_pertes_piece_test.cpp), 1 210 + 61 + 484 = 1 755 W.
             const VueDuSéjour à75Vu = CeQueMontreLeSéjour(
                 f, dialogues, [&](Frm_PiecesIdentification& p) { Choisit(p.ventilation(), à75); });
             EXPECT_EQ(à75Vu.ventilation, à75);
             EXPECT_EQ(à75Vu.perteVentilation, QStringLiteral("484"));
             EXPECT_EQ(à75Vu.perte, QStringLiteral("1\u00A0755"));

             // 0 tapé dans la récupération : la case s'écrit vide (aucune), comme « Valider »
             // la garde.
             OuvreLeParamétrage(f, dialogues, [&](Frm_Parametrage& p) {
                 TapeDansLaCase(p, 7, QStringLiteral("0"));
                 QTest::keyClick(p.éditeurDéfauts(), Qt::Key_Return);
                 QApplication::processEvents();
                 EXPECT_EQ(p.grilleDéfauts()->grille()->texte(7, 1), QString());
                 QTest::mouseClick(p.boutonValider(), Qt::LeftButton);
             });
             EXPECT_EQ(Valeur(f, 7), QString());
             EXPECT_EQ(ValeurEnregistrée(7), QString());

             // Les entrées du double flux disent 0 %, jamais « (%) » ; la récupération est
             // nulle : tout l'air neuf compte, 0.34 × 31 × (30 + 38.46) = 721.5 → 722 W, la
             // perte du simple flux de 30 m³/h, 1 210 + 61 + 722 = 1 993 W.
             f.clic(DansLeSéjour.x(), DansLeSéjour.y());
             const VueDuSéjour à0Vu = CeQueMontreLeSéjour(f, dialogues);
             EXPECT_EQ(à0Vu.ventilation, à0);
             EXPECT_EQ(à0Vu.doubleFlux, QStringList(5, QStringLiteral("Ventilation double flux (0%) ")));
             EXPECT_EQ(à0Vu.ligneFeuille, à0 + QStringLiteral(", plus entrée d'air parasite"));
             EXPECT_EQ(à0Vu.débit, QStringLiteral("68.46"));
             EXPECT_EQ(à0Vu.perteVentilation, QStringLiteral("722"));
             EXPECT_EQ(à0Vu.perte, QStringLiteral("1\u00A0993"));
             EXPECT_EQ(Propriété(f.étude, LignePertes), à0Vu.perte);
             EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        FenêtreCanevasEssai f(c.prépare, c.sansDessin ? QByteArray() : Maison());
        MèneDialogues dialogues;
        f.messages.vide();
        c.essai(f, dialogues);
        EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
    }
}

// Chaque valeur par défaut tapée dans sa case, laissée par Tab : une première valeur
// acceptée, puis des valeurs que « Valider » ne garderait pas telles quelles (hors de ses
// bornes, ou plus précises que le texte qu'il écrit), chacune refusée dès la saisie par un
// message qui la nomme et dit sa plage ; la case garde la première valeur et le curseur y
// revient. « Valider » garde ensuite les premières valeurs sans un mot.
TEST(ParamétrageSaisies, ChaqueValeurParDéfautRefuséeDèsLaSaisieAuxBornesDeValider)
{
    const QString entiers = QStringLiteral("Le champ accepte une température en degrés entiers de %1 à %2 °C.");
    const QString deuxDécimales = QStringLiteral(", à deux décimales au plus ; la virgule ou le point marque les "
                                                 "décimales.");
    const QString pas = QStringLiteral("Le champ accepte un pas de pose de 0.1 à 0.4 m") + deuxDécimales;
    const struct {
        int ligne;
        QString avant, écrit;
        QList<std::pair<QString, QString>> refusés; // texte tapé, message
    } cas[] = {
        {1, QStringLiteral("22"), QStringLiteral("22"),
         {{QStringLiteral("45"), QStringLiteral("« Température dans les locaux (°C) » : 45 °C n'est pas une valeur "
                                                "possible.\n") + entiers.arg(5).arg(30)},
          {QStringLiteral("19,5"), QStringLiteral("« Température dans les locaux (°C) » : 19.5 n'est pas un nombre "
                                                  "entier.\n") + entiers.arg(5).arg(30)}}},
        {2, QStringLiteral("0,25"), QStringLiteral("0.25"),
         {{QStringLiteral("0.6"),
           QStringLiteral("« Pas de pose des tubes (m) » : 0.6 m n'est pas une valeur possible.\n") + pas},
          {QStringLiteral("0,125"),
           QStringLiteral("« Pas de pose des tubes (m) » : 0.125 a plus de deux décimales.\n") + pas}}},
        {7, QStringLiteral("80"), QStringLiteral("80"),
         {{QStringLiteral("75,5"), QStringLiteral("« Récupération VMC double flux (%) » : 75.5 n'est pas un nombre "
                                                  "entier.\nLe champ accepte un pourcentage entier de 0 à 100 %, ou "
                                                  "rien (aucune).")}}},
        {9, QStringLiteral("2,70"), QStringLiteral("2.70"),
         {{QStringLiteral("3,5"), QStringLiteral("« Hauteur sous plafond (m) » : 3.5 m n'est pas une valeur possible.\n"
                                                 "Le champ accepte une hauteur de 0.1 à 3 m") + deuxDécimales}}},
        {10, QStringLiteral("7,5"), QStringLiteral("7.50"),
         {{QStringLiteral("7.125"), QStringLiteral("« Ponts thermiques (%) » : 7.125 a plus de deux décimales.\n"
                                                   "Le champ accepte un pourcentage de 0 à 100 %") + deuxDécimales}}},
        {11, QStringLiteral("26"), QStringLiteral("26"),
         {{QStringLiteral("30"), QStringLiteral("« T surface du sol chauffant (°C) » : 30 °C n'est pas une valeur "
                                                "possible.\n") + entiers.arg(20).arg(28)}}},
    };
    FenêtreCanevasEssai f({}, Maison());
    MèneDialogues dialogues;
    f.messages.vide();
    QStringList àValider;
    OuvreLeParamétrage(f, dialogues, [&](Frm_Parametrage& p) {
        for (const auto& c : cas) {
            SCOPED_TRACE(c.ligne);
            TapeDansLaCase(p, c.ligne, c.avant);
            QTest::keyClick(p.éditeurDéfauts(), Qt::Key_Tab);
            QApplication::processEvents();
            EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
            f.messages.vide();
            const QString gardée = Valeur(f, c.ligne);
            EXPECT_TRUE(MêmeNombre(gardée, c.avant)) << gardée.toStdString();
            for (const auto& [tapé, message] : c.refusés) {
                SCOPED_TRACE(tapé.toStdString());
                TapeDansLaCase(p, c.ligne, tapé);
                QTest::keyClick(p.éditeurDéfauts(), Qt::Key_Tab);
                QApplication::processEvents();
                EXPECT_EQ(f.messages.textes(), QStringList{message});
                f.messages.vide();
                EXPECT_EQ(Valeur(f, c.ligne), gardée);
                EXPECT_EQ(p.éditeurDéfauts()->text(), gardée);
                EXPECT_TRUE(AuFocus(p.éditeurDéfauts()));
                EXPECT_EQ(p.grilleDéfauts()->grille()->ligneCourante(), c.ligne);
            }
        }
        QTest::mouseClick(p.boutonValider(), Qt::LeftButton);
        àValider = f.messages.textes();
    });
    EXPECT_TRUE(àValider.isEmpty()) << àValider.join(u'\n').toStdString();
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ligne);
        EXPECT_EQ(Valeur(f, c.ligne), c.écrit);
        EXPECT_EQ(ValeurEnregistrée(c.ligne), c.écrit);
    }
    EXPECT_EQ(f.étude.paramétrage.défauts.DéfautTempérature, QStringLiteral("22"));
    EXPECT_EQ(f.étude.paramétrage.défauts.DéfautPasPose, QStringLiteral("0.25"));
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

// Une valeur par défaut tapée comme on la tape (la case choisie d'un clic, le nombre tapé
// par-dessus), puis sa saisie terminée par Entrée, par Tab ou par un clic sur une autre
// case : dès qu'elle est acceptée, la case la montre telle que « Valider » la garde, écrite
// comme les autres valeurs de sa colonne (« 2.6 » se montre « 2.60 », à côté de « 0.20 » et
// de « 1.00 », et non « 2.6 » jusqu'à « Valider »). L'éditeur resté sur la case après Tab
// montre la même chose. « Valider » ensuite ne dit rien et ne change rien à ce qui est
// montré : le paramétrage rouvert et « ParamétrageDépers.txt » tiennent les mêmes textes.
TEST(ParamétrageSaisies, UneValeurAcceptéeSeMontreTelleQuElleEstGardée)
{
    enum class Fin { Entrée, Tab, ClicAilleurs };
    const struct {
        int ligne;
        QString tapé;
        Fin fin;
        QString montré;
    } cas[] = {
        {9, QStringLiteral("2.6"), Fin::Entrée, QStringLiteral("2.60")},
        {3, QStringLiteral("1"), Fin::Tab, QStringLiteral("1.00")},
        {2, QStringLiteral("0,3"), Fin::ClicAilleurs, QStringLiteral("0.30")},
        {10, QStringLiteral("7,5"), Fin::Entrée, QStringLiteral("7.50")},
        {6, QStringLiteral(".5"), Fin::Tab, QStringLiteral("0.50")},
        {4, QStringLiteral("0"), Fin::ClicAilleurs, QStringLiteral("0.00")},
        {1, QStringLiteral("21"), Fin::Tab, QStringLiteral("21")},
        {11, QStringLiteral("26"), Fin::Entrée, QStringLiteral("26")},
        {7, QStringLiteral("80"), Fin::Entrée, QStringLiteral("80")},
    };
    FenêtreCanevasEssai f({}, Maison());
    MèneDialogues dialogues;
    f.messages.vide();
    // Ce que la personne voit à la case de la ligne : le texte que la grille y écrit et, si
    // l'éditeur y est resté ouvert, le sien.
    const auto montré = [](Frm_Parametrage& p, int ligne) {
        const QString écrit = p.grilleDéfauts()->texteÉcrit(ligne, 1);
        QLineEdit* éditeur = p.éditeurDéfauts();
        if (éditeur->isVisible() && p.grilleDéfauts()->grille()->ligneCourante() == ligne && éditeur->text() != écrit)
            return écrit + QStringLiteral(" | éditeur : ") + éditeur->text();
        return écrit;
    };
    std::map<int, QString> avantValider;
    OuvreLeParamétrage(f, dialogues, [&](Frm_Parametrage& p) {
        for (const auto& c : cas) {
            SCOPED_TRACE(c.tapé.toStdString());
            ClicGrille(p.grilleDéfauts(), c.ligne, 1);
            ASSERT_TRUE(p.éditeurDéfauts()->isVisible());
            QTest::keyClicks(p.éditeurDéfauts(), c.tapé);
            switch (c.fin) {
            case Fin::Entrée:
                QTest::keyClick(p.éditeurDéfauts(), Qt::Key_Return);
                EXPECT_FALSE(p.éditeurDéfauts()->isVisible());
                break;
            case Fin::Tab:
                QTest::keyClick(p.éditeurDéfauts(), Qt::Key_Tab);
                break;
            case Fin::ClicAilleurs:
                ClicGrille(p.grilleDéfauts(), c.ligne == 5 ? 6 : 5, 1);
                break;
            }
            QApplication::processEvents();
            EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
            f.messages.vide();
            EXPECT_EQ(montré(p, c.ligne), c.montré);
            avantValider[c.ligne] = montré(p, c.ligne);
        }
        QTest::mouseClick(p.boutonValider(), Qt::LeftButton);
    });
    EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
    OuvreLeParamétrage(f, dialogues, [&](Frm_Parametrage& p) {
        for (const auto& [ligne, texte] : avantValider) {
            SCOPED_TRACE(ligne);
            EXPECT_EQ(montré(p, ligne), texte) << "rouvert";
            EXPECT_EQ(ValeurEnregistrée(ligne), texte);
        }
        QTest::mouseClick(p.boutonValider(), Qt::LeftButton);
    });
    EXPECT_EQ(f.étude.paramétrage.défauts.DéfautHauteurPlafond, QStringLiteral("2.60"));
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

// Une case choisie d'un clic, puis des touches tapées comme on les tape, sans rien effacer
// d'abord, et Tab : le texte tapé remplace celui de la case. « 500 » sur 20 est lu 500 (et
// refusé comme 500 °C), « 25 » sur 20 est lu 25 ; de même pour un pas et pour la
// température d'un type de locaux.
TEST(ParamétrageSaisies, UneToucheSurUneCaseChoisieEnRemplaceLeTexte)
{
    FenêtreCanevasEssai f({}, Maison());
    MèneDialogues dialogues;
    f.messages.vide();
    OuvreLeParamétrage(f, dialogues, [&](Frm_Parametrage& p) {
        const int séjour = LigneDuLocal(*p.grilleLocaux()->grille(), QStringLiteral("Séjour"));
        ASSERT_GT(séjour, 0);
        const struct {
            VueGrille* vue;
            QLineEdit* éditeur;
            int ligne;
            QString avant, tapé, lu, message;
        } cas[] = {
            {p.grilleDéfauts(), p.éditeurDéfauts(), 1, QStringLiteral("20"), QStringLiteral("500"),
             QStringLiteral("20"),
             QStringLiteral("« Température dans les locaux (°C) » : 500 °C n'est pas une valeur possible.\nLe champ "
                            "accepte une température en degrés entiers de 5 à 30 °C.")},
            {p.grilleDéfauts(), p.éditeurDéfauts(), 1, QStringLiteral("20"), QStringLiteral("25"),
             QStringLiteral("25"), {}},
            {p.grilleDéfauts(), p.éditeurDéfauts(), 2, QStringLiteral("0.20"), QStringLiteral("0,3"),
             QStringLiteral("0.30"), {}},
            {p.grilleLocaux(), p.éditeurLocaux(), séjour, QStringLiteral("20"), QStringLiteral("19,5"),
             QStringLiteral("19.5"), {}},
        };
        for (const auto& c : cas) {
            SCOPED_TRACE(c.tapé.toStdString());
            EXPECT_EQ(c.vue->grille()->texte(c.ligne, 1), c.avant);
            ClicGrille(c.vue, c.ligne, 1);
            ASSERT_TRUE(c.éditeur->isVisible());
            QTest::keyClicks(c.éditeur, c.tapé);
            QTest::keyClick(c.éditeur, Qt::Key_Tab);
            QApplication::processEvents();
            EXPECT_EQ(f.messages.textes(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
            f.messages.vide();
            EXPECT_EQ(c.vue->grille()->texte(c.ligne, 1), c.lu);
        }
        QTest::mouseClick(p.boutonValider(), Qt::LeftButton);
    });
    EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
    EXPECT_EQ(ValeurEnregistrée(1), QStringLiteral("25"));
    EXPECT_EQ(ValeurEnregistrée(2), QStringLiteral("0.30"));
    EXPECT_EQ(TempératureEnregistrée(QStringLiteral("Séjour")), QStringLiteral("19.5"));
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

// « Plancher chauffant » coché, le séjour sur un plancher de la bibliothèque (le « + » de
// son dialogue) ; son dialogue rouvert, le pas et la distance des tubes du côté
// d'alignement tapés et laissés par Tab : ce que la pièce ne garderait pas (un pas hors de
// 0.10 à 0.40 m ou à trois décimales, une distance nulle qui reviendrait à la réouverture
// remplacée par celle du mur) est refusé dès la saisie, sous le nom de la boîte et dans sa
// plage, la boîte garde la valeur d'avant et le curseur y revient ; ce qui est accepté est
// ce que la pièce garde.
TEST(ParamétrageSaisies, LePasEtLaDistanceDesTubesDUnePièceÀUneSeulePlage)
{
    Banc b;
    DansLesTypesDePlancher(b, [](Frm_CalculsPlancher&) {});
    b.f.messages.vide();
    const QString pas = QStringLiteral("Le champ accepte un pas de pose de 0.1 à 0.4 m, à deux décimales au plus ; la "
                                       "virgule ou le point marque les décimales.");
    const QString distance = QStringLiteral("Le champ accepte une distance au-dessus de 0 m et jusqu'à 9.99 m, à deux "
                                            "décimales au plus ; la virgule ou le point marque les décimales.");
    const struct {
        int boîte;
        QString tapé, message;
    } cas[] = {
        {1, QStringLiteral("abc"), QStringLiteral("« Pas de la grille (m) » : « abc » n'est pas un nombre.\n") + pas},
        {1, QStringLiteral("5"),
         QStringLiteral("« Pas de la grille (m) » : 5 m n'est pas une valeur possible.\n") + pas},
        {1, QStringLiteral("0,6"),
         QStringLiteral("« Pas de la grille (m) » : 0.6 m n'est pas une valeur possible.\n") + pas},
        {1, QStringLiteral("0,125"),
         QStringLiteral("« Pas de la grille (m) » : 0.125 a plus de deux décimales.\n") + pas},
        {1, QStringLiteral("0,25"), {}},
        {2, QStringLiteral("0"), QStringLiteral("« Distance tube paroi (m) » : 0 m n'est pas une valeur possible.\n") +
                                     distance},
        {2, QStringLiteral("abc"), QStringLiteral("« Distance tube paroi (m) » : « abc » n'est pas un nombre.\n") +
                                       distance},
        {2, QStringLiteral("0,15"), {}},
    };
    int côté = 0;
    b.dialogues.pièce = [&](Frm_PiecesIdentification& d) {
        côté = d.côtéAlignement()->value();
        for (const auto& c : cas) {
            SCOPED_TRACE(c.tapé.toStdString());
            QLineEdit* boîte = d.boîte(c.boîte);
            ASSERT_TRUE(boîte->isEnabled());
            const QString avant = boîte->text();
            Tape(boîte, c.tapé);
            QTest::keyClick(boîte, Qt::Key_Tab);
            QApplication::processEvents();
            EXPECT_EQ(b.f.messages.textes(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
            b.f.messages.vide();
            if (!c.message.isEmpty()) {
                EXPECT_EQ(boîte->text(), avant);
                EXPECT_TRUE(AuFocus(boîte));
            } else {
                EXPECT_EQ(boîte->text(), SaisieNormalisée(c.tapé));
            }
        }
    };
    b.f.propriétésDe(DansLeSéjour.x(), DansLeSéjour.y());
    b.dialogues.pièce = {};
    EXPECT_TRUE(b.f.messages.textes().isEmpty()) << b.f.messages.textes().join(u'\n').toStdString();
    // Ce que la pièce garde, et le dessin enregistré relu.
    const auto gardé = [côté](const Etude& é) {
        const std::optional<EnregistrementPièce> e = LitEnregistrementPièce(é.plan.ObjetPièce.at(Séjour));
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(e->pasPose, QStringLiteral("0.25"));
        ASSERT_GE(côté, 1);
        EXPECT_EQ(e->distances.value(côté - 1), QStringLiteral("0.15"));
    };
    gardé(b.f.étude);
    gardé(*b.enregistréEtRelu());
    EXPECT_TRUE(b.dialogues.autres.isEmpty()) << b.dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_parametrage_saisies
