// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/moteur/json_jeu.h"

#include "tools/moteur/champs.h"

#include <optional>
#include <string>

namespace nolvara {
namespace {

// The && order checks that each level is an array of the right size before v[0] and v[1] are
// indexed.
bool deuxRangeesDeSix(const nlohmann::json& v) {
    return v.is_array() && v.size() == kLignes && v[0].is_array() && v[0].size() == kColonnes &&
           v[1].is_array() && v[1].size() == kColonnes;
}

// Location text with 1-based numbers, e.g. "rangée 2, trou 5".
std::string trou(int ligne, int colonne) {
    return "rangée " + std::to_string(ligne) + ", trou " + std::to_string(colonne);
}

} // namespace

// nlohmann's get and lireChamp call this for T_Tableau. The first bad pit in row order is refused,
// and the board total is checked only after every pit has passed.
void from_json(const nlohmann::json& j, T_Tableau& t) {
    if (!deuxRangeesDeSix(j))
        throw moteur::Refus{
            "2 rangées de 6 nombres de graines attendues, [[rangée 1], [rangée 2]]"};
    std::int32_t total = 0;
    for (int l = 1; l <= kLignes; ++l)
        for (int c = 1; c <= kColonnes; ++c) {
            // Pits are addressed 1-based through t(l, c) and the JSON arrays 0-based, hence l - 1
            // and c - 1.
            const std::optional<std::int64_t> x = moteur::entierSature(j[l - 1][c - 1]);
            if (!x) throw moteur::Refus{trou(l, c) + " : entier attendu"};
            // The negative test comes before the upper bound, so -1 gets its own message rather
            // than the range one.
            if (*x < moteur::kGrainesTrou.min)
                throw moteur::Refus{trou(l, c) + " : nombre de graines négatif"};
            if (*x > moteur::kGrainesTrou.max)
                throw moteur::Refus{trou(l, c) + " : au plus " +
                                    std::to_string(moteur::kGrainesTrou.max) + " graines par trou"};
            t(l, c) = static_cast<std::int32_t>(*x);
            total += t(l, c);
        }
    if (total > moteur::kGrainesPlateauMax)
        throw moteur::Refus{std::to_string(total) + " graines en tout, au plus " +
                            std::to_string(moteur::kGrainesPlateauMax)};
}

void from_json(const nlohmann::json& j, T_Fosses& f) {
    if (!deuxRangeesDeSix(j))
        throw moteur::Refus{
            "2 rangées de 6 codes propriétaires attendues, [[rangée 1], [rangée 2]]"};
    for (int l = 1; l <= kLignes; ++l)
        for (int c = 1; c <= kColonnes; ++c) {
            const std::optional<std::int64_t> x = moteur::entierSature(j[l - 1][c - 1]);
            if (!x || *x < kPersonne || *x > kNord)
                throw moteur::Refus{trou(l, c) + " : code propriétaire 0, 1 ou 2 attendu"};
            // Each side owns pits of its home row only: Nord's code 2 in row 1, Sud's 1 in row 2.
            const std::uint8_t code = static_cast<std::uint8_t>(*x);
            // codeDe(l == 2) is the code of the side whose home row is l. 0 passes in any row, so
            // 2 in row 2 or 1 in row 1 is refused.
            if (code != kPersonne && code != codeDe(l == 2))
                throw moteur::Refus{
                    trou(l, c) + " : code " + std::to_string(code) +
                    " interdit dans cette rangée (rangée 1 : 0 ou 2, rangée 2 : 0 ou 1)"};
            f(l, c) = code;
        }
}

// Reads plateau, score_nord and score_sud in that order, so a request faulty in several fields is
// refused for the first; pit owners are not part of this value.
void from_json(const nlohmann::json& j, T_TableauJeu& jeu) {
    jeu.Tableau = moteur::lireChamp<T_Tableau>(j, "plateau");
    jeu.score_nord = static_cast<std::int32_t>(moteur::entier(j, "score_nord", moteur::kScore));
    jeu.score_sud = static_cast<std::int32_t>(moteur::entier(j, "score_sud", moteur::kScore));
}

} // namespace nolvara
