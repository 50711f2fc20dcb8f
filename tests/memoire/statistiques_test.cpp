// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The statistics: what a match that ended counts for whom, and their text read back strictly.
#include "memoire/statistiques.h"

#include "essais/enregistrements.h"
#include "memoire/sauvegarde.h"
#include "tests/memoire/impression.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace nolvara {
namespace {

using json = nlohmann::json;
using C = CodeErreur;

// Builds an ended match whose computer side always searches at depth 3 with difficulty 60, so
// every table case counted against the computer lands on the key Adversaire{true, 3, 60}.
Partie finale(int nbJoueurs, bool joueurCPU, IssuePartie issue, int sud, int nord, int manche) {
    Partie p;
    p.nbJoueurs = nbJoueurs;
    p.joueurCPU = joueurCPU;
    p.profondeur = 3;
    p.difficulte = 60;
    p.issue = issue;
    p.score_sud = sud;
    p.score_nord = nord;
    p.manche = manche;
    return p;
}

// Each case is counted into fresh statistics. The rounds played are manche - 1, and the rounds
// neither side won are drawn. For "Sud bat l'ordinateur", manche 11 gives 10 rounds: Sud won 5 and
// lost 2, which leaves 3 drawn, so {1, 0, 5, 2, 3}. When the person plays Nord (joueurCPU true)
// the scores turn round, so Nord's 6 against 2 over 8 rounds becomes 6 won, 2 lost and 0 drawn.
TEST(Statistiques, CeQuUnePartieCompte) {
    using I = IssuePartie;
    // The computer key matches finale's depth and difficulty. A default Adversaire keys a match
    // between two persons, where joueurCPU turns nothing round, as "Joueur 2 gagne" shows with Sud
    // at 0 against 1.
    const Adversaire cpu{true, 3, 60}, personne{};
    const struct {
        const char* nom;
        Partie p;
        std::optional<Adversaire> adversaire; // none: nothing counted
        // Counts in the order matches won, matches lost, rounds won, rounds lost, rounds drawn,
        // seen from the person, or from Joueur 1 when two play.
        Bilan bilan;
    } cas[] = {
        // The person plays Sud against the computer and wins: 5 rounds to 2, 3 drawn.
        {"Sud bat l'ordinateur",
         finale(1, false, I::SudParDomination, 5, 2, 11),
         cpu,
         {1, 0, 5, 2, 3}},
        {"Sud éliminé par l'ordinateur",
         finale(1, false, I::NordParElimination, 1, 4, 6),
         cpu,
         {0, 1, 1, 4, 0}},
        // The person plays Nord: the counts turn round.
        {"Nord bat l'ordinateur",
         finale(1, true, I::NordParDomination, 2, 6, 9),
         cpu,
         {1, 0, 6, 2, 0}},
        {"Nord éliminé", finale(1, true, I::SudParElimination, 3, 1, 5), cpu, {0, 1, 1, 3, 0}},
        // Two persons: from Joueur 1's side.
        {"Joueur 1 gagne",
         finale(2, false, I::SudParElimination, 1, 0, 2),
         personne,
         {1, 0, 1, 0, 0}},
        {"Joueur 2 gagne",
         finale(2, true, I::NordParDomination, 0, 1, 4),
         personne,
         {0, 1, 0, 1, 2}},
        // Nothing to count.
        {"l'ordinateur contre lui-même",
         finale(0, false, I::SudParDomination, 3, 1, 5),
         std::nullopt,
         {}},
        {"partie en cours", finale(1, false, I::Continue, 3, 1, 5), std::nullopt, {}},
        {"profondeur hors limites",
         [] {
             // The rest is a countable one-player end, so only the depth of 11 can make the match
             // refused.
             Partie p = finale(1, false, I::SudParDomination, 3, 1, 5);
             p.profondeur = 11;
             return p;
         }(),
         std::nullopt,
         {}},
    };
    for (const auto& c : cas) {
        Statistiques s;
        // The return value tells whether anything was counted, and must agree with whether the
        // case expects an opponent.
        EXPECT_EQ(compterPartie(s, c.p), c.adversaire.has_value()) << c.nom;
        if (!c.adversaire) {
            // A refused match must not even leave an empty entry in the map.
            EXPECT_TRUE(s.bilans.empty()) << c.nom;
            continue;
        }
        // One match makes exactly one entry, keyed by the opponent it was played against.
        ASSERT_EQ(s.bilans.size(), 1u) << c.nom;
        EXPECT_EQ(s.bilans.begin()->first, *c.adversaire) << c.nom;
        EXPECT_EQ(s.bilans.begin()->second, c.bilan) << c.nom;
        // A second match adds to the same opponent.
        compterPartie(s, c.p);
        // Counting the same match again must add to that entry, so round wins double instead of a
        // second key appearing.
        EXPECT_EQ(s.bilans.begin()->second.manchesGagnees, 2 * c.bilan.manchesGagnees) << c.nom;
    }
}

TEST(Statistiques, LesComptesSaturent) {
    Statistiques s;
    // Matches won already at the cap, and rounds won one below it, against a person.
    s.bilans[Adversaire{}] = {kCompteMax, 0, kCompteMax - 1, 0, 0};
    // A Joueur 1 win by elimination with 5 rounds won and none drawn would take matches won to
    // kCompteMax + 1 and rounds won to kCompteMax + 4.
    compterPartie(s, finale(2, false, IssuePartie::SudParElimination, 5, 0, 6));
    // Both counts stop at kCompteMax instead of growing past it, and the other fields stay 0.
    EXPECT_EQ(s.bilans[Adversaire{}], (Bilan{kCompteMax, 0, kCompteMax, 0, 0}));
    // Saturated counts still pass writing and reading, since the bound those refuse is kCompteMax
    // + 1.
    EXPECT_TRUE(lireStatistiques(ecrireStatistiques(s).valeur()).ok());
}

// Over matches played by the engine to their end, every round is counted once.
TEST(Statistiques, PartiesJouees) {
    // A fixed seed gives the same six matches on every run.
    std::mt19937 rng(5);
    Statistiques s;
    std::int64_t manches = 0, parties = 0;
    for (int i = 0; i < 6; ++i) {
        Partie r;
        // Alternates one and two persons, and through i % 3 the side the computer takes, so
        // several keys and both viewpoints receive counts.
        r.nbJoueurs = 1 + i % 2;
        r.joueurCPU = i % 3 == 0;
        r.profondeur = 1;
        r.difficulte = 50;
        // Plays the match through the test helper, bounded by kCoupsMax moves.
        const test::Enregistrement e = test::partieAuHasard(r, rng, kCoupsMax);
        // An unfinished match would be refused by compterPartie, as the "partie en cours" case
        // shows.
        ASSERT_TRUE(finie(e.partie));
        ASSERT_TRUE(compterPartie(s, e.partie));
        // The rounds played are manche - 1, as in the table above.
        manches += e.partie.manche - 1;
        ++parties;
    }
    std::int64_t m = 0, p = 0;
    // Summed over every opponent: however a match splits its rounds between won, lost and drawn,
    // each round must land in exactly one of the three.
    for (const auto& [a, b] : s.bilans) {
        m += b.manchesGagnees + b.manchesPerdues + b.manchesNulles;
        p += b.partiesGagnees + b.partiesPerdues;
    }
    EXPECT_EQ(m, manches);
    EXPECT_EQ(p, parties);
}

// Every opponent the settings window can give, each with its own counts, comes back.
Statistiques toutesLesStatistiques() {
    // A person entry, then one computer entry for each depth from 1 to kProfondeurReglageMax and
    // each difficulty from 0 to 100.
    Statistiques s;
    std::int64_t n = 0;
    s.bilans[Adversaire{}] = {1, 2, 3, 4, 5};
    // n grows with every entry, so no two entries hold the same counts. The fields 0 and
    // kCompteMax put the lowest and highest accepted counts into every entry.
    for (int profondeur = 1; profondeur <= kProfondeurReglageMax; ++profondeur)
        for (int difficulte = 0; difficulte <= 100; ++difficulte, ++n)
            s.bilans[Adversaire{true, profondeur, difficulte}] = {n, n + 1, 7 * n, 0, kCompteMax};
    return s;
}

TEST(Statistiques, AllerRetour) {
    // Both the empty statistics and the full set must read back equal to what was written. The
    // error's French text is shown when either step fails.
    for (const Statistiques& s : {Statistiques{}, toutesLesStatistiques()}) {
        const Resultat<std::string> t = ecrireStatistiques(s);
        ASSERT_TRUE(t.ok()) << texteFrancais(t.erreur());
        const Resultat<Statistiques> r = lireStatistiques(t.valeur());
        ASSERT_TRUE(r.ok()) << texteFrancais(r.erreur());
        EXPECT_EQ(r.valeur(), s);
    }
}

// A file of version 1, which knew no match length: each opponent's matches were played to the
// rules' end.
TEST(Statistiques, UneVersion1SeLitEncore) {
    // There is no manches_pour_gagner anywhere, and version 1 must still be accepted.
    const char* v1 = R"({"format": "nolvara-statistiques", "version": 1, "adversaires": [
        {"adversaire": "personne", "parties_gagnees": 1, "parties_perdues": 2,
         "manches_gagnees": 3, "manches_perdues": 4, "manches_nulles": 5},
        {"adversaire": "ordinateur", "profondeur": 4, "difficulte": 100, "parties_gagnees": 6,
         "parties_perdues": 7, "manches_gagnees": 8, "manches_perdues": 9, "manches_nulles": 10}]})";
    const Resultat<Statistiques> r = lireStatistiques(v1);
    ASSERT_TRUE(r.ok()) << texteFrancais(r.erreur());
    Statistiques attendu;
    // The expected keys leave the match length at Adversaire's default, which is how a version 1
    // entry is read.
    attendu.bilans[Adversaire{}] = {1, 2, 3, 4, 5};
    attendu.bilans[Adversaire{true, 4, 100}] = {6, 7, 8, 9, 10};
    EXPECT_EQ(r.valeur(), attendu);
}

// Matches of each length are counted apart, against the same opponent.
TEST(Statistiques, ChaqueLongueurAPart) {
    Statistiques s;
    // Lengths 0, 3, 3 and 10. Sud wins each in exactly n rounds (manche n + 1, score_sud n), so
    // rounds won equal n and nothing is drawn.
    for (int n : {0, 3, 3, 10}) {
        Partie p;
        p.nbJoueurs = 1;
        p.profondeur = 2;
        p.difficulte = 50;
        p.manchesPourGagner = n;
        p.issue = IssuePartie::SudAuxManches;
        p.score_sud = n;
        p.manche = n + 1;
        ASSERT_TRUE(compterPartie(s, p)) << n;
    }
    // There are three keys, not four. The two matches of length 3 share one key, which holds 2
    // matches won. Length 10 holds 10 rounds won, and length 0 is counted too.
    ASSERT_EQ(s.bilans.size(), 3u);
    EXPECT_EQ(s.bilans.at(Adversaire{true, 2, 50, false, 3}).partiesGagnees, 2);
    EXPECT_EQ(s.bilans.at(Adversaire{true, 2, 50, false, 10}).manchesGagnees, 10);
    EXPECT_EQ(s.bilans.at(Adversaire{true, 2, 50, false, 0}).partiesGagnees, 1);
    // Written and read back, each apart.
    const Resultat<Statistiques> relu = lireStatistiques(ecrireStatistiques(s).valeur());
    ASSERT_TRUE(relu.ok());
    EXPECT_EQ(relu.valeur(), s);
    // A length the settings window never gives is not counted.
    Partie autre;
    // Two persons at a length of 4, which the statistics do not keep, so compterPartie refuses the
    // match.
    autre.nbJoueurs = 2;
    autre.manchesPourGagner = 4;
    autre.issue = IssuePartie::SudAuxManches;
    EXPECT_FALSE(compterPartie(s, autre));
}

TEST(Statistiques, EcritureRefuseeHorsLimites) {
    // Each entry has one field out of range. Writing must fail with ChampInvalide, and the detail
    // must point into the only entry. It may point deeper than /adversaires/0, so only that prefix
    // is checked.
    const struct {
        const char* nom;
        Adversaire a;
        Bilan b;
    } cas[] = {
        {"profondeur 11", {true, 11, 0}, {}},
        {"difficulté 101", {true, 1, 101}, {}},
        {"personne à profondeur", {false, 3, 0}, {}},
        {"compte négatif", {}, {0, -1, 0, 0, 0}},
        {"compte trop grand", {}, {0, 0, 0, 0, kCompteMax + 1}},
    };
    for (const auto& c : cas) {
        Statistiques s;
        s.bilans[c.a] = c.b;
        const Resultat<std::string> t = ecrireStatistiques(s);
        ASSERT_FALSE(t.ok()) << c.nom;
        EXPECT_EQ(t.erreur().code, C::ChampInvalide) << c.nom;
        EXPECT_EQ(t.erreur().detail.rfind("/adversaires/0", 0), 0u) << c.nom;
    }
}

TEST(Statistiques, TextesAbimes) {
    // Two entries with different counts. Written, entry 0 is the person and entry 1 the computer,
    // and the cases' pointers rely on that order.
    Statistiques deux;
    deux.bilans[Adversaire{}] = {1, 1, 1, 1, 1};
    deux.bilans[Adversaire{true, 4, 100}] = {2, 0, 9, 3, 1};
    // The person first, then the computer: the order of Adversaire.
    const json base = json::parse(ecrireStatistiques(deux).valeur());
    const struct {
        const char* nom;
        std::function<void(json&)> abimer;
        CodeErreur code;
        std::string detail;
    } cas[] = {
        {"autre format", [](json& j) { j["format"] = "nolvara-partie"; }, C::AutreFormat, ""},
        {"racine texte", [](json& j) { j = "statistiques"; }, C::AutreFormat, ""},
        {"version future", [](json& j) { j["version"] = 7; }, C::VersionInconnue, ""},
        {"sans adversaires", [](json& j) { j.erase("adversaires"); }, C::ChampManquant,
         "/adversaires"},
        {"adversaires objet", [](json& j) { j["adversaires"] = json::object(); }, C::ChampInvalide,
         "/adversaires"},
        {"champ inconnu", [](json& j) { j["joueur"] = "Ada"; }, C::ChampInconnu, "/joueur"},
        {"longueur que la fenêtre n'offre pas",
         [](json& j) { j["adversaires"][0]["manches_pour_gagner"] = 4; }, C::ChampInvalide,
         "/adversaires/0/manches_pour_gagner"},
        {"sans longueur en version 2",
         [](json& j) { j["adversaires"][0].erase("manches_pour_gagner"); }, C::ChampManquant,
         "/adversaires/0/manches_pour_gagner"},
        {"longueur en version 1", [](json& j) { j["version"] = 1; }, C::ChampInconnu,
         "/adversaires/0/manches_pour_gagner"},
        {"adversaire robot", [](json& j) { j["adversaires"][0]["adversaire"] = "robot"; },
         C::ChampInvalide, "/adversaires/0/adversaire"},
        {"adversaire manquant", [](json& j) { j["adversaires"][0].erase("adversaire"); },
         C::ChampManquant, "/adversaires/0/adversaire"},
        {"personne à profondeur", [](json& j) { j["adversaires"][0]["profondeur"] = 3; },
         C::ChampInconnu, "/adversaires/0/profondeur"},
        {"ordinateur sans profondeur", [](json& j) { j["adversaires"][1].erase("profondeur"); },
         C::ChampManquant, "/adversaires/1/profondeur"},
        {"profondeur 11", [](json& j) { j["adversaires"][1]["profondeur"] = 11; }, C::ChampInvalide,
         "/adversaires/1/profondeur"},
        {"difficulté 101", [](json& j) { j["adversaires"][1]["difficulte"] = 101; },
         C::ChampInvalide, "/adversaires/1/difficulte"},
        {"compte négatif", [](json& j) { j["adversaires"][0]["manches_nulles"] = -2; },
         C::ChampInvalide, "/adversaires/0/manches_nulles"},
        {"compte trop grand",
         [](json& j) { j["adversaires"][0]["parties_gagnees"] = kCompteMax + 1; }, C::ChampInvalide,
         "/adversaires/0/parties_gagnees"},
        {"compte décimal", [](json& j) { j["adversaires"][1]["parties_perdues"] = 0.5; },
         C::ChampInvalide, "/adversaires/1/parties_perdues"},
        {"compte manquant", [](json& j) { j["adversaires"][1].erase("manches_gagnees"); },
         C::ChampManquant, "/adversaires/1/manches_gagnees"},
        {"adversaire en double", [](json& j) { j["adversaires"].push_back(j["adversaires"][0]); },
         C::ChampInvalide, "/adversaires/2"},
        {"trop d'adversaires",
         [](json& j) {
             // Replaces the entries with bare numbers in a count the reader refuses. The error
             // names /adversaires itself and not /adversaires/0, so the count is checked before
             // any element.
             j["adversaires"] = json::array();
             for (int i = 0; i < (10 * 101 + 2) * 4 + 1; ++i) j["adversaires"].push_back(i);
         },
         C::ChampInvalide, "/adversaires"},
    };
    for (const auto& c : cas) {
        // A fresh copy each time, so one damage never leaks into the next case.
        json j = base;
        c.abimer(j);
        const Resultat<Statistiques> r = lireStatistiques(j.dump());
        ASSERT_FALSE(r.ok()) << c.nom;
        EXPECT_EQ(r.erreur().code, c.code) << c.nom << " : " << texteFrancais(r.erreur());
        // An empty detail means only the code is checked, as for the root-level format and version
        // errors.
        if (!c.detail.empty()) {
            EXPECT_EQ(r.erreur().detail, c.detail) << c.nom;
        }
    }
    const std::string texte = base.dump();
    // Texts refused before any field is read. They are either not JSON at all or cut in half.
    // Another is padded past kTailleStatistiquesMax with newlines, which keep it valid JSON, so
    // only its size can fail it. The last has a correct format field but is nested deeper than the
    // reader allows.
    const struct {
        const char* nom;
        std::string texte;
        CodeErreur code;
    } illisibles[] = {
        {"vide", "", C::PasDuJson},
        {"tronqué", texte.substr(0, texte.size() / 2), C::PasDuJson},
        {"trop gros", texte + std::string(kTailleStatistiquesMax, '\n'), C::TropGros},
        {"trop imbriqué", R"({"format":"nolvara-statistiques","x":[[[[[[[[[]]]]]]]]]})",
         C::TropImbrique},
    };
    for (const auto& c : illisibles) {
        const Resultat<Statistiques> r = lireStatistiques(c.texte);
        ASSERT_FALSE(r.ok()) << c.nom;
        EXPECT_EQ(r.erreur().code, c.code) << c.nom;
    }
}

} // namespace
} // namespace nolvara
