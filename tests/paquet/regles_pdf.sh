#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# regles.pdf is a PDF that poppler reads, with its title, the sections a player looks for in its
# text (accents included), and the board drawing (whose captions are text too).
set -euo pipefail
pdf="$1"
info=$(pdfinfo "$pdf")
grep -q '^Pages: *[1-9]' <<<"$info" || { echo "no page: $info"; exit 1; }
grep -q '^Title: *Nolvara' <<<"$info" || { echo "no title: $info"; exit 1; }
# French spacing puts no-break spaces before colons; read them as spaces.
texte=$(pdftotext -enc UTF-8 "$pdf" - | sed 's/\xc2\xa0/ /g')
manque=0
while IFS= read -r titre; do
  grep -qxF -- "$titre" <<<"$texte" || { echo "heading missing: $titre"; manque=1; }
done <<'TITRES'
Nolvara — règle du jeu
Le plateau
Le semis
Les relais
Les captures de quatre
La limite des cent tours
La fin d'une manche
Les trous entre deux manches
La fin de la partie : élimination et domination
Les deux modes de jeu
La profondeur et la difficulté
Nord (Joueur 2) : rangée du haut
Sud (Joueur 1) : rangée du bas
TITRES
exit "$manque"
