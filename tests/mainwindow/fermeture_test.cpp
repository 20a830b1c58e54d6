#include "doublures.h"
#include "dossier_essai.h"

#include "mainwindow/etude.h"
#include "core/messages.h"
#include "mainwindow/fenetre_principale.h"
#include "core/parametrage.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <optional>

namespace essai_fermeture {

namespace {

const QString Question = QStringLiteral("Sauvegarder le dessin et les pertes de chaleur calculées.");

struct Programme : ProgrammeEssai {
    Programme()
    {
        fenêtre.démarre(QString());
        messages.vide();
    }
    // Un mur de plus : le dessin change.
    void dessine() { DessineUnMur(étude.plan); }
    // La question posée, avec ses boutons, son icône et son titre.
    bool questionPosée() const
    {
        for (const MessageMontré& m : messages.montrés())
            if (m.texte == Question) {
                EXPECT_EQ(m.boutons, BoutonsMessage::OuiNonAnnuler);
                EXPECT_EQ(m.icône, IcôneMessage::Aucune);
                EXPECT_EQ(m.titre, QStringLiteral("Vestrane"));
                return true;
            }
        return false;
    }
};

struct Réponse {
    const char* nom;
    RéponseMessage réponse;
    std::optional<IssueEnregistrement> issue; // après « Oui »
};

const QList<Réponse>& réponses()
{
    static const QList<Réponse> r = {
        {"Annuler", RéponseMessage::Annuler, std::nullopt},
        {"Non", RéponseMessage::Non, std::nullopt},
        {"Oui, enregistré", RéponseMessage::Oui, IssueEnregistrement::Enregistré},
        {"Oui, boîte abandonnée", RéponseMessage::Oui, IssueEnregistrement::Annulé},
        {"Oui, échec", RéponseMessage::Oui, IssueEnregistrement::Échec},
        {"Oui, dessin vide", RéponseMessage::Oui, IssueEnregistrement::DessinVide},
    };
    return r;
}

// Le programme continue-t-il (faux : il reste ouvert, rien n'est perdu) ?
bool continue_(const Réponse& r)
{
    return r.réponse == RéponseMessage::Non
        || (r.issue && (*r.issue == IssueEnregistrement::Enregistré || *r.issue == IssueEnregistrement::DessinVide));
}

TEST(Fermeture, DemandeDeFermeture)
{
    DossierEssai dossier;
    // Dessin inchangé (neuf, ou la vue seule changée) : ni question ni enregistrement ; les
    // dialogues se ferment. Le paramétrage général, que personne n'a changé, n'est pas
    // écrit : ôté pendant la séance, son fichier le reste.
    {
        Programme p;
        dossier.retire(QStringLiteral("ParamétrageDépers.txt"));
        p.étude.plan.vue.fixeZoom(12);
        EXPECT_TRUE(p.fenêtre.Form_QueryUnload());
        EXPECT_TRUE(p.messages.montrés().isEmpty());
        EXPECT_EQ(p.fichier.enregistrements, 0);
        EXPECT_EQ(p.annexes.fermetures, QStringList({"avant", "parois"}));
        EXPECT_FALSE(QFileInfo::exists(dossier.chemin(QStringLiteral("ParamétrageDépers.txt"))));
    }
    // Dessin modifié : la question d'abord.
    for (const Réponse& r : réponses()) {
        SCOPED_TRACE(r.nom);
        Programme p;
        p.dessine();
        dossier.retire(QStringLiteral("ParamétrageDépers.txt"));
        p.messages.prévoit(r.réponse);
        if (r.issue)
            p.fichier.issueEnregistrement = *r.issue;
        const bool fin = p.fenêtre.Form_QueryUnload();
        EXPECT_TRUE(p.questionPosée());
        EXPECT_EQ(fin, continue_(r));
        EXPECT_EQ(p.fichier.enregistrements, r.issue ? 1 : 0);
        // À la fin, les dialogues se ferment dans l'ordre ; sinon rien n'est touché. Le
        // paramétrage général n'est écrit dans aucun cas.
        EXPECT_EQ(p.annexes.fermetures, fin ? QStringList({"avant", "parois"}) : QStringList());
        EXPECT_FALSE(QFileInfo::exists(dossier.chemin(QStringLiteral("ParamétrageDépers.txt"))));
        EXPECT_EQ(p.fichier.sauvegardesAutomatiques, 0);
    }
}

TEST(Fermeture, ParamétrageChangéPasEncoreÉcrit)
{
    // Un « Valider » dont l'écriture échoue (le fichier ne peut pas être remplacé) : la
    // personne en est avertie, et le changement attend. La fin du programme l'écrit, lui
    // seul, sur ce que le fichier tient alors ; les valeurs de l'étude qu'elle n'a pas
    // changées n'y vont pas.
    DossierEssai dossier;
    const QByteArray livré = dossier.lit(QStringLiteral("ParamétrageDépers.txt"));
    Programme p;
    Paramétrage& réglages = p.étude.paramétrage;
    // Les valeurs d'un dessin ouvert, puis la fenêtre ouverte sur elles.
    réglages.FeuilleValeursParDéfaut.fixeTexte(1, 1, QStringLiteral("19"));
    réglages.FeuilleValeursParDéfaut.fixeTexte(7, 1, QStringLiteral("60"));
    const Paramétrage àLOuverture = réglages;
    réglages.FeuilleValeursParDéfaut.fixeTexte(2, 1, QStringLiteral("0.15"));
    dossier.retire(QStringLiteral("ParamétrageDépers.txt"));
    ASSERT_TRUE(QDir().mkdir(dossier.chemin(QStringLiteral("ParamétrageDépers.txt"))));
    p.fenêtre.ValideParamétrage(àLOuverture);
    ASSERT_EQ(p.messages.montrés().size(), 1);
    EXPECT_TRUE(p.messages.montrés()[0].texte.startsWith(
        QStringLiteral("Le fichier « ParamétrageDépers.txt » n'a pas pu être enregistré.")));
    p.messages.vide();

    ASSERT_TRUE(QDir().rmdir(dossier.chemin(QStringLiteral("ParamétrageDépers.txt"))));
    dossier.écritOctets(QStringLiteral("ParamétrageDépers.txt"), livré);
    // Le paramétrage de l'étude a changé : la question d'enregistrer le dessin, « Non ».
    p.messages.prévoit(RéponseMessage::Non);
    EXPECT_TRUE(p.fenêtre.Form_QueryUnload());
    EXPECT_EQ(p.messages.textes(), QStringList{Question});
    QByteArray attendu = livré;
    attendu.replace("\"0.20\"", "\"0.15\"");
    ASSERT_NE(attendu, livré);
    EXPECT_EQ(dossier.lit(QStringLiteral("ParamétrageDépers.txt")).toStdString(), attendu.toStdString());

    // Écrit, le changement n'attend plus : une autre fin n'écrit rien.
    dossier.écritOctets(QStringLiteral("ParamétrageDépers.txt"), livré);
    p.messages.prévoit(RéponseMessage::Non);
    EXPECT_TRUE(p.fenêtre.Form_QueryUnload());
    EXPECT_EQ(dossier.lit(QStringLiteral("ParamétrageDépers.txt")), livré);
}

TEST(Fermeture, Quitter)
{
    DossierEssai dossier;
    // « Quitter » finit comme la fermeture de la fenêtre (les dialogues fermés, ce que le
    // paramétrage attend d'écrire écrit), la sauvegarde automatique en plus. Dessin
    // inchangé : ni question ni enregistrement ; les fichiers de réglages et du dernier site
    // restent tels quels.
    {
        Programme p;
        const QByteArray site = dossier.lit(QStringLiteral("Dideveraviva.ini"));
        const QByteArray défauts = dossier.lit(QStringLiteral("ParamétrageDépers.txt"));
        p.étude.plan.vue.fixeZoom(12); // la vue ne change pas le dessin
        EXPECT_TRUE(p.fenêtre.Command5_Click());
        EXPECT_TRUE(p.messages.montrés().isEmpty());
        EXPECT_EQ(p.fichier.sauvegardesAutomatiques, 1);
        EXPECT_EQ(p.annexes.fermetures, QStringList({"avant", "parois"}));
        EXPECT_EQ(dossier.lit(QStringLiteral("Dideveraviva.ini")), site);
        EXPECT_EQ(dossier.lit(QStringLiteral("ParamétrageDépers.txt")), défauts);
    }
    // Dessin modifié : la question d'abord.
    for (const Réponse& r : réponses()) {
        SCOPED_TRACE(r.nom);
        Programme p;
        p.dessine();
        p.messages.prévoit(r.réponse);
        if (r.issue)
            p.fichier.issueEnregistrement = *r.issue;
        const bool fin = p.fenêtre.Command5_Click();
        EXPECT_TRUE(p.questionPosée());
        EXPECT_EQ(fin, continue_(r));
        EXPECT_EQ(p.fichier.sauvegardesAutomatiques, fin ? 1 : 0);
        EXPECT_EQ(p.annexes.fermetures, fin ? QStringList({"avant", "parois"}) : QStringList());
    }
}

TEST(Fermeture, NouveauDessin)
{
    DossierEssai dossier;
    for (const Réponse& r : réponses()) {
        SCOPED_TRACE(r.nom);
        Programme p;
        p.dessine();
        p.dessine();
        p.étude.déperditions.FeuilleDéperditions().fixeTexte(4, 5, QStringLiteral("Lyon"));
        p.fenêtre.état.NomFichierCourant = QStringLiteral("/études/Maison.vec");
        p.messages.prévoit(r.réponse);
        if (r.issue)
            p.fichier.issueEnregistrement = *r.issue;
        p.fenêtre.Command2_Click(BoutonFichier::NouveauDessin);
        EXPECT_TRUE(p.questionPosée());
        if (continue_(r)) {
            EXPECT_EQ(p.étude.plan.IndiceObjetEnCours(), 1);
            EXPECT_EQ(p.étude.plan.nombreObjets(), 0);
            EXPECT_EQ(p.fenêtre.état.NomFichierCourant, QStringLiteral("Dessin.vec"));
            EXPECT_EQ(p.étude.déperditions.FeuilleDéperditions().texte(4, 5), QStringLiteral(" "));
            EXPECT_EQ(p.étude.déperditions.parois.typesParoi.entrées,
                      QStringList({"Charger la liste de parois du projet - Bouton Bibliothèque générale - ci-dessous."}));
            EXPECT_EQ(p.étude.déperditions.parois.typesParoi.sélection, 0);
            EXPECT_TRUE(p.fenêtre.état.texteAide.startsWith(QStringLiteral("Pour commencer")));
            EXPECT_FALSE(p.fenêtre.dessinModifié());
        } else {
            EXPECT_EQ(p.étude.plan.nombreObjets(), 2);
            EXPECT_EQ(p.étude.déperditions.FeuilleDéperditions().texte(4, 5), QStringLiteral("Lyon"));
            EXPECT_EQ(p.fenêtre.état.NomFichierCourant, QStringLiteral("/études/Maison.vec"));
            EXPECT_TRUE(p.fenêtre.dessinModifié());
        }
    }
    // Dessin inchangé depuis son enregistrement : aucune question.
    Programme p;
    p.dessine();
    p.fenêtre.Command2_Click(BoutonFichier::Enregistrer);
    EXPECT_EQ(p.fichier.enregistrements, 1);
    EXPECT_FALSE(p.fenêtre.dessinModifié());
    p.fenêtre.Command2_Click(BoutonFichier::NouveauDessin);
    EXPECT_FALSE(p.questionPosée());
    EXPECT_EQ(p.étude.plan.nombreObjets(), 0);
}

TEST(Fermeture, ChargerUnDessinDemandeAvant)
{
    DossierEssai dossier;
    Programme p;
    p.dessine();
    p.messages.prévoit(RéponseMessage::Annuler);
    p.fenêtre.Command2_Click(BoutonFichier::ChargerDessin);
    EXPECT_TRUE(p.questionPosée());
    EXPECT_EQ(p.fichier.chargements, 0);

    // Sur « Oui » le dessin est enregistré, puis chargé ; le dessin chargé devient la
    // référence.
    p.messages.vide();
    p.messages.prévoit(RéponseMessage::Oui);
    p.fichier.quandCharge = [&] { p.dessine(); };
    p.fenêtre.Command2_Click(BoutonFichier::ChargerDessin);
    EXPECT_EQ(p.fichier.enregistrements, 1);
    EXPECT_EQ(p.fichier.chargements, 1);
    EXPECT_FALSE(p.fenêtre.dessinModifié());
}

TEST(Fermeture, CeQuiCompteCommeModification)
{
    DossierEssai dossier;
    struct Cas {
        const char* quoi;
        std::function<void(Etude&)> change;
        bool modifié;
    };
    const QList<Cas> cas = {
        {"zoom et défilement", [](Etude& e) { e.plan.vue.fixeZoom(9); e.plan.vue.DéfilementH = 100; }, false},
        {"patron en construction",
         [](Etude& e) { e.plan.ObjetType[e.plan.IndiceObjetEnCours()] = QStringLiteral("Cloison"); }, false},
        {"lignes de perte recalculées", [](Etude& e) { e.déperditions.FeuilleDéperditions().fixeTexte(17, 0, "Mur"); }, false},
        {"site", [](Etude& e) { e.déperditions.FeuilleDéperditions().fixeTexte(5, 7, QStringLiteral("250")); }, true},
        {"distance d'installation", [](Etude& e) { e.paramétrage.distances[0] = QStringLiteral("0.25"); }, true},
        {"matière des tubes", [](Etude& e) { e.paramétrage.matièreTube = 2; }, true},
        {"valeur par défaut", [](Etude& e) { e.paramétrage.FeuilleValeursParDéfaut.fixeTexte(1, 1, "19"); }, true},
        {"format de la bibliothèque du projet",
         [](Etude& e) { e.déperditions.FeuilleParoisProjet().format(0, 0).gras = true; }, true},
        {"masque lointain", [](Etude& e) { e.solaire.FeuilleMasquesLointains.fixeTexte(3, 1, QStringLiteral("12")); }, true},
        {"orientation", [](Etude& e) { e.solaire.orientation = 450; }, true},
        {"image de fond", [](Etude& e) { e.plan.CheminImageFond = QStringLiteral("plan.bmp"); }, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Programme p;
        c.change(p.étude);
        EXPECT_EQ(p.fenêtre.dessinModifié(), c.modifié);
    }
}

TEST(Fermeture, SauvegardeAutomatiqueParLaMinuterie)
{
    DossierEssai dossier;
    Programme p;
    qint64 horloge = 1000;
    p.fenêtre.fixeHorloge([&] { return horloge; });
    p.fenêtre.Command2_Click(BoutonFichier::NouveauDessin); // l'heure de la dernière sauvegarde est prise au démarrage
    ASSERT_EQ(p.fenêtre.état.HeureDernièreSauvegarde, 1000);
    struct Tic {
        qint64 à;
        int sauvegardes;
    };
    for (const Tic& t : {Tic{1100, 0}, Tic{61000, 0}, Tic{61001, 1}, Tic{121001, 1}, Tic{121002, 2}}) {
        horloge = t.à;
        p.fenêtre.Timer1_Timer();
        EXPECT_EQ(p.fichier.sauvegardesAutomatiques, t.sauvegardes) << t.à;
    }
}

} // namespace

} // namespace essai_fermeture
