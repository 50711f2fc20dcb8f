// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/formes.h"

#include "ui/couleurs.h"
#include "ui/geometrie.h"

#include <QPainter>

namespace nolvara {
namespace {

// Pen and brush stay set on p, so each shape's draw call that follows uses them.
void contourEtFond(QPainter& p, const QColor& fond) {
    p.setPen(QPen(couleurs::kMarron, 2));
    p.setBrush(fond);
}

} // namespace

void peindreCorps(QPainter& p) {
    contourEtFond(p, couleurs::kMarron);
    p.drawRect(geometrie::kBande);
    // The discs are drawn after the band, so they cover its ends and their outlines lie over it.
    for (bool sud : {false, true}) p.drawEllipse(geometrie::boiteDisque(sud));
}

void peindreReserve(QPainter& p, bool sud) {
    contourEtFond(p, couleurs::kJaune);
    p.drawEllipse(geometrie::boiteReserve(sud));
}

void peindreTrou(QPainter& p, int ligne, int colonne, const QColor& fond) {
    contourEtFond(p, fond);
    // The pit's circle sits in the box that geometrie gives for its row and column.
    p.drawEllipse(geometrie::boiteTrou(ligne, colonne));
}

} // namespace nolvara
