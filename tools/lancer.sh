#!/usr/bin/env bash
# Sets up everything, builds, and starts the game.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
bash "$racine/tools/construire.sh" "$racine/build"
cd "$racine" && exec "$racine/build/tools/moteur/nolvara-moteur" --help
