// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Strict reading of the JSON files the program keeps: parsed under limits of size, nesting and
// number of values, then every field asked for by name, checked for its type and range, and
// no field left that the format does not have. A failure is thrown as an Echec carrying the
// Erreur, with the JSON pointer of the value at fault, and caught by proteger.
#pragma once

#include "memoire/erreur.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace nolvara::lecture {

using json = nlohmann::json;

struct Limites {
    std::size_t taille;  // bytes
    int imbrication;     // levels of arrays and objects
    std::size_t valeurs; // numbers, strings, Booleans, arrays, objects...
};

struct Echec {
    Erreur erreur;
};

[[noreturn]] void echouer(CodeErreur code, std::string detail = {}, std::int64_t nombre = 0);

// The text as JSON, refused past the limits before it costs memory.
json analyser(std::string_view texte, const Limites& limites);

// The pointer of a field or an element under chemin (RFC 6901), a long key cut short.
std::string sousChemin(const std::string& chemin, std::string_view cle);
std::string sousChemin(const std::string& chemin, std::size_t indice);

// A JSON integer (not 3.0, not "3") from min to max.
std::int64_t entier(const json& v, const std::string& chemin, std::int64_t min, std::int64_t max);
bool booleen(const json& v, const std::string& chemin);
// An array of exactly n values, or of at most n when exact is false.
const json& tableau(const json& v, const std::string& chemin, std::size_t n, bool exact = true);

// An object being read: fields are asked for by name, and fin() refuses any left unasked.
class Objet {
public:
    Objet(const json& j, std::string chemin);

    const json& champ(const char* nom);
    std::string chemin(const char* nom) const { return sousChemin(chemin_, nom); }
    std::int64_t entier(const char* nom, std::int64_t min, std::int64_t max);
    bool booleen(const char* nom);
    void fin() const;

private:
    const json& j_;
    std::string chemin_;
    std::vector<std::string_view> lus_;
};

// The root object of a file of the given kind: "format" names the kind, "version" must be one
// this program reads, from premiere to derniere (VersionInconnue otherwise, before and after
// alike). Both are then read; the version is in the object, checked.
Objet racine(const json& j, const char* format, std::int64_t premiere, std::int64_t derniere);

// Runs lire, every failure turned into its Erreur.
template <class T, class F> Resultat<T> proteger(F&& lire) {
    try {
        return lire();
    } catch (const Echec& e) {
        return e.erreur;
    } catch (const std::exception& e) {
        return Erreur{CodeErreur::Interne, e.what(), 0};
    }
}

} // namespace nolvara::lecture
