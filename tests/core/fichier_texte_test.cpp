#include "core/fichier_texte.h"

#include <gtest/gtest.h>

namespace {

TEST(FichierTexte, ÉcritureSéquentielle)
{
    ÉcritureSéquentielle e;
    e.texte(QStringLiteral("Mur Extérieur")).entier(-5).nombre(8.25).booléen(true).finLigne();
    e.ligneVide();
    e.ligneNombre(1245).ligneSimple(0.1f).ligneBooléen(false).ligneTexte(QString());
    EXPECT_EQ(e.contenu(), QStringLiteral("\"Mur Extérieur\",-5,8.25,#TRUE#\r\n\r\n1245\r\n0.1\r\n#FALSE#\r\n\"\"\r\n"));
    EXPECT_EQ(e.octets(), QByteArray("\"Mur Ext\xE9rieur\",-5,8.25,#TRUE#\r\n\r\n1245\r\n0.1\r\n#FALSE#\r\n\"\"\r\n"));
}

TEST(FichierTexte, LectureParÉléments)
{
    // Virgules et fins de ligne hors guillemets séparent ; LF seul est accepté.
    LectureSéquentielle l(QStringLiteral("\"a,b\",12, 3.5 ,#TRUE#\r\n\n\"x\"\n-4,\"\"\n\"sans fin"));
    ÉlémentLu e;
    ASSERT_TRUE(l.élément(&e));
    EXPECT_EQ(e.texte, QStringLiteral("a,b"));
    EXPECT_TRUE(e.estTexte());
    ASSERT_TRUE(l.élément(&e));
    EXPECT_EQ(e.nombre(), 12);
    EXPECT_EQ(e.genre, ÉlémentLu::Genre::Nu);
    ASSERT_TRUE(l.élément(&e));
    EXPECT_EQ(e.texte, QStringLiteral("3.5"));
    ASSERT_TRUE(l.élément(&e));
    EXPECT_TRUE(e.estBooléen());
    EXPECT_TRUE(e.booléen());
    ASSERT_TRUE(l.élément(&e)); // la ligne vide est un élément vide
    EXPECT_TRUE(e.estVide());
    QString t;
    ASSERT_TRUE(l.texte(&t));
    EXPECT_EQ(t, QStringLiteral("x"));
    double v = 0;
    ASSERT_TRUE(l.nombre(&v));
    EXPECT_EQ(v, -4);
    ASSERT_TRUE(l.élément(&e));
    EXPECT_TRUE(e.estTexte());
    EXPECT_TRUE(e.texte.isEmpty());
    ASSERT_TRUE(l.texte(&t));
    EXPECT_EQ(t, QStringLiteral("sans fin"));
    EXPECT_TRUE(l.fin());
    EXPECT_FALSE(l.élément(&e));
}

TEST(FichierTexte, LectureParLignesEtAllerRetour)
{
    ÉcritureSéquentielle e;
    e.ligneTexte(QStringLiteral("Pièce 1")).ligneEntier(3).texte(QStringLiteral("a")).texte(QStringLiteral("b")).finLigne();
    LectureSéquentielle l = LectureSéquentielle::depuisOctets(e.octets());
    QString ligne;
    ASSERT_TRUE(l.ligne(&ligne));
    EXPECT_EQ(ligne, QStringLiteral("\"Pièce 1\""));
    double v = 0;
    ASSERT_TRUE(l.nombre(&v));
    EXPECT_EQ(v, 3);
    QString a, b;
    ASSERT_TRUE(l.texte(&a));
    ASSERT_TRUE(l.texte(&b));
    EXPECT_EQ(a + b, QStringLiteral("ab"));
    EXPECT_FALSE(l.ligne(&ligne));
    EXPECT_EQ(DécoupeLignes(QStringLiteral("a\r\nb\nc")), QStringList({"a", "b", "c"}));
}

TEST(FichierTexte, GuillemetsEcritsEnDollars)
{
    struct Cas {
        QString lu;      // le texte de l'élément dans le fichier
        QString attendu; // le texte relu
    };
    const QList<Cas> cas = {
        {"Mur $$$A$$$", "Mur \"A\""},
        {"$$$$", "\"$"},
        {"$$$$$$$", "\"\"$"},
        {"sans", "sans"},
        {"a$b$$c", "a$b$$c"},
        // Un guillemet nu (élément écrit sans guillemets) compte pour « $$$ ».
        {"Arial\"Gras", "Arial\"Gras"},
        {"Gs$$\"", "Gs\"$$"},
        {"$\"", "\"$"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.lu.toStdString());
        const QString relu = TexteDepuisFichier(c.lu);
        EXPECT_EQ(relu, c.attendu);
        // Réécrit puis relu : le même texte.
        EXPECT_EQ(TexteDepuisFichier(TexteVersFichier(relu)), relu);
    }
}

// L'écriture fidèle : ce que le fichier porte pour un texte tapé, et ce qu'il relit.
TEST(FichierTexte, ÉcritureFidèleDesGuillemetsEtDesDollars)
{
    struct Cas {
        QString tapé;
        QString écrit;
    };
    const QList<Cas> cas = {
        {"sans rien", "sans rien"},
        {"Mme \"Petit\"", "Mme $$$Petit$$$"},
        {"500 $", "500 $"},
        {"a$b", "a$b"},
        {"$$", "\\$$"},
        {"$$$", "\\$\\$$"},
        {"Réf. $$$ 12", "Réf. \\$\\$$ 12"},
        {"$\"", "\\$$$$"},
        {"\"$", "$$$$"},
        {"C:\\Études\\", "C:\\Études\\"},
        {"\\\"", "\\\\$$$"},
        {"a\\$", "a\\\\$"},
        {"\\$$", "\\\\\\$$"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.tapé.toStdString());
        EXPECT_EQ(TexteVersFichierFidèle(c.tapé), c.écrit);
        EXPECT_EQ(TexteDepuisFichierFidèle(c.écrit), c.tapé);
        // Écrit entre guillemets dans un fichier, l'élément se relit tel quel.
        EXPECT_FALSE(c.écrit.contains(u'"'));
    }
}

// Tout texte fait de lettres, de « $ », de guillemets et de barres obliques inverses, jusqu'à
// sept caractères, se relit à l'identique ; un texte écrit par l'écriture ordinaire sans
// barre oblique inverse devant un « $ » se relit comme elle le relit.
TEST(FichierTexte, ÉcritureFidèleSeRelitÀLIdentique)
{
    const QString alphabet = QStringLiteral("a$\"\\");
    QList<QString> textes{QString()};
    for (int longueur = 1; longueur <= 7; ++longueur) {
        const qsizetype avant = textes.size();
        for (qsizetype i = 0; i < avant; ++i)
            if (textes[i].size() == longueur - 1)
                for (const QChar c : alphabet)
                    textes.append(textes[i] + c);
    }
    ASSERT_EQ(textes.size(), 1 + 4 + 16 + 64 + 256 + 1024 + 4096 + 16384);
    for (const QString& t : textes) {
        const QString écrit = TexteVersFichierFidèle(t);
        ASSERT_EQ(TexteDepuisFichierFidèle(écrit), t) << t.toStdString() << " écrit " << écrit.toStdString();
        ASSERT_FALSE(écrit.contains(u'"')) << t.toStdString();
        const QString ancien = TexteVersFichier(t);
        if (!ancien.contains(QStringLiteral("\\$"))) {
            ASSERT_EQ(TexteDepuisFichierFidèle(ancien), TexteDepuisFichier(ancien)) << ancien.toStdString();
        }
    }
}

// Un texte tapé écrit dans un élément : la forme ordinaire (le guillemet en « $$$ ») quand
// elle le rend tel quel, sinon la forme fidèle suivie de la marque ; relu, le texte tapé.
TEST(FichierTexte, TexteTapéÉcritEtRelu)
{
    struct Cas {
        QString tapé;
        QString écrit; // la ligne du fichier
    };
    const QList<Cas> cas = {
        {"Séjour", "\"Séjour\""},
        {"Cuisine \"ouest\"", "\"Cuisine $$$ouest$$$\""},
        {"500 $", "\"500 $\""},
        {"100$600$600$100$", "\"100$600$600$100$\""},
        {"A$$$B x$\"y", "\"A\\$\\$$B x\\$$$$y\"$"},
        {"$\"", "\"\\$$$$\"$"},
        {"Séjour $$$ sud", "\"Séjour \\$\\$$ sud\"$"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.tapé.toStdString());
        ÉcritureSéquentielle écriture(ÉcritureSéquentielle::Forme::Texte);
        écriture.texteTapé(c.tapé).finLigne();
        EXPECT_EQ(écriture.contenu(), c.écrit + QStringLiteral("\r\n"));
        LectureSéquentielle lecture(écriture.contenu());
        ÉlémentLu e;
        ASSERT_TRUE(lecture.élément(&e));
        EXPECT_EQ(e.texteTapé(), c.tapé);
        EXPECT_TRUE(lecture.fin());
    }
}

// Tout texte fait de lettres, de « $ », de guillemets, de barres obliques inverses et de
// virgules, jusqu'à six caractères, se relit tel qu'il a été tapé ; un élément sans marque
// (tout ce qu'écrivait l'écriture d'avant) se relit comme elle le relisait.
TEST(FichierTexte, TexteTapéSeRelitTelQuelEtLesAnciensCommeAvant)
{
    const QString alphabet = QStringLiteral("a$\"\\,");
    QList<QString> textes{QString()};
    for (qsizetype début = 0; début < textes.size(); ++début)
        if (textes[début].size() < 6)
            for (const QChar c : alphabet)
                textes.append(textes[début] + c);
    for (const QString& t : textes) {
        ÉcritureSéquentielle écriture(ÉcritureSéquentielle::Forme::Texte);
        écriture.texteTapé(t).texte(TexteVersFichier(t)).finLigne();
        LectureSéquentielle lecture(écriture.contenu());
        ÉlémentLu tapé, ancien;
        ASSERT_TRUE(lecture.élément(&tapé));
        ASSERT_TRUE(lecture.élément(&ancien));
        ASSERT_EQ(tapé.texteTapé(), t) << t.toStdString();
        ASSERT_FALSE(ancien.fidèle);
        ASSERT_EQ(ancien.texteTapé(), TexteDepuisFichier(TexteVersFichier(t))) << t.toStdString();
        // Ce que l'écriture d'avant relisait à l'identique s'écrit toujours comme elle l'écrivait.
        if (ancien.texteTapé() == t) {
            ASSERT_FALSE(tapé.fidèle) << t.toStdString();
        }
    }
}

} // namespace
