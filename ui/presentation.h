// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the board shows of the match that the arbitre runs, as one VuePlateau: each turn's steps
// played back, the rings (the last move, the keyboard's selection, the advice) and what the live
// status says of the computer's moves. The board window paints it and shows the rest. The advice
// is the computer's, asked for the person at this screen while it has the turn.
#pragma once

#include "cpu/conseil.h"
#include "ui/lecture.h"
#include "ui/selection.h"
#include "ui/vue.h"

#include <QObject>

#include <optional>
#include <vector>

namespace nolvara {

class Arbitre;
class JoueurPersonne;
class Reflexion;

class Presentation : public QObject {
    Q_OBJECT
public:
    Presentation(Arbitre& arbitre, JoueurPersonne& personne, Reflexion& reflexion,
                 QObject* parent = nullptr);

    Lecture& lecture() { return lecture_; }
    const Lecture& lecture() const { return lecture_; }
    // The board as it stands now.
    VuePlateau vue() const;
    // Whether a person here may play: nothing is shown, and the person has the turn.
    bool auRepos() const;
    // The buttons that may act now, in an open window.
    BoutonsPlateau boutons() const;
    const std::optional<Conseil>& conseil() const { return conseil_; }
    // The computer's advice for the side to move at depth profondeur, while a person here may
    // play; it holds until the match changes.
    void conseiller(int profondeur);

    // A new opening: the rings and the live status start afresh.
    void ouvrir();
    // The keyboard's ring moves, at rest.
    void deplacerSelection(int pas);
    // A press dropped since another player is to move: said while the match stands, when that
    // player plays elsewhere.
    void presseIgnoree();
    // The line of words under the board: the advice, at depth profondeur, or over the network
    // what the person here waits for, or the match's length.
    QString texteInfo(int profondeur) const;
    int colonneSelectionnee() const { return selection_.colonne(); }

signals:
    // The view changed: to be painted now (a picture of a move), or at the next paint.
    void aPeindre(bool maintenant);
    void statut(const nolvara::Partie& p);
    // A message box; the playback goes on once lecture().reprendre() is called.
    void message(const nolvara::Message& m);
    // The live status has something new to say.
    void annonce();
    // Every step given so far is shown.
    void lectureFinie();

private:
    void tourEnCours(const Tour& t);
    void finLecture();

    Arbitre& arbitre_;
    JoueurPersonne& personne_;
    Reflexion& reflexion_;
    Lecture lecture_;
    Selection selection_;
    std::optional<Conseil> conseil_;
    bool conseilDemande_ = false; // an advice asked for the match as it stands
    bool presseIgnoree_ = false;  // a press dropped on the other player's turn
    std::vector<int> annonce_;    // the computer's columns since a person's last move
};

} // namespace nolvara
