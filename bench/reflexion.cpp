// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// How fast a search no longer wanted lets go: the computer thinks at the deepest the program
// allows, from the opening, where the search would run for minutes; once it has begun, the
// board closes. Measured: the time the close takes (it drops the search and returns, so it is
// the window's own wait) and the time the searching thread takes to be free again.
//   nolvara-bench --benchmark_filter=Abandon
#include "joueurs/reflexion.h"
#include "cpu/minimax.h"

#include <benchmark/benchmark.h>

#include <QSemaphore>

#include <chrono>
#include <optional>

namespace nolvara {
namespace {

void AbandonDUneRecherche(benchmark::State& etat) {
    using Horloge = std::chrono::steady_clock;
    Partie p;
    p.profondeur = kProfondeurMax;
    double fermeture = 0, liberation = 0;
    for (auto _ : etat) {
        std::optional<Reflexion> r(std::in_place, std::mt19937(1));
        QSemaphore commencee;
        r->avantRecherche = [&] { commencee.release(); };
        r->choisir(p);
        commencee.acquire();
        const auto debut = Horloge::now();
        r->abandonner(); // what the board's close does
        const auto ferme = Horloge::now();
        r.reset(); // returns once the thread has let the search go
        const auto libre = Horloge::now();
        fermeture += std::chrono::duration<double, std::milli>(ferme - debut).count();
        liberation += std::chrono::duration<double, std::milli>(libre - debut).count();
        etat.SetIterationTime(std::chrono::duration<double>(libre - debut).count());
    }
    const auto n = static_cast<double>(etat.iterations());
    etat.counters["fermeture_ms"] = fermeture / n;
    etat.counters["fil_libre_ms"] = liberation / n;
}
BENCHMARK(AbandonDUneRecherche)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace nolvara
