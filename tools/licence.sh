#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Puts the copyright and licence lines at the top of every file tracked by git that has none, in the
# comment syntax of its kind, after a first line that must stay first (#!, <?xml, a groff coding
# line). Files that .reuse/dep5 covers are left alone: they cannot hold a comment. Running it again
# changes nothing. Afterwards `reuse lint` says whether the whole tree is covered.
#   tools/licence.sh [--verifier] [TREE]
#     --verifier   list the files that lack the lines, change nothing
#     TREE         a git work tree (default: this project's)
set -euo pipefail

# REUSE-IgnoreStart
titulaire="2026 Équipe Nolvara <nolvara@example.org>"
licence="GPL-3.0-or-later"
lignes=("SPDX-FileCopyrightText: $titulaire" "SPDX-License-Identifier: $licence")
marque='SPDX-License-Identifier:'
# REUSE-IgnoreEnd

verifier=0
if [ "${1:-}" = --verifier ]; then verifier=1; shift; fi
[ $# -le 1 ] && [[ "${1:-}" != -* ]] || { echo "usage: tools/licence.sh [--verifier] [TREE]" >&2; exit 2; }
racine="${1:-$(dirname "$0")/..}"
cd "$racine"

# The Files patterns of .reuse/dep5, continuation lines included; "*" matches "/" as well there, as
# it does in a [[ == ]] pattern.
motifs=()
if [ -f .reuse/dep5 ]; then
  while IFS= read -r motif; do motifs+=("$motif"); done < <(
    awk '/^Files:/ { dans = 1; sub(/^Files:/, ""); print; next }
         /^[ \t]/ && dans { print; next }
         { dans = 0 }' .reuse/dep5 | tr ' \t' '\n\n' | sed '/^$/d')
fi
couvert() {
  local motif
  for motif in "${motifs[@]}"; do
    # shellcheck disable=SC2053  # the pattern is meant to match as a pattern
    [[ "$1" == $motif ]] && return 0
  done
  return 1
}

# The comment syntax of a file: "debut fin" for its lines, or nothing when it is not known.
syntaxe() {
  local nom="${1##*/}" premiere
  IFS= read -r premiere <"$1" || true
  case "$nom" in
    *.in) nom="${nom%.in}" ;;
  esac
  case "$nom" in
    *.cpp | *.cc | *.cxx | *.c | *.h | *.hpp) echo "//" ;;
    CMakeLists.txt | *.cmake | *.sh | *.bash | *.py | *.yml | *.yaml | *.toml | *.desktop | \
      *.supp | *.lintian-overrides | .gitignore | .gitattributes | .clang-format | .clang-tidy | \
      paquets.txt | Makefile)
      echo "#" ;;
    *.md | *.xml | *.svg | *.html) echo "<!-- -->" ;;
    *.[1-9]) echo '.\"' ;;
    *) [[ "$premiere" == '#!'* ]] && echo "#" ;;
  esac
  return 0
}

# The lines to keep above the notice: a shebang, an XML declaration, a groff preprocessor or
# coding line.
entete() {
  local premiere
  IFS= read -r premiere <"$1" || true
  case "$premiere" in
    '#!'* | '<?xml'* | "'\\\" "* | '.\" -*-'*) echo 1 ;;
    *) echo 0 ;;
  esac
}

annoter() {
  local fichier="$1" debut fin garde tmp
  read -r debut fin <<<"$(syntaxe "$fichier")"
  garde=$(entete "$fichier")
  tmp=$(mktemp)
  {
    head -n "$garde" "$fichier"
    for ligne in "${lignes[@]}"; do
      printf '%s %s%s\n' "$debut" "$ligne" "${fin:+ $fin}"
    done
    # A blank line between the notice and the file's own first comment or line.
    [ -n "$(sed -n "$((garde + 1))p" "$fichier")" ] && echo
    tail -n "+$((garde + 1))" "$fichier"
  } >"$tmp"
  chmod --reference="$fichier" "$tmp"
  mv "$tmp" "$fichier"
}

manquants=() inconnus=()
a_lire=()
while IFS= read -r -d '' fichier; do
  [ -f "$fichier" ] && [ ! -L "$fichier" ] || continue
  case "$fichier" in
    LICENSE | COPYING | LICENSES/* | .reuse/*) continue ;;
  esac
  couvert "$fichier" && continue
  a_lire+=("$fichier")
done < <(git ls-files -z)

# The files without the mark, found by one grep over them all.
sans=()
if ((${#a_lire[@]})); then
  while IFS= read -r -d '' fichier; do sans+=("$fichier"); done < <(
    grep -L -Z -- "$marque" "${a_lire[@]}" || true)
fi
for fichier in "${sans[@]}"; do
  if [ -z "$(syntaxe "$fichier")" ]; then
    inconnus+=("$fichier")
  elif ((verifier)); then
    manquants+=("$fichier")
  else
    annoter "$fichier"
    echo "annotated: $fichier"
  fi
done

for f in "${manquants[@]}"; do echo "no licence lines: $f"; done
if ((${#inconnus[@]})); then
  for f in "${inconnus[@]}"; do
    echo "unknown comment syntax, cover it in .reuse/dep5: $f" >&2
  done
fi
((${#inconnus[@]} == 0 && ${#manquants[@]} == 0))
