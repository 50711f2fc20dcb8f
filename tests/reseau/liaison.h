// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Two dialogues joined in memory, the host's and the friend's, each on its own session, with a
// clock the test moves: lines pass from one to the other when the test pumps them, in order,
// as TCP carries them; a side that closes is heard as gone once its last lines are delivered.
#pragma once

#include "game/empreinte.h"
#include "reseau/dialogue.h"

#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace nolvara::reseau::test {

// Settings as the host's settings window gives them for a match over the network.
inline Partie reglagesReseau(bool commence = true, int manches = 0) {
    Partie r;
    r.nbJoueurs = 2;
    r.joueurQuiCommence = commence;
    r.joueur = commence;
    r.manchesPourGagner = manches;
    return r;
}

// The match the turn engine gives for a record, from the opening of reglages.
inline Partie rejouer(const Partie& reglages, std::span<const CoupEnregistre> coups) {
    Partie p = ouvrirPartie(reglages, false).partie;
    for (const CoupEnregistre& c : coups)
        p = jouerTour(p, trouDe(c.camp, c.colonne), false, false).partie;
    return p;
}

inline std::uint8_t colonneAuHasard(const Partie& p, std::mt19937& rng) {
    const TCoups cp = coupsPossibles(p.TableauJeu, p.TableauFosses, p.joueur);
    return cp.nb_coups ? cp.coups[rng() % static_cast<unsigned>(cp.nb_coups)] : 0;
}

inline Trou trouDe(const Partie& p, int colonne) {
    return nolvara::trouDe(p.joueur, colonne);
}

// One side: its match, and its dialogue; the side plays what the dialogue reports into its
// match, as the program's arbitre does.
struct Cote {
    Cote(std::unique_ptr<Session> s, Dialogue d) : session(std::move(s)), dialogue(std::move(d)) {}

    std::unique_ptr<Session> session; // the friend's comes with the opening
    Dialogue dialogue;
    std::optional<std::size_t> demande; // our request, waiting for its answer
    std::vector<Evenement> evenements;  // every event, in order
    std::vector<std::string> envoyees;  // every line it sent, without newlines
    std::vector<std::string> recues;    // every line delivered to it
    std::deque<std::string> enRoute;    // sent, not yet delivered
    bool ferme = false;

    // The match as the dialogue reads it: none yet, an empty one.
    const Session& match() const { return session ? *session : vide; }
    bool campSud() const { return dialogue.estHote(); }

    template <class E> std::vector<E> tous() const {
        std::vector<E> r;
        for (const Evenement& e : evenements)
            if (const auto* x = std::get_if<E>(&e)) r.push_back(*x);
        return r;
    }
    std::optional<evenement::Fin> fin() const {
        const auto f = tous<evenement::Fin>();
        if (f.empty()) return std::nullopt;
        return f.back();
    }
    // Whether the person here may play now.
    bool peutJouer() const {
        return session && dialogue.peutJouer() && session->attente() == Session::Attente::Personne;
    }

private:
    inline static const Session vide{Partie{}};
};

class Liaison {
public:
    explicit Liaison(const Partie& reglages, std::string partie = nouvelIdentifiant())
        : id(partie), hote{std::make_unique<Session>(reglages, SorteJoueur::Personne,
                                                     SorteJoueur::Distant),
                           Dialogue::hote(partie)},
          invite{nullptr, Dialogue::invite()} {}

    // A new connection between the same matches after a cut: the friend rejoins.
    void rebrancher() {
        hote.dialogue = Dialogue::hote(id, false);
        invite.dialogue = Dialogue::inviteReprise(id);
        for (Cote* c : {&hote, &invite}) {
            c->enRoute.clear();
            c->evenements.clear();
            c->envoyees.clear();
            c->demande.reset();
            c->ferme = false;
        }
    }

    void connecter() {
        hote.dialogue.connecte(hote.match(), t);
        invite.dialogue.connecte(invite.match(), t);
        pomper();
    }

    // Moves the clock, with a tick on both sides.
    void attendre(Instant duree) {
        t += duree;
        for (Cote* c : {&hote, &invite}) c->dialogue.tic(t);
        pomper();
    }

    // Delivers every line in flight, both ways, until none is left.
    void pomper() {
        for (int garde = 0; garde < 100'000; ++garde) {
            recolter(hote);
            recolter(invite);
            if (hote.enRoute.empty() && invite.enRoute.empty()) {
                // A side that closed, all its lines delivered, is heard as gone.
                for (auto [a, b] : {std::pair{&hote, &invite}, std::pair{&invite, &hote}})
                    if (a->ferme && !b->dialogue.fini()) {
                        b->dialogue.connexionPerdue(t);
                        recolter(*b);
                    }
                if (hote.enRoute.empty() && invite.enRoute.empty()) return;
            }
            livrer(hote, invite);
            livrer(invite, hote);
        }
        throw std::runtime_error("lines that never stop");
    }

    // The cut: what is in flight is lost, both sides hear the connection gone.
    void couper() {
        recolter(hote);
        recolter(invite);
        for (Cote* c : {&hote, &invite}) {
            c->enRoute.clear();
            c->dialogue.connexionPerdue(t);
            recolter(*c);
            c->enRoute.clear();
        }
    }

    Cote& camp(bool hoteIci) { return hoteIci ? hote : invite; }

    // The person whose turn it is plays column c (0: at random) and the move is sent, a tenth
    // of a second after whatever came before: faster than anybody clicks, slower than a flood.
    bool jouer(std::mt19937& rng, std::uint8_t c = 0) {
        t += 100;
        for (Cote* cote : {&hote, &invite}) {
            if (!cote->peutJouer()) continue;
            const Partie& p = cote->session->partie();
            if (c == 0) c = colonneAuHasard(p, rng);
            const std::optional<Tour> tour = cote->session->jouer(trouDe(p, c));
            if (!tour || tour->coups.empty()) return false;
            const bool ok = cote->dialogue.coupJoue(*cote->session, t);
            recolter(*cote);
            return ok;
        }
        return false;
    }

    // The person of c asks to take back its last move: the length asked, none when it cannot.
    std::optional<std::size_t> demander(Cote& c) {
        const std::optional<std::size_t> n = c.dialogue.demanderAnnulation(c.match(), t);
        if (n) c.demande = n;
        recolter(c);
        return n;
    }

    // The person of c answers the other side's request; accepted, its match goes back.
    bool repondre(Cote& c, bool accepte) {
        const std::optional<std::size_t> n = c.dialogue.demandeRecue();
        if (!c.dialogue.repondreAnnulation(accepte, t)) return false;
        if (accepte && n) c.session->revenirA(*n);
        recolter(c);
        return true;
    }

    // The person of c concedes: its match ends, the other side is told.
    bool abandonner(Cote& c) {
        if (!c.session || !c.session->abandonner(c.campSud())) return false;
        const bool dit = c.dialogue.abandonner(*c.session, t);
        recolter(c);
        return dit;
    }

    // Gathers what c's dialogue gave: its lines on their way, its events played into its match;
    // then the lines that waited for them.
    void recolter(Cote& c) {
        for (;;) {
            Sorties s = c.dialogue.prendre();
            if (s.lignes.empty() && s.evenements.empty() && !s.fermer) return;
            for (std::string& l : s.lignes) {
                l.pop_back();
                c.envoyees.push_back(l);
                if (!c.ferme) c.enRoute.push_back(std::move(l));
            }
            c.ferme = c.ferme || s.fermer;
            for (Evenement& e : s.evenements) {
                prendreEvenement(c, e);
                c.evenements.push_back(std::move(e));
            }
            c.dialogue.poursuivre(c.match());
        }
    }

    std::string id;
    Cote hote, invite;
    Instant t = 1'000;

private:
    void prendreEvenement(Cote& c, const Evenement& e) {
        if (const auto* o = std::get_if<evenement::Ouverture>(&e); o && !c.session) {
            c.session =
                std::make_unique<Session>(o->reglages, SorteJoueur::Distant, SorteJoueur::Personne);
            if (!c.dialogue.attacher(*c.session)) throw std::runtime_error("attach refused");
        } else if (const auto* m = std::get_if<evenement::CoupDistant>(&e)) {
            const Partie& p = c.session->partie();
            if (!c.session->jouer(trouDe(p, m->colonne)))
                throw std::runtime_error("a move reported that does not play");
        } else if (const auto* r = std::get_if<evenement::ReponseAnnulation>(&e)) {
            if (r->accepte && c.demande) c.session->revenirA(*c.demande);
            c.demande.reset();
        } else if (std::holds_alternative<evenement::Abandon>(e)) {
            c.session->abandonner(!c.campSud());
        }
    }

    void livrer(Cote& de, Cote& a) {
        while (!de.enRoute.empty()) {
            std::string l = std::move(de.enRoute.front());
            de.enRoute.pop_front();
            a.recues.push_back(l);
            if (!a.dialogue.fini()) a.dialogue.ligneRecue(a.match(), l, t);
            recolter(a);
        }
    }
};

} // namespace nolvara::reseau::test
