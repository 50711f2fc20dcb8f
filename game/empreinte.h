// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A digest of where a match stands, for two programs to check that they play the same match
// without sending it whole.
#pragma once

#include "game/partie.h"

#include <cstdint>

namespace nolvara {

// FNV-1a, 64 bits (offset basis 0xcbf29ce484222325, prime 0x100000001b3), over the fields that a
// save keeps as its check, each as a little-endian integer, in this order:
//   the 12 pits, row 1 then row 2, each from column 1 to 6 (4 bytes each, signed);
//   the seeds captured this round by Nord, then by Sud (4 bytes each, signed);
//   the 12 owner codes in the pits' order (1 byte each: 0 nobody, 1 Sud, 2 Nord);
//   the side to move (1 byte: 1 Sud, 0 Nord);
//   the round, the rounds won by Nord, then by Sud (4 bytes each, signed).
// 81 bytes in all. The settings, the last move and how the match ended are left out.
std::uint64_t empreinte(const Partie& p);

} // namespace nolvara
