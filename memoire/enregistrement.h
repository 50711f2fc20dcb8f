// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A match's record, as a review reads it and a file of its own keeps it (".nolvara"): the save's
// format, which may also hold a match that has ended or was conceded, when it ended, and the
// values that a review found for its moves, so that reopening it is instant.
#pragma once

#include "memoire/erreur.h"
#include "memoire/sauvegarde.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nolvara {

// The values a review found at one depth: for each move, those of every legal column of the side
// to move, in the order of its legal columns.
struct ValeursGardees {
    int profondeur = 10;
    std::vector<std::vector<std::int32_t>> valeurs;
    friend bool operator==(const ValeursGardees&, const ValeursGardees&) = default;
};

struct EnregistrementPartie {
    Partie reglages; // as reglagesDe gives them
    std::vector<CoupEnregistre> coups;
    Partie partie; // the match as its moves leave it, a concession included
    std::optional<LienReseau> reseau;
    std::optional<std::int64_t> fin; // when it ended: seconds since 1970, UTC
    std::optional<ValeursGardees> analyse;
};

// A record from its text: a save (of any version), or the record of a match that has ended.
// Never throws.
Resultat<EnregistrementPartie> lireEnregistrement(std::string_view texte);
// Its text.
Resultat<std::string> ecrireEnregistrement(const EnregistrementPartie& e);

} // namespace nolvara
