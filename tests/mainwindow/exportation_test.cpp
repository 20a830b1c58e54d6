// Exportation vers Kalvent : les quatre fichiers, la bibliothèque renumérotée et le
// démarrage du programme frère (jamais démarré pour de bon par les tests).

#include "etude_exemple.h"

#include "core/cp1252.h"
#include "core/fichier_texte.h"
#include "core/messages.h"
#include "core/processus.h"
#include "heatloss/feuille_deperditions.h"
#include "mainwindow/exportation.h"

#include <QFile>

#include <gtest/gtest.h>

namespace essai_exportation {

using namespace exemple;

namespace {

// Lanceur des tests : note les demandes, ne démarre rien, répond ce qu'on lui dit.
class LanceurNoté : public LanceurProcessus {
public:
    explicit LanceurNoté(bool réussite) : m_réussite(réussite) {}
    bool démarre(const QString& programme, const QStringList& arguments, const QString& dossier) override
    {
        demandes << programme;
        Q_UNUSED(arguments);
        dossierTravail = dossier;
        return m_réussite;
    }
    QStringList demandes;
    QString dossierTravail;

private:
    bool m_réussite;
};

// Le dessin de transfert attendu d'une étude : écrit d'une copie dont la bibliothèque est
// ramenée et renumérotée et les masques lointains mis à leur taille.
QByteArray TransfertAttendu(const Etude& étude)
{
    Etude copie = étude;
    copie.solaire.dimensionneMasques();
    PrépareBibliothèqueTransfert(copie);
    return ÉcritFichierDessin(copie, VarianteDessin::Transfert);
}

TEST(Exportation, QuatreFichiersPuisKalvent)
{
    struct Cas {
        const char* nom;
        bool kalventPrésent;
        bool démarrageRéussi;
        int demandes;          // démarrages demandés au lanceur
        const char* message;   // extrait du message attendu, vide : aucun message
    };
    const Cas cas[] = {
        {"Kalvent absent", false, true, 0, "introuvable"},
        {"Kalvent démarre", true, true, 1, ""},
        {"Kalvent ne démarre pas", true, false, 1, "n'a pas pu être démarré"},
    };
    for (const Cas& c : cas) {
        DossierProgrammeTemporaire dossier;
        if (c.kalventPrésent) {
            dossier.écrit(QStringLiteral("Kalvent"), "#!/bin/sh\n");
            QFile::setPermissions(dossier.chemin(QStringLiteral("Kalvent")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        Etude étude = ÉtudeComplète();
        étude.solaire.FeuilleMasquesLointains.fixeLignes(20);
        MessagesScriptés messages;
        LanceurNoté lanceur(c.démarrageRéussi);
        EXPECT_TRUE(ExporteVersKalvent(étude, messages, lanceur)) << c.nom;

        EXPECT_EQ(Octets(dossier.chemin(QStringLiteral("Fichiers Transfert.txt"))), "#TRUE#\r\n") << c.nom;
        EXPECT_EQ(Octets(dossier.chemin(QStringLiteral("Fichiers Météo.txt"))), "\"Bretagne\\Finist\xe8re\"\r\n");
        EXPECT_EQ(Octets(dossier.chemin(QStringLiteral("Fichier Ville.txt"))),
                  "\"Brest\xa3" "50\xa3-4\xa3" "Finist\xe8re\"\r\n");
        EXPECT_EQ(Octets(dossier.chemin(QStringLiteral("DessinTransfert.vec"))), TransfertAttendu(étude));
        // L'étude reste telle qu'elle était : ses masques lointains gardent leurs lignes.
        EXPECT_EQ(étude.solaire.FeuilleMasquesLointains.lignes(), 20) << c.nom;

        EXPECT_EQ(lanceur.demandes.size(), c.demandes) << c.nom;
        if (c.demandes > 0) {
            EXPECT_EQ(lanceur.demandes[0], dossier.racine() + QStringLiteral("/Kalvent"));
            EXPECT_EQ(lanceur.dossierTravail, dossier.racine());
        }
        const QString extrait = QString::fromUtf8(c.message);
        ASSERT_EQ(messages.montrés().size(), extrait.isEmpty() ? 0 : 1) << c.nom;
        if (!extrait.isEmpty()) {
            EXPECT_TRUE(messages.montrés()[0].texte.contains(extrait)) << messages.textes()[0].toStdString();
            EXPECT_TRUE(messages.montrés()[0].texte.contains(u"Kalvent"));
        }
    }
}

TEST(Exportation, DessinDeTransfert)
{
    DossierProgrammeTemporaire dossier;
    Etude étude = ÉtudeComplète();
    étude.plan.supprime(9); // une ligne par élément
    // Feuille des déperditions plus large : le site n'en garde que les colonnes 0 à 9.
    étude.déperditions.FeuilleDéperditions().fixeColonnes(12);
    étude.déperditions.FeuilleDéperditions().fixeTexte(2, 11, QStringLiteral("hors du bloc"));
    MessagesScriptés messages;
    LanceurNoté lanceur(true);
    ASSERT_TRUE(ExporteVersKalvent(étude, messages, lanceur));
    const QStringList l = LignesFichier(dossier.chemin(QStringLiteral("DessinTransfert.vec")));
    const int n = étude.plan.nombreObjets();
    const Grille& recueil = étude.déperditions.RecueilParois();
    // La bibliothèque telle que le dessin de transfert l'écrit : ramenée, sur une copie.
    Etude copie = étude;
    PrépareBibliothèqueTransfert(copie);
    const Grille& bibliothèque = copie.déperditions.FeuilleParoisProjet();
    EXPECT_EQ(l[1], QString::number(n));
    const int site = 2 + 16 * n + 19;
    EXPECT_EQ(l[site], u"\"Région :\"");
    const int défauts = site + 50 + 2 + recueil.lignes() * recueil.colonnes();
    EXPECT_EQ(l[défauts], u"\"20\""); // pas de bloc des baies
    const int masques = défauts + 15;
    EXPECT_EQ(l[masques], u"\"1\"");
    EXPECT_EQ(l[masques + 71], u"\"45,5\"");
    EXPECT_EQ(l[masques + 72], u"450");
    EXPECT_EQ(l[masques + 73], QStringLiteral("%1,%2").arg(bibliothèque.lignes()).arg(bibliothèque.colonnes()));
    EXPECT_EQ(l.size(), masques + 74 + 11 * bibliothèque.lignes() * bibliothèque.colonnes());
    EXPECT_FALSE(l.join(u'\n').contains(u"hors du bloc"));
}

TEST(Exportation, BibliothèqueRenumérotéeEtRamenée)
{
    // Trois lignes utilisées (0 à 2) dans une grille de 10 : 7 lignes ensuite. La ligne 1
    // n'a que des espaces en colonne 2 (renumérotée), la ligne 3 rien (gardée telle quelle).
    Etude étude;
    Grille& g = étude.déperditions.FeuilleParoisProjet();
    g.fixeLignes(10);
    g.fixeColonnes(14);
    g.fixeTexte(0, 2, QStringLiteral("Mur béton"));
    g.fixeTexte(1, 2, QStringLiteral("   "));
    g.fixeTexte(2, 2, QStringLiteral("Fenêtre"));
    g.fixeTexte(2, 0, QStringLiteral("ancien"));
    g.fixeTexte(5, 0, QStringLiteral("   "));

    PrépareBibliothèqueTransfert(étude);
    EXPECT_EQ(g.lignes(), 7);
    EXPECT_EQ(g.ligneTextes(0)[0], u"0001");
    EXPECT_EQ(g.ligneTextes(1)[0], u"0002");
    EXPECT_EQ(g.ligneTextes(2)[0], u"0003");
    EXPECT_EQ(g.texte(3, 0), QString());
    PrépareBibliothèqueTransfert(étude);
    EXPECT_EQ(g.lignes(), 7);
    EXPECT_EQ(QStringList({g.texte(0, 0), g.texte(1, 0), g.texte(2, 0)}), QStringList({"0004", "0005", "0006"}));
    EXPECT_EQ(étude.ouvertures.NuméroRepère, 6);

    // Grille vide : quatre lignes. Après 32767, le repère repart à 1.
    Etude vide;
    vide.déperditions.FeuilleParoisProjet().fixeLignes(3);
    PrépareBibliothèqueTransfert(vide);
    EXPECT_EQ(vide.déperditions.FeuilleParoisProjet().lignes(), 4);
    Etude fin;
    fin.ouvertures.NuméroRepère = 32767;
    fin.déperditions.FeuilleParoisProjet().fixeColonnes(3);
    fin.déperditions.FeuilleParoisProjet().fixeTexte(0, 2, QStringLiteral("x"));
    PrépareBibliothèqueTransfert(fin);
    EXPECT_EQ(fin.déperditions.FeuilleParoisProjet().texte(0, 0), u"0001");
}

// Une exportation ne change pas l'étude : ni sa bibliothèque du projet (ni repère en
// colonne 0, ni ligne de plus ou de moins), ni son repère courant, ni ses masques
// lointains ; le fichier de dessin qu'elle écrirait est le même octet pour octet. Deux
// exportations de suite écrivent les mêmes quatre fichiers, numérotés depuis le repère de
// l'étude.
TEST(Exportation, LÉtudeResteTelleQuelle)
{
    DossierProgrammeTemporaire dossier;
    Etude étude = ÉtudeComplète();
    Grille& bibliothèque = étude.déperditions.FeuilleParoisProjet();
    bibliothèque.fixeLignes(12);
    étude.ouvertures.NuméroRepère = 41;
    étude.solaire.FeuilleMasquesLointains.fixeLignes(20);
    const QByteArray dessin = ÉcritFichierDessin(étude);
    const Grille bibliothèqueAvant = bibliothèque;
    const QStringList fichiers = {QStringLiteral("Fichiers Transfert.txt"), QStringLiteral("Fichiers Météo.txt"),
                                  QStringLiteral("Fichier Ville.txt"), QStringLiteral("DessinTransfert.vec")};
    QList<QByteArray> premiers;
    for (int fois = 1; fois <= 2; ++fois) {
        SCOPED_TRACE(fois);
        MessagesScriptés messages;
        LanceurNoté lanceur(true);
        ASSERT_TRUE(ExporteVersKalvent(étude, messages, lanceur));
        EXPECT_EQ(ÉcritFichierDessin(étude), dessin);
        EXPECT_EQ(bibliothèque.lignes(), bibliothèqueAvant.lignes());
        for (int l = 0; l < bibliothèque.lignes(); ++l)
            EXPECT_EQ(bibliothèque.ligneTextes(l), bibliothèqueAvant.ligneTextes(l)) << l;
        EXPECT_EQ(étude.ouvertures.NuméroRepère, 41);
        EXPECT_EQ(étude.solaire.FeuilleMasquesLointains.lignes(), 20);
        QList<QByteArray> écrits;
        for (const QString& f : fichiers)
            écrits << Octets(dossier.chemin(f));
        if (fois == 1)
            premiers = écrits;
        else
            EXPECT_EQ(écrits, premiers);
    }
    // Le dessin de transfert numérote depuis le repère de l'étude : « 0042 » pour la première
    // ligne de la bibliothèque qui a une désignation.
    EXPECT_TRUE(premiers.value(3).contains("\"0042\"")) << "aucun repère 0042";
}

TEST(Exportation, SiteVideGardeSesSéparateurs)
{
    DossierProgrammeTemporaire dossier;
    Etude étude;
    MessagesScriptés messages;
    LanceurNoté lanceur(true);
    ASSERT_TRUE(ExporteVersKalvent(étude, messages, lanceur));
    EXPECT_EQ(Octets(dossier.chemin(QStringLiteral("Fichiers Météo.txt"))), "\"\\\"\r\n");
    EXPECT_EQ(Octets(dossier.chemin(QStringLiteral("Fichier Ville.txt"))), "\"\xa3\xa3\xa3\"\r\n");
}

// Un texte du site tel qu'il est tapé, guillemets et « $$$ » compris, est rendu tel quel au
// lecteur des fichiers du site, qui lit les éléments entre guillemets.
TEST(Exportation, TextesDuSiteRelusTelsQuels)
{
    DossierProgrammeTemporaire dossier;
    Etude étude = ÉtudeComplète();
    Grille& feuille = étude.déperditions.FeuilleDéperditions();
    const int colonne = DispositionPertes::PremièreColonneValeur;
    feuille.fixeTexte(DispositionPertes::LigneRégion, colonne, QStringLiteral("Région \"Ouest\""));
    feuille.fixeTexte(DispositionPertes::LigneDépartement, colonne, QStringLiteral("Dépt $$$ 29"));
    feuille.fixeTexte(DispositionPertes::LigneCommune, colonne, QStringLiteral("Brest \"rive droite\" – $$$"));
    MessagesScriptés messages;
    LanceurNoté lanceur(true);
    ASSERT_TRUE(ExporteVersKalvent(étude, messages, lanceur));
    const auto lu = [&](const QString& fichier) {
        LectureSéquentielle lecture = LectureSéquentielle::depuisOctets(Octets(dossier.chemin(fichier)));
        ÉlémentLu e;
        EXPECT_TRUE(lecture.élément(&e)) << fichier.toStdString();
        EXPECT_TRUE(e.estTexte()) << fichier.toStdString();
        const QString tapé = e.texteTapé();
        EXPECT_FALSE(lecture.élément(&e)) << fichier.toStdString() << " : un seul élément";
        return tapé;
    };
    EXPECT_EQ(lu(QStringLiteral("Fichiers Météo.txt")), QStringLiteral("Région \"Ouest\"\\Dépt $$$ 29"));
    EXPECT_EQ(lu(QStringLiteral("Fichier Ville.txt")),
              QStringLiteral("Brest \"rive droite\" – $$$£50£-4£Dépt $$$ 29"));
    // Sans « $$$ » tapé, le guillemet s'écrit « $$$ », comme il s'est toujours écrit.
    EXPECT_EQ(Octets(dossier.chemin(QStringLiteral("Fichiers Météo.txt"))),
              EnWindows1252(u"\"Région $$$Ouest$$$\\Dépt \\$\\$$ 29\"$\r\n"));
}

TEST(Exportation, FichierQuiNeSÉcritPasArrêteLExportation)
{
    DossierProgrammeTemporaire dossier;
    QDir().mkpath(dossier.chemin(QStringLiteral("Fichier Ville.txt/occupé")));
    Etude étude = ÉtudeComplète();
    MessagesScriptés messages;
    LanceurNoté lanceur(true);
    EXPECT_FALSE(ExporteVersKalvent(étude, messages, lanceur));
    ASSERT_EQ(messages.montrés().size(), 1);
    EXPECT_TRUE(messages.montrés()[0].texte.contains(u"Fichier Ville.txt"));
    EXPECT_TRUE(lanceur.demandes.isEmpty());
    EXPECT_EQ(étude.ouvertures.NuméroRepère, 0);
}

} // namespace

} // namespace essai_exportation
