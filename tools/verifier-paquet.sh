#!/usr/bin/env bash
# Builds the Debian package, installs it as a user would (apt-get install ./nolvara_*.deb), starts
# the installed game under a virtual X server and checks that it opens its window and keeps running,
# then removes the package again. Run it as root or with sudo at hand; it can be run again and
# leaves nothing installed. A nolvara package installed before the run is removed as well.
#   verifier-paquet.sh [BUILD_DIR]     (default: build-deb at the top of the project)
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
dossier="${1:-$racine/build-deb}"
sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
aptget() { $sudo env DEBIAN_FRONTEND=noninteractive apt-get -y -q "$@"; }

journal_construction="$dossier/verifier-paquet.log"
montrer() { echo "--- $1 ---"; tail -n 60 "$2"; }

# The package installs under /usr, so the game is configured for that prefix. Only what the package
# holds is built: the install does not ask for the whole tree (tests, benchmarks) first.
mkdir -p "$dossier"
{
  cmake -S "$racine" -B "$dossier" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON -DNOLVARA_SANITIZE=OFF -DNOLVARA_BENCH=OFF &&
    cmake --build "$dossier" -j"$(nproc)" --target nolvara nolvara-moteur regles &&
    rm -f "$dossier"/nolvara_*.deb &&
    (cd "$dossier" && cpack -G DEB)
} >"$journal_construction" 2>&1 || { montrer "construction du paquet" "$journal_construction"; exit 1; }
paquets=("$dossier"/nolvara_*.deb)
[ "${#paquets[@]}" -eq 1 ] && [ -f "${paquets[0]}" ] || { echo "no single nolvara_*.deb in $dossier"; exit 1; }
deb="${paquets[0]}"
echo "paquet : $(basename "$deb")"

# What the package says of itself.
controle=$(dpkg-deb -f "$deb")
contenu=$(dpkg-deb -c "$deb")
grep -q '^Package: nolvara$' <<<"$controle" || { echo "$controle"; exit 1; }
grep -q '^Depends:.*fonts-comic-neue' <<<"$controle" || { echo "no fonts-comic-neue: $controle"; exit 1; }
grep -q '^Depends:.*libqt6widgets6' <<<"$controle" || { echo "no Qt from shlibdeps: $controle"; exit 1; }
for f in usr/bin/nolvara usr/share/nolvara/regles.pdf usr/share/applications/org.nolvara.Nolvara.desktop \
  usr/share/icons/hicolor/scalable/apps/org.nolvara.Nolvara.svg \
  usr/share/metainfo/org.nolvara.Nolvara.metainfo.xml; do
  grep -q " \./$f\$" <<<"$contenu" || { echo "not in the package: /$f"; exit 1; }
done

purger() {
  if dpkg-query -W -f='${Status}' nolvara 2>/dev/null | grep -q 'install ok installed'; then
    aptget purge nolvara >/dev/null
  fi
}
purger
journal=$(mktemp)
lancement=$(mktemp -d)
trap 'purger || true; rm -rf "$journal" "$lancement"' EXIT

# Its dependencies are already there for the build; the recommended xdg-utils plays no part in
# starting the game, and leaving it out keeps the check off the network and leaves nothing behind.
aptget install --no-install-recommends "$(realpath "$deb")" >"$journal" 2>&1 || { montrer "apt-get install" "$journal"; exit 1; }
[ -x /usr/bin/nolvara ] || { echo "/usr/bin/nolvara missing after install"; exit 1; }
[ -s /usr/share/nolvara/regles.pdf ] || { echo "/usr/share/nolvara/regles.pdf missing"; exit 1; }

# Started from an empty directory, as from a desktop menu. After a few seconds the settings window
# "Nolvara" must be on the screen and the program still running; it is then told to quit.
cd "$lancement"
resultat=0
env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1600x1000x24" bash -c '
  /usr/bin/nolvara >"$1" 2>&1 &
  pid=$!
  for _ in $(seq 50); do
    xwininfo -root -tree 2>/dev/null | grep -q "\"Nolvara\"" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  sleep 3
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"; echo "nolvara ended by itself, status $?"; exit 1
  fi
  if ! xwininfo -root -tree | grep -q "\"Nolvara\""; then
    echo "no window \"Nolvara\" on the screen"; kill "$pid"; exit 1
  fi
  kill -TERM "$pid"
  wait "$pid" || true
' _ "$journal" || resultat=$?
if [ "$resultat" -ne 0 ]; then
  echo "--- sortie de nolvara ---"; cat "$journal"
  exit 1
fi
echo "nolvara installé depuis $(basename "$deb"), lancé sous Xvfb : fenêtre ouverte, toujours actif"
