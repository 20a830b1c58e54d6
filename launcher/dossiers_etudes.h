#pragma once
// Le navigateur des études enregistrées : le dossier des études, le filtre par genre
// d'étude, la recherche dans la liste des fichiers et l'ouverture d'une étude : un dessin
// « .vec » dans l'Ombrelis qui est à côté du lanceur, les autres avec le programme que le
// système associe à leur extension.

#include "core/codes_evenements.h"
#include "launcher/recherche_flechee.h"

#include <QString>
#include <QStringList>

class LanceurProcessus;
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

// Une touche relâchée dans la zone de recherche des fichiers, l'entrée `choisie` (−1 pour
// aucune) : la nouvelle entrée choisie et ce que la recherche a donné. Comme dans le
// registre des études, une frappe qui ne trouve rien ne laisse aucune entrée choisie ;
// une flèche qui ne trouve rien plus loin laisse l'entrée trouvée avant ; la zone vide,
// une flèche passe à l'entrée voisine.
struct RechercheDansLaListe {
    int choisie = -1;
    IssueRecherche issue = IssueRecherche::Rien;
};
RechercheDansLaListe RechercheFichier(const QStringList& entrées, int choisie, CodeTouche touche,
                                      const QString& texte);

// Ouvre un document avec le programme que le système lui associe.
class OuvreurDocument {
public:
    virtual ~OuvreurDocument() = default;
    // Faux quand aucun programme ne l'a ouvert.
    virtual bool ouvre(const QString& chemin) = 0;
};

// Ce qu'il faut pour ouvrir une étude.
struct OuvertureÉtude {
    OuvreurDocument& ouvreur;   // le programme que le bureau associe au fichier
    LanceurProcessus& lanceur;  // le démarrage d'Ombrelis
    QString dossierExécutables; // celui du lanceur, où se trouve « ombrelis »
    Messages& messages;
};

// Le message d'un fichier que rien n'ouvre : le type du fichier, son chemin, et ce qu'il
// faut faire pour l'ouvrir.
QString MessageSansAssociation(const QString& fichier);
// Le message d'un fichier absent du dossier montré.
QString MessageFichierIntrouvable(const QString& fichier);
// Les messages d'un dessin qu'Ombrelis n'a pas ouvert : le programme `programme` manque
// (ou n'est pas exécutable), ou n'a pas démarré.
QString MessageOmbrelisIntrouvable(const QString& dessin, const QString& programme);
QString MessageOmbrelisNonDémarré(const QString& dessin, const QString& programme);

// Ouvre le fichier `nom` du dossier `dossier` (celui que montre la liste). Un dessin
// « .vec » s'ouvre dans l'Ombrelis qui est à côté du lanceur, démarré avec le chemin
// absolu du dessin pour seul argument, sans interpréteur de commandes : le nom du fichier
// ne change rien à ce qui est démarré, et le dessin s'ouvre même quand le bureau ne
// l'associe à rien. Les autres fichiers s'ouvrent avec le programme que le bureau leur
// associe. Un fichier absent, qu'Ombrelis n'a pas ouvert ou que rien n'ouvre donne son
// message en français (icône critique, sans titre) et faux.
bool OuvreÉtude(const QString& dossier, const QString& nom, const OuvertureÉtude& ouverture);
