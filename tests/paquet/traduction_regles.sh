#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Two Markdown documents, the rules and their translation, go block by block: the same headings,
# paragraphs, list items, table rows and image, in the same order, and each block holds the same
# numbers (a figure left out or changed in a translation shows here). The image is the same file.
#   traduction_regles.sh ORIGINAL.md TRANSLATION.md
set -euo pipefail

# One line per block: its kind (H1, H2..., P paragraph, L list item, T table row, I image) and the
# numbers it holds, sorted; an image shows its file instead.
squelette() {
  awk '
    function vider(   n, i, nombres, liste, texte) {
      if (genre == "") return
      texte = bloc
      n = 0
      while (match(texte, /[0-9]+/)) {
        nombres[++n] = substr(texte, RSTART, RLENGTH)
        texte = substr(texte, RSTART + RLENGTH)
      }
      # Insertion sort, as numbers.
      for (i = 2; i <= n; i++) {
        v = nombres[i]
        for (j = i - 1; j >= 1 && nombres[j] + 0 > v + 0; j--) nombres[j + 1] = nombres[j]
        nombres[j + 1] = v
      }
      liste = ""
      for (i = 1; i <= n; i++) liste = liste " " nombres[i]
      print genre liste
      genre = ""; bloc = ""
    }
    /^[ \t]*$/ { vider(); next }
    /^#+ / { vider(); match($0, /^#+/); genre = "H" RLENGTH; bloc = $0; vider(); next }
    /^!\[/ { vider(); fichier = $0; sub(/^.*\]\(/, "", fichier); sub(/\).*$/, "", fichier)
             print "I " fichier; next }
    /^\|/ { vider(); genre = "T"; bloc = $0; if ($0 ~ /^\|[-| :]*$/) { genre = "T-"; bloc = "" }
            vider(); next }
    /^- / { vider(); genre = "L"; bloc = $0; next }
    /^[ \t]/ && genre == "L" { bloc = bloc " " $0; next }
    { if (genre == "") genre = "P"; bloc = bloc " " $0 }
    END { vider() }
  ' "$1"
}

original=$(squelette "$1")
traduction=$(squelette "$2")
[ -n "$original" ] || { echo "nothing read in $1"; exit 1; }
if [ "$original" != "$traduction" ]; then
  diff -u --label "$1" --label "$2" <(printf '%s\n' "$original") <(printf '%s\n' "$traduction") || true
  echo "$2 does not follow $1 block by block (kind, then the numbers in the block)"
  exit 1
fi
