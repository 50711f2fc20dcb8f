#!/usr/bin/env bash
# cmake --install into a scratch root: every file lands where the desktop and the game look for it,
# the desktop entry names the installed icon and program, and AppStream accepts the tree as a whole.
#   installation.sh BUILD ROOT BINDIR DATADIR APP_ID [PROGRAM...]
set -euo pipefail
build="$1" racine="$2" bindir="$3" datadir="$4" id="$5"
shift 5
rm -rf "$racine"
cmake --install "$build" --prefix "$racine" >/dev/null
share="$racine/$datadir"

echec=0
for f in "applications/$id.desktop" "icons/hicolor/scalable/apps/$id.svg" \
  "metainfo/$id.metainfo.xml" nolvara/regles.pdf; do
  [ -s "$share/$f" ] || { echo "not installed: $datadir/$f"; echec=1; }
done
for programme in "$@"; do
  [ -x "$racine/$bindir/$programme" ] || { echo "not installed: $bindir/$programme"; echec=1; }
done
# The board window looks for the rules in ../share/nolvara beside the program.
[ "$bindir" = bin ] && [ "$datadir" = share ] || { echo "rules not at ../share/nolvara"; echec=1; }
[ "$echec" -eq 0 ] || exit 1

entree="$share/applications/$id.desktop"
icone=$(sed -n 's/^Icon=//p' "$entree")
[ "$icone" = "$id" ] || { echo "Icon=$icone, not $id"; exit 1; }
commande=$(sed -n 's/^Exec=//p' "$entree")
if [[ " $* " == *" nolvara "* ]]; then
  [ -x "$racine/$bindir/${commande%% *}" ] || { echo "Exec=$commande is not installed"; exit 1; }
fi

appstreamcli validate-tree --no-net --no-color "$racine"
rm -rf "$racine"
