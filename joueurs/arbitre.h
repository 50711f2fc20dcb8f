// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the match being played: once the view has shown a turn, it asks the player of the side to
// move (the computer thinks off the windows' thread; a friend over the network sends its moves;
// a person presses), plays the answer into the session, and gives the view the next turn's
// steps. Turns come one after the other, each shown to its end before the next is asked for.
#pragma once

#include "game/session.h"

#include <QObject>

#include <cstdint>
#include <deque>
#include <optional>

namespace nolvara {

class Reflexion;
struct Conseil;

// The connection with a friend over the network, as the arbitre sees it: what the person here does
// goes to the friend through it, and it says when the person may move.
class Liaison {
public:
    virtual ~Liaison() = default;
    // Whether the connection lets the person here move now.
    virtual bool peutJouer() const = 0;
    // The person's move was just played into the session.
    virtual void coupJoue() = 0;
    // Asks the friend to take back the person's last move; false when it cannot be asked now.
    // The answer comes by Arbitre::annulationRepondue.
    virtual bool demanderAnnulation() = 0;
    // The person's answer to the friend's request.
    virtual void repondreAnnulation(bool accepte) = 0;
    // The person concedes: the session is ended and the friend told. False when it cannot be.
    virtual bool abandonner() = 0;
    // The board has closed.
    virtual void partir() = 0;
};

class Arbitre : public QObject {
    Q_OBJECT
public:
    explicit Arbitre(Reflexion& reflexion, QObject* parent = nullptr);

    // A match to play, new or resumed: the steps that show it as it stands go to the view first,
    // once it is ready for them (vuePrete).
    void commencer(Session s);
    void vuePrete();
    // Whether a match is being played: from commencer() to fermer().
    bool ouverte() const { return ouverte_; }
    // The match: the one being played, or the last one once closed.
    const Session& session() const { return session_; }

    // Whether a person at this screen may act: the match waits for one and everything given to
    // the view has been shown.
    bool attendUnePersonne() const;
    // Whether the computer is thinking, or the match waits for the friend over the network.
    bool attendUnJoueur() const;
    // The view has shown every step it was given.
    void lectureFinie();

    // What a person here does; each is dropped unless attendUnePersonne().
    void presser(Trou t);
    bool peutAnnuler() const;
    bool peutRetablir() const;
    void annuler();
    void retablir();
    void abandonner();
    // The computer's advice for the side to move, at depth profondeur (conseil).
    void conseiller(int profondeur);

    // Sets a match by hand, at rest (Session::poser): for tools and tests.
    void poser(const Partie& p);

    // Over the network: the connection with the friend, none for a match at this screen. The
    // session given to the connection is the arbitre's own (sessionReseau).
    void setLiaison(Liaison* l) { liaison_ = l; }
    Session& sessionReseau() { return session_; }
    // The friend's move, already played into the session: shown after what is being shown.
    void coupDistant(const Tour& t);
    // The friend asks to take back its last move: asked of the person once nothing is shown.
    void annulationDemandee();
    // The person's answer to it.
    void repondreAnnulation(bool accepte);
    // The friend's answer to the person's request; accepted, the session was taken back.
    void annulationRepondue(bool accepte);
    // The friend conceded: the session was ended.
    void abandonDistant();
    // The connection ended: requests on either side will get no answer.
    void liaisonPerdue();
    // Whether the person's request waits for the friend's answer.
    bool annulationEnAttente() const { return demandeEnvoyee_; }

    // The board has closed: nothing more is asked or shown; a running search is dropped.
    void fermer();

signals:
    // Steps for the view to show, in order; it says lectureFinie() once it has shown them.
    void aMontrer(const nolvara::Tour& t);
    // The match waits for a person here, everything shown: a moment to keep it.
    void auRepos();
    // The match is over, its last step shown.
    void terminee();
    // The advice, for the match as it still stands.
    void conseil(const nolvara::Conseil& c);
    // The match moved on or went back: what was shown beside it (the advice) no longer holds.
    void changee();
    // Over the network: the friend asks to take back its last move (the person answers with
    // repondreAnnulation), the friend refused the person's request, the friend conceded.
    void demandeAnnulation();
    void annulationRefusee();
    void abandonRecu();

private:
    void montrer(const Tour& t);
    void suite();
    void jouerOrdinateur(std::uint8_t colonne);
    void conseilRecu(const Conseil& c);
    // The side the person here plays over the network.
    bool campIci() const;

    Reflexion& reflexion_;
    Session session_{Partie{}};
    bool ouverte_ = false;
    bool enLecture_ = false;      // the view shows steps it was given
    std::deque<Tour> aVenir_;     // turns given while the view still showed others
    std::uint64_t version_ = 0;   // of the match, counted at each change
    std::uint64_t conseille_ = 0; // the version an advice was asked for, 0 for none
    Liaison* liaison_ = nullptr;
    bool demandeEnvoyee_ = false; // the person's undo request waits for the friend
    bool demandeRecue_ = false;   // the friend's, not yet asked of the person
};

} // namespace nolvara
