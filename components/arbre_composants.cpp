/*
 * Builds a tree of library folders as one flat list and answers questions about it through parent
 * indices. Two builders read the disk and append nodes with `ajoute`, a folder's contents right
 * after the folder itself, so a higher index means a lower place in the tree. Paths, depths and
 * ancestors climb the parent links until -1, while children are found by scanning the whole list.
 * Indices start at 0, but the two searches take positions that start at 1.
 */
#include "components/arbre_composants.h"

#include "core/ordre_francais.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// Garde-fou d'une arborescence anormalement profonde.
constexpr int ProfondeurMax = 32;

// Entrées visibles d'un dossier, par ordre alphabétique (à la française, sans égard à la
// casse) ; `filtre` choisit dossiers, fichiers ou les deux.
QFileInfoList entrées(const QString& dossier, QDir::Filters filtre)
{
    QFileInfoList liste = EntréesEnFrançais(QDir(dossier), {}, filtre, NombresDansLesNoms::CommeNombres);
    // The test is on the name itself, so it also holds on systems where a leading dot does not
    // hide a file.
    liste.erase(std::remove_if(liste.begin(), liste.end(),
                               [](const QFileInfo& f) { return f.fileName().startsWith(u'.'); }),
                liste.end());
    return liste;
}

void parcourt(ArbreComposants& arbre, int parent, const QString& dossier, int profondeur)
{
    // The root's entries are at depth 1, so a folder at depth 32 still gets its node but stays
    // without children.
    if (profondeur > ProfondeurMax)
        return;
    for (const QFileInfo& f : entrées(dossier, QDir::Dirs | QDir::Files)) {
        const QString nom = f.fileName();
        const bool fichierTexte = f.isFile() && nom.endsWith(QStringLiteral(".txt"), Qt::CaseSensitive);
        // "Brique.txt" gives "Brique"; "Brique.TXT", or a folder named "x.txt", keeps its full
        // name.
        const int i = arbre.ajoute(parent, fichierTexte ? nom.chopped(4) : nom);
        if (f.isDir() && !f.isSymLink())
            parcourt(arbre, i, f.filePath(), profondeur + 1);
    }
}

} // namespace

int ArbreComposants::ajoute(int parent, const QString& texte)
{
    m_nœuds.append(NœudArbre{texte, parent, false});
    return int(m_nœuds.size()) - 1;
}

QString ArbreComposants::texteMontré(int i) const
{
    const NœudArbre& n = m_nœuds.at(i);
    return n.parent < 0 ? NomRacineComposants : n.texte;
}

QString ArbreComposants::chemin(int i) const
{
    QStringList textes;
    for (int n = i; n >= 0; n = m_nœuds.at(n).parent)
        textes.prepend(m_nœuds.at(n).texte);
    return textes.join(u'/');
}

int ArbreComposants::profondeur(int i) const
{
    int p = 0;
    for (int n = m_nœuds.at(i).parent; n >= 0; n = m_nœuds.at(n).parent)
        ++p;
    return p;
}

int ArbreComposants::ancêtre(int i, int profondeurVoulue) const
{
    int n = i;
    // From depth 3 to depth 1, two steps up; a wanted depth below the node's own gives the node
    // itself.
    for (int p = profondeur(i); p > profondeurVoulue && n >= 0; --p)
        n = m_nœuds.at(n).parent;
    return n;
}

bool ArbreComposants::aDesEnfants(int i) const
{
    return std::any_of(m_nœuds.begin(), m_nœuds.end(), [i](const NœudArbre& n) { return n.parent == i; });
}

QList<int> ArbreComposants::enfants(int i) const
{
    QList<int> r;
    for (int n = 0; n < taille(); ++n)
        if (m_nœuds.at(n).parent == i)
            r.append(n);
    return r;
}

void ArbreComposants::développe(int i, bool développé)
{
    if (i >= 0 && i < taille())
        m_nœuds[i].développé = développé;
}

void ArbreComposants::rendVisible(int i)
{
    if (i < 0 || i >= taille())
        return;
    // Starts at the parent: the node's own expanded state is left as it was.
    for (int n = m_nœuds.at(i).parent; n >= 0; n = m_nœuds.at(n).parent)
        m_nœuds[n].développé = true;
}

void ArbreComposants::replieSaufRacine()
{
    for (int i = 0; i < taille(); ++i)
        m_nœuds[i].développé = m_nœuds.at(i).parent < 0;
}

int ArbreComposants::chercheSuivant(const QString& recherché, int début) const
{
    // `contains` finds an empty text in every name, so without this test the first node tried
    // would match.
    if (recherché.isEmpty())
        return -1;
    // Position p reads index p - 1; a start below 1 is raised to 1, and one beyond the last node
    // finds nothing.
    for (int position = std::max(début, 1); position <= taille(); ++position)
        if (texteMontré(position - 1).contains(recherché, Qt::CaseInsensitive))
            return position - 1;
    return -1;
}

int ArbreComposants::cherchePrécédent(const QString& recherché, int début) const
{
    if (recherché.isEmpty())
        return -1;
    for (int position = std::min(début, taille()); position >= 1; --position)
        if (texteMontré(position - 1).contains(recherché, Qt::CaseInsensitive))
            return position - 1;
    return -1;
}

// Appends to what the tree already holds, so the caller empties it first; `ConstruitArbreComplet`
// does that itself.
void CréeArbreTroisNiveaux(ArbreComposants& arbre, const QString& dossier)
{
    const int racine = arbre.ajoute(-1, QDir::cleanPath(dossier));
    for (const QFileInfo& catégorie : entrées(dossier, QDir::Dirs)) {
        const int c = arbre.ajoute(racine, catégorie.fileName());
        for (const QFileInfo& variété : entrées(catégorie.filePath(), QDir::Dirs)) {
            const int v = arbre.ajoute(c, variété.fileName());
            // `chopped` must not be asked for more characters than the name has; a name of four or
            // fewer becomes empty.
            for (const QFileInfo& composant : entrées(variété.filePath(), QDir::Files))
                arbre.ajoute(v, composant.fileName().chopped(std::min<qsizetype>(4, composant.fileName().size())));
        }
    }
    arbre.développe(racine, true);
}

void ConstruitArbreComplet(ArbreComposants& arbre, const QString& dossier)
{
    arbre.vide();
    const int racine = arbre.ajoute(-1, QDir::cleanPath(dossier));
    parcourt(arbre, racine, dossier, 1);
    arbre.développe(racine, true);
}
