// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The analysis of a whole match: every move of its record valued by the computer's search, its
// loss against the best move, the marks, and a summary for each side. The positions are replayed
// first (quick), then valued on several threads at once, each search on one thread; a stop flag
// ends it early and a counter tells how far it has gone. The values are those of the search
// whatever the number of threads.
#pragma once

#include "analyse/perte.h"
#include "analyse/rejeu.h"
#include "cpu/minimax.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace nolvara {

inline constexpr int kProfondeurAnalyseMin = 1;
inline constexpr int kProfondeurAnalyseMax = 10; // as the settings window offers
inline constexpr int kProfondeurAnalyseDefaut = 10;

// One move valued: the values of every legal column for its side, from that side's point of view
// (valeursCandidats at the analysis's depth, every candidate exact), the value of the column
// played, the best, the loss and its mark.
struct CoupAnalyse {
    std::int32_t manche = 1;
    std::size_t numero = 0; // from 1 in the match
    bool camp = true;
    std::uint8_t colonne = 0;
    ValeursCandidats candidats;
    std::int32_t valeur = 0;    // of the column played
    std::int32_t meilleure = 0; // the greatest value
    std::int32_t perte = 0;     // perteDe(meilleure, valeur)
    Marque marque = Marque::Aucune;
};

// The moves of one side: how many, the marks, and the loss over them.
struct ResumeCamp {
    std::size_t coups = 0;
    std::size_t imprecisions = 0;
    std::size_t erreurs = 0;
    std::size_t gaffes = 0;
    std::int64_t perteTotale = 0;
    double perteMoyenne = 0; // perteTotale / coups; 0 without a move
};

struct Analyse {
    int profondeur = kProfondeurAnalyseDefaut;
    std::vector<CoupAnalyse> coups;
    ResumeCamp sud, nord;

    const ResumeCamp& resume(bool camp) const { return camp ? sud : nord; }
};

// The best value of the position a move was played from, as Sud sees it and counted in seeds
// (enGraines): the curve of the match's graph, one point a move.
constexpr std::int32_t valeurPourSud(const CoupAnalyse& c) {
    const std::int32_t v = enGraines(c.meilleure);
    return c.camp ? v : -v;
}
std::vector<std::int32_t> courbe(const Analyse& a);

struct OptionsAnalyse {
    int profondeur = kProfondeurAnalyseDefaut; // kProfondeurAnalyseMin to kProfondeurAnalyseMax
    unsigned fils = 0;                         // threads; 0: one per core
    const Arret* arret = nullptr;              // set from any thread: the analysis stops at once
    std::atomic<std::size_t>* faits = nullptr; // counts the moves valued, from any thread
};

// Why an analysis gave nothing: a depth out of bounds, a record that does not play again, or a
// stop. In each case nothing else comes back.
struct ResultatAnalyse {
    enum class Echec : std::uint8_t { Aucun, Profondeur, Rejeu, Arret };
    Echec echec = Echec::Aucun;
    std::optional<RefusRejoue> refus; // for Rejeu: the move at fault
    Analyse analyse;                  // empty unless echec is Aucun

    bool faite() const { return echec == Echec::Aucun; }
};

// Values the moves of a record already played again.
ResultatAnalyse analyser(std::span<const CoupRejoue> coups, const OptionsAnalyse& options);
// Plays the record again from the opening of reglages (rejouerPartie), then values its moves.
ResultatAnalyse analyser(const Partie& reglages, std::span<const CoupEnregistre> coups,
                         const OptionsAnalyse& options);

// One move valued, on the calling thread; what a stopped search gives means nothing.
CoupAnalyse analyserCoup(const CoupRejoue& c, int profondeur, const Arret* arret = nullptr);
// The same from the values of its candidates, as a search gave them or as a record kept them.
CoupAnalyse analyserCoup(const CoupRejoue& c, const ValeursCandidats& candidats);
// Each side's summary, from the moves of a.
void resumer(Analyse& a);

} // namespace nolvara
