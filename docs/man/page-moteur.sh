#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes a manual page of nolvara-moteur from the program itself, filling in the lines of MODELE:
#   @AIDE@          the sections that aide-en-man.awk makes of its --help (the French page);
#   @AIDE_CITEE@    the same text quoted inside a section (the English page quotes the French help);
#   @SESSION@       an example session of the requests in EXEMPLE with the answers the program gives
#                   them, typed lines in bold, as at a terminal;
#   @VERSION@       anywhere in a line, VERSION.
#   page-moteur.sh MOTEUR MODELE EXEMPLE VERSION SORTIE
set -euo pipefail
moteur="$1" modele="$2" exemple="$3" version="$4" sortie="$5"
ici="$(cd "$(dirname "$0")" && pwd)"

aide=$("$moteur" --help) || { echo "page-moteur.sh: $moteur --help failed" >&2; exit 1; }
corps=$(awk -f "$ici/aide-en-man.awk" <<<"$aide")
citation=$(awk -v citation=1 -f "$ici/aide-en-man.awk" <<<"$aide")

mapfile -t requetes <"$exemple"
statut=0
reponses_texte=$("$moteur" <"$exemple") || statut=$?
mapfile -t reponses <<<"$reponses_texte"
if [ "${#reponses[@]}" -ne "${#requetes[@]}" ]; then
  echo "page-moteur.sh: ${#requetes[@]} requests in $exemple, ${#reponses[@]} answers" >&2
  exit 1
fi
# One line of the session, escaped for groff no-fill text.
ligne() { local s="${1//\\/\\e}"; s="${s//-/\\-}"; printf '%s\n' "${2:-}$s${3:-}"; }
session=$(
  ligne "nolvara-moteur" '$ \fB' '\fR'
  for i in "${!requetes[@]}"; do
    ligne "${requetes[$i]}" '\fB' '\fR'
    ligne "${reponses[$i]}"
  done
  ligne "Ctrl+D" '\fI' '\fR'
  ligne 'echo $?' '$ \fB' '\fR'
  ligne "$statut"
)

tmp="$sortie.tmp"
while IFS= read -r l; do
  case "$l" in
    @AIDE@) printf '%s\n' "$corps" ;;
    @AIDE_CITEE@) printf '%s\n' "$citation" ;;
    @SESSION@) printf '%s\n' "$session" ;;
    *) printf '%s\n' "${l//@VERSION@/$version}" ;;
  esac
done <"$modele" >"$tmp"
mv "$tmp" "$sortie"
