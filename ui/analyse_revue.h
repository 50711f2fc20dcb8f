// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The analysis of a review, off the windows' thread: one at a time, on every core, with how far
// it has gone. One no longer wanted is stopped and its answer never comes, so that nothing ever
// waits for it: each is numbered, and only the last one started answers.
#pragma once

#include "analyse/analyse.h"

#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace nolvara {

class AnalyseRevue : public QObject {
    Q_OBJECT
public:
    explicit AnalyseRevue(QObject* parent = nullptr);
    // Stops what runs and waits for its thread, which a stopped analysis leaves at once.
    ~AnalyseRevue() override;

    // Values coups at depth profondeur (terminee), after stopping the one that ran.
    void lancer(std::shared_ptr<const std::vector<CoupRejoue>> coups, int profondeur);
    // Drops the analysis that runs, if any: its answer never comes.
    void arreter();
    // Whether an answer is awaited, and how many moves it has valued so far.
    bool enCours() const { return attendue_ != 0; }
    std::size_t faits() const;
    // Whether a thread still works, a stopped one included (for tests).
    bool filActif() const { return fil_.activeThreadCount() > 0; }

    // The threads each analysis runs on; 0: one per core.
    unsigned fils = 0;
    // What tests replace: runs on the analysis's thread before each analysis.
    std::function<void()> avantAnalyse;

signals:
    void terminee(const nolvara::Analyse& a);
    // How far the analysis has gone, every tenth of a second while it runs.
    void avance(std::size_t faits, std::size_t total);

private:
    struct Travail {
        Arret arret{false};
        std::atomic<std::size_t> faits{0};
        std::size_t total = 0;
    };

    QThreadPool fil_;
    QTimer minuterie_;
    std::shared_ptr<Travail> travail_;
    std::uint64_t numero_ = 0;   // of the last analysis started
    std::uint64_t attendue_ = 0; // whose answer is awaited, 0 for none
};

} // namespace nolvara
