// Le fichier d'un composant partagé par deux programmes (A et B) qui l'ont lu tous deux : B
// enregistre d'abord ce qu'il a changé, puis A. Chaque cas dit ce que le fichier tient ensuite,
// les questions posées à A, et garde les octets de ce que personne n'a changé (le fichier livré,
// ses références longues et ses lignes finies par CR LF).

#include "components/composant_partage.h"

#include "core/cp1252.h"
#include "core/messages.h"

#include "catalogue_essai.h"

#include <gtest/gtest.h>

#include <functional>

namespace essai_composant_partage {

namespace {

const QString Relatif = QStringLiteral("Isolants/Laines minérales/Laine minérale 0.035.txt");
const ValeursComposant Livré = Valeurs("NF EN ISO 10456:2007, tableau 4 (masse volumique, capacité thermique, "
                                       "facteurs de vapeur)",
                                       "10 à 200", "0.035", "1030", "1", "1",
                                       "Prendre la conductivité déclarée du produit (certificat ACERMI).");

// Les valeurs livrées, l'élément `i` changé en `texte`.
ValeursComposant Avec(int i, const QString& texte, ValeursComposant v = Livré)
{
    v[std::size_t(i)] = texte;
    return v;
}

// Ce que fait B : enregistrer des valeurs, ou supprimer le fichier.
struct GesteDeB {
    std::optional<ValeursComposant> valeurs; // rien : B supprime le composant
};

struct Cas {
    const char* quoi;
    GesteDeB b;
    ValeursComposant deA;
    bool réponse;                 // la réponse de A à chaque question
    std::optional<ValeursComposant> attendu; // rien : le fichier n'existe plus
    QStringList questions;
    bool aÉcrit;                  // A a écrit le fichier
};

} // namespace

TEST(ComposantPartagé, DeuxProgrammesSurLeMêmeComposant)
{
    const auto tête = [](const char* suite) {
        return QStringLiteral("Le composant « Laine minérale 0.035 » ") + QString::fromUtf8(suite);
    };
    const QString capacité =
        tête("a été modifié aussi par un autre programme pendant qu'il était modifié ici : la case « Capacité "
             "thermique (J/(kg.K) » vaut « 1050 » pour l'autre programme et « 1060 » ici.\n\nGarder « 1060 », ce qui "
             "a été tapé ici ? (Non garde « 1050 ».)");
    const QString supprimé = tête("a été supprimé par un autre programme pendant qu'il était modifié ici.\n\nLe "
                                  "garder, avec ce qui a été changé ici ? (Non le laisse supprimé.)");
    const QList<Cas> cas = {
        {"B le facteur de vapeur sec, A la capacité : les deux restent",
         {Avec(ÉlémentComposant::FacteurVapeurSec, "2")}, Avec(ÉlémentComposant::CapacitéThermique, "1040"), true,
         Avec(ÉlémentComposant::FacteurVapeurSec, "2", Avec(ÉlémentComposant::CapacitéThermique, "1040")), {}, true},
        {"la capacité des deux côtés, Oui : celle de A", {Avec(ÉlémentComposant::CapacitéThermique, "1050")},
         Avec(ÉlémentComposant::CapacitéThermique, "1060"), true, Avec(ÉlémentComposant::CapacitéThermique, "1060"),
         {capacité}, true},
        {"la capacité des deux côtés, Non : celle de B", {Avec(ÉlémentComposant::CapacitéThermique, "1050")},
         Avec(ÉlémentComposant::CapacitéThermique, "1060"), false, Avec(ÉlémentComposant::CapacitéThermique, "1050"),
         {capacité}, false},
        {"B le supprime, A n'a rien changé : il reste supprimé", {}, Livré, true, std::nullopt, {}, false},
        {"B le supprime, A a changé λ, Oui : A le remet", {}, Avec(ÉlémentComposant::Conductivité, "0.034"), true,
         Avec(ÉlémentComposant::Conductivité, "0.034"), {supprimé}, true},
        {"B le supprime, A a changé λ, Non : il reste supprimé", {}, Avec(ÉlémentComposant::Conductivité, "0.034"),
         false, std::nullopt, {supprimé}, false},
        {"A n'a rien changé : le fichier de B", {Avec(ÉlémentComposant::Commentaire, "Rouleau")}, Livré, true,
         Avec(ÉlémentComposant::Commentaire, "Rouleau"), {}, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        CatalogueEssai disque;
        disque.composant(Relatif, Livré);
        const QString chemin = disque.dossier + u'/' + Relatif;
        const QByteArray livré = disque.lit(Relatif);
        ComposantPartagé a(chemin), b(chemin);
        ComposantLu luA, luB;
        ASSERT_TRUE(a.lit(&luA));
        ASSERT_TRUE(b.lit(&luB));
        EXPECT_EQ(luA.valeurs, Livré);

        if (c.b.valeurs) {
            const ComposantPartagé::Issue ib = b.enregistre(*c.b.valeurs, luB, {});
            ASSERT_TRUE(ib.réussi) << ib.erreur.toStdString();
        } else {
            ASSERT_TRUE(QFile::remove(chemin));
        }
        const QByteArray deB = disque.lit(Relatif);

        QStringList questions;
        const ComposantPartagé::Issue ia = a.enregistre(c.deA, luA, [&](const ConflitPartagé& conflit) {
            questions << TexteConflit(conflit, MotsConflitComposant());
            return c.réponse;
        });
        ASSERT_TRUE(ia.réussi) << ia.erreur.toStdString();
        EXPECT_EQ(questions, c.questions);
        EXPECT_EQ(ia.écrit, c.aÉcrit);
        EXPECT_EQ(disque.existe(Relatif), c.attendu.has_value());
        EXPECT_EQ(ia.existe, c.attendu.has_value());
        if (c.attendu) {
            EXPECT_EQ(LitComposant(disque.lit(Relatif)).valeurs, *c.attendu);
            EXPECT_EQ(ia.valeurs, *c.attendu);
            EXPECT_EQ(ia.lu.valeurs, *c.attendu);
            // Chaque élément que personne n'a changé garde ses octets : sa ligne livrée.
            const QList<QByteArray> lignes = disque.lit(Relatif).split('\n'), livrées = livré.split('\n');
            for (int i = 0; i < ÉlémentsComposant; ++i) {
                if ((*c.attendu)[std::size_t(i)] == Livré[std::size_t(i)]) {
                    EXPECT_EQ(lignes.value(i), livrées.value(i)) << i;
                }
            }
        }
        if (!c.aÉcrit) {
            EXPECT_EQ(disque.lit(Relatif), deB);
        }
    }
}

// Un même nom créé dans les deux programmes (chacun enregistre une copie d'un composant sous
// « Laine de bois 0.038 », que ni l'un ni l'autre n'a lu) : A, qui enregistre le second, est
// questionné sur chaque élément qui diffère ; rien de B n'est remplacé en silence.
TEST(ComposantPartagé, UnMêmeNomCrééDansLesDeuxProgrammes)
{
    const QString relatif = QStringLiteral("Isolants/Laines minérales/Laine de bois 0.038.txt");
    const ValeursComposant deB = Avec(ÉlémentComposant::Conductivité, "0.038");
    const ValeursComposant deA = Avec(ÉlémentComposant::Conductivité, "0.040");
    const QString question = QStringLiteral(
        "Le composant « Laine de bois 0.038 » a été créé aussi par un autre programme pendant qu'il était créé ici : "
        "la case « Conductibilité thermique utile (W/(m.K) » vaut « 0.038 » pour l'autre programme et « 0.040 » ici.\n\n"
        "Garder « 0.040 », ce qui a été tapé ici ? (Non garde « 0.038 ».)");
    for (const bool réponse : {true, false}) {
        SCOPED_TRACE(réponse ? "Oui" : "Non");
        CatalogueEssai disque;
        disque.composant(Relatif, Livré);
        ComposantLu gabarit;
        ASSERT_TRUE(ComposantPartagé(disque.dossier + u'/' + Relatif).lit(&gabarit));
        const QString chemin = disque.dossier + u'/' + relatif;
        ComposantPartagé b(chemin), a(chemin);
        ASSERT_TRUE(b.enregistre(deB, gabarit, {}).réussi);
        QStringList questions;
        const ComposantPartagé::Issue ia = a.enregistre(deA, gabarit, [&](const ConflitPartagé& conflit) {
            questions << TexteConflit(conflit, MotsConflitComposant());
            return réponse;
        });
        ASSERT_TRUE(ia.réussi) << ia.erreur.toStdString();
        EXPECT_EQ(questions, QStringList{question});
        EXPECT_EQ(LitComposant(disque.lit(relatif)).valeurs, réponse ? deA : deB);
    }
}

// La question passe par les messages de la fenêtre : titre « Vestrane », Oui par défaut pour
// un même élément (le texte tapé ici), Non par défaut quand A supprimerait ce que B a changé.
TEST(ComposantPartagé, LaQuestionParLesMessages)
{
    MessagesScriptés messages;
    const RéponseConflit question = QuestionConflitParMessages(messages, MotsConflitComposant());
    ConflitPartagé c;
    c.clé = QStringLiteral("Laine minérale 0.040");
    c.champ = ÉlémentComposant::Références;
    c.ici = QStringLiteral("NF EN 13162");
    c.ailleurs = QStringLiteral("ACERMI 02/018");
    EXPECT_TRUE(question(c));
    ASSERT_EQ(messages.montrés().size(), 1);
    EXPECT_EQ(messages.montrés()[0].titre, u"Vestrane");
    EXPECT_EQ(messages.montrés()[0].boutons, BoutonsMessage::OuiNon);
    EXPECT_TRUE(messages.montrés()[0].texte.contains(
        QStringLiteral(" : la case « Références » vaut « ACERMI 02/018 » pour l'autre programme et « NF EN 13162 » ici.")))
        << messages.montrés()[0].texte.toStdString();
}

} // namespace essai_composant_partage
