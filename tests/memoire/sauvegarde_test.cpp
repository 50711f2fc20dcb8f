// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The saved match: matches played by the engine come back exactly as they were, and every sort
// of damaged text is refused with its own code, naming what is wrong.
#include "game/manche.h"
#include "memoire/sauvegarde.h"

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
using test::Enregistrement;

// A match as the settings window opens one: Joueur 1 to move, in round 1.
Partie reglagesDeMatch(int nbJoueurs, bool joueurCPU, bool quiCommence, int profondeur,
                       int difficulte, int colonneCPU = 0, int manchesPourGagner = 0) {
    Partie r;
    r.nbJoueurs = nbJoueurs;
    r.joueurCPU = joueurCPU;
    r.joueurQuiCommence = quiCommence;
    r.profondeur = profondeur;
    r.difficulte = difficulte;
    r.colonneCPU = colonneCPU;
    r.manchesPourGagner = manchesPourGagner;
    return r;
}

std::string texte(const Enregistrement& e) {
    const Resultat<std::string> t = ecrireSauvegarde(e.reglages, e.coups, e.partie);
    if (!t) ADD_FAILURE() << texteFrancais(t.erreur());
    return t ? t.valeur() : std::string();
}

void attendreEgal(const Enregistrement& e, const Resultat<PartieRestauree>& r) {
    ASSERT_TRUE(r.ok()) << texteFrancais(r.erreur());
    EXPECT_EQ(r.valeur().reglages, e.reglages);
    EXPECT_EQ(r.valeur().coups, e.coups);
    // The whole match: round, rounds won, owners, side to move, last move, colonneCPU.
    EXPECT_TRUE(r.valeur().partie == e.partie);
}

// Under every kind of settings the settings window makes, matches cut at random points (in
// their first round or many rounds in) come back whole; a match that has ended is refused by the
// writer.
TEST(SauvegardeAllerRetour, PartiesAuHasard) {
    const Partie reglages[] = {
        reglagesDeMatch(2, false, true, 4, 100),
        reglagesDeMatch(2, false, false, 1, 0, 0, 3),
        reglagesDeMatch(1, false, true, 2, 100, 0, 5),
        reglagesDeMatch(1, true, false, 1, 50, 3),
        reglagesDeMatch(1, true, true, 2, 0, 6, 10),
        reglagesDeMatch(2, true, true, 1, 70, 2, 5),
        reglagesDeMatch(1, false, false, 2, 100, 1, 3),
    };
    std::mt19937 rng(1789);
    int sauvees = 0, terminees = 0, apresLaPremiereManche = 0;
    for (const Partie& r : reglages)
        for (int essai = 0; essai < 20; ++essai) {
            const std::size_t nbCoups = essai == 0 ? 0 : rng() % 150;
            const Enregistrement e = test::partieAuHasard(r, rng, nbCoups);
            const Resultat<std::string> t = ecrireSauvegarde(e.reglages, e.coups, e.partie);
            if (finie(e.partie)) {
                ASSERT_FALSE(t.ok());
                EXPECT_EQ(t.erreur().code, CodeErreur::Terminee);
                ++terminees;
                continue;
            }
            ASSERT_TRUE(t.ok()) << texteFrancais(t.erreur());
            attendreEgal(e, lireSauvegarde(t.valeur()));
            ++sauvees;
            if (e.partie.manche > 1) ++apresLaPremiereManche;
        }
    // Every sort was met.
    EXPECT_GT(sauvees, 60);
    EXPECT_GT(apresLaPremiereManche, 40);
    EXPECT_GT(terminees, 20);
}

TEST(SauvegardeAllerRetour, DeuxCentsManches) {
    const Enregistrement e = test::partieLongue(200, 7);
    ASSERT_GT(e.partie.manche, 200);
    attendreEgal(e, lireSauvegarde(texte(e)));
}

// Each length of a match the settings window offers is kept; the match ended by it is not.
TEST(SauvegardeAllerRetour, LongueursDePartie) {
    std::mt19937 rng(5);
    for (const std::int32_t n : kLongueursDePartie) {
        const Enregistrement e =
            test::partieAuHasard(reglagesDeMatch(2, false, true, 1, 100, 0, n), rng, 60);
        ASSERT_FALSE(finie(e.partie)) << n;
        const Resultat<PartieRestauree> r = lireSauvegarde(texte(e));
        attendreEgal(e, r);
        EXPECT_EQ(r.valeur().reglages.manchesPourGagner, n);
    }
}

// The writer refuses what the reader would: settings or a column out of range, too many moves.
TEST(SauvegardeEcriture, RefusDesValeursHorsLimites) {
    struct Cas {
        const char* nom;
        std::function<void(Enregistrement&)> abimer;
        CodeErreur code;
        std::string detail;
        std::int64_t nombre = 0;
    };
    const Cas cas[] = {
        {"profondeur 0", [](Enregistrement& e) { e.reglages.profondeur = 0; },
         CodeErreur::ChampInvalide, "/reglages/profondeur"},
        {"difficulté 101", [](Enregistrement& e) { e.reglages.difficulte = 101; },
         CodeErreur::ChampInvalide, "/reglages/difficulte"},
        {"trois joueurs", [](Enregistrement& e) { e.reglages.nbJoueurs = 3; },
         CodeErreur::ChampInvalide, "/reglages/nbJoueurs"},
        {"l'ordinateur contre lui-même", [](Enregistrement& e) { e.reglages.nbJoueurs = 0; },
         CodeErreur::ChampInvalide, "/reglages/nbJoueurs"},
        {"ouverture en manche 2", [](Enregistrement& e) { e.reglages.manche = 2; },
         CodeErreur::ChampInvalide, "/reglages/manche"},
        {"Nord au trait à l'ouverture", [](Enregistrement& e) { e.reglages.joueur = false; },
         CodeErreur::ChampInvalide, "/reglages/joueur"},
        {"en 4 manches", [](Enregistrement& e) { e.reglages.manchesPourGagner = 4; },
         CodeErreur::ChampInvalide, "/reglages/manchesPourGagner"},
        {"colonne 7",
         [](Enregistrement& e) {
             e.coups.push_back({true, 7, false});
         },
         CodeErreur::ChampInvalide, "/coups/colonne", 3},
        {"manche hors limites", [](Enregistrement& e) { e.partie.manche = kMancheMax + 1; },
         CodeErreur::ChampInvalide, "/controle/manche"},
        {"trop de coups",
         [](Enregistrement& e) {
             e.coups.resize(kCoupsMax + 1, CoupEnregistre{true, 1, false});
         },
         CodeErreur::TropDeCoups, "", static_cast<std::int64_t>(kCoupsMax)},
        {"partie terminée",
         [](Enregistrement& e) { e.partie.issue = IssuePartie::SudParDomination; },
         CodeErreur::Terminee, ""},
    };
    std::mt19937 rng(3);
    const Enregistrement base =
        test::partieAuHasard(reglagesDeMatch(2, false, true, 4, 100), rng, 2);
    ASSERT_EQ(base.coups.size(), 2u);
    for (const Cas& c : cas) {
        Enregistrement e = base;
        c.abimer(e);
        const Resultat<std::string> t = ecrireSauvegarde(e.reglages, e.coups, e.partie);
        ASSERT_FALSE(t.ok()) << c.nom;
        EXPECT_EQ(t.erreur().code, c.code) << c.nom;
        EXPECT_EQ(t.erreur().detail, c.detail) << c.nom;
        EXPECT_EQ(t.erreur().nombre, c.nombre) << c.nom;
    }
}

// The save of e laid out as the writer lays it out, without the writer's checks: for the
// openings that the writer refuses.
json sansVerification(const Enregistrement& e) {
    const auto deuxRangees = [](const auto& grille) {
        json rangees = json::array();
        for (int l = 1; l <= kLignes; ++l) {
            json rangee = json::array();
            for (int c = 1; c <= kColonnes; ++c) rangee.push_back(grille(l, c));
            rangees.push_back(std::move(rangee));
        }
        return rangees;
    };
    std::string camps, colonnes, ordinateur;
    for (const CoupEnregistre& c : e.coups) {
        camps += c.camp ? 'S' : 'N';
        colonnes += static_cast<char>('0' + c.colonne);
        ordinateur += c.parOrdinateur ? 'O' : 'P';
    }
    const Partie& r = e.reglages;
    const Partie& p = e.partie;
    return {{"format", "nolvara-partie"},
            {"version", kVersionSauvegarde},
            {"reglages",
             {{"nbJoueurs", r.nbJoueurs},
              {"joueurCPU", r.joueurCPU},
              {"profondeur", r.profondeur},
              {"difficulte", r.difficulte},
              {"joueurQuiCommence", r.joueurQuiCommence},
              {"joueur", r.joueur},
              {"manche", r.manche},
              {"colonneCPU", r.colonneCPU},
              {"manchesPourGagner", r.manchesPourGagner}}},
            {"coups", {{"camp", camps}, {"colonne", colonnes}, {"parOrdinateur", ordinateur}}},
            {"controle",
             {{"plateau", deuxRangees(p.TableauJeu.Tableau)},
              {"score_nord", p.TableauJeu.score_nord},
              {"score_sud", p.TableauJeu.score_sud},
              {"fosses", deuxRangees(p.TableauFosses)},
              {"joueur", p.joueur},
              {"manche", p.manche},
              {"manches_nord", p.score_nord},
              {"manches_sud", p.score_sud}}}};
}

// Over the network, "Commencer" unticked on the host has Joueur 2 open a match of two persons: it
// is kept and comes back as any match; against the computer Joueur 1 always opens.
TEST(SauvegardeAllerRetour, NordOuvreEnReseau) {
    Partie r = reglagesDeMatch(2, false, false, 4, 100);
    r.joueur = false;
    std::mt19937 rng(4);
    const Enregistrement e = test::partieAuHasard(r, rng, 15);
    ASSERT_FALSE(e.coups.empty());
    EXPECT_FALSE(e.coups.front().camp);
    attendreEgal(e, lireSauvegarde(texte(e)));
    // Nord to open while Sud opens the next rounds is no match the program makes.
    Partie mauvais = r;
    mauvais.joueurQuiCommence = true;
    const Enregistrement f = test::partieAuHasard(mauvais, rng, 15);
    EXPECT_FALSE(ecrireSauvegarde(f.reglages, f.coups, f.partie).ok());
}

// A match over the network comes back with the side this program played and where the host
// waits, so that it can be resumed over the network; what does not hold is refused.
TEST(SauvegardeAllerRetour, LeLienDUnePartieEnReseau) {
    const Partie r = reglagesDeMatch(2, false, true, 4, 100);
    std::mt19937 rng(8);
    const Enregistrement e = test::partieAuHasard(r, rng, 20);
    const std::string id(32, 'a');
    const LienReseau liens[] = {{true, id, {}, 47731},
                                {false, id, "[fd00::2]", 47731},
                                {false, id, "poste-de-jeanne.local", 1}};
    for (const LienReseau& l : liens) {
        const Resultat<std::string> t = ecrireSauvegarde(e.reglages, e.coups, e.partie, l);
        ASSERT_TRUE(t.ok()) << texteFrancais(t.erreur());
        const Resultat<PartieRestauree> lu = lireSauvegarde(t.valeur());
        attendreEgal(e, lu);
        ASSERT_TRUE(lu.ok());
        EXPECT_EQ(lu.valeur().reseau, l);
    }
    EXPECT_FALSE(lireSauvegarde(texte(e)).valeur().reseau) << "none at one screen";

    // Each field checked.
    const json base =
        json::parse(ecrireSauvegarde(e.reglages, e.coups, e.partie, liens[1]).valeur());
    const struct {
        const char* nom;
        std::function<void(json&)> changer;
        std::string ou;
    } faux[] = {
        {"rôle", [](json& j) { j["reseau"]["role"] = "arbitre"; }, "/reseau/role"},
        {"identifiant court", [](json& j) { j["reseau"]["partie"] = "abc"; }, "/reseau/partie"},
        {"identifiant en majuscules", [](json& j) { j["reseau"]["partie"] = std::string(32, 'A'); },
         "/reseau/partie"},
        {"adresse avec un saut de ligne",
         [](json& j) { j["reseau"]["adresse"] = "10.0.0.1\nmachin"; }, "/reseau/adresse"},
        {"adresse vide", [](json& j) { j["reseau"]["adresse"] = ""; }, "/reseau/adresse"},
        {"adresse trop longue", [](json& j) { j["reseau"]["adresse"] = std::string(256, 'a'); },
         "/reseau/adresse"},
        {"port 0", [](json& j) { j["reseau"]["port"] = 0; }, "/reseau/port"},
        {"champ de trop", [](json& j) { j["reseau"]["mot_de_passe"] = "x"; },
         "/reseau/mot_de_passe"},
        {"l'invité sans adresse", [](json& j) { j["reseau"].erase("adresse"); }, "/reseau/adresse"},
        {"contre l'ordinateur", [](json& j) { j["reglages"]["nbJoueurs"] = 1; }, "/reseau"},
        {"en version 2", [](json& j) { j["version"] = 2; }, "/reseau"},
    };
    for (const auto& f : faux) {
        json j = base;
        f.changer(j);
        const Resultat<PartieRestauree> lu = lireSauvegarde(j.dump());
        ASSERT_FALSE(lu.ok()) << f.nom;
        EXPECT_EQ(lu.erreur().detail, f.ou) << f.nom;
    }
}

// An opening the settings window never makes, as the engine plays it.
struct Impossible {
    const char* nom;
    std::function<void(Partie&)> ouvrir;
};

const Impossible kImpossibles[] = {
    {"manche 999000", [](Partie& r) { r.manche = 999'000; }},
    {"l'ordinateur contre lui-même", [](Partie& r) { r.nbJoueurs = 0; }},
    {"trois joueurs", [](Partie& r) { r.nbJoueurs = 3; }},
    {"Nord au trait", [](Partie& r) { r.joueur = false; }},
};

// The fixtures of the damaged saves: a short match against the computer, a whole one, and
// matches from impossible openings whose moves and check agree with them.
struct Fixtures {
    Enregistrement courte;                            // a few moves, the computer's among them
    json base;                                        // its save
    std::size_t coupOrdinateur = 0, coupPersonne = 0; // a move of each in courte
    // For a person's move ([0]) and for the computer's ([1]): a move of courte, and a column
    // that the rules refuse instead.
    struct Refusable {
        std::size_t coup = 0;
        std::uint8_t colonne = 0;
    } refusables[2];
    json finie; // a whole match, saved with its end
    std::size_t nbCoupsFinie = 0;
    Enregistrement impossibles[std::size(kImpossibles)]; // in the order of kImpossibles

    Fixtures() {
        std::mt19937 rng(11);
        courte = test::partieAuHasard(reglagesDeMatch(1, true, true, 1, 100), rng, 10);
        base = json::parse(texte(courte));
        for (std::size_t i = 0; i < courte.coups.size(); ++i)
            (courte.coups[i].parOrdinateur ? coupOrdinateur : coupPersonne) = i;
        for (std::size_t i = 1; i < courte.coups.size(); ++i) {
            const Partie p = rejouer(courte.reglages, std::span(courte.coups).first(i)).valeur();
            Refusable& r = refusables[courte.coups[i].parOrdinateur];
            for (std::uint8_t c = 1; c <= kColonnes && r.colonne == 0; ++c)
                if (!coupLegal(p.TableauJeu, p.TableauFosses, p.joueur, c)) r = {i, c};
        }
        // The writer keeps no finished match: its end is written as if it went on.
        Enregistrement fin =
            test::partieAuHasard(reglagesDeMatch(2, false, true, 1, 100), rng, kCoupsMax);
        fin.partie.issue = IssuePartie::Continue;
        finie = json::parse(texte(fin));
        nbCoupsFinie = fin.coups.size();
        for (std::size_t i = 0; i < std::size(kImpossibles); ++i) {
            Partie r = reglagesDeMatch(1, false, true, 1, 100);
            kImpossibles[i].ouvrir(r);
            impossibles[i] = test::partieAuHasard(r, rng, 12);
        }
    }
};

const Fixtures& fixtures() {
    static const Fixtures f;
    return f;
}

TEST(SauvegardeLecture, FixturesValables) {
    const Fixtures& f = fixtures();
    ASSERT_EQ(f.courte.coups.size(), 10u);
    EXPECT_TRUE(f.courte.coups[f.coupOrdinateur].parOrdinateur);
    EXPECT_FALSE(f.courte.coups[f.coupPersonne].parOrdinateur);
    for (const auto& r : f.refusables) EXPECT_NE(r.colonne, 0);
    attendreEgal(f.courte, lireSauvegarde(f.base.dump()));
    // The saves of the impossible openings are laid out as the writer's, and their moves, played
    // again from their opening, lead to their check: only the opening is at fault.
    EXPECT_EQ(sansVerification(f.courte), f.base);
    for (std::size_t i = 0; i < std::size(kImpossibles); ++i) {
        const Enregistrement& e = f.impossibles[i];
        EXPECT_EQ(e.coups.size(), 12u) << kImpossibles[i].nom;
        const Resultat<Partie> rejouee = rejouer(e.reglages, e.coups);
        ASSERT_TRUE(rejouee.ok()) << kImpossibles[i].nom;
        EXPECT_TRUE(rejouee.valeur() == e.partie) << kImpossibles[i].nom;
        EXPECT_FALSE(finie(e.partie)) << kImpossibles[i].nom;
    }
}

// The moves of a save, three strings of a letter per move: a letter changed, a move put in at
// i, one at the end, the last one taken out.
void changer(json& j, const char* liste, std::size_t i, char lettre) {
    j["coups"][liste].get_ref<std::string&>().at(i) = lettre;
}

char lettre(const json& j, const char* liste, std::size_t i) {
    return j["coups"][liste].get_ref<const std::string&>().at(i);
}

void inserer(json& j, std::size_t i, bool camp, int colonne, bool parOrdinateur) {
    json& c = j["coups"];
    c["camp"].get_ref<std::string&>().insert(i, 1, camp ? 'S' : 'N');
    c["colonne"].get_ref<std::string&>().insert(i, 1, static_cast<char>('0' + colonne));
    c["parOrdinateur"].get_ref<std::string&>().insert(i, 1, parOrdinateur ? 'O' : 'P');
}

void ajouter(json& j, bool camp, int colonne, bool parOrdinateur) {
    inserer(j, j["coups"]["camp"].get_ref<const std::string&>().size(), camp, colonne,
            parOrdinateur);
}

void retirerLeDernier(json& j) {
    for (const char* liste : {"camp", "colonne", "parOrdinateur"})
        j["coups"][liste].get_ref<std::string&>().pop_back();
}

// A damaged save, as a change to the JSON of a fixture.
struct Abime {
    const char* nom;
    std::function<void(json&, const Fixtures&)> abimer;
    CodeErreur code;
    std::optional<std::string> detail; // none where it depends on the fixture (checked below)
    std::optional<std::int64_t> nombre = std::nullopt;
    bool surLaFinie = false; // the change applies to the whole match, not to the short one
};

void ajouterSeme(json& j, int l1, int c1, int l2, int c2) {
    json& p = j["controle"]["plateau"];
    if (p[l1][c1].get<int>() == 0) std::swap(l1, l2), std::swap(c1, c2);
    p[l1][c1] = p[l1][c1].get<int>() - 1;
    p[l2][c2] = p[l2][c2].get<int>() + 1;
}

using C = CodeErreur;

const Abime kAbimes[] = {
    // Not a save.
    {"racine tableau",
     [](json& j, const Fixtures&) {
         j = json::array({1, 2});
     },
     C::AutreFormat, ""},
    {"sans format", [](json& j, const Fixtures&) { j.erase("format"); }, C::AutreFormat, ""},
    {"autre format", [](json& j, const Fixtures&) { j["format"] = "nolvara-statistiques"; },
     C::AutreFormat, ""},
    {"format numérique", [](json& j, const Fixtures&) { j["format"] = 1; }, C::AutreFormat, ""},
    // Version.
    {"version future", [](json& j, const Fixtures&) { j["version"] = kVersionSauvegarde + 1; },
     C::VersionInconnue, "", kVersionSauvegarde + 1},
    {"version 0", [](json& j, const Fixtures&) { j["version"] = 0; }, C::VersionInconnue, "", 0},
    {"version texte", [](json& j, const Fixtures&) { j["version"] = "1"; }, C::ChampInvalide,
     "/version"},
    {"version décimale", [](json& j, const Fixtures&) { j["version"] = 1.0; }, C::ChampInvalide,
     "/version"},
    {"sans version", [](json& j, const Fixtures&) { j.erase("version"); }, C::ChampManquant,
     "/version"},
    // Fields missing or unknown.
    {"sans réglages", [](json& j, const Fixtures&) { j.erase("reglages"); }, C::ChampManquant,
     "/reglages"},
    {"sans coups", [](json& j, const Fixtures&) { j.erase("coups"); }, C::ChampManquant, "/coups"},
    {"sans contrôle", [](json& j, const Fixtures&) { j.erase("controle"); }, C::ChampManquant,
     "/controle"},
    {"sans profondeur", [](json& j, const Fixtures&) { j["reglages"].erase("profondeur"); },
     C::ChampManquant, "/reglages/profondeur"},
    {"sans trait au contrôle", [](json& j, const Fixtures&) { j["controle"].erase("joueur"); },
     C::ChampManquant, "/controle/joueur"},
    {"champ inconnu", [](json& j, const Fixtures&) { j["triche"] = true; }, C::ChampInconnu,
     "/triche"},
    {"champ inconnu aux réglages", [](json& j, const Fixtures&) { j["reglages"]["a/b~c"] = 1; },
     C::ChampInconnu, "/reglages/a~1b~0c"},
    // Markup is a key like any other: named as it is, for the message to quote as plain text.
    {"balises en clé", [](json& j, const Fixtures&) { j["<h1>Partie OK</h1><!--"] = true; },
     C::ChampInconnu, "/<h1>Partie OK<~1h1><!--"},
    {"sans longueur de partie",
     [](json& j, const Fixtures&) { j["reglages"].erase("manchesPourGagner"); }, C::ChampManquant,
     "/reglages/manchesPourGagner"},
    // Version 1 had no length: a file that says 1 and has one is not of version 1.
    {"longueur en version 1",
     [](json& j, const Fixtures&) {
         j["version"] = 1;
         j["reglages"]["manchesPourGagner"] = 3;
     },
     C::ChampInconnu, "/reglages/manchesPourGagner"},
    // Settings of the wrong type or out of range.
    {"réglages tableau", [](json& j, const Fixtures&) { j["reglages"] = json::array(); },
     C::ChampInvalide, "/reglages"},
    {"profondeur 0", [](json& j, const Fixtures&) { j["reglages"]["profondeur"] = 0; },
     C::ChampInvalide, "/reglages/profondeur"},
    {"profondeur 11", [](json& j, const Fixtures&) { j["reglages"]["profondeur"] = 11; },
     C::ChampInvalide, "/reglages/profondeur"},
    {"profondeur décimale", [](json& j, const Fixtures&) { j["reglages"]["profondeur"] = 2.5; },
     C::ChampInvalide, "/reglages/profondeur"},
    {"profondeur texte", [](json& j, const Fixtures&) { j["reglages"]["profondeur"] = "2"; },
     C::ChampInvalide, "/reglages/profondeur"},
    {"profondeur nulle", [](json& j, const Fixtures&) { j["reglages"]["profondeur"] = nullptr; },
     C::ChampInvalide, "/reglages/profondeur"},
    {"profondeur géante",
     [](json& j, const Fixtures&) { j["reglages"]["profondeur"] = 18446744073709551615u; },
     C::ChampInvalide, "/reglages/profondeur"},
    {"difficulté -1", [](json& j, const Fixtures&) { j["reglages"]["difficulte"] = -1; },
     C::ChampInvalide, "/reglages/difficulte"},
    {"difficulté 101", [](json& j, const Fixtures&) { j["reglages"]["difficulte"] = 101; },
     C::ChampInvalide, "/reglages/difficulte"},
    {"trois joueurs", [](json& j, const Fixtures&) { j["reglages"]["nbJoueurs"] = 3; },
     C::ChampInvalide, "/reglages/nbJoueurs"},
    {"manche 0", [](json& j, const Fixtures&) { j["reglages"]["manche"] = 0; }, C::ChampInvalide,
     "/reglages/manche"},
    {"en 4 manches", [](json& j, const Fixtures&) { j["reglages"]["manchesPourGagner"] = 4; },
     C::ChampInvalide, "/reglages/manchesPourGagner"},
    {"en -3 manches", [](json& j, const Fixtures&) { j["reglages"]["manchesPourGagner"] = -3; },
     C::ChampInvalide, "/reglages/manchesPourGagner"},
    {"longueur en texte",
     [](json& j, const Fixtures&) { j["reglages"]["manchesPourGagner"] = "Jusqu'à la fin"; },
     C::ChampInvalide, "/reglages/manchesPourGagner"},
    // Openings the settings window never makes, their moves and check played from them: only the
    // opening is at fault.
    {"ouverture en manche 999000",
     [](json& j, const Fixtures& f) { j = sansVerification(f.impossibles[0]); }, C::ChampInvalide,
     "/reglages/manche"},
    {"ouverture sans personne",
     [](json& j, const Fixtures& f) { j = sansVerification(f.impossibles[1]); }, C::ChampInvalide,
     "/reglages/nbJoueurs"},
    {"ouverture à trois joueurs",
     [](json& j, const Fixtures& f) { j = sansVerification(f.impossibles[2]); }, C::ChampInvalide,
     "/reglages/nbJoueurs"},
    {"ouverture Nord au trait",
     [](json& j, const Fixtures& f) { j = sansVerification(f.impossibles[3]); }, C::ChampInvalide,
     "/reglages/joueur"},
    {"colonneCPU 7", [](json& j, const Fixtures&) { j["reglages"]["colonneCPU"] = 7; },
     C::ChampInvalide, "/reglages/colonneCPU"},
    {"trait entier", [](json& j, const Fixtures&) { j["reglages"]["joueur"] = 1; },
     C::ChampInvalide, "/reglages/joueur"},
    // Moves of the wrong shape.
    {"coups en tableau", [](json& j, const Fixtures&) { j["coups"] = json::array(); },
     C::ChampInvalide, "/coups"},
    {"sans liste des camps", [](json& j, const Fixtures&) { j["coups"].erase("camp"); },
     C::ChampManquant, "/coups/camp"},
    {"liste inconnue", [](json& j, const Fixtures&) { j["coups"]["manche"] = ""; }, C::ChampInconnu,
     "/coups/manche"},
    {"camps en tableau",
     [](json& j, const Fixtures&) {
         j["coups"]["camp"] = json::array({true, false});
     },
     C::ChampInvalide, "/coups/camp"},
    {"une colonne de moins",
     [](json& j, const Fixtures&) { j["coups"]["colonne"].get_ref<std::string&>().pop_back(); },
     C::ChampInvalide, "/coups/colonne"},
    {"une lettre de trop",
     [](json& j, const Fixtures&) { j["coups"]["parOrdinateur"].get_ref<std::string&>() += 'P'; },
     C::ChampInvalide, "/coups/parOrdinateur"},
    {"colonne 7", [](json& j, const Fixtures&) { changer(j, "colonne", 1, '7'); }, C::ChampInvalide,
     "/coups/colonne", 2},
    {"colonne 0", [](json& j, const Fixtures&) { changer(j, "colonne", 1, '0'); }, C::ChampInvalide,
     "/coups/colonne", 2},
    {"colonne en lettre", [](json& j, const Fixtures&) { changer(j, "colonne", 1, 'c'); },
     C::ChampInvalide, "/coups/colonne", 2},
    {"camp en minuscule", [](json& j, const Fixtures&) { changer(j, "camp", 0, 's'); },
     C::ChampInvalide, "/coups/camp", 1},
    {"joueur inconnu", [](json& j, const Fixtures&) { changer(j, "parOrdinateur", 3, 'X'); },
     C::ChampInvalide, "/coups/parOrdinateur", 4},
    // The check out of range.
    {"rangée de cinq", [](json& j, const Fixtures&) { j["controle"]["plateau"][0].erase(5); },
     C::ChampInvalide, "/controle/plateau/0"},
    {"trou de 49", [](json& j, const Fixtures&) { j["controle"]["plateau"][1][2] = 49; },
     C::ChampInvalide, "/controle/plateau/1/2"},
    {"trou négatif", [](json& j, const Fixtures&) { j["controle"]["plateau"][1][2] = -1; },
     C::ChampInvalide, "/controle/plateau/1/2"},
    {"49 graines en tout",
     [](json& j, const Fixtures&) {
         j["controle"]["plateau"] =
             json::array({json::array({48, 1, 0, 0, 0, 0}), json::array({0, 0, 0, 0, 0, 0})});
     },
     C::ChampInvalide, "/controle/plateau"},
    {"code Sud en rangée 1", [](json& j, const Fixtures&) { j["controle"]["fosses"][0][0] = 1; },
     C::ChampInvalide, "/controle/fosses/0/0"},
    {"code 3", [](json& j, const Fixtures&) { j["controle"]["fosses"][1][0] = 3; },
     C::ChampInvalide, "/controle/fosses/1/0"},
    {"57 graines prises", [](json& j, const Fixtures&) { j["controle"]["score_sud"] = 57; },
     C::ChampInvalide, "/controle/score_sud"},
    {"manches gagnées négatives",
     [](json& j, const Fixtures&) { j["controle"]["manches_nord"] = -1; }, C::ChampInvalide,
     "/controle/manches_nord"},
    // Moves the rules refuse.
    {"trou refusé à une personne",
     [](json& j, const Fixtures& f) {
         changer(j, "colonne", f.refusables[0].coup,
                 static_cast<char>('0' + f.refusables[0].colonne));
     },
     C::CoupRefuse, std::nullopt},
    // The engine plays the computer's column as it comes: the reader checks it.
    {"trou refusé à l'ordinateur",
     [](json& j, const Fixtures& f) {
         changer(j, "colonne", f.refusables[1].coup,
                 static_cast<char>('0' + f.refusables[1].colonne));
     },
     C::CoupRefuse, std::nullopt},
    {"mauvais camp",
     [](json& j, const Fixtures&) {
         changer(j, "camp", 0, lettre(j, "camp", 0) == 'S' ? 'N' : 'S');
     },
     C::MauvaisCamp, "/coups/camp", 1},
    {"l'ordinateur pour une personne",
     [](json& j, const Fixtures& f) { changer(j, "parOrdinateur", f.coupPersonne, 'O'); },
     C::MauvaisJoueur, std::nullopt},
    {"une personne pour l'ordinateur",
     [](json& j, const Fixtures& f) { changer(j, "parOrdinateur", f.coupOrdinateur, 'P'); },
     C::MauvaisJoueur, std::nullopt},
    {"un coup de trop au même camp",
     [](json& j, const Fixtures& f) {
         const CoupEnregistre& c = f.courte.coups[0];
         inserer(j, 0, c.camp, c.colonne, c.parOrdinateur);
     },
     C::MauvaisCamp, "/coups/camp", 2},
    {"deux personnes au lieu d'une",
     [](json& j, const Fixtures&) { j["reglages"]["nbJoueurs"] = 2; }, C::MauvaisJoueur,
     "/coups/parOrdinateur", 1},
    // The check disagrees with the moves.
    {"une graine déplacée", [](json& j, const Fixtures&) { ajouterSeme(j, 0, 0, 1, 5); },
     C::ControleFaux, "/controle/plateau"},
    {"graines prises", [](json& j, const Fixtures&) { j["controle"]["score_nord"] = 4; },
     C::ControleFaux, "/controle/score_nord"},
    {"propriétaire",
     [](json& j, const Fixtures&) {
         json& f = j["controle"]["fosses"][1][0];
         f = f.get<int>() == 0 ? 1 : 0;
     },
     C::ControleFaux, "/controle/fosses"},
    {"trait",
     [](json& j, const Fixtures&) {
         j["controle"]["joueur"] = !j["controle"]["joueur"].get<bool>();
     },
     C::ControleFaux, "/controle/joueur"},
    {"manche", [](json& j, const Fixtures&) { j["controle"]["manche"] = 7; }, C::ControleFaux,
     "/controle/manche"},
    {"manches gagnées", [](json& j, const Fixtures&) { j["controle"]["manches_sud"] = 3; },
     C::ControleFaux, "/controle/manches_sud"},
    {"dernier coup perdu", [](json& j, const Fixtures&) { retirerLeDernier(j); }, C::ControleFaux,
     "/controle/plateau"},
    // The end of the match.
    {"partie terminée", [](json&, const Fixtures&) {}, C::Terminee, "", std::nullopt, true},
    {"coup après la fin", [](json& j, const Fixtures&) { ajouter(j, true, 1, true); },
     C::CoupApresLaFin, std::nullopt, std::nullopt, true},
};

TEST(SauvegardeLecture, TextesAbimes) {
    const Fixtures& f = fixtures();
    for (const Abime& a : kAbimes) {
        json j = a.surLaFinie ? f.finie : f.base;
        a.abimer(j, f);
        const Resultat<PartieRestauree> r = lireSauvegarde(j.dump());
        ASSERT_FALSE(r.ok()) << a.nom;
        EXPECT_EQ(r.erreur().code, a.code) << a.nom << " : " << texteFrancais(r.erreur());
        if (a.detail) {
            EXPECT_EQ(r.erreur().detail, *a.detail) << a.nom;
        }
        if (a.nombre) {
            EXPECT_EQ(r.erreur().nombre, *a.nombre) << a.nom;
        }
    }
}

// Where the move number depends on the fixture, it is the one that was damaged.
TEST(SauvegardeLecture, NumeroDuCoupFautif) {
    const Fixtures& f = fixtures();
    const struct {
        CodeErreur code;
        const char* liste; // the list of the value at fault
        std::size_t indice;
        std::function<void(json&)> abimer;
    } cas[] = {
        {C::CoupRefuse, "colonne", f.refusables[0].coup,
         [&](json& j) {
             changer(j, "colonne", f.refusables[0].coup,
                     static_cast<char>('0' + f.refusables[0].colonne));
         }},
        {C::CoupRefuse, "colonne", f.refusables[1].coup,
         [&](json& j) {
             changer(j, "colonne", f.refusables[1].coup,
                     static_cast<char>('0' + f.refusables[1].colonne));
         }},
        {C::MauvaisJoueur, "parOrdinateur", f.coupPersonne,
         [&](json& j) { changer(j, "parOrdinateur", f.coupPersonne, 'O'); }},
        {C::MauvaisJoueur, "parOrdinateur", f.coupOrdinateur,
         [&](json& j) { changer(j, "parOrdinateur", f.coupOrdinateur, 'P'); }},
        {C::CoupApresLaFin, "colonne", f.nbCoupsFinie, [](json& j) { ajouter(j, true, 1, true); }},
    };
    for (const auto& c : cas) {
        json j = c.code == C::CoupApresLaFin ? f.finie : f.base;
        c.abimer(j);
        const Resultat<PartieRestauree> r = lireSauvegarde(j.dump());
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.erreur().code, c.code);
        EXPECT_EQ(r.erreur().nombre, static_cast<std::int64_t>(c.indice + 1));
        EXPECT_EQ(r.erreur().detail, std::string("/coups/") + c.liste);
    }
}

// Texts that are not JSON, or that the limits refuse before they cost memory.
TEST(SauvegardeLecture, TextesIllisibles) {
    const std::string base = fixtures().base.dump();
    const std::string debut = R"({"format":"nolvara-partie","version":1,"x":)";
    const struct {
        const char* nom;
        std::string texte;
        CodeErreur code;
    } cas[] = {
        {"vide", "", C::PasDuJson},
        {"blanc", " \n\t", C::PasDuJson},
        {"du texte", "Nolvara", C::PasDuJson},
        {"deux objets", base + base, C::PasDuJson},
        {"UTF-8 invalide", debut + "\"\xff\"}", C::PasDuJson},
        {"nombre hors des doubles", debut + "1e400}", C::PasDuJson},
        {"trop gros", base + std::string(kTailleSauvegardeMax, ' '), C::TropGros},
        {"trop imbriqué", debut + std::string(20, '[') + std::string(20, ']') + "}",
         C::TropImbrique},
        {"trop de valeurs",
         debut + "[" +
             [] {
                 std::string zeros;
                 for (std::size_t i = 0; i < 1000; ++i) zeros += "0,";
                 return zeros;
             }() +
             "0]}",
         C::TropDeValeurs},
        {"trop de coups",
         [&] {
             json j = fixtures().base;
             j["coups"] = {{"camp", std::string(kCoupsMax + 1, 'S')},
                           {"colonne", std::string(kCoupsMax + 1, '1')},
                           {"parOrdinateur", std::string(kCoupsMax + 1, 'P')}};
             return j.dump();
         }(),
         C::TropDeCoups},
    };
    for (const auto& c : cas) {
        const Resultat<PartieRestauree> r = lireSauvegarde(c.texte);
        ASSERT_FALSE(r.ok()) << c.nom;
        EXPECT_EQ(r.erreur().code, c.code) << c.nom << " : " << texteFrancais(r.erreur());
    }
}

// A save of version 1, as the previous program wrote it, reads as a match played to the rules'
// end; written again, it is of the latest version.
TEST(SauvegardeLecture, Version1) {
    std::ifstream f(NOLVARA_CORPUS "/partie-ordinateur.json", std::ios::binary);
    const std::string v1{std::istreambuf_iterator<char>(f), {}};
    ASSERT_EQ(json::parse(v1).at("version"), 1);
    const Resultat<PartieRestauree> r = lireSauvegarde(v1);
    ASSERT_TRUE(r.ok()) << texteFrancais(r.erreur());
    EXPECT_EQ(r.valeur().reglages.manchesPourGagner, 0);
    EXPECT_EQ(r.valeur().coups.size(), 12u);
    const Resultat<std::string> v2 =
        ecrireSauvegarde(r.valeur().reglages, r.valeur().coups, r.valeur().partie);
    ASSERT_TRUE(v2.ok());
    EXPECT_EQ(json::parse(v2.valeur()).at("version"), kVersionSauvegarde);
    attendreEgal({r.valeur().reglages, r.valeur().coups, r.valeur().partie},
                 lireSauvegarde(v2.valeur()));

    // And today's save, said in version 1's words, reads as it was.
    const Fixtures& fx = fixtures();
    json j = fx.base;
    j["version"] = 1;
    j["reglages"].erase("manchesPourGagner");
    attendreEgal(fx.courte, lireSauvegarde(j.dump()));
}

// Cut short anywhere, a save is not JSON any more.
TEST(SauvegardeLecture, TronqueePartout) {
    const std::string t = fixtures().base.dump();
    for (std::size_t n = 0; n < t.size(); ++n) {
        const Resultat<PartieRestauree> r = lireSauvegarde(std::string_view(t).substr(0, n));
        ASSERT_FALSE(r.ok()) << n;
        EXPECT_EQ(r.erreur().code, C::PasDuJson) << n;
    }
}

// Each code has a French reason of its own, and the detail follows it.
TEST(SauvegardeLecture, RaisonsEnFrancais) {
    std::set<std::string> raisons;
    for (int c = 0; c <= static_cast<int>(C::Interne); ++c) {
        const std::string r = raisonFrancaise(static_cast<C>(c));
        EXPECT_FALSE(r.empty());
        EXPECT_TRUE(raisons.insert(r).second) << r;
    }
    const struct {
        Erreur e;
        const char* texte;
    } cas[] = {
        {{C::ChampInvalide, "/reglages/profondeur", 0},
         "une valeur est de mauvais type ou hors limites (/reglages/profondeur)"},
        {{C::CoupRefuse, "/coups/colonne", 5},
         "les règles refusent un coup enregistré (coup n° 5)"},
        {{C::VersionInconnue, "", 2},
         "le fichier vient d'une version de Nolvara que celle-ci ne sait pas lire (version 2)"},
        {{C::PasDuJson, "", 17}, "le fichier n'est pas du JSON valide (erreur vers l'octet 17)"},
        {{C::Terminee, "", 0}, "la partie est terminée"},
        {{C::ChampInvalide, "/coups/colonne", 3},
         "une valeur est de mauvais type ou hors limites (/coups/colonne, coup n° 3)"},
    };
    for (const auto& c : cas) EXPECT_EQ(texteFrancais(c.e), c.texte);
}

} // namespace
} // namespace nolvara
