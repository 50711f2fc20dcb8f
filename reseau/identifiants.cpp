// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reseau/identifiants.h"

#include "reseau/limites.h"
#include "json/utf8.h"

#include <random>

namespace nolvara::reseau {

// Fills s from its last character backwards, four bits of v per step, so the result always has
// kEmpreinteLongueur characters with leading zeros; v = 0x1f gives fourteen '0' then "1f".
std::string enHex(std::uint64_t v) {
    constexpr std::string_view chiffres = "0123456789abcdef";
    std::string s(kEmpreinteLongueur, '0');
    for (std::size_t i = kEmpreinteLongueur; i-- > 0; v >>= 4) s[i] = chiffres[v & 0xF];
    return s;
}

// Takes only exactly kEmpreinteLongueur lowercase digits: uppercase, a sign or any other byte
// gives nullopt. Sixteen digits fill the 64 bits, so no shift drops a digit.
std::optional<std::uint64_t> depuisHex(std::string_view t) {
    if (t.size() != kEmpreinteLongueur) return std::nullopt;
    std::uint64_t v = 0;
    for (const char c : t) {
        std::uint64_t chiffre = 0;
        if (c >= '0' && c <= '9')
            chiffre = static_cast<std::uint64_t>(c - '0');
        else if (c >= 'a' && c <= 'f')
            chiffre = static_cast<std::uint64_t>(c - 'a' + 10);
        else
            return std::nullopt;
        v = (v << 4) | chiffre;
    }
    return v;
}

// Each pass joins two random_device draws as the high and low halves of one value, and enHex
// writes it as 16 digits; the two passes give the 32 of kIdentifiantLongueur.
std::string nouvelIdentifiant() {
    std::random_device alea;
    std::string id;
    for (int i = 0; i < 2; ++i) {
        const std::uint64_t v = (std::uint64_t{alea()} << 32) | alea();
        id += enHex(v);
    }
    return id;
}

// debut keeps where each character starts, so the bytes up to where caractere leaves i are copied
// whole.
std::string nomAffichable(std::string_view nom) {
    std::string r;
    for (std::size_t i = 0; i < nom.size();) {
        const std::size_t debut = i;
        const std::optional<std::uint32_t> c = lecture::caractere(nom, i);
        if (!c) {
            ++i; // a stray byte: left out
            continue;
        }
        // A control character is passed over; i is already past it.
        if (lecture::controle(*c)) continue;
        // Stops at the first character that would go past kChaineMax and adds nothing after it, so
        // a name is never cut inside a character: with 63 bytes kept, a 2-byte character ends the
        // name at 63.
        if (r.size() + (i - debut) > kChaineMax) break;
        r.append(nom.substr(debut, i - debut));
    }
    return r;
}

} // namespace nolvara::reseau
