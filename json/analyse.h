// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// JSON from outside, read strictly: the saved files, the lines of a network peer, the requests of
// nolvara-moteur. The text is refused past its limits of size, nesting and number of values
// before it costs memory, and, where its reader asks, for a NUL byte (which the parser would take
// for the end of the text), for bytes that are not UTF-8, or for a key given twice in an object
// (where the parser would keep the last silently). What is wrong comes back as data, for each
// reader to word in its own terms.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nolvara::lecture {

using Json = nlohmann::json;

enum class Faute : std::uint8_t {
    // The text as a whole.
    TropGros,        // larger than its limit
    PasUtf8,         // not well-formed UTF-8 (position: the first byte that is not)
    Nul,             // a NUL byte (position: its own)
    Syntaxe,         // not JSON (position: the byte near which reading stopped)
    NombreTropGrand, // a number beyond a double's range, such as 1e400
    TropImbrique,    // more arrays and objects open at once than the limit
    TropDeValeurs,   // more values than the limit
    CleEnDouble,     // a key given twice in one object
    // A value, named by its pointer.
    Manquant,    // a field asked for is absent
    Inconnu,     // a field nobody asked for
    MauvaisType, // not of the type asked for
    HorsBornes,  // of its type, but out of its range or its reader's rules
};

// What is wrong, and where.
struct Echec {
    Faute faute = Faute::Syntaxe;
    std::string chemin; // the JSON pointer (RFC 6901) of the value, keys whole; "" for the text
    std::size_t position = 0; // a byte of the text, for the faults that name one; else 0

    friend bool operator==(const Echec&, const Echec&) = default;
};

struct Limites {
    std::size_t taille;  // bytes
    int imbrication;     // arrays and objects open at once
    std::size_t valeurs; // numbers, strings, Booleans, nulls, arrays and objects
    bool nul;            // refuse a NUL byte anywhere
    bool utf8;           // check the whole text's UTF-8 before parsing it
    bool clesUniques;    // refuse a key given twice in one object
};

// The value of a text, or why there is none.
struct Analyse {
    Json valeur;
    std::optional<Echec> echec;
};

// The text as JSON under the limits. Throws nothing but std::bad_alloc.
Analyse analyser(std::string_view texte, const Limites& limites);

} // namespace nolvara::lecture
