// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A logout is a close. SIGTERM and SIGHUP, what a desktop session sends as it ends, and the
// session manager's own end-of-session request each emit finDemandee on the event loop, so that
// the program ends through its windows' close path instead of where it stands. The signal
// handler only writes to a pipe (the only thing it may safely do); a QSocketNotifier reads the
// pipe on the event loop.
#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <atomic>
#include <csignal>
#include <memory>

namespace nolvara {

class Signaux : public QObject {
    Q_OBJECT
public:
    // Takes SIGTERM and SIGHUP over, and the application's end-of-session request when it has a
    // session manager. One object at a time: a second one takes nothing over (installe() false).
    Signaux();
    // Gives the two signals back to the handlers they had.
    ~Signaux() override;

    bool installe() const { return notifieur_ != nullptr; }

signals:
    // The session ends, or the program was asked to end: close as a person would.
    void finDemandee();

private:
    static void gestionnaire(int signal);
    void lire();

    int tube_[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifieur_;
    struct sigaction avant_[2] = {};

    // The pipe's end that the handler writes to: a handler is given nothing but the signal's
    // number, so it can only be found here. Set before the handlers are, reset after they are
    // given back; -1 when no object has them.
    static inline std::atomic<int> ecriture_{-1};
    static_assert(std::atomic<int>::is_always_lock_free, "a signal handler may read it");
};

} // namespace nolvara
