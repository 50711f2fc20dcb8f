// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/plateau_revue.h"

#include "ui/apparence.h"
#include "ui/echelle.h"
#include "ui/paintbox.h"

#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace nolvara {
namespace {

// The board window's surface, at 1:1.
constexpr QSize kSurface(1300, 609);

} // namespace

PlateauRevue::PlateauRevue(QWidget* parent) : QWidget(parent), surface_(new TPaintBox(this)) {
    surface_->setFocusPolicy(Qt::NoFocus);
    QSizePolicy s(QSizePolicy::Expanding, QSizePolicy::Preferred);
    s.setHeightForWidth(true);
    setSizePolicy(s);
    ajuster();
}

int PlateauRevue::heightForWidth(int largeur) const {
    return static_cast<int>(std::lround(largeur * double(kDessin.height()) / kDessin.width()));
}

double PlateauRevue::facteur() const {
    const double f =
        std::min(width() / double(kDessin.width()), height() / double(kDessin.height()));
    // In thousandths, as the windows shrink: the drawing's edges fall where the board window's do.
    return std::max(std::floor(f * 1000) / 1000, 0.001);
}

void PlateauRevue::montrer(const VuePlateau& v) {
    surface_->montrer(v);
    surface_->update();
}

void PlateauRevue::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    ajuster();
}

// The surface placed so that the drawing lies centred in the room, its top strip above it.
void PlateauRevue::ajuster() {
    const double f = facteur();
    const int largeur = static_cast<int>(std::lround(kDessin.width() * f));
    const int hauteur = static_cast<int>(std::lround(kDessin.height() * f));
    const int x = (width() - largeur) / 2 - static_cast<int>(std::lround(kDessin.x() * f));
    const int y = (height() - hauteur) / 2 - static_cast<int>(std::lround(kDessin.y() * f));
    surface_->setFacteur(f);
    // The board window's font at the same factor: the drawing's texts start from it.
    surface_->setFont(policeSegoe(std::max(1, aLEchelle(12, f))));
    surface_->setGeometry(x, y, static_cast<int>(std::ceil(kSurface.width() * f)),
                          static_cast<int>(std::ceil(kSurface.height() * f)));
}

} // namespace nolvara
