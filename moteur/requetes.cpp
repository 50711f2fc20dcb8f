// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// One request line: read as JSON under the size guards, dispatched on "op" to its handler,
// answered in one line; every failure becomes {"erreur":...}.
#include "moteur/requetes.h"

#include "moteur/champs.h"
#include "moteur/operations.h"

#include <array>
#include <new>
#include <stdexcept>
#include <utility>

namespace nolvara::moteur {
namespace {

// The order here is the order nomsDesOperations lists. servir takes the first entry whose name
// matches.
constexpr std::array kOperations = {
    Operation{"jouer", requeteJouer},         Operation{"coups", requeteCoups},
    Operation{"finPartie", requeteFinPartie}, Operation{"valeurs", requeteValeurs},
    Operation{"match", requeteMatch},         Operation{"analyse", requeteAnalyse},
};

// Answers are dumped with invalid UTF-8 replaced, so that dumping can never throw on text.
std::string ecrire(const sortie& s) {
    // An indent of -1 writes everything on one line, which the one-answer-per-line protocol needs.
    // Passing false for ensure_ascii keeps UTF-8 as it is rather than escaping it.
    return s.dump(-1, ' ', false, sortie::error_handler_t::replace);
}

Reponse erreur(const std::string& message) {
    // If building the message throws (for instance, memory runs out), a fixed answer is returned,
    // so traiter still has a line to send.
    try {
        sortie s;
        s["erreur"] = message;
        return {ecrire(s), false};
    } catch (...) {
        return {R"({"erreur":"erreur interne"})", false};
    }
}

std::string tropLongue() {
    // Shifting by 20 converts bytes to whole mebibytes, rounding down: 4194304 bytes gives "4".
    return "ligne trop longue : au plus " + std::to_string(kLigneMax >> 20) + " Mio par requête";
}

// Only the whitespace JSON allows between tokens. A line of length 0 counts as blank too.
bool blanche(std::string_view ligne) {
    for (const char c : ligne)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
    return true;
}

json lire(std::string_view ligne) {
    // Deeper nesting and more values than any request needs are refused while parsing, before
    // they cost memory. A key given twice keeps its last value, a NUL byte ends the text.
    lecture::Analyse a = lecture::analyser(ligne, {.taille = kLigneMax,
                                                   .imbrication = kImbricationMax,
                                                   .valeurs = kValeursMax,
                                                   .nul = false,
                                                   .utf8 = false,
                                                   .clesUniques = false});
    // On success the parsed value is moved out, not copied.
    if (!a.echec) return std::move(a.valeur);
    using lecture::Faute;
    switch (a.echec->faute) {
    case Faute::TropGros:
        // refuser never returns, so no case falls through into the next.
        refuser(tropLongue());
    case Faute::NombreTropGrand:
        refuser("la ligne contient un nombre trop grand pour être lu");
    case Faute::TropDeValeurs:
        refuser("la ligne contient plus de " + std::to_string(kValeursMax) + " valeurs JSON");
    case Faute::TropImbrique:
        refuser("la ligne imbrique plus de " + std::to_string(kImbricationMax) +
                " niveaux de tableaux ou d'objets");
    default:
        // Any other fault, mostly bad syntax, reports the byte position the parser gave.
        refuser("la ligne n'est pas du JSON valide (erreur vers l'octet " +
                std::to_string(a.echec->position) + ")");
    }
}

sortie servir(std::string_view ligne, const Limites& limites) {
    // Tested before parsing, so an empty line gets its own message rather than a syntax error.
    if (blanche(ligne)) refuser("ligne vide : une requête JSON est attendue");
    const json requete = lire(ligne);
    if (!requete.is_object())
        refuser("la requête doit être un objet JSON, par exemple {\"op\":\"coups\", ...}");
    // champ refuses a request with no "op", under the field's name.
    const json& op = champ(requete, "op");
    if (!op.is_string())
        refuser(nomChamp("op") + " : chaîne attendue (" + nomsDesOperations() + ")");
    // A reference and not a copy, which is valid because the value was just checked to be a
    // string.
    const std::string& nom = op.get_ref<const std::string&>();
    for (const Operation& o : kOperations)
        if (o.nom == nom) return o.servir(requete, limites);
    refuser(nomChamp("op") + " : opération inconnue (" + nomsDesOperations() + ")");
}

} // namespace

std::span<const Operation> operations() {
    return kOperations;
}

// With the six operations this gives "jouer, coups, finPartie, valeurs, match ou analyse": " ou "
// before the last name, ", " before the others.
std::string nomsDesOperations() {
    std::string noms;
    for (std::size_t i = 0; i < kOperations.size(); ++i) {
        if (i > 0) noms += i + 1 == kOperations.size() ? " ou " : ", ";
        noms += kOperations[i].nom;
    }
    return noms;
}

Reponse traiter(std::string_view ligne, const Limites& limites) {
    try {
        // A line already over the limit is answered without being parsed.
        if (ligne.size() > kLigneMax) return ligneTropLongue();
        // ok is true only here. Every failure goes through erreur, which sets it false, and main's
        // exit status depends on it.
        return {ecrire(servir(ligne, limites)), true};
    } catch (const Refus& r) {
        return erreur(r.message);
    } catch (const std::bad_alloc&) {
        return erreur("mémoire insuffisante pour cette requête");
    } catch (const std::exception& e) {
        return erreur(std::string("erreur interne : ") + e.what());
    } catch (...) {
        return erreur("erreur interne");
    }
}

// main gives this answer when the reader reports Lu::TropLongue, so a cut line is never parsed.
Reponse ligneTropLongue() {
    return erreur(tropLongue());
}

} // namespace nolvara::moteur
