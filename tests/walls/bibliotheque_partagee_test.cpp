// La bibliothèque générale des parois en fichier partagé : ce qu'une feuille a changé, porté
// sur ce que le fichier tient maintenant (un autre programme l'a enregistrée entre-temps) par
// l'accord commun, paroi par paroi ; chaque cas sur des bibliothèques de trois murs (A, B, C)
// d'une couche de béton chacun. Puis la paroi accordée cellule par cellule (deux lignes d'un
// même mur changées chacune d'un côté restent toutes deux, sans question), la feuille refaite
// avec les formats de la feuille qui tient chaque paroi, la question qui nomme la paroi, la
// cellule et ses deux valeurs, et les murs et la fenêtre livrés accordés et recalculés.

#include "walls/bibliotheque_partagee.h"

#include "core/dossier_programme.h"
#include "core/fichiers.h"
#include "core/messages.h"
#include "core/question_fusion.h"
#include "walls/bibliotheque_parois.h"
#include "walls/bloc_paroi.h"
#include "walls/feuille_u.h"
#include "walls/marque_paroi.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

struct Mur {
    QString nom, épaisseur;
};

// Une bibliothèque : les lignes de titre, puis chaque mur (ligne de type, couche, ligne
// d'entrée, ligne de résultat) suivi de deux lignes vides.
Grille Bibliothèque(const QList<Mur>& murs)
{
    FeuilleU f;
    f.vide();
    Grille& g = f.grille;
    g.fixeLignes(std::max(int(FeuilleU::LignesFixes + murs.size() * 6), int(FeuilleU::LignesVide)));
    int r = FeuilleU::LignesFixes;
    for (const Mur& m : murs) {
        g.fixeTexte(r, ColonneU::Paroi, m.nom);
        g.fixeTexte(r, ColonneU::Composant, QStringLiteral("Résistance de sortie mur extérieur"));
        g.fixeTexte(r, ColonneU::Données, QStringLiteral("Mur Ext."));
        g.fixeTexte(r + 1, ColonneU::Composant, QStringLiteral("Béton"));
        g.fixeTexte(r + 1, ColonneU::Épaisseur, m.épaisseur);
        g.fixeTexte(r + 2, ColonneU::Composant, QStringLiteral("Résistance d'entrée mur extérieur"));
        g.fixeTexte(r + 3, ColonneU::UJour, QStringLiteral("2.00"));
        r += 6;
    }
    return g;
}

// L'accord de la feuille `mienne` avec le fichier `fichier`, partis tous deux de `base` ;
// `gardeLesMiennes` répond à chaque conflit. Les désignations des parois en conflit, et la
// feuille refaite.
struct Accord {
    QStringList conflits;
    Grille feuille{0, FeuilleU::Colonnes, 0, 0};
};
Accord Accorde(const Grille& base, const Grille& mienne, const Grille& fichier, bool gardeLesMiennes)
{
    Accord a;
    const FusionPartagée f = FusionnePartagé(
        ParoisDeLaBibliothèque(base), ParoisDeLaBibliothèque(mienne), ParoisDeLaBibliothèque(fichier),
        [&](const ConflitPartagé& c) {
            a.conflits << c.clé.section(u'\n', -1);
            return gardeLesMiennes;
        },
        RèglesParois());
    a.feuille = BibliothèqueDesParois(f.enregistrements, mienne, fichier);
    return a;
}

// Les murs d'une bibliothèque, dans l'ordre : « nom épaisseur ».
QStringList Murs(const Grille& g)
{
    QStringList murs;
    for (int r = FeuilleU::LignesFixes; r < g.lignes(); ++r)
        if (g.texte(r, ColonneU::Composant).startsWith(QStringLiteral("Résistance de sortie")))
            murs << g.texte(r, ColonneU::Paroi) + u' ' + g.texte(r + 1, ColonneU::Épaisseur);
    return murs;
}

} // namespace

TEST(FusionBibliotheque, ChaqueChangementGardeSaPlace)
{
    const QList<Mur> base = {{"A", "0.20"}, {"B", "0.20"}, {"C", "0.20"}};
    struct Cas {
        const char* quoi;
        QList<Mur> mienne, fichier;
        QStringList conflits;
        QStringList gardantLesMiennes, gardantLeFichier;
    };
    const Cas cas[] = {
        {"A changé ici, B dans le fichier", {{"A", "0.18"}, {"B", "0.20"}, {"C", "0.20"}},
         {{"A", "0.20"}, {"B", "0.25"}, {"C", "0.20"}}, {}, {"A 0.18", "B 0.25", "C 0.20"},
         {"A 0.18", "B 0.25", "C 0.20"}},
        {"A changé des deux côtés, pareil", {{"A", "0.18"}, {"B", "0.20"}, {"C", "0.20"}},
         {{"A", "0.18"}, {"B", "0.20"}, {"C", "0.20"}}, {}, {"A 0.18", "B 0.20", "C 0.20"},
         {"A 0.18", "B 0.20", "C 0.20"}},
        {"A changé des deux côtés, autrement", {{"A", "0.18"}, {"B", "0.20"}, {"C", "0.20"}},
         {{"A", "0.16"}, {"B", "0.20"}, {"C", "0.20"}}, {"A"}, {"A 0.18", "B 0.20", "C 0.20"},
         {"A 0.16", "B 0.20", "C 0.20"}},
        {"D ajouté ici après A, E au fichier à la fin", {{"A", "0.20"}, {"D", "0.10"}, {"B", "0.20"}, {"C", "0.20"}},
         {{"A", "0.20"}, {"B", "0.20"}, {"C", "0.20"}, {"E", "0.30"}}, {},
         {"A 0.20", "D 0.10", "B 0.20", "C 0.20", "E 0.30"}, {"A 0.20", "D 0.10", "B 0.20", "C 0.20", "E 0.30"}},
        {"B supprimé ici, gardé tel quel dans le fichier", {{"A", "0.20"}, {"C", "0.20"}},
         {{"A", "0.20"}, {"B", "0.20"}, {"C", "0.20"}}, {}, {"A 0.20", "C 0.20"}, {"A 0.20", "C 0.20"}},
        {"B supprimé ici, changé dans le fichier", {{"A", "0.20"}, {"C", "0.20"}},
         {{"A", "0.20"}, {"B", "0.25"}, {"C", "0.20"}}, {"B"}, {"A 0.20", "C 0.20"},
         {"A 0.20", "B 0.25", "C 0.20"}},
        {"B supprimé dans le fichier, gardé tel quel ici", {{"A", "0.20"}, {"B", "0.20"}, {"C", "0.20"}},
         {{"A", "0.20"}, {"C", "0.20"}}, {}, {"A 0.20", "C 0.20"}, {"A 0.20", "C 0.20"}},
        {"B supprimé dans le fichier, changé ici", {{"A", "0.20"}, {"B", "0.22"}, {"C", "0.20"}},
         {{"A", "0.20"}, {"C", "0.20"}}, {"B"}, {"A 0.20", "B 0.22", "C 0.20"}, {"A 0.20", "C 0.20"}},
        {"D ajouté des deux côtés, autrement", {{"A", "0.20"}, {"B", "0.20"}, {"C", "0.20"}, {"D", "0.10"}},
         {{"A", "0.20"}, {"B", "0.20"}, {"C", "0.20"}, {"D", "0.12"}}, {"D"},
         {"A 0.20", "B 0.20", "C 0.20", "D 0.10"}, {"A 0.20", "B 0.20", "C 0.20", "D 0.12"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const Grille b = Bibliothèque(base), m = Bibliothèque(c.mienne), f = Bibliothèque(c.fichier);
        const Accord miennes = Accorde(b, m, f, true);
        EXPECT_EQ(miennes.conflits, c.conflits);
        EXPECT_EQ(Murs(miennes.feuille), c.gardantLesMiennes);
        EXPECT_EQ(Murs(Accorde(b, m, f, false).feuille), c.gardantLeFichier);
    }
}

TEST(FusionBibliotheque, LaMarqueDUnProgrammeNeChangePasUneParoi)
{
    // La feuille marque A (son dessin la prend) ; le fichier a changé A : pas de conflit, la
    // version du fichier, et la feuille accordée garde ses lignes de titre et sa taille.
    const Grille b = Bibliothèque({{"A", "0.20"}, {"B", "0.20"}});
    FeuilleU mienne;
    mienne.grille = b;
    MarqueParoi(mienne, FeuilleU::LignesFixes, true);
    const Grille f = Bibliothèque({{"A", "0.18"}, {"B", "0.20"}});
    const Accord a = Accorde(b, mienne.grille, f, true);
    EXPECT_TRUE(a.conflits.isEmpty());
    const Grille& accordée = a.feuille;
    EXPECT_EQ(Murs(accordée), (QStringList{"A 0.18", "B 0.20"}));
    EXPECT_EQ(accordée.colonnes(), FeuilleU::Colonnes);
    EXPECT_GE(accordée.lignes(), FeuilleU::LignesVide);
    for (int r = 0; r < FeuilleU::LignesFixes; ++r)
        EXPECT_EQ(accordée.ligneTextes(r), mienne.grille.ligneTextes(r)) << r;
}

// Une paroi s'accorde cellule par cellule : deux lignes du même mur changées chacune d'un côté
// (l'épaisseur du béton ici, la couche ajoutée là) restent toutes deux, sans question. Chaque
// mur garde les formats de la feuille dont il vient : la marque que cette feuille pose sur B
// reste, et A, qui n'est tel quel dans aucune des deux feuilles, prend ceux de cette feuille.
TEST(FusionBibliotheque, DeuxLignesDUneParoiChangeesChacuneDUnCoteRestentToutesDeux)
{
    const int a = FeuilleU::LignesFixes;
    const Grille b = Bibliothèque({{"A", "0.20"}, {"B", "0.20"}});
    FeuilleU mienne;
    mienne.grille = Bibliothèque({{"A", "0.18"}, {"B", "0.20"}});
    MarqueParoi(mienne, a + 6, true);
    mienne.grille.format(a + 1, ColonneU::Épaisseur).gras = true;
    Grille f = Bibliothèque({{"A", "0.20"}, {"B", "0.20"}});
    f.fixeTexte(a + 1, ColonneU::Conductivité, QStringLiteral("2.000"));
    for (const bool miennes : {true, false}) {
        SCOPED_TRACE(miennes ? "Oui à toute question" : "Non à toute question");
        const Accord accord = Accorde(b, mienne.grille, f, miennes);
        EXPECT_TRUE(accord.conflits.isEmpty());
        EXPECT_EQ(Murs(accord.feuille), (QStringList{"A 0.1800", "B 0.20"}));
        EXPECT_EQ(accord.feuille.texte(a + 1, ColonneU::Conductivité), u"2.000");
        // R = 0.18 / 2 = 0.090, recalculé sur la couche accordée ; U = 1 / 0.090 = 11.11.
        EXPECT_EQ(accord.feuille.texte(a + 1, ColonneU::Résistance), u"0.090");
        EXPECT_EQ(accord.feuille.texte(a + 3, ColonneU::UJour), u"11.11");
        EXPECT_TRUE(accord.feuille.format(a + 1, ColonneU::Épaisseur).gras);
        EXPECT_TRUE(EstParoiChoisie(accord.feuille, a + 6));
        EXPECT_FALSE(EstParoiChoisie(accord.feuille, a));
    }
}

// La question nomme la paroi, la cellule tapée changée des deux côtés et ses deux textes ; elle
// est la question commune des fichiers partagés, Oui (par défaut) gardant le texte de cette
// feuille. Une cellule que le calcul écrit (facteur solaire, U) n'est jamais demandée.
TEST(FusionBibliotheque, LaQuestionNommeLaParoiEtLesDeuxValeurs)
{
    const int a = FeuilleU::LignesFixes;
    const Grille base = Bibliothèque({{"Mur en blocs de béton 20 cm", "0.20"}});
    const auto change = [&](const QString& épaisseur, const QString& s, const QString& u) {
        Grille g = base;
        g.fixeTexte(a + 1, ColonneU::Épaisseur, épaisseur);
        g.fixeTexte(a, ColonneU::FacteurSolaire, s);
        g.fixeTexte(a + 3, ColonneU::UJour, u);
        return g;
    };
    const QString tête = QStringLiteral("La paroi « Mur en blocs de béton 20 cm » a été modifiée aussi par un autre "
                                        "programme pendant qu'elle était modifiée ici : ");
    struct Cas {
        const char* quoi;
        Grille mienne, fichier;
        QString texte;
    };
    const QList<Cas> cas = {
        {"l'épaisseur du béton", change("0.18", "", "2.00"), change("0.16", "", "2.00"),
         tête + QStringLiteral("la colonne « d » de la ligne « Béton » vaut « 0.16 » pour l'autre programme et "
                               "« 0.18 » ici.\n\nGarder « 0.18 », ce qui a été tapé ici ? (Non garde « 0.16 ».)")},
        {"l'épaisseur changée ici seulement, le facteur solaire et le U calculés des deux côtés : aucune question",
         change("0.18", "0.10", "2.05"), change("0.20", "0.12", "2.10"), {}},
        {"seul le U calculé diffère : aucune question", change("0.20", "", "2.05"), change("0.20", "", "2.10"), {}},
        {"supprimée par l'autre, changée ici", change("0.18", "", "2.00"), Bibliothèque({}),
         QStringLiteral("La paroi « Mur en blocs de béton 20 cm » a été supprimée par un autre programme pendant "
                        "qu'elle était modifiée ici.\n\nLa garder, avec ce qui a été changé ici ? (Non la laisse "
                        "supprimée.)")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        MessagesScriptés messages;
        const RéponseConflit question = QuestionConflitParois(messages);
        QStringList textes;
        const FusionPartagée f = FusionnePartagé(
            ParoisDeLaBibliothèque(base), ParoisDeLaBibliothèque(c.mienne), ParoisDeLaBibliothèque(c.fichier),
            [&](const ConflitPartagé& conflit) {
                textes << TexteConflitParoi(conflit);
                return question(conflit);
            },
            RèglesParois());
        if (c.texte.isEmpty()) {
            EXPECT_TRUE(textes.isEmpty()) << textes.join(u'\n').toStdString();
            EXPECT_TRUE(messages.montrés().isEmpty());
            continue;
        }
        EXPECT_EQ(textes, QStringList{c.texte});
        ASSERT_EQ(messages.montrés().size(), 1);
        EXPECT_EQ(messages.montrés()[0].texte, c.texte);
        EXPECT_EQ(messages.montrés()[0].titre, u"Vestrane.");
        EXPECT_EQ(messages.montrés()[0].boutons, BoutonsMessage::OuiNon);
        // Oui, la réponse par défaut : le mur de cette feuille.
        EXPECT_EQ(f.enregistrements, ParoisDeLaBibliothèque(c.mienne));
    }
}

// La feuille refaite sur ce que le fichier tient se présente comme la personne l'a laissée :
// après la dernière paroi, autant de lignes libres qu'elle en avait à son bas, où elle pose
// le bloc suivant (deux lignes sous la dernière), et pas moins de deux. Une bibliothèque de
// 24 murs, plus longue que la feuille vide.
TEST(FusionBibliotheque, LaFeuilleRefaiteGardeSesLignesLibresDuBas)
{
    QList<Mur> murs;
    for (int i = 0; i < 24; ++i)
        murs << Mur{QStringLiteral("Mur en blocs de béton creux de 20 cm n° %1").arg(i + 1), QStringLiteral("0.20")};
    const Grille base = Bibliothèque(murs);
    // Les lignes vides qui finissent une feuille.
    const auto libresEnFin = [](const Grille& g) {
        int r = g.lignes();
        while (r > 0 && g.ligneTextes(r - 1).join(QString()).trimmed().isEmpty())
            --r;
        return g.lignes() - r;
    };
    ASSERT_EQ(libresEnFin(base), 2);
    QList<Mur> avecUnMurDePlus = murs;
    avecUnMurDePlus << Mur{QStringLiteral("Mur en pierre de 50 cm"), QStringLiteral("0.50")};
    QList<Mur> premierChangé = murs;
    premierChangé[0].épaisseur = QStringLiteral("0.25");
    struct Cas {
        const char* quoi;
        int libresIci;           // les lignes libres au bas de cette feuille
        QList<Mur> fichier;      // ce que l'autre programme a enregistré
        int lignesDePlus;        // les lignes de ses parois ajoutées
    };
    const Cas cas[] = {
        {"douze lignes libres ici, un mur changé dans le fichier", 12, premierChangé, 0},
        {"douze lignes libres ici, un mur ajouté au fichier", 12, avecUnMurDePlus, 6},
        {"deux lignes libres ici, un mur ajouté au fichier", 2, avecUnMurDePlus, 6},
        {"aucune ligne libre ici : deux au moins", 0, premierChangé, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Grille mienne = base;
        mienne.fixeLignes(base.lignes() - 2 + c.libresIci);
        const Accord a = Accorde(base, mienne, Bibliothèque(c.fichier), true);
        EXPECT_TRUE(a.conflits.isEmpty());
        EXPECT_EQ(Murs(a.feuille).size(), c.fichier.size());
        EXPECT_EQ(libresEnFin(a.feuille), std::max(c.libresIci, 2));
        EXPECT_EQ(a.feuille.lignes(), base.lignes() - 2 + std::max(c.libresIci, 2) + c.lignesDePlus);
    }
}

namespace {

// La bibliothèque livrée, lue comme la fenêtre la lit.
Grille BibliothèqueLivrée()
{
    QByteArray octets;
    EXPECT_TRUE(LitFichier(QDir(DossierProgramme::donnéesLivrées()).filePath(NomBibliothèqueParois), &octets));
    FeuilleU f;
    f.vide();
    QString erreur;
    EXPECT_TRUE(LitOctetsBibliothèqueParois(f, octets, NomBibliothèqueParois, &erreur)) << erreur.toStdString();
    return f.grille;
}

// La première des lignes vides qui finissent une feuille.
int LignesLibresEnFinDe(const Grille& g)
{
    int r = g.lignes();
    while (r > FeuilleU::LignesFixes && g.ligneTextes(r - 1).join(QString()).trimmed().isEmpty())
        --r;
    return r + 2;
}

// La ligne de type du mur dont la désignation commence par `début`.
int LigneDuMur(const Grille& g, const QString& début)
{
    for (int r = FeuilleU::LignesFixes; r < g.lignes(); ++r)
        if (g.texte(r, ColonneU::Paroi).startsWith(début) && EstLibelléDébutBloc(g.texte(r, ColonneU::Composant)))
            return r;
    return -1;
}

} // namespace

// Les murs livrés, deux couches d'un même mur changées chacune dans un programme (l'épaisseur
// tapée, comme la feuille la remet en forme, et le R de la couche recalculé de son côté) : le
// fichier tient les deux, sans question, et ΣR et U suivent les deux couches.
TEST(FusionBibliotheque, LesMursLivresAccordesCelluleParCelluleSontRecalcules)
{
    const Grille livrée = BibliothèqueLivrée();
    struct Couche {
        int écart;            // sous la ligne de type
        QString d, r;         // l'épaisseur tapée, le R que la feuille en calcule
        QString sommeR, u;    // ΣR et U du mur changé de ce seul côté
    };
    struct Cas {
        const char* mur;
        Couche ici, ailleurs;
        QString sommeR, u; // accordés
    };
    const Cas cas[] = {
        // Béton banché : ailleurs le PSE 0.14 → 0.16 (R 0.16 / 0.038 = 4.211, ΣR 4.481) ; ici
        // l'enduit 0.01 → 0.02 (R 0.020, ΣR 3.964). Les deux : 0.040 + 0.020 + 4.211 + 0.090
        // + 0.130 = 4.491, U = 1 / 4.491 = 0.22.
        {"Mur en béton banché 18 cm", {1, "0.0200", "0.020", "3.964", "0.25"}, {2, "0.1600", "4.211", "4.481", "0.22"},
         "4.491", "0.22"},
        // Ossature bois : ici l'OSB 0.012 → 0.015 (R 0.015 / 0.130 = 0.115, ΣR 4.480, U 0.22) ;
        // ailleurs la laine 0.145 → 0.160 (R 0.160 / 0.035 = 4.571, ΣR 4.885). Les deux : 0.040
        // + 0.115 + 4.571 + 0.052 + 0.130 = 4.908, U = 1 / 4.908 = 0.20.
        {"Mur à ossature bois", {1, "0.0150", "0.115", "4.480", "0.22"}, {2, "0.1600", "4.571", "4.885", "0.20"},
         "4.908", "0.20"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.mur);
        const int r = LigneDuMur(livrée, QString::fromUtf8(c.mur));
        ASSERT_GT(r, 0);
        const int résultat = LigneRésultatBloc(livrée, r);
        const auto changé = [&](const Couche& couche) {
            Grille g = livrée;
            g.fixeTexte(r + couche.écart, ColonneU::Épaisseur, couche.d);
            g.fixeTexte(r + couche.écart, ColonneU::Résistance, couche.r);
            g.fixeTexte(résultat, ColonneU::Résistance, couche.sommeR);
            g.fixeTexte(résultat, ColonneU::UJour, couche.u);
            g.fixeTexte(résultat, ColonneU::UNuit, couche.u);
            return g;
        };
        const Grille ici = changé(c.ici), ailleurs = changé(c.ailleurs);
        QList<ConflitPartagé> questions;
        const FusionPartagée f = FusionnePartagé(
            ParoisDeLaBibliothèque(livrée), ParoisDeLaBibliothèque(ici), ParoisDeLaBibliothèque(ailleurs),
            [&](const ConflitPartagé& q) {
                questions << q;
                return true;
            },
            RèglesParois());
        EXPECT_TRUE(questions.isEmpty());
        const Grille accordée = BibliothèqueDesParois(f.enregistrements, ici, ailleurs);
        const int ra = LigneDuMur(accordée, QString::fromUtf8(c.mur));
        ASSERT_GT(ra, 0);
        const int rés = LigneRésultatBloc(accordée, ra);
        EXPECT_EQ(accordée.texte(ra + c.ici.écart, ColonneU::Épaisseur), c.ici.d);
        EXPECT_EQ(accordée.texte(ra + c.ailleurs.écart, ColonneU::Épaisseur), c.ailleurs.d);
        EXPECT_EQ(accordée.texte(ra + c.ici.écart, ColonneU::Résistance), c.ici.r);
        EXPECT_EQ(accordée.texte(ra + c.ailleurs.écart, ColonneU::Résistance), c.ailleurs.r);
        EXPECT_EQ(accordée.texte(rés, ColonneU::Résistance), c.sommeR);
        EXPECT_EQ(accordée.texte(rés, ColonneU::UJour), c.u);
        EXPECT_EQ(accordée.texte(rés, ColonneU::UNuit), c.u);
        // Les autres murs n'ont pas bougé.
        EXPECT_EQ(accordée.ligneTextes(FeuilleU::LignesFixes), livrée.ligneTextes(FeuilleU::LignesFixes));
    }
}

// Un type de fenêtre créé dans les deux programmes sous le même nom, autrement (le dormant et
// le Uf de l'un, ceux de l'autre) : une seule question, qui nomme chaque valeur qui diffère (le
// Uf, les surfaces et la longueur de joint qu'en tire la saisie), et la réponse prend la
// fenêtre entière d'un côté, ses coefficients calculés avec elle. (La question ne nommait que
// le Uf, et « Oui » remplaçait tout le bloc.)
TEST(FusionBibliotheque, UneFenetreCreeeDesDeuxCotesSePrendEntiereApresUneQuestionQuiNommeChaqueValeur)
{
    const Grille livrée = BibliothèqueLivrée();
    int fenêtre = -1;
    for (int r = FeuilleU::LignesFixes; r < livrée.lignes() && fenêtre < 0; ++r)
        if (livrée.texte(r, ColonneU::Composant).startsWith(LibelléBloc::Profils))
            fenêtre = r;
    ASSERT_GT(fenêtre, 0);
    const int fin = FinBloc(livrée, fenêtre);
    // La bibliothèque livrée et, après elle, la fenêtre « FE. 1.40 x 1.5 » telle qu'un programme
    // l'a créée : son Uf, sa surface de menuiserie et de vitrage, sa longueur de joint.
    const auto avecLaFenêtre = [&](const QString& uf, const QString& menuiserie, const QString& vitrage,
                                   const QString& joint, const QString& uw) {
        Grille g = livrée;
        int r = LignesLibresEnFinDe(g);
        g.fixeLignes(r + (fin - fenêtre + 1) + 2);
        for (int l = fenêtre; l <= fin; ++l, ++r) {
            for (int c = 0; c < FeuilleU::Colonnes; ++c)
                g.fixeTexte(r, c, livrée.texte(l, c));
            const QString libellé = livrée.texte(l, ColonneU::Composant);
            if (l == fenêtre) {
                g.fixeTexte(r, ColonneU::Paroi, QStringLiteral("FE. 1.40 x 1.5"));
                g.fixeTexte(r, ColonneU::RésistanceSuperficielle, uf);
            } else if (libellé.startsWith(QStringLiteral("Surface de menuiserie"))) {
                g.fixeTexte(r, ColonneU::RésistanceSuperficielle, menuiserie);
            } else if (libellé.startsWith(QStringLiteral("Surface de vitrage"))) {
                g.fixeTexte(r, ColonneU::RésistanceSuperficielle, vitrage);
            } else if (libellé.startsWith(QStringLiteral("Longueur"))) {
                g.fixeTexte(r, ColonneU::RésistanceSuperficielle, joint);
            } else if (libellé.startsWith(LibelléBloc::Fenêtre)) {
                g.fixeTexte(r, ColonneU::UJour, uw);
                g.fixeTexte(r, ColonneU::UNuit, u' ' + uw);
            }
        }
        return g;
    };
    // B : dormant 0.10, Uf 1.3 ; A (ici) : dormant 0.08, Uf 1.4.
    const Grille deB = avecLaFenêtre("1.300", "0.683", "1.418", "7.500", "1.38");
    const Grille deA = avecLaFenêtre("1.400", "0.566", "1.534", "7.720", "1.40");
    for (const bool oui : {true, false}) {
        SCOPED_TRACE(oui ? "Oui : la fenêtre d'ici" : "Non : celle de l'autre programme");
        QList<ConflitPartagé> questions;
        const FusionPartagée f = FusionnePartagé(
            ParoisDeLaBibliothèque(livrée), ParoisDeLaBibliothèque(deA), ParoisDeLaBibliothèque(deB),
            [&](const ConflitPartagé& q) {
                questions << q;
                return oui;
            },
            RèglesParois());
        ASSERT_EQ(questions.size(), 1);
        EXPECT_TRUE(questions[0].créé);
        const QString texte = TexteConflitParoi(questions[0]);
        for (const auto& [b, a] : {std::pair{"1.300", "1.400"}, std::pair{"0.683", "0.566"}, std::pair{"1.418", "1.534"},
                                   std::pair{"7.500", "7.720"}, std::pair{"1.38", "1.40"}})
            EXPECT_TRUE(texte.contains(QStringLiteral("vaut « %1 » pour l'autre programme et « %2 » ici").arg(b, a)))
                << texte.toStdString();
        const EnregistrementsPartagés attendues = ParoisDeLaBibliothèque(oui ? deA : deB);
        EXPECT_EQ(f.enregistrements, attendues);
    }
}
