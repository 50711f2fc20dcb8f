// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The JSON files the program keeps, read strictly (json/): parsed under limits of size, nesting
// and number of values, then every field asked for by name, checked for its type and range, and
// no field left that the format does not have. Every fault becomes the file's Erreur, with the
// JSON pointer of the value at fault: thrown as an Echec, caught by proteger.
#pragma once

#include "memoire/erreur.h"
#include "json/champs.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace nolvara::fichier {

using lecture::Json;
using lecture::Objet;

struct Limites {
    std::size_t taille;  // bytes
    int imbrication;     // arrays and objects open at once
    std::size_t valeurs; // numbers, strings, Booleans, arrays, objects...
};

struct Echec {
    Erreur erreur;
};

[[noreturn]] void echouer(CodeErreur code, std::string detail = {}, std::int64_t nombre = 0);

// The text as JSON, refused past the limits before it costs memory, and for a NUL byte.
Json analyser(std::string_view texte, const Limites& limites);

// The root object of a file of the given kind: "format" names the kind, "version" must be one
// this program reads, from premiere to derniere (VersionInconnue otherwise, before and after
// alike). Both are then read; the version is in the object, checked.
Objet racine(const Json& j, const char* format, std::int64_t premiere, std::int64_t derniere);

// A fault of the reading as the file's Erreur: a key of the file cut short in its pointer.
Erreur erreurDe(const lecture::Echec& e, const Limites& limites);

// Runs lire, every failure turned into its Erreur.
template <class T, class F> Resultat<T> proteger(F&& lire) {
    try {
        return lire();
    } catch (const Echec& e) {
        return e.erreur;
    } catch (const lecture::Echec& e) {
        return erreurDe(e, {});
    } catch (const std::exception& e) {
        return Erreur{CodeErreur::Interne, e.what(), 0};
    }
}

} // namespace nolvara::fichier
