// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/signaux.h"

#include <QGuiApplication>
#include <QSessionManager>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace nolvara {
namespace {

constexpr int kSignaux[2] = {SIGTERM, SIGHUP};

} // namespace

Signaux::Signaux() {
    int attendu = -1;
    if (::pipe2(tube_, O_CLOEXEC | O_NONBLOCK) != 0) return;
    // One object has the handlers at a time.
    if (!ecriture_.compare_exchange_strong(attendu, tube_[1])) {
        ::close(tube_[0]);
        ::close(tube_[1]);
        tube_[0] = tube_[1] = -1;
        return;
    }
    notifieur_ = std::make_unique<QSocketNotifier>(tube_[0], QSocketNotifier::Read);
    connect(notifieur_.get(), &QSocketNotifier::activated, this, &Signaux::lire);
    struct sigaction action = {};
    action.sa_handler = &Signaux::gestionnaire;
    sigemptyset(&action.sa_mask);
    // The program's own system calls go on rather than fail with EINTR.
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < 2; ++i) ::sigaction(kSignaux[i], &action, &avant_[i]);

    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(application, &QGuiApplication::commitDataRequest, this, &Signaux::finDemandee);
}

Signaux::~Signaux() {
    if (!notifieur_) return;
    for (int i = 0; i < 2; ++i) ::sigaction(kSignaux[i], &avant_[i], nullptr);
    ecriture_.store(-1);
    notifieur_.reset();
    ::close(tube_[0]);
    ::close(tube_[1]);
}

void Signaux::gestionnaire(int signal) {
    const int erreur = errno;
    const char octet = static_cast<char>(signal);
    // A full pipe already holds a request: this one can be lost.
    if (const int fd = ecriture_.load(); fd >= 0) (void)!::write(fd, &octet, 1);
    errno = erreur;
}

void Signaux::lire() {
    // Every request waiting is one: however many signals came, the windows close once.
    char octets[64];
    bool demande = false;
    while (::read(tube_[0], octets, sizeof octets) > 0) demande = true;
    if (demande) emit finDemandee();
}

} // namespace nolvara
