// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The fields of a match's text ("nolvara-partie"), shared by the save of the match in progress
// and the record of any match: each written, and read back strictly, one at a time. For the
// formats' own sources; the others read and write whole texts (sauvegarde.h, enregistrement.h).
#pragma once

#include "game/session.h"
#include "memoire/lecture_json.h"
#include "memoire/sauvegarde.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nolvara {

struct EnregistrementPartie;

namespace champs_partie {

// The fields written in the order they are set, what the file is first: ordered_json.
using sortie = nlohmann::ordered_json;

inline constexpr const char* kFormat = "nolvara-partie";
// A save holds some seventy JSON values, nested four levels deep; the moves and a review's values
// are strings, which cost one value each whatever their length.
inline constexpr fichier::Limites kLimites{kTailleSauvegardeMax, 8, 1000};

// The position that the moves must lead to.
struct Controle {
    T_TableauJeu jeu;
    T_Fosses fosses;
    bool joueur = true;
    std::int32_t manche = 1, manchesNord = 0, manchesSud = 0;
};

sortie ecrireReglages(const Partie& r);
// The opening of a match as the settings window makes one; the fields of the given version.
Partie lireReglages(const lecture::Json& v, std::int64_t version);

sortie ecrireControle(const Partie& p);
Controle lireControle(const lecture::Json& v);
// The first part of the check that the match m does not match ("/controle/plateau"), or nothing.
const char* ecart(const Controle& c, const Partie& m);

sortie ecrireReseau(const LienReseau& l);
LienReseau lireReseau(const lecture::Json& v);

// The three strings of the moves; a column out of its range is refused with the move's number.
sortie ecrireCoups(std::span<const CoupEnregistre> coups);
std::vector<CoupEnregistre> lireCoups(const lecture::Json& v);

// The fields a save and a record share, each read back as it is written: the format, the
// version, the settings, the moves, the check and the network's link. Throws the file's Echec.
sortie ecrireCommun(const Partie& reglages, std::span<const CoupEnregistre> coups,
                    const Partie& actuelle, const std::optional<LienReseau>& reseau);
// The JSON text, refused past the size of a save (TropGros).
std::string texte(const sortie& j);

// Reads a text of the format, of any version, with the record's fields (enregistrement.cpp).
// enCours: a match in progress is wanted, and one that has ended is refused as Terminee as soon
// as its moves are played again, before its check; else a match that has ended, by the rules or
// conceded, is read too. Never throws.
Resultat<EnregistrementPartie> lire(std::string_view texte, bool enCours);

} // namespace champs_partie
} // namespace nolvara
