// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer, as a player: on its turn it searches the match off the windows' thread, at the
// match's depth and difficulty, and answers with the column found. A turn taken back drops the
// search at once, so that nothing ever waits for it.
#pragma once

#include "joueurs/joueur.h"

namespace nolvara {

class Reflexion;

class JoueurOrdinateur : public Joueur {
    Q_OBJECT
public:
    explicit JoueurOrdinateur(Reflexion& reflexion, QObject* parent = nullptr);

    void jouer(const Session& s) override;
    void passer() override;
    bool reflechit() const override { return enCours_; }
    void finPartie(const Session& s) override;
    void quitter() override;

private:
    Reflexion& reflexion_;
    bool enCours_ = false; // a search for its move runs
    bool camp_ = true;     // the side it searches for
};

} // namespace nolvara
