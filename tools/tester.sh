#!/usr/bin/env bash
# Sets up everything, builds, and runs the tests: once plain, once under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
bash "$racine/tools/construire.sh" "$racine/build"
ctest --test-dir "$racine/build" --output-on-failure -j"$(nproc)"
bash "$racine/tools/construire.sh" "$racine/build-asan" -DNOLVARA_SANITIZE=ON -DNOLVARA_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=Debug
UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$racine/build-asan" --output-on-failure -j"$(nproc)"
bash "$racine/tools/verifier-paquet.sh"
