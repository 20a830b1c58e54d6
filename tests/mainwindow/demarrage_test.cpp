#include "doublures.h"
#include "dossier_essai.h"

#include "mainwindow/etude.h"
#include "core/messages.h"
#include "heatloss/feuille_deperditions.h"
#include "mainwindow/compteur_demarrages.h"
#include "mainwindow/dernier_site.h"
#include "mainwindow/fenetre_principale.h"
#include "mainwindow/reglages.h"

#include <gtest/gtest.h>

namespace {

using Programme = ProgrammeEssai;

TEST(Démarrage, SuiteComplète)
{
    DossierEssai dossier;
    Programme p;
    p.fenêtre.démarre(QStringLiteral("\"/études/Maison bleue.vec\""));
    const Etude& e = p.étude;
    const ÉtatFenêtrePrincipale& s = p.fenêtre.état;

    EXPECT_TRUE(p.messages.montrés().isEmpty()) << p.messages.textes().join(u'|').toStdString();
    // Le dessin de la ligne de commande, guillemets ôtés, blancs gardés, ouvert une fois.
    EXPECT_EQ(p.fichier.ouvertures, QStringList({"/études/Maison bleue.vec"}));
    EXPECT_EQ(e.plan.IndiceObjetEnCours(), 1);
    EXPECT_EQ(s.NomFichierCourant, QStringLiteral("Dessin.vec"));
    EXPECT_EQ(s.titre, QStringLiteral("Ombrelis"));
    EXPECT_EQ(e.plan.communs.CouleurInterface, 16247773.0);
    EXPECT_EQ(e.plan.drapeaux.RemplissageEnCours, 0);
    EXPECT_EQ(e.plan.vue.Zoom(), 5.0);
    EXPECT_EQ(e.plan.vue.DéfilementH, 15780);
    EXPECT_EQ(e.plan.vue.DéfilementV, -3000);
    EXPECT_FALSE(s.barresDéfilementVisibles);
    EXPECT_EQ(s.intervalleMinuterie, 100);
    EXPECT_TRUE(s.RadiateurCoché);
    EXPECT_FALSE(s.PlancherChauffantCoché);
    EXPECT_TRUE(s.RadiateurActif && s.PlancherChauffantActif);
    EXPECT_TRUE(s.texteAide.startsWith(QStringLiteral("Pour commencer, tracer la périphérie")));

    // La feuille des déperditions : titre de démarrage, site vide du fichier livré.
    const Grille& f = e.déperditions.FeuilleDéperditions();
    EXPECT_EQ(f.texte(0, 4), QStringLiteral("Estimation des pertes de chaleur."));
    EXPECT_EQ(f.texte(0, 5), QStringLiteral("Estimation des pertes de chaleur d'un local."));
    EXPECT_EQ(f.texte(4, 0), QStringLiteral("Commune :"));
    EXPECT_EQ(f.texte(4, 5), QStringLiteral(" "));

    // Compteur 0 dans le fichier livré : l'accueil s'est montré, le compteur vaut 1.
    EXPECT_EQ(p.annexes.accueils, 1);
    EXPECT_EQ(e.plan.communs.CompteurDémarrages, 1);
    EXPECT_EQ(p.annexes.rosesDesVents, 1);

    // Liste de ventilation avec le pourcentage livré, l'entrée 1 choisie.
    ASSERT_EQ(e.identification.ventilations.nombre(), 17);
    EXPECT_EQ(e.identification.ventilations.texte(), QStringLiteral("Ventilation simple flux : 15 m3/h"));
    EXPECT_EQ(e.identification.ventilations.entrées[6], QStringLiteral("Ventilation double flux (75%) : 15 m3/h"));
    EXPECT_EQ(e.identification.ventilations.entrées[16], QStringLiteral("Ventilation naturelle: Saisie manuelle"));

    // Valeurs par défaut, matières des tubes, distances d'installation.
    EXPECT_EQ(e.paramétrage.défauts.DéfautTempérature, QStringLiteral("20"));
    EXPECT_EQ(e.paramétrage.défauts.DéfautEtanchéité, QStringLiteral("1"));
    EXPECT_EQ(e.paramétrage.FeuilleValeursParDéfaut.texte(8, 1), QStringLiteral("Moyenne"));
    EXPECT_EQ(e.paramétrage.FeuilleValeursParDéfaut.texte(11, 0), QStringLiteral("T surface du sol chauffant (°C) "));
    EXPECT_EQ(e.éditeur.matièresTube.entrées,
              QStringList({"Polyéthylène avec BAO.", "Cuivre nu.", "Cuivre gainé.", "Acier noir."}));
    EXPECT_EQ(e.éditeur.matièresTube.sélection, 0);
    EXPECT_DOUBLE_EQ(e.plan.communs.DistanceParoiExt, 0.30);
    EXPECT_DOUBLE_EQ(e.plan.communs.RayonCourbure, 10.0);

    // Tout est actif sauf les commandes du plancher chauffant, des tubes jumeaux, la
    // gomme, la mise aux dimensions et l'effacement du fond de plan (sans image).
    EXPECT_EQ(BoutonsActifs(s.boutonsBarreActifs), QList<int>({0, 1, 3, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                                  21, 22, 24, 26}));
    EXPECT_EQ(s.boutonsFichierActifs, (std::array<bool, 4>{true, true, true, true}));
}

TEST(Démarrage, NouveauDessinRepriseSansLigneDeCommande)
{
    DossierEssai dossier;
    Programme p;
    p.fenêtre.démarre(QStringLiteral("Maison.vec"));
    ASSERT_EQ(p.fichier.ouvertures.size(), 1);
    const Grille mise = p.étude.déperditions.FeuilleDéperditions();

    p.fenêtre.Command2_Click(BoutonFichier::NouveauDessin);
    // Le dessin de la ligne de commande n'est pas rouvert ; le fichier du dernier site
    // tient toujours 0 (la fenêtre des déperditions n'a pas été fermée) : l'accueil
    // revient.
    EXPECT_EQ(p.fichier.ouvertures.size(), 1);
    EXPECT_EQ(p.annexes.accueils, 2);
    EXPECT_EQ(p.étude.plan.IndiceObjetEnCours(), 1);
    EXPECT_EQ(p.fenêtre.état.NomFichierCourant, QStringLiteral("Dessin.vec"));
    // Deux remises à zéro de suite donnent le même état.
    EXPECT_EQ(p.étude.déperditions.FeuilleDéperditions(), mise);
    EXPECT_EQ(p.étude.plan.vue.DéfilementH, 15780);
    EXPECT_EQ(p.étude.identification.ventilations.nombre(), 17);
    EXPECT_EQ(p.étude.identification.ventilations.sélection, 1);
    EXPECT_TRUE(p.messages.montrés().isEmpty());
}

TEST(Démarrage, CompteurDesDémarrages)
{
    struct Cas {
        qint16 lu;
        bool coché;
        qint16 attendu;
        bool accueil;
    };
    const QList<Cas> cas = {
        {9, false, 0, false},  {0, false, 1, true},   {0, true, CompteurAccueilDésactivé, true},
        {-3, false, -3, false}, {12, false, 13, false}, {1, false, 2, false},
        {32767, false, 0, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.lu);
        int montré = 0;
        const qint16 r = AppliqueCompteurDémarrages(c.lu, [&] {
            ++montré;
            return c.coché;
        });
        EXPECT_EQ(r, c.attendu);
        EXPECT_EQ(montré, c.accueil ? 1 : 0);
    }

    // Le cycle par le fichier : 9 lu, pas d'accueil, 0 écrit à la fermeture de la
    // fenêtre des déperditions ; au démarrage suivant l'accueil se montre, « Ne plus
    // afficher » coché, et aucun démarrage ne le montre plus.
    DossierEssai dossier;
    QStringList lignes;
    for (int i = 0; i < 50; ++i)
        lignes << QStringLiteral("\"x%1\"").arg(i);
    lignes << QStringLiteral("9");
    dossier.écrit(QStringLiteral("Dideveraviva.ini"), lignes);
    int accueils = 0;
    for (int démarrage = 0; démarrage < 4; ++démarrage) {
        Programme p;
        p.annexes.nePlusAfficher = true;
        p.fenêtre.démarre(QString());
        accueils += p.annexes.accueils;
        EXPECT_EQ(p.étude.déperditions.FeuilleDéperditions().texte(2, 0), QStringLiteral("x0"));
        EXPECT_EQ(p.étude.déperditions.FeuilleDéperditions().texte(6, 9), QStringLiteral("x49"));
        p.fenêtre.écritDernierSite();
        EXPECT_EQ(p.étude.plan.communs.CompteurDémarrages, démarrage == 0 ? 0 : CompteurAccueilDésactivé);
    }
    EXPECT_EQ(accueils, 1);
}

TEST(Démarrage, FichiersAbsentsOuIncomplets)
{
    DossierEssai dossier;
    for (const char* nom : {"Couleur.txt", "Dideveraviva.ini", "ParamétrageDépers.txt", "LocauxListe.txt"})
        dossier.retire(QString::fromUtf8(nom));
    Programme p;
    p.fenêtre.démarre(QString());
    // Chaque fichier est nommé une fois, et le démarrage va jusqu'au bout.
    const QString tout = p.messages.textes().join(u'\n');
    for (const char* nom : {"« Couleur.txt »", "« Dideveraviva.ini »", "« ParamétrageDépers.txt »",
                            "« LocauxListe.txt »"})
        EXPECT_EQ(tout.count(QString::fromUtf8(nom)), 1) << nom;
    EXPECT_EQ(p.fenêtre.état.NomFichierCourant, QStringLiteral("Dessin.vec"));
    EXPECT_TRUE(p.fenêtre.état.boutonsBarreActifs[BoutonBarre::MurExtérieur]);
    EXPECT_EQ(p.étude.plan.communs.CouleurInterface, 16247773.0);
    EXPECT_EQ(p.étude.déperditions.FeuilleDéperditions().texte(2, 0), QStringLiteral("Région :"));
    EXPECT_EQ(p.étude.paramétrage.défauts.DéfautTempérature, QString());
    // Sans récupération lue, le calcul la prend nulle, et les entrées du double flux disent 0 %.
    EXPECT_EQ(p.étude.identification.ventilations.entrées[7], QStringLiteral("Ventilation double flux (0%) : 30 m3/h"));

    // Fichier des valeurs par défaut de cinq éléments, septième élément à 80 dans un
    // autre, code d'étanchéité inconnu.
    struct Cas {
        QStringList lignes;
        QString pourcentage;
        bool incomplet;
    };
    const QList<Cas> cas = {
        {{"\"21\"", "\"0.20\"", "\"1.00\"", "\"0.00\"", "\"1.00\""}, "0", true},
        {{"\"21\"", "\"0.20\"", "\"1.00\"", "\"0.00\"", "\"1.00\"", "\"1.00\"", "\"80\"", "\"5\"", "\"2.50\"",
          "\"5.00\"", "\"28\""},
         "80",
         false},
    };
    for (const Cas& c : cas) {
        dossier.écrit(QStringLiteral("ParamétrageDépers.txt"), c.lignes);
        Programme q;
        q.fenêtre.démarre(QString());
        const QStringList textes = q.messages.textes().filter(QStringLiteral("ParamétrageDépers.txt"));
        EXPECT_EQ(textes.size(), c.incomplet ? 1 : 0);
        EXPECT_EQ(q.étude.identification.ventilations.entrées[6],
                  QStringLiteral("Ventilation double flux (%1%) : 15 m3/h").arg(c.pourcentage));
        EXPECT_EQ(q.étude.paramétrage.défauts.DéfautTempérature, QStringLiteral("21"));
        if (!c.incomplet) {
            EXPECT_EQ(q.étude.paramétrage.FeuilleValeursParDéfaut.texte(8, 1), QString());
            EXPECT_EQ(q.étude.paramétrage.défauts.DéfautEtanchéité, QStringLiteral("5"));
        } else {
            EXPECT_EQ(q.étude.paramétrage.FeuilleValeursParDéfaut.texte(11, 1), QString());
            EXPECT_EQ(q.étude.paramétrage.FeuilleValeursParDéfaut.texte(11, 0),
                      QStringLiteral("T surface du sol chauffant (°C) "));
        }
    }
}

TEST(Démarrage, GrilleDesValeursParDéfautAgrandie)
{
    Paramétrage p;
    p.FeuilleValeursParDéfaut.fixeLignes(11);
    ChargeValeursParDéfaut(p, {"20"}, 0);
    EXPECT_EQ(p.FeuilleValeursParDéfaut.lignes(), 12);
    EXPECT_EQ(p.FeuilleValeursParDéfaut.texte(11, 0), QStringLiteral("T surface du sol chauffant (°C) "));
}

TEST(Démarrage, DernierSite)
{
    DossierEssai dossier;
    Etude e;
    ConstruitFeuilleDéperditions(e.déperditions);
    DernierSitePartagé dernierSite;
    EXPECT_EQ(dernierSite.lit(e), LectureDernierSite::Lu);
    // Le fichier livré et celui que la feuille mise en page écrit sont identiques.
    EXPECT_EQ(ContenuDéperditionsIni(e), dossier.lit(QStringLiteral("Dideveraviva.ini")));
    EXPECT_EQ(ContenuDéperditionsIni(e).count("\r\n"), 51);

    // Incomplet : rien ne change. Compteur hors des entiers 16 bits : ramené.
    e.déperditions.FeuilleDéperditions().fixeTexte(4, 5, QStringLiteral("Lyon"));
    dossier.écrit(QStringLiteral("Dideveraviva.ini"), {"\"a\"", "\"b\""});
    EXPECT_EQ(dernierSite.lit(e), LectureDernierSite::Incomplet);
    EXPECT_EQ(e.déperditions.FeuilleDéperditions().texte(4, 5), QStringLiteral("Lyon"));
    QStringList lignes(50, QStringLiteral("\"\""));
    lignes << QStringLiteral("40000");
    dossier.écrit(QStringLiteral("Dideveraviva.ini"), lignes);
    EXPECT_EQ(dernierSite.lit(e), LectureDernierSite::Lu);
    EXPECT_EQ(e.plan.communs.CompteurDémarrages, 32767);
}

} // namespace
