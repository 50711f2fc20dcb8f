// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A move's loss, in seeds, and the mark it earns. A search's value is a seed difference, or
// kGain/kPerte for a round seen won or lost within the horizon; for the loss, a round won counts
// as kEcartManche seeds ahead and one lost as kEcartManche behind, so that missing a won round is
// a blunder and no loss runs into the thousands.
#pragma once

#include "cpu/minimax.h"

#include <algorithm>
#include <cstdint>

namespace nolvara {

inline constexpr std::int32_t kEcartManche = kGrainesTotal; // 48

// A value counted in seeds: kGain and kPerte become ±kEcartManche, the rest stays (it lies
// within them).
constexpr std::int32_t enGraines(std::int32_t valeur) {
    return std::clamp(valeur, -kEcartManche, kEcartManche);
}

// The best value less the value of the move played, both in seeds: 0 to 2 × kEcartManche.
constexpr std::int32_t perteDe(std::int32_t meilleure, std::int32_t valeur) {
    return enGraines(meilleure) - enGraines(valeur);
}

// The losses that earn a mark, at or above each threshold.
inline constexpr std::int32_t kSeuilImprecision = 4;
inline constexpr std::int32_t kSeuilErreur = 8;
inline constexpr std::int32_t kSeuilGaffe = 16;

enum class Marque : std::uint8_t {
    Aucune,
    Imprecision, // "?!"
    Erreur,      // "?"
    Gaffe,       // "??"
};

constexpr Marque marqueDe(std::int32_t perte) {
    if (perte >= kSeuilGaffe) return Marque::Gaffe;
    if (perte >= kSeuilErreur) return Marque::Erreur;
    if (perte >= kSeuilImprecision) return Marque::Imprecision;
    return Marque::Aucune;
}

// The sign written after a marked move: "?!", "?", "??"; "" for none.
constexpr const char* symbole(Marque m) {
    switch (m) {
    case Marque::Imprecision:
        return "?!";
    case Marque::Erreur:
        return "?";
    case Marque::Gaffe:
        return "??";
    case Marque::Aucune:
        break;
    }
    return "";
}

} // namespace nolvara
