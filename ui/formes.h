// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The board's shapes, at their places (ui/geometrie.h) and in their colours (ui/couleurs.h), each
// outlined in maroon two pixels wide: the body, a store, a pit. The board window paints them, and
// so does the rules document's drawing of the board, which needs nothing else of the windows.
#pragma once

#include <QColor>

class QPainter;

namespace nolvara {

// The maroon body: the band and the two discs at its ends.
void peindreCorps(QPainter& p);
// A yellow store, Sud's (on the right) or Nord's.
void peindreReserve(QPainter& p, bool sud);
// The pit at (ligne, colonne), filled with fond.
void peindreTrou(QPainter& p, int ligne, int colonne, const QColor& fond);

} // namespace nolvara
