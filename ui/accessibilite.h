// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The board as assistive technologies see it, through Qt's accessibility: the drawn board
// (PaintBox1) holds one child for each pit, each store, the turn drawn on it and a live status
// that says the computer's moves, all read from the board's view. A pit that the side to move may
// play has a press action that plays it as a click would. The board window says when a move is
// over; the names that changed are then sent as events, and the keyboard's ring carries the
// focus to its pit.
#pragma once

#include <QString>

namespace nolvara {

class TPaintBox;

// The children of the board, in their order.
inline constexpr int kEnfantsTrous = 12;      // row 1 columns 1 to 6, then row 2
inline constexpr int kEnfantReserveSud = 12;  // Joueur 1's store, on the right
inline constexpr int kEnfantReserveNord = 13; // Joueur 2's store, on the left
inline constexpr int kEnfantTrait = 14;       // "A J1 de jouer", "Patientez ..."
inline constexpr int kEnfantAnnonce = 15;     // the live status
inline constexpr int kEnfantsPlateau = 16;

// Lets Qt build the board's interfaces; once per program, any number of calls.
void installerAccessibilite();

// Sends what changed on the board since the last call: a name change for each child whose name
// changed, and the focus to the ringed pit when the ring moved.
void signalerPlateau(TPaintBox& plateau);

// The live status says what the board's view announces now.
void annoncer(TPaintBox& plateau);

} // namespace nolvara
