// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A seeded generator of request lines for nolvara-moteur: good ones, and malformed, truncated,
// huge and hostile ones, each with what the tool must make of it.
#pragma once

#include "moteur/requetes.h"

#include <nlohmann/json.hpp>

#include <random>
#include <string>
#include <vector>

namespace nolvara::moteur::test {

// The outcome the tool must give a line, checked by whoever runs the generated lines.
enum class Attente {
    Servie,     // a good request: an answer without "erreur"
    Erreur,     // {"erreur":...}
    Quelconque, // either, as long as it is one of the two
};

struct LigneHostile {
    std::string texte; // never holds a newline
    Attente attente;
    // Each value given here is a string literal, so the pointer stays valid for as long as the
    // line is kept.
    const char* sorte; // what kind of line, for failure reports
};

// Every draw comes from the single rng_, so on a given standard library one seed always yields the
// same sequence of lines.
class GenerateurHostile {
public:
    explicit GenerateurHostile(std::uint64_t graine) : rng_(graine) {}

    // One of 16 equally likely draws picks the kind: valid lines take 3, byte noise 2 plus most of
    // the default, and enorme only 1 in 41 of the default's draws, about 0.3% of all lines.
    LigneHostile suivante() {
        switch (tirer(0, 15)) {
        case 0:
        case 1:
        case 2:
            // dump escapes control characters, so a dumped request never holds a raw newline and
            // keeps the one-line rule.
            return {requeteValide().dump(), Attente::Servie, "valide"};
        case 3:
            return tronquee();
        case 4:
        case 5:
            return champRemplace();
        case 6:
            return champOte();
        case 7:
        case 8:
            return bruit();
        case 9:
            return mots();
        case 10:
            return unicode();
        case 11:
            return nombres();
        case 12:
            return imbrication();
        case 13:
            return structure();
        default:
            return tirer(0, 40) == 0 ? enorme() : bruit();
        }
    }

    // A good request of any kind; matches and deep searches are kept rare and shallow so that
    // thousands of lines stay quick.
    nlohmann::json requeteValide() {
        using nlohmann::json;
        // Weights out of 10: jouer 3, coups 2, finPartie 2, valeurs 2; the last tenth redraws 19
        // times in 20, so a match is about 1 line in 200.
        switch (tirer(0, 9)) {
        case 0:
        case 1:
        case 2: {
            json r = position("jouer");
            r["joueur"] = tirer(0, 1) == 1;
            // Column and row run past the board on both sides; such a move is still Servie because
            // a refused move comes back with "bon" false, not with "erreur".
            r["colonne"] = tirer(-2, 8);
            r["ligne"] = tirer(-1, 3);
            r["recherche"] = tirer(0, 3) != 0;
            return r;
        }
        case 3:
        case 4: {
            json r = position("coups");
            r["joueur"] = tirer(0, 1) == 1;
            return r;
        }
        case 5:
        case 6: {
            json r = {{"op", "finPartie"},
                      {"gagne", tirer(0, 3)},
                      {"score_nord", tirer(0, kScoreMax)},
                      {"score_sud", tirer(0, kScoreMax)},
                      {"manche", tirer(0, 3) == 0 ? tirer(0, kCompteurMax) : tirer(1, 20)},
                      {"rounds_nord", tirer(0, 3) == 0 ? tirer(0, kCompteurMax) : tirer(0, 20)},
                      {"rounds_sud", tirer(0, 20)},
                      {"joueurQuiCommence", tirer(0, 1) == 1}};
            // finPartie accepts its pits as optional, so they are included only half the time.
            if (tirer(0, 1) == 1) r["fosses"] = fosses();
            return r;
        }
        case 7:
        case 8: {
            json r = position("valeurs");
            r["joueurCPU"] = tirer(0, 1) == 1;
            r["profondeur"] = tirer(0, 3);
            return r;
        }
        default:
            if (tirer(0, 19) != 0) return requeteValide();
            return {{"op", "match"},
                    {"profondeur_sud", tirer(0, 1)},
                    {"profondeur_nord", tirer(0, 1)},
                    {"difficulte_sud", tirer(0, 100)},
                    {"difficulte_nord", tirer(0, 100)},
                    {"graine", tirer(0, 1000000)}};
        }
    }

private:
    // Both ends are inclusive; a new distribution is built on each call, so rng_ is the only state
    // carried between draws.
    int tirer(int min, int max) { return std::uniform_int_distribution<int>(min, max)(rng_); }

    nlohmann::json plateau() {
        int t[12] = {};
        // A quarter of boards take any total up to kGrainesPlateauMax, the rest a multiple of 4
        // from 8 to 48; seeds are dropped one by one into random pits, so the total is exact and
        // no pit holds more than it.
        const int graines = tirer(0, 3) == 0 ? tirer(0, kGrainesPlateauMax) : 4 * tirer(2, 12);
        for (int g = 0; g < graines; ++g) ++t[tirer(0, 11)];
        // t[0..5] fill the first row and t[6..11] the second.
        return {{t[0], t[1], t[2], t[3], t[4], t[5]}, {t[6], t[7], t[8], t[9], t[10], t[11]}};
    }

    nlohmann::json fosses() {
        // Row one gets 0 or 2 and row two 0 or 1, each 0 with probability 1/3, which are the only
        // codes the field check accepts per row.
        nlohmann::json f = {nlohmann::json::array(), nlohmann::json::array()};
        for (int c = 0; c < 6; ++c) {
            f[0].push_back(tirer(0, 2) == 0 ? 0 : 2);
            f[1].push_back(tirer(0, 2) == 0 ? 0 : 1);
        }
        return f;
    }

    // The fields shared by jouer, coups and valeurs.
    nlohmann::json position(const char* op) {
        return {{"op", op},
                {"plateau", plateau()},
                {"score_nord", tirer(0, kScoreMax)},
                {"score_sud", tirer(0, kScoreMax)},
                {"fosses", fosses()}};
    }

    // A value of any kind, most of them wrong for any field.
    nlohmann::json valeurHostile() {
        using nlohmann::json;
        // Eighteen outcomes; the default is taken only on the last draw.
        switch (tirer(0, 17)) {
        case 0:
            return nullptr;
        case 1:
            return tirer(0, 1) == 1;
        case 2:
            return "4";
        case 3:
            return json::array();
        case 4:
            return json::object();
        case 5:
            return 1.5;
        case 6:
            return -1;
        case 7:
            return 9223372036854775807LL;
        case 8:
            return 18446744073709551615ULL;
        case 9:
            return -9223372036854775807LL - 1;
        case 10:
            return 1e308;
        case 11:
            // Up to 3000 characters, to test long strings inside a field.
            return std::string(tirer(0, 3000), 'a');
        case 12:
            return json{{4, 4, 4, 4, 4, 4}, {4, 4, 4, 4, 4}};
        case 13:
            return json{{"op", "jouer"}};
        case 14:
            // The explicit length keeps the embedded NUL, which a plain literal would end on.
            return std::string("\0\x01\x7f", 3);
        case 15:
            return "\xc3\xa9t\xc3\xa9 \xf0\x9f\x8c\xb1";
        case 16:
            return json{{4, 4, 4, 4, 4, 4}, {4, 4, 4, 4, 4, -4}};
        default:
            return tirer(-100, 100);
        }
    }

    LigneHostile tronquee() {
        const std::string t = requeteValide().dump();
        // The prefix runs from 0 to size − 1 characters, so at least the closing brace is always
        // cut and the empty line is included; no proper prefix of a dumped object parses.
        return {t.substr(0, tirer(0, static_cast<int>(t.size()) - 1)), Attente::Erreur, "tronquée"};
    }

    LigneHostile champRemplace() {
        nlohmann::json r = requeteValide();
        std::vector<std::string> cles;
        for (auto it = r.begin(); it != r.end(); ++it) cles.push_back(it.key());
        // The new value may by chance suit that field, hence either outcome is accepted.
        r[cles[tirer(0, static_cast<int>(cles.size()) - 1)]] = valeurHostile();
        return {r.dump(), Attente::Quelconque, "champ remplacé"};
    }

    LigneHostile champOte() {
        nlohmann::json r = requeteValide();
        std::vector<std::string> cles;
        for (auto it = r.begin(); it != r.end(); ++it) cles.push_back(it.key());
        const std::string cle = cles[tirer(0, static_cast<int>(cles.size()) - 1)];
        r.erase(cle);
        // finPartie's fosses may be left out.
        return {r.dump(),
                cle == "fosses" && r["op"] == "finPartie" ? Attente::Servie : Attente::Erreur,
                "champ ôté"};
    }

    // Random byte edits of a good line: any byte but the newline, NUL included.
    LigneHostile bruit() {
        std::string t = requeteValide().dump();
        const int n = tirer(1, 8);
        for (int k = 0; k < n; ++k) {
            char octet = static_cast<char>(tirer(0, 255));
            // A drawn newline becomes NUL so that the line stays a single line.
            if (octet == '\n') octet = '\0';
            // The position may equal the size so that an insert can append; replace and erase skip
            // that end position.
            const int ou = tirer(0, static_cast<int>(t.size()));
            switch (tirer(0, 2)) {
            case 0:
                t.insert(t.begin() + ou, octet);
                break;
            case 1:
                if (ou < static_cast<int>(t.size())) t[ou] = octet;
                break;
            default:
                if (ou < static_cast<int>(t.size())) t.erase(t.begin() + ou);
            }
        }
        return {t, Attente::Quelconque, "bruit"};
    }

    // JSON's own punctuation and words shuffled together.
    LigneHostile mots() {
        static const char* const morceaux[] = {
            "{",         "}",           "[",           "]",     ",",    ":",  "\"op\"", "\"jouer\"",
            "\"match\"", "\"plateau\"", "true",        "false", "null", "0",  "-1",     "4",
            "1e999",     "\"\\u0000\"", "\"\\ud800\"", " ",     "\"",   "\\", "NaN",    "Infinity",
            "-",         "0x10",        "'op'",        "/*",    "\t",   "\r"};
        std::string t;
        const int n = tirer(0, 40);
        // Between 0 and 40 pieces, so the empty line is possible.
        for (int k = 0; k < n; ++k) t += morceaux[tirer(0, std::size(morceaux) - 1)];
        return {t, Attente::Quelconque, "mots"};
    }

    LigneHostile unicode() {
        switch (tirer(0, 5)) {
        case 0: // the key spelled with escapes is the same key
            return {R"({"\u006fp":"co\u0075ps","plateau":[[4,4,4,4,4,4],[4,4,4,4,4,4]],)"
                    R"("score_nord":0,"score_sud":0,"fosses":[[2,2,2,2,2,2],[1,1,1,1,1,1]],)"
                    R"("joueur":true})",
                    Attente::Servie, "clé échappée"};
        case 1: // a Cyrillic o
            return {"{\"op\":\"j\xd0\xbe"
                    "uer\"}",
                    Attente::Erreur, "sosie"};
        case 2: // a lone surrogate
            return {R"({"op":"\ud800"})", Attente::Erreur, "demi-paire"};
        case 3: // overlong and invalid UTF-8
            return {"{\"op\":\"\xc0\xaf\xed\xa0\x80\xff\"}", Attente::Erreur, "UTF-8 invalide"};
        case 4: // a byte-order mark before the request
            // Either outcome is allowed, so a leading byte-order mark may be refused or skipped.
            return {"\xef\xbb\xbf" + requeteValide().dump(), Attente::Quelconque, "BOM"};
        default: { // a field of foreign text, ignored
            nlohmann::json r = requeteValide();
            r["\xe6\xb3\xa8\xe9\x87\x8a"] = "\xf0\x9f\x8c\xb1\xe2\x80\xae\xd8\xa7";
            return {r.dump(), Attente::Servie, "texte étranger"};
        }
        }
    }

    // Number spellings in a depth field.
    LigneHostile nombres() {
        // Some spellings are valid JSON numbers, some are not JSON at all, and some parse but fall
        // outside the depth range, hence either outcome.
        static const char* const graphies[] = {
            "-0",   "0e0",   "1E+1", "2.0", "3.5",   "1e400", "-1e400", "1e-400",
            "NaN",  "inf",   "0x3",  "03",  "+3",    ".5",    "5.",     "99999999999999999999999",
            "1e19", "-1e19", "2e0",  "--1", "1_000", "\"3\""};
        const char* g = graphies[tirer(0, std::size(graphies) - 1)];
        nlohmann::json r = requeteValide();
        r["op"] = "valeurs";
        r["joueurCPU"] = true;
        r["profondeur"] = 0;
        // finPartie and match requests have no board, so a fresh valeurs position replaces them.
        if (!r.contains("plateau")) {
            r = position("valeurs");
            r["joueurCPU"] = true;
            r["profondeur"] = 0;
        }
        std::string t = r.dump();
        // The 13 characters skip "\"profondeur\":" to land on the 0, which is replaced by the raw
        // spelling so that non-JSON forms reach the parser untouched; only a valeurs request here
        // has that key.
        t.replace(t.find("\"profondeur\":0") + 13, 1, g);
        return {t, Attente::Quelconque, "nombre"};
    }

    LigneHostile imbrication() {
        // One time in three the depth is between 17 and 200000, otherwise between 1 and 40; every
        // shape built is an error, even {"a":1}, which has no "op".
        const int n = tirer(1, 3) == 1 ? tirer(17, 200000) : tirer(1, 40);
        std::string t;
        if (tirer(0, 1) == 1) {
            for (int k = 0; k < n; ++k) t += "{\"a\":";
            t += "1";
            t += std::string(n, '}');
        } else {
            // Closing brackets are written half the time, so both balanced and unbalanced runs
            // occur.
            t = std::string(n, '[') + std::string(tirer(0, 1) == 1 ? n : 0, ']');
        }
        return {t, Attente::Erreur, "imbrication"};
    }

    // Well-formed JSON of the wrong shape.
    // GCC 12 at -O3 warns that the one-character string put before the request may overlap it
    // (-Wrestrict, cases 0 and 3): a known false positive of its std::string concatenation.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
    LigneHostile structure() {
        switch (tirer(0, 4)) {
        case 0:
            return {"[" + requeteValide().dump() + "]", Attente::Erreur, "tableau"};
        case 1:
            // Two objects back to back leave content after the first value.
            return {requeteValide().dump() + requeteValide().dump(), Attente::Erreur, "deux"};
        case 2: { // a field given twice: the last one counts
            std::string t = requeteValide().dump();
            // The inserted "op" comes before the request's own, so under the last-wins rule the
            // real "op" is the one read.
            t.insert(1, "\"op\":\"voler\",");
            return {t, Attente::Quelconque, "doublon"};
        }
        case 3:
            return {"\"" + requeteValide().dump() + "\"", Attente::Erreur, "chaîne"};
        default:
            // Zero to five spaces: blank lines.
            return {std::string(tirer(0, 5), ' '), Attente::Erreur, "blanche"};
        }
    }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

    LigneHostile enorme() {
        const std::size_t mio = std::size_t{1} << 20;
        switch (tirer(0, 5)) {
        case 0:
            // These two are expected to be served, so a mebibyte of blanks or of string text must
            // stay below kLigneMax.
            return {std::string(mio, ' ') + requeteValide().dump(), Attente::Servie, "blancs"};
        case 1: {
            nlohmann::json r = requeteValide();
            r["note"] = std::string(mio, 'n');
            return {r.dump(), Attente::Servie, "long champ"};
        }
        case 2: {
            std::string t = R"({"op":"coups","plateau":[)";
            // About 2^19 numbers in one board array, a shape error rather than an over-long line.
            for (std::size_t k = 0; k < mio / 2; ++k) t += "4,";
            return {t + "4]}", Attente::Erreur, "long plateau"};
        }
        case 3:
            return {"{\"op\":\"coups\",\"n\":" + std::string(mio, '7') + "}", Attente::Erreur,
                    "long nombre"};
        case 4:
            // Just over the line limit, made only of blanks.
            return {std::string(kLigneMax + 10, ' '), Attente::Erreur, "trop longue"};
        default:
            return {std::string(mio, '['), Attente::Erreur, "crochets"};
        }
    }

    // The only state of the generator, seeded once by the constructor.
    std::mt19937_64 rng_;
};

} // namespace nolvara::moteur::test
