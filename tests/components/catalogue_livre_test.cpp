// Le catalogue livré dans le dossier de données : chaque composant se lit, ses valeurs sont
// des nombres ou des fourchettes, ses sources sont nommées, et le nœud « Lame d'air » est là.

#include "components/arbre_composants.h"
#include "components/fichier_composant.h"
#include "core/dossier_programme.h"
#include "core/fichiers.h"
#include "core/nombres.h"

#include "commun/impression_qt.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

QString dossierLivré()
{
    return DossierProgramme::donnéesLivrées() + "/Composants";
}

// Un nombre, ou deux nombres joints par « à ».
bool estValeurOuFourchette(const QString& t)
{
    // Decimals take a point and no sign is allowed: "0.035" and "10 à 200" match, while "0,035",
    // "-1" and an empty text do not, so callers that accept an unknown value must test for empty
    // first.
    static const QRegularExpression forme(QStringLiteral("^[0-9]+(\\.[0-9]+)?( à [0-9]+(\\.[0-9]+)?)?$"));
    return forme.match(t).hasMatch();
}

} // namespace

TEST(CatalogueLivré, ChaqueComposantSeLitEtSesValeursSontDesNombres)
{
    QString sources;
    // Read once before the loop, since each component is looked up in this text; the assertion
    // ends the test here if it cannot be read.
    ASSERT_TRUE(LitFichierTexte(DossierProgramme::donnéesLivrées() + "/SOURCES.md", &sources));
    int composants = 0;
    QDirIterator it(dossierLivré(), {"*.txt"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        const QString relatif = QDir(dossierLivré()).relativeFilePath(chemin);
        const std::string nom = relatif.toStdString();
        EXPECT_EQ(relatif.count('/'), 2) << nom; // catégorie/variété/composant.txt
        QByteArray octets;
        ASSERT_TRUE(LitFichier(chemin, &octets)) << nom;
        EXPECT_TRUE(octets.endsWith("\"\r\n")) << nom;
        // In UTF-8, 0xC3 is the lead byte of accented letters such as « é » and « à », which
        // Windows-1252 stores as one byte (0xE9, 0xE0).
        EXPECT_FALSE(octets.contains("\xC3")) << nom; // Windows-1252, pas UTF-8
        const ComposantLu lu = LitComposant(octets);
        EXPECT_EQ(lu.lus, ÉlémentsComposant) << nom;
        EXPECT_FALSE(lu.valeurs[ÉlémentComposant::Références].isEmpty()) << nom;
        EXPECT_GT(ValeurNumérique(lu.valeurs[ÉlémentComposant::Conductivité]), 0) << nom;
        EXPECT_TRUE(estValeurOuFourchette(lu.valeurs[ÉlémentComposant::Conductivité])) << nom;
        // Unlike the conductivity, these four may be left empty.
        for (int i : {ÉlémentComposant::MasseVolumique, ÉlémentComposant::CapacitéThermique,
                      ÉlémentComposant::FacteurVapeurSec, ÉlémentComposant::FacteurVapeurHumide}) {
            const QString v = lu.valeurs[std::size_t(i)];
            EXPECT_TRUE(v.isEmpty() || estValeurOuFourchette(v)) << nom << " : " << v.toStdString();
        }
        // Le composant figure dans la table des sources.
        const QStringList parties = relatif.chopped(4).split('/');
        // chopped(4) drops ".txt", so "Isolants/Laines/Laine 035.txt" is searched as "| Isolants /
        // Laines / Laine 035 |"; spacing and case must match the table exactly.
        EXPECT_TRUE(sources.contains("| " + parties.join(" / ") + " |")) << nom;
        ++composants;
    }
    // A missing or empty folder would skip the loop, and the test would pass with nothing checked.
    EXPECT_GT(composants, 0);
}

TEST(CatalogueLivré, SeptCatégoriesEtLeNœudLameDair)
{
    ArbreComposants a;
    CréeArbreTroisNiveaux(a, dossierLivré());
    QStringList catégories;
    for (int i : a.enfants(0))
        catégories << a.nœud(i).texte;
    // Seven categories plus « Lame d'air »; a further folder in the catalogue does not fail the
    // test.
    for (const char* c : {"Béton", "Bois", "Isolants", "Lame d'air", "Maçonnerie", "Membranes", "Panneaux",
                          "Plâtres et enduits"})
        EXPECT_TRUE(catégories.contains(QString::fromUtf8(c))) << c;
}
