// Deux lanceurs sur un même registre : l'accord, étude par étude, de ce que l'un a fait
// avec ce que l'autre a écrit dans le fichier, puis deux fichiers de registre qui écrivent
// tour à tour le même fichier.

#include "core/cp1252.h"
#include "launcher/fichier_registre.h"
#include "launcher/fusion_registre.h"
#include "launcher/registre_etudes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPoint>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace essai_fusion_registre {

// Une étude par sa référence et son client ; "" pour une ligne blanche.
QStringList É(const char* référence, const char* client = "")
{
    return {QString::fromUtf8(référence), QString::fromUtf8(client), QString(), QString(), QString()};
}

QList<QStringList> Études(std::initializer_list<QStringList> l)
{
    return QList<QStringList>(l);
}

QString Noms(const QList<QStringList>& lignes)
{
    QStringList noms;
    for (const QStringList& l : lignes)
        noms << (RegistreÉtudes::Blanche(l) ? QStringLiteral("_") : l[0] + (l[1].isEmpty() ? QString() : u'/' + l[1]));
    return noms.join(u' ');
}

TEST(FusionRegistre, LignesDesDeuxLanceursGardees)
{
    const QStringList blanche = É("");
    const struct {
        const char* nom;
        QList<QStringList> base, miennes, fichier;
        const char* attendu;
        QList<int> origine;
    } cas[] = {
        {"rien de changé ailleurs", Études({É("C3"), É("B2")}), Études({blanche, É("C3"), É("B2"), blanche}),
         Études({É("C3"), É("B2")}), "_ C3 B2 _", {0, 1, 2, 3}},
        {"une étude ajoutée ici et une ailleurs", Études({É("C3"), É("B2")}),
         Études({É("E5"), É("C3"), É("B2"), blanche}), Études({É("D4"), É("C3"), É("B2")}), "E5 D4 C3 B2 _",
         {0, -1, 1, 2, 3}},
        {"une étude modifiée ailleurs", Études({É("C3", "Dubois"), É("B2")}),
         Études({blanche, É("C3", "Dubois"), É("B2"), blanche}), Études({É("C3", "Dupont"), É("B2")}),
         "_ C3/Dupont B2 _", {0, -1, 2, 3}},
        {"une étude supprimée ailleurs", Études({É("C3"), É("B2")}), Études({blanche, É("C3"), É("B2"), blanche}),
         Études({É("B2")}), "_ B2 _", {0, 2, 3}},
        {"une étude supprimée ici", Études({É("C3"), É("B2")}), Études({blanche, É("B2"), blanche}),
         Études({É("D4"), É("C3"), É("B2")}), "_ D4 B2 _", {0, -1, 1, 2}},
        {"la même étude modifiée des deux côtés : les deux gardées", Études({É("C3", "Dubois")}),
         Études({blanche, É("C3", "Dubois-Lefèvre"), blanche}), Études({É("C3", "Dupont")}),
         "_ C3/Dubois-Lefèvre C3/Dupont _", {0, 1, -1, 2}},
        {"la même étude ajoutée des deux côtés : une seule", Études({É("C3")}),
         Études({É("D4"), É("C3"), blanche}), Études({É("D4"), É("C3")}), "D4 C3 _", {0, 1, 2}},
        {"modifiée ici, supprimée ailleurs : gardée", Études({É("C3", "Dubois"), É("B2")}),
         Études({blanche, É("C3", "Dupont"), É("B2")}), Études({É("B2")}), "_ C3/Dupont B2", {0, 1, 2}},
        {"une étude en double, l'une supprimée ici", Études({É("C3"), É("C3"), É("B2")}),
         Études({blanche, É("C3"), É("B2")}), Études({É("C3"), É("C3"), É("B2"), É("A1")}), "_ C3 B2 A1",
         {0, 1, 2, -1}},
        {"ajoutées ailleurs à la fin, sous la dernière étude", Études({É("C3")}),
         Études({blanche, É("C3"), blanche, blanche}), Études({É("C3"), É("A1"), É("A0")}), "_ C3 A1 A0 _ _",
         {0, 1, -1, -1, 2, 3}},
        {"un registre vide ici, deux études ailleurs", Études({}), Études({blanche, blanche, blanche}),
         Études({É("B2"), É("A1")}), "_ B2 A1 _ _", {0, -1, -1, 1, 2}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const FusionRegistre f = FusionneRegistre(c.base, c.miennes, c.fichier);
        EXPECT_EQ(Noms(f.lignes), QString::fromUtf8(c.attendu));
        EXPECT_EQ(f.origine, c.origine);
    }
}

// Deux lanceurs (deux grilles, deux fichiers de registre) sur un même fichier : chacun
// écrit tour à tour ce qu'il a validé ; aucun n'écrit par-dessus l'autre, et chacun voit
// les études de l'autre dans sa grille, sa ligne choisie suivie.
TEST(FusionRegistre, DeuxFichiersDeRegistreSurLeMemeFichier)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(FichierRegistreÉtudes);
    {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(EnWindows1252(u"\"C3\"\r\n\"Dubois\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n"
                              u"\"B2\"\r\n\"Martin\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n"));
    }
    const auto lit = [&] {
        QFile f(chemin);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    RegistreÉtudes a, b;
    FichierRegistre fa, fb;
    ASSERT_TRUE(fa.lit(a, chemin));
    ASSERT_TRUE(fb.lit(b, chemin));

    // Sans rien de changé, rien ne s'écrit ni ne bouge.
    EXPECT_FALSE(fa.accorde(a, false).grilleChangée);

    // A : une étude nouvelle dans sa ligne 1, écrite.
    a.grille().fixeTexte(1, 0, QStringLiteral("E5"));
    a.grille().fixeTexte(1, 1, QStringLiteral("Lefèvre"));
    a.grille().fixeCellule(1, 1);
    QString erreur;
    ASSERT_TRUE(fa.accorde(a, true, &erreur).réussi) << erreur.toStdString();
    EXPECT_EQ(lit(), EnWindows1252(u"\"E5\"\r\n\"Lefèvre\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n"
                                   u"\"C3\"\r\n\"Dubois\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n"
                                   u"\"B2\"\r\n\"Martin\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n"));

    // B : le client de C3 changé, choisi sur sa ligne 2, écrit : l'étude de A vient dans sa
    // grille, au-dessus de C3, et la ligne choisie suit C3.
    b.grille().fixeTexte(2, 1, QStringLiteral("Dubois-Martin"));
    b.grille().fixeCellule(2, 1);
    const FichierRegistre::Accord accord = fb.accorde(b, true, &erreur);
    ASSERT_TRUE(accord.réussi) << erreur.toStdString();
    EXPECT_TRUE(accord.grilleChangée);
    EXPECT_EQ(b.grille().texte(2, 0), QStringLiteral("E5"));
    EXPECT_EQ(QPoint(b.grille().ligneCourante(), b.grille().colonneCourante()), QPoint(3, 1));
    EXPECT_EQ(b.grille().texte(3, 1), QStringLiteral("Dubois-Martin"));
    const QByteArray aprèsB = EnWindows1252(u"\"E5\"\r\n\"Lefèvre\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n"
                                           u"\"C3\"\r\n\"Dubois-Martin\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n"
                                           u"\"B2\"\r\n\"Martin\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n");
    EXPECT_EQ(lit(), aprèsB);

    // A relit sans écrire : le client changé par B remplace l'ancien dans sa grille.
    ASSERT_TRUE(fa.accorde(a, false, &erreur).réussi);
    EXPECT_EQ(a.grille().texte(2, 1), QStringLiteral("Dubois-Martin"));
    EXPECT_EQ(a.grille().ligneCourante(), 1);
    EXPECT_EQ(lit(), aprèsB);

    // Un fichier qui ne se lit plus n'est pas remplacé ; réparé, l'écriture reprend.
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("\"E5\"\r\n\"Lef");
    f.close();
    a.grille().fixeTexte(1, 2, QStringLiteral("Maison"));
    EXPECT_FALSE(fa.accorde(a, true, &erreur).réussi);
    EXPECT_TRUE(erreur.contains(QStringLiteral("ne se lit pas en entier"))) << erreur.toStdString();
    EXPECT_EQ(lit(), QByteArray("\"E5\"\r\n\"Lef"));
    QFile::remove(chemin);
    ASSERT_TRUE(fa.accorde(a, true, &erreur).réussi) << erreur.toStdString();
    EXPECT_TRUE(lit().startsWith(EnWindows1252(u"\"E5\"\r\n\"Lefèvre\"\r\n\"Maison\"\r\n")));
    EXPECT_FALSE(QFileInfo::exists(chemin + QStringLiteral(".verrou")));
}

} // namespace essai_fusion_registre
