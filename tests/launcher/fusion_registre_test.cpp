// Deux lanceurs sur un même registre : comment une étude du fichier retrouve son étude, où
// vont les lignes après l'accord, puis deux registres (deux grilles, deux fichiers de registre)
// qui écrivent tour à tour le même fichier, chacun ce qu'il a changé, étude par étude et
// texte par texte.

#include "core/cp1252.h"
#include "core/messages.h"
#include "core/question_fusion.h"
#include "launcher/fichier_registre.h"
#include "launcher/fusion_registre.h"
#include "launcher/registre_etudes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPoint>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace essai_fusion_registre {

// Une étude par sa référence et son client ; "" pour une ligne blanche.
QStringList É(const char* référence, const char* client = "")
{
    return {QString::fromUtf8(référence), QString::fromUtf8(client), QString(), QString(), QString()};
}

QString Noms(const QList<QStringList>& lignes)
{
    QStringList noms;
    for (const QStringList& l : lignes)
        noms << (RegistreÉtudes::Blanche(l) ? QStringLiteral("_") : l[0] + (l[1].isEmpty() ? QString() : u'/' + l[1]));
    return noms.join(u' ');
}

EnregistrementsPartagés Base(const QList<QStringList>& études)
{
    EnregistrementsPartagés base;
    for (int i = 0; i < études.size(); ++i)
        base << EnregistrementPartagé{QStringLiteral("#%1").arg(i + 1), études[i]};
    return base;
}

// Un registre où des études n'ont que deux ou trois textes remplis, deux de même référence.
const QList<QStringList> PeuRemplies = {
    {"E26-058", "Office public de l'habitat du Pays d'Aix", "", "", "12/03/2026"},
    {"E26-041", "Commune de Villeneuve-lès-Avignon", "Groupe scolaire Jean-Moulin", "", "02/02/2026"},
    {"E26-041", "Clinique vétérinaire des Trois Vallées", "", "", "05/02/2026"},
    {"E26-030", "Syndicat des copropriétaires du Clos Sainte-Cécile", "", "", ""},
    {"E26-012", "", "", "", ""},
};

// Une étude du fichier retrouve son étude de la base : la même, sinon celle qui lui ressemble
// le plus par ce qui n'a pas changé (un seul texte changé ne l'en sépare jamais), sinon, sans
// texte commun, celle qui est à sa place ; les autres sont nouvelles.
TEST(FusionRegistre, EtudesDuFichierAppariees)
{
    const QList<QStringList> base = {{"C3", "Dubois", "Maison", "APS", "01/02"}, {"B2", "Martin", "", "", ""},
                                     {"C3", "Durand", "Garage", "", ""}};
    const QList<QStringList>& p = PeuRemplies;
    const struct {
        const char* nom;
        QList<QStringList> fichier;
        QStringList clés; // "+" : étude nouvelle
        QList<QStringList> autreBase = {}; // vide : `base`
    } cas[] = {
        {"inchangé, dans un autre ordre", {base[1], base[0], base[2]}, {"#2", "#1", "#3"}},
        {"le client changé : même référence", {{"C3", "Dubois-Lefèvre", "Maison", "APS", "01/02"}, base[1], base[2]},
         {"#1", "#2", "#3"}},
        {"la référence changée : quatre textes en commun", {{"C4", "Dubois", "Maison", "APS", "01/02"}, base[1], base[2]},
         {"#1", "#2", "#3"}},
        {"deux études de même référence, la seconde changée : chacune la sienne",
         {base[0], base[1], {"C3", "Durand", "Garage", "DCE", ""}}, {"#1", "#2", "#3"}},
        {"supprimée, une autre ajoutée", {base[0], {"A1", "Zola", "", "", ""}, base[2]}, {"#1", "+", "#3"}},
        {"trop changée : nouvelle", {base[0], {"B9", "Martinez", "Atelier", "", ""}, base[2]}, {"#1", "+", "#3"}},
        {"deux textes remplis, la référence changée : son client la retrouve",
         {base[0], {"B3", "Martin", "", "", ""}, base[2]}, {"#1", "#2", "#3"}},
        {"peu remplie, la référence changée : son client et sa date la retrouvent",
         {{"E26-059", p[0][1], "", "", p[0][4]}, p[1], p[2], p[3], p[4]}, {"#1", "#2", "#3", "#4", "#5"}, p},
        {"peu remplie, la référence et le client changés, la date seule en commun : nouvelle",
         {{"E26-059", "SCI Les Tanneurs", "", "", p[0][4]}, p[1], p[2], p[3], p[4]}, {"+", "#2", "#3", "#4", "#5"}, p},
        {"deux de même référence, la première supprimée, la seconde changée : la seconde",
         {p[0], {"E26-041", "Clinique vétérinaire du Haut-Verdon", "", "", p[2][4]}, p[3], p[4]},
         {"#1", "#3", "#4", "#5"}, p},
        {"deux de même référence, la seconde supprimée, la première changée : la première",
         {p[0], {"E26-041", p[1][1], "Groupe scolaire Jean-Moulin, lot 2", "", p[1][4]}, p[3], p[4]},
         {"#1", "#2", "#4", "#5"}, p},
        {"seule sa référence remplie, changée, à sa place", {p[0], p[1], p[2], p[3], {"E26-013", "", "", "", ""}},
         {"#1", "#2", "#3", "#4", "#5"}, p},
        {"seule sa référence remplie, une autre ailleurs : nouvelle", {{"E26-013", "", "", "", ""}, p[0], p[1], p[2], p[3]},
         {"+", "#1", "#2", "#3", "#4"}, p},
        {"un autre dossier du même client : nouveau",
         {p[0], p[1], p[2], {"E26-031", p[3][1], "Chaufferie collective", "DCE", "01/01/2027"}, p[4]},
         {"#1", "#2", "#3", "+", "#5"}, p},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const EnregistrementsPartagés e = ÉtudesAppariées(Base(c.autreBase.isEmpty() ? base : c.autreBase), c.fichier);
        ASSERT_EQ(e.size(), c.clés.size());
        for (int i = 0; i < e.size(); ++i) {
            EXPECT_EQ(e[i].champs, c.fichier[i]);
            EXPECT_EQ(c.clés[i] == QStringLiteral("+") ? CléÉtudeNouvelle(c.fichier[i]) : c.clés[i], e[i].clé) << i;
        }
    }
}

// Les lignes d'ici après l'accord : chacune à sa place, ses textes accordés ; les blanches
// restent ; une étude venue du fichier avant l'étude qui la suit et qui a sa ligne ici.
TEST(FusionRegistre, LignesPlaceesApresLAccord)
{
    const QStringList blanche = É("");
    const EnregistrementsPartagés base = Base({É("C3"), É("B2")});
    const struct {
        const char* nom;
        QList<QStringList> lignes; // ici, avec la souche de chaque ligne
        QList<QString> souches;
        QList<QStringList> fichier;
        const char* attendu;
        QList<int> origine;
    } cas[] = {
        {"rien de changé ailleurs", {blanche, É("C3"), É("B2"), blanche}, {"", "#1", "#2", ""}, {É("C3"), É("B2")},
         "_ C3 B2 _", {0, 1, 2, 3}},
        {"une étude ajoutée ici et une ailleurs", {É("E5"), É("C3"), É("B2"), blanche}, {"", "#1", "#2", ""},
         {É("D4"), É("C3"), É("B2")}, "E5 D4 C3 B2 _", {0, -1, 1, 2, 3}},
        {"une étude modifiée ailleurs, à sa place", {blanche, É("C3"), É("B2"), blanche}, {"", "#1", "#2", ""},
         {É("C3", "Dupont"), É("B2")}, "_ C3/Dupont B2 _", {0, 1, 2, 3}},
        {"une étude supprimée ailleurs", {blanche, É("C3"), É("B2"), blanche}, {"", "#1", "#2", ""}, {É("B2")},
         "_ B2 _", {0, 2, 3}},
        {"une étude supprimée ici", {blanche, É("B2"), blanche}, {"", "#2", ""}, {É("D4"), É("C3"), É("B2")},
         "_ D4 B2 _", {0, -1, 1, 2}},
        {"la même étude tapée des deux côtés : une seule", {É("D4"), É("C3"), blanche}, {"", "#1", ""},
         {É("D4"), É("C3")}, "D4 C3 _", {0, 1, 2}},
        {"la même référence tapée des deux côtés, autrement : deux", {É("D4", "Zola"), É("C3"), É("B2"), blanche},
         {"", "#1", "#2", ""}, {É("D4", "Hugo"), É("C3"), É("B2")}, "D4/Zola D4/Hugo C3 B2 _", {0, -1, 1, 2, 3}},
        {"ajoutées ailleurs à la fin, sous la dernière étude", {blanche, É("C3"), É("B2"), blanche, blanche},
         {"", "#1", "#2", "", ""}, {É("C3"), É("B2"), É("A1"), É("A0")}, "_ C3 B2 A1 A0 _ _", {0, 1, 2, -1, -1, 3, 4}},
        {"un registre vidé ici, deux études ailleurs", {blanche, blanche, blanche}, {"", "", ""},
         {É("C3"), É("B2"), É("A1")}, "_ A1 _ _", {0, -1, 1, 2}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        QList<QString> clés;
        const EnregistrementsPartagés ici = ÉtudesDesLignes(c.lignes, c.souches, &clés);
        const FusionPartagée f = FusionnePartagé(base, ici, ÉtudesAppariées(base, c.fichier));
        EXPECT_TRUE(f.conflits.isEmpty());
        const LignesAccordées l = PlaceÉtudes(c.lignes, clés, f.enregistrements);
        EXPECT_EQ(Noms(l.lignes), QString::fromUtf8(c.attendu));
        EXPECT_EQ(l.origine, c.origine);
    }
}

// Un registre de `n` études : …, chacune avec son client, son affaire, sa mission
// et sa date.
QList<QStringList> Registre(int n)
{
    QList<QStringList> études;
    for (int i = 1; i <= n; ++i)
        études << QStringList{QStringLiteral("E26-%1").arg(i, 3, 10, QLatin1Char('0')),
                              QStringLiteral("Commune de Villeneuve-lès-Avignon %1").arg(i),
                              QStringLiteral("Groupe scolaire Jean-Moulin, bâtiment %1").arg(i),
                              QStringLiteral("Avant-projet sommaire"), QStringLiteral("14/01/2026")};
    return études;
}

int LigneDe(const RegistreÉtudes& r, const QString& référence)
{
    for (int l = 1; l < r.grille().lignes(); ++l)
        if (r.grille().texte(l, 0) == référence)
            return l;
    return -1;
}

// Un geste fait dans un registre : un texte tapé dans une case, une étude supprimée, une
// étude tapée dans la première ligne blanche.
using Geste = std::function<void(RegistreÉtudes&)>;
Geste Texte(const char* référence, int colonne, const char* texte)
{
    return [=](RegistreÉtudes& r) {
        const int l = LigneDe(r, QString::fromUtf8(référence));
        ASSERT_GT(l, 0);
        r.grille().fixeTexte(l, colonne, QString::fromUtf8(texte));
    };
}
Geste Supprime(const char* référence)
{
    return [=](RegistreÉtudes& r) {
        const int l = LigneDe(r, QString::fromUtf8(référence));
        ASSERT_GT(l, 0);
        r.grille().fixeCellule(l, 0);
        r.supprimeLigne();
    };
}
Geste Nouvelle(const QStringList& étude)
{
    return [=](RegistreÉtudes& r) {
        int l = 1;
        while (!r.ligneBlanche(l))
            ++l;
        for (int c = 0; c < RegistreÉtudes::Colonnes; ++c)
            r.grille().fixeTexte(l, c, étude.value(c));
    };
}

class DeuxRegistres : public testing::Test {
protected:
    QString chemin() const { return m_dossier.filePath(FichierRegistreÉtudes); }
    void écrit(const QList<QStringList>& études)
    {
        QFile f(chemin());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(RegistreÉtudes::ContenuFichier(études));
    }
    QByteArray octets() const
    {
        QFile f(chemin());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QList<QStringList> duFichier() const
    {
        RegistreÉtudes r;
        EXPECT_TRUE(r.chargeFichier(chemin()));
        return r.études();
    }

    QTemporaryDir m_dossier;
};

// A écrit ce qu'il a fait ; B, qui avait lu le même registre, fait le sien, relit ou non
// (redevenu actif) puis écrit. Le fichier tient les deux ; un texte changé des deux côtés,
// une étude modifiée d'un côté et supprimée de l'autre, sont demandés, la question nommant
// l'étude et les deux textes ; Oui (le bouton par défaut) ne perd aucune étude.
TEST_F(DeuxRegistres, ChacunEcritCeQuIlAChange)
{
    const QList<QStringList> départ = Registre(3);
    const auto avec = [](QStringList é, int colonne, const char* texte) {
        é[colonne] = QString::fromUtf8(texte);
        return é;
    };
    const QStringList e001 = départ[0], e002 = départ[1], e003 = départ[2];
    const QString nom001 = QStringLiteral("« E26-001 – Commune de Villeneuve-lès-Avignon 1 – Groupe scolaire "
                                          "Jean-Moulin, bâtiment 1 »");
    const QStringList nouvelleA = {"E26-058", "SCI Les Tanneurs", "Maison de maître", "", "17/12/2026"};
    const QStringList nouvelleB = {"E26-058", "Office public de l'habitat", "Résidence Les Pâquerettes", "", ""};
    enum class Relit { Non, Oui };
    const struct {
        const char* nom;
        QList<Geste> gestesA, gestesB;
        Relit relit;
        QList<RéponseMessage> réponses;
        QStringList questions; // le début de chaque question posée à B
        QList<BoutonsMessage> boutons;
        QList<QStringList> attendues; // le fichier, dans l'ordre de la grille de B relue
    } cas[] = {
        {"même case, deux missions, Oui : celle de B", {Texte("E26-001", 3, "DCE et suivi")},
         {Texte("E26-001", 3, "Étude d'exécution")}, Relit::Oui, {RéponseMessage::Oui},
         {"L'étude " + nom001 + " a été modifiée aussi par un autre programme pendant qu'elle était modifiée ici : "
          "sa mission vaut « DCE et suivi » pour l'autre programme et « Étude d'exécution » ici.\n\n"
          "Garder « Étude d'exécution », ce qui a été tapé ici ? (Non garde « DCE et suivi ».)"},
         {BoutonsMessage::OuiNon},
         {e003, e002, avec(e001, 3, "Étude d'exécution")}},
        {"même case, deux missions, Non : celle de A", {Texte("E26-001", 3, "DCE et suivi")},
         {Texte("E26-001", 3, "Étude d'exécution")}, Relit::Oui, {RéponseMessage::Non},
         {"L'étude " + nom001 + " a été modifiée aussi"}, {BoutonsMessage::OuiNon},
         {e003, e002, avec(e001, 3, "DCE et suivi")}},
        {"même case, sans relire", {Texte("E26-001", 0, "E26-001-A")}, {Texte("E26-001", 0, "E26-001-B")}, Relit::Non,
         {}, {"L'étude " + nom001 + " a été modifiée aussi par un autre programme pendant qu'elle était modifiée ici : "
              "sa référence vaut « E26-001-A » pour l'autre programme et « E26-001-B » ici."},
         {BoutonsMessage::OuiNon}, {e003, e002, avec(e001, 0, "E26-001-B")}},
        {"deux cases d'une étude : les deux, sans question", {Texte("E26-001", 4, "12/02/2026")},
         {Texte("E26-001", 3, "Étude d'exécution")}, Relit::Oui, {}, {}, {},
         {e003, e002, avec(avec(e001, 4, "12/02/2026"), 3, "Étude d'exécution")}},
        {"le même texte des deux côtés", {Texte("E26-002", 1, "Mairie")}, {Texte("E26-002", 1, "Mairie")}, Relit::Non,
         {}, {}, {}, {e003, avec(e002, 1, "Mairie"), e001}},
        {"la référence changée par A, le client par B", {Texte("E26-002", 0, "E26-002-bis")},
         {Texte("E26-002", 1, "Mairie")}, Relit::Non, {}, {}, {}, {e003, avec(avec(e002, 0, "E26-002-bis"), 1, "Mairie"), e001}},
        {"supprimée par A, modifiée par B, Oui : gardée", {Supprime("E26-001")}, {Texte("E26-001", 3, "DCE")},
         Relit::Oui, {},
         {"L'étude " + nom001 + " a été supprimée par un autre programme pendant qu'elle était modifiée ici.\n\n"
          "La garder, avec ce qui a été changé ici ? (Non la laisse supprimée.)"},
         {BoutonsMessage::OuiNon}, {e003, e002, avec(e001, 3, "DCE")}},
        {"supprimée par A, modifiée par B, Non : supprimée", {Supprime("E26-001")}, {Texte("E26-001", 3, "DCE")},
         Relit::Non, {RéponseMessage::Non}, {"L'étude " + nom001 + " a été supprimée"}, {BoutonsMessage::OuiNon},
         {e003, e002}},
        {"modifiée par A, supprimée par B, sans réponse : gardée", {Texte("E26-001", 3, "DCE")}, {Supprime("E26-001")},
         Relit::Oui, {},
         {"L'étude " + nom001 + " a été modifiée par un autre programme pendant qu'elle était supprimée ici.\n\n"
          "La supprimer quand même ? (Non la garde, avec les changements de l'autre programme.)"},
         {BoutonsMessage::OuiNonDéfautNon}, {e003, e002, avec(e001, 3, "DCE")}},
        {"modifiée par A, supprimée par B, Oui : supprimée", {Texte("E26-001", 3, "DCE")}, {Supprime("E26-001")},
         Relit::Non, {RéponseMessage::Oui}, {"L'étude " + nom001 + " a été modifiée"}, {BoutonsMessage::OuiNonDéfautNon},
         {e003, e002}},
        {"supprimée par A, inchangée chez B : partie sans question", {Supprime("E26-002")},
         {Texte("E26-003", 4, "2027")}, Relit::Oui, {}, {}, {}, {avec(e003, 4, "2027"), e001}},
        {"la même référence tapée des deux côtés : deux études", {Nouvelle(nouvelleA)}, {Nouvelle(nouvelleB)},
         Relit::Non, {}, {}, {}, {nouvelleB, nouvelleA, e003, e002, e001}},
        {"la même étude tapée des deux côtés : une seule", {Nouvelle(nouvelleA)}, {Nouvelle(nouvelleA)}, Relit::Oui,
         {}, {}, {}, {nouvelleA, e003, e002, e001}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        écrit(départ);
        RegistreÉtudes a, b;
        FichierRegistre fa, fb;
        ASSERT_TRUE(fa.lit(a, chemin()));
        ASSERT_TRUE(fb.lit(b, chemin()));
        for (const Geste& g : c.gestesA)
            g(a);
        QString erreur;
        ASSERT_TRUE(fa.accorde(a, true, &erreur).réussi) << erreur.toStdString();
        for (const Geste& g : c.gestesB)
            g(b);
        // Redevenu actif, B relit : ce que A a écrit vient dans sa grille, rien n'est demandé.
        if (c.relit == Relit::Oui) {
            ASSERT_TRUE(fb.accorde(b, false).réussi);
        }
        MessagesScriptés messages;
        for (const RéponseMessage r : c.réponses)
            messages.prévoit(r);
        MotsConflit mots;
        mots.féminin = true;
        mots.enregistrement = [&](const ConflitPartagé& k) {
            return QStringLiteral("L'étude « %1 »").arg(RegistreÉtudes::NomÉtude(fb.étudeDeBase(k.clé)));
        };
        mots.champ = [](const ConflitPartagé& k) { return RegistreÉtudes::NomTexte(k.champ); };
        ASSERT_TRUE(fb.accorde(b, true, &erreur, QuestionConflitParMessages(messages, mots)).réussi)
            << erreur.toStdString();
        ASSERT_EQ(messages.montrés().size(), c.questions.size()) << messages.textes().join(u'\n').toStdString();
        for (int i = 0; i < c.questions.size(); ++i) {
            EXPECT_TRUE(messages.montrés()[i].texte.startsWith(c.questions[i])) << messages.montrés()[i].texte.toStdString();
            EXPECT_EQ(messages.montrés()[i].boutons, c.boutons[i]);
        }
        // Le fichier, et la grille de B, qui le montre ; A, relisant, le montre aussi.
        EXPECT_EQ(b.études(), c.attendues);
        QList<QStringList> fichier = duFichier();
        std::sort(fichier.begin(), fichier.end(), [](const QStringList& x, const QStringList& y) { return x[0] > y[0]; });
        QList<QStringList> attendues = c.attendues;
        std::sort(attendues.begin(), attendues.end(), [](const QStringList& x, const QStringList& y) { return x[0] > y[0]; });
        EXPECT_EQ(fichier, attendues);
        ASSERT_TRUE(fa.accorde(a, false).réussi);
        QList<QStringList> deA = a.études();
        std::sort(deA.begin(), deA.end(), [](const QStringList& x, const QStringList& y) { return x[0] > y[0]; });
        EXPECT_EQ(deA, attendues);
        // Rien de plus à écrire : ni A ni B n'écrivent de nouveau.
        const QByteArray après = octets();
        ASSERT_TRUE(fa.accorde(a, true).réussi);
        ASSERT_TRUE(fb.accorde(b, true).réussi);
        EXPECT_EQ(octets(), après);
    }
}

// Des études peu remplies (une référence, un client, une date) et deux de même référence : A
// écrit ce qu'il a fait, B fait le sien, relit ou non, puis écrit, avec la question du
// lanceur (« Annuler » par défaut). Une étude n'est jamais dite supprimée ni coupée en deux
// sans que personne ne l'ait supprimée : deux cases changées d'une étude se portent l'une et
// l'autre, la même case changée des deux côtés se demande en nommant les deux textes, et la
// réponse par défaut n'écrit rien, la grille de B gardant ce qui y a été tapé.
TEST_F(DeuxRegistres, EtudesPeuRempliesEtMemeReference)
{
    const QList<QStringList>& départ = PeuRemplies;
    const auto avec = [](QStringList é, int colonne, const char* texte) {
        é[colonne] = QString::fromUtf8(texte);
        return é;
    };
    const QStringList e058 = départ[0], commune = départ[1], clinique = départ[2], e030 = départ[3], e012 = départ[4];
    // Les gestes sur l'une des deux études de même référence : la ligne de son client.
    const auto ligneDe = [](const RegistreÉtudes& r, const QStringList& é) {
        for (int l = 1; l < r.grille().lignes(); ++l)
            if (r.grille().texte(l, 0) == é[0] && r.grille().texte(l, 1) == é[1])
                return l;
        return -1;
    };
    const auto TexteDe = [&](const QStringList& é, int colonne, const char* texte) -> Geste {
        return [=](RegistreÉtudes& r) {
            const int l = ligneDe(r, é);
            ASSERT_GT(l, 0);
            r.grille().fixeTexte(l, colonne, QString::fromUtf8(texte));
        };
    };
    const auto SupprimeDe = [&](const QStringList& é) -> Geste {
        return [=](RegistreÉtudes& r) {
            const int l = ligneDe(r, é);
            ASSERT_GT(l, 0);
            r.grille().fixeCellule(l, 0);
            r.supprimeLigne();
        };
    };
    const QString nom058 = QStringLiteral("« E26-058 – Office public de l'habitat du Pays d'Aix »");
    const QString nomClinique = QStringLiteral("« E26-041 – Clinique vétérinaire des Trois Vallées »");
    enum class Relit { Non, Oui };
    const struct {
        const char* nom;
        QList<Geste> gestesA, gestesB;
        Relit relit;
        std::optional<RéponseMessage> réponse; // sans réponse : Entrée (« Annuler »)
        QString question;                       // la question posée à B (vide : aucune)
        QList<QStringList> fichier;             // le fichier à la fin
        QList<QStringList> grilleB = {};        // la grille de B quand elle diffère du fichier
    } cas[] = {
        {"la référence changée par A, le client par B", {Texte("E26-058", 0, "E26-059")},
         {Texte("E26-058", 1, "SCI Les Tanneurs – M. Roux")}, Relit::Non, std::nullopt, {},
         {avec(avec(e058, 0, "E26-059"), 1, "SCI Les Tanneurs – M. Roux"), commune, clinique, e030, e012}},
        {"le client changé par A, la référence par B, après relecture", {Texte("E26-058", 1, "SCI Les Tanneurs")},
         {Texte("E26-058", 0, "E26-059")}, Relit::Oui, std::nullopt, {},
         {avec(avec(e058, 0, "E26-059"), 1, "SCI Les Tanneurs"), commune, clinique, e030, e012}},
        {"seule sa référence remplie : changée par A, le client tapé par B", {Texte("E26-012", 0, "E26-013")},
         {Texte("E26-012", 1, "Mairie de Manosque")}, Relit::Non, std::nullopt, {},
         {e058, commune, clinique, e030, {"E26-013", "Mairie de Manosque", "", "", ""}}},
        {"la référence changée des deux côtés, Entrée : rien d'écrit, la grille de B garde la sienne",
         {Texte("E26-058", 0, "E26-059")}, {Texte("E26-058", 0, "E26-060")}, Relit::Oui, std::nullopt,
         "L'étude " + nom058 + " a été modifiée aussi par un autre programme pendant qu'elle était modifiée ici : "
         "sa référence vaut « E26-059 » pour l'autre programme et « E26-060 » ici.\n\nGarder « E26-060 », ce qui a "
         "été tapé ici ? (Non garde « E26-059 » ; Annuler n'écrit rien, et ce qui a été tapé ici reste à valider.)",
         {avec(e058, 0, "E26-059"), commune, clinique, e030, e012},
         {avec(e058, 0, "E26-060"), commune, clinique, e030, e012}},
        {"la référence changée des deux côtés, Oui : celle de B", {Texte("E26-058", 0, "E26-059")},
         {Texte("E26-058", 0, "E26-060")}, Relit::Non, RéponseMessage::Oui,
         "L'étude " + nom058 + " a été modifiée aussi",
         {avec(e058, 0, "E26-060"), commune, clinique, e030, e012}},
        {"deux de même référence : A supprime la première et change la seconde, B change la date de la seconde",
         {SupprimeDe(commune), TexteDe(clinique, 1, "Clinique vétérinaire du Haut-Verdon")},
         {TexteDe(clinique, 4, "06/02/2026")}, Relit::Non,
         std::nullopt, {},
         {e058, avec(avec(clinique, 1, "Clinique vétérinaire du Haut-Verdon"), 4, "06/02/2026"), e030, e012}},
        {"deux de même référence : A supprime la seconde, B change la date de la seconde : la question le dit",
         {SupprimeDe(clinique)}, {TexteDe(clinique, 4, "06/02/2026")}, Relit::Oui,
         RéponseMessage::Oui,
         "L'étude " + nomClinique + " a été supprimée par un autre programme pendant qu'elle était modifiée ici.",
         {e058, commune, avec(clinique, 4, "06/02/2026"), e030, e012}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        écrit(départ);
        RegistreÉtudes a, b;
        FichierRegistre fa, fb;
        ASSERT_TRUE(fa.lit(a, chemin()));
        ASSERT_TRUE(fb.lit(b, chemin()));
        for (const Geste& g : c.gestesA)
            g(a);
        QString erreur;
        ASSERT_TRUE(fa.accorde(a, true, &erreur).réussi) << erreur.toStdString();
        for (const Geste& g : c.gestesB)
            g(b);
        if (c.relit == Relit::Oui) {
            ASSERT_TRUE(fb.accorde(b, false).réussi);
        }
        MessagesScriptés messages;
        if (c.réponse)
            messages.prévoit(*c.réponse);
        MotsConflit mots;
        mots.féminin = true;
        mots.enregistrement = [&](const ConflitPartagé& k) {
            return QStringLiteral("L'étude « %1 »").arg(RegistreÉtudes::NomÉtude(fb.étudeDeBase(k.clé)));
        };
        mots.champ = [](const ConflitPartagé& k) { return RegistreÉtudes::NomTexte(k.champ); };
        const FichierRegistre::Accord accord =
            fb.accorde(b, true, &erreur, QuestionConflitOuRenonceParMessages(messages, mots));
        if (c.question.isEmpty()) {
            EXPECT_TRUE(messages.montrés().isEmpty()) << messages.textes().join(u'\n').toStdString();
        } else {
            ASSERT_EQ(messages.montrés().size(), 1) << messages.textes().join(u'\n').toStdString();
            EXPECT_TRUE(messages.montrés()[0].texte.startsWith(c.question)) << messages.montrés()[0].texte.toStdString();
        }
        EXPECT_EQ(accord.renoncé, c.question.contains(QStringLiteral("Annuler n'écrit rien")) && !c.réponse);
        EXPECT_EQ(accord.réussi, !accord.renoncé) << erreur.toStdString();
        // Le fichier, une ligne par étude ; la grille de B le montre, ou garde ce qui y a été tapé.
        QList<QStringList> fichier = duFichier();
        QList<QStringList> attendu = c.fichier;
        const auto parRéférence = [](const QStringList& x, const QStringList& y) {
            return x[0] != y[0] ? x[0] > y[0] : x[1] < y[1];
        };
        std::sort(fichier.begin(), fichier.end(), parRéférence);
        std::sort(attendu.begin(), attendu.end(), parRéférence);
        EXPECT_EQ(fichier, attendu);
        QList<QStringList> deB = b.études(), grilleB = c.grilleB.isEmpty() ? c.fichier : c.grilleB;
        std::sort(deB.begin(), deB.end(), parRéférence);
        std::sort(grilleB.begin(), grilleB.end(), parRéférence);
        EXPECT_EQ(deB, grilleB);
        // A relit : le même registre, sans une étude de plus.
        ASSERT_TRUE(fa.accorde(a, false).réussi);
        QList<QStringList> deA = a.études();
        std::sort(deA.begin(), deA.end(), parRéférence);
        EXPECT_EQ(deA, attendu);
    }
}

// Le registre d'un mois de bureau : 50 études. La mission d'une étude tapée dans A sans être
// validée, une autre mission tapée dans B et écrite ; A relit (redevenu actif), puis valide :
// la question nomme les deux missions, et Oui (Entrée) comme Non gardent les 50 études.
TEST_F(DeuxRegistres, CinquanteEtudesUneMemeCase)
{
    const QList<QStringList> départ = Registre(50);
    for (const RéponseMessage réponse : {RéponseMessage::Oui, RéponseMessage::Non}) {
        SCOPED_TRACE(réponse == RéponseMessage::Oui ? "Oui" : "Non");
        écrit(départ);
        RegistreÉtudes a, b;
        FichierRegistre fa, fb;
        ASSERT_TRUE(fa.lit(a, chemin()));
        ASSERT_TRUE(fb.lit(b, chemin()));
        Texte("E26-027", 3, "Avant-projet détaillé")(a);
        Texte("E26-027", 3, "Dossier de consultation des entreprises")(b);
        ASSERT_TRUE(fb.accorde(b, true).réussi);
        ASSERT_TRUE(fa.accorde(a, false).réussi);
        EXPECT_EQ(a.grille().texte(LigneDe(a, QStringLiteral("E26-027")), 3), QStringLiteral("Avant-projet détaillé"));
        MessagesScriptés messages;
        messages.prévoit(réponse);
        ASSERT_TRUE(fa.accorde(a, true, nullptr, QuestionConflitParMessages(messages, {})).réussi);
        ASSERT_EQ(messages.montrés().size(), 1);
        EXPECT_TRUE(messages.montrés()[0].texte.contains(QStringLiteral(
            "vaut « Dossier de consultation des entreprises » pour l'autre programme et « Avant-projet détaillé » ici")))
            << messages.montrés()[0].texte.toStdString();
        const QList<QStringList> fichier = duFichier();
        ASSERT_EQ(fichier.size(), 50);
        const QString gardée = réponse == RéponseMessage::Oui ? QStringLiteral("Avant-projet détaillé")
                                                              : QStringLiteral("Dossier de consultation des entreprises");
        for (const QStringList& é : fichier) {
            if (é[0] == QStringLiteral("E26-027")) {
                EXPECT_EQ(é[3], gardée);
            }
        }
        ASSERT_TRUE(fb.accorde(b, false).réussi);
        EXPECT_EQ(b.études().size(), 50);
        EXPECT_EQ(b.grille().texte(LigneDe(b, QStringLiteral("E26-027")), 3), gardée);
    }
}

// Un fichier qui ne se lit plus n'est pas remplacé ; un fichier disparu est écrit de nouveau
// avec toutes les études de la grille ; un lanceur qui n'a rien changé n'écrit rien.
TEST_F(DeuxRegistres, FichierIllisibleOuDisparu)
{
    écrit({É("C3", "Dubois"), É("B2", "Martin")});
    RegistreÉtudes a;
    FichierRegistre fa;
    ASSERT_TRUE(fa.lit(a, chemin()));
    const QByteArray lu = octets();
    QString erreur;
    ASSERT_TRUE(fa.accorde(a, true, &erreur).réussi);
    EXPECT_EQ(octets(), lu);

    QFile f(chemin());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("\"E5\"\r\n\"Lef");
    f.close();
    a.grille().fixeTexte(2, 2, QStringLiteral("Maison"));
    EXPECT_FALSE(fa.accorde(a, true, &erreur).réussi);
    EXPECT_TRUE(erreur.contains(QStringLiteral("ne se lit pas en entier"))) << erreur.toStdString();
    EXPECT_EQ(octets(), QByteArray("\"E5\"\r\n\"Lef"));
    EXPECT_FALSE(fa.accorde(a, false, &erreur).réussi);
    QFile::remove(chemin());
    ASSERT_TRUE(fa.accorde(a, true, &erreur).réussi) << erreur.toStdString();
    EXPECT_EQ(duFichier(), (QList<QStringList>{{"C3", "Dubois", "Maison", "", ""}, É("B2", "Martin")}));
    EXPECT_EQ(QDir(m_dossier.path()).entryList(QDir::Files), QStringList{FichierRegistreÉtudes});
}

} // namespace essai_fusion_registre
