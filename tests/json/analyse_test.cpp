// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The parse under its limits: each fault where it is, with the byte it names, and the value the
// same as nlohmann's own parser gives where there is none.
#include "json/analyse.h"
#include "json/utf8.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace nolvara::lecture {
namespace {

constexpr Limites kStrictes{
    .taille = 100, .imbrication = 2, .valeurs = 10, .nul = true, .utf8 = true, .clesUniques = true};
constexpr Limites kSouples{.taille = 100,
                           .imbrication = 2,
                           .valeurs = 10,
                           .nul = false,
                           .utf8 = false,
                           .clesUniques = false};

std::string decrire(const Analyse& a) {
    if (!a.echec) return "ok " + a.valeur.dump();
    return "faute " + std::to_string(static_cast<int>(a.echec->faute)) + " @" +
           std::to_string(a.echec->position);
}

std::string faute(Faute f, std::size_t position = 0) {
    return "faute " + std::to_string(static_cast<int>(f)) + " @" + std::to_string(position);
}

TEST(Analyse, ChaqueFauteALaPlaceOuElleEst) {
    struct Cas {
        std::string texte;
        const Limites& limites;
        std::string attendu;
    } cas[] = {
        {R"({"a":[1,2],"b":{"c":"é"}})", kStrictes, R"(ok {"a":[1,2],"b":{"c":"é"}})"},
        {std::string(101, ' '), kStrictes, faute(Faute::TropGros)},
        {std::string(100, ' ') + "", kStrictes, faute(Faute::Syntaxe, 101)},
        {"{\"a\":\"\xff\"}", kStrictes, faute(Faute::PasUtf8, 6)},
        {"{\"a\":\"\xff\"}", kSouples, faute(Faute::Syntaxe, 7)},
        {std::string("{}\0{", 4), kStrictes, faute(Faute::Nul, 2)},
        // Where a NUL byte is not refused, the parser takes it for the end of the text.
        {std::string("{}\0{", 4), kSouples, "ok {}"},
        {"{\"a\":", kStrictes, faute(Faute::Syntaxe, 6)},
        {"[1e400]", kStrictes, faute(Faute::NombreTropGrand)},
        {"[[1]]", kStrictes, "ok [[1]]"},
        {"[[[]]]", kStrictes, faute(Faute::TropImbrique)},
        {R"({"a":{"b":{}}})", kStrictes, faute(Faute::TropImbrique)},
        {"[1,2,3,4,5,6,7,8,9]", kStrictes, "ok [1,2,3,4,5,6,7,8,9]"},
        {"[1,2,3,4,5,6,7,8,9,10]", kStrictes, faute(Faute::TropDeValeurs)},
        {"[[],[],[],[],[],[],[],[],[],[]]", kStrictes, faute(Faute::TropDeValeurs)},
        {R"({"a":1,"a":2})", kStrictes, faute(Faute::CleEnDouble)},
        {R"({"a":1,"b":{"a":2}})", kStrictes, R"(ok {"a":1,"b":{"a":2}})"},
        // Where a key may come twice, the last value wins, as with nlohmann's parser.
        {R"({"a":1,"a":[2]})", kSouples, R"(ok {"a":[2]})"},
        {"3", kStrictes, "ok 3"},
        {"", kStrictes, faute(Faute::Syntaxe, 1)},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(decrire(analyser(c.texte, c.limites)), c.attendu) << c.texte.substr(0, 40);
}

// The byte a syntax fault names is the one nlohmann's parser names.
TEST(Analyse, LOctetDUneFauteDeSyntaxeEstCeluiDuParseur) {
    for (const std::string& t :
         {std::string("{\"a\":[1,2,}"), std::string("[tru]"), std::string("{\"a\" 1}"),
          std::string("[1] x"), std::string("\"\\u12\"")}) {
        std::size_t octet = 0;
        try {
            (void)Json::parse(t);
        } catch (const Json::parse_error& e) {
            octet = e.byte;
        }
        ASSERT_NE(octet, 0u) << t;
        EXPECT_EQ(decrire(analyser(t, kSouples)), faute(Faute::Syntaxe, octet)) << t;
    }
}

TEST(Utf8, BienFormeEtImprimable) {
    EXPECT_TRUE(utf8Valide("Sud a gagné, 𝄞 €"));
    for (const char* t : {"\x80", "\xc3", "\xe0\x80\xaf", "\xf0\x80\x80\xaf", "\xf5\x80\x80\x80",
                          "\xed\xa0\x80", "\xf4\x90\x80\x80"})
        EXPECT_FALSE(utf8Valide(t)) << t;
    EXPECT_TRUE(imprimable("salon é"));
    EXPECT_FALSE(imprimable("salon\n"));
    EXPECT_FALSE(imprimable("\xc2\x9b")); // C1
    EXPECT_FALSE(imprimable("\x7f"));
    EXPECT_FALSE(imprimable("\xff"));
}

} // namespace
} // namespace nolvara::lecture
