// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The texts of a match, written once in French, the game's own language: its message boxes, its
// status line and the words drawn on the board. The windows translate them with Qt Linguist;
// francais() (game/phrase.h) fills them in for what runs without Qt.
#pragma once

#include <cstdint>

namespace nolvara {

enum class Texte : std::uint8_t {
    // The message boxes, as Message::Sorte names them.
    PasUnTrou,
    TrouVide,
    PasAVous,
    Infini,
    MancheJ1,
    MancheJ2,
    Egalite,
    NordParElimination,
    SudParElimination,
    SudParDomination,
    NordParDomination,
    SudAuxManches,
    NordAuxManches,
    // The board window's status line.
    Statut,
    // Drawn on the board: the names beside the stores, whose turn it is, a move being shown.
    Joueur1,
    Joueur2,
    TraitJ1,
    TraitJ2,
    Patientez, // the last
};

// A text as written: the French, with %1, %2, %3 where numbers go and %n where the number that
// its nouns marked "(s)" agree with goes; and the note that tells translators which is which
// (empty where none). Qt Linguist files them under the context kContexteTextes.
struct TexteJeu {
    const char* source;
    const char* commentaire;
};
inline constexpr char kContexteTextes[] = "Jeu";

TexteJeu texteJeu(Texte t);

} // namespace nolvara
