/*
 * Builds a flat, numbered list of a folder tree and finds tables in it. Each node stores its
 * parent's index, so paths are rebuilt by climbing to the root. The tree must be built first, and
 * indices from an earlier build lose their meaning after a new one.
 */
#include "openings/arbre_ponts.h"

#include "core/ordre_francais.h"

#include <QDir>
#include <QFileInfo>

void ArbrePonts::construit(const QString& racine)
{
    m_nœuds.clear();
    m_nœuds.append({QDir::cleanPath(racine), NomRacinePonts, -1, 0});
    parcourt(QDir::cleanPath(racine), 0, 1);
}

void ArbrePonts::parcourt(const QString& dossier, int parent, int profondeur)
{
    // Une profondeur bornée garde la marche finie même devant une boucle de liens.
    if (profondeur > 16)
        return;
    for (const QFileInfo& e : EntréesEnFrançais(QDir(dossier), {}, QDir::AllEntries)) {
        const QString nom = e.fileName();
        if (nom.startsWith(u'.'))
            continue;
        QString texte = nom;
        if (e.isFile() && texte.endsWith(QStringLiteral(".txt")))
            texte.chop(4);
        m_nœuds.append({dossier + u'/' + nom, texte, parent, profondeur});
        // The index is taken before descending, while the new node is still last. Linked folders
        // are listed but not entered.
        if (e.isDir() && !e.isSymLink())
            parcourt(dossier + u'/' + nom, int(m_nœuds.size()) - 1, profondeur + 1);
    }
}

QString ArbrePonts::cheminSansExtension(int n) const
{
    if (n < 0 || n >= taille())
        return QString();
    QStringList textes;
    // The root contributes its full path and the others their shown text, so a table "b.txt" in
    // "a" gives "root/a/b".
    for (int i = n; i >= 0; i = m_nœuds[i].parent)
        textes.prepend(m_nœuds[i].parent < 0 ? m_nœuds[i].chemin : m_nœuds[i].texte);
    return textes.join(u'/');
}

bool ArbrePonts::estTable(int n) const
{
    const QString chemin = cheminSansExtension(n);
    if (chemin.isEmpty() || QFileInfo(chemin).fileName().trimmed().isEmpty())
        return false;
    return QFileInfo(chemin + QStringLiteral(".txt")).isFile();
}

int ArbrePonts::marcheVersTable(int n, int& dernier) const
{
    // With an empty tree, dernier is left unchanged.
    if (taille() == 0)
        return 0;
    n = std::clamp(n, 0, taille() - 1);
    const int pas = n >= dernier ? 1 : -1;
    // En arrière, la marche s'arrête à la racine ; en avant, au dernier nœud.
    while (!estTable(n) && n > 0 && !(pas > 0 && n == taille() - 1))
        n += pas;
    dernier = n;
    return n;
}
