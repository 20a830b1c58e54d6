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
#include <QLockFile>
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

// Les souches des lignes d'un lanceur qui a lu `base` : chaque ligne qui tient une étude de
// la base la montre, les autres (blanches, tapées ici) n'en ont pas ; `modifiées` donne, par
// indice de ligne, la souche d'une ligne modifiée ici.
QList<QStringList> Souches(const QList<QStringList>& base, const QList<QStringList>& miennes,
                           const QList<std::pair<int, QStringList>>& modifiées = {})
{
    QList<QStringList> souches;
    QList<QStringList> restantes = base;
    for (const QStringList& m : miennes)
        souches << (restantes.removeOne(m) ? m : QStringList());
    for (const auto& [i, s] : modifiées)
        souches[i] = s;
    return souches;
}

TEST(FusionRegistre, LignesDesDeuxLanceursGardees)
{
    const QStringList blanche = É("");
    const struct {
        const char* nom;
        QList<QStringList> base, miennes, fichier;
        QList<std::pair<int, QStringList>> modifiées; // ligne d'ici → sa souche
        const char* attendu;
        QList<int> origine;
    } cas[] = {
        {"rien de changé ailleurs", Études({É("C3"), É("B2")}), Études({blanche, É("C3"), É("B2"), blanche}),
         Études({É("C3"), É("B2")}), {}, "_ C3 B2 _", {0, 1, 2, 3}},
        {"une étude ajoutée ici et une ailleurs", Études({É("C3"), É("B2")}),
         Études({É("E5"), É("C3"), É("B2"), blanche}), Études({É("D4"), É("C3"), É("B2")}), {}, "E5 D4 C3 B2 _",
         {0, -1, 1, 2, 3}},
        // La ligne de C3 prend la version de l'autre à sa place, et reste la sienne : la ligne
        // choisie ou éditée sur elle la suit.
        {"une étude modifiée ailleurs", Études({É("C3", "Dubois"), É("B2")}),
         Études({blanche, É("C3", "Dubois"), É("B2"), blanche}), Études({É("C3", "Dupont"), É("B2")}), {},
         "_ C3/Dupont B2 _", {0, 1, 2, 3}},
        {"sa référence modifiée ailleurs", Études({É("C3", "Dubois"), É("B2")}),
         Études({blanche, É("C3", "Dubois"), É("B2"), blanche}), Études({É("C4", "Dubois"), É("B2")}), {},
         "_ C4/Dubois B2 _", {0, 1, 2, 3}},
        {"une étude supprimée ailleurs", Études({É("C3"), É("B2")}), Études({blanche, É("C3"), É("B2"), blanche}),
         Études({É("B2")}), {}, "_ B2 _", {0, 2, 3}},
        {"une étude supprimée ici", Études({É("C3"), É("B2")}), Études({blanche, É("B2"), blanche}),
         Études({É("D4"), É("C3"), É("B2")}), {}, "_ D4 B2 _", {0, -1, 1, 2}},
        {"la même étude ajoutée des deux côtés : une seule", Études({É("C3")}),
         Études({É("D4"), É("C3"), blanche}), Études({É("D4"), É("C3")}), {}, "D4 C3 _", {0, 1, 2}},
        {"la même modification des deux côtés : une seule", Études({É("C3", "Dubois")}),
         Études({blanche, É("C3", "Dupont"), blanche}), Études({É("C3", "Dupont")}), {{1, É("C3", "Dubois")}},
         "_ C3/Dupont _", {0, 1, 2}},
        {"une étude en double, l'une supprimée ici", Études({É("C3"), É("C3"), É("B2")}),
         Études({blanche, É("C3"), É("B2")}), Études({É("C3"), É("C3"), É("B2"), É("A1")}), {}, "_ C3 B2 A1",
         {0, 1, 2, -1}},
        {"ajoutées ailleurs à la fin, sous la dernière étude", Études({É("C3")}),
         Études({blanche, É("C3"), blanche, blanche}), Études({É("C3"), É("A1"), É("A0")}), {}, "_ C3 A1 A0 _ _",
         {0, 1, -1, -1, 2, 3}},
        {"un registre vide ici, deux études ailleurs", Études({}), Études({blanche, blanche, blanche}),
         Études({É("B2"), É("A1")}), {}, "_ B2 A1 _ _", {0, -1, -1, 1, 2}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const FusionRegistre f =
            FusionneRegistre(c.base, c.miennes, Souches(c.base, c.miennes, c.modifiées), c.fichier);
        EXPECT_EQ(Noms(f.lignes), QString::fromUtf8(c.attendu));
        EXPECT_EQ(f.origine, c.origine);
        EXPECT_TRUE(f.questions.isEmpty());
        EXPECT_TRUE(f.conflits.isEmpty());
    }
}

// Une étude que les deux lanceurs ont changée : une seule ligne, à sa place, texte par
// texte ; un texte changé des deux côtés garde celui d'ici, et le conflit le dit. Modifiée
// d'un côté et supprimée de l'autre : ni recréée ni supprimée sans réponse de la personne.
TEST(FusionRegistre, EtudeChangeeDesDeuxCotes)
{
    const QStringList a01 = {"A-01", "Commune de Villeneuve-lès-Avignon", "Groupe scolaire Jean-Moulin",
                             "Avant-projet sommaire", "14/01/2026"};
    const QStringList b02 = {"B-02", "Office public de l'habitat du Pays d'Aix", "Résidence « Les Pâquerettes »",
                             "Dossier de consultation des entreprises", "09/01/2026"};
    const auto avec = [](QStringList é, int colonne, const char* texte) {
        é[colonne] = QString::fromUtf8(texte);
        return é;
    };
    const QStringList blanche = É("");
    const QStringList dateAilleurs = avec(a01, 4, "12/02/2026");
    const QStringList missionIci = avec(a01, 3, "Dossier de consultation des entreprises");
    const QList<QStringList> base = {b02, a01};

    enum class Réponse { Aucune, Oui, Non };
    const struct {
        const char* nom;
        QStringList ici;                 // la ligne de A-01 ici (vide : supprimée ici)
        QList<QStringList> fichier;
        Réponse réponse;
        QList<QStringList> attendues;    // les lignes accordées
        QList<int> origine;
        QStringList soucheA01;           // la souche de A-01 après l'accord
        int questions, conflits;
    } cas[] = {
        {"la date changée ailleurs, la mission ici : les deux dans une seule étude", missionIci, {b02, dateAilleurs},
         Réponse::Aucune, {blanche, b02, avec(missionIci, 4, "12/02/2026")}, {0, 1, 2}, dateAilleurs, 0, 0},
        {"la date changée ailleurs, rien ici : la ligne la prend", a01, {b02, dateAilleurs}, Réponse::Aucune,
         {blanche, b02, dateAilleurs}, {0, 1, 2}, dateAilleurs, 0, 0},
        {"la mission changée des deux côtés : celle d'ici, dite", missionIci,
         {b02, avec(dateAilleurs, 3, "Étude d'exécution")}, Réponse::Aucune,
         {blanche, b02, avec(missionIci, 4, "12/02/2026")}, {0, 1, 2}, a01, 0, 1},
        {"modifiée ici, supprimée ailleurs, sans réponse : gardée, la question posée", missionIci, {b02},
         Réponse::Aucune, {blanche, b02, missionIci}, {0, 1, 2}, a01, 1, 0},
        {"modifiée ici, supprimée ailleurs, laissée supprimée", missionIci, {b02}, Réponse::Non, {blanche, b02},
         {0, 1}, {}, 0, 0},
        {"modifiée ici, supprimée ailleurs, recréée", missionIci, {b02}, Réponse::Oui, {blanche, b02, missionIci},
         {0, 1, 2}, {}, 0, 0},
        {"inchangée ici, supprimée ailleurs : partie sans question", a01, {b02}, Réponse::Aucune, {blanche, b02},
         {0, 1}, {}, 0, 0},
        {"supprimée ici, modifiée ailleurs, sans réponse : gardée, la question posée", {}, {b02, dateAilleurs},
         Réponse::Aucune, {blanche, b02, dateAilleurs}, {0, 1, -1}, dateAilleurs, 1, 0},
        {"supprimée ici, modifiée ailleurs, gardée", {}, {b02, dateAilleurs}, Réponse::Non,
         {blanche, b02, dateAilleurs}, {0, 1, -1}, dateAilleurs, 0, 0},
        {"supprimée ici, modifiée ailleurs, supprimée quand même", {}, {b02, dateAilleurs}, Réponse::Oui,
         {blanche, b02}, {0, 1}, {}, 0, 0},
        {"supprimée ici, inchangée ailleurs : partie sans question", {}, {b02, a01}, Réponse::Aucune,
         {blanche, b02}, {0, 1}, {}, 0, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        QList<QStringList> miennes = {blanche, b02};
        QList<QStringList> souches = {{}, b02};
        if (!c.ici.isEmpty()) {
            miennes << c.ici;
            souches << a01;
        }
        DécisionsFusion décisions;
        if (c.réponse != Réponse::Aucune) {
            décisions.recréer.insert(a01, c.réponse == Réponse::Oui);
            décisions.supprimer.insert(dateAilleurs, c.réponse == Réponse::Oui);
        }
        const FusionRegistre f = FusionneRegistre(base, miennes, souches, c.fichier, décisions);
        EXPECT_EQ(f.lignes, c.attendues);
        EXPECT_EQ(f.origine, c.origine);
        ASSERT_EQ(f.questions.size(), c.questions);
        if (c.questions > 0) {
            const QuestionFusion& q = f.questions[0];
            EXPECT_EQ(q.genre, c.ici.isEmpty() ? QuestionFusion::Genre::ModifiéeAilleurs
                                               : QuestionFusion::Genre::SuppriméeAilleurs);
            EXPECT_EQ(q.étude, c.ici.isEmpty() ? dateAilleurs : missionIci);
        }
        ASSERT_EQ(f.conflits.size(), c.conflits);
        if (c.conflits > 0) {
            EXPECT_EQ(f.conflits[0].colonne, 3);
            EXPECT_EQ(f.conflits[0].autre, QStringLiteral("Étude d'exécution"));
        }
        EXPECT_EQ(f.souches.value(1), b02);
        EXPECT_EQ(f.souches.value(2), c.soucheA01);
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

// Une étude que B a modifiée et que A a supprimée : l'écriture de B pose la question, le
// fichier libre pendant la réponse (A peut écrire) ; laissée supprimée, elle ne revient pas ;
// recréée, elle revient une fois, avec ce que B a tapé. Une étude que B a modifiée et A aussi :
// une seule, avec les deux changements ; le texte changé des deux côtés garde celui de B, et
// un avis le dit.
TEST(FusionRegistre, QuestionPoseeFichierLibre)
{
    for (const bool recréer : {false, true}) {
        SCOPED_TRACE(recréer ? "recréée" : "laissée supprimée");
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(FichierRegistreÉtudes);
        {
            QFile f(chemin);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(EnWindows1252(u"\"C3\"\r\n\"Dubois\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n"
                                  u"\"B2\"\r\n\"Martin\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n"));
        }
        RegistreÉtudes a, b;
        FichierRegistre fa, fb;
        ASSERT_TRUE(fa.lit(a, chemin));
        ASSERT_TRUE(fb.lit(b, chemin));
        // A : C3 supprimée, B2 datée, sa mission « APD ».
        a.grille().fixeCellule(2, 0);
        a.supprimeLigne();
        a.grille().fixeTexte(2, 4, QStringLiteral("2026"));
        a.grille().fixeTexte(2, 3, QStringLiteral("APD"));
        ASSERT_TRUE(fa.accorde(a, true).réussi);
        // B : le client de C3 et la mission de B2 changés.
        b.grille().fixeTexte(2, 1, QStringLiteral("Dubois-Lefèvre"));
        b.grille().fixeTexte(3, 3, QStringLiteral("DCE"));
        QList<QuestionFusion> posées;
        bool libre = false;
        QString erreur;
        const FichierRegistre::Accord accord = fb.accorde(b, true, &erreur, [&](const QuestionFusion& q) {
            posées << q;
            QLockFile verrou(chemin + QStringLiteral(".verrou"));
            libre = verrou.tryLock(0);
            return recréer;
        });
        ASSERT_TRUE(accord.réussi) << erreur.toStdString();
        ASSERT_EQ(posées.size(), 1);
        EXPECT_EQ(posées[0].genre, QuestionFusion::Genre::SuppriméeAilleurs);
        EXPECT_EQ(posées[0].étude.value(1), QStringLiteral("Dubois-Lefèvre"));
        EXPECT_TRUE(libre);
        RegistreÉtudes relu;
        ASSERT_TRUE(relu.chargeFichier(chemin));
        QList<QStringList> attendues;
        if (recréer)
            attendues << QStringList{"C3", "Dubois-Lefèvre", "", "", ""};
        attendues << QStringList{"B2", "Martin", "", "DCE", "2026"};
        EXPECT_EQ(relu.études(), attendues);
        EXPECT_EQ(b.études(), attendues);
        // La mission de B2 changée des deux côtés : celle de B gardée, et dite.
        ASSERT_EQ(accord.avis.size(), 1);
        EXPECT_EQ(accord.avis[0], QStringLiteral("L'étude « B2 – Martin » a été changée aussi par un autre programme : "
                                                 "sa mission y était « APD » ; c'est « DCE », tapé ici, qui est gardé."));
    }
}

} // namespace essai_fusion_registre
