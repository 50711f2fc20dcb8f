#!/usr/bin/env bash
# Sets up everything, then builds and tests with the presets of CMakePresets.json, where warnings
# are errors:
#   1. normal: build/ and all its tests, then the Debian package made from that same tree;
#   2. fuzz: build-fuzz/, the engine with clang and its libFuzzer harness, a bounded run (during
#      the package check);
#   3. asan: build-asan/ under AddressSanitizer and UndefinedBehaviorSanitizer, its tests but the
#      package's (no benchmarks built).
# Each step says how long it took; the last line sums up the tests of all three.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
cd "$racine"
journal="$(mktemp)" journal_fuzz="$(mktemp)"
trap 'rm -f "$journal" "$journal_fuzz"' EXIT
n="$(nproc)"

# Runs a step and says how long it took; gives the step's status.
etape() {
  local debut=$SECONDS resultat=0
  "$@" || resultat=$?
  echo "== $* : $((SECONDS - debut)) s"
  return "$resultat"
}
construire() {
  cmake --preset "$1" >/dev/null && cmake --build --preset "$1" -j"$n"
}
tester() {
  ctest --preset "$1" -j"$n" | tee -a "$journal"
}

bash tools/installer.sh
etape construire normal
etape tester normal
# The package check leaves a core idle most of its time: the small fuzz configuration is built and
# run alongside, at a lower priority, and waited for before the sanitized build takes both cores.
(
  renice -n 10 -p "$BASHPID" >/dev/null
  etape construire fuzz
  etape tester fuzz
) >"$journal_fuzz" 2>&1 &
fuzz=$!
resultat_paquet=0 resultat_fuzz=0
etape bash "$racine/tools/verifier-paquet.sh" "$racine/build" || resultat_paquet=$?
wait "$fuzz" || resultat_fuzz=$?
cat "$journal_fuzz"
[ "$resultat_paquet" -eq 0 ] || exit "$resultat_paquet"
[ "$resultat_fuzz" -eq 0 ] || exit "$resultat_fuzz"
etape construire asan
etape tester asan
# One line for the three runs and the package check, which counts as one.
total=1
while read -r nb; do total=$((total + nb)); done < <(sed -n 's/.* tests failed out of \([0-9]*\)$/\1/p' "$journal")
echo "tests: $total passed, 0 failed"
