// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "joueurs/ordinateur.h"

#include "joueurs/reflexion.h"

namespace nolvara {

JoueurOrdinateur::JoueurOrdinateur(Reflexion& reflexion, QObject* parent)
    : Joueur(parent), reflexion_(reflexion) {
    connect(&reflexion_, &Reflexion::coupChoisi, this, [this](std::uint8_t colonne) {
        // The search's answer comes only for the last search started: one started for the
        // advice meanwhile would have dropped this one.
        if (!enCours_) return;
        enCours_ = false;
        emit coup(trouDe(camp_, colonne));
    });
}

void JoueurOrdinateur::jouer(const Session& s) {
    camp_ = s.partie().joueur;
    enCours_ = true;
    reflexion_.choisir(s.partie());
}

void JoueurOrdinateur::passer() {
    if (!enCours_) return;
    enCours_ = false;
    reflexion_.abandonner();
}

void JoueurOrdinateur::finPartie(const Session&) {
    passer();
}

void JoueurOrdinateur::quitter() {
    passer();
}

} // namespace nolvara
