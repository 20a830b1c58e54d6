#pragma once
// Les nombres tapés qu'une pièce ou une partie de mur donne au calcul des pertes : un texte
// qui n'est pas un nombre (gardé par un dessin d'une version qui prenait tout ce qui se
// tapait) n'est jamais pris pour 0, et une valeur que son champ refuserait si on la tapait
// (un Tau de 19.5, une hauteur nulle : heatloss/champs_piece.h, heatloss/champs_paroi.h)
// ne compte pas davantage. La pièce qui en tient un n'a pas de perte ni de débit
// d'air calculé (son débit tapé reste), la partie de mur qui en tient un ne compte pas, et
// un avertissement le dit. Un champ vide garde son sens ordinaire.

#include <QString>
#include <QStringList>

#include <optional>

struct PartieParoi;
struct ValeursPièce;

// Les champs de la pièce qui ne tiennent pas un nombre que leur champ accepte, chacun
// « <champ> « <texte> » » : la température, les Tau, le taux de ponts thermiques et le débit
// d'une saisie manuelle.
QStringList NombresIllisiblesPièce(const QString& température, const ValeursPièce& valeurs);
// Ceux d'une partie de mur (hauteurs, Tau).
QStringList NombresIllisiblesPartie(const PartieParoi& partie);

// La hauteur moyenne (m) de la première partie du mur d'enregistrement `paroi`
// (`ObjetParoi`), quand cette partie compte dans les pertes : ses nombres lisibles et
// acceptés par leurs champs, sa hauteur au-dessus de 0. Rien sinon : le mur ne compte pas
// non plus dans la hauteur moyenne de la pièce (`HauteurMoyennePièce`), ni donc dans son
// volume.
std::optional<double> HauteurDuMurQuiCompte(const QString& paroi);

namespace TextesPertes {
// « La pièce « Séjour » ne se calcule pas : … n'est pas un nombre. … »
QString PièceIllisible(const QString& nom, const QStringList& illisibles);
// « La partie 1 du mur n° 3 ne compte pas : … n'est pas un nombre. … »
QString PartieIllisible(int mur, int partie, const QStringList& illisibles);
} // namespace TextesPertes
