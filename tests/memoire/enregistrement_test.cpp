// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The record of a match: matches in progress, ended by the rules, conceded, over the network and
// with a review's values come back exactly as they were; the saves of every version read as
// records; every hostile field is refused with its pointer, and values that do not hold are set
// aside alone.
#include "cpu/minimax.h"
#include "memoire/enregistrement.h"
#include "memoire/horodatage.h"

#include "essais/enregistrements.h"
#include "tests/memoire/impression.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

namespace nolvara {
namespace {

using json = nlohmann::json;
using C = CodeErreur;

// Builds the settings for the random matches below. Difficulty is always 100. Only the "finie aux
// manches" sort passes a non-zero manchesPourGagner (3); every other caller takes the default of
// 0.
Partie reglagesDeMatch(int nbJoueurs, bool joueurCPU, int profondeur, int manchesPourGagner = 0) {
    Partie r;
    r.nbJoueurs = nbJoueurs;
    r.joueurCPU = joueurCPU;
    r.profondeur = profondeur;
    r.difficulte = 100;
    r.manchesPourGagner = manchesPourGagner;
    return r;
}

// Replays the record's moves from its settings. A fixture whose moves do not replay throws at
// once, so no later line dereferences an empty Session.
Session sessionDe(const test::Enregistrement& e) {
    std::optional<Session> s = Session::reprendre(e.reglages, e.coups);
    if (!s) throw std::logic_error("sessionDe : le record ne se rejoue pas");
    return std::move(*s);
}

// The values the search gives every legal column before each move, as a review keeps them.
ValeursGardees valeursDe(const EnregistrementPartie& e, int profondeur) {
    const Session s = *Session::reprendre(e.reglages, e.coups);
    ValeursGardees v{profondeur, {}};
    // One entry per move: index i runs from 0 to the count of moves minus one. v.valeurs therefore
    // always has as many lists as e.coups has moves, which is the count the reader checks against.
    for (std::size_t i = 0; i < e.coups.size(); ++i) {
        const Partie& p = s.partieApres(i);
        const ValeursCandidats c =
            valeursCandidats(p.TableauFosses, p.joueur, p.TableauJeu, profondeur);
        // Only the first nb_coups entries of c.valeurs are copied. Each inner list is therefore as
        // long as that position's list of candidate columns, and no longer than the array.
        v.valeurs.emplace_back(c.valeurs, c.valeurs + c.coups.nb_coups);
    }
    return v;
}

// A refused record is reported as a non-fatal failure with its French text. The empty string
// returned lets the test go on, so the checks that follow fail on it.
std::string texte(const EnregistrementPartie& e) {
    const Resultat<std::string> t = ecrireEnregistrement(e);
    if (!t) ADD_FAILURE() << texteFrancais(t.erreur());
    return t ? t.valeur() : std::string();
}

// The sorts of record: in progress, ended by each of the rules' ends, conceded by each side, over
// the network from each side, with a review's values and its end's time.
struct Sorte {
    // Printed with each failed expectation, so the failing sort is named.
    const char* nom;
    EnregistrementPartie e;
};

std::vector<Sorte> sortes() {
    // The fixed seed makes every run build the same random matches, and so the same records.
    std::mt19937 rng(2026);
    std::vector<Sorte> r;
    // With no link and no end time, enregistrementDe gets empty optionals. Each sort's record is
    // built at the moment of the call.
    const auto ajouter = [&r](const char* nom, const Session& s,
                              const std::optional<LienReseau>& lien = {},
                              std::optional<std::int64_t> fin = {}) {
        r.push_back({nom, enregistrementDe(s, lien, fin)});
    };
    const test::Enregistrement enCours =
        test::partieAuHasard(reglagesDeMatch(1, false, 2), rng, 40);
    ajouter("en cours", sessionDe(enCours));
    // ToutesSortes sets `finies` only if some record has ended without a concession. This sort is
    // the one meant to give it.
    const test::Enregistrement finie =
        test::partieAuHasard(reglagesDeMatch(2, false, 1), rng, kCoupsMax);
    ajouter("finie par les règles", sessionDe(finie), {}, 1'766'009'586);
    const test::Enregistrement auxManches =
        test::partieAuHasard(reglagesDeMatch(1, true, 1, 3), rng, kCoupsMax);
    // 0 is the lowest end time written; Refus shows that -1 is refused.
    ajouter("finie aux manches", sessionDe(auxManches), {}, 0);
    // Each side concedes a fresh match of its own. true is named Sud and false Nord, matching the
    // "sud" text ChampsEcrits expects after abandonner(true). kInstantMax is the highest end time
    // accepted; Refus shows that kInstantMax + 1 is refused.
    for (const bool camp : {true, false}) {
        Session s = sessionDe(test::partieAuHasard(reglagesDeMatch(2, false, 1), rng, 30));
        EXPECT_TRUE(s.abandonner(camp));
        ajouter(camp ? "abandonnée par Sud" : "abandonnée par Nord", s, {}, kInstantMax);
    }
    const std::string id = "0123456789abcdef0123456789abcdef";
    Session reseau = sessionDe(test::partieAuHasard(reglagesDeMatch(2, false, 1), rng, 25));
    ajouter("en réseau, hôte, en cours", reseau, LienReseau{true, id, {}, 47731});
    // The in-progress network record above was already built from the session. Conceding now
    // changes only the guest's record that follows.
    reseau.abandonner(false);
    ajouter("en réseau, invité, abandonnée", reseau,
            LienReseau{false, id, "poste-de-jeanne.local", 47731}, 1'800'000'000);
    // The same match and end time as "finie par les règles". The analysed record differs from it
    // only by its values, which come from a depth-2 search.
    Sorte analysee{"avec l'analyse", enregistrementDe(sessionDe(finie), {}, 1'766'009'586)};
    analysee.e.analyse = valeursDe(analysee.e, 2);
    r.push_back(std::move(analysee));
    // Values on a match still in progress, with no end time: the reader must keep them even though
    // there is no end.
    Sorte enCoursAnalysee{"en cours, avec l'analyse", enregistrementDe(sessionDe(enCours))};
    enCoursAnalysee.e.analyse = valeursDe(enCoursAnalysee.e, 1);
    r.push_back(std::move(enCoursAnalysee));
    return r;
}

// Each sort is written, read back and compared whole. The save reader is then run on the same text
// to check how the two readers agree.
TEST(EnregistrementAllerRetour, ToutesSortes) {
    bool finies = false, abandonnees = false;
    for (const Sorte& s : sortes()) {
        const std::string t = texte(s.e);
        const Resultat<EnregistrementPartie> lu = lireEnregistrement(t);
        ASSERT_TRUE(lu.ok()) << s.nom << " : " << texteFrancais(lu.erreur());
        EXPECT_EQ(lu.valeur(), s.e) << s.nom;
        EXPECT_EQ(json::parse(t).at("version"), kVersionSauvegarde);
        // The save takes only the match in progress, and reads it as the record does.
        const Resultat<PartieRestauree> sauvegarde = lireSauvegarde(t);
        // A finished record is refused by the save reader with Terminee. The ternary then marks
        // whether the end was a concession or came from the rules.
        if (finie(s.e.partie)) {
            ASSERT_FALSE(sauvegarde.ok()) << s.nom;
            EXPECT_EQ(sauvegarde.erreur().code, C::Terminee) << s.nom;
            (s.e.partie.issue == IssuePartie::AbandonSud ||
                     s.e.partie.issue == IssuePartie::AbandonNord
                 ? abandonnees
                 : finies) = true;
        } else {
            // An unfinished record reads as a save with the same match and the same network link,
            // so both readers see one state.
            ASSERT_TRUE(sauvegarde.ok()) << s.nom;
            EXPECT_TRUE(sauvegarde.valeur().partie == s.e.partie) << s.nom;
            EXPECT_EQ(sauvegarde.valeur().reseau, s.e.reseau) << s.nom;
        }
    }
    // These guard the fixtures themselves: if the random matches stopped giving both kinds of end,
    // a whole branch above would go unchecked.
    EXPECT_TRUE(finies);
    EXPECT_TRUE(abandonnees);
}

// The new fields as the text writes them, one string for all the values.
TEST(EnregistrementAllerRetour, ChampsEcrits) {
    std::mt19937 rng(7);
    Session s = sessionDe(test::partieAuHasard(reglagesDeMatch(2, false, 1), rng, 3));
    // Sud concedes, so the "abandon" field must read "sud".
    s.abandonner(true);
    EnregistrementPartie e = enregistrementDe(s, {}, 1'766'009'586);
    // Sud has its six pits at the opening; the next moves keep their counts of columns.
    e.analyse = valeursDe(e, 1);
    // The written depth need not be the one the values came from: 4 is written as set.
    e.analyse->profondeur = 4;
    // The first move's list is replaced by six values, written without sign padding or spaces and
    // separated by commas.
    e.analyse->valeurs[0] = {-3, 12, 4, 0, 0, 10000};
    std::string attendu = "-3,12,4,0,0,10000";
    // The next two moves keep their own column counts. Value k becomes -10000 + k, so a list of
    // five columns reads "-10000,-9999,-9998,-9997,-9996". Lists are joined by ';'. The expected
    // text covers exactly three lists, so the match must have three moves.
    for (std::size_t i = 1; i < 3; ++i) {
        attendu += ';';
        for (std::size_t k = 0; k < e.analyse->valeurs[i].size(); ++k) {
            e.analyse->valeurs[i][k] = -10000 + static_cast<std::int32_t>(k);
            attendu += (k ? "," : "") + std::to_string(-10000 + static_cast<int>(k));
        }
    }
    const json j = json::parse(texte(e));
    EXPECT_EQ(j.at("abandon"), "sud");
    EXPECT_EQ(j.at("fin"), "2025-12-17T22:13:06Z");
    EXPECT_EQ(j.at("analyse"), json({{"profondeur", 4}, {"valeurs", attendu}}));
    // After the fields of a save.
    std::vector<std::string> cles;
    // nlohmann's plain json keeps keys sorted, so only ordered_json can show the order in which
    // the writer put them.
    const nlohmann::ordered_json o = nlohmann::ordered_json::parse(texte(e));
    for (const auto& [cle, valeur] : o.items()) cles.push_back(cle);
    EXPECT_EQ(cles, (std::vector<std::string>{"format", "version", "reglages", "coups", "controle",
                                              "abandon", "fin", "analyse"}));
}

// The values a review keeps are those of valeursCandidats in the order of its columns, which are
// the legal columns that the reader counts.
TEST(EnregistrementAllerRetour, ColonnesDesValeurs) {
    // For each position, the columns valeursCandidats returns must be exactly those of
    // coupsPossibles, with the same count in the same order. That is what lets a reader know how
    // many values each move must have.
    std::mt19937 rng(3);
    const test::Enregistrement e =
        test::partieAuHasard(reglagesDeMatch(2, false, 1), rng, kCoupsMax);
    const Session s = sessionDe(e);
    for (std::size_t i = 0; i < e.coups.size(); ++i) {
        const Partie& p = s.partieApres(i);
        // The two functions take the same three boards in different orders: TableauJeu first here,
        // TableauFosses first in valeursCandidats.
        const TCoups legaux = coupsPossibles(p.TableauJeu, p.TableauFosses, p.joueur);
        const TCoups c = valeursCandidats(p.TableauFosses, p.joueur, p.TableauJeu, 1).coups;
        ASSERT_EQ(c.nb_coups, legaux.nb_coups) << i;
        for (int k = 0; k < c.nb_coups; ++k) ASSERT_EQ(c.coups[k], legaux.coups[k]) << i;
    }
}

// Every save the program has written reads as a record: in progress as lireSauvegarde reads it,
// ended as a match that has ended.
TEST(EnregistrementLecture, AnciennesSauvegardes) {
    // Saves kept in the corpus folder, each with whether its match has ended.
    const struct {
        const char* fichier;
        bool finie;
    } cas[] = {
        {"partie-deux-joueurs.json", false},
        {"partie-ordinateur.json", false},
        {"partie-v2-deux-joueurs-3-manches.json", false},
        {"partie-v2-ordinateur-5-manches.json", false},
        {"partie-v2-terminee-aux-manches.json", true},
    };
    for (const auto& c : cas) {
        // Binary mode reads the bytes unchanged. A missing file leaves the stream failed, which
        // makes the string empty.
        std::ifstream f(std::string(NOLVARA_CORPUS "/") + c.fichier, std::ios::binary);
        const std::string t{std::istreambuf_iterator<char>(f), {}};
        // Catches a missing or empty corpus file before the readers are blamed for it.
        ASSERT_FALSE(t.empty()) << c.fichier;
        const Resultat<EnregistrementPartie> e = lireEnregistrement(t);
        ASSERT_TRUE(e.ok()) << c.fichier << " : " << texteFrancais(e.erreur());
        EXPECT_EQ(finie(e.valeur().partie), c.finie) << c.fichier;
        // These saves carry no end time, analysis or network link, and reading must not invent
        // one.
        EXPECT_FALSE(e.valeur().fin || e.valeur().analyse || e.valeur().reseau) << c.fichier;
        const Resultat<PartieRestauree> s = lireSauvegarde(t);
        // The save reader accepts exactly the unfinished ones.
        EXPECT_EQ(s.ok(), !c.finie) << c.fichier;
        if (s) {
            EXPECT_TRUE(s.valeur().partie == e.valeur().partie) << c.fichier;
            EXPECT_EQ(s.valeur().coups, e.valeur().coups) << c.fichier;
        }
        // Written again, of the latest version, it reads the same.
        const Resultat<EnregistrementPartie> relu = lireEnregistrement(texte(e.valeur()));
        ASSERT_TRUE(relu.ok()) << c.fichier;
        EXPECT_EQ(relu.valeur(), e.valeur()) << c.fichier;
    }
}

// The fixtures of the hostile texts: a conceded match with its end's time and values, one ended
// by the rules, one in progress.
struct Bases {
    // Each record is kept beside its parsed text; the hostile cases edit the text, the writer
    // cases edit the record.
    EnregistrementPartie abandonnee, finie, enCours;
    json jAbandonnee, jFinie, jEnCours;

    // The conceded record shares its moves with enCours: it is taken from the same session after
    // Nord concedes. finie comes from a second match drawn from the same generator.
    Bases() {
        std::mt19937 rng(17);
        Session s = sessionDe(test::partieAuHasard(reglagesDeMatch(2, false, 1), rng, 12));
        enCours = enregistrementDe(s);
        s.abandonner(false);
        abandonnee = enregistrementDe(s, {}, 1'766'009'586);
        abandonnee.analyse = valeursDe(abandonnee, 3);
        finie = enregistrementDe(
            sessionDe(test::partieAuHasard(reglagesDeMatch(2, false, 1), rng, kCoupsMax)), {},
            1'766'009'586);
        jAbandonnee = json::parse(texte(abandonnee));
        jFinie = json::parse(texte(finie));
        jEnCours = json::parse(texte(enCours));
    }
};

// Built once on first use and shared by every test, including the case table that calls it while
// it is being initialised.
const Bases& bases() {
    static const Bases b;
    return b;
}

// What refuses the whole record, with its code, pointer and move.
TEST(EnregistrementLecture, ChampsHostiles) {
    // Picks which parsed fixture each case damages.
    enum Base { Abandonnee, Finie, EnCours };
    const struct {
        const char* nom;
        Base base;
        std::function<void(json&)> abimer;
        CodeErreur code;
        std::string detail;
        // Cases that do not set it expect 0 as the error's number.
        std::int64_t nombre = 0;
    } cas[] = {
        {"abandon d'un autre camp", Abandonnee, [](json& j) { j["abandon"] = "est"; },
         C::ChampInvalide, "/abandon"},
        {"abandon en majuscules", Abandonnee, [](json& j) { j["abandon"] = "Sud"; },
         C::ChampInvalide, "/abandon"},
        {"abandon booléen", Abandonnee, [](json& j) { j["abandon"] = true; }, C::ChampInvalide,
         "/abandon"},
        {"abandon après la fin des règles", Finie, [](json& j) { j["abandon"] = "nord"; },
         C::ChampInvalide, "/abandon"},
        {"abandon en version 2", Abandonnee, [](json& j) { j["version"] = 2; }, C::ChampInconnu,
         "/abandon"},
        {"fin en version 2", Finie, [](json& j) { j["version"] = 2; }, C::ChampInconnu, "/fin"},
        {"analyse en version 2", EnCours,
         [](json& j) {
             // The in-progress fixture has no analysis, so one is added. Under version 2 it must
             // be refused as an unknown field rather than read.
             j["version"] = 2;
             j["analyse"] = {{"profondeur", 1}, {"valeurs", ""}};
         },
         C::ChampInconnu, "/analyse"},
        {"fin d'une partie en cours", EnCours, [](json& j) { j["fin"] = "2026-12-17T22:13:06Z"; },
         C::ChampInvalide, "/fin"},
        {"fin sans Z", Finie, [](json& j) { j["fin"] = "2026-12-17T22:13:06"; }, C::ChampInvalide,
         "/fin"},
        {"fin avec un décalage", Finie, [](json& j) { j["fin"] = "2026-12-17T22:13:06+01:00"; },
         C::ChampInvalide, "/fin"},
        {"fin avec une fraction", Finie, [](json& j) { j["fin"] = "2026-12-17T22:13:06.5Z"; },
         C::ChampInvalide, "/fin"},
        {"fin avec une espace", Finie, [](json& j) { j["fin"] = "2026-12-17 22:13:06Z"; },
         C::ChampInvalide, "/fin"},
        {"fin un 29 février non bissextile", Finie,
         [](json& j) { j["fin"] = "2026-02-29T12:00:00Z"; }, C::ChampInvalide, "/fin"},
        {"fin à 24 h", Finie, [](json& j) { j["fin"] = "2026-12-17T24:00:00Z"; }, C::ChampInvalide,
         "/fin"},
        {"fin avant 1970", Finie, [](json& j) { j["fin"] = "1969-12-31T23:59:59Z"; },
         C::ChampInvalide, "/fin"},
        {"fin en secondes", Finie, [](json& j) { j["fin"] = 1766009586; }, C::ChampInvalide,
         "/fin"},
        {"fin vide", Finie, [](json& j) { j["fin"] = ""; }, C::ChampInvalide, "/fin"},
        {"champ inconnu", Finie, [](json& j) { j["commentaire"] = "belle partie"; },
         C::ChampInconnu, "/commentaire"},
        {"contrôle faux d'une partie finie", Finie,
         [](json& j) {
             // One round too many in the control, so the replayed moves no longer match it. The
             // pointer must name that exact field.
             j["controle"]["manches_sud"] = j["controle"]["manches_sud"].get<int>() + 1;
         },
         C::ControleFaux, "/controle/manches_sud"},
        {"contrôle faux d'une partie abandonnée", Abandonnee,
         [](json& j) { j["controle"]["joueur"] = !j["controle"]["joueur"].get<bool>(); },
         C::ControleFaux, "/controle/joueur"},
        {"coup après la fin", Finie,
         [](json& j) {
             // Appends one move to each of the three strings: 'S' to "camp" (starts "ca"), '1' to
             // "colonne" (second letter 'o'), 'P' to "parOrdinateur". The expected number is the
             // fixture's move count plus one, the appended move's number counted from 1.
             for (const char* liste : {"camp", "colonne", "parOrdinateur"})
                 j["coups"][liste].get_ref<std::string&>() += liste[0] == 'c' && liste[1] == 'a'
                                                                  ? 'S'
                                                              : liste[1] == 'o' ? '1'
                                                                                : 'P';
         },
         C::CoupApresLaFin, "/coups/colonne",
         static_cast<std::int64_t>(bases().finie.coups.size() + 1)},
    };
    for (const auto& c : cas) {
        const Bases& b = bases();
        // A copy, so that each case starts from an undamaged fixture.
        json j = c.base == Abandonnee ? b.jAbandonnee : c.base == Finie ? b.jFinie : b.jEnCours;
        c.abimer(j);
        const Resultat<EnregistrementPartie> r = lireEnregistrement(j.dump());
        ASSERT_FALSE(r.ok()) << c.nom;
        // The whole error is compared: code, pointer and number.
        EXPECT_EQ(r.erreur(), (Erreur{c.code, c.detail, c.nombre}))
            << c.nom << " : " << texteFrancais(r.erreur());
    }
}

// The moves' values of a text, one list per move.
std::vector<std::string> coupsDe(const std::string& valeurs) {
    // Splits on ';'. "1,2;3;" gives {"1,2", "3", ""}, and an empty text gives one empty list.
    std::vector<std::string> r;
    std::size_t debut = 0;
    for (std::size_t fin; (fin = valeurs.find(';', debut)) != std::string::npos; debut = fin + 1)
        r.push_back(valeurs.substr(debut, fin - debut));
    r.push_back(valeurs.substr(debut));
    return r;
}

// The inverse of coupsDe: joindre(coupsDe(t)) gives t back.
std::string joindre(const std::vector<std::string>& coups) {
    std::string r;
    for (std::size_t i = 0; i < coups.size(); ++i) r += (i ? ";" : "") + coups[i];
    return r;
}

// Values that do not hold: the record reads all the same, without them, and says why.
TEST(EnregistrementLecture, AnalyseEcartee) {
    using Coups = std::vector<std::string>;
    const std::size_t n = bases().abandonnee.coups.size();
    const auto numero = [](std::size_t i) { return static_cast<std::int64_t>(i); };
    const struct {
        const char* nom;
        std::function<void(json&)> abimer;
        CodeErreur code;
        std::string detail;
        std::int64_t nombre = 0;
    } cas[] = {
        {"une valeur de trop au coup 3",
         [](json& j) {
             // Move numbers in the error count from 1, so the third list (index 2) is reported as
             // 3.
             Coups c = coupsDe(j["analyse"]["valeurs"]);
             c[2] += ",0";
             j["analyse"]["valeurs"] = joindre(c);
         },
         C::ChampInvalide, "/analyse/valeurs", 3},
        {"une valeur de moins au coup 2",
         [](json& j) {
             Coups c = coupsDe(j["analyse"]["valeurs"]);
             // Drops the last value of the second list, so "4,-1,7" becomes "4,-1". A list with no
             // comma becomes empty.
             c[1] = c[1].substr(0, c[1].rfind(',') == std::string::npos ? 0 : c[1].rfind(','));
             j["analyse"]["valeurs"] = joindre(c);
         },
         C::ChampInvalide, "/analyse/valeurs", 2},
        {"un coup de trop",
         [](json& j) {
             // A list beyond the last move, reported as move n + 1.
             j["analyse"]["valeurs"] = j["analyse"]["valeurs"].get<std::string>() + ";0";
         },
         C::ChampInvalide, "/analyse/valeurs", numero(n + 1)},
        {"un coup de moins",
         [](json& j) {
             // Removes the last move's list; that move, number n, is reported.
             Coups c = coupsDe(j["analyse"]["valeurs"]);
             c.pop_back();
             j["analyse"]["valeurs"] = joindre(c);
         },
         C::ChampInvalide, "/analyse/valeurs", numero(n)},
        {"aucune valeur", [](json& j) { j["analyse"]["valeurs"] = ""; }, C::ChampInvalide,
         "/analyse/valeurs", 1},
        {"valeurs en tableau",
         [](json& j) {
             // A JSON array is not the string form, so no move number is given (0).
             j["analyse"]["valeurs"] = json::array({1, 2});
         },
         C::ChampInvalide, "/analyse/valeurs"},
        {"sans valeurs", [](json& j) { j["analyse"].erase("valeurs"); }, C::ChampManquant,
         "/analyse/valeurs"},
        {"profondeur 0", [](json& j) { j["analyse"]["profondeur"] = 0; }, C::ChampInvalide,
         "/analyse/profondeur"},
        {"profondeur 11", [](json& j) { j["analyse"]["profondeur"] = 11; }, C::ChampInvalide,
         "/analyse/profondeur"},
        {"profondeur en texte", [](json& j) { j["analyse"]["profondeur"] = "3"; }, C::ChampInvalide,
         "/analyse/profondeur"},
        {"champ inconnu", [](json& j) { j["analyse"]["date"] = "hier"; }, C::ChampInconnu,
         "/analyse/date"},
        {"analyse en tableau", [](json& j) { j["analyse"] = json::array(); }, C::ChampInvalide,
         "/analyse"},
    };
    // None of these refuses the record. The values are dropped and the reason is kept in
    // analyseEcartee.
    for (const auto& c : cas) {
        json j = bases().jAbandonnee;
        c.abimer(j);
        const Resultat<EnregistrementPartie> r = lireEnregistrement(j.dump());
        ASSERT_TRUE(r.ok()) << c.nom << " : " << texteFrancais(r.erreur());
        EXPECT_FALSE(r.valeur().analyse) << c.nom;
        EXPECT_EQ(r.valeur().analyseEcartee, (Erreur{c.code, c.detail, c.nombre})) << c.nom;
        // The rest is as it was.
        EnregistrementPartie sans = bases().abandonnee;
        sans.analyse.reset();
        sans.analyseEcartee = r.valeur().analyseEcartee;
        EXPECT_EQ(r.valeur(), sans) << c.nom;
    }

    // Each value's own form, as the first of the first move.
    for (const char* v : {"10001", "-10001", "+5", "05", "-0", "1.5", " 3", "3 ", "abc", "-", "",
                          "0x10", "1e3", "100000", "99999999999"}) {
        json j = bases().jAbandonnee;
        Coups c = coupsDe(j["analyse"]["valeurs"]);
        const std::size_t virgule = c[0].find(',');
        // Replaces only the first value of the first list. With "3,-2,5" and v = "+5" the list
        // becomes "+5,-2,5", and the error names move 1.
        c[0] = v + (virgule == std::string::npos ? std::string() : c[0].substr(virgule));
        j["analyse"]["valeurs"] = joindre(c);
        const Resultat<EnregistrementPartie> r = lireEnregistrement(j.dump());
        ASSERT_TRUE(r.ok()) << v;
        EXPECT_EQ(r.valeur().analyseEcartee, (Erreur{C::ChampInvalide, "/analyse/valeurs", 1}))
            << "« " << v << " »";
    }
    // The bounds themselves are values.
    for (const std::int32_t v : {kValeurGardeeMax, -kValeurGardeeMax, 0}) {
        EnregistrementPartie e = bases().abandonnee;
        e.analyse->valeurs.front().front() = v;
        const Resultat<EnregistrementPartie> r = lireEnregistrement(texte(e));
        ASSERT_TRUE(r.ok()) << v;
        EXPECT_EQ(r.valeur(), e) << v;
    }
}

// Long texts are refused by the limits before they cost memory or time.
TEST(EnregistrementLecture, Limites) {
    const json base = bases().jFinie;
    // Replaces the moves with n identical ones, one character per move in each of the three
    // strings.
    const auto coups = [&](std::size_t n) {
        json j = base;
        j["coups"] = {{"camp", std::string(n, 'S')},
                      {"colonne", std::string(n, '1')},
                      {"parOrdinateur", std::string(n, 'P')}};
        return j;
    };
    const struct {
        const char* nom;
        json j;
        CodeErreur code;
        std::int64_t nombre;
    } cas[] = {
        {"un million de coups", coups(1'000'000), C::TropGros,
         static_cast<std::int64_t>(kTailleSauvegardeMax)},
        {"un coup de plus que la limite", coups(kCoupsMax + 1), C::TropDeCoups,
         static_cast<std::int64_t>(kCoupsMax)},
        {"un million de valeurs",
         [&] {
             // A million zeros in the analysis. Unlike the cases in AnalyseEcartee, an oversized
             // text refuses the whole record rather than only setting its values aside.
             json j = base;
             std::string v = "0";
             for (int i = 1; i < 1'000'000; ++i) v += ",0";
             j["analyse"] = {{"profondeur", 1}, {"valeurs", v}};
             return j;
         }(),
         C::TropGros, static_cast<std::int64_t>(kTailleSauvegardeMax)},
    };
    for (const auto& c : cas) {
        const Resultat<EnregistrementPartie> r = lireEnregistrement(c.j.dump());
        ASSERT_FALSE(r.ok()) << c.nom;
        EXPECT_EQ(r.erreur().code, c.code) << c.nom << " : " << texteFrancais(r.erreur());
        EXPECT_EQ(r.erreur().nombre, c.nombre) << c.nom;
    }
}

// The writer refuses what would not read back as it is.
TEST(EnregistrementEcriture, Refus) {
    // Each case damages a copy of the finished fixture; the writer must refuse it with the exact
    // error.
    const struct {
        const char* nom;
        std::function<void(EnregistrementPartie&)> abimer;
        Erreur erreur;
    } cas[] = {
        {"une fin que les coups ne donnent pas",
         [](EnregistrementPartie& e) {
             // Starts from the match in progress and claims an end its moves do not reach.
             e = bases().enCours;
             e.partie.issue = IssuePartie::SudParDomination;
         },
         {C::ControleFaux, "/coups", 0}},
        {"la fin d'une partie finie oubliée",
         [](EnregistrementPartie& e) { e.partie.issue = IssuePartie::Continue; },
         {C::ControleFaux, "/coups", 0}},
        {"un abandon après la fin des règles",
         [](EnregistrementPartie& e) { e.partie.issue = IssuePartie::AbandonNord; },
         {C::ChampInvalide, "/abandon", 0}},
        {"une fin en 10000",
         [](EnregistrementPartie& e) { e.fin = kInstantMax + 1; },
         {C::ChampInvalide, "/fin", 0}},
        {"une fin avant 1970",
         [](EnregistrementPartie& e) { e.fin = -1; },
         {C::ChampInvalide, "/fin", 0}},
        {"une fin sans fin",
         [](EnregistrementPartie& e) {
             // An end time on a match still in progress is refused, even the lowest one (0).
             e = bases().enCours;
             e.fin = 0;
         },
         {C::ChampInvalide, "/fin", 0}},
        {"des valeurs à la profondeur 0",
         [](EnregistrementPartie& e) {
             e.analyse = valeursDe(e, 1);
             e.analyse->profondeur = 0;
         },
         {C::ChampInvalide, "/analyse/profondeur", 0}},
        {"une valeur hors limites",
         [](EnregistrementPartie& e) {
             e.analyse = valeursDe(e, 1);
             // The fifth list (index 4) holds a value one above the bound, reported as move 5.
             e.analyse->valeurs[4].back() = kValeurGardeeMax + 1;
         },
         {C::ChampInvalide, "/analyse/valeurs", 5}},
        {"une valeur de moins",
         [](EnregistrementPartie& e) {
             e.analyse = valeursDe(e, 1);
             // The seventh list is one value short, reported as move 7.
             e.analyse->valeurs[6].pop_back();
         },
         {C::ChampInvalide, "/analyse/valeurs", 7}},
        {"un coup de moins",
         [](EnregistrementPartie& e) {
             e.analyse = valeursDe(e, 1);
             // The last move has no list, so the error's number is the count of moves.
             e.analyse->valeurs.pop_back();
         },
         {C::ChampInvalide, "/analyse/valeurs",
          static_cast<std::int64_t>(bases().finie.coups.size())}},
    };
    for (const auto& c : cas) {
        EnregistrementPartie e = bases().finie;
        c.abimer(e);
        const Resultat<std::string> t = ecrireEnregistrement(e);
        ASSERT_FALSE(t.ok()) << c.nom;
        EXPECT_EQ(t.erreur(), c.erreur) << c.nom << " : " << texteFrancais(t.erreur());
    }
}

TEST(Horodatage, Textes) {
    const struct {
        std::int64_t secondes;
        const char* texte;
    } cas[] = {
        {0, "1970-01-01T00:00:00Z"},
        {951'782'400, "2000-02-29T00:00:00Z"},
        {1'766'009'586, "2025-12-17T22:13:06Z"},
        {1'798'150'386, "2026-12-24T22:13:06Z"},
        {4'107'542'399, "2100-02-28T23:59:59Z"},
        {kInstantMax, "9999-12-31T23:59:59Z"},
    };
    // Each pair is checked both ways, text from seconds and seconds from text.
    for (const auto& c : cas) {
        EXPECT_EQ(texteInstant(c.secondes), c.texte);
        EXPECT_EQ(lireInstant(c.texte), c.secondes) << c.texte;
    }
    // One second below the lowest instant and one above the highest give no text.
    EXPECT_FALSE(texteInstant(-1));
    EXPECT_FALSE(texteInstant(kInstantMax + 1));
    // Every day of four years, a leap year among them, and a second of each.
    for (std::int64_t s = 1'700'000'000; s < 1'700'000'000 + 4 * 366 * 86'400; s += 86'401) {
        // The step is a day plus one second, so each step lands on a new day at a time one second
        // later. After 100 steps the time of day has moved on by 100 seconds.
        const std::optional<std::string> t = texteInstant(s);
        ASSERT_TRUE(t);
        EXPECT_EQ(lireInstant(*t), s) << *t;
    }
    for (const char* faux :
         {"2100-02-29T00:00:00Z", "2026-04-31T00:00:00Z", "2026-00-10T00:00:00Z",
          "2026-13-10T00:00:00Z", "2026-01-00T00:00:00Z", "2026-01-01T00:60:00Z",
          "2026-01-01T00:00:60Z", "2026-1-01T00:00:00Z", "+2026-01-01T00:00:0Z",
          "2026-01-01t00:00:00Z", "2026-01-01T00:00:00z", "２０２６-01-01T00:00:00Z"})
        EXPECT_FALSE(lireInstant(faux)) << faux;
}

} // namespace
} // namespace nolvara
