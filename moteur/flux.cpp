// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "moteur/flux.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <unistd.h>

namespace nolvara::moteur {
namespace {

// 64 << 10 = 65536 bytes per read. A line may span several refills, since suivante appends each
// block to the caller's string.
constexpr std::size_t kTampon = std::size_t{64} << 10;

// Waits until fd is ready for evenement, for a descriptor opened non-blocking by whoever started
// us; false when poll itself fails.
bool attendre(int fd, short evenement) {
    pollfd p{fd, evenement, 0};
    for (;;) {
        // A timeout of -1 blocks until the event comes. A signal only restarts the wait.
        if (poll(&p, 1, -1) >= 0) return true;
        if (errno != EINTR) return false;
    }
}

} // namespace

LecteurLignes::LecteurLignes(int fd, std::size_t ligneMax)
    : fd_(fd), ligneMax_(ligneMax), tampon_(kTampon) {}

bool LecteurLignes::remplir() {
    // epuise_ latches after the end or a failure, so no read is tried again once read has returned
    // 0 or failed.
    if (epuise_) return false;
    for (;;) {
        const ssize_t n = read(fd_, tampon_.data(), tampon_.size());
        if (n > 0) {
            // remplir is only called once the buffer is fully consumed (debut_ == fin_), so the
            // new data may start over at offset 0.
            debut_ = 0;
            fin_ = static_cast<std::size_t>(n);
            return true;
        }
        if (n == 0) {
            epuise_ = true;
            return false;
        }
        if (errno == EINTR) continue;
        // When the descriptor has no data yet, wait for input and retry. If poll fails, its errno
        // is the one recorded.
        if ((errno == EAGAIN || errno == EWOULDBLOCK) && attendre(fd_, POLLIN)) continue;
        erreur_ = errno;
        epuise_ = true;
        return false;
    }
}

Lu LecteurLignes::suivante(std::string& ligne) {
    ligne.clear();
    // A failure is sticky: every later call reports Erreur again, with ligne left empty.
    if (erreur_ != 0) return Lu::Erreur;
    bool trop = false, lu = false;
    for (;;) {
        if (debut_ == fin_ && !remplir()) {
            // A line partly read when the failure comes is dropped, not returned.
            if (erreur_ != 0) return Lu::Erreur;
            // lu is set once any byte of this call's line has been taken. An input ending right
            // after a newline gives Fin on the next call, and "abc" with no newline gives Ligne
            // "abc" first.
            if (!lu) return Lu::Fin;
            break; // a last line without its newline
        }
        lu = true;
        const char* const bloc = tampon_.data() + debut_;
        const std::size_t taille = fin_ - debut_;
        const auto* nl = static_cast<const char*>(std::memchr(bloc, '\n', taille));
        const std::size_t n = nl ? static_cast<std::size_t>(nl - bloc) : taille;
        // ligne never grows past ligneMax_, so the subtraction cannot wrap. With ligneMax_ 10, 8
        // bytes kept and 5 more before the newline, 2 are kept and the other 3 are skipped.
        const std::size_t garde = std::min(n, ligneMax_ - ligne.size());
        ligne.append(bloc, garde);
        trop = trop || garde < n;
        // Past the newline too, so the next call starts on the following line.
        debut_ += nl ? n + 1 : n;
        if (nl) break;
    }
    return trop ? Lu::TropLongue : Lu::Ligne;
}

int ecrireTout(int fd, std::string_view texte) {
    while (!texte.empty()) {
        const ssize_t n = write(fd, texte.data(), texte.size());
        if (n > 0) {
            texte.remove_prefix(static_cast<std::size_t>(n));
            continue;
        }
        // A write of a non-empty text that reports 0 bytes would otherwise loop forever.
        if (n == 0) return EIO; // no progress, and no errno to say why
        if (errno == EINTR) continue;
        if ((errno == EAGAIN || errno == EWOULDBLOCK) && attendre(fd, POLLOUT)) continue;
        return errno;
    }
    return 0;
}

} // namespace nolvara::moteur
