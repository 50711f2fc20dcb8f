#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Sets up everything, builds, and starts the game from the build directory, where regles.pdf is.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
bash "$racine/tools/construire.sh" normal
cd "$racine/build" && exec ./app/nolvara
