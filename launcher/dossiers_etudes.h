#pragma once
// Le navigateur des études enregistrées : le dossier des études, le filtre par genre
// d'étude, la recherche dans la liste des fichiers et l'ouverture d'une étude avec le
// programme que le système associe à son extension.

#include "core/codes_evenements.h"
#include "launcher/recherche_flechee.h"

#include <QString>
#include <QStringList>

class Messages;

// Dossier des études : « Dossiers » dans le dossier programme.
QString DossierÉtudes();

// Les options du filtre.
enum class FiltreÉtudes {
    Kalvent = 0,          // « *.dep »
    Ombrane = 1,          // « *.vec », les dessins d'Ombrelis
    Dravik = 2,           // « *.pdc »
    Radiateurs = 3,       // sans motif : le filtre reste celui d'avant
    PlanchersChauffants = 4, // sans motif : le filtre reste celui d'avant
    Tous = 5,             // « *.dep;*.vec;*.pdc »
};
inline constexpr int NombreFiltres = 6;

// Légende d'une option du filtre.
QString LégendeFiltre(FiltreÉtudes f);

// Motifs des fichiers montrés après le choix de l'option `f` ; `motifsAvant` pour les
// options sans motif.
QStringList MotifsFiltre(FiltreÉtudes f, const QStringList& motifsAvant);

// Une touche relâchée dans la zone de recherche des fichiers : la nouvelle entrée choisie
// (−1 pour aucune) et si une entrée a été trouvée.
RésultatRecherche RechercheFichier(const QStringList& entrées, int choisie, CodeTouche touche, const QString& texte);

// Ouvre un document avec le programme que le système lui associe.
class OuvreurDocument {
public:
    virtual ~OuvreurDocument() = default;
    // Faux quand aucun programme ne l'a ouvert.
    virtual bool ouvre(const QString& chemin) = 0;
};

// Numéros et textes des erreurs d'ouverture.
inline constexpr qint64 ErreurFichierNonTrouvé = 53;
inline constexpr qint64 ErreurSansAssociation = -2147220456LL + 31;
inline const QString TexteFichierNonTrouvé = QStringLiteral("Fichier non trouvé");
inline const QString TexteSansAssociation = QStringLiteral("Aucune association définie pour ce type de fichier");

// Le message d'une erreur d'ouverture : « Error n° », le numéro, une fin de ligne, le
// texte, «  sur ouverture  : », une fin de ligne et le chemin du fichier.
QString MessageErreurOuverture(qint64 numéro, const QString& texte, const QString& fichier);

// Ouvre le fichier `nom` du dossier `dossier` (celui que montre la liste). Un fichier
// absent, ou que rien n'ouvre, donne son message (icône critique, sans titre) et faux.
bool OuvreÉtude(const QString& dossier, const QString& nom, OuvreurDocument& ouvreur, Messages& messages);
