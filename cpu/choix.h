// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer's choice of move under the difficulty setting.
#pragma once

#include "cpu/minimax.h"
#include "game/partie.h"

#include <random>

namespace nolvara {

// A generator seeded from the high-resolution clock: the computer's choices differ from run to
// run. Whoever owns the match owns its generator; only the computer's choice draws from it.
std::mt19937 generateurDeLHorloge();

// How many of the draws 0..99 pick the best list at this difficulty (0 to 100): a draw r picks
// it exactly when r < seuilDifficulte(difficulte). Integers only, the same on every platform.
std::int32_t seuilDifficulte(std::int32_t difficulte);

// Picks a column among the best or second-best values of v, drawing twice from rng.
// Gives 0 when v has no candidate.
std::uint8_t choisirCoup(const ValeursCandidats& v, std::int32_t difficulte, std::mt19937& rng);

// The computer's column for the side to move in p, at p's depth and difficulty. Gives 0,
// drawing nothing, when that side has no legal move. A search stopped by arret gives a column
// that means nothing.
std::uint8_t jouerCPU(const Partie& p, std::mt19937& rng, const Arret* arret = nullptr);

} // namespace nolvara
