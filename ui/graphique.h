// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The graph of a match: for each move, the best value of the position it was played from as Sud
// sees it (above the middle line Sud leads, below Nord), its rounds in bands, the marked moves as
// dots, and the move shown as a line across. A press or a drag chooses the move under it.
#pragma once

#include "analyse/perte.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

class QPainter;

#include <cstddef>
#include <cstdint>
#include <vector>

namespace nolvara {

class GraphiquePartie : public QWidget {
    Q_OBJECT
public:
    explicit GraphiquePartie(QWidget* parent = nullptr);

    // A match of nbCoups moves whose rounds open at the positions debutsManches (rising, from
    // 0); no values yet, position 0.
    void montrerPartie(std::size_t nbCoups, std::vector<std::size_t> debutsManches);
    // One value and one mark a move, from the first (empty: none yet).
    void montrerValeurs(std::vector<std::int32_t> courbe, std::vector<Marque> marques);
    // The position shown: after its first k moves.
    void montrerPosition(std::size_t k);
    std::size_t position() const { return position_; }
    // The sides' names, written in the graph's top and bottom corners.
    void nommerCamps(const QString& haut, const QString& bas);

    // Where the graph puts position k across, and the position a press at x chooses.
    double abscisse(std::size_t k) const;
    std::size_t positionEn(double x) const;
    // The largest value either way that the graph's height holds, in seeds.
    std::int32_t echelle() const { return echelle_; }

    QSize sizeHint() const override { return {480, 150}; }
    QSize minimumSizeHint() const override { return {240, 90}; }

signals:
    void positionChoisie(std::size_t k);

protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    QRectF zone() const; // where the curve is drawn
    void refaire();
    void peindreFond(QPainter& p) const;
    void peindreManches(QPainter& p, const QRectF& z) const;
    void peindreCourbe(QPainter& p, const QRectF& z) const;
    double ordonnee(std::int32_t v) const;
    void choisir(double x);

    std::size_t nbCoups_ = 0;
    std::vector<std::size_t> debuts_;
    std::vector<std::int32_t> courbe_;
    std::vector<Marque> marques_;
    std::size_t position_ = 0;
    std::int32_t echelle_ = 8;
    QString nomHaut_, nomBas_;
    QPixmap fond_; // all but the position's line, made at the first paint that needs it
};

} // namespace nolvara
