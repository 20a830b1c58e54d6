// Arbre de la bibliothèque des planchers : construction, choix de l'étude, coches.

#include "bibliotheque_essai.h"

#include "floorheating/arbre_planchers.h"

#include <gtest/gtest.h>

namespace {

// Une bibliothèque de quatre planchers dans trois positions ; ce qui n'est pas un plancher
// (fichier hors d'un revêtement, sous-dossier d'un revêtement, autre suffixe) est ignoré.
void Bibliothèque(const BibliothèqueEssai& d)
{
    // B is written before A, yet the tests expect A first: the order of the nodes must not follow
    // the order of creation. The tests look only at names and places, so the files stay empty.
    d.écrit("Planchers Chauffants/Intermédiaire entre locaux chauffés/Carrelage/B.txt", {});
    d.écrit("Planchers Chauffants/Intermédiaire entre locaux chauffés/Carrelage/A.txt", {});
    d.écrit("Planchers Chauffants/Intermédiaire entre locaux chauffés/Carrelage/notes.doc", {});
    d.créeDossier("Planchers Chauffants/Intermédiaire entre locaux chauffés/Carrelage/Archives");
    d.écrit("Planchers Chauffants/Intermédiaire entre locaux chauffés/Perdu.txt", {});
    d.écrit("Planchers Chauffants/Sous terrasse extérieure/Plafond/T1.txt", {});
    // This position has a folder with nothing in it, and « Sur sous-sol non chauffé » has no
    // folder at all; both still get a node, at indices 3 and 4.
    d.créeDossier("Planchers Chauffants/Sur porche extérieur");
    d.écrit("Planchers Chauffants/Sur terre plein/Dalle/Z.txt", {});
}

// L'arbre en une ligne : « indice:texte » par nœud, suivi de « + » s'il est coché et de
// « r » (rouge) ou « n » (noir) pour un plancher coloré.
QString État(const ArbrePlanchers& a)
{
    QStringList r;
    // Indices run from 1 to nombre(), while noeud() takes an id, hence the passage through
    // idIndice.
    for (int i = 1; i <= a.nombre(); ++i) {
        const NoeudPlancher* n = a.noeud(a.idIndice(i));
        QString t = QString::number(i);
        if (n->coché)
            t += u'+';
        // Any other colour writes no letter, so a floor that no click has reached (« 8 ») reads
        // differently from one that was unchecked (« 8n »).
        if (n->couleur == 255)
            t += u'r';
        else if (n->couleur == 0)
            t += u'n';
        r << t;
    }
    return r.join(u' ');
}

} // namespace

TEST(ArbrePlanchers, ConstructionDansLOrdreDuParcours)
{
    BibliothèqueEssai d;
    Bibliothèque(d);
    ArbrePlanchers a;
    a.construit(d.bibliothèque());
    QStringList textes, clés;
    for (const NoeudPlancher& n : a.noeuds()) {
        textes << n.texte;
        clés << n.clé;
    }
    // The root and its five positions come first; then, position by position, each covering is
    // followed at once by its floors. This fixes the indices the other tests rely on: 7 Carrelage,
    // 8 A, 9 B, 10 Plafond, 11 T1, 12 Dalle, 13 Z.
    EXPECT_EQ(textes, (QStringList{"Planchers/Plafonds", "Intermédiaire entre locaux chauffés", "Sur porche extérieur",
                                   "Sur sous-sol non chauffé", "Sous terrasse extérieure", "Sur terre plein",
                                   "Carrelage", "A", "B", "Plafond", "T1", "Dalle", "Z"}));
    EXPECT_EQ(clés.mid(0, 7), (QStringList{"root", "N001-Intermédiaire", "N001-Extérieur", "N001-SousSol",
                                           "N001-Terrasse", "N001-TerrePlein", "N002-Carrelage"}));
    EXPECT_EQ(clés.at(7), u"N003-A");
    // Les revêtements de « Sous terrasse extérieure » viennent avant ceux de « Sur terre plein ».
    EXPECT_EQ(a.parent(a.idIndice(10)), a.idIndice(5));
    EXPECT_EQ(a.noms(a.idIndice(11)), (QStringList{"Sous terrasse extérieure", "Plafond", "T1"}));
    EXPECT_EQ(a.genre(a.idIndice(13)), GenreNoeud::Plancher);

    // Its « Planchers Chauffants » folder does not exist, so only the root and the five positions
    // remain. Being destroyed before d, this second object hands the variable back to d's folder.
    BibliothèqueEssai vide;
    ArbrePlanchers sixNoeuds;
    sixNoeuds.construit(vide.bibliothèque());
    EXPECT_EQ(sixNoeuds.nombre(), 6);
    // With nothing to match, the id returned is 0, which stands for no node.
    EXPECT_EQ(sixNoeuds.restaureSélection({{"Sur terre plein", "Dalle", "Z.txt"}}), IdNoeud(0));
}

TEST(ArbrePlanchers, ChoixDeLEtudeRestaures)
{
    BibliothèqueEssai d;
    Bibliothèque(d);
    ArbrePlanchers a;
    a.construit(d.bibliothèque());
    const IdNoeud dernier = a.restaureSélection({
        {"Intermédiaire entre locaux chauffés", "Carrelage", "B.txt"},
        {"Intermédiaire entre locaux chauffés", "Carrelage", "Supprimé.txt"}, // plus dans la bibliothèque
        {"Sous terrasse extérieure", "Carrelage", "A.txt"},                   // pas sous cette position
        {"Sur terre plein", "Dalle", "Z.txt"},                                // tout dernier nœud
    });
    EXPECT_EQ(dernier, a.idIndice(13));
    // Z is the only floor of Dalle, so 12 and 6 are checked along with it. A stays unchecked,
    // which leaves 7 and 2 unchecked although B (9) is checked.
    EXPECT_EQ(État(a), u"1 2 3 4 5 6+ 7 8 9+r 10 11 12+ 13+r");
    EXPECT_EQ(a.planchersCochés(), (QList<IdNoeud>{a.idIndice(9), a.idIndice(13)}));
}

TEST(ArbrePlanchers, PropagationDesCoches)
{
    BibliothèqueEssai d;
    Bibliothèque(d);
    struct Geste {
        int indice;
        bool coché;
    };
    struct Cas {
        const char* nom;
        QList<Geste> gestes; // chaque geste change la coche puis propage depuis ce nœud
        QString état;
    };
    // The fifth case shows both directions: checking 8 and 9 checks 7 and 2; unchecking 8 unchecks
    // 7 and 2 but leaves 9 checked; unchecking 7, already unchecked, must still go down and turn 9
    // to « 9n ». In the last case all four floors are checked, but 3 and 4 have no covering to
    // check them from below, so the root stays unchecked too.
    const Cas cas[] = {
        {"racine cochée : tout coché, planchers en rouge", {{1, true}},
         "1+ 2+ 3+ 4+ 5+ 6+ 7+ 8+r 9+r 10+ 11+r 12+ 13+r"},
        {"racine décochée : tout décoché, planchers en noir", {{1, true}, {1, false}},
         "1 2 3 4 5 6 7 8n 9n 10 11n 12 13n"},
        {"un plancher décoché décoche son revêtement, sa position et la racine", {{1, true}, {8, false}},
         "1 2 3+ 4+ 5+ 6+ 7 8n 9+r 10+ 11+r 12+ 13+r"},
        {"le dernier plancher coché d'un revêtement coche le revêtement et la position",
         {{8, true}, {9, true}}, "1 2+ 3 4 5 6 7+ 8+r 9+r 10 11 12 13"},
        {"un clic sur un revêtement décoché décoche tous ses planchers", {{8, true}, {9, true}, {8, false}, {7, false}},
         "1 2 3 4 5 6 7 8n 9n 10 11 12 13"},
        {"position cochée : ses revêtements et leurs planchers aussi", {{2, true}},
         "1 2+ 3 4 5 6 7+ 8+r 9+r 10 11 12 13"},
        {"les positions sans revêtement ne se cochent que par la racine", {{8, true}, {9, true}, {11, true}, {13, true}},
         "1 2+ 3 4 5+ 6+ 7+ 8+r 9+r 10+ 11+r 12+ 13+r"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ArbrePlanchers a;
        // Each case starts from a new tree, so no check or colour carries over; the folder on disk
        // is shared.
        a.construit(d.bibliothèque());
        for (const Geste& g : c.gestes) {
            // The check changes first: MarqueCheck receives only the node, not the new state.
            a.fixeCoche(a.idIndice(g.indice), g.coché);
            a.MarqueCheck(a.idIndice(g.indice));
        }
        EXPECT_EQ(État(a), c.état);
    }
    // Sans nœud désigné, rien ne change.
    ArbrePlanchers a;
    a.construit(d.bibliothèque());
    const QString avant = État(a);
    // 0 is the id for no node, and 999 is an id this tree of 13 nodes has not given out.
    a.MarqueCheck(0);
    a.MarqueCheck(999);
    EXPECT_EQ(État(a), avant);
}

TEST(ArbrePlanchers, IdentiteStableApresUnRetrait)
{
    BibliothèqueEssai d;
    Bibliothèque(d);
    ArbrePlanchers a;
    a.construit(d.bibliothèque());
    // Ids are taken before the removal, because an index is only a place in the current order.
    const IdNoeud carrelage = a.idIndice(7), z = a.idIndice(13);
    a.retire(carrelage);
    // A and B leave with their covering: 13 − 3 = 10. Z slides from index 13 to 10, and its old id
    // still finds it.
    EXPECT_EQ(a.nombre(), 10);
    EXPECT_EQ(a.indice(carrelage), 0);
    EXPECT_EQ(a.indice(z), 10);
    EXPECT_EQ(a.noeud(z)->texte, u"Z");
    const IdNoeud nouveau = a.ajoute(a.idIndice(2), "N002-Revêtement ", "Revêtement ");
    EXPECT_NE(nouveau, carrelage);
    // The new node goes to the end of the order, even though its parent is at index 2.
    EXPECT_EQ(a.indice(nouveau), 11);
}
