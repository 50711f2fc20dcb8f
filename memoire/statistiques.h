// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The player's record against each opponent, kept between runs: matches won and lost, rounds
// won, lost and drawn, counted when a match ends. Against the computer from the person's side;
// in a two-person match from Joueur 1's (Sud's).
//
// The text is JSON:
//   {"format": "nolvara-statistiques", "version": 2,
//    "adversaires": [{"adversaire": "ordinateur", "profondeur": 4, "difficulte": 100,
//                     "manches_pour_gagner": 0,
//                     "parties_gagnees": 2, "parties_perdues": 1, "manches_gagnees": 20,
//                     "manches_perdues": 15, "manches_nulles": 3},
//                    {"adversaire": "personne", "parties_gagnees": 0, ...},
//                    {"adversaire": "reseau", "parties_gagnees": 0, ...}]}
// each opponent once, in the order of Adversaire. A match of each length is counted apart: the
// opponent is also the length its matches were played to (0: to the rules' end).
//
// Versions, as for the saved match: the latest is written, it and every earlier one are read, a
// later one is refused. Version 1 has no "manches_pour_gagner": its matches were all played to
// the rules' end.
#pragma once

#include "game/partie.h"
#include "game/session.h"
#include "memoire/erreur.h"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace nolvara {

inline constexpr std::int64_t kVersionStatistiques = 2;
inline constexpr std::size_t kTailleStatistiquesMax = std::size_t{1} << 20; // bytes
inline constexpr std::int64_t kCompteMax = 1'000'000'000'000; // a count saturates there

// A second person at this screen, the computer at one depth (1 to 10) and difficulty (0 to 100),
// or a person over the network (depth and difficulty 0 but for the computer), in matches of one
// length.
struct Adversaire {
    bool ordinateur = false;
    std::int32_t profondeur = 0;
    std::int32_t difficulte = 0;
    bool reseau = false;
    std::int32_t manchesPourGagner = 0;
    friend constexpr auto operator<=>(const Adversaire&, const Adversaire&) = default;
};

struct Bilan {
    std::int64_t partiesGagnees = 0;
    std::int64_t partiesPerdues = 0;
    std::int64_t manchesGagnees = 0;
    std::int64_t manchesPerdues = 0;
    std::int64_t manchesNulles = 0;
    friend constexpr bool operator==(const Bilan&, const Bilan&) = default;
};

struct Statistiques {
    std::map<Adversaire, Bilan> bilans;
    friend bool operator==(const Statistiques&, const Statistiques&) = default;
};

// The opponent of the person in a match under these settings; none when the computer plays
// both sides.
std::optional<Adversaire> adversaireDe(const Partie& p);

// Counts the match that ended as finale. Nothing is counted, and false given, when it has not
// ended, no person played it, or the computer played at a depth or difficulty out of range.
bool compterPartie(Statistiques& s, const Partie& finale);
// The same for a session: a match over the network is counted against a person "en réseau", from
// the side played here.
bool compterPartie(Statistiques& s, const Session& session);

// The text of s; refused (ChampInvalide, naming the value) when an opponent or a count is out
// of its range.
Resultat<std::string> ecrireStatistiques(const Statistiques& s);

// Reads statistics, every field checked; an opponent listed twice is refused. Never throws.
Resultat<Statistiques> lireStatistiques(std::string_view texte);

} // namespace nolvara
