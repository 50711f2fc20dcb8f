#!/usr/bin/env bash
# Installs what is missing, then configures and builds into build/ (or $1 with extra CMake flags).
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
dossier="${1:-$racine/build}"; shift || true
bash "$racine/tools/installer.sh"
cmake -S "$racine" -B "$dossier" -G Ninja "$@" >/dev/null
cmake --build "$dossier" -j"$(nproc)"
