// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Play over the network, on loopback: how long a move takes from the moment one side commits it
// to the moment the other side's connection signals it, played into its session (the median and
// the 90th percentile over the moves); and what two connected programs cost while nobody plays
// (the CPU time of the whole process over a few seconds, where only the keep-alive may run).
//   nolvara-bench-reseau
#include "reseau/hote.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <memory>
#include <random>
#include <stdexcept>
#include <vector>

namespace nolvara::reseau {
namespace {

// Runs the event loop until pret() holds, looked at every millisecond (the pair's setting up
// only: a move's way is timed from its own signal), or fails past the limit.
void attendre(const std::function<bool()>& pret, int limite) {
    QEventLoop boucle;
    QTimer::singleShot(limite, &boucle, &QEventLoop::quit);
    QTimer verif;
    QObject::connect(&verif, &QTimer::timeout, &boucle, [&] {
        if (pret()) boucle.quit();
    });
    verif.start(1);
    if (!pret()) boucle.exec();
    if (!pret()) throw std::runtime_error("délai dépassé");
}

// A host and its friend in this process, connected and in play.
struct Paire {
    Paire() {
        Partie r;
        r.nbJoueurs = 2;
        hote = Session(r, SorteJoueur::Personne, SorteJoueur::Distant);
        QObject::connect(&serveur, &Hote::arrivee, [this](Connexion* c) {
            versHote = c;
            QObject::connect(c, &Connexion::coupDistant,
                             [this](int colonne) { recu(hote, colonne); });
        });
        if (!serveur.attendre(nouvelIdentifiant(), true, 0, QHostAddress::LocalHost))
            throw std::runtime_error("écoute impossible");
        versInvite = Connexion::rejoindre("127.0.0.1", serveur.port(), Dialogue::invite(), invite);
        QObject::connect(versInvite, &Connexion::ouverture, [this](const Partie& reglages) {
            invite = Session(reglages, SorteJoueur::Distant, SorteJoueur::Personne);
            versInvite->attacher();
        });
        QObject::connect(versInvite, &Connexion::coupDistant,
                         [this](int colonne) { recu(invite, colonne); });
        attendre(
            [this] {
                return versHote && versHote->dialogue().enJeu() && versInvite->dialogue().enJeu();
            },
            5'000);
    }
    ~Paire() {
        versInvite->partir();
        delete versInvite;
    }

    // A move has come: played into the side's match, and the loop that waits for it ends at once.
    void recu(Session& s, int colonne) {
        s.jouer(trouDe(s.partie().joueur, colonne));
        ++recus;
        if (boucle) boucle->quit();
    }

    // Each side's match, where its connection reads it.
    Session hote{Partie{}}, invite{Partie{}};
    Hote serveur{hote};
    QEventLoop* boucle = nullptr;
    Connexion* versHote = nullptr;
    Connexion* versInvite = nullptr;
    int recus = 0;
};

// A move committed on the side to move, until the other side's connection has played it. Each
// pair plays at most a hundred moves, fifty a side, within the flood limit of the lines that
// may come at once: then, or at the match's end, a new pair.
void AllerSimple(benchmark::State& etat) {
    std::mt19937 rng(1);
    std::unique_ptr<Paire> p;
    int coups = 0;
    std::vector<double> durees;
    for (auto _ : etat) {
        if (!p || coups >= 100 || p->hote.attente() == Session::Attente::Fin) {
            p.reset();
            p = std::make_unique<Paire>();
            coups = 0;
        }
        const bool sud = p->hote.attente() == Session::Attente::Personne;
        Session& s = sud ? p->hote : p->invite;
        Connexion* c = sud ? p->versHote : p->versInvite;
        const Partie& partie = s.partie();
        const TCoups cp = coupsPossibles(partie.TableauJeu, partie.TableauFosses, partie.joueur);
        const std::uint8_t colonne = cp.coups[rng() % static_cast<unsigned>(cp.nb_coups)];
        const int attendus = p->recus + 1;

        const auto debut = std::chrono::steady_clock::now();
        s.jouer(trouDe(partie.joueur, colonne));
        c->coupJoue();
        QEventLoop boucle;
        p->boucle = &boucle;
        QTimer::singleShot(5'000, &boucle, &QEventLoop::quit);
        if (p->recus < attendus) boucle.exec();
        p->boucle = nullptr;
        if (p->recus < attendus) {
            etat.SkipWithError("coup jamais reçu");
            break;
        }
        const std::chrono::duration<double> d = std::chrono::steady_clock::now() - debut;
        etat.SetIterationTime(d.count());
        durees.push_back(d.count());
        ++coups;
    }
    std::sort(durees.begin(), durees.end());
    etat.counters["mediane_us"] = durees[durees.size() / 2] * 1e6;
    etat.counters["p90_us"] = durees[durees.size() * 9 / 10] * 1e6;
    etat.counters["max_us"] = durees.back() * 1e6;
}
BENCHMARK(AllerSimple)->UseManualTime()->Iterations(400)->Unit(benchmark::kMicrosecond);

double tempsProcesseur() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Two connected sides, nobody playing, for duree seconds of the event loop: the process's CPU
// time, per second.
void AuRepos(benchmark::State& etat) {
    const auto duree = static_cast<int>(etat.range(0));
    Paire p;
    double cpu = 0;
    for (auto _ : etat) {
        const double debut = tempsProcesseur();
        QEventLoop boucle;
        QTimer::singleShot(duree * 1000, &boucle, &QEventLoop::quit);
        boucle.exec();
        cpu = tempsProcesseur() - debut;
    }
    etat.counters["cpu_ms_par_s"] = cpu * 1e3 / duree;
    etat.counters["connectes"] =
        !p.versHote->dialogue().fini() && !p.versInvite->dialogue().fini() ? 1 : 0;
}
BENCHMARK(AuRepos)->Arg(12)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace nolvara::reseau

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
