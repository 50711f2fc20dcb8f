// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing of the board: the pits, their seeds and owners, the stores, the names and the
// turn, in PaintBox1's logical pixels. It reads what it is given and writes nothing.
#pragma once

#include "game/partie.h"

#include <QFont>

class QPainter;

namespace nolvara {

// The rings around pits, outside their circles (row 0: none): the last move's start, the
// keyboard's selection, the computer's advice.
struct Anneaux {
    Trou dernierCoup;
    Trou selection;
    Trou conseil;
};

// Draws the board of m. police is the window's font, which the texts start from; patientez
// while a move is being carried out ("Patientez ..." in place of the turn).
void dessinerPlateau(QPainter& p, const QFont& police, const Partie& m, bool patientez,
                     const Anneaux& anneaux);

} // namespace nolvara
