// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A match's file named to be reviewed, on the command line or by a later start: read whole, at
// most the size of a save, and as a record (memoire/enregistrement.h). Nothing of it is written,
// and a file that does not read is left where and as it is. And a record written where the
// player chose, whole or not at all.
#pragma once

#include "memoire/enregistrement.h"

#include <QString>

#include <optional>

namespace nolvara {

// The record at chemin; none, and in erreur why in a sentence of the player's language, when the
// file is not there, not a regular file, too large or not a record.
std::optional<EnregistrementPartie> lireFichierPartie(const QString& chemin, QString& erreur);

// Writes e at chemin, replacing the file there whole (ecrireAtomique): empty when it is done,
// else why in a sentence of the player's language, the file there left as it was.
QString ecrireFichierPartie(const EnregistrementPartie& e, const QString& chemin);

} // namespace nolvara
