// La bibliothèque générale des parois en fichier partagé : ce qu'une feuille a changé, porté
// sur ce que le fichier tient maintenant (un autre programme l'a enregistrée entre-temps) par
// l'accord commun, paroi par paroi ; chaque cas sur des bibliothèques de trois murs (A, B, C)
// d'une couche de béton chacun. Puis la paroi accordée entière (deux lignes d'un même mur
// changées chacune d'un côté font poser la question), la feuille refaite avec les formats de
// la feuille qui tient chaque paroi, et la question qui nomme la paroi et les deux valeurs.

#include "walls/bibliotheque_partagee.h"

#include "core/messages.h"
#include "walls/feuille_u.h"
#include "walls/marque_paroi.h"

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
    const FusionPartagée f = FusionnePartagé(ParoisDeLaBibliothèque(base), ParoisDeLaBibliothèque(mienne),
                                             ParoisDeLaBibliothèque(fichier), [&](const ConflitPartagé& c) {
                                                 a.conflits << c.clé.section(u'\n', -1);
                                                 return gardeLesMiennes;
                                             });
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

// Une paroi s'accorde entière : ses lignes se calculent ensemble (le U de sa ligne de résultat
// vient de toutes ses couches). Deux lignes du même mur changées chacune d'un côté font poser
// la question ; la réponse garde un mur entier, jamais un mélange des deux. Chaque mur garde
// les formats de la feuille dont il vient : la marque que cette feuille pose sur B reste.
TEST(FusionBibliotheque, UneParoiSAccordeEntiereAvecSesFormats)
{
    const int a = FeuilleU::LignesFixes;
    const Grille b = Bibliothèque({{"A", "0.20"}, {"B", "0.20"}});
    FeuilleU mienne;
    mienne.grille = Bibliothèque({{"A", "0.18"}, {"B", "0.20"}});
    MarqueParoi(mienne, a + 6, true);
    Grille f = Bibliothèque({{"A", "0.20"}, {"B", "0.20"}});
    f.fixeTexte(a + 3, ColonneU::UJour, QStringLiteral("2.10"));
    for (const bool miennes : {true, false}) {
        SCOPED_TRACE(miennes ? "la paroi de cette feuille" : "celle du fichier");
        const Accord accord = Accorde(b, mienne.grille, f, miennes);
        EXPECT_EQ(accord.conflits, QStringList{"A"});
        EXPECT_EQ(Murs(accord.feuille), (QStringList{miennes ? "A 0.18" : "A 0.20", "B 0.20"}));
        EXPECT_EQ(accord.feuille.texte(a + 3, ColonneU::UJour), miennes ? u"2.00" : u"2.10");
        EXPECT_TRUE(EstParoiChoisie(accord.feuille, a + 6));
        EXPECT_FALSE(EstParoiChoisie(accord.feuille, a));
    }
}

// La question nomme la paroi et, pour un mur changé des deux côtés, la première valeur tapée
// qui diffère (une valeur calculée quand aucune autre ne diffère) avec ses deux textes ; elle
// est la question commune des fichiers partagés, Oui (par défaut) gardant le mur de cette
// feuille.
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
        {"une épaisseur tapée plutôt que le facteur solaire calculé avant elle", change("0.18", "0.10", "2.05"),
         change("0.20", "0.12", "2.10"),
         tête + QStringLiteral("la colonne « d » de la ligne « Béton » vaut « 0.20 » pour l'autre programme et "
                               "« 0.18 » ici.\n\nGarder « 0.18 », ce qui a été tapé ici ? (Non garde « 0.20 ».)")},
        {"seul le U calculé diffère", change("0.20", "", "2.05"), change("0.20", "", "2.10"),
         tête + QStringLiteral("la colonne « U jour » de sa ligne 4 vaut « 2.10 » pour l'autre programme et « 2.05 » "
                               "ici.\n\nGarder « 2.05 », ce qui a été tapé ici ? (Non garde « 2.10 ».)")},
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
        const FusionPartagée f =
            FusionnePartagé(ParoisDeLaBibliothèque(base), ParoisDeLaBibliothèque(c.mienne),
                            ParoisDeLaBibliothèque(c.fichier), [&](const ConflitPartagé& conflit) {
                                textes << TexteConflitParoi(conflit);
                                return question(conflit);
                            });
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
