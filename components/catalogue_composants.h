#pragma once
// Le catalogue des composants de parois (`frm_Composants`), sans fenêtre : l'arbre des
// catégories, variétés et composants rangés sous « Composants » dans le dossier programme,
// le composant montré, ses modifications, sa suppression, la recherche dans l'arbre, et la
// remise d'un composant à la ligne courante de la feuille des coefficients U.
//
// Un clic sur un nœud :
//   1. ferme le panneau des lames d'air et prépare la ligne courante de la feuille (fonds
//      de saisie de λ puis de d, d devient la cellule courante) ;
//   2. un nœud nommé « Lame d'air » ouvre le panneau des lames d'air, qui écrit aussitôt ;
//   3. un composant (un fichier « <nœud>.txt ») est lu et montré, puis remis à la feuille :
//      nom en colonne « Composant », λ en « Conductivité », masse volumique, capacité
//      thermique et facteur de vapeur sec dans la colonne cachée ; le bloc est recalculé.
//
// La recherche (chaque lettre tapée, « + » et « - ») et les flèches du clavier ne font que
// choisir un nœud dans l'arbre : la feuille ne change pas pendant qu'on cherche. Le
// composant choisi va à la feuille quand on le prend : un clic sur lui, Entrée, ou
// « Valider » sur un composant que la recherche ou le clavier ont choisi.
//
// Les valeurs numériques d'un composant (masse volumique, λ, capacité thermique, facteurs de
// vapeur) que la personne a changées se lisent à l'enregistrement par la règle commune des
// saisies (champs_composants.h) : écrites avec le point, ou refusées par un message qui nomme
// la case. Le fichier d'un composant est partagé par les programmes ouverts sur le même
// dossier programme (composant_partage.h) : l'enregistrement n'y porte que ce que la fenêtre a
// changé depuis qu'elle l'a lu, sur ce qu'il tient maintenant, une question tranchant un même
// élément changé des deux côtés ou un composant supprimé ailleurs et changé ici ; chaque
// valeur que personne n'a changée y garde le texte exact que le fichier lui donnait, et un
// composant enregistré sans rien de changé laisse son fichier tel qu'il était (même supprimé
// par un autre programme). Après l'enregistrement, les valeurs gardées (que « Modifier »
// montre) sont celles que le fichier tient, les changements de l'autre programme compris. Un
// fichier qui ne s'écrit pas (disque plein…) est nommé avec la cause, l'ancien gardé.
//
// La fenêtre rouverte (cachée par « Valider ») relit le composant montré qu'un autre
// programme a changé ou supprimé depuis, tant qu'il n'est pas en cours de modification.
//
// Les noms tapés pour une catégorie, une variété ou un composant deviennent des noms de
// dossier et de fichier : chacun doit être un simple nom (ni séparateur, ni « . » en tête,
// ni caractère de contrôle), vérifié avant que rien ne soit créé, écrit ou supprimé ; tout
// chemin reste sous le dossier du catalogue.

#include "components/arbre_composants.h"
#include "components/composant_partage.h"
#include "components/fichier_composant.h"
#include "components/lame_air.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

class Messages;
class PortFeuilleU;

// Les dix cases de valeurs (`Text1(0)` à `Text1(9)`).
namespace CaseComposant {
enum : int {
    Catégorie = 0,
    Variété = 1,
    Composant = 2,
    Références = 3,
    MasseVolumique = 4,
    Conductivité = 5,
    CapacitéThermique = 6,
    FacteurVapeurSec = 7,
    FacteurVapeurHumide = 8,
    Commentaire = 9,
};
} // namespace CaseComposant
inline constexpr int CasesComposant = 10;

// Légendes des dix cases (`Label1(0)` à `Label1(9)`) quand un composant est montré.
QStringList LégendesComposant();

// État du bouton `Command1` : « Modifier » en affichage, « Enregistrer » en édition.
enum class ÉtatCatalogue { Affichage, Édition };

class CatalogueComposants {
public:
    CatalogueComposants(QString dossier, PortFeuilleU& feuille, Messages& messages);
    ~CatalogueComposants();

    static inline const QString NomLameAir = QStringLiteral("Lame d'air");
    static inline const QString MessageSélectionner = QStringLiteral("Sélectionner un composant.");
    static inline const QString MessageÉtendre =
        QStringLiteral("Etendre la branche pour sélectionner un composant.");

    const QString& dossier() const { return m_dossier; }
    const ArbreComposants& arbre() const { return m_arbre; }
    // Change à chaque reconstruction de l'arbre (la fenêtre refait alors sa vue).
    int versionArbre() const { return m_versionArbre; }
    int sélection() const { return m_sélection; }
    // La vue a développé ou replié un nœud.
    void développe(int nœud, bool développé) { m_arbre.développe(nœud, développé); }

    // Ce que montre la partie droite : les dix légendes et cases d'un composant, ou le seul
    // message de `Label1(0)`.
    bool composantMontré() const { return m_composantMontré; }
    const QString& message() const { return m_message; }
    const QString& valeur(int c) const { return m_valeurs.at(std::size_t(c)); }
    void fixeValeur(int c, const QString& texte) { m_valeurs.at(std::size_t(c)) = texte; }
    ÉtatCatalogue état() const { return m_état; }
    // `Command1` (« Modifier » / « Enregistrer ») et `Command2` (« Supprimer ») visibles ?
    bool boutonsComposant() const { return m_boutonsComposant; }
    // Nœud cliqué en dernier (`CheminNoeudArbre`, `ExtensionNoeudArbre`).
    QString CheminNoeudArbre() const;
    const QString& ExtensionNoeudArbre() const { return m_extensionNœud; }

    // Panneau des lames d'air ouvert par le dernier clic (sinon nul).
    LameAirRésistance* lameAir() const { return m_lameAir.get(); }
    // Change à chaque ouverture ou fermeture du panneau.
    int versionLameAir() const { return m_versionLameAir; }
    // Fermeture du panneau (le dernier état écrit est recalculé).
    void fermeLameAir();

    // Chargement (`Form_Load`) : arbre à trois niveaux, racine choisie et seule développée.
    void Form_Load();
    // Clic sur un nœud (`TreeViewCtl_NodeClick`).
    void TreeViewCtl_NodeClick(int nœud);
    // Le nœud devient le nœud choisi, sans rien remettre à la feuille (flèches du clavier).
    void sélectionne(int nœud);
    // Le nœud choisi est pris, comme par un clic (Entrée).
    void prendSélection();
    // Un nœud choisi par la recherche ou le clavier attend d'être pris ?
    bool choixEnAttente() const { return m_choixEnAttente; }
    // « Modifier » ou « Enregistrer » selon l'état (`Command1_Click`) ; les cases ont été
    // recopiées par `fixeValeur`. Faux quand l'enregistrement a échoué (message montré).
    bool Command1_Click();
    // « Supprimer » (`Command2_Click`) : le composant cliqué en dernier, après confirmation
    // (qui dit qu'un autre programme l'a changé depuis sa lecture, Non par défaut alors).
    void Command2_Click();
    // La fenêtre se montre de nouveau : le composant montré qu'un autre programme a changé
    // depuis sa lecture est relu (supprimé, il n'est plus montré et l'arbre est refait) ; rien
    // pendant sa modification, que l'enregistrement accorde au fichier.
    void relitSiChangé();
    // « Valider » (`Command4_Click`) : le composant que la recherche ou le clavier ont
    // choisi, et qu'aucun clic n'a encore pris, va à la feuille ; puis la fenêtre se cache,
    // et le panneau recalcule ce qu'il a écrit.
    void Command4_Click();
    // Recherche : changement du texte (`Text2_Change`), « + » (`Command6_Click`) et « - »
    // (`Command5_Click`) ; chacun ne fait que choisir le nœud trouvé.
    void Text2_Change(const QString& texte);
    void Command6_Click(const QString& texte);
    void Command5_Click(const QString& texte);
    void RechercheNoeudSuivant(const QString& texte, int début);
    void RechercheNoeudPrécédent(const QString& texte, int début);

private:
    bool enregistre();
    void erreurEnregistrement(const QString& texte);
    // Les cases des sept éléments reprennent ce que le fichier lu tient (`m_lu`).
    void montreValeursLues();
    // Noms des nœuds de la catégorie jusqu'au nœud ; rien quand l'un d'eux n'est pas un
    // simple nom ou que le nœud est la racine.
    std::optional<QStringList> nomsDuNœud(int nœud) const;
    void cacheComposant(const QString& message);
    void reconstruitTroisNiveaux();
    // Le nœud trouvé par une recherche devient visible et choisi (développé s'il a des
    // enfants) ; faux sans nœud.
    bool choisit(int trouvé);
    // Le fichier du composant d'un nœud (« <chemin du nœud>.txt », sous ce nom exact) ;
    // vide quand le nœud n'est pas un composant.
    QString fichierComposant(int nœud) const;

    QString m_dossier;
    PortFeuilleU& m_feuille;
    Messages& m_messages;
    ArbreComposants m_arbre;
    int m_versionArbre = 0;
    int m_sélection = -1;
    bool m_choixEnAttente = false;
    std::array<QString, CasesComposant> m_valeurs;
    bool m_composantMontré = false;
    QString m_message;
    ÉtatCatalogue m_état = ÉtatCatalogue::Affichage;
    bool m_boutonsComposant = false;
    QStringList m_nomsNœud;
    QString m_extensionNœud;
    // Le fichier du composant montré, tel qu'il a été lu ou enregistré, et ce fichier partagé
    // (sa base : ce que la fenêtre en a lu ou écrit en dernier).
    ComposantLu m_lu;
    std::unique_ptr<ComposantPartagé> m_partagé;
    std::unique_ptr<LameAirRésistance> m_lameAir;
    int m_versionLameAir = 0;
};

// Un nom tapé peut-il devenir un nom de dossier ou de fichier du catalogue ?
bool NomDeCataloguePermis(const QString& nom);
