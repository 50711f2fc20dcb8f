// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The fields of a request: each is read and checked here, and a field that is missing, of the
// wrong type or out of its range refuses the whole request with a message that names it.
#pragma once

#include "moteur/requetes.h"
#include "json/champs.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nolvara::moteur {

using json = nlohmann::json;

// A request that cannot be served. Thrown with the whole message by the readers of a field; a
// value reader (from_json) throws it with what is wrong with the value, and lireChamp puts the
// field's name in front.
struct Refus {
    std::string message;
};

[[noreturn]] void refuser(std::string message);

// "champ \"nom\"", the way every message names a field.
std::string nomChamp(std::string_view nom);

// The value of a JSON number without a fractional part (3, 3.0 and 3e0 alike), saturated to the
// range of std::int64_t; nothing for any other value (1.5, a string, a Boolean...).
inline std::optional<std::int64_t> entierSature(const json& v) {
    return lecture::entierSatureSouple(v);
}

// The field nom of the request object; refused when missing.
const json& champ(const json& requete, const char* nom);

// A Boolean field.
bool booleen(const json& requete, const char* nom);

// An integer field within its range.
std::int64_t entier(const json& requete, const char* nom, Intervalle intervalle);

// A column or row: any integer. One outside the board is the rules' affair (the move is
// refused), so values beyond 32 bits are only brought back to a value that is just as far off.
std::int32_t coordonnee(const json& requete, const char* nom);

// A field read through its from_json; what the reader refuses is reported under the field's name.
template <class T> T lireChamp(const json& requete, const char* nom) {
    const json& v = champ(requete, nom);
    try {
        return v.get<T>();
    } catch (const Refus& r) {
        refuser(nomChamp(nom) + " : " + r.message);
    }
}

} // namespace nolvara::moteur
