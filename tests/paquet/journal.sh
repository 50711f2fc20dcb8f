#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# The package's changelog: dpkg reads it, its last entry is the project's version, and the built
# changelog.gz is that file, gzipped with -9n.
#   journal.sh CHANGELOG CHANGELOG.gz VERSION
set -euo pipefail
source="$1" gz="$2" version="$3"
derniere=$(dpkg-parsechangelog -l "$source" -S Version)
[ "$derniere" = "$version" ] || {
  echo "the last entry of $source is $derniere, the project is $version: add an entry"; exit 1; }
dpkg-parsechangelog -l "$source" -S Date >/dev/null
bash "$(dirname "$0")/gzip_debian.sh" "$gz"
cmp <(gzip -dc "$gz") "$source" || { echo "$gz is not $source"; exit 1; }
