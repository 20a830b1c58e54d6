#!/usr/bin/env bash
# Écrit les quatre fichiers de réglages livrés dans data/ : un élément par ligne, textes
# entre guillemets, lignes finies par CR LF, en Windows-1252 (les noms de fichiers restent
# en UTF-8). À relancer après avoir changé leur contenu ci-dessous.
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
donnees="$racine/data"

# Chaque argument devient une ligne ; l'entrée est en UTF-8, la sortie en Windows-1252.
lignes() {
  local l
  for l in "$@"; do printf '%s\r\n' "$l"; done | iconv -f UTF-8 -t WINDOWS-1252
}

# Couleur de l'interface : un bleu très pâle (&HF7EBDD).
lignes '16247773' > "$donnees/Couleur.txt"

# Les onze valeurs par défaut.
lignes '"20"' '"0.20"' '"1.00"' '"0.00"' '"1.00"' '"1.00"' '"75"' '"1"' '"2.50"' '"5.00"' '"28"' \
  > "$donnees/ParamétrageDépers.txt"

# Types de locaux et leurs températures intérieures de base usuelles (°C).
locaux=(
  'Désignation' '°C'
  'Bureau' '20'
  'Buanderie' '16'
  'Cellier' '12'
  'Chambre' '18'
  'Cuisine' '18'
  'Dégagement' '18'
  'Dressing' '18'
  'Entrée' '18'
  'Escalier' '16'
  'Salle à manger' '20'
  'Salle d'"'"'eau' '22'
  'Salle de bains' '22'
  'Séjour' '20'
  'WC' '18'
)
args=()
for l in "${locaux[@]}"; do args+=("\"$l\""); done
lignes "${args[@]}" > "$donnees/LocauxListe.txt"

# Dernier site : aucun site choisi, les cellules telles que la mise en page de la feuille
# des déperditions les laisse ; compteur des démarrages à 0.
args=()
for libelle in 'Région :' 'Département :' 'Commune :' 'Altitude (m) :' 'Température extérieure corrigée :'; do
  for _ in 1 2 3 4 5; do args+=("\"$libelle\""); done
  for _ in 1 2 3 4; do args+=('" "'); done
  args+=('""')
done
args+=('0')
lignes "${args[@]}" > "$donnees/Dideveraviva.ini"
