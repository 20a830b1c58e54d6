// Fenêtre des types de plancher sans écran : ouverture, édition de la feuille, clics et
// commandes de l'arbre, validation.

#include "plancher_essai.h"

#include "floorheating/calculs_plancher.h"
#include "floorheating/planchers_ini.h"

#include <gtest/gtest.h>

#include <functional>

namespace essai_calculs_plancher {

using namespace FeuilleCouches;
using namespace essai;

namespace {

// Une fenêtre ouverte et activée sur le dossier d'essai.
struct Fenêtre {
    explicit Fenêtre(const BibliothèqueEssai& d)
        : dossier(d)
    {
        f.ouvre();
        f.active();
    }
    const BibliothèqueEssai& dossier;
    MessagesScriptés messages;
    ListeChoix types;
    CalculsPlancher f{messages, types};

    IdNoeud noeud(const QString& texte) const
    {
        for (const NoeudPlancher& n : f.arbre.noeuds())
            if (n.texte == texte)
                return n.id;
        ADD_FAILURE() << "pas de nœud " << texte.toStdString();
        return 0;
    }
    void clique(const QString& texte) { f.cliqueNoeud(noeud(texte)); }
    QString c(int l, int col) const { return f.feuille.texte(l, col); }
};

} // namespace

TEST(CalculsPlancher, Ouverture)
{
    BibliothèqueEssai d;
    RemplitDossier(d);
    Fenêtre w(d);
    EXPECT_EQ(w.f.aide, TextesPlancher::AideOuverture);
    EXPECT_EQ(w.f.noeudSélectionné, w.f.arbre.racine());
    EXPECT_EQ(w.f.arbre.nombre(), 10);
    EXPECT_EQ(w.f.tableau.texte(1, 2), u"Polyéthylène, 12/16");
    EXPECT_EQ(w.f.recueil.texte(0, 0), u"Matériau"); // la ligne fixe des titres
    EXPECT_EQ(w.f.recueil.texte(1, 0), u"Béton");    // recueil trié
    EXPECT_FALSE(w.f.ajouter.visible);
    EXPECT_FALSE(w.f.supprimer.visible);
    EXPECT_TRUE(w.f.schéma);
    // Feuille vide : aucune émission, rien à signaler.
    EXPECT_EQ(w.f.tableau.texte(3, 2), QString());
    EXPECT_EQ(w.f.texteAide(), TextesPlancher::AideOuverture);
    EXPECT_TRUE(w.messages.montrés().isEmpty());
}

TEST(CalculsPlancher, EditionDeLaFeuille)
{
    BibliothèqueEssai d;
    RemplitDossier(d);
    Fenêtre w(d);
    CalculsPlancher& f = w.f;
    w.clique("Dalle A");

    // Liste des matériaux sur la case du matériau de la ligne 10.
    f.cliqueCellule(GrillePlancher::Couches, 10, 1);
    EXPECT_TRUE(f.liste.visible);
    EXPECT_EQ(f.liste.entrées, (QStringList{"Aucun", "Béton", "Carrelage", "Chape", "Polystyrène"}));
    EXPECT_EQ(f.liste.sélection, 3); // « Chape », le matériau de la case
    EXPECT_FALSE(f.éditeur.visible);

    // « Aucun » vide la couche avec des blancs de longueurs différentes, puis ouvre l'épaisseur.
    f.choisit(0);
    EXPECT_EQ(w.c(10, 1), QString(11, u' '));
    EXPECT_EQ(w.c(10, 2), QString(12, u' '));
    EXPECT_EQ(w.c(10, 3), QString(13, u' '));
    EXPECT_EQ(w.c(10, 4), QString(14, u' '));
    EXPECT_FALSE(f.liste.visible);
    EXPECT_TRUE(f.éditeur.visible);
    EXPECT_TRUE(f.éditeur.ouverture.valeurChoisie);
    EXPECT_EQ(f.feuille.ligneCourante(), 10);
    EXPECT_EQ(f.feuille.colonneCourante(), 2);

    // Un matériau écrit à « 1,3 » dans le recueil arrive « 1.3 » dans la couche.
    f.cliqueCellule(GrillePlancher::Couches, 10, 1);
    f.choisit(2);
    EXPECT_EQ(w.c(10, 1), u"Carrelage");
    EXPECT_EQ(w.c(10, 3), u"1.3");

    // Bas sur l'épaisseur : « 0,05 » devient « 0.050 », puis la liste du matériau suivant s'ouvre.
    f.toucheEditeur(CodeTouche::Bas, QStringLiteral("0,05"));
    EXPECT_EQ(w.c(10, 2), u"0.050");
    EXPECT_EQ(w.c(10, 4), u"0.038");
    EXPECT_EQ(f.feuille.ligneCourante(), 11);
    EXPECT_TRUE(f.liste.visible);

    // Bas sur l'épaisseur de la ligne 8 : l'axe est sauté, la liste s'ouvre sur la ligne 10.
    f.cliqueCellule(GrillePlancher::Couches, 8, 2);
    f.toucheEditeur(CodeTouche::Bas, QStringLiteral("0.06"));
    EXPECT_EQ(w.c(8, 2), u"0.060");
    EXPECT_EQ(f.feuille.ligneCourante(), 10);
    EXPECT_EQ(f.feuille.colonneCourante(), 1);
    EXPECT_TRUE(f.liste.visible);

    // Bas sur la ligne 14 : l'éditeur reste et montre la valeur gardée ; rien tapé donne 0.000.
    f.cliqueCellule(GrillePlancher::Couches, 14, 2);
    f.toucheEditeur(CodeTouche::Bas, QString());
    EXPECT_EQ(w.c(14, 2), u"0.000");
    EXPECT_EQ(f.feuille.ligneCourante(), 14);
    EXPECT_TRUE(f.éditeur.visible);
    EXPECT_EQ(f.éditeur.texte, u"0.000");

    // Entrée met en forme comme Bas : une virgule ne fait plus disparaître la couche.
    f.cliqueCellule(GrillePlancher::Couches, 11, 2);
    f.toucheEditeur(CodeTouche::Entrée, QStringLiteral(" 0,08 "));
    EXPECT_EQ(w.c(11, 2), u"0.080");
    EXPECT_EQ(w.c(11, 4), u"2.286");
    EXPECT_FALSE(f.éditeur.visible);
    EXPECT_FALSE(f.tableau.texte(5, 2).isEmpty());

    // Un texte qui n'est pas une épaisseur est refusé par le message qui nomme le champ ; la
    // case reste, et l'éditeur, ouvert, la montre de nouveau.
    f.cliqueCellule(GrillePlancher::Couches, 11, 2);
    f.toucheEditeur(CodeTouche::Entrée, QStringLiteral("5 cm"));
    EXPECT_EQ(f.éditeur.texte, u"0.080");
    f.toucheEditeur(CodeTouche::Bas, QStringLiteral("-0.02"));
    const QString accepte = QStringLiteral("Le champ accepte une épaisseur de 0 à 1 m, ou rien (la couche ne compte "
                                           "pas) ; la virgule ou le point marque les décimales.");
    EXPECT_EQ(w.messages.textes(),
              QStringList({QStringLiteral("« Epaisseur (m) » : « 5 cm » n'est pas un nombre.\n") + accepte,
                           QStringLiteral("« Epaisseur (m) » : -0.02 m n'est pas une valeur possible.\n") + accepte}));
    ASSERT_EQ(w.messages.montrés().size(), 2);
    EXPECT_EQ(w.messages.montrés().at(0).icône, IcôneMessage::Exclamation);
    EXPECT_EQ(w.messages.montrés().at(0).titre, u"Vestrane");
    EXPECT_EQ(w.c(11, 2), u"0.080");
    EXPECT_TRUE(f.éditeur.visible);
    EXPECT_EQ(f.éditeur.texte, u"0.080");

    // Échap cache l'éditeur sans rien écrire.
    f.toucheEditeur(CodeTouche::Échap, QStringLiteral("9"));
    EXPECT_FALSE(f.éditeur.visible);
    EXPECT_EQ(w.c(11, 2), u"0.080");
}

TEST(CalculsPlancher, ConductiviteTapeeDansLeRecueil)
{
    BibliothèqueEssai d;
    RemplitDossier(d);
    Fenêtre w(d);
    CalculsPlancher& f = w.f;
    w.clique("Dalle A");
    // Le recueil trié, sous sa ligne de titres : Béton, Carrelage, Chape, Polystyrène.
    const int carrelage = 2;
    ASSERT_EQ(f.recueil.texte(carrelage, 0), u"Carrelage");
    const QString accepte = QStringLiteral("Le champ accepte une conductivité thermique au-dessus de 0 W/m.K et "
                                           "jusqu'à 500 W/m.K, ou rien (la couche de ce matériau ne compte pas) ; "
                                           "la virgule ou le point marque les décimales.");
    struct Cas {
        const char* nom;
        QString tapé;
        QString gardé;   // la conductivité du carrelage ensuite
        QString message; // vide : aucun
    };
    const Cas cas[] = {
        {"la virgule marque les décimales", "1,75", "1.75", {}},
        {"le point aussi", "0.9", "0.9", {}},
        {"pas un nombre", "1,7 W", "1.3", QStringLiteral("« Conductivité (W/m.K) » : « 1,7 W » n'est pas un nombre.\n")},
        {"nulle", "0", "1.3", QStringLiteral("« Conductivité (W/m.K) » : 0 W/m.K n'est pas une valeur possible.\n")},
        {"rien : la couche ne comptera pas", "", "", {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        w.messages.vide();
        f.recueil.fixeTexte(carrelage, 1, QStringLiteral("1.3"));
        f.changeOnglet(1);
        f.cliqueCellule(GrillePlancher::Recueil, carrelage, 1);
        ASSERT_TRUE(f.éditeur.visible);
        f.toucheEditeur(CodeTouche::Entrée, c.tapé);
        EXPECT_EQ(f.recueil.texte(carrelage, 1), c.gardé);
        EXPECT_EQ(w.messages.textes(), c.message.isEmpty() ? QStringList() : QStringList{c.message + accepte});
        // Un refus laisse l'éditeur ouvert sur la conductivité gardée.
        EXPECT_EQ(f.éditeur.visible, !c.message.isEmpty());
        if (f.éditeur.visible) {
            EXPECT_EQ(f.éditeur.texte, c.gardé);
        }
        // Choisi pour la couche 7, le carrelage y porte ce que le recueil garde.
        f.changeOnglet(0);
        f.cliqueCellule(GrillePlancher::Couches, 7, 1);
        ASSERT_TRUE(f.liste.visible);
        f.choisit(int(f.liste.entrées.indexOf(QStringLiteral("Carrelage"))));
        EXPECT_EQ(w.c(7, 3), c.gardé);
    }
}

TEST(CalculsPlancher, HautGardeLeTexteEtSauteLAxe)
{
    struct Cas {
        const char* nom;
        int ligne;
        QString tapé;
        int ligneAprès;
        QString caseQuittée; // texte de l'épaisseur quittée après la touche
    };
    const Cas cas[] = {
        {"de la ligne 10, par-dessus l'axe, à la ligne 8", 10, "0,02", 8, "0.020"},
        {"de la ligne 7 à la ligne 6", 7, "0.015", 6, "0.015"},
        {"ligne 5 : rien ne bouge, rien n'est écrit", 5, "0.3", 5, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        BibliothèqueEssai d;
        RemplitDossier(d);
        Fenêtre w(d);
        w.clique("Dalle A");
        w.f.cliqueCellule(GrillePlancher::Couches, c.ligne, 2);
        const QString avant = w.c(c.ligne, 2);
        w.f.toucheEditeur(CodeTouche::Haut, c.tapé);
        EXPECT_EQ(w.f.feuille.ligneCourante(), c.ligneAprès);
        EXPECT_EQ(w.f.feuille.colonneCourante(), 2);
        EXPECT_EQ(w.c(c.ligne, 2), c.caseQuittée.isEmpty() ? avant : c.caseQuittée);
        EXPECT_TRUE(w.f.éditeur.visible);
        if (c.ligneAprès != c.ligne) {
            EXPECT_EQ(w.f.éditeur.texte, w.c(c.ligneAprès, 2));
        }
        // Les cases de remplissage ne reçoivent jamais le texte tapé.
        for (int col : {5, 7, 9})
            EXPECT_TRUE(EstBlanc(w.c(c.ligne, col))) << col;
    }
}

TEST(CalculsPlancher, ListesDesMateriauxEtDesTubes)
{
    BibliothèqueEssai d;
    RemplitDossier(d);
    Fenêtre w(d);
    CalculsPlancher& f = w.f;
    w.clique("Dalle A");

    // Case du tube : la liste des tubes, le tube montré choisi, l'émission calculée ; pas de focus.
    f.cliqueCellule(GrillePlancher::Émission, 1, 5);
    EXPECT_TRUE(f.liste.visible);
    EXPECT_FALSE(f.liste.prendFocus);
    EXPECT_EQ(f.liste.entrées, (QStringList{"Polyéthylène, 12/16", "Polyéthylène, 16/20"}));
    EXPECT_EQ(f.liste.sélection, 0);
    const QString émission12 = f.tableau.texte(5, 2);
    EXPECT_FALSE(émission12.isEmpty());
    f.choisit(1);
    EXPECT_EQ(f.tableau.texte(1, 7), u"Polyéthylène, 16/20");
    EXPECT_NE(f.tableau.texte(5, 2), émission12);
    EXPECT_FALSE(f.liste.visible);

    // Un clic sur un résultat cache la liste ; le calcul suivant garde le tube de sa case.
    f.cliqueCellule(GrillePlancher::Émission, 1, 3);
    f.cliqueCellule(GrillePlancher::Émission, 4, 6);
    EXPECT_FALSE(f.liste.visible);
    EXPECT_EQ(f.tableau.ligneCourante(), 4);
    f.active();
    EXPECT_EQ(f.liste.sélection, 1);

    // Échap dans la liste ne change rien.
    f.cliqueCellule(GrillePlancher::Couches, 8, 1);
    f.échappeListe();
    EXPECT_FALSE(f.liste.visible);
    EXPECT_EQ(w.c(8, 1), u"Chape");

    // Un recueil dont le premier matériau est sans nom : message, pas de liste.
    f.recueil.fixeTexte(1, 0, QStringLiteral("   "));
    f.cliqueCellule(GrillePlancher::Couches, 8, 1);
    EXPECT_FALSE(f.liste.visible);
    ASSERT_EQ(w.messages.montrés().size(), 1);
    EXPECT_EQ(w.messages.montrés().at(0).texte, u"La feuille 'Recueil de matéraux' est vide.");
    EXPECT_EQ(w.messages.montrés().at(0).titre, u"Vestrane");
}

TEST(CalculsPlancher, ClicsDeLArbre)
{
    BibliothèqueEssai d;
    RemplitDossier(d);
    Fenêtre w(d);
    CalculsPlancher& f = w.f;
    const QByteArray fichierA = d.lit(DalleA);

    // Premier clic : un revêtement ; aucun fichier n'est écrit, la feuille est remise à zéro.
    const QStringList inventaire = d.inventaire();
    w.clique("Carrelage");
    EXPECT_EQ(d.inventaire(), inventaire);
    EXPECT_EQ(ValeurEnTête(f.feuille, 0), TerrePlein);
    EXPECT_EQ(ValeurEnTête(f.feuille, 1), u"Carrelage");
    EXPECT_EQ(f.feuille.texte(2, 10), u"   ");
    EXPECT_TRUE(f.ajouter.visible);
    EXPECT_EQ(f.ajouter.légende, u"Ajouter un plancher.");
    EXPECT_TRUE(f.supprimer.visible);
    EXPECT_EQ(f.supprimer.légende, u"Supprimer le revêtement.");

    // Un plancher : ses couches chargées, l'émission calculée avec les valeurs gardées.
    w.clique("Dalle A");
    EXPECT_EQ(ValeurEnTête(f.feuille, 2), u"Dalle A");
    EXPECT_EQ(w.c(8, 1), u"Chape");
    EXPECT_FALSE(f.tableau.texte(3, 2).isEmpty());
    EXPECT_FALSE(f.ajouter.visible);
    EXPECT_EQ(f.supprimer.légende, u"Supprimer le plancher.");
    // Un second clic sur le même plancher l'écrit et le relit : rien ne change.
    w.clique("Dalle A");
    EXPECT_EQ(d.lit(DalleA), fichierA);
    EXPECT_EQ(w.c(8, 1), u"Chape");

    // Modifié puis quitté pour la position : le plancher est écrit dans son fichier.
    f.cliqueCellule(GrillePlancher::Couches, 8, 2);
    f.toucheEditeur(CodeTouche::Entrée, QStringLiteral("0.07"));
    w.clique(TerrePlein);
    EXPECT_NE(d.lit(DalleA), fichierA);
    EXPECT_EQ(LitFichierRevêtement(d.lit(DalleA)).at(4).at(2), u"0.070");
    EXPECT_EQ(ValeurEnTête(f.feuille, 1), u"  ");
    EXPECT_EQ(w.c(8, 2), QString());
    EXPECT_EQ(f.ajouter.légende, u"Ajouter un revêtement.");
    EXPECT_FALSE(f.supprimer.visible);

    // Un plancher de 0 octet se charge comme des couches remises à zéro, avec ses trois noms.
    w.clique("Dalle B");
    EXPECT_EQ(ValeurEnTête(f.feuille, 2), u"Dalle B");
    EXPECT_EQ(w.c(8, 0), u"1");
    EXPECT_EQ(w.c(8, 1), QString());
    EXPECT_TRUE(w.messages.montrés().isEmpty());
}

TEST(CalculsPlancher, LePlancherMontreNEstJamaisPerdu)
{
    // Les modifications du plancher montré sont écrites avant un clic sur un nouveau
    // plancher, avant la validation et avant la fermeture.
    struct Cas {
        const char* nom;
        std::function<void(Fenêtre&)> geste;
    };
    const Cas cas[] = {
        {"clic sur un nouveau plancher",
         [](Fenêtre& w) {
             w.clique("Carrelage");
             w.f.ajoute();
             w.clique("Dalle A");
             w.f.cliqueCellule(GrillePlancher::Couches, 11, 2);
             w.f.toucheEditeur(CodeTouche::Entrée, QStringLiteral("0.1"));
             w.clique("Nouveau");
         }},
        {"validation",
         [](Fenêtre& w) {
             w.clique("Dalle A");
             w.f.cliqueCellule(GrillePlancher::Couches, 11, 2);
             w.f.toucheEditeur(CodeTouche::Entrée, QStringLiteral("0.1"));
             w.f.valide();
         }},
        {"fermeture",
         [](Fenêtre& w) {
             w.clique("Dalle A");
             w.f.cliqueCellule(GrillePlancher::Couches, 11, 2);
             w.f.toucheEditeur(CodeTouche::Entrée, QStringLiteral("0.1"));
             w.f.ferme();
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        BibliothèqueEssai d;
        RemplitDossier(d);
        Fenêtre w(d);
        c.geste(w);
        const QList<QStringList> couches = LitFichierRevêtement(d.lit(DalleA));
        ASSERT_EQ(couches.size(), 11);
        EXPECT_EQ(couches.at(7).at(2), u"0.100");
        EXPECT_EQ(couches.at(7).at(4), u"2.857");
    }
}

TEST(CalculsPlancher, SuppressionsSansEcrireAilleurs)
{
    BibliothèqueEssai d;
    RemplitDossier(d);
    Fenêtre w(d);
    CalculsPlancher& f = w.f;

    // « Non », la réponse par défaut : rien n'est supprimé. La question nomme le plancher et
    // son revêtement.
    w.clique("Dalle A");
    f.supprime();
    EXPECT_TRUE(d.existe(DalleA));
    ASSERT_EQ(w.messages.montrés().size(), 1);
    EXPECT_EQ(w.messages.montrés().at(0).texte,
              u"Supprimer le plancher « Dalle A » (revêtement « Carrelage ») de la bibliothèque des planchers ?\r\n"
              u"Attention, effacement irréversible");
    EXPECT_EQ(w.messages.montrés().at(0).boutons, BoutonsMessage::OuiNonDéfautNon);
    EXPECT_EQ(w.messages.montrés().at(0).réponse, RéponseMessage::Non);
    EXPECT_EQ(w.messages.montrés().at(0).icône, IcôneMessage::Aucune);

    // Le plancher montré supprimé : la feuille est vidée, et le clic suivant n'écrit ni son
    // fichier ni celui d'un autre.
    w.messages.vide();
    w.messages.prévoit(RéponseMessage::Oui);
    f.supprime();
    EXPECT_EQ(ValeurEnTête(f.feuille, LigneRéférence).trimmed(), QString());
    EXPECT_FALSE(d.existe(DalleA));
    EXPECT_EQ(f.arbre.nombre(), 9);
    EXPECT_FALSE(f.supprimer.visible);
    EXPECT_EQ(f.IndiceNoeudCourant, IdNoeud(0));
    f.ajoute(); // sans nœud désigné : rien
    EXPECT_EQ(f.arbre.nombre(), 9);
    w.clique("Dalle B");
    EXPECT_FALSE(d.existe(DalleA));
    EXPECT_EQ(d.lit(DalleB), QByteArray());

    // Un revêtement : tous les fichiers de son dossier, même ceux qui ne sont pas des planchers.
    d.écrit("Planchers Chauffants/Sur terre plein/Carrelage/notes.doc", {"x"});
    w.clique("Carrelage");
    w.messages.prévoit(RéponseMessage::Oui);
    f.supprime();
    EXPECT_TRUE(w.messages.montrés().last().texte.startsWith(u"Supprimer le revêtement « Carrelage » et ses planchers"));
    EXPECT_FALSE(d.existe("Planchers Chauffants/Sur terre plein/Carrelage"));
    EXPECT_TRUE(d.existe("Planchers Chauffants/Sur terre plein"));
    EXPECT_EQ(f.arbre.nombre(), 7);

    // Un revêtement qui tient un sous-dossier n'est pas supprimé, et reste dans l'arbre.
    d.créeDossier("Planchers Chauffants/Intermédiaire entre locaux chauffés/Parquet/Archives");
    w.clique("Parquet");
    w.messages.prévoit(RéponseMessage::Oui);
    f.supprime();
    EXPECT_TRUE(d.existe("Planchers Chauffants/Intermédiaire entre locaux chauffés/Parquet/Archives"));
    EXPECT_EQ(f.arbre.nombre(), 7);
    EXPECT_EQ(w.messages.montrés().last().texte,
              u"Le dossier du revêtement « Parquet » contient des sous-dossiers : il n'est pas supprimé.");
}

TEST(CalculsPlancher, AjoutsEtNoms)
{
    BibliothèqueEssai d;
    RemplitDossier(d);
    Fenêtre w(d);
    CalculsPlancher& f = w.f;
    const QString dossierTerrePlein = QStringLiteral("Planchers Chauffants/Sur terre plein/");

    // Un revêtement ajouté : l'aide sur deux lignes ; un second avant d'avoir nommé le premier est refusé.
    w.clique(TerrePlein);
    f.ajoute();
    EXPECT_EQ(f.aide, u"cliquer sur le nouveau revêtement pour adapter son nom.\r\nLe nom doit être unique dans la fenêtre.");
    const IdNoeud nouveau = w.noeud("Revêtement ");
    EXPECT_EQ(f.arbre.noeud(nouveau)->clé, u"N002-Revêtement ");
    EXPECT_FALSE(d.existe(dossierTerrePlein + "Revêtement "));
    f.ajoute();
    EXPECT_EQ(f.arbre.nombre(), 11);
    EXPECT_EQ(w.messages.montrés().last().texte, u"Le nom doit être unique dans la fenêtre.");

    struct Cas {
        const char* nom;
        QString texte;
        bool accepté;
    };
    const Cas refus[] = {
        {"chemin qui sort de la bibliothèque", "../x", false},
        {"barre inverse", "a\\b", false},
        {"deux points seuls", "..", false},
        {"caractère de contrôle", QStringLiteral("a\tb"), false},
        {"guillemet, qui casserait Planchers.ini", "a\"b", false},
        {"vide", "   ", false},
        {"revêtement déjà dans l'arbre, sous une autre position", "Parquet", false},
    };
    const QStringList avant = d.inventaire();
    for (const Cas& c : refus) {
        SCOPED_TRACE(c.nom);
        w.messages.vide();
        EXPECT_EQ(f.renomme(nouveau, c.texte), c.accepté);
        EXPECT_EQ(w.messages.montrés().size(), 1);
        EXPECT_EQ(f.arbre.noeud(nouveau)->texte, u"Revêtement ");
        EXPECT_EQ(d.inventaire(), avant);
    }
    EXPECT_FALSE(QFileInfo::exists(d.chemin("x")));

    // Un dossier de même nom qui existe déjà sous la position : refusé, rien n'est créé.
    d.créeDossier(dossierTerrePlein + "Moquette");
    EXPECT_FALSE(f.renomme(nouveau, "Moquette"));
    EXPECT_EQ(f.arbre.noeud(nouveau)->clé, u"N002-Revêtement ");

    // Un nom libre : le dossier est créé, la clé suit.
    w.clique("Revêtement ");
    EXPECT_TRUE(f.renomme(nouveau, "Plastique"));
    EXPECT_TRUE(QFileInfo(d.chemin(dossierTerrePlein + "Plastique")).isDir());
    EXPECT_EQ(f.arbre.noeud(nouveau)->clé, u"N002-Plastique");
    EXPECT_EQ(ValeurEnTête(f.feuille, 1), u"Plastique");

    // Un plancher ajouté puis nommé : un fichier vide, la référence dans la feuille.
    f.ajoute();
    const IdNoeud plancher = w.noeud("Nouveau");
    w.clique("Nouveau");
    EXPECT_TRUE(f.renomme(plancher, "Nouveau"));
    EXPECT_EQ(f.arbre.noeud(plancher)->texte, u"Nouveau");
    EXPECT_FALSE(f.renomme(plancher, "Dalle A")); // déjà un plancher de ce nom
    EXPECT_TRUE(f.renomme(plancher, "Dalle PVC"));
    EXPECT_TRUE(d.existe(dossierTerrePlein + "Plastique/Dalle PVC.txt"));
    EXPECT_EQ(d.lit(dossierTerrePlein + "Plastique/Dalle PVC.txt"), QByteArray());
    EXPECT_EQ(ValeurEnTête(f.feuille, 2), u"Dalle PVC");
    // Un plancher déjà enregistré qui change de nom garde son contenu sous le nouveau nom.
    const QByteArray a = d.lit(DalleA);
    EXPECT_TRUE(f.renomme(w.noeud("Dalle A"), "Dalle A2"));
    EXPECT_FALSE(d.existe(DalleA));
    EXPECT_EQ(d.lit(dossierTerrePlein + "Carrelage/Dalle A2.txt"), a);
}

namespace {

// Un autre programme change une case du plancher `relatif` (écrit sans passer par la fenêtre).
void ChangeAilleurs(const BibliothèqueEssai& d, const QString& relatif, int ligne, int colonne, const QString& texte)
{
    QList<QStringList> lignes = LitFichierRevêtement(d.lit(relatif));
    ASSERT_EQ(lignes.size(), NombreLignesCouches);
    lignes[ligne - PremièreCouche][colonne] = texte;
    d.écritOctets(relatif, ÉcritFichierRevêtement(lignes));
}

QString Case(const BibliothèqueEssai& d, const QString& relatif, int ligne, int colonne)
{
    return LitFichierRevêtement(d.lit(relatif)).value(ligne - PremièreCouche).value(colonne);
}

} // namespace

// Ce qu'un autre programme fait aux planchers pendant que la fenêtre est ouverte : la fenêtre
// ne défait rien de ce qu'il a fait, et ne montre rien qui ne soit plus sur le disque.
TEST(CalculsPlancher, CeQuUnAutreProgrammeFaitPendantQuElleEstOuverte)
{
    const QString dalleA2 = QStringLiteral("Planchers Chauffants/Sur terre plein/Carrelage/Dalle A2.txt");
    const QString dalleC = QStringLiteral("Planchers Chauffants/Sur terre plein/Carrelage/Dalle C.txt");
    struct Cas {
        const char* quoi;
        std::function<void(Fenêtre&, const BibliothèqueEssai&)> geste;
        std::function<void(Fenêtre&, const BibliothèqueEssai&)> vérifie;
    };
    const Cas cas[] = {
        {"la chape changée ici, Dalle A renommée, l'isolant changé ailleurs : les deux sous le nouveau nom",
         [&](Fenêtre& w, const BibliothèqueEssai& d) {
             w.clique("Dalle A");
             w.f.cliqueCellule(GrillePlancher::Couches, 8, 2);
             w.f.toucheEditeur(CodeTouche::Entrée, QStringLiteral("0.07"));
             ChangeAilleurs(d, DalleA, 11, ColonneÉpaisseur, QStringLiteral("0.080"));
             ASSERT_TRUE(w.f.renomme(w.noeud("Dalle A"), "Dalle A2"));
             w.clique("Carrelage");
         },
         [&](Fenêtre& w, const BibliothèqueEssai& d) {
             EXPECT_EQ(Case(d, dalleA2, 8, ColonneÉpaisseur), u"0.070");
             EXPECT_EQ(Case(d, dalleA2, 11, ColonneÉpaisseur), u"0.080");
             EXPECT_TRUE(w.messages.montrés().isEmpty());
         }},
        {"Dalle A montrée sans changement, supprimée ailleurs : un clic la retire de l'arbre, rien n'est écrit",
         [&](Fenêtre& w, const BibliothèqueEssai& d) {
             w.clique("Dalle A");
             QFile::remove(d.chemin(DalleA));
             w.clique("Carrelage");
         },
         [&](Fenêtre& w, const BibliothèqueEssai& d) {
             EXPECT_FALSE(d.existe(DalleA));
             EXPECT_EQ(w.f.arbre.nombre(), 9);
             EXPECT_TRUE(w.f.texteAide().contains(u"Le plancher « Dalle A » a été supprimé par un autre programme."));
             EXPECT_TRUE(w.messages.montrés().isEmpty());
         }},
        {"un clic sur Dalle A, supprimée ailleurs : elle quitte l'arbre, la feuille ne montre rien",
         [&](Fenêtre& w, const BibliothèqueEssai& d) {
             QFile::remove(d.chemin(DalleA));
             w.clique("Dalle A");
         },
         [&](Fenêtre& w, const BibliothèqueEssai&) {
             EXPECT_EQ(w.f.arbre.nombre(), 9);
             EXPECT_EQ(ValeurEnTête(w.f.feuille, LigneRéférence).trimmed(), QString());
             EXPECT_FALSE(w.f.supprimer.visible);
             EXPECT_TRUE(w.f.texteAide().contains(u"Le plancher « Dalle A » a été supprimé par un autre programme."));
         }},
        {"le revêtement supprimé ici, Dalle C ajoutée ailleurs : le revêtement reste avec elle seule",
         [&](Fenêtre& w, const BibliothèqueEssai& d) {
             d.écritOctets(dalleC, ÉcritFichierRevêtement(CouchesDalleA()));
             w.clique("Carrelage");
             w.messages.prévoit(RéponseMessage::Oui);
             w.f.supprime();
         },
         [&](Fenêtre& w, const BibliothèqueEssai& d) {
             EXPECT_FALSE(d.existe(DalleA));
             EXPECT_FALSE(d.existe(DalleB));
             EXPECT_EQ(d.lit(dalleC), ÉcritFichierRevêtement(CouchesDalleA()));
             const IdNoeud carrelage = w.noeud("Carrelage");
             QStringList planchers;
             for (IdNoeud e : w.f.arbre.enfants(carrelage))
                 planchers << w.f.arbre.noeud(e)->texte;
             EXPECT_EQ(planchers, QStringList{"Dalle C"});
             ASSERT_EQ(w.messages.montrés().size(), 2);
             EXPECT_EQ(w.messages.montrés().at(1).texte,
                       u"Le revêtement « Carrelage » n'est pas supprimé : il garde ce plancher, qu'un autre programme "
                       u"y a ajouté ou modifié :\n- Dalle C");
         }},
        {"la chape enregistrée ici, l'isolant changé ailleurs, puis la fermeture sans garder : l'isolant reste",
         [&](Fenêtre& w, const BibliothèqueEssai& d) {
             w.clique("Dalle A");
             w.f.cliqueCellule(GrillePlancher::Couches, 8, 2);
             w.f.toucheEditeur(CodeTouche::Entrée, QStringLiteral("0.07"));
             w.clique("Carrelage");
             ASSERT_EQ(Case(d, DalleA, 8, ColonneÉpaisseur), u"0.070");
             ChangeAilleurs(d, DalleA, 11, ColonneÉpaisseur, QStringLiteral("0.080"));
             ASSERT_TRUE(w.f.aDesChangements());
             w.f.abandonne();
         },
         [&](Fenêtre& w, const BibliothèqueEssai& d) {
             EXPECT_EQ(Case(d, DalleA, 8, ColonneÉpaisseur), u"0.050");
             EXPECT_EQ(Case(d, DalleA, 11, ColonneÉpaisseur), u"0.080");
             EXPECT_FALSE(d.existe("Planchers.ini"));
             EXPECT_TRUE(w.messages.montrés().isEmpty());
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        BibliothèqueEssai d;
        RemplitDossier(d);
        Fenêtre w(d);
        ASSERT_NO_FATAL_FAILURE(c.geste(w, d));
        c.vérifie(w, d);
    }
}

TEST(CalculsPlancher, DeBoutEnBoutJusquAPlanchersIni)
{
    BibliothèqueEssai d;
    RemplitDossier(d);
    // L'étude avait choisi « Dalle B », dont le fichier est resté vide.
    EnregistrementPlanchersIni ancien{TerrePlein, "Carrelage", "Dalle B.txt", QStringList(11, "a\t")};
    d.écritOctets("Planchers.ini", OctetsPlanchersIni({ancien}));
    {
        Fenêtre w(d);
        CalculsPlancher& f = w.f;
        EXPECT_TRUE(f.arbre.noeud(w.noeud("Dalle B"))->coché);
        // Un plancher neuf sous « Parquet » : nommé, cliqué, ses couches tapées.
        w.clique("Parquet");
        f.ajoute();
        const IdNoeud neuf = w.noeud("Nouveau");
        w.clique("Nouveau");
        ASSERT_TRUE(f.renomme(neuf, "Parquet collé"));
        w.clique("Parquet collé");
        f.cliqueCellule(GrillePlancher::Couches, 8, 1);
        f.choisit(int(f.liste.entrées.indexOf("Chape")));
        f.toucheEditeur(CodeTouche::Entrée, QStringLiteral("0.05"));
        f.cliqueCellule(GrillePlancher::Couches, 10, 1);
        f.choisit(int(f.liste.entrées.indexOf("Polystyrène")));
        f.toucheEditeur(CodeTouche::Entrée, QStringLiteral("0.04"));
        EXPECT_FALSE(f.tableau.texte(5, 2).isEmpty());
        // Cochés : le plancher neuf, Dalle A, et un nouveau plancher encore sans nom.
        f.cocheNoeud(neuf, true);
        f.cocheNoeud(w.noeud("Dalle A"), true);
        w.clique("Carrelage");
        f.ajoute();
        f.cocheNoeud(w.noeud("Nouveau"), true);
        f.valide();
        // Le nouveau plancher sans nom est écarté ; Dalle B, que la fenêtre n'a pas touchée,
        // garde l'enregistrement que le fichier tenait.
        ASSERT_EQ(w.messages.montrés().size(), 1);
        EXPECT_EQ(w.messages.montrés().at(0).texte,
                  u"Ces planchers cochés ne sont pas retenus pour l'étude : leur fichier est absent, vide ou "
                  u"incomplet. Cliquer sur un plancher enregistre ses couches.\n- Carrelage / Nouveau");
        // La liste du dialogue des pièces suit le fichier écrit : Dalle B en tête, où il
        // était, les planchers cochés à leur place dans l'ordre de l'arbre.
        EXPECT_EQ(w.types.entrées, (QStringList{"Dalle A", "Dalle B", "Parquet collé"}));
        EXPECT_EQ(w.types.sélection, 0);
    }
    const QByteArray ini = d.lit("Planchers.ini");
    const QList<QByteArray> lignes = ini.split('\n');
    ASSERT_EQ(lignes.size(), 43); // trois enregistrements de 14 lignes
    EXPECT_EQ(lignes.at(28), EnWindows1252(u"\"Intermédiaire entre locaux chauffés\"\r"));
    EXPECT_EQ(lignes.at(29), "\"Parquet\"\r");
    EXPECT_EQ(lignes.at(30), EnWindows1252(u"\"Parquet collé.txt\"\r"));
    const QList<EnregistrementPlanchersIni> enregistrements = LitPlanchersIni(ini);
    ASSERT_EQ(enregistrements.size(), 3);
    EXPECT_EQ(enregistrements.at(0).lignes, LignesBrutesRevêtement(d.lit(DalleA)));
    EXPECT_EQ(enregistrements.at(1), ancien);
    EXPECT_EQ(enregistrements.at(2).couches().at(4).at(1), u"Chape");
    EXPECT_EQ(enregistrements.at(2).couches().at(6).at(2), u"0.040");

    // À la réouverture, les mêmes planchers sont cochés.
    Fenêtre w(d);
    EXPECT_TRUE(w.f.arbre.noeud(w.noeud("Parquet collé"))->coché);
    EXPECT_TRUE(w.f.arbre.noeud(w.noeud("Dalle A"))->coché);
    EXPECT_TRUE(w.f.arbre.noeud(w.noeud("Dalle B"))->coché);
}

} // namespace essai_calculs_plancher
