// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "memoire/lecture_json.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace nolvara::lecture {
namespace {

struct TropImbrique {};
struct TropDeValeurs {};

// Keys are the file's own and may be of any length: the pointer keeps a readable start, cut on
// a character boundary.
constexpr std::size_t kCleMax = 60;

std::string couper(std::string_view cle) {
    if (cle.size() <= kCleMax) return std::string(cle);
    std::size_t n = kCleMax;
    while (n > 0 && (static_cast<unsigned char>(cle[n]) & 0xC0) == 0x80) --n;
    return std::string(cle.substr(0, n)) + "…";
}

} // namespace

void echouer(CodeErreur code, std::string detail, std::int64_t nombre) {
    throw Echec{Erreur{code, std::move(detail), nombre}};
}

json analyser(std::string_view texte, const Limites& limites) {
    if (texte.size() > limites.taille)
        echouer(CodeErreur::TropGros, {}, static_cast<std::int64_t>(limites.taille));
    std::size_t valeurs = 0;
    const json::parser_callback_t garde = [&](int profondeur, json::parse_event_t evenement,
                                              json&) {
        if (profondeur > limites.imbrication) throw TropImbrique{};
        if (evenement != json::parse_event_t::key && evenement != json::parse_event_t::object_end &&
            evenement != json::parse_event_t::array_end && ++valeurs > limites.valeurs)
            throw TropDeValeurs{};
        return true;
    };
    try {
        return json::parse(texte.begin(), texte.end(), garde);
    } catch (const json::parse_error& e) {
        echouer(CodeErreur::PasDuJson, {}, static_cast<std::int64_t>(e.byte));
    } catch (const json::out_of_range&) {
        // A number too large for a double, such as 1e400.
        echouer(CodeErreur::PasDuJson, {}, 0);
    } catch (const TropImbrique&) {
        echouer(CodeErreur::TropImbrique, {}, limites.imbrication);
    } catch (const TropDeValeurs&) {
        echouer(CodeErreur::TropDeValeurs, {}, static_cast<std::int64_t>(limites.valeurs));
    }
}

std::string sousChemin(const std::string& chemin, std::string_view cle) {
    std::string r = chemin + '/';
    for (const char c : couper(cle)) {
        if (c == '~')
            r += "~0";
        else if (c == '/')
            r += "~1";
        else
            r += c;
    }
    return r;
}

std::string sousChemin(const std::string& chemin, std::size_t indice) {
    return chemin + '/' + std::to_string(indice);
}

std::int64_t entier(const json& v, const std::string& chemin, std::int64_t min, std::int64_t max) {
    // An unsigned value beyond the signed range is out of every range the formats use.
    if (!v.is_number_integer() ||
        (v.is_number_unsigned() &&
         v.get<std::uint64_t>() >
             static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())))
        echouer(CodeErreur::ChampInvalide, chemin);
    const std::int64_t x = v.get<std::int64_t>();
    if (x < min || x > max) echouer(CodeErreur::ChampInvalide, chemin);
    return x;
}

bool booleen(const json& v, const std::string& chemin) {
    if (!v.is_boolean()) echouer(CodeErreur::ChampInvalide, chemin);
    return v.get<bool>();
}

const json& tableau(const json& v, const std::string& chemin, std::size_t n, bool exact) {
    if (!v.is_array() || (exact ? v.size() != n : v.size() > n))
        echouer(CodeErreur::ChampInvalide, chemin);
    return v;
}

Objet::Objet(const json& j, std::string chemin) : j_(j), chemin_(std::move(chemin)) {
    if (!j_.is_object()) echouer(CodeErreur::ChampInvalide, chemin_);
}

const json& Objet::champ(const char* nom) {
    const auto it = j_.find(nom);
    if (it == j_.end()) echouer(CodeErreur::ChampManquant, chemin(nom));
    lus_.push_back(it.key());
    return *it;
}

std::int64_t Objet::entier(const char* nom, std::int64_t min, std::int64_t max) {
    return lecture::entier(champ(nom), chemin(nom), min, max);
}

bool Objet::booleen(const char* nom) {
    return lecture::booleen(champ(nom), chemin(nom));
}

void Objet::fin() const {
    for (const auto& [cle, valeur] : j_.items())
        if (std::find(lus_.begin(), lus_.end(), cle) == lus_.end())
            echouer(CodeErreur::ChampInconnu, sousChemin(chemin_, cle));
}

Objet racine(const json& j, const char* format, std::int64_t premiere, std::int64_t derniere) {
    if (!j.is_object()) echouer(CodeErreur::AutreFormat);
    const auto f = j.find("format");
    if (f == j.end() || !f->is_string() || f->get_ref<const std::string&>() != format)
        echouer(CodeErreur::AutreFormat);
    Objet o(j, "");
    o.champ("format");
    const json& v = o.champ("version");
    if (!v.is_number_integer()) echouer(CodeErreur::ChampInvalide, "/version");
    // A version beyond the signed range reads as the largest: unknown all the same.
    const std::int64_t lue =
        v.is_number_unsigned() &&
                v.get<std::uint64_t>() >
                    static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
            ? std::numeric_limits<std::int64_t>::max()
            : v.get<std::int64_t>();
    if (lue < premiere || lue > derniere) echouer(CodeErreur::VersionInconnue, {}, lue);
    return o;
}

} // namespace nolvara::lecture
