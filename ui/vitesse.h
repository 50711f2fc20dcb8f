// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// How fast the board window shows a move: the pause after each seed, or no seed-by-seed picture.
#pragma once

#include "memoire/depot.h"

#include <QString>

namespace nolvara {

inline constexpr int kPauseMs = 500; // after each seed of a shown move, at "Lente"

enum class Vitesse { Lente, Normale, Rapide, Instantanee };
inline constexpr Vitesse kVitesses[] = {Vitesse::Lente, Vitesse::Normale, Vitesse::Rapide,
                                        Vitesse::Instantanee};
static_assert(std::size(kVitesses) == kNbVitesses, "the speeds kept are the speeds offered");

// "Lente", "Normale", "Rapide", "Instantanée".
QString nomVitesse(Vitesse v);

// The pause after a seed at this speed, in milliseconds; 0 at "Instantanée", where the seeds are
// not shown one by one.
constexpr int dureePause(Vitesse v) {
    switch (v) {
    case Vitesse::Lente:
        return kPauseMs;
    case Vitesse::Normale:
        return 250;
    case Vitesse::Rapide:
        return 80;
    case Vitesse::Instantanee:
        break;
    }
    return 0;
}

} // namespace nolvara
