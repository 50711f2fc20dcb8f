// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The analysis of whole matches: every move against the search on its own position, the losses
// and marks, the summary, the threads, the stop, and the records that do not play again.
#include "analyse/analyse.h"
#include "essais/positions.h"
#include "tests/commun/matchs.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace nolvara {
namespace {

using test::matchEntreOrdinateurs;
using test::MatchJoue;
using test::ReglagesMatch;

// The same moves, values and marks, field by field.
void attendreEgales(const Analyse& a, const Analyse& b) {
    // The field-by-field comparison names the field that differs. ASSERT_EQ on the sizes stops
    // before the loop could index past the shorter list.
    EXPECT_EQ(a.profondeur, b.profondeur);
    ASSERT_EQ(a.coups.size(), b.coups.size());
    for (std::size_t i = 0; i < a.coups.size(); ++i) {
        const CoupAnalyse &x = a.coups[i], &y = b.coups[i];
        SCOPED_TRACE("coup " + std::to_string(i + 1));
        EXPECT_EQ(x.manche, y.manche);
        EXPECT_EQ(x.numero, y.numero);
        EXPECT_EQ(x.camp, y.camp);
        EXPECT_EQ(x.colonne, y.colonne);
        // Only the first nb_coups entries are compared; anything past them is ignored.
        ASSERT_EQ(x.candidats.coups.nb_coups, y.candidats.coups.nb_coups);
        for (int k = 0; k < x.candidats.coups.nb_coups; ++k) {
            EXPECT_EQ(x.candidats.coups.coups[k], y.candidats.coups.coups[k]);
            EXPECT_EQ(x.candidats.valeurs[k], y.candidats.valeurs[k]);
        }
        EXPECT_EQ(x.valeur, y.valeur);
        EXPECT_EQ(x.meilleure, y.meilleure);
        EXPECT_EQ(x.perte, y.perte);
        EXPECT_EQ(x.marque, y.marque);
    }
    // true is Sud and false is Nord, as in comparerAvecLaRecherche.
    for (const bool camp : {true, false}) {
        const ResumeCamp &x = a.resume(camp), &y = b.resume(camp);
        EXPECT_EQ(x.coups, y.coups);
        EXPECT_EQ(x.imprecisions, y.imprecisions);
        EXPECT_EQ(x.erreurs, y.erreurs);
        EXPECT_EQ(x.gaffes, y.gaffes);
        EXPECT_EQ(x.perteTotale, y.perteTotale);
        EXPECT_EQ(x.perteMoyenne, y.perteMoyenne);
    }
}

Analyse analyseFaite(const Partie& reglages, const std::vector<CoupEnregistre>& coups,
                     OptionsAnalyse options) {
    // On failure the numeric echec is printed, but the analysis is still returned, so the caller's
    // checks then fail on its empty content.
    ResultatAnalyse r = analyser(reglages, coups, options);
    EXPECT_TRUE(r.faite()) << static_cast<int>(r.echec);
    return std::move(r.analyse);
}

// --- the loss and the marks ---------------------------------------------------------------

struct CasPerte {
    std::int32_t meilleure, valeur, perte;
    Marque marque;
};

TEST(Perte, LesSeuilsEtLesManchesVuesGagneesOuPerdues) {
    using enum Marque;
    // The thresholds are 4, 8 and 16, and values are clamped to ±48. {5, 1}: 5 - 1 = 4, an
    // imprecision. {kGain, 44}: 48 - 44 = 4. {kGain, kPerte}: 48 - (-48) = 96. {-45, kPerte}: -45
    // + 48 = 3, no mark.
    const CasPerte cas[] = {
        {5, 5, 0, Aucune},
        {5, 2, 3, Aucune},
        {5, 1, 4, Imprecision},
        {0, -7, 7, Imprecision},
        {3, -5, 8, Erreur},
        {-2, -17, 15, Erreur},
        {10, -6, 16, Gaffe},
        {30, -30, 60, Gaffe},
        // A round seen won counts as 48 seeds ahead, one seen lost as 48 behind.
        {kGain, kGain, 0, Aucune},
        {kGain, 47, 1, Aucune},
        {kGain, 44, 4, Imprecision},
        {kGain, 40, 8, Erreur},
        {kGain, 32, 16, Gaffe},
        {kGain, kNul, 48, Gaffe},
        {kGain, kPerte, 96, Gaffe},
        {-45, kPerte, 3, Aucune},
        {-44, kPerte, 4, Imprecision},
        {-40, kPerte, 8, Erreur},
        {-32, kPerte, 16, Gaffe},
        {kPerte, kPerte, 0, Aucune},
    };
    for (const CasPerte& c : cas) {
        SCOPED_TRACE(std::to_string(c.meilleure) + " / " + std::to_string(c.valeur));
        EXPECT_EQ(perteDe(c.meilleure, c.valeur), c.perte);
        EXPECT_EQ(marqueDe(c.perte), c.marque);
    }
    // A move without a mark has an empty symbol, not a null one.
    EXPECT_STREQ(symbole(Marque::Imprecision), "?!");
    EXPECT_STREQ(symbole(Marque::Erreur), "?");
    EXPECT_STREQ(symbole(Marque::Gaffe), "??");
    EXPECT_STREQ(symbole(Marque::Aucune), "");
}

// A move analysed in a position where one column wins the round at once: playing another loses
// the 48 seeds the won round counts for, less what that move is worth.
TEST(Perte, UnCoupQuiManqueUneMancheGagneeEstUneGaffe) {
    // Sud's column 5 leaves 8 seeds on the board and wins 32 to 16.
    CoupRejoue c;
    c.jeu = test::position({1, 1, 1, 1, 0, 0}, {0, 0, 0, 2, 3, 3}, 16, 20);
    c.fosses = fossesInitiales();
    c.camp = true;
    c.numero = 1;
    for (std::uint8_t colonne : {4, 5, 6}) {
        c.colonne = colonne;
        // Each column is valued at depth 3 and compared with the candidates' values computed
        // directly on the same position.
        const CoupAnalyse a = analyserCoup(c, 3);
        const ValeursCandidats v = valeursCandidats(c.fosses, true, c.jeu, 3);
        ASSERT_EQ(a.candidats.coups.nb_coups, v.coups.nb_coups);
        EXPECT_EQ(a.meilleure, kGain);
        std::int32_t joue = 0;
        for (int i = 0; i < v.coups.nb_coups; ++i)
            if (v.coups.coups[i] == colonne) joue = v.valeurs[i];
        EXPECT_EQ(a.valeur, joue);
        // The best move wins the round, so the loss is the 48 seeds a won round counts for less
        // what the played move is worth. Column 5 is that winning move and loses nothing.
        EXPECT_EQ(a.perte, kEcartManche - enGraines(joue));
        EXPECT_EQ(a.marque, marqueDe(a.perte));
        if (colonne == 5) EXPECT_EQ(a.perte, 0);
        // Whatever column is played, the value shown for Sud is the won round's 48 seeds, since it
        // follows the best move.
        EXPECT_EQ(valeurPourSud(a), kEcartManche);
    }
}

// --- whole matches against the search ----------------------------------------------------

// The analysis of a match, move by move, is the search on the position that move was played
// from, as the session reached it, from the side that played it.
void comparerAvecLaRecherche(const MatchJoue& m, int profondeur, unsigned fils) {
    OptionsAnalyse options;
    options.profondeur = profondeur;
    options.fils = fils;
    const Analyse a = analyseFaite(m.reglages, m.coups, options);
    ASSERT_EQ(a.coups.size(), m.coups.size());
    // The match is rebuilt from its record; partieApres(i) is the position move i + 1 was played
    // from.
    const std::optional<Session> s = Session::reprendre(m.reglages, m.coups);
    ASSERT_TRUE(s);
    ResumeCamp sud, nord;
    for (std::size_t i = 0; i < m.coups.size(); ++i) {
        SCOPED_TRACE("coup " + std::to_string(i + 1));
        const Partie& p = s->partieApres(i);
        const CoupAnalyse& c = a.coups[i];
        EXPECT_EQ(c.numero, i + 1);
        EXPECT_EQ(c.manche, p.manche);
        EXPECT_EQ(c.camp, p.joueur);
        EXPECT_EQ(c.colonne, m.coups[i].colonne);
        const ValeursCandidats v =
            valeursCandidats(p.TableauFosses, p.joueur, p.TableauJeu, profondeur);
        ASSERT_EQ(c.candidats.coups.nb_coups, v.coups.nb_coups);
        // Both start at kDepartMax so std::max takes the first candidate. valeur keeps kDepartMax
        // only if the played column is not among the candidates.
        std::int32_t meilleure = kDepartMax, valeur = kDepartMax;
        for (int k = 0; k < v.coups.nb_coups; ++k) {
            EXPECT_EQ(c.candidats.coups.coups[k], v.coups.coups[k]);
            EXPECT_EQ(c.candidats.valeurs[k], v.valeurs[k]);
            meilleure = std::max(meilleure, v.valeurs[k]);
            if (v.coups.coups[k] == c.colonne) valeur = v.valeurs[k];
        }
        EXPECT_EQ(c.meilleure, meilleure);
        EXPECT_EQ(c.valeur, valeur);
        // Clamping both values makes a round seen won count as 48 seeds ahead: meilleure kGain and
        // valeur 40 give a loss of 8.
        const std::int32_t perte = std::clamp(meilleure, -48, 48) - std::clamp(valeur, -48, 48);
        EXPECT_EQ(c.perte, perte);
        EXPECT_EQ(c.marque, perte >= 16  ? Marque::Gaffe
                            : perte >= 8 ? Marque::Erreur
                            : perte >= 4 ? Marque::Imprecision
                                         : Marque::Aucune);
        // With a single legal move, the best move is the one played, so nothing is lost.
        if (v.coups.nb_coups == 1) EXPECT_EQ(c.perte, 0);
        // An independent summary is built from the expected values and compared with the
        // analysis's own after the loop.
        ResumeCamp& r = c.camp ? sud : nord;
        ++r.coups;
        r.perteTotale += perte;
        r.imprecisions += c.marque == Marque::Imprecision;
        r.erreurs += c.marque == Marque::Erreur;
        r.gaffes += c.marque == Marque::Gaffe;
    }
    for (const bool camp : {true, false}) {
        const ResumeCamp &x = a.resume(camp), &y = camp ? sud : nord;
        EXPECT_EQ(x.coups, y.coups);
        EXPECT_EQ(x.imprecisions, y.imprecisions);
        EXPECT_EQ(x.erreurs, y.erreurs);
        EXPECT_EQ(x.gaffes, y.gaffes);
        EXPECT_EQ(x.perteTotale, y.perteTotale);
        // With no moves the mean must be 0 rather than a division by zero.
        EXPECT_DOUBLE_EQ(x.perteMoyenne,
                         y.coups ? static_cast<double>(y.perteTotale) / static_cast<double>(y.coups)
                                 : 0.0);
    }
    // Each point is the move's best value clamped to ±48, seen from Sud: a Nord move's value is
    // negated.
    const std::vector<std::int32_t> points = courbe(a);
    ASSERT_EQ(points.size(), a.coups.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        EXPECT_EQ(points[i], a.coups[i].camp ? std::clamp(a.coups[i].meilleure, -48, 48)
                                             : -std::clamp(a.coups[i].meilleure, -48, 48));
}

struct CasMatch {
    ReglagesMatch match;
    int profondeur;
    unsigned fils;
};

class MatchsEntiers : public testing::TestWithParam<CasMatch> {};

TEST_P(MatchsEntiers, ChaqueCoupVautLaRechercheSurSaPosition) {
    const CasMatch& c = GetParam();
    const MatchJoue m = matchEntreOrdinateurs(c.match);
    // More than 20 moves, so the comparison runs on a real match and not an opening.
    ASSERT_GT(m.coups.size(), 20u);
    comparerAvecLaRecherche(m, c.profondeur, c.fils);
}

ReglagesMatch reglagesMatch(int profSud, int profNord, int diffSud, int diffNord,
                            std::uint32_t graine, bool sudCommence = true,
                            std::int32_t manches = 0) {
    ReglagesMatch r;
    r.profSud = profSud;
    r.profNord = profNord;
    r.diffSud = diffSud;
    r.diffNord = diffNord;
    r.graine = graine;
    r.sudCommence = sudCommence;
    r.manchesPourGagner = manches;
    // Caps every generated match at 600 moves.
    r.coupsMax = 600;
    return r;
}

// The five cases vary both sides' depth and difficulty, the seed, who opens and the rounds to win.
// The analysis depth and thread count, 0 included, differ in each case.
INSTANTIATE_TEST_SUITE_P(Analyse, MatchsEntiers,
                         testing::Values(CasMatch{reglagesMatch(2, 1, 100, 60, 1), 1, 1},
                                         CasMatch{reglagesMatch(1, 3, 50, 100, 2), 3, 2},
                                         CasMatch{reglagesMatch(3, 3, 30, 30, 3, false), 2, 3},
                                         CasMatch{reglagesMatch(2, 2, 0, 100, 4, true, 3), 4, 0},
                                         CasMatch{reglagesMatch(1, 1, 70, 20, 5, false, 5), 5, 2}));

// The computer at full difficulty always plays one of its best moves: analysed at its own depth,
// its side loses nothing, whatever the other side does.
TEST(MatchsEntiers, LOrdinateurSansHasardNePerdRienASaProfondeur) {
    for (const int prof : {1, 3, 5}) {
        // Sud plays at difficulty 100 and Nord at 40. The seed changes with the depth, so each
        // depth plays another match.
        const MatchJoue m = matchEntreOrdinateurs(reglagesMatch(prof, 2, 100, 40, 40 + prof));
        OptionsAnalyse options;
        options.profondeur = prof;
        const Analyse a = analyseFaite(m.reglages, m.coups, options);
        EXPECT_GT(a.sud.coups, 10u);
        EXPECT_EQ(a.sud.perteTotale, 0) << "profondeur " << prof;
        EXPECT_EQ(a.sud.imprecisions + a.sud.erreurs + a.sud.gaffes, 0u);
        // Nord, playing at 40, is expected to lose something; this shows the zero for Sud is not
        // an analysis that marks nothing.
        EXPECT_GT(a.nord.perteTotale, 0) << "profondeur " << prof;
    }
}

// --- threads and stop --------------------------------------------------------------------

TEST(Fils, LeNombreDeFilsNeChangeRien) {
    const MatchJoue m = matchEntreOrdinateurs(reglagesMatch(2, 3, 60, 80, 11));
    OptionsAnalyse options;
    options.profondeur = 6;
    options.fils = 1;
    const Analyse un = analyseFaite(m.reglages, m.coups, options);
    // The result of one thread is the reference; 2, 3 and 0 threads must match it exactly. The
    // counter must reach the number of moves, once for each.
    for (unsigned fils : {2u, 3u, 0u}) {
        SCOPED_TRACE(std::to_string(fils) + " fils");
        options.fils = fils;
        std::atomic<std::size_t> faits{0};
        options.faits = &faits;
        attendreEgales(analyseFaite(m.reglages, m.coups, options), un);
        EXPECT_EQ(faits.load(), m.coups.size());
    }
}

TEST(Fils, PlusDeFilsQueDeCoupsEtAucunCoup) {
    const MatchJoue m = matchEntreOrdinateurs(reglagesMatch(1, 1, 100, 100, 12));
    const std::vector<CoupEnregistre> trois(m.coups.begin(), m.coups.begin() + 3);
    OptionsAnalyse options;
    options.profondeur = 4;
    options.fils = 1;
    const Analyse un = analyseFaite(m.reglages, trois, options);
    // Sixteen threads for three moves still give the one-thread result, and an empty record gives
    // an empty analysis with a mean of 0.
    options.fils = 16;
    attendreEgales(analyseFaite(m.reglages, trois, options), un);
    const Analyse vide = analyseFaite(m.reglages, {}, options);
    EXPECT_TRUE(vide.coups.empty());
    EXPECT_EQ(vide.sud.coups, 0u);
    EXPECT_EQ(vide.nord.perteMoyenne, 0.0);
}

// A long match at the deepest analysis, stopped from another thread once a few moves are done:
// it gives nothing, and comes back long before the work left would have taken.
TEST(Arret, UnArretEnCoursDeRouteRendLaMainAussitot) {
    const MatchJoue m = test::matchLong(600, 21);
    Arret arret{false};
    std::atomic<std::size_t> faits{0};
    OptionsAnalyse options;
    options.profondeur = kProfondeurAnalyseMax;
    options.fils = 2;
    options.arret = &arret;
    options.faits = &faits;
    using Horloge = std::chrono::steady_clock;
    Horloge::time_point arrete;
    // This thread waits until 8 moves are done, then notes the time and raises the flag. arrete is
    // read only after join, which orders the write before the read.
    std::jthread arreteur([&] {
        while (faits.load() < 8) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        arrete = Horloge::now();
        arret = true;
    });
    const ResultatAnalyse res = analyser(m.reglages, m.coups, options);
    const auto rendu = Horloge::now();
    arreteur.join();
    EXPECT_EQ(res.echec, ResultatAnalyse::Echec::Arret);
    EXPECT_TRUE(res.analyse.coups.empty());
    // At most the moves under way when the flag was set finish after it.
    EXPECT_LT(faits.load(), m.coups.size() / 4);
    const double ms = std::chrono::duration<double, std::milli>(rendu - arrete).count();
    RecordProperty("retour_apres_arret_ms", std::to_string(ms));
    // The time from raising the flag to analyser's return is recorded as a test property and must
    // stay under one second.
    EXPECT_LT(ms, 1000.0) << "a stopped analysis must not run on";
}

TEST(Arret, UnArretDejaLeveNeCommenceRien) {
    const MatchJoue m = matchEntreOrdinateurs(reglagesMatch(2, 2, 50, 50, 22));
    // Raised before the call, the flag lets no move be valued: the counter stays at 0.
    Arret arret{true};
    std::atomic<std::size_t> faits{0};
    OptionsAnalyse options;
    options.arret = &arret;
    options.faits = &faits;
    const ResultatAnalyse r = analyser(m.reglages, m.coups, options);
    EXPECT_EQ(r.echec, ResultatAnalyse::Echec::Arret);
    EXPECT_EQ(faits.load(), 0u);
}

// --- records that do not play again -------------------------------------------------------

struct CasRefus {
    const char* nom;
    std::vector<CoupEnregistre> coups;
    RefusRejoue refus;
};

// Lets googletest name each parameterised case by nom.
void PrintTo(const CasRefus& c, std::ostream* os) {
    *os << c.nom;
}

// A whole match between two computers at depth 1, to its end.
const MatchJoue& matchFini() {
    // Built once on first use: seeds are tried from 1 until a match ends after reaching its second
    // round. The loop has no other exit.
    static const MatchJoue m = [] {
        for (std::uint32_t graine = 1;; ++graine) {
            MatchJoue j = matchEntreOrdinateurs(reglagesMatch(1, 1, 100, 100, graine));
            if (finie(j.partie) && j.partie.manche >= 2) return j;
        }
    }();
    return m;
}

std::vector<CasRefus> casDeRefus() {
    using R = RefusRejoue::Raison;
    const MatchJoue& m = matchFini();
    const std::vector<CoupEnregistre>& tout = m.coups;
    const Rejeu entier = rejouerPartie(m.reglages, tout);
    // The first i moves, then c.
    auto modifie = [&](std::size_t i, CoupEnregistre c) {
        std::vector<CoupEnregistre> v(tout.begin(), tout.begin() + static_cast<long>(i) + 1);
        v[i] = c;
        return v;
    };
    // Sud's column 1 at the opening leaves Nord's column 4 empty, and Nord to move.
    std::vector<CoupEnregistre> vide = {{true, 1, false}, {false, 4, false}};
    std::vector<CoupEnregistre> apres = tout;
    // One more move, by the side that is not to move in the finished match, is added after its
    // end.
    apres.push_back({!m.partie.joueur, 1, false});
    // The first move of the second round.
    std::size_t deuxieme = 0;
    while (entier.coups[deuxieme].manche == 1) ++deuxieme;
    return {
        {"colonne 0", {{true, 0, false}}, {R::CoupRefuse, 1, 1, Refus::PasUnTrou}},
        {"colonne 7",
         modifie(4, {tout[4].camp, 7, false}),
         {R::CoupRefuse, 5, entier.coups[4].manche, Refus::PasUnTrou}},
        {"trou vide", vide, {R::CoupRefuse, 2, 1, Refus::TrouVide}},
        {"Nord ouvre", {{false, 2, false}}, {R::MauvaisCamp, 1, 1, Refus::Aucun}},
        {"mauvais camp",
         modifie(9, {!tout[9].camp, tout[9].colonne, false}),
         {R::MauvaisCamp, 10, entier.coups[9].manche, Refus::Aucun}},
        {"mauvais camp à la manche 2",
         modifie(deuxieme, {!tout[deuxieme].camp, tout[deuxieme].colonne, false}),
         {R::MauvaisCamp, deuxieme + 1, 2, Refus::Aucun}},
        {"après la fin",
         apres,
         {R::CoupApresLaFin, tout.size() + 1, m.partie.manche, Refus::Aucun}},
        {"un million de coups",
         std::vector<CoupEnregistre>(1'000'000, {true, 1, false}),
         {R::TropDeCoups, 0, 0, Refus::Aucun}},
    };
}

class Refuse : public testing::TestWithParam<CasRefus> {};

TEST_P(Refuse, LeCoupFautifEtRienDAutre) {
    const CasRefus& c = GetParam();
    const Rejeu rejeu = rejouerPartie(matchFini().reglages, c.coups);
    ASSERT_TRUE(rejeu.refus);
    EXPECT_EQ(*rejeu.refus, c.refus);
    // The moves before the one at fault, and nothing after.
    EXPECT_EQ(rejeu.coups.size(), c.refus.numero == 0 ? 0 : c.refus.numero - 1);
    // The analysis reports the replay's refusal unchanged, with no moves and empty summaries.
    const ResultatAnalyse r = analyser(matchFini().reglages, c.coups, OptionsAnalyse{});
    EXPECT_EQ(r.echec, ResultatAnalyse::Echec::Rejeu);
    ASSERT_TRUE(r.refus);
    EXPECT_EQ(*r.refus, c.refus);
    EXPECT_TRUE(r.analyse.coups.empty());
    EXPECT_EQ(r.analyse.sud.coups + r.analyse.nord.coups, 0u);
}

INSTANTIATE_TEST_SUITE_P(Analyse, Refuse, testing::ValuesIn(casDeRefus()));

// A position handed over by hand with a move its side cannot play is refused the same way.
TEST(Refuse, UnCoupRejoueQueSaPositionRefuse) {
    Rejeu rejeu = rejouerPartie(matchFini().reglages, matchFini().coups);
    ASSERT_FALSE(rejeu.refus);
    // Move 7, index 6, is given a column no side can play. It is refused by the same rule as a
    // recorded move, with the 1-based number 7.
    rejeu.coups[6].colonne = 9;
    const ResultatAnalyse r = analyser(rejeu.coups, OptionsAnalyse{});
    EXPECT_EQ(r.echec, ResultatAnalyse::Echec::Rejeu);
    ASSERT_TRUE(r.refus);
    EXPECT_EQ(r.refus->numero, 7u);
    EXPECT_EQ(r.refus->regle, Refus::PasUnTrou);
}

TEST(Refuse, UneProfondeurHorsBornes) {
    // Each of these depths stops the analysis with echec Profondeur before any move is valued.
    for (int prof : {-1, 0, 11, 20}) {
        OptionsAnalyse options;
        options.profondeur = prof;
        const ResultatAnalyse r = analyser(matchFini().reglages, matchFini().coups, options);
        EXPECT_EQ(r.echec, ResultatAnalyse::Echec::Profondeur) << prof;
        EXPECT_TRUE(r.analyse.coups.empty());
    }
}

// The replay reaches every position the session reaches, with each move's round and outcome.
TEST(Rejeu, ChaquePositionEstCelleDeLaSession) {
    for (std::uint32_t graine = 31; graine < 36; ++graine) {
        // Seeds 31 to 35; graine % 2 alternates which side opens.
        const MatchJoue m = matchEntreOrdinateurs(reglagesMatch(2, 1, 60, 90, graine, graine % 2));
        const Rejeu r = rejouerPartie(m.reglages, m.coups);
        ASSERT_FALSE(r.refus);
        EXPECT_EQ(r.fin.TableauJeu, m.partie.TableauJeu);
        EXPECT_EQ(r.fin.TableauFosses, m.partie.TableauFosses);
        EXPECT_EQ(r.fin.manche, m.partie.manche);
        EXPECT_EQ(r.fin.score_sud, m.partie.score_sud);
        EXPECT_EQ(r.fin.score_nord, m.partie.score_nord);
        EXPECT_EQ(r.fin.issue, m.partie.issue);
        const std::optional<Session> s = Session::reprendre(m.reglages, m.coups);
        ASSERT_TRUE(s);
        ASSERT_EQ(r.coups.size(), m.coups.size());
        for (std::size_t i = 0; i < r.coups.size(); ++i) {
            const Partie& avant = s->partieApres(i);
            const CoupRejoue& c = r.coups[i];
            EXPECT_EQ(c.jeu, avant.TableauJeu);
            EXPECT_EQ(c.fosses, avant.TableauFosses);
            EXPECT_EQ(c.camp, avant.joueur);
            EXPECT_EQ(c.manche, avant.manche);
            // Each move is played again from its replayed position to check both its outcome and
            // the board after it.
            const ResultatCoup j = jouer(c.fosses, c.camp, c.jeu, c.colonne, ligneDe(c.camp), true);
            EXPECT_EQ(c.gagne, j.gagne);
            EXPECT_EQ(c.apres, j.tableau);
        }
    }
}

// A move valued from the candidates' values as a record keeps them is the move the search
// values, and the summary made again from the moves is the analysis's own: a review that kept its
// values shows what it found.
TEST(ValeursGardees, LesValeursDesCandidatsRefontLAnalyse) {
    ReglagesMatch r;
    r.profSud = 3;
    r.profNord = 1;
    r.diffNord = 50;
    r.graine = 11;
    r.manchesPourGagner = 5;
    const MatchJoue m = matchEntreOrdinateurs(r);
    const Rejeu rejeu = rejouerPartie(m.reglages, m.coups);
    ASSERT_FALSE(rejeu.refus);
    const Analyse a = analyseFaite(m.reglages, m.coups, {4, 1});
    Analyse refaite;
    refaite.profondeur = a.profondeur;
    for (std::size_t i = 0; i < rejeu.coups.size(); ++i) {
        ValeursCandidats v;
        // Candidates are rebuilt from the position, and their values are copied from the analysis
        // in the same order, as a saved record would hold them.
        v.coups = coupsPossibles(rejeu.coups[i].jeu, rejeu.coups[i].fosses, rejeu.coups[i].camp);
        ASSERT_EQ(v.coups.nb_coups, a.coups[i].candidats.coups.nb_coups);
        std::copy_n(a.coups[i].candidats.valeurs, v.coups.nb_coups, v.valeurs);
        refaite.coups.push_back(analyserCoup(rejeu.coups[i], v));
    }
    // The summary is rebuilt from the moves alone and must equal the one analyser made.
    resumer(refaite);
    attendreEgales(refaite, a);
    // At least one mark is required, so the equality above covers marks and not only clean moves.
    EXPECT_GT(a.sud.imprecisions + a.sud.erreurs + a.sud.gaffes + a.nord.imprecisions +
                  a.nord.erreurs + a.nord.gaffes,
              0u);
    // Made again, the summary starts afresh.
    resumer(refaite);
    attendreEgales(refaite, a);
}

} // namespace
} // namespace nolvara
