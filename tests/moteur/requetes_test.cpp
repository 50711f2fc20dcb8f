// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The requests of nolvara-moteur, called directly.
#include "moteur/requetes.h"

#include "game/coup.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace nolvara::moteur {
namespace {

using json = nlohmann::json;

// Each position holds 48 seeds: here 12 pits of 4. In kFossesPleines code 2 gives all of row 1 to
// Nord and code 1 all of row 2 to Sud.
const json kOuverture = {{4, 4, 4, 4, 4, 4}, {4, 4, 4, 4, 4, 4}};
const json kFossesPleines = {{2, 2, 2, 2, 2, 2}, {1, 1, 1, 1, 1, 1}};

// The fields shared by jouer, coups and valeurs; pits default to full ownership.
json position(const char* op, json plateau, int nord, int sud, json fosses = kFossesPleines) {
    return {{"op", op},
            {"plateau", std::move(plateau)},
            {"score_nord", nord},
            {"score_sud", sud},
            {"fosses", std::move(fosses)}};
}

// joueur_ true is Sud, who plays row 2; false is Nord on row 1.
json jouerReq(json plateau, int nord, int sud, bool joueur_, int colonne, int ligne,
              bool recherche = true, json fosses = kFossesPleines) {
    json r = position("jouer", std::move(plateau), nord, sud, std::move(fosses));
    r["joueur"] = joueur_;
    r["colonne"] = colonne;
    r["ligne"] = ligne;
    r["recherche"] = recherche;
    return r;
}

// Defaults: round 1, no rounds won, Sud opening.
json finReq(int gagne, int nord, int sud, int manche_ = 1, int roundsNord = 0, int roundsSud = 0,
            bool commence = true) {
    return {{"op", "finPartie"},       {"gagne", gagne},
            {"score_nord", nord},      {"score_sud", sud},
            {"manche", manche_},       {"rounds_nord", roundsNord},
            {"rounds_sud", roundsSud}, {"joueurQuiCommence", commence}};
}

json matchReq(int profSud, int profNord, int diffSud, int diffNord, std::uint32_t graine) {
    return {{"op", "match"},
            {"profondeur_sud", profSud},
            {"profondeur_nord", profNord},
            {"difficulte_sud", diffSud},
            {"difficulte_nord", diffNord},
            {"graine", graine}};
}

// Serves a request that must succeed and gives its answer.
json servi(const json& requete, const Limites& limites = {}) {
    const Reponse r = traiter(requete.dump(), limites);
    EXPECT_TRUE(r.ok) << requete.dump() << "\n -> " << r.ligne;
    return json::parse(r.ligne);
}

// --- jouer --------------------------------------------------------------------------------

struct CasJouer {
    const char* nom;
    json requete;
    json plateau;
    int nord, sud;
    // Whether the move was accepted; a refused move leaves board and scores as sent.
    bool bon;
    int gagne;
    json suivant; // true, false or null
};

// Lets gtest print the case's name instead of dumping the whole struct.
void PrintTo(const CasJouer& c, std::ostream* os) {
    *os << c.nom;
}

class Jouer : public testing::TestWithParam<CasJouer> {};

TEST_P(Jouer, DonneLaPositionEtLesSortiesDuCoup) {
    const CasJouer& c = GetParam();
    const json a = servi(c.requete);
    EXPECT_EQ(a["plateau"], c.plateau);
    EXPECT_EQ(a["score_nord"], c.nord);
    EXPECT_EQ(a["score_sud"], c.sud);
    EXPECT_EQ(a["bon"], c.bon);
    EXPECT_EQ(a["gagne"], c.gagne);
    EXPECT_EQ(a["joueur_suivant"], c.suivant);
    // The fields come in the documented order.
    const std::string ligne = traiter(c.requete.dump()).ligne;
    EXPECT_LT(ligne.find("\"plateau\""), ligne.find("\"joueur_suivant\""));
}

// Board plus scores always make 48: kCapture holds 24 seeds with 12 + 12, kPeu 12 seeds with 16 +
// 20.
const json kCapture = {{2, 2, 2, 2, 2, 5}, {3, 3, 0, 3, 0, 0}};
const json kPeu = {{1, 1, 1, 1, 0, 0}, {0, 0, 0, 2, 3, 3}};

// Traces: in "capture" Sud goes 12 → 20 with two captures of 4, leaving 16 seeds on the board; in
// "peu de graines" Sud captures 4 of 12, the 8 left go to Sud, 20 + 4 + 8 = 32. Refused moves
// answer gagne 0 and joueur_suivant null. Cases are named by index because gtest accepts only
// letters, digits and underscores in parameter names.
INSTANTIATE_TEST_SUITE_P(
    Moteur, Jouer,
    testing::Values(
        // Four relay laps from the opening; Nord moves next.
        CasJouer{"ouverture", jouerReq(kOuverture, 0, 0, true, 1, 2),
                 json{{6, 6, 1, 0, 6, 6}, {2, 7, 1, 6, 1, 6}}, 0, 0, true, 0, false},
        // Three seeds make (2,2) and (2,4) reach four: two captures for Sud.
        CasJouer{"capture", jouerReq(kCapture, 12, 12, true, 1, 2),
                 json{{2, 2, 2, 2, 2, 5}, {0, 0, 1, 0, 0, 0}}, 12, 20, true, 0, false},
        // A capture leaves 8 seeds: the round ends, Sud receives 8 and wins 32 to 16.
        CasJouer{"peu de graines", jouerReq(kPeu, 16, 20, true, 5, 2),
                 json{{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}}, 16, 32, true, 1, nullptr},
        // Refusals: off the board, an empty pit, a pit of the other side.
        CasJouer{"hors du plateau", jouerReq(kOuverture, 0, 0, true, 9, 2), kOuverture, 0, 0, false,
                 0, nullptr},
        CasJouer{"rangée hors du plateau", jouerReq(kOuverture, 0, 0, true, 1, -3), kOuverture, 0,
                 0, false, 0, nullptr},
        CasJouer{"trou vide", jouerReq(kCapture, 12, 12, true, 3, 2), kCapture, 12, 12, false, 0,
                 nullptr},
        CasJouer{"fosse adverse", jouerReq(kOuverture, 0, 0, true, 1, 1), kOuverture, 0, 0, false,
                 0, nullptr},
        // A pit of Sud's row that nobody owns.
        CasJouer{"fosse sans maître",
                 jouerReq(kOuverture, 0, 0, true, 1, 2, true,
                          json{{2, 2, 2, 2, 2, 2}, {0, 1, 1, 1, 1, 1}}),
                 kOuverture, 0, 0, false, 0, nullptr},
        // Without the next-side search nobody is named.
        CasJouer{"sans recherche", jouerReq(kOuverture, 0, 0, true, 1, 2, false),
                 json{{6, 6, 1, 0, 6, 6}, {2, 7, 1, 6, 1, 6}}, 0, 0, true, 0, nullptr},
        // Nord owns no pit: after Sud's move only Sud can move, so Sud plays again.
        CasJouer{"le même camp rejoue",
                 jouerReq(json{{0, 0, 0, 0, 0, 5}, {0, 0, 0, 0, 3, 1}}, 20, 20, true, 5, 2, true,
                          json{{0, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1}}),
                 json{{0, 0, 0, 0, 1, 6}, {0, 0, 0, 0, 0, 2}}, 20, 20, true, 0, true},
        // Sud's one pit is empty afterwards and Nord owns none: the round ends on the captured
        // seeds, Nord ahead 24 to 20, the ten seeds left counting for nobody.
        CasJouer{"personne ne peut jouer",
                 jouerReq(json{{0, 0, 0, 0, 0, 9}, {0, 0, 0, 0, 0, 1}}, 24, 20, true, 6, 2, true,
                          json{{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 1}}),
                 json{{1, 1, 1, 1, 1, 0}, {1, 1, 1, 1, 1, 0}}, 24, 20, true, 2, nullptr}),
    [](const testing::TestParamInfo<CasJouer>& i) { return "cas_" + std::to_string(i.index); });

// The column is read with saturation, so every one of these, even beyond 64 bits, is an off-board
// move answered with "bon" false.
TEST(Jouer, UneColonneImmenseEstUnCoupRefuseEtNonUneErreur) {
    for (const json& colonne : {json(9223372036854775807LL), json(18446744073709551615ULL),
                                json(-9223372036854775807LL), json(1e300), json(-1e300)}) {
        json r = jouerReq(kOuverture, 0, 0, true, 1, 2);
        r["colonne"] = colonne;
        const json a = servi(r);
        EXPECT_EQ(a["bon"], false) << colonne;
        EXPECT_EQ(a["plateau"], kOuverture);
    }
}

// 1.0 and 0e5 count as integers: the answer matches the "ouverture" case.
TEST(Jouer, UnNombreSansPartieFractionnaireVautUnEntier) {
    json r = jouerReq(kOuverture, 0, 0, true, 1, 2);
    r["colonne"] = 1.0;
    r["score_nord"] = 0e5;
    EXPECT_EQ(servi(r)["plateau"], (json{{6, 6, 1, 0, 6, 6}, {2, 7, 1, 6, 1, 6}}));
}

// --- coups --------------------------------------------------------------------------------

TEST(Coups, ListeLesTrousPossedesNonVidesEnOrdreCroissant) {
    // At the opening Nord owns every pit of row 1 and none is empty.
    json r = position("coups", kOuverture, 0, 0);
    r["joueur"] = false;
    EXPECT_EQ(servi(r)["coups"], (json{1, 2, 3, 4, 5, 6}));

    // After a redistribution Sud owns columns 4 to 6; column 5 is empty.
    r = position("coups", json{{4, 4, 4, 4, 4, 4}, {4, 4, 4, 4, 0, 4}}, 0, 0,
                 json{{0, 2, 2, 2, 2, 2}, {0, 0, 0, 1, 1, 1}});
    r["joueur"] = true;
    EXPECT_EQ(servi(r)["coups"], (json{4, 6}));

    // Sud's seeds are all in columns 1 to 3, which it does not own, and its pits 4 to 6 are empty,
    // so no move is listed.
    r = position("coups", json{{0, 0, 0, 0, 0, 0}, {4, 4, 4, 0, 0, 0}}, 20, 20,
                 json{{2, 2, 2, 2, 2, 2}, {0, 0, 0, 1, 1, 1}});
    r["joueur"] = true;
    EXPECT_EQ(servi(r)["coups"], json::array());
}

// --- finPartie ----------------------------------------------------------------------------

struct CasFin {
    const char* nom;
    json requete;
    std::vector<std::string> messages;
    bool fini;
    json fosses;
    int manche_, roundsNord, roundsSud;
    bool commence;
    json label;
};

void PrintTo(const CasFin& c, std::ostream* os) {
    *os << c.nom;
}

class FinPartie : public testing::TestWithParam<CasFin> {};

TEST_P(FinPartie, RapporteLaMancheEtDonneLEtatApres) {
    const CasFin& c = GetParam();
    const json a = servi(c.requete);
    EXPECT_EQ(a["messages"], json(c.messages));
    EXPECT_EQ(a["fini"], c.fini);
    EXPECT_EQ(a["fosses"], c.fosses);
    EXPECT_EQ(a["manche"], c.manche_);
    EXPECT_EQ(a["rounds_nord"], c.roundsNord);
    EXPECT_EQ(a["rounds_sud"], c.roundsSud);
    EXPECT_EQ(a["joueurQuiCommence"], c.commence);
    EXPECT_EQ(a["label"], c.label);
}

json avecFosses(json r, json fosses) {
    r["fosses"] = std::move(fosses);
    return r;
}

// Nord owns columns 3 to 6 of its row and Sud columns 4 to 6 of its own.
const json kFossesMelees = {{0, 0, 2, 2, 2, 2}, {0, 0, 0, 1, 1, 1}};

// Pits after a round come from the scores, one per 4 seeds up to six, filled from column 6
// leftward: in "Joueur 1 28 à 20" Sud's 28 gives 7, capped to all six, and Nord's 20 gives columns
// 2 to 6. Rounds won and the next opener follow these counts, not gagne, as "issue contraire aux
// graines" shows with Sud credited though gagne is 2.
INSTANTIATE_TEST_SUITE_P(
    Moteur, FinPartie,
    testing::Values(
        // The round goes on: nothing happens, not even the status line.
        CasFin{"en cours",
               avecFosses(finReq(0, 12, 20, 3, 1, 1, false), kFossesMelees),
               {},
               false,
               kFossesMelees,
               3,
               1,
               1,
               false,
               nullptr},
        CasFin{"égalité",
               avecFosses(finReq(3, 24, 24, 2, 0, 1, false), kFossesMelees),
               {"Egalité dans la manche :  24 pour Joueur 1 et Joueur 2 "},
               false,
               kFossesPleines,
               3,
               0,
               1,
               false,
               "Manche n° 3, Score : Nord : 0, Sud : 1"},
        CasFin{"Joueur 1 28 à 20",
               finReq(1, 20, 28, 1, 0, 0, false),
               {"Joueur 1 a gagné la manche : 28 contre : 20"},
               false,
               json{{0, 2, 2, 2, 2, 2}, {1, 1, 1, 1, 1, 1}},
               2,
               0,
               1,
               true,
               "Manche n° 2, Score : Nord : 0, Sud : 1"},
        CasFin{"domination de Sud",
               finReq(1, 8, 40),
               {"Joueur 1 a gagné la manche : 40 contre : 8", "Sud a gagné par domination ! "},
               true,
               json{{0, 0, 0, 0, 2, 2}, {1, 1, 1, 1, 1, 1}},
               2,
               0,
               1,
               true,
               "Manche n° 2, Score : Nord : 0, Sud : 1"},
        CasFin{"élimination avant domination",
               finReq(1, 0, 48),
               {"Joueur 1 a gagné la manche : 48 contre : 0", "Sud a gagné par élimination ! "},
               true,
               json{{0, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1}},
               2,
               0,
               1,
               true,
               "Manche n° 2, Score : Nord : 0, Sud : 1"},
        CasFin{"aucun trou de part et d'autre",
               finReq(3, 0, 0, 5, 2, 2, false),
               {"Egalité dans la manche :  0 pour Joueur 1 et Joueur 2 ",
                "Nord a gagné par élimination ! "},
               true,
               json{{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
               6,
               2,
               2,
               false,
               "Manche n° 6, Score : Nord : 2, Sud : 2"},
        CasFin{"domination de Nord",
               finReq(2, 44, 4),
               {"Joueur 2 a gagné la manche : 44 contre : 4", "Nord a gagné par domination ! "},
               true,
               json{{2, 2, 2, 2, 2, 2}, {0, 0, 0, 0, 0, 1}},
               2,
               1,
               0,
               false,
               "Manche n° 2, Score : Nord : 1, Sud : 0"},
        // The lap limit gave the round to Nord although Sud holds more seeds: the pits and the
        // round follow the seeds.
        CasFin{"issue contraire aux graines",
               finReq(2, 16, 28, 4, 1, 1, false),
               {"Joueur 2 a gagné la manche : 16 contre : 28"},
               false,
               json{{0, 0, 2, 2, 2, 2}, {1, 1, 1, 1, 1, 1}},
               5,
               1,
               2,
               true,
               "Manche n° 5, Score : Nord : 1, Sud : 2"}),
    [](const testing::TestParamInfo<CasFin>& i) { return "cas_" + std::to_string(i.index); });

// --- valeurs ------------------------------------------------------------------------------

json valeursReq(json plateau, int nord, int sud, bool cpu, int prof) {
    json r = position("valeurs", std::move(plateau), nord, sud);
    r["joueurCPU"] = cpu;
    r["profondeur"] = prof;
    return r;
}

// Depth 0 values a move by the score gap after it from the mover's side: from 12 to 12, two
// captures of 4 give 20 − 12 = 8.
TEST(Valeurs, ADeProfondeur0ChaqueCoupVautLEcartDeGraines) {
    // Column 1 captures twice, columns 2 and 4 once each; 3, 5 and 6 are empty.
    const json a = servi(valeursReq(kCapture, 12, 12, true, 0));
    EXPECT_EQ(a["coups"], (json{1, 2, 4}));
    EXPECT_EQ(a["valeurs"], (json{8, 4, 4}));
}

// Column 6's 4 is the standing gap 20 − 16, not a capture.
TEST(Valeurs, UnCoupQuiGagneLaMancheVaut10000) {
    // Columns 4 and 5 leave 8 seeds or fewer with Sud ahead; column 6 captures nothing, and
    // every reply of Nord captures nothing either.
    for (const int prof : {0, 1}) {
        const json a = servi(valeursReq(kPeu, 16, 20, true, prof));
        EXPECT_EQ(a["coups"], (json{4, 5, 6}));
        EXPECT_EQ(a["valeurs"], (json{10000, 10000, 4})) << prof;
    }
    // Seen from Nord, Sud's win is a loss; Nord's own moves here capture nothing.
    const json a = servi(valeursReq(kPeu, 16, 20, false, 0));
    EXPECT_EQ(a["coups"], (json{1, 2, 3, 4}));
    EXPECT_EQ(a["valeurs"], (json{-4, -4, -4, -4}));
}

// Nord's own row is empty, so even a depth-3 search has no move.
TEST(Valeurs, SansCoupLesListesSontVides) {
    const json a =
        servi(valeursReq(json{{0, 0, 0, 0, 0, 0}, {4, 4, 4, 0, 0, 0}}, 20, 20, false, 3));
    EXPECT_EQ(a["coups"], json::array());
    EXPECT_EQ(a["valeurs"], json::array());
}

// --- match --------------------------------------------------------------------------------

// Pits handed out at a round end, as finPartie does.
T_Fosses fossesApres(int scoreSud, int scoreNord) {
    T_Fosses f;
    for (int i = 1; i <= std::min(scoreSud / 4, 6); ++i) f(2, 7 - i) = kSud;
    for (int i = 1; i <= std::min(scoreNord / 4, 6); ++i) f(1, 7 - i) = kNord;
    return f;
}

// Replays every move of a match answer under the rules and checks that it tells one coherent
// match: each move legal and by the side to move, each round ending where the answer says, with
// its scores, the opener of each round as decided, and the messages and rounds won agreeing. A
// match played to manchesPourGagner rounds won (0: the rules' end alone) has no round after the
// one in which a side reached it.
void verifierMatch(const json& a, int manchesPourGagner = 0) {
    T_Fosses fosses = fossesInitiales();
    bool commence = true;
    int roundsSud = 0, roundsNord = 0;
    std::vector<std::string> attendus;
    ASSERT_FALSE(a["manches"].empty());
    for (std::size_t m = 0; m < a["manches"].size(); ++m) {
        const json& manche_ = a["manches"][m];
        EXPECT_EQ(manche_["manche"], m + 1);
        T_TableauJeu jeu = positionInitiale();
        // The side to move, starting with the round's opener.
        bool trait = commence;
        std::int32_t gagne = kEnCours;
        const json& coups = manche_["coups"];
        ASSERT_FALSE(coups.empty());
        for (std::size_t k = 0; k < coups.size(); ++k) {
            // No move may follow the move that ended the round.
            ASSERT_EQ(gagne, kEnCours) << "manche " << m + 1 << " : coup après la fin";
            const bool camp = coups[k]["joueur"];
            EXPECT_EQ(camp, trait) << "manche " << m + 1 << ", coup " << k + 1;
            const ResultatCoup r =
                jouer(fosses, camp, jeu, coups[k]["colonne"], ligneDe(camp), true);
            ASSERT_TRUE(r.bon()) << "manche " << m + 1 << ", coup " << k + 1;
            jeu = r.tableau;
            gagne = r.gagne;
            // A null next side comes with a finished round, and the check above then rejects any
            // further move, so the fallback never chooses a mover.
            trait = r.joueur_suivant.value_or(camp);
        }
        EXPECT_EQ(manche_["gagne"], gagne);
        EXPECT_EQ(manche_["score_sud"], jeu.score_sud);
        EXPECT_EQ(manche_["score_nord"], jeu.score_nord);
        // A round still going after its last move can only be the one cut by the move limit; it is
        // the last listed and hands out no pits.
        if (gagne == kEnCours) break; // a round stopped by the move limit
        if (gagne == kGagneJ1)
            attendus.push_back("Joueur 1 a gagné la manche : " + std::to_string(jeu.score_sud) +
                               " contre : " + std::to_string(jeu.score_nord));
        else if (gagne == kGagneJ2)
            attendus.push_back("Joueur 2 a gagné la manche : " + std::to_string(jeu.score_nord) +
                               " contre : " + std::to_string(jeu.score_sud));
        else
            attendus.push_back("Egalité dans la manche :  " + std::to_string(jeu.score_sud) +
                               " pour Joueur 1 et Joueur 2 ");
        // The round counts by pit counts, not by gagne: 28 to 20 gives 7 to 5 and goes to Sud;
        // equal counts change neither the rounds won nor the opener.
        const int sud = jeu.score_sud / 4, nord = jeu.score_nord / 4;
        if (sud > nord) ++roundsSud, commence = true;
        if (sud < nord) ++roundsNord, commence = false;
        fosses = fossesApres(jeu.score_sud, jeu.score_nord);
        // Applies only to rounds that have a successor: once a side reaches the length, no further
        // round may be listed.
        if (manchesPourGagner > 0 && m + 1 < a["manches"].size()) {
            EXPECT_LT(std::max(roundsSud, roundsNord), manchesPourGagner)
                << "manche " << m + 1 << " : la partie continue après la longueur atteinte";
        }
    }
    EXPECT_EQ(a["rounds_sud"], roundsSud);
    EXPECT_EQ(a["rounds_nord"], roundsNord);
    // The messages are the round results in order, each lap-limit loss just before its own,
    // and the end of the match last.
    std::vector<std::string> recus;
    // Lap-limit messages are dropped so that the rest is the round results plus one final message.
    for (const json& t : a["messages"])
        if (t != "Le joueur jouant de façon infini a perdu !") recus.push_back(t);
    const std::string fin = a["fin"];
    // elimination and domination end on a message naming the winner; "manches" on the match score;
    // any other end, a limit, names no winner.
    if (fin == "elimination" || fin == "domination") {
        ASSERT_FALSE(recus.empty());
        const std::string vainqueur = a["vainqueur"];
        EXPECT_EQ(recus.back(), std::string(vainqueur == "sud" ? "Sud" : "Nord") + " a gagné par " +
                                    (fin == "elimination" ? "élimination" : "domination") + " ! ");
        recus.pop_back();
    } else if (fin == "manches") {
        ASSERT_GT(manchesPourGagner, 0) << "fin par la longueur sans longueur demandée";
        // Sud is the winner exactly when its count equals the length; the check below confirms one
        // side reached it.
        const bool sud = roundsSud == manchesPourGagner;
        EXPECT_EQ(std::max(roundsSud, roundsNord), manchesPourGagner);
        EXPECT_EQ(a["vainqueur"], sud ? "sud" : "nord");
        ASSERT_FALSE(recus.empty());
        const std::string s = std::to_string(roundsSud), n = std::to_string(roundsNord);
        // "manche" in the singular for one round won.
        const std::string manches = manchesPourGagner == 1 ? " manche à " : " manches à ";
        EXPECT_EQ(recus.back(), sud ? "Sud a gagné la partie : " + s + manches + n
                                    : "Nord a gagné la partie : " + n + manches + s);
        recus.pop_back();
    } else {
        EXPECT_TRUE(a["vainqueur"].is_null());
        if (manchesPourGagner > 0) {
            EXPECT_LT(std::max(roundsSud, roundsNord), manchesPourGagner);
        }
    }
    EXPECT_EQ(recus, attendus);
    // The label names the next round, except after the move limit where the stopped round is the
    // current one: three rounds ending by elimination give "Manche n° 4".
    EXPECT_EQ(a["label"],
              "Manche n° " + std::to_string(a["manches"].size() + (fin == "limite_coups" ? 0 : 1)) +
                  ", Score : Nord : " + std::to_string(roundsNord) +
                  ", Sud : " + std::to_string(roundsSud));
}

// The same request gives the same line byte for byte, and another seed gives a different one.
TEST(Match, SeRejoueALIdentiqueAvecLaMemeGraine) {
    const json r = matchReq(2, 1, 80, 60, 12345);
    const std::string premier = traiter(r.dump()).ligne;
    EXPECT_EQ(traiter(r.dump()).ligne, premier);
    const json a = json::parse(premier);
    verifierMatch(a);
    EXPECT_NE(traiter(matchReq(2, 1, 80, 60, 54321).dump()).ligne, premier);
}

struct CasMatch {
    json requete;
    const char* fin;
    json vainqueur;
};

void PrintTo(const CasMatch& c, std::ostream* os) {
    *os << c.requete.dump();
}

class MatchFini : public testing::TestWithParam<CasMatch> {};

TEST_P(MatchFini, FinitCommeAnnonceEtToutSeTient) {
    const json a = servi(GetParam().requete);
    EXPECT_EQ(a["fin"], GetParam().fin);
    EXPECT_EQ(a["vainqueur"], GetParam().vainqueur);
    verifierMatch(a);
}

// Settings and seeds that end each way; the last one still runs after 200 rounds (a run of
// rounds where each side keeps between one and nine pits).
INSTANTIATE_TEST_SUITE_P(
    Moteur, MatchFini,
    testing::Values(CasMatch{matchReq(0, 3, 100, 100, 27), "elimination", "sud"},
                    CasMatch{matchReq(2, 1, 100, 100, 16), "elimination", "nord"},
                    CasMatch{matchReq(3, 0, 100, 100, 36), "domination", "sud"},
                    CasMatch{matchReq(0, 2, 100, 100, 2), "domination", "nord"},
                    CasMatch{matchReq(0, 3, 100, 100, 12), "limite_manches", nullptr}),
    [](const testing::TestParamInfo<CasMatch>& i) { return "cas_" + std::to_string(i.index); });

TEST(Match, UnCoupSansFinPerdLaMancheEtLeDitDansLOrdre) {
    // With this seed a move of the eleven rounds runs into the lap limit.
    const json a = servi(matchReq(0, 0, 0, 0, 151));
    const json& m = a["messages"];
    int vus = 0;
    for (std::size_t i = 0; i < m.size(); ++i)
        if (m[i] == "Le joueur jouant de façon infini a perdu !") {
            ++vus;
            // Asserted first so that m[i + 1] is never read past the end.
            ASSERT_LT(i + 1, m.size());
            EXPECT_EQ(m[i + 1].get<std::string>().rfind("Joueur ", 0), 0u) << m[i + 1];
        }
    EXPECT_GT(vus, 0);
    verifierMatch(a);
}

// Seeds 1 to 50 are tried until one match reaches the limit; the test fails if none does.
TEST(Match, SArreteALaLimiteDesManchesOuDesCoups) {
    Limites courtes;
    courtes.manchesMax = 2;
    // A match that lasts more than two rounds, stopped after the second.
    bool vu = false;
    for (std::uint32_t graine = 1; graine <= 50 && !vu; ++graine) {
        const json a = servi(matchReq(1, 1, 50, 50, graine), courtes);
        if (a["fin"] != "limite_manches") continue;
        vu = true;
        // Stopped after exactly manchesMax rounds.
        EXPECT_EQ(a["manches"].size(), 2u);
        EXPECT_TRUE(a["vainqueur"].is_null());
        verifierMatch(a);
    }
    EXPECT_TRUE(vu);

    // Five moves cut the first round: gagne stays 0 and the label keeps round 1.
    Limites breves;
    breves.coupsParMancheMax = 5;
    const json a = servi(matchReq(1, 1, 50, 50, 7), breves);
    EXPECT_EQ(a["fin"], "limite_coups");
    ASSERT_EQ(a["manches"].size(), 1u);
    EXPECT_EQ(a["manches"][0]["coups"].size(), 5u);
    EXPECT_EQ(a["manches"][0]["gagne"], 0);
    verifierMatch(a);
}

// --- match played to a number of rounds won --------------------------------------------------

json enManches(json requete, int n) {
    requete["manches_pour_gagner"] = n;
    return requete;
}

struct CasLongueur {
    json requete;
    const char* fin;
    const char* vainqueur;
};

void PrintTo(const CasLongueur& c, std::ostream* os) {
    *os << c.requete.dump();
}

class MatchEnManches : public testing::TestWithParam<CasLongueur> {};

// The length only cuts the match short: up to its end, the same rounds, moves and messages as the
// match played with the same seed without it.
TEST_P(MatchEnManches, FinitCommeAnnonceEtJoueLeMemeDebut) {
    const CasLongueur& c = GetParam();
    const json a = servi(c.requete);
    EXPECT_EQ(a["fin"], c.fin);
    EXPECT_EQ(a["vainqueur"], c.vainqueur);
    verifierMatch(a, c.requete["manches_pour_gagner"]);

    // The same request without a length is the reference run.
    json sansLongueur = c.requete;
    sansLongueur.erase("manches_pour_gagner");
    const json b = servi(sansLongueur);
    ASSERT_LE(a["manches"].size(), b["manches"].size());
    for (std::size_t m = 0; m < a["manches"].size(); ++m)
        EXPECT_EQ(a["manches"][m], b["manches"][m]) << "manche " << m + 1;
    const json& messages = a["messages"];
    ASSERT_FALSE(messages.empty());
    // Every message but the last must match; the last is where the length may end the match
    // instead.
    for (std::size_t i = 0; i + 1 < messages.size(); ++i)
        EXPECT_EQ(messages[i], b["messages"][i]) << i;
}

// Each end of the range, each side winning by the length, and the rules' own end coming first in
// the very round that reaches the length.
INSTANTIATE_TEST_SUITE_P(
    Moteur, MatchEnManches,
    testing::Values(CasLongueur{enManches(matchReq(1, 1, 50, 50, 44), 1), "manches", "sud"},
                    CasLongueur{enManches(matchReq(2, 1, 100, 100, 16), 3), "manches", "nord"},
                    // Without the length this one still runs after 200 rounds.
                    CasLongueur{enManches(matchReq(0, 3, 100, 100, 12), 99), "manches", "nord"},
                    CasLongueur{enManches(matchReq(1, 1, 50, 50, 44), 4), "elimination", "sud"},
                    CasLongueur{enManches(matchReq(3, 0, 100, 100, 17), 3), "domination", "sud"},
                    CasLongueur{enManches(matchReq(0, 2, 100, 100, 2), 1), "domination", "nord"},
                    CasLongueur{enManches(matchReq(0, 3, 100, 100, 27), 99), "elimination", "sud"}),
    [](const testing::TestParamInfo<CasLongueur>& i) { return "cas_" + std::to_string(i.index); });

// A match to n rounds won lasts 2n - 1 rounds at most, plus the rounds that count for nobody.
void verifierDuree(const json& a, int n) {
    int nulles = 0;
    for (const json& m : a["manches"])
        if (m["score_sud"].get<int>() / 4 == m["score_nord"].get<int>() / 4) ++nulles;
    EXPECT_LE(a["manches"].size(), static_cast<std::size_t>(2 * n - 1 + nulles))
        << a["manches"].size() << " manches dont " << nulles << " nulles";
}

TEST(Longueur, UnMatchFinitAuPlusTardALaManche2nMoins1PlusLesNulles) {
    struct Reglages {
        int profSud, profNord, diffSud, diffNord;
    };
    int parLaLongueur = 0;
    // 5 lengths × 3 settings × 5 seeds, 75 matches in all.
    for (const int n : {1, 2, 3, 5, 10})
        for (const Reglages r :
             {Reglages{1, 1, 50, 50}, Reglages{0, 0, 0, 0}, Reglages{2, 1, 100, 60}})
            for (std::uint32_t graine = 1; graine <= 5; ++graine) {
                const json requete =
                    enManches(matchReq(r.profSud, r.profNord, r.diffSud, r.diffNord, graine), n);
                SCOPED_TRACE(requete.dump());
                const json a = servi(requete);
                verifierDuree(a, n);
                verifierMatch(a, n);
                parLaLongueur += a["fin"] == "manches";
            }
    // At least one of them must end by the length, otherwise that path goes unchecked.
    EXPECT_GT(parLaLongueur, 0);

    // And every match of the request corpus that is given a length.
    int corpus = 0;
    // Only the first line of each corpus file is served.
    for (const auto& f : std::filesystem::directory_iterator(NOLVARA_CORPUS_MOTEUR)) {
        std::ifstream lu(f.path());
        std::string ligne;
        std::getline(lu, ligne);
        const Reponse r = traiter(ligne);
        // Without exceptions an invalid line parses to a discarded value, which is not an object.
        const json requete = json::parse(ligne, nullptr, false);
        // is_object is checked first because value() may only be called on an object.
        if (!r.ok || !requete.is_object() || requete.value("op", "") != "match" ||
            !requete.contains("manches_pour_gagner"))
            continue;
        SCOPED_TRACE(f.path().string());
        ++corpus;
        const int n = requete["manches_pour_gagner"];
        const json a = json::parse(r.ligne);
        verifierDuree(a, n);
        verifierMatch(a, n);
    }
    EXPECT_GT(corpus, 0);
}

// --- bad lines ----------------------------------------------------------------------------

struct CasErreur {
    std::string ligne;
    const char* attendu; // a piece of the message, usually the field's name
};

json sans(json r, const char* champ) {
    r.erase(champ);
    return r;
}

json avec(json r, const char* champ, json valeur) {
    r[champ] = std::move(valeur);
    return r;
}

// Each base request is valid; every case removes or changes one field, after the line-level cases
// (blank, not JSON, not an object, bad "op").
std::vector<CasErreur> lignesFautives() {
    const json j = jouerReq(kOuverture, 0, 0, true, 1, 2);
    const json f = finReq(1, 20, 28);
    json v = position("valeurs", kOuverture, 0, 0);
    v["joueurCPU"] = true;
    v["profondeur"] = 2;
    json c = position("coups", kOuverture, 0, 0);
    c["joueur"] = true;
    const json m = matchReq(1, 1, 50, 50, 1);
    // The std::string built with an explicit length keeps the embedded NUL inside the line.
    std::vector<CasErreur> cas = {
        {"", "ligne vide"},
        {"   \t", "ligne vide"},
        {"bonjour", "JSON"},
        {R"({"op":"jouer",)", "JSON"},
        {"[1,2]", "objet"},
        {"42", "objet"},
        {"null", "objet"},
        {"{}", "\"op\""},
        {R"({"op":3})", "\"op\""},
        {R"({"op":"voler"})", "\"op\""},
        {R"({"op":"JOUER"})", "\"op\""},
        {R"({"op":"coups","plateau":1e400})", "nombre"},
        {std::string(100, '[') + std::string(100, ']'), "imbrique"},
        {R"({"op":"coups","n":)" + json(std::vector<int>(kValeursMax, 0)).dump() + "}", "valeurs"},
        {"{\"op\":\"coups\",\"x\":\"\xff\xfe\"}", "JSON"},
        {std::string("{\"op\":\"coups\"\0}", 15), "JSON"},
        {sans(j, "plateau").dump(), "\"plateau\""},
        {avec(j, "plateau", 4).dump(), "\"plateau\""},
        {avec(j, "plateau", json{{4, 4, 4, 4, 4, 4}}).dump(), "\"plateau\""},
        {avec(j, "plateau", json{{4, 4, 4, 4, 4}, {4, 4, 4, 4, 4}}).dump(), "\"plateau\""},
        {avec(j, "plateau", json{{4, 4, 4, 4, 4, 4}, {4, 4, 4, 4, 4, 4}, {4}}).dump(),
         "\"plateau\""},
        {avec(j, "plateau", json{{4, 4, 4, 4, 4, "4"}, {4, 4, 4, 4, 4, 4}}).dump(), "\"plateau\""},
        {avec(j, "plateau", json{{4, 4, 4, 4, 4, 4.5}, {4, 4, 4, 4, 4, 4}}).dump(), "\"plateau\""},
        {avec(j, "plateau", json{{4, 4, -1, 4, 4, 4}, {4, 4, 4, 4, 4, 4}}).dump(), "négatif"},
        {avec(j, "plateau", json{{49, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}}).dump(), "\"plateau\""},
        {avec(j, "plateau", json{{8, 8, 8, 8, 8, 8}, {1, 0, 0, 0, 0, 0}}).dump(), "49 graines"},
        {avec(j, "plateau", json{{4, 4, 4, 4, 4, 4}, {4, 4, 4, 4, 4, 1e300}}).dump(),
         "\"plateau\""},
        {sans(j, "score_nord").dump(), "\"score_nord\""},
        {avec(j, "score_nord", -1).dump(), "\"score_nord\""},
        {avec(j, "score_sud", 57).dump(), "\"score_sud\""},
        {avec(j, "score_sud", "0").dump(), "\"score_sud\""},
        {avec(j, "score_sud", 1.5).dump(), "\"score_sud\""},
        {avec(j, "score_sud", nullptr).dump(), "\"score_sud\""},
        {sans(j, "fosses").dump(), "\"fosses\""},
        {avec(j, "fosses", "toutes").dump(), "\"fosses\""},
        {avec(j, "fosses", json{{2, 2, 2, 2, 2, 3}, {1, 1, 1, 1, 1, 1}}).dump(), "\"fosses\""},
        {avec(j, "fosses", json{{2, 2, 2, 2, 2, -1}, {1, 1, 1, 1, 1, 1}}).dump(), "\"fosses\""},
        {avec(j, "fosses", json{{2, 2, 1, 2, 2, 2}, {1, 1, 1, 1, 1, 1}}).dump(), "rangée 1"},
        {avec(j, "fosses", json{{2, 2, 2, 2, 2, 2}, {1, 1, 1, 1, 1, 2}}).dump(), "rangée 2"},
        {sans(j, "joueur").dump(), "\"joueur\""},
        {avec(j, "joueur", 1).dump(), "\"joueur\""},
        {avec(j, "joueur", "true").dump(), "\"joueur\""},
        {sans(j, "colonne").dump(), "\"colonne\""},
        {avec(j, "colonne", "1").dump(), "\"colonne\""},
        {avec(j, "colonne", 1.25).dump(), "\"colonne\""},
        {sans(j, "ligne").dump(), "\"ligne\""},
        {avec(j, "ligne", json::array()).dump(), "\"ligne\""},
        {sans(j, "recherche").dump(), "\"recherche\""},
        {avec(j, "recherche", nullptr).dump(), "\"recherche\""},
        {sans(c, "joueur").dump(), "\"joueur\""},
        {sans(c, "plateau").dump(), "\"plateau\""},
        {sans(f, "gagne").dump(), "\"gagne\""},
        {avec(f, "gagne", 4).dump(), "\"gagne\""},
        {avec(f, "gagne", -1).dump(), "\"gagne\""},
        {avec(f, "score_nord", 100).dump(), "\"score_nord\""},
        {sans(f, "manche").dump(), "\"manche\""},
        {avec(f, "manche", -1).dump(), "\"manche\""},
        {avec(f, "manche", 2147483647).dump(), "\"manche\""},
        {avec(f, "rounds_nord", 1000001).dump(), "\"rounds_nord\""},
        {avec(f, "rounds_sud", true).dump(), "\"rounds_sud\""},
        {sans(f, "joueurQuiCommence").dump(), "\"joueurQuiCommence\""},
        {avec(f, "joueurQuiCommence", 0).dump(), "\"joueurQuiCommence\""},
        {avec(f, "fosses", json{{1, 1, 1, 1, 1, 1}, {2, 2, 2, 2, 2, 2}}).dump(), "\"fosses\""},
        {avec(f, "fosses", nullptr).dump(), "\"fosses\""},
        {sans(v, "joueurCPU").dump(), "\"joueurCPU\""},
        {sans(v, "profondeur").dump(), "\"profondeur\""},
        {avec(v, "profondeur", 21).dump(), "\"profondeur\""},
        {avec(v, "profondeur", -1).dump(), "\"profondeur\""},
        {avec(v, "profondeur", 1e18).dump(), "\"profondeur\""},
        {sans(m, "profondeur_sud").dump(), "\"profondeur_sud\""},
        {avec(m, "profondeur_sud", 11).dump(), "\"profondeur_sud\""},
        {avec(m, "profondeur_nord", -1).dump(), "\"profondeur_nord\""},
        {avec(m, "difficulte_sud", 101).dump(), "\"difficulte_sud\""},
        {avec(m, "difficulte_nord", "50").dump(), "\"difficulte_nord\""},
        {sans(m, "graine").dump(), "\"graine\""},
        {avec(m, "graine", -1).dump(), "\"graine\""},
        {avec(m, "graine", 4294967296LL).dump(), "\"graine\""},
        {avec(m, "manches_pour_gagner", 0).dump(), "\"manches_pour_gagner\""},
        {avec(m, "manches_pour_gagner", 100).dump(), "\"manches_pour_gagner\""},
        {avec(m, "manches_pour_gagner", -3).dump(), "\"manches_pour_gagner\""},
        {avec(m, "manches_pour_gagner", 1e300).dump(), "\"manches_pour_gagner\""},
        {avec(m, "manches_pour_gagner", 2.5).dump(), "\"manches_pour_gagner\""},
        {avec(m, "manches_pour_gagner", "3").dump(), "\"manches_pour_gagner\""},
        {avec(m, "manches_pour_gagner", nullptr).dump(), "\"manches_pour_gagner\""},
        {avec(m, "manches_pour_gagner", true).dump(), "\"manches_pour_gagner\""},
    };
    return cas;
}

TEST(LignesFautives, ChacuneRecoitUneErreurNommantLeChamp) {
    for (const CasErreur& c : lignesFautives()) {
        const Reponse r = traiter(c.ligne);
        EXPECT_FALSE(r.ok) << c.ligne;
        const json a = json::parse(r.ligne);
        ASSERT_TRUE(a.is_object());
        // An error answer holds exactly one key, "erreur", a string.
        ASSERT_EQ(a.size(), 1u) << r.ligne;
        ASSERT_TRUE(a["erreur"].is_string()) << r.ligne;
        EXPECT_NE(a["erreur"].get<std::string>().find(c.attendu), std::string::npos)
            << c.ligne << "\n -> " << r.ligne;
    }
}

TEST(LignesFautives, LesChampsEnTropSontIgnores) {
    json r = position("coups", kOuverture, 0, 0);
    r["joueur"] = true;
    r["commentaire"] = std::string(1 << 20, 'x');
    // The array stays just under the kValeursMax that the "valeurs" case in lignesFautives
    // reaches.
    r["liste"] = std::vector<int>(kValeursMax - 100, 0);
    EXPECT_TRUE(traiter(r.dump()).ok);
}

TEST(LignesFautives, UneLigneTropLongueEstRefusee) {
    // One byte over kLigneMax, blanks only.
    const Reponse r = traiter(std::string(kLigneMax + 1, ' '));
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.ligne.find("trop longue"), std::string::npos);
}

// --- isolation ----------------------------------------------------------------------------

// Every request plays on values of its own: the same line gets the same answer whatever was
// served before it, refused lines and half-good ones included.
TEST(Isolement, UneRequeteRepondPareilQuoiQuIlSoitServiAvant) {
    // Every field good but the last: nothing of it may stay behind.
    json finFautive = finReq(1, 8, 40, 9, 3, 3, false);
    finFautive["fosses"] = json{{2, 2, 2, 2, 2, 2}, {1, 1, 1, 1, 1, 9}};
    json coups = position("coups", json{{4, 4, 4, 4, 4, 4}, {4, 4, 4, 4, 0, 4}}, 0, 0,
                          json{{0, 2, 2, 2, 2, 2}, {0, 0, 0, 1, 1, 1}});
    coups["joueur"] = true;
    json valeursNord = valeursReq(kOuverture, 0, 0, false, 6);
    valeursNord["fosses"] = kFossesMelees;
    const std::vector<std::string> lignes = {
        jouerReq(kOuverture, 0, 0, true, 1, 2).dump(),
        jouerReq(kPeu, 16, 20, true, 5, 2).dump(),
        jouerReq(kCapture, 12, 12, true, 3, 2).dump(), // refused
        coups.dump(),
        finReq(1, 8, 40).dump(), // ends the match
        finReq(2, 28, 16, 4, 1, 1, false).dump(),
        // Without "fosses" each side owns its row, whatever an earlier round handed out; a round
        // that goes on answers them as they are.
        finReq(0, 12, 20, 3, 1, 1, false).dump(),
        finFautive.dump(),
        valeursReq(kCapture, 12, 12, true, 5).dump(),
        valeursNord.dump(),
        matchReq(1, 2, 100, 60, 3).dump(),
        "bonjour",
    };
    std::vector<std::string> reponses;
    // Reference answers are taken once in order; then each of the 12 × 12 pairs, a line repeated
    // after itself included, must reproduce them.
    for (const std::string& l : lignes) reponses.push_back(traiter(l).ligne);
    for (std::size_t avant = 0; avant < lignes.size(); ++avant)
        for (std::size_t i = 0; i < lignes.size(); ++i) {
            traiter(lignes[avant]);
            EXPECT_EQ(traiter(lignes[i]).ligne, reponses[i])
                << lignes[i] << "\n after " << lignes[avant];
        }
}

TEST(Aide, DecritChaqueRequeteEtSesChamps) {
    const std::string a = aide();
    for (const char* mot : {"\"jouer\"", "\"coups\"", "\"finPartie\"", "\"valeurs\"", "\"match\"",
                            "joueur_suivant", "rounds_nord", "joueurQuiCommence", "profondeur_sud",
                            "graine", "erreur", "Code de sortie"})
        EXPECT_NE(a.find(mot), std::string::npos) << mot;
}

TEST(Aide, DecritLaLongueurDuMatch) {
    const std::string a = aide();
    for (const char* texte : {"\"manches_pour_gagner\":n", "n de 1 à 99", "\"manches\" quand"})
        EXPECT_NE(a.find(texte), std::string::npos) << texte;
}

// The help quotes the bounds that the fields are checked against, the limits included.
TEST(Aide, CiteLesBornesDeLaValidation) {
    // Non-default limits prove that the help text and the refusal messages are both built from the
    // Limites passed in.
    Limites l;
    l.profondeurValeurs = 7;
    l.profondeurMatch = 3;
    l.manchesMax = 9;
    l.coupsParMancheMax = 11;
    const std::string a = aide(l);
    for (const char* texte :
         {"profondeur d (0 à 7)", "profondeur (0 à 3)", "après 9 manches", "après 11 coups",
          "difficulté (0 à 100)", "(0 à 4294967295)", "de 0 à 48 graines", "de 0 à 56",
          "de 0 à 1000000", "4 Mio", "16 niveaux", "10000 valeurs"})
        EXPECT_NE(a.find(texte), std::string::npos) << texte;
    EXPECT_EQ(a.find('@'), std::string::npos) << "a number left out of the text";
    json v = position("valeurs", kOuverture, 0, 0);
    v["joueurCPU"] = true;
    v["profondeur"] = 8;
    EXPECT_NE(traiter(v.dump(), l).ligne.find("entier de 0 à 7 attendu"), std::string::npos);
    json m = matchReq(4, 1, 50, 50, 1);
    EXPECT_NE(traiter(m.dump(), l).ligne.find("entier de 0 à 3 attendu"), std::string::npos);
}

} // namespace
} // namespace nolvara::moteur
