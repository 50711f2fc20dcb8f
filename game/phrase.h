// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A text of a match with the numbers that fill it in. The windows give it in the player's
// language; francais() gives the French, the game's own, for what runs without Qt.
#pragma once

#include "game/textes.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace nolvara {

struct Phrase {
    // arguments fill %1, %2, %3 in order; n fills %n, or is -1 where the text has none.
    constexpr Phrase(Texte t, std::initializer_list<std::int32_t> arguments_ = {},
                     std::int32_t n_ = -1)
        : texte(t), n(n_) {
        for (const std::int32_t a : arguments_) arguments.at(nbArguments++) = a;
    }

    Texte texte;
    std::array<std::int32_t, 3> arguments{};
    std::size_t nbArguments = 0;
    std::int32_t n;

    friend bool operator==(const Phrase&, const Phrase&) = default;
};

// "Joueur 1 a gagné la manche : 28 contre : 20". A noun marked "(s)" agrees with n as French
// has it: singular for 0 and 1 ("1 manche à 0"), plural above ("3 manches à 1").
std::string francais(const Phrase& p);

} // namespace nolvara
