#!/usr/bin/env bash
# Réécrit les deux fichiers de données du site gardés dans data/ (le fichier des
# départements et celui des coefficients b) à partir des tableaux de data-src/. À relancer
# après un changement de ces tableaux ; un test vérifie que data/ est à jour.
# L'arborescence « Météo » n'est pas dans le dépôt : la construction l'écrit.
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
construction="${1:-$racine/build}"
cmake --build "$construction" --target genere_donnees_site
"$construction/tools/genere_donnees_site" "$racine/data-src" "$racine/data" --fichiers
