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
        p = jouerTour(p,
                      Trou{static_cast<std::int8_t>(ligneDe(c.camp)),
                           static_cast<std::int8_t>(c.colonne)},
                      {}, false)
                .partie;
    return p;
}

inline std::uint8_t colonneAuHasard(const Partie& p, std::mt19937& rng) {
    const TCoups cp = coupsPossibles(p.TableauJeu, p.TableauFosses, p.joueur);
    return cp.nb_coups ? cp.coups[rng() % static_cast<unsigned>(cp.nb_coups)] : 0;
}

inline Trou trouDe(const Partie& p, int colonne) {
    return {static_cast<std::int8_t>(ligneDe(p.joueur)), static_cast<std::int8_t>(colonne)};
}

struct Cote {
    Cote(std::unique_ptr<Session> s, Dialogue d) : session(std::move(s)), dialogue(std::move(d)) {}

    std::unique_ptr<Session> session; // the friend's comes with the opening
    Dialogue dialogue;
    std::vector<Evenement> evenements; // every event, in order
    std::vector<std::string> envoyees; // every line it sent, without newlines
    std::vector<std::string> recues;   // every line delivered to it
    std::deque<std::string> enRoute;   // sent, not yet delivered
    bool ferme = false;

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
};

class Liaison {
public:
    explicit Liaison(const Partie& reglages, std::string partie = nouvelIdentifiant())
        : id(partie), hote{std::make_unique<Session>(reglages, SorteJoueur::Personne,
                                                     SorteJoueur::Distant),
                           Dialogue::invite()},
          invite{nullptr, Dialogue::invite()} {
        hote.dialogue = Dialogue::hote(*hote.session, partie);
    }

    // A new connection between the same sessions after a cut: the friend rejoins.
    void rebrancher() {
        hote.dialogue = Dialogue::hote(*hote.session, id, false);
        invite.dialogue = Dialogue::inviteReprise(*invite.session, id);
        for (Cote* c : {&hote, &invite}) {
            c->enRoute.clear();
            c->evenements.clear();
            c->envoyees.clear();
            c->ferme = false;
        }
    }

    void connecter() {
        hote.dialogue.connecte(t);
        invite.dialogue.connecte(t);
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
            const std::optional<Tour> tour = cote->session->presser(trouDe(p, c));
            if (!tour || tour->coups.empty()) return false;
            const bool ok = cote->dialogue.coupJoue(t);
            recolter(*cote);
            return ok;
        }
        return false;
    }

    void recolter(Cote& c) {
        Sorties s = c.dialogue.prendre();
        for (std::string& l : s.lignes) {
            l.pop_back();
            c.envoyees.push_back(l);
            if (!c.ferme) c.enRoute.push_back(std::move(l));
        }
        c.ferme = c.ferme || s.fermer;
        for (Evenement& e : s.evenements) {
            if (const auto* o = std::get_if<evenement::Ouverture>(&e); o && !c.session) {
                c.session = std::make_unique<Session>(o->reglages, SorteJoueur::Distant,
                                                      SorteJoueur::Personne);
                c.evenements.push_back(std::move(e));
                if (!c.dialogue.attacher(*c.session)) throw std::runtime_error("attach refused");
                recolter(c);
                continue;
            }
            c.evenements.push_back(std::move(e));
        }
    }

    std::string id;
    Cote hote, invite;
    Instant t = 1'000;

private:
    void livrer(Cote& de, Cote& a) {
        while (!de.enRoute.empty()) {
            std::string l = std::move(de.enRoute.front());
            de.enRoute.pop_front();
            a.recues.push_back(l);
            if (!a.dialogue.fini()) a.dialogue.ligneRecue(l, t);
            recolter(a);
        }
    }
};

} // namespace nolvara::reseau::test
