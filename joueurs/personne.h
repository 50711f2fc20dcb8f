// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A person at this screen, as a player: the board's presses and keys become its moves while it
// has the turn, and only then. Two persons at one screen are this one player on both sides.
#pragma once

#include "joueurs/joueur.h"

namespace nolvara {

class JoueurPersonne : public Joueur {
    Q_OBJECT
public:
    using Joueur::Joueur;

    // Whether a press now would be its move: its side is to move and everything is shown.
    bool aLaMain() const { return aLaMain_; }
    // A press on the pit t (colonne -1: on none), or a key for it: the move, when it has the
    // turn; dropped otherwise.
    void presser(Trou t);

    void jouer(const Session& s) override;
    void passer() override;
    void finPartie(const Session& s) override;
    void quitter() override;

signals:
    // It has the turn now, or no longer has it.
    void mainChangee();

private:
    void prendreLaMain(bool oui);

    bool aLaMain_ = false;
};

} // namespace nolvara
