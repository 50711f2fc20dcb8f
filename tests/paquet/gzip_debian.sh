#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Files gzipped as Debian wants them (gzip -9n): sound, best compression, no file name and no time
# stamp in the header, so that the same input always gives the same bytes.
#   gzip_debian.sh FILE.gz...
set -euo pipefail
for f in "$@"; do
  gzip -t "$f" || { echo "not a sound gzip file: $f"; exit 1; }
  # Header: ID1 ID2 CM FLG MTIME(4) XFL OS; FLG bit 3 is FNAME, XFL 2 is the slowest compression.
  read -r _ _ _ flg m1 m2 m3 m4 xfl _ < <(od -An -tu1 -N10 "$f")
  ((flg & 8)) && { echo "$f holds a file name (gzip without -n)"; exit 1; }
  ((m1 | m2 | m3 | m4)) && { echo "$f holds a time stamp (gzip without -n)"; exit 1; }
  [ "$xfl" -eq 2 ] || { echo "$f is not compressed with -9"; exit 1; }
done
