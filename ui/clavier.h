// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The board window's keys: F1, Ctrl+Z, Ctrl+Shift+Z or Ctrl+Y and H wherever the focus is in the
// window; the top row's keys 1 to 6 and the keypad's, the arrows, Return and Space once the
// focused control has not taken them. Escape closes nothing.
#pragma once

#include <functional>

class QKeyEvent;
class QWidget;

namespace nolvara {

// What the keys do.
struct Gestes {
    std::function<void(int colonne)> jouerColonne;
    std::function<void(int pas)> deplacerSelection;
    std::function<void()> jouerSelection;
    std::function<void()> sauter;
    std::function<void()> aide;
    std::function<void()> annuler;
    std::function<void()> retablir;
    std::function<void()> conseiller;
};

// The window's shortcuts, for g's gestures.
void installerRaccourcis(QWidget& fenetre, const Gestes& g);
// A key that reached the window: handled as the board's, or false when it is none of them.
bool toucheDuPlateau(QKeyEvent& e, QWidget* focalise, const Gestes& g);

} // namespace nolvara
