// Les titres de la grille des baies du dialogue des parois (« Désignation », « Nb ») sont des
// textes fixes de sa mise en page. Un dessin enregistré après un ancien « Nouveau dessin »
// fautif les porte vides dans sa section de la grille des baies : rouvert dans la vraie
// fenêtre principale, par la ligne de commande comme par « Charger un dessin », il montre
// les titres, et ses lignes de baies restent celles de son fichier. Enregistré de nouveau,
// le fichier retrouve ses titres.
//
// Le dessin est la maison de Grenoble tracée comme on la trace (maison_grenoble_essai.h) :
// deux fenêtres et une porte-fenêtre sur le mur du haut.

#include "maison_grenoble_essai.h"

#include "core/cp1252.h"

#include <QDir>

#include <gtest/gtest.h>

namespace essai_titres_grille_baies {

namespace {

using MaisonDeGrenoble::Maison;

// Les titres tels que la section de la grille des baies les écrit, à la suite.
const QByteArray TitresÉcrits = EnWindows1252(u"\"Désignation\"\r\n\"Nb\"\r\n");

// Le dessin de la maison tel qu'un ancien « Nouveau dessin » le laissait enregistrer : les
// titres de la grille des baies vides, rien d'autre de changé.
QByteArray DessinAuxTitresVides()
{
    QByteArray octets = Maison().dessin;
    const qsizetype i = octets.indexOf(TitresÉcrits);
    EXPECT_GE(i, 0) << "les titres de la grille des baies ne sont pas dans le dessin";
    EXPECT_EQ(octets.indexOf(TitresÉcrits, i + 1), -1);
    if (i >= 0)
        octets.replace(i, TitresÉcrits.size(), QByteArray("\"\"\r\n\"\"\r\n"));
    return octets;
}

// Ce que le dialogue du mur du haut montre de sa grille des baies : les titres, puis chaque
// ligne d'un type de baie (désignation et nombre posé sur le mur).
QStringList GrilleDuMurDuHaut(FenêtreCanevasEssai& f, MèneDialogues& dialogues)
{
    QStringList montré;
    dialogues.murs << [&montré](Frm_ParoiExtSelection& d) {
        const Grille& g = *d.grilleBaies()->grille();
        for (int l = 0; l < g.lignes(); ++l)
            if (l == 0 || !g.texte(l, 0).trimmed().isEmpty())
                montré << g.texte(l, 0) + u'|' + g.texte(l, 1);
        QTest::mouseClick(d.valider(), Qt::LeftButton);
    };
    const int menés = dialogues.mursMenés;
    f.touche(Qt::Key_Escape);
    f.propriétésDe(500, 0);
    EXPECT_EQ(dialogues.mursMenés, menés + 1);
    return montré;
}

} // namespace

// Le dessin aux titres vides ouvert au démarrage par la ligne de commande, puis par
// « Charger un dessin » après le dessin entier ; chaque dessin chargé est enregistré sous
// un autre nom après le dialogue du mur du haut.
TEST(TitresGrilleBaies, RemisÀLOuvertureDUnDessin)
{
    const MaisonDeGrenoble::Enregistrée& maison = Maison();
    const QByteArray titresVides = DessinAuxTitresVides();
    ASSERT_NE(titresVides, maison.dessin);
    // Le mur du haut : une porte-fenêtre et deux fenêtres, dans l'ordre de la bibliothèque.
    const QStringList attendu = {QStringLiteral("Désignation|Nb"),
                                 maison.types.porteFenêtre.entrée + QStringLiteral("|1"),
                                 maison.types.fenêtre.entrée + QStringLiteral("|2")};

    FenêtreCanevasEssai f([](DossierEssai& d) { MaisonDeGrenoble::ÉcritLaFiche(d); }, titresVides);
    MèneDialogues dialogues;
    QDir().mkpath(f.dossier.chemin(QStringLiteral("Dossiers")));
    f.dossier.écritOctets(QStringLiteral("Dossiers/Maison.vec"), maison.dessin);
    f.dossier.écritOctets(QStringLiteral("Dossiers/Maison titres vides.vec"), titresVides);
    const struct {
        const char* ouverture;
        QString fichier; // ouvert par « Charger un dessin » (vide : celui de la ligne de commande)
    } cas[] = {
        {"ligne de commande", {}},
        {"« Charger un dessin » du dessin entier", QStringLiteral("Dossiers/Maison.vec")},
        {"« Charger un dessin » du dessin aux titres vides", QStringLiteral("Dossiers/Maison titres vides.vec")},
    };
    QList<QByteArray> enregistrés; // chaque dessin chargé, enregistré après son dialogue
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ouverture);
        f.messages.vide();
        if (!c.fichier.isEmpty()) {
            // Le dessin ouvert, s'il le demande, n'est pas enregistré avant l'autre.
            f.messages.prévoit(RéponseMessage::Non);
            f.fichier.dialogues.prévoit(f.dossier.chemin(c.fichier));
            QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::ChargerDessin), Qt::LeftButton);
            QApplication::processEvents();
            ASSERT_EQ(f.fenêtre.windowTitle(), f.dossier.chemin(c.fichier));
        }
        ASSERT_EQ(f.étude.plan.nombreObjets(), 7);
        EXPECT_EQ(GrilleDuMurDuHaut(f, dialogues), attendu);
        // Aucun message, sinon la question de l'enregistrement du dessin d'avant.
        QStringList messages = f.messages.textes();
        messages.removeAll(QStringLiteral("Sauvegarder le dessin et les pertes de chaleur calculées."));
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
        if (!c.fichier.isEmpty())
            enregistrés << f.enregistreSous(QStringLiteral("Maison enregistrée %1.vec").arg(enregistrés.size()));
    }

    // Enregistré après le même geste, le dessin aux titres vides s'écrit comme le dessin
    // entier : ses titres retrouvés, rien d'autre de changé.
    ASSERT_EQ(enregistrés.size(), 2);
    EXPECT_EQ(enregistrés.at(1).count(TitresÉcrits), 1);
    EXPECT_TRUE(enregistrés.at(1) == enregistrés.at(0));
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_titres_grille_baies
