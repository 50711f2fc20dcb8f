// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "joueurs/personne.h"

namespace nolvara {

void JoueurPersonne::prendreLaMain(bool oui) {
    if (aLaMain_ == oui) return;
    aLaMain_ = oui;
    emit mainChangee();
}

void JoueurPersonne::presser(Trou t) {
    if (!aLaMain_) return;
    // One press, one move: the next is taken once the turn comes back.
    prendreLaMain(false);
    emit coup(t);
}

void JoueurPersonne::jouer(const Session&) {
    prendreLaMain(true);
}

void JoueurPersonne::passer() {
    prendreLaMain(false);
}

void JoueurPersonne::finPartie(const Session&) {
    prendreLaMain(false);
}

void JoueurPersonne::quitter() {
    prendreLaMain(false);
}

} // namespace nolvara
