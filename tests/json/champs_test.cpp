// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The fields by name: each refusal with its fault and the pointer of the value.
#include "json/champs.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

namespace nolvara::lecture {
namespace {

// The fault and the pointer that f throws, or "ok".
std::string refus(const std::function<void()>& f) {
    try {
        f();
    } catch (const Echec& e) {
        return std::to_string(static_cast<int>(e.faute)) + " " + e.chemin;
    }
    return "ok";
}

std::string faute(Faute f, const std::string& chemin) {
    return std::to_string(static_cast<int>(f)) + " " + chemin;
}

TEST(Champs, ChaqueLectureRefuseAvecSaFauteEtSonPointeur) {
    const Json j = Json::parse(R"({"n":5,"m":-0,"g":18446744073709551615,"r":3.0,"b":true,
        "s":"abc","o":{"x":1},"t":[1,2]})");
    struct Cas {
        std::function<void(Objet&)> lire;
        std::string attendu;
    } cas[] = {
        {[](Objet& o) { EXPECT_EQ(o.entier("n", 5, 5), 5); }, "ok"},
        {[](Objet& o) { o.entier("n", 6, 9); }, faute(Faute::HorsBornes, "/n")},
        {[](Objet& o) { EXPECT_EQ(o.entier("m", 0, 0), 0); }, "ok"},
        {[](Objet& o) { o.entier("g", 0, std::numeric_limits<std::int64_t>::max()); },
         faute(Faute::HorsBornes, "/g")},
        {[](Objet& o) { o.entier("r", 0, 9); }, faute(Faute::MauvaisType, "/r")},
        {[](Objet& o) { o.entier("s", 0, 9); }, faute(Faute::MauvaisType, "/s")},
        {[](Objet& o) { EXPECT_EQ(o.naturel("g", 0, ~0ull), ~0ull); }, "ok"},
        {[](Objet& o) { o.naturel("m", 0, 9); }, faute(Faute::MauvaisType, "/m")},
        {[](Objet& o) { o.naturel("n", 0, 4); }, faute(Faute::HorsBornes, "/n")},
        {[](Objet& o) { EXPECT_TRUE(o.booleen("b")); }, "ok"},
        {[](Objet& o) { o.booleen("n"); }, faute(Faute::MauvaisType, "/n")},
        {[](Objet& o) { EXPECT_EQ(o.chaine("s", 3, 3), "abc"); }, "ok"},
        {[](Objet& o) { o.chaine("s", 4, 9); }, faute(Faute::HorsBornes, "/s")},
        {[](Objet& o) { o.chaine("s", 0, 2); }, faute(Faute::HorsBornes, "/s")},
        {[](Objet& o) { o.chaine("n", 0, 9); }, faute(Faute::MauvaisType, "/n")},
        {[](Objet& o) { o.champ("absent"); }, faute(Faute::Manquant, "/absent")},
        {[](Objet& o) { EXPECT_EQ(o.facultatif("absent"), nullptr); }, "ok"},
        {[](Objet& o) { Objet(o.champ("t"), o.chemin("t")); }, faute(Faute::MauvaisType, "/t")},
        {[](Objet& o) {
             Objet x(o.champ("o"), o.chemin("o"));
             x.fin();
         },
         faute(Faute::Inconnu, "/o/x")},
        {[](Objet& o) {
             Objet x(o.champ("o"), o.chemin("o"));
             x.entier("x", 0, 0);
         },
         faute(Faute::HorsBornes, "/o/x")},
        {[](Objet& o) { o.refuser("s"); }, faute(Faute::HorsBornes, "/s")},
        {[](Objet& o) { tableau(o.champ("t"), o.chemin("t"), 3); }, faute(Faute::HorsBornes, "/t")},
        {[](Objet& o) { tableau(o.champ("t"), o.chemin("t"), 3, false); }, "ok"},
        {[](Objet& o) { tableau(o.champ("o"), o.chemin("o"), 1); },
         faute(Faute::MauvaisType, "/o")},
    };
    for (const Cas& c : cas) {
        Objet o(j, "");
        EXPECT_EQ(refus([&] { c.lire(o); }), c.attendu) << c.attendu;
    }
}

// fin() names the first field left unasked in key order, however many were asked, and a field
// asked twice counts once.
TEST(Champs, FinNommeLePremierChampLaisse) {
    Json j = Json::object();
    for (int i = 0; i < 40; ++i) j["c" + std::to_string(100 + i)] = i;
    Objet o(j, "/p");
    for (int i = 0; i < 40; ++i)
        if (i != 25) {
            const std::string nom = "c" + std::to_string(100 + i);
            o.champ(nom.c_str());
            o.champ(nom.c_str());
        }
    EXPECT_EQ(refus([&] { o.fin(); }), faute(Faute::Inconnu, "/p/c125"));
    o.champ("c125");
    EXPECT_EQ(refus([&] { o.fin(); }), "ok");
}

TEST(Champs, UnPointeurSeDefaitEnSesCles) {
    EXPECT_EQ(sousChemin(sousChemin("", "a/b~c"), 3), "/a~1b~0c/3");
    EXPECT_EQ(segments("/a~1b~0c/3"), (std::vector<std::string>{"a/b~c", "3"}));
    EXPECT_EQ(segments(""), std::vector<std::string>{});
    EXPECT_EQ(segments("/"), std::vector<std::string>{""});
}

TEST(Champs, EntiersSatures) {
    struct Cas {
        const char* texte;
        std::optional<std::int64_t> strict, souple;
    } cas[] = {
        {"3", 3, 3},
        {"3.0", std::nullopt, 3},
        {"3e0", std::nullopt, 3},
        {"1.5", std::nullopt, std::nullopt},
        {"-7", -7, -7},
        {"18446744073709551615", INT64_MAX, INT64_MAX},
        {"1e300", std::nullopt, INT64_MAX},
        {"-1e300", std::nullopt, INT64_MIN},
        {"\"3\"", std::nullopt, std::nullopt},
        {"true", std::nullopt, std::nullopt},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(entierSature(Json::parse(c.texte)), c.strict) << c.texte;
        EXPECT_EQ(entierSatureSouple(Json::parse(c.texte)), c.souple) << c.texte;
    }
}

} // namespace
} // namespace nolvara::lecture
