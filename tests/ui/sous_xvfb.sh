#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command under an X server of its own (Xvfb) and gives its status; the server ends with
# it. The server takes the first free display itself (-displayfd), so that servers started at
# the same moment, by parallel tests or another build on the machine, never share one, as
# xvfb-run -a lets them.
#   sous_xvfb.sh LxHxPROFONDEUR COMMANDE [ARGUMENTS...]
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: sous_xvfb.sh LxHxPROFONDEUR COMMANDE [ARGUMENTS...]" >&2; exit 2; }
ecran="$1"
shift
dossier="$(mktemp -d)"
serveur=""
finir() {
  if [ -n "$serveur" ]; then
    kill "$serveur" 2>/dev/null || true
    wait "$serveur" 2>/dev/null || true
  fi
  rm -rf "$dossier"
}
trap finir EXIT
trap 'exit 143' TERM INT

# The server writes its display's number once it accepts clients. It is never reset: a reset,
# when its last client leaves, would refuse the next one for a moment (a window manager started
# just after a short-lived client).
Xvfb -displayfd 3 -screen 0 "$ecran" -nolisten tcp -noreset 3>"$dossier/numero" 2>"$dossier/journal" &
serveur=$!
for _ in $(seq 300); do
  grep -q . "$dossier/numero" 2>/dev/null && break
  kill -0 "$serveur" 2>/dev/null || { cat "$dossier/journal" >&2; echo "sous_xvfb.sh: Xvfb ne démarre pas" >&2; exit 1; }
  sleep 0.1
done
numero="$(head -n 1 "$dossier/numero")"
[ -n "$numero" ] || { echo "sous_xvfb.sh: Xvfb n'a pas donné d'écran en 30 s" >&2; exit 1; }
export DISPLAY=":$numero"
unset XAUTHORITY
statut=0
"$@" || statut=$?
exit "$statut"
