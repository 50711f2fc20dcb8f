// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "memoire/lecture_json.h"

#include <limits>
#include <utility>

namespace nolvara::fichier {
namespace {

using lecture::Faute;

// Keys are the file's own and may be of any length: the pointer keeps a readable start of each,
// cut on a character boundary.
constexpr std::size_t kCleMax = 60;

// Keys of up to kCleMax bytes are kept as they are. For a longer key, the cut at byte 60 moves
// back past UTF-8 continuation bytes (10xxxxxx), so a multi-byte character is never split, and "…"
// marks the cut.
std::string couper(const std::string& cle) {
    if (cle.size() <= kCleMax) return cle;
    std::size_t n = kCleMax;
    while (n > 0 && (static_cast<unsigned char>(cle[n]) & 0xC0) == 0x80) --n;
    return cle.substr(0, n) + "…";
}

// Splits the pointer into its keys, cuts each one, and joins them back with sousChemin, so only
// overlong keys change.
std::string lisible(const std::string& pointeur) {
    std::string r;
    for (const std::string& cle : lecture::segments(pointeur))
        r = lecture::sousChemin(r, couper(cle));
    return r;
}

} // namespace

// The Echec travels up to proteger, which returns its Erreur as the Resultat.
void echouer(CodeErreur code, std::string detail, std::int64_t nombre) {
    throw Echec{Erreur{code, std::move(detail), nombre}};
}

// For the limit faults, the number reported is the limit that was passed. For text faults, it is
// the byte position. For field faults, it is the readable pointer of the value.
Erreur erreurDe(const lecture::Echec& e, const Limites& limites) {
    const auto position = static_cast<std::int64_t>(e.position);
    switch (e.faute) {
    case Faute::TropGros:
        return {CodeErreur::TropGros, {}, static_cast<std::int64_t>(limites.taille)};
    case Faute::PasUtf8:
    case Faute::Nul:
    case Faute::Syntaxe:
    case Faute::CleEnDouble:
        return {CodeErreur::PasDuJson, {}, position};
    case Faute::NombreTropGrand:
        return {CodeErreur::PasDuJson, {}, 0};
    case Faute::TropImbrique:
        return {CodeErreur::TropImbrique, {}, limites.imbrication};
    case Faute::TropDeValeurs:
        return {CodeErreur::TropDeValeurs, {}, static_cast<std::int64_t>(limites.valeurs)};
    case Faute::Manquant:
        return {CodeErreur::ChampManquant, lisible(e.chemin), 0};
    case Faute::Inconnu:
        return {CodeErreur::ChampInconnu, lisible(e.chemin), 0};
    case Faute::MauvaisType:
    case Faute::HorsBornes:
        break;
    }
    // MauvaisType and HorsBornes both end here, as ChampInvalide with the pointer of the value.
    return {CodeErreur::ChampInvalide, lisible(e.chemin), 0};
}

Json analyser(std::string_view texte, const Limites& limites) {
    lecture::Analyse a = lecture::analyser(texte, {.taille = limites.taille,
                                                   .imbrication = limites.imbrication,
                                                   .valeurs = limites.valeurs,
                                                   .nul = true,
                                                   .utf8 = false,
                                                   .clesUniques = false});
    // The library's failure is converted with the same limites, so TropGros reports
    // limites.taille.
    if (a.echec) throw Echec{erreurDe(*a.echec, limites)};
    return std::move(a.valeur);
}

Objet racine(const Json& j, const char* format, std::int64_t premiere, std::int64_t derniere) {
    // Both the root's type and "format" are checked before any field is asked for. This way a file
    // of another kind reads as AutreFormat, not as a missing or invalid field.
    if (!j.is_object()) echouer(CodeErreur::AutreFormat);
    const auto f = j.find("format");
    if (f == j.end() || !f->is_string() || f->get_ref<const std::string&>() != format)
        echouer(CodeErreur::AutreFormat);
    Objet o(j, "");
    // Asking for "format" through the Objet marks it as read, so it is not reported as unknown
    // later.
    o.champ("format");
    // A version beyond the signed range reads as the largest: unknown all the same.
    const std::optional<std::int64_t> lue = lecture::entierSature(o.champ("version"));
    // A version that is not an integer is invalid at "/version". Versions too old and too new
    // alike give VersionInconnue, carrying the value read.
    if (!lue) echouer(CodeErreur::ChampInvalide, "/version");
    if (*lue < premiere || *lue > derniere) echouer(CodeErreur::VersionInconnue, {}, *lue);
    return o;
}

} // namespace nolvara::fichier
