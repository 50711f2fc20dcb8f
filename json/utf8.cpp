// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "json/utf8.h"

namespace nolvara::lecture {

std::optional<std::uint32_t> caractere(std::string_view s, std::size_t& i) {
    // Reads s[i] without a bounds check, so the caller must keep i below s.size(), as both loops
    // below do; i moves only on success, at one of the two places that advance it.
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
        ++i;
        return c;
    }
    std::size_t n = 0;
    std::uint32_t v = 0;
    // Lead bytes 0xC0 and 0xC1 could only start overlong two-byte forms, and 0xF5 and above only
    // values past U+10FFFF, so they fall to the refusal, as do continuation bytes 0x80 to 0xBF.
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        v = c & 0x1Fu;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        v = c & 0x0Fu;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        v = c & 0x07u;
    } else {
        return std::nullopt;
    }
    // A sequence cut off by the end of s is refused before any of its continuation bytes are read.
    if (s.size() - i < n) return std::nullopt;
    for (std::size_t k = 1; k < n; ++k) {
        const auto d = static_cast<unsigned char>(s[i + k]);
        if ((d & 0xC0) != 0x80) return std::nullopt;
        v = (v << 6) | (d & 0x3Fu);
    }
    // Example: E0 80 80 decodes to 0, below 0x800, so it is an overlong form; ED A0 80 decodes to
    // 0xD800, a surrogate.
    if (n == 3 && (v < 0x800 || (v >= 0xD800 && v <= 0xDFFF))) return std::nullopt;
    if (n == 4 && (v < 0x10000 || v > 0x10FFFF)) return std::nullopt;
    i += n;
    return v;
}

bool utf8Valide(std::string_view s) {
    // An empty string passes, and so does it in imprimable.
    for (std::size_t i = 0; i < s.size();)
        if (!caractere(s, i)) return false;
    return true;
}

bool imprimable(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const std::optional<std::uint32_t> c = caractere(s, i);
        if (!c || controle(*c)) return false;
    }
    return true;
}

} // namespace nolvara::lecture
