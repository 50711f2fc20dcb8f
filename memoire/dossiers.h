// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The folders of the files kept between runs, by the XDG base directory rules: under
// $XDG_CONFIG_HOME and $XDG_DATA_HOME when they hold an absolute path, else under ~/.config and
// ~/.local/share (a relative value is ignored, as the rules say). Read from the environment when
// asked, never kept.
#pragma once

#include <QString>

namespace nolvara {

struct Dossiers {
    QString config;  // of nolvara.conf
    QString donnees; // of the match in progress and the statistics
};

Dossiers dossiersStandard();

} // namespace nolvara
