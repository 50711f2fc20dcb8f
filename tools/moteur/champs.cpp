// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/moteur/champs.h"

#include <cmath>
#include <limits>
#include <utility>

namespace nolvara::moteur {

// Every failed check in this file leaves through this throw, so nothing after a failed test runs;
// the message travels in the Refus.
void refuser(std::string message) {
    throw Refus{std::move(message)};
}

// Prefix of every field message, e.g. nomChamp("graine") gives champ "graine".
std::string nomChamp(std::string_view nom) {
    return "champ \"" + std::string(nom) + "\"";
}

std::optional<std::int64_t> entierSature(const json& v) {
    constexpr std::int64_t plus = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t moins = std::numeric_limits<std::int64_t>::min();
    if (v.is_number_unsigned()) {
        const std::uint64_t u = v.get<std::uint64_t>();
        // Unsigned values above the signed maximum saturate, e.g. 18446744073709551615 becomes
        // 9223372036854775807.
        return u > static_cast<std::uint64_t>(plus) ? plus : static_cast<std::int64_t>(u);
    }
    if (v.is_number_integer()) return v.get<std::int64_t>();
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // NaN, infinities and fractions such as 1.5 give nothing; 3.0 passes.
        if (!std::isfinite(d) || d != std::trunc(d)) return std::nullopt;
        // 0x1p63 is 2^63, the first double past the signed maximum, so it and anything larger
        // saturate; -2^63 itself converts exactly.
        if (d >= 0x1p63) return plus;
        if (d < -0x1p63) return moins;
        return static_cast<std::int64_t>(d);
    }
    return std::nullopt;
}

const json& champ(const json& requete, const char* nom) {
    const auto it = requete.find(nom);
    if (it == requete.end()) refuser(nomChamp(nom) + " manquant");
    return *it;
}

bool booleen(const json& requete, const char* nom) {
    const json& v = champ(requete, nom);
    if (!v.is_boolean()) refuser(nomChamp(nom) + " : true ou false attendu");
    return v.get<bool>();
}

// Because the value saturates, a huge number such as 1e30 is refused by the range test instead of
// wrapping into range.
std::int64_t entier(const json& requete, const char* nom, Intervalle intervalle) {
    const std::optional<std::int64_t> x = entierSature(champ(requete, nom));
    if (!x || *x < intervalle.min || *x > intervalle.max)
        refuser(nomChamp(nom) + " : entier de " + std::to_string(intervalle.min) + " à " +
                std::to_string(intervalle.max) + " attendu");
    return *x;
}

std::int32_t coordonnee(const json& requete, const char* nom) {
    const std::optional<std::int64_t> x = entierSature(champ(requete, nom));
    if (!x) refuser(nomChamp(nom) + " : entier attendu");
    // Coordinates are clamped, never refused for size: 5e9 becomes 2147483647, which is still off
    // the board.
    if (*x < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    if (*x > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(*x);
}

} // namespace nolvara::moteur
