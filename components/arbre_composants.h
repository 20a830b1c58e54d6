#pragma once
// L'arbre d'une bibliothèque rangée en dossiers (le catalogue des composants) : des nœuds
// dans l'ordre où ils ont été ajoutés, qui est l'ordre de haut en bas de l'arbre tout
// développé. La racine a pour texte le chemin complet du dossier de la bibliothèque ; tout
// autre nœud le nom d'un dossier, ou d'un fichier sans « .txt » ; le chemin complet d'un
// nœud est la suite des textes de la racine jusqu'à lui, joints par « / ». L'arbre montre
// la racine sous le nom « Composants », et non le chemin du dossier programme ; la
// recherche lit les noms montrés.
//
// Deux façons de le construire depuis le disque :
// - `CréeArbreTroisNiveaux` : catégories, variétés, composants (les dossiers du dossier de
//   la bibliothèque, leurs sous-dossiers, les fichiers de ceux-ci), par ordre alphabétique ;
//   un fichier perd ses quatre derniers caractères, quels qu'ils soient ;
// - `ConstruitArbreComplet` : tout le dossier à toutes les profondeurs, dossiers et fichiers
//   mêlés par ordre alphabétique ; un fichier perd « .txt » quand il finit exactement ainsi.
// Dans les deux, les noms qui commencent par « . » (cachés) ne sont pas montrés, et un
// lien symbolique vers un dossier n'est pas suivi (pas de boucle).

#include <QList>
#include <QString>

// Nom montré de la racine du catalogue.
inline const QString NomRacineComposants = QStringLiteral("Composants");

struct NœudArbre {
    QString texte;
    int parent = -1; // indice du parent ; -1 pour la racine
    bool développé = false;
};

class ArbreComposants {
public:
    void vide() { m_nœuds.clear(); }
    // Ajoute un nœud sous `parent` (-1 : la racine) ; rend son indice.
    int ajoute(int parent, const QString& texte);

    int taille() const { return int(m_nœuds.size()); }
    bool estVide() const { return m_nœuds.isEmpty(); }
    const NœudArbre& nœud(int i) const { return m_nœuds.at(i); }
    // Nom montré du nœud : « Composants » pour la racine, son texte pour les autres.
    QString texteMontré(int i) const;

    // Chemin complet du nœud : les textes de la racine jusqu'à lui, joints par « / ».
    QString chemin(int i) const;
    // Profondeur : 0 pour la racine, 1 pour une catégorie…
    int profondeur(int i) const;
    // Ancêtre du nœud à la profondeur donnée (le nœud lui-même à sa profondeur).
    int ancêtre(int i, int profondeur) const;
    bool aDesEnfants(int i) const;
    QList<int> enfants(int i) const;

    void développe(int i, bool développé);
    // Développe les ancêtres du nœud, pour qu'il soit visible.
    void rendVisible(int i);
    // Tout replié sauf la racine, qui reste développée.
    void replieSaufRacine();

    // Premier nœud, aux positions `début`, `début` + 1… jusqu'au dernier (positions
    // comptées à partir de 1), dont le nom montré contient `recherché` sans égard à la casse ;
    // -1 sans résultat.
    int chercheSuivant(const QString& recherché, int début) const;
    // Même recherche vers le haut, de `début` jusqu'à la position 1.
    int cherchePrécédent(const QString& recherché, int début) const;

private:
    QList<NœudArbre> m_nœuds;
};

void CréeArbreTroisNiveaux(ArbreComposants& arbre, const QString& dossier);
void ConstruitArbreComplet(ArbreComposants& arbre, const QString& dossier);
