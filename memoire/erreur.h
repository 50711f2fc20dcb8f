// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Why a file the program keeps between runs cannot be read, or a value cannot be kept: a code
// for the program to act on and to word in the player's language, and what it is about.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace nolvara {

enum class CodeErreur : std::uint8_t {
    Inaccessible,       // the file cannot be opened or read (detail: the system's words)
    EcritureImpossible, // the file cannot be written (detail: the system's words)
    TropGros,           // larger than its kind allows (nombre: the limit, in bytes)
    PasDuJson,          // not JSON (nombre: the byte near which reading stopped)
    TropImbrique,       // arrays or objects nested too deep (nombre: the limit)
    TropDeValeurs,      // more JSON values than its kind can hold (nombre: the limit)
    AutreFormat,        // JSON, but not a file of this kind
    VersionInconnue,    // a version of the format this program does not know (nombre: it)
    ChampManquant,      // (detail: where)
    ChampInconnu,       // a field the format does not have (detail: where)
    ChampInvalide,      // of the wrong type or out of its range (detail: where; nombre: the
                        // move's number for a letter of the moves, else 0)
    TropDeCoups,        // (nombre: the limit)
    // The moves, each named by its number from 1 (nombre) and the string of its letter at fault
    // (detail).
    CoupRefuse,     // the rules refuse a recorded move
    MauvaisCamp,    // a move recorded for the side that was not to move
    MauvaisJoueur,  // a move recorded as the computer's where a person was to move, or the reverse
    CoupApresLaFin, // a move recorded after the end of the match
    ControleFaux,   // the moves do not lead to the recorded position (detail: the part)
    Terminee,       // the match is over: there is nothing to resume
    Interne,        // a fault of the program itself (detail: what)
};

struct Erreur {
    CodeErreur code = CodeErreur::Interne;
    // Language-neutral: the JSON pointer of the value at fault ("/coups/12/1") or, for the
    // file's own troubles, the system's message; empty when there is nothing to add.
    std::string detail;
    std::int64_t nombre = 0; // what the code above says, or 0

    friend bool operator==(const Erreur&, const Erreur&) = default;
};

// The French reason of a code, to follow "n'a pas pu être lue : ".
std::string raisonFrancaise(CodeErreur code);

// The reason with its detail, in French: "valeur de mauvais type ou hors limites
// (/reglages/profondeur)".
std::string texteFrancais(const Erreur& e);

// A value, or why there is none.
template <class T> class Resultat {
public:
    Resultat(T valeur) : v_(std::in_place_index<0>, std::move(valeur)) {}
    Resultat(Erreur erreur) : v_(std::in_place_index<1>, std::move(erreur)) {}

    bool ok() const { return v_.index() == 0; }
    explicit operator bool() const { return ok(); }
    const T& valeur() const& { return std::get<0>(v_); }
    T& valeur() & { return std::get<0>(v_); }
    T&& valeur() && { return std::get<0>(std::move(v_)); }
    const Erreur& erreur() const { return std::get<1>(v_); }

private:
    std::variant<T, Erreur> v_;
};

} // namespace nolvara
