// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer's choice of move under the difficulty setting.
#pragma once

#include "cpu/minimax.h"

#include <random>

namespace nolvara {

// The program's one random source; only the computer's choice draws from it.
std::mt19937& generateur();
void semerGenerateur();                     // from the high-resolution clock
void semerGenerateur(std::uint32_t graine); // reproducible draws, for tests and tools

// How many of the draws 0..99 pick the best list at this difficulty (0 to 100): a draw r picks
// it exactly when r < seuilDifficulte(difficulte). Integers only, the same on every platform.
std::int32_t seuilDifficulte(std::int32_t difficulte);

// Picks a column among the best or second-best values of v, drawing twice from rng.
// Gives 0 when v has no candidate.
std::uint8_t choisirCoup(const ValeursCandidats& v, std::int32_t difficulte, std::mt19937& rng);

// The computer's column in TableauJeu under TableauFosses, joueurCPU, profondeur and difficulte.
// Gives 0, drawing nothing, when the computer has no legal move.
std::uint8_t jouerCPU();

} // namespace nolvara
