// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing of the board: the pits, their seeds and owners, the stores, the names and the
// turn, in PaintBox1's logical pixels. It reads what it is given and writes nothing.
#pragma once

#include "ui/vue.h"

#include <QFont>
#include <QImage>
#include <QTransform>

#include <array>

class QPainter;

namespace nolvara {

// Pictures of what every paint draws alike, made at the device's scale: the body with its pits
// white, and the pits in each other fill. A paint then copies pixels where it would stroke
// fifteen outlines, two of them as wide as the board, and the pixels are the same.
class FondPlateau {
public:
    FondPlateau();
    ~FondPlateau();
    FondPlateau(const FondPlateau&) = delete;
    FondPlateau& operator=(const FondPlateau&) = delete;

    // The pictures for a paint on a device that maps the board's pixels by appareil, made at the
    // second paint at a scale. None when it moves them by a fraction of a pixel or turns them,
    // at a scale above one, nor at one that draws the outlines thinner than a pixel.
    const FondPlateau* pour(const QTransform& appareil);
    // The pits' fills, row by row.
    using CouleursTrous = std::array<QColor, kLignes * kColonnes>;
    void poserCorps(QPainter& p) const;
    void poserTrous(QPainter& p, const CouleursTrous& fonds) const;

private:
    void faire();

    QTransform echelle_;
    int peintures_ = 0; // at this scale, up to 2: the pictures are made at the second
    QPoint origine_;    // where the board's origin falls on the device
    QRect zone_;        // of the body's picture, in device pixels from the origin
    QRect bande_;       // of the pits' pictures
    QImage corps_;
    std::array<QImage, 3> trous_;
    bool nets_ = false; // every pixel of the pictures wholly drawn or not at all
};

// Draws the board as v shows it. police is the window's font, which the texts start from. With
// fond, the parts every paint draws alike come from its pictures.
void dessinerPlateau(QPainter& p, const QFont& police, const VuePlateau& v,
                     FondPlateau* fond = nullptr);

} // namespace nolvara
