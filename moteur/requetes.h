// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The requests of nolvara-moteur: one JSON line in, one JSON line out.
//
// Requests (field "op"): jouer, coups, finPartie, valeurs, match, analyse, each served by its
// handler (operations.h) after its fields are checked (champs.h). aide() describes each of them
// with its answer. A line that cannot be served (not JSON, a field missing, of the wrong type or
// out of its range) gets {"erreur":"..."} naming the field, and nothing of it is applied: every
// field is checked before the rules run, and every request plays on a match value of its own.
//
// Input bounds, chosen so that no sum can overflow and no request can run away:
// - a pit holds 0 to 48 seeds and the board at most 48 in all (a round never holds more);
// - a captured-seed count is 0 to 56 (48 seeds plus the 8 of the few-seeds end);
// - manche and the rounds won are 0 to 1 000 000;
// - valeurs searches to a depth of 0 to 20, match to 0 to 10 for each side (the settings window
//   offers up to 10), analyse to 1 to 10; difficulties are 0 to 100; graine is 0 to 4 294 967 295;
//   a match is played to 1 to 99 rounds won when manches_pour_gagner is given (the longest the
//   rules allow);
// - a line holds at most 4 MiB; its JSON nests at most 16 levels deep and holds at most 10 000
//   values (numbers, strings, arrays...; a request needs about 40).
#pragma once

#include "cpu/minimax.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace nolvara::moteur {

inline constexpr std::size_t kLigneMax = std::size_t{4} << 20; // bytes of one request line
inline constexpr int kImbricationMax = 16;
inline constexpr std::size_t kValeursMax = 10'000;
inline constexpr int kGrainesTrouMax = kGrainesTotal;    // seeds in one pit
inline constexpr int kGrainesPlateauMax = kGrainesTotal; // seeds on the whole board
inline constexpr int kScoreMax = kGrainesTotal + 8;      // captured seeds of one side
inline constexpr int kCompteurMax = 1'000'000;           // manche, rounds won
inline constexpr int kDifficulteMax = 100;

// The inclusive range of an integer field.
struct Intervalle {
    std::int64_t min, max;
};

// The ranges the fields are checked against; the help text quotes the same ones.
inline constexpr Intervalle kGrainesTrou{0, kGrainesTrouMax};
inline constexpr Intervalle kScore{0, kScoreMax};
inline constexpr Intervalle kCompteur{0, kCompteurMax};
inline constexpr Intervalle kGagne{kEnCours, kEgalite};
inline constexpr Intervalle kDifficulte{0, kDifficulteMax};
inline constexpr Intervalle kGraine{0, std::numeric_limits<std::uint32_t>::max()};
// Rounds won to end a match: up to the longest the rules allow (match.cpp checks it).
inline constexpr Intervalle kManchesPourGagner{1, 99};
inline constexpr Intervalle profondeurs(int max) {
    return {0, max};
}

// How far the costly requests may go. The tool uses the defaults; a fuzzing harness narrows
// the depths to keep every input quick.
struct Limites {
    int profondeurValeurs = kProfondeurMax; // deepest search of valeurs
    int profondeurMatch = 10;               // deepest search of each side in match
    int profondeurAnalyse = 10;             // deepest analysis (the review offers 1 to 10)
    int manchesMax = 200;                   // a match still running after this many rounds stops
    int coupsParMancheMax = 2000;           // a round still running after this many moves stops
};

struct Reponse {
    std::string ligne; // one line of JSON, without the newline
    bool ok = false;   // false when ligne is {"erreur":...}
};

// Serves one request line (without its newline). Never throws.
Reponse traiter(std::string_view ligne, const Limites& limites = {});

// The answer to a line longer than kLigneMax, which the reader does not keep.
Reponse ligneTropLongue();

// The text of nolvara-moteur --help, quoting the bounds that limites and the fields are checked
// against.
std::string aide(const Limites& limites = {});

} // namespace nolvara::moteur
