#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Packs a build tree that exists into the Debian package and checks the package as Debian and a
# player would see it:
#   - lintian has no error and no warning to report on it, and reuse lint passes on the sources;
#   - it installs with apt-get install ./nolvara_*.deb, the rules in French and in English
#     (regles.pdf, rules.pdf) with it;
#   - `man nolvara` and `man nolvara-moteur` show their English pages, `man -L fr nolvara` and
#     `man -L fr nolvara-moteur` their French ones;
#   - the installed desktop entry and AppStream data carry English and French (tests/paquet);
#   - the desktop's shared MIME database knows *.nolvara as application/x-nolvara once it is
#     installed (shared-mime-info's trigger), and forgets it once it is removed;
#   - /usr/games/nolvara, started under a virtual X server from an empty directory, opens its
#     settings window and keeps running; OK opens the board window, whose "Aide" hands
#     /usr/share/nolvara/regles.pdf to xdg-open (a stand-in that writes down what it was given);
#   - it is removed again.
# Nothing is configured or built: the tree is packed as it is (cpack), so build it first. Run it as
# root or with sudo at hand; it leaves nothing installed, and removes a nolvara installed before.
#   verifier-paquet.sh [BUILD_DIR]     (default: build at the top of the project)
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
[ $# -le 1 ] || { echo "usage: tools/verifier-paquet.sh [BUILD_DIR]" >&2; exit 2; }
dossier="$(realpath "${1:-$racine/build}")"
sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
aptget() { $sudo env DEBIAN_FRONTEND=noninteractive apt-get -y -q "$@"; }
montrer() { echo "--- $1 ---"; tail -n 60 "$2"; }

[ -f "$dossier/CPackConfig.cmake" ] ||
  { echo "$dossier is not a configured build tree (no CPackConfig.cmake): build it first"; exit 1; }
# A tree whose sources changed since its build would be packed stale with Ninja, and rebuilt by
# cpack's preinstall step with Makefiles: either way, refuse it. The dry runs change nothing.
a_jour=1
case "$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$dossier/CMakeCache.txt")" in
  Ninja)
    essai=$(ninja -C "$dossier" -n 2>&1 || true)
    grep -q '^ninja: no work to do' <<<"$essai" || a_jour=0 ;;
  "Unix Makefiles")
    essai=$(make -C "$dossier" -n all 2>&1 || true)
    ! grep -qE '"(Building|Linking|Generating) ' <<<"$essai" || a_jour=0 ;;
esac
[ "$a_jour" -eq 1 ] || { echo "$dossier is not up to date: cmake --build $dossier first"; exit 1; }

travail=$(mktemp -d)
purger() {
  if dpkg-query -W -f='${Status}' nolvara 2>/dev/null | grep -q 'install ok installed'; then
    aptget purge nolvara >/dev/null
  fi
}
trap 'purger || true; rm -rf "$travail"' EXIT

# cpack installs the tree under CPACK_PACKAGING_INSTALL_PREFIX (/usr) and packs it, its scratch
# files kept out of the build tree.
journal="$travail/journal"
cpack -G DEB --config "$dossier/CPackConfig.cmake" -B "$travail/cpack" >"$journal" 2>&1 ||
  { montrer "cpack" "$journal"; exit 1; }
paquets=("$travail"/cpack/nolvara_*.deb)
[ "${#paquets[@]}" -eq 1 ] && [ -f "${paquets[0]}" ] || { echo "no single nolvara_*.deb from cpack"; exit 1; }
deb="${paquets[0]}"
echo "paquet : $(basename "$deb")"

# What the package says of itself.
controle=$(dpkg-deb -f "$deb")
contenu=$(dpkg-deb -c "$deb")
for champ in '^Package: nolvara$' '^Section: games$' '^Depends:.*fonts-comic-neue' \
  '^Depends:.*libqt6widgets6'; do
  grep -q "$champ" <<<"$controle" || { echo "$controle"; echo "no $champ in the control file"; exit 1; }
done
for f in usr/games/nolvara usr/games/nolvara-moteur usr/share/nolvara/regles.pdf \
  usr/share/nolvara/rules.pdf usr/share/applications/org.nolvara.Nolvara.desktop \
  usr/share/icons/hicolor/scalable/apps/org.nolvara.Nolvara.svg \
  usr/share/metainfo/org.nolvara.Nolvara.metainfo.xml \
  usr/share/mime/packages/org.nolvara.Nolvara.xml usr/share/man/man6/nolvara.6.gz \
  usr/share/man/man6/nolvara-moteur.6.gz usr/share/man/fr/man6/nolvara.6.gz \
  usr/share/man/fr/man6/nolvara-moteur.6.gz usr/share/doc/nolvara/copyright \
  usr/share/doc/nolvara/changelog.gz; do
  grep -q " \./$f\$" <<<"$contenu" || { echo "not in the package: /$f"; exit 1; }
done
! grep -q ' \./usr/bin/' <<<"$contenu" || { echo "programs in /usr/bin: they belong in /usr/games"; exit 1; }

# Debian's own checks. Any error or warning fails; the overrides, if any, are in the package.
statut=0
lintian --fail-on none "$deb" >"$journal" 2>&1 || statut=$?
if [ "$statut" -ne 0 ] || grep -qE '^[EW]: ' "$journal"; then
  montrer "lintian (status $statut)" "$journal"; exit 1
fi
echo "lintian : ni erreur ni avertissement"
# reuse lint on the files git tracks, as a fresh clone has them: scratch files lying in a working
# tree do not count.
sources="$racine"
if git -C "$racine" rev-parse --show-toplevel >/dev/null 2>&1; then
  sources="$travail/sources"
  mkdir -p "$sources"
  (cd "$racine" && git ls-files -z | tar --null --ignore-failed-read -T - -cf - 2>/dev/null) |
    tar -xf - -C "$sources"
fi
if ! reuse --root "$sources" lint >"$journal" 2>&1; then
  sed -i "s|$sources/||" "$journal"
  montrer "reuse lint" "$journal"; exit 1
fi
echo "reuse lint : conforme"

purger
# Its dependencies are already there for the build; the recommended xdg-utils plays no part in
# the checks (a stand-in takes its place), and leaving it out keeps the check off the network and
# leaves nothing behind.
aptget install --no-install-recommends "$deb" >"$journal" 2>&1 || { montrer "apt-get install" "$journal"; exit 1; }
for f in /usr/games/nolvara /usr/games/nolvara-moteur; do
  [ -x "$f" ] || { echo "$f missing after install"; exit 1; }
done
for f in /usr/share/nolvara/regles.pdf /usr/share/nolvara/rules.pdf; do
  [ -s "$f" ] || { echo "$f missing after install"; exit 1; }
done

# The manual pages, found by name as a player asks for them: English by default, French with
# -L fr. Each case: the language asked for (none: the default), the page, the file man must find,
# the heading of its name section and its name line.
cas=(
  "|nolvara|/usr/share/man/man6/nolvara.6.gz|NAME|nolvara - two-row sowing game"
  "|nolvara-moteur|/usr/share/man/man6/nolvara-moteur.6.gz|NAME|nolvara-moteur - the Nolvara engine on the command line"
  "fr|nolvara|/usr/share/man/fr/man6/nolvara.6.gz|NOM|nolvara - jeu de semailles à deux rangées"
  "fr|nolvara-moteur|/usr/share/man/fr/man6/nolvara-moteur.6.gz|NOM|nolvara-moteur - le moteur de Nolvara en ligne de commande"
)
# The locale of the check is neutral: only -L chooses the language.
manl() { env -u MANPATH -u LANGUAGE LC_ALL=C.UTF-8 MANWIDTH=200 MANPAGER=cat man ${langue:+-L "$langue"} "$@"; }
for un in "${cas[@]}"; do
  IFS='|' read -r langue page attendu section nom <<<"$un"
  demande="man ${langue:+-L $langue }$page"
  chemin=$(manl -w "$page" 2>&1) || { echo "$demande -w: $chemin"; exit 1; }
  [ "$chemin" = "$attendu" ] || { echo "$demande finds $chemin, not $attendu"; exit 1; }
  texte=$(manl "$page" 2>"$journal" | col -b) || { montrer "$demande" "$journal"; exit 1; }
  grep -qx "$section" <<<"$texte" && grep -qx " *$nom" <<<"$texte" ||
    { echo "$demande shows no $section section with '$nom':"; head -20 <<<"$texte"; exit 1; }
done
echo "man nolvara, man nolvara-moteur : pages anglaises ; man -L fr : pages françaises"

# The desktop entry and the AppStream data as installed, in both languages.
bash "$racine/tests/paquet/langues.sh" /usr/share/applications/org.nolvara.Nolvara.desktop \
  /usr/share/metainfo/org.nolvara.Nolvara.metainfo.xml
echo "entrée de bureau et métadonnées AppStream : anglais et français"

# The file type, in the database that dpkg's trigger rebuilt.
glob='50:application/x-nolvara:*.nolvara'
grep -qxF "$glob" /usr/share/mime/globs2 || { echo "/usr/share/mime/globs2 has no $glob"; exit 1; }
echo "type de fichier : *.nolvara est application/x-nolvara"

# The installed game under Xvfb, started from an empty directory as from a desktop menu, with a
# stand-in for xdg-open first in PATH: Qt hands documents to xdg-open outside GNOME and KDE. The
# settings window is 638x452, its OK at (504+48, 376+16); the board window is 1298x799, its "Aide"
# at (40+76, 680+24). Without a window manager the windows are drawn as they are, at 1:1. The
# game runs in French whatever the machine's locale, so that its « Aide » is the one to open
# regles.pdf.
mkdir -p "$travail/vide" "$travail/faux" "$travail/maison" "$travail/execution"
# A home and a runtime folder of its own: a Nolvara already running on this machine with the
# user's folders would otherwise be the one asked to come forward, and this start would end.
chmod 700 "$travail/execution"
cat >"$travail/faux/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$@" >>"$travail/xdg-open.args"
EOF
chmod +x "$travail/faux/xdg-open"
cd "$travail/vide"
statut=0
env -u QT_QPA_PLATFORM -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION \
  -u GNOME_DESKTOP_SESSION_ID -u LC_ALL -u LC_MESSAGES -u XDG_CONFIG_HOME -u XDG_DATA_HOME \
  LANG=fr_FR.UTF-8 LANGUAGE=fr HOME="$travail/maison" XDG_RUNTIME_DIR="$travail/execution" \
  PATH="$travail/faux:$PATH" \
  xvfb-run -a -s "-screen 0 1600x1000x24" bash -c '
  set -uo pipefail
  sortie="$1" args="$2"
  /usr/games/nolvara >"$sortie" 2>&1 &
  pid=$!
  finir() { kill -TERM "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; }
  # The visible window titled "Nolvara" of the given size, waited for up to 10 s.
  fenetre() {
    local w
    for _ in $(seq 100); do
      kill -0 "$pid" 2>/dev/null || { echo "nolvara ended by itself" >&2; return 1; }
      for w in $(xdotool search --onlyvisible --name "^Nolvara\$" 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$w")"
        [ "$WIDTH" = "$1" ] && [ "$HEIGHT" = "$2" ] && { echo "$w"; return 0; }
      done
      sleep 0.1
    done
    echo "no window \"Nolvara\" of $1x$2 on the screen" >&2
    return 1
  }
  reglages=$(fenetre 638 452) || { finir; exit 1; }
  sleep 3
  kill -0 "$pid" 2>/dev/null || { wait "$pid"; echo "nolvara ended by itself, status $?"; exit 1; }
  xdotool mousemove --window "$reglages" 552 392 click 1
  plateau=$(fenetre 1298 799) || { finir; exit 1; }
  xdotool mousemove --window "$plateau" 116 704 click 1
  for _ in $(seq 100); do [ -s "$args" ] && break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null || { wait "$pid"; echo "nolvara ended by itself, status $?"; exit 1; }
  finir
  [ -s "$args" ] || { echo "\"Aide\" did not call xdg-open"; exit 1; }
' _ "$travail/sortie" "$travail/xdg-open.args" || statut=$?
if [ "$statut" -ne 0 ]; then
  echo "--- sortie de nolvara ---"; cat "$travail/sortie"
  exit 1
fi
ouvert=$(cat "$travail/xdg-open.args")
# Qt passes the document as a file: URL.
chemin="${ouvert#file://}"
[ "$chemin" = /usr/share/nolvara/regles.pdf ] ||
  { echo "\"Aide\" opened '$ouvert', not /usr/share/nolvara/regles.pdf"; exit 1; }
echo "nolvara lancé sous Xvfb depuis /usr/games : fenêtres ouvertes, « Aide » ouvre $chemin"

cd /
purger
[ ! -e /usr/games/nolvara ] || { echo "/usr/games/nolvara left after removing the package"; exit 1; }
! grep -qF 'application/x-nolvara' /usr/share/mime/globs2 ||
  { echo "application/x-nolvara left in /usr/share/mime/globs2 after removing the package"; exit 1; }
echo "paquet désinstallé"
