// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "joueurs/joueur.h"

namespace nolvara {

// Default behaviour for any player without its own: notices do nothing, a request to take back
// moves is granted at once, and the player is always reachable, allows redo and never works on a
// move here.
void Joueur::preparer(const Session&, bool) {}
void Joueur::passer() {}
void Joueur::coupJoue(const Session&) {}
void Joueur::revenu(const Session&) {}

// With nobody here to ask, the answer is given from within this call by emitting
// reponseAnnulation(true).
void Joueur::annulationDemandee(const Session&, std::size_t) {
    emit reponseAnnulation(true);
}

void Joueur::annulationRepondue(const Session&, bool) {}
void Joueur::annulationCaduque() {}

bool Joueur::joignable() const {
    return true;
}

bool Joueur::permetRetablir() const {
    return true;
}

bool Joueur::reflechit() const {
    return false;
}

void Joueur::finPartie(const Session&) {}
void Joueur::quitter() {}

} // namespace nolvara
