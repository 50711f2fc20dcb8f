// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// How nolvara-moteur writes the game's values in JSON and reads them back, through nlohmann's
// to_json and from_json (found by argument-dependent lookup, so they live beside the types).
// Reading checks the tool's bounds and throws moteur::Refus saying what is wrong with the value;
// moteur::lireChamp adds the field's name.
#pragma once

#include "game/plateau.h"
#include "json/position.h"

#include <nlohmann/json.hpp>

namespace nolvara {

// The seeds of the twelve pits, [[row 1], [row 2]]: 0 to 48 a pit, 48 at most in all.
void from_json(const nlohmann::json& j, T_Tableau& t);
template <class Json> void to_json(Json& j, const T_Tableau& t) {
    j = enDeuxRangees<Json>(t);
}

// The owner codes, [[row 1], [row 2]]: 0 (nobody) or 2 (Nord) in row 1, 0 or 1 (Sud) in row 2.
void from_json(const nlohmann::json& j, T_Fosses& f);
template <class Json> void to_json(Json& j, const T_Fosses& f) {
    j = enDeuxRangees<Json>(f);
}

// A position as the fields "plateau", "score_nord" and "score_sud" of an object, in that order;
// each captured count 0 to 56.
void from_json(const nlohmann::json& j, T_TableauJeu& jeu);
template <class Json> void to_json(Json& j, const T_TableauJeu& jeu) {
    j = Json::object();
    j["plateau"] = jeu.Tableau;
    j["score_nord"] = jeu.score_nord;
    j["score_sud"] = jeu.score_sud;
}

// The legal columns, in their order.
template <class Json> void to_json(Json& j, const TCoups& cp) {
    j = Json::array();
    for (int i = 0; i < cp.nb_coups; ++i) j.push_back(cp.coups[i]);
}

} // namespace nolvara
