#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# tools/licence.sh on a scratch git tree with a file of each kind: the notice lands at the top in
# the file's comment syntax, below a first line that must stay first; files that .reuse/dep5
# covers, or that already carry a notice, are left as they were; a kind it cannot comment is
# reported and fails the run; a second run changes nothing; the modes are kept; and reuse lint
# then passes on the tree.
#   licence.sh LICENCE_SH GPL_TEXT
set -euo pipefail
script=$(realpath "$1") texte=$(realpath "$2")
arbre=$(mktemp -d)
trap 'rm -rf "$arbre"' EXIT
cd "$arbre"
git init -q .
mkdir -p .reuse LICENSES sous
cp "$texte" LICENSES/GPL-3.0-or-later.txt
printf 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n\nFiles: *.json\n sous/brut/*\nCopyright: 2026 Équipe Nolvara <nolvara@example.org>\nLicense: GPL-3.0-or-later\n' >.reuse/dep5

# REUSE-IgnoreStart
c="SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>"
l="SPDX-License-Identifier: GPL-3.0-or-later"
# Each case: file, its content, the content expected after the run (\n between lines).
cas=(
  "sous/a.cpp|// Le plateau.\nint x;|// $c\n// $l\n\n// Le plateau.\nint x;"
  "b.h|#pragma once|// $c\n// $l\n\n#pragma once"
  "outil.sh|#!/usr/bin/env bash\n# Fait.\necho|#!/usr/bin/env bash\n# $c\n# $l\n\n# Fait.\necho"
  "lancer|#!/bin/sh\nexit 0|#!/bin/sh\n# $c\n# $l\n\nexit 0"
  "CMakeLists.txt|add_subdirectory(x)|# $c\n# $l\n\nadd_subdirectory(x)"
  "sous/Regles.cmake|\nset(a 1)|# $c\n# $l\n\nset(a 1)"
  "icone.svg|<?xml version=\"1.0\"?>\n<svg/>|<?xml version=\"1.0\"?>\n<!-- $c -->\n<!-- $l -->\n\n<svg/>"
  "donnees.xml.in|<a>@V@</a>|<!-- $c -->\n<!-- $l -->\n\n<a>@V@</a>"
  "LISEZMOI.md|# Titre|<!-- $c -->\n<!-- $l -->\n\n# Titre"
  "jeu.6|'\\\\\" -*- coding: UTF-8 -*-\n.TH JEU 6|'\\\\\" -*- coding: UTF-8 -*-\n.\\\\\" $c\n.\\\\\" $l\n\n.TH JEU 6"
  "vide.supp||# $c\n# $l\n"
  "deja.cpp|// $c\n// $l\nint y;|// $c\n// $l\nint y;"
  "requete.json|{\"op\":\"coups\"}|{\"op\":\"coups\"}"
  "sous/brut/graine|\x01\x02|\x01\x02"
)
# REUSE-IgnoreEnd
for un in "${cas[@]}"; do
  IFS='|' read -r f avant _ <<<"$un"
  mkdir -p "$(dirname "$f")"
  printf '%b' "$avant" >"$f"
  [ -z "$avant" ] || [[ "$f" == *.json || "$f" == */brut/* ]] || echo >>"$f"
done
chmod 755 outil.sh lancer
printf 'x\n' >inconnu.dat
git add -A

statut=0
bash "$script" "$arbre" >/dev/null 2>"$arbre.err" || statut=$?
[ "$statut" -ne 0 ] || { echo "inconnu.dat has no comment syntax: the run should fail"; exit 1; }
grep -q 'inconnu.dat' "$arbre.err" || { cat "$arbre.err"; echo "inconnu.dat not reported"; exit 1; }
rm -f "$arbre.err" inconnu.dat
git rm -q --cached inconnu.dat

echec=0
for un in "${cas[@]}"; do
  IFS='|' read -r f avant apres <<<"$un"
  attendu=$(printf '%b' "$apres"; [ -z "$avant" ] || [[ "$f" == *.json || "$f" == */brut/* ]] || echo)
  obtenu=$(cat "$f")
  if [ "$obtenu" != "$attendu" ]; then
    echo "--- $f: expected"; printf '%s\n' "$attendu"; echo "--- got"; printf '%s\n' "$obtenu"
    echec=1
  fi
done
for f in outil.sh lancer; do [ -x "$f" ] || { echo "$f lost its mode"; echec=1; }; done
[ "$echec" -eq 0 ] || exit 1

git add -A
bash "$script" "$arbre" >/dev/null
git diff --quiet || { git diff; echo "a second run changed files"; exit 1; }
bash "$script" --verifier "$arbre" >/dev/null || { echo "--verifier still finds files to annotate"; exit 1; }
reuse lint >"$arbre/lint" 2>&1 || { cat "$arbre/lint"; echo "reuse lint fails after the run"; exit 1; }
