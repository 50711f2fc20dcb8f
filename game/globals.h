// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The game globals shared by both windows. Touched only from the user-interface thread.
#pragma once

#include "game/plateau.h"

namespace nolvara {

// Every game global, in one record: whatever saves and restores the game state (the board
// window's undo history, nolvara-moteur's isolation of requests, the tests' reset) copies it
// whole, so that a global added here cannot be left out of any of them.
struct Globales {
    T_TableauJeu TableauJeu;     // the position on the board
    T_Fosses TableauFosses;      // the owner of each pit
    std::int32_t score_nord = 0; // rounds won by Nord in the match
    std::int32_t score_sud = 0;  // rounds won by Sud in the match
    std::int32_t colonneCPU = 0; // column of the computer's last move, 0 before its first

    bool joueur = false;    // the side to move: true = Joueur 1 (Sud)
    bool joueurCPU = false; // the computer's side in a one-player match
    std::int32_t nbJoueurs = 0;
    std::int32_t difficulte = 0; // per cent
    std::int32_t profondeur = 0;
    bool feu = false; // busy: a press is being tested or a move shown
    std::int32_t manche = 0;
    bool joueurQuiCommence = false; // the side that opens the next round

    friend bool operator==(const Globales&, const Globales&) = default;
};

// The globals themselves, as at program start; each is also reachable by its own name.
inline Globales globales;

inline T_TableauJeu& TableauJeu = globales.TableauJeu;
inline T_Fosses& TableauFosses = globales.TableauFosses;
inline std::int32_t& score_nord = globales.score_nord;
inline std::int32_t& score_sud = globales.score_sud;
inline std::int32_t& colonneCPU = globales.colonneCPU;
inline bool& joueur = globales.joueur;
inline bool& joueurCPU = globales.joueurCPU;
inline std::int32_t& nbJoueurs = globales.nbJoueurs;
inline std::int32_t& difficulte = globales.difficulte;
inline std::int32_t& profondeur = globales.profondeur;
inline bool& feu = globales.feu;
inline std::int32_t& manche = globales.manche;
inline bool& joueurQuiCommence = globales.joueurQuiCommence;

// The position that opens a round, into TableauJeu. Touches nothing else.
inline void inittableau() {
    TableauJeu = positionInitiale();
}

} // namespace nolvara
