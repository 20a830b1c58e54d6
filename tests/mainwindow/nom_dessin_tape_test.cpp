// Le nom tapé dans la boîte d'enregistrement du dessin, à côté des fichiers d'études qui
// existent : « .vec » tapé en toute casse est l'extension du dessin ; un dessin du même nom
// dont l'extension ne diffère que par la casse est la même étude ; le dessin, ou le résumé
// des pièces que l'enregistrement écrirait, ne sont remplacés qu'après la question, qui nomme
// le fichier qui existe.

#include "mainwindow/nom_dessin_tape.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace essai_nom_dessin_tape {

TEST(NomDessinTapé, ExtensionEnTouteCasseEtFichiersDUneÉtudeQuiExiste)
{
    using Issue = NomDessinTapé::Issue;
    struct Cas {
        const char* quoi;
        QStringList existants; // fichiers du dossier
        QString tapé;
        Issue issue;
        QString écrit;    // le fichier du dessin
        QString résumé;   // le résumé des pièces qu'il écrit
        QString question; // vide : aucune
    };
    const QString dessin = QStringLiteral("Le dessin « %1 » existe déjà");
    const QString résumé = QStringLiteral("Le résumé des pièces « %1 » existe déjà");
    const QList<Cas> cas = {
        {"un nom neuf, « .VEC » tapé", {}, "Maison Dupont.VEC", Issue::Nouveau, "Maison Dupont.vec",
         "Maison Dupont.Pc1", {}},
        {"un nom neuf, « .Vec » tapé", {"Maison Martin.vec"}, "Maison Dupont.Vec", Issue::Nouveau,
         "Maison Dupont.vec", "Maison Dupont.Pc1", {}},
        {"« .VEC » tapé où « .vec » existe", {"Maison Dupont.vec", "Maison Dupont.Pc1"}, "Maison Dupont.VEC",
         Issue::Remplace, "Maison Dupont.vec", "Maison Dupont.Pc1", dessin.arg("Maison Dupont.vec")},
        {"sans extension où « .VEC » existe", {"Maison Dupont.VEC", "Maison Dupont.Pc1"}, "Maison Dupont",
         Issue::Remplace, "Maison Dupont.VEC", "Maison Dupont.Pc1", dessin.arg("Maison Dupont.VEC")},
        {"« .vec » tapé où « .VEC » existe", {"Maison Dupont.VEC"}, "Maison Dupont.vec", Issue::Remplace,
         "Maison Dupont.VEC", "Maison Dupont.Pc1", dessin.arg("Maison Dupont.VEC")},
        {"« .VEC » tapé où les deux existent : celui qui est tapé",
         {"Maison Dupont.vec", "Maison Dupont.VEC"}, "Maison Dupont.VEC", Issue::Remplace, "Maison Dupont.VEC",
         "Maison Dupont.Pc1", dessin.arg("Maison Dupont.VEC")},
        {"le résumé seul existe", {"Maison Dupont.Pc1"}, "Maison Dupont", Issue::Remplace, "Maison Dupont.vec",
         "Maison Dupont.Pc1", résumé.arg("Maison Dupont.Pc1")},
        {"le résumé seul existe, écrit « .PC1 »", {"Maison Dupont.PC1"}, "Maison Dupont.VEC", Issue::Remplace,
         "Maison Dupont.vec", "Maison Dupont.PC1", résumé.arg("Maison Dupont.PC1")},
        {"un autre nom que la casse de son nom distingue", {"maison dupont.vec", "maison dupont.Pc1"},
         "Maison Dupont", Issue::Nouveau, "Maison Dupont.vec", "Maison Dupont.Pc1", {}},
        {"le résumé d'un autre dessin, qui finit le nom tapé", {"Dupont.Pc1", "Dupont.vec"}, "Maison Dupont",
         Issue::Nouveau, "Maison Dupont.vec", "Maison Dupont.Pc1", {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        QTemporaryDir d;
        ASSERT_TRUE(d.isValid());
        for (const QString& nom : c.existants) {
            QFile f(d.filePath(nom));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("\"x\"\r\n");
        }
        const NomDessinTapé lu = LitNomDessinTapé(d.path(), c.tapé);
        EXPECT_EQ(lu.issue, c.issue);
        EXPECT_EQ(lu.chemin, d.filePath(c.écrit));
        EXPECT_EQ(RésuméDuDessin(lu.chemin), d.filePath(c.résumé));
        if (c.question.isEmpty()) {
            EXPECT_TRUE(lu.message.isEmpty()) << lu.message.toStdString();
        } else {
            EXPECT_TRUE(lu.message.startsWith(c.question)) << lu.message.toStdString();
            EXPECT_TRUE(lu.message.contains(QDir::toNativeSeparators(d.path()))) << lu.message.toStdString();
        }
        // Aucun fichier n'est écrit ni ôté par la lecture du nom.
        EXPECT_EQ(QDir(d.path()).entryList(QDir::Files, QDir::Name).size(), c.existants.size());
    }
}

} // namespace essai_nom_dessin_tape
