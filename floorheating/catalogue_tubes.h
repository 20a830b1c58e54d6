#pragma once
// Catalogue des tubes : un fichier « \Tubes\<matière>.txt » par matière de tube, livré
// avec le programme et jamais écrit par lui.
//
// Format d'un fichier de tubes (texte séquentiel) :
//   quatre éléments de tête, un par ligne (ou séparés par des virgules) ; le quatrième
//     est la conductivité λt de la matière du tube en W/(m.K), les trois premiers ne
//     sont pas lus ;
//   puis un enregistrement par dimension de tube, jusqu'à la fin : une ligne entre
//     guillemets faite de champs suivis chacun d'une tabulation :
//       1 désignation (le texte avant la première tabulation), 2 libre,
//       3 diamètre extérieur d (mm), 4 épaisseur de paroi e (mm),
//       5 diamètre intérieur di (mm), 6 à 8 libres.
//   Un champ se lit comme le nombre au début de son texte.
//
// Tous les fichiers « *.txt » du dossier sont lus, dans l'ordre alphabétique de leurs
// noms ; un fichier illisible ou incomplet est écarté et nommé dans les erreurs.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Dimensions d'un tube et conductivité de sa matière.
struct DonnéesTube {
    double diamètreExtérieur = 0; // d, mm
    double épaisseur = 0;         // e, mm
    double diamètreIntérieur = 0; // di, mm
    double conductivité = 0;      // λt, W/(m.K)
    bool operator==(const DonnéesTube&) const = default;
};

// Un enregistrement d'un fichier de tubes.
struct TubeCatalogue {
    QString désignation;
    QStringList champs; // champs finis par une tabulation, dans l'ordre (champ 1 en tête)
    double diamètreExtérieur = 0;
    double épaisseur = 0;
    double diamètreIntérieur = 0;
    // Les champs 3 à 5 sont-ils là (au moins cinq champs) ?
    bool dimensionsComplètes() const { return champs.size() >= 5; }
};

struct FichierTubes {
    QString matière;          // nom du fichier sans « .txt »
    double conductivité = 0;  // λt, W/(m.K)
    QList<TubeCatalogue> tubes;
};

// Lit le contenu d'un fichier de tubes. Faux, avec un message en français, quand les
// quatre éléments de tête manquent ou que la conductivité n'est pas un nombre positif.
bool LitFichierTubes(const QString& matière, const QString& contenu, FichierTubes* fichier,
                     QString* erreur = nullptr);

// Bornes strictes du diamètre extérieur des tubes que la liste propose (mm).
inline constexpr double DiamètreListeMin = 15;
inline constexpr double DiamètreListeMax = 23;

// Le tube que prend le diamètre « Automatique » dans un fichier de tubes : le premier dont le
// diamètre extérieur est strictement compris entre 15 et 23 mm et dont les dimensions sont
// complètes ; aucun quand il n'y en a pas.
const TubeCatalogue* TubeAutomatique(const FichierTubes& fichier);

class CatalogueTubes {
public:
    // Lit tous les fichiers « *.txt » du dossier (ordre alphabétique des noms).
    static CatalogueTubes charge(const QString& dossierTubes);
    // Le dossier « Tubes » du dossier programme.
    static CatalogueTubes chargeDossierProgramme();

    const QList<FichierTubes>& fichiers() const { return m_fichiers; }
    // Messages des fichiers écartés et du dossier absent.
    const QStringList& erreurs() const { return m_erreurs; }

    const FichierTubes* matière(const QString& nom) const;
    // Le tube d'une matière par sa désignation : le dernier enregistrement de même
    // désignation compte. Rien quand la matière ou la désignation est inconnue, ou que
    // l'enregistrement n'a pas ses dimensions.
    std::optional<DonnéesTube> tube(const QString& matière, const QString& désignation) const;

    // La liste des tubes proposés : « <matière>, <désignation> » pour chaque tube dont le
    // diamètre extérieur est strictement compris entre 15 et 23 mm, dans l'ordre des
    // fichiers puis des lignes.
    QStringList listeTubes() const;

    // Ajout direct (tests, outils).
    void ajoute(const FichierTubes& f) { m_fichiers << f; }

private:
    QList<FichierTubes> m_fichiers;
    QStringList m_erreurs;
};

// Élément de la liste des tubes ↔ matière et désignation (« <matière>, <désignation> » :
// la matière avant la première virgule, la désignation deux caractères après).
QString ÉlémentListeTube(const QString& matière, const QString& désignation);
bool SépareÉlémentTube(const QString& élément, QString* matière, QString* désignation);
