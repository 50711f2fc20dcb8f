// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "moteur/champs.h"

#include <limits>
#include <utility>

namespace nolvara::moteur {

// Every reader of a field ends here on a bad value. traiter catches the Refus and answers
// {"erreur":...} with this message, so it must name the field and say what was expected.
void refuser(std::string message) {
    throw Refus{std::move(message)};
}

std::string nomChamp(std::string_view nom) {
    return "champ \"" + std::string(nom) + "\"";
}

const json& champ(const json& requete, const char* nom) {
    const auto it = requete.find(nom);
    if (it == requete.end()) refuser(nomChamp(nom) + " manquant");
    return *it;
}

bool booleen(const json& requete, const char* nom) {
    const json& v = champ(requete, nom);
    if (!v.is_boolean()) refuser(nomChamp(nom) + " : true ou false attendu");
    return v.get<bool>();
}

std::int64_t entier(const json& requete, const char* nom, Intervalle intervalle) {
    // entierSature saturates rather than failing, so a huge whole number such as 1e30 becomes the
    // int64 maximum and is refused for being out of range, not for not being an integer.
    const std::optional<std::int64_t> x = entierSature(champ(requete, nom));
    if (!x || *x < intervalle.min || *x > intervalle.max)
        refuser(nomChamp(nom) + " : entier de " + std::to_string(intervalle.min) + " à " +
                std::to_string(intervalle.max) + " attendu");
    return *x;
}

std::int32_t coordonnee(const json& requete, const char* nom) {
    const std::optional<std::int64_t> x = entierSature(champ(requete, nom));
    if (!x) refuser(nomChamp(nom) + " : entier attendu");
    // Clamped instead of refused: 5000000000 becomes 2147483647, which is still off the board, so
    // the rules refuse the move as they would for the real value.
    if (*x < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    if (*x > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(*x);
}

} // namespace nolvara::moteur
