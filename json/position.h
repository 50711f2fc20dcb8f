// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A position's two rows of pits in JSON, [[row 1], [row 2]], six values each: the seeds of the
// pits, or their owner codes. Written from anything addressed (ligne, colonne); read back with
// the rules' bounds, a fault coming back as data for each reader to word as it does.
#pragma once

#include "game/plateau.h"
#include "json/analyse.h"

#include <cstdint>
#include <optional>

namespace nolvara {

template <class J, class Grille> J enDeuxRangees(const Grille& g) {
    J s = J::array();
    for (int l = 1; l <= kLignes; ++l) {
        J rangee = J::array();
        for (int c = 1; c <= kColonnes; ++c) rangee.push_back(g(l, c));
        s.push_back(std::move(rangee));
    }
    return s;
}

// What is wrong with two rows, and where: the pit (ligne, colonne), the row alone (colonne 0),
// or the whole (ligne 0).
struct FauteRangees {
    enum class Sorte : std::uint8_t {
        Forme,         // not two arrays of six (the first that is not, or the whole)
        PasEntier,     // a pit's value is not an integer
        Negatif,       // seeds below 0
        TropDeGraines, // more seeds in a pit than the game has
        TropEnTout,    // more seeds on the board than the game has (valeur: how many)
        CodeInconnu,   // not an owner code
        CodeInterdit,  // the other side's code in this row (valeur: the code)
    };
    Sorte sorte = Sorte::Forme;
    int ligne = 0, colonne = 0;
    std::int64_t valeur = 0;
};

// How a pit's integer may be written: as a JSON integer only, or also as 3.0 or 3e0.
enum class Ecriture : std::uint8_t { Entiere, Souple };

// The seeds: 0 to kGrainesTotal a pit, kGrainesTotal at most in all.
std::optional<FauteRangees> lireGraines(const lecture::Json& v, Ecriture e, T_Tableau& t);

// The owner codes: nobody's or Nord's in row 1, nobody's or Sud's in row 2.
std::optional<FauteRangees> lireProprietaires(const lecture::Json& v, Ecriture e, T_Fosses& f);

} // namespace nolvara
