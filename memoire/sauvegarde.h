// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The match in progress, as kept between runs: the settings it was opened with, the moves
// played since, in order, and the position they lead to as a check. Reading plays the moves
// again through the turn engine, so that a saved match is always one the rules can reach, and
// gives back the match exactly as it was.
//
// The text is JSON:
//   {"format": "nolvara-partie", "version": 2,
//    "reglages": {"nbJoueurs": 1, "joueurCPU": false, "profondeur": 4, "difficulte": 100,
//                 "joueurQuiCommence": true, "joueur": true, "manche": 1, "colonneCPU": 0,
//                 "manchesPourGagner": 0},
//    "coups": {"camp": "SNSN...", "colonne": "3512...", "parOrdinateur": "POPO..."},
//    "controle": {"plateau": [[row 1], [row 2]], "score_nord": 0, "score_sud": 4,
//                 "fosses": [[row 1], [row 2]], "joueur": true, "manche": 2,
//                 "manches_nord": 0, "manches_sud": 1},
//    "reseau": {"role": "invite", "partie": "5f0c...", "adresse": "192.168.1.5", "port": 47731}}
// reglages are the fields of the Partie given to ouvrirPartie, a match as the settings window
// opens one: one or two persons, Joueur 1 to move in round 1 (or, two persons over the network
// with "Commencer" unticked, Joueur 2), depth 1 to 10, difficulty 0 to
// 100, colonneCPU 0 to 6, played to the rules' end (manchesPourGagner 0) or to 3, 5 or 10 rounds
// won; anything else is refused. The moves are three strings of one letter per move, the i-th
// move being the i-th letter of each: its side (S: Sud, Joueur 1; N: Nord), its column (1 to 6),
// who played it (O: the computer, P: a person); the check holds the pits, the seeds each side
// captured this round, the owner codes, the side to move, the round and the rounds won. A match
// played over the network says which side this program was ("hote", Sud, or "invite", Nord), the
// match's identifier (32 lowercase hex digits), and where the host waits: the friend's address of
// the host as it was given (a name, an IPv4 or IPv6 address, at most 255 bytes, none for the
// host) and the port (1 to 65535); such a match is one of two persons.
//
// Versions. The program writes the latest, kVersionSauvegarde, and reads it and every earlier
// one; a later version is refused (VersionInconnue), as this program cannot know what it added.
// Version 1 has no manchesPourGagner: its matches are played to the rules' end (0). Version 2
// adds it. Version 3 adds "reseau", and what only the record of a match that may have ended
// holds: "abandon", "fin" and "analyse" (memoire/enregistrement.h).
#pragma once

#include "game/session.h"
#include "memoire/erreur.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nolvara {

inline constexpr std::int64_t kVersionSauvegarde = 3;
inline constexpr std::size_t kAdresseMax = 255; // bytes of a host's address, as a name may be
inline constexpr std::size_t kTailleSauvegardeMax = std::size_t{1} << 20; // bytes
inline constexpr std::size_t kCoupsMax = 200'000;     // some fifteen thousand rounds
inline constexpr std::int32_t kMancheMax = 1'000'000; // round numbers and rounds won
inline constexpr int kProfondeurReglageMax = 10;      // as the settings window offers

// Over the network: the side this program played, the match's identifier, and where the host
// waits, as resuming the match needs.
struct LienReseau {
    bool hote = true;    // Sud, the host; or Nord, the friend
    std::string partie;  // the match's identifier
    std::string adresse; // the friend's: the host's address as it was given
    std::uint16_t port = 0;
    friend bool operator==(const LienReseau&, const LienReseau&) = default;
};

// Appends the first n moves the turn t played (all of them by default).
void noterCoups(std::vector<CoupEnregistre>& coups, const Tour& t,
                std::size_t n = static_cast<std::size_t>(-1));

// The match of the moves played from ouvrirPartie(reglages): refused (CoupRefuse,
// MauvaisCamp, MauvaisJoueur, CoupApresLaFin, with the move's number and the string of the
// letter at fault) unless each move is one the rules accept, of the side to move, by the computer
// exactly when it is to move, and played while the match goes on.
Resultat<Partie> rejouer(const Partie& reglages, std::span<const CoupEnregistre> coups);
// The same, the whole session: the match after each move.
Resultat<Session> rejouerSession(const Partie& reglages, std::span<const CoupEnregistre> coups);

// The text of the match actuelle, opened from reglages and reached by coups. Refused when the
// match is over (Terminee: nothing to resume), when the settings are not an opening the settings
// window makes or a move's column is out of its range (ChampInvalide, naming the field, and the
// move by its number), or when it holds more
// than kCoupsMax moves (TropDeCoups) or would be larger than kTailleSauvegardeMax (TropGros). The
// moves are not played again here: rejouer checks a record when that is wanted.
Resultat<std::string> ecrireSauvegarde(const Partie& reglages,
                                       std::span<const CoupEnregistre> coups,
                                       const Partie& actuelle,
                                       const std::optional<LienReseau>& reseau = {});

struct PartieRestauree {
    Partie reglages; // as reglagesDe gives them, for the record to go on from
    std::vector<CoupEnregistre> coups;
    Partie partie; // the match as it was saved
    std::optional<LienReseau> reseau;
};

// Reads a saved match: every field checked, the moves played again, the final match compared
// with the check (ControleFaux naming the part that differs). A match that the moves end, or the
// record of one conceded, is reported as Terminee, distinctly from a damaged text; the reader is
// the record's (lireEnregistrement), which takes those too. Never throws.
Resultat<PartieRestauree> lireSauvegarde(std::string_view texte);

} // namespace nolvara
