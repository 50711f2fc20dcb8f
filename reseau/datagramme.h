// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The discovery datagram: a host announced on the local network, where it waits and what it
// plays. Read as strictly as the lines of a match, since anybody may send one.
#pragma once

#include "reseau/limites.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nolvara::reseau {

struct Annonce {
    std::uint16_t port = kPortDefaut;
    std::string partie;
    std::string nom; // the host computer's name, at most kChaineMax bytes
    friend bool operator==(const Annonce&, const Annonce&) = default;
};

// The datagram of an announcement (a name too long is cut on a character), and back: none for
// bytes that are not one, of this program and protocol.
std::string ecrireAnnonce(const Annonce& a);
std::optional<Annonce> lireAnnonce(std::string_view datagramme);

} // namespace nolvara::reseau
