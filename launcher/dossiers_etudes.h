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

// Les commandes de l'installation pour le bureau (README) qui associent les dessins
// « .vec » à Ombrelis, une par ligne.
inline const QString CommandesInstallationBureau = QStringLiteral(
    "cmake --install build --prefix ~/.local\n"
    "update-mime-database ~/.local/share/mime\n"
    "update-desktop-database ~/.local/share/applications");

// Le message d'un fichier que rien n'ouvre : le type du fichier, son chemin, et ce qu'il
// faut faire pour l'ouvrir (pour un dessin « .vec », l'installation pour le bureau).
QString MessageSansAssociation(const QString& fichier);
// Le message d'un fichier absent du dossier montré.
QString MessageFichierIntrouvable(const QString& fichier);

// Ouvre le fichier `nom` du dossier `dossier` (celui que montre la liste). Un fichier
// absent, ou que rien n'ouvre, donne son message en français (icône critique, sans titre)
// et faux.
bool OuvreÉtude(const QString& dossier, const QString& nom, OuvreurDocument& ouvreur, Messages& messages);
