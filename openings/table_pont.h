#pragma once
// Table d'un pont thermique : le fichier d'un pont de la bibliothèque des ponts thermiques
// et la recherche de son ψ.
//
// Fichier « \Ponts Thermiques\<isolation>\<pont>\<paroi>\<type>\<référence>.txt », des
// valeurs entre guillemets suivies chacune de CR LF (une valeur peut tenir plusieurs
// lignes), dans l'ordre :
//   4   les données : valeur de la grandeur des lignes, de celle des colonnes, une
//       troisième valeur, le ψ ;
//   13  les noms : isolation, pont, paroi, type, référence, bornes de validité basse et
//       haute, libellés des deux grandeurs, de la troisième valeur et du résultat, les
//       deux symboles ;
//   3   la référence du tableau, le nombre M de colonnes de valeurs, le nombre N de lignes ;
//   1   le coin (nom de la grandeur des lignes) ;
//   3·N les plages des lignes (borne basse, texte, borne haute), ligne par ligne ;
//   2·M la ligne du titre des colonnes, puis la ligne des valeurs de la grandeur des
//       colonnes ;
//   N·M les ψ, ligne par ligne ;
//   1   la description.
// Un guillemet d'une valeur s'écrit « $$$ ». M et N se lisent comme des nombres arrondis ;
// nuls ou sans nombre ils valent 3 ; ils sont bornés à 1..9 et 1..6.

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

struct TablePont {
    std::array<QString, 4> données{QStringLiteral("50"), QStringLiteral("20"), QStringLiteral("0.30"),
                                    QStringLiteral("0.30")};
    std::array<QString, 13> noms{QStringLiteral("Isolation par l'intérieur."),
                                 QStringLiteral("Plancher bas sur terre plein"),
                                 QStringLiteral("PB-TP-l1.1"),
                                 QStringLiteral("PB-TP-l1.1"),
                                 QStringLiteral("Text6"),
                                 QString(),
                                 QString(),
                                 QStringLiteral("z ="),
                                 QStringLiteral("ep ="),
                                 QStringLiteral("mur ="),
                                 QStringLiteral(" ="),
                                 QStringLiteral("c"),
                                 QStringLiteral("l")};
    std::array<QString, 3> tableau{QStringLiteral("Tableau DTU Thu 5.5"), QStringLiteral("3"), QStringLiteral("3")};
    QString coin;
    QList<QStringList> plages;   // N lignes de 3 cellules
    QList<QStringList> colonnes; // 2 lignes de M cellules
    QList<QStringList> valeurs;  // N lignes de M cellules
    QString description;

    // Rangs des noms.
    enum : int { Isolation = 0, Pont, Paroi, Type, Référence, BorneBasse, BorneHaute };

    int M() const;
    int N() const;
    // Met les grilles à la taille M × N (les cellules qui restent gardent leur texte).
    void dimensionne();
};

// Nombre de colonnes ou de lignes d'une case de taille : le nombre arrondi, 3 quand il est
// nul ou absent, borné à `maximum`.
int TailleTablePont(const QString& texte, int maximum);

// Lit une table. Faux quand le fichier manque ou s'arrête avant la fin : `table` garde ce
// qui a été lu.
bool LitTablePont(const QString& chemin, TablePont& table, QString* erreur = nullptr);
// La même lecture, des octets d'un fichier déjà lu.
bool LitOctetsTablePont(const QByteArray& octets, TablePont& table, QString* erreur = nullptr);
QByteArray ContenuTablePont(const TablePont& table);

// Chemins sous la bibliothèque `racine` (« …\Ponts Thermiques ») : rien quand un des cinq
// noms n'est pas un simple nom (séparateur, « . », « .. », vide…).
std::optional<QString> CheminTablePont(const QString& racine, const TablePont& table);
// Image du pont : « <dessins>\<référence>.bmp », rien pour une référence qui n'est pas un
// simple nom.
std::optional<QString> CheminImagePont(const QString& dossierDessins, const QString& référence);

// Enregistre la table à son chemin, en créant ses dossiers. Faux avec le message de
// l'étape qui échoue : « Nom de catégorie erroné. » (isolation), « Nom de variété
// erroné. » (pont, paroi, type), « Nom de composant erroné. » (référence) ; un fichier qui
// ne s'écrit pas (disque plein, lecture seule…) donne le message de l'enregistrement, qui
// nomme le fichier et la cause, l'ancien fichier gardé.
bool ÉcritTablePont(const QString& racine, const TablePont& table, QString* messageÉtape);
// Les dossiers du chemin de la table, créés comme `ÉcritTablePont` les crée : le chemin de son
// fichier, ou rien avec le message de l'étape qui échoue (le refus d'un nom).
std::optional<QString> DossiersTablePont(const QString& racine, const TablePont& table, QString* messageÉtape);
// Le message de `ÉcritTablePont` est-il le refus d'un nom (et pas l'échec de l'écriture) ?
bool RefusDeNomPont(const QString& message);

// Supprime un fichier ou un dossier de la bibliothèque : rien hors de `racine`, ni la
// racine elle-même. Faux quand rien n'est supprimé.
bool SupprimeDansBibliothèquePonts(const QString& racine, const QString& chemin);
// La question posée avant cette suppression : « Attention, Effacement irrémédiable du
// fichier. » (ou « … du dossier. »), puis ce qui serait effacé, nommé depuis la bibliothèque
// (« Ponts Thermiques/Liaisons/Plancher bas.txt »), un dossier avec ce qu'il contient. Elle se
// pose avec « OK » et « Annuler », « Annuler » étant le bouton par défaut.
QString QuestionSuppressionPont(const QString& racine, const QString& chemin, bool fichier);

// Les valeurs enregistrées de la table qui ne se lisent pas comme leur case les prendrait
// tapées (openings/champs_ouvertures.h) : un texte qui n'est pas un nombre (« abc »,
// « 20 cm »), une valeur qu'aucune grandeur de la case ne peut prendre (un ψ de cent
// chiffres, une épaisseur négative), un nombre de lignes ou de colonnes hors de 1 à 6 ou de
// 1 à 9. Chacune en une ligne : « <la case> : <ce qui ne va pas>. <ce que la case
// accepte> ». Aucune ne compte dans la recherche de ψ.
QStringList ValeursIllisiblesTablePont(const TablePont& table);
// Le message qui les nomme, à la lecture du fichier `chemin` : le fichier, la table et
// chaque case ; vide quand il n'y en a pas.
QString MessageValeursIllisiblesPont(const QString& chemin, const TablePont& table, const QStringList& illisibles);

// Résultat de la recherche de ψ : le texte à montrer (« #0.00 ») ou « Faux ».
struct RésultatPsi {
    QString texte;
    bool valeurUnique = false; // table 1 × 1 : les cases de données se cachent
};

// ψ pour z (grandeur des lignes) et e (grandeur des colonnes) lus dans les cases de
// données. La première plage basse ≤ z ≤ haute choisit la ligne ; e est cherché dans les
// valeurs des colonnes (égalité, ou entre deux voisines croissantes, la dernière paire
// rencontrée l'emportant, une égalité l'emportant sur tout) puis ψ est interpolé
// linéairement. Chaque valeur se lit comme sa case la prendrait tapée : une borne, une
// valeur de colonne ou un ψ vide ou illisible (ValeursIllisiblesTablePont) ne compte pas,
// une donnée ou une taille du tableau illisible ne donne rien : « Faux » quand rien ne
// convient, jamais d'extrapolation.
RésultatPsi CalculPontThermique(const TablePont& table);
