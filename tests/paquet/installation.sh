#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake --install into a scratch root: every file lands where the desktop, man and the game look for
# it (the file type of a match's record among them), the rules in both languages are at ../share/nolvara from the programs, man finds the English
# pages by default and the French ones with -L fr, the desktop entry names the installed icon and
# program, and AppStream accepts the tree as a whole.
#   installation.sh BUILD ROOT APP_ID [PROGRAM...]
set -euo pipefail
build="$1" racine="$2" id="$3"
shift 3
rm -rf "$racine"
cmake --install "$build" --prefix "$racine" >/dev/null

echec=0
for f in "share/applications/$id.desktop" "share/icons/hicolor/scalable/apps/$id.svg" \
  "share/metainfo/$id.metainfo.xml" "share/mime/packages/$id.xml" share/nolvara/regles.pdf \
  share/nolvara/rules.pdf \
  share/man/man6/nolvara.6.gz share/man/fr/man6/nolvara.6.gz share/doc/nolvara/copyright \
  share/doc/nolvara/changelog.gz; do
  [ -s "$racine/$f" ] || { echo "not installed: $f"; echec=1; }
done
for programme in "$@"; do
  [ -x "$racine/games/$programme" ] || { echo "not installed: games/$programme"; echec=1; }
  for dossier in man6 fr/man6; do
    [ -s "$racine/share/man/$dossier/$programme.6.gz" ] ||
      { echo "no manual page: share/man/$dossier/$programme.6.gz"; echec=1; }
  done
  # man finds the page by name: English by default, French when asked for French.
  for langue in "" fr; do
    attendu="$racine/share/man/${langue:+$langue/}man6/$programme.6.gz"
    trouve=$(env -u LANGUAGE LC_ALL=C.UTF-8 MANPATH="$racine/share/man" \
      man ${langue:+-L "$langue"} -w "$programme" 2>&1) || true
    [ "$trouve" = "$attendu" ] ||
      { echo "man ${langue:+-L $langue }-w $programme finds '$trouve', not $attendu"; echec=1; }
  done
done
# The board window looks for the rules in ../share/nolvara beside the program.
for pdf in regles.pdf rules.pdf; do
  [ -s "$racine/games/../share/nolvara/$pdf" ] || { echo "$pdf not at games/../share/nolvara"; echec=1; }
done
[ ! -e "$racine/bin" ] || { echo "bin/ installed: $(ls "$racine/bin")"; echec=1; }
[ "$echec" -eq 0 ] || exit 1

entree="$racine/share/applications/$id.desktop"
icone=$(sed -n 's/^Icon=//p' "$entree")
[ "$icone" = "$id" ] || { echo "Icon=$icone, not $id"; exit 1; }
commande=$(sed -n 's/^Exec=//p' "$entree")
if [[ " $* " == *" nolvara "* ]]; then
  [ -x "$racine/games/${commande%% *}" ] || { echo "Exec=$commande is not installed"; exit 1; }
fi

appstreamcli validate-tree --no-net --no-color "$racine"
rm -rf "$racine"
