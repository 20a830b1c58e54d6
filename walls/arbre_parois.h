#pragma once
// L'arbre de recherche des parois (`Frm_Recherche`), sans fenêtre : les parois de la
// feuille des coefficients U rangées par nature, une case à cocher par nœud. Cocher une
// paroi pose sur la feuille la marque de paroi choisie (marque_paroi.h), la décocher l'ôte.
// L'arbre ne garde rien : il est refait de la feuille à chaque ouverture, les coches lues
// dans les marques.
//
//   nœud 1       la racine « Parois » (clé « root »)
//   nœuds 2 à 7  les groupes, dans cet ordre, clé et nature prise (colonne 13) :
//                « Murs extérieurs »  « N001-MurExt »  « Mur Ext. »
//                « Murs intérieurs »  « N001-MurInt »  « Mur Int. »
//                « Murs enterrés »    « N001-MurEnt »  « Mur Ent. »
//                « Baies »            « N001-baies »   « Fen. Porte et Porte-fen. »
//                « Planchers »        « N001-Plan »    une nature qui commence par « Plan. »
//                « Plafonds »         « N001-Plaf »    une nature qui commence par « Plaf. »
//   nœuds 8…     les parois, dans l'ordre des lignes de la feuille ; clé : le préfixe du
//                groupe (« N002MurExt- », « N002-MurInt », « N002-MurEnt », « N002-Baies »,
//                « N002-Plan », « N002-Plaf ») suivi du rang de la paroi dans son groupe ;
//                texte : la désignation (colonne 1). Chaque groupe montre ses parois par
//                ordre alphabétique.
//
// Une paroi se retrouve dans la feuille par le numéro de sa ligne de type, noté à la
// construction : deux parois de même désignation restent distinctes.

#include "core/couleurs.h"

#include <QList>
#include <QString>

#include <optional>

class FeuilleU;

struct NœudArbreParois {
    QString clé;
    QString texte;
    int parent = 0;                     // indice du parent (0 : la racine n'en a pas)
    bool coché = false;
    std::optional<Couleur> couleurTexte; // rien : la couleur ordinaire
    int ligne = -1;                      // ligne de type d'une paroi dans la feuille
};

class ArbreParois {
public:
    explicit ArbreParois(FeuilleU& feuille);

    // Nœuds numérotés de 1 à `nombre()` dans l'ordre d'ajout.
    int nombre() const { return int(m_nœuds.size()); }
    const NœudArbreParois& nœud(int indice) const { return m_nœuds.at(indice - 1); }
    // Enfants d'un nœud dans l'ordre où l'arbre les montre : les groupes dans l'ordre de la
    // table, les parois d'un groupe par ordre alphabétique.
    QList<int> enfants(int indice) const;
    bool estParoi(int indice) const { return nœud(indice).clé.startsWith(QStringLiteral("N002")); }
    bool estGroupe(int indice) const { return nœud(indice).clé.startsWith(QStringLiteral("N001")); }

    // Aucune paroi cochée : « Valider » n'aurait rien à prendre pour le projet (un mur qui
    // attend son type resterait sans type).
    bool aucuneParoiCochée() const;
    // Ce que « Valider » dit alors, la fenêtre restant ouverte.
    static QString RefusSansParoiCochée();

    // Nœud dernier cliqué ou dont la case a changé (0 : aucun encore).
    int IndiceNoeud = 0;
    // Nœud sélectionné.
    int sélection = 0;
    QString TexteAide;

    // Chargement : l'arbre construit, le groupe « Murs extérieurs » sélectionné, le texte
    // d'aide.
    void Form_Load();
    // L'arbre construit d'après la feuille, parcourue ligne par ligne ; la cellule courante
    // et la sélection de la feuille restent celles d'avant.
    void ConstruitArbreParois();

    // Clic sur un nœud (son libellé).
    void TreeView1_NodeClick(int indice);
    // La case d'un nœud change ; il devient le nœud sélectionné.
    void TreeView1_NodeCheck(int indice, bool coché);
    // Tout clic dans l'arbre, après l'événement du nœud : `MarqueCheck`, puis le nœud
    // sélectionné, s'il n'a pas d'enfant, est retrouvé et marqué selon sa case.
    void TreeView1_Click();
    // Répand la case du nœud noté dans l'arbre et sur la feuille : la racine vers tout,
    // un groupe vers ses parois ; un groupe est coché quand toutes ses parois le sont, la
    // racine quand tous les nœuds le sont.
    void MarqueCheck();

private:
    int ajoute(const QString& clé, const QString& texte, int parent, int ligne = -1);
    // Fait de la ligne de la paroi la ligne du haut et la cellule courante (colonne 1),
    // colore le nœud et pose ou ôte la marque.
    void repèreEtMarque(int indice, bool coché);
    void règleDeLaRacine();
    void colore(int indice);

    FeuilleU& m_feuille;
    QList<NœudArbreParois> m_nœuds;
};
