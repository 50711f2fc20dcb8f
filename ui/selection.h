// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard's selection ring over the row of the side to move: the first key shows it on a pit
// that may be played, then it goes round the row; it starts afresh for each mover.
#pragma once

#include "game/coup.h"
#include "game/partie.h"

namespace nolvara {

class Selection {
public:
    void effacer() { colonne_ = 0; }
    // One pit to the right (pas 1) or to the left (-1).
    void deplacer(const Partie& p, int pas) {
        if (colonne_ == 0) {
            const TCoups cp = coupsPossibles(p.TableauJeu, p.TableauFosses, p.joueur);
            colonne_ = cp.nb_coups ? cp.coups[pas > 0 ? 0 : cp.nb_coups - 1] : 1;
        } else {
            colonne_ = (colonne_ - 1 + pas + kColonnes) % kColonnes + 1;
        }
    }
    // The column ringed, 0 until a key moves the ring.
    int colonne() const { return colonne_; }
    // The ringed pit in the row of the side to move in p; row 0 for none.
    Trou trou(const Partie& p) const {
        if (colonne_ == 0) return {};
        return trouDe(p.joueur, colonne_);
    }

private:
    int colonne_ = 0;
};

} // namespace nolvara
