// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A player of one side of the match, or of both, whatever it is: a person at this screen, the
// computer, a friend over the network. The arbitre connects every player the same way and tells
// it how the match goes; the player answers through its signals. A player never changes the
// match: the arbitre plays what it answers, once.
#pragma once

#include "game/session.h"

#include <QObject>

#include <cstddef>

namespace nolvara {

class Joueur : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // A match begins, or comes back on the board (resumed, or taken back): s, which the arbitre
    // keeps and the player may read until it is told quitter(), with this player on camp.
    virtual void preparer(const Session& s, bool camp);
    // Its turn: its side is to move in s and everything is shown. It answers with coup().
    virtual void jouer(const Session& s) = 0;
    // The turn it was given ends without its move, the match having gone back or ended: an
    // answer still to come is no longer wanted.
    virtual void passer();
    // A move was played into s, by either side.
    virtual void coupJoue(const Session& s);
    // s was taken back to fewer moves, both sides agreeing.
    virtual void revenu(const Session& s);
    // The other side asks to take s back to its first n moves: answered with reponseAnnulation.
    // Granted at once unless the player has somebody to ask.
    virtual void annulationDemandee(const Session& s, std::size_t n);
    // The answer to its own request (demandeAnnulation); accepted, the match goes back.
    virtual void annulationRepondue(const Session& s, bool accepte);
    // A request made of it, or one it made, no longer stands: the match moved on, went back or
    // ended, or the other side left.
    virtual void annulationCaduque();
    // Whether it can be asked anything now (a friend whose connection is down cannot).
    virtual bool joignable() const;
    // Whether it lets a move taken back be played again.
    virtual bool permetRetablir() const;
    // Whether it is working out its move here and now: the match is not at rest meanwhile.
    virtual bool reflechit() const;
    // The match in s is over (the rules' end or a concession): nothing more is asked.
    virtual void finPartie(const Session& s);
    // The board has closed: the player leaves the match, over or not.
    virtual void quitter();

signals:
    // Its move, from the pit t: a press on it, or the column chosen on its side's row.
    void coup(nolvara::Trou t);
    // It concedes the match.
    void abandon();
    // It asks to take back its own last move, with every move after it.
    void demandeAnnulation();
    // Its answer to the other side's request.
    void reponseAnnulation(bool accepte);
    // The requests it made, or that were made of it, no longer stand: it can no longer be heard
    // (a friend's connection ended).
    void caduque();
    // Whether it can be asked anything now (joignable) changed.
    void disponibiliteChangee();
};

} // namespace nolvara
