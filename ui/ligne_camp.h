// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The board's line over the network, "Vous jouez Sud (Joueur 1) contre 192.168.1.5" and what the
// connection is doing, fitted to its place: the address is shortened first, in its middle, then
// the rest at its end, so that the side played always shows from its first word.
#pragma once

#include "ui/textes.h"

#include <QFontMetrics>
#include <QString>

namespace nolvara {

struct LigneCamp {
    bool sud = true;
    QString adversaire; // its address
    EtatLiaison etat = EtatLiaison::EnJeu;
};

// The line for l in at most largeur pixels of fm.
QString texteCampAjuste(const LigneCamp& l, const QFontMetrics& fm, int largeur);

} // namespace nolvara
