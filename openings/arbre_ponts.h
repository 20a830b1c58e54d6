#pragma once
// L'arbre de la bibliothèque des ponts thermiques : le dossier « Ponts Thermiques » du
// dossier programme, chaque dossier un nœud, chaque table (« .txt ») une feuille. Les nœuds
// sont numérotés dans l'ordre où la marche les ajoute (la racine d'abord, puis chaque
// entrée suivie de son contenu), les entrées d'un dossier par ordre de nom ; les noms qui
// commencent par « . » n'y sont jamais. Le texte d'une table est son nom sans « .txt »
// (casse comprise : « A.TXT » garde son extension). La racine se montre sous le nom « Ponts
// thermiques », et non sous le chemin du dossier programme ; sa clé reste son chemin.

#include <QList>
#include <QString>

// Nom montré de la racine de la bibliothèque.
inline const QString NomRacinePonts = QStringLiteral("Ponts thermiques");

struct NœudPont {
    QString chemin; // chemin complet (la clé)
    QString texte;  // nom montré
    int parent = -1;
    int profondeur = 0;
};

class ArbrePonts {
public:
    // Parcourt `racine` ; la racine est le nœud 0, de clé le chemin de la racine et de texte
    // `NomRacinePonts`.
    void construit(const QString& racine);

    const QList<NœudPont>& nœuds() const { return m_nœuds; }
    int taille() const { return int(m_nœuds.size()); }
    // Chemin sans extension d'un nœud : le chemin de la racine suivi des textes des nœuds
    // jusqu'à lui.
    QString cheminSansExtension(int nœud) const;
    // Le nœud est-il une table (chemin + « .txt » est un fichier) ?
    bool estTable(int nœud) const;

    // Marche de `nœud` vers la table la plus proche dans le sens du déplacement : en avant
    // quand `nœud` ≥ `dernier`, en arrière sinon ; s'arrête à la racine ou au dernier nœud.
    // `dernier` reçoit le nœud atteint.
    int marcheVersTable(int nœud, int& dernier) const;

private:
    void parcourt(const QString& dossier, int parent, int profondeur);
    QList<NœudPont> m_nœuds;
};
