// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the board's parts lie on PaintBox1, in its logical pixels: the painting, the press test,
// the accessible board, the rules document's drawing and the tests all read them here.
#pragma once

#include "game/plateau.h"

#include <QPoint>
#include <QRect>

#include <cmath>
#include <cstdint>

namespace nolvara::geometrie {

// The body: a band between two discs, the left one around Nord's store, the right one around
// Sud's. The band runs from (220, 51) to (1000, 550), a pixel short of the discs' top.
inline constexpr QRect kBande(220, 51, 780, 499);
constexpr QRect boiteDisque(bool sud) {
    return sud ? QRect(750, 50, 500, 500) : QRect(0, 50, 500, 500);
}

inline constexpr int kPas = 140;        // between two pits' centres
inline constexpr int kRayonTrou = 50;   // of a pit's circle
inline constexpr int kRayonPresse = 40; // a press this near a centre, or nearer, is on the pit

// The box a pit's circle is drawn in: (140 j + 90, 140 i + 40) to (140 j + 190, 140 i + 140).
constexpr QRect boiteTrou(int ligne, int colonne) {
    return QRect(kPas * colonne + 90, kPas * ligne + 40, 2 * kRayonTrou, 2 * kRayonTrou);
}
// Its centre, the middle of that box.
constexpr QPoint centreTrou(int ligne, int colonne) {
    return {kPas * colonne + 140, kPas * ligne + 90};
}
// Where its seed count is written.
constexpr QPoint texteTrou(int ligne, int colonne) {
    return {kPas * colonne + 135, kPas * ligne + 70};
}

// The stores' circles, Nord's on the left and Sud's on the right, and where their counts are
// written; the names beside them; the turn, above the board.
constexpr QRect boiteReserve(bool sud) {
    return sud ? QRect(1050, 225, 125, 125) : QRect(75, 225, 125, 125);
}
constexpr QPoint texteReserve(bool sud) {
    return sud ? QPoint(1105, 270) : QPoint(130, 270);
}
constexpr QPoint nomJoueur(bool sud) {
    return sud ? QPoint(1065, 350) : QPoint(85, 350);
}
inline constexpr QPoint kTrait{500, 50};

// The pit under the point (X, Y): the first, row 1 first, whose centre lies at most 40 pixels
// away. Gives false, with colonne -1, when there is none.
inline bool trouSousPoint(int X, int Y, std::int32_t& ligne, std::int32_t& colonne) {
    colonne = -1;
    for (int i = 1; i <= kLignes; ++i) {
        for (int j = 1; j <= kColonnes; ++j) {
            const QPoint c = centreTrou(i, j);
            const float distance_ =
                std::hypot(static_cast<float>(X - c.x()), static_cast<float>(Y - c.y()));
            if (distance_ <= static_cast<float>(kRayonPresse)) {
                ligne = i;
                colonne = j;
                return true;
            }
        }
    }
    return false;
}

} // namespace nolvara::geometrie
