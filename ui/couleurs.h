// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The board's colours, as RGB: the board window paints with them, and so does the drawing of the
// board in the rules document.
#pragma once

#include "game/plateau.h"

#include <QColor>

#include <cstdint>

namespace nolvara::couleurs {

inline constexpr QColor kMarron(128, 0, 0);    // the body, and every shape's outline
inline constexpr QColor kJaune(255, 255, 0);   // the stores, Sud's pits, Joueur 1's turn
inline constexpr QColor kRouge(255, 0, 0);     // Nord's pits, Joueur 2's turn
inline constexpr QColor kCyan(0, 255, 255);    // the pit of the computer's last move
inline constexpr QColor kBlanc(255, 255, 255); // the pits nobody owns
// The board's texts stay black whatever the desktop's palette: they sit on light fills.
inline constexpr QColor kTexte(0, 0, 0);

// The rings around a pit, outside its circle so that its fill never changes: the last move's
// start (thin), the keyboard's selection, the computer's advice (dashed).
inline constexpr QColor kAnneauDernier(255, 255, 255);
inline constexpr QColor kAnneauSelection(30, 144, 255);
inline constexpr QColor kAnneauConseil(50, 205, 50);

// A pit's fill by its owner (kNord, kSud or kPersonne).
constexpr QColor couleurProprietaire(std::uint8_t proprietaire) {
    return proprietaire == kNord ? kRouge : proprietaire == kSud ? kJaune : kBlanc;
}

} // namespace nolvara::couleurs
