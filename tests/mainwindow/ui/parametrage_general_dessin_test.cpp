// Le paramétrage général et celui d'un dessin ouvert, dans la vraie fenêtre principale : les
// valeurs par défaut que le dessin apporte sont celles de son étude, montrées par
// « Paramétrage » ; « ParamétrageDépers.txt » et « LocauxListe.txt », les réglages de la
// personne pour toutes ses études, ne reçoivent que ce qu'elle a changé dans la fenêtre.
//
// L'étude de la maison de Grenoble, tracée comme on la trace, est ouverte, ses valeurs par
// défaut tapées dans « Paramétrage » (19 °C, pas de 0.15 m, Tau 0.90 et 0.80, 60 % de
// récupération, étanchéité « Bonne »), puis enregistrée : « Maison Dupont.vec ». Sur un
// programme dont le paramétrage général est 20 / 0.20 / 1.00 / 0.00 / 1.00 / 1.00 / 75 /
// « Très bonne » / 2.50 / 5.00 / 28, « Charger un dessin » l'ouvre, puis :
// - « Paramétrage » montre les valeurs du dessin ; « Valider » sans rien changer laisse les
//   deux fichiers octet pour octet ;
// - une valeur tapée (21 °C), ou l'étanchéité cliquée puis la case de fermeture et « Oui » :
//   cette ligne seule change dans « ParamétrageDépers.txt », les autres gardent les valeurs
//   générales, pas celles du dessin ; le dessin neuf qui suit montre ces valeurs générales ;
// - le programme fermé sans ouvrir « Paramétrage » n'écrit rien des réglages.

#include "maison_grenoble_essai.h"
#include "mene_dialogues.h"
#include "parametrage_essai.h"

#include "core/ui/vue_grille.h"
#include "mainwindow/commandes_fichier.h"
#include "mainwindow/fichiers_reglages.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace essai_parametrage_general_dessin {

namespace {

const QString Question = QStringLiteral("Sauvegarder le dessin et les pertes de chaleur calculées.");

// Les onze valeurs d'un « ParamétrageDépers.txt », telles que le programme les écrit.
QByteArray Octets(const QStringList& valeurs)
{
    QByteArray o;
    for (const QString& v : valeurs)
        o += '"' + v.toLatin1() + "\"\r\n";
    return o;
}

// Le paramétrage général de la personne.
const QStringList Généraux = {"20", "0.20", "1.00", "0.00", "1.00", "1.00", "75", "3", "2.50", "5.00", "28"};
// Les valeurs par défaut que montre la fenêtre pour le dessin.
const QStringList DuDessin = {"19", "0.15", "1.00", "0.00", "0.90", "0.80", "60", "Bonne", "2.50", "5.00", "28"};

// Les valeurs par défaut que la fenêtre de paramétrage montre (colonne 1 des lignes 1 à 11).
QStringList Montrées(const Frm_Parametrage& p)
{
    QStringList v;
    for (int l = 1; l <= 11; ++l)
        v << p.grilleDéfauts()->grille()->texte(l, 1);
    return v;
}

// Une valeur tapée dans sa case comme on la tape : un clic, le texte, Entrée.
void TapeDansLaCase(Frm_Parametrage& p, int ligne, const QString& texte)
{
    ClicGrille(p.grilleDéfauts(), ligne, 1);
    ASSERT_TRUE(p.éditeurDéfauts()->isVisible());
    Tape(p.éditeurDéfauts(), texte);
    QTest::keyClick(p.éditeurDéfauts(), Qt::Key_Return);
}

// L'étude de la maison de Grenoble, ses valeurs par défaut tapées dans « Paramétrage », puis
// « Enregistrer » : le contenu de son fichier.
QByteArray FaitLaMaisonDupont()
{
    FenêtreCanevasEssai f([](DossierEssai& d) { MaisonDeGrenoble::ÉcritLaFiche(d); }, MaisonDeGrenoble::Maison().dessin);
    MèneDialogues dialogues;
    OuvreLeParamétrage(f, dialogues, [](Frm_Parametrage& p) {
        for (const auto& [ligne, texte] :
             {std::pair{1, "19"}, {2, "0.15"}, {5, "0.90"}, {6, "0.80"}, {7, "60"}})
            TapeDansLaCase(p, ligne, QString::fromLatin1(texte));
        // L'étanchéité, « Moyenne » : un clic la passe à « Bonne ».
        ClicGrille(p.grilleDéfauts(), 8, 1);
        EXPECT_EQ(Montrées(p), DuDessin);
        QTest::mouseClick(p.boutonValider(), Qt::LeftButton);
    });
    QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::Enregistrer), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'|').toStdString();
    return f.dossier.lit(QStringLiteral("dessin.vec"));
}

// La maison Dupont, faite au premier besoin.
const QByteArray& LaMaisonDupont()
{
    static const QByteArray m = FaitLaMaisonDupont();
    return m;
}

const QString DessinDupont = QStringLiteral("Dossiers/Maison Dupont.vec");

// Le programme de la personne : son paramétrage général, la fiche de Grenoble et l'étude de
// la maison Dupont dans « Dossiers ».
void PrépareLeProgramme(DossierEssai& d)
{
    MaisonDeGrenoble::ÉcritLaFiche(d);
    d.écritOctets(FichiersRéglages::ParamétrageDépers, Octets(Généraux));
    ASSERT_TRUE(QDir().mkpath(d.chemin(QStringLiteral("Dossiers"))));
    d.écritOctets(DessinDupont, LaMaisonDupont());
}

// « Charger un dessin » : l'étude de la maison Dupont.
void ChargeLaMaisonDupont(FenêtreCanevasEssai& f)
{
    f.fichier.dialogues.prévoit(f.dossier.chemin(DessinDupont));
    QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::ChargerDessin), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(f.étude.plan.nombreObjets(), 7);
    EXPECT_EQ(f.étude.paramétrage.défauts.DéfautTempérature, QStringLiteral("19"));
}

struct Cas {
    const char* quoi;
    // Ce que la personne fait dans « Paramétrage » ; rien : elle ne l'ouvre pas.
    std::function<void(Frm_Parametrage&)> geste;
    // Ce que « ParamétrageDépers.txt » tient ensuite, et jusqu'après la fin du programme.
    QStringList généraux;
};

} // namespace

TEST(ParamétrageGénéralEtDessin, LeParamétrageGénéralNeReçoitQueCeQueLaPersonneAChangé)
{
    QApplication::setQuitOnLastWindowClosed(false);
    ASSERT_GT(LaMaisonDupont().size(), 1000);
    const auto avec = [](int ligne, const QString& valeur) {
        QStringList v = Généraux;
        v[ligne - 1] = valeur;
        return v;
    };

    const Cas cas[] = {
        {"« Paramétrage », « Valider » sans rien changer",
         [](Frm_Parametrage& p) { QTest::mouseClick(p.boutonValider(), Qt::LeftButton); }, Généraux},
        {"21 °C tapé, « Valider »",
         [](Frm_Parametrage& p) {
             TapeDansLaCase(p, 1, QStringLiteral("21"));
             QTest::mouseClick(p.boutonValider(), Qt::LeftButton);
         },
         avec(1, QStringLiteral("21"))},
        {"l'étanchéité cliquée deux fois, la case de fermeture, « Oui »",
         [](Frm_Parametrage& p) {
             ClicGrille(p.grilleDéfauts(), 8, 1);
             ClicGrille(p.grilleDéfauts(), 8, 1);
             EXPECT_EQ(p.grilleDéfauts()->grille()->texte(8, 1), QStringLiteral("Médiocre"));
             p.close();
         },
         avec(8, QStringLiteral("0"))},
        {"le programme fermé sans ouvrir « Paramétrage »", {}, Généraux},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        FenêtreCanevasEssai f(PrépareLeProgramme);
        MèneDialogues dialogues;
        const QByteArray locaux = f.dossier.lit(FichiersRéglages::LocauxListe);
        ASSERT_NO_FATAL_FAILURE(ChargeLaMaisonDupont(f));

        if (c.geste) {
            // La fenêtre montre les valeurs du dessin ; le geste de la personne, « Oui » à la
            // question de la case de fermeture.
            f.messages.prévoit(RéponseMessage::Oui);
            QStringList montrées;
            OuvreLeParamétrage(f, dialogues, [&](Frm_Parametrage& p) {
                montrées = Montrées(p);
                c.geste(p);
            });
            EXPECT_EQ(montrées, DuDessin);
            EXPECT_EQ(f.dossier.lit(FichiersRéglages::ParamétrageDépers).toStdString(),
                      Octets(c.généraux).toStdString());
            EXPECT_TRUE(f.dossier.lit(FichiersRéglages::LocauxListe) == locaux);
        }

        // Le programme fermé (sans enregistrer le dessin, s'il le demande) : rien de plus.
        f.messages.vide();
        f.messages.prévoit(RéponseMessage::Non);
        EXPECT_TRUE(f.fenêtre.close());
        QApplication::processEvents();
        EXPECT_FALSE(f.fenêtre.isVisible());
        QStringList montrés = f.messages.textes();
        montrés.removeAll(Question);
        EXPECT_TRUE(montrés.isEmpty()) << montrés.join(u'\n').toStdString();
        EXPECT_EQ(f.dossier.lit(FichiersRéglages::ParamétrageDépers).toStdString(), Octets(c.généraux).toStdString());
        EXPECT_TRUE(f.dossier.lit(FichiersRéglages::LocauxListe) == locaux);
        EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'|').toStdString();
    }
}

TEST(ParamétrageGénéralEtDessin, UnDessinNeufPrendLeParamétrageGénéral)
{
    // Après l'étude ouverte et 21 °C tapé dans son paramétrage, « Nouveau dessin » : la
    // fenêtre montre le paramétrage général, cette valeur comprise, et aucune autre valeur
    // du dessin d'avant.
    FenêtreCanevasEssai f(PrépareLeProgramme);
    MèneDialogues dialogues;
    ASSERT_NO_FATAL_FAILURE(ChargeLaMaisonDupont(f));
    OuvreLeParamétrage(f, dialogues, [](Frm_Parametrage& p) {
        TapeDansLaCase(p, 1, QStringLiteral("21"));
        QTest::mouseClick(p.boutonValider(), Qt::LeftButton);
    });
    f.messages.vide();
    f.messages.prévoit(RéponseMessage::Non);
    QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::NouveauDessin), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(f.étude.plan.nombreObjets(), 0);
    QStringList montrées;
    OuvreLeParamétrage(f, dialogues, [&](Frm_Parametrage& p) {
        montrées = Montrées(p);
        QTest::mouseClick(p.boutonValider(), Qt::LeftButton);
    });
    EXPECT_EQ(montrées, (QStringList{"21", "0.20", "1.00", "0.00", "1.00", "1.00", "75", "Très bonne", "2.50", "5.00",
                                     "28"}));
    EXPECT_EQ(f.étude.paramétrage.défauts.DéfautTempérature, QStringLiteral("21"));
    EXPECT_EQ(f.étude.paramétrage.défauts.DéfautEtanchéité, QStringLiteral("3"));
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'|').toStdString();
}

} // namespace essai_parametrage_general_dessin
