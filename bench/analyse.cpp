// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The analysis of a whole match: a match of 2,000 moves between two computers, every move valued
// at a depth (first argument) on a number of threads (second), in wall-clock time; and a short
// match at depth 1, where what the threads cost to start (their search tables included) shows.
//   nolvara-bench --benchmark_filter=Analyse
#include "analyse/analyse.h"
#include "tests/commun/matchs.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace nolvara {
namespace {

inline constexpr std::size_t kCoupsMatchLong = 2000;

// A match of 2,000 moves between two computers at depth 2 and difficulty 50 %.
const test::MatchJoue& matchMesure() {
    static const test::MatchJoue m = test::matchLong(kCoupsMatchLong, 2026);
    return m;
}

// The processor time of every thread of the process, in milliseconds: on a machine busy
// elsewhere, the wall-clock time of the threads says little, their processor time holds.
double processeurMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void analyserMatch(benchmark::State& etat, const test::MatchJoue& m) {
    OptionsAnalyse options;
    options.profondeur = static_cast<int>(etat.range(0));
    options.fils = static_cast<unsigned>(etat.range(1));
    std::uint64_t perte = 0;
    double processeur = 0;
    for (auto _ : etat) {
        const double debut = processeurMs();
        const ResultatAnalyse r = analyser(m.reglages, m.coups, options);
        processeur += processeurMs() - debut;
        if (!r.faite()) etat.SkipWithError("analysis refused");
        perte = static_cast<std::uint64_t>(r.analyse.sud.perteTotale + r.analyse.nord.perteTotale);
        benchmark::DoNotOptimize(r);
    }
    // Every thread's processor time for one analysis: on an idle machine, the wall-clock time
    // comes near it divided by the threads.
    etat.counters["processeur_ms"] = processeur / static_cast<double>(etat.iterations());
    etat.counters["coups"] = static_cast<double>(m.coups.size());
    etat.counters["perte_totale"] = static_cast<double>(perte);
    etat.SetItemsProcessed(etat.iterations() * static_cast<std::int64_t>(m.coups.size()));
}

void AnalyseDUnMatch(benchmark::State& etat) {
    analyserMatch(etat, matchMesure());
}
BENCHMARK(AnalyseDUnMatch)
    ->ArgNames({"prof", "fils"})
    ->Args({10, 2})
    ->Args({10, 1})
    ->Args({4, 2})
    ->UseRealTime()
    ->MinWarmUpTime(0.5)
    ->Unit(benchmark::kMillisecond);

// 40 moves at depth 1: the search is nothing, the threads and their tables are all.
void AnalyseCourte(benchmark::State& etat) {
    static const test::MatchJoue m = [] {
        test::MatchJoue j = matchMesure();
        j.coups.resize(40);
        return j;
    }();
    analyserMatch(etat, m);
}
BENCHMARK(AnalyseCourte)
    ->ArgNames({"prof", "fils"})
    ->Args({1, 1})
    ->Args({1, 2})
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace nolvara
