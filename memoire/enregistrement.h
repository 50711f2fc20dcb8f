// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A match's record, as a review reads it and a file of its own keeps it (".nolvara"): the save's
// format (memoire/sauvegarde.h), read by the same strict reader, which may also hold a match that
// has ended or was conceded, when it ended, and the values that a review found for its moves, so
// that reopening it is instant. Every save, of any version, is a record too.
//
// The fields beyond the save's, all optional, in version 3:
//   "abandon": "sud"            the side that conceded ("sud" or "nord"): the moves cannot say it
//   "fin": "2026-12-17T22:13:06Z"   when the match ended, UTC (memoire/horodatage.h)
//   "analyse": {"profondeur": 10, "valeurs": "-3,12,4;0,0;7"}
// The values are those of every legal column of the side to move, for each move of the record in
// turn, from that side's point of view, in the order of its legal columns (valeursCandidats at the
// depth): the moves separated by ';', the values by ',', each an integer from -10000 to 10000
// written plainly (no '+', no leading zero, no "-0"). Kept in one string, they cost one JSON value
// whatever the length of the match.
//
// What is refused: a concession of a match that the rules had ended, "fin" for a match that has
// not ended, anything out of its form or range, each with its JSON pointer. A review's values are
// only a shortcut: when they do not hold (not one value for each legal column of each move once
// the record is played again, a depth out of 1 to 10, a value out of range), the record reads
// without them, and says why (analyseEcartee).
#pragma once

#include "memoire/erreur.h"
#include "memoire/sauvegarde.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nolvara {

inline constexpr std::int32_t kValeurGardeeMax = 10'000; // a round won, as the search values it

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
    // Read only: why the values kept in the text were set aside, when they were.
    std::optional<Erreur> analyseEcartee;
    friend bool operator==(const EnregistrementPartie&, const EnregistrementPartie&) = default;
};

// The record of the match of s as it stands, ended or not (a session whose match was set by hand
// has none that plays again: see Session::enregistrable).
EnregistrementPartie enregistrementDe(const Session& s,
                                      const std::optional<LienReseau>& reseau = {},
                                      std::optional<std::int64_t> fin = {});

// A record from its text: a save (of any version), or the record of a match that has ended.
// Never throws.
Resultat<EnregistrementPartie> lireEnregistrement(std::string_view texte);
// Its text, of the latest version. Refused with the reader's error when it would not read back
// as it is: the moves not leading to e.partie, its end or its concession (ControleFaux naming
// /coups, or the reader's own), values not one for each legal column, "fin" out of 1970 to 9999.
Resultat<std::string> ecrireEnregistrement(const EnregistrementPartie& e);

} // namespace nolvara
