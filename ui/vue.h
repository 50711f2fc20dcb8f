// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the board shows, as one small value: the painting and the accessible board read it and
// nothing else; the board window writes it whenever it changes.
#pragma once

#include "game/partie.h"

#include <QString>

namespace nolvara {

struct VuePlateau {
    Partie partie;          // the match at rest, or a picture of a move being shown
    bool patientez = false; // a move is being carried out ("Patientez ...")
    bool jouable = false;   // a person here may press a pit of the side to move
    // The rings around pits (row 0: none): the last move's start, the keyboard's selection, the
    // computer's advice.
    Trou dernierCoup;
    Trou selection;
    Trou conseil;
    QString annonce; // what the live status says: the computer's last moves
};

// The board window's buttons that may act now; none while the window is closed.
struct BoutonsPlateau {
    bool annuler = false, retablir = false, conseil = false, abandonner = false, revoir = false;
};

} // namespace nolvara
