// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The keys that play a column: the six keys of the top row, above Q/A to Y/Z, by their place on
// the keyboard whatever the layout prints on them (French AZERTY gives "& é \" ' ( -" there
// without Shift), and the keypad's digits.
#pragma once

#include <Qt>

class QKeyEvent;

namespace nolvara {

// Whether the platform's native scan codes are XKB keycodes (X11 and Wayland), where the top
// row's keys 1 to 6 are 10 to 15 on every layout.
bool scanCodesXkb();

// The column 1 to 6 that a key plays, 0 for none: by its scan code where the scan codes are XKB
// keycodes, else by the digit it gives (the keypad's, a digit reached with Shift, or any digit
// on a platform without scan codes).
int colonneDeLaTouche(int touche, quint32 scanCode, bool codesXkb);
int colonneDeLaTouche(const QKeyEvent& e);

} // namespace nolvara
