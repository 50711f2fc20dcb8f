#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# One gzipped manual page: man renders it without a warning, as lintian runs it; lexgrog reads its
# whatis entry; its rendered text holds every expected string (a NAME line, section headings,
# words). With --aide PROGRAM, the page must also name every request ("op") and every field of
# PROGRAM --help; with --avant HEADING as well, it must name them before that heading (a page that
# quotes the help in full further on must still explain each of them itself).
#   page_manuel.sh PAGE.gz [--aide PROGRAM [--avant HEADING]] EXPECTED...
set -euo pipefail
page="$1"; shift
noms=() avant=""
if [ "${1:-}" = --aide ]; then
  aide=$(ASAN_OPTIONS=detect_leaks=0 "$2" --help)
  shift 2
  mapfile -t ops < <(grep -o '"op":"[A-Za-z]*"' <<<"$aide" | sed 's/^"op":"//; s/"$//' | sort -u)
  [ "${#ops[@]}" -gt 0 ] || { echo "no request in the --help text"; exit 1; }
  mapfile -t champs < <(grep -o '"[A-Za-z_]*":' <<<"$aide" | tr -d '":' | sort -u)
  [ "${#champs[@]}" -gt 0 ] || { echo "no field in the --help text"; exit 1; }
  noms=("${ops[@]}" "${champs[@]}")
  if [ "${1:-}" = --avant ]; then avant="$2"; shift 2; fi
fi
attendus=("$@")

[ -s "$page" ] || { echo "no page: $page"; exit 1; }
bash "$(dirname "$0")/gzip_debian.sh" "$page"

avertissements=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
  man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
[ -z "$avertissements" ] || { printf '%s\n' "$avertissements"; echo "man warns on $page"; exit 1; }
lexgrog "$page" >/dev/null || { lexgrog "$page" || true; echo "no whatis entry in $page"; exit 1; }

texte=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$page" 2>/dev/null | col -b)
manque=0
for attendu in "${attendus[@]}"; do
  grep -qF -- "$attendu" <<<"$texte" || { echo "not in $page: $attendu"; manque=1; }
done
if [ "${#noms[@]}" -gt 0 ]; then
  partie="$texte"
  if [ -n "$avant" ]; then
    grep -qx -- "$avant" <<<"$texte" || { echo "no heading $avant in $page"; exit 1; }
    partie=$(sed "/^$avant\$/,\$d" <<<"$texte")
  fi
  # Whole words: "coups" must not pass for being inside "coups_permis".
  for nom in "${noms[@]}"; do
    grep -qw -- "$nom" <<<"$partie" ||
      { echo "not in $page${avant:+ before $avant}: $nom (from --help)"; manque=1; }
  done
fi
exit "$manque"
