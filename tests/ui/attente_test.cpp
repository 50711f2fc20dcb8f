// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The X driver's waits on a real child process.
#include "tests/ui/attente.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

using namespace std::chrono_literals;
using nolvara::test::attendre;
using nolvara::test::Programme;

namespace {

// A child that ends at once with status 3.
pid_t enfant() {
    const pid_t p = fork();
    if (p == 0) _exit(3);
    return p;
}

// Until the child has ended, without reaping it.
void jusquALaFin(pid_t p) {
    siginfo_t info{};
    waitid(P_PID, static_cast<id_t>(p), &info, WEXITED | WNOWAIT);
}

} // namespace

// The program ends between a check of the condition and the look at the program: a wait for
// the program's end sees it, with its status, instead of failing on it.
TEST(Attente, LaFinDuProgrammeEntreDeuxRegards) {
    const pid_t pid = enfant();
    Programme programme(pid);
    int regards = 0;
    const std::string raison = attendre(
        [&] {
            if (regards++ > 0) return programme.fini();
            // Not ended at this first look; it ends right after.
            jusquALaFin(pid);
            return false;
        },
        &programme, 5s);
    EXPECT_EQ(raison, "");
    ASSERT_TRUE(programme.statut());
    EXPECT_TRUE(WIFEXITED(*programme.statut()));
    EXPECT_EQ(WEXITSTATUS(*programme.statut()), 3);
}

// A wait for something else fails once the program has ended without it.
TEST(Attente, LeProgrammeFiniSansLaCondition) {
    const pid_t pid = enfant();
    Programme programme(pid);
    jusquALaFin(pid);
    EXPECT_EQ(attendre([] { return false; }, &programme, 5s),
              "le programme s'est arrêté en attendant");
}

TEST(Attente, DelaiDepasse) {
    EXPECT_EQ(attendre([] { return false; }, nullptr, 30ms), "délai dépassé");
}
