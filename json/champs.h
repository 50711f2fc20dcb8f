// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The values of a JSON text read by name: each field asked for with its type and range, and,
// when the format allows no other, none left that nobody asked for. A value that is not what is
// asked for throws the Echec that says so, with its JSON pointer; each reader catches it and
// words it in its own terms.
#pragma once

#include "json/analyse.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nolvara::lecture {

[[noreturn]] void refuser(Faute faute, std::string chemin);

// The pointer of a field or an element under chemin, and back to its keys and indices.
std::string sousChemin(std::string_view chemin, std::string_view cle);
std::string sousChemin(std::string_view chemin, std::size_t indice);
std::vector<std::string> segments(std::string_view pointeur);

// A JSON integer (not 3.0, not "3") from min to max.
std::int64_t entier(const Json& v, const std::string& chemin, std::int64_t min, std::int64_t max);
// A JSON integer written without a sign (not -0), from min to max.
std::uint64_t naturel(const Json& v, const std::string& chemin, std::uint64_t min,
                      std::uint64_t max);
bool booleen(const Json& v, const std::string& chemin);
// A string of min to max bytes.
const std::string& chaine(const Json& v, const std::string& chemin, std::size_t min,
                          std::size_t max);
// An array of exactly n values, or of at most n when exact is false.
const Json& tableau(const Json& v, const std::string& chemin, std::size_t n, bool exact = true);

// A JSON integer saturated to the range of std::int64_t; none for any other value.
std::optional<std::int64_t> entierSature(const Json& v);
// The same, a number without a fractional part also taken for an integer (3.0, 3e0, 1e300).
std::optional<std::int64_t> entierSatureSouple(const Json& v);

// An object being read: fields are asked for by name, and fin() refuses any left unasked.
class Objet {
public:
    // Refused (MauvaisType at chemin) unless v is an object.
    Objet(const Json& v, std::string chemin);

    const std::string& chemin() const { return chemin_; }
    std::string chemin(std::string_view nom) const { return sousChemin(chemin_, nom); }

    // The field, refused (Manquant) when absent.
    const Json& champ(const char* nom);
    // The field, or nullptr when absent.
    const Json* facultatif(const char* nom);
    std::int64_t entier(const char* nom, std::int64_t min, std::int64_t max);
    std::uint64_t naturel(const char* nom, std::uint64_t min, std::uint64_t max);
    bool booleen(const char* nom);
    const std::string& chaine(const char* nom, std::size_t min, std::size_t max);

    // The field refused by a rule of its reader's own (HorsBornes).
    [[noreturn]] void refuser(std::string_view nom) const;
    // Refused (Inconnu) if the object has a field not asked for, naming the first in key order.
    void fin() const;

private:
    void noter(std::string_view cle);
    bool lu(std::string_view cle) const;

    const Json& j_;
    std::string chemin_;
    // The keys asked for, each once: the formats' objects have a few fields, kept here without
    // allocating; any beyond go to autres_.
    std::array<std::string_view, 16> lus_{};
    std::size_t nbLus_ = 0;
    std::vector<std::string_view> autres_;
};

} // namespace nolvara::lecture
