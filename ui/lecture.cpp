// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/lecture.h"

#include <algorithm>

namespace nolvara {

// Single shot: each seed's pause starts the timer anew in avancer, and its end calls avancer to go
// on.
Lecture::Lecture(QObject* parent) : QObject(parent) {
    minuterie_.setSingleShot(true);
    connect(&minuterie_, &QTimer::timeout, this, &Lecture::avancer);
}

// Any wait on a message box from the turn before is dropped, and the steps are shown from step 0
// up to the first pause or message.
void Lecture::montrer(const Tour& t) {
    tour_ = t;
    etape_ = 0;
    image_.reset();
    enCours_ = true;
    enMessage_ = false;
    avancer();
}

// Shows the steps in order up to the next pause or message box.
void Lecture::avancer() {
    // When stopped or waiting on a message box, a late timeout or call shows nothing.
    if (!enCours_ || enMessage_) return;
    const bool animer = vitesse_ != Vitesse::Instantanee;
    while (etape_ < tour_.etapes.size()) {
        // The counter moves before the step is handled, so after a return the next call resumes at
        // the step after it.
        const std::size_t i = etape_++;
        const Etape& e = tour_.etapes[i];
        switch (e.sorte) {
        case Etape::Sorte::Image:
            // At the instant pace, a seed's picture is neither shown nor paused on.
            if (e.graine && !animer) break;
            image_ = i;
            emit imageChangee();
            if (e.graine) {
                // A negative length from dureeReelle becomes 0.
                minuterie_.start(std::max(0, dureeReelle(dureePause(vitesse_))));
                return;
            }
            break;
        case Etape::Sorte::Statut:
            emit statut(e.partie);
            break;
        case Etape::Sorte::Message:
            enMessage_ = true;
            emit message(e.message);
            return;
        }
    }
    enCours_ = false;
    image_.reset();
    emit terminee();
}

void Lecture::finirPause() {
    if (!minuterie_.isActive()) return;
    minuterie_.stop();
    avancer();
}

void Lecture::sauter() {
    if (!enCours_ || !minuterie_.isActive()) return;
    // Then passes over each following step marked as a seed, up to the first one not marked, which
    // avancer shows next.
    minuterie_.stop();
    while (etape_ < tour_.etapes.size() && tour_.etapes[etape_].graine) ++etape_;
    avancer();
}

void Lecture::reprendre() {
    if (!enMessage_) return;
    enMessage_ = false;
    avancer();
}

// Keeps the turn and its counter, so tour() still answers; only montrer starts a turn again.
void Lecture::arreter() {
    minuterie_.stop();
    enCours_ = enMessage_ = false;
    image_.reset();
}

} // namespace nolvara
