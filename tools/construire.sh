#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, then configures and builds with a preset of CMakePresets.json:
# normal (build/, the default), livraison (build-livraison/) or asan (build-asan/).
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
preset="${1:-normal}"
bash "$racine/tools/installer.sh"
cd "$racine"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j"$(nproc)"
