#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# The desktop entry and the AppStream data speak English by default and French for a French
# desktop: each text that a menu or a software centre shows is there untranslated and as [fr] /
# xml:lang="fr", the two differ, the untranslated one reads as English and the other as French;
# the description has as many French paragraphs and list items as English ones.
#   langues.sh DESKTOP_ENTRY METAINFO
set -euo pipefail
entree="$1" metainfo="$2"

# A few words that any French sentence of these texts holds and no English one does.
francais='(^|[^[:alpha:]])(de|des|du|la|le|les|un|une|et|ou|à|au|jeu|deux|graines|semailles)([^[:alpha:]]|$)'
echec=0
langue() { # TEXT fr|en WHERE
  local lu=en nom=English
  grep -qiE "$francais" <<<"$1" && lu=fr
  [ "$2" = fr ] && nom=French
  [ "$lu" = "$2" ] || { echo "$3 does not read as $nom: $1"; echec=1; }
}

# The desktop entry: GenericName, Comment and Keywords, in both languages.
for cle in GenericName Comment Keywords; do
  defaut=$(sed -n "s/^$cle=//p" "$entree")
  fr=$(sed -n "s/^$cle\\[fr\\]=//p" "$entree")
  [ -n "$defaut" ] || { echo "$entree: no $cle="; echec=1; continue; }
  [ -n "$fr" ] || { echo "$entree: no $cle[fr]="; echec=1; continue; }
  [ "$defaut" != "$fr" ] || { echo "$entree: $cle[fr] is $cle"; echec=1; }
  [ "$cle" = Keywords ] && continue # single words: the lists only have to differ
  langue "$defaut" en "$entree: $cle"
  langue "$fr" fr "$entree: $cle[fr]"
done

# The AppStream data. One text a line, spaces squeezed.
textes() { xmllint --xpath "$1" "$metainfo" 2>/dev/null | tr -s ' \n' ' ' | sed 's/^ //; s/ $//' || true; }
nombre() { xmllint --xpath "count($1)" "$metainfo"; }
for element in summary developer/name; do
  defaut=$(textes "string(/component/$element[not(@xml:lang)])")
  fr=$(textes "string(/component/$element[@xml:lang='fr'])")
  [ -n "$defaut" ] && [ -n "$fr" ] && [ "$defaut" != "$fr" ] ||
    { echo "$metainfo: <$element> '$defaut', in French '$fr'"; echec=1; }
done
langue "$(textes "string(/component/summary[not(@xml:lang)])")" en "$metainfo: <summary>"
langue "$(textes "string(/component/summary[@xml:lang='fr'])")" fr "$metainfo: <summary xml:lang=\"fr\">"
for element in p ul/li; do
  n_en=$(nombre "/component/description/$element[not(@xml:lang)]")
  n_fr=$(nombre "/component/description/$element[@xml:lang='fr']")
  [ "$n_en" -gt 0 ] && [ "$n_en" = "$n_fr" ] ||
    { echo "$metainfo: $n_en <$element> untranslated, $n_fr in French"; echec=1; }
  for ((i = 1; i <= n_en; i++)); do
    langue "$(textes "string((/component/description/$element[not(@xml:lang)])[$i])")" en \
      "$metainfo: <$element> $i"
  done
  for ((i = 1; i <= n_fr; i++)); do
    langue "$(textes "string((/component/description/$element[@xml:lang='fr'])[$i])")" fr \
      "$metainfo: <$element xml:lang=\"fr\"> $i"
  done
done
n_en=$(nombre "/component/keywords/keyword[not(@xml:lang)]")
n_fr=$(nombre "/component/keywords/keyword[@xml:lang='fr']")
[ "$n_en" -gt 0 ] && [ "$n_fr" -gt 0 ] || { echo "$metainfo: $n_en keywords, $n_fr in French"; echec=1; }
exit "$echec"
