// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer's thinking, off the windows' thread: its choice of move and its advice, one search
// at a time. A search no longer wanted is stopped and its answer never comes, so that nothing ever
// waits for one. It owns the random generator of the computer's choices.
#pragma once

#include "cpu/conseil.h"
#include "game/partie.h"

#include <QObject>
#include <QThreadPool>

#include <cstdint>
#include <functional>
#include <memory>
#include <random>

namespace nolvara {

class Reflexion : public QObject {
    Q_OBJECT
public:
    explicit Reflexion(std::mt19937 generateur, QObject* parent = nullptr);
    // Stops what runs and waits for the thread, which a stopped search leaves at once.
    ~Reflexion() override;

    // The computer's column for the side to move in p (coupChoisi), at p's depth and difficulty.
    void choisir(const Partie& p);
    // The advice for the side to move in p at depth profondeur (conseilPret).
    void conseiller(const Partie& p, int profondeur);
    // Drops the search that runs, if any: its answer never comes.
    void abandonner();
    bool occupee() const { return attendue_ != 0; }

    // What tests replace: runs on the search's thread before each search.
    std::function<void()> avantRecherche;

    // A fresh generator for the choices to come.
    void resemer(std::mt19937 generateur) { generateur_ = std::move(generateur); }
    std::mt19937& generateur() { return generateur_; }

signals:
    void coupChoisi(std::uint8_t colonne);
    void conseilPret(const nolvara::Conseil& c);

private:
    template <class Travail, class Reponse> void lancer(Travail travail, Reponse reponse);

    QThreadPool fil_;
    std::shared_ptr<Arret> arret_;
    std::uint64_t numero_ = 0;   // of the last search started
    std::uint64_t attendue_ = 0; // whose answer is awaited, 0 for none
    std::mt19937 generateur_;
};

} // namespace nolvara
