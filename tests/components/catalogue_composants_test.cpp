#include "components/catalogue_composants.h"

#include "core/cp1252.h"
#include "core/messages.h"

#include "catalogue_essai.h"
#include "commun/disque_plein.h"
#include "feuille_essai.h"

#include <gtest/gtest.h>

namespace {

using C = ChampFeuilleU;

struct BancCatalogue {
    CatalogueEssai disque;
    FeuilleEssai feuille;
    MessagesScriptés messages;
    std::unique_ptr<CatalogueComposants> catalogue;

    BancCatalogue()
    {
        disque.composant("Isolants/Laines/Laine 035.txt",
                         Valeurs("Essai", "10 à 200", "0.035", "1030", "1", "1", "Deux\nlignes"));
        disque.composant("Isolants/Laines/Laine 040.txt", Valeurs("Essai", "", "0.040", "", "", "", ""));
        disque.composant("Isolants/Polystyrènes/PSE.txt", Valeurs("Essai", "10 à 50", "0.038", "1450", "60", "60", ""));
        disque.écrit("Isolants/Polystyrènes/Majuscules.TXT", ÉcritComposant(Valeurs("", "", "9", "", "", "", "")));
        disque.crée("Lame d'air");
        feuille.clic(5);
        feuille.fixeTexte(5, C::Épaisseur, "0.10");
        charge();
    }
    void charge()
    {
        catalogue = std::make_unique<CatalogueComposants>(disque.dossier, feuille, messages);
        catalogue->Form_Load();
    }
    CatalogueComposants& c() { return *catalogue; }
    // Nœud par son chemin sous le catalogue (« Isolants/Laines/Laine 035 »).
    int nœud(const QString& relatif) const
    {
        const QString chemin = catalogue->dossier() + '/' + relatif;
        for (int i = 0; i < catalogue->arbre().taille(); ++i)
            if (catalogue->arbre().chemin(i) == chemin)
                return i;
        ADD_FAILURE() << "nœud absent : " << relatif.toStdString();
        return -1;
    }
    void clic(const QString& relatif) { catalogue->TreeViewCtl_NodeClick(nœud(relatif)); }
    QString t(C champ) const { return feuille.texte(5, champ); }
    // Passe en édition, remplit les cases données et enregistre.
    bool enregistre(const QStringList& noms, const QString& lambda = "0.5")
    {
        if (c().état() == ÉtatCatalogue::Affichage)
            c().Command1_Click();
        for (int i = 0; i < noms.size(); ++i)
            c().fixeValeur(i, noms[i]);
        c().fixeValeur(CaseComposant::Conductivité, lambda);
        return c().Command1_Click();
    }
};

} // namespace

TEST(CatalogueComposants, Chargement)
{
    BancCatalogue b;
    EXPECT_EQ(b.c().sélection(), 0);
    EXPECT_TRUE(b.c().arbre().nœud(0).développé);
    EXPECT_FALSE(b.c().arbre().nœud(1).développé);
    EXPECT_FALSE(b.c().composantMontré());
    EXPECT_EQ(b.c().message(), "Sélectionner un composant.");
    EXPECT_FALSE(b.c().boutonsComposant());
    EXPECT_EQ(b.c().état(), ÉtatCatalogue::Affichage);
}

TEST(CatalogueComposants, UnClicSurUnDossierPrépareLaLigneSansRienÉcrire)
{
    BancCatalogue b;
    const int avant = b.feuille.écritures();
    b.clic("Isolants");
    EXPECT_EQ(b.c().message(), "Etendre la branche pour sélectionner un composant.");
    b.c().développe(b.nœud("Isolants"), true);
    b.clic("Isolants");
    EXPECT_EQ(b.c().message(), "Sélectionner un composant.");
    b.clic("Isolants/Laines");
    EXPECT_FALSE(b.c().composantMontré());
    EXPECT_FALSE(b.c().boutonsComposant());
    EXPECT_EQ(b.feuille.écritures(), avant);
    EXPECT_EQ(b.feuille.fond(5, C::Épaisseur), FeuilleEssai::Fond::Saisie);
    EXPECT_EQ(b.feuille.fond(5, C::Conductivité), FeuilleEssai::Fond::Saisie);
    EXPECT_EQ(b.feuille.ligneCellule, 5);
    EXPECT_EQ(b.feuille.champCellule, C::Épaisseur);
    EXPECT_TRUE(b.feuille.recalculs.isEmpty());
    EXPECT_EQ(b.c().ExtensionNoeudArbre(), "");
}

TEST(CatalogueComposants, UnClicSurUnComposantLeMontreEtLeRemetÀLaFeuille)
{
    BancCatalogue b;
    b.clic("Isolants/Laines/Laine 035");
    ASSERT_TRUE(b.c().composantMontré());
    EXPECT_EQ(b.c().valeur(CaseComposant::Catégorie), "Isolants");
    EXPECT_EQ(b.c().valeur(CaseComposant::Variété), "Laines");
    EXPECT_EQ(b.c().valeur(CaseComposant::Composant), "Laine 035");
    EXPECT_EQ(b.c().valeur(CaseComposant::MasseVolumique), "10 à 200");
    EXPECT_EQ(b.c().valeur(CaseComposant::Commentaire), "Deux\nlignes");
    EXPECT_TRUE(b.c().boutonsComposant());
    EXPECT_EQ(b.c().ExtensionNoeudArbre(), ".txt");
    EXPECT_EQ(b.c().CheminNoeudArbre(), b.c().dossier() + "/Isolants/Laines/Laine 035");
    EXPECT_EQ(b.t(C::Composant), "Laine 035");
    EXPECT_EQ(b.t(C::Conductivité), "0.035");
    EXPECT_EQ(b.t(C::Données), "10 à 200£1030£1£");
    EXPECT_EQ(b.t(C::Épaisseur), "0.10"); // l'épaisseur tapée reste
    ASSERT_EQ(b.feuille.recalculs.size(), 1);
    EXPECT_EQ(b.feuille.recalculs[0], qMakePair(5, C::Épaisseur));

    // Un second composant remplace le premier ; sans données, trois « £ ».
    b.clic("Isolants/Laines/Laine 040");
    EXPECT_EQ(b.t(C::Composant), "Laine 040");
    EXPECT_EQ(b.t(C::Conductivité), "0.040");
    EXPECT_EQ(b.t(C::Données), "£££");
    EXPECT_EQ(b.feuille.recalculs.size(), 2);
}

TEST(CatalogueComposants, UneExtensionEnMajusculesNEstPasUnComposant)
{
    BancCatalogue b;
    b.clic("Isolants/Polystyrènes/Majuscules");
    EXPECT_FALSE(b.c().composantMontré());
    EXPECT_EQ(b.t(C::Composant), "");
    EXPECT_TRUE(b.feuille.recalculs.isEmpty());
}

TEST(CatalogueComposants, LaLigneEnCoursDoitÊtreUneLigneDeDonnées)
{
    BancCatalogue b;
    b.feuille.clic(1); // une ligne de titres
    b.clic("Isolants/Laines/Laine 035");
    EXPECT_TRUE(b.c().composantMontré());
    EXPECT_EQ(b.feuille.texte(1, C::Composant), "");
    EXPECT_EQ(b.feuille.fond(1, C::Épaisseur), FeuilleEssai::Fond::Aucun);
    EXPECT_TRUE(b.feuille.recalculs.isEmpty());
    b.clic("Lame d'air");
    EXPECT_EQ(b.c().lameAir(), nullptr);
}

TEST(CatalogueComposants, LeNœudLameDairOuvreLePanneauQuiÉcritLaLame)
{
    BancCatalogue b;
    b.feuille.fixeTexte(3, C::Code, "A1");
    b.clic("Lame d'air");
    ASSERT_NE(b.c().lameAir(), nullptr);
    EXPECT_EQ(b.t(C::Composant), "Lame d'air verticale non ventilée, flux horizontal");
    EXPECT_EQ(b.t(C::Épaisseur), "0.050");
    EXPECT_EQ(b.t(C::Résistance), "0.180");
    EXPECT_EQ(b.feuille.recalculs.size(), 1);
    EXPECT_FALSE(b.c().composantMontré());
    // Un clic sur un autre nœud ferme le panneau, après avoir recalculé ce qu'il a écrit.
    const int version = b.c().versionLameAir();
    b.c().lameAir()->fixeÉpaisseur("0.02");
    b.clic("Isolants");
    EXPECT_EQ(b.c().lameAir(), nullptr);
    EXPECT_NE(b.c().versionLameAir(), version);
    EXPECT_EQ(b.feuille.recalculs.size(), 2);
}

TEST(CatalogueComposants, Recherche)
{
    BancCatalogue b;
    // Chaque changement du texte choisit le premier nœud trouvé, sans rien remettre à la
    // feuille.
    b.c().Text2_Change("pse");
    EXPECT_EQ(b.c().sélection(), b.nœud("Isolants/Polystyrènes/PSE"));
    EXPECT_TRUE(b.c().arbre().nœud(b.nœud("Isolants/Polystyrènes")).développé);
    EXPECT_EQ(b.t(C::Composant), "");
    EXPECT_TRUE(b.feuille.recalculs.isEmpty());
    EXPECT_FALSE(b.c().composantMontré());
    EXPECT_TRUE(b.c().choixEnAttente());
    // Le composant trouvé est pris comme par un clic (Entrée).
    b.c().prendSélection();
    EXPECT_EQ(b.t(C::Composant), "PSE");
    EXPECT_EQ(b.feuille.recalculs.size(), 1);
    EXPECT_FALSE(b.c().choixEnAttente());
    // « - » ne fait que choisir.
    b.c().Command5_Click("laine");
    EXPECT_EQ(b.c().sélection(), b.nœud("Isolants/Laines/Laine 040"));
    EXPECT_EQ(b.t(C::Composant), "PSE");
    b.c().Command5_Click("laine");
    EXPECT_EQ(b.c().sélection(), b.nœud("Isolants/Laines/Laine 035"));
    // « + » ne fait que choisir le suivant ; « Valider » le prend.
    b.c().Command6_Click("laine");
    EXPECT_EQ(b.c().sélection(), b.nœud("Isolants/Laines/Laine 040"));
    EXPECT_EQ(b.t(C::Composant), "PSE");
    EXPECT_EQ(b.feuille.recalculs.size(), 1);
    b.c().Command4_Click();
    EXPECT_EQ(b.t(C::Composant), "Laine 040");
    EXPECT_EQ(b.feuille.recalculs.size(), 2);
    // « Valider » sans rien de choisi depuis le dernier clic : rien de plus.
    b.c().Command4_Click();
    EXPECT_EQ(b.feuille.recalculs.size(), 2);
    // Un dossier choisi par la recherche n'est rien remis par « Valider ».
    b.c().Text2_Change("polystyr");
    EXPECT_EQ(b.c().sélection(), b.nœud("Isolants/Polystyrènes"));
    b.c().Command4_Click();
    EXPECT_EQ(b.t(C::Composant), "Laine 040");
    EXPECT_EQ(b.feuille.recalculs.size(), 2);
    // La racine se montre « Composants » : elle est trouvée d'abord.
    b.c().Text2_Change("composants");
    EXPECT_EQ(b.c().sélection(), 0);
    // Texte vide : rien.
    b.c().Text2_Change("");
    EXPECT_EQ(b.c().sélection(), 0);
    // « - » ne fait rien sur les deux premières positions, « + » sur les deux dernières.
    b.c().Command5_Click("composants");
    EXPECT_EQ(b.c().sélection(), 0);
    const int dernier = b.c().arbre().taille() - 1;
    b.c().TreeViewCtl_NodeClick(dernier - 1);
    b.c().Command6_Click(b.c().arbre().nœud(dernier).texte);
    EXPECT_EQ(b.c().sélection(), dernier - 1);
}

TEST(CatalogueComposants, ModifierEtEnregistrerAjouteUnComposant)
{
    BancCatalogue b;
    b.clic("Isolants/Laines/Laine 035");
    ASSERT_TRUE(b.c().Command1_Click());
    EXPECT_EQ(b.c().état(), ÉtatCatalogue::Édition);
    b.c().fixeValeur(CaseComposant::Composant, "Laine 032");
    b.c().fixeValeur(CaseComposant::Conductivité, "0.032");
    b.c().fixeValeur(CaseComposant::Commentaire, "Nouvelle\nlaine");
    ASSERT_TRUE(b.c().Command1_Click());
    EXPECT_EQ(b.c().état(), ÉtatCatalogue::Affichage);
    EXPECT_FALSE(b.c().composantMontré());
    EXPECT_EQ(b.c().message(), "Sélectionner un composant.");
    // L'ancien reste, le nouveau est écrit ; l'arbre refait montre tous les niveaux.
    EXPECT_TRUE(b.disque.existe("Isolants/Laines/Laine 035.txt"));
    const ComposantLu lu = LitComposant(b.disque.lit("Isolants/Laines/Laine 032.txt"));
    EXPECT_EQ(lu.valeurs, Valeurs("Essai", "10 à 200", "0.032", "1030", "1", "1", "Nouvelle\nlaine"));
    b.nœud("Isolants/Laines/Laine 032");
    b.nœud("Isolants/Polystyrènes/Majuscules.TXT");
    // Le composant cliqué en dernier reste celui que « Supprimer » vise : l'ancien.
    EXPECT_EQ(b.c().CheminNoeudArbre(), b.c().dossier() + "/Isolants/Laines/Laine 035");
    b.messages.prévoit(RéponseMessage::Oui);
    b.c().Command2_Click();
    EXPECT_FALSE(b.disque.existe("Isolants/Laines/Laine 035.txt"));
    EXPECT_TRUE(b.disque.existe("Isolants/Laines/Laine 032.txt"));
    b.messages.vide();
    // Nouvelle catégorie et nouvelle variété.
    ASSERT_TRUE(b.enregistre({"Bois", "Massif", "Chêne"}));
    EXPECT_TRUE(b.disque.existe("Bois/Massif/Chêne.txt"));
}

TEST(CatalogueComposants, NomsRefusésAvantToutÉcriture)
{
    struct Cas {
        QStringList noms;
        const char* message;
    };
    const Cas cas[] = {
        {{"../x", "V", "C"}, "Nom de catégorie erroné."},
        {{"a/b", "V", "C"}, "Nom de catégorie erroné."},
        {{"..", "V", "C"}, "Nom de catégorie erroné."},
        {{"", "V", "C"}, "Nom de catégorie erroné."},
        {{"/tmp", "V", "C"}, "Nom de catégorie erroné."},
        {{"isolants", "Laines", "C"}, "Nom de catégorie erroné."}, // autre casse qu'un dossier
        {{"Nouvelle", "../../x", "C"}, "Nom de variété erroné."},
        {{"Nouvelle", "a\\b", "C"}, "Nom de variété erroné."},
        {{"Nouvelle", "V", "../../../témoin"}, "Nom de composant erroné."},
        {{"Nouvelle", "V", "a/b"}, "Nom de composant erroné."},
        {{"Nouvelle", "V", QString("a") + QChar(0x0A) + "b"}, "Nom de composant erroné."},
        {{"Nouvelle", "V", ".caché"}, "Nom de composant erroné."},
        {{"Isolants", "Laines", "laine 035"}, "Nom de composant erroné."}, // autre casse
    };
    for (const Cas& c : cas) {
        BancCatalogue b;
        const QStringList avant = b.disque.contenu();
        const QByteArray témoin = b.disque.lit("../témoin.txt");
        b.clic("Isolants/Laines/Laine 035");
        EXPECT_FALSE(b.enregistre(c.noms)) << c.noms.join('|').toStdString();
        ASSERT_EQ(b.messages.montrés().size(), 1) << c.noms.join('|').toStdString();
        const MessageMontré& m = b.messages.montrés()[0];
        EXPECT_EQ(m.texte, QString::fromUtf8(c.message) + "\nVeuillez n'utiliser que des caractères autorisés.");
        EXPECT_EQ(m.icône, IcôneMessage::Critique);
        EXPECT_EQ(m.titre, "Vestrane");
        EXPECT_EQ(b.c().état(), ÉtatCatalogue::Édition);
        EXPECT_EQ(b.disque.contenu(), avant) << c.noms.join('|').toStdString();
        EXPECT_EQ(b.disque.lit("../témoin.txt"), témoin);
    }
}

TEST(CatalogueComposants, LesNombresSeLisentParLaRègleCommuneAvantDEtreEnregistrés)
{
    // Tapés avec la virgule, les nombres sont enregistrés avec le point, une fourchette
    // comprise ; laissés vides, ils restent vides (une valeur inconnue).
    BancCatalogue b;
    b.clic("Isolants/Laines/Laine 035");
    ASSERT_TRUE(b.c().Command1_Click());
    b.c().fixeValeur(CaseComposant::MasseVolumique, "12,5 à 180");
    b.c().fixeValeur(CaseComposant::Conductivité, "0,034");
    b.c().fixeValeur(CaseComposant::CapacitéThermique, " 1030,5 ");
    b.c().fixeValeur(CaseComposant::FacteurVapeurSec, "");
    b.c().fixeValeur(CaseComposant::FacteurVapeurHumide, "1,2");
    ASSERT_TRUE(b.c().Command1_Click());
    EXPECT_TRUE(b.messages.montrés().isEmpty());
    EXPECT_EQ(LitComposant(b.disque.lit("Isolants/Laines/Laine 035.txt")).valeurs,
              Valeurs("Essai", "12.5 à 180", "0.034", "1030.5", "", "1.2", "Deux\nlignes"));

    // Ce qui n'est pas un nombre, ou ne peut pas en être un pour la case, est refusé par un
    // message qui nomme la case ; rien n'est écrit et l'édition reste ouverte. Une valeur
    // illisible gardée par un fichier est nommée de même.
    const struct {
        int c;
        const char* tapé;
        const char* début;
    } refus[] = {
        {CaseComposant::Conductivité, "abc",
         "« Conductibilité thermique utile (W/(m.K) » : « abc » n'est pas un nombre."},
        {CaseComposant::Conductivité, "", "« Conductibilité thermique utile (W/(m.K) » : une valeur doit être tapée."},
        {CaseComposant::MasseVolumique, "2700 à 2500",
         "« Masse volumique sèche (kg/m³) » : dans « 2700 à 2500 », la première borne dépasse la seconde."},
        {CaseComposant::CapacitéThermique, "-1000", "« Capacité thermique (J/(kg.K) » : -1000 J/(kg.K) n'est pas une "
                                                    "valeur possible."},
        {CaseComposant::FacteurVapeurSec, "0,5",
         "« Facteur de résistance à la diffusion de vapeur d'eau (sec) » : 0.5 n'est pas une valeur possible."},
    };
    for (const auto& r : refus) {
        SCOPED_TRACE(r.tapé);
        BancCatalogue c;
        const QStringList avant = c.disque.contenu();
        c.clic("Isolants/Laines/Laine 035");
        ASSERT_TRUE(c.c().Command1_Click());
        c.c().fixeValeur(r.c, QString::fromUtf8(r.tapé));
        EXPECT_FALSE(c.c().Command1_Click());
        EXPECT_EQ(c.c().état(), ÉtatCatalogue::Édition);
        ASSERT_EQ(c.messages.montrés().size(), 1);
        EXPECT_TRUE(c.messages.montrés()[0].texte.startsWith(QString::fromUtf8(r.début)))
            << c.messages.montrés()[0].texte.toStdString();
        EXPECT_TRUE(c.messages.montrés()[0].texte.contains("Le champ accepte "));
        EXPECT_EQ(c.messages.montrés()[0].titre, "Vestrane");
        EXPECT_EQ(c.disque.contenu(), avant);
    }
}

TEST(CatalogueComposants, UnCaractèreHorsDeLaPageDuFichierEstRefusé)
{
    BancCatalogue b;
    const QStringList avant = b.disque.contenu();
    b.clic("Isolants/Laines/Laine 035");
    b.c().Command1_Click();
    b.c().fixeValeur(CaseComposant::Composant, "Neuf");
    b.c().fixeValeur(CaseComposant::Commentaire, QString("λ = 0.035"));
    EXPECT_FALSE(b.c().Command1_Click());
    ASSERT_EQ(b.messages.montrés().size(), 1);
    EXPECT_TRUE(b.messages.montrés()[0].texte.startsWith("Le caractère « λ » ne peut pas être enregistré."));
    EXPECT_EQ(b.disque.contenu(), avant);
}

TEST(CatalogueComposants, SupprimerDemandeConfirmation)
{
    BancCatalogue b;
    b.clic("Isolants/Laines/Laine 035");
    // « Non » : rien ne change.
    b.messages.prévoit(RéponseMessage::Non);
    b.c().Command2_Click();
    ASSERT_EQ(b.messages.montrés().size(), 1);
    EXPECT_EQ(b.messages.montrés()[0].texte, "Supprimer le composant « Laine 035 » du catalogue ?");
    EXPECT_EQ(b.messages.montrés()[0].boutons, BoutonsMessage::OuiNon);
    EXPECT_TRUE(b.disque.existe("Isolants/Laines/Laine 035.txt"));
    EXPECT_TRUE(b.c().composantMontré());
    // « Oui » : le fichier est supprimé, les dossiers restent.
    b.messages.vide();
    b.messages.prévoit(RéponseMessage::Oui);
    b.c().Command2_Click();
    EXPECT_FALSE(b.disque.existe("Isolants/Laines/Laine 035.txt"));
    EXPECT_TRUE(b.disque.existe("Isolants/Laines"));
    EXPECT_FALSE(b.c().composantMontré());
    EXPECT_TRUE(b.c().boutonsComposant());
    EXPECT_EQ(b.c().message(), "Sélectionner un composant.");
    b.nœud("Isolants/Laines/Laine 040");
    // Un second « Supprimer » ne trouve plus le fichier.
    b.messages.vide();
    b.c().Command2_Click();
    ASSERT_EQ(b.messages.montrés().size(), 1);
    EXPECT_EQ(b.messages.montrés()[0].texte, "Le composant « Laine 035 » n'existe plus.");
    // « Modifier » montre les textes du composant supprimé, « Enregistrer » le réécrit.
    b.messages.vide();
    ASSERT_TRUE(b.c().Command1_Click());
    EXPECT_EQ(b.c().valeur(CaseComposant::Composant), "Laine 035");
    ASSERT_TRUE(b.c().Command1_Click());
    EXPECT_EQ(LitComposant(b.disque.lit("Isolants/Laines/Laine 035.txt")).valeurs[2], "0.035");
}

// « Modifier » puis « Enregistrer » réécrit le fichier du composant avec chaque octet de ce
// que personne n'a changé : sans rien de changé, le fichier (écrit par un autre outil, fins de
// ligne LF, λ avec la virgule) reste tel quel ; une valeur changée ne change que sa ligne, et
// seul un nombre changé est relu et écrit avec le point.
TEST(CatalogueComposants, EnregistrerGardeCeQuePersonneNAChangé)
{
    BancCatalogue b;
    const QByteArray autreOutil = EnWindows1252(u"\"NF EN 13162, fiche du fabricant\"\n\"12\"\n\"0,037\"\n\"1030\"\n"
                                                u"\"1\"\n\"1\"\n\"Panneau semi-rigide\"\n");
    b.disque.écrit("Isolants/Laines/Laine 037.txt", autreOutil);
    b.c().Form_Load();
    struct Cas {
        const char* nom;
        int c;          // la case changée, -1 : aucune
        QString valeur;
        QByteArray attendu;
    };
    const QList<Cas> cas = {
        {"rien de changé", -1, {}, autreOutil},
        {"le commentaire", CaseComposant::Commentaire, QStringLiteral("Panneau rigide"),
         EnWindows1252(u"\"NF EN 13162, fiche du fabricant\"\n\"12\"\n\"0,037\"\n\"1030\"\n\"1\"\n\"1\"\n"
                       u"\"Panneau rigide\"\r\n")},
        {"la masse volumique, tapée avec la virgule", CaseComposant::MasseVolumique, QStringLiteral("12,5"),
         EnWindows1252(u"\"NF EN 13162, fiche du fabricant\"\n\"12.5\"\r\n\"0,037\"\n\"1030\"\n\"1\"\n\"1\"\n"
                       u"\"Panneau rigide\"\r\n")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        b.clic("Isolants/Laines/Laine 037");
        ASSERT_TRUE(b.c().Command1_Click());
        if (c.c >= 0)
            b.c().fixeValeur(c.c, c.valeur);
        ASSERT_TRUE(b.c().Command1_Click());
        EXPECT_EQ(b.disque.lit("Isolants/Laines/Laine 037.txt"), c.attendu);
        EXPECT_TRUE(b.messages.textes().isEmpty()) << b.messages.textes().join(u'\n').toStdString();
    }
}

// Un autre programme ouvert sur le même dossier programme change ou supprime le composant
// montré (ici, le fichier réécrit à côté de la fenêtre) : « Enregistrer » porte ce que la
// fenêtre a changé sur ce que le fichier tient, et les valeurs gardées sont alors celles du
// fichier ; la fenêtre rouverte relit le composant montré ; « Supprimer » dit qu'il a changé
// et, par défaut, le garde.
TEST(CatalogueComposants, UnAutreProgrammeChangeLeComposantMontré)
{
    const ValeursComposant laine = Valeurs("Essai", "10 à 200", "0.035", "1030", "1", "1", "Deux\nlignes");
    const auto avec = [&](int i, const char* texte) {
        ValeursComposant v = laine;
        v[std::size_t(i)] = QString::fromUtf8(texte);
        return v;
    };
    BancCatalogue b;
    const QString fichier = "Isolants/Laines/Laine 035.txt";

    // « Modifier », l'autre programme met le facteur sec à 2, la capacité tapée ici : les deux.
    b.clic("Isolants/Laines/Laine 035");
    ASSERT_TRUE(b.c().Command1_Click());
    b.disque.composant(fichier, avec(ÉlémentComposant::FacteurVapeurSec, "2"));
    b.c().fixeValeur(CaseComposant::CapacitéThermique, "1040");
    ASSERT_TRUE(b.c().Command1_Click());
    EXPECT_TRUE(b.messages.montrés().isEmpty()) << b.messages.textes().join(u'\n').toStdString();
    ValeursComposant deux = avec(ÉlémentComposant::FacteurVapeurSec, "2");
    deux[ÉlémentComposant::CapacitéThermique] = QStringLiteral("1040");
    EXPECT_EQ(LitComposant(b.disque.lit(fichier)).valeurs, deux);
    ASSERT_TRUE(b.c().Command1_Click());
    EXPECT_EQ(b.c().valeur(CaseComposant::FacteurVapeurSec), u"2");
    EXPECT_EQ(b.c().valeur(CaseComposant::CapacitéThermique), u"1040");

    // Montré sans modification : la fenêtre rouverte relit ce que l'autre a changé, puis voit
    // qu'il l'a supprimé (l'arbre ne le montre plus).
    b.clic("Isolants/Laines/Laine 035");
    b.disque.composant(fichier, avec(ÉlémentComposant::Commentaire, "Rouleau"));
    b.c().relitSiChangé();
    EXPECT_TRUE(b.c().composantMontré());
    EXPECT_EQ(b.c().valeur(CaseComposant::Commentaire), u"Rouleau");
    EXPECT_EQ(b.c().valeur(CaseComposant::CapacitéThermique), u"1030");
    ASSERT_TRUE(QFile::remove(b.disque.dossier + '/' + fichier));
    b.c().relitSiChangé();
    EXPECT_FALSE(b.c().composantMontré());
    for (int i = 0; i < b.c().arbre().taille(); ++i)
        EXPECT_FALSE(b.c().arbre().chemin(i).endsWith("Laine 035"));
    EXPECT_TRUE(b.messages.montrés().isEmpty());

    // « Supprimer » d'un composant que l'autre a changé depuis sa lecture : la question le
    // dit, Non par défaut, qui le garde.
    b.disque.composant(fichier, laine);
    b.c().Form_Load();
    b.clic("Isolants/Laines/Laine 035");
    b.disque.composant(fichier, avec(ÉlémentComposant::Conductivité, "0.034"));
    b.c().Command2_Click();
    ASSERT_EQ(b.messages.montrés().size(), 1);
    EXPECT_EQ(b.messages.montrés()[0].texte,
              "Le composant « Laine 035 » a été modifié par un autre programme depuis qu'il a été lu ici.\n\nLe "
              "supprimer quand même du catalogue ? (Non le garde, avec les changements de l'autre programme.)");
    EXPECT_EQ(b.messages.montrés()[0].boutons, BoutonsMessage::OuiNonDéfautNon);
    EXPECT_TRUE(b.disque.existe(fichier));
}

// Sur un disque plein, « Enregistrer » nomme le fichier et la cause, comme tout
// enregistrement, et l'ancien fichier reste octet pour octet ; la fenêtre reste en édition.
TEST(CatalogueComposants, DisquePleinNommeLeFichierEtGardeLAncien)
{
    BancCatalogue b;
    const QByteArray avant = b.disque.lit("Isolants/Laines/Laine 035.txt");
    b.clic("Isolants/Laines/Laine 035");
    ASSERT_TRUE(b.c().Command1_Click());
    b.c().fixeValeur(CaseComposant::Commentaire, QString(400, u'x'));
    {
        DisquePlein plein(rlim_t(avant.size()));
        EXPECT_FALSE(b.c().Command1_Click());
    }
    ASSERT_EQ(b.messages.montrés().size(), 1);
    const MessageMontré& m = b.messages.montrés()[0];
    const QString chemin = b.disque.dossier + "/Isolants/Laines/Laine 035.txt";
    EXPECT_TRUE(m.texte.startsWith(QStringLiteral("L'enregistrement du fichier « %1 » a échoué (").arg(chemin)))
        << m.texte.toStdString();
    EXPECT_TRUE(m.texte.contains("disque plein")) << m.texte.toStdString();
    EXPECT_TRUE(m.texte.endsWith("le fichier précédent est conservé.")) << m.texte.toStdString();
    EXPECT_FALSE(m.texte.contains("erroné")) << m.texte.toStdString();
    EXPECT_FALSE(m.texte.contains("caractères autorisés")) << m.texte.toStdString();
    EXPECT_EQ(m.icône, IcôneMessage::Critique);
    EXPECT_EQ(b.c().état(), ÉtatCatalogue::Édition);
    EXPECT_EQ(b.disque.lit("Isolants/Laines/Laine 035.txt"), avant);
    // Le disque revenu, le même « Enregistrer » écrit.
    b.messages.vide();
    ASSERT_TRUE(b.c().Command1_Click());
    EXPECT_EQ(LitComposant(b.disque.lit("Isolants/Laines/Laine 035.txt")).valeurs[ÉlémentComposant::Commentaire],
              QString(400, u'x'));
}
