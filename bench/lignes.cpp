// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Speed of the network's line reader alone, without sockets: the lines of a match as they come,
// and a hostile line refused.
//   nolvara-bench --benchmark_filter=Ligne
#include "reseau/protocole.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace nolvara::reseau {
namespace {

const std::string kId = "0123456789abcdef0123456789abcdef";

// A match's lines, the moves most of all.
const std::vector<std::string>& lignesDeMatch() {
    static const std::vector<std::string> v = [] {
        std::vector<std::string> r;
        for (const Message& m : std::vector<Message>{
                 message::Bonjour{"1.0.0", kProtocole, message::Reprise{kId, 12, 0xfedcba98u}},
                 message::Ouverture{kId, true, 5, 0, 0x14816acc6838796fu},
                 message::Coup{1, 3, 0x0123456789abcdefu},
                 message::Coup{2, 6, 0xfedcba9876543210u},
                 message::Coup{3, 1, 0x00000000000000ffu},
                 message::Annuler{2},
                 message::ReponseAnnuler{true},
                 message::Ping{},
             }) {
            std::string l = ligne(m);
            l.pop_back();
            r.push_back(std::move(l));
        }
        return r;
    }();
    return v;
}

void LigneLue(benchmark::State& etat) {
    const auto& lignes = lignesDeMatch();
    std::int64_t n = 0;
    for (auto _ : etat) {
        for (const std::string& l : lignes) benchmark::DoNotOptimize(lireLigne(l));
        n += static_cast<std::int64_t>(lignes.size());
    }
    etat.SetItemsProcessed(n);
}
BENCHMARK(LigneLue);

void LigneEcrite(benchmark::State& etat) {
    const Message m = message::Coup{2, 6, 0xfedcba9876543210u};
    for (auto _ : etat) benchmark::DoNotOptimize(ligne(m));
}
BENCHMARK(LigneEcrite);

// A line of the largest size read, refused for its unknown field at the end.
void LigneHostile(benchmark::State& etat) {
    std::string l = R"({"type":"ping","x":")";
    l += std::string(kLigneMax - l.size() - 3, 'a') + "\"}";
    for (auto _ : etat) benchmark::DoNotOptimize(lireLigne(l));
    etat.SetBytesProcessed(static_cast<std::int64_t>(etat.iterations()) *
                           static_cast<std::int64_t>(l.size()));
}
BENCHMARK(LigneHostile);

} // namespace
} // namespace nolvara::reseau
