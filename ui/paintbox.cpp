// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/paintbox.h"

#include "ui/dessin.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace nolvara {

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {
    // Neither opaque nor filled, so whatever the board drawing leaves unpainted shows the parent
    // beneath; strong focus lets keys reach the surface after a click or Tab.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::StrongFocus);
}

void TPaintBox::setFacteur(double f) {
    facteur_ = f;
    update();
}

void TPaintBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // The drawing stays in logical pixels at any factor.
    if (facteur_ != 1.0) p.scale(facteur_, facteur_);
    dessinerPlateau(p, font(), vue_, &fond_);
}

void TPaintBox::mousePressEvent(QMouseEvent* e) {
    // Accepted even without a handler, so no press goes on to the parent.
    e->accept();
    if (!OnMouseDown) return;
    // Back to logical pixels, rounded: at factor 0.5, a press at 100.4 screen pixels gives 201.
    const QPointF pt = e->position() / facteur_;
    OnMouseDown(e->button(), e->modifiers(), static_cast<int>(std::lround(pt.x())),
                static_cast<int>(std::lround(pt.y())));
}

} // namespace nolvara
