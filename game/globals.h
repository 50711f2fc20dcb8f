// The game globals shared by both windows. Touched only from the user-interface thread.
#pragma once

#include "game/plateau.h"

namespace nolvara {

inline T_TableauJeu TableauJeu;     // the position on the board
inline T_Fosses TableauFosses;      // the owner of each pit
inline std::int32_t score_nord = 0; // rounds won by Nord in the match
inline std::int32_t score_sud = 0;  // rounds won by Sud in the match
inline std::int32_t colonneCPU = 0; // column of the computer's last move, 0 before its first

inline bool joueur = false;    // the side to move: true = Joueur 1 (Sud)
inline bool joueurCPU = false; // the computer's side in a one-player match
inline std::int32_t nbJoueurs = 0;
inline std::int32_t difficulte = 0; // per cent
inline std::int32_t profondeur = 0;
inline bool feu = false; // busy: a press is being tested or a move shown
inline std::int32_t manche = 0;
inline bool joueurQuiCommence = false; // the side that opens the next round

// The position that opens a round, into TableauJeu. Touches nothing else.
inline void inittableau() {
    TableauJeu = positionInitiale();
}

} // namespace nolvara
