// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The board of a review: the board window's own drawing surface, scaled to fit whatever room it
// is given and centred in it, with the empty strip above the drawn board left out.
#pragma once

#include "ui/vue.h"

#include <QRect>
#include <QWidget>

namespace nolvara {

class TPaintBox;

class PlateauRevue : public QWidget {
    Q_OBJECT
public:
    explicit PlateauRevue(QWidget* parent = nullptr);

    // What the drawing covers, in the board's logical pixels: the body with its outline.
    static constexpr QRect kDessin{0, 48, 1254, 506};

    TPaintBox* surface() const { return surface_; }
    void montrer(const VuePlateau& v);
    // The board's pixels per logical pixel, as the room gives it.
    double facteur() const;

    QSize sizeHint() const override { return {627, 253}; }
    QSize minimumSizeHint() const override { return {314, 127}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int largeur) const override;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void ajuster();

    TPaintBox* surface_;
};

} // namespace nolvara
