// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The playback of a turn: its steps in order at the chosen pace, each picture as it comes with
// the pause after each seed on one timer, the status line, and each message box, after which it
// goes on. A skip drops the rest of a move's seeds, never a message; a stop drops everything.
#pragma once

#include "game/tour.h"
#include "ui/vitesse.h"

#include <QObject>
#include <QTimer>

#include <cstddef>
#include <functional>
#include <optional>

namespace nolvara {

class Lecture : public QObject {
    Q_OBJECT
public:
    explicit Lecture(QObject* parent = nullptr);

    void setVitesse(Vitesse v) { vitesse_ = v; }
    Vitesse vitesse() const { return vitesse_; }
    // What tests replace: the timer's interval for a pause of the given length.
    std::function<int(int)> dureeReelle = [](int ms) { return ms; };

    // Shows the steps of t from the first.
    void montrer(const Tour& t);
    // Whether steps remain to be shown, a message box's included.
    bool enCours() const { return enCours_; }
    // Whether it waits for a message box to close.
    bool enMessage() const { return enMessage_; }
    // A fresh press or Space during a move: the rest of its seeds go unseen.
    void sauter();
    // The message box has closed: the steps after it follow.
    void reprendre();
    // The board closes: nothing more is shown.
    void arreter();
    // Whether a pause after a seed runs, and its end now, as the timer would end it.
    bool pauseEnCours() const { return minuterie_.isActive(); }
    void finirPause();

    // The picture on the board: a step of the turn shown, none at rest.
    const Etape* image() const { return image_ ? &tour_.etapes[*image_] : nullptr; }
    const Tour& tour() const { return tour_; }

signals:
    // A new picture: paint it now, so that none is merged away.
    void imageChangee();
    void statut(const nolvara::Partie& p);
    // A message box to show; the playback waits for reprendre().
    void message(const nolvara::Message& m);
    // Every step is shown; the board shows the match at rest again.
    void terminee();

private:
    void avancer();

    Tour tour_{Partie{}};
    std::size_t etape_ = 0;
    std::optional<std::size_t> image_;
    bool enCours_ = false;
    bool enMessage_ = false;
    QTimer minuterie_;
    Vitesse vitesse_ = Vitesse::Lente;
};

} // namespace nolvara
