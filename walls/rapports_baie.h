#pragma once
// Rapports d'une baie de fenêtre : Rcl, part du vitrage dans les surfaces de vitrage, de
// menuiserie et de coffre, et Rfix, part de la baie qui ne s'ouvre pas. Ils s'inscrivent à
// la fin du libellé de la ligne de surface de vitrage :
//   « Surface de vitrage (m²) , (Rcl = 0.75), (Rfix = 0.38) : »

#include <QString>

class FeuilleU;

// `SurfaceBaie` : « <largeur> x H <hauteur>) : », la fin du libellé de la surface de
// menuiserie après « : L » ; `LigneMémoire` la ligne de surface de vitrage ;
// `LigneMémoire1` la première ligne du bloc de la fenêtre (sa ligne + 4 porte en
// colonne 0 la surface des ouvrants). Les surfaces sont en m².
//
// Sans largeur lisible, rien ne change. Sinon le libellé est coupé à ses 24 premiers
// caractères puis reçoit Rcl (« #0.00 ») et Rfix = 1 − ouvrants / (largeur × hauteur)
// (« ##0.00 ») ; `RCL` reçoit Rcl. Une étape impossible (somme des surfaces nulle, texte
// sans « x », hauteur illisible, baie d'aire nulle) arrête là : ce qui est écrit reste,
// `RCL` n'est pas touché.
void ExtraitRCLROV(FeuilleU& feuille, const QString& SurfaceBaie, int LigneMémoire, int LigneMémoire1,
                   QString& RCL, double VitrageSurf, double MenuiserieSurf, double CoffreSurf);
