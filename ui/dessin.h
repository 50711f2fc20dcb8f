// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing of the board: the pits, their seeds and owners, the stores, the names and the
// turn, in PaintBox1's logical pixels. It reads what it is given and writes nothing.
#pragma once

#include "ui/vue.h"

#include <QFont>

class QPainter;

namespace nolvara {

// Draws the board as v shows it. police is the window's font, which the texts start from.
void dessinerPlateau(QPainter& p, const QFont& police, const VuePlateau& v);

} // namespace nolvara
