/*
 * Keeps a tree of check boxes in step with the U-coefficient sheet it is built from.
 * ConstruitArbreParois scans the sheet and numbers the nodes from 1: the root, six groups, then
 * one node per row of known nature. A tick is handled in two stages: TreeView1_NodeCheck stores
 * the state and the node, then TreeView1_Click has MarqueCheck spread it through the tree and
 * marks the rows. Wall nodes hold row numbers, so the tree must be rebuilt once rows have moved.
 */
#include "walls/arbre_parois.h"

#include "core/ordre_francais.h"
#include "walls/feuille_u.h"
#include "walls/marque_paroi.h"

#include <algorithm>

namespace {

struct Groupe {
    const char16_t* clé;
    const char16_t* texte;
    const char16_t* préfixeParoi;
};

// The order is shared with groupeDeNature, whose rank indexes this table and gives the node: rank
// 3, the openings, is node 2 + 3 = 5. NombreGroupes must match the length, since it sizes the
// counters.
const Groupe Groupes[] = {
    {u"N001-MurExt", u"Murs extérieurs", u"N002MurExt-"}, {u"N001-MurInt", u"Murs intérieurs", u"N002-MurInt"},
    {u"N001-MurEnt", u"Murs enterrés", u"N002-MurEnt"},   {u"N001-baies", u"Baies", u"N002-Baies"},
    {u"N001-Plan", u"Planchers", u"N002-Plan"},           {u"N001-Plaf", u"Plafonds", u"N002-Plaf"},
};
constexpr int NombreGroupes = 6;
constexpr int PremierGroupe = 2; // indice du premier groupe

// Rang (0 à 5) du groupe de la nature, ou -1.
int groupeDeNature(const QString& nature)
{
    // The first four natures are compared whole, floors and ceilings by their first five
    // characters, so more text may follow « Plan. ». Another nature, an empty one included, gives
    // -1 and its row stays out of the tree.
    if (nature == u"Mur Ext.")
        return 0;
    if (nature == u"Mur Int.")
        return 1;
    if (nature == u"Mur Ent.")
        return 2;
    if (nature == u"Fen. Porte et Porte-fen.")
        return 3;
    if (nature.left(5) == u"Plan.")
        return 4;
    if (nature.left(5) == u"Plaf.")
        return 5;
    return -1;
}

} // namespace

ArbreParois::ArbreParois(FeuilleU& feuille) : m_feuille(feuille) {}

// Returns the number of the new node, counted from 1; its place in m_nœuds is one lower.
int ArbreParois::ajoute(const QString& clé, const QString& texte, int parent, int ligne)
{
    NœudArbreParois n;
    n.clé = clé;
    n.texte = texte;
    n.parent = parent;
    n.ligne = ligne;
    m_nœuds.append(n);
    return nombre();
}

// The groups keep the order of their table, while the walls of a group are sorted by name. The
// sort is stable, so walls of equal name stay in sheet order.
QList<int> ArbreParois::enfants(int indice) const
{
    QList<int> e;
    for (int i = 1; i <= nombre(); ++i)
        if (nœud(i).parent == indice && i != indice)
            e << i;
    if (indice != 1) {
        std::stable_sort(e.begin(), e.end(),
                         [this](int a, int b) { return AvantEnFrançais(nœud(a).texte, nœud(b).texte); });
    }
    return e;
}

void ArbreParois::colore(int indice)
{
    m_nœuds[indice - 1].couleurTexte = nœud(indice).coché ? FondParoiChoisie : Couleurs::Noir;
}

void ArbreParois::ConstruitArbreParois()
{
    // Forgets the nodes noted in a former tree: with IndiceNoeud at 0, MarqueCheck does nothing
    // until a node is clicked or ticked.
    m_nœuds.clear();
    IndiceNoeud = 0;
    sélection = 0;
    const int racine = ajoute(QStringLiteral("root"), QStringLiteral("Parois"), 0);
    for (const Groupe& g : Groupes)
        ajoute(QString::fromUtf16(g.clé), QString::fromUtf16(g.texte), racine);

    Grille& grille = m_feuille.grille;
    // La feuille garde la cellule courante et la sélection qu'elle avait : la parcourir ne
    // la fait pas défiler. Laissée sur la dernière ligne, la feuille, revenue au premier
    // plan ou rouverte, se montrait sur sa fin blanche, comme vidée de ses parois.
    const int ligne = grille.ligneCourante(), colonne = grille.colonneCourante();
    const int ligneFin = grille.ligneSélection(), colonneFin = grille.colonneSélection();
    {
        const DessinSuspendu suspendu(grille);
        grille.fixeColonneCourante(ColonneU::Paroi);
        int compteurs[NombreGroupes] = {};
        for (int r = FeuilleU::LignesFixes; r < grille.lignes(); ++r) {
            grille.fixeLigneCourante(r);
            const int g = groupeDeNature(m_feuille.texte(r, ColonneU::Données));
            if (g < 0)
                continue;
            const int groupe = PremierGroupe + g;
            ++compteurs[g];
            const int i = ajoute(QString::fromUtf16(Groupes[g].préfixeParoi) + QString::number(compteurs[g]),
                                 m_feuille.texte(r, ColonneU::Paroi), groupe, r);
            const bool choisie = EstParoiChoisie(grille, r);
            m_nœuds[i - 1].coché = choisie;
            m_nœuds[groupe - 1].coché = choisie; // l'état de la dernière paroi du groupe
            colore(i);
        }
    }
    grille.fixeCellule(ligne, colonne);
    grille.fixeSélection(ligneFin, colonneFin);
    règleDeLaRacine();
}

void ArbreParois::Form_Load()
{
    ConstruitArbreParois();
    sélection = PremierGroupe;
    TexteAide = QStringLiteral("Cocher les cases des parois à sélectionner. Elles deviennent rouge pour une meilleure "
                               "visualisation de la sélection.\r\n"
                               "Cliquer sur une paroi pour afficher son détail constructif dans la bibliothèque "
                               "générale.");
}

// The ticks of the root and the groups are ignored, and a tree without walls also gives true.
bool ArbreParois::aucuneParoiCochée() const
{
    for (int k = 1; k <= nombre(); ++k)
        if (estParoi(k) && nœud(k).coché)
            return false;
    return true;
}

QString ArbreParois::RefusSansParoiCochée()
{
    return QStringLiteral("Aucune paroi n'est cochée : « Valider » ne prendrait aucune paroi pour le projet, et un "
                          "mur qui attend son type resterait sans type.\r\n"
                          "Cocher la case de chaque paroi à prendre (Espace sur la paroi mise en évidence par les "
                          "flèches, ou un clic sur sa case), puis « Valider ». « Créer une nouvelle paroi » ramène "
                          "à la feuille.");
}

// The root is ticked when the nodes after it all are, groups included: one unticked group or wall
// is enough to untick it.
void ArbreParois::règleDeLaRacine()
{
    bool tous = true;
    for (int k = PremierGroupe; k <= nombre(); ++k)
        if (!nœud(k).coché) {
            tous = false;
            break;
        }
    m_nœuds[0].coché = tous;
}

// Brings the row to the top of the sheet and makes it current before marking it, so a loop over
// several walls leaves the sheet on the last one. A row outside the grid is neither coloured nor
// marked.
void ArbreParois::repèreEtMarque(int indice, bool coché)
{
    Grille& g = m_feuille.grille;
    const DessinSuspendu suspendu(g);
    g.fixeColonneCourante(ColonneU::Paroi);
    const int ligne = nœud(indice).ligne;
    if (g.contient(ligne, ColonneU::Paroi)) {
        g.fixeLigneHaut(ligne);
        g.fixeCellule(ligne, ColonneU::Paroi);
        m_nœuds[indice - 1].couleurTexte = coché ? FondParoiChoisie : Couleurs::Noir;
        MarqueParoi(m_feuille, ligne, coché);
    }
}

void ArbreParois::TreeView1_NodeClick(int indice)
{
    if (indice < 1 || indice > nombre())
        return;
    IndiceNoeud = indice;
    sélection = indice;
}

void ArbreParois::TreeView1_NodeCheck(int indice, bool coché)
{
    if (indice < 1 || indice > nombre())
        return;
    m_nœuds[indice - 1].coché = coché;
    IndiceNoeud = indice;
    sélection = indice;
}

// The tick is spread first; then, if the selected node has no children, its row is shown and
// marked. A plain click on a wall therefore also scrolls the sheet to it.
void ArbreParois::TreeView1_Click()
{
    MarqueCheck();
    if (sélection < 1 || sélection > nombre() || !enfants(sélection).isEmpty())
        return;
    repèreEtMarque(sélection, nœud(sélection).coché);
}

void ArbreParois::MarqueCheck()
{
    const int N = IndiceNoeud;
    if (N < 1 || N > nombre())
        return; // aucun nœud noté encore
    if (N == 1) {
        const bool état = nœud(1).coché;
        const bool étatSélection = sélection >= 1 && sélection <= nombre() ? nœud(sélection).coché : état;
        for (int k = PremierGroupe; k <= nombre(); ++k) {
            m_nœuds[k - 1].coché = état;
            if (estParoi(k))
                repèreEtMarque(k, étatSélection);
        }
        return;
    }
    if (estGroupe(N)) {
        const bool état = nœud(N).coché;
        for (int k = PremierGroupe; k <= nombre(); ++k) {
            // The parent is tested against 1 first, because there is no node 0 to read. The last
            // condition leaves out the groups themselves, whose parent is the root.
            if (nœud(k).parent < 1 || nœud(nœud(k).parent).texte != nœud(N).texte || nœud(k).parent == 1)
                continue;
            m_nœuds[k - 1].coché = état;
            colore(k);
            repèreEtMarque(k, état);
        }
    } else if (estParoi(N)) {
        const int groupe = nœud(N).parent;
        if (!nœud(N).coché)
            m_nœuds[groupe - 1].coché = false;
        // A group is ticked when all its walls are: with three walls, unticking one unticks the
        // group and ticking it again restores it. The wall's own row is marked afterwards, by
        // TreeView1_Click.
        bool tous = true;
        for (int k = PremierGroupe; k <= nombre(); ++k)
            if (estParoi(k) && nœud(k).parent == groupe && !nœud(k).coché) {
                tous = false;
                break;
            }
        m_nœuds[groupe - 1].coché = tous;
    }
    règleDeLaRacine();
}
