#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# The file type of a match's record, as the desktop learns it: the shared MIME database's package
# file follows freedesktop's own rules (the DTD that heads the database Debian installs),
# update-mime-database takes it without a word and maps *.nolvara, and the JSON the program
# writes first, to application/x-nolvara, a kind of JSON named in English and in French; the
# desktop entry opens that type with the file, and the AppStream data declares it.
#   mime.sh MIME_XML DESKTOP_ENTRY METAINFO
set -euo pipefail
mime="$1" entree="$2" metainfo="$3"
type=application/x-nolvara
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
echec=0

base=/usr/share/mime/packages/freedesktop.org.xml
awk '/^<!DOCTYPE mime-info \[/ { dedans = 1; next } dedans && /^\]>/ { exit } dedans' "$base" \
  >"$travail/mime-info.dtd"
grep -q '<!ELEMENT mime-type' "$travail/mime-info.dtd" || { echo "no DTD at the head of $base"; exit 1; }
xmllint --noout --dtdvalid "$travail/mime-info.dtd" "$mime"

# A database of this file alone, in a folder the variables name: no remark expected.
mkdir -p "$travail/share/mime/packages"
cp "$mime" "$travail/share/mime/packages/"
sortie=$(XDG_DATA_HOME="$travail/share" XDG_DATA_DIRS="$travail/share" \
  update-mime-database "$travail/share/mime" 2>&1) || { echo "$sortie"; exit 1; }
[ -z "$sortie" ] || { echo "update-mime-database: $sortie"; echec=1; }
db="$travail/share/mime"
grep -qxF "50:$type:*.nolvara" "$db/globs2" || { echo "globs2: no *.nolvara"; cat "$db/globs2"; echec=1; }
grep -qxF "$type application/json" "$db/subclasses" || { echo "subclasses: not a kind of JSON"; echec=1; }
grep -qaF '{"format":"nolvara-partie"' "$db/magic" || { echo "magic: not the program's JSON"; echec=1; }
for commentaire in '<comment>Nolvara match record</comment>' \
  '<comment xml:lang="fr">Partie de Nolvara</comment>'; do
  grep -qF "$commentaire" "$db/$type.xml" || { echo "$type.xml: no $commentaire"; echec=1; }
done

grep -qxF "MimeType=$type;" "$entree" || { echo "$entree: no MimeType=$type;"; echec=1; }
grep -qE '^Exec=[^ ]+ %f$' "$entree" || { echo "$entree: Exec does not take a file (%f)"; echec=1; }
declare=$(xmllint --xpath 'string(/component/provides/mediatype)' "$metainfo")
[ "$declare" = "$type" ] || { echo "$metainfo: <provides><mediatype> is '$declare'"; echec=1; }
exit "$echec"
