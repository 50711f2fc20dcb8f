// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the message lines and the discovery datagram read and write alike: the parse's options,
// the protocol's own kinds of field, and a field's name as a refusal gives it.
#pragma once

#include "json/champs.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace nolvara::reseau {

// "type" first, then the fields in the documents' order.
using sortie = nlohmann::ordered_json;

inline constexpr std::string_view kProgramme = "nolvara";

// A text of at most taille bytes: well-formed UTF-8, no NUL byte, kImbricationMax levels of
// arrays and objects, no key twice (the last would silently win).
lecture::Limites limitesDuTexte(std::size_t taille);

// One line of JSON, any invalid UTF-8 replaced: writing never throws on text.
std::string enTexte(const sortie& j);

// A string of min to kChaineMax bytes of well-formed UTF-8 without control characters.
const std::string& chaineDe(lecture::Objet& o, const char* nom, std::size_t min = 1);
// Exactly n lowercase hex digits.
const std::string& hexDe(lecture::Objet& o, const char* nom, std::size_t n);
std::uint64_t empreinteDe(lecture::Objet& o, const char* nom);
// "programme" must name this program.
void verifierProgramme(lecture::Objet& o);
// The protocol version of a greeting or an announcement, read before anything else so that one
// of another version is told apart from a malformed one; past the signed range it reads as the
// largest.
std::int64_t versionDe(lecture::Objet& o);

// The field of a pointer as a refusal names it, "reprise.partie", shown safely.
std::string nomDuChamp(const std::string& pointeur);

} // namespace nolvara::reseau
