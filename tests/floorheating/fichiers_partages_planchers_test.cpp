// Les fichiers des planchers que plusieurs programmes partagent, découpés en enregistrements :
// le fichier d'un plancher, « Planchers.ini », le recueil des matériaux. Chaque découpe est
// relue telle qu'elle s'écrit, et deux programmes (deux bases lues du même fichier) y portent
// chacun ses changements sur ce que l'autre a écrit.

#include "plancher_essai.h"

#include "core/fichier_grille.h"
#include "core/nombres.h"
#include "floorheating/plancher_partage.h"
#include "floorheating/planchers_ini.h"
#include "floorheating/recueil_materiaux.h"
#include "floorheating/recueil_partage.h"

#include <gtest/gtest.h>

namespace essai_fichiers_partages_planchers {

using namespace essai;
using namespace FeuilleCouches;

namespace {

// Le champ du matériau (0), de l'épaisseur (1) ou de la conductivité (2) de la couche de la
// ligne `ligne` de la feuille.
int Champ(int ligne, int saisie)
{
    return 3 * (ligne < LigneAxe ? ligne - PremièreCouche : ligne - PremièreCouche - 1) + saisie;
}

} // namespace

// --- Le fichier d'un plancher ---------------------------------------------------------------

TEST(PlancherPartage, DecoupeDuFichier)
{
    QList<QStringList> aucun = CouchesDalleA();
    // « Aucun » laisse des blancs de longueurs différentes : une couche vide.
    aucun[7 - PremièreCouche][ColonneMatériau] = Blancs(8);
    aucun[7 - PremièreCouche][ColonneÉpaisseur] = Blancs(9);
    aucun[7 - PremièreCouche][ColonneConductivité] = Blancs(10);
    QList<QStringList> guillemet = CouchesDalleA();
    guillemet[8 - PremièreCouche][ColonneMatériau] = QStringLiteral("Chape \"fluide\"");
    struct Cas {
        const char* quoi;
        QByteArray octets;
        QList<std::pair<int, QString>> champs; // les champs non vides attendus
    };
    const Cas cas[] = {
        {"un plancher entier", ÉcritFichierRevêtement(CouchesDalleA()),
         {{Champ(7, 0), "Carrelage"}, {Champ(7, 1), "0.010"}, {Champ(7, 2), "1.3"},
          {Champ(8, 0), "Chape"}, {Champ(8, 1), "0.050"}, {Champ(8, 2), "1.2"},
          {Champ(10, 0), "Chape"}, {Champ(10, 1), "0.010"}, {Champ(10, 2), "1.2"},
          {Champ(11, 0), "Polystyrène"}, {Champ(11, 1), "0.050"}, {Champ(11, 2), "0.035"}}},
        {"0 octet : un plancher qui vient d'être nommé", QByteArray(), {}},
        {"coupé après ses trois premières lignes", ÉcritFichierRevêtement(CouchesDalleA().mid(0, 4)),
         {{Champ(7, 0), "Carrelage"}, {Champ(7, 1), "0.010"}, {Champ(7, 2), "1.3"}}},
        {"une couche vidée par « Aucun »", ÉcritFichierRevêtement(aucun),
         {{Champ(8, 0), "Chape"}, {Champ(8, 1), "0.050"}, {Champ(8, 2), "1.2"},
          {Champ(10, 0), "Chape"}, {Champ(10, 1), "0.010"}, {Champ(10, 2), "1.2"},
          {Champ(11, 0), "Polystyrène"}, {Champ(11, 1), "0.050"}, {Champ(11, 2), "0.035"}}},
        {"un guillemet dans un matériau (« $$$ » dans le fichier)", ÉcritFichierRevêtement(guillemet),
         {{Champ(7, 0), "Carrelage"}, {Champ(7, 1), "0.010"}, {Champ(7, 2), "1.3"},
          {Champ(8, 0), "Chape \"fluide\""}, {Champ(8, 1), "0.050"}, {Champ(8, 2), "1.2"},
          {Champ(10, 0), "Chape"}, {Champ(10, 1), "0.010"}, {Champ(10, 2), "1.2"},
          {Champ(11, 0), "Polystyrène"}, {Champ(11, 1), "0.050"}, {Champ(11, 2), "0.035"}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const EnregistrementsPartagés e = PlancherPartagé::DepuisLignes(LitFichierRevêtement(c.octets));
        ASSERT_EQ(e.size(), 1);
        EXPECT_EQ(e.first().clé, u"plancher");
        QStringList attendus(PlancherPartagé::Champs);
        for (const auto& [k, texte] : c.champs)
            attendus[k] = texte;
        EXPECT_EQ(e.first().champs, attendus);
        // Écrit puis relu : les mêmes saisies, les résultats refaits.
        const QByteArray écrits = PlancherPartagé::Octets(e, TerrePlein);
        EXPECT_EQ(PlancherPartagé::DepuisLignes(LitFichierRevêtement(écrits)), e);
        EXPECT_EQ(LitFichierRevêtement(écrits).size(), NombreLignesCouches);
    }
    // Un plancher écrit comme la fenêtre l'écrit se récrit octet pour octet.
    const QByteArray dalle = ÉcritFichierRevêtement(CouchesDalleA());
    EXPECT_EQ(PlancherPartagé::Octets(PlancherPartagé::DepuisLignes(LitFichierRevêtement(dalle)), TerrePlein), dalle);

    EXPECT_EQ(PlancherPartagé::NomChamp(Champ(4, 0)), u"le matériau de la couche 5 au-dessus de l'axe des tubes");
    EXPECT_EQ(PlancherPartagé::NomChamp(Champ(8, 1)), u"l'épaisseur de la couche 1 au-dessus de l'axe des tubes");
    EXPECT_EQ(PlancherPartagé::NomChamp(Champ(11, 2)), u"la conductivité de la couche 2 sous l'axe des tubes");
    EXPECT_EQ(PlancherPartagé::NomChamp(Champ(14, 1)), u"l'épaisseur de la couche 5 sous l'axe des tubes");
}

// Deux programmes ont lu « Dalle A » ; l'un écrit, puis l'autre : chaque changement reste,
// les résultats suivent les couches accordées, et la même case changée autrement est
// demandée en nommant la couche et les deux textes.
TEST(PlancherPartage, DeuxProgrammesSurLeMemeFichier)
{
    struct Cas {
        const char* quoi;
        int champA;
        QString texteA;
        int champB;
        QString texteB;
        bool conflit;
        QString épaisseurChape; // ce que le fichier tient à la fin, couche 1 au-dessus
        QString épaisseurIsolant; // couche 2 sous l'axe
    };
    const Cas cas[] = {
        {"deux couches", Champ(8, 1), "0.060", Champ(11, 1), "0.080", false, "0.060", "0.080"},
        {"la même case, pareil", Champ(8, 1), "0.060", Champ(8, 1), "0.060", false, "0.060", "0.050"},
        {"la même case, autrement", Champ(8, 1), "0.060", Champ(8, 1), "0.070", true, "0.070", "0.050"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        BibliothèqueEssai d;
        RemplitDossier(d);
        FichierPartagé a = PlancherPartagé::Fichier(d.chemin(DalleA), TerrePlein);
        FichierPartagé b = PlancherPartagé::Fichier(d.chemin(DalleA), TerrePlein);
        EnregistrementsPartagés ea, eb;
        ASSERT_TRUE(a.lit(&ea));
        ASSERT_TRUE(b.lit(&eb));
        ea[0].champs[c.champA] = c.texteA;
        eb[0].champs[c.champB] = c.texteB;
        ASSERT_TRUE(a.enregistre(ea).écrit);
        QStringList questions;
        const FichierPartagé::Issue issue = b.enregistre(eb, [&](const ConflitPartagé& conflit) {
            questions << TexteConflit(conflit, PlancherPartagé::Mots("Dalle A", "Carrelage"));
            return true;
        });
        ASSERT_TRUE(issue.réussi) << issue.erreur.toStdString();
        ASSERT_EQ(questions.size(), c.conflit ? 1 : 0);
        if (c.conflit) {
            EXPECT_EQ(questions.first(),
                      u"Le plancher « Dalle A » (revêtement « Carrelage ») a été modifié aussi par un autre programme "
                      u"pendant qu'il était modifié ici : l'épaisseur de la couche 1 au-dessus de l'axe des tubes "
                      u"vaut « 0.060 » pour l'autre programme et « 0.070 » ici.\n\nGarder « 0.070 », ce qui a été "
                      u"tapé ici ? (Non garde « 0.060 ».)");
        }
        const QList<QStringList> lignes = LitFichierRevêtement(d.lit(DalleA));
        EXPECT_EQ(lignes.at(8 - PremièreCouche).at(ColonneÉpaisseur), c.épaisseurChape);
        EXPECT_EQ(lignes.at(11 - PremièreCouche).at(ColonneÉpaisseur), c.épaisseurIsolant);
        // La résistance écrite est celle des couches accordées.
        EXPECT_EQ(lignes.at(11 - PremièreCouche).at(ColonneRésistance),
                  FormatMasque(c.épaisseurIsolant.toDouble() / 0.035, QStringLiteral("##0.000")));
    }
}

// --- « Planchers.ini » ------------------------------------------------------------------------

TEST(PlanchersIniPartage, DecoupeEtLectureEntiere)
{
    const EnregistrementPlanchersIni a{TerrePlein, "Carrelage", "Dalle A.txt", LignesBrutesRevêtement(ÉcritFichierRevêtement(CouchesDalleA()))};
    const EnregistrementPlanchersIni b{Intermédiaire, "Parquet", "Parquet B.txt", QStringList(11, "x\t")};
    const EnregistrementsPartagés e = EnregistrementsPlanchersIni({a, b});
    ASSERT_EQ(e.size(), 2);
    EXPECT_EQ(e.at(0).clé, TerrePlein + QStringLiteral("\\Carrelage\\Dalle A.txt"));
    EXPECT_EQ(e.at(1).clé, Intermédiaire + QStringLiteral("\\Parquet\\Parquet B.txt"));
    EXPECT_EQ(e.at(0).champs, a.lignes);
    EXPECT_EQ(PlanchersIniDepuis(e), (QList<EnregistrementPlanchersIni>{a, b}));

    struct Cas {
        const char* quoi;
        QByteArray octets;
        bool lu;
        int planchers;
    };
    const QByteArray deux = OctetsPlanchersIni({a, b});
    const Cas cas[] = {
        {"vide : aucun plancher choisi", QByteArray(), true, 0},
        {"deux planchers", deux, true, 2},
        {"le dernier coupé après deux lignes", deux + "\"Sur terre plein\"\r\n\"Dalle\"\r\n", false, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        BibliothèqueEssai d;
        d.écritOctets("Planchers.ini", c.octets);
        FichierPartagé f = FichierPlanchersIni(d.chemin("Planchers.ini"));
        EnregistrementsPartagés lus;
        QString erreur;
        EXPECT_EQ(f.lit(&lus, &erreur), c.lu);
        EXPECT_EQ(lus.size(), c.planchers);
        if (!c.lu) {
            EXPECT_EQ(erreur, QStringLiteral("Le fichier « %1 » ne se lit pas en entier (son dernier plancher est coupé "
                                             "après 2 lignes sur 14) ; il n'est pas remplacé.")
                                  .arg(d.chemin("Planchers.ini")));
            // Il n'est jamais écrit par-dessus.
            EXPECT_FALSE(f.enregistre(e).réussi);
            EXPECT_EQ(d.lit("Planchers.ini"), c.octets);
        }
    }
}

// La sélection que tient la fenêtre : ce qui était dans le fichier, moins ce qu'elle a
// décoché, plus ce qu'elle a coché, à sa place dans l'ordre de l'arbre ; rien d'autre.
TEST(PlanchersIniPartage, SelectionDeLaFenetre)
{
    BibliothèqueEssai d;
    RemplitDossier(d);
    d.écritOctets("Planchers Chauffants/Sur terre plein/Carrelage/Dalle C.txt", ÉcritFichierRevêtement(CouchesDalleA()));
    d.écritOctets("Planchers Chauffants/Intermédiaire entre locaux chauffés/Parquet/Parquet P.txt",
                  ÉcritFichierRevêtement(CouchesDalleA()));
    ArbrePlanchers arbre;
    arbre.construit(d.bibliothèque());
    const auto id = [&](const QString& texte) {
        for (const NoeudPlancher& n : arbre.noeuds())
            if (n.texte == texte)
                return n.id;
        return IdNoeud(0);
    };
    const QString cléA = CléPlancherArbre(arbre, id("Dalle A"));
    const QString cléB = CléPlancherArbre(arbre, id("Dalle B"));
    const QString cléC = CléPlancherArbre(arbre, id("Dalle C"));
    const QString cléP = CléPlancherArbre(arbre, id("Parquet P"));
    EXPECT_EQ(cléC, TerrePlein + QStringLiteral("\\Carrelage\\Dalle C.txt"));
    const QStringList lignesDalle = LignesBrutesRevêtement(ÉcritFichierRevêtement(CouchesDalleA()));
    const QStringList anciennes(11, "ancienne\t");
    // Le fichier lu : un plancher qu'aucun nœud ne montre (un autre programme l'a ajouté à sa
    // bibliothèque), Dalle A avec une copie ancienne, Dalle C.
    const EnregistrementPartagé inconnu{TerrePlein + QStringLiteral("\\Pierre\\Dalle pierre.txt"), anciennes};
    const EnregistrementsPartagés base{inconnu, {cléA, anciennes}, {cléC, anciennes}};

    struct Cas {
        const char* quoi;
        QStringList cochés;
        ChangementsSélection changements;
        QStringList clés;       // les clés de la sélection, dans l'ordre
        QString copieDeA;       // la copie des couches de Dalle A
        QStringList écartés;
    };
    const Cas cas[] = {
        {"rien de changé : la base telle quelle", {"Dalle A", "Dalle C"}, {{cléA, cléC}, {}},
         {inconnu.clé, cléA, cléC}, anciennes.first(), {}},
        {"Dalle C décochée", {"Dalle A"}, {{cléA, cléC}, {}}, {inconnu.clé, cléA}, anciennes.first(), {}},
        {"Dalle A écrite ici : sa copie refaite du fichier", {"Dalle A", "Dalle C"}, {{cléA, cléC}, {cléA}},
         {inconnu.clé, cléA, cléC}, lignesDalle.first(), {}},
        {"Parquet P coché : avant Dalle A, comme dans l'arbre", {"Parquet P", "Dalle A", "Dalle C"},
         {{cléA, cléC}, {}}, {inconnu.clé, cléP, cléA, cléC}, anciennes.first(), {}},
        {"Dalle B cochée, son fichier vide : écartée", {"Dalle A", "Dalle B", "Dalle C"}, {{cléA, cléC}, {}},
         {inconnu.clé, cléA, cléC}, anciennes.first(), {"Carrelage / Dalle B"}},
        {"un plancher coché par un autre programme et pas ici : laissé", {"Dalle A", "Dalle C"},
         {{cléA, cléC, cléB}, {}}, {inconnu.clé, cléA, cléC}, anciennes.first(), {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        for (const NoeudPlancher& n : arbre.noeuds())
            arbre.fixeCoche(n.id, c.cochés.contains(n.texte));
        QStringList écartés;
        const EnregistrementsPartagés ici = SélectionIci(base, arbre, d.bibliothèque(), c.changements, &écartés);
        QStringList clés;
        for (const EnregistrementPartagé& e : ici)
            clés << e.clé;
        EXPECT_EQ(clés, c.clés);
        for (const EnregistrementPartagé& e : ici) {
            if (e.clé == cléA) {
                EXPECT_EQ(e.champs.first(), c.copieDeA);
            }
            if (e.clé == cléP) {
                EXPECT_EQ(e.champs, lignesDalle);
            }
        }
        EXPECT_EQ(écartés, c.écartés);
    }
}

// --- Le recueil des matériaux -----------------------------------------------------------------

namespace {

// Un recueil de fichier : une ligne de titres fixe, puis des matériaux dans le désordre,
// une ligne sans nom ; la conductivité de l'ardoise en gras.
Grille RecueilDuFichier()
{
    Grille g(5, 3, 1, 0);
    const QStringList lignes[] = {{"Matériau", "Lambda", "Source"},
                                  {"Marbre", "3.5", "NF EN ISO 10456"},
                                  {"Ardoise", "2.2", "NF EN ISO 10456"},
                                  {"", "", ""},
                                  {"Chape ciment", "1.2", "Valeur usuelle"}};
    for (int l = 0; l < 5; ++l)
        for (int c = 0; c < 3; ++c)
            g.fixeTexte(l, c, lignes[l].value(c));
    g.format(2, 1).gras = true;
    g.fixeHauteurLigne(2, 400);
    return g;
}

} // namespace

TEST(RecueilPartage, DecoupeEtEcriture)
{
    const Grille fichier = RecueilDuFichier();
    const EnregistrementsPartagés e = EnregistrementsRecueil(fichier);
    ASSERT_EQ(e.size(), 5);
    EXPECT_EQ(e.at(0).clé, u"\t0"); // la ligne fixe, que nul nom ne peut prendre
    EXPECT_EQ(e.at(1).clé, u"Marbre");
    EXPECT_EQ(e.at(2).clé, u"Ardoise");
    EXPECT_EQ(e.at(2).champs, (QStringList{"Ardoise", "2.2", "NF EN ISO 10456"}));
    EXPECT_EQ(e.at(3).clé, QString());

    // Écrit puis relu : les mêmes lignes, chacune avec son format ; une ligne ajoutée prend
    // celui d'une ligne de matériau ; une ligne retirée emporte le sien.
    struct Cas {
        const char* quoi;
        std::function<void(EnregistrementsPartagés&)> change;
        QStringList noms;
        int ligneArdoise;
    };
    const Cas cas[] = {
        {"tel quel", [](EnregistrementsPartagés&) {}, {"Matériau", "Marbre", "Ardoise", "", "Chape ciment"}, 2},
        {"Marbre retiré", [](EnregistrementsPartagés& x) { x.removeAt(1); },
         {"Matériau", "Ardoise", "", "Chape ciment"}, 1},
        {"Granit ajouté en tête des matériaux",
         [](EnregistrementsPartagés& x) { x.insert(1, {"Granit", {"Granit", "2.8", "NF EN ISO 10456"}}); },
         {"Matériau", "Granit", "Marbre", "Ardoise", "", "Chape ciment"}, 3},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        EnregistrementsPartagés x = e;
        c.change(x);
        Grille relue;
        LectureFichierGrille lecture;
        QString erreur;
        ASSERT_TRUE(LitFichierGrille(OctetsRecueil(x, fichier, {1, 2, 3, 4}), &relue, &lecture, &erreur)) << erreur.toStdString();
        EXPECT_EQ(EnregistrementsRecueil(relue), x);
        QStringList noms;
        for (int l = 0; l < relue.lignes(); ++l)
            noms << relue.texte(l, 0);
        EXPECT_EQ(noms, c.noms);
        EXPECT_EQ(relue.lignesFixes(), 1);
        EXPECT_TRUE(relue.format(c.ligneArdoise, 1).gras);
        EXPECT_EQ(relue.hauteurLigne(c.ligneArdoise), 400);
        EXPECT_EQ(lecture.place, (PlaceFenêtre{1, 2, 3, 4}));
    }
}

// Le recueil de la fenêtre est trié, avec ses titres : ce que la personne y change retrouve
// la ligne du fichier d'où vient sa case, et rien d'autre ne change.
TEST(RecueilPartage, CeQueLaFenetreAChange)
{
    struct Cas {
        const char* quoi;
        bool titresDuFichier;
        QString matériau;
        int colonne;
        QString texte;
        QStringList attendu; // la ligne du fichier après le changement
        QString clé;
    };
    const Cas cas[] = {
        {"la conductivité de l'ardoise", true, "Ardoise", 1, "2.1", {"Ardoise", "2.1", "NF EN ISO 10456"}, "Ardoise"},
        {"le nom de la chape", true, "Chape ciment", 0, "Chape ciment dense", {"Chape ciment dense", "1.2", "Valeur usuelle"},
         "Chape ciment dense"},
        {"la source du marbre, fichier sans titres", false, "Marbre", 2, "Mesure", {"Marbre", "3.5", "Mesure"}, "Marbre"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Grille fichier = RecueilDuFichier();
        if (!c.titresDuFichier) {
            fichier.retireLigne(0);
            fichier.fixeLignesFixes(0);
        }
        const EnregistrementsPartagés base = EnregistrementsRecueil(fichier);
        Grille recueil = fichier;
        QList<int> origines;
        MetEnFormeRecueil(recueil, &origines);
        EXPECT_EQ(recueil.texte(0, 0), u"Matériau"); // les titres du fichier, ou ceux ajoutés
        EXPECT_EQ(recueil.texte(1, 0), u"Ardoise"); // trié
        QList<QStringList> chargées;
        for (int l = 0; l < recueil.lignes(); ++l)
            chargées << recueil.ligneTextes(l);
        EXPECT_EQ(RecueilIci(base, recueil, origines, chargées), base);
        int ligne = -1;
        for (int l = 0; l < recueil.lignes(); ++l)
            if (recueil.texte(l, 0) == c.matériau)
                ligne = l;
        ASSERT_GE(ligne, 0);
        recueil.fixeTexte(ligne, c.colonne, c.texte);
        const EnregistrementsPartagés ici = RecueilIci(base, recueil, origines, chargées);
        int changés = 0;
        for (int i = 0; i < base.size(); ++i) {
            if (ici.at(i) == base.at(i))
                continue;
            ++changés;
            EXPECT_EQ(ici.at(i).champs, c.attendu);
            EXPECT_EQ(ici.at(i).clé, c.clé);
        }
        EXPECT_EQ(changés, 1);
    }
}

} // namespace essai_fichiers_partages_planchers
