#pragma once
// Le pas de pose des tubes d'un plancher chauffant (m) : de 0.10 à 0.40 m, la plage de la
// boîte « Pas de la grille (m) » du dialogue d'une pièce comme du pas par défaut des
// réglages. Le modèle d'émission des boucles se calcule pour tout pas de cette plage : un
// pas que la boîte accepte est un pas que le calcul prend, tel quel.

#include <QString>

#include <optional>

inline constexpr double PasDePoseMinimal = 0.10;
inline constexpr double PasDePoseMaximal = 0.40;

// Le pas de pose que dit le texte enregistré d'une pièce ; rien quand ce n'est pas un
// nombre de la plage (un dessin d'une autre version, un enregistrement abîmé).
std::optional<double> PasDePoseLu(const QString& texte);
