#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# The rules document in one language, regles.pdf (fr) or rules.pdf (en): a PDF that poppler reads,
# titled with the document's first heading, holding the sections a player looks for (accents
# included) and the board drawing, whose captions are text too and must be in the document's
# language: none of the other language's captions may show.
#   regles_pdf.sh fr|en PDF
set -euo pipefail
langue="$1" pdf="$2"

# Per language: the title, then the headings and the captions of the drawing, one a line.
fr='Nolvara — règle du jeu
Le plateau
Le semis
Les relais
Les captures de quatre
La limite des cent tours
La fin d'"'"'une manche
Les trous entre deux manches
La fin de la partie : élimination et domination
Les deux modes de jeu
La profondeur et la difficulté
Nord (Joueur 2) : rangée du haut
Sud (Joueur 1) : rangée du bas
grenier
de Nord
de Sud
sens du semis'
en='Nolvara — Rules of the Game
The board
Sowing
Relays
Captures of four
The hundred-lap limit
The end of a round
Pits between rounds
The end of the match: elimination and domination
The two game modes
Depth and difficulty
North (Player 2): top row
South (Player 1): bottom row
North'"'"'s
South'"'"'s
store
sowing direction'
case "$langue" in
  fr) attendus="$fr" autre="$en" ;;
  en) attendus="$en" autre="$fr" ;;
  *) echo "usage: regles_pdf.sh fr|en PDF" >&2; exit 2 ;;
esac

info=$(pdfinfo "$pdf")
grep -q '^Pages: *[1-9]' <<<"$info" || { echo "no page: $info"; exit 1; }
titre=$(head -1 <<<"$attendus")
[ "$(sed -n 's/^Title: *//p' <<<"$info")" = "$titre" ] || { echo "title is not '$titre': $info"; exit 1; }
# French spacing puts no-break spaces before colons: read them as spaces. A page starts with a form
# feed: drop it.
texte=$(pdftotext -enc UTF-8 "$pdf" - | sed 's/\xc2\xa0/ /g; s/\f//g')
manque=0
while IFS= read -r ligne; do
  grep -qxF -- "$ligne" <<<"$texte" || { echo "line missing: $ligne"; manque=1; }
done <<<"$attendus"
# The other language's captions (its last lines, after the headings) must not show.
while IFS= read -r ligne; do
  ! grep -qxF -- "$ligne" <<<"$texte" || { echo "caption of the other language: $ligne"; manque=1; }
done < <(tail -n +12 <<<"$autre")
exit "$manque"
