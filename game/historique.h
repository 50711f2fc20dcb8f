// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The moments of a match at which a person was to move, to take moves back and play them again.
#pragma once

#include <vector>

namespace nolvara {

// Undo goes back to the moment before the last move a person made, the computer's replies to
// it included; redo goes forward again along the same line until a new move is made. A moment
// is the match (a Partie), with whatever its owner keeps beside it.
template <class Instant> class Historique {
public:
    void vider() {
        passe_.clear();
        futur_.clear();
    }
    // A person is about to move from avant: the step back leads there, and what was undone is
    // gone.
    void noter(const Instant& avant) {
        passe_.push_back(avant);
        futur_.clear();
    }
    bool peutAnnuler() const { return !passe_.empty(); }
    bool peutRetablir() const { return !futur_.empty(); }
    // The moment to restore, one step back from maintenant (which redo then leads back to).
    Instant annuler(const Instant& maintenant) { return changer(futur_, passe_, maintenant); }
    Instant retablir(const Instant& maintenant) { return changer(passe_, futur_, maintenant); }

private:
    static Instant changer(std::vector<Instant>& garder, std::vector<Instant>& prendre,
                           const Instant& maintenant) {
        garder.push_back(maintenant);
        const Instant i = prendre.back();
        prendre.pop_back();
        return i;
    }

    std::vector<Instant> passe_, futur_;
};

} // namespace nolvara
