// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "moteur/json_jeu.h"

#include "moteur/champs.h"

#include <optional>
#include <string>

namespace nolvara {
namespace {

// The rows are read with the rules' bounds, which the tool quotes as its own.
static_assert(moteur::kGrainesTrou.min == 0 && moteur::kGrainesTrou.max == kGrainesTotal &&
              moteur::kGrainesPlateauMax == kGrainesTotal);

// For example "rangée 2, trou 5", from the fault's row and column.
std::string trou(const FauteRangees& f) {
    return "rangée " + std::to_string(f.ligne) + ", trou " + std::to_string(f.colonne);
}

} // namespace

void from_json(const nlohmann::json& j, T_Tableau& t) {
    using S = FauteRangees::Sorte;
    // lireGraines fills t when the rows are valid and otherwise returns the first fault it met.
    // Only the fault's kind picks the message.
    const std::optional<FauteRangees> f = lireGraines(j, Ecriture::Souple, t);
    if (!f) return;
    switch (f->sorte) {
    case S::PasEntier:
        throw moteur::Refus{trou(*f) + " : entier attendu"};
    case S::Negatif:
        throw moteur::Refus{trou(*f) + " : nombre de graines négatif"};
    case S::TropDeGraines:
        throw moteur::Refus{trou(*f) + " : au plus " + std::to_string(moteur::kGrainesTrou.max) +
                            " graines par trou"};
    case S::TropEnTout:
        // For this fault, valeur holds the total of seeds over all pits, not one pit's count.
        throw moteur::Refus{std::to_string(f->valeur) + " graines en tout, au plus " +
                            std::to_string(moteur::kGrainesPlateauMax)};
    // The remaining kinds are faults of shape (not two rows, wrong length, not arrays), so the
    // message describes the expected layout.
    default:
        throw moteur::Refus{
            "2 rangées de 6 nombres de graines attendues, [[rangée 1], [rangée 2]]"};
    }
}

void from_json(const nlohmann::json& j, T_Fosses& fosses) {
    using S = FauteRangees::Sorte;
    // Same scheme as the seeds: the codes are written into fosses, and a fault comes back only
    // when one is found.
    const std::optional<FauteRangees> f = lireProprietaires(j, Ecriture::Souple, fosses);
    if (!f) return;
    switch (f->sorte) {
    case S::CodeInconnu:
        throw moteur::Refus{trou(*f) + " : code propriétaire 0, 1 ou 2 attendu"};
    case S::CodeInterdit:
        throw moteur::Refus{trou(*f) + " : code " + std::to_string(f->valeur) +
                            " interdit dans cette rangée (rangée 1 : 0 ou 2, rangée 2 : 0 ou 1)"};
    default:
        throw moteur::Refus{
            "2 rangées de 6 codes propriétaires attendues, [[rangée 1], [rangée 2]]"};
    }
}

void from_json(const nlohmann::json& j, T_TableauJeu& jeu) {
    // The fields are read in this order, so with several bad fields the plateau's fault is the one
    // reported. lireChamp puts "champ \"plateau\" : " in front of it.
    jeu.Tableau = moteur::lireChamp<T_Tableau>(j, "plateau");
    // entier has already checked the value against kScore, so the cast applies to a bounded count.
    jeu.score_nord = static_cast<std::int32_t>(moteur::entier(j, "score_nord", moteur::kScore));
    jeu.score_sud = static_cast<std::int32_t>(moteur::entier(j, "score_sud", moteur::kScore));
}

} // namespace nolvara
