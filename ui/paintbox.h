// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The board's drawing surface, without a background of its own: it paints the view it was last
// given and hands its mouse presses, and its keys, to the window that owns it. Presses are in
// logical pixels; the surface shows the board at its factor, as vectors at the screen's own
// resolution.
#pragma once

#include "ui/dessin.h"
#include "ui/vue.h"

#include <QMouseEvent>
#include <QWidget>

#include <functional>

namespace nolvara {

class TPaintBox : public QWidget {
    Q_OBJECT
public:
    // Button, modifier keys and the point in the surface's logical pixels.
    using Pression = std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int, int)>;

    explicit TPaintBox(QWidget* parent = nullptr);

    Pression OnMouseDown;

    // What to show from now on; painted at the next paint, or at once by repaint().
    void montrer(const VuePlateau& v) { vue_ = v; }
    const VuePlateau& vue() const { return vue_; }

    // Screen pixels per logical pixel, 1 unless the window had to shrink to fit its screen.
    void setFacteur(double f);
    double facteur() const { return facteur_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    // The second click of a double click belongs to the first: it is no press of its own.
    void mouseDoubleClickEvent(QMouseEvent* e) override { e->accept(); }

private:
    VuePlateau vue_;
    FondPlateau fond_;
    double facteur_ = 1.0;
};

} // namespace nolvara
