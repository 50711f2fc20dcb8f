// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The board window's controls, made and laid out where they go (logical pixels of the window at
// 1:1), in the focus order they take: "Aide", then the buttons added beside it, the board last.
#pragma once

#include "ui/vue.h"

class QLabel;
class QPushButton;
class QWidget;

namespace nolvara {

class Disposition;
class TPaintBox;

struct ControlesPlateau {
    QPushButton* aide;
    QPushButton* annuler;
    QPushButton* retablir;
    QPushButton* conseil;
    QPushButton* abandonner;
    QPushButton* revoir; // in the margin below "Abandonner"
    TPaintBox* plateau;
    QLabel* statut;    // the status line
    QLabel* ligneInfo; // under the board: the advice, or what the match waits for
    QLabel* ligneCamp; // above the board, over the network: the side played, with whom
};

// Return plays the ringed pit unless a button holds the focus, and a click on a button leaves the
// focus where it was, so that the keys go on reaching the board.
ControlesPlateau creerControles(QWidget& fenetre, Disposition& d);
// The buttons' texts, in the language of the moment.
void traduire(const ControlesPlateau& c);
// Enables the buttons that may act.
void activer(const ControlesPlateau& c, const BoutonsPlateau& b);

} // namespace nolvara
