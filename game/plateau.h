// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The position, the move list, the ownership table and the sowing path.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace nolvara {

// Pits are addressed 1-based, row (ligne 1..2) first; routine arguments name the column first.
inline constexpr int kLignes = 2;
inline constexpr int kColonnes = 6;
inline constexpr int kGrainesParTrou = 4;
inline constexpr int kGrainesTotal = kLignes * kColonnes * kGrainesParTrou; // 48

// Owner codes of TableauFosses.
inline constexpr std::uint8_t kPersonne = 0;
inline constexpr std::uint8_t kSud = 1;  // Joueur 1, side true, home row 2
inline constexpr std::uint8_t kNord = 2; // Joueur 2, side false, home row 1

// Outcome codes (gagne): the round goes on, Joueur 1 wins it, Joueur 2 wins it, drawn.
inline constexpr int kEnCours = 0;
inline constexpr int kGagneJ1 = 1;
inline constexpr int kGagneJ2 = 2;
inline constexpr int kEgalite = 3;

constexpr int ligneDe(bool joueur) {
    return joueur ? 2 : 1;
}
constexpr std::uint8_t codeDe(bool joueur) {
    return joueur ? kSud : kNord;
}

// The sowing path, counter-clockwise: row 2 left to right, up, row 1 right to left, down.
constexpr void caseSuivante(std::int32_t colonne, std::int32_t ligne,
                            std::int32_t& colonne_suivante, std::int32_t& ligne_suivante) {
    if (ligne == 2 && colonne == 6) {
        colonne_suivante = 6;
        ligne_suivante = 1;
    } else if (ligne == 1 && colonne == 1) {
        colonne_suivante = 1;
        ligne_suivante = 2;
    } else if (ligne == 1) {
        colonne_suivante = colonne - 1;
        ligne_suivante = 1;
    } else {
        colonne_suivante = colonne + 1;
        ligne_suivante = 2;
    }
}

// Each pit's place along the sowing path from row 2 column 1, walked once at compile time.
inline constexpr auto kOrdreDuSemis = [] {
    std::array<std::array<std::int8_t, kColonnes>, kLignes> ordre{};
    std::int32_t ligne = 2, colonne = 1;
    for (int i = 0; i < kLignes * kColonnes; ++i) {
        ordre[ligne - 1][colonne - 1] = static_cast<std::int8_t>(i);
        caseSuivante(colonne, ligne, colonne, ligne);
    }
    return ordre;
}();

// Along a row the path goes one pit a step, always the same way: a pit's place is its row's
// first place and a step a column, constants that spare the move routine a read of the table.
struct RangeeDuSemis {
    int premiere, pas;
};
constexpr RangeeDuSemis rangeeDuSemis(int ligne) {
    const auto& r = kOrdreDuSemis[static_cast<std::size_t>(ligne - 1)];
    return {r[0], r[1] - r[0]};
}
static_assert([] {
    for (int l = 1; l <= kLignes; ++l)
        for (int c = 1; c <= kColonnes; ++c)
            if (kOrdreDuSemis[static_cast<std::size_t>(l - 1)][static_cast<std::size_t>(c - 1)] !=
                rangeeDuSemis(l).premiere + rangeeDuSemis(l).pas * (c - 1))
                return false;
    return true;
}());

// Two rows of six pits, addressed (ligne, colonne) from 1. Kept in sowing order, each pit at its
// place along the path, so that a move walks the array.
struct T_Tableau {
    std::int32_t chemin[kLignes * kColonnes] = {};

    static constexpr int index(int ligne, int colonne) {
        constexpr RangeeDuSemis nord = rangeeDuSemis(1), sud = rangeeDuSemis(2);
        return ligne == 2 ? sud.premiere + sud.pas * (colonne - 1)
                          : nord.premiere + nord.pas * (colonne - 1);
    }
    constexpr std::int32_t& operator()(int ligne, int colonne) {
        return chemin[index(ligne, colonne)];
    }
    constexpr std::int32_t operator()(int ligne, int colonne) const {
        return chemin[index(ligne, colonne)];
    }
    friend constexpr bool operator==(const T_Tableau&, const T_Tableau&) = default;
};

// A position: the pits and the seeds each side captured in the round.
struct T_TableauJeu {
    T_Tableau Tableau;
    std::int32_t score_nord = 0;
    std::int32_t score_sud = 0;
    friend constexpr bool operator==(const T_TableauJeu&, const T_TableauJeu&) = default;
};

// The legal moves of one side: columns in rising order, nb_coups of them valid.
struct TCoups {
    std::uint8_t coups[kColonnes] = {};
    std::int32_t nb_coups = 0;
};

// Owner code of each pit, indexed (ligne, colonne) from 1.
struct T_Fosses {
    std::uint8_t codes[kLignes][kColonnes] = {};

    constexpr std::uint8_t& operator()(int ligne, int colonne) {
        return codes[ligne - 1][colonne - 1];
    }
    constexpr std::uint8_t operator()(int ligne, int colonne) const {
        return codes[ligne - 1][colonne - 1];
    }
    friend constexpr bool operator==(const T_Fosses&, const T_Fosses&) = default;
};

// The position that opens a round: four seeds in every pit, nothing captured.
constexpr T_TableauJeu positionInitiale() {
    T_TableauJeu t;
    for (auto& trou : t.Tableau.chemin) trou = kGrainesParTrou;
    return t;
}

// Each side owns its whole home row.
constexpr T_Fosses fossesInitiales() {
    T_Fosses f;
    for (int c = 1; c <= kColonnes; ++c) {
        f(1, c) = kNord;
        f(2, c) = kSud;
    }
    return f;
}

// Seeds left on the board; the captured fields are not counted.
constexpr std::int32_t nbGrainesPlateau(const T_TableauJeu& tableau_) {
    std::int32_t n = 0;
    for (std::int32_t trou : tableau_.Tableau.chemin) n += trou;
    return n;
}

} // namespace nolvara
