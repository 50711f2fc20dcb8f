// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What names things on the wire: a match by its random identifier, a position by its digest in
// hex, a computer by a name that can be shown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nolvara::reseau {

inline constexpr std::size_t kIdentifiantLongueur = 32;
inline constexpr std::size_t kEmpreinteLongueur = 16;

// A digest as the protocol writes it, 16 lowercase hex digits, and back.
std::string enHex(std::uint64_t v);
std::optional<std::uint64_t> depuisHex(std::string_view texte);

// A new match identifier: 128 random bits as 32 lowercase hex digits.
std::string nouvelIdentifiant();

// A name cut to at most kChaineMax bytes on a character's boundary, its control characters
// and stray bytes left out.
std::string nomAffichable(std::string_view nom);

} // namespace nolvara::reseau
