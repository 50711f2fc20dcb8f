// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A drawing surface without a background of its own: it hands its paint and mouse-press events
// to the window that owns it, and its keys too, which it lets through to the window. Its owner
// draws and reads presses in logical pixels; the surface shows them at its factor, as vectors at
// the screen's own resolution.
#pragma once

#include <QMouseEvent>
#include <QWidget>

#include <functional>

class QPainter;

namespace nolvara {

class TPaintBox : public QWidget {
    Q_OBJECT
public:
    using Peinture = std::function<void(QPainter&)>;
    // Button, modifier keys and the point in the surface's logical pixels.
    using Pression = std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int, int)>;

    explicit TPaintBox(QWidget* parent = nullptr);

    Peinture OnPaint;
    Pression OnMouseDown;

    // Screen pixels per logical pixel, 1 unless the window had to shrink to fit its screen.
    void setFacteur(double f);
    double facteur() const { return facteur_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    // The second click of a double click belongs to the first: it is no press of its own.
    void mouseDoubleClickEvent(QMouseEvent* e) override { e->accept(); }

private:
    double facteur_ = 1.0;
};

} // namespace nolvara
