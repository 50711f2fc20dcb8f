#!/usr/bin/env bash
# Runs a validator; fails when it fails or when it has anything to say.
set -uo pipefail
sortie=$("$@" 2>&1)
statut=$?
if [ "$statut" -ne 0 ] || [ -n "$sortie" ]; then
  printf '%s\n' "$sortie"
  echo "$1: status $statut"
  exit 1
fi
