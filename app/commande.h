// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's command line: nothing to play at this screen; --heberger [PORT] to host a match
// over the network; --rejoindre HOTE[:PORT] to join one; --help.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nolvara {

struct Commande {
    enum class Sorte { Jouer, Aide, Heberger, Rejoindre, Erreur };
    Sorte sorte = Sorte::Jouer;
    std::uint16_t port = 0; // 0: the default
    std::string hote;       // Rejoindre: as given, a name or an address, with :port or not
    std::string erreur;     // Erreur: what is wrong, in French
};

Commande lireCommande(const std::vector<std::string_view>& arguments);

// What --help prints.
std::string texteAide();

} // namespace nolvara
