// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "json/champs.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace nolvara::lecture {
namespace {

// These bounds of std::int64_t serve twice: to tell when an unsigned value is past the signed
// range, and as the results a saturated value takes.
constexpr std::int64_t kPlus = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMoins = std::numeric_limits<std::int64_t>::min();

// The checks, apart from the pointer: it is made only for a value refused.
std::optional<Faute> fauteEntier(const Json& v, std::int64_t min, std::int64_t max) {
    // nlohmann's is_number_integer holds for unsigned values too, so 3 passes here and is checked
    // against the range below, while 3.0, stored as a float, is MauvaisType.
    if (!v.is_number_integer()) return Faute::MauvaisType;
    // An unsigned value beyond the signed range is beyond every range asked for.
    if (v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(kPlus))
        return Faute::HorsBornes;
    // Reached only when the value fits std::int64_t, so this read gives the value itself.
    const auto x = v.get<std::int64_t>();
    if (x < min || x > max) return Faute::HorsBornes;
    return std::nullopt;
}

std::optional<Faute> fauteNaturel(const Json& v, std::uint64_t min, std::uint64_t max) {
    // nlohmann stores a non-negative integer written without a sign as unsigned, and anything
    // written with '-' (even -0) as signed, so only the former gets past here.
    if (!v.is_number_unsigned()) return Faute::MauvaisType;
    const auto x = v.get<std::uint64_t>();
    if (x < min || x > max) return Faute::HorsBornes;
    return std::nullopt;
}

std::optional<Faute> fauteChaine(const Json& v, std::size_t min, std::size_t max) {
    if (!v.is_string()) return Faute::MauvaisType;
    const auto& s = v.get_ref<const std::string&>();
    // The bounds count bytes, not characters: "é" in UTF-8 is 2 bytes.
    if (s.size() < min || s.size() > max) return Faute::HorsBornes;
    return std::nullopt;
}

} // namespace

void refuser(Faute faute, std::string chemin) {
    throw Echec{faute, std::move(chemin), 0};
}

// RFC 6901 escaping: '~' becomes "~0" and '/' becomes "~1", so chemin "/a" and cle "b/c~" give
// "/a/b~1c~0".
std::string sousChemin(std::string_view chemin, std::string_view cle) {
    std::string r(chemin);
    r += '/';
    for (const char c : cle) {
        if (c == '~')
            r += "~0";
        else if (c == '/')
            r += "~1";
        else
            r += c;
    }
    return r;
}

std::string sousChemin(std::string_view chemin, std::size_t indice) {
    std::string r(chemin);
    r += '/';
    r += std::to_string(indice);
    return r;
}

// Undoes sousChemin: "/a~1b/0" gives {"a/b", "0"}, "" gives no segment, and an index comes back as
// its digits.
std::vector<std::string> segments(std::string_view pointeur) {
    std::vector<std::string> r;
    for (std::size_t i = 0; i < pointeur.size(); ++i) {
        if (pointeur[i] == '/') {
            r.emplace_back();
            continue;
        }
        if (r.empty()) r.emplace_back(); // not a pointer: read as one key
        if (pointeur[i] == '~' && i + 1 < pointeur.size() &&
            (pointeur[i + 1] == '0' || pointeur[i + 1] == '1')) {
            // Only "~0" and "~1" are escapes; a '~' before anything else, or at the end, is kept
            // as written.
            r.back() += pointeur[++i] == '0' ? '~' : '/';
            continue;
        }
        r.back() += pointeur[i];
    }
    return r;
}

std::optional<std::int64_t> entierSature(const Json& v) {
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        // 18446744073709551615 comes back as kPlus.
        return u > static_cast<std::uint64_t>(kPlus) ? kPlus : static_cast<std::int64_t>(u);
    }
    if (v.is_number_integer()) return v.get<std::int64_t>();
    return std::nullopt;
}

std::optional<std::int64_t> entierSatureSouple(const Json& v) {
    if (!v.is_number_float()) return entierSature(v);
    const double d = v.get<double>();
    // 3.5 has a fractional part and is no integer, so it gives none, as does an infinity or a NaN.
    if (!std::isfinite(d) || d != std::trunc(d)) return std::nullopt;
    // 0x1p63 is 2^63, one past kPlus, so 1e300 saturates to kPlus; -2^63 is exactly kMoins and
    // still converts below.
    if (d >= 0x1p63) return kPlus;
    if (d < -0x1p63) return kMoins;
    // Exact: d is integral and inside the range.
    return static_cast<std::int64_t>(d);
}

std::int64_t entier(const Json& v, const std::string& chemin, std::int64_t min, std::int64_t max) {
    if (const std::optional<Faute> f = fauteEntier(v, min, max)) refuser(*f, chemin);
    return v.get<std::int64_t>();
}

std::uint64_t naturel(const Json& v, const std::string& chemin, std::uint64_t min,
                      std::uint64_t max) {
    if (const std::optional<Faute> f = fauteNaturel(v, min, max)) refuser(*f, chemin);
    return v.get<std::uint64_t>();
}

bool booleen(const Json& v, const std::string& chemin) {
    if (!v.is_boolean()) refuser(Faute::MauvaisType, chemin);
    return v.get<bool>();
}

const std::string& chaine(const Json& v, const std::string& chemin, std::size_t min,
                          std::size_t max) {
    if (const std::optional<Faute> f = fauteChaine(v, min, max)) refuser(*f, chemin);
    return v.get_ref<const std::string&>();
}

// With n = 6, a size of 5 is refused when exact and accepted otherwise; 7 is refused either way.
const Json& tableau(const Json& v, const std::string& chemin, std::size_t n, bool exact) {
    if (!v.is_array()) refuser(Faute::MauvaisType, chemin);
    if (exact ? v.size() != n : v.size() > n) refuser(Faute::HorsBornes, chemin);
    return v;
}

// j_ is a reference: the Json read must outlive this Objet and stay unchanged, since the keys
// noted are views into it.
Objet::Objet(const Json& v, std::string chemin) : j_(v), chemin_(std::move(chemin)) {
    if (!j_.is_object()) lecture::refuser(Faute::MauvaisType, chemin_);
}

bool Objet::lu(std::string_view cle) const {
    // Only the first nbLus_ slots of lus_ are filled; the rest are empty views.
    const auto fin = lus_.begin() + static_cast<std::ptrdiff_t>(nbLus_);
    return std::find(lus_.begin(), fin, cle) != fin ||
           std::find(autres_.begin(), autres_.end(), cle) != autres_.end();
}

// A key asked for twice is noted once, which the count in fin() relies on.
void Objet::noter(std::string_view cle) {
    if (lu(cle)) return;
    if (nbLus_ < lus_.size())
        lus_[nbLus_++] = cle;
    else
        autres_.push_back(cle);
}

const Json* Objet::facultatif(const char* nom) {
    const auto it = j_.find(nom);
    if (it == j_.end()) return nullptr;
    // The key stored in j_, not nom, is noted, so the view does not depend on the caller's string.
    noter(it.key());
    return &*it;
}

const Json& Objet::champ(const char* nom) {
    const Json* v = facultatif(nom);
    // The pointer is built only once the field is refused.
    if (v == nullptr) lecture::refuser(Faute::Manquant, chemin(nom));
    return *v;
}

std::int64_t Objet::entier(const char* nom, std::int64_t min, std::int64_t max) {
    const Json& v = champ(nom);
    // champ() has already refused an absent field as Manquant, so type and range are checked only
    // on a present one.
    if (const std::optional<Faute> f = fauteEntier(v, min, max)) lecture::refuser(*f, chemin(nom));
    return v.get<std::int64_t>();
}

std::uint64_t Objet::naturel(const char* nom, std::uint64_t min, std::uint64_t max) {
    const Json& v = champ(nom);
    if (const std::optional<Faute> f = fauteNaturel(v, min, max)) lecture::refuser(*f, chemin(nom));
    return v.get<std::uint64_t>();
}

bool Objet::booleen(const char* nom) {
    const Json& v = champ(nom);
    if (!v.is_boolean()) lecture::refuser(Faute::MauvaisType, chemin(nom));
    return v.get<bool>();
}

const std::string& Objet::chaine(const char* nom, std::size_t min, std::size_t max) {
    const Json& v = champ(nom);
    if (const std::optional<Faute> f = fauteChaine(v, min, max)) lecture::refuser(*f, chemin(nom));
    return v.get_ref<const std::string&>();
}

void Objet::refuser(std::string_view nom) const {
    lecture::refuser(Faute::HorsBornes, chemin(nom));
}

void Objet::fin() const {
    // Each key read is counted once and the object's keys are unique: all read, none left.
    if (nbLus_ + autres_.size() == j_.size()) return;
    // nlohmann's object keeps its keys sorted: with keys a, b, c and only a and c read, the count
    // 2 differs from 3 and "b" is refused at chemin_ + "/b".
    for (const auto& [cle, valeur] : j_.items())
        if (!lu(cle)) lecture::refuser(Faute::Inconnu, sousChemin(chemin_, cle));
}

} // namespace nolvara::lecture
