// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The requests nolvara-moteur serves: one handler each, and the table that dispatches on "op".
#pragma once

#include "moteur/requetes.h"

#include <nlohmann/json.hpp>

#include <span>
#include <string>
#include <string_view>

namespace nolvara::moteur {

// Answers keep their fields in the documented order.
using sortie = nlohmann::ordered_json;

// Each handler reads and checks every field of the request (throwing Refus) before the rules
// run, then answers.
sortie requeteJouer(const nlohmann::json& requete, const Limites& limites);
sortie requeteCoups(const nlohmann::json& requete, const Limites& limites);
sortie requeteFinPartie(const nlohmann::json& requete, const Limites& limites);
sortie requeteValeurs(const nlohmann::json& requete, const Limites& limites);
sortie requeteMatch(const nlohmann::json& requete, const Limites& limites);
sortie requeteAnalyse(const nlohmann::json& requete, const Limites& limites);

struct Operation {
    std::string_view nom; // the value of "op"
    sortie (*servir)(const nlohmann::json& requete, const Limites& limites);
};

// Every request, in the order the help text and the messages list them.
std::span<const Operation> operations();

// "jouer, coups, finPartie, valeurs, match ou analyse".
std::string nomsDesOperations();

} // namespace nolvara::moteur
