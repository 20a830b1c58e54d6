#include "core/fichier_partage.h"

#include "core/fichiers.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Un petit format de lignes « clé=champ;champ » pour les essais ; une ligne sans « = » ne se
// lit pas.
std::optional<EnregistrementsPartagés> LitLignes(const QByteArray& octets, QString* raison)
{
    EnregistrementsPartagés lus;
    for (const QByteArray& ligne : octets.split('\n')) {
        if (ligne.isEmpty())
            continue;
        const qsizetype égal = ligne.indexOf('=');
        if (égal < 0) {
            *raison = QStringLiteral("ligne sans « = »");
            return std::nullopt;
        }
        lus << EnregistrementPartagé{QString::fromUtf8(ligne.left(égal)),
                                     QString::fromUtf8(ligne.mid(égal + 1)).split(u';')};
    }
    return lus;
}

QByteArray ÉcritLignes(const EnregistrementsPartagés& e)
{
    QByteArray octets;
    for (const EnregistrementPartagé& r : e)
        octets += r.clé.toUtf8() + '=' + r.champs.join(u';').toUtf8() + '\n';
    return octets;
}

QByteArray Contenu(const QString& chemin)
{
    QByteArray octets;
    LitFichier(chemin, &octets);
    return octets;
}

class FichierPartagéEssai : public ::testing::Test {
protected:
    QTemporaryDir dossier;
    QString chemin() const { return dossier.filePath("LocauxListe.txt"); }
    FichierPartagé nouveau() const { return FichierPartagé(chemin(), LitLignes, ÉcritLignes); }
    void écrit(const QByteArray& octets) const { ASSERT_TRUE(EnregistreFichier(chemin(), octets)); }
};

TEST_F(FichierPartagéEssai, DeuxProgrammesAjoutentChacunUnType)
{
    écrit("Bureau=20\nChambre=18\n");
    FichierPartagé p = nouveau();
    FichierPartagé q = nouveau();
    EnregistrementsPartagés deP, deQ;
    ASSERT_TRUE(p.lit(&deP));
    ASSERT_TRUE(q.lit(&deQ));
    deP << EnregistrementPartagé{"Garage", {"10"}};
    deQ << EnregistrementPartagé{"Atelier", {"15"}};
    const FichierPartagé::Issue ip = p.enregistre(deP);
    ASSERT_TRUE(ip.réussi) << ip.erreur.toStdString();
    EXPECT_TRUE(ip.écrit);
    EXPECT_FALSE(ip.changéAilleurs);
    const FichierPartagé::Issue iq = q.enregistre(deQ);
    ASSERT_TRUE(iq.réussi);
    EXPECT_TRUE(iq.changéAilleurs);
    EXPECT_EQ(Contenu(chemin()), "Bureau=20\nChambre=18\nGarage=10\nAtelier=15\n");
    EXPECT_EQ(iq.enregistrements.size(), 4);
    // Le second enregistrement de P part de ce que le fichier tient maintenant.
    EXPECT_TRUE(p.changéSurLeDisque());
    deP[0].champs = QStringList{"19"};
    ASSERT_TRUE(p.enregistre(deP).réussi);
    EXPECT_EQ(Contenu(chemin()), "Bureau=19\nChambre=18\nGarage=10\nAtelier=15\n");
}

TEST_F(FichierPartagéEssai, UneFenêtreQuiNARienChangéNÉcritRien)
{
    écrit("Bruz=43;-4\n");
    FichierPartagé a = nouveau();
    EnregistrementsPartagés lus;
    ASSERT_TRUE(a.lit(&lus));
    écrit("Bruz=43;-4\nRennes=30;-5\n"); // un autre programme
    const FichierPartagé::Issue i = a.enregistre(lus);
    ASSERT_TRUE(i.réussi);
    EXPECT_FALSE(i.écrit);
    EXPECT_EQ(Contenu(chemin()), "Bruz=43;-4\nRennes=30;-5\n");
    EXPECT_EQ(i.enregistrements.size(), 2);
    EXPECT_FALSE(a.changéSurLeDisque());
}

TEST_F(FichierPartagéEssai, LeMêmeChampDemandeEtLaRéponseEstPrise)
{
    écrit("Température dans les locaux=20\n");
    FichierPartagé a = nouveau();
    FichierPartagé g = nouveau();
    EnregistrementsPartagés deA, deG;
    ASSERT_TRUE(a.lit(&deA));
    ASSERT_TRUE(g.lit(&deG));
    deA[0].champs = QStringList{"21"};
    deG[0].champs = QStringList{"19"};
    ASSERT_TRUE(a.enregistre(deA).réussi);
    QList<ConflitPartagé> posés;
    const FichierPartagé::Issue i = g.enregistre(deG, [&](const ConflitPartagé& c) {
        posés << c;
        return false; // garde le 21 de l'autre
    });
    ASSERT_TRUE(i.réussi);
    ASSERT_EQ(posés.size(), 1);
    EXPECT_EQ(posés[0].ici, "19");
    EXPECT_EQ(posés[0].ailleurs, "21");
    EXPECT_FALSE(i.écrit);
    EXPECT_EQ(Contenu(chemin()), "Température dans les locaux=21\n");
}

TEST_F(FichierPartagéEssai, RenoncerÀLaQuestionNÉcritRien)
{
    écrit("Mission=Chauffage\nClient=Dupont\n");
    FichierPartagé a = nouveau();
    FichierPartagé b = nouveau();
    EnregistrementsPartagés deA, deB;
    ASSERT_TRUE(a.lit(&deA));
    ASSERT_TRUE(b.lit(&deB));
    deA[0].champs = QStringList{"Plancher chauffant"};
    deA[1].champs = QStringList{"Durand"};
    deB[0].champs = QStringList{"Pompe à chaleur"};
    ASSERT_TRUE(b.enregistre(deB).réussi);
    const QByteArray deLAutre = Contenu(chemin());
    int questions = 0;
    FichierPartagé::Issue i = a.enregistreOuRenonce(deA, [&](const ConflitPartagé&) -> std::optional<bool> {
        ++questions;
        return std::nullopt;
    });
    EXPECT_TRUE(i.abandonné);
    EXPECT_FALSE(i.réussi);
    EXPECT_TRUE(i.erreur.isEmpty());
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(Contenu(chemin()), deLAutre);
    // La base n'a pas changé : la question revient, et sa réponse est prise.
    i = a.enregistreOuRenonce(deA, [&](const ConflitPartagé& c) -> std::optional<bool> {
        ++questions;
        EXPECT_EQ(c.ici, "Plancher chauffant");
        EXPECT_EQ(c.ailleurs, "Pompe à chaleur");
        return false;
    });
    EXPECT_TRUE(i.réussi);
    EXPECT_EQ(questions, 2);
    EXPECT_EQ(Contenu(chemin()), "Mission=Pompe à chaleur\nClient=Durand\n");
}

TEST_F(FichierPartagéEssai, UnFichierChangéPendantLaQuestionEstRelu)
{
    écrit("A=1\nB=1\n");
    FichierPartagé p = nouveau();
    EnregistrementsPartagés lus;
    ASSERT_TRUE(p.lit(&lus));
    écrit("A=2\nB=1\n");
    lus[0].champs = QStringList{"3"};
    int questions = 0;
    const FichierPartagé::Issue i = p.enregistre(lus, [&](const ConflitPartagé&) {
        // Pendant que la question attend, un autre programme change B.
        if (++questions == 1)
            écrit("A=2\nB=5\n");
        return true;
    });
    ASSERT_TRUE(i.réussi);
    EXPECT_EQ(questions, 1); // la même question n'est pas posée deux fois
    EXPECT_EQ(Contenu(chemin()), "A=3\nB=5\n");
}

TEST_F(FichierPartagéEssai, UnFichierQuiNeSeLitPasEnEntierNEstJamaisRemplacé)
{
    écrit("A=1\n");
    FichierPartagé p = nouveau();
    EnregistrementsPartagés lus;
    ASSERT_TRUE(p.lit(&lus));
    écrit("A=1\ncoupé");
    lus[0].champs = QStringList{"2"};
    const FichierPartagé::Issue i = p.enregistre(lus);
    EXPECT_FALSE(i.réussi);
    EXPECT_EQ(i.erreur, QStringLiteral("Le fichier « %1 » ne se lit pas en entier (ligne sans « = ») ; il n'est pas "
                                       "remplacé.")
                            .arg(chemin()));
    EXPECT_EQ(Contenu(chemin()), "A=1\ncoupé");

    FichierPartagé q = nouveau();
    QString erreur;
    EXPECT_FALSE(q.lit(nullptr, &erreur));
    EXPECT_TRUE(erreur.contains(chemin()));
}

TEST_F(FichierPartagéEssai, UnFichierAbsentEstCrééSeulementQuandIlYAQuelqueChoseAÉcrire)
{
    FichierPartagé p = nouveau();
    EnregistrementsPartagés lus;
    ASSERT_TRUE(p.lit(&lus));
    EXPECT_TRUE(lus.isEmpty());
    FichierPartagé::Issue i = p.enregistre(lus);
    EXPECT_TRUE(i.réussi);
    EXPECT_FALSE(i.écrit);
    EXPECT_FALSE(QFileInfo::exists(chemin()));
    lus << EnregistrementPartagé{"A", {"1"}};
    i = p.enregistre(lus);
    EXPECT_TRUE(i.écrit);
    EXPECT_EQ(Contenu(chemin()), "A=1\n");
}

// Un même nom créé dans deux programmes, sans base pour lui (une copie d'un composant
// renommée, une nouvelle table de pont) : celui qui enregistre le second est questionné sur
// chaque texte différent, rien n'est remplacé en silence ; les textes pareils ne demandent rien.
TEST_F(FichierPartagéEssai, UnMêmeNomCrééDesDeuxCôtésSansBaseEstDemandé)
{
    const struct {
        const char* quoi;
        QStringList deB, deA;
        int questions;
        bool garde; // la réponse de A : ses textes
        QByteArray fichier;
    } cas[] = {
        {"λ différent, A garde le sien", {"0.038", "1030"}, {"0.040", "1030"}, 1, true, "Laine bois=0.040;1030\n"},
        {"λ différent, A garde celui de B", {"0.038", "1030"}, {"0.040", "1030"}, 1, false, "Laine bois=0.038;1030\n"},
        {"les mêmes textes", {"0.038", "1030"}, {"0.038", "1030"}, 0, true, "Laine bois=0.038;1030\n"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        QFile::remove(chemin());
        FichierPartagé b = nouveau();
        FichierPartagé a = nouveau();
        ASSERT_TRUE(b.enregistre({{"Laine bois", c.deB}}).réussi);
        QList<ConflitPartagé> posés;
        const FichierPartagé::Issue i = a.enregistre({{"Laine bois", c.deA}}, [&](const ConflitPartagé& conflit) {
            posés << conflit;
            return c.garde;
        });
        ASSERT_TRUE(i.réussi);
        ASSERT_EQ(posés.size(), c.questions);
        if (c.questions > 0) {
            EXPECT_EQ(posés[0].ici, c.deA[0]);
            EXPECT_EQ(posés[0].ailleurs, c.deB[0]);
        }
        EXPECT_EQ(Contenu(chemin()), c.fichier);
    }
}

// Un fichier supprimé par un autre programme, et la fenêtre d'ici dont l'accord ne garde rien
// (sa ligne laissée supprimée) : le fichier reste absent, jamais un fichier vide à sa place.
TEST_F(FichierPartagéEssai, UnAccordVideLaisseLeFichierAbsent)
{
    écrit("A=1\n");
    FichierPartagé p = nouveau();
    EnregistrementsPartagés lus;
    ASSERT_TRUE(p.lit(&lus));
    ASSERT_TRUE(QFile::remove(chemin()));
    lus[0].champs = QStringList{"2"};
    int questions = 0;
    const FichierPartagé::Issue i = p.enregistre(lus, [&](const ConflitPartagé&) {
        ++questions;
        return false; // laissée supprimée
    });
    EXPECT_EQ(questions, 1);
    EXPECT_TRUE(i.réussi);
    EXPECT_FALSE(i.écrit);
    EXPECT_FALSE(QFileInfo::exists(chemin()));
}


// Un fichier qui tient toujours une certaine forme (chaque champ en majuscules, pour l'essai) :
// l'accord est mis en forme avant d'être écrit, ce que l'autre programme a laissé hors de
// cette forme compris, en une seule écriture ; rien n'est écrit quand l'accord mis en forme
// est ce que le fichier tient, et la base est ce qui a été écrit.
TEST_F(FichierPartagéEssai, LAccordMisEnFormeEstÉcritUneFois)
{
    const FichierPartagé::MiseEnForme majuscules = [](const EnregistrementsPartagés& e) {
        EnregistrementsPartagés r = e;
        for (EnregistrementPartagé& x : r)
            for (QString& champ : x.champs)
                champ = champ.toUpper();
        return r;
    };
    écrit("A=a\nB=B\n");
    FichierPartagé p(chemin(), LitLignes, ÉcritLignes, majuscules);
    EnregistrementsPartagés ici;
    ASSERT_TRUE(p.lit(&ici));
    écrit("A=a\nB=b\nC=c\n"); // un autre programme
    ici[1].champs = QStringList{"X"};
    const FichierPartagé::Issue i = p.enregistre(ici);
    ASSERT_TRUE(i.réussi);
    EXPECT_TRUE(i.écrit);
    EXPECT_EQ(i.conflits.size(), 1); // B changé des deux côtés : « ici » par défaut
    EXPECT_EQ(Contenu(chemin()), "A=A\nB=X\nC=C\n");
    EXPECT_EQ(p.base(), i.enregistrements);
    EXPECT_FALSE(p.changéSurLeDisque());
    // Déjà en forme, rien de changé : rien n'est écrit.
    const FichierPartagé::Issue j = p.enregistre(p.base());
    EXPECT_TRUE(j.réussi);
    EXPECT_FALSE(j.écrit);
}

} // namespace
