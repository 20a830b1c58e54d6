#pragma once
// Arbre de la bibliothèque des planchers, sans fenêtre : une suite de nœuds dans l'ordre
// où ils ont été ajoutés (l'indice d'un nœud est sa place dans cette suite, depuis 1),
// chacun avec son identité, sa clé, son texte, son parent, sa coche et sa couleur. La
// vue (ui/) ne fait que le montrer.
//
// Quatre niveaux, le genre d'un nœud se lit aux quatre premiers caractères de sa clé :
//   racine      « Planchers/Plafonds », clé « root » ;
//   position    l'un des cinq dossiers de position, clé fixe « N001-… » ;
//   revêtement  un dossier de revêtement, clé « N002- » suivi du texte ;
//   plancher    un fichier de revêtement sans « .txt », clé « N003- » suivi du texte.
//
// Les commandes et la fenêtre désignent les nœuds par leur identité, jamais par leur
// indice : retirer un nœud renumérote ceux qui le suivent, une identité ne change pas et
// n'est jamais redonnée.

#include "core/couleurs.h"

#include <QList>
#include <QString>
#include <QStringList>

using IdNoeud = quint32; // 0 : aucun nœud

enum class GenreNoeud { Aucun, Racine, Position, Revêtement, Plancher };

struct NoeudPlancher {
    IdNoeud id = 0;
    QString clé;
    QString texte;
    IdNoeud parent = 0;
    bool coché = false;
    Couleur couleur = Couleurs::SystèmeTexteFenêtre; // couleur du texte par défaut
};

// Une des cinq positions : texte (nom du dossier) et clé.
struct PositionPlancher {
    QString texte;
    QString clé;
};

namespace TextesArbre {
extern const QString Racine;               // « Planchers/Plafonds »
extern const QString NouveauRevêtement;    // « Revêtement » suivi d'une espace
extern const QString NouveauPlancher;      // « Nouveau »
extern const QString PréfixeRevêtement;    // « N002- »
extern const QString PréfixePlancher;      // « N003- »
} // namespace TextesArbre

// Les cinq positions dans l'ordre de leurs nœuds sous la racine.
const QList<PositionPlancher>& PositionsArbre();
// Les cinq dossiers de position dans l'ordre du parcours des dossiers.
QStringList OrdreParcoursPositions();

class ArbrePlanchers {
public:
    // --- Nœuds ---
    const QList<NoeudPlancher>& noeuds() const { return m_noeuds; }
    int nombre() const { return int(m_noeuds.size()); }
    const NoeudPlancher* noeud(IdNoeud id) const;
    // Indice (depuis 1) du nœud, 0 quand il n'est pas (ou plus) dans l'arbre.
    int indice(IdNoeud id) const;
    // Identité du nœud d'indice i (depuis 1), 0 hors de l'arbre.
    IdNoeud idIndice(int i) const;
    GenreNoeud genre(IdNoeud id) const;
    IdNoeud parent(IdNoeud id) const;
    QList<IdNoeud> enfants(IdNoeud id) const;
    IdNoeud racine() const { return idIndice(1); }
    // Nœud de position par son texte (0 sans).
    IdNoeud position(const QString& texte) const;

    // Vide l'arbre.
    void vide();
    // Ajoute un nœud à la fin de la suite, dernier enfant de son parent.
    IdNoeud ajoute(IdNoeud parent, const QString& clé, const QString& texte);
    // Retire le nœud et tous ses descendants.
    void retire(IdNoeud id);
    // Change le texte (et la clé) d'un nœud.
    void renomme(IdNoeud id, const QString& texte, const QString& clé);
    void fixeCoche(IdNoeud id, bool coché);

    // Une clé est-elle déjà prise par un autre nœud que `sauf` ?
    bool cléPrise(const QString& clé, IdNoeud sauf = 0) const;

    // Noms d'un plancher (position, revêtement, plancher) ou d'un revêtement (position,
    // revêtement) : les textes du nœud et de ses ascendants sous la racine.
    QStringList noms(IdNoeud id) const;

    // --- Construction depuis les dossiers ---
    // La racine, les cinq positions, puis chaque dossier de revêtement (ordre
    // alphabétique) et chaque fichier « *.txt » de chacun, en parcourant les positions
    // dans l'ordre du parcours. Une position sans dossier n'a pas d'enfant.
    void construit(const QString& dossierBibliothèque);

    // Coche les planchers des enregistrements (position, revêtement, nom de fichier) et
    // propage chaque coche ; rend le dernier plancher coché (0 sans).
    struct Choix {
        QString position, revêtement, fichier;
    };
    IdNoeud restaureSélection(const QList<Choix>& choix);

    // --- Coches ---
    // Propage les coches depuis le nœud désigné (rien quand il n'existe pas).
    void MarqueCheck(IdNoeud désigné);

    // Planchers cochés dans l'ordre des indices.
    QList<IdNoeud> planchersCochés() const;

private:
    int place(IdNoeud id) const; // -1 sans
    void colorePlancher(NoeudPlancher& n);
    QList<NoeudPlancher> m_noeuds;
    IdNoeud m_prochain = 1;
};
