// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Two dialogues joined in memory on a simulated clock: whole matches, hostile peers, undo,
// concession, and a cut followed by a rejoin.
#include "tests/reseau/liaison.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace nolvara::reseau {
namespace {

using test::Cote;
using test::Liaison;
using test::reglagesReseau;
using A = Session::Attente;

std::string sans(const std::string& l) {
    return l.substr(0, l.size() - 1);
}

// The other side's next move in column c, as its line, with the digest that goes with it.
std::string coupDe(const Session& s, std::uint8_t c) {
    const Partie apres = jouerTour(s.partie(), test::trouDe(s.partie(), c), false, false).partie;
    return sans(ligne(message::Coup{s.coups().size() + 1, c, empreinte(apres)}));
}

// Plays at random until pret(host's session) holds, answering no undo; fails past 500 moves.
void jouerJusqua(Liaison& l, std::mt19937& rng, const std::function<bool(const Session&)>& pret) {
    for (int i = 0; i < 500; ++i) {
        if (pret(*l.hote.session)) return;
        ASSERT_TRUE(l.jouer(rng));
        l.pomper();
    }
    FAIL() << "the wanted position never came";
}

// Both sides agree, and agree with the turn engine.
void memesParties(const Liaison& l) {
    const Session& h = *l.hote.session;
    const Session& i = *l.invite.session;
    ASSERT_EQ(std::vector(h.coups().begin(), h.coups().end()),
              std::vector(i.coups().begin(), i.coups().end()));
    EXPECT_EQ(h.partie(), i.partie());
    Partie attendue = test::rejouer(h.reglages(), h.coups());
    attendue.issue = h.partie().issue; // a concession is not a move
    EXPECT_EQ(h.partie(), attendue);
}

// Plays at random to the end: now and then an undo asked and answered, or time passing.
void jouerJusquAuBout(Liaison& l, std::mt19937& rng, bool annulations = true) {
    for (int pas = 0; pas < 20'000; ++pas) {
        ASSERT_FALSE(l.hote.fin()) << code(l.hote.fin()->raison);
        ASSERT_FALSE(l.invite.fin()) << code(l.invite.fin()->raison);
        if (l.hote.session->attente() == A::Fin) return;
        for (Cote* c : {&l.hote, &l.invite})
            if (c->dialogue.demandeRecue()) ASSERT_TRUE(l.repondre(*c, rng() % 2 == 0));
        l.pomper();
        if (rng() % 16 == 0) {
            l.attendre(static_cast<Instant>(rng() % 12'000));
        } else if (annulations && rng() % 12 == 0) {
            l.demander(l.camp(rng() % 2 == 0));
            l.pomper();
        } else if (l.hote.peutJouer() || l.invite.peutJouer()) {
            ASSERT_TRUE(l.jouer(rng));
            l.pomper();
        }
    }
    FAIL() << "no end after 20000 steps";
}

TEST(Dialogue, PartiesAuHasardJusquAuBout) {
    int fins = 0;
    for (unsigned graine = 1; graine <= 40; ++graine) {
        std::mt19937 rng(graine);
        const int manches[] = {0, 3, 5, 10};
        const Partie reglages = reglagesReseau(graine % 2 == 0, manches[graine % 4]);
        Liaison l(reglages);
        l.connecter();
        ASSERT_TRUE(l.invite.session) << "the friend got the opening";
        EXPECT_EQ(l.invite.session->partie(), l.hote.session->partie());
        jouerJusquAuBout(l, rng);
        SCOPED_TRACE(graine);
        memesParties(l);
        EXPECT_EQ(l.invite.session->attente(), A::Fin);
        ++fins;
        // Every line sent is one the reader takes, within the limit.
        for (const Cote* c : {&l.hote, &l.invite})
            for (const std::string& x : c->envoyees) {
                EXPECT_LT(x.size(), kLigneMax);
                EXPECT_TRUE(std::holds_alternative<Message>(lireLigne(x))) << x;
            }
    }
    EXPECT_EQ(fins, 40);
}

// The host's own settings beyond the three sent (depth, difficulty, ...) stay the host's: the
// match is the same all the same.
TEST(Dialogue, LesReglagesDeLHoteNeComptentPasPourLAdversaire) {
    Partie r = reglagesReseau(false, 3);
    r.profondeur = 7;
    r.difficulte = 40;
    Liaison l(r);
    l.connecter();
    ASSERT_TRUE(l.invite.session);
    EXPECT_FALSE(l.invite.session->reglages().joueurQuiCommence);
    EXPECT_EQ(l.invite.session->reglages().manchesPourGagner, 3);
    EXPECT_EQ(l.invite.session->attente(), A::Personne) << "Nord opens";
    std::mt19937 rng(5);
    jouerJusquAuBout(l, rng);
    const Session& h = *l.hote.session;
    const Session& i = *l.invite.session;
    EXPECT_TRUE(std::ranges::equal(h.coups(), i.coups()));
    EXPECT_EQ(empreinte(h.partie()), empreinte(i.partie()));
    EXPECT_EQ(h.partie().issue, i.partie().issue);
}

struct Hostile {
    const char* nom;
    // Where the victim's match must be first.
    std::function<bool(const Session&)> pret;
    // The lines the peer sends, from the victim's session.
    std::function<std::vector<std::string>(const Session&)> lignes;
    Raison raison;
};

bool attendLAutre(const Session& s) {
    return s.attente() == A::Distant;
}

// The side the peer plays, as the victim's session has it.
bool campDeLAutre(const Session& s) {
    return s.joueur(true) == SorteJoueur::Distant;
}

// Where the peer's last move starts, when it is past the opening and the match goes on.
bool annulable(const Session& s) {
    return s.attente() != A::Fin && s.avantDernierCoupDe(campDeLAutre(s)).value_or(0) > 0;
}

// A column the rules refuse to the side to move, 0 when there is none.
std::uint8_t colonneRefusee(const Partie& p) {
    for (int c = 1; c <= kColonnes; ++c)
        if (!coupLegal(p.TableauJeu, p.TableauFosses, p.joueur, c))
            return static_cast<std::uint8_t>(c);
    return 0;
}

std::uint8_t colonneJouable(const Partie& p) {
    return coupsPossibles(p.TableauJeu, p.TableauFosses, p.joueur).coups[0];
}

std::vector<Hostile> hostiles() {
    const auto toujours = [](const Session&) { return true; };
    const auto ligneFixe = [](std::string x) {
        return [x](const Session&) { return std::vector<std::string>{x}; };
    };
    return {
        {"garbage", toujours, ligneFixe("\x01\x02 garbage"), Raison::PasDuJson},
        {"not UTF-8", toujours, ligneFixe("{\"type\":\"ping\",\"x\":\"\xc3\x28\"}"),
         Raison::PasDuJson},
        {"unknown message", toujours, ligneFixe(R"({"type":"lire","fichier":"/etc/passwd"})"),
         Raison::MessageInconnu},
        {"a field too many", attendLAutre,
         [](const Session& s) {
             std::string c = coupDe(s, colonneJouable(s.partie()));
             c.insert(c.size() - 1, R"(,"camp":"sud")");
             return std::vector{c};
         },
         Raison::MessageInvalide},
        {"illegal move",
         [](const Session& s) { return attendLAutre(s) && colonneRefusee(s.partie()) != 0; },
         [](const Session& s) { return std::vector{coupDe(s, colonneRefusee(s.partie()))}; },
         Raison::CoupRefuse},
        {"move out of turn", [](const Session& s) { return s.attente() == A::Personne; },
         [](const Session& s) {
             Partie p = s.partie();
             p.joueur = !p.joueur;
             return std::vector{
                 sans(ligne(message::Coup{s.coups().size() + 1, colonneJouable(p), empreinte(p)}))};
         },
         Raison::HorsTour},
        {"wrong number", attendLAutre,
         [](const Session& s) {
             const std::uint8_t c = colonneJouable(s.partie());
             const Partie apres =
                 jouerTour(s.partie(), test::trouDe(s.partie(), c), false, false).partie;
             return std::vector{
                 sans(ligne(message::Coup{s.coups().size() + 2, c, empreinte(apres)}))};
         },
         Raison::HorsTour},
        {"a move played again",
         [](const Session& s) { return attendLAutre(s) && s.coups().size() > 2; },
         [](const Session& s) {
             const std::size_t n = s.coups().size();
             return std::vector{sans(
                 ligne(message::Coup{n, s.coups()[n - 1].colonne, empreinte(s.partieApres(n))}))};
         },
         Raison::HorsTour},
        {"wrong digest", attendLAutre,
         [](const Session& s) {
             const std::uint8_t c = colonneJouable(s.partie());
             const Partie apres =
                 jouerTour(s.partie(), test::trouDe(s.partie(), c), false, false).partie;
             return std::vector{
                 sans(ligne(message::Coup{s.coups().size() + 1, c, empreinte(apres) ^ 1}))};
         },
         Raison::EmpreinteDifferente},
        {"digest of the match before the move", attendLAutre,
         [](const Session& s) {
             return std::vector{sans(ligne(message::Coup{
                 s.coups().size() + 1, colonneJouable(s.partie()), empreinte(s.partie())}))};
         },
         Raison::EmpreinteDifferente},
        {"flood", toujours,
         [](const Session&) {
             return std::vector<std::string>(kSeauLignes + 1, sans(ligne(message::Ping{})));
         },
         Raison::Flot},
        {"undo of more than the last move", annulable,
         [](const Session& s) {
             return std::vector{
                 sans(ligne(message::Annuler{*s.avantDernierCoupDe(campDeLAutre(s)) - 1}))};
         },
         Raison::AnnulationInvalide},
        {"undo of the victim's own move",
         [](const Session& s) {
             return annulable(s) && s.avantDernierCoupDe(!campDeLAutre(s)) &&
                    s.avantDernierCoupDe(!campDeLAutre(s)) != s.avantDernierCoupDe(campDeLAutre(s));
         },
         [](const Session& s) {
             return std::vector{
                 sans(ligne(message::Annuler{*s.avantDernierCoupDe(!campDeLAutre(s))}))};
         },
         Raison::AnnulationInvalide},
        {"undo of nothing", toujours,
         [](const Session& s) {
             return std::vector{sans(ligne(message::Annuler{s.coups().size()}))};
         },
         Raison::AnnulationInvalide},
        {"undo asked twice", annulable,
         [](const Session& s) {
             const std::string a =
                 sans(ligne(message::Annuler{*s.avantDernierCoupDe(campDeLAutre(s))}));
             return std::vector{a, a};
         },
         Raison::HorsTour},
        {"a move while its own undo waits",
         [](const Session& s) { return attendLAutre(s) && annulable(s); },
         [](const Session& s) {
             return std::vector{
                 sans(ligne(message::Annuler{*s.avantDernierCoupDe(campDeLAutre(s))})),
                 coupDe(s, colonneJouable(s.partie()))};
         },
         Raison::HorsTour},
        {"answer to no request", toujours,
         [](const Session&) { return std::vector{sans(ligne(message::ReponseAnnuler{true}))}; },
         Raison::HorsTour},
        {"second greeting", toujours,
         [](const Session&) {
             return std::vector{sans(ligne(message::Bonjour{"1.0.0", 1, std::nullopt}))};
         },
         Raison::HorsTour},
        {"opening again", toujours,
         [](const Session& s) {
             return std::vector{sans(ligne(
                 message::Ouverture{std::string(32, 'a'), true, 0, 0, empreinte(s.partie())}))};
         },
         Raison::HorsTour},
        {"busy, in play", toujours,
         [](const Session&) { return std::vector{sans(ligne(message::Occupe{}))}; },
         Raison::HorsTour},
        {"a huge line", toujours, ligneFixe(std::string(100'000, '{')), Raison::LigneTropLongue},
    };
}

// Each hostile peer ends the connection with its reason, tells it in an "erreur" line, and
// leaves the match exactly as it was before the line; on either side.
TEST(Dialogue, PairsHostiles) {
    for (const bool victimeHote : {true, false}) {
        for (const Hostile& h : hostiles()) {
            SCOPED_TRACE(std::string(h.nom) + (victimeHote ? " to the host" : " to the friend"));
            std::mt19937 rng(11);
            Liaison l(reglagesReseau());
            l.connecter();
            Cote& v = l.camp(victimeHote);
            for (int i = 0; i < 500 && !h.pret(*v.session); ++i) {
                ASSERT_TRUE(l.jouer(rng));
                l.pomper();
            }
            ASSERT_TRUE(h.pret(*v.session));
            const Partie avant = v.session->partie();
            const std::vector<CoupEnregistre> coups(v.session->coups().begin(),
                                                    v.session->coups().end());
            const std::size_t envoyees = v.envoyees.size();
            for (const std::string& x : h.lignes(*v.session))
                v.dialogue.ligneRecue(v.match(), x, l.t);
            l.recolter(v);
            ASSERT_TRUE(v.fin());
            EXPECT_EQ(v.fin()->raison, h.raison) << code(v.fin()->raison);
            EXPECT_FALSE(v.fin()->parLAdversaire);
            EXPECT_TRUE(v.ferme);
            EXPECT_TRUE(v.dialogue.fini());
            ASSERT_EQ(v.envoyees.size(), envoyees + 1);
            EXPECT_EQ(v.envoyees.back(), sans(ligne(message::Erreur{std::string(code(h.raison))})));
            EXPECT_EQ(v.session->partie(), avant);
            EXPECT_TRUE(std::ranges::equal(v.session->coups(), coups));
            // Nothing after the end is heard.
            v.dialogue.ligneRecue(v.match(), coupDe(*v.session, 1), l.t);
            v.dialogue.tic(l.t + 60'000);
            EXPECT_TRUE(v.dialogue.prendre().lignes.empty());
            EXPECT_EQ(v.session->partie(), avant);
        }
    }
}

// The same peer, well-behaved, is taken: the table's lines are wrong only by what they name.
TEST(Dialogue, LeBonCoupEstPris) {
    std::mt19937 rng(11);
    Liaison l(reglagesReseau());
    l.connecter();
    jouerJusqua(l, rng, attendLAutre);
    Cote& v = l.hote;
    const std::size_t n = v.session->coups().size();
    const std::size_t vus = v.tous<evenement::CoupDistant>().size();
    v.dialogue.ligneRecue(v.match(), coupDe(*v.session, colonneJouable(v.session->partie())), l.t);
    l.recolter(v);
    EXPECT_FALSE(v.fin());
    EXPECT_EQ(v.session->coups().size(), n + 1);
    ASSERT_EQ(v.tous<evenement::CoupDistant>().size(), vus + 1);
    EXPECT_EQ(v.session->coups().back().colonne, v.tous<evenement::CoupDistant>().back().colonne);
    EXPECT_FALSE(v.session->coups().back().camp);
}

TEST(Dialogue, LeFlotSeMesureDansLeTemps) {
    Liaison l(reglagesReseau());
    l.connecter();
    Dialogue& d = l.hote.dialogue;
    const std::string ping = sans(ligne(message::Ping{}));
    // The bucket, the greeting taken from it.
    for (int i = 1; i < kSeauLignes; ++i) d.ligneRecue(l.hote.match(), ping, l.t);
    l.recolter(l.hote);
    ASSERT_FALSE(l.hote.fin());
    // A second later, sixteen more.
    for (int i = 0; i < kLignesParSeconde; ++i) d.ligneRecue(l.hote.match(), ping, l.t + 1'000);
    l.recolter(l.hote);
    ASSERT_FALSE(l.hote.fin());
    // Sixteen a second go on for ever.
    for (int s = 2; s < 100; ++s)
        for (int i = 0; i < kLignesParSeconde; ++i)
            d.ligneRecue(l.hote.match(), ping, l.t + s * 1'000);
    l.recolter(l.hote);
    ASSERT_FALSE(l.hote.fin());
    // One more within that second is one too many.
    d.ligneRecue(l.hote.match(), ping, l.t + 99'000);
    l.recolter(l.hote);
    ASSERT_TRUE(l.hote.fin());
    EXPECT_EQ(l.hote.fin()->raison, Raison::Flot);
}

TEST(Dialogue, SaluerAToutePremiereLigne) {
    struct Cas {
        const char* nom;
        bool versHote;
        std::vector<std::string> lignes;
        Raison raison;
    };
    const std::string bonjour = sans(ligne(message::Bonjour{"9.9", 1, std::nullopt}));
    const std::string id(32, 'b');
    const std::vector<Cas> cas = {
        {"another version",
         true,
         {R"({"type":"bonjour","protocole":2,"programme":"x"})"},
         Raison::AutreVersion},
        {"another version, to the friend",
         false,
         {R"({"type":"bonjour","protocole":0})"},
         Raison::AutreVersion},
        {"a move first", true, {coupDe(Session(reglagesReseau()), 1)}, Raison::HorsTour},
        {"a ping first", true, {sans(ligne(message::Ping{}))}, Raison::HorsTour},
        {"a move before the opening",
         false,
         {bonjour, coupDe(Session(reglagesReseau()), 1)},
         Raison::HorsTour},
        {"a rejoin from the host",
         false,
         {sans(ligne(message::Bonjour{"1", 1, message::Reprise{id, 0, 0}}))},
         Raison::HorsTour},
        {"a rejoin of another match",
         true,
         {sans(ligne(message::Bonjour{"1", 1, message::Reprise{id, 0, 0}}))},
         Raison::AutrePartie},
        {"an opening other than the rules'",
         false,
         {bonjour, sans(ligne(message::Ouverture{id, true, 0, 0, 12345}))},
         Raison::AutrePartie},
        {"an opening to the host",
         true,
         {bonjour, sans(ligne(message::Ouverture{id, true, 0, 0, 12345}))},
         Raison::HorsTour},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Liaison l(reglagesReseau());
        Cote& v = l.camp(c.versHote);
        v.dialogue.connecte(v.match(), l.t);
        for (const std::string& x : c.lignes) v.dialogue.ligneRecue(v.match(), x, l.t);
        l.recolter(v);
        ASSERT_TRUE(v.fin());
        EXPECT_EQ(v.fin()->raison, c.raison) << code(v.fin()->raison);
        EXPECT_EQ(v.envoyees.back(), sans(ligne(message::Erreur{std::string(code(c.raison))})));
        EXPECT_TRUE(v.ferme);
        EXPECT_FALSE(l.invite.session) << "no match was opened";
        EXPECT_TRUE(l.hote.session->coups().empty());
    }
}

TEST(Dialogue, UnHoteOccupe) {
    Liaison l(reglagesReseau());
    Cote& v = l.invite;
    v.dialogue.connecte(v.match(), l.t);
    v.dialogue.ligneRecue(v.match(), sans(ligne(message::Occupe{})), l.t);
    l.recolter(v);
    ASSERT_TRUE(v.fin());
    EXPECT_EQ(v.fin()->raison, Raison::Occupe);
    EXPECT_TRUE(v.ferme);
    ASSERT_EQ(v.envoyees.size(), 1u) << "the greeting only";
}

TEST(Dialogue, LaRaisonDeLAdversaire) {
    for (const auto& [raison, attendue] :
         {std::pair{std::string("empreinte-differente"), Raison::EmpreinteDifferente},
          std::pair{std::string("raison-de-demain"), Raison::Inconnue}}) {
        Liaison l(reglagesReseau());
        l.connecter();
        l.invite.dialogue.ligneRecue(l.invite.match(), sans(ligne(message::Erreur{raison})), l.t);
        l.recolter(l.invite);
        ASSERT_TRUE(l.invite.fin());
        EXPECT_EQ(l.invite.fin()->raison, attendue);
        EXPECT_TRUE(l.invite.fin()->parLAdversaire);
        EXPECT_TRUE(l.invite.ferme);
        EXPECT_EQ(l.invite.envoyees.back().find("erreur"), std::string::npos)
            << "an error is not answered";
    }
}

TEST(Dialogue, DelaisDuSalutDuPingEtDuSilence) {
    // No greeting within ten seconds.
    {
        Liaison l(reglagesReseau());
        l.hote.dialogue.connecte(l.hote.match(), l.t);
        EXPECT_EQ(l.hote.dialogue.echeance(), l.t + kDelaiSalut);
        l.hote.dialogue.tic(l.t + kDelaiSalut - 1);
        l.recolter(l.hote);
        EXPECT_FALSE(l.hote.fin());
        l.hote.dialogue.tic(l.t + kDelaiSalut);
        l.recolter(l.hote);
        ASSERT_TRUE(l.hote.fin());
        EXPECT_EQ(l.hote.fin()->raison, Raison::PasDeSalut);
        EXPECT_EQ(l.hote.dialogue.echeance(), std::nullopt);
    }
    // A friend whose session never comes is bounded the same way.
    {
        Liaison l(reglagesReseau());
        l.invite.dialogue.connecte(l.invite.match(), l.t);
        l.invite.dialogue.ligneRecue(l.invite.match(),
                                     sans(ligne(message::Bonjour{"1", 1, std::nullopt})), l.t);
        const Session s(reglagesReseau());
        l.invite.dialogue.ligneRecue(l.invite.match(),
                                     sans(ligne(message::Ouverture{std::string(32, 'c'), true, 0, 0,
                                                                   empreinte(s.partie())})),
                                     l.t);
        const Sorties o = l.invite.dialogue.prendre();
        ASSERT_EQ(o.evenements.size(), 1u);
        EXPECT_TRUE(std::holds_alternative<evenement::Ouverture>(o.evenements[0]));
        l.invite.dialogue.tic(l.t + kDelaiSalut);
        l.recolter(l.invite);
        ASSERT_TRUE(l.invite.fin());
        EXPECT_EQ(l.invite.fin()->raison, Raison::PasDeSalut);
    }
    // Idle, a ping every ten seconds on each side keeps the connection for as long as it lasts.
    {
        Liaison l(reglagesReseau());
        l.connecter();
        const std::size_t avant = l.hote.envoyees.size();
        for (int i = 0; i < 60; ++i) l.attendre(5'000);
        EXPECT_FALSE(l.hote.fin());
        EXPECT_FALSE(l.invite.fin());
        const std::size_t pings = l.hote.envoyees.size() - avant;
        EXPECT_GE(pings, 29u);
        EXPECT_LE(pings, 31u);
        for (std::size_t i = avant; i < l.hote.envoyees.size(); ++i)
            EXPECT_EQ(l.hote.envoyees[i], sans(ligne(message::Ping{})));
    }
    // Thirty seconds without a line.
    {
        Liaison l(reglagesReseau());
        l.connecter();
        const Instant t0 = l.t;
        l.hote.dialogue.tic(t0 + 10'000);
        l.hote.dialogue.tic(t0 + 20'000);
        l.hote.dialogue.tic(t0 + kDelaiSilence - 1);
        l.recolter(l.hote);
        EXPECT_FALSE(l.hote.fin());
        EXPECT_EQ(l.hote.dialogue.echeance(), t0 + kDelaiSilence);
        l.hote.dialogue.tic(t0 + kDelaiSilence);
        l.recolter(l.hote);
        ASSERT_TRUE(l.hote.fin());
        EXPECT_EQ(l.hote.fin()->raison, Raison::Silence);
    }
}

// Plays until the friend has moved at least twice and the host is to move.
Liaison enCours(unsigned graine, std::mt19937& rng) {
    Liaison l(reglagesReseau(graine % 2 == 0));
    l.connecter();
    jouerJusqua(l, rng, [](const Session& s) {
        return s.coups().size() > 4 && s.attente() == A::Personne && s.coups().back().camp == false;
    });
    return l;
}

TEST(Dialogue, AnnulationAccepteeOuRefusee) {
    for (const bool accepte : {true, false}) {
        for (const bool parLHote : {true, false}) {
            SCOPED_TRACE(std::string(accepte ? "accepted" : "refused") +
                         (parLHote ? ", asked by the host" : ", asked by the friend"));
            std::mt19937 rng(3);
            Liaison l = enCours(3, rng);
            Cote& demandeur = l.camp(parLHote);
            Cote& autre = l.camp(!parLHote);
            const std::size_t avant = l.hote.session->coups().size();
            const std::optional<std::size_t> n = l.demander(demandeur);
            ASSERT_TRUE(n);
            EXPECT_EQ(n, demandeur.session->avantDernierCoupDe(parLHote));
            // Waiting, the asker plays nothing.
            EXPECT_FALSE(demandeur.dialogue.peutJouer());
            EXPECT_FALSE(demandeur.dialogue.demanderAnnulation(demandeur.match(), l.t));
            l.pomper();
            ASSERT_EQ(autre.tous<evenement::DemandeAnnulation>().size(), 1u);
            EXPECT_EQ(autre.tous<evenement::DemandeAnnulation>()[0].coups, *n);
            EXPECT_FALSE(autre.dialogue.peutJouer()) << "the answer comes first";
            ASSERT_TRUE(l.repondre(autre, accepte));
            EXPECT_FALSE(l.repondre(autre, accepte)) << "answered once";
            l.pomper();
            ASSERT_EQ(demandeur.tous<evenement::ReponseAnnulation>().size(), 1u);
            EXPECT_EQ(demandeur.tous<evenement::ReponseAnnulation>()[0].accepte, accepte);
            EXPECT_EQ(l.hote.session->coups().size(), accepte ? *n : avant);
            memesParties(l);
            EXPECT_FALSE(l.hote.fin());
            EXPECT_FALSE(l.invite.fin());
            // And the match goes on to its end.
            jouerJusquAuBout(l, rng, false);
            memesParties(l);
        }
    }
}

// While our request waits, no move of ours can be sent: should one be played all the same, the
// connection ends here, without a word to the peer, and the next one catches up with it.
TEST(Dialogue, PasDeCoupPendantSaPropreDemande) {
    std::mt19937 rng(4);
    Liaison l = enCours(4, rng);
    ASSERT_TRUE(l.demander(l.hote));
    Session& s = *l.hote.session;
    const std::size_t envoyees = l.hote.envoyees.size();
    const Partie avant = s.partie();
    ASSERT_TRUE(s.jouer(test::trouDe(avant, colonneJouable(avant))));
    EXPECT_FALSE(l.hote.dialogue.coupJoue(s, l.t));
    l.recolter(l.hote);
    ASSERT_TRUE(l.hote.fin());
    EXPECT_EQ(l.hote.fin()->raison, Raison::ConnexionPerdue);
    EXPECT_EQ(l.hote.envoyees.size(), envoyees) << "nothing said";
    l.pomper();
    ASSERT_TRUE(l.invite.fin());
    EXPECT_EQ(l.invite.fin()->raison, Raison::ConnexionPerdue);
    l.rebrancher();
    l.connecter();
    EXPECT_TRUE(l.invite.dialogue.enJeu());
    memesParties(l);
}

// Two requests that cross are both refused; a move that crosses a request is taken, and the
// undo then takes it back too.
TEST(Dialogue, CroisementsDeDemandes) {
    {
        std::mt19937 rng(5);
        Liaison l = enCours(5, rng);
        const std::size_t avant = l.hote.session->coups().size();
        ASSERT_TRUE(l.demander(l.hote));
        ASSERT_TRUE(l.demander(l.invite));
        l.pomper();
        for (const Cote* c : {&l.hote, &l.invite}) {
            ASSERT_EQ(c->tous<evenement::ReponseAnnulation>().size(), 1u);
            EXPECT_FALSE(c->tous<evenement::ReponseAnnulation>()[0].accepte);
            EXPECT_TRUE(c->tous<evenement::DemandeAnnulation>().empty());
            EXPECT_FALSE(c->fin());
        }
        EXPECT_EQ(l.hote.session->coups().size(), avant);
        memesParties(l);
    }
    {
        // A request that arrives after the match ended, here by a concession it crossed, is
        // refused without asking anybody; its answer, once the asker has heard of the end,
        // changes nothing and is not reported.
        std::mt19937 rng(7);
        Liaison l = enCours(7, rng);
        ASSERT_TRUE(l.demander(l.invite));
        ASSERT_TRUE(l.abandonner(l.hote));
        l.pomper();
        EXPECT_TRUE(l.hote.tous<evenement::DemandeAnnulation>().empty());
        EXPECT_TRUE(l.invite.tous<evenement::ReponseAnnulation>().empty());
        EXPECT_EQ(l.invite.session->partie().issue, IssuePartie::AbandonSud);
        EXPECT_FALSE(l.invite.fin());
        memesParties(l);
    }
    {
        std::mt19937 rng(6);
        Liaison l = enCours(6, rng);
        // The host replies; before its move arrives, the friend asks to take back its own.
        ASSERT_TRUE(l.jouer(rng));
        const std::optional<std::size_t> n = l.demander(l.invite);
        ASSERT_TRUE(n);
        l.pomper();
        ASSERT_EQ(l.hote.tous<evenement::DemandeAnnulation>().size(), 1u);
        ASSERT_TRUE(l.repondre(l.hote, true));
        l.pomper();
        EXPECT_FALSE(l.hote.fin());
        EXPECT_FALSE(l.invite.fin());
        EXPECT_EQ(l.invite.session->coups().size(), *n);
        memesParties(l);
    }
}

TEST(Dialogue, Abandons) {
    for (const bool parLHote : {true, false}) {
        std::mt19937 rng(8);
        Liaison l = enCours(8, rng);
        Cote& c = l.camp(parLHote);
        Cote& autre = l.camp(!parLHote);
        // A request of the other side waits: the concession ends it, unanswered, and the asker,
        // told of the end, has nothing left to take back.
        ASSERT_TRUE(l.demander(autre));
        l.pomper();
        ASSERT_TRUE(l.abandonner(c));
        EXPECT_FALSE(c.dialogue.abandonner(*c.session, l.t)) << "told once";
        l.pomper();
        const IssuePartie issue = parLHote ? IssuePartie::AbandonSud : IssuePartie::AbandonNord;
        EXPECT_EQ(c.session->partie().issue, issue);
        EXPECT_EQ(autre.session->partie().issue, issue);
        EXPECT_EQ(autre.tous<evenement::Abandon>().size(), 1u);
        EXPECT_TRUE(autre.tous<evenement::ReponseAnnulation>().empty());
        EXPECT_FALSE(autre.dialogue.demandeEnvoyee());
        memesParties(l);
        // The connection stays until someone leaves; then the match stays on both boards.
        EXPECT_FALSE(l.hote.fin());
        l.attendre(25'000);
        EXPECT_FALSE(l.invite.fin());
        c.dialogue.partir(l.t);
        l.recolter(c);
        l.pomper();
        EXPECT_FALSE(c.fin()) << "who leaves knows it";
        ASSERT_TRUE(autre.fin());
        EXPECT_EQ(autre.fin()->raison, Raison::Depart);
        EXPECT_EQ(autre.session->partie().issue, issue);
        EXPECT_EQ(c.session->partie().issue, issue);
    }
}

// The request of the side that concedes goes with its concession: the other side is not left
// with a question, and both records stay whole.
TEST(Dialogue, UneDemandeSEnVaAvecLAbandon) {
    std::mt19937 rng(12);
    Liaison l = enCours(12, rng);
    const std::size_t n = l.hote.session->coups().size();
    ASSERT_TRUE(l.demander(l.invite));
    ASSERT_TRUE(l.abandonner(l.invite));
    l.pomper();
    ASSERT_EQ(l.hote.tous<evenement::DemandeAnnulation>().size(), 1u);
    ASSERT_EQ(l.hote.session->partie().issue, IssuePartie::AbandonNord);
    EXPECT_FALSE(l.hote.dialogue.demandeRecue());
    EXPECT_FALSE(l.repondre(l.hote, true));
    l.pomper();
    for (const Cote* c : {&l.hote, &l.invite}) {
        EXPECT_EQ(c->session->coups().size(), n);
        EXPECT_EQ(c->session->partie().issue, IssuePartie::AbandonNord);
        EXPECT_FALSE(c->fin());
    }
    memesParties(l);
}

// The friend's session comes from the caller after the opening: lines that came in between
// wait for it, in order. Here the host had played before the friend came.
TEST(Dialogue, LesLignesAttendentLaSession) {
    Partie r = reglagesReseau();
    Session hote(r, SorteJoueur::Personne, SorteJoueur::Distant);
    ASSERT_TRUE(hote.jouer(test::trouDe(hote.partie(), 2)));
    const std::string id(32, 'd');
    Dialogue h = Dialogue::hote(id);
    Dialogue i = Dialogue::invite();
    const Session rien(Partie{});
    h.connecte(hote, 0);
    i.connecte(rien, 0);
    for (std::string x : i.prendre().lignes) h.ligneRecue(hote, sans(x), 0);
    const Sorties deHote = h.prendre();
    ASSERT_EQ(deHote.lignes.size(), 3u) << "greeting, opening, the move the friend lacks";
    for (const std::string& x : deHote.lignes) i.ligneRecue(rien, sans(x), 5);
    Sorties s = i.prendre();
    ASSERT_EQ(s.evenements.size(), 1u);
    const auto* o = std::get_if<evenement::Ouverture>(&s.evenements[0]);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->partie, id);
    EXPECT_FALSE(i.peutJouer());
    Session invite(o->reglages, SorteJoueur::Distant, SorteJoueur::Personne);
    Session autre(reglagesReseau(false), SorteJoueur::Distant, SorteJoueur::Personne);
    EXPECT_FALSE(i.attacher(autre)) << "not that opening's";
    ASSERT_TRUE(i.attacher(invite));
    s = i.prendre();
    ASSERT_EQ(s.evenements.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<evenement::EnJeu>(s.evenements[0]));
    // The move that waited comes once the caller takes what came before it.
    i.poursuivre(invite);
    s = i.prendre();
    ASSERT_EQ(s.evenements.size(), 1u);
    const auto* c = std::get_if<evenement::CoupDistant>(&s.evenements[0]);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->colonne, 2);
    ASSERT_TRUE(invite.jouer(test::trouDe(invite.partie(), c->colonne)));
    EXPECT_TRUE(std::ranges::equal(invite.coups(), hote.coups()));
    EXPECT_EQ(invite.partie(), hote.partie());
    EXPECT_TRUE(i.peutJouer());
}

// The friend keeps its session, the host its own; a new connection rejoins them.
TEST(Dialogue, CoupureEtReprise) {
    struct Cas {
        const char* nom;
        int hoteEnAvance; // 1: the host's last move never arrived; -1: the friend's; 0: none
    };
    for (const Cas cas : {Cas{"even", 0}, Cas{"host ahead", 1}, Cas{"friend ahead", -1}}) {
        for (unsigned graine = 1; graine <= 6; ++graine) {
            SCOPED_TRACE(std::string(cas.nom) + " " + std::to_string(graine));
            std::mt19937 rng(graine);
            Liaison l(reglagesReseau(graine % 2 == 0, graine % 3 == 0 ? 5 : 0));
            l.connecter();
            const bool sud = cas.hoteEnAvance >= 0;
            jouerJusqua(l, rng, [&](const Session& s) {
                return s.coups().size() > 6 + graine &&
                       (cas.hoteEnAvance == 0 ||
                        (s.partie().joueur == sud && l.camp(sud).peutJouer()));
            });
            if (cas.hoteEnAvance != 0) {
                ASSERT_TRUE(l.jouer(rng));
            }
            l.couper();
            for (Cote* c : {&l.hote, &l.invite}) {
                ASSERT_TRUE(c->fin());
                EXPECT_EQ(c->fin()->raison, Raison::ConnexionPerdue);
            }
            const std::size_t h = l.hote.session->coups().size();
            const std::size_t i = l.invite.session->coups().size();
            EXPECT_EQ(static_cast<long>(h) - static_cast<long>(i), cas.hoteEnAvance);
            l.rebrancher();
            l.connecter();
            EXPECT_FALSE(l.hote.dialogue.fini());
            EXPECT_TRUE(l.hote.dialogue.enJeu());
            EXPECT_TRUE(l.invite.dialogue.enJeu());
            // The missing move came as the other side's move, to show.
            EXPECT_EQ(l.camp(!sud).tous<evenement::CoupDistant>().size(),
                      cas.hoteEnAvance != 0 ? 1u : 0u);
            memesParties(l);
            EXPECT_EQ(l.hote.session->coups().size(), std::max(h, i));
            jouerJusquAuBout(l, rng);
            memesParties(l);
        }
    }
}

// Takes back the last move of session s, which must be of camp, and plays another column of
// that side in its place.
void remplacerDernierCoup(Session& s, bool camp) {
    ASSERT_EQ(s.coups().back().camp, camp);
    const std::uint8_t avant = s.coups().back().colonne;
    ASSERT_TRUE(s.revenirA(s.coups().size() - 1));
    const Partie& p = s.partie();
    const TCoups cp = coupsPossibles(p.TableauJeu, p.TableauFosses, camp);
    ASSERT_GE(cp.nb_coups, 2);
    const std::uint8_t autre = cp.coups[0] != avant ? cp.coups[0] : cp.coups[1];
    ASSERT_TRUE(s.jouer(test::trouDe(p, autre)));
}

// Each side checks what it can see of the other's record: the part both have, and that the
// moves it lacks are the other side's own. Whoever sees the difference ends it.
TEST(Dialogue, RepriseRefusee) {
    struct Cas {
        const char* nom;
        std::function<void(Liaison&)> changer; // after the cut
        int voit; // 1: the host sees the difference, -1: the friend, 0: either
    };
    const std::vector<Cas> cas = {
        {"another match",
         [](Liaison& l) { l.invite.dialogue = Dialogue::inviteReprise(nouvelIdentifiant()); }, 1},
        {"no match, when the host waits for its friend",
         [](Liaison& l) { l.invite.dialogue = Dialogue::invite(); }, 1},
        {"records as long that differ",
         [](Liaison& l) { remplacerDernierCoup(*l.invite.session, false); }, 0},
        {"the host's longer, the part in common differs",
         [](Liaison& l) {
             remplacerDernierCoup(*l.invite.session, false);
             Session& h = *l.hote.session;
             ASSERT_TRUE(h.jouer(test::trouDe(h.partie(), colonneJouable(h.partie()))));
         },
         1},
        {"the friend's longer, the part in common differs",
         [](Liaison& l) {
             // The host's last move, another in its place: the host is one move short.
             Session& h = *l.hote.session;
             ASSERT_TRUE(h.revenirA(*h.avantDernierCoupDe(false)));
             remplacerDernierCoup(h, true);
             ASSERT_LT(h.coups().size(), l.invite.session->coups().size());
         },
         -1},
        {"the friend's longer by a move of the host's",
         [](Liaison& l) {
             // The host one move and its reply short; the friend's reply replaced.
             Session& h = *l.hote.session;
             ASSERT_TRUE(h.revenirA(*h.avantDernierCoupDe(true)));
             remplacerDernierCoup(*l.invite.session, false);
         },
         -1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::mt19937 rng(9);
        Liaison l = enCours(9, rng);
        l.couper();
        l.rebrancher();
        c.changer(l);
        const Partie hote = l.hote.session->partie();
        const Partie invite = l.invite.session->partie();
        l.connecter();
        ASSERT_TRUE(l.hote.fin());
        ASSERT_TRUE(l.invite.fin());
        const bool parLHote = !l.hote.fin()->parLAdversaire;
        if (c.voit != 0) {
            EXPECT_EQ(parLHote, c.voit > 0);
        }
        const Cote& refus = parLHote ? l.hote : l.invite;
        const Cote& autre = parLHote ? l.invite : l.hote;
        EXPECT_EQ(refus.fin()->raison, Raison::AutrePartie) << code(refus.fin()->raison);
        EXPECT_EQ(autre.fin()->raison, Raison::AutrePartie) << code(autre.fin()->raison);
        EXPECT_TRUE(autre.fin()->parLAdversaire);
        EXPECT_EQ(l.hote.session->partie(), hote);
        EXPECT_EQ(l.invite.session->partie(), invite);
    }
}

// A concession that the other side never heard before a cut is told again on rejoining.
TEST(Dialogue, UnAbandonPerduEstRepete) {
    std::mt19937 rng(10);
    Liaison l = enCours(10, rng);
    ASSERT_TRUE(l.abandonner(l.invite));
    l.couper();
    EXPECT_EQ(l.hote.session->partie().issue, IssuePartie::Continue);
    l.rebrancher();
    l.connecter();
    EXPECT_EQ(l.hote.session->partie().issue, IssuePartie::AbandonNord);
    memesParties(l);
}

// The lines of the documents' example, block by block: the host's, then the friend's.
std::vector<std::vector<std::string>> exemple(const std::string& chemin, const std::string& titre) {
    std::ifstream f(chemin);
    std::vector<std::vector<std::string>> blocs;
    bool dedans = false, bloc = false;
    for (std::string l; std::getline(f, l);) {
        if (l.starts_with("## ")) dedans = l == "## " + titre;
        if (!dedans) continue;
        if (l.starts_with("    {")) {
            if (!bloc) blocs.emplace_back();
            blocs.back().push_back(l.substr(4));
            bloc = true;
        } else {
            bloc = false;
        }
    }
    return blocs;
}

// The conversation the documents show is the one the program has.
TEST(Dialogue, LExempleDesDocuments) {
    Liaison l(reglagesReseau(true, 3), "5f0c2a9e81d34b7c9a6e2f1d0b8c7a35");
    l.connecter();
    std::mt19937 rng(4);
    ASSERT_TRUE(l.jouer(rng, 3));
    l.pomper();
    ASSERT_TRUE(l.jouer(rng));
    l.pomper();
    // The host replies; the friend's request crosses it.
    ASSERT_TRUE(l.jouer(rng));
    ASSERT_EQ(l.demander(l.invite), 1u);
    l.pomper();
    ASSERT_TRUE(l.repondre(l.hote, true));
    l.pomper();
    l.attendre(kDelaiPing);
    ASSERT_TRUE(l.abandonner(l.invite));
    l.invite.dialogue.partir(l.t);
    l.recolter(l.invite);
    l.pomper();
    EXPECT_EQ(l.hote.session->coups().size(), 1u);
    EXPECT_EQ(l.hote.fin()->raison, Raison::Depart);
    for (const auto& [doc, titre] :
         {std::pair{"protocol.md", "An example"}, std::pair{"protocole.md", "Un exemple"}}) {
        SCOPED_TRACE(doc);
        const auto blocs = exemple(std::string(NOLVARA_DOCS) + "/" + doc, titre);
        ASSERT_EQ(blocs.size(), 2u);
        EXPECT_EQ(blocs[0], l.hote.envoyees);
        EXPECT_EQ(blocs[1], l.invite.envoyees);
    }
}

} // namespace
} // namespace nolvara::reseau
