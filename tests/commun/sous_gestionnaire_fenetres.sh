#!/usr/bin/env bash
# Lance une commande d'essai sur un serveur X virtuel (Xvfb) de LARGEURxHAUTEUR, géré par
# le gestionnaire de fenêtres des essais (tests/commun/gestionnaire_fenetres_essai.cpp) :
# les fenêtres y ont une barre de titre et des bords, connus seulement une fois montrées.
#
#   sous_gestionnaire_fenetres.sh <Xvfb> <gestionnaire> <mode> <LARGEURxHAUTEUR> <commande...>
#
# <mode> : « gravite » ou « cadre », suivi de « -lent » pour un gestionnaire qui répond tard
# (voir le gestionnaire).
# <gestionnaire> « openbox » : Openbox, un vrai gestionnaire de bureau, avec sa configuration
# d'origine (le clic rend active la fenêtre où il tombe) ; <mode> est alors ignoré.
# <gestionnaire> « icewm » : IceWM, un second gestionnaire de bureau, avec sa barre des
# tâches, lancé seul (sans session ni fond d'écran) sur la configuration du système et les
# quelques réglages écrits ici ; <mode> est alors le programme qui attend qu'il gère l'écran
# (tests/commun/attends_gestionnaire.cpp) : IceWM ne le dit pas de lui-même.
# <gestionnaire> « fluxbox » : Fluxbox, un troisième gestionnaire de bureau, avec sa barre
# d'outils, lancé seul sur sa configuration d'origine (écrite dans le dossier temporaire) ;
# <mode> est, comme pour IceWM, le programme qui attend qu'il gère l'écran.
#
# Le serveur et le gestionnaire sont arrêtés à la fin ; le code de sortie est celui de la
# commande.
set -u

xvfb=$1 gestionnaire=$2 mode=$3 ecran=$4
shift 4

dossier=$(mktemp -d)
serveur=
gerant=
fin() {
  [ -n "$gerant" ] && kill "$gerant" 2>/dev/null
  [ -n "$serveur" ] && kill "$serveur" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$dossier"
}
trap fin EXIT

# Le serveur choisit lui-même un numéro d'écran libre et l'écrit dans le fichier.
"$xvfb" -displayfd 3 -screen 0 "${ecran}x24" -nolisten tcp 3>"$dossier/ecran" >"$dossier/xvfb.log" 2>&1 &
serveur=$!
for _ in $(seq 100); do
  [ -s "$dossier/ecran" ] && break
  sleep 0.1
done
if [ ! -s "$dossier/ecran" ]; then
  echo "Le serveur X virtuel ne démarre pas :" >&2
  cat "$dossier/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(head -n1 "$dossier/ecran")"

if [ "$gestionnaire" = openbox ]; then
  # Openbox dit qu'il gère l'écran en lançant sa commande de démarrage. Sa configuration est
  # celle du système, pas celle de l'utilisateur (XDG_CONFIG_HOME pointe dans le dossier
  # temporaire).
  XDG_CONFIG_HOME="$dossier/config" openbox --sm-disable \
    --startup "sh -c 'echo pret >>\"$dossier/gestionnaire.log\"'" >>"$dossier/gestionnaire.log" 2>&1 &
elif [ "$gestionnaire" = icewm ]; then
  # Sa configuration dans le dossier temporaire (ICEWM_PRIVCFG, HOME), jamais celle de
  # l'utilisateur : le clic rend active la fenêtre où il tombe et la lève, Alt+Tab passe
  # d'une fenêtre à l'autre, la barre des tâches montre les fenêtres ; ni son, ni
  # bulle, ni horloge.
  mkdir -p "$dossier/icewm"
  cat >"$dossier/icewm/preferences" <<'FIN'
ClickToFocus=1
RaiseOnFocus=1
RaiseOnClickClient=1
FocusOnAppRaise=0
QuickSwitch=1
ShowTaskBar=1
TaskBarShowClock=0
TaskBarShowMailboxStatus=0
TaskBarShowCPUStatus=0
TaskBarShowNetStatus=0
TaskBarShowMEMStatus=0
ShowPopupsAbovePointer=0
TaskBarDoubleHeight=0
FIN
  HOME="$dossier" ICEWM_PRIVCFG="$dossier/icewm" icewm >>"$dossier/gestionnaire.log" 2>&1 &
  gerant=$!
  if "$mode" 10 >>"$dossier/gestionnaire.log" 2>&1; then
    echo pret >>"$dossier/gestionnaire.log"
  fi
elif [ "$gestionnaire" = fluxbox ]; then
  # Sa configuration d'origine, qu'il écrit lui-même dans HOME (le dossier temporaire),
  # jamais celle de l'utilisateur.
  HOME="$dossier" fluxbox >>"$dossier/gestionnaire.log" 2>&1 &
  gerant=$!
  if "$mode" 10 ewmh >>"$dossier/gestionnaire.log" 2>&1; then
    echo pret >>"$dossier/gestionnaire.log"
  fi
else
  "$gestionnaire" "$mode" >"$dossier/gestionnaire.log" 2>&1 &
fi
[ -n "$gerant" ] || gerant=$!
for _ in $(seq 100); do
  grep -q pret "$dossier/gestionnaire.log" 2>/dev/null && break
  sleep 0.1
done
if ! grep -q pret "$dossier/gestionnaire.log"; then
  echo "Le gestionnaire de fenêtres ne démarre pas :" >&2
  cat "$dossier/gestionnaire.log" >&2
  exit 1
fi

export QT_QPA_PLATFORM=xcb
"$@"
