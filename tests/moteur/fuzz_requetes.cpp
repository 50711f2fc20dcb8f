// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer harness: any bytes as one request line. Every input must get exactly one line of
// JSON, an object, with "erreur" exactly when the request failed, and never an internal error.
// Depths are narrowed so that every input stays quick; the request code is the same.
#include "moteur/requetes.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

nolvara::moteur::Limites limites() {
    nolvara::moteur::Limites l;
#ifdef NOLVARA_FUZZ_PROFONDEUR
    l.profondeurValeurs = NOLVARA_FUZZ_PROFONDEUR;
    l.profondeurMatch = NOLVARA_FUZZ_PROFONDEUR_MATCH;
    l.profondeurAnalyse = NOLVARA_FUZZ_PROFONDEUR_MATCH;
#endif
    return l;
}

[[noreturn]] void echec(const char* quoi, const std::string& reponse) {
    std::fprintf(stderr, "%s : %.500s\n", quoi, reponse.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    static const nolvara::moteur::Limites l = limites();
    const std::string_view ligne(reinterpret_cast<const char*>(donnees), taille);
    const nolvara::moteur::Reponse r = nolvara::moteur::traiter(ligne, l);
    if (r.ligne.find('\n') != std::string::npos) echec("réponse sur plusieurs lignes", r.ligne);
    nlohmann::json a;
    try {
        a = nlohmann::json::parse(r.ligne);
    } catch (const nlohmann::json::exception&) {
        echec("réponse qui n'est pas du JSON", r.ligne);
    }
    if (!a.is_object()) echec("réponse qui n'est pas un objet", r.ligne);
    if (r.ok == a.contains("erreur")) echec("indicateur ok faux", r.ligne);
    if (!r.ok && r.ligne.find("erreur interne") != std::string::npos)
        echec("erreur interne", r.ligne);
    return 0;
}
