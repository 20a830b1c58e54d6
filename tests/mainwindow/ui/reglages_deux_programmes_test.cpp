// Deux programmes Ombrelis sur le même dossier programme, en vrais processus
// (commun/deux_programmes_essai.h), et les réglages qu'ils partagent, par leurs vraies fenêtres :
//
// - « Paramétrage » ouvert dans les deux, chacune avant que l'autre n'ait validé : P ajoute le
//   type « Garage » (10 °C), Q « Atelier » (15 °C) : « LocauxListe.txt » les garde tous deux.
//   La même valeur par défaut changée des deux côtés (« Température dans les locaux », 21 ici,
//   19 dans l'autre) : la question nomme les deux valeurs, « Oui » (le défaut) garde 21, « Non »
//   garde 19 ; le même type de local changé autrement, de même. Deux valeurs différentes :
//   chacune la sienne, sans question. Une fenêtre où rien n'a changé n'écrit rien, et montre
//   ensuite ce que l'autre a écrit.
// - L'autre programme a changé le paramétrage général (Bureau à 19 °C, ponts thermiques à
//   10 %) : « Paramétrage » le montre, et l'étude le prend (un dessin neuf), sans que le
//   dessin ne compte pour modifié ; un dessin ouvert qui tient ses ponts thermiques garde les
//   siens.
// - Le disque plein au « Valider » (21 °C gardés pour plus tard) pendant que l'autre change une
//   valeur : la fermeture, le disque revenu, porte 21 °C sur ce que l'autre a écrit ; la même
//   valeur changée par l'autre, la fermeture demande laquelle garder.
// - « Dideveraviva.ini » : A choisit Bruz (43 m, −4 °C) dans « Estimation des pertes de
//   chaleur » et la ferme ; B, dont le dessin n'a pas de site, ne fait qu'ouvrir et fermer la
//   sienne : le fichier garde le site de Bruz octet pour octet (le compteur des démarrages
//   seul est celui de B), et le démarrage suivant reprend Bruz. B qui a choisi Rennes : la
//   question nomme les deux sites, chaque réponse fait ce qu'elle dit.

#include "commun/deux_programmes_essai.h"
#include "commun/disque_plein.h"
#include "fermeture_essai.h"
#include "maison_grenoble_essai.h"
#include "mene_dialogues.h"
#include "parametrage_essai.h"
#include "site_essai.h"

#include "core/ui/vue_grille.h"
#include "heatloss/feuille_deperditions.h"
#include "heatloss/ui/frm_deperditions.h"
#include "mainwindow/dernier_site.h"
#include "mainwindow/fichiers_reglages.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace essai_reglages_deux_programmes {

using namespace DeuxProgrammes;
using namespace DispositionPertes;

namespace {

// --- Le paramétrage ----------------------------------------------------------------------------

int LigneDuType(const Grille& locaux, const QString& nom)
{
    for (int l = 1; l < locaux.lignes(); ++l)
        if (locaux.texte(l, 0) == nom)
            return l;
    return -1;
}

// La température d'un type de local, comme on la tape : un clic sur sa case, le texte, Entrée ;
// un type que la liste n'a pas est d'abord tapé sur sa dernière ligne, vide.
void TapeLeType(Frm_Parametrage& p, const QString& nom, const QString& température)
{
    const Grille& g = *p.grilleLocaux()->grille();
    int ligne = LigneDuType(g, nom);
    if (ligne < 0) {
        ligne = g.lignes() - 1;
        ASSERT_TRUE(g.texte(ligne, 0).isEmpty());
        ClicGrille(p.grilleLocaux(), ligne, 0);
        Tape(p.éditeurLocaux(), nom);
        QTest::keyClick(p.éditeurLocaux(), Qt::Key_Return);
    }
    ClicGrille(p.grilleLocaux(), ligne, 1);
    Tape(p.éditeurLocaux(), température);
    QTest::keyClick(p.éditeurLocaux(), Qt::Key_Return);
}

// Un type de local renommé comme on le renomme : un clic sur son nom, le nouveau, Entrée.
void RenommeLeType(Frm_Parametrage& p, const QString& nom, const QString& nouveau)
{
    const int ligne = LigneDuType(*p.grilleLocaux()->grille(), nom);
    ASSERT_GT(ligne, 0) << nom.toStdString();
    ClicGrille(p.grilleLocaux(), ligne, 0);
    Tape(p.éditeurLocaux(), nouveau);
    QTest::keyClick(p.éditeurLocaux(), Qt::Key_Return);
}

// Une valeur par défaut tapée dans sa case : un clic, le texte, Entrée.
void TapeLaValeur(Frm_Parametrage& p, int ligne, const QString& texte)
{
    ClicGrille(p.grilleDéfauts(), ligne, 1);
    ASSERT_TRUE(p.éditeurDéfauts()->isVisible());
    Tape(p.éditeurDéfauts(), texte);
    QTest::keyClick(p.éditeurDéfauts(), Qt::Key_Return);
}

// La température du type `nom` dans « LocauxListe.txt » ; « (absent) » sans lui.
QString TempératureDansLeFichier(const QString& nom)
{
    const QStringList textes = LitTextesFichier(FichiersRéglages::LocauxListe).value_or(QStringList());
    for (qsizetype i = 2; i + 1 < textes.size(); i += 2)
        if (textes[i] == nom)
            return textes[i + 1];
    return QStringLiteral("(absent)");
}

QString ValeurDansLeFichier(int ligne)
{
    return LitTextesFichier(FichiersRéglages::ParamétrageDépers).value_or(QStringList()).value(ligne - 1);
}

// La question d'une valeur par défaut changée ici et ailleurs.
QString QuestionValeur(const QString& libellé, const QString& ailleurs, const QString& ici)
{
    return QStringLiteral("La valeur par défaut « %1 » a été modifiée aussi par un autre programme pendant qu'elle "
                          "était modifiée ici : elle vaut « %2 » pour l'autre programme et « %3 » ici.\n\n"
                          "Garder « %3 », ce qui a été tapé ici ? (Non garde « %2 ».)")
        .arg(libellé, ailleurs, ici);
}

const QString Température = QStringLiteral("Température dans les locaux (°C)");

// L'autre programme, lancé sur le dossier de `f`, avec ce qu'il doit faire ; prêt, sa fenêtre
// de paramétrage ouverte et changée.
std::unique_ptr<DeuxProgrammes::Enfant> LAutreProgramme(const QString& rôle, FenêtreCanevasEssai& f, const QTemporaryDir& échange,
                                        QMap<QString, QString> variables, const QString& prêt)
{
    variables.insert(QStringLiteral("DOSSIER"), f.dossier.racine());
    auto autre = std::make_unique<DeuxProgrammes::Enfant>(rôle, échange.path(), variables);
    EXPECT_TRUE(autre->attends(prêt));
    return autre;
}

// --- Le site -----------------------------------------------------------------------------------

// Les fiches météo de Bruz (43 m) et de Rennes (30 m), en Ille-et-Vilaine (−4 °C de base).
void ÉcritLesFichesBretonnes(const DossierEssai& d)
{
    ÉcritFicheMétéo(d, QStringLiteral("Bretagne/Ille-et-Vilaine/Bruz.met"),
                    QStringLiteral("Bruz\t35047\t35170\t35\t48.02472\t-1.74611\t43\tIlle-et-Vilaine\tBretagne\t18975\r\n"));
    ÉcritFicheMétéo(d, QStringLiteral("Bretagne/Ille-et-Vilaine/Rennes.met"),
                    QStringLiteral("Rennes\t35238\t35000\t35\t48.11730\t-1.67780\t30\tIlle-et-Vilaine\tBretagne\t"
                                   "222485\r\n"));
}

// « Estimation des pertes de chaleur » ouverte par le menu de la grille des propriétés ; la
// commune `commune` d'Ille-et-Vilaine y est choisie quand elle est donnée ; la fenêtre fermée
// par sa case. Rend ce que la feuille montre du site avant la fermeture.
QJsonObject OuvreEtFermeLesPertes(FenêtreCanevasEssai& f, MèneDialogues& dialogues, const QString& commune = {})
{
    QJsonObject vu;
    dialogues.distanceMer = QStringLiteral("60");
    dialogues.pertes = [&](Frm_Deperditions& d) {
        if (!commune.isEmpty()) {
            ChoisitDansLaFeuille(d, LigneRégion, QStringLiteral("Bretagne"));
            ChoisitDansLaFeuille(d, LigneDépartement, QStringLiteral("Ille-et-Vilaine"));
            ChoisitDansLaFeuille(d, LigneCommune, commune);
        }
        const Grille& g = *d.vueFeuille()->grille();
        vu = {{QStringLiteral("commune"), g.texte(LigneCommune, PremièreColonneValeur).trimmed()},
              {QStringLiteral("altitude"), g.texte(LigneAltitude, PremièreColonneValeur)},
              {QStringLiteral("température"), g.texte(LigneTempératureExt, PremièreColonneValeur)}};
        d.close();
    };
    f.menuDeLaGrille(QStringLiteral("ActionPertesChaleur"));
    EXPECT_EQ(dialogues.pertesMenées, 1);
    dialogues.pertes = {};
    dialogues.pertesMenées = 0;
    return vu;
}

// La maison de Grenoble tracée comme on la trace, sur un programme sans dernier site, sans
// qu'aucun site ne soit choisi, et enregistrée : le contenu de son fichier.
QByteArray MaisonSansSite()
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    ParoisLivrées::Types types;
    MaisonDeGrenoble::TraceLaMaison(f, dialogues, types);
    EXPECT_FALSE(f.étude.déperditions.siteChoisi());
    return f.enregistreSous(QStringLiteral("Maison sans site.vec"));
}

// Le dossier programme prêt pour un démarrage sans fenêtre d'accueil.
void SansAccueil(DossierEssai& dossier)
{
    QByteArray ini = dossier.lit(FichiersRéglages::Dideveraviva);
    ini.chop(QByteArray("0\r\n").size());
    dossier.écritOctets(FichiersRéglages::Dideveraviva, ini + "4\r\n");
}

// Les 50 lignes du site d'un « Dideveraviva.ini », sans le compteur des démarrages.
QByteArray LignesDuSite(const QByteArray& ini)
{
    return ini.left(ini.lastIndexOf('\n', ini.size() - 2) + 1);
}

// Le dernier site que reprend le démarrage d'un programme : la commune de « Dideveraviva.ini ».
QString CommuneAuDémarrage()
{
    Etude e;
    ConstruitFeuilleDéperditions(e.déperditions);
    DernierSitePartagé dernier;
    EXPECT_EQ(dernier.lit(e), LectureDernierSite::Lu);
    return e.déperditions.commune().trimmed();
}

} // namespace

// --- Le second programme ---------------------------------------------------------------------

// « Paramétrage » ouvert ; ce que disent les variables y est tapé (TYPE et TEMPERATURE : un
// type de local, ajouté ou changé ; RENOMME et NOUVEAU : un type de local renommé ; LIGNE et
// VALEUR : une valeur par défaut) ; « prêt » ; quand
// ATTENDS le demande, « continue » attendu ; puis « Valider ».
TEST(DeuxProgrammesEnfant, DISABLED_ChangeLeParamétrage)
{
    FenêtreCanevasEssai f(DossierEssai::Partagé{}, Variable("DOSSIER"));
    MèneDialogues dialogues;
    OuvreLeParamétrage(f, dialogues, [&](Frm_Parametrage& p) {
        if (const QString type = Variable("TYPE"); !type.isEmpty())
            TapeLeType(p, type, Variable("TEMPERATURE"));
        if (const QString ancien = Variable("RENOMME"); !ancien.isEmpty())
            RenommeLeType(p, ancien, Variable("NOUVEAU"));
        if (const int ligne = Variable("LIGNE").toInt(); ligne > 0)
            TapeLaValeur(p, ligne, Variable("VALEUR"));
        Signale(QStringLiteral("prêt"));
        if (Variable("ATTENDS") == u"oui") {
            ASSERT_TRUE(Attends(QStringLiteral("continue")));
        }
        QTest::mouseClick(p.boutonValider(), Qt::LeftButton);
    });
    Signale(QStringLiteral("validé"), {{QStringLiteral("messages"), f.messages.textes().join(u'\n')}});
}

// Le dessin DESSIN ouvert ; dans « Estimation des pertes de chaleur », la commune COMMUNE
// d'Ille-et-Vilaine choisie, puis la fenêtre fermée.
TEST(DeuxProgrammesEnfant, DISABLED_ChoisitUnSite)
{
    FenêtreCanevasEssai f(DossierEssai::Partagé{}, Variable("DOSSIER"), Variable("DESSIN"));
    MèneDialogues dialogues;
    QJsonObject vu = OuvreEtFermeLesPertes(f, dialogues, Variable("COMMUNE"));
    vu[QStringLiteral("messages")] = f.messages.textes().join(u'\n');
    Signale(QStringLiteral("fermé"), vu);
}

// --- Le premier programme --------------------------------------------------------------------

TEST(ParamétrageDeuxProgrammes, ChacunNÉcritQueCeQuIlAChangé)
{
    QApplication::setQuitOnLastWindowClosed(false);
    struct Cas {
        const char* quoi;
        QMap<QString, QString> autre;                // ce que l'autre programme tape
        std::function<void(Frm_Parametrage&)> ici;    // ce que celui-ci tape
        QList<RéponseMessage> réponses;
        QStringList questions;
        std::map<QString, QString> types;             // « LocauxListe.txt » ensuite
        std::map<int, QString> valeurs;               // « ParamétrageDépers.txt » ensuite
        bool rienÉcritIci = false;
    };
    const auto type = [](const char* nom, const char* température) {
        return [=](Frm_Parametrage& p) { TapeLeType(p, QString::fromUtf8(nom), QString::fromUtf8(température)); };
    };
    const auto valeur = [](int ligne, const char* texte) {
        return [=](Frm_Parametrage& p) { TapeLaValeur(p, ligne, QString::fromUtf8(texte)); };
    };
    const auto renomme = [](const char* nom, const char* nouveau) {
        return [=](Frm_Parametrage& p) { RenommeLeType(p, QString::fromUtf8(nom), QString::fromUtf8(nouveau)); };
    };
    const QString tempéBureau = QStringLiteral(
        "Le type de local « Bureau » a été modifié aussi par un autre programme pendant qu'il était modifié ici : sa "
        "température vaut « 19 » pour l'autre programme et « 22 » ici.\n\nGarder « 22 », ce qui a été tapé ici ? "
        "(Non garde « 19 ».)");
    const Cas cas[] = {
        {"chacun ajoute un type de local",
         {{"TYPE", "Atelier"}, {"TEMPERATURE", "15"}}, type("Garage", "10"), {}, {},
         {{"Garage", "10"}, {"Atelier", "15"}, {"Bureau", "20"}}, {{1, "20"}}},
        {"la même valeur par défaut, « Oui » : celle tapée ici",
         {{"LIGNE", "1"}, {"VALEUR", "19"}}, valeur(1, "21"), {RéponseMessage::Oui},
         {QuestionValeur(Température, "19", "21")}, {}, {{1, "21"}, {10, "5.00"}}},
        {"la même valeur par défaut, « Non » : celle de l'autre programme",
         {{"LIGNE", "1"}, {"VALEUR", "19"}}, valeur(1, "21"), {RéponseMessage::Non},
         {QuestionValeur(Température, "19", "21")}, {}, {{1, "19"}, {10, "5.00"}}},
        {"le même type de local, « Oui »",
         {{"TYPE", "Bureau"}, {"TEMPERATURE", "19"}}, type("Bureau", "22"), {RéponseMessage::Oui}, {tempéBureau},
         {{"Bureau", "22"}, {"Séjour", "20"}}, {}},
        {"deux valeurs par défaut différentes : chacune la sienne, sans question",
         {{"LIGNE", "10"}, {"VALEUR", "10"}}, valeur(1, "21"), {}, {}, {}, {{1, "21"}, {10, "10.00"}}},
        // Un renommage est le même type sous un autre nom : un seul type reste, avec ce que chacun
        // a changé, et celui dont le type a été renommé ailleurs l'apprend. (Il lisait que le type
        // avait été supprimé, et « Oui » gardait « Dressing » 20 °C et « Dressing bis » 18 °C.)
        {"renommé ailleurs, sa température changée ici : un seul type, renommé, à 20 °C",
         {{"RENOMME", "Dressing"}, {"NOUVEAU", "Dressing bis"}}, type("Dressing", "20"), {},
         {QStringLiteral("Le type de local « Dressing » a été renommé « Dressing bis » par un autre programme pendant "
                         "qu'il était modifié ici : ce qui a été changé ici lui est porté sous ce nom.")},
         {{"Dressing bis", "20"}, {"Dressing", "(absent)"}}, {}},
        {"renommé ici, sa température changée ailleurs : un seul type, renommé, à 20 °C, sans question",
         {{"TYPE", "Dressing"}, {"TEMPERATURE", "20"}}, renomme("Dressing", "Dressing bis"), {}, {},
         {{"Dressing bis", "20"}, {"Dressing", "(absent)"}}, {}},
        {"rien de changé ici : rien d'écrit",
         {{"TYPE", "Atelier"}, {"TEMPERATURE", "15"}, {"LIGNE", "10"}, {"VALEUR", "10"}}, {}, {}, {},
         {{"Atelier", "15"}}, {{1, "20"}, {10, "10.00"}}, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        FenêtreCanevasEssai f;
        MèneDialogues dialogues;
        QTemporaryDir échange;
        QMap<QString, QString> variables = c.autre;
        variables.insert(QStringLiteral("ATTENDS"), QStringLiteral("oui"));
        const auto autre =
            LAutreProgramme(QStringLiteral("ChangeLeParamétrage"), f, échange, variables, QStringLiteral("prêt"));

        QByteArray valeursDeLAutre, locauxDeLAutre;
        for (RéponseMessage r : c.réponses)
            f.messages.prévoit(r);
        OuvreLeParamétrage(f, dialogues, [&](Frm_Parametrage& p) {
            if (c.ici)
                c.ici(p);
            // L'autre programme valide pendant que cette fenêtre est ouverte.
            autre->signale(QStringLiteral("continue"));
            ASSERT_TRUE(autre->attends(QStringLiteral("validé")));
            valeursDeLAutre = f.dossier.lit(FichiersRéglages::ParamétrageDépers);
            locauxDeLAutre = f.dossier.lit(FichiersRéglages::LocauxListe);
            QTest::mouseClick(p.boutonValider(), Qt::LeftButton);
        });
        autre->attendsLaFin();
        EXPECT_TRUE(autre->lit(QStringLiteral("validé"))[QStringLiteral("messages")].toString().isEmpty());

        QStringList questions;
        for (const MessageMontré& m : f.messages.montrés()) {
            questions << m.texte;
            // Une question ; un renommage se dit seulement.
            EXPECT_EQ(m.boutons,
                      m.icône == IcôneMessage::Information ? BoutonsMessage::Ok : BoutonsMessage::OuiNon);
        }
        EXPECT_EQ(questions, c.questions);
        const Grille& locaux = f.étude.paramétrage.FeuilleLocaux;
        for (const auto& [nom, température] : c.types) {
            EXPECT_EQ(TempératureDansLeFichier(nom), température) << nom.toStdString();
            // Ce que le fichier tient, ce programme le tient aussi.
            const int l = LigneDuType(locaux, nom);
            EXPECT_EQ(l > 0 ? locaux.texte(l, 1) : QStringLiteral("(absent)"), température) << nom.toStdString();
        }
        for (const auto& [ligne, texte] : c.valeurs) {
            EXPECT_EQ(ValeurDansLeFichier(ligne), texte) << ligne;
            EXPECT_EQ(f.étude.paramétrage.FeuilleValeursParDéfaut.texte(ligne, 1), texte) << ligne;
        }
        if (c.rienÉcritIci) {
            EXPECT_TRUE(f.dossier.lit(FichiersRéglages::ParamétrageDépers) == valeursDeLAutre);
            EXPECT_TRUE(f.dossier.lit(FichiersRéglages::LocauxListe) == locauxDeLAutre);
        }
        EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'|').toStdString();
    }
}

TEST(ParamétrageDeuxProgrammes, LaFenêtreMontreCeQueLeParamétrageGénéralTient)
{
    QApplication::setQuitOnLastWindowClosed(false);
    struct Cas {
        const char* quoi;
        QByteArray dessin;      // ouvert au démarrage ; vide : un dessin neuf
        QString pontsMontrés;   // les ponts thermiques que « Paramétrage » montre ensuite
    };
    const Cas cas[] = {
        {"un dessin neuf : le paramétrage général, changé par l'autre", {}, QStringLiteral("10.00")},
        {"la maison de Grenoble ouverte : ses ponts thermiques restent les siens", MaisonDeGrenoble::Maison().dessin,
         QStringLiteral("5.00")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        FenêtreCanevasEssai f(MaisonDeGrenoble::ÉcritLaFiche, c.dessin);
        MèneDialogues dialogues;
        const bool modifié = f.fenêtre.logique().dessinModifié();
        // Ce programme a lu le paramétrage général (Bureau 20 °C, ponts thermiques 5 %) à son
        // démarrage ; l'autre le change et finit.
        QTemporaryDir échange;
        const auto autre = LAutreProgramme(
            QStringLiteral("ChangeLeParamétrage"), f, échange,
            {{"TYPE", "Bureau"}, {"TEMPERATURE", "19"}, {"LIGNE", "10"}, {"VALEUR", "10"}}, QStringLiteral("validé"));
        autre->attendsLaFin();
        const QByteArray valeurs = f.dossier.lit(FichiersRéglages::ParamétrageDépers);
        const QByteArray locaux = f.dossier.lit(FichiersRéglages::LocauxListe);
        ASSERT_EQ(ValeurDansLeFichier(10), QStringLiteral("10.00"));

        QString bureau, ponts, pontsDeLÉtude;
        OuvreLeParamétrage(f, dialogues, [&](Frm_Parametrage& p) {
            const Grille& g = *p.grilleLocaux()->grille();
            bureau = LigneDuType(g, QStringLiteral("Bureau")) > 0 ? g.texte(LigneDuType(g, QStringLiteral("Bureau")), 1)
                                                                  : QStringLiteral("(absent)");
            ponts = p.grilleDéfauts()->grille()->texte(10, 1);
            pontsDeLÉtude = f.étude.paramétrage.défauts.DéfautPourcentagePonts;
            QTest::mouseClick(p.boutonValider(), Qt::LeftButton);
        });
        EXPECT_EQ(bureau, QStringLiteral("19"));
        EXPECT_EQ(ponts, c.pontsMontrés);
        EXPECT_EQ(pontsDeLÉtude, c.pontsMontrés);
        // Rien de changé ici : rien d'écrit, et le dessin n'a pas changé pour autant.
        EXPECT_TRUE(f.dossier.lit(FichiersRéglages::ParamétrageDépers) == valeurs);
        EXPECT_TRUE(f.dossier.lit(FichiersRéglages::LocauxListe) == locaux);
        EXPECT_EQ(f.fenêtre.logique().dessinModifié(), modifié);
        EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
    }
}

// « LocauxListe.txt » ôté par un autre programme (ici « rm », un vrai processus) pendant que
// « Paramétrage » est ouvert : un type changé puis « Valider » refait le fichier entier, l'en-tête
// en tête et chaque type de la liste, sans question ; il se relit entier. Rien de changé :
// rien n'est écrit, et la liste de la fenêtre, rouverte, reste entière.
TEST(ParamétrageDeuxProgrammes, LaListeDesLocauxÔtéeParUnAutreSeRefaitEntière)
{
    QApplication::setQuitOnLastWindowClosed(false);
    struct Cas {
        const char* quoi;
        QString typeChangé; // le type dont la température est tapée ; vide : rien de changé
        bool absentEnsuite;
    };
    const Cas cas[] = {
        {"« Salle de bains » à 24 °C : le fichier refait entier", QStringLiteral("Salle de bains"), false},
        {"rien de changé : rien d'écrit", {}, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        FenêtreCanevasEssai f;
        MèneDialogues dialogues;
        const QString chemin = f.dossier.chemin(FichiersRéglages::LocauxListe);
        QStringList types; // les types de la liste, dans l'ordre de la fenêtre
        OuvreLeParamétrage(f, dialogues, [&](Frm_Parametrage& p) {
            if (!c.typeChangé.isEmpty())
                TapeLeType(p, c.typeChangé, QStringLiteral("24"));
            ASSERT_EQ(QProcess::execute(QStringLiteral("rm"), {chemin}), 0);
            ASSERT_FALSE(QFileInfo::exists(chemin));
            QTest::mouseClick(p.boutonValider(), Qt::LeftButton);
        });
        EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
        const Grille& locaux = f.étude.paramétrage.FeuilleLocaux;
        for (int l = 1; l < locaux.lignes(); ++l)
            if (!locaux.texte(l, 0).isEmpty())
                types << locaux.texte(l, 0) + u'=' + locaux.texte(l, 1);
        EXPECT_EQ(types.size(), 14) << types.join(u'|').toStdString();
        if (!c.typeChangé.isEmpty()) {
            EXPECT_TRUE(types.contains(c.typeChangé + QStringLiteral("=24")));
        }
        if (c.absentEnsuite) {
            EXPECT_FALSE(QFileInfo::exists(chemin));
            // Rouverte, la fenêtre montre toujours chaque type.
            int lignes = 0;
            OuvreLeParamétrage(f, dialogues, [&](Frm_Parametrage& p) {
                lignes = p.grilleLocaux()->grille()->lignes();
                QTest::mouseClick(p.boutonValider(), Qt::LeftButton);
            });
            EXPECT_EQ(lignes, 1 + 14 + 1);
            EXPECT_FALSE(QFileInfo::exists(chemin));
            continue;
        }
        // Le fichier relu : l'en-tête d'abord, puis chaque type de la fenêtre.
        const QStringList textes = LitTextesFichier(FichiersRéglages::LocauxListe).value_or(QStringList());
        ASSERT_EQ(textes.size(), 2 + 2 * types.size());
        EXPECT_EQ(textes.mid(0, 2), QStringList({"Désignation", "°C"}));
        QStringList relus;
        for (qsizetype i = 2; i + 1 < textes.size(); i += 2)
            relus << textes[i] + u'=' + textes[i + 1];
        relus.sort();
        QStringList attendus = types;
        attendus.sort();
        EXPECT_EQ(relus, attendus);
    }
}

TEST(ParamétrageDeuxProgrammes, DisquePleinLaFermeturePorteLaValeurSurCeQueLAutreAÉcrit)
{
    QApplication::setQuitOnLastWindowClosed(false);
    const QString sauvegarder = QStringLiteral("Sauvegarder le dessin et les pertes de chaleur calculées.");
    struct Cas {
        const char* quoi;
        QMap<QString, QString> autre;
        QStringList questions; // à la fermeture, après celle du dessin
        QString température, ponts;
    };
    const Cas cas[] = {
        {"l'autre change les ponts thermiques", {{"LIGNE", "10"}, {"VALEUR", "10"}}, {}, "21", "10.00"},
        {"l'autre change aussi la température : « Non », la sienne", {{"LIGNE", "1"}, {"VALEUR", "19"}},
         {QuestionValeur(Température, "19", "21")}, "19", "5.00"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        FenêtreCanevasEssai f;
        MèneDialogues dialogues;
        // L'autre programme, lancé avant que le disque ne se remplisse, attend pour valider.
        QTemporaryDir échange;
        QMap<QString, QString> variables = c.autre;
        variables.insert(QStringLiteral("ATTENDS"), QStringLiteral("oui"));
        const auto autre =
            LAutreProgramme(QStringLiteral("ChangeLeParamétrage"), f, échange, variables, QStringLiteral("prêt"));
        const QByteArray avant = f.dossier.lit(FichiersRéglages::ParamétrageDépers);
        {
            DisquePlein plein(0);
            OuvreLeParamétrage(f, dialogues, [](Frm_Parametrage& p) {
                TapeLaValeur(p, 1, QStringLiteral("21"));
                QTest::mouseClick(p.boutonValider(), Qt::LeftButton);
            });
        }
        ASSERT_EQ(f.messages.montrés().size(), 1);
        EXPECT_TRUE(f.messages.montrés()[0].texte.contains(
            QStringLiteral("au prochain « Valider » du paramétrage ou à la fermeture du programme")));
        EXPECT_TRUE(f.dossier.lit(FichiersRéglages::ParamétrageDépers) == avant);
        autre->signale(QStringLiteral("continue"));
        ASSERT_TRUE(autre->attends(QStringLiteral("validé")));
        autre->attendsLaFin();

        // La case de fermeture : le dessin, « Non » ; la question de la valeur, « Non ».
        f.messages.vide();
        PrévoitLesRéponses(f.messages, {RéponseMessage::Non, RéponseMessage::Non});
        EXPECT_TRUE(f.fenêtre.close());
        QApplication::processEvents();
        EXPECT_EQ(f.messages.textes(), QStringList{sauvegarder} + c.questions);
        EXPECT_EQ(ValeurDansLeFichier(1), c.température);
        EXPECT_EQ(ValeurDansLeFichier(10), c.ponts);
    }
}

TEST(DernierSiteDeuxProgrammes, SeulLeSiteChoisiEstÉcrit)
{
    QApplication::setQuitOnLastWindowClosed(false);
    const QString bruz = QStringLiteral("Bruz (Ille-et-Vilaine), 43 m, -4 °C");
    const QString rennes = QStringLiteral("Rennes (Ille-et-Vilaine), 30 m, -4 °C");
    const QString question =
        QStringLiteral("Le dernier site, que reprend le prochain démarrage du programme, a été modifié aussi par un "
                       "autre programme pendant qu'il était modifié ici : il vaut « %1 » pour l'autre programme et "
                       "« %2 » ici.\n\nGarder « %2 », ce qui a été tapé ici ? (Non garde « %1 ».)")
            .arg(bruz, rennes);
    struct Cas {
        const char* quoi;
        bool bDémarreAprèsA;         // B lit « Dideveraviva.ini » à son démarrage après que A l'a écrit
        QString choisieIci;          // la commune que B choisit ; vide : il n'ouvre et ne ferme que la fenêtre
        QList<RéponseMessage> réponses;
        QStringList questions;
        QString auDémarrage;         // la commune que le démarrage suivant reprend
    };
    const Cas cas[] = {
        {"B, démarré sur Bruz, ouvre son dessin sans site et ne fait qu'ouvrir et fermer la fenêtre : rien d'écrit",
         true, {}, {}, {}, QStringLiteral("Bruz")},
        {"B, démarré avant, ne fait qu'ouvrir et fermer la fenêtre : rien d'écrit", false, {}, {}, {},
         QStringLiteral("Bruz")},
        {"B a choisi Rennes, « Oui » : Rennes", false, QStringLiteral("Rennes"), {RéponseMessage::Oui}, {question},
         QStringLiteral("Rennes")},
        {"B a choisi Rennes, « Non » : Bruz", false, QStringLiteral("Rennes"), {RéponseMessage::Non}, {question},
         QStringLiteral("Bruz")},
    };
    const QByteArray maisonDeGrenoble = MaisonDeGrenoble::Maison().dessin;
    const QByteArray maisonSansSite = MaisonSansSite();
    const QString dessinDeA = QStringLiteral("Dossiers/Maison de Grenoble.vec");
    const QString dessinDeB = QStringLiteral("Dossiers/Maison sans site.vec");
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        DossierEssai dossier;
        SansAccueil(dossier);
        ÉcritLesFichesBretonnes(dossier);
        MaisonDeGrenoble::ÉcritLaFiche(dossier);
        ASSERT_TRUE(QDir().mkpath(dossier.chemin(QStringLiteral("Dossiers"))));
        dossier.écritOctets(dessinDeA, maisonDeGrenoble);
        dossier.écritOctets(dessinDeB, maisonSansSite);

        // B, sur sa maison sans site ; A, sur la maison de Grenoble, choisit Bruz et ferme sa
        // fenêtre des déperditions.
        std::optional<FenêtreCanevasEssai> b;
        const auto démarreB = [&] { b.emplace(DossierEssai::Partagé{}, dossier.racine(), dossier.chemin(dessinDeB)); };
        if (!c.bDémarreAprèsA)
            démarreB();
        QTemporaryDir échange;
        DeuxProgrammes::Enfant a(QStringLiteral("ChoisitUnSite"), échange.path(),
                 {{QStringLiteral("DOSSIER"), dossier.racine()}, {QStringLiteral("COMMUNE"), QStringLiteral("Bruz")},
                  {QStringLiteral("DESSIN"), dossier.chemin(dessinDeA)}});
        ASSERT_TRUE(a.attends(QStringLiteral("fermé")));
        a.attendsLaFin();
        const QJsonObject vu = a.lit(QStringLiteral("fermé"));
        EXPECT_EQ(vu[QStringLiteral("commune")].toString(), u"Bruz");
        EXPECT_EQ(vu[QStringLiteral("altitude")].toString(), u"43");
        EXPECT_EQ(vu[QStringLiteral("température")].toString(), u"-4");
        EXPECT_TRUE(vu[QStringLiteral("messages")].toString().isEmpty())
            << vu[QStringLiteral("messages")].toString().toStdString();
        const QByteArray deA = dossier.lit(FichiersRéglages::Dideveraviva);
        ASSERT_EQ(CommuneAuDémarrage(), QStringLiteral("Bruz"));
        if (c.bDémarreAprèsA)
            démarreB();
        FenêtreCanevasEssai& f = *b;
        ASSERT_EQ(f.étude.plan.nombreObjets(), 7);
        ASSERT_FALSE(f.étude.déperditions.siteChoisi());

        f.messages.vide();
        for (RéponseMessage r : c.réponses)
            f.messages.prévoit(r);
        MèneDialogues dialogues;
        const QJsonObject vuIci = OuvreEtFermeLesPertes(f, dialogues, c.choisieIci);
        EXPECT_EQ(vuIci[QStringLiteral("commune")].toString(), c.choisieIci);
        EXPECT_EQ(f.messages.textes(), c.questions);
        EXPECT_EQ(CommuneAuDémarrage(), c.auDémarrage);
        // Les lignes du site restent celles de A octet pour octet ; le compteur des démarrages est
        // celui que B a avancé à son démarrage (le même que A quand les deux ont lu le même).
        const QByteArray aprèsB = dossier.lit(FichiersRéglages::Dideveraviva);
        if (c.auDémarrage == u"Bruz") {
            EXPECT_TRUE(LignesDuSite(aprèsB) == LignesDuSite(deA));
        }
        EXPECT_EQ(aprèsB.split('\n').value(50).trimmed().toInt(), f.étude.plan.communs.CompteurDémarrages);
        // Le site de l'étude de B reste le sien, quelle que soit la réponse.
        EXPECT_EQ(f.étude.déperditions.commune().trimmed(), c.choisieIci);
        EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'|').toStdString();
    }
}

} // namespace essai_reglages_deux_programmes
