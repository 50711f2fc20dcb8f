#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a validator; fails when it fails or when it has anything to say.
set -uo pipefail
sortie=$("$@" 2>&1)
statut=$?
if [ "$statut" -ne 0 ] || [ -n "$sortie" ]; then
  printf '%s\n' "$sortie"
  echo "$1: status $statut"
  exit 1
fi
