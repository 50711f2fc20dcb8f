#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Sets up everything, then builds and tests with the presets of CMakePresets.json, where warnings
# are errors:
#   1. normal: build/ and all its tests, then the Debian package made from that same tree;
#   2. asan: build-asan/ under AddressSanitizer and UndefinedBehaviorSanitizer, its tests but the
#      package's (no benchmarks built);
#   3. fuzz: build-fuzz/, the engine with clang and its libFuzzer harness, a bounded run.
# Each step says how long it took; the last line sums up the tests of all three.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
cd "$racine"
journal="$(mktemp)"
trap 'rm -f "$journal"' EXIT
n="$(nproc)"

etape() {
  local debut=$SECONDS
  "$@"
  echo "== $* : $((SECONDS - debut)) s"
}
construire() {
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j"$n"
}
tester() {
  ctest --preset "$1" -j"$n" | tee -a "$journal"
}

bash tools/installer.sh
etape construire normal
etape tester normal
etape bash "$racine/tools/verifier-paquet.sh" "$racine/build"
etape construire asan
etape tester asan
etape construire fuzz
etape tester fuzz
# One line for the three runs and the package check, which counts as one.
total=1
while read -r nb; do total=$((total + nb)); done < <(sed -n 's/.* tests failed out of \([0-9]*\)$/\1/p' "$journal")
echo "tests: $total passed, 0 failed"
