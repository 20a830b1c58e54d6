#pragma once
// La bibliothèque générale des parois livrée, data/« Bibliothèque Parois.txt », construite
// comme l'utilisateur la construirait dans la feuille des coefficients U :
//   - chaque paroi est posée par le modèle de sa nature ; chaque couche est un composant
//     choisi dans le catalogue livré (« Composants/ » : nom, conductivité et données du
//     matériau, ou le panneau des lames d'air), puis son épaisseur est tapée ; le bloc est
//     calculé par le calcul du programme ;
//   - chaque fenêtre ou porte-fenêtre est posée par le modèle « Fen. Porte et Porte-fen. »,
//     ses dimensions passent par la saisie des fenêtres, sa menuiserie, son vitrage et son
//     intercalaire sont choisis dans les bibliothèques livrées (« Menuiseries.txt »,
//     « Vitrages.txt », « WarmEdge.txt ») ; son nom est ensuite précisé.
// Aucune valeur n'est écrite à la main : les sources sont celles des fichiers livrés
// (data/SOURCES.md).

#include <QString>

class FeuilleU;

// Remplit `feuille` (mise en page de bibliothèque) à partir des données livrées de
// `dossierDonnées` (le dossier data/). Le calcul des fenêtres garde son tampon dans le
// dossier programme : pendant la construction, le dossier programme est un dossier
// temporaire. Faux, avec un message en français, au premier échec (un composant ou une
// ligne de bibliothèque introuvable, un message du calcul).
bool ConstruitBibliothèqueParoisLivrée(const QString& dossierDonnées, FeuilleU& feuille, QString* erreur);

// Construit la bibliothèque et l'enregistre dans `chemin` (fichier de grille). Faux, avec
// un message, en cas d'échec.
bool ÉcritBibliothèqueParoisLivrée(const QString& dossierDonnées, const QString& chemin, QString* erreur);
