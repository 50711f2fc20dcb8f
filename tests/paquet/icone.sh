#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# The icon is well-formed XML whose root is an SVG element with a square view box.
set -euo pipefail
icone="$1"
xmllint --noout "$icone"
racine=$(xmllint --xpath 'local-name(/*)' "$icone")
[ "$racine" = svg ] || { echo "root element is <$racine>, not <svg>"; exit 1; }
boite=$(xmllint --xpath 'string(/*/@viewBox)' "$icone")
read -r _ _ largeur hauteur <<<"$boite"
[ -n "${hauteur:-}" ] && [ "$largeur" = "$hauteur" ] || { echo "view box not square: '$boite'"; exit 1; }
