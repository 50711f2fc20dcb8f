// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The lines two programs exchange to play a match over the network: what each message holds, how
// it is written and how it is read. Reading is strict, since the other end may be anybody: the
// size first, then UTF-8, then JSON under a nesting limit, then the type and every field by
// name, with its type and range; a field the message does not have, a key given twice or a
// string longer than kChaineMax is refused. docs/protocol.md describes the same for whoever
// writes another client. The protocol's numbers, its identifiers and the discovery datagram come
// with this header.
#pragma once

#include "reseau/datagramme.h"
#include "reseau/identifiants.h"
#include "reseau/limites.h"
#include "json/utf8.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace nolvara::reseau {

// Why a connection ends, as the "erreur" line and the caller name it. The last three never go
// over the wire: the socket is gone, could not be opened, or the peer named a reason this
// program does not know.
enum class Raison : std::uint8_t {
    LigneTropLongue,
    PasDuJson, // not UTF-8, not JSON, nested too deep, a key given twice
    MessageInconnu,
    MessageInvalide, // a field missing, unknown, of the wrong type or out of range
    HorsTour,
    CoupRefuse,
    EmpreinteDifferente,
    AnnulationInvalide, // an undo request that would take back more than the peer's last move
    Flot,
    PasDeSalut,
    Silence,
    AutreVersion,
    AutrePartie,
    Occupe,
    Depart,
    ConnexionPerdue,
    Injoignable,
    Inconnue,
};

// The code of a reason on the wire ("hors-tour"...), and back; none for a code not listed.
std::string_view code(Raison r);
std::optional<Raison> raisonDuCode(std::string_view code);

namespace message {

// Where a friend's match stands when it rejoins it.
struct Reprise {
    std::string partie; // kIdentifiantLongueur lowercase hex digits
    std::uint64_t coups = 0;
    std::uint64_t empreinte = 0;
    friend bool operator==(const Reprise&, const Reprise&) = default;
};
struct Bonjour {
    std::string version;                 // the program's, informational
    std::int64_t protocole = kProtocole; // another value is all a greeting of another version says
    std::optional<Reprise> reprise;
    friend bool operator==(const Bonjour&, const Bonjour&) = default;
};
struct Ouverture {
    std::string partie;
    bool commence = true;
    std::int32_t manchesPourGagner = 0;
    std::uint64_t coups = 0;
    std::uint64_t empreinte = 0;
    friend bool operator==(const Ouverture&, const Ouverture&) = default;
};
struct Coup {
    std::uint64_t numero = 1; // in the record, from 1
    std::uint8_t colonne = 1;
    std::uint64_t empreinte = 0; // of the match after it
    friend bool operator==(const Coup&, const Coup&) = default;
};
struct Annuler {
    std::uint64_t coups = 0; // the moves the record would keep
    friend bool operator==(const Annuler&, const Annuler&) = default;
};
struct ReponseAnnuler {
    bool accepte = false;
    friend bool operator==(const ReponseAnnuler&, const ReponseAnnuler&) = default;
};
struct Abandon {
    friend bool operator==(const Abandon&, const Abandon&) = default;
};
struct Depart {
    friend bool operator==(const Depart&, const Depart&) = default;
};
struct Ping {
    friend bool operator==(const Ping&, const Ping&) = default;
};
struct Occupe {
    friend bool operator==(const Occupe&, const Occupe&) = default;
};
struct Erreur {
    std::string raison; // a code, known or not: lowercase letters, digits and '-'
    friend bool operator==(const Erreur&, const Erreur&) = default;
};

} // namespace message

using Message = std::variant<message::Bonjour, message::Ouverture, message::Coup, message::Annuler,
                             message::ReponseAnnuler, message::Abandon, message::Depart,
                             message::Ping, message::Occupe, message::Erreur>;

// The line of a message, newline included.
std::string ligne(const Message& m);

// Why a line is refused, and the field at fault when one is (cut to kChaineMax bytes).
struct RefusLigne {
    Raison raison = Raison::PasDuJson;
    std::string champ;
    friend bool operator==(const RefusLigne&, const RefusLigne&) = default;
};

using LigneLue = std::variant<Message, RefusLigne>;

// A line without its newline, as it came. Never throws.
LigneLue lireLigne(std::string_view ligne);

// Whether bytes are well-formed UTF-8: no overlong form, surrogate or value past U+10FFFF.
using lecture::utf8Valide;

// The program's version, as its greeting gives it.
std::string_view versionProgramme();

} // namespace nolvara::reseau
