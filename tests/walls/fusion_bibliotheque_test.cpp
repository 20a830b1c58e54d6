// Ce qu'une feuille a changé dans la bibliothèque générale, porté sur ce que le fichier tient
// maintenant (un autre programme l'a enregistrée entre-temps) : chaque cas, sur des
// bibliothèques de trois murs (A, B, C) d'une couche de béton chacun.

#include "walls/fusion_bibliotheque.h"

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
        EXPECT_EQ(ParoisEnConflit(b, m, f), c.conflits);
        EXPECT_EQ(Murs(FusionneBibliothèque(b, m, f, true)), c.gardantLesMiennes);
        EXPECT_EQ(Murs(FusionneBibliothèque(b, m, f, false)), c.gardantLeFichier);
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
    EXPECT_TRUE(ParoisEnConflit(b, mienne.grille, f).isEmpty());
    const Grille accordée = FusionneBibliothèque(b, mienne.grille, f, true);
    EXPECT_EQ(Murs(accordée), (QStringList{"A 0.18", "B 0.20"}));
    EXPECT_EQ(accordée.colonnes(), FeuilleU::Colonnes);
    EXPECT_GE(accordée.lignes(), FeuilleU::LignesVide);
    for (int r = 0; r < FeuilleU::LignesFixes; ++r)
        EXPECT_EQ(accordée.ligneTextes(r), mienne.grille.ligneTextes(r)) << r;
}
