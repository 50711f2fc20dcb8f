// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Speed of what is kept between runs, on a match of 200 rounds between two computers (some 2 500
// moves): saving it (its text made and written whole through QSaveFile into a temporary folder,
// as the board window would at each move; the goal is 2 ms at most) and reading it back (the
// file read, its fields checked, every move played again through the turn engine). Its record,
// conceded, with a review's values, written (and read back, as the writer checks) and read; and
// the list of 200 kept matches, each file read and its moves played again.
//   nolvara-bench --benchmark_filter='Sauvegarde|Enregistrement|PartiesGardees'
#include "essais/enregistrements.h"
#include "memoire/archives.h"
#include "memoire/depot.h"
#include "memoire/fichiers.h"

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

// The long match conceded, with the values of every legal column before each move at depth 1.
const EnregistrementPartie& enregistrementAnalyse() {
    static const EnregistrementPartie e = [] {
        const test::Enregistrement& l = partieDe200Manches();
        Session s = *Session::reprendre(l.reglages, l.coups);
        s.abandonner(false);
        EnregistrementPartie r = enregistrementDe(s, {}, 1'766'009'586);
        ValeursGardees v{1, {}};
        for (std::size_t i = 0; i < r.coups.size(); ++i) {
            const Partie& p = s.partieApres(i);
            const ValeursCandidats c = valeursCandidats(p.TableauFosses, p.joueur, p.TableauJeu, 1);
            v.valeurs.emplace_back(c.valeurs, c.valeurs + c.coups.nb_coups);
        }
        r.analyse = std::move(v);
        return r;
    }();
    return e;
}

void EnregistrementEcrire(benchmark::State& etat) {
    const EnregistrementPartie& e = enregistrementAnalyse();
    std::size_t octets = 0;
    for (auto _ : etat) {
        const Resultat<std::string> t = ecrireEnregistrement(e);
        if (!t) {
            etat.SkipWithError(texteFrancais(t.erreur()).c_str());
            break;
        }
        octets = t.valeur().size();
    }
    decrire(etat, octets);
}
BENCHMARK(EnregistrementEcrire)->Unit(benchmark::kMicrosecond);

void EnregistrementLire(benchmark::State& etat) {
    const EnregistrementPartie& e = enregistrementAnalyse();
    const std::string t = ecrireEnregistrement(e).valeur();
    for (auto _ : etat) {
        const Resultat<EnregistrementPartie> lu = lireEnregistrement(t);
        if (!lu || !lu.valeur().analyse) {
            etat.SkipWithError("enregistrement relu différent");
            break;
        }
    }
    decrire(etat, t.size());
}
BENCHMARK(EnregistrementLire)->Unit(benchmark::kMicrosecond);

// 200 matches between two persons pressing legal pits at random, each to its end, kept in a
// folder: the list that a window shows of them.
void PartiesGardeesLister(benchmark::State& etat) {
    const QTemporaryDir dossier;
    const Depot d(dossier.path(), dossier.path() + "/nolvara.conf");
    std::mt19937 rng(200);
    Partie reglages;
    reglages.profondeur = 1;
    std::size_t coups = 0, octets = 0;
    for (int i = 0; i < static_cast<int>(kPartiesGardeesMax); ++i) {
        const test::Enregistrement e = test::partieAuHasard(reglages, rng, kCoupsMax);
        const Session s = *Session::reprendre(e.reglages, e.coups);
        const std::string t =
            ecrireEnregistrement(enregistrementDe(s, {}, 1'700'000'000 + i)).valeur();
        coups += e.coups.size();
        octets += t.size();
        if (ecrireAtomique(d.dossierParties() + "/" + Archives::nomDe(1'700'000'000 + i, t), t))
            etat.SkipWithError("écriture impossible");
    }
    Ecritures ecritures;
    Archives archives(d, ecritures);
    archives.activer(true);
    for (auto _ : etat)
        if (archives.lister().size() != kPartiesGardeesMax) {
            etat.SkipWithError("liste incomplète");
            break;
        }
    etat.counters["coups_par_partie"] = static_cast<double>(coups) / kPartiesGardeesMax;
    etat.counters["octets_par_partie"] = static_cast<double>(octets) / kPartiesGardeesMax;
}
BENCHMARK(PartiesGardeesLister)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace nolvara
