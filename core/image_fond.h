#pragma once
// Image de fond d'un dessin. Le dessin garde le chemin de la copie faite dans le dossier
// « DessinPlans » du dossier programme ; ce chemin venant d'un fichier, l'image n'est
// jamais cherchée ailleurs : seul son nom de fichier (le texte après le dernier « \ » ou
// « / ») est pris, et cherché dans « DessinPlans ».

#include <QString>

#include <optional>

// Chemin sous « DessinPlans » de l'image nommée par le chemin enregistré ; rien quand le
// chemin est vide ou que son nom de fichier n'est pas un simple nom (« .. », caractères
// de contrôle…).
std::optional<QString> CheminImageFondDessin(const QString& cheminEnregistré);
