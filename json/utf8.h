// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// UTF-8 as the texts from outside must be: well-formed, and, where a person reads them, without
// control characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace nolvara::lecture {

// Decodes the character at s[i], advancing i past it; none for a byte that does not start a
// well-formed one (overlong forms, surrogates and values past U+10FFFF are not).
std::optional<std::uint32_t> caractere(std::string_view s, std::size_t& i);

// Whether bytes are well-formed UTF-8.
bool utf8Valide(std::string_view octets);

// C0, DEL and C1: what moves a terminal's cursor or colours its text rather than shows.
constexpr bool controle(std::uint32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// Well-formed UTF-8 without a control character.
bool imprimable(std::string_view octets);

} // namespace nolvara::lecture
