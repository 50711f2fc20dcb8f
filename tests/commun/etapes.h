// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading what the turn engine tells, for tests.
#pragma once

#include "game/tour.h"

#include <string>
#include <vector>

namespace nolvara::test {

// The texts of the message boxes, in order.
inline std::vector<std::string> messages(const std::vector<Etape>& etapes) {
    std::vector<std::string> r;
    for (const Etape& e : etapes)
        if (e.sorte == Etape::Sorte::Message) r.push_back(texte(e.message));
    return r;
}

// The steps as letters, to compare sequences at a glance: I an Image (g a seed, p a picture taken
// while a move is carried out), S the status line, M a message box.
inline std::string sortes(const std::vector<Etape>& etapes) {
    std::string r;
    for (const Etape& e : etapes) {
        switch (e.sorte) {
        case Etape::Sorte::Image:
            r += e.graine ? "g" : e.patientez ? "p" : "I";
            break;
        case Etape::Sorte::Statut:
            r += 'S';
            break;
        case Etape::Sorte::Message:
            r += 'M';
            break;
        }
    }
    return r;
}

} // namespace nolvara::test
