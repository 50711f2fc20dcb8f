// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer's advice to the side to move: its own search, at full strength.
#pragma once

#include "cpu/minimax.h"
#include "game/plateau.h"

#include <cstdint>

namespace nolvara {

struct Conseil {
    std::uint8_t colonne = 0; // 0 when the side has no move
    std::int32_t valeur = 0;  // the side's lead in captured seeds at the search's horizon, or
                              // kGain / kPerte when it sees the round won or lost
};

// The column the computer would play for camp in jeu under fosses at depth profondeur and a
// difficulty of 100 %, with its exact value. Among equally good columns, the lowest, so that a
// position always gets the same advice. A search stopped by arret gives advice that means
// nothing.
Conseil conseiller(const T_Fosses& fosses, bool camp, const T_TableauJeu& jeu, int profondeur,
                   const Arret* arret = nullptr);

} // namespace nolvara
