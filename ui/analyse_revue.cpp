// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/analyse_revue.h"

#include <QtConcurrent/QtConcurrentRun>

namespace nolvara {

AnalyseRevue::AnalyseRevue(QObject* parent) : QObject(parent) {
    // One thread, from which the analysis spreads over the cores.
    fil_.setMaxThreadCount(1);
    // Progress is sent every 100 ms while a job exists.
    minuterie_.setInterval(100);
    connect(&minuterie_, &QTimer::timeout, this, [this] {
        if (travail_) emit avance(faits(), travail_->total);
    });
}

AnalyseRevue::~AnalyseRevue() {
    // Stops the job and waits for the thread, so the worker never runs after this object is gone.
    arreter();
    fil_.waitForDone();
}

std::size_t AnalyseRevue::faits() const {
    return travail_ ? travail_->faits.load(std::memory_order_relaxed) : 0;
}

void AnalyseRevue::lancer(std::shared_ptr<const std::vector<CoupRejoue>> coups, int profondeur) {
    arreter();
    auto travail = std::make_shared<Travail>();
    travail->total = coups->size();
    // The job is shared with the worker, so its flags stay alive even after a later lancer
    // replaces travail_.
    travail_ = travail;
    // Each launch gets a new number, and only the result carrying the number in attendue_ is
    // delivered.
    const std::uint64_t n = attendue_ = ++numero_;
    minuterie_.start();
    emit avance(0, travail->total);
    (void)QtConcurrent::run(&fil_, [this, n, travail, coups = std::move(coups), profondeur,
                                    fils = fils, avant = avantAnalyse]() {
        if (avant) avant();
        if (travail->arret.load()) return;
        ResultatAnalyse r = analyser(*coups, {profondeur, fils, &travail->arret, &travail->faits});
        // An analysis that was stopped part-way sends nothing.
        if (!r.faite()) return;
        // Queued to this object: dropped with it if it is gone by then.
        QMetaObject::invokeMethod(
            this,
            [this, n, a = std::move(r.analyse)] {
                // A result from an earlier launch, or one that arrives after arreter, is dropped
                // here.
                if (n != attendue_) return;
                attendue_ = 0;
                minuterie_.stop();
                emit avance(travail_->total, travail_->total);
                emit terminee(a);
            },
            Qt::QueuedConnection);
    });
}

void AnalyseRevue::arreter() {
    if (travail_) travail_->arret.store(true);
    // Zeroing attendue_ also drops a result that is already queued.
    attendue_ = 0;
    minuterie_.stop();
}

} // namespace nolvara
