// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the match being played, and is the only one that changes it. Once the view has shown a
// turn, it asks the player of the side to move, plays its answer into the session, once, and
// gives the view the next turn's steps; it tells every player how the match goes. Every player is
// asked the same way, whatever it is. Turns come one after the other, each shown to its end
// before the next player is asked; a move that comes unasked (a friend's, over the network) is
// played at once and shown after what is being shown.
#pragma once

#include "game/session.h"

#include <QObject>

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>

namespace nolvara {

class Joueur;

class Arbitre : public QObject {
    Q_OBJECT
public:
    explicit Arbitre(QObject* parent = nullptr);

    // A match to play, new or resumed, with sud and nord its players (one player may play both
    // sides): the steps that show it as it stands go to the view first, once it is ready for
    // them (vuePrete).
    void commencer(Session s, Joueur& sud, Joueur& nord);
    void vuePrete();
    // Whether a match is being played: from commencer() to fermer().
    bool ouverte() const { return ouverte_; }
    // The match: the one being played, or the last one once closed.
    const Session& session() const { return session_; }
    // The player of camp, while the match is open.
    Joueur* joueur(bool camp) const { return joueurs_[camp ? 0 : 1]; }

    // Whether everything given to the view has been shown, and no player works on its move here:
    // the match is at rest for the persons at this screen.
    bool auRepos() const;
    // The view has shown every step it was given.
    void lectureFinie();

    // What the persons at this screen ask: to take back their last move (the players of the other
    // sides agreeing), to play it again, to concede.
    bool peutAnnuler() const;
    bool peutRetablir() const;
    bool peutAbandonner() const;
    void annuler();
    void retablir();
    void abandonner();
    // Their answer to a player's request to take back its last move (demandeAnnulation).
    void repondreAnnulation(bool accepte);
    // Whether their own request waits for the other players' answers.
    bool demandeEnCours() const { return demande_ && !demande_->auteur; }

    // Sets a match by hand, at rest (Session::poser): for tools and tests.
    void poser(const Partie& p);

    // The board has closed: nothing more is asked or shown; every player leaves the match.
    void fermer();

signals:
    // Steps for the view to show, in order; it says lectureFinie() once it has shown them.
    void aMontrer(const nolvara::Tour& t);
    // Everything is shown and the player of the side to move has been asked: a moment to keep
    // the match.
    void auTrait();
    // The match is over, its last step shown.
    void terminee();
    // The match moved on or went back: what was shown beside it (the advice) no longer holds.
    void changee();
    // A player asks the persons here to take back its last move: they answer with
    // repondreAnnulation(); the request may become void first (demandeCaduque).
    void demandeAnnulation();
    void demandeCaduque();
    // The players asked refused the persons' request.
    void annulationRefusee();
    // A player conceded.
    void abandonRecu();

private:
    // A request to take the match back to its first n moves, waiting for answers.
    struct Demande {
        std::size_t coups = 0;
        Joueur* auteur = nullptr; // none: the persons here
        std::array<Joueur*, 2> attendus{};
    };

    void brancher(Joueur* j);
    void montrer(const Tour& t);
    void suite();
    void coupRecu(Joueur* j, Trou t);
    void abandonRecuDe(Joueur* j);
    void demandeRecue(Joueur* j);
    void reponseRecue(Joueur* j, bool accepte);
    // After the match changed: every player told, what it voids dropped.
    void apresCoup();
    // Back to the first n moves: an undo of the persons here (a redo may bring them back), or
    // one a player asked for.
    void revenir(std::size_t n, bool retablissable);
    void finir();
    void annulerDemande();
    // The distinct players of the match, each once.
    std::array<Joueur*, 2> distincts() const;
    // Whether camp is played by j.
    bool campDe(const Joueur* j, bool camp) const { return joueur(camp) == j; }

    Session session_{Partie{}};
    std::array<Joueur*, 2> joueurs_{}; // Sud's, Nord's
    std::unique_ptr<QObject> liens_;   // the players' connections, for this match only
    bool ouverte_ = false;
    bool enLecture_ = false;  // the view shows steps it was given
    bool finDite_ = false;    // the players were told the match is over
    std::deque<Tour> aVenir_; // turns given while the view still showed others
    std::optional<Demande> demande_;
    bool demandeDite_ = false; // a player's request was put to the persons here
};

} // namespace nolvara
