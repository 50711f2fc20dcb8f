#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# One gzipped manual page: man renders it without a warning, as lintian runs it; lexgrog reads its
# whatis entry; its rendered text holds every expected string (a NAME line, section headings,
# words). With --aide PROGRAM, the page must also name every request ("op") of PROGRAM --help.
#   page_manuel.sh PAGE.gz [--aide PROGRAM] EXPECTED...
set -euo pipefail
page="$1"; shift
attendus=()
if [ "${1:-}" = --aide ]; then
  aide=$(ASAN_OPTIONS=detect_leaks=0 "$2" --help)
  shift 2
  mapfile -t ops < <(grep -o '"op":"[A-Za-z]*"' <<<"$aide" | sort -u)
  [ "${#ops[@]}" -gt 0 ] || { echo "no request in the --help text"; exit 1; }
  attendus+=("${ops[@]}")
fi
attendus+=("$@")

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
exit "$manque"
