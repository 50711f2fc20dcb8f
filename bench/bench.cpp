// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Speed of the rules and of the computer's choice.
//   nolvara-bench                               everything
//   nolvara-bench --benchmark_filter=JouerCPU   the choice at depths 1 to 10
#include "bench/parties.h"
#include "cpu/choix.h"
#include "cpu/minimax_litteral.h"
#include "essais/positions.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

namespace nolvara {
namespace {

// Time spent by this thread on its core: the figures hold on a machine that is busy elsewhere.
struct Horloge {
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<Horloge, duration>;
    static time_point now() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return time_point(duration(std::int64_t{t.tv_sec} * 1000000000 + t.tv_nsec));
    }
};

// Positions from play: many, for the move routine.
const std::vector<test::Situation>& positionsDeJeu() {
    static const std::vector<test::Situation> v = [] {
        std::mt19937 rng(2026);
        std::vector<test::Situation> r;
        for (int i = 0; i < 1000; ++i) r.push_back(test::situationAleatoire(rng, i % 45, i % 3));
        return r;
    }();
    return v;
}

// The fixed set for the computer: the opening for either side, then every position of the
// rounds of matches between two computers, from the first ply (the largest trees) to the last,
// under the ownership each round hands out. 48 positions.
const std::vector<test::Situation>& positionsCPU() {
    static const std::vector<test::Situation> v = [] {
        std::vector<test::Situation> r = {{positionInitiale(), fossesInitiales(), true},
                                          {positionInitiale(), fossesInitiales(), false}};
        std::vector<int> plis(60);
        for (int i = 0; i < 60; ++i) plis[i] = i;
        for (const auto& s : bench::positionsDeParties(1215, 46, plis)) r.push_back(s);
        return r;
    }();
    return v;
}

// FNV-1a over each position's side to move, owners, pits and captures.
std::uint64_t empreinte(const std::vector<test::Situation>& positions) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    auto melanger = [&h](std::int64_t x) {
        h ^= static_cast<std::uint64_t>(x);
        h *= 0x100000001b3ull;
    };
    for (const auto& s : positions) {
        melanger(s.trait);
        for (int l = 1; l <= kLignes; ++l)
            for (int c = 1; c <= kColonnes; ++c) {
                melanger(s.fosses(l, c));
                melanger(s.jeu.Tableau(l, c));
            }
        melanger(s.jeu.score_nord);
        melanger(s.jeu.score_sud);
    }
    return h;
}

// The figures of two versions compare only on the same positions: a change to the fixed set is
// an error, to be made on purpose by writing down its new fingerprint here.
inline constexpr std::uint64_t kEmpreinteCPU = 0xc52d0ca19f4190b9;

void EnsembleCPU(benchmark::State& state) {
    std::uint64_t h = 0;
    for (auto _ : state) h = empreinte(positionsCPU());
    state.counters["positions"] = static_cast<double>(positionsCPU().size());
    if (positionsCPU().size() != 48 || h != kEmpreinteCPU)
        state.SkipWithError("the fixed set of positions changed");
}
BENCHMARK(EnsembleCPU)->Iterations(1);

// The same search with no ordering and no table, on the same set: how hard the set is.
std::int32_t alphabetaSimple(const T_Fosses& f, bool cpu, const T_TableauJeu& jeu, int prof,
                             bool est_max, std::int32_t alpha, std::int32_t beta) {
    if (prof == 0) return evaluation(jeu, cpu);
    const bool camp = est_max ? cpu : !cpu;
    const TCoups cp = coupsPossibles(jeu, f, camp);
    if (cp.nb_coups == 0) return evaluation(jeu, cpu);
    std::int32_t meilleur = est_max ? kDepartMax : kDepartMin;
    for (int i = 0; i < cp.nb_coups && alpha < beta; ++i) {
        const ResultatCoup r = jouer(f, camp, jeu, cp.coups[i], ligneDe(camp), true);
        const std::int32_t v = r.gagne == kEnCours
                                   ? alphabetaSimple(f, cpu, r.tableau, prof - 1,
                                                     *r.joueur_suivant == cpu, alpha, beta)
                               : r.gagne == codeDe(cpu) ? kGain
                               : r.gagne == kEgalite    ? kNul
                                                        : kPerte;
        meilleur = est_max ? std::max(meilleur, v) : std::min(meilleur, v);
        if (est_max)
            alpha = std::max(alpha, v);
        else
            beta = std::min(beta, v);
    }
    return meilleur;
}

void CoupMuet(benchmark::State& state) {
    const auto& positions = positionsDeJeu();
    std::int64_t coups = 0;
    for (auto _ : state) {
        for (const auto& s : positions)
            for (int c = 1; c <= 6; ++c)
                benchmark::DoNotOptimize(
                    jouer(s.fosses, s.trait, s.jeu, c, ligneDe(s.trait), true));
        coups += 6 * static_cast<std::int64_t>(positions.size());
    }
    state.SetItemsProcessed(coups);
    state.SetLabel("coups muets par seconde: items_per_second");
}
BENCHMARK(CoupMuet);

void CoupsPossibles(benchmark::State& state) {
    const auto& positions = positionsDeJeu();
    std::int64_t n = 0;
    for (auto _ : state) {
        for (const auto& s : positions)
            benchmark::DoNotOptimize(coupsPossibles(s.jeu, s.fosses, s.trait));
        n += static_cast<std::int64_t>(positions.size());
    }
    state.SetItemsProcessed(n);
}
BENCHMARK(CoupsPossibles);

double millisecondes(Horloge::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// jouerCPU on each position of the fixed set; reports the median and the slowest, each the best
// of the repetitions, and the nodes per second.
void JouerCPU(benchmark::State& state) {
    const auto& positions = positionsCPU();
    const int prof = static_cast<int>(state.range(0));
    std::vector<double> meilleurs(positions.size(), 1e300);
    valeursCandidats(fossesInitiales(), true, positionInitiale(), 1); // the table, allocated once
    std::mt19937 rng;
    double total = 0;
    std::uint64_t noeuds = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const auto& s = positions[i];
            Partie p;
            p.TableauJeu = s.jeu;
            p.TableauFosses = s.fosses;
            p.joueur = p.joueurCPU = s.trait;
            p.profondeur = prof;
            p.difficulte = 100;
            remettreNoeuds();
            const auto t0 = Horloge::now();
            benchmark::DoNotOptimize(jouerCPU(p, rng));
            const double ms = millisecondes(Horloge::now() - t0);
            noeuds += noeudsVisites();
            total += ms;
            meilleurs[i] = std::min(meilleurs[i], ms);
        }
    }
    std::vector<double> tri = meilleurs;
    std::sort(tri.begin(), tri.end());
    state.counters["mediane_ms"] = tri[tri.size() / 2];
    state.counters["max_ms"] = tri.back();
    state.counters["ouverture_ms"] = std::max(meilleurs[0], meilleurs[1]);
    state.counters["noeuds_par_s"] = static_cast<double>(noeuds) / (total / 1000.0);
    state.counters["positions"] = static_cast<double>(positions.size());
}
BENCHMARK(JouerCPU)->DenseRange(1, 10)->Iterations(3)->Unit(benchmark::kMillisecond);

// Plain alpha-beta, each candidate with the full window, on the same set at depth 10.
void AlphaBetaSimple(benchmark::State& state) {
    const auto& positions = positionsCPU();
    const int prof = static_cast<int>(state.range(0));
    std::vector<double> temps;
    for (auto _ : state) {
        for (const auto& s : positions) {
            const auto t0 = Horloge::now();
            const TCoups cp = coupsPossibles(s.jeu, s.fosses, s.trait);
            for (int i = 0; i < cp.nb_coups; ++i) {
                const ResultatCoup r =
                    jouer(s.fosses, s.trait, s.jeu, cp.coups[i], ligneDe(s.trait), true);
                if (r.gagne == kEnCours)
                    benchmark::DoNotOptimize(alphabetaSimple(s.fosses, s.trait, r.tableau, prof,
                                                             *r.joueur_suivant == s.trait,
                                                             kDepartMax, kDepartMin));
            }
            temps.push_back(millisecondes(Horloge::now() - t0));
        }
    }
    std::sort(temps.begin(), temps.end());
    state.counters["mediane_ms"] = temps[temps.size() / 2];
    state.counters["max_ms"] = temps.back();
}
BENCHMARK(AlphaBetaSimple)->Arg(10)->Iterations(1)->Unit(benchmark::kMillisecond);

// The literal search (trial-move listing, no pruning) beside the engine at depths 4 and 8, on the
// two openings and early positions where the trees are largest; any difference is an error.
void LitteralContreMoteur(benchmark::State& state) {
    const auto& positions = positionsCPU();
    const int prof = static_cast<int>(state.range(0));
    double litteral = 0, moteur = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < 6; ++i) {
            const auto& s = positions[i];
            auto t0 = Horloge::now();
            const ValeursCandidats a = valeursLitterales(s.fosses, s.trait, s.jeu, prof);
            litteral += millisecondes(Horloge::now() - t0);
            t0 = Horloge::now();
            const ValeursCandidats b = valeursCandidats(s.fosses, s.trait, s.jeu, prof);
            moteur += millisecondes(Horloge::now() - t0);
            for (int k = 0; k < a.coups.nb_coups; ++k)
                if (a.valeurs[k] != b.valeurs[k]) state.SkipWithError("values differ");
        }
    }
    state.counters["litteral_ms"] = litteral / 6 / static_cast<double>(state.iterations());
    state.counters["moteur_ms"] = moteur / 6 / static_cast<double>(state.iterations());
    state.counters["rapport"] = litteral / moteur;
}
BENCHMARK(LitteralContreMoteur)->Arg(4)->Arg(8)->Iterations(1)->Unit(benchmark::kMillisecond);

// The reporter chosen by the command line, counting the benchmarks that stopped with an error.
class RapporteurErreurs final : public benchmark::BenchmarkReporter {
public:
    int erreurs = 0;

    bool ReportContext(const Context& contexte) override {
        return affichage_->ReportContext(contexte);
    }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) erreurs += r.error_occurred ? 1 : 0;
        affichage_->ReportRuns(runs);
    }
    void Finalize() override { affichage_->Finalize(); }

private:
    benchmark::BenchmarkReporter* affichage_ = benchmark::CreateDefaultDisplayReporter();
};

} // namespace
} // namespace nolvara

// As BENCHMARK_MAIN, but a benchmark that skips with an error fails the run.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    nolvara::RapporteurErreurs rapporteur;
    benchmark::RunSpecifiedBenchmarks(&rapporteur);
    benchmark::Shutdown();
    if (rapporteur.erreurs > 0) {
        std::fprintf(stderr, "nolvara-bench : %d mesure(s) en erreur\n", rapporteur.erreurs);
        return 1;
    }
    return 0;
}
