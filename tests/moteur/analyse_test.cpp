// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The analyse request of nolvara-moteur: whole matches from the match request analysed and
// checked move by move against the valeurs request, on positions rebuilt with the jouer and
// finPartie requests; the answer against the analysis library; and the requests refused.
#include "analyse/analyse.h"
#include "moteur/requetes.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace nolvara::moteur {
namespace {

using json = nlohmann::json;

// Sends one request line through traiter, the same entry the program serves, and parses the
// answer. A refusal fails the test with both lines cut to 300 characters, and the answer is still
// parsed.
json servi(const json& requete) {
    const Reponse r = traiter(requete.dump());
    EXPECT_TRUE(r.ok) << requete.dump().substr(0, 300) << "\n -> " << r.ligne.substr(0, 300);
    return json::parse(r.ligne);
}

// The error message a request gets; it must be refused with nothing but the message.
std::string refus(const std::string& ligne) {
    const Reponse r = traiter(ligne);
    EXPECT_FALSE(r.ok) << ligne.substr(0, 300);
    const json a = json::parse(r.ligne);
    // The answer must be an object with one member only. value gives an empty string when "erreur"
    // is absent, so the callers' searches in it then fail.
    EXPECT_EQ(a.size(), 1u) << r.ligne.substr(0, 300);
    return a.value("erreur", "");
}

json matchReq(int profSud, int profNord, int diffSud, int diffNord, std::uint32_t graine) {
    return {{"op", "match"},
            {"profondeur_sud", profSud},
            {"profondeur_nord", profNord},
            {"difficulte_sud", diffSud},
            {"difficulte_nord", diffNord},
            {"graine", graine}};
}

json analyseReq(json manches, int profondeur) {
    return {{"op", "analyse"}, {"manches", std::move(manches)}, {"profondeur", profondeur}};
}

// The pit owners a match opens with; later rounds take theirs from finPartie's answer.
const json kFossesPleines = {{2, 2, 2, 2, 2, 2}, {1, 1, 1, 1, 1, 1}};

// The position each move of a match answer was played from, rebuilt through the tool's own
// jouer and finPartie requests: the rounds open on four seeds a pit, under the owners and with
// the side that finPartie gives.
struct PositionRequete {
    // The board rows as JSON, the two scores, the pit owners, and the side to move, true for Sud.
    json plateau;
    int nord = 0, sud = 0;
    json fosses;
    bool camp = true;
};

std::vector<PositionRequete> positionsDuMatch(const json& manches) {
    // Each position is pushed before its move is played. Entry i is therefore the position that
    // move i of the whole match started from, in the same order as the analysis answer's moves.
    std::vector<PositionRequete> v;
    // The match opens with four seeds in each pit, both scores at 0, and Sud to move.
    PositionRequete p{json{{4, 4, 4, 4, 4, 4}, {4, 4, 4, 4, 4, 4}}, 0, 0, kFossesPleines, true};
    // The round tallies and the opener, carried from one finPartie answer into the next request.
    int rondsNord = 0, rondsSud = 0;
    bool commence = true;
    for (const json& m : manches) {
        for (const json& c : m["coups"]) {
            v.push_back(p);
            // Plays the recorded column through jouer, on row 2 for Sud and row 1 for Nord. Each
            // recorded move must be accepted.
            const json a = servi({{"op", "jouer"},
                                  {"plateau", p.plateau},
                                  {"score_nord", p.nord},
                                  {"score_sud", p.sud},
                                  {"fosses", p.fosses},
                                  {"joueur", p.camp},
                                  {"colonne", c["colonne"]},
                                  {"ligne", p.camp ? 2 : 1},
                                  {"recherche", true}});
            EXPECT_TRUE(a["bon"].get<bool>());
            p.plateau = a["plateau"];
            p.nord = a["score_nord"];
            p.sud = a["score_sud"];
            // A null joueur_suivant leaves the side to move unchanged.
            if (!a["joueur_suivant"].is_null()) p.camp = a["joueur_suivant"];
            // When a round ends, finPartie gives the new tallies, opener and pit owners. The next
            // round restarts from a full board with that opener to move.
            if (a["gagne"] != kEnCours) {
                const json f = servi({{"op", "finPartie"},
                                      {"gagne", a["gagne"]},
                                      {"score_nord", p.nord},
                                      {"score_sud", p.sud},
                                      {"manche", m["manche"]},
                                      {"rounds_nord", rondsNord},
                                      {"rounds_sud", rondsSud},
                                      {"joueurQuiCommence", commence},
                                      {"fosses", p.fosses}});
                rondsNord = f["rounds_nord"];
                rondsSud = f["rounds_sud"];
                commence = f["joueurQuiCommence"];
                p = {json{{4, 4, 4, 4, 4, 4}, {4, 4, 4, 4, 4, 4}}, 0, 0, f["fosses"], commence};
            }
        }
    }
    return v;
}

// Every move of the analysis of a match is what valeurs answers for its position and side; gives
// the number of moves.
std::size_t verifierContreValeurs(const json& manches, int profondeur,
                                  const json& longueur = json()) {
    json requete = analyseReq(manches, profondeur);
    // The length field is sent only when it is given, so half the matches are analysed without it.
    if (!longueur.is_null()) requete["manches_pour_gagner"] = longueur;
    const json a = servi(requete);
    const std::vector<PositionRequete> positions = positionsDuMatch(manches);
    EXPECT_EQ(a["coups"].size(), positions.size());
    // With the counts out of step, the move-by-move checks would compare the wrong moves, so the
    // function stops and reports 0 moves.
    if (a["coups"].size() != positions.size()) return 0;
    // Move numbers run through the whole match; they do not restart each round.
    int numero = 0;
    json resume = {{"sud", {{"coups", 0}, {"imprecisions", 0}, {"erreurs", 0}, {"gaffes", 0}}},
                   {"nord", {{"coups", 0}, {"imprecisions", 0}, {"erreurs", 0}, {"gaffes", 0}}}};
    double pertes[2] = {0, 0};
    std::size_t i = 0;
    for (const json& m : manches)
        for (const json& c : m["coups"]) {
            const json& x = a["coups"][i];
            const PositionRequete& p = positions[i++];
            SCOPED_TRACE("coup " + std::to_string(i));
            EXPECT_EQ(x["manche"], m["manche"]);
            EXPECT_EQ(x["numero"], ++numero);
            EXPECT_EQ(x["joueur"], c["joueur"]);
            EXPECT_EQ(x["joueur"], p.camp);
            EXPECT_EQ(x["colonne"], c["colonne"]);
            // The valeurs request on the same position, side and depth must give the same
            // candidate columns and values as the analysis.
            const json v = servi({{"op", "valeurs"},
                                  {"plateau", p.plateau},
                                  {"score_nord", p.nord},
                                  {"score_sud", p.sud},
                                  {"fosses", p.fosses},
                                  {"joueurCPU", p.camp},
                                  {"profondeur", profondeur}});
            EXPECT_EQ(x["coups"], v["coups"]);
            EXPECT_EQ(x["valeurs"], v["valeurs"]);
            // The best value is the highest candidate value, starting from kDepartMax. The played
            // column's value is looked up among the candidates.
            int meilleure = kDepartMax, valeur = kDepartMax;
            for (std::size_t k = 0; k < v["coups"].size(); ++k) {
                meilleure = std::max(meilleure, v["valeurs"][k].get<int>());
                if (v["coups"][k] == c["colonne"]) valeur = v["valeurs"][k];
            }
            EXPECT_EQ(x["meilleure"], meilleure);
            EXPECT_EQ(x["valeur"], valeur);
            // Both values are clamped to the range -48 to 48 before subtracting, so one extreme
            // value cannot swamp the loss. A best of 60 and a played -10 give 48 - (-10) = 58, a
            // gaffe.
            const int perte = std::clamp(meilleure, -48, 48) - std::clamp(valeur, -48, 48);
            EXPECT_EQ(x["perte"], perte);
            // A loss of 16 or more is a gaffe, 8 to 15 an error, and 4 to 7 an imprecision. Below
            // 4 the move gets no mark.
            const json marque = perte >= 16  ? json("gaffe")
                                : perte >= 8 ? json("erreur")
                                : perte >= 4 ? json("imprecision")
                                             : json(nullptr);
            EXPECT_EQ(x["marque"], marque);
            // Tallies each side the way the answer's summary should. The mark plus "s" names the
            // summary key, so imprecision counts under imprecisions.
            json& r = resume[p.camp ? "sud" : "nord"];
            r["coups"] = r["coups"].get<int>() + 1;
            if (!marque.is_null()) {
                const std::string cle = marque.get<std::string>() + "s";
                r[cle] = r[cle].get<int>() + 1;
            }
            // Index 0 holds Sud's total loss and index 1 Nord's.
            pertes[p.camp ? 0 : 1] += perte;
        }
    // The summary must match the tally. The mean loss is the total loss over the side's moves, and
    // 0.0 for a side with no move.
    for (const char* camp : {"sud", "nord"}) {
        const json& r = a["resume"][camp];
        for (const char* cle : {"coups", "imprecisions", "erreurs", "gaffes"})
            EXPECT_EQ(r[cle], resume[camp][cle]) << camp << " " << cle;
        const int n = resume[camp]["coups"];
        EXPECT_DOUBLE_EQ(r["perte_moyenne"].get<double>(),
                         n ? pertes[std::string(camp) == "sud" ? 0 : 1] / n : 0.0);
    }
    return positions.size();
}

// Sixty whole matches at varied depths, difficulties and seeds, each analysed at a depth of its
// own, 1 to 10 in turn. They are played to 2 to 4 rounds won, which the analysis is told of one
// time in two.
TEST(AnalyseMatchs, AccordeAvecValeursSurSoixanteMatchs) {
    std::size_t coups = 0;
    for (int i = 0; i < 60; ++i) {
        // Each side's depth runs from 1 to 3, through i % 3 and (i / 3) % 3. The difficulties are
        // spread over 0 to 100 by the multipliers taken mod 101, and each match has its own seed.
        json requete = matchReq(1 + i % 3, 1 + (i / 3) % 3, (i * 37) % 101, (i * 53 + 20) % 101,
                                static_cast<std::uint32_t>(1000 + 7 * i));
        // The match lengths are 2, 3 and 4 in turn.
        requete["manches_pour_gagner"] = 2 + i % 3;
        const json match = servi(requete);
        SCOPED_TRACE("match " + std::to_string(i));
        // Odd matches pass their length to the analysis and even ones leave it out. The analysis
        // depth cycles through 1 to 10.
        coups += verifierContreValeurs(match["manches"], 1 + i % 10,
                                       i % 2 ? requete["manches_pour_gagner"] : json());
    }
    // Ensures the matches were long enough for the check to cover many moves.
    EXPECT_GT(coups, 3000u);
}

// The answer is the analysis library's, field by field and in the documented order.
TEST(Analyse, RepondCeQueDonneLaBibliotheque) {
    const json match = servi(matchReq(2, 1, 60, 90, 77));
    const std::string ligne = traiter(analyseReq(match["manches"], 5).dump()).ligne;
    const json a = json::parse(ligne);
    // The raw line is searched, not the parsed object, so that coups before resume is checked as
    // the line was written.
    EXPECT_LT(ligne.find("\"coups\""), ligne.find("\"resume\""));
    std::vector<CoupEnregistre> record;
    for (const json& m : match["manches"])
        for (const json& c : m["coups"]) record.push_back({c["joueur"], c["colonne"], false});
    OptionsAnalyse options;
    options.profondeur = 5;
    // The library replays the same moves from a default Partie at the same depth, and the tool's
    // answer must equal its result.
    const ResultatAnalyse r = analyser(Partie{}, record, options);
    ASSERT_TRUE(r.faite());
    ASSERT_EQ(a["coups"].size(), r.analyse.coups.size());
    for (std::size_t i = 0; i < r.analyse.coups.size(); ++i) {
        const CoupAnalyse& c = r.analyse.coups[i];
        json valeurs = json::array(), coups = json::array();
        // The candidate columns and their values, in the library's order, as the answer lists
        // them.
        for (int k = 0; k < c.candidats.coups.nb_coups; ++k) {
            coups.push_back(c.candidats.coups.coups[k]);
            valeurs.push_back(c.candidats.valeurs[k]);
        }
        const json marque = c.marque == Marque::Aucune        ? json(nullptr)
                            : c.marque == Marque::Imprecision ? json("imprecision")
                            : c.marque == Marque::Erreur      ? json("erreur")
                                                              : json("gaffe");
        // nlohmann::json compares objects by content and not by key order. This checks every
        // field's value, and the order is checked below.
        const json attendu = {{"manche", c.manche}, {"numero", c.numero},
                              {"joueur", c.camp},   {"colonne", c.colonne},
                              {"coups", coups},     {"valeurs", valeurs},
                              {"valeur", c.valeur}, {"meilleure", c.meilleure},
                              {"perte", c.perte},   {"marque", marque}};
        EXPECT_EQ(a["coups"][i], attendu);
    }
    // ordered_json keeps the keys in the order the line wrote them, so the first move's key list
    // checks the documented order.
    const nlohmann::ordered_json premier = nlohmann::ordered_json::parse(ligne)["coups"][0];
    std::vector<std::string> cles;
    for (const auto& [cle, _] : premier.items()) cles.push_back(cle);
    EXPECT_EQ(cles,
              (std::vector<std::string>{"manche", "numero", "joueur", "colonne", "coups", "valeurs",
                                        "valeur", "meilleure", "perte", "marque"}));
    // camp true is Sud. Each side's summary, mean loss included, must equal the library's.
    for (const bool camp : {true, false}) {
        const ResumeCamp& s = r.analyse.resume(camp);
        const json& x = a["resume"][camp ? "sud" : "nord"];
        EXPECT_EQ(x, json({{"coups", s.coups},
                           {"imprecisions", s.imprecisions},
                           {"erreurs", s.erreurs},
                           {"gaffes", s.gaffes},
                           {"perte_moyenne", s.perteMoyenne}}));
    }
}

// The record of a match that Nord opened, through the library's turn engine.
json mancheUnique(const std::vector<CoupEnregistre>& coups, const Rejeu& r) {
    // A single round numbered 1, its gagne and final scores taken from the replay's last move, so
    // the checks on the control fields pass.
    json c = json::array();
    for (const CoupEnregistre& x : coups) c.push_back({{"joueur", x.camp}, {"colonne", x.colonne}});
    return json::array({{{"manche", 1},
                         {"coups", c},
                         {"gagne", r.coups.back().gagne},
                         {"score_sud", r.coups.back().apres.score_sud},
                         {"score_nord", r.coups.back().apres.score_nord}}});
}

TEST(Analyse, NordOuvreQuandOnLeDit) {
    // Nord's column 2, then Sud's column 1 after it: Sud's pits all hold seeds.
    const std::vector<CoupEnregistre> coups = {{false, 2, false}, {true, 1, false}};
    Partie reglages;
    // Nord is both the side to play and the opener, so rejouerPartie accepts Nord's move first.
    reglages.joueur = reglages.joueurQuiCommence = false;
    const Rejeu r = rejouerPartie(reglages, coups);
    ASSERT_FALSE(r.refus);
    json req = analyseReq(mancheUnique(coups, r), 3);
    // Without joueurQuiCommence the request is read as Sud opening, so Nord's first move is
    // refused as out of turn.
    EXPECT_NE(refus(req.dump()).find("ce n'est pas à ce camp"), std::string::npos);
    // Naming Nord as opener makes the same moves acceptable: move 1 is Nord's, and Nord's summary
    // counts one move.
    req["joueurQuiCommence"] = false;
    const json a = servi(req);
    ASSERT_EQ(a["coups"].size(), 2u);
    EXPECT_EQ(a["coups"][0]["joueur"], false);
    EXPECT_EQ(a["resume"]["nord"]["coups"], 1);
}

TEST(Analyse, UnePartieVideEstVide) {
    // An empty list of rounds is accepted even at depth 10. It gives no moves, zeroed summaries
    // and a mean loss of 0.0.
    const json a = servi(analyseReq(json::array(), 10));
    EXPECT_EQ(a["coups"], json::array());
    EXPECT_EQ(a["resume"]["sud"]["coups"], 0);
    EXPECT_EQ(a["resume"]["nord"]["perte_moyenne"], 0.0);
}

// --- requests refused ---------------------------------------------------------------------

// The answer of a match of three rounds or more that ended by the rules.
const json& matchDeDeuxManches() {
    // Built once on first use and shared by every refused case. Seeds are tried from 1 upward,
    // with depth 1 and difficulty 100 on both sides, until a match qualifies.
    static const json m = [] {
        for (std::uint32_t graine = 1;; ++graine) {
            const json a = servi(matchReq(1, 1, 100, 100, graine));
            const json& premiere = a["manches"][0];
            // Round 1 won by one side's pits, so that a match of one round won ends with it.
            const bool gagnee =
                premiere["score_sud"].get<int>() / 4 != premiere["score_nord"].get<int>() / 4;
            // The match needs at least three rounds, so cases can reach element 3 and swap rounds
            // 2 and 3. It must end by the rules, so an appended round is refused as already
            // finished. Round 1 needs enough moves for the cases that reach its third move.
            if (a["manches"].size() >= 3 &&
                (a["fin"] == "elimination" || a["fin"] == "domination") &&
                premiere["coups"].size() >= 6 && gagnee)
                return a;
        }
    }();
    return m;
}

// A refused request, with the pieces its error message must contain.
struct CasFautif {
    const char* nom;
    json requete;
    std::vector<std::string> attendus; // pieces of the message
};

// GoogleTest prints the parameter this way, so a failing case shows its name rather than a dump of
// the request.
void PrintTo(const CasFautif& c, std::ostream* os) {
    *os << c.nom;
}

std::vector<CasFautif> casFautifs() {
    const json manches = matchDeDeuxManches()["manches"];
    // Every case alters a copy of a valid analysis of the chosen match at depth 3.
    const json base = analyseReq(manches, 3);
    const auto avec = [&](auto modifier) {
        json r = base;
        modifier(r);
        return r;
    };
    // Round 1 has n1 moves, so round 2's first move is move n1 + 1 of the match; total holds that
    // number for the messages.
    const std::size_t n1 = manches[0]["coups"].size();
    const std::string total = std::to_string(n1 + 1);
    std::vector<CasFautif> cas = {
        {"sans manches", avec([](json& r) { r.erase("manches"); }), {"\"manches\""}},
        {"manches objet", avec([](json& r) { r["manches"] = json::object(); }), {"\"manches\""}},
        {"manche nombre", avec([](json& r) { r["manches"][1] = 3; }), {"élément 2"}},
        {"sans coups",
         avec([](json& r) { r["manches"][0].erase("coups"); }),
         {"élément 1", "\"coups\""}},
        {"coups vides",
         avec([](json& r) { r["manches"][1]["coups"] = json::array(); }),
         {"élément 2", "\"coups\""}},
        {"coup tableau",
         avec([](json& r) { r["manches"][0]["coups"][2] = json::array(); }),
         {"élément 1", "coup 3"}},
        {"joueur nombre",
         avec([](json& r) { r["manches"][0]["coups"][2]["joueur"] = 1; }),
         {"coup 3", "\"joueur\""}},
        {"colonne texte",
         avec([](json& r) { r["manches"][1]["coups"][0]["colonne"] = "2"; }),
         {"élément 2", "coup 1", "\"colonne\""}},
        {"sans gagne", avec([](json& r) { r["manches"][0].erase("gagne"); }), {"\"gagne\""}},
        {"score 57", avec([](json& r) { r["manches"][0]["score_sud"] = 57; }), {"\"score_sud\""}},
        {"sans profondeur", avec([](json& r) { r.erase("profondeur"); }), {"\"profondeur\""}},
        {"profondeur 0", avec([](json& r) { r["profondeur"] = 0; }), {"\"profondeur\"", "1 à 10"}},
        {"profondeur 11", avec([](json& r) { r["profondeur"] = 11; }), {"\"profondeur\""}},
        {"longueur 0",
         avec([](json& r) { r["manches_pour_gagner"] = 0; }),
         {"\"manches_pour_gagner\""}},
        {"longueur 100",
         avec([](json& r) { r["manches_pour_gagner"] = 100; }),
         {"\"manches_pour_gagner\""}},
        {"commence nombre",
         avec([](json& r) { r["joueurQuiCommence"] = 1; }),
         {"\"joueurQuiCommence\""}},
        // The control fields lie.
        {"manche 2 d'abord",
         avec([](json& r) { r["manches"][0]["manche"] = 2; }),
         {"élément 1", "\"manche\" vaut 2", "manche 1"}},
        {"manches dans le désordre",
         avec([](json& r) { std::swap(r["manches"][1]["manche"], r["manches"][2]["manche"]); }),
         {"élément 2", "\"manche\" vaut 3"}},
        {"gagne menteur",
         avec([](json& r) {
             // Turns round 2's recorded result into the other player's win, or into J1's win if it
             // was neither.
             json& g = r["manches"][1]["gagne"];
             g = g == kGagneJ1 ? kGagneJ2 : kGagneJ1;
         }),
         {"élément 2", "\"gagne\""}},
        {"score_sud menteur",
         avec([](json& r) {
             // One point more than round 1 really ended with.
             r["manches"][0]["score_sud"] = r["manches"][0]["score_sud"].get<int>() + 1;
         }),
         {"élément 1", "\"score_sud\""}},
        {"score_nord menteur",
         avec([](json& r) {
             json& s = r["manches"][2]["score_nord"];
             // Never equal to the true score: one less, or 1 when the score was 0.
             s = s.get<int>() > 0 ? s.get<int>() - 1 : 1;
         }),
         {"élément 3", "\"score_nord\""}},
        // The first move of round 2 given to round 1: round 1 ends one move earlier.
        {"manche trop longue",
         avec([](json& r) {
             // Round 1 gains round 2's first move. The message shows round 1 ending at its move
             // n1, before the extra move.
             r["manches"][0]["coups"].push_back(r["manches"][1]["coups"][0]);
             r["manches"][1]["coups"].erase(0);
         }),
         {"élément 1", "finit à son coup " + std::to_string(n1)}},
        // The last move of round 1 given to round 2.
        {"manche trop courte",
         avec([n1](json& r) {
             // Round 1 loses its last move to the front of round 2. It then does not end, so its
             // recorded gagne is what fails.
             r["manches"][1]["coups"].insert(r["manches"][1]["coups"].begin(),
                                             r["manches"][0]["coups"].back());
             r["manches"][0]["coups"].erase(n1 - 1);
         }),
         {"élément 1", "\"gagne\""}},
        // Moves that do not play again: named by their round and number.
        {"colonne 7",
         avec([](json& r) { r["manches"][1]["coups"][0]["colonne"] = 7; }),
         {"élément 2 (manche 2), coup 1 (coup " + total + " de la partie)", "1 à 6"}},
        {"colonne immense",
         avec([](json& r) { r["manches"][0]["coups"][0]["colonne"] = 1e30; }),
         {"coup 1 (coup 1 de la partie)", "pas un trou"}},
        {"mauvais camp",
         avec([](json& r) {
             // Round 2's first move is given to the other side.
             json& c = r["manches"][1]["coups"][0];
             c["joueur"] = !c["joueur"].get<bool>();
         }),
         {"élément 2 (manche 2), coup 1", "pas à ce camp de jouer"}},
        {"trou vide",
         avec([](json& r) {
             // Round 1 becomes two moves, the second one from an empty pit. The message names that
             // move both within its round and within the match.
             json& coups = r["manches"][0]["coups"];
             // Sud's column 1 at the opening leaves Nord's column 4 empty.
             coups = json::array(
                 {{{"joueur", true}, {"colonne", 1}}, {{"joueur", false}, {"colonne", 4}}});
         }),
         {"élément 1 (manche 1), coup 2 (coup 2 de la partie)", "le trou est vide"}},
        {"une manche d'un match fini en une",
         avec([](json& r) { r["manches_pour_gagner"] = 1; }),
         {"élément 2 (manche 2), coup 1 (coup " + total + " de la partie)", "déjà finie"}},
    };
    // After the end of the match.
    json apres = base;
    // Appends a round numbered one past the last, in which the match's winner plays column 6,
    // after a match the rules already ended. The message names that new element.
    const json& fin = matchDeDeuxManches();
    const bool vainqueurSud = fin["vainqueur"] == "sud";
    json derniere = apres["manches"].back();
    derniere["manche"] = derniere["manche"].get<int>() + 1;
    derniere["coups"] = json::array({{{"joueur", vainqueurSud}, {"colonne", 6}}});
    apres["manches"].push_back(derniere);
    cas.push_back({"après la fin",
                   apres,
                   {"élément " + std::to_string(apres["manches"].size()), "coup 1", "déjà finie"}});
    return cas;
}

// Parameterised by CasFautif, so each refused request runs as its own test.
class AnalyseFautive : public testing::TestWithParam<CasFautif> {};

TEST_P(AnalyseFautive, RefuseeParUnMessageQuiLaNomme) {
    const CasFautif& c = GetParam();
    // refus also checks that the answer is a lone error message.
    const std::string message = refus(c.requete.dump());
    for (const std::string& attendu : c.attendus)
        EXPECT_NE(message.find(attendu), std::string::npos) << message;
}

// casFautifs runs while the suite is being set up, so the match search happens before any of these
// tests runs.
INSTANTIATE_TEST_SUITE_P(Moteur, AnalyseFautive, testing::ValuesIn(casFautifs()));

// A million moves cannot reach the analysis: the line's length or its count of values stops
// them while they are read.
TEST(AnalyseFautive, UnMillionDeCoupsEstRefuseALaLecture) {
    std::string coups;
    // Each move text is 28 characters long with its comma, so a million of them make a line of
    // about 28 million characters.
    for (int i = 0; i < 1'000'000; ++i) coups += R"({"joueur":true,"colonne":1},)";
    // Drops the trailing comma so the array is valid JSON.
    coups.pop_back();
    const std::string ligne =
        R"({"op":"analyse","profondeur":10,"manches":[{"manche":1,"coups":[)" + coups +
        R"(],"gagne":0,"score_sud":0,"score_nord":0}]})";
    // The line is refused for its length alone, before any analysis.
    EXPECT_NE(refus(ligne).find("trop longue"), std::string::npos);
    // Within the line's length, the count of values refuses them.
    const std::string peu = R"({"op":"analyse","profondeur":10,"manches":[{"manche":1,"coups":[)" +
                            coups.substr(0, 28 * 3400 - 1) +
                            R"(],"gagne":0,"score_sud":0,"score_nord":0}]})";
    // 28 * 3400 - 1 characters are exactly 3400 moves without the last comma. The line stays under
    // kLigneMax, so only the count of JSON values can refuse it.
    ASSERT_LT(peu.size(), kLigneMax);
    EXPECT_NE(refus(peu).find("valeurs JSON"), std::string::npos);
}

// The program itself answers an analysis over its standard streams.
TEST(Analyse, LeProgrammeRepondUneLigne) {
    const json match = servi(matchReq(1, 2, 80, 80, 5));
    const std::filesystem::path fichier =
        std::filesystem::temp_directory_path() / ("analyse-" + std::to_string(getpid()) + ".jsonl");
    std::ofstream(fichier) << analyseReq(match["manches"], 4).dump() << "\n";
    // Runs the built program with the request file on its standard input. Both paths are
    // single-quoted for the shell.
    const std::string commande =
        std::string("'") + NOLVARA_MOTEUR_CHEMIN + "' < '" + fichier.string() + "'";
    FILE* f = popen(commande.c_str(), "r");
    ASSERT_NE(f, nullptr);
    std::string sortie;
    char tampon[65536];
    // Reads the whole output until fread returns nothing more.
    for (std::size_t n; (n = std::fread(tampon, 1, sizeof tampon, f)) > 0;)
        sortie.append(tampon, n);
    // The program must exit with status 0.
    EXPECT_EQ(pclose(f), 0);
    std::filesystem::remove(fichier);
    ASSERT_FALSE(sortie.empty());
    // The answer is one line ending in a newline. Without that newline it must equal what traiter
    // gives in-process.
    EXPECT_EQ(sortie.back(), '\n');
    sortie.pop_back();
    EXPECT_EQ(sortie, traiter(analyseReq(match["manches"], 4).dump()).ligne);
}

TEST(Aide, DecritLAnalyseEtSesSeuils) {
    const std::string a = aide();
    // The help text must describe the request, the depth range, the mean loss, the 48-seed clamp
    // and the three mark thresholds.
    for (const char* texte :
         {"\"op\":\"analyse\"", "profondeur d (1 à 10)", "\"perte_moyenne\"", "(10000)",
          "48 graines d'avance", "\"imprecision\" (?!)", "perte de 4 ou plus",
          "\"erreur\" (?) pour 8", "\"gaffe\" (?\?) pour 16"})
        EXPECT_NE(a.find(texte), std::string::npos) << texte;
    Limites l;
    // With the analysis depth limited to 6, the help shows that range instead of 1 to 10.
    l.profondeurAnalyse = 6;
    EXPECT_NE(aide(l).find("profondeur d (1 à 6)"), std::string::npos);
}

} // namespace
} // namespace nolvara::moteur
