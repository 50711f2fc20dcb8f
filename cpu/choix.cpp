// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cpu/choix.h"

#include <algorithm>
#include <chrono>

namespace nolvara {

std::mt19937 generateurDeLHorloge() {
    const auto t = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::seed_seq graines{static_cast<std::uint32_t>(t), static_cast<std::uint32_t>(t >> 32)};
    return std::mt19937(graines);
}

std::int32_t seuilDifficulte(std::int32_t difficulte) {
    // A draw r picks the best list when r < sqrt(difficulte / 100) * 100 = 10 sqrt(difficulte),
    // that is when r * r < 100 * difficulte: the smallest n with n * n >= 100 * difficulte draws
    // pick it. The odds are those of that threshold computed in extended precision (a 64-bit
    // significand): where 100 * difficulte is a square it lands exactly on n, except for 9 and
    // 36, where it lands one unit in the last place above 30 and 60, so that their draws 30 and
    // 60 pick the best list too (31 and 61 of 100).
    const std::int32_t d = std::clamp(difficulte, 0, 100);
    std::int32_t n = 0;
    while (n * n < 100 * d) ++n;
    if (n * n == 100 * d && (d == 9 || d == 36)) ++n;
    return n;
}

std::uint8_t choisirCoup(const ValeursCandidats& v, std::int32_t difficulte, std::mt19937& rng) {
    const int n = v.coups.nb_coups;
    if (n == 0) return 0;
    double max = -999999.0, max2 = -999999.0;
    for (int i = 0; i < n; ++i) max = std::max(max, static_cast<double>(v.valeurs[i]));
    for (int i = 0; i < n; ++i) {
        const double valeur = v.valeurs[i];
        if (valeur > max2 && valeur < max) max2 = valeur;
    }
    std::uint8_t meilleursCoups[kColonnes], meilleursCoups2[kColonnes];
    int nb_meilleursCoups = 0, nb_meilleursCoups2 = 0;
    for (int i = 0; i < n; ++i)
        if (v.valeurs[i] == max) meilleursCoups[nb_meilleursCoups++] = v.coups.coups[i];
    for (int i = 0; i < n; ++i)
        if (v.valeurs[i] == max2) meilleursCoups2[nb_meilleursCoups2++] = v.coups.coups[i];

    const std::int32_t t = seuilDifficulte(difficulte);
    const int r = std::uniform_int_distribution<int>(0, 99)(rng);
    const bool choixMeilleurCoup = r < t;
    if (choixMeilleurCoup || nb_meilleursCoups2 == 0)
        return meilleursCoups[std::uniform_int_distribution<int>(0, nb_meilleursCoups - 1)(rng)];
    return meilleursCoups2[std::uniform_int_distribution<int>(0, nb_meilleursCoups2 - 1)(rng)];
}

std::uint8_t jouerCPU(const Partie& p, std::mt19937& rng, const Arret* arret) {
    // Moves below the second-best value are never picked: their exact values are not needed.
    const ValeursCandidats v =
        valeursCandidats(p.TableauFosses, p.joueur, p.TableauJeu, p.profondeur, false, arret);
    return choisirCoup(v, p.difficulte, rng);
}

} // namespace nolvara
