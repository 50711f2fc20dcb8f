// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "json/analyse.h"

#include "json/utf8.h"

#include <utility>
#include <vector>

namespace nolvara::lecture {
namespace {

// The parser's events, building the value as nlohmann's own parser does, with the limits checked
// at each one: the first fault stops the parsing and is kept.
class Constructeur {
public:
    Constructeur(const Limites& limites, Json& racine) : limites_(limites), racine_(racine) {}

    const std::optional<Echec>& echec() const { return echec_; }

    bool null() { return placer(nullptr) != nullptr; }
    bool boolean(bool b) { return placer(b) != nullptr; }
    bool number_integer(Json::number_integer_t x) { return placer(x) != nullptr; }
    bool number_unsigned(Json::number_unsigned_t x) { return placer(x) != nullptr; }
    bool number_float(Json::number_float_t x, const Json::string_t&) {
        return placer(x) != nullptr;
    }
    // The lexer clears its buffer before each token: the text can be taken from it.
    bool string(Json::string_t& s) { return placer(std::move(s)) != nullptr; }
    bool binary(Json::binary_t& b) { return placer(std::move(b)) != nullptr; }
    bool start_object(std::size_t) { return ouvrir(Json::value_t::object); }
    bool start_array(std::size_t) { return ouvrir(Json::value_t::array); }
    bool end_object() {
        ouverts_.pop_back();
        return true;
    }
    bool end_array() {
        ouverts_.pop_back();
        return true;
    }
    bool key(Json::string_t& cle) {
        Json& objet = *ouverts_.back();
        if (limites_.clesUniques && objet.contains(cle)) return echouer(Faute::CleEnDouble);
        // A key given twice where that is allowed: the last value wins, as with nlohmann's parser.
        element_ = &objet[std::move(cle)];
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const Json::exception& e) {
        // 406: a number that does not fit a double; any other error is the syntax's.
        return e.id == 406 ? echouer(Faute::NombreTropGrand) : echouer(Faute::Syntaxe, position);
    }

private:
    bool echouer(Faute f, std::size_t position = 0) {
        echec_ = Echec{f, {}, position};
        return false;
    }

    // Puts the value where the parser stands; nullptr once a limit is passed.
    template <class V> Json* placer(V&& v) {
        if (++valeurs_ > limites_.valeurs) {
            echouer(Faute::TropDeValeurs);
            return nullptr;
        }
        if (ouverts_.empty()) {
            racine_ = Json(std::forward<V>(v));
            return &racine_;
        }
        Json& parent = *ouverts_.back();
        if (parent.is_array()) {
            parent.push_back(Json(std::forward<V>(v)));
            return &parent.back();
        }
        *element_ = Json(std::forward<V>(v));
        return element_;
    }

    bool ouvrir(Json::value_t sorte) {
        if (ouverts_.size() >= static_cast<std::size_t>(limites_.imbrication))
            return echouer(Faute::TropImbrique);
        Json* v = placer(sorte);
        if (v == nullptr) return false;
        ouverts_.push_back(v);
        return true;
    }

    const Limites& limites_;
    Json& racine_;
    std::vector<Json*> ouverts_; // the arrays and objects open, outermost first
    Json* element_ = nullptr;    // where the value of an object's last key goes
    std::size_t valeurs_ = 0;
    std::optional<Echec> echec_;
};

// The first byte at which the text stops being well-formed UTF-8, or none.
std::optional<std::size_t> premierOctetInvalide(std::string_view texte) {
    for (std::size_t i = 0; i < texte.size();) {
        const std::size_t debut = i;
        if (!caractere(texte, i)) return debut;
    }
    return std::nullopt;
}

} // namespace

Analyse analyser(std::string_view texte, const Limites& limites) {
    Analyse a;
    if (texte.size() > limites.taille) {
        a.echec = Echec{Faute::TropGros, {}, 0};
        return a;
    }
    if (limites.utf8)
        if (const std::optional<std::size_t> i = premierOctetInvalide(texte)) {
            a.echec = Echec{Faute::PasUtf8, {}, *i};
            return a;
        }
    if (limites.nul)
        if (const std::size_t i = texte.find('\0'); i != std::string_view::npos) {
            a.echec = Echec{Faute::Nul, {}, i};
            return a;
        }
    Constructeur c(limites, a.valeur);
    if (!Json::sax_parse(texte.begin(), texte.end(), &c)) {
        a.echec = c.echec().value_or(Echec{Faute::Syntaxe, {}, texte.size()});
        a.valeur = nullptr;
    }
    return a;
}

} // namespace nolvara::lecture
