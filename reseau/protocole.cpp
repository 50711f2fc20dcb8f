// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reseau/protocole.h"

#include <nlohmann/json.hpp>

#include <array>
#include <limits>
#include <random>
#include <set>
#include <utility>
#include <vector>

#ifndef NOLVARA_VERSION
#error "NOLVARA_VERSION is set by reseau/CMakeLists.txt"
#endif

namespace nolvara::reseau {
namespace {

using json = nlohmann::json;
using sortie = nlohmann::ordered_json; // "type" first, then the fields in the documents' order

constexpr std::string_view kProgramme = "nolvara";

constexpr std::array<std::pair<Raison, std::string_view>, 18> kCodes{{
    {Raison::LigneTropLongue, "ligne-trop-longue"},
    {Raison::PasDuJson, "pas-du-json"},
    {Raison::MessageInconnu, "message-inconnu"},
    {Raison::MessageInvalide, "message-invalide"},
    {Raison::HorsTour, "hors-tour"},
    {Raison::CoupRefuse, "coup-refuse"},
    {Raison::EmpreinteDifferente, "empreinte-differente"},
    {Raison::AnnulationInvalide, "annulation-invalide"},
    {Raison::Flot, "flot"},
    {Raison::PasDeSalut, "pas-de-salut"},
    {Raison::Silence, "silence"},
    {Raison::AutreVersion, "autre-version"},
    {Raison::AutrePartie, "autre-partie"},
    {Raison::Occupe, "occupe"},
    {Raison::Depart, "depart"},
    {Raison::ConnexionPerdue, "connexion-perdue"},
    {Raison::Injoignable, "injoignable"},
    {Raison::Inconnue, "inconnue"},
}};

// Decodes the character at s[i], advancing i; none for a byte that does not start a well-formed
// one.
std::optional<std::uint32_t> caractere(std::string_view s, std::size_t& i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
        ++i;
        return c;
    }
    std::size_t n = 0;
    std::uint32_t v = 0;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        v = c & 0x1Fu;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        v = c & 0x0Fu;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        v = c & 0x07u;
    } else {
        return std::nullopt;
    }
    if (s.size() - i < n) return std::nullopt;
    for (std::size_t k = 1; k < n; ++k) {
        const auto d = static_cast<unsigned char>(s[i + k]);
        if ((d & 0xC0) != 0x80) return std::nullopt;
        v = (v << 6) | (d & 0x3Fu);
    }
    if (n == 3 && (v < 0x800 || (v >= 0xD800 && v <= 0xDFFF))) return std::nullopt;
    if (n == 4 && (v < 0x10000 || v > 0x10FFFF)) return std::nullopt;
    i += n;
    return v;
}

constexpr bool controle(std::uint32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

struct ChampRefuse {
    RefusLigne r;
};

[[noreturn]] void refuser(Raison r, std::string_view champ = {}) {
    throw ChampRefuse{{r, nomAffichable(champ)}};
}

// The text as JSON: at most kImbricationMax levels of objects and arrays, no key twice in an
// object (the last would silently win), and any parse failure refused as not JSON. A NUL byte,
// which the parser takes for the end of the text, is refused first.
json analyser(std::string_view texte) {
    if (texte.find('\0') != std::string_view::npos) refuser(Raison::PasDuJson);
    struct Invalide {};
    // The keys of each object being read, none for an array.
    std::vector<std::optional<std::set<std::string>>> ouverts;
    const json::parser_callback_t garde = [&ouverts](int, json::parse_event_t e, json& v) {
        switch (e) {
        case json::parse_event_t::object_start:
        case json::parse_event_t::array_start:
            if (ouverts.size() >= static_cast<std::size_t>(kImbricationMax)) throw Invalide{};
            ouverts.emplace_back();
            if (e == json::parse_event_t::object_start) ouverts.back().emplace();
            break;
        case json::parse_event_t::key:
            if (ouverts.empty() || !ouverts.back() ||
                !ouverts.back()->insert(v.get<std::string>()).second)
                throw Invalide{};
            break;
        case json::parse_event_t::object_end:
        case json::parse_event_t::array_end:
            if (!ouverts.empty()) ouverts.pop_back();
            break;
        case json::parse_event_t::value:
            break;
        }
        return true;
    };
    try {
        return json::parse(texte.begin(), texte.end(), garde);
    } catch (const Invalide&) {
    } catch (const json::exception&) {
        // Malformed, or a number too large for a double such as 1e400.
    }
    refuser(Raison::PasDuJson);
}

// The fields of one object, asked for by name; fin() refuses any left unasked.
class Champs {
public:
    // prefixe: the name of the object and a dot, empty for the message itself.
    Champs(const json& o, std::string prefixe) : o_(o), prefixe_(std::move(prefixe)) {
        if (!o_.is_object())
            refuser(Raison::MessageInvalide, std::string_view(prefixe_).substr(
                                                 0, prefixe_.empty() ? 0 : prefixe_.size() - 1));
    }

    bool present(const char* nom) const { return o_.contains(nom); }

    const json& champ(const char* nom) {
        const auto it = o_.find(nom);
        if (it == o_.end()) refuser(Raison::MessageInvalide, prefixe_ + nom);
        lus_.insert(nom);
        return *it;
    }

    // A JSON integer (not 3.0, not "3") from min to max.
    std::uint64_t naturel(const char* nom, std::uint64_t min, std::uint64_t max) {
        const json& v = champ(nom);
        if (!v.is_number_unsigned()) refuser(Raison::MessageInvalide, prefixe_ + nom);
        const auto x = v.get<std::uint64_t>();
        if (x < min || x > max) refuser(Raison::MessageInvalide, prefixe_ + nom);
        return x;
    }

    bool booleen(const char* nom) {
        const json& v = champ(nom);
        if (!v.is_boolean()) refuser(Raison::MessageInvalide, prefixe_ + nom);
        return v.get<bool>();
    }

    // A string of min to kChaineMax bytes without control characters.
    const std::string& chaine(const char* nom, std::size_t min = 1) {
        const json& v = champ(nom);
        if (!v.is_string()) refuser(Raison::MessageInvalide, prefixe_ + nom);
        const auto& s = v.get_ref<const std::string&>();
        if (s.size() < min || s.size() > kChaineMax)
            refuser(Raison::MessageInvalide, prefixe_ + nom);
        for (std::size_t i = 0; i < s.size();) {
            const std::optional<std::uint32_t> c = caractere(s, i);
            if (!c || controle(*c)) refuser(Raison::MessageInvalide, prefixe_ + nom);
        }
        return s;
    }

    // Exactly n lowercase hex digits.
    const std::string& hex(const char* nom, std::size_t n) {
        const std::string& s = chaine(nom);
        if (s.size() != n) refuser(Raison::MessageInvalide, prefixe_ + nom);
        for (const char c : s)
            if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
                refuser(Raison::MessageInvalide, prefixe_ + nom);
        return s;
    }

    std::uint64_t empreinte(const char* nom) {
        return depuisHex(hex(nom, kEmpreinteLongueur)).value();
    }

    void fin() const {
        for (const auto& [cle, valeur] : o_.items())
            if (!lus_.contains(cle)) refuser(Raison::MessageInvalide, prefixe_ + cle);
    }

private:
    const json& o_;
    std::string prefixe_;
    std::set<std::string, std::less<>> lus_;
};

// The protocol version of a greeting, read before anything else so that a greeting of another
// version is told apart from a malformed one; past the signed range it reads as the largest.
std::int64_t versionDe(Champs& c) {
    const json& v = c.champ("protocole");
    if (!v.is_number_integer()) refuser(Raison::MessageInvalide, "protocole");
    if (v.is_number_unsigned() &&
        v.get<std::uint64_t>() >
            static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        return std::numeric_limits<std::int64_t>::max();
    return v.get<std::int64_t>();
}

void programme(Champs& c) {
    if (c.chaine("programme") != kProgramme) refuser(Raison::MessageInvalide, "programme");
}

message::Bonjour lireBonjour(Champs& c) {
    message::Bonjour b;
    b.protocole = versionDe(c);
    if (b.protocole != kProtocole) return b;
    programme(c);
    b.version = c.chaine("version");
    if (c.present("reprise")) {
        Champs r(c.champ("reprise"), "reprise.");
        message::Reprise reprise;
        reprise.partie = r.hex("partie", kIdentifiantLongueur);
        reprise.coups = r.naturel("coups", 0, kCoupsMax);
        reprise.empreinte = r.empreinte("empreinte");
        r.fin();
        b.reprise = std::move(reprise);
    }
    return b;
}

Message lireMessage(const json& j) {
    if (!j.is_object()) refuser(Raison::MessageInconnu);
    const auto t = j.find("type");
    if (t == j.end() || !t->is_string()) refuser(Raison::MessageInconnu, "type");
    const auto& type = t->get_ref<const std::string&>();
    Champs c(j, "");
    c.champ("type");
    Message m;
    if (type == "bonjour") {
        message::Bonjour b = lireBonjour(c);
        if (b.protocole != kProtocole) return b;
        m = std::move(b);
    } else if (type == "ouverture") {
        message::Ouverture o;
        o.partie = c.hex("partie", kIdentifiantLongueur);
        o.commence = c.booleen("commence");
        o.manchesPourGagner =
            static_cast<std::int32_t>(c.naturel("manches_pour_gagner", 0, kManchesPourGagnerMax));
        o.coups = c.naturel("coups", 0, kCoupsMax);
        o.empreinte = c.empreinte("empreinte");
        m = std::move(o);
    } else if (type == "coup") {
        message::Coup coup;
        coup.numero = c.naturel("numero", 1, kCoupsMax);
        coup.colonne = static_cast<std::uint8_t>(c.naturel("colonne", 1, 6));
        coup.empreinte = c.empreinte("empreinte");
        m = coup;
    } else if (type == "annuler") {
        m = message::Annuler{c.naturel("coups", 0, kCoupsMax)};
    } else if (type == "reponse_annuler") {
        m = message::ReponseAnnuler{c.booleen("accepte")};
    } else if (type == "abandon") {
        m = message::Abandon{};
    } else if (type == "depart") {
        m = message::Depart{};
    } else if (type == "ping") {
        m = message::Ping{};
    } else if (type == "occupe") {
        m = message::Occupe{};
    } else if (type == "erreur") {
        const std::string& r = c.chaine("raison");
        for (const char x : r)
            if (!((x >= 'a' && x <= 'z') || (x >= '0' && x <= '9') || x == '-'))
                refuser(Raison::MessageInvalide, "raison");
        m = message::Erreur{r};
    } else {
        refuser(Raison::MessageInconnu, "type");
    }
    c.fin();
    return m;
}

std::string texte(const sortie& j) {
    return j.dump(-1, ' ', false, sortie::error_handler_t::replace);
}

struct Ecrire {
    sortie operator()(const message::Bonjour& b) const {
        sortie j{{"type", "bonjour"},
                 {"programme", kProgramme},
                 {"version", b.version},
                 {"protocole", b.protocole}};
        if (b.reprise)
            j["reprise"] = sortie{{"partie", b.reprise->partie},
                                  {"coups", b.reprise->coups},
                                  {"empreinte", enHex(b.reprise->empreinte)}};
        return j;
    }
    sortie operator()(const message::Ouverture& o) const {
        return {{"type", "ouverture"},    {"partie", o.partie},
                {"commence", o.commence}, {"manches_pour_gagner", o.manchesPourGagner},
                {"coups", o.coups},       {"empreinte", enHex(o.empreinte)}};
    }
    sortie operator()(const message::Coup& c) const {
        return {{"type", "coup"},
                {"numero", c.numero},
                {"colonne", c.colonne},
                {"empreinte", enHex(c.empreinte)}};
    }
    sortie operator()(const message::Annuler& a) const {
        return {{"type", "annuler"}, {"coups", a.coups}};
    }
    sortie operator()(const message::ReponseAnnuler& r) const {
        return {{"type", "reponse_annuler"}, {"accepte", r.accepte}};
    }
    sortie operator()(const message::Abandon&) const { return {{"type", "abandon"}}; }
    sortie operator()(const message::Depart&) const { return {{"type", "depart"}}; }
    sortie operator()(const message::Ping&) const { return {{"type", "ping"}}; }
    sortie operator()(const message::Occupe&) const { return {{"type", "occupe"}}; }
    sortie operator()(const message::Erreur& e) const {
        return {{"type", "erreur"}, {"raison", e.raison}};
    }
};

} // namespace

std::string_view code(Raison r) {
    for (const auto& [raison, c] : kCodes)
        if (raison == r) return c;
    return "inconnue";
}

std::optional<Raison> raisonDuCode(std::string_view c) {
    for (const auto& [raison, x] : kCodes)
        if (x == c) return raison;
    return std::nullopt;
}

std::string ligne(const Message& m) {
    return texte(std::visit(Ecrire{}, m)) + '\n';
}

LigneLue lireLigne(std::string_view l) {
    try {
        if (l.size() >= kLigneMax) refuser(Raison::LigneTropLongue);
        if (!utf8Valide(l)) refuser(Raison::PasDuJson);
        return lireMessage(analyser(l));
    } catch (const ChampRefuse& r) {
        return r.r;
    } catch (const std::exception&) {
        // Nothing above throws anything else but memory running out: refused all the same.
        return RefusLigne{Raison::PasDuJson, {}};
    }
}

bool utf8Valide(std::string_view s) {
    for (std::size_t i = 0; i < s.size();)
        if (!caractere(s, i)) return false;
    return true;
}

std::string enHex(std::uint64_t v) {
    constexpr std::string_view chiffres = "0123456789abcdef";
    std::string s(kEmpreinteLongueur, '0');
    for (std::size_t i = kEmpreinteLongueur; i-- > 0; v >>= 4) s[i] = chiffres[v & 0xF];
    return s;
}

std::optional<std::uint64_t> depuisHex(std::string_view t) {
    if (t.size() != kEmpreinteLongueur) return std::nullopt;
    std::uint64_t v = 0;
    for (const char c : t) {
        std::uint64_t chiffre = 0;
        if (c >= '0' && c <= '9')
            chiffre = static_cast<std::uint64_t>(c - '0');
        else if (c >= 'a' && c <= 'f')
            chiffre = static_cast<std::uint64_t>(c - 'a' + 10);
        else
            return std::nullopt;
        v = (v << 4) | chiffre;
    }
    return v;
}

std::string nouvelIdentifiant() {
    std::random_device alea;
    std::string id;
    for (int i = 0; i < 2; ++i) {
        const std::uint64_t v = (std::uint64_t{alea()} << 32) | alea();
        id += enHex(v);
    }
    return id;
}

std::string_view versionProgramme() {
    return NOLVARA_VERSION;
}

std::string ecrireAnnonce(const Annonce& a) {
    return texte(sortie{{"type", "annonce"},
                        {"programme", kProgramme},
                        {"protocole", kProtocole},
                        {"port", a.port},
                        {"partie", a.partie},
                        {"nom", nomAffichable(a.nom)}});
}

std::optional<Annonce> lireAnnonce(std::string_view d) {
    try {
        if (d.size() > kAnnonceMax || !utf8Valide(d)) return std::nullopt;
        const json j = analyser(d);
        Champs c(j, "");
        if (c.chaine("type") != "annonce") return std::nullopt;
        programme(c);
        if (versionDe(c) != kProtocole) return std::nullopt;
        Annonce a;
        a.port = static_cast<std::uint16_t>(c.naturel("port", 1, 65535));
        a.partie = c.hex("partie", kIdentifiantLongueur);
        a.nom = c.chaine("nom", 0);
        c.fin();
        return a;
    } catch (const ChampRefuse&) {
    } catch (const std::exception&) {}
    return std::nullopt;
}

std::string nomAffichable(std::string_view nom) {
    std::string r;
    for (std::size_t i = 0; i < nom.size();) {
        const std::size_t debut = i;
        const std::optional<std::uint32_t> c = caractere(nom, i);
        if (!c) {
            ++i; // a stray byte: left out
            continue;
        }
        if (controle(*c)) continue;
        if (r.size() + (i - debut) > kChaineMax) break;
        r.append(nom.substr(debut, i - debut));
    }
    return r;
}

} // namespace nolvara::reseau
