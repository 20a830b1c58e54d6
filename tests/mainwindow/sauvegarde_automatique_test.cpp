// Sauvegarde automatique : minutage sur une horloge monotone, un dessin qui se relit,
// dossier créé, échec signalé une fois.

#include "etude_exemple.h"

#include "mainwindow/sauvegarde_automatique.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace essai_sauvegarde_automatique {

using namespace exemple;

namespace {

TEST(SauvegardeAutomatique, MinutéeSurUneHorlogeMonotone)
{
    DossierProgrammeTemporaire dossier;
    Etude étude = ÉtudeComplète();
    qint64 maintenant = 5'000;
    QString nom = QStringLiteral("Dessin.vec");
    SauvegardeAutomatique sauvegarde(étude, [&] { return nom; }, [&] { return maintenant; });
    const QString fichier = dossier.chemin(QStringLiteral("Dessin sauvegarde automatique/Dessin.vec"));
    EXPECT_EQ(sauvegarde.chemin(), fichier);

    // (moment du tic en ms depuis le démarrage, sauvegarde attendue)
    // Le passage de minuit ne compte pas : l'horloge monotone continue.
    const std::pair<qint64, bool> tics[] = {
        {100, false},     {30'000, false},  {60'000, false},     {60'001, true},     {60'101, false},
        {120'001, false}, {120'002, true},  {86'400'000, true},  {86'400'100, false},
    };
    for (const auto& [moment, attendue] : tics) {
        maintenant = 5'000 + moment;
        EXPECT_EQ(sauvegarde.tic(), attendue) << moment;
    }
    // Le dossier manquant a été créé ; le fichier est le dessin.
    EXPECT_EQ(Octets(fichier), ÉcritFichierDessin(étude));

    // Le nom suit le dessin courant ; un nom dangereux retombe sur « Dessin.vec ».
    nom = QStringLiteral("Maison.vec");
    EXPECT_TRUE(sauvegarde.sauvegarde());
    EXPECT_TRUE(QFileInfo::exists(dossier.chemin(QStringLiteral("Dessin sauvegarde automatique/Maison.vec"))));
    nom = QStringLiteral("..");
    EXPECT_EQ(sauvegarde.chemin(), fichier);
}

// La sauvegarde est un dessin : elle se relit comme lui, avec tout ce que le dessin porte,
// aussi sans aucun objet ; elle n'écrit rien dans l'étude.
TEST(SauvegardeAutomatique, UnDessinQuiSeRelit)
{
    DossierProgrammeTemporaire dossier;
    struct Cas {
        const char* nom;
        bool vide;
        qint16 sélection;
    };
    for (const Cas& c : {Cas{"élément 3 choisi", false, 3}, Cas{"dessin vide, rien de choisi", true, -1}}) {
        SCOPED_TRACE(c.nom);
        Etude étude = ÉtudeComplète();
        if (c.vide)
            étude.plan.réinitialise();
        étude.plan.ObjetSélectionné = c.sélection;
        étude.solaire.FeuilleMasquesLointains.fixeLignes(10);
        SauvegardeAutomatique sauvegarde(étude, [] { return QStringLiteral("Dessin.vec"); });
        ASSERT_TRUE(sauvegarde.sauvegarde());
        // Rien n'est écrit dans l'étude (la grille des masques garde sa taille).
        EXPECT_EQ(étude.solaire.FeuilleMasquesLointains.lignes(), 10);
        const QByteArray octets = Octets(sauvegarde.chemin());
        Etude relue;
        QString erreur;
        ASSERT_TRUE(LitFichierDessin(octets, relue, &erreur)) << erreur.toStdString();
        EXPECT_EQ(relue.plan.nombreObjets(), étude.plan.nombreObjets());
        // Ce que le dessin porte, relu tel quel (les masques écrits tels que la grille les tient).
        étude.solaire.dimensionneMasques();
        EXPECT_EQ(DifférencesDessin(étude, relue), QStringList());
    }
}

TEST(SauvegardeAutomatique, ÉchecSignaléUneFoisDansLaBoîteDAide)
{
    DossierProgrammeTemporaire dossier;
    Etude étude = ÉtudeComplète();
    qint64 maintenant = 0;
    SauvegardeAutomatique sauvegarde(étude, [] { return QStringLiteral("Dessin.vec"); }, [&] { return maintenant; });
    QStringList aide;
    sauvegarde.fixeSignalement([&](const QString& t) { aide << t; });
    // Un fichier à la place du dossier : la sauvegarde ne peut pas se faire.
    dossier.écrit(QStringLiteral("Dessin sauvegarde automatique"), "bloque");
    for (int i = 1; i <= 3; ++i) {
        maintenant += 61'000;
        EXPECT_TRUE(sauvegarde.tic());
    }
    ASSERT_EQ(aide.size(), 1);
    EXPECT_TRUE(aide[0].startsWith(u"La sauvegarde automatique du dessin a échoué."));
    EXPECT_FALSE(sauvegarde.dernierÉchec().isEmpty());
    // « Quitter » : la sauvegarde échoue encore, sans nouveau signalement.
    EXPECT_FALSE(sauvegarde.sauvegarde());
    EXPECT_EQ(aide.size(), 1);
    // Le dossier revenu, la sauvegarde réussit ; un nouvel échec est signalé de nouveau.
    QFile::remove(dossier.chemin(QStringLiteral("Dessin sauvegarde automatique")));
    EXPECT_TRUE(sauvegarde.sauvegarde());
    EXPECT_TRUE(sauvegarde.dernierÉchec().isEmpty());
    QDir(dossier.chemin(QStringLiteral("Dessin sauvegarde automatique"))).removeRecursively();
    dossier.écrit(QStringLiteral("Dessin sauvegarde automatique"), "bloque");
    EXPECT_FALSE(sauvegarde.sauvegarde());
    EXPECT_EQ(aide.size(), 2);
}

} // namespace

} // namespace essai_sauvegarde_automatique
