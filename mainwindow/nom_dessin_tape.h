#pragma once
// Le nom tapé dans la boîte d'enregistrement du dessin : le nom tapé est celui du fichier,
// tel quel (guillemets, apostrophes, tirets et accents compris), « .vec » ajouté quand il
// n'y est pas ; « .vec » tapé en majuscules ou non (« .VEC », « .Vec ») est l'extension du
// dessin, qui s'écrit « .vec ». Un dessin du même nom dont l'extension ne diffère que par la
// casse (« Maison Dupont.VEC » venu d'un système qui ne distingue pas les casses) est la même
// étude : c'est son fichier qui est remplacé, jamais un second écrit à côté. Aucun fichier
// d'une étude qui existe n'est remplacé sans la question : ni le dessin, que le nom ait été
// tapé avec « .vec » ou sans, ni le résumé des pièces « <nom>.Pc1 » que l'enregistrement
// écrit à côté, même quand son dessin n'est pas là.
//
// Un nom de dessin ne tient pas les caractères que la suite ne sait pas porter dans le nom
// d'un fichier de dessin ; chacun est refusé, nommé, avec ce qu'il ferait :
// - « \ » : la suite le lit comme le séparateur des dossiers de ses chemins ; la sauvegarde
//   automatique du dessin ne porterait que la fin de son nom ;
// - « : » et les caractères de contrôle : la sauvegarde automatique, qui porte le nom du
//   dessin, ne peut pas les tenir (`DossierProgramme::nomSûr`) ; elle se ferait sous
//   « Dessin.vec », mêlée à celle des dessins sans nom.
// « / » sépare les dossiers d'un chemin tapé : un chemin vers un dossier qui n'existe pas est
// refusé en le disant. Les autres caractères, le guillemet droit, « € », « Ω », les
// apostrophes et les tirets, s'écrivent dans un nom de fichier (en UTF-8) et vont partout où ce nom va.

#include <QString>

// Ce que devient un nom tapé dans la boîte d'enregistrement.
struct NomDessinTapé {
    enum class Issue {
        Dossier,  // un dossier qui existe : la boîte y entre
        Refusé,   // `message` dit le refus ; la boîte reste ouverte sur ce qui est tapé
        Remplace, // le dessin, ou son résumé des pièces, existe : `message` est la question
                  // avant de le remplacer
        Nouveau,  // un fichier nouveau
    };
    Issue issue = Issue::Refusé;
    // Le dossier où entrer, ou le fichier du dessin (« .vec » ajouté).
    QString chemin;
    QString message;
    // `Remplace` : le dessin est ouvert dans un autre programme en marche (la question le dit,
    // et Non y est la réponse par défaut).
    bool ouvertAilleurs = false;
};

// `tapé` : le texte de la boîte du nom, tel quel ; `dossier` : le dossier qu'elle montre.
// Un chemin absolu, ou qui commence par « ~ », ne dépend pas du dossier montré.
NomDessinTapé LitNomDessinTapé(const QString& dossier, const QString& tapé);

// Le chemin du fichier du dessin : `chemin`, son « .vec » écrit en minuscules, ajouté quand il
// ne finit pas par « .vec » (en minuscules ou non) ; le dessin qui existe sous ce nom, son
// extension écrite dans une autre casse, quand il n'y en a pas un en « .vec ».
QString AvecSuffixeDessin(const QString& chemin);

// Le résumé des pièces que l'enregistrement du dessin `cheminDessin` écrit
// (`CheminRésuméPièces`), ou celui qui existe sous ce nom, son « .Pc1 » écrit dans une autre
// casse.
QString RésuméDuDessin(const QString& cheminDessin);

// Le fichier `chemin` tel qu'il est sur le disque : `chemin` quand il existe ; sinon le fichier
// du même dossier qui ne s'en distingue que par la casse de ses `longueurSuffixe` derniers
// caractères (« .VEC » pour « .vec ») ; sinon `chemin`.
QString FichierDuMêmeNom(const QString& chemin, qsizetype longueurSuffixe);

// Le refus des caractères qu'un nom de dessin ne peut pas tenir, vide quand `nom` (le nom du
// fichier seul, sans dossier) n'en tient aucun : chaque caractère nommé, ce qu'il ferait, et
// un nom qui irait à sa place.
QString RefusCaractèresNomDessin(const QString& nom);

namespace TextesDessin {
// La question avant de remplacer un dessin (« %1 » : le nom du fichier, « %2 » : son dossier).
extern const QString RemplacerDessin;
// La même question quand un autre programme en marche a ce dessin ouvert.
extern const QString RemplacerDessinOuvert;
// La question avant de remplacer le résumé des pièces d'une étude dont le dessin n'est pas
// là (« %1 » : le nom du résumé, « %2 » : son dossier, « %3 » : le nom du dessin).
extern const QString RemplacerRésumé;
// Un chemin tapé vers un dossier qui n'existe pas (« %1 » : ce dossier, « %2 » : un nom).
extern const QString DossierAbsent;
} // namespace TextesDessin
