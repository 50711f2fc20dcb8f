#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Sets up everything, then builds and tests with the presets of CMakePresets.json, where warnings
# are errors:
#   1. livraison: build-livraison/, what ships (the programs, the rules, the manual pages, the
#      translations) and the benchmarks, without the tests of the code; its own tests (the
#      package's files, the layout, the translations, the benchmarks' smoke runs), then the Debian
#      package made from that same tree;
#   2. asan: build-asan/, everything under AddressSanitizer and UndefinedBehaviorSanitizer with
#      the libFuzzer harnesses, built in the background during the package's tests and check
#      (which leave a core idle), and every test of the code, once, there, with a bounded run of
#      each harness.
# Each step says how long it took; the last line sums up the tests of both.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
cd "$racine"
journal="$(mktemp)" journal_asan="$(mktemp)"
trap 'rm -f "$journal" "$journal_asan"' EXIT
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
# Many tests wait (on pauses, timers, an X server, a silent peer): twice as many as the cores keep
# them busy.
tester() {
  ctest --preset "$1" -j"$((2 * n))" | tee -a "$journal"
}

bash tools/installer.sh
etape construire livraison
# The package's tests and its check leave a core idle much of their time: the sanitized build
# starts meanwhile, at the lowest priority, and is waited for before its tests.
(
  renice -n 19 -p "$BASHPID" >/dev/null
  etape construire asan
) >"$journal_asan" 2>&1 &
asan=$!
resultat_livraison=0 resultat_paquet=0 resultat_asan=0
etape tester livraison || resultat_livraison=$?
if [ "$resultat_livraison" -eq 0 ]; then
  etape bash "$racine/tools/verifier-paquet.sh" "$racine/build-livraison" || resultat_paquet=$?
fi
wait "$asan" || resultat_asan=$?
cat "$journal_asan"
for resultat in "$resultat_livraison" "$resultat_paquet" "$resultat_asan"; do
  [ "$resultat" -eq 0 ] || exit "$resultat"
done
etape tester asan
# One line for the two runs and the package check, which counts as one.
total=1
while read -r nb; do total=$((total + nb)); done < <(sed -n 's/.* tests failed out of \([0-9]*\)$/\1/p' "$journal")
echo "tests: $total passed, 0 failed"
