// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Fonts shared by both windows.
#pragma once

#include <QFont>
#include <QStringList>

namespace nolvara {

// "Segoe UI" at a character height of px pixels, or the system's sans-serif where it is missing.
QFont policeSegoe(int px);
// "Comic Sans MS" at a character height of px pixels, or Comic Neue where it is missing.
QFont policeComic(int px);

} // namespace nolvara
