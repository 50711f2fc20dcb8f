#!/usr/bin/env bash
# Sets up everything, builds, and runs the tests: once plain, once under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
journal="$(mktemp)"
trap 'rm -f "$journal"' EXIT
bash "$racine/tools/construire.sh" "$racine/build"
ctest --test-dir "$racine/build" --output-on-failure -j"$(nproc)" | tee -a "$journal"
bash "$racine/tools/construire.sh" "$racine/build-asan" -DNOLVARA_SANITIZE=ON -DNOLVARA_BENCH=OFF
UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$racine/build-asan" --output-on-failure -j"$(nproc)" | tee -a "$journal"
bash "$racine/tools/verifier-paquet.sh"
# One line for both runs and the package check.
total=1
while read -r n; do total=$((total + n)); done < <(sed -n 's/.* tests failed out of \([0-9]*\)$/\1/p' "$journal")
echo "tests: $total passed, 0 failed"
