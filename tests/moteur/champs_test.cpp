// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The fields of nolvara-moteur's requests, read and checked without serving a request.
#include "moteur/champs.h"
#include "moteur/json_jeu.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace nolvara::moteur {
namespace {

// The message of the refusal that f throws, or nothing when it reads the field.
template <class F> std::optional<std::string> refus(F f) {
    // Only Refus is caught, so any other exception escapes and fails the test instead of passing
    // for a refusal; when f returns normally the nullopt below means the field was accepted.
    try {
        f();
    } catch (const Refus& r) {
        return r.message;
    }
    return std::nullopt;
}

// Numbers with no fractional part pass whatever their spelling ("3.0", "3e0", "-0"), fractions and
// non-numbers give nullopt, and values beyond 64 bits are clamped rather than refused:
// "18446744073709551615" and "1e300" both come back as INT64_MAX.
TEST(Champs, UnEntierSEcritSansPartieFractionnaireEtSatureHorsDe64Bits) {
    struct Cas {
        const char* texte;
        std::optional<std::int64_t> valeur;
    } cas[] = {
        {"3", 3},
        {"3.0", 3},
        {"3e0", 3},
        {"-0", 0},
        {"-7", -7},
        {"1.5", std::nullopt},
        {"\"3\"", std::nullopt},
        {"true", std::nullopt},
        {"null", std::nullopt},
        {"[3]", std::nullopt},
        {"18446744073709551615", INT64_MAX},
        {"1e300", INT64_MAX},
        {"-1e300", INT64_MIN},
        {"-9223372036854775808", INT64_MIN},
    };
    // The input text goes into the failure message so that a failing row can be found.
    for (const Cas& c : cas) EXPECT_EQ(entierSature(json::parse(c.texte)), c.valeur) << c.texte;
}

// Bounds are inclusive: 5 passes both {0, 5} and {5, 9}, and 4 or 6 as the upper or lower bound
// refuses it.
TEST(Champs, ChaqueRefusNommeLeChampEtSaBorne) {
    const json r = json::parse(R"({"n":5,"b":1,"c":1e30,"f":2.5})");
    EXPECT_EQ(entier(r, "n", {0, 5}), 5);
    EXPECT_EQ(entier(r, "n", {5, 9}), 5);
    // coordonnee takes no range from the caller and clamps to 32 bits, so 1e30 reads as INT32_MAX
    // while a fraction is refused.
    EXPECT_EQ(coordonnee(r, "c"), INT32_MAX) << "far off the board, still an integer";
    struct Cas {
        std::optional<std::string> message, attendu;
    } cas[] = {
        {refus([&] {
             entier(r, "n", {0, 4});
         }),
         "champ \"n\" : entier de 0 à 4 attendu"},
        {refus([&] {
             entier(r, "n", {6, 9});
         }),
         "champ \"n\" : entier de 6 à 9 attendu"},
        {refus([&] {
             // A fraction gets the same range message as an out-of-range integer, not a message of
             // its own.
             entier(r, "f", {0, 9});
         }),
         "champ \"f\" : entier de 0 à 9 attendu"},
        {refus([&] {
             // A missing field is reported as missing, with no bound in the message.
             entier(r, "x", {0, 9});
         }),
         "champ \"x\" manquant"},
        {refus([&] { booleen(r, "b"); }), "champ \"b\" : true ou false attendu"},
        {refus([&] { coordonnee(r, "f"); }), "champ \"f\" : entier attendu"},
    };
    for (const Cas& c : cas) EXPECT_EQ(c.message, c.attendu);
}

// Board and pits are read 1-based as (row, column): (1, 2) is the second entry of the first array
// and (2, 6) the last entry of the second.
TEST(Champs, PlateauEtFossesSeLisentEtSEcriventRangeeParRangee) {
    const json requete = json::parse(R"({"plateau":[[0,1,2,3,4,5],[6,7,8,0,0,12]],
        "score_nord":4,"score_sud":8,"fosses":[[0,0,2,2,2,2],[0,1,1,1,1,1]]})");
    const auto jeu = requete.get<T_TableauJeu>();
    EXPECT_EQ(jeu.Tableau(1, 2), 1);
    EXPECT_EQ(jeu.Tableau(2, 6), 12);
    EXPECT_EQ(jeu.score_nord, 4);
    EXPECT_EQ(jeu.score_sud, 8);
    const auto fosses = lireChamp<T_Fosses>(requete, "fosses");
    // As these three checks show, code 0 reads as kPersonne, 2 as kNord and 1 as kSud.
    EXPECT_EQ(fosses(1, 2), kPersonne);
    EXPECT_EQ(fosses(1, 3), kNord);
    EXPECT_EQ(fosses(2, 2), kSud);
    // Written back, in the same layout and the documented order of the fields.
    EXPECT_EQ(nlohmann::ordered_json(jeu).dump(),
              R"({"plateau":[[0,1,2,3,4,5],[6,7,8,0,0,12]],"score_nord":4,"score_sud":8})");
    // The pits written back equal the input array exactly, codes included.
    EXPECT_EQ(json(fosses), requete["fosses"]);
}

// Per-pit checks come before the total: 6 × 8 + 1 = 49 seeds is refused as a whole although every
// pit holds 48 or fewer. In the pits, row 1 accepts only 0 and 2 and row 2 only 0 and 1.
TEST(Champs, UnPlateauOuDesFossesHorsBornesSontRefusesEnNommantLeTrou) {
    // Each text is wrapped in a one-field object so that lireChamp reads it under the name the
    // message must quote.
    const auto plateau = [](const char* texte) {
        return refus([&] {
            lireChamp<T_Tableau>(json{{"plateau", json::parse(texte)}}, "plateau");
        });
    };
    const auto fosses = [](const char* texte) {
        return refus([&] { lireChamp<T_Fosses>(json{{"fosses", json::parse(texte)}}, "fosses"); });
    };
    struct Cas {
        std::optional<std::string> message;
        const char* attendu;
    } cas[] = {
        {plateau("[[4,4,4,4,4,4]]"), "champ \"plateau\" : 2 rangées de 6 nombres de graines"},
        {plateau("[[4,4,4,4,4,4],[4,4,-1,4,4,4]]"),
         "champ \"plateau\" : rangée 2, trou 3 : nombre de graines négatif"},
        {plateau("[[4,4,4,4,4,49],[0,0,0,0,0,0]]"),
         "champ \"plateau\" : rangée 1, trou 6 : au plus 48 graines par trou"},
        {plateau("[[4,4,4,4,4,4],[4,4,4,4,4,\"4\"]]"),
         "champ \"plateau\" : rangée 2, trou 6 : entier attendu"},
        {plateau("[[8,8,8,8,8,8],[0,0,0,0,0,1]]"),
         "champ \"plateau\" : 49 graines en tout, au plus 48"},
        {fosses("[[2,2,2,2,2,2],[1,1,1,1,1]]"), "champ \"fosses\" : 2 rangées de 6 codes"},
        {fosses("[[2,2,2,2,2,2],[1,1,3,1,1,1]]"),
         "champ \"fosses\" : rangée 2, trou 3 : code propriétaire 0, 1 ou 2 attendu"},
        {fosses("[[2,1,2,2,2,2],[1,1,1,1,1,1]]"),
         "champ \"fosses\" : rangée 1, trou 2 : code 1 interdit dans cette rangée"},
    };
    for (const Cas& c : cas) {
        // A line that was accepted stops the test here, before the message is dereferenced.
        ASSERT_TRUE(c.message) << c.attendu;
        // rfind from position 0 is a starts-with test, so a message may add detail after the
        // expected text.
        EXPECT_EQ(c.message->rfind(c.attendu, 0), 0u) << *c.message;
    }
    // Twelve pits of 4 make 48 seeds, exactly the cap, and are accepted.
    EXPECT_FALSE(plateau("[[4,4,4,4,4,4],[4,4,4,4,4,4]]"));
    // Code 0 is allowed in either row.
    EXPECT_FALSE(fosses("[[0,2,2,2,2,2],[1,1,1,1,1,0]]"));
}

} // namespace
} // namespace nolvara::moteur
