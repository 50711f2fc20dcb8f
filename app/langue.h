// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The language that the program's texts outside its windows (--help, a wrong command line) are
// written in: the one the settings window will show, read before it opens.
#pragma once

#include <QString>

namespace nolvara {

// The language kept in the settings file at chemin ("fr", "en"...) when the player asked the
// program to remember ("Se souvenir"), as the program reads it at start; French otherwise, and
// when the file cannot be read. Only reads: a damaged file is left where it is, for the program
// to set aside when it starts.
QString langueRetenue(const QString& chemin);

} // namespace nolvara
