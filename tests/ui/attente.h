// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the X driver waits on: conditions polled while the program under test runs. The program
// is reaped in one place only, and its status kept, so that no wait can miss its end.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace nolvara::test {

class Programme {
public:
    explicit Programme(pid_t pid = -1) : pid_(pid) {}

    // Whether the program has ended; reaps it the first time.
    bool fini() {
        if (statut_) return true;
        if (pid_ <= 0) return false;
        int s = 0;
        if (waitpid(pid_, &s, WNOHANG) != pid_) return false;
        statut_ = s;
        return true;
    }
    std::optional<int> statut() const { return statut_; }
    pid_t pid() const { return pid_; }
    void tuer() {
        if (pid_ > 0 && !fini()) {
            kill(pid_, SIGKILL);
            int s = 0;
            if (waitpid(pid_, &s, 0) == pid_) statut_ = s;
        }
    }

private:
    pid_t pid_;
    std::optional<int> statut_;
};

// Polls cond until it holds, at most limite. Gives an empty text when it holds; otherwise why
// not: the time ran out, or the program (when given) ended while cond still did not hold.
inline std::string attendre(const std::function<bool()>& cond, Programme* programme,
                            std::chrono::milliseconds limite) {
    using namespace std::chrono_literals;
    const auto fin = std::chrono::steady_clock::now() + limite;
    while (!cond()) {
        // The program's end may be what cond waits for: it is asked again once the end is seen.
        if (programme && programme->fini()) {
            if (cond()) break;
            return "le programme s'est arrêté en attendant";
        }
        if (std::chrono::steady_clock::now() > fin) return "délai dépassé";
        std::this_thread::sleep_for(10ms);
    }
    return {};
}

} // namespace nolvara::test
