// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Speed of what is kept between runs, on a match of 200 rounds between two computers (some 2 500
// moves): saving it (its text made and written whole through QSaveFile into a temporary folder,
// as the board window would at each move; the goal is 2 ms at most) and reading it back (the
// file read, its fields checked, every move played again through the turn engine).
//   nolvara-bench --benchmark_filter=Sauvegarde
#include "essais/enregistrements.h"
#include "memoire/depot.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>

namespace nolvara {
namespace {

constexpr std::int32_t kManches = 200;

const test::Enregistrement& partieDe200Manches() {
    static const test::Enregistrement e = test::partieLongue(kManches, 7);
    return e;
}

// The record's size beside the figures.
void decrire(benchmark::State& etat, std::size_t octets) {
    const test::Enregistrement& e = partieDe200Manches();
    etat.counters["manches"] = e.partie.manche - 1;
    etat.counters["coups"] = static_cast<double>(e.coups.size());
    etat.counters["octets"] = static_cast<double>(octets);
}

// The whole save: the text, then the file replaced.
void SauvegardeEcrire(benchmark::State& etat) {
    const test::Enregistrement& e = partieDe200Manches();
    const QTemporaryDir dossier;
    const Depot d(dossier.path(), dossier.path() + "/nolvara.conf");
    for (auto _ : etat)
        if (const std::optional<Erreur> erreur = d.ecrirePartie(e.reglages, e.coups, e.partie)) {
            etat.SkipWithError(texteFrancais(*erreur).c_str());
            break;
        }
    decrire(etat, static_cast<std::size_t>(QFileInfo(d.cheminPartie()).size()));
}
BENCHMARK(SauvegardeEcrire)->Unit(benchmark::kMicrosecond);

// Its parts: the text alone, and the file alone.
void SauvegardeTexte(benchmark::State& etat) {
    const test::Enregistrement& e = partieDe200Manches();
    std::size_t octets = 0;
    for (auto _ : etat) {
        const Resultat<std::string> t = ecrireSauvegarde(e.reglages, e.coups, e.partie);
        octets = t.valeur().size();
        benchmark::DoNotOptimize(t);
    }
    decrire(etat, octets);
}
BENCHMARK(SauvegardeTexte)->Unit(benchmark::kMicrosecond);

void SauvegardeFichier(benchmark::State& etat) {
    const test::Enregistrement& e = partieDe200Manches();
    const std::string t = ecrireSauvegarde(e.reglages, e.coups, e.partie).valeur();
    const QTemporaryDir dossier;
    const QString chemin = dossier.path() + "/partie.json";
    for (auto _ : etat)
        if (const std::optional<Erreur> erreur = ecrireAtomique(chemin, t)) {
            etat.SkipWithError(texteFrancais(*erreur).c_str());
            break;
        }
    decrire(etat, t.size());
}
BENCHMARK(SauvegardeFichier)->Unit(benchmark::kMicrosecond);

// The whole reading, and the moves played again alone.
void SauvegardeLire(benchmark::State& etat) {
    const test::Enregistrement& e = partieDe200Manches();
    const QTemporaryDir dossier;
    const Depot d(dossier.path(), dossier.path() + "/nolvara.conf");
    if (d.ecrirePartie(e.reglages, e.coups, e.partie)) etat.SkipWithError("écriture impossible");
    for (auto _ : etat) {
        const Lu<std::optional<PartieRestauree>> lu = d.lirePartie();
        if (!lu.valeur || !(lu.valeur->partie == e.partie)) {
            etat.SkipWithError("partie relue différente");
            break;
        }
    }
    decrire(etat, static_cast<std::size_t>(QFileInfo(d.cheminPartie()).size()));
}
BENCHMARK(SauvegardeLire)->Unit(benchmark::kMicrosecond);

void SauvegardeRejouer(benchmark::State& etat) {
    const test::Enregistrement& e = partieDe200Manches();
    for (auto _ : etat) {
        const Resultat<Partie> p = rejouer(e.reglages, e.coups);
        if (!p || !(p.valeur() == e.partie)) {
            etat.SkipWithError("partie rejouée différente");
            break;
        }
    }
    decrire(etat, 0);
}
BENCHMARK(SauvegardeRejouer)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace nolvara
