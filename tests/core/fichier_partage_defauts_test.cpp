// Un fichier partagé de valeurs que son absence remplace par des valeurs par défaut : deux
// programmes l'ont lu absent ; le premier le crée, le second n'y porte que ce qu'il a changé.

#include "core/fichier_partage_defauts.h"

#include "core/fichiers.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace essai_fichier_partage_defauts {
namespace {

// « clé=valeur » par ligne.
std::optional<EnregistrementsPartagés> LitLignes(const QByteArray& octets, QString*)
{
    // Lines without '=' or with nothing before it are skipped, including the empty piece after the
    // last '\n'. Nothing is ever refused, so nullopt is never returned and the reason parameter
    // stays unnamed.
    EnregistrementsPartagés lus;
    for (const QByteArray& ligne : octets.split('\n'))
        if (const qsizetype égal = ligne.indexOf('='); égal > 0)
            lus << EnregistrementPartagé{QString::fromUtf8(ligne.left(égal)), {QString::fromUtf8(ligne.mid(égal + 1))}};
    return lus;
}

// Inverse of LitLignes for single-field records. Only the first field is written, and a record
// with no field gives "clé=" because value(0) falls back to an empty string.
QByteArray ÉcritLignes(const EnregistrementsPartagés& e)
{
    QByteArray octets;
    for (const EnregistrementPartagé& r : e)
        octets += r.clé.toUtf8() + '=' + r.champs.value(0).toUtf8() + '\n';
    return octets;
}

// The order counts: the expected bytes follow it, and the second test reaches "Hri" by index 1.
const EnregistrementsPartagés Défauts = {{"Ta", {"20"}}, {"Hri", {"50"}}, {"Couleur", {"Blanc"}}};

TEST(FichierPartageDefauts, LuAbsentPuisCreeParUnAutreProgramme)
{
    const struct {
        const char* quoi;
        QString clé, valeur;     // ce que le premier change
        QString cléIci, valeurIci; // ce que le second change
        QStringList questions;   // les clés demandées au second
        QByteArray fichier;
    } cas[] = {
        {"deux valeurs différentes", "Ta", "22", "Couleur", "Noir", {}, "Ta=22\nHri=50\nCouleur=Noir\n"},
        {"la même valeur, autrement", "Ta", "22", "Ta", "18", {"Ta"}, "Ta=18\nHri=50\nCouleur=Blanc\n"},
        {"rien de changé ici", "Hri", "65", {}, {}, {}, "Ta=20\nHri=65\nCouleur=Blanc\n"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        // Created anew for each row, so each one starts with the file absent.
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath("Valeurs.txt");
        FichierPartagéDéfauts a(FichierPartagé(chemin, LitLignes, ÉcritLignes), Défauts);
        FichierPartagéDéfauts b(FichierPartagé(chemin, LitLignes, ÉcritLignes), Défauts);
        EnregistrementsPartagés deA, deB;
        // Both reads must come before the first save: each object then starts from the defaults,
        // not from what the other wrote.
        ASSERT_TRUE(a.lit(&deA));
        ASSERT_TRUE(b.lit(&deB));
        EXPECT_EQ(deA, Défauts);
        for (EnregistrementPartagé& e : deA)
            if (e.clé == c.clé)
                e.champs = QStringList{c.valeur};
        // In the third row cléIci is empty and matches no key, so deB stays equal to the defaults.
        for (EnregistrementPartagé& e : deB)
            if (e.clé == c.cléIci)
                e.champs = QStringList{c.valeurIci};
        ASSERT_TRUE(a.enregistre(deA).réussi);
        QStringList questions;
        // Answering true keeps the value from here: in the second row "Ta" is 22 in the file and
        // 18 here, and 18 is written.
        const FichierPartagé::Issue i = b.enregistre(deB, [&](const ConflitPartagé& conflit) {
            questions << conflit.clé;
            return true;
        });
        ASSERT_TRUE(i.réussi) << i.erreur.toStdString();
        // A default left untouched here must not raise a question: in the first row b still holds
        // Ta=20 while the file says 22, and 22 stays without asking.
        EXPECT_EQ(questions, c.questions);
        QByteArray octets;
        ASSERT_TRUE(LitFichier(chemin, &octets));
        EXPECT_EQ(octets, c.fichier);
    }
}

TEST(FichierPartageDefauts, AbsentEtToujoursAbsentSEcritTelQuel)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("Valeurs.txt");
    FichierPartagéDéfauts a(FichierPartagé(chemin, LitLignes, ÉcritLignes), Défauts);
    EnregistrementsPartagés lus;
    ASSERT_TRUE(a.lit(&lus));
    lus[1].champs = QStringList{"65"};
    const FichierPartagé::Issue i = a.enregistre(lus);
    ASSERT_TRUE(i.réussi);
    // One changed value is enough to create the file, and the two untouched defaults are written
    // with it.
    EXPECT_TRUE(i.écrit);
    QByteArray octets;
    ASSERT_TRUE(LitFichier(chemin, &octets));
    EXPECT_EQ(octets, "Ta=20\nHri=65\nCouleur=Blanc\n");
    // Relu présent : une fermeture sans changement n'écrit rien.
    ASSERT_TRUE(a.lit(&lus));
    EXPECT_FALSE(a.enregistre(lus).écrit);
}

} // namespace

} // namespace essai_fichier_partage_defauts
