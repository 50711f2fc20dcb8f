// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The moments of a match at which a person was to move, to take moves back and play them again.
#pragma once

#include "game/partie.h"

#include <vector>

namespace nolvara {

// Undo goes back to the moment before the last move a person made, the computer's replies to
// it included; redo goes forward again along the same line until a new move is made.
class Historique {
public:
    void vider() {
        passe_.clear();
        futur_.clear();
    }
    // A person is about to move from avant: the step back leads there, and what was undone is
    // gone.
    void noter(const Partie& avant) {
        passe_.push_back(avant);
        futur_.clear();
    }
    bool peutAnnuler() const { return !passe_.empty(); }
    bool peutRetablir() const { return !futur_.empty(); }
    // The match to restore, one step back from maintenant (which redo then leads back to).
    Partie annuler(const Partie& maintenant) { return changer(futur_, passe_, maintenant); }
    Partie retablir(const Partie& maintenant) { return changer(passe_, futur_, maintenant); }

private:
    static Partie changer(std::vector<Partie>& garder, std::vector<Partie>& prendre,
                          const Partie& maintenant) {
        garder.push_back(maintenant);
        const Partie p = prendre.back();
        prendre.pop_back();
        return p;
    }

    std::vector<Partie> passe_, futur_;
};

} // namespace nolvara
