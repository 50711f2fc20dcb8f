// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analyse/analyse.h"

#include <algorithm>
#include <system_error>
#include <thread>

namespace nolvara {
namespace {

// The moves shared out between the threads: each takes the next one not yet taken, so that a
// thread held up by a long search leaves the rest to the others.
class Partage {
public:
    // Holds views only: coups, sortie and options must outlive every call to travailler. sortie
    // needs at least as many slots as coups, since the move at index i is written to slot i.
    Partage(std::span<const CoupRejoue> coups, std::span<CoupAnalyse> sortie,
            const OptionsAnalyse& options)
        : coups_(coups), sortie_(sortie), options_(options) {}

    void travailler() {
        for (;;) {
            // The flag is read before each move, and the search already running gets the same
            // flag. Slots not yet reached keep a default CoupAnalyse.
            if (options_.arret && options_.arret->load(std::memory_order_relaxed)) return;
            // Each index goes to exactly one thread, so each slot has a single writer. Relaxed
            // order is enough because analyser reads the slots only after joining every thread.
            const std::size_t i = suivant_.fetch_add(1, std::memory_order_relaxed);
            if (i >= coups_.size()) return;
            sortie_[i] = analyserCoup(coups_[i], options_.profondeur, options_.arret);
            // Counted after the slot is written, so faits never runs ahead of the moves actually
            // valued.
            if (options_.faits) options_.faits->fetch_add(1, std::memory_order_relaxed);
        }
    }

private:
    std::span<const CoupRejoue> coups_;
    std::span<CoupAnalyse> sortie_;
    const OptionsAnalyse& options_;
    std::atomic<std::size_t> suivant_{0};
};

// With fils 0 and hardware_concurrency 0 (unknown), demandes is 1. On 8 cores with 3 moves, 3
// threads run; with 0 moves, 1 runs, the caller. The result is never 0.
unsigned nombreDeFils(const OptionsAnalyse& options, std::size_t coups) {
    const unsigned demandes =
        options.fils > 0 ? options.fils : std::max(1u, std::thread::hardware_concurrency());
    return static_cast<unsigned>(std::min<std::size_t>(demandes, std::max<std::size_t>(coups, 1)));
}

// Adds the move's loss to the side's total and counts its mark; Aucune counts only as a move.
void compter(ResumeCamp& r, const CoupAnalyse& c) {
    ++r.coups;
    r.perteTotale += c.perte;
    switch (c.marque) {
    case Marque::Imprecision:
        ++r.imprecisions;
        break;
    case Marque::Erreur:
        ++r.erreurs;
        break;
    case Marque::Gaffe:
        ++r.gaffes;
        break;
    case Marque::Aucune:
        break;
    }
}

// The analysis stays default-built, so a failure carries no moves and no summaries.
ResultatAnalyse echec(ResultatAnalyse::Echec e, std::optional<RefusRejoue> refus = {}) {
    ResultatAnalyse r;
    r.echec = e;
    r.refus = refus;
    return r;
}

} // namespace

CoupAnalyse analyserCoup(const CoupRejoue& c, int profondeur, const Arret* arret) {
    return analyserCoup(c, valeursCandidats(c.fosses, c.camp, c.jeu, profondeur, true, arret));
}

CoupAnalyse analyserCoup(const CoupRejoue& c, const ValeursCandidats& candidats) {
    CoupAnalyse a;
    a.manche = c.manche;
    a.numero = c.numero;
    a.camp = c.camp;
    a.colonne = c.colonne;
    a.candidats = candidats;
    const ValeursCandidats& v = a.candidats;
    // No legal column: valeur, meilleure and perte stay 0 and the mark stays Aucune.
    if (v.coups.nb_coups == 0) return a;
    a.meilleure = *std::max_element(v.valeurs, v.valeurs + v.coups.nb_coups);
    a.valeur = a.meilleure;
    // If the played column is not among the candidates, valeur stays the best and the loss is 0.
    // With values {3, -5, 10} and the column worth -5 played, meilleure is 10 and perte is 15, an
    // Erreur (8 to 15).
    for (int i = 0; i < v.coups.nb_coups; ++i)
        if (v.coups.coups[i] == c.colonne) a.valeur = v.valeurs[i];
    a.perte = perteDe(a.meilleure, a.valeur);
    a.marque = marqueDe(a.perte);
    return a;
}

std::vector<std::int32_t> courbe(const Analyse& a) {
    std::vector<std::int32_t> v;
    v.reserve(a.coups.size());
    for (const CoupAnalyse& c : a.coups) v.push_back(valeurPourSud(c));
    return v;
}

ResultatAnalyse analyser(std::span<const CoupRejoue> coups, const OptionsAnalyse& options) {
    if (options.profondeur < kProfondeurAnalyseMin || options.profondeur > kProfondeurAnalyseMax)
        return echec(ResultatAnalyse::Echec::Profondeur);
    if (coups.size() > kCoupsRejeuMax)
        return echec(ResultatAnalyse::Echec::Rejeu,
                     RefusRejoue{RefusRejoue::Raison::TropDeCoups, 0, 0, Refus::Aucun});
    // Moves that do not come from rejouerPartie are checked as far as their own position goes.
    for (const CoupRejoue& c : coups) {
        // The first move the rules refuse from its own recorded position ends the analysis, with
        // its number and round.
        const Refus r = refusDuCoup(c.jeu, c.fosses, c.camp, c.colonne, ligneDe(c.camp));
        if (r != Refus::Aucun)
            return echec(ResultatAnalyse::Echec::Rejeu,
                         RefusRejoue{RefusRejoue::Raison::CoupRefuse, c.numero, c.manche, r});
    }

    ResultatAnalyse r;
    r.analyse.profondeur = options.profondeur;
    // Sized before any thread starts, so threads write by index and nothing reallocates under
    // them.
    r.analyse.coups.resize(coups.size());
    {
        Partage partage(coups, r.analyse.coups, options);
        // The calling thread takes its share; a thread the system will not start leaves its
        // share to the others.
        std::vector<std::jthread> fils;
        const unsigned n = nombreDeFils(options, coups.size());
        // n is at least 1, so n - 1 cannot wrap.
        fils.reserve(n - 1);
        try {
            for (unsigned i = 1; i < n; ++i)
                fils.emplace_back([&partage] { partage.travailler(); });
        } catch (const std::system_error&) {}
        partage.travailler();
    } // every thread joined here
    // A stop discards everything, even if every move was valued before the flag was seen.
    if (options.arret && options.arret->load()) return echec(ResultatAnalyse::Echec::Arret);
    resumer(r.analyse);
    return r;
}

void resumer(Analyse& a) {
    a.sud = a.nord = {};
    // camp true is Sud, false Nord.
    for (const CoupAnalyse& c : a.coups) compter(c.camp ? a.sud : a.nord, c);
    // The summaries were reset above, so a side without a move keeps perteMoyenne 0.
    for (ResumeCamp* s : {&a.sud, &a.nord})
        if (s->coups > 0)
            s->perteMoyenne = static_cast<double>(s->perteTotale) / static_cast<double>(s->coups);
}

ResultatAnalyse analyser(const Partie& reglages, std::span<const CoupEnregistre> coups,
                         const OptionsAnalyse& options) {
    if (options.profondeur < kProfondeurAnalyseMin || options.profondeur > kProfondeurAnalyseMax)
        return echec(ResultatAnalyse::Echec::Profondeur);
    // The depth is checked first, so a depth out of bounds costs no replay.
    const Rejeu rejeu = rejouerPartie(reglages, coups);
    if (rejeu.refus) return echec(ResultatAnalyse::Echec::Rejeu, rejeu.refus);
    return analyser(rejeu.coups, options);
}

} // namespace nolvara
