// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reseau/champs.h"

#include "reseau/identifiants.h"
#include "reseau/limites.h"
#include "json/utf8.h"

namespace nolvara::reseau {

lecture::Limites limitesDuTexte(std::size_t taille) {
    // The size bounds the number of values.
    return {.taille = taille,
            .imbrication = kImbricationMax,
            .valeurs = taille,
            .nul = true,
            .utf8 = true,
            .clesUniques = true};
}

// Indent -1 writes the compact form on one line; false keeps non-ASCII characters as UTF-8 instead
// of escaping them.
std::string enTexte(const sortie& j) {
    return j.dump(-1, ' ', false, sortie::error_handler_t::replace);
}

const std::string& chaineDe(lecture::Objet& o, const char* nom, std::size_t min) {
    const std::string& s = o.chaine(nom, min, kChaineMax);
    // On top of the length bounds, the field is refused when it holds anything lecture::imprimable
    // rejects.
    if (!lecture::imprimable(s)) o.refuser(nom);
    return s;
}

const std::string& hexDe(lecture::Objet& o, const char* nom, std::size_t n) {
    const std::string& s = chaineDe(o, nom);
    // A wrong length or any character outside 0-9 and a-f is refused: with n = 4, "00ff" passes
    // and "00FF" is refused.
    if (s.size() != n) o.refuser(nom);
    for (const char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) o.refuser(nom);
    return s;
}

std::uint64_t empreinteDe(lecture::Objet& o, const char* nom) {
    // By this point hexDe has refused anything but kEmpreinteLongueur lowercase hex digits.
    return depuisHex(hexDe(o, nom, kEmpreinteLongueur)).value();
}

void verifierProgramme(lecture::Objet& o) {
    if (chaineDe(o, "programme") != kProgramme) o.refuser("programme");
}

std::int64_t versionDe(lecture::Objet& o) {
    const std::optional<std::int64_t> v = lecture::entierSature(o.champ("protocole"));
    // A value that is not an integer is refused; an integer past the signed range is not refused
    // and reads as the largest.
    if (!v) o.refuser("protocole");
    return *v;
}

std::string nomDuChamp(const std::string& pointeur) {
    std::string r;
    // The segments are joined with dots: reprise and partie give "reprise.partie", which
    // nomAffichable then makes fit for showing.
    for (const std::string& cle : lecture::segments(pointeur)) {
        if (!r.empty()) r += '.';
        r += cle;
    }
    return nomAffichable(r);
}

} // namespace nolvara::reseau
